import QtQuick 2.15
import Valkorn.Mobile 1.0

// An issue's label in a cell of the status panel, tight and always whole: it breaks between
// its words onto a second line where one line is too short, for labels of one kind differ
// at their end ("... safety monitor A", "... B"), and a label cut short or broken out of
// view would read as its neighbour. The letters close up; the blanks keep their width, or
// the words of a label at this size run into one ("Diagnosticcode B0467forLTP").
TextBase {
    font.letterSpacing: -0.4
    lineHeight: spr(22.4)
    wrapMode: Text.WrapAtWordBoundaryOrAnywhere
    maximumLineCount: 2
    elide: Text.ElideRight
}
