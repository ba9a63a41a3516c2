#include "vehicleconfigurationservicerequest.h"

namespace OrvoControl {

VehicleConfigurationServiceRequest::VehicleConfigurationServiceRequest(QObject *parent)
    : AbstractWebServiceRequest{QStringLiteral("configurationUpdate"), QStringLiteral("configurationUpdate"), parent}
{}

QUrl VehicleConfigurationServiceRequest::configProvider() const
{
    return QUrl{result().value(QStringLiteral("configuration")).toString()};
}

AbstractWebServiceRequest::ErrorCode VehicleConfigurationServiceRequest::verifyParameters() const
{
    return verifyAppInfo();
}

AbstractWebServiceRequest::ErrorCode VehicleConfigurationServiceRequest::verifyResult() const
{
    return result().value(QStringLiteral("resultState")).toString() == QLatin1String("ok") ? NoError : BadResultState;
}

} // namespace OrvoControl
