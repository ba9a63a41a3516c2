#include "vehicleconfigurationloader.h"

#include "vehicleconfigurationproviderservice.h"
#include "vehiclemodel.h"

#include <QPointer>

namespace OrvoControl {

VehicleConfigurationLoader::VehicleConfigurationLoader(QObject *parent)
    : QObject{parent}
{}

VehicleConfigurationLoader::~VehicleConfigurationLoader() = default;

VehicleModel *VehicleConfigurationLoader::model() const
{
    return m_model.data();
}

void VehicleConfigurationLoader::setSourceUrl(const QUrl &url)
{
    if (m_sourceUrl == url)
        return;
    m_sourceUrl = url;
    if (const auto service = VehicleConfigurationProviderService::get(ValkornMobile::ServiceBase::CheckForDestruction)) {
        // A loader gone before its load ends must not receive the model: the guard drops
        // it. A file that does not load leaves the model held so far.
        QPointer<VehicleConfigurationLoader> self{this};
        service->loadVehicleModel(url, [self](VehicleModel *model) {
            if (!model)
                return;
            if (self)
                self->takeModel(model);
            else if (model)
                model->deleteLater();
        });
    }
    emit sourceUrlChanged(url);
}

void VehicleConfigurationLoader::takeModel(VehicleModel *model)
{
    if (m_model)
        m_model->deleteLater();
    m_model = model;
    emit modelChanged(model);
}

} // namespace OrvoControl
