/*
 * Carries sets of writes from the caller to the control unit and reports how they ended. write()
 * adapts and checks a whole set before queueing it; writeNext() sends trouble-code clears first,
 * then the writes, one request at a time. The write in flight is held in m_lastDtsWrite and also
 * stays at the front of m_scheduledWrites until dtsDataWritten() confirms it or abandonWriteSet()
 * removes it with the rest of its set. With both queues empty, endWritePhase() starts the
 * read-backs, which checkReadBack() compares with the written bytes, and reports the rejected
 * parameters.
 */
#include "dtsclient.h"
#include "dtsclient_p.h"

#include "mockmessages.h"
#include "protocol.h"

#include "softassert.h"
#include "textutils.h"

#include <QtEndian>

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

namespace OrvoControl {

using Protocol::CustomEntry;
using Protocol::EntryId;
using Protocol::MessageId;
using SessionTypes = Protocol::SessionType;
using Protocols = Protocol::DiagnosticsProtocol;

namespace {

constexpr int MockedWriteMs = 150;
constexpr int MinimumWriteSize = 1;
constexpr int MaximumWriteSize = 255;
constexpr int NumberPlateSize = 12;
constexpr int EquipmentIdSize = 16;
// A parameter-block write carries the block number before its data.
constexpr int MinimumParameterBlockSize = 2;
// Added to a block number this gives the identifier that reads the block: block 1 is read as
// 0x1011.
constexpr int ParameterBlockBase = 0x1010;
// The mask follows the three-byte head of the answer: the answer byte and the two bytes of the
// identifier.
constexpr int RejectionMaskOffset = 3;
constexpr int RejectionMaskSize = 8;
// The mask has 64 bits, of which the lowest 50 are looked at.
constexpr int RejectableParameters = 50;
constexpr quint8 PositiveWriteAnswer = 0x6E;

// The Orvo2 identity messages and their Orvo3 counterparts.
struct Orvo3Identifier
{
    MessageId::Value orvo2;
    MessageId::Value orvo3;
};

// Read and write identifiers share the table, so one lookup serves both messages of a request.
constexpr Orvo3Identifier Orvo3Identifiers[] = {
    {MessageId::ConfigGetNumberPlate, MessageId::GetNumberPlate},
    {MessageId::ConfigGetEquipmentId, MessageId::GetEquipmentId},
    {MessageId::ConfigSetNumberPlate, MessageId::SetNumberPlate},
    {MessageId::ConfigSetEquipmentId, MessageId::SetEquipmentId},
};

// The texts that the unit holds in fixed-size fields.
struct TextField
{
    MessageId::Value writeMessage;
    int size;
};

// Both protocols' identifiers are listed, because adaptedToProtocol() searches here after it has
// replaced the identifier.
constexpr TextField TextFields[] = {
    {MessageId::ConfigSetNumberPlate, NumberPlateSize},
    {MessageId::SetNumberPlate, NumberPlateSize},
    {MessageId::ConfigSetEquipmentId, EquipmentIdSize},
    {MessageId::SetEquipmentId, EquipmentIdSize},
};

// An identifier without a row is returned unchanged, so any message may be passed through.
MessageId::Value forOrvo3(MessageId::Value message)
{
    for (const auto &row : Orvo3Identifiers) {
        if (row.orvo2 == message)
            return row.orvo3;
    }
    return message;
}

// Blanks and control characters of ASCII only: the bytes of a UTF-8 character above 0x7F
// are no Latin-1 controls here.
bool isAsciiBlankOrControl(char byte)
{
    // Plain char may be signed: without the cast, a byte such as 0xC3 would be negative, compare
    // below 0x20 and be trimmed as a blank.
    const auto value = static_cast<quint8>(byte);
    return value <= 0x20 || value == 0x7F;
}

QByteArray trimmedText(const QByteArray &text)
{
    auto begin = 0;
    auto end = text.size();
    while (begin < end && isAsciiBlankOrControl(text.at(begin)))
        ++begin;
    while (end > begin && isAsciiBlankOrControl(text.at(end - 1)))
        --end;
    // A text of blanks alone leaves begin equal to end and gives an empty result.
    return text.mid(begin, end - begin);
}

bool isUtf8Continuation(char byte)
{
    // UTF-8 continuation bytes have the form 10xxxxxx: of the two bytes C3 BC, BC matches and the
    // lead byte C3 does not.
    return (static_cast<quint8>(byte) & 0xC0) == 0x80;
}

// Cut to at most size bytes without splitting a UTF-8 character, then filled up to size.
QByteArray fitted(const QByteArray &text, int size, char fill)
{
    auto length = std::min<int>(text.size(), size);
    if (length < text.size()) {
        // The byte at length is the first one cut off. If it continues a character, the cut moves
        // back to that character's lead byte, which is dropped too. With size 12 and a two-byte
        // character at positions 11 and 12, length goes from 12 to 11 and the last place is
        // filled.
        while (length > 0 && isUtf8Continuation(text.at(length)))
            --length;
    }
    return ValkornMobile::padded(text.left(length), size, fill);
}

// What the read message of a write gives back: a parameter block reads as its data,
// without the block number that its write starts with.
QByteArray readBackOf(const WriteRequest &write)
{
    const auto value = write.value.rawData();
    return write.writeMessage == MessageId::ParameterSet ? value.mid(1) : value;
}

// Selects the writes whose end is announced with parametersWritten; dtsDataWritten() remembers the
// latest of them for that report.
bool isParameterWrite(MessageId::Value message)
{
    return message == MessageId::SetNumberPlate || message == MessageId::SetEquipmentId
            || message == MessageId::ParameterSet || message == MessageId::SetParameterizationTimestamp
            || (message >= MessageId::ConfigFirst && message <= MessageId::ConfigLast);
}

QString messageText(MessageId::Value message)
{
    return QString::fromLatin1(Protocol::idStr(message));
}

// A write answer confirms the write in flight when it names its identifier; a simulated
// unit confirms with no bytes at all.
bool answersWrite(const QByteArray &answer, MessageId::Value message)
{
    if (answer.isEmpty())
        return true;
    // The size is tested first, since the two identifier bytes are read from positions 1 and 2,
    // high byte first. For identifier 0x1021 the answer has to start with 6E 10 21.
    return answer.size() >= 3 && static_cast<quint8>(answer.at(0)) == PositiveWriteAnswer
            && qFromBigEndian<quint16>(answer.constData() + 1) == static_cast<quint16>(message);
}

} // namespace

bool DtsClient::acceptsWrites() const
{
    // A diagnostics session that is requested but not yet active is enough for taking writes.
    const auto diagnostics = m_actualSessionType == SessionTypes::Diagnostics
            || m_requestedSessionType == SessionTypes::Diagnostics;
    // Writes are also taken while queries or earlier writes are running; they wait in the queue
    // for their turn.
    return diagnostics && (m_state == StateReady || m_state == StateQuerying || m_state == StateWriting);
}

bool DtsClient::write(const QVector<WriteRequest> &requests)
{
    // An empty set counts as success and neither checks the state nor uses up a set number.
    if (requests.isEmpty())
        return true;
    if (!acceptsWrites()) {
        qCWarning(lcDtsClient(), "Cannot write - not in ready state: %s", stateName(m_state).constData());
        return false;
    }

    // All or nothing: half of a parameter set must not reach the unit.
    QVector<WriteRequest> adapted;
    adapted.reserve(requests.size());
    for (const auto &request : requests) {
        auto copy = adaptedToProtocol(request);
        // The check sees the adapted copy, so sizes are judged after texts have been fitted to
        // their fields.
        if (const auto refusal = refusalOf(copy); !refusal.isEmpty()) {
            qCWarning(lcDtsClient()).noquote() << "Refusing to write" << copy << "-" << refusal;
            return false;
        }
        adapted.append(std::move(copy));
    }
    // All writes of one call share this number. It is how abandonWriteSet() tells the rest of a
    // failed set from writes queued by other calls.
    const auto set = ++m_writeSets;
    for (auto &request : adapted)
        m_scheduledWrites.push_back({std::move(request), set});
    requestStart();
    return true;
}

WriteRequest DtsClient::adaptedToProtocol(const WriteRequest &request) const
{
    auto adapted = request;
    // The identifiers are replaced before the text fields are looked up, as the lookup goes by the
    // identifier that will be sent.
    if (m_diagnosticsProtocol == Protocols::Orvo3) {
        adapted.readMessage = forOrvo3(adapted.readMessage);
        adapted.writeMessage = forOrvo3(adapted.writeMessage);
    }
    // Orvo2 fields are filled with blanks, those of other protocols with zero bytes.
    const auto fill = m_diagnosticsProtocol == Protocols::Orvo2 ? ' ' : '\0';
    for (const auto &field : TextFields) {
        if (field.writeMessage == adapted.writeMessage) {
            // The fitted bytes replace the value in the request itself, so the later read-back is
            // compared with exactly what was sent. A blank text becomes a full field of fill bytes
            // and so passes the minimum size.
            const auto text = trimmedText(adapted.value.rawData());
            adapted.value = CustomEntry{fitted(text, field.size, fill)};
        }
    }
    return adapted;
}

// Returns the reason for refusing the request, or an empty string when it may be sent. The limits
// also make the casts in sendWrite() lossless: the identifier fits 16 bits and the size is at most
// 255.
QString DtsClient::refusalOf(const WriteRequest &request) const
{
    const auto size = request.value.rawData().size();
    if (request.writeMessage <= MessageId::Invalid || request.writeMessage > 0xFFFF)
        return QStringLiteral("the write message is no data identifier");
    if (size < MinimumWriteSize || size > MaximumWriteSize)
        return QStringLiteral("a value of %1 byte(s); a write takes %2 to %3").arg(size).arg(MinimumWriteSize).arg(MaximumWriteSize);
    // A single byte passes the general size check, but for a parameter block it would be a number
    // without data.
    if (request.writeMessage == MessageId::ParameterSet && size < MinimumParameterBlockSize)
        return QStringLiteral("a parameter block needs its number and data");
    return {};
}

void DtsClient::writeNext()
{
    // Each code leaves the queue before it is sent. A refused clear is therefore not retried, and
    // the loop goes on to the next code or to the writes.
    while (!m_dtcClear.empty()) {
        const auto code = m_dtcClear.front();
        m_dtcClear.pop_front();
        if (sendClear(code))
            return;
    }
    while (!m_scheduledWrites.empty()) {
        // The front is copied, not removed: the write leaves the queue once it is confirmed or has
        // failed.
        m_lastDtsWrite = m_scheduledWrites.front();
        // Kept apart from m_lastDtsWrite, which is already emptied when abandonWriteSet() needs
        // the number.
        m_lastWriteSet = m_scheduledWrites.front().set;
        if (sendWrite(m_lastDtsWrite))
            return;
        // The link did not take it: no answer will come.
        const auto refused = std::exchange(m_lastDtsWrite, {});
        abandonWriteSet(refused, tr("The diagnostic link did not take the write of %1.").arg(messageText(refused.writeMessage)));
    }
    // Reached when no clear and no write is left to wait for.
    endWritePhase();
}

// Returns true when the request is under way and its end will continue the queue, false when
// writeNext() has to go on by itself.
bool DtsClient::sendClear(int code)
{
    if (isMockedDevice()) {
        qCDebug(lcDtsClient()) << "Mock clearing DTC" << code;
        mocked(MockedWriteMs, [this] { dtsLastRequestDone("mocked: writeNext"); });
        return true;
    }
    // The code is passed as three bytes, highest first: 0x123456 goes out as 0x12, 0x34 and 0x56.
    if (udsClearDiagnosticInformation(static_cast<uint8>(code >> 16), static_cast<uint8>(code >> 8),
                                      static_cast<uint8>(code))) {
        return true;
    }
    qCWarning(lcDtsClient(), "The tester library refused clearing trouble code %d", code);
    return false;
}

bool DtsClient::sendWrite(const WriteRequest &request)
{
    const auto size = request.value.rawData().size();
    // Read-backs run after the write phase; one read of a message is enough.
    if (request.readMessage > MessageId::Invalid
        && std::find(m_scheduledQueries.cbegin(), m_scheduledQueries.cend(), request.readMessage)
                == m_scheduledQueries.cend()) {
        qCInfo(lcDtsClient(), "queueing read request %s for write request %s", Protocol::idStr(request.readMessage).constData(),
               Protocol::idStr(request.writeMessage).constData());
        m_scheduledQueries.push_back(request.readMessage);
    }

    // Taken for simulated and real writes alike, as dtsDataWritten() times both from here.
    m_writeStart = RawDataModel::profilingTime();
    if (isMockedDevice()) {
        qCInfo(lcDtsClient(), "mocking write of %s (%d byte(s))", Protocol::idStr(request.writeMessage).constData(), size);
        // The simulated unit remembers the value as a complete read answer, so that the read-back
        // finds what was written. readBackOf() leaves out the block number, which a read does not
        // return.
        if (request.readMessage > MessageId::Invalid)
            m_mockParameters.insert(request.readMessage, MockMessages::buildMessage(request.readMessage, readBackOf(request)));
        const auto answer = MockMessages::buildResponse(request.writeMessage, request.value.rawData());
        mocked(MockedWriteMs, [this, answer] { dtsDataWritten(answer); });
        return true;
    }

    qCInfo(lcDtsClient(), "writing %s (%d byte(s))", Protocol::idStr(request.writeMessage).constData(), size);
    const auto bytes = request.value.rawData();
    // The pointer refers to the local copy above, which lives until the call has returned.
    return udsWriteDataByIdentifier(static_cast<uint16>(request.writeMessage), static_cast<uint16>(size),
                                    reinterpret_cast<const uint8 *>(bytes.constData()));
}

// The state is set before queryNext() runs, and the report comes last, so receivers of
// parametersWritten find the client already ready or querying.
void DtsClient::endWritePhase()
{
    if (m_scheduledQueries.empty()) {
        setState(StateReady, "writeNext");
    } else {
        setState(StateQuerying, "writeNext");
        queryNext();
    }
    reportWrittenParameters();
}

// Gives one report for a whole write phase. If several parameter writes were confirmed, the signal
// names the last one, while the rejected parameters are those collected from all blocks.
void DtsClient::reportWrittenParameters()
{
    if (!m_writtenParameter)
        return;
    // Emptied before the signal is emitted, so a receiver that leads back here cannot cause a
    // second report.
    const auto write = *std::exchange(m_writtenParameter, std::nullopt);
    if (!m_rejectedParamerterIds.isEmpty())
        qCWarning(lcDtsClient()) << "parameters rejected:" << m_rejectedParamerterIds;
    else
        qCInfo(lcDtsClient(), "parameters successfully written for %s, none rejected",
               Protocol::idStr(write.readMessage).constData());

    // The list is copied and the member cleared before emitting, so rejections from a write
    // started by a receiver do not mix with these.
    QVector<int> rejected;
    rejected.reserve(m_rejectedParamerterIds.size());
    for (const auto id : std::as_const(m_rejectedParamerterIds))
        rejected.append(id);
    m_rejectedParamerterIds.clear();
    emit parametersWritten(rejected, Protocol::toEntryId(write.readMessage, 0));
}

// Settles the write in flight in a fixed order: match the answer, take the time, clear the flight
// and the queue front, decode rejections, then tell the receivers. dtsLastRequestDone() comes
// last, when no trace of this write is left in the queue.
void DtsClient::dtsDataWritten(const QByteArray &data)
{
    // An answer that confirms no write in flight continues nothing: the request in flight,
    // if any, still has its own answer to come.
    if (m_lastDtsWrite.writeMessage == MessageId::Invalid) {
        qCWarning(lcDtsClient(), "Ignoring a write answer without a write in flight: %s", data.toHex(' ').constData());
        return;
    }
    if (!answersWrite(data, m_lastDtsWrite.writeMessage)) {
        qCWarning(lcDtsClient(), "Ignoring a write answer that is not for %s: %s",
                  Protocol::idStr(m_lastDtsWrite.writeMessage).constData(), data.toHex(' ').constData());
        return;
    }

    // In other states, such as disconnecting, a late answer must not start the query timeout
    // again.
    if (m_state == StateQuerying || m_state == StateWriting)
        restartQueryTimeout("dtsDataWritten");
    // The end of the connection cleared the write's start, and the readings already belong
    // to the next connection: a late answer is taken, but not timed.
    if (m_state != StateDisconnecting && m_state != StateResetting)
        m_dataModel->updateProfilingData(MessageId::ProfilingWriteData, m_lastDtsWrite.writeMessage, m_writeStart);
    qCInfo(lcDtsClient(), "%s written: %s", Protocol::idStr(m_lastDtsWrite.writeMessage).constData(),
           data.toHex(' ').constData());

    // Confirmed: it is neither sent nor reported again.
    const auto write = std::exchange(m_lastDtsWrite, {});
    // The comparison matters: dropScheduledWrites() may have emptied the queue while this write
    // was in flight, and then a front entry would be a different write.
    if (!m_scheduledWrites.empty() && m_scheduledWrites.front() == write)
        m_scheduledWrites.pop_front();
    if (write.writeMessage == MessageId::ParameterSet)
        decodeParameterBlockAnswer(write, data);
    if (isParameterWrite(write.writeMessage))
        m_writtenParameter = write;
    // Kept until the read answer arrives and checkReadBack() or failReadBack() takes it out again.
    if (write.readMessage > MessageId::Invalid)
        m_readBacks.insert(write.readMessage, write);
    m_flashStateNeeded = true;
    emit dataWritten(write);

    // A connection that ends meanwhile has no write phase left to end with the report.
    if (m_state == StateDisconnecting || m_state == StateResetting)
        reportWrittenParameters();
    dtsLastRequestDone("dtsDataWritten");
}

// Turns the bit mask of a block answer into the entry ids of the rejected parameters and adds them
// to the list for reportWrittenParameters().
void DtsClient::decodeParameterBlockAnswer(const WriteRequest &write, const QByteArray &answer)
{
    const auto value = write.value.rawData();
    if (SOFT_ASSERT_COMPARE_TEXT(lcDtsClient(), value.size(), >=, MinimumParameterBlockSize,
                                 "m_lastDtsWrite.value.bytes.size() > 1")) {
        return;
    }

    // The first byte of the value selects the block; entry 0 of the block's read message is the
    // base from which its parameters are counted.
    const auto block = static_cast<qint8>(value.at(0));
    const auto blockId = Protocol::toEntryId(static_cast<Protocol::MessageId::Value>(ParameterBlockBase + block), 0);
    SOFT_ASSERT_COMPARE_TEXT(lcDtsClient(), blockId, ==, Protocol::toEntryId(write.readMessage, 0),
                             "blockId == toEntryId(m_lastDtsWrite.readMessage)");

    // Stays 0 when the answer has fewer than 11 bytes, as the empty answer of a simulated unit
    // does; then nothing counts as rejected.
    quint64 mask = 0;
    if (answer.size() >= RejectionMaskOffset + RejectionMaskSize)
        mask = qFromLittleEndian<quint64>(answer.constData() + RejectionMaskOffset);
    for (int n = 0; n < RejectableParameters; ++n) {
        // Bit 0 stands for the entry after blockId, so a mask of 0x05 rejects blockId + 1 and
        // blockId + 3. The 64-bit one is needed because n runs to 49, beyond the width of int.
        if (mask & (quint64{1} << n))
            m_rejectedParamerterIds.append(static_cast<Protocol::EntryId::Value>(blockId + n + 1));
    }
    emit parameterBlockWritten(blockId, mask);
}

// The flight is cleared before the failure is reported, and the queue continues with the next set.
void DtsClient::cancelFailedWrite(const QString &errorString)
{
    abandonWriteSet(std::exchange(m_lastDtsWrite, {}), errorString);
    dtsLastRequestDone("cancelFailedWrite");
}

// Expects m_lastWriteSet to be the number of the failed write's set. With queued writes of sets 4,
// 4 and 5 and the first one failing, the second is given up as well and set 5 stays.
void DtsClient::abandonWriteSet(const WriteRequest &failed, const QString &errorString)
{
    if (!m_scheduledWrites.empty() && m_scheduledWrites.front() == failed)
        m_scheduledWrites.pop_front();
    // The writes after a failed one assume it: a parameter set half written and then
    // committed, or time-stamped, would pass for a whole one.
    std::vector<ScheduledWrite> abandoned;
    const auto set = m_lastWriteSet;
    const auto inSet = [set](const ScheduledWrite &write) { return write.set == set; };
    // The writes are copied out before remove_if() shifts the queue, since the removed elements
    // are not usable afterwards.
    std::copy_if(m_scheduledWrites.cbegin(), m_scheduledWrites.cend(), std::back_inserter(abandoned), inSet);
    m_scheduledWrites.erase(std::remove_if(m_scheduledWrites.begin(), m_scheduledWrites.end(), inSet),
                            m_scheduledWrites.end());
    // Signals follow once the queue is in its final shape, the failed write first and its
    // followers in their order.
    failWrite(failed, errorString);
    for (const auto &write : abandoned)
        failWrite(write, tr("%1 was not written: an earlier write of the same set failed.").arg(messageText(write.writeMessage)));
}

void DtsClient::checkReadBack(MessageId message, const QByteArray &data)
{
    const auto pending = m_readBacks.find(message);
    // Ordinary queries pass here too; without a confirmed write there is nothing to compare.
    if (pending == m_readBacks.end())
        return;
    // Copied and taken out before the signal: erase() invalidates the iterator, and a receiver may
    // start another write of the same message.
    const auto write = *pending;
    m_readBacks.erase(pending);
    // The answer: the positive response byte, the identifier, then the value.
    const auto value = data.mid(3);
    // The comparison is exact, fill bytes included. An answer of 62 05 01 02 BC is compared as 02
    // BC, and one without a value as empty bytes.
    if (value == readBackOf(write)) {
        emit writeReadBack(write, {});
        return;
    }
    qCWarning(lcDtsClient(), "%s reads back %s after writing %s", Protocol::idStr(message).constData(),
              value.toHex(' ').constData(), write.value.rawData().toHex(' ').constData());
    emit writeReadBack(write, tr("The control unit holds another value for %1 than was written.").arg(messageText(message)));
}

void DtsClient::failReadBack(MessageId message, const QString &errorString)
{
    // take() gives a default-constructed request when nothing is pending, which the test for
    // Invalid filters out.
    if (const auto write = m_readBacks.take(message); write.readMessage != MessageId::Invalid) {
        qCWarning(lcDtsClient()).noquote() << "Read-back failed:" << write << "-" << errorString;
        emit writeReadBack(write, errorString);
    }
}

// The format needs a %1 for the message name. The map is emptied first, so receivers find no
// read-back pending.
void DtsClient::failReadBacks(const QString &errorFormat)
{
    for (const auto &write : std::exchange(m_readBacks, {}))
        emit writeReadBack(write, errorFormat.arg(messageText(write.readMessage)));
}

void DtsClient::failWrite(const WriteRequest &request, const QString &errorString)
{
    // cancelFailedWrite() may come here without a write in flight; then there is nothing to
    // report.
    if (request.writeMessage == MessageId::Invalid)
        return;
    qCWarning(lcDtsClient()).noquote() << "Write failed:" << request << "-" << errorString;
    // The teaching window that the screens count down did not open.
    if (request.writeMessage == MessageId::TeachParameterSet && !request.value.rawData().isEmpty()) {
        const auto topic = static_cast<quint8>(request.value.rawData().at(0));
        // Each topic has its own timeout entry: topic 2 sets TeachingTimeout + 2 to 0.
        m_dataModel->updateEntry({static_cast<Protocol::EntryId::Value>(EntryId::TeachingTimeout + int{topic}), qint64{0}});
    }
    emit writeFailed(request, errorString);
}

// The write in flight is left out of the reports here, as its answer or cancelFailedWrite() still
// decides how it ended. The member queue is emptied before the first signal.
void DtsClient::dropScheduledWrites()
{
    auto writes = std::exchange(m_scheduledWrites, {});
    // The write in flight stands at the front until its answer settles it.
    if (!writes.empty() && m_lastDtsWrite.writeMessage != MessageId::Invalid && writes.front() == m_lastDtsWrite)
        writes.pop_front();
    for (const auto &request : writes) {
        failWrite(request, tr("The connection ended before %1 was written.").arg(messageText(request.writeMessage)));
    }
}

} // namespace OrvoControl
