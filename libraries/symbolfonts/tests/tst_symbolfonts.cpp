// The icon fonts as QML and code see them: the singletons, the faces their glyphs are
// drawn from, the loading of the font files and the icons painted from glyphs.
#include "abstractfontawesomefont.h"
#include "fontawesomefont.h"
#include "mobileqvfont.h"
#include "symbolfonts.h"
#include "symbolicons.h"

#include <QGlyphRun>
#include <QGuiApplication>
#include <QMetaProperty>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPointer>
#include <QQmlEngine>
#include <QRawFont>
#include <QTest>
#include <QTextLayout>

using namespace SymbolFonts;

// QFETCH can only read a column whose type Qt's meta-type system knows, so the two QIcon enums are
// declared here for the mode and state columns below.
Q_DECLARE_METATYPE(QIcon::Mode)
Q_DECLARE_METATYPE(QIcon::State)

namespace {

const auto moduleUri = "Valkorn.SymbolFonts";
// The face that glyphsComeFromTheirFace accepts in place of the regular Font Awesome face, and in
// place of no other.
const auto fillFamily = QStringLiteral("valkorn_regular_fill");
// No icon font has it: text in an icon font shows its "missing glyph" shape for it.
const QString missingCharacter = QString{QChar{0xDBFF}} + QChar{0xDFFD};

// The type is looked up by module, version 1.0 and name, so registerTypes() must have run first.
// An object of another class comes back as null through the cast.
AbstractSymbolFont *singleton(QQmlEngine &engine, const char *name)
{
    return engine.singletonInstance<AbstractSymbolFont *>(qmlTypeId(moduleUri, 1, 0, name));
}

// Faces of one family differ only in the style name, so the family alone could pick the wrong one.
// The size is in pixels to keep outlines and images comparable whatever the screen's resolution.
QFont fontOf(const QString &family, const QString &styleName, int pixelSize = 32)
{
    QFont font{family};
    font.setStyleName(styleName);
    font.setPixelSize(pixelSize);
    return font;
}

// The glyphs that Qt draws for a text, with the font each comes from.
QList<QGlyphRun> glyphRuns(const QString &text, const QFont &font)
{
    // Glyph runs exist only after a layout pass. The line is given no width, so endLayout() lets
    // it take the whole text without wrapping.
    QTextLayout layout{text, font};
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    return layout.glyphRuns();
}

// Paints the icon in its Off state. The fixed, non-premultiplied format lets two images be
// compared directly and their pixels be read as plain ARGB values.
QImage iconImage(const QIcon &icon, int size = 48, QIcon::Mode mode = QIcon::Normal)
{
    return icon.pixmap(QSize{size, size}, mode).toImage().convertToFormat(QImage::Format_ARGB32);
}

// Counts a pixel with any alpha above 0, so the soft edges of an antialiased glyph count too.
int opaquePixels(const QImage &image)
{
    auto count = 0;
    for (auto y = 0; y < image.height(); ++y) {
        for (auto x = 0; x < image.width(); ++x)
            count += qAlpha(image.pixel(x, y)) > 0;
    }
    return count;
}

// Records the texts a painter draws, with the font and the pen colour of each.
class RecordingPaintEngine : public QPaintEngine
{
public:
    struct Text
    {
        QString text;
        QFont font;
        QColor color;
    };

    // Claiming all features keeps QPainter from emulating what an engine lacks, so text arrives in
    // drawTextItem as text and not as paths or pixmaps.
    RecordingPaintEngine()
        : QPaintEngine{AllFeatures}
    {}

    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    Type type() const override { return User; }
    // QPainter reports its state just before it draws, and marks only what has changed. The colour
    // is therefore kept until the next pen change, and two texts drawn with one pen both get it.
    // Alpha is recorded only when it is part of the pen's colour, not when it is set as the
    // painter's opacity.
    void updateState(const QPaintEngineState &state) override
    {
        if (state.state() & DirtyPen)
            m_color = state.pen().color();
    }
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
    void drawTextItem(const QPointF &, const QTextItem &item) override { texts.append({item.text(), item.font(), m_color}); }

