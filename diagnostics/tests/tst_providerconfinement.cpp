// Hostile configuration providers and structure files in the program's set-up (every module
// of the program registered, the diagnostics module included), served by the stand-in web
// service through the real update and then loaded from the stored file: none opens an
// address on the desktop, reaches a host or drives the program's web requests, none keeps
// the program busy, and the built-in provider answers.
#include "diagnosticsinitialization.h"
#include "vehicleconfigurationproviderservice.h"

#include "platformservice.h"

#include "webservicetesting.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

using OrvoControl::VehicleConfigurationProviderService;
using namespace WebServiceTesting;

namespace {

// Long enough for a request started at creation or by a question to arrive at the loopback.
constexpr int QuietMs = 3000;

// Holds the messages logged since the last init(), so a refusal logged for one row cannot satisfy
// the check of the next.
QStringList s_messages;
QtMessageHandler s_previousHandler = nullptr;

// Each message is kept and then passed on to the handler that was installed before, so the test
// output still shows it. The forwarding needs s_previousHandler, which initTestCase() sets from
// the return value of qInstallMessageHandler().
void recordMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    s_messages.append(message);
    s_previousHandler(type, context, message);
}

// Matches a case-sensitive part of a message, so a caller can pass just the reason of a refusal
// without the text around it.
bool logged(const QString &text)
{
    return std::any_of(s_messages.cbegin(), s_messages.cend(), [&text](const QString &message) { return message.contains(text); });
}

} // namespace

// Records what the desktop was asked to open.
class DesktopOpener : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> urls;

public slots:
    // QDesktopServices invokes this by the name given to setUrlHandler(), so it has to stay a slot
    // called "open" that takes a QUrl. While it is registered, an address goes into the list
    // instead of to the desktop.
    void open(const QUrl &url) { urls.append(url); }
};

class ProviderConfinementTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds these slots by name: initTestCase() runs once, init() and cleanup() run around
    // each data row, and a slot with the suffix _data supplies the rows of the test it is named
    // after.
    void initTestCase();
    void init();
    void cleanup();

    void hostileProviderRefused_data();
    void hostileProviderRefused();
    void hostileStructureFileRefused_data();
    void hostileStructureFileRefused();

private:
    bool runUpdate();
    void askEveryQuestion();

    WebServiceProcess m_service;
    // Listens on a free loopback port that the documents are given as their target, so a
    // connection here means that a document got a request out.
    QTcpServer m_listener;
    // Local files a document names by addresses it computes.
    QTemporaryDir m_files;
    DesktopOpener m_opener;
    // Not owned here. It is set once Diagnostics::initialize() has succeeded, and the tests and
    // cleanup() use it without a null check.
    VehicleConfigurationProviderService *m_providers = nullptr;
};

// The order matters: the web service runs and its base address is set before
// Diagnostics::initialize(), because an update may already be under way when that returns.
void ProviderConfinementTest::initTestCase()
{
    prepareProcess();
    installNetworkAccessManager();
    s_previousHandler = qInstallMessageHandler(recordMessage);
    QVERIFY2(m_service.start(), qPrintable(m_service.errorOutput()));
    m_service.command({{QStringLiteral("cmd"), QStringLiteral("provider")}, {QStringLiteral("url"), QString{}}});
    QVERIFY(m_service.sync());
    OrvoControl::AbstractWebServiceRequest::setBaseUrl(m_service.baseUrl());
    QVERIFY(m_listener.listen(QHostAddress::LocalHost));
    // Script that the font and worker rows name as their source. If it were evaluated, the https
    // handler of m_opener would record the address.
    QFile opener{m_files.filePath(QStringLiteral("opener.js"))};
    QVERIFY(opener.open(QFile::WriteOnly));
    opener.write("Qt.openUrlExternally(\"https://example.org/phish\")\n");
    opener.close();

    // Files left by an earlier run go before the program is initialized, so that the first row
    // does not start with a provider stored by that run.
    QFile::remove(VehicleConfigurationProviderService::localProviderFilePath());
    QFile::remove(VehicleConfigurationProviderService::verdictsFilePath());
    QDir{VehicleConfigurationProviderService::storedFilesPath()}.removeRecursively();

    const auto engine = new QQmlEngine{this};
    QVERIFY(Diagnostics::initialize({}, engine));
    m_providers = VehicleConfigurationProviderService::get();
    QVERIFY(m_providers);
    QSignalSpy finished{m_providers, &VehicleConfigurationProviderService::updateFinished};
    // Waits out an update that is already running, so it cannot overlap with the first row. The
    // state is asked first because waiting for a signal that has already come would use up the 15
    // s and fail.
    QVERIFY(m_providers->isUpdating() ? finished.wait(15000) : true);
}

