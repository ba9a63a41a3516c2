import QtQuick 2.7
import Valkorn.Mobile 1.0

// Caption and value side by side, or stacked when they do not fit.
Item {
    id: row

    enum StatusShape { CircleShape, CheckmarkShape, CrossShape }

    property string caption
    property color captionColor: {
        switch (status) {
        case Status.Notify: return interfaceStyle.notifyTextColor
        case Status.Warning: return interfaceStyle.warningTextColor
        case Status.Failing: return interfaceStyle.failingTextColor
        }
        return interfaceStyle.textColor
    }
    property alias captionFont: captionLabel.font
    property real captionWidth: spr(160)
    property string sortKey
    property bool sortKeyVisible: false
    property var value
    property color valueColor: captionColor
    property font valueFont: unitLabel.font
    property Component valueDelegate: defaultValueDelegate
    readonly property Item valueItem: valueLoader.item
    property real valueWidth: spr(120)
    readonly property string valueText: value === null || value === undefined ? qsTr("n/a")
                                        : typeof value === "number" ? LocalNumbers.format(value, -1)
                                        : String(value)
    property string unit
    property alias unitFont: unitLabel.font
    property bool unitVisible: unit !== ""
    property real unitWidth: unitLabel.implicitWidth
    property int status: Status.Unknown
    property int statusShape: LiquidValueRow.CircleShape
    property real statusWidth: spr(17.6)
    property bool statusVisible: true
    property real columnSpacing: dpr(8)
    property real rowSpacing: dpr(4)
    property bool expandValueCell: valueDelegate === defaultValueDelegate
    property bool debugRegions: false

    // Measured apart from the labels: a wrapping label's implicit width follows the width the
    // layout gives it, and the layout follows this choice, which made a binding loop.
    readonly property real _valueImplicitWidth: valueDelegate === defaultValueDelegate
                                                ? Math.ceil(valueMetrics.advanceWidth)
                                                : (valueLoader.item ? valueLoader.item.implicitWidth : 0)
    readonly property real _sortKeyCellWidth: sortKeyVisible ? sortKeyLabel.width + columnSpacing : 0
    // A caption that does not fit on one line wraps within its column: between words, and
    // with a hyphen inside a word that is wider than the column on its own.
    readonly property real _captionPreferredWidth: Math.min(Math.ceil(captionMetrics.advanceWidth),
                                                            captionWidth - _sortKeyCellWidth)
    readonly property string _shownCaption: _hyphenated(caption, captionLabel.width)
    readonly property real _valueCellNeed: _valueImplicitWidth + (unitVisible ? columnSpacing + unitWidth : 0)
                                           + (statusVisible ? statusWidth : 0)
    // Side by side only where the value fits beside the caption's column: squeezed there, it
    // would break inside its number or word.
    readonly property bool _twoColumns: _sortKeyCellWidth + _captionPreferredWidth + _valueCellNeed
                                        <= captionWidth + valueWidth
                                        && (width <= 0 || captionWidth + columnSpacing + _valueCellNeed <= width)
    readonly property real _cellWidth: width > 0 ? Math.min(captionWidth + columnSpacing + valueWidth, width)
                                                 : captionWidth + columnSpacing + valueWidth

    signal labelClicked()

    // Soft hyphens in every word wider than the room: the line breaks at the last one that
    // fits and shows a hyphen there.
    function _hyphenated(text, room) {
        if (room <= 0 || Math.ceil(captionMetrics.advanceWidth) <= room)
            return text
        const parts = text.split(/(\s+)/)
        for (let i = 0; i < parts.length; i += 2) {
            if (captionFontMetrics.advanceWidth(parts[i]) > room)
                parts[i] = _softHyphens(parts[i])
        }
        return parts.join("")
    }

    // Before a consonant (or ch, ck, ph, qu, sch, th) that opens a syllable with the vowel
    // after it, two letters at least on either side; anywhere in a word without such a place.
    function _softHyphens(word) {
        const vowels = "aeiouyäöüàáâãåæèéêëìíîïòóôõøœùúûýÿ"
        const lower = word.toLowerCase()
        const isLetter = function (c) { return c !== undefined && c.toLowerCase() !== c.toUpperCase() }
        const isVowel = function (c) { return c !== undefined && vowels.indexOf(c) >= 0 }
        const starts = []
        // A letter whose lower case is longer would shift every place found below.
        for (let i = 2; lower.length === word.length && i <= lower.length - 2; ++i) {
            const before = lower[i - 1]
            const here = lower[i]
            if (!isLetter(before) || !isLetter(here) || isVowel(here))
                continue
            // Inside one of the consonant groups below, never between their letters.
            if ((here === "h" && "cpst".indexOf(before) >= 0) || (here === "k" && before === "c")
                || (before === "s" && lower.startsWith("ch", i)))
                continue
            const groups = ["sch", "ch", "ck", "ph", "qu", "th"]
            let length = 1
            for (let g = 0; g < groups.length; ++g) {
                if (lower.startsWith(groups[g], i)) {
                    length = groups[g].length
                    break
                }
            }
            if (isVowel(lower[i + length]))
                starts.push(i)
        }
        if (starts.length === 0) {
            for (let i = 2; i <= word.length - 2; ++i)
                starts.push(i)
        }
        let result = ""
        let from = 0
        for (let i = 0; i < starts.length; ++i) {
            result += word.slice(from, starts[i]) + "\u00ad"
            from = starts[i]
        }
        return result + word.slice(from)
    }

    TextMetrics {
        id: captionMetrics
        font: captionLabel.font
        text: row.caption
    }

    FontMetrics {
        id: captionFontMetrics
        font: captionLabel.font
    }

    TextMetrics {
        id: valueMetrics
        font: row.valueFont
        text: row.valueText
    }

    implicitWidth: _twoColumns ? captionWidth + columnSpacing + valueWidth : _cellWidth
    implicitHeight: _twoColumns ? Math.max(captionCell.height, valueCell.height)
                                : captionCell.height + rowSpacing + valueCell.height

    Component {
        id: defaultValueDelegate
        TextLight {
            text: row.valueText
            font: row.valueFont
            textColor: row.valueColor
            // Between words only: "146/23" or "Renault" broken in two reads as two values.
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignRight
        }
    }

    Item {
        id: captionCell
        objectName: "captionCell"
        width: row._twoColumns ? row.captionWidth : row._cellWidth
        height: Math.max(captionLabel.height, sortKeyLabel.height)

        TextLight {
            id: sortKeyLabel
            visible: row.sortKeyVisible
            width: visible ? spr(49.6) : 0
            text: row.sortKey
            horizontalAlignment: Text.AlignRight
            textColor: row.captionColor
        }

        TextLight {
            id: captionLabel
            objectName: "captionLabel"
            x: row._sortKeyCellWidth
            width: parent.width - x
            text: row._shownCaption
            textColor: row.captionColor
            // Between words, and at the soft hyphens of a word wider than the line.
            wrapMode: Text.Wrap
        }
    }

    Item {
        id: valueCell
        objectName: "valueCell"
        x: row._twoColumns ? captionCell.width + row.columnSpacing : 0
        y: row._twoColumns ? 0 : captionCell.height + row.rowSpacing
        width: row._twoColumns ? row.width - x : row._cellWidth
        height: Math.max(valueLoader.height, unitLabel.height, statusArea.height)

        Loader {
            id: valueLoader
            x: row.expandValueCell ? 0 : unitLabel.x - width - (row.unitVisible ? row.columnSpacing : 0)
            width: row.expandValueCell ? unitLabel.x - (row.unitVisible ? row.columnSpacing : 0) : implicitWidth
            sourceComponent: row.valueDelegate
        }

        TextLight {
            id: unitLabel
            x: statusArea.x - width
            width: row.unitVisible ? implicitWidth : 0
            visible: row.unitVisible
            text: row.unit
            textColor: row.valueColor
        }

        Item {
            id: statusArea
            x: parent.width - width
            width: row.statusVisible ? row.statusWidth : 0
            height: spr(14.6)
            opacity: row.status > Status.Unknown ? 1 : 0
            Behavior on opacity { NumberAnimation {} }

            StatusCircle {
                id: dot
                anchors.centerIn: parent
                anchors.horizontalCenterOffset: spr(1.6)
                width: 2 * spr(4.8)
                status: row.status
                visible: row.statusShape === LiquidValueRow.CircleShape
            }

            ColorizedImage {
                objectName: "statusMark"
                anchors.centerIn: parent
                anchors.horizontalCenterOffset: spr(1.6)
                width: dpr(14.4)
                height: dpr(14.4)
                sourceSize: Qt.size(width, height)
                visible: row.statusShape !== LiquidValueRow.CircleShape
                source: visible ? asset(row.statusShape === LiquidValueRow.CheckmarkShape ? "icons/check.png" : "icons/cross.png") : ""
                color: dot.color
            }
        }
    }

    MouseArea {
        anchors.fill: parent
        onClicked: row.labelClicked()
    }

    Repeater {
        model: row.debugRegions ? [captionCell, valueCell, valueLoader, unitLabel, statusArea, sortKeyLabel] : []
        Rectangle {
            readonly property var colors: ["skyblue", "cyan", "silver", "pink", "orange", "lime"]
            parent: modelData
            anchors.fill: parent
            color: colors[index]
            opacity: 0.3
        }
    }
}
