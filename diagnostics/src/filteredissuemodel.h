#pragma once

#include "feature.h"
#include "status.h"

#include <QPointer>
#include <QSortFilterProxyModel>

namespace Diagnostics {

class IssueModel;

// The issues of an IssueModel at or above a required status, most urgent first: by status,
// then severity, then rank.
// Threads: created by QML in the GUI thread and used only there.
class FilteredIssueModel : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_CLASSINFO("DefaultProperty", "sourceModel")
    Q_PROPERTY(Diagnostics::IssueModel *issueModel READ issueModel WRITE setIssueModel NOTIFY issueModelChanged)
    Q_PROPERTY(OrvoControl::Feature *currentFeature READ currentFeature WRITE setCurrentFeature NOTIFY
                       currentFeatureChanged)
    Q_PROPERTY(ValkornMobile::Status::Value requiredStatus READ requiredStatus WRITE setRequiredStatus NOTIFY
                       requiredStatusChanged)

public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

    IssueModel *issueModel() const;
    void setIssueModel(IssueModel *model);
    OrvoControl::Feature *currentFeature() const { return m_currentFeature; }
    // While a feature is set no issue passes: no screen narrows the list by feature yet.
    void setCurrentFeature(OrvoControl::Feature *feature);
    ValkornMobile::Status::Value requiredStatus() const { return m_requiredStatus; }
    void setRequiredStatus(ValkornMobile::Status::Value status);

    // Any model that is not an IssueModel leaves the proxy without source.
    void setSourceModel(QAbstractItemModel *model) override;

signals:
    void issueModelChanged(Diagnostics::IssueModel *issueModel);
    void currentFeatureChanged(OrvoControl::Feature *currentFeature);
    void requiredStatusChanged(ValkornMobile::Status::Value requiredStatus);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    QPointer<OrvoControl::Feature> m_currentFeature;
    ValkornMobile::Status::Value m_requiredStatus = ValkornMobile::Status::Unknown;
};

} // namespace Diagnostics
