// The diagnostics report end to end: the program's start-up wires every complete read-out
// of a demo truck or of the simulated unit to a report that reaches the stand-in web
// service; a report the service cannot be reached for is queued as it was sent and
// delivered on a later pass; a refused one is not.
#include "dataupdatehistory.h"
#include "dataupdateservice.h"
#include "desktopapplication.h"
#include "screenid.h"
#include "screennavigator.h"

#include "demodata.h"
#include "demoservice.h"
#include "discoveryservice.h"
#include "dtsclient.h"
#include "onlinestatus.h"
#include "platformservice.h"
#include "profileservice.h"
#include "translationsmodel.h"
#include "webservicetesting.h"

#include "dtsclienttesting.h"
#include "ptylinkplugin.h"
#include "simecuprocess.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QScopeGuard>
#include <QSqlQuery>
#include <QTest>
#include <QtPlugin>

Q_IMPORT_PLUGIN(QSqlcryptDriverPlugin)

using namespace WebServiceTesting;
using namespace DtsClientTesting;
using Diagnostics::DataUpdateService;
using Diagnostics::ScreenId;
using OrvoControl::AbstractWebServiceRequest;
using EntryId = OrvoControl::Protocol::EntryId;

namespace {

constexpr int ReportTimeoutMs = 20000;


QString queueFile()
{
    return ValkornMobile::PlatformService::cacheLocation().filePath(QStringLiteral("pending-requests.db"));
}

// The queue as a reader of its own sees it, from a connection opened for this one look:
// the tests remove the file, which a connection kept open would not notice.
QList<QByteArray> queuedBodies()
{
    const auto connection = QStringLiteral("test.reader");
    QList<QByteArray> bodies;
    {
        const auto database = AbstractWebServiceRequest::postponedRequestDatabase(
                connection, queueFile(), ValkornMobile::DatabaseOpenMode::DoNotCreate);
        if (database.isValid()) {
            QSqlQuery query{QStringLiteral("SELECT data FROM PendingRequest ORDER BY rowId"), database};
            while (query.next())
                bodies.append(query.value(0).toByteArray());
        }
    }
    QSqlDatabase::removeDatabase(connection);
    return bodies;
}

// What xmllint says of the document; empty when it is well-formed.
QByteArray xmllintErrors(const QByteArray &document)
{
    QProcess xmllint;
    xmllint.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), QStringLiteral("-")});
    xmllint.write(document);
    xmllint.closeWriteChannel();
    if (!xmllint.waitForFinished(10000))
        return "xmllint did not end";
    return xmllint.exitCode() == 0 ? QByteArray{} : xmllint.readAllStandardError() + " (exit " + QByteArray::number(xmllint.exitCode()) + ')';
}

QList<QJsonObject> reportsTo(WebServiceProcess &service, const QString &path)
{
    QList<QJsonObject> reports;
    for (const auto &request : service.requests()) {
        if (request.value(QLatin1String("path")).toString() == path)
            reports.append(request);
    }
    return reports;
}

DeviceInfo demoTruck(const char *address)
{
    const auto data = ValkornDevices::Demo::DemoService::get()->data();
    const auto truck = data ? data->truckForDeviceId(QString::fromLatin1(address)) : nullptr;
    return truck ? truck->deviceInfo() : DeviceInfo{};
}

} // namespace

class DiagnosticsReportTest : public QObject
{
    Q_OBJECT

public:
    explicit DiagnosticsReportTest(Diagnostics::Desktop::Application *application)
        : m_application{application}
    {}

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void unknownProtocolSendsNothing();
    void readOutSendsReport_data();
    void readOutSendsReport();
    void reportQueuedAsSentAndDeliveredLater();
    void httpErrorQueuesReport_data();
    void httpErrorQueuesReport();
    void refusedReportIsNotQueued_data();
    void refusedReportIsNotQueued();

private:
    DataUpdateService *service() const { return DataUpdateService::get(); }
    // Connects, enters the screen and runs cycles until the read-out is complete.
    bool readOut(const DeviceInfo &device, ScreenId::Value screen);
    void runPass();

