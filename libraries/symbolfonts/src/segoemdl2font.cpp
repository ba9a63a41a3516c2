/*
 * Maps the window buttons to Segoe MDL2 Assets, whose symbols sit in the Private Use Area: where
 * the font is absent, no ordinary letter stands in for them, unlike with Marlett.
 */
#include "segoemdl2font.h"

namespace SymbolFonts {

QString SegoeMdl2::fontFamily()
{
    return QStringLiteral("Segoe MDL2 Assets");
}

SegoeMdl2Font::SegoeMdl2Font(QObject *parent)
    : AbstractWindowControlsFont{parent}
{}

QString SegoeMdl2Font::fontFamily() const
{
    return SegoeMdl2::fontFamily();
}

QChar SegoeMdl2Font::closeWindow() const
{
    return QChar{0xE8BB};
}

QChar SegoeMdl2Font::maximizeWindow() const
{
    return QChar{0xE922};
}

QChar SegoeMdl2Font::minimizeWindow() const
{
    return QChar{0xE921};
}

QChar SegoeMdl2Font::restoreWindow() const
{
    return QChar{0xE923};
}

} // namespace SymbolFonts
