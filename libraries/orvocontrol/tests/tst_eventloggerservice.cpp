// The event-logger service: its queue and states against a scripted unit behind the send
// function (answers posted from a worker thread, as the tester library's are), and the whole
// road through the client and the tester library to the simulated unit on a virtual CAN bus.
#include "dtsclienttesting.h"
#include "eventdatabase.h"
#include "eventloggerservice.h"
#include "eventmodel.h"
#include "historyeventmodel.h"
#include "orvocontrol.h"
#include "simulatedtruck.h"

#include "canlibvirtual.h"
#include "productaddress.h"

#include <QDir>
#include <QJsonArray>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <functional>
#include <memory>

using namespace OrvoControl::EventLogger;
using namespace DtsClientTesting;

namespace {

constexpr int ReadTimeoutMs = 5000;

QByteArray little(quint64 value, int length)
{
    QByteArray bytes;
    for (int i = 0; i < length; ++i)
        bytes.append(char(value >> (8 * i)));
    return bytes;
}

// A history record of the built-in database: stamp, event_ID, Timestamp, Address, Counter.
QByteArray historyRecord(quint16 sourceId, quint64 sourceTimestamp, quint32 address, quint32 counter,
                         quint64 stamp = 0)
{
    return little(stamp, 5) + little(sourceId, 2) + little(sourceTimestamp, 5) + little(address, 3)
           + little(counter, 4);
}

// An EID_ECU_FW_STARTUP record: 5-byte stamp, a 32-bit time, a 32-bit counter.
QByteArray startupRecord(quint32 time, quint32 counter)
{
    return little(1000, 5) + little(time, 4) + little(counter, 4);
}

QByteArray part(quint8 job, quint16 eventId, quint32 total, quint32 index, const QByteArray &data)
{
    return QByteArray{1, char(job)} + char(0x01) + little(eventId, 2) + little(total, 4) + little(index, 4) + data;
}

QList<QByteArray> readout(quint8 job, quint16 eventId, const QList<QByteArray> &records)
{
    QList<QByteArray> parts;
    for (int i = 0; i < records.size(); ++i)
        parts.append(part(job, eventId, quint32(records.size()), quint32(i), records.at(i)));
    return parts;
}

const QByteArray StatusV1 = QByteArray::fromHex("2c0201000000");

// A unit with protocol version 1 and these history records, oldest first; a read of the
// last n entries gets the newest n.
std::function<QList<QByteArray>(const QByteArray &)> historyOf(const QList<QByteArray> &records)
{
    return [records](const QByteArray &request) -> QList<QByteArray> {
        if (request == QByteArray::fromHex("2c"))
            return {StatusV1};
        const auto lastN = int(quint8(request.at(3)) | quint8(request.at(4)) << 8);
        return readout(0x0E, 1, lastN == 0 ? records : records.mid(qMax(0, int(records.size()) - lastN)));
    };
}

// The unit behind the send function: records each request and posts the transmit
// confirmation and its scripted answers from a worker thread.
struct ScriptedUnit
{
    QList<QByteArray> requests;
    std::function<QList<QByteArray>(const QByteArray &)> answer = [](const QByteArray &) {
        return QList<QByteArray>{};
    };

    void attach(Service *service)
    {
        service->registerIsoTpTxFunction([this, service](unsigned char *data, unsigned short length) {
            const QByteArray request{reinterpret_cast<const char *>(data), int(length)};
            requests.append(request);
            const auto replies = answer(request);
            std::unique_ptr<QThread> worker{QThread::create([service, replies] {
                QMetaObject::invokeMethod(service, [service] { service->onRequestTransmitted(true); },
                                          Qt::QueuedConnection);
                for (const auto &reply : replies)
                    QMetaObject::invokeMethod(service, [service, reply] { service->onReplyReceived(reply); },
                                              Qt::QueuedConnection);
            })};
            worker->start();
            worker->wait();
            return true;
        });
    }
};

// The Orvo3 truck of the demo example.
ValkornDevices::DeviceInfo demoTruck()
{
    ValkornDevices::Demo::SimulatedTruck truck;
    truck.setAddress(QStringLiteral("f2:0b:ad:07:22:02"));
    truck.setControllerType(ValkornDevices::DeviceInfo::Orvo3ControlUnit);
    truck.setStructureId(ValkornDevices::DeviceInfo::TipperZNT);
    truck.setEquipmentId(QStringLiteral("orvo3 demo"));
    return truck.deviceInfo();
}

ValkornDevices::DeviceInfo truck(const QString &equipmentNumber)
{
    return ValkornDevices::DeviceInfo::forCanChannel({1, 2, 0}, ValkornDevices::DeviceInfo::Orvo3ControlUnit,
                                                     ValkornDevices::DeviceInfo::DiagnosticsProtocol, 0, 0,
                                                     equipmentNumber, {}, {});
}

// The simulated Orvo3 unit on the virtual CAN channel, and the device it is to the client.
bool startUnit(SimEcuProcess &peer, int channel)
{
    return !peer.start({QStringLiteral("--can"), QString::number(channel), QStringLiteral("--canlib"),
                        QDir(toolFolder()).filePath(QStringLiteral("libcanlib.so")), QStringLiteral("--unit"),
                        unitTable("orvo3.json")})
                .isEmpty();
}

ValkornDevices::DeviceInfo simulatedUnit(int channel)
{
    return ValkornDevices::DeviceInfo::forCanChannel(
        {0, 0, channel}, ValkornDevices::DeviceInfo::Orvo3ControlUnit, ValkornDevices::DeviceInfo::DiagnosticsProtocol,
        ValkornDevices::DeviceInfo::UnknownStructure, ValkornDevices::DeviceInfo::UnknownVendor,
        QStringLiteral("SIM-EQ"), {}, {});
}

Service *service()
{
    return Service::get();
}

EventKey keyOfRow(int row)
{
    const auto model = service()->historyEventModel();
    return model->data(model->index(row), HistoryEventModel::EventKeyRole).value<EventKey>();
}

QList<EventKey> historyKeys()
{
    QList<EventKey> keys;
    for (int row = 0; row < service()->historyEventModel()->rowCount(); ++row)
        keys.append(keyOfRow(row));
    return keys;
}

int sourceStatus(int row)
{
    const auto model = service()->historyEventModel();
    return model->data(model->index(row), HistoryEventModel::SourceEventStatusRole).toInt();
}

bool waitForIdle(int timeoutMs = ReadTimeoutMs)
{
    return QTest::qWaitFor([] { return service()->state() != ServiceState::RequestInProgress; }, timeoutMs);
}

} // namespace

