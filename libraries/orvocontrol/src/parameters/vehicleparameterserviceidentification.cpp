// The identity of a unit that does not yet know its vehicle, and the engine-speed
// assistant's values. An Orvo3 unit gets its identity only together with the parameter set
// the maker documented for the equipment id, so that a wrong id is found before the unit
// carries it.
#include "vehicleparameterservice.h"

#include "parameter.h"
#include "parameterrequest.h"
#include "parametervalidation_p.h"

#include "dtsclient.h"
#include "entryid.h"
#include "profileservice.h"
#include "protocol.h"
#include "rawdatamodel.h"
#include "staticparametermodel.h"
#include "vehiclemodel.h"

#include "softassert.h"
#include "textutils.h"

#include <QLoggingCategory>

#include <algorithm>
#include <memory>

namespace OrvoControl {

namespace {

Q_LOGGING_CATEGORY(lcIdentification, "valkorn.parameterservice")

using Protocol::EntryId;
// The service has a reply class of the same name.
using Origin = OrvoControl::Parameter::Origin;
using Item = OrvoControl::Parameter;

constexpr int SetEquipmentIdWriter = 0x50C;
constexpr int SetNumberPlateWriter = 0x50A;
constexpr int UnsetValue = 0xFFFF;

EntryId::Value entryOf(int id)
{
    return static_cast<EntryId::Value>(id);
}

bool isIdentityWriter(int writerId)
{
    return writerId == SetEquipmentIdWriter || writerId == SetNumberPlateWriter || writerId == (SetEquipmentIdWriter << 8)
            || writerId == (SetNumberPlateWriter << 8);
}

QVariantList basicIdentification(Origin origin, const QString &equipmentId, const QVariant &numberPlate)
{
    QVariantList requests;
    // QML hands over its null as a valid variant that is null.
    if (!numberPlate.isNull()
        && !SOFT_ASSERT_COMPARE(lcIdentification(), numberPlate.type(), ==, QVariant::String)) {
        requests.append(ParameterRequest{origin, EntryId::ConfigGetNumberPlate, EntryId::ConfigSetNumberPlate,
                                         numberPlate.toString()});
    }
    requests.append(ParameterRequest{origin, EntryId::ConfigGetEquipmentId, EntryId::ConfigSetEquipmentId, equipmentId});
    return requests;
}

QString notVerifiedText()
{
    return VehicleParameterService::tr("Could not verify this equipment id, please verify your vehicle documents.");
}

} // namespace

bool VehicleParameterService::writeIdentification(const QString &equipmentId, const QVariant &numberPlate,
                                                  ValidationCallback callback)
{
    if (SOFT_ASSERT(lcIdentification(), numberPlate.isNull() || numberPlate.type() == QVariant::String))
        return false;
    const auto id = ValkornMobile::trimmed(equipmentId);
    // The unit would stay unidentified, and the read-ahead never reports on such an id, so
    // the caller would wait for ever.
    if (id.isEmpty() || id == DtsClient::defaultEquipmentId()) {
        qCWarning(lcIdentification, "Refusing to write the equipment id \"%ls\"", qUtf16Printable(equipmentId));
        if (callback)
            callback(InvalidArgumentsError, tr("Please enter the equipment id of the vehicle."), {});
        return false;
    }
    // Its read-ahead would take the state of the running write.
    if (m_writeContext) {
        qCWarning(lcIdentification, "Identification refused: a parameter write is running");
        if (callback)
            callback(GenericError, tr("Another parameter write is still running."), {});
        return false;
    }
    const auto client = DtsClient::get(ValkornMobile::ServiceBase::CheckForDestruction);
    if (client && client->diagnosticsProtocol() == Protocol::DiagnosticsProtocol::Orvo2)
        return writeIdentificationUnverified(id, numberPlate, std::move(callback));
    writeIdentificationAfterVerification(id, numberPlate, std::move(callback));
    return true;
}

bool VehicleParameterService::writeIdentification(const QString &equipmentId, const QVariant &numberPlate,
                                                  const QJSValue &callback)
{
    return writeIdentification(equipmentId, numberPlate, makeValidationCallback(callback));
}

bool VehicleParameterService::writeIdentificationUnverified(const QString &equipmentId, const QVariant &numberPlate,
                                                            ValidationCallback callback)
{
    const auto requests = basicIdentification(Item::ModifiedByUser, equipmentId, numberPlate);
    qCInfo(lcIdentification, "writing identification without verification");
    const bool started = writeParameters(requests, {}, std::move(callback));
    if (!started)
        qCWarning(lcIdentification, "Offline verification of parameter set failed");
    return started;
}

bool VehicleParameterService::writeIdentificationAfterVerification(const QString &equipmentId,
                                                                   const QVariant &numberPlate,
                                                                   ValidationCallback callback)
{
    // Every copy the read-ahead makes of the continuation shares one callback, which only
    // the first finished report may use.
    // The records of this read-ahead, not the shared ones that a later read-ahead empties.
    struct Pending
    {
        ValidationCallback callback;
        PrefetchRecords records;
        bool done = false;
    };
    const auto pending = std::make_shared<Pending>(Pending{std::move(callback), {}});
    pending->records = readParametersFromCloud({equipmentId}, [this, pending, equipmentId, numberPlate] {
        if (!pending->done && pending->records) {
            pending->done = continueIdentification(equipmentId, numberPlate, pending->records->value(equipmentId),
                                                   pending->callback);
        }
    });
    return true;
}

bool VehicleParameterService::continueIdentification(const QString &equipmentId, const QVariant &numberPlate,
                                                     const ParameterPrefetchProgress &record,
                                                     ValidationCallback &callback)
{
    if (!record.isFinished())
        return false;
    if (record.error == ParameterPrefetchProgress::NetworkError) {
        qCWarning(lcIdentification, "Could not verify \"%ls\": %ls", qUtf16Printable(equipmentId),
                  qUtf16Printable(record.errorString));
        reportResult(callback, NetworkError, tr("Could not verify this equipment id: %1").arg(record.errorString),
                     QVector<int>{});
        return true;
    }
    // A set that could not be stored is no reason to stop: the cache may hold it from before.
    const auto sets = parameterHistoryFromCache(equipmentId).history();
    if (sets.isEmpty()) {
        qCWarning(lcIdentification, "No history found for \"%ls\"", qUtf16Printable(equipmentId));
        reportResult(callback, VehicleNotFoundError, notVerifiedText(), QVector<int>{});
        return true;
    }
    const auto setId = sets.first().id();
    const auto documented = parametersFromCache(equipmentId, setId);
    if (documented.document().isEmpty()) {
        qCWarning(lcIdentification, "No parameters found for \"%ls\" of \"%ls\"", qUtf16Printable(setId),
                  qUtf16Printable(equipmentId));
        reportResult(callback, VehicleNotFoundError, notVerifiedText(), QVector<int>{});
        return true;
    }

    const auto client = DtsClient::get(ValkornMobile::ServiceBase::CheckForDestruction);
    // The same limits the editors apply to this unit.
    const int revision = client ? client->dataModel()->firmwareRevision() : 0;
    const auto ranges = m_staticParameterModel->rangeParameters();
    QVariantList modified;
    QVariantList writes;
    for (const auto &parameter : documented.parameters()) {
        if (isIdentityWriter(parameter.writerId()))
            continue;
        const auto readId = entryOf(parameter.readerId());
        const auto writeId = entryOf(parameter.writerId());
        if (ranges.contains(readId))
            continue;
        auto value = parameter.value();
        // Undecodable bytes would reach the unit as 0.
        if (!value.isValid()) {
            qCWarning(lcIdentification, "Ignoring undecodable entry from cloud for %s", Protocol::idStr(readId).constData());
            continue;
        }
        if (value.toInt() == UnsetValue) {
            qCWarning(lcIdentification, "Ignoring 0xffff entry from cloud for %s", Protocol::idStr(readId).constData());
            continue;
        }
        if (const auto definition = m_staticParameterModel->parameter(readId); !definition.isEmpty()) {
            if (const auto adjusted = definition.adjustedValue(value, revision); adjusted.isValid()) {
                modified.append(ParameterRequest{Item::ModifiedFromModel, readId, writeId, adjusted, value});
                value = adjusted;
            }
        }
        writes.append(ParameterRequest{Item::ModifiedFromCloud, readId, writeId, value});
    }
    // The hash keeps no order; by entry id is the order the definitions list them in.
    auto rangeIds = ranges.keys();
    std::sort(rangeIds.begin(), rangeIds.end());
    for (const auto rangeId : std::as_const(rangeIds)) {
        writes.append(ParameterRequest{Item::ModifiedFromCloud, rangeId, rangeId,
                                       ranges.value(rangeId).defaultValue().toInt()});
    }
    writes += basicIdentification(Item::ModifiedFromCloud, equipmentId, numberPlate);

    if (!modified.isEmpty())
        emit parametersModified(modified);
    qCInfo(lcIdentification, "writing identification after verification");
    writeDocumentedParameters(writes, std::move(callback));
    return true;
}

void VehicleParameterService::updateOilPumpParameters(const QVariantMap &parameters)
{
    const auto profile = ProfileService::get(ValkornMobile::ServiceBase::CheckForDestruction);
    const auto client = DtsClient::get(ValkornMobile::ServiceBase::CheckForDestruction);
    const auto model = profile ? profile->vehicleModel() : nullptr;
    if (!model || !client)
        return;
    const auto readings = client->dataModel();
    for (auto it = parameters.cbegin(); it != parameters.cend(); ++it) {
        bool isNumber = false;
        const auto entryId = it.key().toInt(&isNumber);
        const auto item = isNumber ? model->parameterById(entryId) : nullptr;
        if (!item) {
            qCDebug(lcIdentification, "No parameter item for %ls", qUtf16Printable(it.key()));
            continue;
        }
        const auto readingId = entryOf(item->readingId());
        auto entry = readings->entry(readingId);
        // A reading the unit never gave would otherwise be stored without its id.
        if (entry.entryId() != readingId)
            entry = RawDataEntry{readingId, QVariant{}};
        entry.update(it.value().toInt(), entry.unit());
        readings->updateEntry(entry);
        if (item->lastChange() != Item::ModifiedByAssistant)
            item->setLastChange(Item::ModifiedByAssistant);
    }
}

} // namespace OrvoControl
