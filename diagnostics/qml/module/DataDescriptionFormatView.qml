import QtQuick 2.15
import Valkorn.Mobile 1.0
import Valkorn.OrvoControl.DataDescriptionFormat 1.0

// A record decoded by the data description format as a tree: simple values, structures
// whose fields nest, and tuples on one label.
Item {
    id: view

    property var model: null
    property int orientation: Qt.Vertical
    property real childPadding: 10
    // Nested structures fold; the outermost one always shows its fields.
    property bool nested: false
    readonly property Item rootNode: loader.item

    function factoryComponent(node) {
        if (!node)
            return null
        switch (node.type) {
        case Type.SimpleType: return simpleNode
        case Type.Struct: return structNode
        case Type.Tuple: return tupleNode
        }
        console.error(log, "factoryComponent: Unsupported type", node.type)
        return null
    }

    function valueText(field) {
        const value = field.value === undefined || field.value === null ? "" : String(field.value)
        return field.unit ? value + " " + field.unit : value
    }

    implicitWidth: loader.item ? loader.item.implicitWidth : 0
    implicitHeight: loader.item ? loader.item.implicitHeight : 0

    onModelChanged: {
        console.debug(log, "model changed:", model ? model.name : "none")
        const component = factoryComponent(model)
        // A model of the same kind is handed to the node that is there.
        if (component !== loader.sourceComponent)
            loader.sourceComponent = component
    }

    LoggingCategory {
        id: log
        name: "valkorn.qml.datadescriptionformatview"
    }

    Loader {
        id: loader
    }

    Component {
        id: simpleNode
        DataDescriptionFormatLabel {
            objectName: "simpleNode"
            text: view.model ? view.model.name + ": " + view.valueText(view.model) : ""
        }
    }

    Component {
        id: tupleNode
        DataDescriptionFormatLabel {
            objectName: "tupleNode"
            textHorizontalAlignment: Text.AlignHCenter
            text: {
                if (!view.model)
                    return ""
                const parts = [view.model.name]
                for (const field of view.model.fields)
                    parts.push(field.name + ": " + view.valueText(field))
                return parts.join(view.orientation === Qt.Horizontal ? "\n" : " ")
            }
        }
    }

    Component {
        id: structNode
        Item {
            id: node
            objectName: "structNode"
            readonly property var fields: view.model ? view.model.fields : []
            readonly property bool open: !view.nested || title.expanded
            readonly property bool horizontal: view.orientation === Qt.Horizontal

            implicitWidth: horizontal ? title.implicitWidth + children_.x + children_.width * children_.opacity
                                      : Math.max(title.implicitWidth, children_.x + children_.width * children_.opacity)
            implicitHeight: horizontal ? Math.max(title.implicitHeight, children_.y + children_.height * children_.opacity)
                                       : children_.y + children_.height * children_.opacity

            DataDescriptionFormatLabel {
                id: title
                objectName: "structLabel"
                text: view.model ? view.model.name : ""
                expandable: view.nested && node.fields.length > 0
            }

            Grid {
                id: children_
                objectName: "structFields"
                x: node.horizontal ? title.width + (view.nested ? view.childPadding : 0)
                                   : (view.nested ? view.childPadding : 0)
                y: node.horizontal ? 0 : title.height
                columns: node.horizontal ? Math.max(1, node.fields.length) : 1
                opacity: node.open ? 1 : 0
                visible: opacity > 0
                width: node.open ? implicitWidth : 0
                height: node.open ? implicitHeight : 0
                clip: true
                Behavior on opacity { NumberAnimation { duration: 200 } }
                Behavior on width { NumberAnimation { duration: 200 } }
                Behavior on height { NumberAnimation { duration: 200 } }

                Repeater {
                    model: node.fields
                    delegate: Loader {
                        required property var modelData
                        source: "DataDescriptionFormatView.qml"
                        onLoaded: {
                            item.nested = true
                            item.orientation = Qt.binding(function () { return view.orientation })
                            item.childPadding = Qt.binding(function () { return view.childPadding })
                            item.model = Qt.binding(function () { return modelData })
                        }
                    }
                }
            }
        }
    }
}
