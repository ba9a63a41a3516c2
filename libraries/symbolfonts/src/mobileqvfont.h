/*
 * Names the pictures of the dingbat font by the ASCII letters they sit at. QML reads them as
 * constant properties of the font object, and C++ passes the static functions to MobileQv::icon().
 * The letters mean something only together with fontFamily(): drawn in another font, they appear
 * as plain text.
 */
#pragma once

#include "abstractsymbolfont.h"

#include <QChar>

namespace SymbolFonts {

namespace MobileQv {
// The family of the own dingbat font, loaded on the first call; empty when it failed to load.
QString fontFamily();
} // namespace MobileQv

// The own dingbat font: menu and firmware pictures at ASCII letters.
class SYMBOLFONTS_EXPORT MobileQvFont : public AbstractSymbolFont
{
    Q_OBJECT
    Q_PROPERTY(QChar firmwareArchive READ firmwareArchive CONSTANT)
    Q_PROPERTY(QChar menuCanSignals READ menuCanSignals CONSTANT)
    Q_PROPERTY(QChar menuCheckList READ menuCheckList CONSTANT)
    Q_PROPERTY(QChar menuCloud READ menuCloud CONSTANT)
    Q_PROPERTY(QChar menuContact READ menuContact CONSTANT)
    Q_PROPERTY(QChar menuDemoMode READ menuDemoMode CONSTANT)
    Q_PROPERTY(QChar menuFastFirmwareUpdate READ menuFastFirmwareUpdate CONSTANT)
    Q_PROPERTY(QChar menuFirmwareUpdate READ menuFirmwareUpdate CONSTANT)
    Q_PROPERTY(QChar menuOverview READ menuOverview CONSTANT)
    Q_PROPERTY(QChar menuParameter READ menuParameter CONSTANT)
    Q_PROPERTY(QChar menuRawCanFrames READ menuRawCanFrames CONSTANT)
    Q_PROPERTY(QChar menuReadings READ menuReadings CONSTANT)
    Q_PROPERTY(QChar menuSettings READ menuSettings CONSTANT)
    Q_PROPERTY(QChar menuTool READ menuTool CONSTANT)
    Q_PROPERTY(QChar menuUser READ menuUser CONSTANT)
    Q_PROPERTY(QChar menuVehicle READ menuVehicle CONSTANT)

public:
    explicit MobileQvFont(QObject *parent);

    // styleName() is not overridden, so the inherited Regular applies, the same style that
    // MobileQv::icon() passes.
    QString fontFamily() const override;

    // Upper and lower case are different pictures: 'f' is the firmware update and 'F' the fast
    // one, 'r' the readings and 'R' the raw CAN frames, 's' the settings and 'S' the CAN signals.
    // No letter is used twice; a new glyph needs a free one that the font file also fills.
    static QChar firmwareArchive() { return QLatin1Char{'a'}; }
    static QChar menuCanSignals() { return QLatin1Char{'S'}; }
    static QChar menuCheckList() { return QLatin1Char{'l'}; }
    // Sits at 'n', as 'c' belongs to menuContact().
    static QChar menuCloud() { return QLatin1Char{'n'}; }
    static QChar menuContact() { return QLatin1Char{'c'}; }
    static QChar menuDemoMode() { return QLatin1Char{'d'}; }
    static QChar menuFastFirmwareUpdate() { return QLatin1Char{'F'}; }
    static QChar menuFirmwareUpdate() { return QLatin1Char{'f'}; }
    static QChar menuOverview() { return QLatin1Char{'o'}; }
    static QChar menuParameter() { return QLatin1Char{'p'}; }
    static QChar menuRawCanFrames() { return QLatin1Char{'R'}; }
    static QChar menuReadings() { return QLatin1Char{'r'}; }
    static QChar menuSettings() { return QLatin1Char{'s'}; }
    static QChar menuTool() { return QLatin1Char{'t'}; }
    static QChar menuUser() { return QLatin1Char{'u'}; }
    static QChar menuVehicle() { return QLatin1Char{'v'}; }
};

} // namespace SymbolFonts
