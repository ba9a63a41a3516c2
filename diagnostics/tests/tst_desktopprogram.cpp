// The desktop program as a user starts it: the process runs as the program does (this test
// starts itself as a child for the runs whose exit code counts), shows the demo trucks in a
// real window and ends with 0 on quit, or with 1 and one critical line when its root QML
// is broken; the logging defaults on a fresh installation and after a user's switch; the
// run command's local web service, where a new user signs in anonymously and whose
// certificate counts at its own address only; and, in this process, the start-up's wiring
// of roles to internal serial hardware and release groups.
#include "desktopapplication.h"
#include "programrun.h"
#include "childhome.h"
#include "diagnosticsinitialization.h"
#include "programwindow.h"

#include "abstractwebservicerequest.h"
#include "deploymentservice.h"
#include "developerservice.h"
#include "discoveryservice.h"
#include "profileservice.h"
#include "serialportdiscoveryplugin.h"
#include "globalaccessors.h"
#include "webserviceprocess.h"

#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QHostInfo>
#include <QEventLoop>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QRegularExpression>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QTimer>
#include <QtPlugin>

Q_IMPORT_PLUGIN(QSqlcryptDriverPlugin)

using Desktop = Diagnostics::Desktop::Application;
using OrvoControl::ProfileService;

namespace {


// Child: the program's start-up with its logging defaults, then the switches of three
// categories; "switch" turns the client's debug output on as the developer screen does.
int showLogging(int argc, char *argv[], bool switchClient)
{
    Diagnostics::Application::prepare();
    Desktop application{argc, argv};
    QQmlApplicationEngine engine;
    if (!application.initialize(&engine, QLatin1String{Desktop::PlatformId}, QLatin1String{Desktop::ApplicationName}))
        return 1;
    if (switchClient)
        ValkornMobile::DeveloperService::get()->enableDebugCategory(QStringLiteral("valkorn.dts.client"), true);

    const QLoggingCategory client{"valkorn.dts.client"};
    const QLoggingCategory parameters{"valkorn.parameterservice"};
    const QLoggingCategory navigation{"valkorn.navigation"};
    QTextStream{stdout} << "client " << client.isDebugEnabled() << " parameters " << parameters.isDebugEnabled()
                        << " navigation " << navigation.isDebugEnabled() << navigation.isWarningEnabled() << Qt::endl;
    return 0;
}

// Child: the start-up's choice of the local web service, then a GET of each address through
// the program's network access manager; one line per address with the reply's error code.
int probeTrust(int argc, char *argv[])
{
    Diagnostics::Application::prepare();
    Desktop application{argc, argv};
    QQmlApplicationEngine engine;
    if (!application.initialize(&engine, QLatin1String{Desktop::PlatformId}, QLatin1String{Desktop::ApplicationName}))
        return 1;
    QTextStream out{stdout};
    out << "local " << Desktop::useLocalWebService() << Qt::endl;
    for (int i = 2; i < argc; ++i) {
        const auto reply = ValkornMobile::networkAccessManager()->get(QNetworkRequest{QUrl{QString::fromLocal8Bit(argv[i])}});
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        QTimer::singleShot(60000, &loop, &QEventLoop::quit); // only a fault takes that long
        loop.exec();
        out << argv[i] << ' ' << (reply->isFinished() ? int(reply->error()) : -1) << Qt::endl;
        delete reply;
    }
    return 0;
}

} // namespace

class DesktopProgramTest : public QObject
{
    Q_OBJECT

public:
    explicit DesktopProgramTest(Desktop *application)
        : m_application{application}
    {}

private slots:
    void initTestCase();

    void startsWithDemoTrucksAndQuits();
    void brokenRootExitsWithOneCriticalLine();
    void loggingDefaultsAndUserSwitch();
    void localWebServiceSignsInANewUserAnonymously();
    void localWebServiceIsTrustedAtItsAddressOnly();
    void startWithoutSecretStoreAsksForThePassword();
    void startUpFollowsRoles();
    void platformArgumentsEndWithoutAnAbort_data();
    void platformArgumentsEndWithoutAnAbort();

private:
    QProcessEnvironment freshHome(const QString &name);

    Desktop *m_application;
    QTemporaryDir m_homes;
};

void DesktopProgramTest::initTestCase()
{
    QVERIFY(m_homes.isValid());
}

QProcessEnvironment DesktopProgramTest::freshHome(const QString &name)
{
    return childHomeEnvironment(QDir{m_homes.filePath(name)});
}

