/*
 * Only passes the parent on; the glyphs come from the subclasses.
 */
#include "abstractwindowcontrolsfont.h"

namespace SymbolFonts {

AbstractWindowControlsFont::AbstractWindowControlsFont(QObject *parent)
    : AbstractSymbolFont{parent}
{}

} // namespace SymbolFonts
