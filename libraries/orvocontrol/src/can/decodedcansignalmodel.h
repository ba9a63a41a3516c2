#pragma once

#include "orvocontrol_global.h"

#include "decodedcansignal.h"

#include <QAbstractListModel>
#include <QVector>

#include <map>

class QTimer;

namespace OrvoControl {

// A decoder's signals, one row each, ordered by their id. Takes the decoded values of the
// decoder's frames and re-rates every status twice a second on the interface clock.
// Owned by its decoder; GUI thread only.
class ORVOCONTROL_EXPORT DecodedCanSignalModel : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit DecodedCanSignalModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The first definition of an id wins; a later one is logged and left out.
    DecodedCanSignalModel &insertEntries(QVector<DecodedCanSignal> &&entries);
    // Signals the entry's row also when no role changed (a frame older than the latest).
    DecodedCanSignalModel &updateValue(const CanSignalId &id, const QVariant &value, Can::KvaserClock::time_point time);
    void clear();

    QModelIndex indexOf(const CanSignalId &id) const;
    // A default signal for an id the model does not hold.
    DecodedCanSignal entry(const CanSignalId &id) const;

private slots:
    void handleTimeoutTimer();

private:
    using Map = std::map<CanSignalId, DecodedCanSignal>;

    int rowOf(Map::const_iterator position) const;

    Map m_data;
    QTimer *m_timeoutTimer = nullptr;
};

} // namespace OrvoControl
