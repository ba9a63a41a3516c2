import QtQuick 2.7
import QtQuick.Window 2.2
import Valkorn.Mobile 1.0

MaterialWindow {
    color: interfaceStyle.windowBackgroundColor
    floatingActions: Navigator.currentScreenItem && Navigator.currentScreenItem.floatingActions
                     ? Navigator.currentScreenItem.floatingActions : []
    floatingActionMarginBottom: Math.max(inchc(0.5 + 0.0025 - 0.215), Math.ceil(toastMargin + inch(0.08)))
    floatingActionMarginRight: inch(0.12)

    Screen.orientationUpdateMask: Qt.PortraitOrientation | Qt.InvertedPortraitOrientation
}
