import QtQuick 2.15
import Valkorn.Mobile 1.0

// An issue's label in a cell of the status panel: tight, on as few lines as it takes.
TextBase {
    font.letterSpacing: -0.4
    font.wordSpacing: -2
    lineHeight: spr(22.4)
    wrapMode: Text.WrapAnywhere
    maximumLineCount: 1
    elide: Text.ElideRight
}