    QList<Text> texts;

private:
    QColor m_color;
};

// A paint device without pixels: a QPainter opened on it feeds the recording engine, and texts()
// hands out a copy of what was recorded.
class RecordingDevice : public QPaintDevice
{
public:
    QPaintEngine *paintEngine() const override { return &m_engine; }
    QList<RecordingPaintEngine::Text> texts() const { return m_engine.texts; }

protected:
    // QPainter asks for these values when it starts. They describe a square of 100 pixels at 96
    // dpi with a device pixel ratio of 1, so a font's pixel size reaches the engine unscaled.
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
        case PdmHeight:
            return 100;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDepth:
            return 32;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        default:
            return 1;
        }
    }

private:
    // Mutable because paintEngine() is const in QPaintDevice but must return an engine that can be
    // written to.
    mutable RecordingPaintEngine m_engine;
};

// Paints the icon straight onto the recorder in a square of the given height. An icon that went
// through a pixmap would leave no texts, since the engine ignores drawPixmap. The device is
// declared before the painter so that it outlives it.
QList<RecordingPaintEngine::Text> recordPaint(const QIcon &icon, int height, QIcon::Mode mode, QIcon::State state)
{
    RecordingDevice device;
    QPainter painter{&device};
    icon.paint(&painter, QRect{0, 0, height, height}, Qt::AlignCenter, mode, state);
    painter.end();
    return device.texts();
}

// A GlyphFunction is a plain function pointer and cannot capture anything, so askedGlyph reports
// its call through this variable. A test must reset it before use.
bool s_glyphAsked = false;

QChar askedGlyph()
{
    s_glyphAsked = true;
    return QChar{0xF188};
}

} // namespace

// Qt Test runs the private slots in the order of their declaration, after initTestCase. A slot
// ending in _data fills the table for the test of the same name, which then runs once for each
// row.
class tst_SymbolFonts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void registersOnce();
    void sharesTheSingletonsBetweenEngines();
    void singletonFaces_data();
    void singletonFaces();
    void glyphsComeFromTheirFace_data();
    void glyphsComeFromTheirFace();
    void installFontFailures();
    void iconPixelSize_data();
    void iconPixelSize();
    void iconColors_data();
    void iconColors();
    void iconBackgroundGlyph_data();
    void iconBackgroundGlyph();
    void iconFaces();
    void iconPixmapIsTransparentAroundTheGlyph();
    void iconOfAFontThatFailedToLoad();

private:
    QPalette m_palette;
};

void tst_SymbolFonts::initTestCase()
{
    // The singletons and the font files come from this call, so it must precede the lookups in the
    // other tests.
    registerTypes();

    // The three colours differ from each other, so a recorded colour tells which palette role was
    // used. Without a colour group, setColor sets the role for all groups, the disabled one
    // included.
    m_palette.setColor(QPalette::Text, QColor{10, 20, 30});
    m_palette.setColor(QPalette::Highlight, QColor{40, 50, 60});
    m_palette.setColor(QPalette::Base, QColor{70, 80, 90});
    QGuiApplication::setPalette(m_palette);
}

void tst_SymbolFonts::registersOnce()
{
    // Only direct children of the application are counted, one for each of the four singletons. A
    // second registerTypes() must leave that number as it is.
    const auto fonts = [] { return qApp->findChildren<AbstractSymbolFont *>(QString{}, Qt::FindDirectChildrenOnly).size(); };
    QCOMPARE(fonts(), 4);
    registerTypes();
    QCOMPARE(fonts(), 4);
}

// Each QML test file, for one, gets an engine of its own, one after the other.
void tst_SymbolFonts::sharesTheSingletonsBetweenEngines()
{
    // A QPointer turns null when its object is deleted, so it shows whether the singleton survives
    // the end of the first engine's block.
    QPointer<AbstractSymbolFont> instance;
    {
        QQmlEngine first;
        instance = singleton(first, "FontAwesome");
        QVERIFY(instance);
    }
    QVERIFY2(instance, "the engine deleted the singleton");
    QCOMPARE(instance->parent(), qApp);

    QQmlEngine second;
    // The second engine must hand out the very same object, not a new one of the same type.
    QCOMPARE(singleton(second, "FontAwesome"), instance.data());
}

void tst_SymbolFonts::singletonFaces_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("styleName");

    // Three of the four rows share this family, so only the style name separates the solid face
    // from the regular one.
    const auto fontAwesome = QStringLiteral("Font Awesome 6 Free");
    QTest::newRow("regular") << "FontAwesome" << fontAwesome << "Regular";
    QTest::newRow("solid") << "FontAwesomeSolid" << fontAwesome << "Solid";
    QTest::newRow("dingbats") << "MobileQv" << "valkorn_dingbats" << "Regular";
    QTest::newRow("window controls") << "WindowControlsFont" << fontAwesome << "Regular";
}

