/*
 * Uploads an issue report to the blob storage and, if the report asks for it, the log files and
 * pending attachments one after another. sendReport() builds a Report that the upload callbacks
 * share, so its id, queue and callback live until the last of them is gone. Control then passes
 * through uploadBlob() to sendLogFiles() and sendAttachments(), which starts itself again after
 * each uploaded file, and ends in finish(). The first failure ends the chain and goes to the
 * caller's callback. Pending attachments belong to the service, not to one report, and leave its
 * list only in finish().
 */
#include "feedbackservice.h"

#include "applicationlog.h"
#include "blobstorage.h"
#include "deploymentservice.h"
#include "requestfailure.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QUuid>

namespace ValkornCloud {

namespace {

Q_LOGGING_CATEGORY(lcFeedback, "valkorn.cloud.feedbackservice")

constexpr auto FeedbackContainer = "feedback";

using ValkornMobile::WebRequest;
// QT_TRANSLATE_NOOP only marks the text for the translation tools; it stays untranslated here,
// next to the context needed to look it up later.
const WebRequest &IssueReport = WebRequest::declare(
        {"issue report", "ValkornCloud::FeedbackService",
         QT_TRANSLATE_NOOP("ValkornCloud::FeedbackService", "Failed to submit your issue report.")});
const WebRequest &IssueAttachment = WebRequest::declare(
        {"issue report attachment", "ValkornCloud::FeedbackService",
         QT_TRANSLATE_NOOP("ValkornCloud::FeedbackService", "Failed to submit application log.")});
// A customer id becomes part of blob names: only these characters, and not too many.
constexpr int MaximumCustomerIdLength = 64;

// Cuts first and replaces afterwards, which never lengthens the text, so the limit holds for the
// result. Each unsafe character becomes one underscore: "Müller & Co" gives "M_ller___Co".
QString safeCustomerId(const QString &customerId)
{
    static const QRegularExpression unsafe{QStringLiteral("[^A-Za-z0-9_-]")};
    auto safe = customerId.left(MaximumCustomerIdLength);
    safe.replace(unsafe, QStringLiteral("_"));
    return safe;
}

// The random UUID, 32 hex digits without braces or dashes, keeps two reports of one customer
// apart. Customer "K7" gives "K7-" and the digits; a missing, empty or non-string id gives the
// digits alone.
QString makeFeedbackId(const QJsonObject &report)
{
    const auto digits = QUuid::createUuid().toString(QUuid::Id128);
    const auto customerId = safeCustomerId(report.value(QLatin1String{"customerId"}).toString());
    return customerId.isEmpty() ? digits : customerId + QLatin1Char('-') + digits;
}

// Signs the request for creating its blob, then uploads the data with it; `finished` hears
// why it failed, NoFailure when it did not. Without its signature nothing is uploaded: the
// storage would take the report only from an unsigned request it should refuse. The data
// belongs to the storage client until the upload has ended.
void uploadBlob(const Azure::BlobStorageRequest &request, QIODevice *data,
                std::function<void(ValkornMobile::RequestFailure)> finished)
{
    using Failure = ValkornMobile::RequestFailure;
    const auto storage = Azure::BlobStorage::shared();
    data->setParent(storage);
    storage->sign(Azure::BlobStorageSignRequest{request, Azure::Create, {}},
                  [storage, data, finished = std::move(finished)](const Azure::BlobStorageRequest &signedRequest,
                                                                  const Failure &signing) {
                      // Copied here because the upload's callback runs later, when the reference
                      // to the signed request may no longer be valid.
                      const auto blobName = signedRequest.blobName();
                      if (signing.failed()) {
                          qCWarning(lcFeedback, "Not uploading %ls: it could not be signed", qUtf16Printable(blobName));
                          data->deleteLater();
                          finished(signing);
                          return;
                      }
                      storage->put(signedRequest, data,
                                   [data, finished, blobName](Azure::BlobStorage::Error, const Failure &upload) {
                                       data->deleteLater();
                                       if (upload.failed())
                                           qCWarning(lcFeedback, "Failed to upload %ls", qUtf16Printable(blobName));
                                       finished(upload);
                                   });
                  });
}

// Names the file that failed, unless it is one of the application's own logs.
QString unreadableAttachmentMessage(const QString &filePath)
{
    const auto applicationName = QCoreApplication::applicationName();
    const QFileInfo file{filePath};
    // Same folder and a name that begins with the current log's name: if that were "app.log",
    // "app.log.1" in the same folder would match too.
    if (file.dir() == QFileInfo{ValkornMobile::applicationLogFile(0)}.dir()
        && file.fileName().startsWith(QFileInfo{ValkornMobile::applicationLogFile(0)}.fileName())) {
        return FeedbackService::tr("Your issue report has been submitted,\nbut no application log could be found.\n"
                                   "Thank you for helping to improve VALKORN %1.")
                .arg(applicationName);
    }
    // Both values go into one arg() call, which replaces them in a single pass; a file name that
    // contains "%1" is therefore left as it is.
    return FeedbackService::tr("Your issue report has been submitted,\nbut the attached file %2 could not be read.\n"
                               "Thank you for helping to improve VALKORN %1.")
            .arg(applicationName, file.fileName());
}

QString thankYouMessage()
{
    return FeedbackService::tr("Your issue report has been submitted.\nThank you for helping to improve VALKORN %1.")
            .arg(QCoreApplication::applicationName());
}

} // namespace

// One report's progress; it travels with the report's uploads.
struct FeedbackService::Report
{
    // Begins the name of each blob of this report, which is what ties the attachments to it.
    QString feedbackId;
    // May be empty; callBack() then does nothing, since calling an empty std::function would
    // throw.
    SendReportCallback callback;
    // Still to be uploaded, taken from the front.
    QList<Attachment> attachments;
    // Already uploaded; finish() takes these out of the service's pending list.
    QList<Attachment> uploadedAttachments;

