#pragma once

#include "symbolfonts_global.h"

#include <QString>

namespace SymbolFonts {

// Registers the QML module "Valkorn.SymbolFonts" 1.0 with its singletons FontAwesome,
// FontAwesomeSolid, MobileQv and WindowControlsFont; once per process, after the
// application object exists. Loads no font: each loads when its family is first asked for.
SYMBOLFONTS_EXPORT void registerTypes();

// Registers the resource tree of a font file and adds the file to the application font
// database; returns the font's family, or an empty text (and logs a warning) on failure.
SYMBOLFONTS_EXPORT QString installFont(const QString &fileName, int (*initResource)());

} // namespace SymbolFonts
