/*
 * Filters and sorts the rows of an IssueModel by the KnownIssue behind each row. Both ways to set
 * a source end in setIssueModel(), which also switches on sorting; changing the feature or the
 * required status filters anew.
 */
#include "filteredissuemodel.h"

#include "issuemodel.h"

#include "feature.h"
#include "knownissue.h"

#include <functional>

namespace Diagnostics {

namespace {

OrvoControl::KnownIssue *issueAt(const QModelIndex &index)
{
    return qobject_cast<OrvoControl::KnownIssue *>(index.data(IssueModel::IssueRole).value<QObject *>());
}

} // namespace

IssueModel *FilteredIssueModel::issueModel() const
{
    return qobject_cast<IssueModel *>(sourceModel());
}

void FilteredIssueModel::setIssueModel(IssueModel *model)
{
    if (model == sourceModel())
        return;
    // Called on the base class: the override in this class leads back here and would recurse
    // without end.
    QSortFilterProxyModel::setSourceModel(model);
    setDynamicSortFilter(true);
    // Without a sort column the proxy keeps the source's order and lessThan() is not used.
    sort(0, Qt::AscendingOrder);
    emit issueModelChanged(model);
}

void FilteredIssueModel::setSourceModel(QAbstractItemModel *model)
{
    setIssueModel(qobject_cast<IssueModel *>(model));
}

void FilteredIssueModel::setCurrentFeature(OrvoControl::Feature *feature)
{
    if (feature == m_currentFeature)
        return;
    m_currentFeature = feature;
    invalidateFilter();
    emit currentFeatureChanged(feature);
}

void FilteredIssueModel::setRequiredStatus(ValkornMobile::Status::Value status)
{
    if (status == m_requiredStatus)
        return;
    m_requiredStatus = status;
    invalidateFilter();
    emit requiredStatusChanged(status);
}

bool FilteredIssueModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    if (m_currentFeature)
        return false;
    const auto issue = issueAt(sourceModel()->index(sourceRow, 0, sourceParent));
    // Rows without an issue are dropped; the required status itself passes.
    return issue && issue->status() >= m_requiredStatus;
}

bool FilteredIssueModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    const auto first = issueAt(left);
    const auto second = issueAt(right);
    if (!first || !second)
        return std::less<>{}(first, second);
    // Sorting is ascending, so the greater status has to count as less: status 3 comes before
    // status 1.
    if (first->status() != second->status())
        return first->status() > second->status();
    if (first->severity() != second->severity())
        return first->severity() > second->severity();
    if (first->rank() != second->rank())
        return first->rank() < second->rank();
    // Full ties fall back to the address, which keeps the order strict.
    return std::less<>{}(first, second);
}

} // namespace Diagnostics
