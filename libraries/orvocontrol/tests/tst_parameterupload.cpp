// The upload of parameter changes for approval, against the stand-in web service over https
// on 127.0.0.1: the submitted body, the service's corrections, its refusals, the queue that
// keeps a submission while the service is out of reach and sends it when it is back; and
// the whole road of an approved change into the simulated control unit on a
// pseudo-terminal. Runs from a folder of its own with the stand-in tools (see CMakeLists.txt).

#include "vehicleparameterservice.h"

#include "dtsclienttesting.h"
#include "parametertesting.h"
#include "ptylinkplugin.h"
#include "webservicetesting.h"

#include "customentry.h"
#include "discoveryservice.h"
#include "onlinestatus.h"
#include "orvocontrol.h"
#include "parameter.h"
#include "parameterrequest.h"
#include "platformservice.h"
#include "profileservice.h"
#include "rawdatamodel.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QScopeGuard>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <QtPlugin>

// The program links the encrypted driver the same way.
Q_IMPORT_PLUGIN(QSqlcryptDriverPlugin)

using namespace OrvoControl;
using namespace DtsClientTesting;
using namespace WebServiceTesting;
using Service = VehicleParameterService;

namespace {

constexpr int Timeout = 15000;
const auto ParameterApi = QStringLiteral("/api/Parameter/");

QVariant change(int entry, const QVariant &value)
{
    const auto id = static_cast<Protocol::EntryId::Value>(entry);
    return ParameterRequest{Parameter::ModifiedByUser, id, id, value};
}

using Result = CallbackRecord;

// The "values" of a submission body as "identifier=data" pairs, in order.
QStringList valuesOf(const QByteArray &body)
{
    QStringList values;
    const auto document = QJsonDocument::fromJson(body).object();
    for (const auto &value : document.value(QStringLiteral("values")).toArray()) {
        const auto object = value.toObject();
        values.append(QString::number(object.value(QStringLiteral("parameterIdentifier")).toInt()) + QLatin1Char('=')
                      + object.value(QStringLiteral("data")).toString());
    }
    return values;
}

// The profile signs in again whenever the network comes back.
bool isSubmission(const QJsonObject &event)
{
    return event.value("event") == QLatin1String("request") && event.value("path").toString() == ParameterApi;
}

QString queueFile()
{
    return ValkornMobile::PlatformService::cacheLocation().filePath(QStringLiteral("pending-requests.db"));
}

// Service name and body of every queued row, as a reader of its own connection sees them.
QList<QPair<QString, QByteArray>> queuedRows()
{
    QList<QPair<QString, QByteArray>> rows;
    auto database = AbstractWebServiceRequest::postponedRequestDatabase(QStringLiteral("test.reader"), queueFile(),
                                                                        ValkornMobile::DatabaseOpenMode::DoNotCreate);
    if (!database.isValid())
        return rows;
    QSqlQuery query{QStringLiteral("SELECT service, data FROM PendingRequest ORDER BY rowId"), database};
    while (query.next())
        rows.append({query.value(0).toString(), query.value(1).toByteArray()});
    return rows;
}

// The unit's clock as the system tells it, apart from the code under test.
qint64 unitClockNow()
{
    QProcess date;
    date.start(QStringLiteral("date"), {QStringLiteral("-u"), QStringLiteral("+%s")});
    date.waitForFinished(5000);
    const auto epoch = QDateTime{QDate{2021, 6, 1}, QTime{0, 0}, Qt::UTC}.toSecsSinceEpoch();
    return date.readAllStandardOutput().trimmed().toLongLong() - epoch;
}

} // namespace

