// The upload of parameter changes for approval, against the stand-in web service over https
// on 127.0.0.1: the submitted body, the service's corrections, its refusals, the queue that
// keeps a submission while the service is out of reach and sends it once the unit has the
// values; the whole road of an approved change into the simulated control unit on a
// pseudo-terminal; and a change the program did not live to finish, run in a second start of
// this program (--write-child) that the test ends at the moment that matters. Runs from a
// folder of its own with the stand-in tools (see CMakeLists.txt). With VALKORN_FULL_DISK
// naming an empty small file system (fulldisk.sh), the cache lives there and
// fullDiskStopsTheChange fills it.

#include "vehicleparameterservice.h"

#include "dtsclienttesting.h"
#include "parametertesting.h"
#include "ptylinkplugin.h"
#include "webservicetesting.h"

#include "customentry.h"
#include "deviceinfo.h"
#include "simulatedtruck.h"
#include "discoveryservice.h"
#include "onlinestatus.h"
#include "orvocontrol.h"
#include "parameter.h"
#include "parameterrequest.h"
#include "parameterwritejournal.h"
#include "platformservice.h"
#include "profileservice.h"
#include "rawdatamodel.h"

#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QScopeGuard>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QtEndian>
#include <QtPlugin>

#include <cstdio>

// The program links the encrypted driver the same way.
Q_IMPORT_PLUGIN(QSqlcryptDriverPlugin)

using namespace OrvoControl;
using namespace DtsClientTesting;
using namespace WebServiceTesting;
using Service = VehicleParameterService;

