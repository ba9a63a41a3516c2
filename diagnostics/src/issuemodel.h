#pragma once

#include <QAbstractListModel>
#include <QList>

namespace OrvoControl {
class KnownIssue;
} // namespace OrvoControl

namespace Diagnostics {

// One row per known issue of the profile's current vehicle model, in the model's key order,
// following each issue's label, description, status, severity and rank.
// Threads: created by QML in the GUI thread; every update arrives there.
class IssueModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Roles {
        LabelRole = 0,
        StatusRole = 1,
        DescriptionRole = 5,
        IssueRole = 256,
        SeverityRole = 257,
        RankRole = 258,
    };
    Q_ENUM(Roles)

    explicit IssueModel(QObject *parent = nullptr);

    // Rebuilds the rows from the current vehicle model.
    void resetIssues();

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    // Not guarded: the profile service announces a new model before it deletes the old one.
    QList<OrvoControl::KnownIssue *> m_issues;
};

// The known issues of the profile's current vehicle model, in the map's key order.
QList<OrvoControl::KnownIssue *> currentKnownIssues();

} // namespace Diagnostics