    Diagnostics::Desktop::Application *m_application;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    WebServiceProcess m_service;
    QNetworkAccessManager *m_manager = nullptr;
    PtyLinkPlugin *m_ptyLinks = nullptr;
};

void DiagnosticsReportTest::initTestCase()
{
    qunsetenv("QT_QTESTLIB_RUNNING"); // bad input is fed on purpose
    // The program's names, so that the secrets below land where its libraries read them.
    QCoreApplication::setOrganizationName(QLatin1String{Diagnostics::Application::OrganizationName});
    QCoreApplication::setApplicationName(QLatin1String{Diagnostics::Desktop::Application::ApplicationName});
    QSettings settings;
    settings.setValue(QStringLiteral("WebService/AnonymousPasswordBase"), AnonymousPasswordBase);
    settings.setValue(QStringLiteral("WebService/PendingRequestsKey"), PendingRequestsKey);
    // The start-up's first request goes out before the peer is chosen below: to the
    // mock-up service on this machine, not the maker's.
    settings.setValue(QStringLiteral("WebServiceId"), 0x8134158Fu);
    settings.sync();
    auto tls = QSslConfiguration::defaultConfiguration();
    tls.addCaCertificates(WebServiceProcess::caCertificate());
    QSslConfiguration::setDefaultConfiguration(tls);
    QFile::remove(queueFile());

    const auto demoFolder = ValkornMobile::PlatformService::externalDataLocation();
    QVERIFY(QDir{}.mkpath(demoFolder.path()));
    const auto demoFile = demoFolder.filePath(QStringLiteral("DemoData.qml"));
    QFile::remove(demoFile);
    QVERIFY(QFile::copy(QStringLiteral(VALKORN_DEMO_DATA), demoFile));

    // Before the start-up, whose update check makes the first request and with it the
    // queue's processor, which follows this manager's view of the network.
    m_manager = installNetworkAccessManager();
    ValkornMobile::PlatformService::get()->setOnlineStatus(
            std::make_unique<FixedOnlineStatus>(ValkornMobile::OnlineStatus::State::Online));
    m_engine = std::make_unique<QQmlApplicationEngine>();
    QVERIFY(m_application->initialize(m_engine.get(), QLatin1String{Diagnostics::Desktop::Application::PlatformId},
                                      QLatin1String{Diagnostics::Desktop::Application::ApplicationName}));
    QCOMPARE(ValkornMobile::networkAccessManager(), m_manager);
    // A user who has accepted the privacy statement: reports wait for it.
    OrvoControl::ProfileService::get()->acceptPrivacyStatement();
    m_ptyLinks = new PtyLinkPlugin{ValkornDevices::DiscoveryService::get()};
    ValkornDevices::DiscoveryService::get()->installDiscoveryPlugin(m_ptyLinks);

    QVERIFY(m_service.start());
    m_service.command({{"cmd", "check-reports"}, {"on", true}});
    QVERIFY(m_service.sync());
    AbstractWebServiceRequest::setBaseUrl(m_service.baseUrl());
    QVERIFY(demoTruck("f2:0b:ad:03:22:01").isValid());
}

void DiagnosticsReportTest::init()
{
    m_service.command({{"cmd", "clear-rules"}});
    QVERIFY(m_service.sync());
    m_service.clearEvents();
}

void DiagnosticsReportTest::cleanup()
{
    const auto navigator = Diagnostics::ScreenNavigator::get();
    if (navigator->currentScreen() != ScreenId::VehicleSelection)
        navigator->selectScreen(ScreenId::VehicleSelection, {}, 0);
    client()->stopClient();
    QVERIFY(waitForState(DtsClient::StateInitial, LinkTimeoutMs));
}

