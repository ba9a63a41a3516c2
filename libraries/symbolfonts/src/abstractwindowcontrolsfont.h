#pragma once

#include "abstractsymbolfont.h"

#include <QChar>

namespace SymbolFonts {

// The glyphs of the buttons that close, maximise, minimise and restore a frameless window.
class SYMBOLFONTS_EXPORT AbstractWindowControlsFont : public AbstractSymbolFont
{
    Q_OBJECT
    Q_PROPERTY(QChar closeWindow READ closeWindow CONSTANT)
    Q_PROPERTY(QChar maximizeWindow READ maximizeWindow CONSTANT)
    Q_PROPERTY(QChar minimizeWindow READ minimizeWindow CONSTANT)
    Q_PROPERTY(QChar restoreWindow READ restoreWindow CONSTANT)

public:
    explicit AbstractWindowControlsFont(QObject *parent);

    virtual QChar closeWindow() const = 0;
    virtual QChar maximizeWindow() const = 0;
    virtual QChar minimizeWindow() const = 0;
    virtual QChar restoreWindow() const = 0;
};

} // namespace SymbolFonts
