import QtQuick 2.15
import Valkorn.Mobile 1.0

// The menu as a navigation drawer, for shells that open it from a header; the desktop
// window shows the same entries in its side bar instead.
NavigationDrawer {
    property ApplicationMenuModel model: null

    title: "VALKORN"
    actions: model ? model.actions : []
    staticActions: model ? model.staticActions : []
}