bool DiagnosticsReportTest::readOut(const DeviceInfo &device, ScreenId::Value screen)
{
    QSignalSpy completed{client(), &DtsClient::rawDataModelCompleted};
    if (!connectTo(device))
        return false;

    const auto navigator = Diagnostics::ScreenNavigator::get();
    QSignalSpy screens{navigator, &Diagnostics::ScreenNavigator::currentScreenChanged};
    navigator->selectScreen(screen, {{QStringLiteral("page"), 2}}, 0);
    if (!QTest::qWaitFor([&screens] { return !screens.isEmpty(); }, 5000))
        return false;

    for (int cycle = 0; cycle < 3 && completed.isEmpty(); ++cycle) {
        if (!runCycle())
            return false;
    }
    return completed.size() == 1;
}

void DiagnosticsReportTest::runPass()
{
    const auto platform = ValkornMobile::PlatformService::get();
    platform->setOnlineStatus(std::make_unique<FixedOnlineStatus>(ValkornMobile::OnlineStatus::State::Offline));
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    QTRY_COMPARE_WITH_TIMEOUT(m_manager->networkAccessible(), QNetworkAccessManager::NotAccessible, 5000);
    platform->setOnlineStatus(std::make_unique<FixedOnlineStatus>(ValkornMobile::OnlineStatus::State::Online));
    QTRY_COMPARE_WITH_TIMEOUT(m_manager->networkAccessible(), QNetworkAccessManager::Accessible, 5000);
    QT_WARNING_POP
}

void DiagnosticsReportTest::readOutSendsReport_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("screenKept");
    QTest::addColumn<QString>("language");

    // An Orvo3 read-out changes more readings than the 200 the history keeps, so the screen
    // entered before it has gone by the time the report is made.
    QTest::newRow("Orvo2 demo truck") << "demo:f2:0b:ad:03:22:01" << "/rest/diagnostic" << true << "en_US";
    QTest::newRow("Orvo3 demo truck") << "demo:f2:0b:ad:07:22:02" << "/rest/diagnosticorvo3" << false << "en_US";
    QTest::newRow("simulated Orvo2 unit") << "simecu:orvo2" << "/rest/diagnostic" << true << "en_US";
    QTest::newRow("simulated Orvo3 unit") << "simecu:orvo3" << "/rest/diagnosticorvo3" << false << "en_US";
    // The screens write German numbers then; the report keeps the one form the service reads.
    QTest::newRow("Orvo2 demo truck in German") << "demo:f2:0b:ad:03:22:01" << "/rest/diagnostic" << true << "de_DE";
}

void DiagnosticsReportTest::readOutSendsReport()
{
    QFETCH(QString, unit);
    QFETCH(QString, path);
    QFETCH(bool, screenKept);
    QFETCH(QString, language);
    const auto translations = ValkornMobile::TranslationsModel::get();
    const auto english = qScopeGuard([translations] { translations->setSelectedLanguageCode(QStringLiteral("en_US")); });
    translations->setSelectedLanguageCode(language);

    SimEcuProcess peer;
    DeviceInfo device;
    if (unit.startsWith(QLatin1String("demo:"))) {
        device = demoTruck(qPrintable(unit.mid(5)));
    } else {
        const QByteArray generation = unit.mid(7).toLatin1();
        const QByteArray table = generation + ".json";
        const auto terminal = startSerialUnit(peer, generation.constData(), table.constData());
        QVERIFY(!terminal.isEmpty());
        if (generation == "orvo2") {
            device = DeviceInfo::forSerialPort(terminal, QStringLiteral("Simulated unit"), DeviceInfo::FtdiVendor);
        } else {
            // An Orvo3 unit speaks HDLC over its Bluetooth serial link, here a terminal.
            device = truckDevice(QStringLiteral("00:1a:7d:da:71:29"), DeviceInfo::Orvo3ControlUnit);
            m_ptyLinks->route(device.id(), terminal);
        }
    }
    QVERIFY(device.isValid());

    QSignalSpy succeeded{service(), &DataUpdateService::diagnosticsReportSuccess};
    QSignalSpy failed{service(), &DataUpdateService::diagnosticsReportError};
    QVERIFY(readOut(device, ScreenId::Settings));

    QVERIFY2(!succeeded.isEmpty() || succeeded.wait(ReportTimeoutMs),
             failed.isEmpty() ? "no report" : qPrintable(failed.first().first().toString()));
    const auto reports = reportsTo(m_service, path);
    QCOMPARE(reports.size(), 1);
    const auto body = reports.first().value(QLatin1String("body")).toString().toUtf8();
    QVERIFY2(xmllintErrors(body).isEmpty(), xmllintErrors(body).constData());
    QVERIFY2(body.contains("<dataUpdates>"), body.constData());
    QVERIFY2(body.contains("<bluetoothState>StateReady</bluetoothState>"), body.constData());
    QVERIFY2(body.contains("<dts>"), body.constData());
    if (unit == QLatin1String("demo:f2:0b:ad:03:22:01")) {
        QVERIFY2(body.contains("<dtcId>470</dtcId>"), body.constData());
        QVERIFY2(body.contains("27.5") && !body.contains("27,5"), body.constData());
    }
    const auto history = body.mid(body.indexOf("<dataUpdates>"));
    if (screenKept)
        QVERIFY2(history.contains("<screen><Settings><page>2</page></Settings></screen>"), history.constData());
}

