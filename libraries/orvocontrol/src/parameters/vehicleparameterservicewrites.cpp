/*
 * Turns a list of parameter changes into messages for the connected control unit, sends them and
 * follows them to their end. writeParameters takes over the change accepted by the upload step,
 * refuses a second run while m_writeContext is set, validates the list and picks the Orvo2 or
 * Orvo3 way. Orvo2 sends one message per value and then a commit; Orvo3 patches the blocks last
 * read from the unit, after fetching those it lacks, and ends with a time stamp. runWritePlan
 * hands the plan to the DtsClient and feeds its signals to a PlanRun, whose outcome goes to the
 * caller's callback once the run has ended.
 */
#include "vehicleparameterservice.h"

#include "parameterrequest.h"
#include "parameterwritejournal.h"
#include "parametervalidation_p.h"
#include "vehicleparameterservice_p.h"

#include "customentry.h"
#include "dtsclient.h"
#include "entryid.h"
#include "protocol.h"
#include "rawdatamodel.h"
#include "timestamp.h"
#include "parameter.h"
#include "profileservice.h"
#include "vehiclemodel.h"

#include "softassert.h"

#include <QLoggingCategory>

#include <QScopedValueRollback>
#include <QSet>

#include <algorithm>
#include <map>
#include <memory>

