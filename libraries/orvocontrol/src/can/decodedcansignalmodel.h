#pragma once

#include "orvocontrol_global.h"

#include "decodedcansignal.h"

#include <QAbstractListModel>
#include <QVector>

#include <vector>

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
    // The row an entry with this id has, or would get when inserted.
    int lowerBound(const CanSignalId &id) const;
    // -1 for an id the model does not hold.
    int rowOf(const CanSignalId &id) const;

    // Kept sorted by id, so that a row is a position: a value update finds its row by a binary
    // search over the compact ids, and data() reads a row directly. The two vectors change only
    // together, on insertion and on clear.
    std::vector<CanSignalId> m_ids;
    std::vector<DecodedCanSignal> m_data;
    QTimer *m_timeoutTimer = nullptr;
};

} // namespace OrvoControl
