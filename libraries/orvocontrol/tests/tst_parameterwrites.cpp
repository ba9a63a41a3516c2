// The write plans that put accepted parameter changes into the control unit: the Orvo2
// entries with their commit, and the Orvo3 parameter-block records patched from the block
// as last read, with the layout check, the identity texts and the time stamp; then the whole
// write through the client into the simulated control unit on a pseudo-terminal. Runs from a
// folder of its own with the stand-in tools (see CMakeLists.txt).

#include "abstractwebservicerequest.h"
#include "closedcloud.h"
#include "vehicleparameterservice.h"

#include "dtsclienttesting.h"
#include "parametertesting.h"
#include "ptylinkplugin.h"

#include "discoveryservice.h"
#include "orvocontrol.h"
#include "profileservice.h"

#include "customentry.h"
#include "parameter.h"
#include "parameterrequest.h"
#include "rawdataentry.h"
#include "rawdatamodel.h"
#include "timestamp.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>
#include <QtEndian>

using namespace OrvoControl;
using Protocol::CustomEntry;
using Protocol::MessageId;
using Service = VehicleParameterService;
using namespace DtsClientTesting;

namespace {

QVariant change(int readEntry, int writeEntry, const QVariant &value)
{
    return ParameterRequest{Parameter::ModifiedByUser, static_cast<Protocol::EntryId::Value>(readEntry),
                            static_cast<Protocol::EntryId::Value>(writeEntry), value};
}

QVariant blockChange(int entry, const QVariant &value)
{
    return change(entry, entry, value);
}

// 50 words, each its own index times 0x0101, with the layout word given for block 1.
QByteArray block(int number, quint16 layout = 1)
{
    QByteArray bytes;
    for (int k = 1; k <= 50; ++k) {
        const auto word = static_cast<quint16>(k * 0x0101 + number);
        bytes += static_cast<char>(word & 0xFF);
        bytes += static_cast<char>(word >> 8);
    }
    if (number == 1) {
        bytes[0] = static_cast<char>(layout & 0xFF);
        bytes[1] = static_cast<char>(layout >> 8);
    }
    return bytes;
}

void storeBlock(RawDataModel &model, int number, const QByteArray &bytes)
{
    model.updateEntry({static_cast<Protocol::EntryId::Value>((0x1010 + number) << 8), CustomEntry::createRaw(bytes)});
}

QByteArray record(int number, QByteArray bytes, const QMap<int, quint16> &words)
{
    for (auto it = words.cbegin(); it != words.cend(); ++it) {
        bytes[2 * it.key() - 2] = static_cast<char>(it.value() & 0xFF);
        bytes[2 * it.key() - 1] = static_cast<char>(it.value() >> 8);
    }
    return QByteArray(1, static_cast<char>(number)) + bytes;
}

WriteRequest blockWrite(int number, const QByteArray &record)
{
    return {static_cast<MessageId::Value>(0x1010 + number), MessageId::ParameterSet, CustomEntry::createRaw(record)};
}

const QDateTime WriteTime{QDate{2026, 12, 13}, QTime{20, 0}, Qt::UTC};

using Outcome = CallbackRecord;

// The unit's clock as the system tells it, apart from the code under test.
qint64 unitClockNow()
{
    QProcess date;
    date.start(QStringLiteral("date"), {QStringLiteral("-u"), QStringLiteral("+%s")});
    date.waitForFinished(5000);
    const auto epoch = QDateTime{QDate{2021, 6, 1}, QTime{0, 0}, Qt::UTC}.toSecsSinceEpoch();
    return date.readAllStandardOutput().trimmed().toLongLong() - epoch;
}

QString hexOf(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toHex());
}

WriteRequest timestampWrite()
{
    return {MessageId::GetParameterizationTimestamp, MessageId::SetParameterizationTimestamp,
            CustomEntry::createUInt32LE(Protocol::Timestamp::fromDateTime(WriteTime))};
}

} // namespace

