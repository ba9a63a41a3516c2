#pragma once

#include "abstractwebservicerequest.h"

#include <QUrl>

namespace OrvoControl {

// The user's sign-in ("activation"): the web service answers with the roles of the user,
// the customer id it recognised and, for a connected vehicle, the address of its model.
class ORVOCONTROL_EXPORT SoftwareActivationServiceRequest : public AbstractWebServiceRequest
{
    Q_OBJECT

public:
    // The values equal those of ProfileService::Role.
    enum ActivationRole {
        Customer = 1,
        Service = 2,
        Expert = 4,
        ExpertPlus = 8,
        Valkorn = 16,
    };
    Q_ENUM(ActivationRole)
    Q_DECLARE_FLAGS(ActivationRoles, ActivationRole)
    Q_FLAG(ActivationRoles)

    explicit SoftwareActivationServiceRequest(VehicleState vehicleState, QObject *parent = nullptr);

    ActivationRoles activationRoles() const;
    QString customerId() const;
    QUrl vehicleConfigUrl() const;

protected:
    ErrorCode verifyParameters() const override;
    ErrorCode verifyResult() const override;

private:
    VehicleState m_vehicleState;
};

} // namespace OrvoControl

Q_DECLARE_OPERATORS_FOR_FLAGS(OrvoControl::SoftwareActivationServiceRequest::ActivationRoles)
