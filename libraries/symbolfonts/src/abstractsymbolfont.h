#pragma once

#include "symbolfonts_global.h"

#include <QObject>
#include <QString>

namespace SymbolFonts {

// A font whose glyphs QML draws as one-character texts in fontFamily and styleName.
// Lives in the GUI thread, owned by the application object.
class SYMBOLFONTS_EXPORT AbstractSymbolFont : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString fontFamily READ fontFamily CONSTANT)
    Q_PROPERTY(QString styleName READ styleName CONSTANT)

public:
    explicit AbstractSymbolFont(QObject *parent);

    virtual QString fontFamily() const = 0;
    virtual QString styleName() const;

    static QString styleNameRegular();
    static QString styleNameSolid();
};

} // namespace SymbolFonts
