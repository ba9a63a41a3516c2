#pragma once

#include "symbolfonts_global.h"

#include <QColor>
#include <QIcon>
#include <QString>

namespace SymbolFonts {

// A glyph, named by one of the static glyph functions of the font classes
// (AbstractFontAwesomeFont::bug, MobileQvFont::menuVehicle ...).
using GlyphFunction = QChar (*)();

// An icon that paints glyph in the font, over glyphAlt's glyph (when given) drawn in the
// palette's base colour. An invalid color takes the palette's text colour (highlight
// for the On state). Null when the family is empty, as it is for a font that failed to
// load. Faces that share a family are told apart by styleName.
SYMBOLFONTS_EXPORT QIcon renderIcon(const QString &fontFamily, GlyphFunction glyph, GlyphFunction glyphAlt,
                                    const QColor &color, const QString &styleName = {});

namespace FontAwesome {
SYMBOLFONTS_EXPORT QIcon regularIcon(GlyphFunction glyph, GlyphFunction glyphAlt, const QColor &color);
SYMBOLFONTS_EXPORT QIcon solidIcon(GlyphFunction glyph, GlyphFunction glyphAlt, const QColor &color);
} // namespace FontAwesome

namespace MobileQv {
SYMBOLFONTS_EXPORT QIcon icon(GlyphFunction glyph, const QColor &color);
} // namespace MobileQv

} // namespace SymbolFonts
