#include "vehicleparameterservice.h"
#include "vehicleparameterservice_p.h"

#include "parameter.h"
#include "parameterrequest.h"
#include "parametervalidation_p.h"
#include "submitparametersrequest.h"
#include "validationerror.h"

#include "abstractwebservicerequest.h"
#include "dtsclient.h"
#include "entryid.h"

#include "metaenum.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <QUrl>

namespace OrvoControl {

namespace {

using Protocol::EntryId;

constexpr int DefaultMarker = 0xFFFF;

// A raw 0xFFFF leaves the value to the unit; the service documents no such value. A text
// is never that marker, whatever digits it holds.
bool asksForDefault(const QVariant &value)
{
    if (value.userType() == QMetaType::QString)
        return false;
    bool ok = false;
    return value.toInt(&ok) == DefaultMarker && ok;
}

// The limit that the service names at the end of its message; 0 when it names none.
int limitOf(const QString &message, const QRegularExpression &pattern)
{
    const auto match = pattern.match(message);
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

bool queueSubmission(const QString &equipmentId, const QVariantList &parameters)
{
    const auto body = SubmitParametersRequest{equipmentId, QVariantList{QVariant{parameters}}}.data();
    const auto service = AbstractWebServiceRequest::createJsonRequest(QUrl::fromEncoded(parameterServiceAddress())).url().path();
    return AbstractWebServiceRequest::queueFailedRequest(service, QDateTime::currentDateTime(), body);
}

} // namespace

void VehicleParameterService::uploadParameters(const QVariantList &parameters, ValidationCallback callback)
{
    if (!validateParameters(parameters, ValidationCallback{callback}))
        return;
    emit uploadStarted();

    const auto client = DtsClient::get(DtsClient::CheckForDestruction);
    const auto equipmentId = client ? client->equipmentNumber() : QString{};

    QVariantList submitted;
    for (const auto &element : parameters) {
        const ParameterRequest request{element.toMap()};
        if (!asksForDefault(request.newValue()))
            submitted.append(element);
    }
    submitParameters(equipmentId, submitted,
                     [this, equipmentId, parameters, callback](const ResponseModel &model) mutable {
                         handleUploadReply(model, equipmentId, parameters, std::move(callback));
                     });
}

void VehicleParameterService::uploadParameters(const QVariantList &parameters, const QJSValue &callback)
{
    uploadParameters(parameters, makeValidationCallback(callback));
}

void VehicleParameterService::handleUploadReply(const ResponseModel &model, const QString &equipmentId,
                                                const QVariantList &parameters, ValidationCallback callback)
{
    switch (model.errorCode()) {
    case ValidationError:
        handleValidationError(model.document());
        return;
    case NoError:
        emit parametersAccepted(parameters, model.dateTime());
        return;
    case NetworkError:
        // A 401 is the service refusing the user, not a service out of reach: taken for
        // offline, the changes would reach the unit without anyone's approval.
        if (model.httpStatus() == 401)
            break;
        // Accepted means the service will see the changes: if they could not be kept for
        // later, they are refused here rather than written without anyone knowing.
        if (!queueSubmission(equipmentId, parameters)) {
            reportParametersRejected(NetworkError, model.errorString(), {}, std::move(callback));
            return;
        }
        emit parametersAccepted(parameters, model.dateTime());
        return;
    default:
        break;
    }
    const auto error = model.errorCode() == NetworkError ? AuthorizationError : model.errorCode();
    reportParametersRejected(error, model.errorString(), {}, std::move(callback));
}

void VehicleParameterService::handleValidationError(const QJsonDocument &document)
{
    static const QRegularExpression minimum{QStringLiteral("Min: (\\d+)$")};
    static const QRegularExpression maximum{QStringLiteral("Max: (\\d+)$")};

    QVariantList corrected;
    for (const auto &element : document.object().value(QLatin1String{"errors"}).toArray()) {
        const auto error = element.toObject();
        const auto message = error.value(QLatin1String{"message"}).toString();
        const auto code = error.value(QLatin1String{"errorCode"}).toInt();
        const auto identifier = error.value(QLatin1String{"parameterIdentifier"}).toInt();
        qCWarning(lcParameterService, "New value rejected for parameter %04x by Azure: %ls (%s)", identifier,
                  qUtf16Printable(message),
                  ValkornMobile::valueToText(code, QMetaEnum::fromType<OrvoControl::ValidationError::Value>()).constData());

        QVariant newValue;
        if (code == OrvoControl::ValidationError::ValueTooSmall)
            newValue = limitOf(message, minimum);
        else if (code == OrvoControl::ValidationError::ValueTooLarge)
            newValue = limitOf(message, maximum);
        const auto entry = static_cast<EntryId::Value>(identifier);
        corrected.append(ParameterRequest{OrvoControl::Parameter::RejectedByCloud, entry, entry, newValue});
    }
    emit parametersModified(corrected);
}

} // namespace OrvoControl
