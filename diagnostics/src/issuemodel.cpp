/*
 * Collects the known issues of the current vehicle model and offers them as list rows. The
 * profile's change signal leads to resetIssues(), which swaps the list inside a model reset and
 * connects every issue to its row; from then on a changed property comes out as dataChanged for
 * just that row and role. data() reads the issue live, so no copied values need updating.
 */
#include "issuemodel.h"

#include "knownissue.h"
#include "profileservice.h"
#include "vehiclemodel.h"

#include "modelhelper.h"

#include <QQmlPropertyMap>

namespace Diagnostics {

// Empty without a profile service or a vehicle model. Map entries that hold no KnownIssue are left
// out, so the list can be shorter than the map.
QList<OrvoControl::KnownIssue *> currentKnownIssues()
{
    QList<OrvoControl::KnownIssue *> issues;
    const auto profile = OrvoControl::ProfileService::get();
    const auto model = profile ? profile->vehicleModel() : nullptr;
    if (!model)
        return issues;
    const auto map = model->knownIssues();
    const auto keys = map->keys();
    issues.reserve(keys.size());
    for (const auto &key : keys) {
        if (const auto issue = qobject_cast<OrvoControl::KnownIssue *>(map->value(key).value<QObject *>()))
            issues.append(issue);
    }
    return issues;
}

IssueModel::IssueModel(QObject *parent)
    : QAbstractListModel{parent}
{
    if (const auto profile = OrvoControl::ProfileService::get())
        connect(profile, &OrvoControl::ProfileService::vehicleModelChanged, this, &IssueModel::resetIssues);
    // A screen opened after the model was loaded would otherwise stay empty until the next one.
    resetIssues();
}

void IssueModel::resetIssues()
{
    using OrvoControl::KnownIssue;
    const auto issues = currentKnownIssues();

    beginResetModel();
    // The old connections carry old row numbers; an issue present in both lists would otherwise
    // report twice, perhaps for a wrong row.
    for (const auto issue : std::as_const(m_issues))
        disconnect(issue, nullptr, this, nullptr);
    m_issues = issues;
    for (int row = 0; row < m_issues.size(); ++row) {
        const auto issue = m_issues.at(row);
        // The row is fixed at connection time, which holds because rows change only through a
        // reset: a new label on the issue at row 2 announces index(2) with LabelRole.
        const auto announce = [this, row](int role) {
            const auto changed = index(row);
            emit dataChanged(changed, changed, {role});
        };
        connect(issue, &KnownIssue::labelChanged, this, [announce] { announce(LabelRole); });
        connect(issue, &KnownIssue::descriptionChanged, this, [announce] { announce(DescriptionRole); });
        connect(issue, &KnownIssue::statusChanged, this, [announce] { announce(StatusRole); });
        connect(issue, &KnownIssue::severityChanged, this, [announce] { announce(SeverityRole); });
        connect(issue, &KnownIssue::rankChanged, this, [announce] { announce(RankRole); });
    }
    endResetModel();
}

int IssueModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_issues.size();
}

QVariant IssueModel::data(const QModelIndex &index, int role) const
{
    if (!hasIndex(index.row(), index.column(), index.parent()))
        return {};
    const auto issue = m_issues.at(index.row());
    switch (role) {
    case LabelRole:
        return issue->label();
    case StatusRole:
        return int(issue->status());
    case DescriptionRole:
        return issue->description();
    case IssueRole:
        // Goes out as a KnownIssue pointer, which FilteredIssueModel reads back through QObject.
        return QVariant::fromValue(issue);
    case SeverityRole:
        return issue->severity();
    case RankRole:
        return issue->rank();
    }
    return {};
}

QHash<int, QByteArray> IssueModel::roleNames() const
{
    return ValkornMobile::ModelHelper::roleNamesFromEnum<Roles>({});
}

} // namespace Diagnostics