namespace {

constexpr int Timeout = 15000;
const auto ParameterApi = QStringLiteral("/api/Parameter/");
const auto CustomerId = QStringLiteral("1001");
const auto Password = QStringLiteral("Geheim!1");
const auto Orvo2EquipmentId = QStringLiteral("orvo2 sim");
const auto WritesKey = QStringLiteral("{0b7e64a1-3c2d-4f5e-9a8b-7c6d5e4f3a2b}");

QVariant change(int entry, const QVariant &value)
{
    const auto id = static_cast<Protocol::EntryId::Value>(entry);
    return ParameterRequest{Parameter::ModifiedByUser, id, id, value};
}

// As the audit's independent service saw it: a number, the number plate, and a marker that
// leaves parameter 1286 to the unit.
QVariantList orvo2Changes()
{
    using Protocol::EntryId;
    return {change(0x50400, 1500),
            QVariant{ParameterRequest{Parameter::ModifiedByUser, EntryId::ConfigGetNumberPlate, EntryId::ConfigSetNumberPlate,
                                      QStringLiteral("M-QV 2020")}},
            change(0x50600, 0xFFFF)};
}

// The Orvo2 unit as its discovery reports it, equipment id included, reached through the
// terminal that the links plug-in routes it to.
ValkornDevices::DeviceInfo orvo2Unit(PtyLinkPlugin *links, const QString &terminal)
{
    ValkornDevices::Demo::SimulatedTruck truck;
    truck.setAddress(QStringLiteral("00:1a:7d:da:72:01"));
    truck.setLicensePlate(QStringLiteral("M-QV 2019"));
    truck.setEquipmentId(Orvo2EquipmentId);
    truck.setVendorId(ValkornDevices::DeviceInfo::ScaniaVendor);
    truck.setControllerType(ValkornDevices::DeviceInfo::Orvo2ControlUnit);
    truck.setStructureId(ValkornDevices::DeviceInfo::Tipper);
    const auto device = truck.deviceInfo();
    links->route(device.id(), terminal);
    return device;
}

PtyLinkPlugin *installLinks()
{
    const auto links = new PtyLinkPlugin{ValkornDevices::DiscoveryService::get()};
    ValkornDevices::DiscoveryService::get()->installDiscoveryPlugin(links);
    return links;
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

// The requests of every queued row that wait, held, for their write.
int heldRows()
{
    auto database = AbstractWebServiceRequest::postponedRequestDatabase(QStringLiteral("test.reader"), queueFile(),
                                                                        ValkornMobile::DatabaseOpenMode::DoNotCreate);
    QSqlQuery query{QStringLiteral("SELECT count(*) FROM PendingRequestHold"), database};
    return query.next() ? query.value(0).toInt() : 0;
}

QList<QJsonObject> submissions(WebServiceProcess &service)
{
    QList<QJsonObject> found;
    for (const auto &request : service.requests()) {
        if (isSubmission(request))
            found.append(request);
    }
    return found;
}

// The second start of the program: connects the Orvo2 unit on the terminal, uploads the
// audit's change and writes it once accepted, as the parameter screen does, printing
// "postponed", "accepted", "refused" and "written" lines; ends after the write.
int writeChild(const QStringList &arguments)
{
    prepareProcess();
    if (!OrvoControl::initialize(QStringLiteral("test"), nullptr))
        return 2;
    installNetworkAccessManager();
    ValkornMobile::PlatformService::get()->setOnlineStatus(
            std::make_unique<FixedOnlineStatus>(ValkornMobile::OnlineStatus::State::Online));
    AbstractWebServiceRequest::setBaseUrl(QUrl{arguments.value(3)});
    ProfileService::get()->setCustomerId(CustomerId);
    ProfileService::get()->setPassword(Password);
    if (!connectTo(orvo2Unit(installLinks(), arguments.value(2))) || !runCycle())
        return 3;

    const auto say = [](const char *line) {
        std::printf("%s\n", line);
        std::fflush(stdout);
    };
    const auto service = Service::get();
    QObject::connect(service, &Service::approvalPostponed, [say] { say("postponed"); });
    QObject::connect(service, &Service::parametersAccepted, [service, say](const QVariantList &parameters, const QDateTime &at) {
        say("accepted");
        service->writeParameters(parameters, at, [say](Service::Error error, const QString &, const QVector<int> &) {
            say(error == Service::NoError ? "written" : "not written");
            QCoreApplication::quit();
        });
    });
    service->uploadParameters(orvo2Changes(), [say](Service::Error, const QString &, const QVector<int> &) {
        say("refused");
        QCoreApplication::quit();
    });
    return QCoreApplication::exec();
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
        m_fullDisk = qEnvironmentVariable("VALKORN_FULL_DISK");
        qputenv("XDG_CACHE_HOME", m_fullDisk.isEmpty() ? m_home.filePath(QStringLiteral("cache")).toUtf8()
                                                       : m_fullDisk.toUtf8());
        prepareProcess();
        // Set before the second start reads the settings.
        QSettings{}.setValue(QStringLiteral("ParameterCache/WritesKey"), WritesKey);
        QVERIFY(OrvoControl::initialize(QStringLiteral("test"), nullptr));
        m_manager = installNetworkAccessManager();
        ValkornMobile::PlatformService::get()->setOnlineStatus(
                std::make_unique<FixedOnlineStatus>(ValkornMobile::OnlineStatus::State::Online));
        countQueuePasses();

        m_ptyLinks = installLinks();

        QVERIFY2(m_service.start(), qPrintable(m_service.errorOutput()));
        m_service.command(account(CustomerId, Password, QStringLiteral("Expert")));
        QVERIFY(m_service.sync());
        AbstractWebServiceRequest::setBaseUrl(m_service.baseUrl());
        ProfileService::get()->setCustomerId(CustomerId);
        ProfileService::get()->setPassword(Password);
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
        m_service.command({{"cmd", "open"}});
        QVERIFY(!m_service.waitFor(QStringLiteral("opened")).isEmpty());
        client()->stopClient();
        QVERIFY(waitForState(DtsClient::StateInitial, LinkTimeoutMs));
        // A change that a test left unfinished on purpose is not the next one's.
        for (const auto &equipmentId : {QString{}, Orvo2EquipmentId, QStringLiteral("orvo3 sim")}) {
            for (const auto &write : Service::get()->unfinishedWrites(equipmentId))
                QCOMPARE(Service::get()->dropUnfinishedWrite(write.toMap().value("id").toInt()), QString{});
        }
        ProfileService::get()->setPassword(Password);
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

        const auto sending = QStringLiteral("The parameter changes could not be sent to VALKORN for approval. ");
        // Taken for "offline", a refused user's changes would be written without approval.
        QTest::newRow("credential refused (401)") << 401 << int{Service::AuthorizationError}
                                                  << sending + QStringLiteral("VALKORN refused the sign-in.");
        QTest::newRow("access denied (403)")
                << 403 << int{Service::AuthorizationError}
                << QStringLiteral("Authorization failed while requesting documented body parameters.");
        QTest::newRow("server error (500)") << 500 << int{Service::GenericError}
                                            << sending + QStringLiteral("The service at 127.0.0.1:");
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

    // The service ends while the submission is on its way: the submission waits in the queue
    // as it was sent, the unit is written, and once the service is back the resend carries
    // exactly what the first send carried (no value that the first one left to the unit).
    void serviceEndingDuringTheUploadResendsTheSubmission()
    {
        SimEcuProcess peer;
        QVERIFY(connectOrvo2(peer));
        m_service.command(stall(ParameterApi));
        QVERIFY(m_service.sync());

        const auto service = Service::get();
        QSignalSpy postponed{service, &Service::approvalPostponed};
        Result written;
        QObject overlay;
        writeWhenAccepted(overlay, written);
        Result refused;
        const auto passes = queuePassesEnded();
        service->uploadParameters(orvo2Changes(), recordInto(refused));
        const auto live = waitForSubmission();
        QVERIFY(!live.isEmpty());
        QCOMPARE(valuesOf(live.value("body").toString().toUtf8()),
                 (QStringList{QStringLiteral("1284=Bdw="), QStringLiteral("1290=TS1RViAyMDIw")}));
        stopService();

        QTRY_COMPARE_WITH_TIMEOUT(written.calls, 1, CycleTimeoutMs);
        QCOMPARE(written.error, Service::NoError);
        QCOMPARE(refused.calls, 0);
        QCOMPARE(postponed.size(), 1);
        const auto dids = storedDids(peer);
        QCOMPARE(dids.value("0x0504"), QStringLiteral("05dc"));
        QCOMPARE(queuedRows().size(), 1);
        QCOMPARE(heldRows(), 0);
        QVERIFY(service->unfinishedWrites(Orvo2EquipmentId).isEmpty());
        // Released, the request goes at once, while the service is still away.
        QTRY_VERIFY_WITH_TIMEOUT(queuePassesEnded() > passes, Timeout);

        QVERIFY(restartService());
        m_service.clearEvents();
        runPass();
        const auto resent = waitForSubmission();
        QVERIFY(!resent.isEmpty());
        QCOMPARE(valuesOf(resent.value("body").toString().toUtf8()), valuesOf(live.value("body").toString().toUtf8()));
        QCOMPARE(resent.value("body").toString(), live.value("body").toString());
        QTRY_VERIFY_WITH_TIMEOUT(queuedRows().isEmpty(), Timeout);
    }

    // The program ends while the submission waits for its answer (the service has it): the
    // unit has nothing, nothing is queued, and the next start keeps the change and offers it
    // at the unit's next connection; finished, it is submitted and written again.
    void programEndedDuringTheUploadKeepsTheChange()
    {
        SimEcuProcess peer;
        const auto terminal = startSerialUnit(peer, "orvo2", "orvo2.json");
        QVERIFY(!terminal.isEmpty());
        m_service.command(stall(ParameterApi));
        QVERIFY(m_service.sync());

        QProcess child;
        startChild(child, terminal);
        const auto live = m_service.waitFor(isSubmission, CycleTimeoutMs);
        QVERIFY2(!live.isEmpty(), child.readAllStandardError().constData());
        child.terminate();
        QVERIFY(child.waitForFinished(Timeout));
        m_service.command({{"cmd", "clear-rules"}});
        QVERIFY(m_service.sync());

        QVERIFY(!storedDids(peer).contains(QStringLiteral("0x0504")));
        QVERIFY(queuedRows().isEmpty());
        const auto service = Service::get();
        const auto kept = service->unfinishedWrites(Orvo2EquipmentId);
        QCOMPARE(kept.size(), 1);
        const auto write = kept.first().toMap();
        QCOMPARE(write.value("approval").toInt(), int{ParameterWriteJournal::ApprovalUnknown});
        QCOMPARE(write.value("written").toInt(), 0);
        QCOMPARE(write.value("parameters").toList(), orvo2Changes());

        QSignalSpy found{service, &Service::unfinishedWriteFound};
        SimEcuProcess unit;
        QVERIFY(connectOrvo2(unit));
        QVERIFY(!found.isEmpty());
        QCOMPARE(found.first().at(0).toMap().value("id"), write.value("id"));

        Result written;
        QObject overlay;
        writeWhenAccepted(overlay, written);
        m_service.clearEvents();
        QVERIFY(service->finishUnfinishedWrite(write.value("id").toInt()));
        QTRY_COMPARE_WITH_TIMEOUT(written.calls, 1, CycleTimeoutMs);
        QCOMPARE(written.error, Service::NoError);
        QCOMPARE(storedDids(unit).value("0x0504"), QStringLiteral("05dc"));
        const auto again = submissions(m_service);
        QCOMPARE(again.size(), 1);
        QCOMPARE(again.first().value("body").toString(), live.value("body").toString());
        QVERIFY(service->unfinishedWrites(Orvo2EquipmentId).isEmpty());
        QVERIFY(queuedRows().isEmpty());
    }

    // Killed once the submission waits in the queue and the first write is on its way, which
    // the unit never takes: the queued request is not sent as if the values were written;
    // the next connection offers the change, and dropped, it goes with its request.
    void programKilledAfterQueuingHoldsTheApproval()
    {
        SimEcuProcess peer;
        const auto terminal = startSerialUnit(peer, "orvo2", "orvo2.json");
        QVERIFY(!terminal.isEmpty());
        peer.command({{"cmd", "rule"}, {"service", 0x2E}, {"did", 0x504}, {"action", "silence"}});
        QVERIFY(peer.sync());
        QVERIFY(closeService());

        QProcess child;
        startChild(child, terminal);
        QVERIFY2(waitForLine(child, "postponed"), child.readAllStandardError().constData());
        const auto writing = peer.waitFor([](const QJsonObject &event) {
            return event.value("event") == QLatin1String("uds-request") && event.value("data").toString().startsWith("2e0504");
        }, CycleTimeoutMs);
        QVERIFY(!writing.isEmpty());
        child.kill();
        QVERIFY(child.waitForFinished(Timeout));

        QVERIFY(!storedDids(peer).contains(QStringLiteral("0x0504")));
        QCOMPARE(queuedRows().size(), 1);
        m_service.command({{"cmd", "open"}});
        QVERIFY(!m_service.waitFor(QStringLiteral("opened")).isEmpty());
        m_service.clearEvents();
        runPass();
        QVERIFY2(submissions(m_service).isEmpty(), "an approval went out for values the unit never got");
        QCOMPARE(queuedRows().size(), 1);
        QCOMPARE(heldRows(), 1);

        const auto service = Service::get();
        QSignalSpy found{service, &Service::unfinishedWriteFound};
        SimEcuProcess unit;
        QVERIFY(connectOrvo2(unit));
        QVERIFY(!found.isEmpty());
        const auto write = found.first().at(0).toMap();
        QCOMPARE(write.value("approval").toInt(), int{ParameterWriteJournal::ApprovalHeld});
        QCOMPARE(write.value("written").toInt(), 0);
        QCOMPARE(write.value("planned").toInt(), 4);

        QCOMPARE(service->dropUnfinishedWrite(write.value("id").toInt()), QString{});
        QVERIFY(queuedRows().isEmpty());
        QVERIFY(service->unfinishedWrites(Orvo2EquipmentId).isEmpty());
        runPass();
        QVERIFY(submissions(m_service).isEmpty());
        QVERIFY(!storedDids(unit).contains(QStringLiteral("0x0504")));
    }

    // The unit takes only part of the change before the link goes: the callback says that
    // the change stays recorded, the queued request stays held, and both wait for a decision.
    void writeCutShortKeepsTheChange()
    {
        SimEcuProcess peer;
        QVERIFY(connectOrvo2(peer));
        peer.command({{"cmd", "rule"}, {"service", 0x2E}, {"did", 0x50A}, {"action", "silence"}});
        QVERIFY(peer.sync());
        QVERIFY(closeService());

        const auto service = Service::get();
        Result written;
        QObject overlay;
        writeWhenAccepted(overlay, written);
        service->uploadParameters(orvo2Changes(), Service::ValidationCallback{});
        QTRY_VERIFY_WITH_TIMEOUT(requests(peer).contains(QStringLiteral("2e050a")), CycleTimeoutMs);
        client()->stopClient();
        QTRY_COMPARE_WITH_TIMEOUT(written.calls, 1, StopTimeoutMs);
        QVERIFY(written.error != Service::NoError);
        QVERIFY2(written.text.endsWith(QStringLiteral("The change stays recorded: at the next connection of this control unit "
                                                      "it can be finished or dropped.")),
                 qPrintable(written.text));
        QCOMPARE(heldRows(), 1);
        const auto kept = service->unfinishedWrites(Orvo2EquipmentId);
        QCOMPARE(kept.size(), 1);
        QCOMPARE(kept.first().toMap().value("written").toInt(), 1);
        QCOMPARE(kept.first().toMap().value("approval").toInt(), int{ParameterWriteJournal::ApprovalHeld});
    }

    // A password the service refuses keeps the queued change; the user is told once that it
    // waits for the right one, with which it then goes.
    void refusedPasswordIsTold_data()
    {
        QTest::addColumn<bool>("forbidden");
        QTest::newRow("credential refused (401)") << false;
        QTest::newRow("access denied (403)") << true;
    }

    void refusedPasswordIsTold()
    {
        QFETCH(bool, forbidden);
        QVERIFY(AbstractWebServiceRequest::queueFailedRequest(ParameterApi, QDateTime::currentDateTimeUtc(),
                                                              R"({"equipmentId": "4711", "values": []})"));
        ProfileService::get()->setPassword(QStringLiteral("Falsch!1"));
        if (forbidden) {
            m_service.command(rule(ParameterApi, 403, QStringLiteral("{}"), 100));
            QVERIFY(m_service.sync());
        }
        QSignalSpy waiting{PostponedRequestEvents::instance(), &PostponedRequestEvents::requestsWaitForPassword};
        runPass();
        QCOMPARE(waiting.size(), 1);
        QCOMPARE(waiting.first().at(0).toInt(), 1);
        QCOMPARE(waiting.first().at(1).toString(), QStringLiteral("VALKORN did not accept the password of the customer id 1001."));
        QCOMPARE(queuedRows().size(), 1);
        runPass();
        QCOMPARE(waiting.size(), 1); // told once

        m_service.command({{"cmd", "clear-rules"}});
        QVERIFY(m_service.sync());
        m_service.clearEvents();
        ProfileService::get()->setPassword(Password);
        QVERIFY(!waitForSubmission().isEmpty());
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
        QVERIFY(closeService());

        const auto service = Service::get();
        QSignalSpy accepted{service, &Service::parametersAccepted};
        QSignalSpy rejected{service, &Service::parametersRejected};
        Result outcome;
        service->uploadParameters({change(0x101103, 1500)}, recordInto(outcome));
        QVERIFY(rejected.wait(Timeout));
        QCOMPARE(accepted.size(), 0);
        QCOMPARE(outcome.calls, 1);
        QCOMPARE(outcome.error, Service::NetworkError);
        QVERIFY2(!outcome.text.contains(QStringLiteral("retrying later")), qPrintable(outcome.text));
        QVERIFY2(outcome.text.startsWith(QStringLiteral("VALKORN cannot be reached, and the request for approval could not be "
                                                        "kept until it can: The queue of requests waiting to be sent could "
                                                        "not be written: ")),
                 qPrintable(outcome.text));
        QVERIFY(queuedRows().isEmpty());
    }

    // A full disk, before the change is sent and at the moment its submission would wait in
    // the queue: the change is refused and says so; nothing is queued, nothing written.
    void fullDiskStopsTheChange_data()
    {
        QTest::addColumn<bool>("whileSending");
        QTest::addColumn<QString>("text");
        QTest::newRow("before sending") << false
                                        << QStringLiteral("The change could not be recorded before sending it: The disk is "
                                                          "full.\nNothing has been sent, nothing written to the control unit.");
        QTest::newRow("at the postponement")
                << true
                << QStringLiteral("VALKORN cannot be reached, and the request for approval could not be kept until it can: "
                                  "The disk is full.\nNothing has been written to the control unit.");
    }

    void fullDiskStopsTheChange()
    {
        if (m_fullDisk.isEmpty())
            QSKIP("needs a small file system of its own (VALKORN_FULL_DISK, see fulldisk.sh)");
        QFETCH(bool, whileSending);
        QFETCH(QString, text);
        SimEcuProcess peer;
        QVERIFY(connectOrvo2(peer));
        // The queue and the record exist, as on a computer where the program ran before.
        QVERIFY(AbstractWebServiceRequest::postponedRequestDatabase(QStringLiteral("Valkorn::OrvoControl::WebService::pending"),
                                                                    queueFile(), ValkornMobile::DatabaseOpenMode::CreateIfNeeded)
                        .isValid());
        QString failure;
        QVERIFY(ParameterWriteJournal::remove(ParameterWriteJournal::begin(Orvo2EquipmentId, {}, &failure).id));
        QFile filler{QDir{m_fullDisk}.filePath(QStringLiteral("filler"))};
        const auto freeAgain = qScopeGuard([&filler] { filler.remove(); });
        const auto fill = [&filler] {
            QVERIFY(filler.open(QIODevice::WriteOnly));
            const QByteArray block(4096, 'x');
            while (filler.write(block) == block.size() && filler.flush()) {
            }
            filler.close();
        };

        const auto service = Service::get();
        Result written;
        QObject overlay;
        writeWhenAccepted(overlay, written);
        Result refused;
        if (whileSending) {
            m_service.command(stall(ParameterApi));
            QVERIFY(m_service.sync());
            service->uploadParameters(orvo2Changes(), recordInto(refused));
            QVERIFY(!waitForSubmission().isEmpty());
            fill();
            stopService();
        } else {
            fill();
            service->uploadParameters(orvo2Changes(), recordInto(refused));
        }
        QTRY_COMPARE_WITH_TIMEOUT(refused.calls, 1, Timeout);
        QCOMPARE(refused.text, text);
        filler.remove();

        QCOMPARE(written.calls, 0);
        QVERIFY(!storedDids(peer).contains(QStringLiteral("0x0504")));
        QVERIFY(queuedRows().isEmpty());
        if (whileSending) {
            QVERIFY(restartService());
        } else {
            QVERIFY(submissions(m_service).isEmpty());
        }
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
        writeWhenAccepted(overlay, written);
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
    // The unit on a terminal of its own. A terminal that a killed program held is not opened
    // again (that program left it in exclusive use): the next start meets the unit through
    // a new one.
    bool connectOrvo2(SimEcuProcess &peer)
    {
        const auto terminal = startSerialUnit(peer, "orvo2", "orvo2.json");
        if (terminal.isEmpty() || !connectTo(orvo2Unit(m_ptyLinks, terminal)) || !runCycle())
            return false;
        peer.clearEvents();
        return client()->equipmentNumber() == Orvo2EquipmentId
                && client()->diagnosticsProtocol() == Protocol::DiagnosticsProtocol::Orvo2;
    }

    // As the parameter screen does: the accepted list goes to the unit.
    void writeWhenAccepted(QObject &context, Result &written)
    {
        const auto service = Service::get();
        connect(service, &Service::parametersAccepted, &context,
                [service, &written](const QVariantList &parameters, const QDateTime &dateTime) {
                    service->writeParameters(parameters, dateTime, recordInto(written));
                });
    }

    // The stand-in refuses connections until the test ends.
    bool closeService()
    {
        m_service.command({{"cmd", "close"}});
        m_manager->clearConnectionCache(); // a kept-alive connection would still reach it
        return !m_service.waitFor(QStringLiteral("closed")).isEmpty();
    }

    // The last submission the stand-in has had; the event loop turns meanwhile, which sends
    // this process's own requests.
    QJsonObject waitForSubmission()
    {
        QJsonObject found;
        QTest::qWaitFor([this, &found] {
            const auto all = submissions(m_service);
            found = all.isEmpty() ? QJsonObject{} : all.last();
            return !found.isEmpty();
        }, CycleTimeoutMs);
        return found;
    }

    static QJsonObject stall(const QString &path)
    {
        return {{"cmd", "rule"}, {"path", path}, {"stall", true}};
    }

    // The stand-in ends: a request on its way is left without an answer.
    void stopService()
    {
        m_port = m_service.port();
        m_service.stop();
    }

    bool restartService()
    {
        if (!m_service.start({QStringLiteral("--port"), QString::number(m_port)}) || m_service.port() != m_port)
            return false;
        m_service.command(account(CustomerId, Password, QStringLiteral("Expert")));
        m_manager->clearConnectionCache();
        return m_service.sync();
    }

    void startChild(QProcess &child, const QString &terminal)
    {
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--write-child"), terminal, m_service.baseUrl().toString()});
        QVERIFY(child.waitForStarted(Timeout));
    }

    static bool waitForLine(QProcess &child, const QByteArray &line)
    {
        QByteArray seen;
        return QTest::qWaitFor([&] {
            seen += child.readAllStandardOutput();
            return seen.split('\n').contains(line);
        }, CycleTimeoutMs);
    }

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
    QString m_fullDisk;
    int m_port = 0;
    WebServiceProcess m_service;
    QNetworkAccessManager *m_manager = nullptr;
    PtyLinkPlugin *m_ptyLinks = nullptr;
};

int main(int argc, char *argv[])
{
    if (argc > 1 && qstrcmp(argv[1], "--write-child") == 0) {
        QGuiApplication application{argc, argv};
        return writeChild(application.arguments());
    }
    QTEST_MAIN_IMPL(tst_ParameterUpload)
}
#include "tst_parameterupload.moc"
