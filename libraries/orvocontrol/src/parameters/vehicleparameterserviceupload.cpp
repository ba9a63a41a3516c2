#include "vehicleparameterservice.h"
#include "vehicleparameterservice_p.h"

#include "parameter.h"
#include "parameterwritejournal.h"
#include "parameterrequest.h"
#include "parametervalidation_p.h"
#include "submitparametersrequest.h"
#include "validationerror.h"

#include "abstractwebservicerequest.h"
#include "dtsclient.h"
#include "entryid.h"

#include "metaenum.h"
#include "profileservice.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTimer>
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

bool sameRequests(const QVariantList &left, const QVariantList &right)
{
    if (left.size() != right.size())
        return false;
    for (int i = 0; i < left.size(); ++i) {
        const ParameterRequest a{left.at(i).toMap()};
        const ParameterRequest b{right.at(i).toMap()};
        if (a.readId() != b.readId() || a.writeId() != b.writeId() || a.newValue() != b.newValue())
            return false;
    }
    return true;
}

} // namespace

// Held until the unit has the values: sent earlier, it would document a change the unit
// may never get.
bool queueParameterSubmission(const QString &hold, const QString &equipmentId, const QVariantList &values,
                              QString *failure)
{
    const auto body = SubmitParametersRequest{equipmentId, QVariantList{QVariant{values}}}.data();
    const auto service = AbstractWebServiceRequest::createJsonRequest(QUrl::fromEncoded(parameterServiceAddress())).url().path();
    if (hold.isEmpty())
        return AbstractWebServiceRequest::queueFailedRequest(service, QDateTime::currentDateTime(), body, failure);
    return AbstractWebServiceRequest::queueHeldRequest(hold, service, QDateTime::currentDateTime(), body, failure);
}

QVariantList submittedValues(const QVariantList &parameters)
{
    QVariantList submitted;
    for (const auto &element : parameters) {
        const ParameterRequest request{element.toMap()};
        if (!asksForDefault(request.newValue()))
            submitted.append(element);
    }
    return submitted;
}

void VehicleParameterService::uploadParameters(const QVariantList &parameters, ValidationCallback callback)
{
    uploadChange(parameters, 0, std::move(callback));
}

void VehicleParameterService::uploadChange(const QVariantList &parameters, qint64 recorded, ValidationCallback callback,
                                           const QString &recordedEquipmentId)
{
    if (!validateParameters(parameters, ValidationCallback{callback}))
        return;
    emit uploadStarted();

    const auto client = DtsClient::get(DtsClient::CheckForDestruction);
    auto unit = client ? connectedUnit(*client) : ParameterWriteJournal::Unit{};
    // A change finished later goes under the equipment id the service knew it by, also where
    // the unit took a new one from it.
    if (recorded != 0)
        unit.equipmentId = recordedEquipmentId;
    const auto equipmentId = unit.equipmentId;
    const auto submitted = submittedValues(parameters);

    // Kept before anything leaves: a change that the program does not live to finish is
    // offered again at the next connection of the unit.
    m_acceptedChange = 0;
    m_acceptedParameters.clear();
    m_acceptedHold.clear();
    QString failure;
    const auto entry = ParameterWriteJournal::begin(unit, parameters, &failure, recorded);
    if (entry.id == 0) {
        reportParametersRejected(GenericError,
                                 tr("The change could not be recorded before sending it: %1\n"
                                    "Nothing has been sent, nothing written to the control unit.").arg(failure),
                                 {}, std::move(callback));
        return;
    }
    m_uploadingChange = entry.id;
    emit writeStepPassed(Recorded, 0);
    // Sent without the password, it would be refused for that alone: it waits in the queue
    // for the password, as the queued requests do.
    const auto profile = ProfileService::get(ProfileService::CheckForDestruction);
    if (profile && AbstractWebServiceRequest::canSendJsonRequests() && !profile->hasCredentials()) {
        qCInfo(lcParameterService, "The request for approval of the change %lld waits for the password", entry.id);
        m_uploadingChange = 0;
        // After this call, as the answer of a request would come.
        QTimer::singleShot(0, this, [this, reason = profile->missingPasswordText(), equipmentId, parameters, submitted,
                                     entry, callback = std::move(callback)]() mutable {
            postponeApproval(reason, equipmentId, parameters, submitted, entry.id, entry.hold, std::move(callback));
        });
        return;
    }
    submitParameters(equipmentId, submitted,
                     [this, equipmentId, parameters, submitted, entry, callback](const ResponseModel &model) mutable {
                         handleUploadReply(model, equipmentId, parameters, submitted, entry.id, entry.hold,
                                           std::move(callback));
                     });
    emit writeStepPassed(Submitted, 0);
}