class TestEventLoggerService : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void connectReadsStatusThenHistory();
    void statusOutcomes_data();
    void statusOutcomes();
    void historyOutcomes_data();
    void historyOutcomes();
    void repeatedTimestampsKeepEveryRow();
    void readingAgainKeepsTheRows();
    void oversizedReadoutEndsAtItsFirstPart_data();
    void oversizedReadoutEndsAtItsFirstPart();
    void sourceRead_data();
    void sourceRead();
    void failedSourceReadIsReadAgain();
    void undecodableEventIsSkipped();
    void leftoverPartsGoToNextTask();
    void leftoverPartsAfterAnotherReplyAreDropped_data();
    void leftoverPartsAfterAnotherReplyAreDropped();
    void resetDuringReadEndsEverything();
    void replyWithoutTaskIsIgnored();
    void demoTruckKeepsNoEventLog();

    void simulatedUnitOverCan();
    void undecodableHistoryOverCan();

private:
    ScriptedUnit m_unit;
    int m_canChannel = -1;
};

void TestEventLoggerService::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Q.V.Valkorn"));
    QCoreApplication::setApplicationName(QStringLiteral("Vavudurovav Avadoze"));
    QVERIFY(OrvoControl::initialize(QStringLiteral("test"), nullptr));
    QVERIFY(service());
    QVERIFY(service()->eventDatabase()->eventDefinition(25));
    m_canChannel = vbusReserveChannel(60000);
    QVERIFY2(m_canChannel >= 0, "no free virtual CAN channel");
}

void TestEventLoggerService::init()
{
    m_unit = {};
    m_unit.answer = [](const QByteArray &request) -> QList<QByteArray> {
        if (request == QByteArray::fromHex("2c"))
            return {StatusV1};
        return {QByteArray::fromHex("0e02")};
    };
    service()->reset();
    m_unit.attach(service());
}

void TestEventLoggerService::cleanup()
{
    service()->reset();
    // Answers the worker posted after the test had what it needed reach no later test.
    QCoreApplication::processEvents();
}

// Connecting sends the status request at once, then the history read of all entries; each
// part adds a row and moves the progress.
void TestEventLoggerService::connectReadsStatusThenHistory()
{
    const QList<QByteArray> records{historyRecord(25, 10, 0x1000, 1, 100), historyRecord(25, 20, 0x1010, 2, 200),
                                    historyRecord(25, 30, 0x1020, 3, 300), historyRecord(25, 40, 0x1030, 4, 400)};
    m_unit.answer = historyOf(records);
    QSignalSpy states{service(), &Service::stateChanged};
    QList<double> progress;
    const QObject watcher;
    connect(service(), &Service::progressChanged, &watcher, [&progress] { progress.append(service()->progress()); });

    service()->connectToDevice(truck(QStringLiteral("EQ1")));
    QCOMPARE(m_unit.requests, QList<QByteArray>{QByteArray::fromHex("2c")});
    QCOMPARE(states.size(), 2);
    QCOMPARE(states.at(0).at(0).value<ServiceState::Value>(), ServiceState::GettingProtocolVersion);
    QCOMPARE(states.at(1).at(0).value<ServiceState::Value>(), ServiceState::RequestInProgress);

    QTRY_COMPARE_WITH_TIMEOUT(service()->state(), ServiceState::Ready, ReadTimeoutMs);
    QCOMPARE(m_unit.requests.value(1), QByteArray::fromHex("0e01000000"));
    QCOMPARE(service()->protocolVersion(), ProtocolVersion::Orvo3_V1);
    QCOMPARE(service()->historyEventModel()->rowCount(), 4);
    QCOMPARE(keyOfRow(0).equipmentNumber, QStringLiteral("EQ1"));
    const QList<double> fractions{0.25, 0.5, 0.75, 1.0};
    QList<double> seen;
    for (const auto value : progress) {
        if (value > 0)
            seen.append(value);
    }
    QCOMPARE(seen, fractions);
    QCOMPARE(service()->progress(), -1.0);
}