void tst_SymbolFonts::singletonFaces()
{
    QFETCH(QString, name);
    QFETCH(QString, family);
    QFETCH(QString, styleName);

    QQmlEngine engine;
    const auto font = singleton(engine, qPrintable(name));
    QVERIFY(font);
    QCOMPARE(font->fontFamily(), family);
    QCOMPARE(font->styleName(), styleName);
    // The two getters could return the right strings for a face that was never loaded, so the font
    // database is asked as well.
    QVERIFY2(QFontDatabase{}.styles(family).contains(styleName), qPrintable(QFontDatabase{}.styles(family).join(", ")));
}

void tst_SymbolFonts::glyphsComeFromTheirFace_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("property");

    QQmlEngine engine;
    // The rows come from the meta-objects: a new QChar property on one of these singletons gets
    // its own row, such as "MobileQv.menuVehicle", without a change here.
    for (const auto name : {"FontAwesome", "FontAwesomeSolid", "MobileQv", "WindowControlsFont"}) {
        const auto metaObject = singleton(engine, name)->metaObject();
        for (auto index = 0; index < metaObject->propertyCount(); ++index) {
            const auto property = metaObject->property(index);
            // Only the glyphs are of type QChar. Other properties, such as those holding text, are
            // passed over.
            if (property.userType() == QMetaType::QChar)
                QTest::addRow("%s.%s", name, property.name()) << name << property.name();
        }
    }
}

// A glyph that the regular Font Awesome face lacks is drawn from the fill, which holds
// the solid face's outline; every other glyph from the singleton's own face.
void tst_SymbolFonts::glyphsComeFromTheirFace()
{
    QFETCH(QString, name);
    QFETCH(QString, property);

    QQmlEngine engine;
    const auto font = singleton(engine, qPrintable(name));
    const auto glyph = font->property(qPrintable(property)).toChar();
    QVERIFY(!glyph.isNull());

    const auto runs = glyphRuns(glyph, fontOf(font->fontFamily(), font->styleName()));
    // One run with one glyph means that a single font drew the character, so the first entry
    // speaks for the whole text.
    QCOMPARE(runs.size(), 1);
    QCOMPARE(runs.first().glyphIndexes().size(), 1);
    const auto drawnFont = runs.first().rawFont();
    const auto drawnIndex = runs.first().glyphIndexes().first();
    // Index 0 is the shape a font reserves for characters it does not have.
    QVERIFY2(drawnIndex != 0, "drawn as the missing-glyph shape");

    // The primary font of a text names its fallbacks after a comma.
    const auto drawnFamily = drawnFont.familyName().section(QLatin1Char(','), 0, 0);
    // When the family is the singleton's own, only the style can still be wrong: a solid glyph
    // drawn from the regular face would fail here.
    if (drawnFamily == font->fontFamily()) {
        QCOMPARE(drawnFont.styleName(), font->styleName());
        return;
    }

    QCOMPARE(drawnFamily, fillFamily);
    // The fill may stand in only for the regular Font Awesome face. A fallback for a solid or
    // dingbats glyph fails on one of these two lines.
    QCOMPARE(font->fontFamily(), FontAwesome::regularFontFamily());
    QCOMPARE(font->styleName(), QStringLiteral("Regular"));
    const auto solid = QRawFont::fromFont(fontOf(FontAwesome::solidFontFamily(), QStringLiteral("Solid")));
    // Font matching may quietly settle for another style, which would make the outline comparison
    // below meaningless.
    QCOMPARE(solid.styleName(), QStringLiteral("Solid"));
    const auto solidIndexes = solid.glyphIndexesForString(glyph);
    QCOMPARE(solidIndexes.size(), 1);
    // Outlines scale with the font size. Both fonts come from fontOf with its default of 32
    // pixels, so equal shapes give equal paths.
    QVERIFY2(drawnFont.pathForGlyph(drawnIndex) == solid.pathForGlyph(solidIndexes.first()),
             "the fill's outline differs from the solid face's");
}