namespace OrvoControl {

namespace {

Q_LOGGING_CATEGORY(lcParameterWrites, "valkorn.parameterservice")

using Protocol::CustomEntry;
using Protocol::EntryId;
using Protocol::MessageId;

// Size of a block as read, two bytes per word. The record sent in a write is one byte longer, as
// the block number stands in front.
constexpr int BlockBytes = Protocol::ParameterBlockSize * 2;
// The one layout revision that is written. An unset revision is repaired to it, and any other
// makes the write fail before anything is sent.
constexpr quint16 SupportedLayoutRevision = 1;
// Stands in a word whose value the unit computes itself. In word 1 of the common block it means
// that no layout revision has been set.
constexpr quint16 UnsetWord = 0xFFFF;

// Clearing the low byte gives index 0 of the same block, so 0x101203 becomes 0x101200. The bounds
// thus compare whole blocks, and every index of the last one still counts as inside.
bool isBlockEntry(EntryId::Value entryId)
{
    const auto block = entryId & ~0xFF;
    return entryId >= 0x1000 && block >= EntryId::ParameterFirst && block <= (MessageId::ParameterLast << 8);
}

// Words count from 1 and byte 0 holds the block number, so word n lies at bytes 2n-1 and 2n, low
// byte first: 0x0102 in word 3 puts 0x02 at byte 5 and 0x01 at byte 6. The caller must have
// checked the range, since word 0 would give index -1.
void putWord(QByteArray &record, int word, quint16 value)
{
    record[2 * word - 1] = static_cast<char>(value & 0xFF);
    record[2 * word] = static_cast<char>(value >> 8);
}

// The inverse of putWord, with the same numbering and range. Without the casts to quint8, a byte
// from 0x80 up would be sign-extended where char is signed and would set all the higher bits of
// the result.
quint16 wordAt(const QByteArray &record, int word)
{
    return static_cast<quint16>(static_cast<quint8>(record.at(2 * word - 1))
                                | (static_cast<quint8>(record.at(2 * word)) << 8));
}

QString internalError()
{
    return VehicleParameterService::tr("An internal error ocurred.");
}

QString notReadError()
{
    return VehicleParameterService::tr("The control unit's parameters have not been read yet.");
}

// The record of a ParameterSet write: the block number and the block as last read. Writing
// an unread block would reset every other parameter of it to the unit's defaults, so an
// unread block gives an empty record and the write is refused.
VehicleParameterService::Result<QByteArray> blockRecord(const RawDataModel &dataModel, MessageId::Value block,
                                                        EntryId::Value readId, EntryId::Value writeId)
{
    const auto blockData = dataModel.entry(Protocol::toEntryId(block, 0)).value<CustomEntry>().rawData();
    // The record carries the block's number rather than its message: 0x1012 gives 2.
    const auto number = static_cast<int>(block) - 0x1010;
    if (blockData.isEmpty()) {
        qCWarning(lcParameterWrites, "Parameter block %d has not been read; refusing to write it", number);
        return {VehicleParameterService::InternalError, notReadError(), {}};
    }
    // putWord and wordAt reckon their offsets from the full block size, so a block of any other
    // size gives no record and ends the whole plan.
    if (SOFT_ASSERT_COMPARE(lcParameterWrites(), blockData.size(), ==, BlockBytes)) {
        qCCritical(lcParameterWrites, "Bad parameter block for parameter %s/%s",
                   Protocol::idStr(readId).constData(), Protocol::idStr(writeId).constData());
        return {VehicleParameterService::InternalError, internalError(), {}};
    }
    // The result has BlockBytes + 1 bytes, with the number at byte 0. isSameWrite and
    // differingValues rely on that byte as much as the word helpers do.
    return {VehicleParameterService::NoError, {}, QByteArray(1, static_cast<char>(number)) + blockData};
}

// Prefers the title that the vehicle model has for the write id. Without a model, an item or a
// title, the read id as text stands in, so that the user's message can still point at the value.
QString valueName(const ParameterRequest &request)
{
    const auto model = ProfileService::get()->vehicleModel();
    const auto item = model ? model->parameterById(request.writeId()) : nullptr;
    if (item && !item->title().isEmpty())
        return item->title();
    return QString::fromLatin1(Protocol::idStr(request.readId()));
}

// Names a write that no request of the caller stands behind, such as the time stamp or the commit
// that the planners add themselves.
QString writeName(const WriteRequest &write)
{
    if (write.writeMessage == MessageId::SetParameterizationTimestamp)
        return VehicleParameterService::tr("the time stamp of the parameterisation");
    if (write.writeMessage == MessageId::ConfigSetSyncRamToStaticFlash)
        return VehicleParameterService::tr("the commit to flash");
    return QString::fromLatin1(Protocol::idStr(write.writeMessage));
}

// The read message through which a plan writes a request: Orvo3 plans write the identity
// texts through the messages of their own generation.
bool carries(const WriteRequest &write, const ParameterRequest &request)
{
    const auto message = messageOfEntry(request.readId());
    if (write.readMessage == message)
        return true;
    // prepareOrvo3Writes swaps the read message of these two texts. Without this match the
    // caller's request would belong to no write, and reports would lack its name and id.
    return (message == MessageId::ConfigGetEquipmentId && write.readMessage == MessageId::GetEquipmentId)
            || (message == MessageId::ConfigGetNumberPlate && write.readMessage == MessageId::GetNumberPlate);
}

// Outside the blocks the message alone decides, so two writes of the same message can be told
// apart only by their place in the plan.
bool isSameWrite(const WriteRequest &planned, const WriteRequest &sent)
{
    if (planned.writeMessage != sent.writeMessage)
        return false;
    // The parameter blocks share their write message and differ by their number.
    const auto plannedBytes = planned.value.rawData();
    const auto sentBytes = sent.value.rawData();
    // The emptiness checks must come before at(0), which may not be called on an empty array.
    return planned.writeMessage != MessageId::ParameterSet
            || (!plannedBytes.isEmpty() && !sentBytes.isEmpty() && plannedBytes.at(0) == sentBytes.at(0));
}

// One write plan on its way through the client: the unit confirms the writes in plan
// order, the first failure ends the plan, and every confirmed write is read back.
class PlanRun
{
public:
    struct Carried
    {
        // The name is looked up when the run is built, so the report at the end does not depend on
        // the vehicle model still being there.
        ParameterRequest request;
        QString name;
    };
    struct Outcome
    {
        // A default Outcome means success. The ids are the read ids of the caller's requests that
        // the error concerns.
        VehicleParameterService::Error error = VehicleParameterService::NoError;
        QString text;
        QVector<int> ids;
    };

    // Assigns each request to the first write that can carry it. Two requests for the same
    // single-value message therefore go to the first and the second such write, in the order of
    // the list. A request that the planner left out finds no write and is not reported on.
    PlanRun(const QVector<WriteRequest> &plan, const QVariantList &parameters)
        : m_plan{plan}
        , m_carried(plan.size())
    {
        // A block write carries every request of its block, any other write one request.
        for (const auto &element : parameters) {
            const ParameterRequest request{element.toMap()};
            for (int i = 0; i < m_plan.size(); ++i) {
                const auto &write = m_plan.at(i);
                const auto taken = write.writeMessage != MessageId::ParameterSet && !m_carried.at(i).isEmpty();
                if (!taken && carries(write, request)) {
                    m_carried[i].append({request, valueName(request)});
                    break;
                }
            }
        }
    }