// The report that could not be sent is queued as it was sent: readings and screens of a
// later moment stay out of it. It reaches the service on a later pass.
void DiagnosticsReportTest::reportQueuedAsSentAndDeliveredLater()
{
    QVERIFY(queuedBodies().isEmpty());
    const auto timeout = AbstractWebServiceRequest::transferTimeout();
    AbstractWebServiceRequest::setTransferTimeout(std::chrono::milliseconds{3000});
    m_service.command({{"cmd", "rule"}, {"path", "/rest/diagnostic"}, {"stall", true}});
    QVERIFY(m_service.sync());

    QSignalSpy failed{service(), &DataUpdateService::diagnosticsReportError};
    QVERIFY(readOut(demoTruck("f2:0b:ad:03:22:01"), ScreenId::Settings));
    QTRY_COMPARE_WITH_TIMEOUT(reportsTo(m_service, QStringLiteral("/rest/diagnostic")).size(), 1, ReportTimeoutMs);
    // While the report is under way, the truck goes on changing.
    client()->dataModel()->updateEntry({EntryId::StateMeanVoltageKl30LTP, 11.125, QStringLiteral("V")});
    Diagnostics::ScreenNavigator::get()->selectScreen(ScreenId::Readings, {}, 0);
    QTRY_VERIFY_WITH_TIMEOUT(!failed.isEmpty(), ReportTimeoutMs);
    AbstractWebServiceRequest::setTransferTimeout(timeout);
    QVERIFY2(failed.first().first().toString().contains(QLatin1String("did not answer in time")),
             qPrintable(failed.first().first().toString()));

    const auto queued = queuedBodies();
    QCOMPARE(queued.size(), 1);
    QVERIFY2(queued.first().contains("27.5"), queued.first().constData());
    QVERIFY2(!queued.first().contains("11.125"), queued.first().constData());
    QVERIFY2(!queued.first().contains("<Readings"), queued.first().constData());

    m_service.command({{"cmd", "clear-rules"}});
    QVERIFY(m_service.sync());
    m_service.clearEvents();
    runPass();
    QTRY_VERIFY_WITH_TIMEOUT(queuedBodies().isEmpty(), ReportTimeoutMs);
    const auto delivered = reportsTo(m_service, QStringLiteral("/rest/diagnostic"));
    QCOMPARE(delivered.size(), 1);
    const auto body = delivered.first().value(QLatin1String("body")).toString().toUtf8();
    QVERIFY2(xmllintErrors(body).isEmpty(), xmllintErrors(body).constData());
    QVERIFY2(body.contains("27.5") && !body.contains("11.125"), body.constData());
}

