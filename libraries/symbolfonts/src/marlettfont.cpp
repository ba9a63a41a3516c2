/*
 * Maps the window buttons to Marlett, which draws its symbols at ordinary letters and digits: in
 * another font closeWindow() would show as the letter r and maximizeWindow() as 1.
 */
#include "marlettfont.h"

namespace SymbolFonts {

QString Marlett::fontFamily()
{
    return QStringLiteral("Marlett");
}

MarlettFont::MarlettFont(QObject *parent)
    : AbstractWindowControlsFont{parent}
{}

QString MarlettFont::fontFamily() const
{
    return Marlett::fontFamily();
}

QChar MarlettFont::closeWindow() const
{
    return QLatin1Char('r');
}

QChar MarlettFont::maximizeWindow() const
{
    return QLatin1Char('1');
}

QChar MarlettFont::minimizeWindow() const
{
    return QLatin1Char('0');
}

QChar MarlettFont::restoreWindow() const
{
    return QLatin1Char('2');
}

} // namespace SymbolFonts
