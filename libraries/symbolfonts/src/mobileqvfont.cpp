/*
 * Loads the embedded dingbat font on first use and hands out its family.
 */
#include "mobileqvfont.h"
#include "symbolfonts.h"

int qInitResources_mobileqv();

namespace SymbolFonts {

QString MobileQv::fontFamily()
{
    // Initialised once, so a failed load leaves the empty name in place and is not retried.
    static const auto family = installFont(QStringLiteral(":/assets/mobileqv/mobileqv.ttf"), &qInitResources_mobileqv);
    return family;
}

MobileQvFont::MobileQvFont(QObject *parent)
    : AbstractSymbolFont{parent}
{}

QString MobileQvFont::fontFamily() const
{
    return MobileQv::fontFamily();
}

} // namespace SymbolFonts
