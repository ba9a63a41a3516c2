#pragma once

#include <QGeoRectangle>
#include <QSortFilterProxyModel>

namespace Diagnostics {

class PartnerModel;

// The partners inside the visible map area, or of one category while no area is set,
// nearest to the map's centre first, then by name.
// Threads: created by QML in the GUI thread and used only there.
class NearbyPartnerModel : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(QString category READ category WRITE setCategory NOTIFY categoryChanged)
    Q_PROPERTY(QGeoRectangle area READ area WRITE setArea NOTIFY areaChanged)
    Q_PROPERTY(Diagnostics::PartnerModel *partnerModel READ partnerModel WRITE setPartnerModel NOTIFY partnerModelChanged)

public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

    QString category() const { return m_category; }
    void setCategory(const QString &category);
    QGeoRectangle area() const { return m_area; }
    void setArea(const QGeoRectangle &area);
    PartnerModel *partnerModel() const;
    void setPartnerModel(PartnerModel *model);

    // Any model that is not a PartnerModel leaves the proxy without source.
    void setSourceModel(QAbstractItemModel *model) override;

signals:
    void categoryChanged(const QString &category);
    void areaChanged(const QGeoRectangle &area);
    void partnerModelChanged(Diagnostics::PartnerModel *partnerModel);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    QString m_category;
    QGeoRectangle m_area;
};

} // namespace Diagnostics
