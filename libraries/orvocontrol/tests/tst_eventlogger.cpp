// The event-logger protocol: request bytes, which reply blocks each parser accepts, and the
// tasks that send a request and judge scripted replies.
#include "eventloggermessage.h"
#include "eventloggertask.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace OrvoControl::EventLogger;
using namespace std::chrono_literals;

namespace {

// Checks an event-logger protocol by comparing built requests with expected bytes, feeding
// hand-made blocks to the reply parsers, and running tasks without real hardware. In the task
// tests a Recorder takes the place of the transport and the queue: its callbacks store what a task
// sends and reports. The usual path is start(), which hands the request to the tx callback, then
// messageSent(true), then processMessage() for the replies. After that the tests compare the
// recorded statuses, results and next-task calls, and a data function supplies the rows where one
// check runs over many cases.
QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

// One part of a read-out, laid out from the protocol's table rather than through the parser.
QByteArray part(quint8 jobId, quint16 eventId, quint32 total, quint32 index, const QByteArray &data = {})
{
    // The header is 12 bytes: job id, state, event id (2), total (4) and index (4). The state is
    // fixed at 0x01, which the parser reads as Running.
    QByteArray bytes;
    bytes.append(char(jobId)).append(char(0x01));
    // Low byte first: event id 0x0201 is appended as 01 02. The same order holds for the two
    // 4-byte numbers below.
    for (int i = 0; i < 2; ++i)
        bytes.append(char(eventId >> (8 * i)));
    for (int i = 0; i < 4; ++i)
        bytes.append(char(total >> (8 * i)));
    for (int i = 0; i < 4; ++i)
        bytes.append(char(index >> (8 * i)));
    return bytes + data;
}

// What a task did: the requests it handed over and the results it reported.
template<class ResultType>
struct Recorder
{
    QList<QByteArray> sent;
    // Returned to the task as the outcome of handing over the request; with false, start() itself
    // ends in TxFailed.
    bool acceptSend = true;
    int nextTaskCalls = 0;
    QList<TaskStatus::Value> statuses;
    // Filled in step with statuses, so the same position in both lists belongs to one report. An
    // empty optional means the task reported a status without a result.
    QList<std::optional<ResultType>> results;

    auto resultCallback()
    {
        // The lambda keeps a pointer to this recorder, so the recorder must stay in place and
        // outlive the task. The tests ensure this by declaring it before the task.
        return [this](TaskStatus::Value status, std::optional<ResultType> result) {
            statuses.append(status);
            results.append(result);
        };
    }
    Task::TxCallback txCallback()
    {
        // The bytes are stored even when the send is then refused, so sent lists attempts, not
        // successful transmissions.
        return [this](const QByteArray &bytes) {
            sent.append(bytes);
            return acceptSend;
        };
    }
    Task::NextTaskCallback nextTaskCallback()
    {
        return [this] { ++nextTaskCalls; };
    }
};

using ReadoutRecorder = Recorder<QList<QByteArray>>;

// Gives both read-out kinds one base type so that a test can pick the kind per row. Every kind
// other than ReadAllEntriesOfSingleEvent yields the last-n task with a count of 0, the value used
// for the whole history.
std::unique_ptr<MultiPartTask> makeReadoutTask(ReadoutRecorder &recorder, JobId kind, quint16 eventId,
                                           std::chrono::milliseconds watchdog = Task::s_defaultWatchdogInterval)
{
    if (kind == JobId::ReadAllEntriesOfSingleEvent) {
        return std::make_unique<ReadAllEntriesOfSingleEventTask>(
            recorder.resultCallback(), eventId, recorder.txCallback(), recorder.nextTaskCallback(), watchdog);
    }
    return std::make_unique<ReadLastNEntriesOfSingleEventTask>(recorder.resultCallback(), eventId, 0,
                                                               recorder.txCallback(), recorder.nextTaskCallback(),
                                                               watchdog);
}

// Brings a new task to the state in which it accepts replies. The order matters: messageSent()
// confirms a request that start() must already have handed over. A failing QCOMPARE returns from
// this helper only, so the calling test still runs on.
void startAndConfirm(Task &task)
{
    task.start();
    QCOMPARE(task.status(), TaskStatus::WaitingForTxConfirm);
    task.messageSent(true);
    QCOMPARE(task.status(), TaskStatus::WaitingForResponses);
}

} // namespace