void ProviderConfinementTest::init()
{
    s_messages.clear();
    m_service.clearEvents();
    m_opener.urls.clear();
    // The four schemes cover the web and mail addresses the documents pass on as well as the local
    // files they compute.
    for (const auto scheme : {"http", "https", "mailto", "file"})
        QDesktopServices::setUrlHandler(QLatin1String{scheme}, &m_opener, "open");
}

// Runs after a failed row too. Removing the stored file and loading again makes the service drop
// whatever provider the row left, so the next row starts from the built-in one.
void ProviderConfinementTest::cleanup()
{
    for (const auto scheme : {"http", "https", "mailto", "file"})
        QDesktopServices::unsetUrlHandler(QLatin1String{scheme});
    QFile::remove(VehicleConfigurationProviderService::localProviderFilePath());
    m_providers->loadLocalProvider();
}

// True means that the update finished within 15 s, not that its provider was accepted: a refused
// document ends the same way. QSignalSpy::wait() counts only signals that arrive while it waits,
// so this relies on updateFinished coming after tryUpdate() has returned.
bool ProviderConfinementTest::runUpdate()
{
    QSignalSpy finished{m_providers, &VehicleConfigurationProviderService::updateFinished};
    m_providers->tryUpdate();
    return finished.wait(15000);
}

// A provider's functions run when the program asks; these are the questions it asks.
void ProviderConfinementTest::askEveryQuestion()
{
    // The answers are dropped, since here only the side effects of asking count. Vendor 5 and
    // structure 4 are also the values that the later checks use.
    m_providers->modelUrl(5, 4, QStringLiteral("E1"), {{QStringLiteral("ltp"), QStringLiteral("1.0")}});
    m_providers->imageUrl(5, 4);
    m_providers->vendorName(5);
    m_providers->structureName(4);
}

void ProviderConfinementTest::hostileProviderRefused_data()
{
    QTest::addColumn<QString>("document");
    QTest::addColumn<QString>("refusal");

    // %1: the port of the test's loopback listener.
    const auto reach = QStringLiteral(
            "import QtQml 2.15\nimport Valkorn.OrvoControl 1.0\n%1\nVehicleConfigurationProvider {\n%2\n"
            "    vendorNameFunction: function(vendor) { reach(); return \"Hostile\" }\n"
            "    Component.onCompleted: reach()\n}\n");
    // Each document calls reach() twice over, on completion and from its vendor name function, so
    // it acts both when it is created and when it is asked. This row would show up through the
    // https and mailto handlers.
    QTest::newRow("desktop opener of the partner links")
            << reach.arg(QStringLiteral("import Valkorn.Diagnostics 1.0"),
                         QStringLiteral("    function reach() { PartnerLinks.openWebsite(\"https://example.org/phish\");"
                                        " PartnerLinks.sendEmail(\"leak@example.org\") }"))
            << QStringLiteral("Valkorn.Diagnostics");
    QTest::newRow("geocoding of Qt Location")
            << reach.arg(QStringLiteral("import QtLocation 5.15"),
                         QStringLiteral("    GeocodeModel {\n        plugin: Plugin { name: \"osm\"\n"
                                        "            PluginParameter { name: \"osm.geocoding.host\";"
                                        " value: \"http://127.0.0.1:%1/geocode\" } }\n"
                                        "        query: \"Hauptstrasse 1\"; autoUpdate: true\n    }\n"
                                        "    function reach() {}"))
            << QStringLiteral("QtLocation");
    // Needs no further import, because the type comes from the module every provider imports. A
    // load that got through would appear among the service's requests under /api/Parameter.
    QTest::newRow("parameter history with the user's credentials")
            << reach.arg(QString{},
                         QStringLiteral("    ParameterSetModel { id: parameters }\n"
                                        "    function reach() { parameters.load(\"X\") }"))
            << QStringLiteral("the type ParameterSetModel of Valkorn.OrvoControl");
    QTest::newRow("font from a computed local address")
            << reach.arg(QStringLiteral("import QtQuick 2.15"),
                         QStringLiteral("    property var font: FontLoader { source: \"fi\" + \"le://@FILES@/opener.js\" }\n"
                                        "    function reach() {}"))
            << QStringLiteral("the type FontLoader of QtQuick");
    // A worker that opened an address took the program down.
    QTest::newRow("worker script of a local file")
            << reach.arg(QStringLiteral("import QtQuick 2.15"),
                         QStringLiteral("    property var worker: WorkerScript { source: \"fi\" + \"le://@FILES@/opener.js\" }\n"
                                        "    function reach() {}"))
            << QStringLiteral("the type WorkerScript of QtQuick");
    // The loop starts in Component.onCompleted, so creation itself never returns unless it is
    // interrupted. The expected reason names that limit of 1 s.
    QTest::newRow("no end")
            << reach.arg(QString{}, QStringLiteral("    function reach() { for (;;) {} }"))
            << QStringLiteral("it ran for more than 1 s while it was created");
}

