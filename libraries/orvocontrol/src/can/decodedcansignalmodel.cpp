/*
 * Holds decoded signals as list rows in two parallel vectors, one of ids and one of signals, where
 * the same position means the same signal. Definitions enter through insertEntries, which keeps
 * both vectors sorted; updateValue then finds a row by id and lets the stored signal work out
 * which roles to announce. A repeating timer goes over the rows separately, because a status can
 * change without a new frame.
 */
#include "decodedcansignalmodel.h"

#include "modelhelper.h"

#include <QLoggingCategory>
#include <QTimer>

#include <algorithm>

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
    return m_data[static_cast<std::size_t>(index.row())].data(role);
}

QHash<int, QByteArray> DecodedCanSignalModel::roleNames() const
{
    return ValkornMobile::ModelHelper::roleNamesFromEnum<DecodedCanSignal::Roles>({});
}

DecodedCanSignalModel &DecodedCanSignalModel::insertEntries(QVector<DecodedCanSignal> &&entries)
{
    m_ids.reserve(m_ids.size() + static_cast<std::size_t>(entries.size()));
    m_data.reserve(m_data.size() + static_cast<std::size_t>(entries.size()));
    for (auto &entry : entries) {
        const auto id = entry.signalId();
        // For an id beyond all stored ones this is the size of the vector, so the size test below
        // must come before the element is read.
        const int row = lowerBound(id);
        if (static_cast<std::size_t>(row) < m_ids.size() && m_ids[static_cast<std::size_t>(row)] == id) {
            qCWarning(lcModel) << "The entry is already found in the model! Id:" << id;
            continue;
        }
        // Views must hear of the row before the vectors grow. With message ids 10 and 30 stored,
        // 20 goes in at row 1 and 30 moves to row 2. The id was copied earlier, as the entry is
        // moved from here.
        beginInsertRows({}, row, row);
        m_ids.insert(m_ids.begin() + row, id);
        m_data.insert(m_data.begin() + row, std::move(entry));
        endInsertRows();
    }
    return *this;
}

DecodedCanSignalModel &DecodedCanSignalModel::updateValue(const CanSignalId &id, const QVariant &value,
                                                          Can::KvaserClock::time_point time)
{
    const int row = rowOf(id);
    if (row < 0) {
        qCWarning(lcModel) << "No entry found for a value update. Id:" << id;
        return *this;
    }
    const auto roles = m_data[static_cast<std::size_t>(row)].updateValue(value, time);
    // rowOf has already proved the row, so the bounds check that index() makes is skipped on this
    // frequent path.
    const auto changed = createIndex(row, 0);
    emit dataChanged(changed, changed, roles);
    return *this;
}

void DecodedCanSignalModel::clear()
{
    beginResetModel();
    m_ids = {};
    m_data = {};
    endResetModel();
}

QModelIndex DecodedCanSignalModel::indexOf(const CanSignalId &id) const
{
    const int row = rowOf(id);
    return row < 0 ? QModelIndex{} : index(row);
}

DecodedCanSignal DecodedCanSignalModel::entry(const CanSignalId &id) const
{
    const int row = rowOf(id);
    // The caller gets a copy, which later value updates do not reach.
    return row < 0 ? DecodedCanSignal{} : m_data[static_cast<std::size_t>(row)];
}

void DecodedCanSignalModel::handleTimeoutTimer()
{
    // The row count is read again on each pass, so the loop stays in range if a receiver of
    // dataChanged clears the model.
    for (int row = 0; row < rowCount(); ++row) {
        bool changed = false;
        m_data[static_cast<std::size_t>(row)].updateStatus(changed);
        if (changed) {
            const auto position = index(row);
            emit dataChanged(position, position, {DecodedCanSignal::StatusRole});
        }
    }
}

int DecodedCanSignalModel::lowerBound(const CanSignalId &id) const
{
    return static_cast<int>(std::lower_bound(m_ids.cbegin(), m_ids.cend(), id) - m_ids.cbegin());
}

int DecodedCanSignalModel::rowOf(const CanSignalId &id) const
{
    const int row = lowerBound(id);
    // The lower bound may be the next larger id: with 10 and 30 stored, 20 yields row 1, which
    // holds 30, so the result is -1.
    return static_cast<std::size_t>(row) < m_ids.size() && m_ids[static_cast<std::size_t>(row)] == id ? row : -1;
}

} // namespace OrvoControl
