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

// Held until the unit has the values: sent earlier, it would document a change the unit
// may never get.
bool queueSubmission(const QString &hold, const QString &equipmentId, const QVariantList &submitted, QString *failure)
{
    const auto body = SubmitParametersRequest{equipmentId, QVariantList{QVariant{submitted}}}.data();
    const auto service = AbstractWebServiceRequest::createJsonRequest(QUrl::fromEncoded(parameterServiceAddress())).url().path();
    return AbstractWebServiceRequest::queueHeldRequest(hold, service, QDateTime::currentDateTime(), body, failure);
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

void VehicleParameterService::uploadParameters(const QVariantList &parameters, ValidationCallback callback)
{
    uploadChange(parameters, 0, std::move(callback));
}

void VehicleParameterService::uploadChange(const QVariantList &parameters, qint64 recorded, ValidationCallback callback)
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

    // Kept before anything leaves: a change that the program does not live to finish is
    // offered again at the next connection of the unit.
    m_acceptedChange = 0;
    m_acceptedParameters.clear();
    m_acceptedHold.clear();
    QString failure;
    const auto entry = ParameterWriteJournal::begin(equipmentId, parameters, &failure, recorded);
    if (entry.id == 0) {
        reportParametersRejected(GenericError,
                                 tr("The change could not be recorded before sending it: %1\n"
                                    "Nothing has been sent, nothing written to the control unit.").arg(failure),
                                 {}, std::move(callback));
        return;
    }
    submitParameters(equipmentId, submitted,
                     [this, equipmentId, parameters, submitted, entry, callback](const ResponseModel &model) mutable {
                         handleUploadReply(model, equipmentId, parameters, submitted, entry.id, entry.hold,
                                           std::move(callback));
                     });
}

void VehicleParameterService::uploadParameters(const QVariantList &parameters, const QJSValue &callback)
{
    uploadParameters(parameters, makeValidationCallback(callback));
}

void VehicleParameterService::handleUploadReply(const ResponseModel &model, const QString &equipmentId,
                                                const QVariantList &parameters, const QVariantList &submitted,
                                                qint64 recorded, const QString &hold, ValidationCallback callback)
{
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
        accept({});
        return;
    case NetworkError: {
        // Accepted means the service will see the changes, exactly as they were sent: if
        // they could not be kept for later, they are refused here rather than written
        // without anyone knowing.
        QString failure;
        if (!queueSubmission(hold, equipmentId, submitted, &failure)) {
            ParameterWriteJournal::remove(recorded);
            reportParametersRejected(NetworkError,
                                     tr("VALKORN cannot be reached, and the request for approval could not be kept "
                                        "until it can: %1\nNothing has been written to the control unit.").arg(failure),
                                     {}, std::move(callback));
            return;
        }
        ParameterWriteJournal::setApproval(recorded, ParameterWriteJournal::ApprovalHeld);
        emit approvalPostponed();
        accept(hold);
        return;
    }
    default:
        break;
    }
    ParameterWriteJournal::remove(recorded);
    reportParametersRejected(model.errorCode(), model.errorString(), {}, std::move(callback));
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
    callback = [recorded, hold, callback = std::move(callback)](Error error, QString text, QVector<int> ids) {
        if (error == NoError) {
            // The unit has the values: the request for approval may go, and the record with it.
            QString failure;
            if (!hold.isEmpty() && !AbstractWebServiceRequest::releaseHeldRequests(hold, &failure))
                qCWarning(lcParameterService, "The request for approval of the change %lld stays held: %ls", recorded,
                          qUtf16Printable(failure));
            else
                ParameterWriteJournal::remove(recorded);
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

QVariantList VehicleParameterService::unfinishedWrites(const QString &equipmentId) const
{
    QVariantList writes;
    for (const auto &entry : ParameterWriteJournal::entries(equipmentId)) {
        writes.append(QVariantMap{{QStringLiteral("id"), entry.id},
                                  {QStringLiteral("equipmentId"), entry.equipmentId},
                                  {QStringLiteral("begun"), entry.begun},
                                  {QStringLiteral("parameters"), entry.parameters},
                                  {QStringLiteral("approval"), int{entry.approval}},
                                  {QStringLiteral("written"), entry.written},
                                  {QStringLiteral("planned"), entry.plan.size()}});
    }
    return writes;
}

void VehicleParameterService::announceUnfinishedWrite(const QString &equipmentId)
{
    const auto writes = unfinishedWrites(equipmentId);
    if (writes.isEmpty())
        return;
    qCWarning(lcParameterService, "%d parameter change(s) for %ls not finished", int(writes.size()),
              qUtf16Printable(equipmentId));
    emit unfinishedWriteFound(writes.first().toMap());
}

bool VehicleParameterService::finishUnfinishedWrite(int id)
{
    const auto entry = ParameterWriteJournal::entry(id);
    const auto client = DtsClient::get(DtsClient::CheckForDestruction);
    if (!entry || !client || client->equipmentNumber() != entry->equipmentId) {
        qCWarning(lcParameterService, "The unfinished parameter change %d is not one of the connected unit", id);
        return false;
    }
    // Submitted anew: a request for approval still held from before goes.
    QString failure;
    if (!AbstractWebServiceRequest::dropHeldRequests(entry->hold, &failure)) {
        reportParametersRejected(GenericError, tr("The unfinished change cannot be taken up again: %1").arg(failure), {}, {});
        return false;
    }
    qCInfo(lcParameterService, "Finishing the parameter change %d begun on %ls", id,
           qUtf16Printable(entry->begun.toString(Qt::ISODate)));
    uploadChange(entry->parameters, id, {});
    return true;
}

QString VehicleParameterService::dropUnfinishedWrite(int id)
{
    const auto entry = ParameterWriteJournal::entry(id);
    if (!entry)
        return {};
    QString failure;
    if (!AbstractWebServiceRequest::dropHeldRequests(entry->hold, &failure) || !ParameterWriteJournal::remove(id, &failure))
        return tr("The unfinished change could not be dropped: %1").arg(failure);
    qCInfo(lcParameterService, "Dropped the unfinished parameter change %d for %ls", id,
           qUtf16Printable(entry->equipmentId));
    announceUnfinishedWrite(entry->equipmentId);
    return {};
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