// QTest columns and QFETCH carry values through QVariant, which needs these types registered. The
// macro has to stand at global scope, outside the anonymous namespace.
Q_DECLARE_METATYPE(JobId)
Q_DECLARE_METATYPE(TaskStatus::Value)

class TestEventLogger : public QObject
{
    Q_OBJECT

private slots:
    // QTest runs the private slots in the order declared and calls a slot ending in _data first,
    // to provide the rows for the slot of the same name.
    void requestBytes_data();
    void requestBytes();
    void wideAddressIsNarrowedWithWarning();
    void replySizes_data();
    void replySizes();
    void replyFields();
    void shortMemoryReply();

    void statusTask_data();
    void statusTask();
    void memoryTask_data();
    void memoryTask();
    void readoutTask_data();
    void readoutTask();
    void refusedOrFailedTransmission();
    void replyBeforeConfirmationIsIgnored();
    void progressFollowsParts();
    void watchdogEndsOnlyTheRunningTask();
    void abandonedReadoutIsDroppedByNextTask_data();
    void abandonedReadoutIsDroppedByNextTask();
    void defaultHooksOnlyLog();
};

void TestEventLogger::requestBytes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("expected");

    Request status;
    status.setJobId(JobId::EcuStatus);
    QTest::newRow("status") << status.data() << hex("2c");

    // Job id 0e, then event id 1 as 01 00, then the count 0 as 00 00.
    ReadLastNEntriesOfSingleEventRequest history;
    history.setJobId(JobId::ReadLastNEntriesOfSingleEvent);
    history.setEventId(EventId::History);
    history.setLastNEntries(0);
    QTest::newRow("whole history") << history.data() << hex("0e01000000");

    ReadLastNEntriesOfSingleEventRequest lastN;
    lastN.setJobId(JobId::ReadLastNEntriesOfSingleEvent);
    // Four different byte values reveal a swapped byte or field: 0xA1B2 goes out as b2 a1 and
    // 0x0304 as 04 03.
    lastN.setEventId(0xA1B2);
    lastN.setLastNEntries(0x0304);
    QTest::newRow("last n entries") << lastN.data() << hex("0eb2a10403");

    EventRequest all;
    all.setJobId(JobId::ReadAllEntriesOfSingleEvent);
    all.setEventId(0x0102);
    QTest::newRow("all entries of 0x0102") << all.data() << hex("0c0201");

    ReadMemoryRequest memory;
    memory.setJobId(JobId::ReadMemory);
    // The address takes three bytes and the size four, both low byte first: 0x4000 becomes 00 40
    // 00, and 64, which is 0x40, becomes 40 00 00 00.
    memory.setAddress(0x4000);
    memory.setSize(64);
    QTest::newRow("64 bytes at 0x4000") << memory.data() << hex("0200400040000000");

    ReadMemoryRequest highest;
    highest.setJobId(JobId::ReadMemory);
    // 0xFFFFFF is the largest address that fits three bytes. The full-width size next to it shows
    // that neither field spills into the other.
    highest.setAddress(0xFFFFFF);
    highest.setSize(0xDEADBEEF);
    QTest::newRow("highest address, any size") << highest.data() << hex("02ffffffefbeadde");

    // Without any setter call the request already has its full length of 1 + 3 + 4 = 8 bytes, all
    // zero.
    QTest::newRow("fresh request is zero") << ReadMemoryRequest{}.data() << hex("0000000000000000");
}

void TestEventLogger::requestBytes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, expected);
    // Comparing spaced hex text rather than raw bytes makes a mismatch readable in the test log.
    QCOMPARE(bytes.toHex(' '), expected.toHex(' '));
}

void TestEventLogger::wideAddressIsNarrowedWithWarning()
{
    ReadMemoryRequest request;
    request.setJobId(JobId::ReadMemory);
    // Must be registered before the call that logs. The test also fails if the warning does not
    // appear, so the exact text is part of the check.
    QTest::ignoreMessage(QtWarningMsg, "The received address (0x1234567) will be narrowed down to 3 bytes");
    request.setAddress(0x01234567);
    // Skips the job id and reads the three address bytes. The top byte 0x01 is dropped, leaving
    // 0x234567, sent as 67 45 23.
    QCOMPARE(request.data().mid(1, 3).toHex(' '), QByteArray("67 45 23"));
}