void DiagnosticsReportTest::httpErrorQueuesReport_data()
{
    QTest::addColumn<int>("status");

    QTest::newRow("bad request") << 400;
    QTest::newRow("sign-in refused") << 401;
    QTest::newRow("forbidden") << 403;
    QTest::newRow("not found") << 404;
    QTest::newRow("server error") << 500;
    QTest::newRow("bad gateway") << 502;
    QTest::newRow("service unavailable") << 503;
    QTest::newRow("gateway time-out") << 504;
}

// Any error status, from the service or from a proxy in front of it that cannot reach it: the
// report waits in the queue, and the window says so.
void DiagnosticsReportTest::httpErrorQueuesReport()
{
    QFETCH(int, status);

    QVERIFY(queuedBodies().isEmpty());
    m_service.command(rule(QStringLiteral("/rest/diagnostic"), status, QStringLiteral("<html>proxy</html>")));
    QVERIFY(m_service.sync());

    QSignalSpy failed{service(), &DataUpdateService::diagnosticsReportError};
    QVERIFY(readOut(demoTruck("f2:0b:ad:03:22:01"), ScreenId::Settings));
    QTRY_VERIFY_WITH_TIMEOUT(!failed.isEmpty(), ReportTimeoutMs);
    QVERIFY2(failed.first().first().toString().contains(QLatin1String("The report is queued")),
             qPrintable(failed.first().first().toString()));
    QTRY_COMPARE_WITH_TIMEOUT(queuedBodies().size(), 1, ReportTimeoutMs);

    m_service.clearEvents();
    runPass();
    QTRY_VERIFY_WITH_TIMEOUT(queuedBodies().isEmpty(), ReportTimeoutMs);
    QCOMPARE(reportsTo(m_service, QStringLiteral("/rest/diagnostic")).size(), 1);
}

void DiagnosticsReportTest::refusedReportIsNotQueued_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("body");

    QTest::newRow("result state in capitals")
            << 200 << "<diagnosticResponse><resultState>OK</resultState></diagnosticResponse>";
}

void DiagnosticsReportTest::refusedReportIsNotQueued()
{
    QFETCH(int, status);
    QFETCH(QString, body);

    // The queue's file stays: its connections would go on writing to a removed one.
    QVERIFY(queuedBodies().isEmpty());
    // For every send, so that a resend from the queue could not empty it either.
    m_service.command(rule(QStringLiteral("/rest/diagnostic"), status, body, 1000));
    QVERIFY(m_service.sync());

    QSignalSpy failed{service(), &DataUpdateService::diagnosticsReportError};
    QVERIFY(readOut(demoTruck("f2:0b:ad:03:22:01"), ScreenId::Settings));
    QTRY_VERIFY_WITH_TIMEOUT(!failed.isEmpty(), ReportTimeoutMs);
    QCOMPARE(reportsTo(m_service, QStringLiteral("/rest/diagnostic")).size(), 1);
    QVERIFY(queuedBodies().isEmpty());
}

// Without a protocol there is no service to send to; nothing goes to the base address.
void DiagnosticsReportTest::unknownProtocolSendsNothing()
{
    QCOMPARE(client()->diagnosticsProtocol(), OrvoControl::Protocol::DiagnosticsProtocol::Unknown);
    QSignalSpy failed{service(), &DataUpdateService::diagnosticsReportError};
    service()->sendDiagnosticsReport();
    QCOMPARE(failed.size(), 1);
    QVERIFY(m_service.sync());
    QVERIFY(m_service.requests().isEmpty());
}

int main(int argc, char *argv[])
{
    Diagnostics::Application::prepare();
    Diagnostics::Desktop::Application application{argc, argv};
    DiagnosticsReportTest test{&application};
    return QTest::qExec(&test, argc, argv);
}

#include "tst_diagnosticsreport.moc"
