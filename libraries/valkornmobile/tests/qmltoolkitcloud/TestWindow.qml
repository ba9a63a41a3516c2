import QtQuick 2.7
import Valkorn.Mobile 1.0

// A window in which a test makes its items from QML text: they are made in this file's
// context, so they find the window's functions the way a program's screens do.
ValkornWindow {
    id: window

    function create(qml) {
        return Qt.createQmlObject("import QtQuick 2.15\nimport Valkorn.Mobile 1.0\nimport Valkorn.Cloud 1.0\n" + qml,
                                  window.contentItem, "TestWindow.create")
    }

    visible: true
}