void DesktopProgramTest::startsWithDemoTrucksAndQuits()
{
    auto environment = freshHome(QStringLiteral("demo"));
    const QDir home{environment.value(QStringLiteral("HOME"))};
    const QDir demoFolder{home.filePath(QStringLiteral("Documents/Valkorn/Vavudurovav Avadoze"))};
    QVERIFY(demoFolder.mkpath(QStringLiteral(".")));
    QVERIFY(QFile::copy(QStringLiteral(VALKORN_DEMO_DATA), demoFolder.filePath(QStringLiteral("DemoData.qml"))));
    const auto screenshot = QDir{QCoreApplication::applicationDirPath()}.filePath(QStringLiteral("desktopprogram-demo.png"));
    QFile::remove(screenshot);
    environment.insert(QStringLiteral("VALKORN_EXPECT_VEHICLES"), QStringLiteral("2"));
    environment.insert(QStringLiteral("VALKORN_SCREENSHOT"), screenshot);

    const auto result = runChild({QStringLiteral("--run"), QLatin1String{Desktop::RootQml}}, environment);
    QVERIFY2(result.exitCode == 0, result.errors.right(3000).constData());
    QCOMPARE(result.output.trimmed(), QByteArray{"vehicles 2"});
    QVERIFY(QFile::exists(screenshot));
    // From start to quit, the QML engine had nothing to complain about.
    const QRegularExpression qmlWarning{QStringLiteral(R"((?:warning|critical) (?:default|qml|js) (?:(?:qrc|file):[^\n]*?\.(?:qml|js)(?::\d+)*: |QQml\w*:)[^\n]*)")};
    const auto warning = qmlWarning.match(QString::fromUtf8(result.errors));
    QVERIFY2(!warning.hasMatch(), qPrintable(warning.captured()));
    // Every library wrote under the program's names.
    QVERIFY2(QFile::exists(home.filePath(QStringLiteral("config/Q.V.Valkorn/Vavudurovav Avadoze.conf"))),
             qPrintable(QDir{home.filePath(QStringLiteral("config"))}.entryList().join(QLatin1Char(' '))));
    QVERIFY(QFile::exists(home.filePath(QStringLiteral("data/Q.V.Valkorn/Vavudurovav Avadoze/application.log"))));
    QVERIFY(!QDir{home.filePath(QStringLiteral("config"))}.entryList(QDir::Dirs | QDir::NoDotAndDotDot).contains(
            QStringLiteral("unknown")));
}

void DesktopProgramTest::brokenRootExitsWithOneCriticalLine()
{
    const auto environment = freshHome(QStringLiteral("broken"));
    const QDir home{environment.value(QStringLiteral("HOME"))};
    QFile broken{home.filePath(QStringLiteral("broken.qml"))};
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("import QtQuick 2.15\nItem {\n    width: \n");
    broken.close();

    const auto result = runChild({QStringLiteral("--run"), QUrl::fromLocalFile(broken.fileName()).toString()}, environment);
    QCOMPARE(result.exitCode, 1);
    const auto lines = result.errors.split('\n');
    QByteArrayList critical;
    for (const auto &line : lines) {
        if (line.contains("Could not load user interface:"))
            critical.append(line);
    }
    QCOMPARE(critical.size(), 1);
    QVERIFY2(critical.first().contains("broken.qml"), critical.first().constData());
    QVERIFY(result.output.isEmpty()); // no event loop, no window
}

void DesktopProgramTest::loggingDefaultsAndUserSwitch()
{
    const auto environment = freshHome(QStringLiteral("logging"));
    auto result = runChild({QStringLiteral("--logging")}, environment);
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.output.trimmed(), QByteArray{"client 0 parameters 1 navigation 01"});

    result = runChild({QStringLiteral("--logging"), QStringLiteral("switch")}, environment);
    QCOMPARE(result.output.trimmed(), QByteArray{"client 1 parameters 1 navigation 01"});
    result = runChild({QStringLiteral("--logging")}, environment);
    QCOMPARE(result.output.trimmed(), QByteArray{"client 1 parameters 1 navigation 01"});
}

