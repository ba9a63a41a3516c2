// The upload of parameter changes for approval, against the stand-in web service over https
// on 127.0.0.1: the submitted body, the service's corrections, its refusals, the queue that
// keeps a submission while the service is out of reach and sends it once the unit has the
// values; the whole road of an approved change into the simulated control unit on a
// pseudo-terminal; and a change the program did not live to finish, run in a second start of
// this program (--write-child) that the test ends at the moment that matters, and at every
// step of its write in turn (--step-child, --check-child: parameterwritehost.h) into an Orvo3
// unit on the virtual CAN bus. Runs from a folder of its own with the stand-in tools and the
// CAN library (see CMakeLists.txt). With VALKORN_FULL_DISK
// naming an empty small file system (fulldisk.sh), the cache lives there and
// fullDiskStopsTheChange fills it.

#include "vehicleparameterservice.h"

#include "dtsclienttesting.h"
#include "parametertesting.h"
#include "parameterwritehost.h"
#include "ptylinkplugin.h"
#include "webservicetesting.h"

#include "canlibvirtual.h"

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
#include <QProcess>
#include <QtPlugin>

#include <cstdio>

// The program links the encrypted driver the same way.
Q_IMPORT_PLUGIN(QSqlcryptDriverPlugin)

Q_DECLARE_METATYPE(OrvoControl::ParameterWriteJournal::Unit)

