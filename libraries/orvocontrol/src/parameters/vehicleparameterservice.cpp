#include "vehicleparameterservice.h"

#include "staticparametermodel.h"

template class ValkornMobile::Service<OrvoControl::VehicleParameterService>;

namespace OrvoControl {

// Starts with the built-in definitions until newer ones are installed.
VehicleParameterService::VehicleParameterService(QObject *parent)
    : QObject{parent}
    , m_staticParameterModel{std::make_unique<StaticParameterModel>(StaticParameterModel::fallbackModel())}
{}

VehicleParameterService::~VehicleParameterService() = default;

void VehicleParameterService::setStaticParameterModel(std::unique_ptr<StaticParameterModel> model)
{
    m_staticParameterModel = std::move(model);
}

} // namespace OrvoControl
