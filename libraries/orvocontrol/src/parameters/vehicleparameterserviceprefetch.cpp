// The read-ahead of many vehicles' parameter sets into the local caches, for offline work.
#include "vehicleparameterservice.h"
#include "vehicleparameterservice_p.h"

#include "dtsclient.h"
#include "metaenum.h"
#include "modelhelper.h"

#include <QSet>

namespace OrvoControl {

// Builds a fresh QVariantMap from the shown records, keyed by equipment id. The watchers below
// take it as the getter of the property they watch.
QVariantMap VehicleParameterService::prefetchProgress() const
{
    QVariantMap progress;
    for (auto it = m_prefetchProgress.cbegin(); it != m_prefetchProgress.cend(); ++it)
        progress.insert(it.key(), QVariant::fromValue(it.value()));
    return progress;
}

// Empties just the shown map. The records of a running read-ahead live in their own shared map, so
// its later replies still count correctly and put their vehicles back into view.
void VehicleParameterService::resetPrefetchProgress()
{
    m_prefetchProgress.clear();
    emit prefetchProgressChanged();
}

void VehicleParameterService::readParametersFromCloud(const QStringList &equipmentIds)
{
    readParametersFromCloud(equipmentIds, [this] { emit prefetchProgressChanged(); });
}

VehicleParameterService::PrefetchRecords
VehicleParameterService::readParametersFromCloud(const QStringList &equipmentIds,
                                                 PrefetchProgressCallback reportPrefetchProgress)
{
    // A write keeps its state until it has ended.
    if (m_state != Writing)
        setState(Downloading);
    const auto watcher = ValkornMobile::ModelHelper::watchPropertyChanges(
            this, &VehicleParameterService::prefetchProgress, &VehicleParameterService::prefetchProgressChanged);
    // Earlier runs keep the maps their callbacks captured. Replacing m_prefetchRun here stops
    // their late replies from showing up among the vehicles of the new run.
    m_prefetchProgress.clear();
    const auto records = std::make_shared<QMap<QString, ParameterPrefetchProgress>>();
    m_prefetchRun = records;
    // The read-ahead counts as one download until its last request went out.
    beginDownload();
    // The set drops repeated ids: {"A", "A", "B"} leads to two history requests. A repeated id
    // would otherwise have its sets requested and counted twice.
    const auto distinct = QSet<QString>{equipmentIds.cbegin(), equipmentIds.cend()};
    for (const auto &equipmentId : distinct) {
        // Such an id gets no record at all, so a caller waiting for its record to finish would
        // wait in vain.
        if (equipmentId.isEmpty() || equipmentId == DtsClient::defaultEquipmentId())
            continue;
        // Both maps get the empty record before the request is made, so that the reply finds it
        // whenever it arrives.
        records->insert(equipmentId, {});
        m_prefetchProgress.insert(equipmentId, {});
        fetchParameterHistory(equipmentId, [this, equipmentId, records, reportPrefetchProgress](HistoryModel model) {
            handlePrefetchHistory(equipmentId, model, records, reportPrefetchProgress);
        });
    }
    // Reports once even if no id was usable. The caller does not have the returned records yet at
    // this point, which is why the continuation in writeIdentificationAfterVerification tests them
    // for null first.
    if (reportPrefetchProgress)
        reportPrefetchProgress();
    endDownload();
    return records;
}

ParameterPrefetchProgress &VehicleParameterService::prefetchRecord(const PrefetchRecords &records,
                                                                   const QString &equipmentId)
{
    return (*records)[equipmentId];
}

// Compares the pointers, not the contents: a reply of an older run updates its own records but
// leaves the shown map alone.
void VehicleParameterService::showPrefetchRecord(const PrefetchRecords &records, const QString &equipmentId)
{
    if (records == m_prefetchRun)
        m_prefetchProgress.insert(equipmentId, records->value(equipmentId));
}

void VehicleParameterService::handlePrefetchHistory(const QString &equipmentId, const HistoryModel &model,
                                                    const PrefetchRecords &records,
                                                    const PrefetchProgressCallback &reportPrefetchProgress)
{
    const auto watcher = ValkornMobile::ModelHelper::watchPropertyChanges(
            this, &VehicleParameterService::prefetchProgress, &VehicleParameterService::prefetchProgressChanged);
    const auto sets = model.history();
    qCInfo(lcParameterService, "history fetched for \"%ls\"; %d parameter set(s) found: %s",
           qUtf16Printable(equipmentId), static_cast<int>(sets.size()),
           ValkornMobile::valueToText(model.errorCode()).constData());

    auto &record = prefetchRecord(records, equipmentId);
    // Whatever the error code, it is recorded as a network error. The cached history stays as it
    // was and no parameter sets are requested for this vehicle.
    if (model.errorCode() != NoError) {
        record.error = ParameterPrefetchProgress::NetworkError;
        record.errorString = model.errorString();
        showPrefetchRecord(records, equipmentId);
        if (reportPrefetchProgress)
            reportPrefetchProgress();
        return;
    }
    // Must come before the report: continueIdentification, run from that report, reads the history
    // back from the cache.
    cacheParameterHistory(model, equipmentId);
    if (sets.isEmpty())
        record.error = ParameterPrefetchProgress::NotFoundError;
    else
        record.total = static_cast<int>(sets.size());
    showPrefetchRecord(records, equipmentId);
    if (reportPrefetchProgress)
        reportPrefetchProgress();

    for (const auto &set : sets) {
        const auto setId = set.id();
        // Counted before the request, and ended by its reply after the set was handled, so the
        // download lasts until the last set is in.
        beginDownload();
        fetchParameters(equipmentId, setId,
                        [this, equipmentId, setId, records, reportPrefetchProgress](ParameterModel parameters) {
                            handlePrefetchParameters(equipmentId, setId, parameters, records, reportPrefetchProgress);
                            endDownload();
                        });
    }
}

void VehicleParameterService::handlePrefetchParameters(const QString &equipmentId, const QString &parameterSetId,
                                                       const ParameterModel &model, const PrefetchRecords &records,
                                                       const PrefetchProgressCallback &reportPrefetchProgress)
{
    const auto watcher = ValkornMobile::ModelHelper::watchPropertyChanges(
            this, &VehicleParameterService::prefetchProgress, &VehicleParameterService::prefetchProgressChanged);
    // A reply that carries an error has nothing to store, and so counts as a storage error.
    const bool stored = cacheParameters(model, parameterSetId);
    auto &record = prefetchRecord(records, equipmentId);
    // A later set that is stored does not clear the error. With three sets of which the first
    // fails, the record ends with finished 3 of 3 and a storage error.
    if (!stored)
        record.error = ParameterPrefetchProgress::StorageError;
    // Failed sets count as well; otherwise the count would not reach the total and whoever waits
    // for the end would not be called.
    ++record.finished;
    showPrefetchRecord(records, equipmentId);
    if (reportPrefetchProgress)
        reportPrefetchProgress();
}

} // namespace OrvoControl
