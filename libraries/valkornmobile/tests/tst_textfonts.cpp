// The text fonts compiled into the framework's resource tree: each file under the name
// and in the folder the framework registers, with the face it stands for.
#include <QDir>
#include <QFontDatabase>
#include <QFile>
#include <QTest>

// Checks that the fonts in the compiled resource tree load through QFontDatabase under the
// expected family and style, and that each font folder holds the expected number of .ttf files and
// a readable licence text. QtTest runs initTestCase before the other slots, so the tree is
// registered by the time a resource path is opened. The two _data slots build the rows that faces
// and licencesBesideTheFonts fetch by column name.
int qInitResources_valkornmobile();

class tst_TextFonts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void faces_data();
    void faces();
    void licencesBesideTheFonts_data();
    void licencesBesideTheFonts();
};

// The framework's start-up registers the tree once more; that also keeps the library
// linked here, where nothing else of it is used.
void tst_TextFonts::initTestCase()
{
    // A failure here makes QtTest skip the test functions, so a missing tree shows up once and not
    // as a failure per font.
    QCOMPARE(qInitResources_valkornmobile(), 1);
}

void tst_TextFonts::faces_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("styleName");

    const auto openSans = QStringLiteral(":/fonts/OpenSans/static/OpenSans/OpenSans-%1.ttf");
    // The style is both the end of the file name and the style name expected from the font:
    // "SemiBold" asks for OpenSans-SemiBold.ttf and for the style "SemiBold".
    for (const auto style : {"Light", "Regular", "Medium", "SemiBold", "Bold", "ExtraBold"})
        QTest::addRow("Open Sans %s", style) << openSans.arg(QLatin1String(style)) << "Open Sans" << style;
    QTest::newRow("Roboto Light") << ":/fonts/Roboto/Roboto-Light.ttf" << "Roboto" << "Light";
    QTest::newRow("Roboto Regular") << ":/fonts/Roboto/Roboto-Regular.ttf" << "Roboto" << "Regular";
    QTest::newRow("Roboto Mono Light") << ":/fonts/Roboto_Mono/static/RobotoMono-Light.ttf" << "Roboto Mono" << "Light";
    QTest::newRow("Roboto Mono Regular") << ":/fonts/Roboto_Mono/static/RobotoMono-Regular.ttf" << "Roboto Mono"
                                         << "Regular";
}

void tst_TextFonts::faces()
{
    QFETCH(QString, file);
    QFETCH(QString, family);
    QFETCH(QString, styleName);

    const auto id = QFontDatabase::addApplicationFont(file);
    // addApplicationFont answers -1 for a file it cannot load.
    QVERIFY2(id >= 0, qPrintable(file));
    // value(0) gives an empty string for an empty list, so a font without families fails the
    // comparison and does not crash.
    QCOMPARE(QFontDatabase::applicationFontFamilies(id).value(0), family);
    // Fonts added by earlier rows stay registered, so the family may list several styles; the
    // row's own must be among them.
    QVERIFY2(QFontDatabase{}.styles(family).contains(styleName), qPrintable(QFontDatabase{}.styles(family).join(", ")));
}

void tst_TextFonts::licencesBesideTheFonts_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<int>("fonts");

    QTest::newRow("Open Sans") << ":/fonts/OpenSans/static/OpenSans" << 6;
    QTest::newRow("Roboto") << ":/fonts/Roboto" << 2;
    QTest::newRow("Roboto Mono") << ":/fonts/Roboto_Mono/static" << 2;
}

void tst_TextFonts::licencesBesideTheFonts()
{
    QFETCH(QString, folder);
    QFETCH(int, fonts);

    const QDir dir{folder};
    // The count is exact: a font added to or removed from a folder needs its row here changed, and
    // a new face its row in faces_data.
    QCOMPARE(dir.entryList({QStringLiteral("*.ttf")}).size(), fonts);
    QFile licence{dir.filePath(QStringLiteral("LICENSE.txt"))};
    QVERIFY(licence.open(QIODevice::ReadOnly));
    QVERIFY(licence.readAll().contains("SIL Open Font License, Version 1.1"));
}

QTEST_MAIN(tst_TextFonts)
#include "tst_textfonts.moc"
