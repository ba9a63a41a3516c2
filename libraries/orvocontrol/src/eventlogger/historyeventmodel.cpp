/*
 * Keeps history records in a map sorted by key and serves them as list rows, each with its own
 * fields and those of its source event. Records enter through addHistoryEvent, which hands their
 * ownership to the model; reset and the destructor delete them. Later the status and data of the
 * source event can be changed in place through the record's key, which views obtain from
 * EventKeyRole. Such a change leaves the row where it is and is announced for the one role
 * concerned.
 */
#include "historyeventmodel.h"

#include "eventdefinitionlookup_p.h"
#include "modelhelper.h"

#include <QDebug>
#include <QLoggingCategory>

namespace OrvoControl::EventLogger {

namespace {
Q_LOGGING_CATEGORY(lcHistoryEventModel, "valkorn.eventlogger.historyeventmodel", QtInfoMsg)
} // namespace

HistoryEventModel::HistoryEventModel(QObject *parent)
    : QAbstractListModel{parent}
{
    // Registers the key under its fully qualified name once; type() returns 0 as long as the name
    // is unknown, so further models skip the call.
    if (!QMetaType::type("OrvoControl::EventLogger::EventKey"))
        qRegisterMetaType<EventKey>("OrvoControl::EventLogger::EventKey");
}

HistoryEventModel::~HistoryEventModel()
{
    // The map holds plain pointers, so without this the remaining records would leak.
    reset();
}

QHash<int, QByteArray> HistoryEventModel::roleNames() const
{
    return ValkornMobile::ModelHelper::roleNamesFromEnum<Roles>({});
}

int HistoryEventModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows.size();
}

QVariant HistoryEventModel::data(const QModelIndex &index, int role) const
{
    if (!hasIndex(index.row(), index.column(), index.parent()))
        return {};
    // The iterator is kept rather than just the value, because EventKeyRole needs the key as well.
    const auto found = std::next(m_rows.cbegin(), index.row());
    const HistoryEvent *event = found.value();
    const auto definition = Lookup::eventDefinition(event->eventId);
    const auto category = definition ? Lookup::eventCategory(definition->categoryId) : nullptr;
    // Looked up independently of the record's own definition, so either side can lack its texts
    // while the other has them.
    const auto source = Lookup::eventDefinition(event->sourceEventId);
    const auto sourceCategory = source ? Lookup::eventCategory(source->categoryId) : nullptr;

    switch (static_cast<Roles>(role)) {
    case EventKeyRole:
        return QVariant::fromValue(found.key());
    case EventIdRole:
        return int(event->eventId);
    case EventCounterRole:
        return QVariant::fromValue<quint64>(event->eventCounter);
    case DataRole:
        return event->data;
    case TimestampRole:
        // Reads 0 when there is no definition to convert the timestamp; the unit role is then
        // empty, which tells this from a real 0.
        return QVariant::fromValue<qint64>(definition ? definition->rawTimestampValue(event->timestamp) : 0);
    case CategoryIdRole:
        return definition ? QVariant{int(definition->categoryId)} : QVariant{};
    case EventNameRole:
        return definition ? QVariant{definition->eventName} : QVariant{};
    case CategoryNameRole:
        return category ? QVariant{category->categoryName} : QVariant{};
    case DescriptionTextRole:
        return definition ? QVariant{definition->descriptionText} : QVariant{};
    case IconNameRole:
        return definition ? QVariant{definition->iconName} : QVariant{};
    case TimestampUnitRole:
        return definition ? QVariant{definition->timestampUnit()} : QVariant{};
    case SourceEventStatusRole:
        return int(event->sourceEventStatus);
    case SourceEventNameRole:
        return source ? QVariant{source->eventName} : QVariant{};
    case SourceCategoryNameRole:
        return sourceCategory ? QVariant{sourceCategory->categoryName} : QVariant{};
    case SourceDescriptionTextRole:
        return source ? QVariant{source->descriptionText} : QVariant{};
    case SourceIconNameRole:
        return source ? QVariant{source->iconName} : QVariant{};
    case SourceEventCounterRole:
        return QVariant::fromValue<quint64>(event->sourceEventCounter);
    case SourceTimestampRole:
        return QVariant::fromValue<qint64>(source ? source->rawTimestampValue(event->sourceTimestamp) : 0);
    case SourceTimestampUnitRole:
        return source ? QVariant{source->timestampUnit()} : QVariant{};
    case SourceDataRole:
        return event->sourceEventData;
    }
    return {};
}

