#pragma once

#include "knownissue.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QVector>

namespace OrvoControl {
class Sensor;
} // namespace OrvoControl

namespace Diagnostics {

// One row per sensor that a known issue of the current vehicle model names, each attributed
// to the most urgent issue that affects it, or only to the current issue when one is set.
// Threads: created by QML in the GUI thread; every update arrives there.
class IssueSensorModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(OrvoControl::KnownIssue *currentIssue READ currentIssue WRITE setCurrentIssue NOTIFY currentIssueChanged)

public:
    enum Roles {
        LabelRole = 0,
        StatusRole = 1,
        IssueRole = 256,
        SensorRole = 257,
    };
    Q_ENUM(Roles)

    explicit IssueSensorModel(QObject *parent = nullptr);

    OrvoControl::KnownIssue *currentIssue() const { return m_currentIssue; }
    void setCurrentIssue(OrvoControl::KnownIssue *issue);

    void resetIssues();
    void updateSensorStatus();

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void currentIssueChanged(OrvoControl::KnownIssue *currentIssue);

private:
    struct RowData
    {
        QPointer<OrvoControl::Sensor> sensor;
        QPointer<OrvoControl::KnownIssue> issue;

        QString label() const;
        int status() const;
        int severity() const;
    };

    void onLabelChanged(OrvoControl::KnownIssue *issue);

    QVector<RowData> m_rowData;
    QPointer<OrvoControl::KnownIssue> m_currentIssue;
    QList<QPointer<OrvoControl::KnownIssue>> m_connectedIssues;
    // Views learn of the rows from the reset's end, not row by row.
    bool m_resetting = false;
};

} // namespace Diagnostics
