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

    // --- Parameter requests and validation (parametervalidation.cpp) ---
    // Error, ValidationCallback, reportResult and recentlyUsedEquipmentIds are the least
    // forms of the service's shared convention and cache lookup (serviceconvention.cpp);
    // the full service replaces them.
public:
    enum Error {
        NoError = 0,
        GenericError = 1,
        NetworkError = 2,
        ContentError = 3,
        AuthorizationError = 4,
        ValidationError = 5,
        PermissionError = 6,
        VehicleNotFoundError = 7,
        InternalError = 8,
        InvalidArgumentsError = 9,
        UnsupportedLayoutError = 10,
    };
    Q_ENUM(Error)

    using ValidationCallback = std::function<void(Error errorCode, const QString &errorString,
                                                  const QVector<int> &parameterIds)>;

    // Whether the list may be uploaded or written with the roles of the signed-in user:
    // changes typed by hand need all the item's roles. Sets requestedBodyType from a change
    // of the selected application. The second form checks against the model given in place
    // of the profile's.
    bool validateParameters(const QVariantList &parameters, ValidationCallback callback);
    bool validateParameters(const QVariantList &parameters, ValidationCallback callback, QObject *vehicleModel);
    void reportParametersRejected(Error error, const QString &errorString, const QVector<int> &parameterIds,
                                  ValidationCallback callback);
    // The equipment ids of the parameter sets used last, newest first.
    Q_INVOKABLE QStringList recentlyUsedEquipmentIds(const QString &prefix = {}, int limit = 0) const;

signals:
    void parametersRejected(const QString &errorString, const QVector<int> &parameterIds);

private:
    template<class Callback, class... Payload>
    void reportResult(Callback &callback, Error error, Payload &&...payload)
    {
        if (!callback)
            return;
        auto call = std::exchange(callback, Callback{});
        call(error, std::forward<Payload>(payload)...);
    }
    // --- end of parameter requests and validation ---
};

} // namespace OrvoControl
