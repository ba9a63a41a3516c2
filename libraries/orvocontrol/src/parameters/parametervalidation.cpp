#include "parametervalidation_p.h"

#include "parameter.h"
#include "parameterrequest.h"
#include "profileservice.h"
#include "protocol.h"
#include "vehiclemodel.h"

#include "globalaccessors.h"
#include "softassert.h"

#include <QCoreApplication>
#include <QJSEngine>
#include <QLoggingCategory>
#include <QMetaEnum>
#include <QQmlEngine>

#include <cmath>

namespace OrvoControl {

namespace {

Q_LOGGING_CATEGORY(lcParameterValidation, "valkorn.parameterservice")

using Protocol::EntryId;

Protocol::BodyType::Value bodyTypeOf(const QVariant &value)
{
    if (value.userType() == qMetaTypeId<Protocol::BodyType::Value>())
        return value.value<Protocol::BodyType::Value>();
    auto ok = false;
    const auto number = value.toUInt(&ok);
    return ok ? static_cast<Protocol::BodyType::Value>(number) : Protocol::BodyType::NoBody;
}

// A hand-typed change needs every role the item asks for; changes of other origins were
// checked where they came from (the web service, the definitions, an assistant).
bool isPermitted(const Parameter *parameter, const ParameterRequest &request, int origin)
{
    if (ProfileService::get()->hasRoles(ProfileService::Roles{parameter->requiredRoles()}))
        return true;
    if (origin != Parameter::ModifiedByUser)
        return true;
    const auto roles = QMetaEnum::fromType<ProfileService::Roles>().valueToKeys(parameter->requiredRoles());
    const auto originKey = QMetaEnum::fromType<Parameter::Origin>().valueToKey(origin);
    qCWarning(lcParameterValidation,
              "Insufficient permissions to write parameter readId=%s, writeId=%s, roles=%s, origin=%s, title=\"%ls\"",
              Protocol::idStr(request.readId()).constData(), Protocol::idStr(request.writeId()).constData(),
              roles.constData(), originKey ? originKey : "", qUtf16Printable(parameter->title()));
    return false;
}

// Numbers travel as one 16-bit word, read signed or unsigned by the unit; what lies outside
// both would reach it cut to another value.
bool fitsEntry(const QVariant &value)
{
    if (value.userType() != QMetaType::Int && value.userType() != QMetaType::Double)
        return true;
    const auto number = value.toDouble();
    return std::isfinite(number) && number >= -0x8000 && number <= 0xFFFF;
}

} // namespace

bool VehicleParameterService::validateParameters(const QVariantList &parameters, ValidationCallback callback)
{
    return validateParameters(parameters, std::move(callback), ProfileService::get()->vehicleModel());
}

bool VehicleParameterService::validateParameters(const QVariantList &parameters, ValidationCallback callback,
                                                 QObject *vehicleModel)
{
    const auto model = qobject_cast<VehicleModel *>(vehicleModel);
    const auto isEmptyModel = !model || model->property("isEmptyModel").toBool();
    if (isEmptyModel)
        qCInfo(lcParameterValidation, "Skipping parameter verification for empty vehicle model");

    m_requestedBodyType = Protocol::BodyType::NoBody;
    QVector<int> refused;
    QVector<int> outOfRange;
    for (const auto &element : parameters) {
        const ParameterRequest request{element.toMap()};
        const auto map = request.toMap();
        if (request.readId() == EntryId::ParameterCommonSelectedApplication)
            m_requestedBodyType = bodyTypeOf(request.newValue());
        if (!fitsEntry(request.newValue())) {
            qCWarning(lcParameterValidation, "Value %ls of parameter %s does not fit its entry",
                      qUtf16Printable(request.newValue().toString()), Protocol::idStr(request.readId()).constData());
            outOfRange.append(request.readId());
        }
        if (isEmptyModel)
            continue;

        const auto parameter = model->parameterById(request.writeId());
        if (!parameter) {
            qCWarning(lcParameterValidation, "Could not find parameter %s/%s in current vehicle model",
                      Protocol::idStr(request.readId()).constData(), Protocol::idStr(request.writeId()).constData());
            continue;
        }
        const auto origin = map.value(ParameterRequest::keyValueOrigin(), int{OrvoControl::Parameter::ModifiedByUser}).toInt();
        if (!isPermitted(parameter, request, origin))
            refused.append(request.readId());
    }

    if (!refused.isEmpty()) {
        reportParametersRejected(PermissionError,
                                 tr("Insufficient permissions to modify vehicle parameters.\n"
                                    "Contact your VALKORN service partner."),
                                 refused, std::move(callback));
        return false;
    }
    if (!outOfRange.isEmpty()) {
        reportParametersRejected(ValidationError, tr("The control unit cannot store the value of these parameters."),
                                 outOfRange, std::move(callback));
        return false;
    }
    return true;
}

void VehicleParameterService::reportParametersRejected(Error error, const QString &errorString,
                                                       const QVector<int> &parameterIds, ValidationCallback callback)
{
    qCWarning(lcParameterValidation, "Parameters rejected: %ls", qUtf16Printable(errorString));
    reportResult(callback, error, errorString, QVector<int>{parameterIds});
    emit parametersRejected(errorString, parameterIds);
}

VehicleParameterService::ValidationCallback makeValidationCallback(QJSValue callback)
{
    if (callback.isNull())
        return {};
    if (SOFT_ASSERT(lcParameterValidation(), callback.isNull() || callback.isCallable()))
        return {};
    return [callback](VehicleParameterService::Error error, const QString &errorString,
                      const QVector<int> &parameterIds) mutable {
        const auto engine = ValkornMobile::qmlEngine();
        if (SOFT_ASSERT(lcParameterValidation(), engine))
            return;
        auto ids = engine->newArray(static_cast<uint>(parameterIds.size()));
        for (int i = 0; i < parameterIds.size(); ++i)
            ids.setProperty(static_cast<quint32>(i), parameterIds.at(i));
        callback.call({errorString, int{error}, ids});
    };
}

std::optional<Protocol::CustomEntry> createCustomValue(const QVariant &value)
{
    using Protocol::CustomEntry;
    switch (value.userType()) {
    case QMetaType::Bool:
        return CustomEntry::createInt16BE(value.toBool() ? 1 : 0);
    case QMetaType::Int:
    case QMetaType::Double:
        if (!fitsEntry(value)) {
            qCWarning(lcParameterValidation, "Value %ls does not fit a 16-bit entry", qUtf16Printable(value.toString()));
            return {};
        }
        // The same two bytes for a signed and for an unsigned reading of the word.
        return CustomEntry::createInt16BE(static_cast<short>(static_cast<quint16>(value.toInt())));
    case QMetaType::QString:
        return CustomEntry::createString(value.toString());
    default:
        return {};
    }
}

} // namespace OrvoControl
