#pragma once

#include "abstractfontawesomefont.h"

namespace SymbolFonts {

// The solid face of Font Awesome 6 Free.
class SYMBOLFONTS_EXPORT FontAwesomeSolidFont : public AbstractFontAwesomeFont
{
    Q_OBJECT

public:
    explicit FontAwesomeSolidFont(QObject *parent);

    QString fontFamily() const override;
    QString styleName() const override;
};

} // namespace SymbolFonts