void TestEventLoggerService::statusOutcomes_data()
{
    QTest::addColumn<QList<QByteArray>>("replies");
    QTest::addColumn<int>("version");
    QTest::addColumn<ServiceState::Value>("state");
    QTest::addColumn<int>("requests");
    QTest::addColumn<QString>("reason");

    QTest::newRow("unsupported version") << QList<QByteArray>{QByteArray::fromHex("2c0202000000")} << 2
                                         << ServiceState::NotSupportedProtocolVersion << 1 << QString{};
    QTest::newRow("corrupted reply") << QList<QByteArray>{QByteArray::fromHex("2c02")} << int(ProtocolVersion::Unknown)
                                     << ServiceState::RequestFailed << 1
                                     << QStringLiteral("The control unit's answer could not be read.");
    QTest::newRow("no reply") << QList<QByteArray>{} << int(ProtocolVersion::Unknown) << ServiceState::RequestFailed
                              << 1 << QStringLiteral("The control unit did not answer in time.");
}

// Anything but a supported version reads nothing and stays visible, rather than an empty
// history that looks complete.
void TestEventLoggerService::statusOutcomes()
{
    QFETCH(QList<QByteArray>, replies);
    QFETCH(int, version);
    QFETCH(ServiceState::Value, state);
    QFETCH(int, requests);
    QFETCH(QString, reason);
    m_unit.answer = [replies](const QByteArray &) { return replies; };

    service()->connectToDevice(truck(QStringLiteral("EQ1")));
    QVERIFY(waitForIdle());
    QCOMPARE(service()->state(), state);
    QCOMPARE(int(service()->protocolVersion()), version);
    QCOMPARE(m_unit.requests.size(), requests);
    // What the user is told of a failed read: why it failed.
    QCOMPARE(service()->failureReason(), reason);

    // A later request runs and leaves the same verdict behind; a new connect starts afresh.
    service()->readAllEntriesOfSingleEvent(25);
    QVERIFY(waitForIdle());
    QCOMPARE(service()->state(), state);
    m_unit.answer = [](const QByteArray &request) -> QList<QByteArray> {
        return request == QByteArray::fromHex("2c") ? QList<QByteArray>{StatusV1} : QList<QByteArray>{QByteArray::fromHex("0e02")};
    };
    service()->connectToDevice(truck(QStringLiteral("EQ1")));
    QTRY_COMPARE_WITH_TIMEOUT(service()->state(), ServiceState::Ready, ReadTimeoutMs);
    QCOMPARE(service()->failureReason(), QString{});
}

void TestEventLoggerService::historyOutcomes_data()
{
    QTest::addColumn<QList<QByteArray>>("parts");
    QTest::addColumn<ServiceState::Value>("state");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<QString>("reason");

    const auto unreadable = QStringLiteral("The control unit's answer could not be read.");
    const auto good = readout(0x0E, 1, {historyRecord(25, 1, 0x10, 1), historyRecord(25, 2, 0x20, 2)});
    QTest::newRow("no entries") << QList<QByteArray>{QByteArray::fromHex("0e02")} << ServiceState::Ready << 0
                                << QString{} << QString{};
    QTest::newRow("error reply") << QList<QByteArray>{QByteArray::fromHex("0e03")} << ServiceState::RequestFailed << 0
                                 << QString{} << QStringLiteral("The control unit refused the request.");
    QTest::newRow("parts out of order") << QList<QByteArray>{good.at(1), good.at(0)} << ServiceState::RequestFailed
                                        << 0 << QString{} << unreadable;
    QTest::newRow("unknown source skipped")
        << readout(0x0E, 1, {historyRecord(25, 1, 0x10, 1), historyRecord(999, 2, 0x20, 2)}) << ServiceState::Ready
        << 1 << QStringLiteral("Skipped 1 of 2 history entries that could not be decoded") << QString{};
    // A unit of another record layout, or whose events the database lacks, has a history
    // that we cannot show; that is no empty history.
    QTest::newRow("no entry decodes")
        << readout(0x0E, 1, {historyRecord(999, 1, 0x10, 1), historyRecord(25, 2, 0x20, 2).left(18)})
        << ServiceState::RequestFailed << 0 << QStringLiteral("None of the 2 history entries could be decoded")
        << QStringLiteral("None of the event log's entries could be decoded.");
}

