// The framework's start-up, each scenario in a child process of its own because the
// framework starts only once per process.
#include "applicationlog.h"
#include "globalaccessors.h"
#include "initialization.h"
#include "qmlwarnings.h"

#include <QFile>
#include <QGuiApplication>
#include <QNetworkAccessManager>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSettings>
#include <QTest>

using namespace ValkornMobile;

namespace {

// Ends the child with 3, a code the scenarios do not return themselves, so that it never matches
// an expected 0 or 1. The text goes to stderr, where the parent picks it up for its failure
// report.
[[noreturn]] void fail(const char *what)
{
    fprintf(stderr, "child check failed: %s\n", what);
    std::exit(3);
}

// A check that stays in release builds, unlike assert(). Some calls do their work inside the
// argument, such as require(initialize(&engine), ...), so it must not become a macro that can
// vanish.
void require(bool condition, const char *what)
{
    if (!condition)
        fail(what);
}

// Replaces what the start-up learns about TLS, so it has to run before initialize(). The first
// number is the library found at run time and the second the one built against. The lambda copies
// its values because it is called after this function has returned.
void fakeTls(bool supported, long version, long buildVersion)
{
    Detail::setTlsSupportProbe([=] {
        return Detail::TlsSupport{supported, version, buildVersion, QStringLiteral("OpenSSL local"),
                                  QStringLiteral("OpenSSL build")};
    });
}

int runTlsScenario(int argc, char **argv, bool supported, long version, long buildVersion)
{
    QCoreApplication application{argc, argv};
    fakeTls(supported, version, buildVersion);
    return initialize(nullptr) ? 0 : 1;
}

int runConsoleScenario(int argc, char **argv)
{
    QCoreApplication application{argc, argv};
    require(!networkAccessManager(), "no manager before start-up");
    require(initialize(nullptr), "start-up");
    const auto manager = networkAccessManager();
    require(manager, "start-up without engine makes a manager");
    require(manager->parent() == &application, "the manager belongs to the application");
    require(qgetenv("QML_DISABLE_DISK_CACHE") == "1", "QML disk cache off");

    QQmlEngine engine;
    // The first start-up ran without an engine and counts for the whole process, so this call
    // reports success yet registers nothing. The failing import below shows that.
    require(initialize(&engine), "second start-up succeeds");
    QQmlComponent component{&engine};
    component.setData("import Valkorn.Mobile 1.0\nimport QtQml 2.15\nQtObject {}", {});
    require(component.isError(), "a later engine gets no types");
    return 0;
}

int runQmlScenario(int argc, char **argv)
{
    QGuiApplication application{argc, argv};
    QCoreApplication::setOrganizationName(QStringLiteral("Q.V.Valkorn"));
    // Stored before initialize(), which copies the choice into the environment in lower case:
    // Software becomes software. The store is named by both arguments and does not depend on the
    // application's own names.
    QSettings{QStringLiteral("Q.V.Valkorn"), QStringLiteral("Mobile")}.setValue(QStringLiteral("SceneGraphBackend"),
                                                                              QStringLiteral("Software"));

    QQmlEngine engine;
    require(initialize(&engine), "start-up");
    require(qgetenv("QT_QUICK_BACKEND") == "software", "scene graph backend from the settings");
    require(qgetenv("QMLSCENE_DEVICE") == "software", "scene graph device from the settings");
    // The qualified name keeps this apart from Qt's global function qmlEngine(); with null this
    // one returns the engine given at start-up.
    require(ValkornMobile::qmlEngine(nullptr) == &engine, "the engine is the global one");
    require(networkAccessManager() == engine.networkAccessManager(), "the engine's manager is shared");

    QQmlComponent component{&engine};
    // One object touches the enumeration, the singletons, the root context flags, a creatable type
    // and the model, so a missing registration can make create() fail or leave a property wrong.
    component.setData(R"(
        import QtQml 2.15
        import Valkorn.Mobile 1.0
        QtObject {
            property int good: Status.Good
            property bool offline: DeveloperService.offlineModeEnabled
            property bool flags: _debugMode || _demoMode || _tradeshow
            property bool platform: PlatformService !== null && SettingsService !== null
                                    && NetworkService !== null && AssetProvider !== null
            property QtObject frameless: FramelessWindowSupport {}
            property int languages: TranslationsModel.rowCount()
        })",
                      {});
    const auto object = component.create();
    if (!object)
        fail(qPrintable(component.errorString()));
    require(object->property("good").toInt() == 2, "Status enumeration");
    require(!object->property("offline").toBool(), "loopback machine is online");
    require(!object->property("flags").toBool(), "root context flags are false");
    require(object->property("platform").toBool(), "service singletons");
    require(object->property("languages").toInt() == 8, "the built-in languages and the automatic choice");
    delete object;

    qInfo("written to the application log");
    require(QFile::exists(applicationLogFile(0)), "the application log");

    // A protected module refuses further types, and qmlRegisterType() reports that with a negative
    // id.
    require(qmlRegisterType<QObject>("Valkorn.Mobile", 1, 0, "Intruder") < 0, "module protected");
    return 0;
}

