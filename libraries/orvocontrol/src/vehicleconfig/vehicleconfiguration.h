#pragma once

#include "deviceinfo.h"
#include "orvocontrol_global.h"

#include <QObject>
#include <QUrl>

namespace OrvoControl {

// One row of a configuration provider: the picture and the structure model of a body type.
// Belongs to the provider document's object tree; GUI thread.
class ORVOCONTROL_EXPORT VehicleConfiguration : public QObject
{
    Q_OBJECT
    Q_PROPERTY(ValkornDevices::DeviceInfo::StructureId structureId READ structureId WRITE setStructureId NOTIFY structureIdChanged)
    Q_PROPERTY(QString displayName READ displayName WRITE setDisplayName NOTIFY displayNameChanged)
    Q_PROPERTY(QUrl imageUrl READ imageUrl WRITE setImageUrl NOTIFY imageUrlChanged)
    Q_PROPERTY(QUrl modelUrl READ modelUrl WRITE setModelUrl NOTIFY modelUrlChanged)

public:
    explicit VehicleConfiguration(QObject *parent = nullptr);

    ValkornDevices::DeviceInfo::StructureId structureId() const { return m_structureId; }
    void setStructureId(ValkornDevices::DeviceInfo::StructureId structureId);
    QString displayName() const { return m_displayName; }
    void setDisplayName(const QString &displayName);
    QUrl imageUrl() const { return m_imageUrl; }
    void setImageUrl(const QUrl &imageUrl);
    QUrl modelUrl() const { return m_modelUrl; }
    void setModelUrl(const QUrl &modelUrl);

    // Lets a provider document make its rows' addresses absolute where it declares them.
    Q_INVOKABLE QUrl resolvedUrl(const QUrl &baseUrl, const QUrl &relative) const;

signals:
    void structureIdChanged(ValkornDevices::DeviceInfo::StructureId structureId);
    void displayNameChanged(const QString &displayName);
    void imageUrlChanged(const QUrl &imageUrl);
    void modelUrlChanged(const QUrl &modelUrl);

private:
    ValkornDevices::DeviceInfo::StructureId m_structureId = ValkornDevices::DeviceInfo::UnknownStructure;
    QString m_displayName;
    QUrl m_imageUrl;
    QUrl m_modelUrl;
};

} // namespace OrvoControl