void VehicleParameterService::uploadParameters(const QVariantList &parameters, const QJSValue &callback)
{
    uploadParameters(parameters, makeValidationCallback(callback));
}

void VehicleParameterService::handleUploadReply(const ResponseModel &model, const QString &equipmentId,
                                                const QVariantList &parameters, const QVariantList &submitted,
                                                qint64 recorded, const QString &hold, ValidationCallback callback)
{
    if (m_uploadingChange == recorded)
        m_uploadingChange = 0;
    const auto accept = [this, recorded, &parameters, &model](const QString &heldAs) {
        m_acceptedChange = recorded;
        m_acceptedParameters = parameters;
        m_acceptedHold = heldAs;
        emit parametersAccepted(parameters, model.dateTime());
    };
    switch (model.errorCode()) {
    case ValidationError:
        ParameterWriteJournal::remove(recorded);
        handleValidationError(model.document());
        return;
    case NoError:
        ParameterWriteJournal::setApproval(recorded, ParameterWriteJournal::Approved);
        emit writeStepPassed(Approved, 0);
        accept({});
        return;
    case AuthorizationError:
        // The password was refused: the request waits for the right one, which the window
        // asks for. Refused for any other reason, it is the service's verdict.
        if (model.httpStatus() != 401)
            break;
        [[fallthrough]];
    case NetworkError:
        postponeApproval(model.errorString(), equipmentId, parameters, submitted, recorded, hold, std::move(callback));
        return;
    default:
        break;
    }
    ParameterWriteJournal::remove(recorded);
    reportParametersRejected(model.errorCode(), model.errorString(), {}, std::move(callback));
}

void VehicleParameterService::postponeApproval(const QString &reason, const QString &equipmentId,
                                               const QVariantList &parameters, const QVariantList &submitted,
                                               qint64 recorded, const QString &hold, ValidationCallback callback)
{
    // Accepted means the service will see the changes, exactly as they were sent: if they
    // could not be kept for later, they are refused here rather than written without anyone
    // knowing.
    QString failure;
    if (!queueParameterSubmission(hold, equipmentId, submitted, &failure)) {
        ParameterWriteJournal::remove(recorded);
        reportParametersRejected(NetworkError,
                                 tr("VALKORN cannot be reached, and the request for approval could not be kept "
                                    "until it can: %1\nNothing has been written to the control unit.").arg(failure),
                                 {}, std::move(callback));
        return;
    }
    ParameterWriteJournal::setApproval(recorded, ParameterWriteJournal::ApprovalHeld);
    emit writeStepPassed(ApprovalQueued, 0);
    emit approvalPostponed(reason);
    m_acceptedChange = recorded;
    m_acceptedParameters = parameters;
    m_acceptedHold = hold;
    emit parametersAccepted(parameters, {});
}

qint64 VehicleParameterService::takeAcceptedChange(const QVariantList &parameters, ValidationCallback &callback)
{
    const auto recorded = std::exchange(m_acceptedChange, 0);
    const auto accepted = std::exchange(m_acceptedParameters, {});
    const auto hold = std::exchange(m_acceptedHold, {});
    if (recorded == 0)
        return 0;
    if (!sameRequests(parameters, accepted)) {
        qCWarning(lcParameterService, "The write differs from the approved change %lld, which stays unfinished", recorded);
        return 0;
    }
    callback = [this, recorded, hold, callback = std::move(callback)](Error error, QString text, QVector<int> ids) {
        if (error == NoError) {
            // The unit has the values: the request for approval may go, and the record with it.
            QString failure;
            if (!hold.isEmpty() && !AbstractWebServiceRequest::releaseHeldRequests(hold, &failure)) {
                qCWarning(lcParameterService, "The request for approval of the change %lld stays held: %ls", recorded,
                          qUtf16Printable(failure));
            } else {
                if (!hold.isEmpty())
                    emit writeStepPassed(ApprovalReleased, 0);
                emit writeStepPassed(RecordRemoving, 0);
                ParameterWriteJournal::remove(recorded);
            }
        } else {
            text += QLatin1Char('\n')
                    + tr("The change stays recorded: at the next connection of this control unit it can be finished "
                         "or dropped.");
        }
        if (callback)
            callback(error, text, ids);
    };
    return recorded;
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
