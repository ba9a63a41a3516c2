#pragma once

#include "abstractwindowcontrolsfont.h"

namespace SymbolFonts {

namespace Marlett {
// A system font of Windows before 10; nothing is loaded.
SYMBOLFONTS_EXPORT QString fontFamily();
} // namespace Marlett

class SYMBOLFONTS_EXPORT MarlettFont : public AbstractWindowControlsFont
{
    Q_OBJECT

public:
    explicit MarlettFont(QObject *parent);

    QString fontFamily() const override;
    QChar closeWindow() const override;
    QChar maximizeWindow() const override;
    QChar minimizeWindow() const override;
    QChar restoreWindow() const override;
};

} // namespace SymbolFonts