    // Moves on only when the confirmation fits the next write due; one for another write, or a
    // repeated one, changes nothing. Callers compare confirmedCount before and after to see
    // whether it counted.
    void confirmed(const WriteRequest &written)
    {
        if (m_next >= m_plan.size() || !isSameWrite(m_plan.at(m_next), written))
            return;
        // A write with no read message, like the Orvo2 commit, has nothing to read back and must
        // not be waited for.
        if (written.readMessage > MessageId::Invalid)
            m_readBacksDue.insert(written.readMessage);
        ++m_next;
    }

    // Looks from the first unconfirmed write onwards, so a failure cannot be pinned on a write
    // that the unit has already confirmed.
    void failed(const WriteRequest &failed, const QString &errorString)
    {
        for (int i = m_next; i < m_plan.size(); ++i) {
            if (!isSameWrite(m_plan.at(i), failed))
                continue;
            // With several failures the earliest in the plan wins together with its text, whatever
            // order they arrive in.
            if (m_failedAt < 0 || i < m_failedAt) {
                m_failedAt = i;
                m_failure = errorString;
            }
            return;
        }
    }

    // Settles one awaited read-back. Without an error text the values count as held; with one, the
    // affected values are collected for outcome.
    void readBack(const WriteRequest &write, const QString &errorString, const RawDataModel &dataModel)
    {
        // Only a read-back that a confirmed write has asked for counts, and it counts once.
        if (!m_readBacksDue.remove(write.readMessage))
            return;
        ++m_readBacks;
        if (errorString.isEmpty())
            return;
        m_readBackErrors.append(errorString);
        // Searches backwards because the unit now holds what the latest confirmed write with this
        // read message left there.
        for (int i = m_next - 1; i >= 0; --i) {
            if (m_plan.at(i).readMessage != write.readMessage)
                continue;
            const auto differing = differingValues(i, dataModel);
            for (const auto &carried : differing) {
                m_differing.append(carried.name);
                m_differingIds.append(carried.request.readId());
            }
            // The comparison may find no caller's value that differs, for instance when the write
            // carries none. The write itself is named then, so that the error does not vanish from
            // the outcome.
            if (differing.isEmpty())
                m_differing.append(writeName(m_plan.at(i)));
            return;
        }
    }

    // Collects the ids that the unit turned down, each once. This does not end the run; outcome
    // reports them when the run ends.
    void rejected(const QVector<int> &ids, EntryId::Value entryId)
    {
        const auto readsEntry = [entryId](const WriteRequest &request) {
            return Protocol::toEntryId(request.readMessage, 0) == entryId;
        };
        // The entry must be index 0 of a read message in this plan, otherwise the report belongs
        // to something else.
        if (ids.isEmpty() || std::none_of(m_plan.cbegin(), m_plan.cend(), readsEntry))
            return;
        for (const auto id : ids) {
            if (!m_rejected.contains(id))
                m_rejected.append(id);
        }
    }

    // Read-backs of confirmed writes are awaited even after a failure, so no result goes out while
    // one is still due.
    bool hasEnded() const { return writesEnded() && m_readBacksDue.isEmpty(); }
    int confirmedCount() const { return m_next; }
    int readBackCount() const { return m_readBacks; }

    // To be asked once hasEnded is true. A failed write outranks rejected ids, and these outrank
    // read-back differences, because only the first means that part of the plan never reached the
    // unit.
    Outcome outcome() const
    {
        using Service = VehicleParameterService;
        if (m_failedAt >= 0) {
            QVector<int> ids;
            // The failed write and all those behind it count as not written. With four writes and
            // m_next at 2, the ids come from writes 2 and 3, and the names of 0 and 1 are listed
            // as written.
            for (int i = m_next; i < m_plan.size(); ++i) {
                for (const auto &carried : m_carried.at(i))
                    ids.append(carried.request.readId());
            }
            const auto written = namesOf(0, m_next);
            const auto missing = namesOf(m_next, m_plan.size());
            return {Service::GenericError,
                    Service::tr("%1\nWritten to the control unit: %2.\nNot written: %3.")
                            .arg(m_failure, written.isEmpty() ? Service::tr("nothing") : written, missing),
                    ids};
        }
        if (!m_rejected.isEmpty()) {
            return {Service::ValidationError,
                    Service::tr("The control unit didn't accept its designated parameter set. Please update the firmware."),
                    m_rejected};
        }
        if (!m_differing.isEmpty()) {
            return {Service::GenericError,
                    Service::tr("The control unit does not hold what was written for: %1.\n%2")
                            .arg(m_differing.join(QLatin1String(", ")), m_readBackErrors.join(QLatin1Char('\n'))),
                    m_differingIds};
        }
        return {};
    }

private:
    // A failure can be reported before the confirmations of earlier writes. With m_failedAt at 2
    // and m_next at 1 the run still waits for write 1, and ends when m_next reaches 2.
    bool writesEnded() const { return m_next == m_plan.size() || (m_failedAt >= 0 && m_next >= m_failedAt); }