void TestEventLogger::replySizes_data()
{
    // The rows sit on both sides of each size limit: a plain response is exactly 2 bytes, an ECU
    // status exactly 6, an event read-out 12 to 266, and a memory read-out 2 or more.
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("response");
    QTest::addColumn<bool>("ecuStatus");
    QTest::addColumn<bool>("eventReadout");
    QTest::addColumn<bool>("memoryReadout");

    QTest::newRow("empty") << 0 << false << false << false << false;
    QTest::newRow("1 byte") << 1 << false << false << false << false;
    QTest::newRow("2 bytes") << 2 << true << false << false << true;
    QTest::newRow("3 bytes") << 3 << false << false << false << true;
    QTest::newRow("6 bytes") << 6 << false << true << false << true;
    QTest::newRow("11 bytes") << 11 << false << false << false << true;
    QTest::newRow("12 bytes") << 12 << false << false << true << true;
    // The largest event read-out: 12 header bytes plus 254 data bytes. One more byte, in the next
    // row, is rejected.
    QTest::newRow("266 bytes") << 266 << false << false << true << true;
    QTest::newRow("267 bytes") << 267 << false << false << false << true;
}

void TestEventLogger::replySizes()
{
    QFETCH(int, size);
    // Every byte has the same filler value, so the rows differ in size alone and the outcome
    // cannot come from differing content.
    QByteArray block(size, '\x5a');
    QTEST(Response::fromRawData(block).has_value(), "response");
    QTEST(EcuStatusResponse::fromRawData(block).has_value(), "ecuStatus");
    QTEST(EventReadoutResponse::fromRawData(block).has_value(), "eventReadout");
    QTEST(MemoryReadoutResponse::fromRawData(block).has_value(), "memoryReadout");
    if (const auto readout = EventReadoutResponse::fromRawData(block)) {
        QCOMPARE(readout->eventData().size(), size - 12);
        // data() returns the whole block including the header, while eventData() leaves out the
        // first 12 bytes.
        QCOMPARE(readout->data(), block);
    }
}

void TestEventLogger::replyFields()
{
    // One distinct byte per field: job id 2c, state 02, version 01, then aa, bb and cc. A getter
    // reading the wrong offset would return a neighbour's value.
    const auto status = EcuStatusResponse::fromRawData(hex("2c0201aabbcc"));
    QVERIFY(status);
    QCOMPARE(status->jobId(), JobId::EcuStatus);
    QCOMPARE(status->jobState(), StateValues::Finished);
    QCOMPARE(status->protocolVersion(), ProtocolVersion::Orvo3_V1);
    QCOMPARE(status->memoryState(), 0xaa);
    QCOMPARE(status->cycleLogMode(), 0xbb);
    QCOMPARE(status->numberOfWaitingJobs(), 0xcc);
    // Version 2 is compared as an integer: the parser passes the byte on as it is.
    QCOMPARE(int(EcuStatusResponse::fromRawData(hex("2c0202000000"))->protocolVersion()), 2);

    const auto readout = EventReadoutResponse::fromRawData(part(0x0e, 0x0201, 0x01020304, 0x0a0b0c0d, "xyz"));
    QVERIFY(readout);
    QCOMPARE(readout->jobId(), JobId::ReadLastNEntriesOfSingleEvent);
    QCOMPARE(readout->jobState(), StateValues::Running);
    QCOMPARE(readout->eventId(), 0x0201);
    QCOMPARE(readout->totalNumberOfMessages(), 0x01020304u);
    QCOMPARE(readout->messageIndex(), 0x0a0b0c0du);
    QCOMPARE(readout->eventData(), QByteArray("xyz"));

    const auto memory = MemoryReadoutResponse::fromRawData(hex("0203ff"));
    QVERIFY(memory);
    QCOMPARE(memory->jobId(), JobId::ReadMemory);
    // State 03 does not hide the payload: the data byte ff after the two header bytes can still be
    // read.
    QCOMPARE(memory->jobState(), StateValues::WrongRequest);
    QCOMPARE(memory->readoutData(), hex("ff"));
}

void TestEventLogger::shortMemoryReply()
{
    const auto memory = MemoryReadoutResponse::fromRawData(hex("0204"));
    QVERIFY(memory);
    // Two bytes are enough for the parser, so the lack of data shows up only when readoutData() is
    // called, which warns and returns an empty array.
    QTest::ignoreMessage(QtWarningMsg, "Not enough data to get the readoutData");
    QVERIFY(memory->readoutData().isEmpty());
    QCOMPARE(memory->jobState(), StateValues::Failure);
}