void TestEventLoggerService::historyOutcomes()
{
    QFETCH(QList<QByteArray>, parts);
    QFETCH(ServiceState::Value, state);
    QFETCH(int, rows);
    QFETCH(QString, warning);
    QFETCH(QString, reason);
    m_unit.answer = [parts](const QByteArray &request) -> QList<QByteArray> {
        return request == QByteArray::fromHex("2c") ? QList<QByteArray>{StatusV1} : parts;
    };
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));

    service()->connectToDevice(truck(QStringLiteral("EQ1")));
    QTRY_VERIFY_WITH_TIMEOUT(m_unit.requests.size() == 2 && service()->state() != ServiceState::RequestInProgress,
                             ReadTimeoutMs);
    QCOMPARE(service()->state(), state);
    QCOMPARE(service()->historyEventModel()->rowCount(), rows);
    QCOMPARE(service()->failureReason(), reason);
}

// History records carry no counter; two with one time stamp are both kept.
void TestEventLoggerService::repeatedTimestampsKeepEveryRow()
{
    const auto parts = readout(0x0E, 1, {historyRecord(25, 5, 0x10, 1, 700), historyRecord(25, 5, 0x20, 2, 700)});
    m_unit.answer = [parts](const QByteArray &request) -> QList<QByteArray> {
        return request == QByteArray::fromHex("2c") ? QList<QByteArray>{StatusV1} : parts;
    };
    QTest::ignoreMessage(QtWarningMsg, "History entry 1 repeats the time stamp 700 ms of an earlier entry; keeping both");
    service()->connectToDevice(truck(QStringLiteral("EQ1")));
    QTRY_COMPARE_WITH_TIMEOUT(service()->historyEventModel()->rowCount(), 2, ReadTimeoutMs);
    QVERIFY(!(keyOfRow(0) == keyOfRow(1)));
}

// The screen connects each time it opens, and a read of the last entries names entries the
// model already has: they stay one row each, also where two records are alike in all.
void TestEventLoggerService::readingAgainKeepsTheRows()
{
    const QList<QByteArray> records{historyRecord(25, 1, 0x10, 1, 100), historyRecord(25, 2, 0x20, 2, 200),
                                    historyRecord(25, 2, 0x20, 2, 200), historyRecord(25, 3, 0x30, 3, 300)};
    m_unit.answer = historyOf(records);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression{QStringLiteral("repeats the time stamp 200 ms")});
    service()->connectToDevice(truck(QStringLiteral("EQ1")));
    QTRY_COMPARE_WITH_TIMEOUT(service()->historyEventModel()->rowCount(), 4, ReadTimeoutMs);
    QVERIFY(waitForIdle());
    const auto keys = historyKeys();

    for (const int lastN : {2, 3, 2}) {
        if (lastN == 3)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression{QStringLiteral("repeats the time stamp 200 ms")});
        service()->fetchHistory(quint16(lastN));
        QVERIFY(waitForIdle());
        QCOMPARE(historyKeys(), keys);
    }
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression{QStringLiteral("repeats the time stamp 200 ms")});
    service()->connectToDevice(truck(QStringLiteral("EQ1")));
    QTRY_COMPARE_WITH_TIMEOUT(m_unit.requests.size(), 7, ReadTimeoutMs);
    QVERIFY(waitForIdle());
    QCOMPARE(service()->state(), ServiceState::Ready);
    QCOMPARE(historyKeys(), keys);
}

void TestEventLoggerService::oversizedReadoutEndsAtItsFirstPart_data()
{
    QTest::addColumn<int>("asked");
    QTest::addColumn<quint32>("announced");
    // The history record is 19 bytes; the event memory has 24-bit addresses.
    QTest::newRow("more than the event memory holds") << 0 << quint32(0x1000000 / 19 + 1);
    QTest::newRow("the most a read-out can announce") << 0 << quint32(0xFFFFFFFF);
    QTest::newRow("more than asked for") << 2 << quint32(3);
}

// A unit that announces more parts than there can be does not make us collect them.
void TestEventLoggerService::oversizedReadoutEndsAtItsFirstPart()
{
    QFETCH(int, asked);
    QFETCH(quint32, announced);
    const auto record = historyRecord(25, 1, 0x10, 1);
    m_unit.answer = [&](const QByteArray &) {
        return QList<QByteArray>{part(0x0E, 1, announced, 0, record), part(0x0E, 1, announced, 1, record)};
    };
    QList<double> progress;
    const QObject watcher;
    connect(service(), &Service::progressChanged, &watcher, [&progress] { progress.append(service()->progress()); });

    service()->fetchHistory(quint16(asked));
    QVERIFY(waitForIdle());
    QCOMPARE(service()->state(), ServiceState::RequestFailed);
    QCOMPARE(service()->historyEventModel()->rowCount(), 0);
    QVERIFY2(std::none_of(progress.begin(), progress.end(), [](double value) { return value > 0; }),
             "a part of the read-out was taken");
}

