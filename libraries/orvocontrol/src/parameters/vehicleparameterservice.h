#pragma once

#include "orvocontrol_global.h"

#include "bodytype.h"
#include "service.h"

#include <QObject>

#include <memory>

namespace OrvoControl {
class StaticParameterModel;
class VehicleParameterService;
} // namespace OrvoControl

// The core library exports the accessor of its service.
extern template class ORVOCONTROL_EXPORT ValkornMobile::Service<OrvoControl::VehicleParameterService>;

namespace OrvoControl {

// Reads, checks, writes and records the body's parameters; owns the parameter
// definitions in use. Lives in the GUI thread.
class ORVOCONTROL_EXPORT VehicleParameterService : public QObject, public ValkornMobile::Service<VehicleParameterService>
{
    Q_OBJECT

public:
    ~VehicleParameterService() override;

    // The definitions in use; null while none are installed.
    const StaticParameterModel *staticParameterModel() const { return m_staticParameterModel.get(); }
    void setStaticParameterModel(std::unique_ptr<StaticParameterModel> model);

    // The body type that the identification asked the user for and tried to write; NoBody
    // when none was asked for.
    Protocol::BodyType::Value requestedBodyType() const { return m_requestedBodyType; }
    void setRequestedBodyType(Protocol::BodyType::Value bodyType) { m_requestedBodyType = bodyType; }

protected:
    explicit VehicleParameterService(QObject *parent = nullptr);

private:
    friend class ValkornMobile::Service<VehicleParameterService>;

    std::unique_ptr<StaticParameterModel> m_staticParameterModel;
    Protocol::BodyType::Value m_requestedBodyType = Protocol::BodyType::NoBody;
};

} // namespace OrvoControl
