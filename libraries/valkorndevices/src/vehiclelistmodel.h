/*
 * Puts a set of filter settings, exposed to QML as properties, between a VehicleListBaseModel and
 * a view. Qt asks filterAcceptsRow about source rows and lessThan about pairs of them, and both
 * read the state that the setters change. QSortFilterProxyModel has to stay the first base class,
 * because moc expects the QObject side there.
 */
#pragma once

#include "vehiclelistmodelroles.h"

#include <QSortFilterProxyModel>

namespace ValkornDevices {

class VehicleListBaseModel;

// One screen's view of the vehicle list: filtered by connection history, text and
// application protocols, and kept in a fixed order. Created in QML; GUI thread.
class VALKORNDEVICES_EXPORT VehicleListModel : public QSortFilterProxyModel, public VehicleListModelRoles
{
    Q_OBJECT
    Q_PROPERTY(ValkornDevices::VehicleListBaseModel *baseModel READ baseModel WRITE setBaseModel NOTIFY baseModelChanged)
    Q_PROPERTY(int applicationProtocols READ applicationProtocols WRITE setApplicationProtocols NOTIFY applicationProtocolsChanged)
    Q_PROPERTY(int filterMode READ filterMode WRITE setFilterMode NOTIFY filterModeChanged)
    Q_PROPERTY(QString filterText READ filterText WRITE setFilterText NOTIFY filterTextChanged)

public:
    enum FilterMode {
        AllVehicles = 0,
        KnownVehicles = 1,
        UnknownVehicles = 2,
    };
    Q_ENUM(FilterMode)

    explicit VehicleListModel(QObject *parent = nullptr);

    VehicleListBaseModel *baseModel() const { return m_baseModel; }
    void setBaseModel(VehicleListBaseModel *baseModel);
    int applicationProtocols() const { return m_applicationProtocols; }
    void setApplicationProtocols(int applicationProtocols);
    int filterMode() const { return m_filterMode; }
    // Takes an int, as the QML property does, while the member is a FilterMode, so the value has
    // to be converted before it is stored.
    void setFilterMode(int filterMode);
    QString filterText() const { return m_filterText; }
    void setFilterText(const QString &filterText);

signals:
    void baseModelChanged(ValkornDevices::VehicleListBaseModel *baseModel);
    void applicationProtocolsChanged(int applicationProtocols);
    void filterModeChanged(int filterMode);
    void filterTextChanged(const QString &filterText);

protected:
    // Qt keeps the result for each row, so a changed setting shows only after the filter has been
    // invalidated.
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    bool textFilterAcceptsRow(const QModelIndex &sourceIndex) const;

    // Null until a base model is set.
    VehicleListBaseModel *m_baseModel = nullptr;
    FilterMode m_filterMode = AllVehicles;
    QString m_filterText;
    int m_applicationProtocols = 0;
};

} // namespace ValkornDevices
