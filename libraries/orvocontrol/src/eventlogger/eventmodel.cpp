/*
 * Keeps events in a map sorted by key and serves them as list rows, so a row number is the event's
 * position in key order. The map holds raw pointers owned by the model: addEvent takes them over
 * and reset deletes them. Names, icons and units are not kept in the rows but looked up each time
 * data is called.
 */
#include "eventmodel.h"

#include "eventdefinitionlookup_p.h"
#include "modelhelper.h"

#include <QDebug>
#include <QLoggingCategory>

namespace OrvoControl::EventLogger {

namespace {
Q_LOGGING_CATEGORY(lcEventModel, "valkorn.eventlogger.eventmodel", QtInfoMsg)
} // namespace

EventModel::EventModel(QObject *parent)
    : QAbstractListModel{parent}
{}

EventModel::~EventModel()
{
    // The map does not delete what its pointers refer to, so the rows have to be freed here.
    reset();
}

QHash<int, QByteArray> EventModel::roleNames() const
{
    return ValkornMobile::ModelHelper::roleNamesFromEnum<Roles>({});
}

int EventModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows.size();
}

QVariant EventModel::data(const QModelIndex &index, int role) const
{
    if (!hasIndex(index.row(), index.column(), index.parent()))
        return {};
    // Steps from the first entry, so the cost grows with the row; the index check above keeps the
    // step inside the map.
    const auto event = *std::next(m_rows.cbegin(), index.row());
    // An event without a definition still has a row: id, counter and data are returned, the
    // timestamp reads 0 and the text roles are empty.
    const auto definition = Lookup::eventDefinition(event->eventId);
    const auto category = definition ? Lookup::eventCategory(definition->categoryId) : nullptr;

    switch (static_cast<Roles>(role)) {
    case EventIdRole:
        return int(event->eventId);
    case EventCounterRole:
        return QVariant::fromValue<quint64>(event->eventCounter);
    case DataRole:
        return event->data;
    case TimestampRole:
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
    }
    return {};
}

void EventModel::addEvent(const QString &equipmentNumber, std::unique_ptr<Event> event)
{
    const EventKey key{equipmentNumber, event.get()};
    // On this early return the unique_ptr still owns the rejected event and frees it.
    if (m_rows.contains(key)) {
        qCDebug(lcEventModel) << "The event is already in the model! Skipping it." << key;
        return;
    }
    // beginInsertRows must run before the map changes, so the row is worked out first. lowerBound
    // finds the first key not less than the new one: with keys A and C stored, B finds C and
    // becomes row 1.
    const auto row = int(std::distance(m_rows.cbegin(), std::as_const(m_rows).lowerBound(key)));
    beginInsertRows({}, row, row);
    m_rows.insert(key, event.release());
    endInsertRows();
}

void EventModel::reset()
{
    beginResetModel();
    qDeleteAll(m_rows);
    m_rows.clear();
    endResetModel();
}

} // namespace OrvoControl::EventLogger
