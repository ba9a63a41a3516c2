#include "dataupdateservice.h"

#include "dataupdatehistory.h"
#include "diagnosticsservicerequest.h"

#include "abstractwebservicerequest.h"
#include "dtsclient.h"
#include "profileservice.h"
#include "toldwarnings.h"

#include <QLoggingCategory>

namespace Diagnostics {

namespace {

Q_LOGGING_CATEGORY(lcDataUpdates, "valkorn.models.dataupdates")

// What the log's memory of told warnings knows a report's failure by: a service out of reach
// is news again once a report reaches it; a refusal of one unit's report is not, when
// another unit's passes.
const QString ReportUnanswered = QStringLiteral("diagnostic report unanswered");
const QString ReportRefused = QStringLiteral("diagnostic report refused");

} // namespace

DataUpdateService::DataUpdateService(QObject *parent)
    : QObject{parent}
    , m_dataHistory{new DataUpdateHistory{this}}
{
    connect(OrvoControl::PostponedRequestEvents::instance(), &OrvoControl::PostponedRequestEvents::requestRefused, this,
            [this](const OrvoControl::AbstractWebServiceRequest::RefusedRequest &request) {
                emit postponedRequestRefused(request.id, request.description, request.created, request.status,
                                             request.answer);
            });
    connect(OrvoControl::PostponedRequestEvents::instance(), &OrvoControl::PostponedRequestEvents::requestsWaitForPassword,
            this, &DataUpdateService::postponedRequestsWaitForPassword);
}

void DataUpdateService::sendDiagnosticsReport()
{
    const auto client = OrvoControl::DtsClient::get();
    const auto profile = OrvoControl::ProfileService::get();
    if (!client || !profile)
        return;

    // Without a service for the protocol the request would go to the service's base address.
    const auto protocol = client->diagnosticsProtocol();
    if (DiagnosticsServiceRequest::serviceName(protocol).isEmpty()) {
        qCWarning(lcDataUpdates, "No diagnostic report for a control unit of protocol %d", int{protocol});
        reportFailed(tr("The control unit's protocol is unknown."), ReportRefused);
        return;
    }

    const auto request = new DiagnosticsServiceRequest{protocol, this};
    connect(request, &DiagnosticsServiceRequest::finished, this, [this, request] { reportFinished(request); });

    request->addDefaultApplicationInfo();
    request->addUserInfo(profile->customerName(), profile->customerId(), profile->emailAddress(),
                         profile->phoneNumber(), profile->password());
    request->addVehicleInfo(client->equipmentNumber(), client->firmwareVersion(), client->truckType(),
                            client->structureId(), client->ecuComponents());
    request->setDataModel(client->dataModel());
    request->setDtcModel(client->dtcList());
    request->setDataHistory(m_dataHistory);
    request->start();
}

QString DataUpdateService::resendRefusedRequest(qint64 id)
{
    QString failure;
    OrvoControl::AbstractWebServiceRequest::resendRefusedRequest(id, &failure);
    return failure;
}

QString DataUpdateService::dropRefusedRequest(qint64 id)
{
    QString failure;
    if (OrvoControl::AbstractWebServiceRequest::dropRefusedRequest(id, &failure))
        qCInfo(lcDataUpdates, "The user dropped the refused postponed request %lld", id);
    return failure;
}

void DataUpdateService::tellRefusedRequests()
{
    for (const auto &request : OrvoControl::AbstractWebServiceRequest::refusedRequests())
        emit postponedRequestRefused(request.id, request.description, request.created, request.status, request.answer);
}

void DataUpdateService::reportFinished(DiagnosticsServiceRequest *request)
{
    if (request->errorCode() == OrvoControl::AbstractWebServiceRequest::NoError) {
        qCInfo(lcDataUpdates, "Sending diagnostic report succeeded");
        ValkornMobile::ToldWarnings::forget(ReportUnanswered);
        emit diagnosticsReportSuccess();
        return;
    }

    // Whatever the service answered with an error status, or nothing came back: the report
    // waits in the queue, and a refusal is put to the user when its resend is refused again.
    // One that cannot be queued either is kept in memory by the queue, and the window has been
    // told why. A refusal in the answer itself is the service's verdict on the document.
    if (request->errorCode() != OrvoControl::AbstractWebServiceRequest::NetworkError) {
        reportFailed(request->errorString(), ReportRefused);
        return;
    }
    QString failure;
    if (!request->retryLater({}, &failure)) {
        qCWarning(lcDataUpdates, "The diagnostic report could not be queued: %ls", qUtf16Printable(failure));
        reportFailed(request->errorString() + QLatin1Char('\n') + failure,
                     request->serviceUnreachable() ? ReportUnanswered : ReportRefused);
        return;
    }
    reportFailed(request->errorString() + QLatin1Char('\n') + tr("The report is queued and will be sent again later."),
                 request->serviceUnreachable() ? ReportUnanswered : ReportRefused);
}

void DataUpdateService::reportFailed(const QString &details, const QString &toldSubject)
{
    // Each truck's report meets the same unreachable or refusing service: told once.
    ValkornMobile::ToldWarnings::tell(lcDataUpdates(), toldSubject, QStringLiteral("Sending diagnostic report failed: ") + details);
    emit diagnosticsReportError(details);
}

} // namespace Diagnostics
