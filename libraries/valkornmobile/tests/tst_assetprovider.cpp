// The asset provider: density from the environment or the screen, lookups across the
// density folders, localised documents, the default window size and the application icon.
#include "assetprovider.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QLocale>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

using namespace ValkornMobile;

namespace {

constexpr double s_160dpi = 160 / 25.4;

// Sets an environment variable for the life of the scope.
class Environment
{
public:
    // Keeps only the pointer, so the name must outlive the object, as the string literals used
    // here do. Declare it before the provider: the variable is then set before the provider is
    // built and stays set until the provider is destroyed.
    Environment(const char *name, const QByteArray &value)
        : m_name{name}
    {
        qputenv(name, value);
    }
    // Unsets the variable instead of restoring an earlier value. Left in place, it would fix the
    // density or text scale for the tests that follow in this process.
    ~Environment() { qunsetenv(m_name); }

private:
    const char *m_name;
};

} // namespace

// Qt Test runs the private slots as tests and feeds a slot the rows of its namesake ending in
// _data. Tests that need a provider build their own, so a fixed density or window size does not
// carry over to the next one.
class AssetProviderTest : public QObject
{
    Q_OBJECT

private slots:
    void environmentFixesDensityAndTextScale()
    {
        const Environment density{"QVV_PIXEL_DENSITY", "160"};
        const Environment scale{"QVV_TEXT_SCALE", "2"};
        AssetProvider provider;
        QCOMPARE(provider.pixelDensity(), s_160dpi);
        QCOMPARE(provider.textScale(), 2.0);

        // Both values differ from the fixed ones (3 against about 6.3, 1 against 2), so a setter
        // or the attached screen getting through would show in the comparisons below.
        provider.setPixelDensity(3);
        provider.setTextScale(1);
        QWindow window;
        provider.attachToWindow(&window);
        QCOMPARE(provider.pixelDensity(), s_160dpi);
        QCOMPARE(provider.textScale(), 2.0);

        QCOMPARE(provider.findAssetPath(provider.pixelDensity(), "fixture/cancel.png"),
                 QStringLiteral(":/assets/ndpi/fixture/cancel.png"));

        // A device profile is the one thing that moves a fixed density.
        provider.applyDeviceProfile({640, 480}, 3, 2);
        QCOMPARE(provider.pixelDensity(), 2.0);
        QCOMPARE(provider.windowSize(), QSize(640, 480));
        QCOMPARE(provider.textScale(), 2.0);
    }

    void fractionalTextScaleIsNotFixed()
    {
        // Only a whole number fixes the text scale. With "1.5" the provider starts at 1.0 and the
        // setter still works.
        const Environment scale{"QVV_TEXT_SCALE", "1.5"};
        AssetProvider provider;
        QCOMPARE(provider.textScale(), 1.0);
        QSignalSpy changes{&provider, &AssetProvider::textScaleChanged};
        provider.setTextScale(1.5);
        // Setting the same scale again must not signal, hence one change for two calls.
        provider.setTextScale(1.5);
        QCOMPARE(provider.textScale(), 1.5);
        QCOMPARE(changes.size(), 1);
    }

    void densityFromTheScreen()
    {
        AssetProvider provider;
        QWindow window;
        provider.attachToWindow(&window);
        // A screen that reports less than 100 DPI is taken as 100, about 3.94 px/mm.
        const auto dotsPerInch = std::max(window.screen()->physicalDotsPerInch(), 100.0);
        QCOMPARE(provider.pixelDensity(), dotsPerInch / 25.4);
        QCOMPARE(provider.availableGeometry(), window.screen()->availableGeometry());

        // The expected message has to be announced before the call that prints it; the test also
        // fails if it never appears.
        QTest::ignoreMessage(QtCriticalMsg, "attachToWindow() must be called with valid window");
        provider.attachToWindow(nullptr);
    }

