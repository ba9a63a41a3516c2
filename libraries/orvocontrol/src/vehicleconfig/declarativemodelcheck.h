#pragma once

#include "orvocontrol_global.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace OrvoControl {

// What a structure model downloaded from the web service may be, checked on its text before
// anything of it is compiled: declarations of objects, and property bindings whose expressions
// come from a small fixed grammar (literals, names and member chains, literal subscripts,
// unary, binary and conditional operators, array literals, and calls of the model's helpers:
// the translation functions, asset, sensor, readingOf and the status helpers). Nothing that
// runs by itself or loops (functions, handlers, statements, new, timers) can be written; one
// change may set off no more evaluations of its bindings than a bound, counted over every
// path from binding to binding; and no binding may join a value that the program makes from
// other parts to more text, nor may bindings grow from one another, so the texts and lists
// they make together stay below a bound. Any thread.
class ORVOCONTROL_EXPORT DeclarativeModelCheck
{
public:
    // Larger documents are refused unread: the program compiles and creates what passes in
    // its window's thread, and the largest built-in model is a seventh of this.
    static constexpr int MaxDocumentBytes = 512 * 1024;
    // Objects, and expressions, nested deeper than this are refused.
    static constexpr int MaxDepth = 64;
    // The characters the bindings' texts and lists may hold together, a text that the
    // program or a catalogue gives counted as ExternalCharacters.
    static constexpr qint64 MaxCharacters = qint64{32} << 20;
    static constexpr qint64 ExternalCharacters = 1024;
    // The binding evaluations that one change of one value (a reading, the language, a
    // binding's own value) may set off, with the model's creation, at most: every binding
    // that reads a changed value is evaluated again, and layers of bindings that each read
    // several of the layer before multiply, whatever operators join them.
    static constexpr qint64 MaxEvaluations = 50000;

    // The model's helpers a binding may call, and the names of the program's properties that
    // gather the texts of several parts, which no binding may take on.
    static const QStringList &helpers();
    static const QStringList &gatheringProperties();

    // Null when the document may be created; otherwise what it was refused for, as the log
    // says it ("it uses the function f").
    static QString refusal(const QByteArray &document);
};

} // namespace OrvoControl