// A page with glyphs of every icon font, the way a program shows them after start-up.
int runGlyphPageScenario(int argc, char **argv)
{
    QGuiApplication application{argc, argv};
    QQmlEngine engine;
    require(initialize(&engine), "start-up");

    QQmlComponent component{&engine};
    // Four cells of 64 by 64, one for each icon font, with dark glyphs on white so that brightness
    // alone tells whether something was drawn.
    component.setData(R"(
        import QtQuick 2.15
        import QtQuick.Window 2.15
        import Valkorn.SymbolFonts 1.0
        Window {
            width: 4 * 64; height: 64; visible: true; color: "white"
            Row {
                Repeater {
                    model: [[FontAwesome, FontAwesome.bug], [FontAwesomeSolid, FontAwesomeSolid.microchip],
                            [MobileQv, MobileQv.menuVehicle], [WindowControlsFont, WindowControlsFont.closeWindow]]
                    Text {
                        width: 64; height: 64
                        horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter
                        font.family: modelData[0].fontFamily; font.styleName: modelData[0].styleName
                        font.pixelSize: 48; text: modelData[1]
                    }
                }
            }
        })",
                      {});
    const auto window = qobject_cast<QQuickWindow *>(component.create());
    if (!window)
        fail(qPrintable(component.errorString()));
    require(QTest::qWaitForWindowExposed(window), "window shown");

    const auto image = window->grabWindow();
    // The grabbed image can have more pixels than the window on a dense screen. The loops walk the
    // 256 by 64 window points and scale each: at ratio 2 the image is 512 by 128, and point 70, 10
    // reads pixel 140, 20. The count is thus out of 4096 points per cell at any ratio.
    for (int i = 0; i < 4; ++i) {
        int dark = 0;
        for (int y = 0; y < 64; ++y) {
            for (int x = i * 64; x < (i + 1) * 64; ++x)
                dark += qGray(image.pixel(x * image.width() / 256, y * image.height() / 64)) < 128;
        }
        if (dark < 20)
            fail(qPrintable(QStringLiteral("glyph %1 is not drawn").arg(i)));
    }
    delete window;
    return 0;
}

} // namespace

class InitializationTest : public QObject
{
    Q_OBJECT

private slots:
    void scenarios_data()
    {
        QTest::addColumn<QString>("scenario");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QStringList>("expectedOutput");

        // Each expected text must appear somewhere in the child's stderr; an empty list leaves
        // only the exit code to check.
        QTest::newRow("TLS missing")
                << "tls-missing" << 1
                << QStringList{"SSL support missing (built against: \"OpenSSL build\", locally available: \"OpenSSL local\")",
                               "Could not initialize TLS support."};
        QTest::newRow("TLS older than the build")
                << "tls-outdated" << 1 << QStringList{"SSL support outdated", "Could not initialize TLS support."};
        QTest::newRow("TLS newer than the build") << "tls-newer" << 0 << QStringList{};
        QTest::newRow("console program") << "console" << 0 << QStringList{};
        QTest::newRow("QML registration") << "qml" << 0 << QStringList{};
        QTest::newRow("icon glyphs drawn") << "glyph-page" << 0 << QStringList{};
    }

    void scenarios()
    {
        QFETCH(QString, scenario);
        QFETCH(int, exitCode);
        QFETCH(QStringList, expectedOutput);

        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child"), scenario});
        QVERIFY(child.waitForFinished(30000));
        const auto output = QString::fromUtf8(child.readAllStandardError());
        // Checked first because an exit code means nothing after a crash.
        QVERIFY2(child.exitStatus() == QProcess::NormalExit, qPrintable(output));
        QVERIFY2(child.exitCode() == exitCode, qPrintable(output));
        for (const auto &expected : expectedOutput)
            QVERIFY2(output.contains(expected), qPrintable(output));
    }
};

int main(int argc, char **argv)
{
    // Decided before any application object is made, since each scenario builds its own, of the
    // type it needs, and a process may hold only one at a time.
    if (argc > 2 && qstrcmp(argv[1], "--child") == 0) {
        const QByteArray scenario = argv[2];
        if (scenario == "tls-missing")
            return runTlsScenario(argc, argv, false, 0, 0);
        // A run-time 0x10100000 against a build-time 0x30000000 must be refused; tls-newer has
        // 0x30000070 against the same build value and must pass.
        if (scenario == "tls-outdated")
            return runTlsScenario(argc, argv, true, 0x10100000L, 0x30000000L);
        if (scenario == "tls-newer")
            return runTlsScenario(argc, argv, true, 0x30000070L, 0x30000000L);
        if (scenario == "console")
            return runConsoleScenario(argc, argv);
        if (scenario == "qml")
            return runQmlScenario(argc, argv);
        if (scenario == "glyph-page")
            return runGlyphPageScenario(argc, argv);
        // Ends with 3 as well, so a row whose name has no branch above fails the test.
        fail("unknown scenario");
    }

    QCoreApplication application{argc, argv};
    InitializationTest test;
    return QmlWarnings::exec(&test, argc, argv);
}

#include "tst_initialization.moc"
