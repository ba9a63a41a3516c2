#pragma once

#include "requestfailure.h"

#include "onedriveitem.h"
#include "softassert.h"
#include "valkorncloud_global.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QObject>
#include <QUrl>

#include <functional>

class QIODevice;
class QNetworkReply;

namespace ValkornCloud {
class AuthorizedNetworkAccess;
}

namespace ValkornCloud::OneDrive {

class UploadSession;

enum class SpecialFolder {
    Documents = 0,
    Photos = 1,
    CameraRoll = 2,
    AppRoot = 3,
    Music = 4,
};

struct OneDriveServiceStatus;

using Callback = std::function<void(OneDriveServiceStatus)>;
using ArrayCallback = std::function<void(OneDriveServiceStatus, QJsonArray)>;
using DocumentCallback = std::function<void(OneDriveServiceStatus, QJsonDocument)>;
// The device is the finished reply, deleted when control returns to the event loop.
using DownloadCallback = std::function<void(OneDriveServiceStatus, QIODevice *)>;
using DriveItemCallback = std::function<void(OneDriveServiceStatus, DriveItem)>;
using UserCallback = std::function<void(OneDriveServiceStatus, User)>;
using UploadSessionCallback = std::function<void(OneDriveServiceStatus, UploadSession *)>;

// The client of the Microsoft Graph drive API (OneDrive and SharePoint document
// libraries) for the signed-in user. Reads use the granted read scope, or the read-write
// scope when only that one is granted; writes and the sign-in use the read-write scope.
// Every operation returns at once and calls its callback exactly once, later, in the
// service's thread; a listing gathers all of its pages. Lives in the GUI thread.
class VALKORNCLOUD_EXPORT OneDriveService : public QObject
{
    Q_OBJECT

public:
    enum Error {
        NoError = 0,
        AuthenticationError = 1,
        NetworkError = 2,
        AbortedError = 3,
        LogicError = 4,
    };
    Q_ENUM(Error)

    enum ConflictBehavior {
        FailOnConflict = 0,
        ReplaceOnConflict = 1,
        RenameOnConflict = 2,
    };
    Q_ENUM(ConflictBehavior)

    explicit OneDriveService(QObject *parent = nullptr);

    void listDrives(ArrayCallback callback);
    void listDrives(const Site &site, ArrayCallback callback);
    void listDrives(const User &user, ArrayCallback callback);
    void listDrives(const Group &group, ArrayCallback callback);
    void listSites(ArrayCallback callback);
    void listSharedWithMe(ArrayCallback callback);
    void findMe(UserCallback callback);
    void findItemById(const Drive &drive, const QString &itemId, DriveItemCallback callback);
    // The path relative to the drive's root, its folders separated by "/".
    void findItemByPath(const Drive &drive, const QString &path, DriveItemCallback callback);
    void findSharedItem(const QUrl &sharingUrl, const QString &queryOptions, DriveItemCallback callback);
    void specialFolder(SpecialFolder folder, DriveItemCallback callback);
    void listChildren(SpecialFolder folder, ArrayCallback callback);
    void listChildren(DriveItem item, ArrayCallback callback);
    void listVersions(DriveItem item, ArrayCallback callback);

    // Signs in for the read-write scope, with the browser lent to sessionOwner when no
    // token is held, and delivers the signed-in user.
    void login(QObject *sessionOwner, UserCallback callback);
    // The callback may be empty.
    void logout(QObject *sessionOwner, Callback callback);
    bool isAuthorized() const;

    // Into the parent folder's own drive. The device must stay open until the callback.
    void upload(const DriveItem &parent, const QString &fileName, const QString &contentType, QIODevice *device,
                DriveItemCallback callback);
    // The local file, named after its file name.
    void upload(const DriveItem &parent, const QString &fileName, DriveItemCallback callback);
    // The session is a child of the service; the caller may delete it earlier.
    void createUploadSession(const DriveItem &parent, const QString &fileName, qint64 totalSize,
                             ConflictBehavior conflictBehavior, UploadSessionCallback callback);
    // The endpoint is relative to the drive and already encoded. Follows one redirection,
    // to an https address only and without the access token.
    void download(const Drive &drive, const QByteArray &endpoint, DownloadCallback callback);
    void download(DriveItem item, DriveItemVersion version, DownloadCallback callback);
    void download(DriveItem item, DownloadCallback callback);

private:
    void get(const QUrl &url, DocumentCallback callback);
    void get(const QUrl &url, ArrayCallback callback);
    void get(const QUrl &url, UserCallback callback);
    void get(const QUrl &url, DriveItemCallback callback);
    void getPage(const QUrl &url, QJsonArray gathered, int pages, ArrayCallback callback);

    void reportError(Error error, const QString &message, const QString &details,
                     const ValkornMobile::SourceLocation &location);
    void onBrowserWindowDestroyed();

    AuthorizedNetworkAccess readAccess() const;
    // The status of a failed or unreadable reply; NoError for a good one, which parses into
    // the document.
    OneDriveServiceStatus readReply(QNetworkReply *reply, const QByteArray &body, QJsonDocument *document) const;

public:
    // A failed request of the drive, judged as every request of the program is: told by its
    // cause in its own words, logged in `category` with the answer's status.
    static OneDriveServiceStatus failure(const ValkornMobile::RequestFailure &failure, const QLoggingCategory &category);

private:
    template<class Result, class Function>
    void callLater(Function callback, OneDriveServiceStatus status, Result result);

    bool m_expectAuthorized = false;
    Callback m_currentCallback;
};

struct VALKORNCLOUD_EXPORT OneDriveServiceStatus
{
    OneDriveServiceStatus() = default;
    OneDriveServiceStatus(OneDriveService::Error error, const QString &message = {}, const QString &details = {})
        : error{error}
        , message{message}
        , details{details}
    {}

    OneDriveService::Error error = OneDriveService::NoError;
    // For the user, translated; empty without an error.
    QString message;
    // What went wrong technically, such as the network error text.
    QString details;
};

// The operations report later, never within the call.
template<class Result, class Function>
void OneDriveService::callLater(Function callback, OneDriveServiceStatus status, Result result)
{
    QMetaObject::invokeMethod(
            this, [callback = std::move(callback), status, result] { callback(status, result); }, Qt::QueuedConnection);
}

} // namespace ValkornCloud::OneDrive

Q_DECLARE_METATYPE(ValkornCloud::OneDrive::OneDriveServiceStatus)