    void densityFolderOrder_data()
    {
        QTest::addColumn<double>("pixelDensity");
        QTest::addColumn<QStringList>("folders");

        // The matching folder comes first, then the denser ones upwards, then the fallback, and
        // last the coarser ones downwards. Here 12 * 25.4 = 304.8 DPI matches xhdpi, so xxhdpi and
        // the fallback precede hdpi.
        QTest::newRow("12 px/mm, about 305 DPI")
                << 12.0 << QStringList{"/xhdpi/", "/xxhdpi/", "/fallback/", "/hdpi/", "/ndpi/", "/mdpi/", "/ldpi/"};
        QTest::newRow("160 DPI") << s_160dpi
                                 << QStringList{"/ndpi/", "/hdpi/", "/xhdpi/", "/xxhdpi/", "/fallback/", "/mdpi/", "/ldpi/"};
        QTest::newRow("100 DPI") << 100 / 25.4
                                 << QStringList{"/mdpi/", "/ndpi/", "/hdpi/", "/xhdpi/", "/xxhdpi/", "/fallback/", "/ldpi/"};
        // The upper bound belongs to the lower folder: exactly 90 DPI is still ldpi. Nothing is
        // coarser, so the fallback ends the list.
        QTest::newRow("90 DPI, on the bound")
                << 90 / 25.4 << QStringList{"/ldpi/", "/mdpi/", "/ndpi/", "/hdpi/", "/xhdpi/", "/xxhdpi/", "/fallback/"};
        QTest::newRow("441 DPI") << 441 / 25.4
                                 << QStringList{"/xxhdpi/", "/fallback/", "/xhdpi/", "/hdpi/", "/ndpi/", "/mdpi/", "/ldpi/"};
    }

    void densityFolderOrder()
    {
        QFETCH(double, pixelDensity);
        QFETCH(QStringList, folders);
        QCOMPARE(AssetProvider::densityFolders(pixelDensity), folders);
    }

    // The order seen through real files: each lookup finds the best copy left.
    void lookupWalksTheFolders()
    {
        QTemporaryDir base;
        QVERIFY(base.isValid());
        const QStringList expectedOrder{"xhdpi", "xxhdpi", "fallback", "hdpi", "ndpi", "mdpi", "ldpi"};
        for (const auto &folder : expectedOrder) {
            QVERIFY(QDir{base.path()}.mkpath(folder + "/icons"));
            QFile file{base.path() + '/' + folder + "/icons/ok.png"};
            // Opening for writing is enough to create the file. It stays empty, because the lookup
            // is only asked where the file is.
            QVERIFY(file.open(QFile::WriteOnly));
        }

        AssetProvider provider;
        for (const auto &folder : expectedOrder) {
            // The density is that of the first row of densityFolderOrder_data, so the folders must
            // come up in the same order.
            const auto url = provider.findAssetForPixelDensity(12, base.path(), "icons/ok.png");
            QCOMPARE(url, QUrl::fromLocalFile(base.path() + '/' + folder + "/icons/ok.png"));
            QVERIFY(QFile::remove(url.toLocalFile()));
        }

        // All seven copies are gone by now, so the lookup warns and returns an empty URL.
        QTest::ignoreMessage(QtWarningMsg, "Could not find: \"icons/ok.png\"");
        QCOMPARE(provider.findAssetForPixelDensity(12, base.path(), "icons/ok.png"), QUrl{});
    }

    void fallbackAssetFromAnyDensity_data()
    {
        QTest::addColumn<double>("pixelDensity");
        for (const auto dotsPerInch : {60, 120, 160, 250, 400, 600})
            QTest::addRow("%d DPI", dotsPerInch) << dotsPerInch / 25.4;
    }

    void fallbackAssetFromAnyDensity()
    {
        QFETCH(double, pixelDensity);
        AssetProvider provider;
        const auto url = provider.findAssetForPixelDensity(pixelDensity, AssetProvider::basePath(), "fixture/background.png");
        QCOMPARE(url, QUrl{"qrc:///assets/fallback/fixture/background.png"});
        QVERIFY(AssetProvider::isAssetUrl(url));
        QCOMPARE(AssetProvider::assetPath(url), QStringLiteral("fixture/background.png"));
        QCOMPARE(AssetProvider::assetPath(QUrl{"qrc:///assets/hdpi/icons/ok.png"}), QStringLiteral("icons/ok.png"));
        // The path alone does not make an asset URL; the same path under the file scheme is
        // refused.
        QVERIFY(!AssetProvider::isAssetUrl(QUrl{"file:///assets/hdpi/icons/ok.png"}));
        QCOMPARE(AssetProvider::assetPath(QUrl{"qrc:///images/ok.png"}), QString{});
    }

    void documentsFallBackByLanguage_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("documentId");
        QTest::addColumn<QString>("text");