void tst_SymbolFonts::installFontFailures()
{
    // Each ignoreMessage also demands its message: the test fails if the warning does not appear.
    // The first case has a resource initialiser that returns 0, the next two one that returns 1,
    // so that these get as far as the font itself.
    QTest::ignoreMessage(QtWarningMsg, "Could not load resources for `:/assets/unregistered.ttf'");
    QCOMPARE(installFont(QStringLiteral(":/assets/unregistered.ttf"), [] { return 0; }), QString{});

    QTest::ignoreMessage(QtWarningMsg, "Could not load symbol font from :/assets/no-such-font.ttf");
    QCOMPARE(installFont(QStringLiteral(":/assets/no-such-font.ttf"), [] { return 1; }), QString{});

    // Here the path names a text file, so the failure is about its content and not its place.
    QTest::ignoreMessage(QtWarningMsg, "Could not load symbol font from :/assets/font-awesome6-free/LICENSE.txt");
    QCOMPARE(installFont(QStringLiteral(":/assets/font-awesome6-free/LICENSE.txt"), [] { return 1; }), QString{});
}

void tst_SymbolFonts::iconPixelSize_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("pixelSize");

    // The font takes 0.85 of the height, rounded: 20 gives 17, 10 gives 8.5 and so 9, 1 gives 0.85
    // and so 1, and 64 gives 54.4 and so 54.
    QTest::newRow("20 pixels") << 20 << 17;
    QTest::newRow("half rounds up") << 10 << 9;
    QTest::newRow("1 pixel") << 1 << 1;
    QTest::newRow("64 pixels") << 64 << 54;
}

void tst_SymbolFonts::iconPixelSize()
{
    QFETCH(int, height);
    QFETCH(int, pixelSize);

    // With no second glyph there is exactly one text, whose font carries the size.
    const auto texts = recordPaint(FontAwesome::regularIcon(&AbstractFontAwesomeFont::comment, nullptr, Qt::red), height,
                                   QIcon::Normal, QIcon::Off);
    QCOMPARE(texts.size(), 1);
    QCOMPARE(texts.first().font.pixelSize(), pixelSize);
}

void tst_SymbolFonts::iconColors_data()
{
    QTest::addColumn<QColor>("color");
    QTest::addColumn<QIcon::Mode>("mode");
    QTest::addColumn<QIcon::State>("state");
    QTest::addColumn<QColor>("drawn");

    // Its alpha of 128 must not survive: the rows expect 255 for the enabled modes and 96 for
    // Disabled.
    const QColor translucentRed{255, 0, 0, 128};
    const auto withAlpha = [](QColor color, int alpha) {
        color.setAlpha(alpha);
        return color;
    };
    QTest::newRow("own colour drawn opaque") << translucentRed << QIcon::Normal << QIcon::Off << QColor{Qt::red};
    QTest::newRow("own colour in the On state") << translucentRed << QIcon::Active << QIcon::On << QColor{Qt::red};
    QTest::newRow("own colour selected") << translucentRed << QIcon::Selected << QIcon::Off << QColor{Qt::red};
    QTest::newRow("own colour disabled") << translucentRed << QIcon::Disabled << QIcon::Off << withAlpha(Qt::red, 96);
    // An invalid QColor leaves the choice to the palette, where the state decides between text and
    // highlight. Disabled changes only the alpha, so the last row still expects the highlight
    // colour.
    QTest::newRow("palette text for Off") << QColor{} << QIcon::Normal << QIcon::Off << m_palette.color(QPalette::Text);
    QTest::newRow("palette highlight for On") << QColor{} << QIcon::Normal << QIcon::On << m_palette.color(QPalette::Highlight);
    QTest::newRow("palette disabled") << QColor{} << QIcon::Disabled << QIcon::On
                                      << withAlpha(m_palette.color(QPalette::Highlight), 96);
}

void tst_SymbolFonts::iconColors()
{
    QFETCH(QColor, color);
    QFETCH(QIcon::Mode, mode);
    QFETCH(QIcon::State, state);
    QFETCH(QColor, drawn);

    const auto texts = recordPaint(MobileQv::icon(&MobileQvFont::menuVehicle, color), 32, mode, state);
    QCOMPARE(texts.size(), 1);
    // The glyph is drawn as an ordinary letter in the dingbats font, so the recorded text is a
    // plain "v".
    QCOMPARE(texts.first().text, QStringLiteral("v"));
    QCOMPARE(texts.first().color, drawn);
}

void tst_SymbolFonts::iconBackgroundGlyph_data()
{
    QTest::addColumn<QIcon::Mode>("mode");
    QTest::addColumn<int>("alpha");

    QTest::newRow("normal") << QIcon::Normal << 255;
    QTest::newRow("disabled") << QIcon::Disabled << 96;
}