void TestEventLogger::statusTask_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<TaskStatus::Value>("status");
    // The -100 in the failing rows is a filler; the version is compared only when the task
    // finished.
    QTest::addColumn<int>("version");

    QTest::newRow("version 1") << hex("2c0201000000") << TaskStatus::Finished << 1;
    // State byte 04 is Failure, yet the task finishes and reports the version, since it does not
    // look at the state.
    QTest::newRow("state Failure is not judged") << hex("2c0401000000") << TaskStatus::Finished << 1;
    QTest::newRow("unknown version as number") << hex("2c0207000000") << TaskStatus::Finished << 7;
    QTest::newRow("other job") << hex("020201000000") << TaskStatus::UnexpectedRxMessage << -100;
    QTest::newRow("short reply") << hex("2c02") << TaskStatus::CorruptedRxMessage << -100;
    QTest::newRow("one byte too long") << hex("2c020100000000") << TaskStatus::CorruptedRxMessage << -100;
}

void TestEventLogger::statusTask()
{
    QFETCH(QByteArray, reply);
    QFETCH(TaskStatus::Value, status);
    QFETCH(int, version);

    Recorder<ProtocolVersion::Value> recorder;
    EcuStatusTask task{recorder.resultCallback(), recorder.txCallback(), recorder.nextTaskCallback()};
    QCOMPARE(task.name, QStringLiteral("EcuStatusTask"));
    startAndConfirm(task);
    QCOMPARE(recorder.sent, QList<QByteArray>{hex("2c")});
    task.processMessage(reply);

    QCOMPARE(recorder.statuses, QList<TaskStatus::Value>{status});
    QCOMPARE(task.status(), status);
    // The next task is requested exactly once in every row, also when the reply was rejected, so
    // an error does not stall the queue.
    QCOMPARE(recorder.nextTaskCalls, 1);
    QCOMPARE(recorder.results.first().has_value(), status == TaskStatus::Finished);
    if (status == TaskStatus::Finished)
        QCOMPARE(int(*recorder.results.first()), version);
}

void TestEventLogger::memoryTask_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<TaskStatus::Value>("status");
    QTest::addColumn<QByteArray>("data");

    QTest::newRow("data") << hex("0202deadbeef") << TaskStatus::Finished << hex("deadbeef");
    // With no payload the task still finishes, and its result is present but empty, unlike the
    // failing rows, which have no result at all.
    QTest::newRow("job id and state alone") << hex("0204") << TaskStatus::Finished << QByteArray();
    QTest::newRow("other job") << hex("2c02deadbeef") << TaskStatus::UnexpectedRxMessage << QByteArray();
    QTest::newRow("one byte") << hex("02") << TaskStatus::CorruptedRxMessage << QByteArray();
}

void TestEventLogger::memoryTask()
{
    QFETCH(QByteArray, reply);
    QFETCH(TaskStatus::Value, status);
    QFETCH(QByteArray, data);

    Recorder<QByteArray> recorder;
    ReadMemoryTask task{recorder.resultCallback(), 0x4000, 64, recorder.txCallback(), recorder.nextTaskCallback()};
    startAndConfirm(task);
    QCOMPARE(recorder.sent, QList<QByteArray>{hex("0200400040000000")});
    // Only the two-byte reply triggers this warning. Expecting it in the other rows would fail
    // them, because QTest reports an expected message that never arrives.
    if (reply.size() == 2)
        QTest::ignoreMessage(QtWarningMsg, "Not enough data to get the readoutData");
    task.processMessage(reply);

    QCOMPARE(recorder.statuses, QList<TaskStatus::Value>{status});
    QCOMPARE(recorder.nextTaskCalls, 1);
    QCOMPARE(recorder.results.first().has_value(), status == TaskStatus::Finished);
    if (status == TaskStatus::Finished)
        QCOMPARE(*recorder.results.first(), data);
}