void TestEventLoggerService::sourceRead_data()
{
    QTest::addColumn<QByteArray>("memory");
    QTest::addColumn<SourceEventStatus::Value>("status");
    QTest::addColumn<int>("events");

    const auto matching = startupRecord(5, 3);
    QTest::newRow("matching") << QByteArray::fromHex("0202") + matching << SourceEventStatus::Ready << 1;
    QTest::newRow("counter mismatch") << QByteArray::fromHex("0202") + startupRecord(5, 4)
                                      << SourceEventStatus::Unavailable << 0;
    QTest::newRow("short block") << QByteArray::fromHex("0202") + matching.left(12) << SourceEventStatus::FailedToLoad
                                 << 0;
    QTest::newRow("long block") << QByteArray::fromHex("0202") + matching + char(0) << SourceEventStatus::FailedToLoad
                                << 0;
    QTest::newRow("error reply") << QByteArray::fromHex("02") << SourceEventStatus::FailedToLoad << 0;
}

void TestEventLoggerService::sourceRead()
{
    QFETCH(QByteArray, memory);
    QFETCH(SourceEventStatus::Value, status);
    QFETCH(int, events);
    const auto parts = readout(0x0E, 1, {historyRecord(25, 1, 0x123456, 3)});
    m_unit.answer = [parts, memory](const QByteArray &request) -> QList<QByteArray> {
        if (request == QByteArray::fromHex("2c"))
            return {StatusV1};
        if (request.startsWith('\x02'))
            return {memory};
        return parts;
    };
    service()->connectToDevice(truck(QStringLiteral("EQ1")));
    QTRY_COMPARE_WITH_TIMEOUT(service()->historyEventModel()->rowCount(), 1, ReadTimeoutMs);
    QVERIFY(waitForIdle());

    service()->readHistoryEventSource(keyOfRow(0));
    QCOMPARE(m_unit.requests.constLast(), QByteArray::fromHex("025634120d000000"));
    QTRY_COMPARE_WITH_TIMEOUT(sourceStatus(0), int(status), ReadTimeoutMs);
    QCOMPARE(service()->eventModel()->rowCount(), events);
    if (status == SourceEventStatus::Ready) {
        const auto model = service()->historyEventModel();
        QVERIFY(model->data(model->index(0), HistoryEventModel::SourceDataRole).isValid());
    }

    // Ready and Unavailable are final: selecting the row again sends nothing.
    const auto sent = m_unit.requests.size();
    QVERIFY(waitForIdle());
    service()->readHistoryEventSource(keyOfRow(0));
    QCOMPARE(m_unit.requests.size(), sent + (status == SourceEventStatus::FailedToLoad ? 1 : 0));
}

void TestEventLoggerService::failedSourceReadIsReadAgain()
{
    const auto parts = readout(0x0E, 1, {historyRecord(25, 1, 0x40, 3)});
    int memoryReads = 0;
    m_unit.answer = [&](const QByteArray &request) -> QList<QByteArray> {
        if (request == QByteArray::fromHex("2c"))
            return {StatusV1};
        if (request.startsWith('\x02'))
            return ++memoryReads == 1 ? QList<QByteArray>{} : QList<QByteArray>{QByteArray::fromHex("0202") + startupRecord(9, 3)};
        return parts;
    };
    service()->connectToDevice(truck(QStringLiteral("EQ1")));
    QTRY_COMPARE_WITH_TIMEOUT(service()->historyEventModel()->rowCount(), 1, ReadTimeoutMs);
    QVERIFY(waitForIdle());
    service()->readHistoryEventSource(keyOfRow(0));
    QTRY_COMPARE_WITH_TIMEOUT(sourceStatus(0), int(SourceEventStatus::FailedToLoad), ReadTimeoutMs);
    service()->readHistoryEventSource(keyOfRow(0));
    QTRY_COMPARE_WITH_TIMEOUT(sourceStatus(0), int(SourceEventStatus::Ready), ReadTimeoutMs);
    QCOMPARE(memoryReads, 2);
}

// One damaged entry of a read-out hides none of the others.
void TestEventLoggerService::undecodableEventIsSkipped()
{
    const auto parts = readout(0x0C, 25, {startupRecord(1, 1), startupRecord(2, 2).left(9), startupRecord(3, 3)});
    m_unit.answer = [parts](const QByteArray &) { return parts; };
    QTest::ignoreMessage(QtWarningMsg, "Could not decode event (eventId: 25)");
    service()->readAllEntriesOfSingleEvent(25);
    QCOMPARE(m_unit.requests.value(0), QByteArray::fromHex("0c1900"));
    QTRY_COMPARE_WITH_TIMEOUT(service()->eventModel()->rowCount(), 2, ReadTimeoutMs);
}

