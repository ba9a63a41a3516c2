import QtQml 2.15
import Valkorn.Mobile 1.0

QtObject {
    property string label
    property int status: Status.Unknown
    property var value
}