void TestEventLogger::readoutTask_data()
{
    QTest::addColumn<JobId>("kind");
    QTest::addColumn<QList<QByteArray>>("replies");
    QTest::addColumn<TaskStatus::Value>("status");
    // A column of its own, because Finished does not imply a result: the "0E 02" row finishes
    // without one.
    QTest::addColumn<bool>("hasResult");
    QTest::addColumn<QList<QByteArray>>("entries");

    const auto all = JobId::ReadAllEntriesOfSingleEvent;
    const auto lastN = JobId::ReadLastNEntriesOfSingleEvent;
    using List = QList<QByteArray>;

    // The third part has no data after its header but still counts as an entry, so the result
    // holds three items, the last one empty.
    QTest::newRow("three parts") << lastN << List{part(0x0e, 1, 3, 0, "a"), part(0x0e, 1, 3, 1, "bb"), part(0x0e, 1, 3, 2)}
                                 << TaskStatus::Finished << true << List{"a", "bb", ""};
    QTest::newRow("one part of all entries") << all << List{part(0x0c, 1, 1, 0, "z")} << TaskStatus::Finished << true
                                             << List{"z"};
    // The total is 4, so after indexes 0 and 1 the task still expects index 2; the repeated 1
    // breaks the order.
    QTest::newRow("indexes 0, 1, 1") << lastN << List{part(0x0e, 1, 4, 0), part(0x0e, 1, 4, 1), part(0x0e, 1, 4, 1)}
                                     << TaskStatus::WrongRxMessageOrder << false << List{};
    QTest::newRow("first index 1") << all << List{part(0x0c, 1, 4, 1)} << TaskStatus::WrongRxMessageOrder << false
                                   << List{};
    QTest::newRow("index beyond total") << all << List{part(0x0c, 1, 2, 0), part(0x0c, 1, 2, 5)}
                                        << TaskStatus::WrongRxMessageOrder << false << List{};
    // The first part fixes the total at 4, and a later part that announces 5 is treated as not
    // belonging to this read-out.
    QTest::newRow("total differs") << lastN << List{part(0x0e, 1, 4, 0), part(0x0e, 1, 5, 1)}
                                   << TaskStatus::UnexpectedRxMessage << false << List{};
    // The test always asks for event id 1, so a part carrying id 2 is refused although its total
    // and index are valid.
    QTest::newRow("event id differs") << all << List{part(0x0c, 2, 1, 0)} << TaskStatus::UnexpectedRxMessage << false
                                      << List{};
    QTest::newRow("other job") << lastN << List{part(0x0c, 1, 1, 0)} << TaskStatus::UnexpectedRxMessage << false
                               << List{};
    // A two-byte reply has no parts, only a job id and a state. For the last-n kind, state 02 is a
    // normal end without a result, while 04 in the next row is an ECU error.
    QTest::newRow("0E 02 ends without entries") << lastN << List{hex("0e02")} << TaskStatus::Finished << false
                                                << List{};
    QTest::newRow("0E 04 is an error") << lastN << List{hex("0e04")} << TaskStatus::EcuErrorResponse << false
                                       << List{};
    // The same state 02 counts as an error for the all-entries kind, so the two kinds judge short
    // replies differently.
    QTest::newRow("0C 02 is an error") << all << List{hex("0c02")} << TaskStatus::EcuErrorResponse << false << List{};
    QTest::newRow("3 bytes") << lastN << List{hex("0e0201")} << TaskStatus::CorruptedRxMessage << false << List{};
    // 12 header bytes plus 255 data bytes make 267, one above the accepted size.
    QTest::newRow("too long part") << all << List{part(0x0c, 1, 1, 0, QByteArray(255, 'x'))}
                                   << TaskStatus::CorruptedRxMessage << false << List{};
    // A total of 0 completes the read-out with its first part and drops that part's data. The
    // result is present but empty, in contrast to the "0E 02" row.
    QTest::newRow("total of 0 is an empty read-out") << lastN << List{part(0x0e, 1, 0, 0, "ignored")}
                                                     << TaskStatus::Finished << true << List{};
}

void TestEventLogger::readoutTask()
{
    QFETCH(JobId, kind);
    QFETCH(QList<QByteArray>, replies);
    QFETCH(TaskStatus::Value, status);
    QFETCH(bool, hasResult);
    QFETCH(QList<QByteArray>, entries);

    ReadoutRecorder recorder;
    const quint16 eventId = 1;
    auto task = makeReadoutTask(recorder, kind, eventId);
    startAndConfirm(*task);
    QCOMPARE(recorder.sent.first().at(0), char(kind));
    for (const auto &reply : replies) {
        // Checked before each reply, so every reply but the last must leave the task running. A
        // row that ended early would otherwise pass with its later replies unused.
        QVERIFY2(recorder.statuses.isEmpty(), "the task reported before its last reply");
        task->processMessage(reply);
    }

    QCOMPARE(recorder.statuses, QList<TaskStatus::Value>{status});
    QCOMPARE(recorder.nextTaskCalls, 1);
    QCOMPARE(recorder.results.first().has_value(), hasResult);
    if (hasResult)
        QCOMPARE(*recorder.results.first(), entries);
}

