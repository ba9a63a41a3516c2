#include "vehicleparameterservice.h"

#include "parameterrequest.h"
#include "parametervalidation_p.h"

#include "customentry.h"
#include "dtsclient.h"
#include "entryid.h"
#include "protocol.h"
#include "rawdatamodel.h"
#include "timestamp.h"

#include "softassert.h"

#include <QLoggingCategory>

#include <algorithm>
#include <map>

namespace OrvoControl {

namespace {

Q_LOGGING_CATEGORY(lcParameterWrites, "valkorn.parameterservice")

using Protocol::CustomEntry;
using Protocol::EntryId;
using Protocol::MessageId;

constexpr int BlockBytes = Protocol::ParameterBlockSize * 2;
constexpr quint16 SupportedLayoutRevision = 1;
constexpr quint16 UnsetWord = 0xFFFF;

// Orvo2 structure files name some parameters by their message.
MessageId::Value messageOf(EntryId::Value entryId)
{
    if (entryId < 0x1000)
        return static_cast<MessageId::Value>(entryId);
    return Protocol::toMessageId(entryId);
}

bool isBlockEntry(EntryId::Value entryId)
{
    const auto block = entryId & ~0xFF;
    return entryId >= 0x1000 && block >= EntryId::ParameterFirst && block <= (MessageId::ParameterLast << 8);
}

// The unit computes the working-speed ranges itself; a stored value would pin them.
bool isComputedByUnit(EntryId::Value entryId)
{
    return entryId >= EntryId::ParameterCommonEngineSpeedWorkingSpeedDefault
            && entryId <= EntryId::ParameterCommonEngineSpeedMaxWorkingSpeedRangeNegative;
}

void putWord(QByteArray &record, int word, quint16 value)
{
    record[2 * word - 1] = static_cast<char>(value & 0xFF);
    record[2 * word] = static_cast<char>(value >> 8);
}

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
    const auto number = static_cast<int>(block) - 0x1010;
    if (blockData.isEmpty()) {
        qCWarning(lcParameterWrites, "Parameter block %d has not been read; refusing to write it", number);
        return {VehicleParameterService::InternalError, notReadError(), {}};
    }
    if (SOFT_ASSERT_COMPARE(lcParameterWrites(), blockData.size(), ==, BlockBytes)) {
        qCCritical(lcParameterWrites, "Bad parameter block for parameter %s/%s",
                   Protocol::idStr(readId).constData(), Protocol::idStr(writeId).constData());
        return {VehicleParameterService::InternalError, internalError(), {}};
    }
    return {VehicleParameterService::NoError, {}, QByteArray(1, static_cast<char>(number)) + blockData};
}

} // namespace

bool VehicleParameterService::writeParameters(const QVariantList &parameters, const QDateTime &dateTime,
                                              ValidationCallback callback)
{
    {
        auto info = qInfo(lcParameterWrites).nospace().noquote();
        info << "writing parameters [";
        for (const auto &parameter : parameters)
            info << "\n" << ParameterRequest{parameter.toMap()};
        info << "\n]";
    }
    // Both writes would share the client's queue and each would take the other's end for
    // its own; the running one keeps its state and progress.
    if (m_writeContext) {
        qCWarning(lcParameterWrites, "Parameter write refused: another one is running");
        if (callback)
            callback(GenericError, tr("Another parameter write is still running."), {});
        return false;
    }
    if (!validateParameters(parameters, callback))
        return false;
    const auto client = DtsClient::get(ValkornMobile::ServiceBase::CheckForDestruction);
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

bool VehicleParameterService::writeParameters(const QVariantList &parameters, const QDateTime &dateTime,
                                              const QJSValue &callback)
{
    return writeParameters(parameters, dateTime, makeValidationCallback(callback));
}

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
        plan.append({messageOf(request.readId()), messageOf(request.writeId()), *value});
    }
    if (plan.isEmpty())
        return {PermissionError, tr("No modifiable parameters selected"), {}};
    plan.append({MessageId::Invalid, MessageId::ConfigSetSyncRamToStaticFlash, CustomEntry::createInt16BE(1)});
    return {NoError, {}, plan};
}