// The run command's stand-in on its fixed address, as the user's first start meets it: the
// sign-in is anonymous and succeeds, so the offline profile is valid and no dialog says
// otherwise; the stand-in holds from the first request on, and no request of the run is
// addressed to any other host.
void DesktopProgramTest::localWebServiceSignsInANewUserAnonymously()
{
    WebServiceProcess service;
    QVERIFY2(service.start({QStringLiteral("--port"), QStringLiteral("49151"), QStringLiteral("--demo")}),
             qPrintable(service.errorOutput()));
    auto environment = freshHome(QStringLiteral("local-webservice"));
    const QDir home{environment.value(QStringLiteral("HOME"))};
    {
        // A new user has chosen no web service.
        QSettings settings{childSettingsFile(home), QSettings::IniFormat};
        settings.remove(QStringLiteral("WebServiceId"));
    }
    const QDir demoFolder{home.filePath(QStringLiteral("Documents/Valkorn/Vavudurovav Avadoze"))};
    QVERIFY(demoFolder.mkpath(QStringLiteral(".")));
    QVERIFY(QFile::copy(QStringLiteral(VALKORN_DEMO_DATA), demoFolder.filePath(QStringLiteral("DemoData.qml"))));
    const auto screenshot = QDir{QCoreApplication::applicationDirPath()}.filePath(QStringLiteral("desktopprogram-local-webservice.png"));
    QFile::remove(screenshot);
    environment.insert(QStringLiteral("VALKORN_WEBSERVICE_MOCKUP_CERTIFICATE"), WebServiceProcess::caCertificate());
    environment.insert(QStringLiteral("VALKORN_EXPECT_VEHICLES"), QStringLiteral("2"));
    environment.insert(QStringLiteral("VALKORN_REPORT_PROFILE"), QStringLiteral("1"));
    environment.insert(QStringLiteral("VALKORN_SCREENSHOT"), screenshot);
    environment.insert(QStringLiteral("VALKORN_RECORD_HOSTS"), QStringLiteral("1"));

    const auto result = runChild({QStringLiteral("--run"), QLatin1String{Desktop::RootQml}}, environment);
    QVERIFY2(result.exitCode == 0, result.errors.right(3000).constData());
    QVERIFY2(result.output.contains("profile roles 1 expiry 0 days 14 dialog 0 error ''"), result.output.constData());
    QVERIFY2(result.output.contains("remote hosts: \n"), result.output.constData());
    QVERIFY(QFile::exists(screenshot));
    QVERIFY(service.sync());
    QStringList signIns;
    QStringList paths;
    for (const auto &request : service.requests()) {
        paths.append(request.value(QLatin1String("path")).toString());
        if (paths.last() == QLatin1String("/Services/activation"))
            signIns.append(request.value(QLatin1String("body")).toString());
    }
    // The start-up's configuration update, the run's first request, came here too.
    QVERIFY2(paths.contains(QLatin1String("/Services/configurationupdate")), qPrintable(paths.join(QLatin1Char(' '))));
    QVERIFY(!signIns.isEmpty());
    for (const auto &body : std::as_const(signIns))
        QVERIFY2(body.contains(QLatin1String("<customerId>anonymous</customerId>")), qPrintable(body));
    // The run's endpoint is not stored: the next run without the stand-in signs in where
    // the profile says.
    QSettings stored{childSettingsFile(home), QSettings::IniFormat};
    QCOMPARE(stored.value(QStringLiteral("WebServiceId")).toLongLong(), qint64{ProfileService::WebServiceDefault});
}

// The stand-in's certificate opens its own address and no other: the same certificate on
// another port, or the same port under another name, is refused.
void DesktopProgramTest::localWebServiceIsTrustedAtItsAddressOnly()
{
    WebServiceProcess local;
    QVERIFY2(local.start({QStringLiteral("--port"), QStringLiteral("49151"), QStringLiteral("--demo")}),
             qPrintable(local.errorOutput()));
    WebServiceProcess elsewhere;
    QVERIFY2(elsewhere.start(), qPrintable(elsewhere.errorOutput()));
    auto environment = freshHome(QStringLiteral("trust"));
    environment.insert(QStringLiteral("VALKORN_WEBSERVICE_MOCKUP_CERTIFICATE"), WebServiceProcess::caCertificate());

    const auto trusted = QStringLiteral("https://127.0.0.1:49151/Services/none");
    const auto otherPort = QStringLiteral("https://127.0.0.1:%1/Services/none").arg(elsewhere.port());
    const auto otherName = QStringLiteral("https://localhost:49151/Services/none");
    // The other name is "localhost", which only the system's host table makes 127.0.0.1.
    const auto localhost = QHostInfo::fromName(QStringLiteral("localhost")).addresses();
    const bool nameResolves = localhost.contains(QHostAddress{QHostAddress::LocalHost});
    QStringList arguments{QStringLiteral("--trust"), trusted, otherPort};
    if (nameResolves)
        arguments.append(otherName);
    const auto result = runChild(arguments, environment);
    QCOMPARE(result.exitCode, 0);
    const auto lines = QString::fromUtf8(result.output).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.value(0), QStringLiteral("local 1"));
    // The stand-in answered (404 for a file it does not serve), over a connection it trusted.
    QCOMPARE(lines.value(1), trusted + QStringLiteral(" %1").arg(int(QNetworkReply::ContentNotFoundError)));
    QCOMPARE(lines.value(2), otherPort + QStringLiteral(" %1").arg(int(QNetworkReply::SslHandshakeFailedError)));
    if (!nameResolves)
        QSKIP("The name localhost does not resolve to 127.0.0.1 on this machine (no such line in /etc/hosts): "
              "the same port under another name was not tried.");
    QCOMPARE(lines.value(3), otherName + QStringLiteral(" %1").arg(int(QNetworkReply::SslHandshakeFailedError)));
}

