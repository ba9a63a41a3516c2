#pragma once

#include "orvocontrol_global.h"

#include "eventkey.h"
#include "eventloggerevent.h"

#include <QAbstractListModel>
#include <QMap>

#include <memory>

namespace OrvoControl::EventLogger {

// Decoded events of the event memory, in key order; texts come from the service's database.
// Threads: GUI thread only.
class ORVOCONTROL_EXPORT EventModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Roles {
        EventIdRole = Qt::UserRole + 1,
        CategoryIdRole,
        EventNameRole,
        CategoryNameRole,
        DescriptionTextRole,
        IconNameRole,
        EventCounterRole,
        TimestampRole,
        TimestampUnitRole,
        DataRole,
    };
    Q_ENUM(Roles)

    explicit EventModel(QObject *parent = nullptr);
    ~EventModel() override;

    QHash<int, QByteArray> roleNames() const override;
    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

    void addEvent(const QString &equipmentNumber, std::unique_ptr<Event> event);
    void reset();

private:
    QMap<EventKey, const Event *> m_rows;
};

} // namespace OrvoControl::EventLogger