    // Covers the writes from the first index up to, but not including, the second. A write that
    // carries no request appears under its own name.
    QString namesOf(int from, int to) const
    {
        QStringList names;
        for (int i = from; i < to; ++i) {
            if (m_carried.at(i).isEmpty())
                names.append(writeName(m_plan.at(i)));
            for (const auto &carried : m_carried.at(i))
                names.append(carried.name);
        }
        return names.join(QLatin1String(", "));
    }

    // A block reads back whole: the words that differ name the values; any other write
    // carries its values whole.
    QVector<Carried> differingValues(int index, const RawDataModel &dataModel) const
    {
        const auto &write = m_plan.at(index);
        const auto &carried = m_carried.at(index);
        if (write.writeMessage != MessageId::ParameterSet)
            return carried;
        // The block is taken from the raw-data model as it stands when the read-back is handled.
        const auto read = dataModel.entry(Protocol::toEntryId(write.readMessage, 0)).value<CustomEntry>().rawData();
        const auto record = write.value.rawData();
        // If either side has an unexpected size, words cannot be compared, so every value of the
        // block counts as differing.
        if (read.size() != BlockBytes || record.size() != BlockBytes + 1)
            return carried;
        // The block read back lacks the number byte. Putting it in front gives both arrays the
        // same offsets, without which each word would be compared with shifted bytes.
        const QByteArray readRecord = record.left(1) + read;
        QVector<Carried> differing;
        for (const auto &value : carried) {
            const int word = Protocol::entryOffset(value.request.readId());
            if (wordAt(readRecord, word) != wordAt(record, word))
                differing.append(value);
        }
        return differing;
    }

