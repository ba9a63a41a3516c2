#pragma once

#include "abstractwebservicerequest.h"

#include <QUrl>

namespace OrvoControl {

// Asks the web service ("configurationUpdate") whether a newer vehicle-configuration
// provider exists; the answer may name its address.
class ORVOCONTROL_EXPORT VehicleConfigurationServiceRequest : public AbstractWebServiceRequest
{
    Q_OBJECT

public:
    explicit VehicleConfigurationServiceRequest(QObject *parent = nullptr);

    QUrl configProvider() const;

protected:
    ErrorCode verifyParameters() const override;
    ErrorCode verifyResult() const override;
};

} // namespace OrvoControl
