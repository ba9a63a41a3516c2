#include "parametersetmodel.h"
#include "vehicleparameterservice_p.h"

#include "dtsclient.h"
#include "modelhelper.h"
#include "softassert.h"
#include "vehicleparameterservice.h"

#include <QPointer>

#include <algorithm>

namespace OrvoControl {

ParameterSetModel::ParameterSetModel(QObject *parent)
    : QAbstractListModel{parent}
{
    connect(this, &QAbstractItemModel::modelReset, this, &ParameterSetModel::latestChanged);
}

int ParameterSetModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows.size();
}

QVariant ParameterSetModel::data(const QModelIndex &index, int role) const
{
    if (!hasIndex(index.row(), index.column(), index.parent()))
        return {};
    const auto &set = m_rows.at(index.row());
    switch (role) {
    case IdRole:
        return set.id();
    case IsFactoryDefaultRole:
        return set.isFactoryDefault();
    case IsFirstOfItsKindRole:
        return set.isFirstOfItsKind();
    case TimestampRole:
        return set.timestamp();
    case UserNameRole:
        return set.username();
    case ChangesRole:
        return set.changes();
    default:
        return {};
    }
}

QHash<int, QByteArray> ParameterSetModel::roleNames() const
{
    return ValkornMobile::ModelHelper::roleNamesFromEnum<DataRole>(QAbstractListModel::roleNames());
}

void ParameterSetModel::reset()
{
    reset(QString{});
}

void ParameterSetModel::reset(const QString &equipmentId)
{
    using ValkornMobile::ModelHelper::watchPropertyChanges;
    const auto equipmentIdWatcher = watchPropertyChanges(this, &ParameterSetModel::equipmentId,
                                                         &ParameterSetModel::equipmentIdChanged);
    const auto errorWatcher = watchPropertyChanges(this, &ParameterSetModel::errorString,
                                                   &ParameterSetModel::errorStringChanged);
    const auto stateWatcher = watchPropertyChanges(this, &ParameterSetModel::state, &ParameterSetModel::stateChanged);
    ++m_load;
    m_equipmentId = equipmentId;
    m_errorString.clear();
    beginResetModel();
    m_rows.clear();
    endResetModel();
}

void ParameterSetModel::setRows(QVector<VehicleParameterSet> rows, bool sorted)
{
    bool firstFactory = true;
    bool firstCustom = true;
    for (auto &set : rows) {
        auto &first = set.isFactoryDefault() ? firstFactory : firstCustom;
        set.setFirstOfItsKind(first);
        first = false;
    }
    if (sorted)
        std::stable_sort(rows.begin(), rows.end());
    beginResetModel();
    m_rows = std::move(rows);
    m_state = IdleState;
    m_errorString.clear();
    endResetModel();
}

void ParameterSetModel::load(const QString &equipmentId)
{
    if (SOFT_ASSERT_COMPARE(lcParameterService(), equipmentId, !=, DtsClient::defaultEquipmentId()))
        return;
    reset(equipmentId);
    m_state = LoadingState;
    emit stateChanged(m_state);

    const auto service = VehicleParameterService::get();
    if (!service)
        return;
    QPointer<ParameterSetModel> self = this;
    const auto load = m_load;
    service->fetchParameterHistory(equipmentId, [self, service, equipmentId, load](VehicleParameterService::HistoryModel reply) {
        if (!self)
            return;
        // The sets carry no equipment id: only the request tells whose they are. The reply of
        // an earlier load, of another vehicle or an older one of this, must not fill or fail
        // the sets shown now, nor be stored for them.
        if (load != self->m_load) {
            qCInfo(lcParameterService, "Dropping the history of %ls asked for before the last load (of %ls)",
                   qUtf16Printable(equipmentId), qUtf16Printable(self->m_equipmentId));
            // After a reset no other answer is on its way.
            if (self->m_equipmentId.isEmpty() && self->m_state == LoadingState) {
                self->m_state = IdleState;
                emit self->stateChanged(IdleState);
            }
            return;
        }
        using ValkornMobile::ModelHelper::watchPropertyChanges;
        const auto errorWatcher = watchPropertyChanges(self.data(), &ParameterSetModel::errorString,
                                                       &ParameterSetModel::errorStringChanged);
        const auto stateWatcher = watchPropertyChanges(self.data(), &ParameterSetModel::state,
                                                       &ParameterSetModel::stateChanged);
        if (reply.errorCode() == VehicleParameterService::NoError) {
            service->cacheParameterHistory(reply, equipmentId);
            const auto sets = reply.history();
            self->setRows(sets.toVector(), false);
            for (const auto &set : sets) {
                const auto setId = set.id();
                service->fetchParameters(equipmentId, setId, [service, setId](VehicleParameterService::ParameterModel parameters) {
                    if (parameters.errorCode() == VehicleParameterService::NoError)
                        service->cacheParameters(parameters, setId);
                });
            }
            return;
        }
        // Only a service that never answered may be stood in for by the cached history; a
        // refusal, or a request not sent for want of a sign-in, must not show the sets. A
        // copy without sets stands in for nothing: "none available" is what the service
        // said once, not what it says now.
        const auto cached = reply.unreached() ? service->parameterHistoryFromCache(equipmentId)
                                                    : VehicleParameterService::HistoryModel{};
        if (cached.history().isEmpty()) {
            self->m_errorString = reply.errorString();
            self->m_state = ErrorState;
            return;
        }
        self->setRows(cached.history().toVector(), true);
    });
}

} // namespace OrvoControl