    QVector<WriteRequest> m_plan;
    // The requests of the caller that each write of the plan carries.
    QVector<QVector<Carried>> m_carried;
    // The next write of the plan that the unit has not confirmed.
    int m_next = 0;
    // Plan index of the earliest known failure, or -1 while there is none.
    int m_failedAt = -1;
    QString m_failure;
    // Read messages of confirmed writes whose read-back has not arrived. Being a set, it holds a
    // message once even if two writes share it.
    QSet<int> m_readBacksDue;
    int m_readBacks = 0;
    QStringList m_readBackErrors;
    QStringList m_differing;
    // Holds read ids of requests only, so it can be shorter than m_differing, which also takes
    // names of writes that carry none.
    QVector<int> m_differingIds;
    QVector<int> m_rejected;
};

// The blocks that a plan for the requests patches, the common one always among them, that
// the raw-data model does not hold yet.
QVector<MessageId::Value> unreadBlocks(const RawDataModel &dataModel, const QVariantList &parameters)
{
    // The common block is needed for any list, since prepareOrvo3Writes checks the layout revision
    // in it even when no request touches it.
    QVector<MessageId::Value> blocks{MessageId::ParameterGetCommon};
    for (const auto &element : parameters) {
        const ParameterRequest request{element.toMap()};
        const auto message = messageOfEntry(request.readId());
        // Requests outside the blocks, such as the identity texts, need no block. The second test
        // keeps a block with several requests from being queried more than once.
        if (isBlockEntry(request.readId()) && !blocks.contains(message))
            blocks.append(message);
    }
    QVector<MessageId::Value> unread;
    for (const auto block : std::as_const(blocks)) {
        if (dataModel.entry(Protocol::toEntryId(block, 0)).value<CustomEntry>().rawData().isEmpty())
            unread.append(block);
    }
    return unread;
}

} // namespace

bool VehicleParameterService::writeParameters(const QVariantList &parameters, const QDateTime &dateTime,
                                              ValidationCallback callback)
{
    {
        // The inner scope ends the log statement before the write goes on, as the stream puts out
        // its text when it is destroyed.
        auto info = qInfo(lcParameterWrites).nospace().noquote();
        info << "writing parameters [";
        for (const auto &parameter : parameters)
            info << "\n" << ParameterRequest{parameter.toMap()};
        info << "\n]";
    }
    // Comes before every refusal, since it wraps the callback: a refusal below then also tells the
    // user that the recorded change stays open. The accepted change is used up here even if
    // nothing gets written.
    const auto recorded = takeAcceptedChange(parameters, callback);
    // Both writes would share the client's queue and each would take the other's end for
    // its own; the running one keeps its state and progress.
    if (m_writeContext) {
        // Leaves m_writingChange alone, which the running write may still need while it is reading
        // blocks.
        qCWarning(lcParameterWrites, "Parameter write refused: another one is running");
        if (callback)
            callback(GenericError, tr("Another parameter write is still running."), {});
        return false;
    }
    if (!validateParameters(parameters, callback))
        return false;
    // Set only after the checks have passed. It waits here until runWritePlan takes it, which for
    // Orvo3 may be after blocks have been read.
    m_writingChange = recorded;
    const auto client = DtsClient::get(ValkornMobile::ServiceBase::CheckForDestruction);
    // Without a client the protocol counts as unknown, so the default branch reports the refusal.
    switch (client ? client->diagnosticsProtocol() : Protocol::DiagnosticsProtocol::Unknown) {
    case Protocol::DiagnosticsProtocol::Orvo2:
        return writeOrvo2Parameters(parameters, std::move(callback));
    case Protocol::DiagnosticsProtocol::Orvo3:
        return writeOrvo3Parameters(parameters, dateTime, std::move(callback));
    default:
        reportParametersRejected(InternalError, tr("Unsupported control unit type for parametrization."), {},
                                 std::move(callback));
        return false;
    }
}

bool VehicleParameterService::writeDocumentedParameters(const QVariantList &parameters, ValidationCallback callback)
{
    // The flag goes back to its former value when this call returns, whichever way it returns. The
    // null date passed on makes an Orvo3 write use the current time.
    const QScopedValueRollback<bool> trusted{m_trustOrigins, true};
    return writeParameters(parameters, {}, std::move(callback));
}

bool VehicleParameterService::writeParameters(const QVariantList &parameters, const QDateTime &dateTime,
                                              const QJSValue &callback)
{
    return writeParameters(parameters, dateTime, makeValidationCallback(callback));
}

// Plans one write per request, in the caller's order, with the commit at the end. A single request
// that fails validate() refuses the whole list, so nothing of it is sent.
VehicleParameterService::WritePlan VehicleParameterService::prepareOrvo2Writes(const QVariantList &parameters)
{
    QVector<WriteRequest> plan;
    for (const auto &parameter : parameters) {
        const ParameterRequest request{parameter.toMap()};
        if (!request.validate()) {
            qCWarning(lcParameterWrites) << "Bad entry in parameter list:" << request;
            return {InvalidArgumentsError, internalError(), {}};
        }
        const auto value = createCustomValue(request.newValue());
        if (!value) {
            qCWarning(lcParameterWrites) << Protocol::idStr(request.writeId()).constData()
                                         << "Unsupported value:" << request.newValue();
            continue;
        }
        plan.append({messageOfEntry(request.readId()), messageOfEntry(request.writeId()), *value});
    }
    // Also reached when every value was skipped above. Without this check the plan would consist
    // of the commit alone.
    if (plan.isEmpty())
        return {PermissionError, tr("No modifiable parameters selected"), {}};
    // The Invalid read message tells PlanRun to expect no read-back for the commit.
    plan.append({MessageId::Invalid, MessageId::ConfigSetSyncRamToStaticFlash, CustomEntry::createInt16BE(1)});
    return {NoError, {}, plan};
}

// Builds the plan from the blocks held by the data model and sends nothing itself, so any error
// returned here leaves the unit as it was.
VehicleParameterService::WritePlan VehicleParameterService::prepareOrvo3Writes(const RawDataModel &dataModel,
                                                                               const QDateTime &dateTime,
                                                                               const QVariantList &parameters)
{
    // One record per block, keyed by its read message. Two requests for the same block patch the
    // same record and give one write, and the words nobody asked to change go back as last read.
    std::map<MessageId::Value, QByteArray> records;
    QVector<WriteRequest> identity;
    for (const auto &parameter : parameters) {
        const ParameterRequest request{parameter.toMap()};
        if (!request.validate()) {
            qCWarning(lcParameterWrites) << "Bad entry in parameter list:" << request;
            return {InvalidArgumentsError, internalError(), {}};
        }
        const auto id = request.readId();
        const auto message = messageOfEntry(id);
        // The two identity texts are not words of a block. They are sent as strings with messages
        // of their own and wait in a separate list until the blocks are planned.
        if (message == MessageId::ConfigGetEquipmentId || message == MessageId::ConfigGetNumberPlate) {
            const bool equipment = message == MessageId::ConfigGetEquipmentId;
            identity.append({equipment ? MessageId::GetEquipmentId : MessageId::GetNumberPlate,
                             equipment ? MessageId::SetEquipmentId : MessageId::SetNumberPlate,
                             CustomEntry::createString(request.newValue().toString())});
            continue;
        }
        const int word = Protocol::entryOffset(id);
        // Index 0 is the whole block, and past the last word lies no parameter.
        if (!isBlockEntry(id) || word < 1 || word > Protocol::ParameterBlockSize) {
            qCCritical(lcParameterWrites, "Unsupported parameter for ORVO3: %s/%s", Protocol::idStr(id).constData(),
                       Protocol::idStr(request.writeId()).constData());
            continue;
        }
        auto record = records.find(message);
        if (record == records.end()) {
            const auto loaded = blockRecord(dataModel, message, id, request.writeId());
            if (loaded.errorCode != NoError)
                return {loaded.errorCode, loaded.errorMessage, {}};
            record = records.emplace(message, loaded.value).first;
        }
        const auto number = entryNumber(request.newValue());
        // The range takes both signed and unsigned 16-bit values: -1 is stored as 0xFFFF and
        // -0x8000 as 0x8000, while 0x10000 is refused instead of being cut to 0.
        if (!number || *number < -0x8000 || *number > 0xFFFF) {
            qCWarning(lcParameterWrites) << "Value does not fit a parameter word:" << request;
            return {InvalidArgumentsError, tr("The value of %1 does not fit the control unit.").arg(QString::fromLatin1(Protocol::idStr(id))), {}};
        }
        // For a value that the unit computes, the number given is checked above but not sent; the
        // word is left to the unit.
        putWord(record->second, word, isComputedByUnit(id) ? UnsetWord : static_cast<quint16>(*number));
    }

    // Every write assumes the supported layout, also one that leaves the common block alone.
    auto common = records.find(MessageId::ParameterGetCommon);
    // No request touched the common block, so it is loaded just for its revision. It joins the
    // plan only if that needs repair; with the supported revision it is not written.
    if (common == records.end()) {
        const auto loaded = blockRecord(dataModel, MessageId::ParameterGetCommon, EntryId::ParameterLayoutRevision,
                                        EntryId::ParameterLayoutRevision);
        if (loaded.errorCode != NoError)
            return {loaded.errorCode, loaded.errorMessage, {}};
        const auto revision = wordAt(loaded.value, 1);
        // A repair is a write of the common block like any other.
        if (revision == UnsetWord)
            common = records.emplace(MessageId::ParameterGetCommon, loaded.value).first;
        else if (revision != SupportedLayoutRevision) {
            qCWarning(lcParameterWrites, "Unsupported parameter layout revision: %d; rejecting write request", revision);
            return {UnsupportedLayoutError, tr("Unsupported parameter layout revision."), {}};
        }
    }
    // Meets the common block whether a request patched it or the branch above added it for repair,
    // so both get the same check.
    if (common != records.end()) {
        const auto revision = wordAt(common->second, 1);
        if (revision == UnsetWord) {
            qCWarning(lcParameterWrites, "Repairing parameter layout revision");
            putWord(common->second, 1, SupportedLayoutRevision);
        } else if (revision != SupportedLayoutRevision) {
            qCWarning(lcParameterWrites, "Unsupported parameter layout revision: %d; rejecting write request", revision);
            return {UnsupportedLayoutError, tr("Unsupported parameter layout revision."), {}};
        }
    }

    QVector<WriteRequest> plan;
    // The map yields the blocks in ascending order of their messages, whatever order the caller
    // listed the values in.
    for (const auto &[block, record] : records)
        plan.append({block, MessageId::ParameterSet, CustomEntry::createRaw(record)});
    plan += identity;
    // Last in the plan, and added to every one. As the first failure ends a plan, a time stamp
    // that is confirmed means that everything before it was confirmed too.
    plan.append({MessageId::GetParameterizationTimestamp, MessageId::SetParameterizationTimestamp,
                 CustomEntry::createUInt32LE(Protocol::Timestamp::fromDateTime(dateTime))});
    return {NoError, {}, plan};
}

bool VehicleParameterService::writeOrvo2Parameters(const QVariantList &parameters, ValidationCallback callback)
{
    setState(Writing);
    const auto plan = prepareOrvo2Writes(parameters);
    if (plan.errorCode != NoError) {
        reportParametersRejected(plan.errorCode, plan.errorMessage, {}, std::move(callback));
        return false;
    }
    const auto client = DtsClient::get(ValkornMobile::ServiceBase::CheckForDestruction);
    if (!client) {
        reportParametersRejected(InternalError, internalError(), {}, std::move(callback));
        return false;
    }
    return runWritePlan(client, plan.value, parameters, false, std::move(callback));
}

bool VehicleParameterService::writeOrvo3Parameters(const QVariantList &parameters, const QDateTime &dateTime,
                                                   ValidationCallback callback)
{
    // The list has just passed the roles' check; what changes is only the time stamp.
    if (dateTime.isNull())
        return writeOrvo3Parameters(parameters, QDateTime::currentDateTime(), std::move(callback));
    setState(Writing);
    const auto client = DtsClient::get(ValkornMobile::ServiceBase::CheckForDestruction);
    if (!client) {
        reportResult(callback, InternalError, internalError(), QVector<int>{});
        return false;
    }
    // A unit that reports no body type (as after a reset to factory settings) has had only
    // its common block read; the plan patches the blocks as the unit holds them.
    if (const auto unread = unreadBlocks(*client->dataModel(), parameters); !unread.isEmpty())
        return readBlocksThenWrite(client, unread, parameters, dateTime, std::move(callback));
    // The usual case, in which the data model already holds every block needed.
    return writeOrvo3Plan(client, parameters, dateTime, std::move(callback));
}

// Queries the missing blocks and plans the write only when they have arrived. A return value of
// true means just that reading has begun; the result of the write comes through the callback.
bool VehicleParameterService::readBlocksThenWrite(DtsClient *client, const QVector<MessageId::Value> &blocks,
                                                  const QVariantList &parameters, const QDateTime &dateTime,
                                                  ValidationCallback callback)
{
    if (!client->acceptsQueries()) {
        reportResult(callback, GenericError, tr("The control unit takes no writes now."), QVector<int>{});
        return false;
    }
    auto context = new QObject{this};
    // Marks a write as running already while blocks are read, so that writeParameters refuses
    // another one in between.
    m_writeContext = context;
    // Two handlers can end the wait but there is one callback, so they share it. Whichever gets
    // true from release uses it.
    auto pending = std::make_shared<ValidationCallback>(std::move(callback));
    // Returns true only to the first caller, so the write cannot both start and be reported as
    // broken off. The context goes by deleteLater because release runs inside a handler bound to
    // that same context.
    const auto release = [this, context] {
        if (m_writeContext != context)
            return false;
        m_writeContext = nullptr;
        context->deleteLater();
        return true;
    };
    // The context is given up before the write starts, as runWritePlan sets up its own. If a block
    // is still empty by then, blockRecord refuses the plan and the callback hears of it.
    connect(client, &DtsClient::queryAllDone, context, [this, client, release, parameters, dateTime, pending] {
        if (release())
            writeOrvo3Plan(client, parameters, dateTime, std::move(*pending));
    });
    connect(client, &DtsClient::stateChanged, context, [this, release, pending](DtsClient::State state) {
        if ((state == DtsClient::StateInitial || state == DtsClient::StateDisconnecting) && release())
            reportResult(*pending, GenericError, tr("The connection ended before the parameters were read."), QVector<int>{});
    });
    // The queries follow the connections, so that an end signalled early is not missed.
    for (const auto block : blocks) {
        qCInfo(lcParameterWrites, "Reading parameter block %d before writing it", int{block} - 0x1010);
        client->queryCustom(block);
    }
    return true;
}

bool VehicleParameterService::writeOrvo3Plan(DtsClient *client, const QVariantList &parameters,
                                             const QDateTime &dateTime, ValidationCallback callback)
{
    // The plan is made only now, so that it patches blocks that have just been read and not an
    // earlier state.
    const auto plan = prepareOrvo3Writes(*client->dataModel(), dateTime, parameters);
    if (plan.errorCode != NoError) {
        reportResult(callback, plan.errorCode, plan.errorMessage, QVector<int>{});
        return false;
    }
    return runWritePlan(client, plan.value, parameters, true, std::move(callback));
}

// Sends the plan and reports its end exactly through one of two ways: finish when the run has
// ended, or the refusal at the bottom when the client takes no writes.
bool VehicleParameterService::runWritePlan(DtsClient *client, const QVector<WriteRequest> &plan,
                                           const QVariantList &parameters, bool followBlocks,
                                           ValidationCallback callback)
{
    QVector<EntryId::Value> blockIds;
    for (const auto &request : plan) {
        if (request.writeMessage == MessageId::ParameterSet)
            blockIds.append(Protocol::toEntryId(request.readMessage, 0));
    }
    // A double, so that the divisions below keep their fractions. Two blocks give three steps:
    // progress starts at 1/3, the first block leaves it there and the second raises it to 2/3.
    const auto steps = static_cast<double>(blockIds.size() + 1);
    // How far the unit got is kept with the change, should the program not see the end.
    const auto recorded = std::exchange(m_writingChange, 0);
    // Stored before anything is sent, as the counts written later refer to positions in this plan.
    if (recorded != 0)
        ParameterWriteJournal::setPlan(recorded, plan);
    m_recordInWrite = recorded;

    auto context = new QObject{this};
    m_writeContext = context;
    auto run = std::make_shared<PlanRun>(plan, parameters);
    // Called after each event that may end the run. The context check lets it report once only,
    // and keeps a late event from touching a write started afterwards.
    auto finish = [this, context, run, callback]() mutable {
        if (m_writeContext != context || !run->hasEnded())
            return;
        // Cleared before the callback is called, so that the callback can start the next write
        // without being refused.
        m_writeContext = nullptr;
        m_recordInWrite = 0;
        context->deleteLater();
        const auto outcome = run->outcome();
        if (outcome.error != NoError)
            qCWarning(lcParameterWrites, "Parameter write failed: %ls", qUtf16Printable(outcome.text));
        reportResult(callback, outcome.error, outcome.text, QVector<int>{outcome.ids});
    };
    connect(client, &DtsClient::dataWritten, context, [this, run, finish, recorded](const WriteRequest &written) mutable {
        // A confirmation that does not fit the next write leaves the count unchanged, and then
        // neither the journal nor the progress steps take note of it.
        const auto before = run->confirmedCount();
        run->confirmed(written);
        if (recorded != 0 && run->confirmedCount() != before) {
            ParameterWriteJournal::setWritten(recorded, run->confirmedCount());
            emit writeStepPassed(Written, run->confirmedCount());
        }
        finish();
    });
    connect(client, &DtsClient::writeFailed, context,
            [run, finish](const WriteRequest &failed, const QString &errorString) mutable {
                run->failed(failed, errorString);
                finish();
            });
    const auto dataModel = client->dataModel();
    connect(client, &DtsClient::writeReadBack, context,
            [this, run, finish, dataModel, recorded](const WriteRequest &write, const QString &errorString) mutable {
                // The same test as for confirmations: only a read-back that this run awaited may
                // mark the recorded change.
                const auto before = run->readBackCount();
                run->readBack(write, errorString, *dataModel);
                if (recorded != 0 && run->readBackCount() != before) {
                    // The confirmations alone no longer show that the unit has the values.
                    if (!errorString.isEmpty())
                        ParameterWriteJournal::setReadBackFailed(recorded);
                    emit writeStepPassed(ReadBack, run->readBackCount());
                }
                finish();
            });
    connect(client, &DtsClient::parametersWritten, context,
            [run](const QVector<int> &rejected, EntryId::Value entryId) { run->rejected(rejected, entryId); });
    connect(client, &DtsClient::parameterBlockWritten, context,
            [this, blockIds, steps](EntryId::Value blockId, qulonglong) {
                const auto position = blockIds.indexOf(blockId);
                // The block belongs to no write of this plan.
                if (position < 0)
                    return;
                const auto progress = (position + 1) / steps;
                // Progress only rises; a block reported again, or out of order, does not set it
                // back.
                if (progress > m_progress)
                    setProgress(progress);
            });
    if (followBlocks)
        setProgress(1 / steps);
    // All connections stand before this call, so signals sent during it reach the run. On refusal
    // the state is cleared first and then reported. The callback is still usable here because
    // finish holds a copy of it.
    if (!client->write(plan)) {
        m_writeContext = nullptr;
        m_recordInWrite = 0;
        context->deleteLater();
        reportParametersRejected(GenericError, tr("The control unit takes no writes now."), {}, std::move(callback));
        return false;
    }
    return true;
}

} // namespace OrvoControl