void tst_SymbolFonts::iconBackgroundGlyph()
{
    QFETCH(QIcon::Mode, mode);
    QFETCH(int, alpha);

    const auto icon = FontAwesome::solidIcon(&AbstractFontAwesomeFont::shield, &AbstractFontAwesomeFont::lock, QColor{Qt::blue});
    const auto texts = recordPaint(icon, 32, mode, QIcon::Off);
    // Texts are recorded in paint order, so the first lies beneath the second. The shield is
    // expected below in the palette's base colour and the lock above it in the icon's blue, both
    // with the alpha of the row: 255, or 96 when disabled.
    QCOMPARE(texts.size(), 2);
    QCOMPARE(texts.at(0).text, QString{AbstractFontAwesomeFont::shield()});
    auto base = m_palette.color(QPalette::Base);
    base.setAlpha(alpha);
    QCOMPARE(texts.at(0).color, base);
    QCOMPARE(texts.at(1).text, QString{AbstractFontAwesomeFont::lock()});
    QCOMPARE(texts.at(1).color, QColor(0, 0, 255, alpha));
}

// Both faces share one family: the icons must still be drawn from their own face, and
// a glyph that the regular face lacks must show the solid shape, not a box.
void tst_SymbolFonts::iconFaces()
{
    const auto regular = [](GlyphFunction glyph) { return iconImage(FontAwesome::regularIcon(glyph, nullptr, Qt::black)); };
    const auto solid = [](GlyphFunction glyph) { return iconImage(FontAwesome::solidIcon(glyph, nullptr, Qt::black)); };

    QVERIFY2(regular(&AbstractFontAwesomeFont::comment) != solid(&AbstractFontAwesomeFont::comment),
             "the solid icon is drawn in the regular face");
    // The regular face lacks the lock, so its icon must match the solid one pixel for pixel. Two
    // missing-glyph boxes would match as well, which is why the box is drawn and compared below.
    QCOMPARE(regular(&AbstractFontAwesomeFont::lock), solid(&AbstractFontAwesomeFont::lock));

    QImage missing{48, 48, QImage::Format_ARGB32};
    missing.fill(Qt::transparent);
    QPainter painter{&missing};
    // Drawn as the icon would be, at qRound(40.8) = 41 pixels, centred and with the painter's
    // default black pen. Otherwise the images would differ by size or colour alone and the check
    // would prove nothing.
    painter.setFont(fontOf(FontAwesome::regularFontFamily(), QStringLiteral("Regular"), qRound(48 * 0.85)));
    painter.drawText(missing.rect(), Qt::AlignCenter, missingCharacter);
    painter.end();
    QVERIFY(regular(&AbstractFontAwesomeFont::lock) != missing);
}

void tst_SymbolFonts::iconPixmapIsTransparentAroundTheGlyph()
{
    const auto image = iconImage(MobileQv::icon(&MobileQvFont::menuUser, Qt::black), 40);
    QCOMPARE(image.size(), QSize(40, 40));
    // The last pixel of a 40-pixel side is 39. Transparent corners show that the pixmap was
    // cleared before the glyph was painted.
    for (const auto corner : {QPoint{0, 0}, QPoint{39, 0}, QPoint{0, 39}, QPoint{39, 39}})
        QCOMPARE(image.pixel(corner), qRgba(0, 0, 0, 0));
    // An empty pixmap would pass the corner checks too, so more than 100 of the 1600 pixels must
    // be painted.
    QVERIFY(opaquePixels(image) > 100);
}

void tst_SymbolFonts::iconOfAFontThatFailedToLoad()
{
    s_glyphAsked = false;
    // With an empty family the icon is null and neither glyph function is called.
    QVERIFY(renderIcon(QString{}, &askedGlyph, &askedGlyph, Qt::black).isNull());
    QVERIFY(!s_glyphAsked);

    // The counterpart with a loaded family shows that the flag does get set, and that this happens
    // without the icon being painted.
    QVERIFY(!renderIcon(QStringLiteral("valkorn_dingbats"), &askedGlyph, nullptr, Qt::black).isNull());
    QVERIFY(s_glyphAsked);
}

// Creates the application object before the test object runs. The fonts, the palette and qApp
// depend on it.
QTEST_MAIN(tst_SymbolFonts)
#include "tst_symbolfonts.moc"