using namespace OrvoControl;
using namespace DtsClientTesting;
using namespace WebServiceTesting;
using namespace ParameterWriteHost;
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
        m_canChannel = vbusReserveChannel(60000);
        QVERIFY2(m_canChannel >= 0, "no free virtual CAN channel");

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
        for (const auto &write : Service::get()->unfinishedWrites())
            QVERIFY(Service::get()->dropUnfinishedWrite(write.toMap().value("id").toInt(), true).value("dropped").toBool());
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
        // Told as what the submission could not do, not as a request for parameters.
        QTest::newRow("access denied (403)") << 403 << int{Service::AuthorizationError}
                                             << sending + QStringLiteral("Your profile is not permitted to do this.");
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

    void submissionWaitsForThePassword_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("posts");
        QTest::addColumn<QString>("reason");

        QTest::newRow("password refused (401)")
                << QStringLiteral("Falsch!1") << 1
                << QStringLiteral("The parameter changes could not be sent to VALKORN for approval. VALKORN refused the "
                                  "sign-in. Enter the customer id and password");
        // Sent with an empty password, it would only earn the refusal.
        QTest::newRow("password not known") << QString{} << 0 << QStringLiteral("Please enter the password for the customer id 1001");
    }

    // A submission the service refused for the password, or that has none to go with, is
    // kept in the queue, held until the write, and the window hears why and what to enter.
    void submissionWaitsForThePassword()
    {
        QFETCH(QString, password);
        QFETCH(int, posts);
        QFETCH(QString, reason);
        ProfileService::get()->setPassword(password);

        const auto service = Service::get();
        QSignalSpy postponed{service, &Service::approvalPostponed};
        QSignalSpy accepted{service, &Service::parametersAccepted};
        Result outcome;
        service->uploadParameters({change(0x101103, 1500)}, recordInto(outcome));
        QVERIFY(accepted.wait(Timeout));
        QCOMPARE(outcome.calls, 0);
        QCOMPARE(postponed.size(), 1);
        QVERIFY2(postponed.first().first().toString().startsWith(reason), qPrintable(postponed.first().first().toString()));
        QVERIFY(m_service.sync());
        QCOMPARE(submissions(m_service).size(), posts);
        QCOMPARE(queuedRows().size(), 1);
        QCOMPARE(heldRows(), 1);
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
        QVERIFY(service->unfinishedWrites().isEmpty());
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
        const auto kept = service->unfinishedWrites();
        QCOMPARE(kept.size(), 1);
        const auto write = kept.first().toMap();
        QCOMPARE(write.value("approval").toInt(), int{ParameterWriteJournal::ApprovalUnknown});
        QCOMPARE(write.value("written").toInt(), 0);
        QCOMPARE(write.value("parameters").toList(), orvo2Changes());

        QSignalSpy found{service, &Service::unfinishedWriteFound};
        SimEcuProcess unit;
        QVERIFY(connectOrvo2(unit));
        QVERIFY(cycleUntilChecked());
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
        QVERIFY(service->unfinishedWrites().isEmpty());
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
        QVERIFY(cycleUntilChecked());
        QVERIFY(!found.isEmpty());
        const auto write = found.first().at(0).toMap();
        QCOMPARE(write.value("approval").toInt(), int{ParameterWriteJournal::ApprovalHeld});
        QCOMPARE(write.value("written").toInt(), 0);
        QCOMPARE(write.value("planned").toInt(), 4);
        QCOMPARE(write.value("held").toInt(), 0);
        // The unit does not answer for 1284 and 1286 before they are written: dropped, the
        // service might not learn what it holds of them, and the window asks first.
        QCOMPARE(write.value("unknown").toInt(), 2);
        const auto asked = service->dropUnfinishedWrite(write.value("id").toInt());
        QVERIFY(!asked.value("dropped").toBool());
        QVERIFY(asked.value("ask").toBool());
        QVERIFY(!service->unfinishedWrites().isEmpty());
        QVERIFY(service->dropUnfinishedWrite(write.value("id").toInt(), true).value("dropped").toBool());
        QVERIFY(queuedRows().isEmpty());
        QVERIFY(service->unfinishedWrites().isEmpty());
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
        const auto kept = service->unfinishedWrites();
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
        QVERIFY(ParameterWriteJournal::remove(
                ParameterWriteJournal::begin({Protocol::DiagnosticsProtocol::Orvo2, {}, Orvo2EquipmentId}, {}, &failure).id));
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

    // Which unit a recorded change is offered to: the unit it was begun on, known by what a
    // write does not change, never another one that reports the same equipment id.
    void recordBelongsToItsUnit_data()
    {
        using Unit = ParameterWriteJournal::Unit;
        QTest::addColumn<Unit>("recorded");
        QTest::addColumn<QVariantList>("parameters");
        QTest::addColumn<Unit>("connected");
        QTest::addColumn<bool>("belongs");
        QTest::addColumn<bool>("olderBuild");

        const auto orvo2 = Protocol::DiagnosticsProtocol::Orvo2;
        const auto orvo3 = Protocol::DiagnosticsProtocol::Orvo3;
        const auto serial = QStringLiteral("QVV-ECU-orvo3-b-0011223344aa");
        const QVariantList newId{change(Protocol::EntryId::ConfigGetEquipmentId, QStringLiteral("EQ 2"))};
        QTest::newRow("the same unit")
                << Unit{orvo3, serial, "EQ 1"} << QVariantList{} << Unit{orvo3, serial, "EQ 1"} << true << false;
        QTest::newRow("its serial number, with the equipment id written")
                << Unit{orvo3, serial, "EQ 1"} << newId << Unit{orvo3, serial, "EQ 2"} << true << false;
        QTest::newRow("its serial number, without an equipment id")
                << Unit{orvo3, serial, "EQ 1"} << QVariantList{} << Unit{orvo3, serial, "EQUIPMENT_ID"} << true << false;
        QTest::newRow("the same equipment id on another unit")
                << Unit{orvo3, serial, "EQ 1"} << QVariantList{} << Unit{orvo3, "QVV-ECU-other", "EQ 1"} << false << false;
        QTest::newRow("the same equipment id on another kind of unit")
                << Unit{orvo2, {}, "EQ 1"} << QVariantList{} << Unit{orvo3, serial, "EQ 1"} << false << false;
        QTest::newRow("a unit without serial number, by its equipment id")
                << Unit{orvo2, {}, "EQ 1"} << QVariantList{} << Unit{orvo2, {}, "EQ 1  "} << true << false;
        QTest::newRow("a unit without serial number, by the equipment id written")
                << Unit{orvo2, {}, "EQ 1"} << newId << Unit{orvo2, {}, "EQ 2"} << true << false;
        QTest::newRow("a unit without serial number, another equipment id")
                << Unit{orvo2, {}, "EQ 1"} << newId << Unit{orvo2, {}, "EQ 3"} << false << false;
        QTest::newRow("a unit without equipment id")
                << Unit{orvo2, {}, ""} << QVariantList{} << Unit{orvo2, {}, ""} << true << false;
        QTest::newRow("a record of an older build, by its equipment id")
                << Unit{0, {}, "EQ 1"} << QVariantList{} << Unit{orvo3, serial, "EQ 1"} << true << true;
        QTest::newRow("a record of an older build, another equipment id")
                << Unit{0, {}, "EQ 1"} << QVariantList{} << Unit{orvo3, serial, "EQ 2"} << false << true;
    }

    void recordBelongsToItsUnit()
    {
        using Unit = ParameterWriteJournal::Unit;
        QFETCH(Unit, recorded);
        QFETCH(QVariantList, parameters);
        QFETCH(Unit, connected);
        QFETCH(bool, belongs);
        QFETCH(bool, olderBuild);
        ParameterWriteJournal::Entry entry;
        entry.unit = recorded;
        entry.parameters = parameters;
        entry.unitUnnamed = olderBuild;
        QCOMPARE(ParameterWriteJournal::belongsTo(entry, connected), belongs);
    }

    void killedAtEveryStepAgrees_data()
    {
        QTest::addColumn<bool>("reachable");
        QTest::newRow("web service reachable") << true;
        QTest::newRow("web service out of reach during the write") << false;
    }

    // The change into the Orvo3 unit (idle speed and equipment id) is written whole, then
    // again and again with the program killed at each step that the whole write passed, in
    // turn. After each, the program starts again and the unit connects: the window offers the
    // change as the unit holds it, or not at all where the unit holds it whole; dropped, the
    // web service has learnt every value the unit holds and is left with none it does not
    // hold; nothing waits in the queue or the record.
    void killedAtEveryStepAgrees()
    {
        QFETCH(bool, reachable);
        QList<QPair<QString, int>> steps;
        auto problems = runChange(reachable, {}, 0, NoDamage, &steps);
        QStringList names;
        for (const auto &[step, index] : std::as_const(steps))
            names.append(QStringLiteral("%1 %2").arg(step).arg(index));
        // The common block, the equipment id and the time stamp, each read back.
        QCOMPARE(names.filter(QStringLiteral("Written")).size(), 3);
        QCOMPARE(names.filter(QStringLiteral("ReadBack")).size(), 3);
        QVERIFY2(names.contains(reachable ? QStringLiteral("Approved 0") : QStringLiteral("ApprovalQueued 0")),
                 qPrintable(names.join(", ")));
        for (const auto &[step, index] : std::as_const(steps))
            problems += runChange(reachable, step, index);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    void approvalWithoutItsRecordAgrees_data()
    {
        QTest::addColumn<int>("damage");
        QTest::addColumn<QString>("step");
        QTest::addColumn<int>("index");
        // Killed with the request for approval held: before the unit was written, and once it
        // had the change (the equipment id is its last value).
        QTest::newRow("record gone, nothing written") << int{RecordGone} << "ApprovalQueued" << 0;
        QTest::newRow("record gone, change written") << int{RecordGone} << "Written" << 2;
        QTest::newRow("record damaged, nothing written") << int{RecordDamaged} << "ApprovalQueued" << 0;
        QTest::newRow("record damaged, change written") << int{RecordDamaged} << "Written" << 2;
    }

    // The request for approval waits held, and the record of its change is lost: at the unit's
    // next connection the request is sent where the unit has the values, and otherwise
    // offered as the unit's change, never held for ever.
    void approvalWithoutItsRecordAgrees()
    {
        QFETCH(int, damage);
        QFETCH(QString, step);
        QFETCH(int, index);
        const auto problems = runChange(false, step, index, static_cast<Damage>(damage));
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    // A change of the Orvo3 unit, cut after its first write, is not offered to an Orvo2 unit
    // that reports the same equipment id; its own unit gets it.
    void changeIsOfferedToItsUnitOnly()
    {
        forgetChanges();
        SimEcuProcess orvo3;
        QVERIFY(startCanUnit(orvo3));
        m_service.clearEvents();
        const auto cut = runHost("--step-child", canUnitArgument(), {QStringLiteral("Written"), QStringLiteral("1")});
        QVERIFY2(cut.killed, cut.errors.right(2000).constData());

        SimEcuProcess orvo2;
        const auto terminal = startSerialUnit(orvo2, "orvo2", "orvo2.json");
        QVERIFY(!terminal.isEmpty());
        orvo2.command({{"cmd", "set-did"}, {"did", 0x50b}, {"data", QString::fromLatin1(OldEquipmentId.toLatin1().toHex())}});
        QVERIFY(orvo2.sync());
        const auto otherRun = runHost("--check-child", QStringLiteral("pty:") + terminal);
        const auto other = reportOf(otherRun);
        QVERIFY2(!other.isEmpty() && otherRun.exitCode == 0, otherRun.errors.right(3000).constData());
        QCOMPARE(other.value("offered").toArray().size(), 0);
        QCOMPARE(other.value("records").toInt(), 1);

        const auto ownRun = runHost("--check-child", canUnitArgument());
        const auto own = reportOf(ownRun);
        QVERIFY2(ownRun.exitCode == 0, ownRun.errors.right(3000).constData());
        QCOMPARE(own.value("offered").toArray().size(), 1);
        const auto problems = disagreements(orvo3, own);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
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

    // Cycles run, as the vehicle selection runs them, until the connected unit's changes not
    // finished have been set against what it holds.
    static bool cycleUntilChecked()
    {
        QSignalSpy checked{Service::get(), &Service::unfinishedWritesChecked};
        for (int cycle = 0; cycle < 5 && checked.isEmpty(); ++cycle) {
            if (!runCycle())
                return false;
        }
        return !checked.isEmpty() || checked.wait(CycleTimeoutMs);
    }

    enum Damage { NoDamage, RecordGone, RecordDamaged };

    // The outcome of a start of this program as a child (parameterwritehost.h).
    struct HostRun
    {
        QList<QByteArray> lines;
        bool killed = false;
        int exitCode = -1;
        QByteArray errors;
    };

    HostRun runHost(const char *mode, const QString &unit, const QStringList &more = {})
    {
        QProcess child;
        // Warnings tell what went wrong; the children's info lines would only cost time.
        auto environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("*.info=false"));
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(),
                    QStringList{QLatin1String{mode}, unit, m_service.baseUrl().toString()} + more);
        HostRun run;
        if (!child.waitForStarted(Timeout))
            return run;
        // The event loop turns meanwhile: the peers' output is read as it comes.
        (void)QTest::qWaitFor([&child] { return child.state() == QProcess::NotRunning; }, 2 * HostTimeoutMs);
        if (child.state() != QProcess::NotRunning) {
            child.kill();
            child.waitForFinished(Timeout);
        }
        run.lines = child.readAllStandardOutput().split('\n');
        run.errors = child.readAllStandardError();
        run.killed = child.exitStatus() == QProcess::CrashExit;
        run.exitCode = run.killed ? -1 : child.exitCode();
        return run;
    }

    static QJsonObject reportOf(const HostRun &run)
    {
        for (const auto &line : run.lines) {
            if (line.startsWith("report "))
                return QJsonDocument::fromJson(line.mid(7)).object();
        }
        return {};
    }

    QString canUnitArgument() const { return QStringLiteral("can:%1").arg(m_canChannel); }

    // The Orvo3 unit on the virtual CAN bus, with its memory until the peer ends.
    bool startCanUnit(SimEcuProcess &unit)
    {
        return !unit.start({QStringLiteral("--can"), QString::number(m_canChannel), QStringLiteral("--canlib"),
                            QDir(toolFolder()).filePath(QStringLiteral("libcanlib.so")), QStringLiteral("--unit"),
                            unitTable("orvo3.json")})
                        .isEmpty();
    }

    // As on a computer where no parameter change was left: no record, nothing queued.
    void forgetChanges()
    {
        for (const auto &write : Service::get()->unfinishedWrites())
            ParameterWriteJournal::remove(write.toMap().value("id").toLongLong());
        auto database = AbstractWebServiceRequest::postponedRequestDatabase(
                QStringLiteral("test.reader"), queueFile(), ValkornMobile::DatabaseOpenMode::DoNotCreate);
        if (!database.isValid())
            return;
        for (const auto table : {"PendingRequest", "PendingRequestOrigin", "PendingRequestAttempt", "PendingRequestHold"})
            QSqlQuery{database}.exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String{table}));
    }

    void damageRecord(Damage damage)
    {
        if (damage == RecordGone) {
            for (const auto &entry : ParameterWriteJournal::entries())
                ParameterWriteJournal::remove(entry.id);
            return;
        }
        // This process lets go of the file first: the next start keeps it aside and begins a
        // new one, which this process opens anew.
        const auto connection = QStringLiteral("Valkorn::OrvoControl::ParameterWriteJournal");
        QSqlDatabase::database(connection, false).close();
        QSqlDatabase::removeDatabase(connection);
        QFile file{ValkornMobile::PlatformService::cacheLocation().filePath(QStringLiteral("parameter-writes.db"))};
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QByteArray noise(8192, '\0');
        for (int i = 0; i < noise.size(); ++i)
            noise[i] = static_cast<char>((i * 7919 + 13) % 251);
        file.write(noise);
    }

    // The values the unit holds of the change: the idle speed (decimal) and the equipment id
    // (by the identifier the web service knows them by).
    static QMap<int, QString> unitValues(SimEcuProcess &unit)
    {
        const auto dids = storedDids(unit);
        const auto block = QByteArray::fromHex(dids.value(QStringLiteral("0x1011")).toLatin1());
        const auto equipmentId = QString::fromUtf8(QByteArray::fromHex(dids.value(QStringLiteral("0x1008")).toLatin1()));
        return {{IdleSpeed, block.size() >= 6 ? QString::number(qFromLittleEndian<quint16>(block.constData() + 4)) : QString{}},
                {Protocol::MessageId::ConfigSetEquipmentId, QString{equipmentId}.remove(QChar{0}).trimmed()}};
    }

    // The last value the web service received for each of them.
    QMap<int, QString> receivedValues()
    {
        QMap<int, QString> values;
        for (const auto &submission : submissions(m_service)) {
            const auto body = QJsonDocument::fromJson(submission.value("body").toString().toUtf8()).object();
            for (const auto &value : body.value(QStringLiteral("values")).toArray()) {
                const auto object = value.toObject();
                const auto id = object.value(QStringLiteral("parameterIdentifier")).toInt();
                const auto data = QByteArray::fromBase64(object.value(QStringLiteral("data")).toString().toLatin1());
                if (id == Protocol::MessageId::ConfigSetEquipmentId)
                    values.insert(id, QString::fromUtf8(data).trimmed());
                else if (data.size() == 2)
                    values.insert(id, QString::number(qFromBigEndian<quint16>(data.constData())));
            }
        }
        return values;
    }

    // What the unit holds, what the window offered and what the web service learnt, after
    // the next start has dropped what it offered; a line per disagreement.
    QStringList disagreements(SimEcuProcess &unit, const QJsonObject &report)
    {
        const QMap<int, QString> wanted{{IdleSpeed, QStringLiteral("750")},
                                        {Protocol::MessageId::ConfigSetEquipmentId, NewEquipmentId}};
        const auto held = unitValues(unit);
        const auto received = receivedValues();
        const auto offered = report.value(QStringLiteral("offered")).toArray();
        QStringList problems;
        if (held == wanted && !offered.isEmpty())
            problems.append(QStringLiteral("offered, although the unit holds the change"));
        if (held != wanted && offered.isEmpty())
            problems.append(QStringLiteral("not offered, although the unit holds %1").arg(QStringList{held.values()}.join(", ")));
        for (const auto &row : offered.isEmpty() ? QJsonArray{} : offered.first().toObject().value("values").toArray()) {
            const auto object = row.toObject();
            const auto readEntry = object.value("readEntry").toInt();
            const auto id = readEntry == IdleSpeed ? IdleSpeed : int{Protocol::MessageId::ConfigSetEquipmentId};
            if (readEntry != IdleSpeed && readEntry != Protocol::EntryId::ConfigGetEquipmentId)
                continue;
            // A change whose record was lost knows no old values: "other" then stands for "old".
            const auto saysNew = object.value("holding").toString() == QLatin1String("new");
            const auto holdsNew = held.value(id) == wanted.value(id);
            if (saysNew != holdsNew)
                problems.append(QStringLiteral("%1 offered as %2 the new value, the unit holds %3")
                                        .arg(object.value("title").toString(),
                                             saysNew ? QStringLiteral("holding") : QStringLiteral("not holding"),
                                             held.value(id)));
        }
        for (auto it = wanted.cbegin(); it != wanted.cend(); ++it) {
            if (held.value(it.key()) == it.value() && received.value(it.key()) != it.value())
                problems.append(QStringLiteral("the web service never learnt the value %1 the unit holds").arg(it.value()));
            else if (received.contains(it.key()) && received.value(it.key()) != held.value(it.key()))
                problems.append(QStringLiteral("the web service was left with %1 where the unit holds %2")
                                        .arg(received.value(it.key()), held.value(it.key())));
        }
        if (report.contains(QStringLiteral("dropAsked")))
            problems.append(QStringLiteral("dropping asked: ") + report.value("dropAsked").toString());
        if (!offered.isEmpty() && !report.value(QStringLiteral("dropped")).toBool())
            problems.append(QStringLiteral("the offered change was not dropped"));
        if (const auto queued = report.value(QStringLiteral("queued")).toInt())
            problems.append(QStringLiteral("%1 request(s) left in the queue").arg(queued));
        if (const auto records = report.value(QStringLiteral("records")).toInt())
            problems.append(QStringLiteral("%1 record(s) left").arg(records));
        return problems;
    }

    // The change written by a first start, killed at the step given (none: written whole),
    // the damage done to its record, then the next start; what disagrees, each line saying
    // where. The steps of the first start go to `steps`.
    QStringList runChange(bool reachable, const QString &step, int index, Damage damage = NoDamage,
                          QList<QPair<QString, int>> *steps = nullptr)
    {
        const auto where = step.isEmpty() ? QStringLiteral("written whole: ")
                                          : QStringLiteral("killed after %1 %2: ").arg(step).arg(index);
        forgetChanges();
        SimEcuProcess unit;
        if (!startCanUnit(unit))
            return {where + QStringLiteral("the unit did not start")};
        if (!reachable && !closeService())
            return {where + QStringLiteral("the web service did not close")};
        m_service.clearEvents();
        const auto first = runHost("--step-child", canUnitArgument(),
                                   step.isEmpty() ? QStringList{} : QStringList{step, QString::number(index)});
        if (!reachable) {
            m_service.command({{"cmd", "open"}});
            if (m_service.waitFor(QStringLiteral("opened")).isEmpty())
                return {where + QStringLiteral("the web service did not open again")};
        }
        QList<QPair<QString, int>> passed;
        for (const auto &line : first.lines) {
            if (const auto parts = line.split(' '); parts.size() == 3 && parts.first() == "step")
                passed.append({QString::fromLatin1(parts.at(1)), parts.at(2).toInt()});
        }
        if (steps)
            *steps = passed;
        const auto killed = !step.isEmpty();
        if (killed != first.killed || (killed && (passed.isEmpty() || passed.constLast() != qMakePair(step, index)))
            || (!killed && (!first.lines.contains("written") || first.exitCode != 0)))
            return {where + QStringLiteral("the first start did not end there: ")
                    + QString::fromUtf8(first.lines.join(' ') + first.errors.right(3000))};
        if (damage != NoDamage)
            damageRecord(damage);

        const auto next = runHost("--check-child", canUnitArgument());
        const auto report = reportOf(next);
        // Ended well: under the sanitizers a leak or a fault shows in the exit code.
        if (report.isEmpty() || next.exitCode != 0)
            return {where + QStringLiteral("the next start ended with %1: ").arg(next.exitCode)
                    + QString::fromUtf8(next.errors.right(3000))};
        auto problems = disagreements(unit, report);
        qInfo().noquote() << where << "offered" << report.value("offered").toArray().size() << "completed"
                          << report.value("completed").toArray().size() << "received" << receivedValues()
                          << "unit" << unitValues(unit) << (problems.isEmpty() ? "agrees" : "disagrees");
        for (auto &problem : problems)
            problem.prepend(where);
        return problems;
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
        // An empty object tells the caller that none came.
        static_cast<void>(QTest::qWaitFor([this, &found] {
            const auto all = submissions(m_service);
            found = all.isEmpty() ? QJsonObject{} : all.last();
            return !found.isEmpty();
        }, CycleTimeoutMs));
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
    int m_canChannel = -1;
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
    if (argc > 1 && qstrcmp(argv[1], "--step-child") == 0) {
        QGuiApplication application{argc, argv};
        return stepChild(application.arguments());
    }
    if (argc > 1 && qstrcmp(argv[1], "--check-child") == 0) {
        QGuiApplication application{argc, argv};
        return checkChild(application.arguments());
    }
    QTEST_MAIN_IMPL(tst_ParameterUpload)
}
#include "tst_parameterupload.moc"