// A read-out that ended part-way leaves parts on their way; the next task drops them instead
// of failing on them.
void TestEventLoggerService::leftoverPartsGoToNextTask()
{
    const auto history = readout(0x0E, 1, {historyRecord(25, 1, 0x10, 1), historyRecord(25, 2, 0x20, 2),
                                           historyRecord(25, 3, 0x30, 3), historyRecord(25, 4, 0x40, 4)});
    m_unit.answer = [history](const QByteArray &request) -> QList<QByteArray> {
        if (request == QByteArray::fromHex("2c"))
            return {StatusV1};
        return {};
    };
    service()->connectToDevice(truck(QStringLiteral("EQ1")));
    QTRY_COMPARE_WITH_TIMEOUT(m_unit.requests.size(), 2, ReadTimeoutMs);
    QCoreApplication::processEvents();
    service()->readAllEntriesOfSingleEvent(25);
    service()->onReplyReceived(history.at(0));
    service()->onReplyReceived(history.at(2));
    QCOMPARE(m_unit.requests.size(), 3);
    QCOMPARE(m_unit.requests.at(2), QByteArray::fromHex("0c1900"));
    QCoreApplication::processEvents();

    service()->onReplyReceived(history.at(3));
    service()->onReplyReceived(part(0x0C, 25, 1, 0, startupRecord(1, 1)));
    QVERIFY(waitForIdle());
    QCOMPARE(service()->eventModel()->rowCount(), 1);
    QCOMPARE(service()->state(), ServiceState::RequestFailed);
}

void TestEventLoggerService::leftoverPartsAfterAnotherReplyAreDropped_data()
{
    QTest::addColumn<bool>("staleLastPart");
    QTest::newRow("its last part comes late") << true;
    // A first part again is a new read-out: its later parts are not taken for the old one's.
    QTest::newRow("the unit starts over") << false;
}

// The rest of an abandoned read-out may come after replies of other jobs; it is still
// dropped, also by the task after next.
void TestEventLoggerService::leftoverPartsAfterAnotherReplyAreDropped()
{
    QFETCH(bool, staleLastPart);
    const auto history = readout(0x0E, 1, {historyRecord(25, 1, 0x10, 1), historyRecord(25, 2, 0x20, 2),
                                           historyRecord(25, 3, 0x30, 3), historyRecord(25, 4, 0x40, 4)});
    m_unit.answer = [](const QByteArray &request) -> QList<QByteArray> {
        if (request == QByteArray::fromHex("2c"))
            return {StatusV1};
        return {};
    };
    service()->connectToDevice(truck(QStringLiteral("EQ1")));
    QTRY_COMPARE_WITH_TIMEOUT(m_unit.requests.size(), 2, ReadTimeoutMs);
    QCoreApplication::processEvents();
    service()->onReplyReceived(history.at(0));
    service()->onReplyReceived(history.at(2));
    QCOMPARE(service()->state(), ServiceState::RequestFailed);

    // The status read answers before the abandoned read-out's last part arrives.
    service()->connectToDevice(truck(QStringLiteral("EQ1")));
    QTRY_COMPARE_WITH_TIMEOUT(m_unit.requests.size(), 4, ReadTimeoutMs);
    QCoreApplication::processEvents();
    QCOMPARE(m_unit.requests.at(3), QByteArray::fromHex("0e01000000"));
    if (staleLastPart)
        service()->onReplyReceived(history.at(3));
    for (const auto &reply : history)
        service()->onReplyReceived(reply);
    QVERIFY(waitForIdle());
    QCOMPARE(service()->state(), ServiceState::Ready);
    QCOMPARE(service()->historyEventModel()->rowCount(), 4);
}

// A reset drops the running read and everything queued; nothing of them reports later.
void TestEventLoggerService::resetDuringReadEndsEverything()
{
    const auto parts = readout(0x0E, 1, {historyRecord(25, 1, 0x10, 1), historyRecord(25, 2, 0x20, 2)});
    m_unit.answer = [parts](const QByteArray &request) -> QList<QByteArray> {
        if (request == QByteArray::fromHex("2c"))
            return {StatusV1};
        return {parts.first()};
    };
    service()->connectToDevice(truck(QStringLiteral("EQ1")));
    QTRY_COMPARE_WITH_TIMEOUT(service()->progress(), 0.5, ReadTimeoutMs);
    QSignalSpy states{service(), &Service::stateChanged};
    service()->reset();
    QCOMPARE(service()->state(), ServiceState::Disconnected);
    QCOMPARE(service()->progress(), -1.0);
    QCOMPARE(service()->historyEventModel()->rowCount(), 0);

    // The late second part and the watchdog's time find no task; the state stays.
    QTest::ignoreMessage(QtWarningMsg, "Unexpected message: There is no active task");
    service()->onReplyReceived(parts.last());
    QTest::qWait(Task::s_defaultWatchdogInterval.count() + 200);
    QCOMPARE(service()->state(), ServiceState::Disconnected);
    QCOMPARE(states.size(), 1);

    // The database outlives the reset: the history decodes as before.
    m_unit.answer = [parts](const QByteArray &request) -> QList<QByteArray> {
        return request == QByteArray::fromHex("2c") ? QList<QByteArray>{StatusV1} : parts;
    };
    m_unit.attach(service());
    service()->connectToDevice(truck(QStringLiteral("EQ1")));
    QTRY_COMPARE_WITH_TIMEOUT(service()->historyEventModel()->rowCount(), 2, ReadTimeoutMs);
}

