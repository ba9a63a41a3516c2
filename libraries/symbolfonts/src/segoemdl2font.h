#pragma once

#include "abstractwindowcontrolsfont.h"

namespace SymbolFonts {

namespace SegoeMdl2 {
// A system font of Windows 10 and later; nothing is loaded.
SYMBOLFONTS_EXPORT QString fontFamily();
} // namespace SegoeMdl2

class SYMBOLFONTS_EXPORT SegoeMdl2Font : public AbstractWindowControlsFont
{
    Q_OBJECT

public:
    explicit SegoeMdl2Font(QObject *parent);

    QString fontFamily() const override;
    QChar closeWindow() const override;
    QChar maximizeWindow() const override;
    QChar minimizeWindow() const override;
    QChar restoreWindow() const override;
};

} // namespace SymbolFonts
