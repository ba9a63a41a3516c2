import QtQuick 2.15
import Valkorn.Mobile 1.0
import Valkorn.SymbolFonts 1.0
import Valkorn.OrvoControl 1.0

// The mark beside a parameter's editor: a status colour and, where the cause has one, its
// symbol; the first rule that holds decides.
Item {
    id: mark

    property var parameter: null
    // The row's editor loader; its hasValidValue counts first.
    property var editor: null
    property bool readOnly: false
    property bool confirmationRequired: false
    property int svnRevision: 0

    readonly property var _rule: {
        if (editor && editor.item && !editor.hasValidValue)
            return {"status": Status.Failing}
        if (confirmationRequired)
            return {"status": Status.Notify, "symbol": FontAwesomeSolid.triangleExclamation}
        if (!parameter)
            return {"status": Status.Unknown}
        if (parameter.minimumRevision > svnRevision)
            return {"status": Status.Notify, "symbol": MobileQv.menuFirmwareUpdate, "own": true}
        switch (parameter.lastChange) {
        case Parameter.RejectedByEcu:
            return {"status": Status.Failing, "symbol": FontAwesomeSolid.microchip}
        case Parameter.RejectedByCloud:
            return {"status": Status.Failing, "symbol": MobileQv.menuCloud, "own": true}
        case Parameter.ModifiedFromCloud:
            return {"status": Status.Notify, "symbol": MobileQv.menuCloud, "own": true}
        case Parameter.ModifiedFromModel:
            return {"status": Status.Notify}
        case Parameter.ModifiedByUser:
        case Parameter.SelectedFromPopup:
            return {"status": Status.Good}
        case Parameter.ModifiedByAssistant:
            return {"status": Status.Good, "symbol": FontAwesomeSolid.listCheck}
        }
        if (parameter.lastChange !== 0 && parameter.type === Parameter.Option)
            return {"status": Status.Unknown}
        return {"status": Status.Inactive}
    }
    readonly property int status: _rule.status
    readonly property string symbol: _rule.symbol !== undefined ? _rule.symbol
                                                                 : readOnly ? FontAwesomeSolid.lock : ""
    readonly property bool ownFont: !!_rule.own && _rule.symbol !== undefined

    implicitWidth: spr(24)
    implicitHeight: spr(24)

    StatusCircle {
        objectName: "statusCircle"
        anchors.centerIn: parent
        status: mark.status
        visible: mark.symbol === ""
    }

    Text {
        id: glyph
        objectName: "statusSymbol"
        anchors.centerIn: parent
        visible: mark.symbol !== ""
        font.family: mark.ownFont ? MobileQv.fontFamily : FontAwesomeSolid.fontFamily
        font.styleName: mark.ownFont ? MobileQv.styleName : FontAwesomeSolid.styleName
        font.pixelSize: spr(18)
        color: circleColour.color
        text: mark.symbol
    }

    // The colour of the status scale, taken from the circle that draws it elsewhere.
    StatusCircle {
        id: circleColour
        visible: false
        status: mark.status === Status.Unknown ? Status.Inactive : mark.status
    }
}
