import QtQuick 2.15
import Valkorn.Mobile 1.0

// An issue's label in a cell of the status panel: tight, on as few lines as it takes. The
// letters close up; the blanks keep their width, or the words of a label at this size run
// into one ("Diagnosticcode B0467forLTP").
TextBase {
    font.letterSpacing: -0.4
    lineHeight: spr(22.4)
    wrapMode: Text.WrapAnywhere
    maximumLineCount: 1
    elide: Text.ElideRight
}