        // French has no imprint of its own and gets the German one although an English one exists,
        // so German is tried before English.
        QTest::newRow("French falls back to German") << "fr_FR" << "imprint.html" << "Impressum\n";
        QTest::newRow("English has its own") << "en_US" << "imprint.html" << "Imprint\n";
        QTest::newRow("German missing, English next") << "de_DE" << "licence.txt" << "Licence\n";
        QTest::newRow("without language, cut at NUL") << "fr_FR" << "notes.txt" << "Notes";
    }

    void documentsFallBackByLanguage()
    {
        QFETCH(QString, locale);
        QFETCH(QString, documentId);
        QFETCH(QString, text);

        // The default locale belongs to the whole process. It is set before the provider is built
        // and put back to C at the end.
        QLocale::setDefault(QLocale{locale});
        AssetProvider provider;
        QCOMPARE(provider.documentText(documentId), text);
        QLocale::setDefault(QLocale::c());
    }

    void missingDocument()
    {
        AssetProvider provider;
        QTest::ignoreMessage(QtWarningMsg, "Could not find \"nothing.html\"");
        // A null string, not merely an empty one, tells a missing document from one without text.
        QVERIFY(provider.documentText("nothing.html").isNull());
    }

    void windowSizeFollowsDensity()
    {
        AssetProvider provider;
        provider.setPixelDensity(5);
        QSignalSpy sizes{&provider, &AssetProvider::windowSizeChanged};

        // Without a window the provider assumes a landscape tablet of about 160 x 120 mm.
        provider.setPixelDensity(10);
        QCOMPARE(sizes.size(), 1);
        // At 10 px/mm this is 159.6 x 119.7 mm, a 4:3 shape.
        QCOMPARE(sizes.at(0).at(0).toSize(), QSize(1596, 1197));

        // A window without a landscape orientation makes it a phone of about 68 x 122 mm.
        QWindow window;
        provider.attachToWindow(&window);
        provider.setPixelDensity(10);
        // Uses the density read back from the provider; at 10 px/mm the size rounds to 684 x 1216.
        QCOMPARE(provider.windowSize(), QSize(qRound(provider.pixelDensity() * 68.40897755610972),
                                              qRound(provider.pixelDensity() * 121.61596009975062)));
        QVERIFY(sizes.size() >= 2);

        // QWindow declares no property of this name, so it is stored as a dynamic one. The density
        // set next is again 10, which leaves the orientation as the reason for the new size.
        window.setProperty("orientation", int(Qt::InvertedLandscapeOrientation));
        provider.setPixelDensity(10);
        QCOMPARE(provider.windowSize(), QSize(1596, 1197));

        provider.setWindowSize({800, 600});
        // Counted after the explicit size, which may signal itself. From then on a density change
        // must neither resize nor signal; at 20 px/mm the tablet size would have been 3192 x 2394.
        const auto count = sizes.size();
        provider.setPixelDensity(20);
        QCOMPARE(provider.windowSize(), QSize(800, 600));
        QCOMPARE(sizes.size(), count);
    }

    void assetListHoldsEachPathOnce()
    {
        AssetProvider provider;
        const auto model = provider.assetListModel();
        QStringList paths;
        for (int row = 0; row < model->rowCount(); ++row)
            paths.append(model->index(row, 0).data().toString());
        paths.sort();
        // The toolkit's own pictures are there too; the fixture's and the toolkit's
        // "menu/background.png" (in every bucket and in the fallback) once each.
        QCOMPARE(paths.count(QStringLiteral("fixture/cancel.png")), 1);
        QCOMPARE(paths.count(QStringLiteral("fixture/background.png")), 1);
        QCOMPARE(paths.count(QStringLiteral("menu/background.png")), 1);
        // Returns how many entries it removed, so 0 means that no path was listed twice.
        QCOMPARE(paths.removeDuplicates(), 0);
        // A second call hands out the same model, not a new one.
        QCOMPARE(provider.assetListModel(), model);
    }

    void appIconFromEveryPng()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        for (const auto size : {16, 48}) {
            QImage image{size, size, QImage::Format_ARGB32};
            image.fill(Qt::red);
            QVERIFY(image.save(folder.filePath(QStringLiteral("icon%1.png").arg(size))));
        }
        // A directory whose name ends in .png must not add to the icon.
        QVERIFY(QDir{folder.path()}.mkdir("nested.png"));

        const auto icon = AssetProvider::appIcon(folder.path());
        // The extra parentheses keep the macro from splitting the list at its commas.
        QCOMPARE(icon.availableSizes(), (QList<QSize>{{16, 16}, {48, 48}}));
    }
};

int main(int argc, char **argv)
{
    QGuiApplication application{argc, argv};
    // Registers the compiled-in assets explicitly, which Qt requires when resources are linked
    // from a static library.
    Q_INIT_RESOURCE(assets);
    AssetProviderTest test;
    // The result is the number of failed tests, so the process exits with 0 only when none failed.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_assetprovider.moc"