void TestEventLoggerService::replyWithoutTaskIsIgnored()
{
    QTest::ignoreMessage(QtWarningMsg, "Unexpected message: There is no active task");
    service()->onReplyReceived(StatusV1);
    QTest::ignoreMessage(QtWarningMsg, "Unexpected notification: There is no active request");
    service()->onRequestTransmitted(true);
    QCOMPARE(service()->state(), ServiceState::Disconnected);
}

// The whole road: client, tester library, virtual CAN bus, the simulated unit's logger.
// A truck of the demo answers no event-logger request: it is asked none, and said to keep
// no log, rather than waiting out a request and failing without a reason.
void TestEventLoggerService::demoTruckKeepsNoEventLog()
{
    QSignalSpy simulated{service(), &Service::simulatedUnitChanged};
    service()->connectToDevice(demoTruck());
    QVERIFY(m_unit.requests.isEmpty());
    QCOMPARE(service()->state(), ServiceState::Ready);
    QVERIFY(service()->isSimulatedUnit());
    QCOMPARE(service()->failureReason(), QString{});
    QCOMPARE(simulated.size(), 1);
    // Asked again, as the screen's next opening does: still nothing goes out.
    service()->connectToDevice(demoTruck());
    QVERIFY(m_unit.requests.isEmpty());
    QCOMPARE(service()->state(), ServiceState::Ready);

    // The next unit is a real one: it is read, and no longer taken for a simulated one.
    service()->connectToDevice(truck(QStringLiteral("EQ1")));
    QVERIFY(!service()->isSimulatedUnit());
    QCOMPARE(m_unit.requests, QList<QByteArray>{QByteArray::fromHex("2c")});
    QVERIFY(waitForIdle());
    service()->connectToDevice(demoTruck());
    QVERIFY(service()->isSimulatedUnit());
    service()->reset();
    QVERIFY(!service()->isSimulatedUnit());
}

