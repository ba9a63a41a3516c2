/*
 * Ties the shared glyph table to the solid face, overriding styleName() as well because the family
 * alone does not select it.
 */
#include "fontawesomesolidfont.h"
#include "fontawesomefont.h"

namespace SymbolFonts {

FontAwesomeSolidFont::FontAwesomeSolidFont(QObject *parent)
    : AbstractFontAwesomeFont{parent}
{}

QString FontAwesomeSolidFont::fontFamily() const
{
    return FontAwesome::solidFontFamily();
}

QString FontAwesomeSolidFont::styleName() const
{
    return styleNameSolid();
}

} // namespace SymbolFonts