void TestEventLogger::refusedOrFailedTransmission()
{
    ReadoutRecorder refused;
    refused.acceptSend = false;
    auto task = makeReadoutTask(refused, JobId::ReadAllEntriesOfSingleEvent, 3);
    // The refused send is reported from within start(), so no messageSent() call is needed here.
    task->start();
    QCOMPARE(refused.statuses, QList<TaskStatus::Value>{TaskStatus::TxFailed});
    QCOMPARE(refused.nextTaskCalls, 1);

    Recorder<ProtocolVersion::Value> failed;
    EcuStatusTask status{failed.resultCallback(), failed.txCallback(), failed.nextTaskCallback()};
    status.start();
    // The other way to fail: the request was accepted for sending, but its confirmation comes back
    // negative.
    status.messageSent(false);
    QCOMPARE(failed.statuses, QList<TaskStatus::Value>{TaskStatus::TxFailed});
    QVERIFY(!failed.results.first());
}

void TestEventLogger::replyBeforeConfirmationIsIgnored()
{
    Recorder<ProtocolVersion::Value> recorder;
    EcuStatusTask task{recorder.resultCallback(), recorder.txCallback(), recorder.nextTaskCallback()};
    task.start();
    // The task waits for the send confirmation, so even a well-formed reply is dropped with a
    // warning and leaves the status unchanged.
    QTest::ignoreMessage(QtWarningMsg, "Ignoring Rx messages as the task is not running.");
    task.processMessage(hex("2c0201000000"));
    QVERIFY(recorder.statuses.isEmpty());
    QCOMPARE(task.status(), TaskStatus::WaitingForTxConfirm);

    task.messageSent(true);
    // The same bytes are accepted now, which shows that the earlier refusal was due to timing and
    // that the task was not harmed by it.
    task.processMessage(hex("2c0201000000"));
    QCOMPARE(recorder.statuses, QList<TaskStatus::Value>{TaskStatus::Finished});
}

void TestEventLogger::progressFollowsParts()
{
    ReadoutRecorder recorder;
    ReadLastNEntriesOfSingleEventTask task{recorder.resultCallback(), 1, 4, recorder.txCallback(),
                                           recorder.nextTaskCallback()};
    // Constructing a task sends nothing; the request goes out in start().
    QCOMPARE(recorder.sent.size(), 0);
    QSignalSpy progress{&task, &Task::progressChanged};
    QCOMPARE(task.property("progress").toDouble(), -1.0);
    startAndConfirm(task);
    QCOMPARE(recorder.sent.first(), hex("0e01000400"));

    // Progress is (index + 1) / total: index 0 of 4 gives 0.25 and index 3 gives 1.0, with one
    // signal per accepted part.
    const QList<double> expected{0.25, 0.5, 0.75, 1.0};
    for (quint32 index = 0; index < 4; ++index) {
        task.processMessage(part(0x0e, 1, 4, index));
        QCOMPARE(progress.size(), int(index) + 1);
        QCOMPARE(progress.last().first().toDouble(), expected[int(index)]);
    }
    QCOMPARE(recorder.statuses, QList<TaskStatus::Value>{TaskStatus::Finished});

    // The other kinds have no measure of progress.
    ReadAllEntriesOfSingleEventTask all{recorder.resultCallback(), 1, recorder.txCallback(),
                                        recorder.nextTaskCallback()};
    QSignalSpy allProgress{&all, &Task::progressChanged};
    startAndConfirm(all);
    // The first of two parts, so the task is still running when progress is found unchanged at -1.
    all.processMessage(part(0x0c, 1, 2, 0));
    QCOMPARE(all.progress(), -1.0);
    QCOMPARE(allProgress.size(), 0);
}