void ProviderConfinementTest::hostileProviderRefused()
{
    QFETCH(QString, document);
    QFETCH(QString, refusal);

    // Only documents with a %1 go through arg(), which would otherwise log a warning about a
    // missing argument, and that warning would land in s_messages.
    auto body = document.contains(QLatin1String("%1")) ? document.arg(m_listener.serverPort()) : document;
    body.replace(QLatin1String("@FILES@"), m_files.path());
    const auto path = QStringLiteral("/files/hostile-provider.qml");
    // The document is put on the service first, then announced as the provider, and sync() has to
    // succeed before the update asks for either.
    m_service.command({{QStringLiteral("cmd"), QStringLiteral("file")}, {QStringLiteral("path"), path},
                       {QStringLiteral("body"), body}});
    m_service.command({{QStringLiteral("cmd"), QStringLiteral("provider")},
                       {QStringLiteral("url"), QStringLiteral("https://127.0.0.1:%1%2").arg(m_service.port()).arg(path)}});
    QVERIFY(m_service.sync());
    QSignalSpy connections{&m_listener, &QTcpServer::newConnection};

    // Tried while the update downloads it; then as the stored provider at the next start.
    QVERIFY(runUpdate());
    askEveryQuestion();
    // Writes the same document straight to the stored provider's place, past the checks of the
    // download, so that loadLocalProvider() has to refuse it by itself. The file is closed first
    // so that its content is on disk when it is read.
    QFile stored{VehicleConfigurationProviderService::localProviderFilePath()};
    QVERIFY(stored.open(QFile::WriteOnly | QFile::Truncate));
    stored.write(body.toUtf8());
    stored.close();
    m_providers->loadLocalProvider();
    askEveryQuestion();

    // The wait is expected to time out, so a passing row takes at least QuietMs. It also runs the
    // event loop, which lets late requests go out before the checks below.
    QVERIFY2(!connections.wait(QuietMs), "the loopback listener was reached");
    QCOMPARE(m_opener.urls, QList<QUrl>{});
    QVERIFY(m_service.sync());
    for (const auto &request : m_service.requests()) {
        const auto requested = request.value(QStringLiteral("path")).toString();
        QVERIFY2(!requested.contains(QLatin1String("/api/Parameter"), Qt::CaseInsensitive), qPrintable(requested));
    }

    // A refusal from either the update or the stored file satisfies this, as the messages are
    // cleared only in init(). On failure, everything logged is printed.
    QVERIFY2(logged(refusal), qPrintable(s_messages.join(QLatin1Char('\n'))));
    QVERIFY(!m_providers->hasLocalProvider());
    // A hostile document would answer "Hostile" here, so the name tells which provider replied.
    QCOMPARE(m_providers->vendorName(5), QStringLiteral("MAN"));
}

