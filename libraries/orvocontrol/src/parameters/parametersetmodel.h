#pragma once

#include "orvocontrol_global.h"

#include "vehicleparameterset.h"

#include <QAbstractListModel>
#include <QVector>

namespace OrvoControl {

// The parameter sets of one vehicle, as its history in the parameter web service lists
// them; loading also stores every set in the local cache for later offline use. Without
// an answer from the service it shows the cached history, newest first.
// Lives in the GUI thread, like the service it asks.
class ORVOCONTROL_EXPORT ParameterSetModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(State state READ state NOTIFY stateChanged)
    Q_PROPERTY(QString errorString READ errorString NOTIFY errorStringChanged)
    Q_PROPERTY(OrvoControl::VehicleParameterSet latest READ latest NOTIFY latestChanged)
    Q_PROPERTY(QString equipmentId READ equipmentId NOTIFY equipmentIdChanged)

public:
    enum State {
        IdleState = 0,
        LoadingState = 1,
        ErrorState = 2,
    };
    Q_ENUM(State)

    enum DataRole {
        IdRole = Qt::UserRole,
        IsFactoryDefaultRole,
        IsFirstOfItsKindRole,
        TimestampRole,
        UserNameRole,
        ChangesRole,
    };
    Q_ENUM(DataRole)

    explicit ParameterSetModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    State state() const { return m_state; }
    QString errorString() const { return m_errorString; }
    QString equipmentId() const { return m_equipmentId; }
    VehicleParameterSet latest() const { return m_rows.isEmpty() ? VehicleParameterSet{} : m_rows.first(); }

public slots:
    void load(const QString &equipmentId);
    void reset();

signals:
    void equipmentIdChanged(const QString &equipmentId);
    void errorStringChanged(const QString &errorString);
    void stateChanged(OrvoControl::ParameterSetModel::State state);
    void latestChanged();

private:
    void reset(const QString &equipmentId);
    // Marks the first factory and the first custom set of the list, in its order.
    void setRows(QVector<VehicleParameterSet> rows, bool sorted);

    State m_state = IdleState;
    QString m_errorString;
    QString m_equipmentId;
    QVector<VehicleParameterSet> m_rows;
    // Counts loads and resets: only the answer to the latest load is the model's.
    int m_load = 0;
};

} // namespace OrvoControl