void TestEventLoggerService::simulatedUnitOverCan()
{
    SimEcuProcess peer;
    QVERIFY(startUnit(peer, m_canChannel));
    QJsonArray history;
    QJsonArray events;
    for (int i = 0; i < 4; ++i) {
        // The third record's event in memory has another counter than the record names.
        history.append(QJsonObject{{"source", 25}, {"timestamp", 1000 * (i + 1)}, {"address", 0x100 * (i + 1)},
                                   {"counter", i + 1}, {"stamp", 500 * (i + 1)}});
        events.append(QJsonObject{{"id", 25}, {"address", 0x100 * (i + 1)}, {"stamp", 500 * (i + 1)},
                                  {"fields", QJsonObject{{"Timestamp", i}}}, {"counter", i == 2 ? 99 : i + 1}});
    }
    peer.command({{"cmd", "el-unit"}, {"version", 1}, {"history", history}, {"events", events}});
    QVERIFY(peer.sync());

    const auto device = simulatedUnit(m_canChannel);
    QVERIFY(connectTo(device));
    QVERIFY(service()->hasIsoTpTxFunction());

    QList<double> progress;
    const QObject watcher;
    connect(service(), &Service::progressChanged, &watcher, [&progress] {
        if (service()->progress() > 0)
            progress.append(service()->progress());
    });
    service()->connectToDevice(device);
    QTRY_COMPARE_WITH_TIMEOUT(service()->historyEventModel()->rowCount(), 4, ReadTimeoutMs);
    QVERIFY(waitForIdle());
    QCOMPARE(service()->state(), ServiceState::Ready);
    QCOMPARE(progress, (QList<double>{0.25, 0.5, 0.75, 1.0}));

    // Reading again, in whole or the newest entries, leaves the same rows.
    const auto keys = historyKeys();
    service()->fetchHistory(2);
    QVERIFY(waitForIdle());
    service()->connectToDevice(device);
    QVERIFY(waitForIdle());
    QCOMPARE(service()->state(), ServiceState::Ready);
    QCOMPARE(historyKeys(), keys);

    service()->readHistoryEventSource(keyOfRow(0));
    QTRY_COMPARE_WITH_TIMEOUT(sourceStatus(0), int(SourceEventStatus::Ready), ReadTimeoutMs);
    service()->readHistoryEventSource(keyOfRow(2));
    QTRY_COMPARE_WITH_TIMEOUT(sourceStatus(2), int(SourceEventStatus::Unavailable), ReadTimeoutMs);
    QCOMPARE(service()->eventModel()->rowCount(), 1);

    peer.command({{"cmd", "el-fault"}, {"kind", "short-memory"}});
    QVERIFY(peer.sync());
    service()->readHistoryEventSource(keyOfRow(1));
    QTRY_COMPARE_WITH_TIMEOUT(sourceStatus(1), int(SourceEventStatus::FailedToLoad), ReadTimeoutMs);
    service()->readHistoryEventSource(keyOfRow(1));
    QTRY_COMPARE_WITH_TIMEOUT(sourceStatus(1), int(SourceEventStatus::Ready), ReadTimeoutMs);
    QCOMPARE(service()->eventModel()->rowCount(), 2);

    // A read-out that announces more parts than the event memory holds ends at its first.
    // (Its first part alone: the link takes no request while more parts are on their way.)
    peer.command({{"cmd", "el-fault"}, {"kind", "total"}, {"total", 0x7FFFFFFF}, {"parts", 1}});
    QVERIFY(peer.sync());
    const auto progressBefore = progress.size();
    service()->connectToDevice(device);
    QTRY_COMPARE_WITH_TIMEOUT(service()->state(), ServiceState::RequestFailed, ReadTimeoutMs);
    QCOMPARE(historyKeys(), keys);
    QCOMPARE(progress.size(), progressBefore);

    // A history read that stalls part-way ends by its watchdog and shows as failed.
    peer.command({{"cmd", "el-fault"}, {"kind", "stall"}, {"part", 2}});
    QVERIFY(peer.sync());
    service()->connectToDevice(device);
    QTRY_COMPARE_WITH_TIMEOUT(service()->state(), ServiceState::RequestFailed, ReadTimeoutMs);

    // A lost or cut last part fails the read; the rows already shown stay as they were.
    // (The last part, so that nothing of the failed read is still on its way when the next
    // read starts; the order fault is covered against the scripted unit.)
    for (const auto kind : {"drop", "corrupt"}) {
        peer.command({{"cmd", "el-fault"}, {"kind", kind}, {"part", 3}});
        QVERIFY(peer.sync());
        service()->connectToDevice(device);
        QTRY_COMPARE_WITH_TIMEOUT(service()->state(), ServiceState::RequestFailed, ReadTimeoutMs);
        QCOMPARE(service()->historyEventModel()->rowCount(), 4);
    }

    // A reset in the middle of a read (as the client does when the link drops) leaves no step
    // of that read behind; a new link reads the same history again with the same database.
    peer.command({{"cmd", "el-fault"}, {"kind", "stall"}, {"part", 2}});
    QVERIFY(peer.sync());
    service()->connectToDevice(device);
    QTRY_COMPARE_WITH_TIMEOUT(service()->progress(), 0.5, ReadTimeoutMs);
    client()->stopClient();
    QVERIFY(waitForState(OrvoControl::DtsClient::StateInitial, LinkTimeoutMs));
    service()->reset();
    QCOMPARE(service()->historyEventModel()->rowCount(), 0);
    QTest::qWait(Task::s_defaultWatchdogInterval.count() + 200);
    QCOMPARE(service()->state(), ServiceState::Disconnected);

    QVERIFY(connectTo(device));
    service()->connectToDevice(device);
    QTRY_COMPARE_WITH_TIMEOUT(service()->historyEventModel()->rowCount(), 4, ReadTimeoutMs);
    QCOMPARE(keyOfRow(0).equipmentNumber, QStringLiteral("SIM-EQ"));
    client()->stopClient();
    QVERIFY(waitForState(OrvoControl::DtsClient::StateInitial, LinkTimeoutMs));
}

// A unit whose history records we cannot decode: the read ends in an error, not in an
// empty history.
void TestEventLoggerService::undecodableHistoryOverCan()
{
    SimEcuProcess peer;
    QVERIFY(startUnit(peer, m_canChannel));
    // A record a byte short, and one naming an event the database lacks.
    const QJsonArray raw{QString::fromLatin1(historyRecord(25, 1, 0x10, 1).left(18).toHex()),
                         QString::fromLatin1(historyRecord(999, 1, 0x10, 1).toHex())};
    peer.command({{"cmd", "el-unit"}, {"version", 1}, {"raw-history", raw}});
    QVERIFY(peer.sync());
    const auto device = simulatedUnit(m_canChannel);
    QVERIFY(connectTo(device));

    QTest::ignoreMessage(QtWarningMsg, "None of the 2 history entries could be decoded");
    service()->connectToDevice(device);
    QTRY_COMPARE_WITH_TIMEOUT(service()->state(), ServiceState::RequestFailed, ReadTimeoutMs);
    QCOMPARE(service()->historyEventModel()->rowCount(), 0);
    client()->stopClient();
    QVERIFY(waitForState(OrvoControl::DtsClient::StateInitial, LinkTimeoutMs));
}

QTEST_MAIN(TestEventLoggerService)
#include "tst_eventloggerservice.moc"