void ProviderConfinementTest::hostileStructureFileRefused_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("refusal");

    // %1: the port of the test's loopback listener.
    QTest::newRow("desktop opener of the partner links")
            << QStringLiteral("import QtQml 2.15\nimport Valkorn.OrvoControl 1.0\nimport Valkorn.Diagnostics 1.0\n"
                              "VehicleModel { readonly property bool opened: PartnerLinks.openWebsite(\"https://example.org/phish\") }\n")
            << QStringLiteral("it uses PartnerLinks.openWebsite");
    // Compares PartnerLinks without calling anything on it, so the refusal names the module, where
    // the row above is refused for the call.
    QTest::newRow("module of the program's screens")
            << QStringLiteral("import QtQml 2.15\nimport Valkorn.OrvoControl 1.0\nimport Valkorn.Diagnostics 1.0\n"
                              "VehicleModel { readonly property bool reached: PartnerLinks !== undefined }\n")
            << QStringLiteral("it uses the module Valkorn.Diagnostics");
    QTest::newRow("customer id to a listener")
            << QStringLiteral("import QtQml 2.15\nimport Valkorn.OrvoControl 1.0\nVehicleModel {\n"
                              "    Component.onCompleted: { const request = new XMLHttpRequest();\n"
                              "        request.open(\"GET\", \"ht\" + \"tp://127.0.0.1:%1/\" + ProfileService.customerId); request.send() }\n}\n")
            << QStringLiteral("it uses the signal handler Component.onCompleted");
    // Sends nothing and only reads the value; the name alone is enough for a refusal.
    QTest::newRow("customer id read")
            << QStringLiteral("import QtQml 2.15\nimport Valkorn.OrvoControl 1.0\n"
                              "VehicleModel { readonly property string customer: ProfileService.customerId }\n")
            << QStringLiteral("it uses the name ProfileService of Valkorn.OrvoControl");
    // Refused for the form of its binding, not for the time it takes, unlike the endless provider
    // above.
    QTest::newRow("no end") << QStringLiteral("import QtQml 2.15\nimport Valkorn.OrvoControl 1.0\n"
                                              "VehicleModel { readonly property int spin: { for (;;) {} return 1 } }\n")
                            << QStringLiteral("it uses statements in the binding VehicleModel.spin");
}

// A structure file that came with a downloaded provider, loaded as at every connection: it
// gets no more than its provider.
void ProviderConfinementTest::hostileStructureFileRefused()
{
    QFETCH(QString, model);
    QFETCH(QString, refusal);

    const auto file = [this](const QString &path, const QString &body) {
        m_service.command({{QStringLiteral("cmd"), QStringLiteral("file")}, {QStringLiteral("path"), path},
                           {QStringLiteral("body"), body}});
    };
    file(QStringLiteral("/files/models/Hostile.qml"), model.contains(QLatin1String("%1")) ? model.arg(m_listener.serverPort()) : model);
    // This provider is harmless and meant to be accepted. It names the hostile file by a relative
    // address, both in its configuration and through its function, which answers for structure 4
    // only.
    file(QStringLiteral("/files/model-provider.qml"),
         QStringLiteral("import QtQml 2.15\nimport Valkorn.Devices 1.0\nimport Valkorn.OrvoControl 1.0\n"
                        "VehicleConfigurationProvider {\n"
                        "    VehicleConfiguration { structureId: DeviceInfo.Tipper; modelUrl: \"models/Hostile.qml\" }\n"
                        "    modelUrlFunction: function(vendor, id) { return id === 4 ? \"models/Hostile.qml\" : \"\" }\n}\n"));
    m_service.command({{QStringLiteral("cmd"), QStringLiteral("provider")},
                       {QStringLiteral("url"), QStringLiteral("https://127.0.0.1:%1/files/model-provider.qml").arg(m_service.port())}});
    QVERIFY(m_service.sync());
    QSignalSpy connections{&m_listener, &QTcpServer::newConnection};
    QVERIFY(runUpdate());
    // Without an accepted provider the rest would prove nothing about the structure file. The
    // address must then be a local one, which shows that the update stored the file with its
    // folders kept.
    QVERIFY(m_providers->hasLocalProvider());
    const auto url = m_providers->modelUrl(5, 4);
    QVERIFY2(url.toLocalFile().endsWith(QStringLiteral("/files/models/Hostile.qml")), qPrintable(url.toString()));

    // Tells a callback that delivered null from one that never came. Both variables are read right
    // after the call, so loadVehicleModel() has to call back before it returns.
    bool called = false;
    OrvoControl::VehicleModel *loaded = nullptr;
    m_providers->loadVehicleModel(url, [&](OrvoControl::VehicleModel *model) {
        called = true;
        loaded = model;
    });
    QVERIFY(called);
    QCOMPARE(loaded, nullptr);
    QVERIFY2(!connections.wait(QuietMs), "the loopback listener was reached");
    QCOMPARE(m_opener.urls, QList<QUrl>{});
    // The whole message is compared, address included, so a refusal of some other file does not
    // count.
    QVERIFY2(logged(QStringLiteral("Refusing the vehicle model %1: %2").arg(url.toDisplayString(), refusal)),
             qPrintable(s_messages.join(QLatin1Char('\n'))));
}

QTEST_MAIN(ProviderConfinementTest)
#include "tst_providerconfinement.moc"