// Where no secret store keeps the password, the next start asks for it instead of signing in
// without it, which the service would refuse and which would end a profile still valid.
void DesktopProgramTest::startWithoutSecretStoreAsksForThePassword()
{
    WebServiceProcess service;
    QVERIFY2(service.start({QStringLiteral("--port"), QStringLiteral("49151"), QStringLiteral("--demo")}),
             qPrintable(service.errorOutput()));
    service.command({{QStringLiteral("cmd"), QStringLiteral("account")}, {QStringLiteral("id"), QStringLiteral("4712")},
                     {QStringLiteral("password"), QStringLiteral("Service#1")}, {QStringLiteral("mode"), QStringLiteral("service")}});
    QVERIFY(service.sync());
    auto environment = freshHome(QStringLiteral("no-secret-store"));
    const QDir home{environment.value(QStringLiteral("HOME"))};
    {
        // A user who has chosen no web service: the run command's own is used.
        QSettings settings{childSettingsFile(home), QSettings::IniFormat};
        settings.remove(QStringLiteral("WebServiceId"));
    }
    // No session bus, so no secret store.
    environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    environment.insert(QStringLiteral("VALKORN_WEBSERVICE_MOCKUP_CERTIFICATE"), WebServiceProcess::caCertificate());
    environment.insert(QStringLiteral("VALKORN_REPORT_PROFILE"), QStringLiteral("1"));
    const QDir shots{QCoreApplication::applicationDirPath()};

    auto first = environment;
    first.insert(QStringLiteral("VALKORN_SIGN_IN"), QStringLiteral("4712:Service#1"));
    first.insert(QStringLiteral("VALKORN_SCREENSHOT"), shots.filePath(QStringLiteral("desktopprogram-password-not-kept.png")));
    const auto signedIn = runChild({QStringLiteral("--run"), QLatin1String{Desktop::RootQml}}, first);
    QVERIFY2(signedIn.exitCode == 0, signedIn.errors.right(3000).constData());
    QVERIFY2(signedIn.output.contains("profile roles 3 expiry 0 days 14 dialog 0 error '' password required 0"),
             signedIn.output.constData());
    QFile settings{childSettingsFile(home)};
    QVERIFY(settings.open(QIODevice::ReadOnly));
    QVERIFY(!settings.readAll().contains("Service#1"));

    QVERIFY(service.sync()); // the first run's requests are all in
    service.clearEvents();
    const auto screenshot = shots.filePath(QStringLiteral("desktopprogram-password-required.png"));
    QFile::remove(screenshot);
    environment.insert(QStringLiteral("VALKORN_SCREENSHOT"), screenshot);
    const auto restarted = runChild({QStringLiteral("--run"), QLatin1String{Desktop::RootQml}}, environment);
    QVERIFY2(restarted.exitCode == 0, restarted.errors.right(3000).constData());
    QVERIFY2(restarted.output.contains("profile roles 3 expiry 0 days 14 dialog 0 error 'Please enter the password for "
                                       "the customer id 4712: this system has no secret store that keeps it ("),
             restarted.output.constData());
    QVERIFY2(restarted.output.contains("password required 1"), restarted.output.constData());
    QVERIFY(QFile::exists(screenshot));
    QVERIFY(service.sync());
    for (const auto &request : service.requests()) {
        const auto body = request.value(QLatin1String("body")).toString();
        QVERIFY2(!body.contains(QLatin1String("<customerId>4712</customerId>")), qPrintable(body));
    }
}