class tst_ParameterWrites : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(OrvoControl::initialize(QStringLiteral("test"), nullptr));
        // The parameter history of a connected unit is asked of the web service: none runs here.
        OrvoControl::AbstractWebServiceRequest::setBaseUrl(closedPortUrl());
        m_ptyLinks = new PtyLinkPlugin{ValkornDevices::DiscoveryService::get()};
        ValkornDevices::DiscoveryService::get()->installDiscoveryPlugin(m_ptyLinks);
        QVERIFY(client());
    }

    void cleanup()
    {
        client()->stopClient();
        QVERIFY(waitForState(DtsClient::StateInitial, LinkTimeoutMs));
    }

    void orvo3Plans_data()
    {
        QTest::addColumn<QList<int>>("storedBlocks");
        QTest::addColumn<quint16>("layout");
        QTest::addColumn<QVariantList>("parameters");
        QTest::addColumn<QVector<WriteRequest>>("expected");

        const QList<int> common{1};
        QTest::newRow("one word patched little-endian")
                << common << quint16{1} << QVariantList{blockChange(0x101103, 1500)}
                << QVector<WriteRequest>{blockWrite(1, record(1, block(1), {{3, 1500}})), timestampWrite()};
        QTest::newRow("engine-speed ranges are left to the unit")
                << common << quint16{1} << QVariantList{blockChange(0x101113, 1200)}
                << QVector<WriteRequest>{blockWrite(1, record(1, block(1), {{0x13, 0xFFFF}})), timestampWrite()};
        QTest::newRow("unset layout repaired")
                << common << quint16{0xFFFF} << QVariantList{blockChange(0x101102, 7)}
                << QVector<WriteRequest>{blockWrite(1, record(1, block(1), {{1, 1}, {2, 7}})), timestampWrite()};
        QTest::newRow("unset layout repaired when the common block is not asked for")
                << QList<int>{1, 3} << quint16{0xFFFF} << QVariantList{blockChange(0x101305, 9)}
                << QVector<WriteRequest>{blockWrite(1, record(1, block(1), {{1, 1}})),
                                         blockWrite(3, record(3, block(3), {{5, 9}})), timestampWrite()};
        const auto equipmentId = change(0x50B00, 0x50C00, QStringLiteral("E-1234"));
        QTest::newRow("blocks ascending, then identity, then time stamp")
                << QList<int>{1, 3} << quint16{1}
                << QVariantList{blockChange(0x101302, 2), equipmentId, blockChange(0x101104, 4),
                                change(0x50900, 0x50A00, QStringLiteral("AB 12"))}
                << QVector<WriteRequest>{blockWrite(1, record(1, block(1), {{4, 4}})),
                                         blockWrite(3, record(3, block(3), {{2, 2}})),
                                         {MessageId::GetEquipmentId, MessageId::SetEquipmentId,
                                          CustomEntry::createString(QStringLiteral("E-1234"))},
                                         {MessageId::GetNumberPlate, MessageId::SetNumberPlate,
                                          CustomEntry::createString(QStringLiteral("AB 12"))},
                                         timestampWrite()};
        QTest::newRow("empty list writes the time stamp only")
                << common << quint16{1} << QVariantList{} << QVector<WriteRequest>{timestampWrite()};
        QTest::newRow("entries outside the block words skipped")
                << common << quint16{1}
                << QVariantList{blockChange(0x101100, 1), blockChange(0x101133, 1), blockChange(0x102100, 1)}
                << QVector<WriteRequest>{timestampWrite()};
    }

    void orvo3Plans()
    {
        QFETCH(QList<int>, storedBlocks);
        QFETCH(quint16, layout);
        QFETCH(QVariantList, parameters);
        QFETCH(QVector<WriteRequest>, expected);
        RawDataModel model;
        for (const auto number : storedBlocks)
            storeBlock(model, number, block(number, layout));

        const auto plan = Service::prepareOrvo3Writes(model, WriteTime, parameters);
        QCOMPARE(plan.errorCode, Service::NoError);
        QCOMPARE(plan.value, expected);
    }

    void orvo3Refusals_data()
    {
        QTest::addColumn<QList<int>>("storedBlocks");
        QTest::addColumn<quint16>("layout");
        QTest::addColumn<QVariantList>("parameters");
        QTest::addColumn<int>("error");

        QTest::newRow("unsupported layout") << QList<int>{1} << quint16{2} << QVariantList{blockChange(0x101102, 1)}
                                            << int{Service::UnsupportedLayoutError};
        QTest::newRow("unsupported layout, common block not asked for")
                << QList<int>{1, 2} << quint16{2} << QVariantList{blockChange(0x101202, 1)}
                << int{Service::UnsupportedLayoutError};
        // Written as all defaults, the block would reset its other 49 parameters.
        QTest::newRow("block never read") << QList<int>{1} << quint16{1} << QVariantList{blockChange(0x101402, 1)}
                                          << int{Service::InternalError};
        // Cut to one word, the text would reach the unit as 4464.
        QTest::newRow("text for a parameter word")
                << QList<int>{1} << quint16{1} << QVariantList{blockChange(0x101103, QStringLiteral("70000"))}
                << int{Service::InvalidArgumentsError};
        QTest::newRow("common block never read, layout unknown")
                << QList<int>{} << quint16{1} << QVariantList{} << int{Service::InternalError};
    }

    void orvo3Refusals()
    {
        QFETCH(QList<int>, storedBlocks);
        QFETCH(quint16, layout);
        QFETCH(QVariantList, parameters);
        QFETCH(int, error);
        RawDataModel model;
        for (const auto number : storedBlocks)
            storeBlock(model, number, block(number, layout));

        const auto plan = Service::prepareOrvo3Writes(model, WriteTime, parameters);
        QCOMPARE(int{plan.errorCode}, error);
        QVERIFY(!plan.errorMessage.isEmpty());
        QVERIFY(plan.value.isEmpty());
    }

    void orvo2Plans_data()
    {
        QTest::addColumn<QVariantList>("parameters");
        QTest::addColumn<QVector<WriteRequest>>("expected");

        const WriteRequest commit{MessageId::Invalid, MessageId::ConfigSetSyncRamToStaticFlash,
                                  CustomEntry::createRaw(QByteArray::fromHex("0001"))};
        QTest::newRow("one write per entry, then the commit")
                << QVariantList{change(0x50300, 0x50400, true), change(0x50500, 0x50600, 300)}
                << QVector<WriteRequest>{{MessageId::Value(0x503), MessageId::Value(0x504), CustomEntry::createRaw(QByteArray::fromHex("0001"))},
                                         {MessageId::Value(0x505), MessageId::Value(0x506), CustomEntry::createRaw(QByteArray::fromHex("012c"))},
                                         commit};
        QTest::newRow("entries below 4096 name their message")
                << QVariantList{change(0x503, 0x504, 2)}
                << QVector<WriteRequest>{{MessageId::Value(0x503), MessageId::Value(0x504), CustomEntry::createRaw(QByteArray::fromHex("0002"))},
                                         commit};
        QTest::newRow("unsupported value skipped")
                << QVariantList{change(0x50300, 0x50400, QVariantList{1}), change(0x50500, 0x50600, 1)}
                << QVector<WriteRequest>{{MessageId::Value(0x505), MessageId::Value(0x506), CustomEntry::createRaw(QByteArray::fromHex("0001"))},
                                         commit};
    }

    void orvo2Plans()
    {
        QFETCH(QVariantList, parameters);
        QFETCH(QVector<WriteRequest>, expected);
        const auto plan = Service::prepareOrvo2Writes(parameters);
        QCOMPARE(plan.errorCode, Service::NoError);
        QCOMPARE(plan.value, expected);
    }

    void orvo2NothingWritable()
    {
        const auto plan = Service::prepareOrvo2Writes({change(0x50300, 0x50400, QVariantList{1})});
        QCOMPARE(plan.errorCode, Service::PermissionError);
        QCOMPARE(plan.errorMessage, QStringLiteral("No modifiable parameters selected"));
        QVERIFY(plan.value.isEmpty());
    }

    // The patched block reaches the unit whole, its other words as the unit had them, then
    // the identity and the time stamp; progress follows the confirmed blocks and the end
    // arrives once, after Idle.
    void orvo3WriteReachesTheUnit()
    {
        SimEcuProcess peer;
        QVERIFY(connectOrvo3(peer, "00:1a:7d:da:72:01"));
        const auto common = client()->dataModel()->entry(Protocol::toEntryId(MessageId::ParameterGetCommon, 0))
                                    .value<CustomEntry>().rawData();
        QCOMPARE(common.size(), 100);
        peer.clearEvents();

        const auto service = Service::get();
        QSignalSpy progress{service, &Service::progressChanged};
        QSignalSpy states{service, &Service::stateChanged};
        Outcome outcome;
        const auto before = unitClockNow();
        QVERIFY(service->writeParameters({blockChange(0x101103, 1500), change(0x50B00, 0x50C00, QStringLiteral("EQ-77"))},
                                         {}, recordInto(outcome)));
        QCOMPARE(service->state(), Service::Writing);
        QTRY_COMPARE_WITH_TIMEOUT(outcome.calls, 1, CycleTimeoutMs);
        QCOMPARE(outcome.error, Service::NoError);
        QCOMPARE(service->state(), Service::Idle);

        const auto sent = requests(peer).split(QLatin1Char(' '));
        auto patched = common;
        patched[4] = '\xDC';
        patched[5] = '\x05';
        // The end comes once the block has been read back, so that a next write patches it.
        QCOMPARE(client()->dataModel()->entry(Protocol::toEntryId(MessageId::ParameterGetCommon, 0))
                         .value<CustomEntry>().rawData(), patched);
        const QString blockWrite = QStringLiteral("2e1050") + hexOf(QByteArray(1, '\x01') + patched);
        const auto stampAt = sent.indexOf(QRegularExpression(QStringLiteral("^2e1277.*")));
        QVERIFY2(stampAt > 0, qPrintable(sent.join(QLatin1Char(' '))));
        const QString allSent = sent.join(QLatin1Char(' '));
        QVERIFY2(sent.indexOf(blockWrite) >= 0, qPrintable(allSent));
        QVERIFY(sent.indexOf(blockWrite) < sent.indexOf(QRegularExpression(QStringLiteral("^2e1048.*"))));
        QVERIFY(sent.indexOf(QRegularExpression(QStringLiteral("^2e1048.*"))) < stampAt);
        const auto stamp = QByteArray::fromHex(sent.at(stampAt).mid(6).toLatin1());
        QCOMPARE(stamp.size(), 4);
        const auto seconds = qFromLittleEndian<quint32>(stamp.constData());
        QVERIFY2(seconds >= before && seconds <= unitClockNow(), qPrintable(QString::number(seconds)));

        // One block: 1/2 from the start, the end back to 0 with Idle.
        QVector<double> steps;
        for (const auto &arguments : progress)
            steps.append(arguments.at(0).toDouble());
        QCOMPARE(steps, (QVector<double>{0.5, 0.0}));
    }

    void orvo3RejectionNamesTheParameters()
    {
        SimEcuProcess peer;
        QVERIFY(connectOrvo3(peer, "00:1a:7d:da:72:02"));
        peer.command({{"cmd", "reject-parameters"}, {"block", 1}, {"parameters", QJsonArray{3}}});
        QVERIFY(peer.sync());

        Outcome outcome;
        QVERIFY(Service::get()->writeParameters({blockChange(0x101103, 1500)}, WriteTime, recordInto(outcome)));
        QTRY_COMPARE_WITH_TIMEOUT(outcome.calls, 1, CycleTimeoutMs);
        QCOMPARE(outcome.error, Service::ValidationError);
        QCOMPARE(outcome.ids, QVector<int>{0x101103});
    }

    // The unit refuses the second block: nothing after it reaches the unit (no identity, no
    // time stamp), the unit keeps exactly what came before the refusal, and the caller
    // learns which values were written and which were not.
    void orvo3RefusedBlockEndsThePlan()
    {
        SimEcuProcess peer;
        QVERIFY(connectOrvo3(peer, "00:1a:7d:da:72:04"));
        QVERIFY(hasBlock(4));
        const auto before = storedDids(peer);
        peer.command({{"cmd", "rule"}, {"service", 0x2E}, {"prefix", "2e105004"}, {"action", "nrc"}, {"nrc", 0x22}});
        QVERIFY(peer.sync());
        peer.clearEvents();

        Outcome outcome;
        QVERIFY(Service::get()->writeParameters({blockChange(0x101103, 1500), blockChange(0x101402, 2),
                                                 change(0x50B00, 0x50C00, QStringLiteral("EQ-5"))},
                                                WriteTime, recordInto(outcome)));
        QTRY_COMPARE_WITH_TIMEOUT(outcome.calls, 1, CycleTimeoutMs);
        QCOMPARE(outcome.error, Service::GenericError);
        QCOMPARE(outcome.ids, (QVector<int>{0x101402, 0x50B00}));
        QVERIFY2(outcome.text.contains(QLatin1String("Written to the control unit: 0x101103 (ParameterCommonEngineSpeedIdle).")), qPrintable(outcome.text));
        QCOMPARE(Service::get()->state(), Service::Idle);
        QCOMPARE(writesSent(peer, 8), (QStringList{"2e105001", "2e105004"}));

        const auto after = storedDids(peer);
        auto common = QByteArray::fromHex(before.value("0x1011").toLatin1());
        common[4] = '\xDC';
        common[5] = '\x05';
        QCOMPARE(after.value("0x1011"), hexOf(common));
        for (const auto *did : {"0x1014", "0x1008", "0x1021"})
            QCOMPARE(after.value(QLatin1String(did)), before.value(QLatin1String(did)));
    }

    void orvo2RefusedEntryEndsThePlan()
    {
        SimEcuProcess peer;
        QVERIFY(connectOrvo2(peer));
        const auto before = storedDids(peer);
        peer.command({{"cmd", "rule"}, {"service", 0x2E}, {"did", 0x50C}, {"action", "nrc"}, {"nrc", 0x22}});
        QVERIFY(peer.sync());
        peer.clearEvents();

        Outcome outcome;
        QVERIFY(Service::get()->writeParameters({change(0x50900, 0x50A00, QStringLiteral("QV-9")),
                                                 change(0x50B00, 0x50C00, QStringLiteral("EQ-4")),
                                                 change(0x50900, 0x50A00, QStringLiteral("QV-10"))},
                                                {}, recordInto(outcome)));
        QTRY_COMPARE_WITH_TIMEOUT(outcome.calls, 1, CycleTimeoutMs);
        QCOMPARE(outcome.error, Service::GenericError);
        QCOMPARE(outcome.ids, (QVector<int>{0x50B00, 0x50900}));
        QVERIFY2(outcome.text.contains(QLatin1String("the commit to flash")), qPrintable(outcome.text));
        QCOMPARE(Service::get()->state(), Service::Idle);
        // No commit: the unit's flash keeps what it had.
        QCOMPARE(writesSent(peer, 6), (QStringList{"2e050a", "2e050c"}));
        const auto after = storedDids(peer);
        QCOMPARE(after.value("0x0509"), hexOf("QV-9        "));
        QCOMPARE(after.value("0x050b"), before.value("0x050b"));
        QVERIFY(!after.contains(QLatin1String("0x0900")));
    }

    // Success only once the unit reads back what was written; a difference names the value.
    void readBackThatDiffersIsAFailure_data()
    {
        QTest::addColumn<bool>("orvo3");
        QTest::addColumn<QVariantList>("parameters");
        QTest::addColumn<QJsonObject>("rule");
        QTest::addColumn<QVector<int>>("ids");
        QTest::addColumn<QString>("named");

        auto readRule = [](int did, const QString &reply) {
            return QJsonObject{{"cmd", "rule"}, {"service", 0x22}, {"did", did}, {"action", "reply"}, {"data", reply}, {"times", 1}};
        };
        QTest::newRow("Orvo3 block keeps the old word")
                << true << QVariantList{blockChange(0x101103, 1500), blockChange(0x101104, 1000)}
                << readRule(0x1011, QStringLiteral("621011") + hexOf(orvo3CommonBlock({{4, 1000}})))
                << QVector<int>{0x101103} << QStringLiteral("ParameterCommon");
        QTest::newRow("Orvo3 time stamp refused")
                << true << QVariantList{blockChange(0x101103, 1500)}
                << QJsonObject{{"cmd", "rule"}, {"service", 0x22}, {"did", 0x1021}, {"action", "nrc"}, {"nrc", 0x31}, {"times", 1}}
                << QVector<int>{} << QStringLiteral("time stamp");
        QTest::newRow("Orvo2 number plate differs")
                << false << QVariantList{change(0x50900, 0x50A00, QStringLiteral("QV-9"))}
                << readRule(0x509, QStringLiteral("620509") + hexOf("QV-8        "))
                << QVector<int>{0x50900} << QStringLiteral("ConfigGetNumberPlate");
    }

    void readBackThatDiffersIsAFailure()
    {
        QFETCH(bool, orvo3);
        QFETCH(QVariantList, parameters);
        QFETCH(QJsonObject, rule);
        QFETCH(QVector<int>, ids);
        QFETCH(QString, named);
        SimEcuProcess peer;
        QVERIFY(orvo3 ? connectOrvo3(peer, "00:1a:7d:da:72:06") : connectOrvo2(peer));
        peer.command(rule);
        QVERIFY(peer.sync());

        Outcome outcome;
        QVERIFY(Service::get()->writeParameters(parameters, WriteTime, recordInto(outcome)));
        QTRY_COMPARE_WITH_TIMEOUT(outcome.calls, 1, CycleTimeoutMs);
        QCOMPARE(outcome.error, Service::GenericError);
        QCOMPARE(outcome.ids, ids);
        QVERIFY2(outcome.text.contains(named), qPrintable(outcome.text));
        QCOMPARE(Service::get()->state(), Service::Idle);
    }

    // A unit that reports no body type has had only its common block read: the block to
    // patch is read first, then written with its other words as the unit holds them.
    void unreadBlockIsReadBeforeTheWrite()
    {
        SimEcuProcess peer;
        const auto common = orvo3CommonBlock({{2, 0}});
        QVERIFY(connectOrvo3(peer, "00:1a:7d:da:72:07",
                             {{"cmd", "set-did"}, {"did", 0x1011}, {"data", hexOf(common)}}));
        QVERIFY(client()->dataModel()->entry(Protocol::toEntryId(MessageId::Value(0x1014), 0)).value<CustomEntry>().rawData().isEmpty());
        peer.clearEvents();

        Outcome outcome;
        QVERIFY(Service::get()->writeParameters({blockChange(0x101402, 2)}, WriteTime, recordInto(outcome)));
        QTRY_COMPARE_WITH_TIMEOUT(outcome.calls, 1, CycleTimeoutMs);
        QCOMPARE(outcome.error, Service::NoError);
        const auto sent = requests(peer);
        QVERIFY2(sent.indexOf(QLatin1String("221014")) >= 0 && sent.indexOf(QLatin1String("221014")) < sent.indexOf(QLatin1String("2e105004")),
                 qPrintable(sent));
        QCOMPARE(storedDids(peer).value("0x1014"), hexOf(orvo3Block(4, {{2, 2}})));
    }

    // A read-ahead while a write runs leaves the service Writing: Idle comes with the end
    // of the write, not with the end of the download.
    void downloadDuringAWriteKeepsTheWriteState()
    {
        SimEcuProcess peer;
        QVERIFY(connectOrvo3(peer, "00:1a:7d:da:72:08"));
        peer.command({{"cmd", "rule"}, {"service", 0x2E}, {"did", 0x1050}, {"action", "delay"}, {"delay_ms", 500}});
        QVERIFY(peer.sync());
        const auto service = Service::get();
        // The history asked for when the unit connected has been answered.
        QTRY_COMPARE_WITH_TIMEOUT(service->state(), Service::Idle, CycleTimeoutMs);
        QStringList seen;
        const auto watch = connect(service, &Service::stateChanged, this, [&seen](Service::State state) {
            seen.append(QString::fromLatin1(QMetaEnum::fromType<Service::State>().valueToKey(state)));
        });
        Outcome outcome;
        QVERIFY(service->writeParameters({blockChange(0x101103, 1500)}, WriteTime, recordInto(outcome)));
        service->readParametersFromCloud(QStringList{QStringLiteral("EQ-1")});
        QCOMPARE(service->state(), Service::Writing);
        QTRY_COMPARE_WITH_TIMEOUT(outcome.calls, 1, CycleTimeoutMs);
        QCOMPARE(outcome.error, Service::NoError);
        disconnect(watch);
        QCOMPARE(seen, (QStringList{"Writing", "Idle"}));
    }

    // A second write would share the queue and take the first one's end for its own.
    void orvo3SecondWriteWhileOneRunsIsRefused()
    {
        SimEcuProcess peer;
        QVERIFY(connectOrvo3(peer, "00:1a:7d:da:72:03"));
        Outcome first;
        Outcome second;
        QVERIFY(Service::get()->writeParameters({blockChange(0x101103, 1500)}, WriteTime, recordInto(first)));
        QVERIFY(!Service::get()->writeParameters({blockChange(0x101104, 1)}, WriteTime, recordInto(second)));
        QCOMPARE(second.calls, 1);
        QCOMPARE(second.error, Service::GenericError);
        QCOMPARE(Service::get()->state(), Service::Writing);
        QTRY_COMPARE_WITH_TIMEOUT(first.calls, 1, CycleTimeoutMs);
        QCOMPARE(first.error, Service::NoError);
        QCOMPARE(requests(peer).count(QStringLiteral("2e1050")), 1);
    }

    // The connection ends while the unit still works on the block: the write ends once, as a
    // failure, and the rest of the plan never reaches the unit.
    void stoppingMidWriteEndsTheWrite()
    {
        SimEcuProcess peer;
        QVERIFY(connectOrvo3(peer, "00:1a:7d:da:72:05"));
        peer.command({{"cmd", "rule"}, {"service", 0x2E}, {"did", 0x1050}, {"action", "delay"}, {"delay_ms", 100}});
        QVERIFY(peer.sync());
        Outcome outcome;
        QVERIFY(Service::get()->writeParameters({blockChange(0x101103, 1500)}, WriteTime, recordInto(outcome)));
        // Stopped once the unit has the block, before it answers.
        QTRY_VERIFY_WITH_TIMEOUT(requests(peer).contains(QStringLiteral("2e1050")), CycleTimeoutMs);
        client()->stopClient();
        QTRY_COMPARE_WITH_TIMEOUT(outcome.calls, 1, CycleTimeoutMs);
        QCOMPARE(outcome.error, Service::GenericError);
        QVERIFY(waitForState(DtsClient::StateInitial, LinkTimeoutMs));
        QVERIFY(!requests(peer).contains(QStringLiteral("2e1277")));
    }

    void orvo2WritesEachEntryThenCommits()
    {
        SimEcuProcess peer;
        QVERIFY(connectOrvo2(peer));
        QSignalSpy written{client(), &DtsClient::parametersWritten};
        Outcome outcome;
        QVERIFY(Service::get()->writeParameters({change(0x50900, 0x50A00, QStringLiteral("QV-9")),
                                                 change(0x50B00, 0x50C00, QStringLiteral("EQ-2"))},
                                                {}, recordInto(outcome)));
        QVERIFY(written.wait(CycleTimeoutMs));
        QStringList writes;
        for (const auto &request : requests(peer).split(QLatin1Char(' '))) {
            if (request.startsWith(QLatin1String("2e")))
                writes.append(request.left(6));
        }
        QCOMPARE(writes, (QStringList{"2e050a", "2e050c", "2e0900"}));
        QVERIFY(requests(peer).contains(QStringLiteral("2e09000001")));
        // The confirmed commit ends the write: the service does not stay Writing, and the
        // caller learns that the plan went through.
        QTRY_COMPARE_WITH_TIMEOUT(Service::get()->state(), Service::Idle, CycleTimeoutMs);
        QCOMPARE(outcome.calls, 1);
        QCOMPARE(outcome.error, Service::NoError);
    }

    // The screens show success only for a plan that ended without error.
    void orvo2RefusedWriteIsAFailure()
    {
        SimEcuProcess peer;
        QVERIFY(connectOrvo2(peer));
        peer.command({{"cmd", "rule"}, {"service", 0x2E}, {"did", 0x50C}, {"action", "nrc"}, {"nrc", 0x22}});
        QVERIFY(peer.sync());
        Outcome outcome;
        QVERIFY(Service::get()->writeParameters({change(0x50B00, 0x50C00, QStringLiteral("EQ-3"))}, {},
                                                recordInto(outcome)));
        QTRY_COMPARE_WITH_TIMEOUT(outcome.calls, 1, CycleTimeoutMs);
        QCOMPARE(outcome.error, Service::GenericError);
        QVERIFY(!outcome.text.isEmpty());
        QCOMPARE(Service::get()->state(), Service::Idle);
    }