class tst_ParameterUpload : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        qputenv("XDG_CACHE_HOME", m_home.filePath(QStringLiteral("cache")).toUtf8());
        prepareProcess();
        QVERIFY(OrvoControl::initialize(QStringLiteral("test"), nullptr));
        m_manager = installNetworkAccessManager();
        ValkornMobile::PlatformService::get()->setOnlineStatus(
                std::make_unique<FixedOnlineStatus>(ValkornMobile::OnlineStatus::State::Online));
        countQueuePasses();

        m_ptyLinks = new PtyLinkPlugin{ValkornDevices::DiscoveryService::get()};
        ValkornDevices::DiscoveryService::get()->installDiscoveryPlugin(m_ptyLinks);

        QVERIFY2(m_service.start(), qPrintable(m_service.errorOutput()));
        m_service.command(account(QStringLiteral("1001"), QStringLiteral("Geheim!1"), QStringLiteral("Expert")));
        QVERIFY(m_service.sync());
        AbstractWebServiceRequest::setBaseUrl(m_service.baseUrl());
        ProfileService::get()->setCustomerId(QStringLiteral("1001"));
        ProfileService::get()->setPassword(QStringLiteral("Geheim!1"));
        ProfileService::get()->acceptPrivacyStatement(); // the parameter web API waits for it
    }

    void init()
    {
        m_service.command({{"cmd", "clear-rules"}});
        QVERIFY(m_service.sync());
        m_service.clearEvents();
    }

    void cleanup()
    {
        client()->stopClient();
        QVERIFY(waitForState(DtsClient::StateInitial, LinkTimeoutMs));
    }

    void submittedBody_data()
    {
        QTest::addColumn<QVariantList>("changes");
        QTest::addColumn<QStringList>("submitted");

        QTest::newRow("default marker left to the unit")
                << QVariantList{change(0x101103, 1500), change(0x101105, 0xFFFF)}
                << QStringList{QStringLiteral("%1=Bdw=").arg(0x101103)};
        QTest::newRow("only default markers") << QVariantList{change(0x101103, 0xFFFF), change(0x101105, 65535.0)}
                                               << QStringList{};
        // A text is no raw value; an equipment id may well read 65535.
        QTest::newRow("text of the marker's digits")
                << QVariantList{change(0x50B00, QStringLiteral("65535"))} << QStringList{QStringLiteral("1291=NjU1MzU=")};
    }

    void submittedBody()
    {
        QFETCH(QVariantList, changes);
        QFETCH(QStringList, submitted);
        const auto service = Service::get();
        QSignalSpy started{service, &Service::uploadStarted};
        QSignalSpy accepted{service, &Service::parametersAccepted};
        Result outcome;
        service->uploadParameters(changes, recordInto(outcome));
        QCOMPARE(started.size(), 1);
        QVERIFY(accepted.wait(Timeout));

        const auto request = m_service.waitFor(isSubmission);
        QCOMPARE(valuesOf(request.value("body").toString().toUtf8()), submitted);
        // The write gets the whole list, markers and all; the callback hears only of failures.
        QCOMPARE(accepted.first().at(0).toList(), changes);
        QVERIFY(!accepted.first().at(1).toDateTime().isValid());
        QCOMPARE(outcome.calls, 0);
        QVERIFY(queuedRows().isEmpty());
    }

    void refusalsReachTheCallback_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("text");

        // Taken for "offline", a refused user's changes would be written without approval.
        QTest::newRow("credential refused (401)") << 401 << int{Service::AuthorizationError}
                                                  << QStringLiteral("Network request rejected.");
        QTest::newRow("access denied (403)")
                << 403 << int{Service::AuthorizationError}
                << QStringLiteral("Authorization failed while requesting documented body parameters.");
        QTest::newRow("server error (500)") << 500 << int{Service::GenericError}
                                            << QStringLiteral("General error while requesting documented body parameters.");
    }

    void refusalsReachTheCallback()
    {
        QFETCH(int, status);
        QFETCH(int, error);
        QFETCH(QString, text);
        m_service.command(rule(ParameterApi, status, QStringLiteral("{}")));
        QVERIFY(m_service.sync());

        const auto service = Service::get();
        QSignalSpy accepted{service, &Service::parametersAccepted};
        QSignalSpy rejected{service, &Service::parametersRejected};
        Result outcome;
        service->uploadParameters({change(0x101103, 1500)}, recordInto(outcome));
        QTRY_COMPARE_WITH_TIMEOUT(outcome.calls, 1, Timeout);
        QCOMPARE(int{outcome.error}, error);
        QVERIFY2(outcome.text.startsWith(text), qPrintable(outcome.text));
        QVERIFY(outcome.ids.isEmpty());
        QCOMPARE(rejected.size(), 1);
        QCOMPARE(rejected.first().at(1).value<QVector<int>>(), QVector<int>{});
        QCOMPARE(accepted.size(), 0);
        QCOMPARE(service->state(), Service::Idle);
        QVERIFY(queuedRows().isEmpty());
    }

    // The editors take the service's corrections; nothing reaches the unit.
    void validationAnswerCorrectsTheEditors()
    {
        SimEcuProcess peer;
        QVERIFY(connectOrvo3(peer, "00:1a:7d:da:73:01"));
        const QJsonArray errors{
                QJsonObject{{"errorCode", 2}, {"message", "Value out of range. Min: 15"}, {"parameterIdentifier", 1283}},
                QJsonObject{{"errorCode", 3}, {"message", "Value out of range. Max: 900"}, {"parameterIdentifier", 0x101103}},
                QJsonObject{{"errorCode", 3}, {"message", "Too large"}, {"parameterIdentifier", 0x101104}},
                QJsonObject{{"errorCode", 7}, {"message", "Unknown value"}, {"parameterIdentifier", 0x101105}}};
        m_service.command(rule(ParameterApi, 400, QString::fromUtf8(QJsonDocument{QJsonObject{{"errors", errors}}}.toJson())));
        QVERIFY(m_service.sync());

        const auto service = Service::get();
        QSignalSpy modified{service, &Service::parametersModified};
        QSignalSpy accepted{service, &Service::parametersAccepted};
        QSignalSpy rejected{service, &Service::parametersRejected};
        Result outcome;
        service->uploadParameters({change(0x50300, 3), change(0x101103, 1500), change(0x101104, 1000), change(0x101105, 9)},
                                  recordInto(outcome));
        QVERIFY(modified.wait(Timeout));
        QCOMPARE(modified.size(), 1);

        const auto corrected = modified.first().at(0).toList();
        QCOMPARE(corrected.size(), 4);
        const QList<QPair<int, QVariant>> expected{{1283, 15}, {0x101103, 900}, {0x101104, 0}, {0x101105, QVariant{}}};
        for (int i = 0; i < expected.size(); ++i) {
            const auto map = corrected.at(i).toMap();
            QCOMPARE(map.value("valueOrigin").toInt(), int{Parameter::RejectedByCloud});
            QCOMPARE(map.value("readEntry").toInt(), expected.at(i).first);
            QCOMPARE(map.value("writeEntry").toInt(), expected.at(i).first);
            QCOMPARE(map.value("newValue"), expected.at(i).second);
        }
        QCOMPARE(outcome.calls, 0);
        QCOMPARE(accepted.size(), 0);
        QCOMPARE(rejected.size(), 0);
        QVERIFY(!requests(peer).contains(QStringLiteral("2e")));
    }

    // While the service is out of reach the submission waits in the queue, whole, and counts
    // as accepted; it is sent once the service is back.
    void offlineSubmissionIsQueuedAndReplayed()
    {
        m_service.command({{"cmd", "close"}});
        QVERIFY(!m_service.waitFor(QStringLiteral("closed")).isEmpty());
        m_manager->clearConnectionCache(); // a kept-alive connection would still reach it

        const auto service = Service::get();
        QSignalSpy started{service, &Service::uploadStarted};
        QSignalSpy accepted{service, &Service::parametersAccepted};
        Result outcome;
        const QVariantList changes{change(0x101103, 1500), change(0x101105, 0xFFFF)};
        service->uploadParameters(changes, recordInto(outcome));
        QVERIFY(accepted.wait(Timeout));
        QCOMPARE(started.size(), 1);
        QCOMPARE(accepted.first().at(0).toList(), changes);
        QCOMPARE(outcome.calls, 0);

        const auto rows = queuedRows();
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first().first, ParameterApi);
        const QStringList whole{QStringLiteral("%1=Bdw=").arg(0x101103), QStringLiteral("%1=//8=").arg(0x101105)};
        QCOMPARE(valuesOf(rows.first().second), whole);

        m_service.command({{"cmd", "open"}});
        QVERIFY(!m_service.waitFor(QStringLiteral("opened")).isEmpty());
        delete new ReportRequest{QStringLiteral("diagnostic")}; // makes sure the queue runs
        runPass();
        const auto resent = m_service.waitFor(isSubmission);
        QVERIFY(!resent.isEmpty());
        QCOMPARE(resent.value("method").toString(), QStringLiteral("POST"));
        QCOMPARE(valuesOf(resent.value("body").toString().toUtf8()), whole);
        QTRY_VERIFY_WITH_TIMEOUT(queuedRows().isEmpty(), Timeout);
    }

    // A queue that cannot keep the submission: the changes are refused, not accepted.
    void offlineSubmissionThatCannotBeQueuedIsRefused()
    {
        {
            auto database = AbstractWebServiceRequest::postponedRequestDatabase(
                    QStringLiteral("test.writer"), queueFile(), ValkornMobile::DatabaseOpenMode::CreateIfNeeded);
            QVERIFY(database.isValid());
            QSqlQuery refuse{database};
            QVERIFY2(refuse.exec(QStringLiteral("CREATE TRIGGER refuseRows BEFORE INSERT ON PendingRequest "
                                                "BEGIN SELECT RAISE(FAIL, 'disk full'); END")),
                     qPrintable(refuse.lastError().text()));
            QVERIFY(refuse.exec(QStringLiteral("DELETE FROM PendingRequest")));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("test.writer"));
        const auto dropTrigger = qScopeGuard([] {
            auto database = AbstractWebServiceRequest::postponedRequestDatabase(
                    QStringLiteral("test.writer"), queueFile(), ValkornMobile::DatabaseOpenMode::DoNotCreate);
            QSqlQuery{database}.exec(QStringLiteral("DROP TRIGGER refuseRows"));
            database.close();
            database = {};
            QSqlDatabase::removeDatabase(QStringLiteral("test.writer"));
        });
        m_service.command({{"cmd", "close"}});
        QVERIFY(!m_service.waitFor(QStringLiteral("closed")).isEmpty());
        m_manager->clearConnectionCache();
        const auto reopen = qScopeGuard([this] {
            m_service.command({{"cmd", "open"}});
            m_service.waitFor(QStringLiteral("opened"));
        });

        const auto service = Service::get();
        QSignalSpy accepted{service, &Service::parametersAccepted};
        QSignalSpy rejected{service, &Service::parametersRejected};
        Result outcome;
        service->uploadParameters({change(0x101103, 1500)}, recordInto(outcome));
        QVERIFY(rejected.wait(Timeout));
        QCOMPARE(accepted.size(), 0);
        QCOMPARE(outcome.calls, 1);
        QCOMPARE(outcome.error, Service::NetworkError);
        QVERIFY(queuedRows().isEmpty());
    }

    // As the write overlay does it: the approved list goes to the unit, which then holds the
    // common block with the patched words, the record that carried it, and the time stamp.
    void approvedChangeReachesTheUnit()
    {
        SimEcuProcess peer;
        QVERIFY(connectOrvo3(peer, "00:1a:7d:da:73:02"));
        const auto common = client()->dataModel()->entry(Protocol::toEntryId(Protocol::MessageId::ParameterGetCommon, 0))
                                    .value<Protocol::CustomEntry>().rawData();
        QCOMPARE(common.size(), 100);

        const auto service = Service::get();
        Result written;
        QObject overlay;
        connect(service, &Service::parametersAccepted, &overlay,
                [service, &written](const QVariantList &parameters, const QDateTime &dateTime) {
                    service->writeParameters(parameters, dateTime, recordInto(written));
                });
        Result refused;
        const auto before = unitClockNow();
        service->uploadParameters({change(0x101103, 1500), change(0x101105, 0xFFFF)}, recordInto(refused));
        QTRY_COMPARE_WITH_TIMEOUT(written.calls, 1, CycleTimeoutMs);
        QCOMPARE(written.error, Service::NoError);
        QCOMPARE(refused.calls, 0);

        const auto submission = m_service.waitFor(isSubmission);
        const auto body = submission.value("body").toString().toUtf8();
        QCOMPARE(QJsonDocument::fromJson(body).object().value("equipmentId").toString(), client()->equipmentNumber());
        QVERIFY(!client()->equipmentNumber().isEmpty());

        auto patched = common;
        patched[4] = '\xDC'; // word 3: 1500, little-endian
        patched[5] = '\x05';
        patched[8] = '\xFF'; // word 5: left to the unit
        patched[9] = '\xFF';
        const auto dids = storedDids(peer);
        QCOMPARE(dids.value("0x1050"), QStringLiteral("01") + QString::fromLatin1(patched.toHex()));
        QCOMPARE(dids.value("0x1011"), QString::fromLatin1(patched.toHex()));
        const auto stamp = QByteArray::fromHex(dids.value("0x1277").toLatin1());
        QCOMPARE(stamp.size(), 4);
        const auto seconds = qFromLittleEndian<quint32>(stamp.constData());
        QVERIFY2(seconds >= before && seconds <= unitClockNow(), qPrintable(QString::number(seconds)));
    }

    void cleanupTestCase() { m_service.stop(); }

private:
    // Connected, with the common block read by a first cycle.
    bool connectOrvo3(SimEcuProcess &peer, const char *address)
    {
        const auto terminal = startSerialUnit(peer, "orvo3", "orvo3.json");
        if (terminal.isEmpty())
            return false;
        const auto device = truckDevice(QLatin1String(address), DeviceInfo::Orvo3ControlUnit);
        m_ptyLinks->route(device.id(), terminal);
        const auto connected = connectTo(device) && runCycle();
        m_ptyLinks->route(device.id(), {});
        peer.clearEvents();
        return connected && client()->diagnosticsProtocol() == Protocol::DiagnosticsProtocol::Orvo3;
    }

    void runPass()
    {
        runQueuePass(m_manager, Timeout);
    }

    QTemporaryDir m_home;
    WebServiceProcess m_service;
    QNetworkAccessManager *m_manager = nullptr;
    PtyLinkPlugin *m_ptyLinks = nullptr;
};

QTEST_MAIN(tst_ParameterUpload)
#include "tst_parameterupload.moc"