    void callBack(const QString &message, Error error) const
    {
        if (callback)
            callback(message, error);
    }
};

FeedbackService::FeedbackService(QObject *parent)
    : QObject{parent}
{
    // Lets the meta-object system handle the callback type, which one invokable sendReport() takes
    // as an argument.
    qRegisterMetaType<SendReportCallback>();
    const auto deployment = DeploymentService::get(ValkornMobile::ServiceBase::CheckForDestruction);
    // Without a deployment service the feedback address stays empty and is never updated.
    if (deployment) {
        connect(deployment, &DeploymentService::latestVersionChanged, this, &FeedbackService::onLatestVersionChanged);
        // The signal tells only of later changes, so a version that is already known has to be
        // read here.
        m_feedbackUrl = deployment->latestVersion().feedbackUrl();
    }
}

void FeedbackService::onLatestVersionChanged(const VersionInfo &latestVersion)
{
    const auto feedbackUrl = latestVersion.feedbackUrl();
    // Versions often share one address; bindings are notified only when it really differs.
    if (feedbackUrl == m_feedbackUrl)
        return;
    m_feedbackUrl = feedbackUrl;
    emit feedbackUrlChanged(m_feedbackUrl);
}

void FeedbackService::sendReport(const QJsonObject &report, const QJSValue &callback)
{
    if (!callback.isCallable()) {
        sendReport(report, SendReportCallback{});
        return;
    }
    // The lambda keeps its own copy of the script function, as the caller's reference need not
    // last until the uploads end. It is mutable so that call() can be used on that copy. The
    // script gets the error as a number, for example 1 for UploadFailed.
    sendReport(report, [callback = QJSValue{callback}](const QString &message, Error error) mutable {
        callback.call({message, static_cast<int>(error)});
    });
}

void FeedbackService::sendReport(const QJsonObject &report)
{
    sendReport(report, SendReportCallback{});
}

void FeedbackService::sendReport(const QJsonObject &reportObject, SendReportCallback callback)
{
    // Has to come before the upload starts. The pending list is read only in sendLogFiles(), after
    // the report's own blob is stored, so files that directly connected slots attach here are
    // included.
    emit uploadStarting();

    const auto report = std::make_shared<Report>();
    report->feedbackId = makeFeedbackId(reportObject);
    report->callback = std::move(callback);

    Azure::BlobStorageRequest request{QLatin1String{FeedbackContainer}, report->feedbackId + QStringLiteral(".json")};
    request.setKind(IssueReport);
    request.setMetaData(QStringLiteral("metadata_content_type"), QStringLiteral("application/json"));
    request.setMetaData(QStringLiteral("feedbackId"), report->feedbackId);
    // The report's other entries are also set as metadata of the blob; the description is found
    // only in the JSON body.
    for (auto it = reportObject.constBegin(); it != reportObject.constEnd(); ++it) {
        if (it.key() != QLatin1String{"description"})
            request.setMetaData(it.key(), it.value().toString());
    }

    const auto buffer = new QBuffer;
    // The data must be set before opening: QBuffer ignores setData() on an open buffer.
    buffer->setData(QJsonDocument{reportObject}.toJson(QJsonDocument::Indented));
    buffer->open(QIODevice::ReadOnly);

    // False when the entry is missing or is not a JSON boolean; the string "true" does not count.
    // Pending attachments then stay for a later report, as they travel only with the logs.
    const auto submitLogFile = reportObject.value(QLatin1String{"submitLogFile"}).toBool();
    // The captured shared pointer keeps the report alive while the upload runs. Nothing else is
    // uploaded until the report itself has been stored.
    uploadBlob(request, buffer, [this, report, submitLogFile](const ValkornMobile::RequestFailure &failure) {
        if (failure.failed())
            report->callBack(failure.text(), UploadFailed);
        else if (submitLogFile)
            sendLogFiles(report);
        else
            finish(report);
    });
}

void FeedbackService::sendLogFiles(const std::shared_ptr<Report> &report)
{
    // The log files are numbered without gaps as far as this loop is concerned: the first index
    // without a file ends it, and with no file at index 0 only the pending attachments are queued.
    for (int index = 0;; ++index) {
        const auto logFile = ValkornMobile::applicationLogFile(index);
        if (!QFileInfo::exists(logFile))
            break;
        report->attachments.append({logFile, QStringLiteral("text/plain")});
    }
    // Copied, not moved: if an upload fails, the files are still pending for the next report.
    report->attachments.append(m_pendingAttachments);
    sendAttachments(report);
}

// Handles one attachment per call and is called again from the upload's callback, so at most one
// file of a report is open at a time. An empty queue means that all went well.
void FeedbackService::sendAttachments(const std::shared_ptr<Report> &report)
{
    if (report->attachments.isEmpty()) {
        finish(report);
        return;
    }

    const auto attachment = report->attachments.takeFirst();
    const auto file = new QFile{attachment.filePath};
    if (!file->open(QFile::ReadOnly)) {
        qCWarning(lcFeedback, "Could not read attachment %ls: %ls", qUtf16Printable(attachment.filePath),
                  qUtf16Printable(file->errorString()));
        // Deleted directly, since the file has not been handed to uploadBlob() yet and nobody else
        // knows it.
        delete file;
        // The report is already stored at this point, which is why the message still says that it
        // was submitted. The error code is the same for a log and for an attached file.
        report->callBack(unreadableAttachmentMessage(attachment.filePath), ApplicationLogNotFound);
        return;
    }

    Azure::BlobStorageRequest request{QLatin1String{FeedbackContainer},
                                      report->feedbackId + QLatin1Char('-') + QFileInfo{attachment.filePath}.fileName()};
    request.setKind(IssueAttachment);
    request.setMetaData(QStringLiteral("metadata_content_type"), attachment.contentType);
    request.setMetaData(QStringLiteral("feedbackId"), report->feedbackId);

    uploadBlob(request, file, [this, report, attachment](const ValkornMobile::RequestFailure &failure) {
        if (failure.failed()) {
            report->callBack(failure.text(), UploadFailed);
            return;
        }
        report->uploadedAttachments.append(attachment);
        sendAttachments(report);
    });
}

void FeedbackService::finish(const std::shared_ptr<Report> &report)
{
    // Removes one equal entry per uploaded file. A file attached once and then again during the
    // upload keeps its second entry for the next report; log files that were never pending match
    // nothing.
    for (const auto &attachment : std::as_const(report->uploadedAttachments))
        m_pendingAttachments.removeOne(attachment);
    qCInfo(lcFeedback, "Submission succeeded (%ls)", qUtf16Printable(report->feedbackId));
    report->callBack(thankYouMessage(), NoError);
}

void FeedbackService::attachFile(const QString &filePath, const QString &contentType)
{
    // Only the path is kept; the file is opened when its turn comes, so it must still exist then
    // and is sent with its content of that moment.
    m_pendingAttachments.append({filePath, contentType});
}

} // namespace ValkornCloud
