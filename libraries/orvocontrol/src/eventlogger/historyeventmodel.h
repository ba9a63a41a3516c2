#pragma once

#include "orvocontrol_global.h"

#include "eventkey.h"
#include "eventloggerevent.h"

#include <QAbstractListModel>
#include <QMap>

#include <memory>

namespace OrvoControl::EventLogger {

// Decoded history records in key order, each with the state and data of its source event.
// Threads: GUI thread only.
class ORVOCONTROL_EXPORT HistoryEventModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Roles {
        EventKeyRole = Qt::UserRole + 1,
        EventIdRole,
        CategoryIdRole,
        EventNameRole,
        CategoryNameRole,
        DescriptionTextRole,
        IconNameRole,
        EventCounterRole,
        TimestampRole,
        TimestampUnitRole,
        DataRole,
        SourceEventStatusRole,
        SourceEventNameRole,
        SourceCategoryNameRole,
        SourceDescriptionTextRole,
        SourceIconNameRole,
        SourceEventCounterRole,
        SourceTimestampRole,
        SourceTimestampUnitRole,
        SourceDataRole,
    };
    Q_ENUM(Roles)

    explicit HistoryEventModel(QObject *parent = nullptr);
    ~HistoryEventModel() override;

    QHash<int, QByteArray> roleNames() const override;
    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

    // occurrence keeps apart records of one read-out that agree in every field of the key
    // (EventKey::occurrence).
    void addHistoryEvent(const QString &equipmentNumber, std::unique_ptr<HistoryEvent> historyEvent,
                         quint32 occurrence = 0);
    const HistoryEvent *findHistoryEvent(const EventKey &historyEventKey) const;
    void storeSourceEventData(const EventKey &historyEventKey, const QVariant &sourceEventData);
    void updateSourceEventStatus(const EventKey &historyEventKey, SourceEventStatus::Value newSourceEventStatus);
    void reset();

private:
    void emitRowChanged(const EventKey &key, Roles role);

    QMap<EventKey, HistoryEvent *> m_rows;
};

} // namespace OrvoControl::EventLogger
