#pragma once

#include "orvocontrol_global.h"

#include "decodedcansignal.h"

#include <QPointer>
#include <QSortFilterProxyModel>

namespace OrvoControl {

class DecodedCanSignalModel;

// The rows of a decoded-signal model whose frames one side sends, in the model's order.
// Owned by its decoder; GUI thread only.
class ORVOCONTROL_EXPORT FilteredDecodedCanSignalModel : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(OrvoControl::DecodedCanSignalModel *baseModel READ baseModel WRITE setBaseModel NOTIFY baseModelChanged)
    Q_PROPERTY(OrvoControl::CanSignalOrigin::Value filterOrigin READ filterOrigin WRITE setFilterOrigin NOTIFY
                   filterOriginChanged)

public:
    explicit FilteredDecodedCanSignalModel(QObject *parent = nullptr);

    DecodedCanSignalModel *baseModel() const { return m_baseModel; }
    void setBaseModel(DecodedCanSignalModel *model);
    CanSignalOrigin::Value filterOrigin() const { return m_filterOrigin; }

public slots:
    // Re-filters on every call, also with the current origin.
    void setFilterOrigin(OrvoControl::CanSignalOrigin::Value origin);

signals:
    void baseModelChanged(OrvoControl::DecodedCanSignalModel *baseModel);
    void filterOriginChanged(OrvoControl::CanSignalOrigin::Value filterOrigin);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    void useBaseModel();
    void forwardDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight, const QVector<int> &roles);

    // Not owned; guarded, since the decoder may destroy its models before its views.
    QPointer<DecodedCanSignalModel> m_baseModel;
    // Every view gets its origin right after construction; the truck's side until then.
    CanSignalOrigin::Value m_filterOrigin = CanSignalOrigin::Oem;
    // The base model's row changes into forwardDataChanged; replaced with the base model.
    QMetaObject::Connection m_forwarding;
};

} // namespace OrvoControl
