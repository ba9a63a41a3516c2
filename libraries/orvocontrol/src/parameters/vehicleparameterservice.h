#pragma once

#include "orvocontrol_global.h"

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

protected:
    explicit VehicleParameterService(QObject *parent = nullptr);

private:
    friend class ValkornMobile::Service<VehicleParameterService>;

    std::unique_ptr<StaticParameterModel> m_staticParameterModel;
};

} // namespace OrvoControl
