// The toolkit's resource tree: components, pictures of every density, fonts and shaders,
// as a program finds them after the framework has started.
#include "assetprovider.h"
#include "initialization.h"

#include <QDir>
#include <QDirIterator>
#include <QImageReader>
#include <QQmlEngine>
#include <QTest>

using namespace ValkornMobile;

// Checks that the compiled-in resources are complete and usable once the framework has started.
// initTestCase initialises the framework on the engine member before the other tests run. The mdpi
// folder is the yardstick: its sorted file list is compared with the other density buckets and
// then fed name by name to the asset provider.
class ToolkitResourcesTest : public QObject
{
    Q_OBJECT

private:
    QQmlEngine m_engine;

    // Returns names relative to the folder, sorted so that two lists can be compared directly. The
    // folder must end in a slash: below ":/assets/mdpi/" the check icon is "icons/check.png".
    static QStringList filesBelow(const QString &folder)
    {
        QStringList files;
        QDirIterator it{folder, QDir::Files, QDirIterator::Subdirectories};
        while (it.hasNext())
            files.append(it.next().mid(folder.size()));
        files.sort();
        return files;
    }

private slots:
    void initTestCase() { QVERIFY(initialize(&m_engine)); }

    void picturesOfEveryBucket()
    {
        const QStringList buckets{"ldpi", "mdpi", "ndpi", "hdpi", "xhdpi", "xxhdpi"};
        const auto reference = filesBelow(QStringLiteral(":/assets/mdpi/"));
        // The fixed count catches a picture missing from every bucket alike, which the comparison
        // between buckets would not show. It has to change along with the set of pictures.
        QCOMPARE(reference.size(), 92);
        for (const auto &name : {"Valkornlogo.png", "Valkornlogo_big.png", "delivery_decor.png", "remote_deco.png",
                                 "thermo_deco.png", "menu/background.png", "menu/menuDeco.png", "icons/check.png",
                                 "icons/troubleshothelpexpand.png", "icons/iconremoteArm.png", "icons/pin_Premium.png"})
            QVERIFY2(reference.contains(QLatin1String{name}), name);

        // A default QSize is invalid, so the first bucket has nothing to be compared with. The
        // bucket list must therefore stay in rising order of density.
        QSize previous;
        for (const auto &bucket : buckets) {
            QCOMPARE(filesBelow(QStringLiteral(":/assets/%1/").arg(bucket)), reference);
            // Denser buckets hold larger pictures.
            const QSize size = QImageReader{QStringLiteral(":/assets/%1/icons/check.png").arg(bucket)}.size();
            QVERIFY(size.isValid());
            QVERIFY2(!previous.isValid() || size.width() > previous.width(), qPrintable(bucket));
            previous = size;
        }
        QCOMPARE(filesBelow(QStringLiteral(":/assets/fallback/")),
                 (QStringList{"menu/background.png", "profile/profilebackground.png"}));
    }

    void everyPictureResolvesAtEveryDensity()
    {
        const auto provider = AssetProvider::get();
        for (const double dpi : {72.0, 120.0, 160.0, 240.0, 320.0, 480.0, 640.0}) {
            for (const auto &name : filesBelow(QStringLiteral(":/assets/mdpi/"))) {
                // The provider is given dots per millimetre: 160 DPI divided by 25.4 is about 6.3.
                const auto url = provider->findAssetForPixelDensity(dpi / 25.4, AssetProvider::basePath(), name);
                QVERIFY2(url.isValid() && !url.isEmpty(), qPrintable(QStringLiteral("%1 at %2 DPI").arg(name).arg(dpi)));
                // Putting ':' before the URL's path gives the form that QImageReader opens, such
                // as ":/assets/mdpi/icons/check.png". canRead then looks at the content, beyond
                // the mere existence of the file.
                QVERIFY(QImageReader{QLatin1Char{':'} + url.path()}.canRead());
            }
        }
    }

    void componentsFontsAndShaders()
    {
        const QDir components{QStringLiteral(":/imports/Valkorn/Mobile/qml/")};
        for (const auto &name : {"MaterialWindow.qml", "ValkornWindow.qml", "Style.qml", "BrightStyle.qml", "DarkStyle.qml",
                                 "TextBase.qml", "TextIcon.qml", "ImageBase.qml", "ToastItem.qml", "Action.qml"})
            QVERIFY2(components.exists(QLatin1String{name}), name);
        for (const auto &path : {":/fonts/Roboto/Roboto-Light.ttf", ":/fonts/Roboto/Roboto-Regular.ttf",
                                 ":/fonts/Roboto_Mono/static/RobotoMono-Regular.ttf", ":/shaders/minichart.vert",
                                 ":/shaders/minichart.frag"})
            QVERIFY2(QFile::exists(QLatin1String{path}), path);
    }
};

QTEST_MAIN(ToolkitResourcesTest)
#include "tst_toolkitresources.moc"
