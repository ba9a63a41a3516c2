import QtQuick 2.7

Drawer {
    id: drawer

    property list<QtObject> actions
    property list<QtObject> staticActions
    property string title
    property string subtitle
    property url bannerIcon
    property color menuColor: interfaceStyle.menuColor
    property color staticMenuColor: interfaceStyle.menuStaticColor
    property color highlightColor: interfaceStyle.menuHighlightColor
    property real bottomMargin: 0
    property Component headerComponent: NavigationDrawerHeader {
        bannerIcon: drawer.bannerIcon
        title: drawer.title
        subtitle: drawer.subtitle
    }

    function _activate(action) {
        if (!action.checkable)
            expanded = false
        action.trigger(drawer)
    }

    delegate: Item {
        Item {
            width: Math.max(1, Math.min(dp(800), drawer.width - (dp(36) + sp(16))))
            height: parent.height

            Rectangle {
                anchors.top: parent.top
                anchors.bottom: staticMenuBox.top
                width: parent.width
                color: drawer.menuColor

                Flickable {
                    anchors.fill: parent
                    contentHeight: mainColumn.height
                    clip: true

                    Column {
                        id: mainColumn
                        width: parent.width

                        Loader {
                            width: parent.width
                            sourceComponent: drawer.headerComponent
                        }

                        Item { width: 1; height: dp(8) }

                        NavigationDrawerMenu {
                            width: parent.width
                            actions: drawer.actions
                            highlightColor: drawer.highlightColor
                            onActionClicked: drawer._activate(action)
                        }
                    }
                }
            }

            Rectangle {
                id: staticMenuBox
                anchors.bottom: parent.bottom
                width: parent.width
                height: staticMenu.height + drawer.bottomMargin
                color: drawer.staticMenuColor

                NavigationDrawerMenu {
                    id: staticMenu
                    width: parent.width
                    actions: drawer.staticActions
                    highlightColor: drawer.highlightColor
                    onActionClicked: drawer._activate(action)
                }
            }
        }
    }
}