private:
    // The writes the unit received, each cut to its first characters.
    static QStringList writesSent(SimEcuProcess &peer, int characters)
    {
        QStringList writes;
        for (const auto &request : requests(peer).split(QLatin1Char(' '))) {
            if (request.startsWith(QLatin1String("2e")))
                writes.append(request.left(characters));
        }
        return writes;
    }

    static bool hasBlock(int number)
    {
        const auto entry = Protocol::toEntryId(static_cast<MessageId::Value>(0x1010 + number), 0);
        if (client()->dataModel()->entry(entry).value<CustomEntry>().rawData().size() == 100)
            return true;
        return runCycle() && client()->dataModel()->entry(entry).value<CustomEntry>().rawData().size() == 100;
    }

    // A block of orvo3.json with the words given.
    static QByteArray orvo3Block(int number, const QMap<int, quint16> &words)
    {
        QFile file{unitTable("orvo3.json")};
        if (!file.open(QIODevice::ReadOnly))
            return {};
        const auto dids = QJsonDocument::fromJson(file.readAll()).object().value("dids").toObject();
        const auto did = QStringLiteral("0x%1").arg(0x1010 + number, 4, 16, QLatin1Char('0'));
        return record(number, QByteArray::fromHex(dids.value(did).toString().toLatin1()), words).mid(1);
    }

    static QByteArray orvo3CommonBlock(const QMap<int, quint16> &words) { return orvo3Block(1, words); }

    bool connectOrvo2(SimEcuProcess &peer)
    {
        const auto terminal = startSerialUnit(peer, "orvo2", "orvo2.json");
        const auto device = DeviceInfo::forSerialPort(terminal, QStringLiteral("Simulated unit"), DeviceInfo::FtdiVendor);
        if (terminal.isEmpty() || !connectTo(device) || !runCycle())
            return false;
        peer.clearEvents();
        return client()->diagnosticsProtocol() == Protocol::DiagnosticsProtocol::Orvo2;
    }

    // Connected, with the common block read by a first cycle; the command goes to the unit
    // before the connection.
    bool connectOrvo3(SimEcuProcess &peer, const char *address, const QJsonObject &command = {})
    {
        const auto terminal = startSerialUnit(peer, "orvo3", "orvo3.json");
        if (terminal.isEmpty())
            return false;
        if (!command.isEmpty()) {
            peer.command(command);
            if (!peer.sync())
                return false;
        }
        const auto device = truckDevice(QLatin1String(address), DeviceInfo::Orvo3ControlUnit);
        m_ptyLinks->route(device.id(), terminal);
        const auto connected = connectTo(device) && runCycle();
        m_ptyLinks->route(device.id(), {});
        return connected && client()->diagnosticsProtocol() == Protocol::DiagnosticsProtocol::Orvo3;
    }

    PtyLinkPlugin *m_ptyLinks = nullptr;
};

QTEST_MAIN(tst_ParameterWrites)
#include "tst_parameterwrites.moc"
