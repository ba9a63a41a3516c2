/*
 * Turns font glyphs into QIcons that are drawn as text. The face functions add family and style
 * and call renderIcon(), which resolves the glyph functions at once and stores the characters in
 * an IconEngine. Drawing comes later, when the QIcon is painted: paint() does the work, and
 * pixmap() runs it on a transparent image. Asking for the family loads the font, so making the
 * first icon of a face can read a file.
 */
#include "symbolicons.h"
#include "abstractsymbolfont.h"
#include "fontawesomefont.h"
#include "mobileqvfont.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPalette>
#include <QPixmap>

namespace SymbolFonts {

namespace {

constexpr auto glyphHeightRatio = 0.85;
// Out of 255, so a disabled icon is drawn at about 38 percent opacity.
constexpr auto disabledAlpha = 96;
constexpr auto enabledAlpha = 255;

// Paints a glyph as text on demand, at any size. Immutable; owned by its QIcon.
class IconEngine : public QIconEngine
{
public:
    IconEngine(const QString &fontFamily, const QString &styleName, QChar glyph, QChar glyphAlt, const QColor &color)
        : m_fontFamily{fontFamily}
        , m_styleName{styleName}
        , m_glyph{glyph}
        , m_glyphAlt{glyphAlt}
        , m_color{color}
    {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        QFont font{m_fontFamily};
        // Without the style, the solid face of a family that also has a regular face
        // would be drawn in the regular one.
        if (!m_styleName.isEmpty())
            font.setStyleName(m_styleName);
        // Follows the height alone and leaves a margin: a rectangle 20 pixels high gives a font of
        // 17 pixels.
        font.setPixelSize(qRound(rect.height() * glyphHeightRatio));

        // The painter belongs to the caller, so its font and pen are put back at the end.
        painter->save();
        painter->setFont(font);
        const QRectF area{rect};
        // Normal, Active and Selected look alike; only Disabled is dimmed.
        const auto alpha = mode == QIcon::Disabled ? disabledAlpha : enabledAlpha;
        if (m_glyphAlt.isNull()) {
            painter->setPen(withAlpha(colorFor(state), alpha));
            painter->drawText(area, Qt::AlignCenter, m_glyph);
        } else {
            // With an alternate glyph, the first one is laid down in the palette's Base color as a
            // backing and the alternate goes over it in the icon color. The order matters, as the
            // later text covers the earlier.
            painter->setPen(withAlpha(QGuiApplication::palette().color(QPalette::Current, QPalette::Base), alpha));
            painter->drawText(area, Qt::AlignCenter, m_glyph);
            painter->setPen(withAlpha(colorFor(state), alpha));
            painter->drawText(area, Qt::AlignCenter, m_glyphAlt);
        }
        painter->restore();
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap pixmap{size};
        // A new QPixmap has undefined content, and the glyph covers only part of it.
        pixmap.fill(Qt::transparent);
        QPainter painter{&pixmap};
        paint(&painter, QRect{QPoint{}, size}, mode, state);
        // Releases the pixmap before it is returned, as it must not be copied while a painter is
        // active on it.
        painter.end();
        return pixmap;
    }

    QString key() const override { return QStringLiteral("SymbolFonts::IconEngine"); }

    QIconEngine *clone() const override { return new IconEngine{*this}; }

private:
    // Looked up at every paint, so that the icon follows palette changes.
    QColor colorFor(QIcon::State state) const
    {
        // A color given by the caller wins over the palette, and the On and Off states then look
        // the same.
        if (m_color.isValid())
            return m_color;
        const auto role = state == QIcon::On ? QPalette::Highlight : QPalette::Text;
        return QGuiApplication::palette().color(QPalette::Current, role);
    }

    static QColor withAlpha(QColor color, int alpha)
    {
        // Replaces the color's own alpha instead of scaling it, so a translucent color is drawn
        // opaque in an enabled icon.
        color.setAlpha(alpha);
        return color;
    }

    const QString m_fontFamily;
    const QString m_styleName;
    const QChar m_glyph;
    const QChar m_glyphAlt;
    const QColor m_color;
};

} // namespace

// An empty family, which is how a failed load shows, gives a null icon, and the glyph functions
// are not called.
QIcon renderIcon(const QString &fontFamily, GlyphFunction glyph, GlyphFunction glyphAlt, const QColor &color,
                 const QString &styleName)
{
    if (fontFamily.isEmpty())
        return {};
    // glyph must be callable, while glyphAlt may be null; it then becomes a null QChar, which
    // paint() reads as a single-glyph icon.
    return QIcon{new IconEngine{fontFamily, styleName, glyph(), glyphAlt ? glyphAlt() : QChar{}, color}};
}

QIcon FontAwesome::regularIcon(GlyphFunction glyph, GlyphFunction glyphAlt, const QColor &color)
{
    return renderIcon(regularFontFamily(), glyph, glyphAlt, color, AbstractSymbolFont::styleNameRegular());
}

QIcon FontAwesome::solidIcon(GlyphFunction glyph, GlyphFunction glyphAlt, const QColor &color)
{
    return renderIcon(solidFontFamily(), glyph, glyphAlt, color, AbstractSymbolFont::styleNameSolid());
}

QIcon MobileQv::icon(GlyphFunction glyph, const QColor &color)
{
    return renderIcon(fontFamily(), glyph, nullptr, color, AbstractSymbolFont::styleNameRegular());
}

} // namespace SymbolFonts
