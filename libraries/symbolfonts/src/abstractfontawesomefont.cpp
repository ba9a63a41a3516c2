/*
 * Supplies the four window button glyphs as fixed code points that hold for both faces, so a
 * concrete subclass has only fontFamily() left to implement.
 */
#include "abstractfontawesomefont.h"

namespace SymbolFonts {

AbstractFontAwesomeFont::AbstractFontAwesomeFont(QObject *parent)
    : AbstractWindowControlsFont{parent}
{}

QChar AbstractFontAwesomeFont::closeWindow() const
{
    return QChar{0xF410};
}

QChar AbstractFontAwesomeFont::maximizeWindow() const
{
    return QChar{0xF2D0};
}

QChar AbstractFontAwesomeFont::minimizeWindow() const
{
    return QChar{0xF2D1};
}

QChar AbstractFontAwesomeFont::restoreWindow() const
{
    return QChar{0xF2D2};
}

} // namespace SymbolFonts
