// The cloud library's start-up, each scenario in a child process of its own because the
// library starts only once per process.
#include "deploymentservice.h"
#include "feedbackservice.h"
#include "initialization.h"
#include "platformservice.h"
#include "valkorncloud.h"

#include <QGuiApplication>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QTest>

namespace {

const auto ApplicationId = QStringLiteral("vavudurovavavadoze-windows-32bit");

// Ends the child with exit code 3 and the reason on stderr. The parent reads both: the code makes
// its row fail, and the text becomes the failure message. Since it never returns, callers need no
// branch after it.
[[noreturn]] void fail(const char *what)
{
    fprintf(stderr, "child check failed: %s\n", what);
    std::exit(3);
}

// The first condition that does not hold ends the child, so later checks in a scenario may build
// on the earlier ones.
void require(bool condition, const char *what)
{
    if (!condition)
        fail(what);
}

// The parent gives the child a fresh cache folder, so a crash folder found here can only come from
// this child's own start-up.
bool crashFolderExists()
{
    return ValkornMobile::PlatformService::cacheLocation().exists(QStringLiteral("crashes"));
}

int runTlsFailureScenario(int argc, char **argv)
{
    QCoreApplication application{argc, argv};
    // The stub reports a default-constructed TlsSupport, which initialize() must refuse whatever
    // TLS the machine really has.
    ValkornMobile::Detail::setTlsSupportProbe([] { return ValkornMobile::Detail::TlsSupport{}; });
    require(!ValkornCloud::initialize(ApplicationId, nullptr), "no start without TLS");
    require(!crashFolderExists(), "nothing of the start-up happened");

    // An empty function takes the stub away again. The next call must then run the whole start-up,
    // which shows that a refused start does not count as the one start per process.
    ValkornMobile::Detail::setTlsSupportProbe({});
    require(ValkornCloud::initialize(ApplicationId, nullptr), "a later call starts again");
    require(ValkornCloud::DeploymentService::get()->isAvailable(), "the application id is taken");
    require(crashFolderExists(), "the crash folder is prepared");
    return 0;
}

int runConsoleScenario(int argc, char **argv)
{
    QCoreApplication application{argc, argv};
    require(ValkornCloud::initialize({}, nullptr), "start without application id");
    const auto deployment = ValkornCloud::DeploymentService::get();
    require(!deployment->isAvailable() && !deployment->hasCrashReports(), "no application id kept");
    require(!crashFolderExists(), "no crash folder without application id");

    QQmlEngine engine;
    // The call returns true although the library already runs, but its arguments are ignored: the
    // id is not taken and the engine gets no types, as the next checks show.
    require(ValkornCloud::initialize(ApplicationId, &engine), "second start succeeds");
    require(!deployment->isAvailable(), "the second start changes nothing");
    QQmlComponent component{&engine};
    component.setData("import QtQml 2.15\nimport Valkorn.Cloud 1.0\nQtObject {}", {});
    require(component.isError(), "a later engine gets no types");
    return 0;
}

int runQmlScenario(int argc, char **argv)
{
    QGuiApplication application{argc, argv};
    QQmlEngine engine;
    // The engine goes in with the first start, so the module exists before the component below is
    // compiled against it.
    require(ValkornCloud::initialize(ApplicationId, &engine), "start-up");

    QQmlComponent component{&engine};
    component.setData(R"(
        import QtQuick 2.15
        import QtWebView 1.15
        import Valkorn.Cloud 1.0
        Item {
            property bool available: DeploymentService.isAvailable && DeploymentService.hasUpdateInformation
            property bool sameFeedback: FeedbackService !== null
            property int newVersions: DeploymentService.newVersions.length
            property string groups: DeploymentService.releaseGroups.join(",")
            property Item view: WebView { url: "about:blank" }
            property bool dummy: view.isDummyWebView
            property string viewUrl: view.url
            property bool signInServices: AuthenticationService !== null && BrowserInterfaceService.htmlSupport === 1
            property Item overlay: BrowserOverlay {}
            property bool embeddedBrowser: overlay.available
        })",
                      {});
    // On a QML error create() returns null, and the component's error text is then the reason the
    // parent prints.
    const auto object = component.create();
    if (!object)
        fail(qPrintable(component.errorString()));
    require(object->property("available").toBool(), "the deployment singleton is the started service");
    require(object->property("sameFeedback").toBool(), "the feedback singleton");
    require(object->property("newVersions").toInt() == 0, "new versions read as a list");
    require(object->property("groups").toString() == QLatin1String{"public"}, "default release group");
    require(object->property("dummy").toBool(), "the placeholder web view");
    require(object->property("viewUrl").toString().isEmpty(), "the placeholder keeps no address");
    require(object->property("signInServices").toBool(), "the sign-in singletons");
    require(!object->property("embeddedBrowser").toBool(), "the browser components know the placeholder");
    // The caller owns what create() returns. It goes here, while the engine it was made in still
    // exists.
    delete object;

    QQmlComponent versionInfo{&engine};
    versionInfo.setData("import Valkorn.Cloud 1.0\nVersionInfo {}", {});
    require(versionInfo.errorString().contains(QLatin1String{"See DeploymentService.newVersions"}), "VersionInfo is uncreatable");

    // In a protected module qmlRegisterType() returns -1 instead of a type id, so a negative
    // result is the wanted one.
    require(qmlRegisterType<QObject>("Valkorn.Cloud", 1, 0, "Intruder") < 0, "module protected");
    require(qmlRegisterType<QObject>("QtWebView", 1, 15, "Intruder") < 0, "web view module protected");
    return 0;
}

} // namespace

class CloudStartupTest : public QObject
{
    Q_OBJECT

private slots:
    // The column value is passed on as the child's second argument, so it must match a name that
    // main() compares with.
    void scenarios_data()
    {
        QTest::addColumn<QString>("scenario");

        QTest::newRow("TLS failure, then a start") << "tls-failure";
        QTest::newRow("console program without application id") << "console";
        QTest::newRow("QML registration") << "qml";
    }

    void scenarios()
    {
        QFETCH(QString, scenario);

        // A cache folder of its own, in which to look for the crash folder.
        QTemporaryDir cache;
        auto environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), cache.path());
        QProcess child;
        child.setProcessEnvironment(environment);
        // Runs this same executable again. The --child argument makes main() branch off to the
        // scenario before Qt Test sees the command line.
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child"), scenario});
        QVERIFY(child.waitForFinished(30000));
        const auto output = QString::fromUtf8(child.readAllStandardError());
        // The exit status comes first because the exit code means something only after a normal
        // exit. A crash fails here, a check that did not hold fails on the next line with code 3.
        QVERIFY2(child.exitStatus() == QProcess::NormalExit, qPrintable(output));
        QVERIFY2(child.exitCode() == 0, qPrintable(output));
    }
};

int main(int argc, char **argv)
{
    if (argc > 2 && qstrcmp(argv[1], "--child") == 0) {
        // The cache location depends on these names, so they are set before a scenario starts the
        // library or looks for the crash folder.
        QCoreApplication::setOrganizationName(QStringLiteral("Q.V.Valkorn"));
        QCoreApplication::setApplicationName(QStringLiteral("tst_cloudstartup"));
        const QByteArray scenario = argv[2];
        if (scenario == "tls-failure")
            return runTlsFailureScenario(argc, argv);
        if (scenario == "console")
            return runConsoleScenario(argc, argv);
        if (scenario == "qml")
            return runQmlScenario(argc, argv);
        fail("unknown scenario");
    }

    QCoreApplication application{argc, argv};
    CloudStartupTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_cloudstartup.moc"
