#include "fontawesomefont.h"
#include "symbolfonts.h"

#include <QFont>

int qInitResources_fa6regular();
int qInitResources_fa6regularfill();
int qInitResources_fa6solid();

namespace SymbolFonts {

namespace {

// The free regular face lacks most icons (lock, pen, chevrons ...). The solid face
// cannot stand in for it through Qt's font fallback because both share one family, so
// a copy of the solid glyphs that the regular face lacks comes as a family of its own
// and is made the regular family's substitute: Qt then draws each missing glyph from it.
void installRegularFill(const QString &regularFamily)
{
    const auto fillFamily = installFont(QStringLiteral(":/assets/font-awesome6-free/regular-fill.ttf"),
                                        &qInitResources_fa6regularfill);
    if (!fillFamily.isEmpty())
        QFont::insertSubstitution(regularFamily, fillFamily);
}

} // namespace

QString FontAwesome::regularFontFamily()
{
    static const auto family = [] {
        auto family = installFont(QStringLiteral(":/assets/font-awesome6-free/regular-400.otf"),
                                  &qInitResources_fa6regular);
        if (!family.isEmpty())
            installRegularFill(family);
        return family;
    }();
    return family;
}

QString FontAwesome::solidFontFamily()
{
    static const auto family = installFont(QStringLiteral(":/assets/font-awesome6-free/solid-900.otf"),
                                           &qInitResources_fa6solid);
    return family;
}

FontAwesomeFont::FontAwesomeFont(QObject *parent)
    : AbstractFontAwesomeFont{parent}
{}

QString FontAwesomeFont::fontFamily() const
{
    return FontAwesome::regularFontFamily();
}

} // namespace SymbolFonts
