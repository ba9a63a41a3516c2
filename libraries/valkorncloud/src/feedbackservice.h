#pragma once

#include "service.h"
#include "valkorncloud_global.h"

#include <QJSValue>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QUrl>

#include <functional>
#include <memory>

namespace ValkornCloud {

class VersionInfo;

// Sends a user's issue report to the cloud storage's "feedback" container: the report as
// one blob and, when the user allows it, the application's log files and the files other
// parts attached, as further blobs under the same feedback id. Reports run side by side,
// each with its own state.
// Lives in the GUI thread.
class VALKORNCLOUD_EXPORT FeedbackService : public QObject, public ValkornMobile::Service<FeedbackService>
{
    Q_OBJECT
    Q_PROPERTY(QUrl feedbackUrl READ feedbackUrl NOTIFY feedbackUrlChanged)

public:
    enum Error {
        NoError = 0,
        UploadFailed = 1,
        ApplicationLogNotFound = 2,
    };
    Q_ENUM(Error)

    struct Attachment
    {
        QString filePath;
        QString contentType;

        bool operator==(const Attachment &other) const
        {
            return filePath == other.filePath && contentType == other.contentType;
        }
    };

    // The message for the user and the outcome.
    using SendReportCallback = std::function<void(QString, Error)>;

    explicit FeedbackService(QObject *parent = nullptr);

    // Where users of the latest known version give feedback; empty when it names none.
    QUrl feedbackUrl() const { return m_feedbackUrl; }

    // A callable value is called with the message and the error code.
    Q_INVOKABLE void sendReport(const QJsonObject &report, const QJSValue &callback);
    Q_INVOKABLE void sendReport(const QJsonObject &report, ValkornCloud::FeedbackService::SendReportCallback callback);
    Q_INVOKABLE void sendReport(const QJsonObject &report);

    // Sent with the next report that includes the log files.
    void attachFile(const QString &filePath, const QString &contentType);
    QList<Attachment> pendingAttachments() const { return m_pendingAttachments; }

signals:
    void feedbackUrlChanged(const QUrl &feedbackUrl);
    // At the start of every report: attachments made now join it.
    void uploadStarting();

private:
    struct Report;

    void onLatestVersionChanged(const VersionInfo &latestVersion);
    void sendLogFiles(const std::shared_ptr<Report> &report);
    void sendAttachments(const std::shared_ptr<Report> &report);
    void finish(const std::shared_ptr<Report> &report);

    QUrl m_feedbackUrl;
    QList<Attachment> m_pendingAttachments;
};

} // namespace ValkornCloud

Q_DECLARE_METATYPE(ValkornCloud::FeedbackService::SendReportCallback)
