// libFuzzer target: event-logger replies through the reply parsers and the tasks that judge
// them, and raw event and history records through the built-in event database.
// The first byte chooses the path; the rest is the input of that path.
#include "eventdatabase.h"
#include "eventloggermessage.h"
#include "eventloggertask.h"
#include "fuzzsupport.h"

#include <QByteArray>
#include <cstdint>
#include <memory>

using namespace OrvoControl::EventLogger;

namespace {

// Offers the same block to all four parsers in turn, since a block that one accepts may suit
// another too. What a parser accepts must have the right size and give back the bytes it was read
// from.
void parseReply(const QByteArray &block)
{
    if (const auto reply = Response::fromRawData(block))
        check(block.size() == 2 && reply->data() == block);
    if (const auto reply = EcuStatusResponse::fromRawData(block))
        check(block.size() == 6 && reply->data() == block && int(reply->protocolVersion()) == quint8(block.at(2)));
    // Checked both ways: a block is refused only for its size, so one within the limits must parse
    // whatever its bytes are.
    if (const auto reply = EventReadoutResponse::fromRawData(block)) {
        check(block.size() >= EventReadoutResponse::MinimumSize && block.size() <= EventReadoutResponse::MaximumSize);
        check(reply->data() == block && reply->eventData() == block.mid(EventReadoutResponse::MinimumSize));
    } else {
        check(block.size() < EventReadoutResponse::MinimumSize || block.size() > EventReadoutResponse::MaximumSize);
    }
    if (const auto reply = MemoryReadoutResponse::fromRawData(block)) {
        check(reply->readoutData() == block.mid(2));
        // No value is expected here; the volatile sink keeps the two reads from being optimised
        // away.
        volatile auto sink = int(reply->jobId()) + int(reply->jobState());
        (void)sink;
    }
}

// A task of the kind the selector names, fed the replies that follow, each behind a length byte.
void runTask(quint8 selector, const QByteArray &script)
{
    // Declared before the task because its callbacks hold references to these locals, which must
    // outlive it.
    int reports = 0;
    TaskStatus::Value reported = TaskStatus::NotYetStarted;
    // Discards the request and claims success, so the task's replies come from the script alone.
    const auto tx = [](const QByteArray &) { return true; };
    const auto next = [] {};
    const auto off = Task::s_watchdogIntervalOff;
    const auto report = [&](TaskStatus::Value status, bool hasResult) {
        ++reports;
        reported = status;
        check(!hasResult || status == TaskStatus::Finished);
    };

    std::unique_ptr<Task> task;
    switch (selector % 4) {
    case 0:
        task = std::make_unique<EcuStatusTask>(
            [&](TaskStatus::Value status, std::optional<ProtocolVersion::Value> result) { report(status, bool(result)); },
            tx, next, off);
        break;
    case 1:
        task = std::make_unique<ReadMemoryTask>(
            [&](TaskStatus::Value status, std::optional<QByteArray> result) { report(status, bool(result)); }, 0x4000,
            64, tx, next, off);
        break;
    default: {
        const auto callback = [&](TaskStatus::Value status, std::optional<QList<QByteArray>> result) {
            report(status, bool(result));
            // Bounds the list by the input: a script of 10 bytes may yield 10 entries at most.
            check(!result || result->size() <= script.size());
        };
        if (selector % 4 == 2)
            task = std::make_unique<ReadAllEntriesOfSingleEventTask>(callback, 1, tx, next, off);
        else
            task = std::make_unique<ReadLastNEntriesOfSingleEventTask>(callback, 1, 0, tx, next, off);
    }
    }

    task->start();
    task->messageSent(true);
    // Bytes 02 AA BB 05 CC give the replies AA BB and CC: mid() cuts the last one short, and the
    // offset then passes the end. A length of 0 gives an empty reply. Feeding goes on after the
    // task has reported, so that late replies are tried too.
    for (int offset = 0; offset < script.size();) {
        const int length = quint8(script.at(offset++));
        task->processMessage(script.mid(offset, length));
        offset += length;
        check(reports <= 1);
        const auto progress = task->progress();
        // Besides the range 0 to 1, -1 is accepted.
        check(progress == -1 || (progress >= 0 && progress <= 1));
    }
    // A script may end before the task does, leaving no report to compare. Otherwise later replies
    // must not have changed the reported status.
    if (reports == 1)
        check(task->status() == reported);
}

void decodeRecord(const QByteArray &input)
{
    // Loaded on the first call and kept for the inputs that follow.
    static const auto database = [] {
        auto loaded = std::make_unique<EventDatabase>();
        check(loaded->load(EventDatabase::fallbackEventDatabasePath()));
        return loaded;
    }();
    if (input.isEmpty())
        return;
    // The first byte names the event, the rest is its record.
    const auto eventId = quint16(quint8(input.at(0)) % 64);
    const auto record = input.mid(1);
    if (const auto event = database->createEvent(eventId, record)) {
        const auto size = database->eventSize(eventId);
        check(size && *size == record.size());
    }
    // Tried whether or not the record made an event above.
    if (const auto history = database->createHistoryEvent(record)) {
        check(record.size() == 19);
        check(database->eventDefinition(history->sourceEventId) != nullptr);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    silenceLogging();
    if (size == 0)
        return 0;
    // The empty input has to be gone by now, as size - 1 would wrap around.
    const QByteArray input(reinterpret_cast<const char *>(data + 1), static_cast<int>(size - 1));
    switch (data[0] % 3) {
    case 0:
        parseReply(input);
        break;
    case 1:
        // Bytes 04 02 01 AA lead here (4 % 3 is 1), choose the task for selector 2 and feed it the
        // single reply AA.
        runTask(input.isEmpty() ? 0 : quint8(input.at(0)), input.mid(1));
        break;
    default:
        decodeRecord(input);
    }
    return 0;
}
