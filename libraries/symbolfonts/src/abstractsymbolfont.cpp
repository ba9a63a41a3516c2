/*
 * Supplies the default style: a font counts as Regular unless its class overrides styleName(), as
 * the solid face does.
 */
#include "abstractsymbolfont.h"

namespace SymbolFonts {

AbstractSymbolFont::AbstractSymbolFont(QObject *parent)
    : QObject{parent}
{}

QString AbstractSymbolFont::styleName() const
{
    return styleNameRegular();
}

QString AbstractSymbolFont::styleNameRegular()
{
    return QStringLiteral("Regular");
}

QString AbstractSymbolFont::styleNameSolid()
{
    return QStringLiteral("Solid");
}

} // namespace SymbolFonts
