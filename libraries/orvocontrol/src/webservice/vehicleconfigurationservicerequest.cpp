/*
 * Asks for a newer configuration provider with application data alone: neither user nor vehicle
 * information is verified beforehand. The answer passes on its result state, and configProvider()
 * then reads the address from it.
 */
#include "vehicleconfigurationservicerequest.h"

namespace OrvoControl {

namespace {

// Asked by the program on its own at every start; the provider it has stands in.
const ValkornMobile::WebRequest &ConfigurationUpdate = ValkornMobile::WebRequest::declare(
        {"configuration update", "OrvoControl::VehicleConfigurationServiceRequest",
         QT_TRANSLATE_NOOP("OrvoControl::VehicleConfigurationServiceRequest",
                           "VALKORN could not be asked for a newer vehicle configuration."),
         ValkornMobile::RequestFailure::NoCredentials, ValkornMobile::WebRequest::Log});

} // namespace

VehicleConfigurationServiceRequest::VehicleConfigurationServiceRequest(QObject *parent)
    : AbstractWebServiceRequest{ConfigurationUpdate, QStringLiteral("configurationUpdate"),
                                QStringLiteral("configurationUpdate"), parent}
{}

// Empty when the answer names no configuration. verifyResult() lets such an answer pass, so a
// caller has to expect an empty address after success.
QUrl VehicleConfigurationServiceRequest::configProvider() const
{
    return QUrl{result().value(QStringLiteral("configuration")).toString()};
}

AbstractWebServiceRequest::ErrorCode VehicleConfigurationServiceRequest::verifyParameters() const
{
    return verifyAppInfo();
}

// A missing resultState reads as an empty string and so counts as a failure too.
AbstractWebServiceRequest::ErrorCode VehicleConfigurationServiceRequest::verifyResult() const
{
    return result().value(QStringLiteral("resultState")).toString() == QLatin1String("ok") ? NoError : BadResultState;
}

} // namespace OrvoControl