// Takes ownership of the record. Two records whose other key fields agree are both kept only if
// the caller passes different occurrence values.
void HistoryEventModel::addHistoryEvent(const QString &equipmentNumber, std::unique_ptr<HistoryEvent> historyEvent,
                                        quint32 occurrence)
{
    const EventKey key{equipmentNumber, static_cast<const HistoryEvent *>(historyEvent.get()), occurrence};
    // The first record stays and the new one is freed with its unique_ptr, so reading the same
    // record again does not replace source data already stored.
    if (m_rows.contains(key)) {
        qCDebug(lcHistoryEventModel) << "The event is already in the model! Skipping it." << key;
        return;
    }
    // The position of the first key not less than the new one is the future row: a key sorting
    // behind all of three stored keys gets row 3. It must be computed before beginInsertRows and
    // the insert.
    const auto row = int(std::distance(m_rows.cbegin(), std::as_const(m_rows).lowerBound(key)));
    beginInsertRows({}, row, row);
    m_rows.insert(key, historyEvent.release());
    endInsertRows();
}

// Returns null for an unknown key. The record still belongs to the model, so the pointer must not
// be deleted or used after a reset.
const HistoryEvent *HistoryEventModel::findHistoryEvent(const EventKey &historyEventKey) const
{
    return m_rows.value(historyEventKey, nullptr);
}

void HistoryEventModel::storeSourceEventData(const EventKey &historyEventKey, const QVariant &sourceEventData)
{
    // The key may be out of date, for example after a reset while the source data was still
    // awaited; then nothing is stored.
    const auto found = m_rows.find(historyEventKey);
    if (found == m_rows.end()) {
        qCWarning(lcHistoryEventModel) << "There is no history event belonging to" << historyEventKey;
        return;
    }
    // An equal value emits no signal, which spares views a needless update.
    if ((*found)->sourceEventData == sourceEventData)
        return;
    (*found)->sourceEventData = sourceEventData;
    emitRowChanged(historyEventKey, SourceDataRole);
}

void HistoryEventModel::updateSourceEventStatus(const EventKey &historyEventKey,
                                                SourceEventStatus::Value newSourceEventStatus)
{
    const auto found = m_rows.find(historyEventKey);
    if (found == m_rows.end()) {
        qCWarning(lcHistoryEventModel) << "There is no event belonging to" << historyEventKey;
        return;
    }
    // Setting the current status again is silent, so callers may repeat an update.
    if ((*found)->sourceEventStatus == newSourceEventStatus)
        return;
    (*found)->sourceEventStatus = newSourceEventStatus;
    emitRowChanged(historyEventKey, SourceEventStatusRole);
}

void HistoryEventModel::reset()
{
    beginResetModel();
    qDeleteAll(m_rows);
    m_rows.clear();
    endResetModel();
}

// Turns a key back into its row by counting the entries before it: the third key gives row 2. The
// key must be in the map, which both callers check first; otherwise the index would be invalid.
void HistoryEventModel::emitRowChanged(const EventKey &key, Roles role)
{
    const auto row = int(std::distance(m_rows.cbegin(), m_rows.constFind(key)));
    const auto changed = index(row);
    // Naming the role lets views refresh just the values that depend on it.
    emit dataChanged(changed, changed, {role});
}

} // namespace OrvoControl::EventLogger