void TestEventLogger::watchdogEndsOnlyTheRunningTask()
{
    // The running task's watchdog is far longer than the queued one's: a queued task whose
    // watchdog ran would time out first.
    Recorder<ProtocolVersion::Value> running;
    Recorder<QByteArray> queued;
    EcuStatusTask first{running.resultCallback(), running.txCallback(), running.nextTaskCallback(), 200ms};
    ReadMemoryTask second{queued.resultCallback(), 0, 1, queued.txCallback(), queued.nextTaskCallback(), 10ms};
    startAndConfirm(first);

    // The macro runs the event loop while it waits, which lets the watchdog timers fire. The 5000
    // ms is only an upper limit; the wait ends as soon as the statuses match.
    QTRY_COMPARE_WITH_TIMEOUT(running.statuses, QList<TaskStatus::Value>{TaskStatus::Timeout}, 5000);
    QVERIFY(!running.results.first());
    QCOMPARE(running.nextTaskCalls, 1);
    QCOMPARE(second.status(), TaskStatus::NotYetStarted);
    QVERIFY(queued.statuses.isEmpty());

    // Once started, its own watchdog applies; no reply after the time-out changes the result.
    second.start();
    // No confirmation has been given yet, so the watchdog also covers the time spent waiting for
    // the transmission.
    QTRY_COMPARE_WITH_TIMEOUT(queued.statuses, QList<TaskStatus::Value>{TaskStatus::Timeout}, 5000);
    second.messageSent(true);
    second.processMessage(hex("0202ff"));
    QCOMPARE(queued.statuses.size(), 1);
}

void TestEventLogger::abandonedReadoutIsDroppedByNextTask_data()
{
    QTest::addColumn<bool>("handOver");
    QTest::addColumn<TaskStatus::Value>("status");
    QTest::newRow("handed over") << true << TaskStatus::Finished;
    QTest::newRow("not handed over") << false << TaskStatus::UnexpectedRxMessage;
}

void TestEventLogger::abandonedReadoutIsDroppedByNextTask()
{
    QFETCH(bool, handOver);
    QFETCH(TaskStatus::Value, status);

    ReadoutRecorder history;
    auto failing = makeReadoutTask(history, JobId::ReadLastNEntriesOfSingleEvent, 1);
    startAndConfirm(*failing);
    failing->processMessage(part(0x0e, 1, 5, 0));
    failing->processMessage(part(0x0e, 1, 5, 1));
    // Index 1 again instead of 2 ends the task after two of five parts. Parts 2 to 4 are still to
    // come and will reach whichever task runs next.
    failing->processMessage(part(0x0e, 1, 5, 1));
    QCOMPARE(history.statuses, QList<TaskStatus::Value>{TaskStatus::WrongRxMessageOrder});
    QVERIFY(failing->abandonedReadout());

    ReadoutRecorder source;
    auto next = makeReadoutTask(source, JobId::ReadAllEntriesOfSingleEvent, 7);
    // Handed over before the start, so the next task can already recognise the leftover parts when
    // its first reply arrives.
    if (handOver)
        next->setAbandonedReadout(failing->abandonedReadout());
    startAndConfirm(*next);
    // Plays the three leftover parts, 2, 3 and 4. Without the hand-over, the first one has the
    // wrong job id 0x0e and ends the task, which also stops the loop.
    for (quint32 index = 2; index < 5 && source.statuses.isEmpty(); ++index)
        next->processMessage(part(0x0e, 1, 5, index));
    // The new task's own single part. In the row without hand-over it arrives after the task has
    // ended and must not add a second status.
    next->processMessage(part(0x0c, 7, 1, 0, "source"));

    QCOMPARE(source.statuses, QList<TaskStatus::Value>{status});
    if (status == TaskStatus::Finished)
        QCOMPARE(*source.results.first(), QList<QByteArray>{"source"});
}

void TestEventLogger::defaultHooksOnlyLog()
{
    // A bare Task with empty callbacks and the watchdog off, so only the default hooks act.
    Task task{{}, {}, Task::s_watchdogIntervalOff};
    task.name = QStringLiteral("Bare");
    QTest::ignoreMessage(QtCriticalMsg, "The start() function is not registered for \"Bare\"");
    task.start();
    QTest::ignoreMessage(QtCriticalMsg, "The processMessage() function is not registered for \"Bare\"");
    task.processMessage({});
    // start() changed nothing on the bare task, so this confirmation has no effect either and the
    // status stays NotYetStarted.
    task.messageSent(true);
    QCOMPARE(task.status(), TaskStatus::NotYetStarted);
    QCOMPARE(task.progress(), -1.0);
}

// Runs on QCoreApplication without a GUI, which provides the event loop the watchdog timers need.
// The .moc include below is required because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestEventLogger)
#include "tst_eventlogger.moc"
