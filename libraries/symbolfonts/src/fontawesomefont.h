#pragma once

#include "abstractfontawesomefont.h"

namespace SymbolFonts {

namespace FontAwesome {
// The families of the two Font Awesome faces, loaded on the first call; empty when the
// face failed to load. Both faces share one family: text picks the face by style name.
SYMBOLFONTS_EXPORT QString regularFontFamily();
SYMBOLFONTS_EXPORT QString solidFontFamily();
} // namespace FontAwesome

// The regular face of Font Awesome 6 Free.
class SYMBOLFONTS_EXPORT FontAwesomeFont : public AbstractFontAwesomeFont
{
    Q_OBJECT

public:
    explicit FontAwesomeFont(QObject *parent);

    QString fontFamily() const override;
};

} // namespace SymbolFonts
