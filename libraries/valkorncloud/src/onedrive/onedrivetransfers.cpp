// Uploads, upload sessions and downloads of the Graph drive client.
#include "onedriveservice.h"

#include "authenticationservice.h"
#include "httpsupport.h"
#include "logredaction.h"
#include "onedriveurls_p.h"
#include "uploadsession.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QNetworkReply>

#include <memory>

namespace ValkornCloud::OneDrive {

namespace {

Q_LOGGING_CATEGORY(lcOneDriveTransfers, "valkorn.cloud.onedrive.transfers")

QString conflictBehaviorText(OneDriveService::ConflictBehavior behavior)
{
    // Without a default label, the compiler can warn about a new enumerator that is not handled. A
    // value outside the enumeration ends up at "fail", the choice that overwrites nothing.
    switch (behavior) {
    case OneDriveService::ReplaceOnConflict:
        return QStringLiteral("replace");
    case OneDriveService::RenameOnConflict:
        return QStringLiteral("rename");
    case OneDriveService::FailOnConflict:
        break;
    }
    return QStringLiteral("fail");
}

// "items/PARENT:/NAME:/" followed by the action, both parts encoded.
QByteArray childEndpoint(const DriveItem &parent, const QString &fileName, const QByteArray &action)
{
    // Parent "p1", name "my file.txt" and action "content" give
    // "items/p1:/my%20file.txt:/content". The colons enclose the part that is a path relative to
    // the parent, so the file need not exist yet.
    return "items/" + encoded(parent.id(), ':') + '/' + encoded(fileName, ':') + '/' + action;
}

// Serves both the first request of a download and the one after a redirection. It carries no token
// itself; that comes only from the authorized access it is sent through.
QNetworkRequest downloadRequest(const QUrl &url)
{
    QNetworkRequest request{url};
    request.setAttribute(RequestStartTimeAttribute, QDateTime::currentDateTime());
    // The redirection is followed here, where its target is checked.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    return request;
}

// A Location header may be relative, so it is resolved against the address of the reply. An empty
// address means that there was no redirection.
QUrl redirectionTarget(const QNetworkReply *reply)
{
    const auto target = reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
    return target.isValid() ? reply->url().resolved(target) : QUrl{};
}

} // namespace

void OneDriveService::upload(const DriveItem &parent, const QString &fileName, const QString &contentType, QIODevice *device,
                             DriveItemCallback callback)
{
    // The order matters: the second check calls into the device and runs only if the first has
    // found one.
    if (SOFT_ASSERT(lcOneDriveTransfers, device) || SOFT_ASSERT(lcOneDriveTransfers, device->isReadable())) {
        callLater(std::move(callback), {LogicError}, DriveItem{});
        return;
    }

    const auto url = driveUrl(parent.driveId(), childEndpoint(parent, fileName, "content"));
    if (url.isEmpty()) {
        callLater(std::move(callback), {LogicError, {}, QStringLiteral("invalid item address")}, DriveItem{});
        return;
    }
    // Writes ask for the read-write scope directly; readAccess() could choose a scope that only
    // allows reading.
    const auto reply = authorized(AuthenticationScope::GraphFilesReadWriteAll).put(url, device, contentType);
    if (!reply) {
        callLater(std::move(callback), {AuthenticationError, tr("The authentication request failed."), QStringLiteral("not signed in")},
                  DriveItem{});
        return;
    }

    limitReplySize(reply);
    // The device is used until this handler runs, so it has to outlive the call to upload().
    connect(reply, &QNetworkReply::finished, this, [this, reply, callback = std::move(callback)] {
        reply->deleteLater();
        const auto body = reply->readAll();
        TRACE_NETWORK_REPLY(lcOneDriveTransfers, reply, reply->error() != QNetworkReply::NoError ? body : QByteArray{},
                            "Upload to OneDrive");
        QJsonDocument document;
        const auto status = readReply(reply, body, &document);
        // On failure the document holds no object, so the callback gets an empty item along with
        // the error.
        callback(status, DriveItem{document.object()});
    });
}

void OneDriveService::upload(const DriveItem &parent, const QString &fileName, DriveItemCallback callback)
{
    // The other overload takes a bare pointer and does not own the device. The callback wrapper
    // below holds a share of the file, which keeps it open until the upload has ended and releases
    // it even if the callback is never called.
    const auto file = std::make_shared<QFile>(fileName);
    if (!file->open(QIODevice::ReadOnly)) {
        callLater(std::move(callback), {LogicError, {}, file->errorString()}, DriveItem{});
        return;
    }
    // Only the last part of the local path becomes the remote name: "/tmp/a.txt" is stored as
    // "a.txt".
    upload(parent, QFileInfo{fileName}.fileName(), QStringLiteral("application/octet-stream"), file.get(),
           [file, callback = std::move(callback)](OneDriveServiceStatus status, DriveItem item) {
               file->close();
               callback(status, item);
           });
}

// Asks the service for an address to which a file can be sent in pieces. No content is sent here:
// the caller gets an UploadSession and feeds it through sendData().
void OneDriveService::createUploadSession(const DriveItem &parent, const QString &fileName, qint64 totalSize,
                                          ConflictBehavior conflictBehavior, UploadSessionCallback callback)
{
    const QJsonObject item{{QStringLiteral("@microsoft.graph.conflictBehavior"), conflictBehaviorText(conflictBehavior)},
                           {QStringLiteral("name"), fileName}};
    const auto body = QJsonDocument{QJsonObject{{QStringLiteral("item"), item}}}.toJson(QJsonDocument::Indented);

    const auto url = driveUrl(parent.driveId(), childEndpoint(parent, fileName, "createUploadSession"));
    if (url.isEmpty()) {
        callLater<UploadSession *>(std::move(callback), {LogicError, {}, QStringLiteral("invalid item address")}, nullptr);
        return;
    }
    const auto reply = authorized(AuthenticationScope::GraphFilesReadWriteAll).post(url, body, QStringLiteral("application/json"));
    if (!reply) {
        callLater<UploadSession *>(std::move(callback),
                                   {AuthenticationError, tr("The authentication request failed."), QStringLiteral("not signed in")},
                                   nullptr);
        return;
    }

    limitReplySize(reply);
    connect(reply, &QNetworkReply::finished, this, [this, reply, totalSize, callback = std::move(callback)] {
        reply->deleteLater();
        TRACE_NETWORK_REPLY(lcOneDriveTransfers, reply, readAllOnFailure(reply), "Create upload session for OneDrive");
        if (const auto judged = ValkornMobile::RequestFailure::of(reply); judged.failed()) {
            callback(failure(judged, lcOneDriveTransfers()), nullptr);
            return;
        }
        // The session's constructor reads the upload address from the body of this reply, so on
        // success nothing may read that body before this line.
        const auto session = new UploadSession{reply, totalSize, this};
        if (!session->isValid()) {
            // Deleted at once, because the caller never gets to see this session and it would
            // otherwise stay with the service as its child.
            delete session;
            callback(failure(ValkornMobile::RequestFailure::malformed(reply, QStringLiteral("no upload address")),
                             lcOneDriveTransfers()),
                     nullptr);
            return;
        }
        callback({}, session);
    });
}

// Works in up to two steps. The first request goes to Graph with the token; if the answer is a
// redirection, a second one without the token fetches the content from the address it names. The
// callback gets whichever reply carries the content.
void OneDriveService::download(const Drive &drive, const QByteArray &endpoint, DownloadCallback callback)
{
    const auto url = driveUrl(drive.id(), endpoint);
    if (url.isEmpty()) {
        callLater<QIODevice *>(std::move(callback), {LogicError, {}, QStringLiteral("invalid item address")}, nullptr);
        return;
    }
    const auto access = readAccess();
    const auto reply = access.get(downloadRequest(url));
    if (!reply) {
        callLater<QIODevice *>(std::move(callback),
                               {AuthenticationError, tr("The authentication request failed."), QStringLiteral("not signed in")},
                               nullptr);
        return;
    }

    // The access object is copied into the handler, because its network manager is needed again
    // once the first reply has arrived.
    connect(reply, &QNetworkReply::finished, this, [this, reply, access, callback = std::move(callback)] {
        reply->deleteLater();
        // On success the body has to stay unread, as the reply itself goes to the callback as the
        // device to read from.
        TRACE_NETWORK_REPLY(lcOneDriveTransfers, reply, readAllOnFailure(reply), "Download from OneDrive");
        if (const auto judged = ValkornMobile::RequestFailure::of(reply); judged.failed()) {
            callback(failure(judged, lcOneDriveTransfers()), nullptr);
            return;
        }

        const auto target = redirectionTarget(reply);
        // No redirection: this first reply already holds the content.
        if (target.isEmpty()) {
            callback({}, reply);
            return;
        }
        // The target is a pre-authorised address, often of another host: it gets no token,
        // and nothing in the clear.
        if (target.scheme() != QLatin1String{"https"}) {
            qCWarning(lcOneDriveTransfers, "Not following the download to <%ls>: not an https address",
                      qUtf16Printable(ValkornMobile::redactSecrets(target.toDisplayString())));
            callback(failure(ValkornMobile::RequestFailure::malformed(reply, QStringLiteral("a redirection to an insecure address")),
                             lcOneDriveTransfers()),
                     nullptr);
            return;
        }
        const auto manager = access.networkAccessManager();
        if (!manager) {
            callback({AuthenticationError, tr("The authentication request failed."), QStringLiteral("not signed in")}, nullptr);
            return;
        }
        // Sent through the plain manager and not through the access object, so that the token is
        // not attached.
        const auto redirected = manager->get(downloadRequest(target));
        // The reply is its own context here, and the handler uses nothing of the service but a
        // static method. The callback therefore still runs if the service is destroyed while the
        // content is loading.
        connect(redirected, &QNetworkReply::finished, redirected, [redirected, callback] {
            redirected->deleteLater();
            TRACE_NETWORK_REPLY(lcOneDriveTransfers, redirected, readAllOnFailure(redirected),
                                "Download from OneDrive after redirection");
            if (const auto judged = ValkornMobile::RequestFailure::of(redirected); judged.failed()) {
                callback(failure(judged, lcOneDriveTransfers()), nullptr);
                return;
            }
            // Only one redirection is followed, so a chain or loop of them ends here, and the
            // content comes only from an address that has passed the https check.
            if (!redirectionTarget(redirected).isEmpty()) {
                callback(failure(ValkornMobile::RequestFailure::malformed(redirected, QStringLiteral("a second redirection")),
                                 lcOneDriveTransfers()),
                         nullptr);
                return;
            }
            callback({}, redirected);
        });
    });
}

void OneDriveService::download(DriveItem item, DriveItemVersion version, DownloadCallback callback)
{
    // Item "i1" with version "v2" gives "items/i1/versions/v2/content"; with an empty version it
    // is "items/i1/content", the current content.
    QByteArray endpoint = "items/" + encoded(item.id(), '/');
    if (!version.isEmpty())
        endpoint += "versions/" + encoded(version.id(), '/');
    // The drive is built from its id alone, which is all the address needs. An empty id leads to
    // the signed-in user's own drive.
    download(Drive{item.driveId()}, endpoint + "content", std::move(callback));
}

void OneDriveService::download(DriveItem item, DownloadCallback callback)
{
    download(std::move(item), DriveItemVersion{}, std::move(callback));
}

// Needs a finished reply whose body is still unread. Without an "uploadUrl" in it, the address
// stays empty. The manager that made the request is kept for sending the pieces.
UploadSession::UploadSession(QNetworkReply *reply, qint64 totalSize, QObject *parent)
    : QObject{parent}
    , m_url{QJsonDocument::fromJson(reply->readAll()).object().value(QStringLiteral("uploadUrl")).toString(), QUrl::TolerantMode}
    , m_networkAccessManager{reply->manager()}
    , m_totalSize{totalSize}
{}

// Sends one piece of the file, starting at offset. Each finished request ends in one of three
// signals: dataSent() with the offset to continue from, finished() with the complete item, or
// failed().
void UploadSession::sendData(const QByteArray &data, qint64 offset)
{
    QNetworkRequest request{m_url};
    request.setAttribute(RequestStartTimeAttribute, QDateTime::currentDateTime());
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/octet-stream"));
    // The range includes its last byte, hence the minus one: 100 bytes at offset 200 of 1000 give
    // "bytes 200-299/1000". The data must not be empty, since the end would then lie before the
    // start.
    request.setRawHeader("Content-Range", "bytes " + QByteArray::number(offset) + '-' + QByteArray::number(offset + data.size() - 1)
                                                  + '/' + QByteArray::number(m_totalSize));
    const auto reply = m_networkAccessManager->put(request, data);
    limitReplySize(reply);

    // With the session as context, no signal follows once the session has been deleted.
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        reply->deleteLater();
        const auto body = reply->readAll();
        TRACE_NETWORK_REPLY(lcOneDriveTransfers, reply, reply->error() != QNetworkReply::NoError ? body : QByteArray{},
                            "Upload to OneDrive within session");

        const auto fail = [this, reply](const QString &unreadable) {
            emit failed(OneDriveService::failure(ValkornMobile::RequestFailure::malformed(reply, unreadable),
                                                 lcOneDriveTransfers()));
        };
        if (const auto judged = ValkornMobile::RequestFailure::of(reply); judged.failed()) {
            emit failed(OneDriveService::failure(judged, lcOneDriveTransfers()));
            return;
        }
        QJsonParseError parseError{};
        const auto object = QJsonDocument::fromJson(body, &parseError).object();
        if (parseError.error != QJsonParseError::NoError) {
            fail(QStringLiteral("no JSON document: ") + parseError.errorString());
            return;
        }

        const auto ranges = object.value(QStringLiteral("nextExpectedRanges")).toArray();
        // As long as bytes are missing, the service lists the ranges it still expects. Without
        // any, the upload is complete and the answer is the item itself.
        if (ranges.isEmpty()) {
            emit finished(DriveItem{object});
            return;
        }
        const auto range = ranges.first().toString();
        bool ok = false;
        // Takes the start of the first range: both "300-999" and the open "300-" give 300. Without
        // a dash, indexOf() returns -1 and left() keeps the whole text, so "300" works too.
        const auto nextOffset = range.left(range.indexOf(QLatin1Char('-'))).toLongLong(&ok);
        if (!ok) {
            fail(QStringLiteral("an unexpected range: ") + range);
            return;
        }
        // The offset comes from the service and not from the size of the data just sent, so the
        // caller has to continue from there even if it differs from its own count.
        emit dataSent(nextOffset);
    });
}

} // namespace ValkornCloud::OneDrive
