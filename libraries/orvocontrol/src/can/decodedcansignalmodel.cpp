#include "decodedcansignalmodel.h"

#include "modelhelper.h"

#include <QLoggingCategory>
#include <QTimer>

#include <iterator>

namespace OrvoControl {

namespace {

Q_LOGGING_CATEGORY(lcModel, "valkorn.models.decodedCanSignalModel")

constexpr int StatusInterval = 500;

} // namespace

DecodedCanSignalModel::DecodedCanSignalModel(QObject *parent)
    : QAbstractListModel(parent)
    , m_timeoutTimer(new QTimer(this))
{
    beginResetModel();
    endResetModel();
    // Runs also while the model is empty: the decoder refills it without restarting it.
    m_timeoutTimer->start(StatusInterval);
    connect(m_timeoutTimer, &QTimer::timeout, this, &DecodedCanSignalModel::handleTimeoutTimer);
}

int DecodedCanSignalModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_data.size());
}

QVariant DecodedCanSignalModel::data(const QModelIndex &index, int role) const
{
    // Quietly, unlike checkIndex: views ask for rows that a reset has just taken away.
    if (index.model() != this || index.column() != 0 || index.row() < 0 || index.row() >= rowCount())
        return {};
    return std::next(m_data.cbegin(), index.row())->second.data(role);
}

QHash<int, QByteArray> DecodedCanSignalModel::roleNames() const
{
    return ValkornMobile::ModelHelper::roleNamesFromEnum<DecodedCanSignal::Roles>({});
}

DecodedCanSignalModel &DecodedCanSignalModel::insertEntries(QVector<DecodedCanSignal> &&entries)
{
    for (auto &entry : entries) {
        const auto id = entry.signalId();
        const auto position = m_data.lower_bound(id);
        if (position != m_data.cend() && position->first == id) {
            qCWarning(lcModel) << "The entry is already found in the model! Id:" << id;
            continue;
        }
        const auto row = rowOf(position);
        beginInsertRows({}, row, row);
        m_data.emplace_hint(position, id, std::move(entry));
        endInsertRows();
    }
    return *this;
}

DecodedCanSignalModel &DecodedCanSignalModel::updateValue(const CanSignalId &id, const QVariant &value,
                                                          Can::KvaserClock::time_point time)
{
    const auto position = m_data.find(id);
    if (position == m_data.end()) {
        qCWarning(lcModel) << "No entry found for a value update. Id:" << id;
        return *this;
    }
    const auto roles = position->second.updateValue(value, time);
    const auto changed = index(rowOf(position));
    emit dataChanged(changed, changed, roles);
    return *this;
}

void DecodedCanSignalModel::clear()
{
    beginResetModel();
    m_data = {};
    endResetModel();
}

QModelIndex DecodedCanSignalModel::indexOf(const CanSignalId &id) const
{
    const auto position = m_data.find(id);
    if (position == m_data.cend())
        return {};
    return index(rowOf(position));
}

DecodedCanSignal DecodedCanSignalModel::entry(const CanSignalId &id) const
{
    const auto position = m_data.find(id);
    return position == m_data.cend() ? DecodedCanSignal{} : position->second;
}

void DecodedCanSignalModel::handleTimeoutTimer()
{
    int row = 0;
    for (auto &[id, signal] : m_data) {
        bool changed = false;
        signal.updateStatus(changed);
        if (changed) {
            const auto position = index(row);
            emit dataChanged(position, position, {DecodedCanSignal::StatusRole});
        }
        ++row;
    }
}

int DecodedCanSignalModel::rowOf(Map::const_iterator position) const
{
    return static_cast<int>(std::distance(m_data.cbegin(), position));
}

} // namespace OrvoControl