// A staff user who signed in earlier gets internal serial hardware only from the first
// change of roles on; release groups follow every change.
void DesktopProgramTest::startUpFollowsRoles()
{
    const auto profile = ProfileService::get();
    profile->setCustomerId(QStringLiteral("dwex0815"));
    profile->setRoles(ProfileService::Roles(31));

    QQmlApplicationEngine engine;
    QVERIFY(m_application->initialize(&engine, QLatin1String{Desktop::PlatformId}, QLatin1String{Desktop::ApplicationName}));
    QVERIFY(QSettings{}.fileName().endsWith(QLatin1String("/Q.V.Valkorn/Vavudurovav Avadoze.conf")));
    // Set before the libraries start, from the program's own pictures.
    QVERIFY(QGuiApplication::windowIcon().availableSizes().contains(QSize(256, 256)));
    QVERIFY(Diagnostics::initialize(QLatin1String{Desktop::PlatformId}, &engine));

    const auto plugins = ValkornDevices::DiscoveryService::get()->findChildren<ValkornDevices::SerialPortDiscoveryPlugin *>();
    QCOMPARE(plugins.size(), 1);
    const auto serial = plugins.first();
    QVERIFY(!serial->discoverInternalHardware());

    const auto deployment = ValkornCloud::DeploymentService::get();
    QVERIFY(deployment->releaseGroups().contains(QStringLiteral("VALKORN Alpha Test Diagnose")));

    profile->setRoles(ProfileService::Roles(15));
    QVERIFY(!serial->discoverInternalHardware());
    QVERIFY(!deployment->releaseGroups().contains(QStringLiteral("Valkorn")));
    profile->setRoles(ProfileService::Roles(31));
    QVERIFY(serial->discoverInternalHardware());
    QVERIFY(deployment->releaseGroups().contains(QStringLiteral("VALKORN-Service")));
    profile->setRoles(ProfileService::Roles(1));
    QVERIFY(!serial->discoverInternalHardware());
    const auto groups = deployment->releaseGroups();
    QVERIFY2(groups.contains(QStringLiteral("Driver")) && !groups.contains(QStringLiteral("Valkorn"))
                     && !groups.contains(QStringLiteral("VALKORN-Montage")),
             qPrintable(groups.join(QLatin1Char(','))));
}

void DesktopProgramTest::platformArgumentsEndWithoutAnAbort_data()
{
    QTest::addColumn<QString>("platform");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("said");

    // Away from any display the offscreen platform has no OpenGL: the software renderer
    // draws the window.
    QTest::newRow("offscreen") << "offscreen" << 0 << "the software renderer draws the window";
    // One step further: a platform that is not there is named, and the start ends.
    QTest::newRow("a platform that does not exist") << "nowhere" << 1 << "Could not find the Qt platform plugin \"nowhere\"";
}

// Whatever the user passes to Qt, the program runs or says why it cannot: it never aborts.
void DesktopProgramTest::platformArgumentsEndWithoutAnAbort()
{
    QFETCH(QString, platform);
    QFETCH(int, exitCode);
    QFETCH(QString, said);

    auto environment = freshHome(QStringLiteral("platform-") + platform);
    const QDir home{environment.value(QStringLiteral("HOME"))};
    const QDir demoFolder{home.filePath(QStringLiteral("Documents/Valkorn/Vavudurovav Avadoze"))};
    QVERIFY(demoFolder.mkpath(QStringLiteral(".")));
    QVERIFY(QFile::copy(QStringLiteral(VALKORN_DEMO_DATA), demoFolder.filePath(QStringLiteral("DemoData.qml"))));
    environment.insert(QStringLiteral("VALKORN_EXPECT_VEHICLES"), QStringLiteral("2"));
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));

    const auto result = runChild({QStringLiteral("--run"), QLatin1String{Desktop::RootQml}, QStringLiteral("-platform"), platform},
                                 environment);
    QVERIFY2(result.exitCode == exitCode, result.errors.right(3000).constData());
    QVERIFY2(result.errors.contains(said.toUtf8()), result.errors.right(3000).constData());
    // The window came up and listed the demo's trucks.
    if (exitCode == 0)
        QCOMPARE(result.output.trimmed(), QByteArray{"vehicles 2"});
}

int main(int argc, char *argv[])
{
    if (argc >= 3 && qstrcmp(argv[1], "--run") == 0)
        return runProgram(argc, argv, QUrl{QString::fromLocal8Bit(argv[2])});
    if (argc >= 2 && qstrcmp(argv[1], "--trust") == 0)
        return probeTrust(argc, argv);
    if (argc >= 2 && qstrcmp(argv[1], "--logging") == 0)
        return showLogging(argc, argv, argc >= 3 && qstrcmp(argv[2], "switch") == 0);

    // The in-process checks start the libraries too: they get a home of their own as well.
    QTemporaryDir home;
    const auto environment = childHomeEnvironment(QDir{home.path()});
    for (const auto &key : environment.keys())
        qputenv(key.toLocal8Bit().constData(), environment.value(key).toLocal8Bit());

    return ProgramWindow::run<DesktopProgramTest>(argc, argv);
}

#include "tst_desktopprogram.moc"
