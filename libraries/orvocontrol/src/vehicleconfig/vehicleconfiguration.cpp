/*
 * Holds the values of one row. Each setter compares first, stores second and signals last, so a
 * slot that reads the property back sees the new value, and assigning an equal value sets off
 * nothing.
 */
#include "vehicleconfiguration.h"

namespace OrvoControl {

VehicleConfiguration::VehicleConfiguration(QObject *parent)
    : QObject{parent}
{}

void VehicleConfiguration::setStructureId(ValkornDevices::DeviceInfo::StructureId structureId)
{
    if (m_structureId == structureId)
        return;
    m_structureId = structureId;
    emit structureIdChanged(m_structureId);
}

void VehicleConfiguration::setDisplayName(const QString &displayName)
{
    if (m_displayName == displayName)
        return;
    m_displayName = displayName;
    emit displayNameChanged(m_displayName);
}

void VehicleConfiguration::setImageUrl(const QUrl &imageUrl)
{
    if (m_imageUrl == imageUrl)
        return;
    m_imageUrl = imageUrl;
    emit imageUrlChanged(m_imageUrl);
}

void VehicleConfiguration::setModelUrl(const QUrl &modelUrl)
{
    if (m_modelUrl == modelUrl)
        return;
    m_modelUrl = modelUrl;
    emit modelUrlChanged(m_modelUrl);
}

QUrl VehicleConfiguration::resolvedUrl(const QUrl &baseUrl, const QUrl &relative) const
{
    // Uses nothing of this row: "b.png" against a base path "/v1/a/" gives "/v1/a/b.png", against
    // "/v1/a" it gives "/v1/b.png".
    return baseUrl.resolved(relative);
}

} // namespace OrvoControl