VehicleParameterService::WritePlan VehicleParameterService::prepareOrvo3Writes(const RawDataModel &dataModel,
                                                                               const QDateTime &dateTime,
                                                                               const QVariantList &parameters)
{
    std::map<MessageId::Value, QByteArray> records;
    QVector<WriteRequest> identity;
    for (const auto &parameter : parameters) {
        const ParameterRequest request{parameter.toMap()};
        if (!request.validate()) {
            qCWarning(lcParameterWrites) << "Bad entry in parameter list:" << request;
            return {InvalidArgumentsError, internalError(), {}};
        }
        const auto id = request.readId();
        const auto message = messageOf(id);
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
        if (!number || *number < -0x8000 || *number > 0xFFFF) {
            qCWarning(lcParameterWrites) << "Value does not fit a parameter word:" << request;
            return {InvalidArgumentsError, tr("The value of %1 does not fit the control unit.").arg(QString::fromLatin1(Protocol::idStr(id))), {}};
        }
        putWord(record->second, word, isComputedByUnit(id) ? UnsetWord : static_cast<quint16>(*number));
    }

    // Every write assumes the supported layout, also one that leaves the common block alone.
    auto common = records.find(MessageId::ParameterGetCommon);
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
    for (const auto &[block, record] : records)
        plan.append({block, MessageId::ParameterSet, CustomEntry::createRaw(record)});
    plan += identity;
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

    // The service reports the end of an Orvo2 write when the commit is confirmed or a write of
    // the plan fails, so that it never stays Writing, a second write waits for the first, and
    // the screens learn whether the plan ended without error.
    auto context = new QObject{this};
    m_writeContext = context;
    auto end = [this, context, callback](Error error, const QString &text) mutable {
        if (m_writeContext != context)
            return;
        m_writeContext = nullptr;
        context->deleteLater();
        reportResult(callback, error, text, QVector<int>{});
    };
    connect(client, &DtsClient::parametersWritten, context,
            [end](const QVector<int> &, EntryId::Value entryId) mutable {
                if (entryId == Protocol::toEntryId(MessageId::Invalid, 0))
                    end(NoError, {});
            });
    const auto requests = plan.value;
    connect(client, &DtsClient::writeFailed, context,
            [end, requests](const WriteRequest &failed, const QString &errorString) mutable {
                const auto isFailed = [&failed](const WriteRequest &request) {
                    return request.writeMessage == failed.writeMessage;
                };
                if (std::any_of(requests.cbegin(), requests.cend(), isFailed))
                    end(GenericError, errorString);
            });
    if (!client->write(plan.value)) {
        m_writeContext = nullptr;
        context->deleteLater();
        reportParametersRejected(GenericError, tr("The control unit takes no writes now."), {}, std::move(callback));
        return false;
    }
    return true;
}

bool VehicleParameterService::writeOrvo3Parameters(const QVariantList &parameters, const QDateTime &dateTime,
                                                   ValidationCallback callback)
{
    if (dateTime.isNull())
        return writeParameters(parameters, QDateTime::currentDateTime(), std::move(callback));
    setState(Writing);
    const auto client = DtsClient::get(ValkornMobile::ServiceBase::CheckForDestruction);
    if (!client) {
        reportResult(callback, InternalError, internalError(), QVector<int>{});
        return false;
    }
    const auto plan = prepareOrvo3Writes(*client->dataModel(), dateTime, parameters);
    if (plan.errorCode != NoError) {
        reportResult(callback, plan.errorCode, plan.errorMessage, QVector<int>{});
        return false;
    }

    QVector<EntryId::Value> blockIds;
    for (const auto &request : plan.value) {
        if (request.writeMessage == MessageId::ParameterSet)
            blockIds.append(Protocol::toEntryId(request.readMessage, 0));
    }
    const auto steps = static_cast<double>(blockIds.size() + 1);

    auto context = new QObject{this};
    m_writeContext = context;
    auto finish = [this, context, callback](Error error, const QString &text, const QVector<int> &ids) mutable {
        if (m_writeContext != context)
            return;
        m_writeContext = nullptr;
        context->deleteLater();
        reportResult(callback, error, text, QVector<int>{ids});
    };
    const auto requests = plan.value;
    connect(client, &DtsClient::parametersWritten, context,
            [finish, requests](const QVector<int> &rejected, EntryId::Value entryId) mutable {
                const auto readsEntry = [entryId](const WriteRequest &request) {
                    return Protocol::toEntryId(request.readMessage, 0) == entryId;
                };
                if (!rejected.isEmpty() && std::any_of(requests.cbegin(), requests.cend(), readsEntry)) {
                    finish(ValidationError,
                           tr("The control unit didn't accept its designated parameter set. Please update the firmware."),
                           rejected);
                } else if (readsEntry(requests.constLast())) {
                    finish(NoError, {}, {});
                }
            });
    // A write of the plan that the unit never confirmed leaves the rest queued; the time
    // stamp may still be confirmed after it, which must not read as success.
    // The client fits the identity texts to the unit, so the failed write is known by its
    // message; no other parameter write runs meanwhile.
    connect(client, &DtsClient::writeFailed, context,
            [finish, requests](const WriteRequest &failed, const QString &errorString) mutable {
                const auto isFailed = [&failed](const WriteRequest &request) {
                    return request.writeMessage == failed.writeMessage;
                };
                if (std::any_of(requests.cbegin(), requests.cend(), isFailed))
                    finish(GenericError, errorString, {});
            });
    connect(client, &DtsClient::parameterBlockWritten, context,
            [this, blockIds, steps](EntryId::Value blockId, qulonglong) {
                const auto position = blockIds.indexOf(blockId);
                if (position < 0)
                    return;
                const auto progress = (position + 1) / steps;
                if (progress > m_progress)
                    setProgress(progress);
            });
    setProgress(1 / steps);
    if (!client->write(plan.value)) {
        finish(GenericError, tr("The control unit takes no writes now."), {});
        return false;
    }
    return true;
}

} // namespace OrvoControl
