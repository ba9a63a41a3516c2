/*
 * Turns requests for drives, sites, items and listings into Graph addresses, fetches them and
 * hands the parsed JSON to the caller's callback. The reading methods build an address with
 * graphUrl() or driveUrl() and pass it to the get() overload that matches their callback. These
 * overloads all end in the one for documents, which sends the request and lets readReply() judge
 * the answer; listings reach it through getPage(), once for each page. Login and logout share
 * m_currentCallback and m_expectAuthorized, so only one of them can be under way at a time.
 */
#include "onedriveservice.h"

#include "authenticationservice.h"
#include "browserinterfaceservice.h"
#include "cloudendpoints.h"
#include "httpsupport.h"
#include "logredaction.h"
#include "metaenum.h"
#include "onedriveurls_p.h"
#include "replysizelimit.h"

#include <QNetworkReply>
#include <QPointer>

namespace ValkornCloud::OneDrive {

namespace {

Q_LOGGING_CATEGORY(lcOneDrive, "valkorn.cloud.onedrive")

// A service that keeps announcing further pages is not followed forever.
constexpr int MaximumPages = 1000;

QByteArray specialFolderEndpoint(SpecialFolder folder)
{
    // The order must follow the values of SpecialFolder, which serve as the index: CameraRoll is 2
    // and gives "me/drive/special/cameraroll/".
    static const QList<QByteArray> names{"documents", "photos", "cameraroll", "approot", "music"};
    const auto index = static_cast<int>(folder);
    if (index < 0 || index >= names.size())
        return {};
    return "me/drive/special/" + names.at(index) + '/';
}

bool sameOrigin(const QUrl &a, const QUrl &b)
{
    return a.scheme() == b.scheme() && a.host() == b.host() && a.port() == b.port();
}

} // namespace

namespace {

// "./" keeps a first segment with a colon, such as "root:", from reading as a scheme.
QUrl relativeUrl(const QByteArray &endpoint)
{
    return QUrl::fromEncoded("./" + endpoint, QUrl::TolerantMode);
}

// An id or name of "." or ".." would be resolved away in the address, so that the request
// reaches another item or drive than the one named.
bool hasDotSegment(const QByteArray &path)
{
    // Decodes each segment before comparing, so "%2E%2E" is found as well as "..". Only whole
    // segments count: "a..b" passes. The check has to run before relativeUrl() puts its own "./"
    // in front.
    const auto segments = path.split('/');
    return std::any_of(segments.begin(), segments.end(), [](const QByteArray &segment) {
        const auto decoded = QByteArray::fromPercentEncoding(segment);
        return decoded == "." || decoded == "..";
    });
}

// The empty address is the sign of refusal: the senders test for it and report a LogicError
// instead of sending a request.
QUrl refused(const QByteArray &path)
{
    qCWarning(lcOneDrive, "Refused an address with a \".\" or \"..\" segment: %s", path.constData());
    return {};
}

} // namespace

QUrl graphUrl(const QByteArray &endpoint)
{
    if (hasDotSegment(endpoint))
        return refused(endpoint);
    // The slash at the end of "v1.0/" matters, since resolving replaces whatever follows the last
    // slash. With it, "me/drives" becomes ".../v1.0/me/drives"; without it, the version would be
    // lost.
    return Endpoints::graph().resolved(QUrl{QStringLiteral("v1.0/")}).resolved(relativeUrl(endpoint));
}

// Addresses something inside a drive. Drive "d1" with the endpoint "root:/a.txt" gives
// "drives/d1/root:/a.txt", and an empty drive id gives "me/drive/root:/a.txt".
QUrl driveUrl(const QString &driveId, const QByteArray &endpoint)
{
    const QByteArray base = driveId.isEmpty() ? QByteArray{"me/drive/"} : QByteArray{"drives/" + encoded(driveId, '/')};
    // Base and endpoint are checked together here, because graphUrl() below sees only the base and
    // the endpoint is resolved after its check.
    if (hasDotSegment(base + endpoint))
        return refused(base + endpoint);
    return graphUrl(base).resolved(relativeUrl(endpoint));
}

// Keeps the text within one path segment, as a slash is encoded too: "a/b" becomes "a%2Fb". Dots
// stay as they are, which is why the address builders look for dot segments themselves.
QByteArray segment(const QString &text)
{
    return QUrl::toPercentEncoding(text);
}

OneDriveService::OneDriveService(QObject *parent)
    : QObject{parent}
{
    connect(BrowserInterfaceService::get(), &BrowserInterfaceService::browserWindowDestroyed, this,
            &OneDriveService::onBrowserWindowDestroyed);
}

AuthorizedNetworkAccess OneDriveService::readAccess() const
{
    // A granted read-write scope reads as well.
    const auto service = AuthenticationService::get();
    // The read-write scope is chosen only if the read scope is not granted. With both or neither
    // granted, the read scope is used.
    if (!service->isAuthenticated(AuthenticationScope::GraphFilesReadAll)
        && service->isAuthenticated(AuthenticationScope::GraphFilesReadWriteAll))
        return authorized(AuthenticationScope::GraphFilesReadWriteAll);
    return authorized(AuthenticationScope::GraphFilesReadAll);
}

// Logs the failure and turns it into a status in one step, so callers need not log it again. The
// details pass through redactSecrets() because the status leaves this class.
OneDriveServiceStatus OneDriveService::failure(const ValkornMobile::RequestFailure &failure, const QLoggingCategory &category)
{
    failure.log(category);
    return {NetworkError, tr("A network request failed.") + QLatin1Char(' ') + failure.causeText(),
            ValkornMobile::redactSecrets(failure.logText())};
}

// Takes the body as an argument because the caller has already read it from the reply, and it can
// be read only once. The network result is judged before parsing, so an error page is not reported
// as bad JSON. Valid JSON whose top level is an array counts as good, and its object() is then
// empty.
OneDriveServiceStatus OneDriveService::readReply(QNetworkReply *reply, const QByteArray &body, QJsonDocument *document) const
{
    if (const auto judged = ValkornMobile::RequestFailure::of(reply); judged.failed())
        return failure(judged, lcOneDrive());

    QJsonParseError parseError{};
    *document = QJsonDocument::fromJson(body, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        return failure(ValkornMobile::RequestFailure::malformed(reply, QStringLiteral("no JSON document: ")
                                                                               + parseError.errorString()),
                       lcOneDrive());
    }
    return {};
}

// The request behind all the other get() overloads. Failures known before anything is sent go
// through callLater(), so that the callback does not run while the caller is still inside its own
// call.
void OneDriveService::get(const QUrl &url, DocumentCallback callback)
{
    if (lcOneDrive().isDebugEnabled())
        qCDebug(lcOneDrive, "GET request for %ls", qUtf16Printable(url.toDisplayString()));

    if (url.isEmpty()) {
        callLater(std::move(callback), {LogicError, {}, QStringLiteral("invalid item address")}, QJsonDocument{});
        return;
    }
    const auto reply = readAccess().get(url);
    if (!reply) {
        callLater(std::move(callback), {AuthenticationError, tr("The authentication request failed."), QStringLiteral("not signed in")},
                  QJsonDocument{});
        return;
    }

    limitReplySize(reply);
    // With the service as context, the callback is dropped if the service is destroyed before the
    // reply finishes.
    connect(reply, &QNetworkReply::finished, this, [this, reply, callback = std::move(callback)] {
        const auto body = reply->readAll();
        // Deletion waits for the event loop, so the reply can still be used for the rest of this
        // handler.
        reply->deleteLater();
        TRACE_NETWORK_REPLY(lcOneDrive, reply, reply->error() != QNetworkReply::NoError ? body : QByteArray{},
                            "Download from OneDrive");

        QJsonDocument document;
        const auto status = readReply(reply, body, &document);
        if (status.error == NoError && lcOneDrive().isDebugEnabled()) {
            qCDebug(lcOneDrive, "GET request succeded for %ls\n%s", qUtf16Printable(reply->url().toDisplayString()),
                    body.constData());
        }
        callback(status, document);
    });
}

void OneDriveService::get(const QUrl &url, ArrayCallback callback)
{
    getPage(url, {}, 1, std::move(callback));
}

// Fetches one page, adds its entries to those gathered so far and calls itself for the next. For
// three pages it runs with pages 1, 2 and 3, and the third, having no next link, delivers the
// whole array. An answer without a "value" array adds nothing.
void OneDriveService::getPage(const QUrl &url, QJsonArray gathered, int pages, ArrayCallback callback)
{
    get(url, [this, url, gathered, pages, callback = std::move(callback)](OneDriveServiceStatus status, QJsonDocument document) mutable {
        // A page that fails ends the listing with an empty array; the entries of earlier pages are
        // not delivered, so a caller cannot mistake a part for the whole.
        if (status.error != NoError) {
            callback(status, {});
            return;
        }
        const auto object = document.object();
        for (const auto &value : object.value(QStringLiteral("value")).toArray())
            gathered.append(value);

        const QUrl nextLink{object.value(QStringLiteral("@odata.nextLink")).toString()};
        if (nextLink.isEmpty()) {
            callback(status, gathered);
            return;
        }
        // The next page goes with the access token: only to the Graph host itself.
        if (!sameOrigin(nextLink, url) || pages >= MaximumPages) {
            // The page itself arrived, so there is no network error to pass on, and the failure is
            // put together by hand with status 200. The query is left out of the text.
            callback(failure({ValkornMobile::RequestFailure::MalformedAnswer, url, 200,
                              QStringLiteral("the listing continues at an unexpected address: ")
                                      + nextLink.toDisplayString(QUrl::RemoveUserInfo | QUrl::RemoveQuery)},
                             lcOneDrive()),
                     {});
            return;
        }
        getPage(nextLink, gathered, pages + 1, std::move(callback));
    });
}

void OneDriveService::get(const QUrl &url, UserCallback callback)
{
    get(url, [callback = std::move(callback)](OneDriveServiceStatus status, QJsonDocument document) {
        callback(status, User{document.object()});
    });
}

void OneDriveService::get(const QUrl &url, DriveItemCallback callback)
{
    get(url, [callback = std::move(callback)](OneDriveServiceStatus status, QJsonDocument document) {
        callback(status, DriveItem{document.object()});
    });
}

void OneDriveService::listDrives(ArrayCallback callback)
{
    get(graphUrl("me/drives"), std::move(callback));
}

// Like the overloads for users and groups, this uses only the id, so an object built from an id
// alone will do.
void OneDriveService::listDrives(const Site &site, ArrayCallback callback)
{
    get(graphUrl("sites/" + encoded(site.id(), '/') + "drives"), std::move(callback));
}

void OneDriveService::listDrives(const User &user, ArrayCallback callback)
{
    get(graphUrl("users/" + encoded(user.id(), '/') + "drives"), std::move(callback));
}

void OneDriveService::listDrives(const Group &group, ArrayCallback callback)
{
    get(graphUrl("groups/" + encoded(group.id(), '/') + "drives"), std::move(callback));
}

void OneDriveService::listSites(ArrayCallback callback)
{
    get(graphUrl("sites/root/sites"), std::move(callback));
}

void OneDriveService::listSharedWithMe(ArrayCallback callback)
{
    get(graphUrl("me/drive/sharedWithMe"), std::move(callback));
}

void OneDriveService::findMe(UserCallback callback)
{
    get(graphUrl("me"), std::move(callback));
}

void OneDriveService::findItemById(const Drive &drive, const QString &itemId, DriveItemCallback callback)
{
    get(driveUrl(drive.id(), "items/" + segment(itemId)), std::move(callback));
}

void OneDriveService::findItemByPath(const Drive &drive, const QString &path, DriveItemCallback callback)
{
    // The parts are encoded one by one so that the slashes between them survive. Empty parts are
    // skipped: "/My Docs//a.txt" becomes "root:/My%20Docs/a.txt".
    QByteArrayList segments;
    for (const auto &part : path.split(QLatin1Char('/'), Qt::SkipEmptyParts))
        segments.append(segment(part));
    get(driveUrl(drive.id(), "root:/" + segments.join('/')), std::move(callback));
}

// The URL-safe alphabet uses "-" and "_" where plain Base64 has "+" and "/", so the share id stays
// a single path segment.
void OneDriveService::findSharedItem(const QUrl &sharingUrl, const QString &queryOptions, DriveItemCallback callback)
{
    // The published encoding of sharing addresses: Base64url without padding after "u!".
    const QByteArray shareId = "u!" + sharingUrl.toEncoded().toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    auto url = graphUrl("shares/" + shareId + "/driveItem");
    url.setQuery(queryOptions, QUrl::TolerantMode);
    get(url, std::move(callback));
}

void OneDriveService::specialFolder(SpecialFolder folder, DriveItemCallback callback)
{
    get(graphUrl(specialFolderEndpoint(folder)), std::move(callback));
}

void OneDriveService::listChildren(SpecialFolder folder, ArrayCallback callback)
{
    get(graphUrl(specialFolderEndpoint(folder) + "children"), std::move(callback));
}

void OneDriveService::listChildren(DriveItem item, ArrayCallback callback)
{
    get(driveUrl(item.driveId(), "items/" + encoded(item.id(), '/') + "children"), std::move(callback));
}

void OneDriveService::listVersions(DriveItem item, ArrayCallback callback)
{
    get(driveUrl(item.driveId(), "items/" + encoded(item.id(), '/') + "versions"), std::move(callback));
}

// Asks for the read-write scope alone. With only the read scope granted this is false, although
// the reading methods work.
bool OneDriveService::isAuthorized() const
{
    return AuthenticationService::get()->isAuthenticated(AuthenticationScope::GraphFilesReadWriteAll);
}

void OneDriveService::login(QObject *sessionOwner, UserCallback callback)
{
    if (SOFT_ASSERT(lcOneDrive, !m_currentCallback))
        return;
    if (SOFT_ASSERT(lcOneDrive, !BrowserInterfaceService::get()->hasSession()))
        return;

    // The state that this login is to reach; onBrowserWindowDestroyed() compares it with the
    // actual one.
    m_expectAuthorized = true;
    // With a token held, no browser session is begun and m_currentCallback stays unset; the result
    // comes straight from findMe().
    if (isAuthorized()) {
        qCInfo(lcOneDrive, "Reusing existing access token");
        findMe(std::move(callback));
        return;
    }
    if (!BrowserInterfaceService::get()->beginSession(sessionOwner)) {
        qCWarning(lcOneDrive, "Could not begin session");
        return;
    }

    qCInfo(lcOneDrive, "Requesting new access token");
    // Shared with m_currentCallback, so that a closed browser reaches the caller, once.
    const auto pending = std::make_shared<UserCallback>(std::move(callback));
    // Two events can end the login: the answer of the authentication service, or the browser
    // window closing first, which arrives here through reportError(). Whichever comes first takes
    // the callback out of pending, and the other finds it empty.
    m_currentCallback = [pending](OneDriveServiceStatus status) {
        if (const auto callback = std::exchange(*pending, {}))
            callback(status, User{});
    };
    AuthenticationService::get()->login(
            {AuthenticationScope::GraphFilesReadWriteAll},
            [this, guard = QPointer<OneDriveService>{this}, owner = QPointer<QObject>{sessionOwner},
             pending](AuthenticationService::CallbackResult result) {
                // The authentication service holds this function and may call it after this object
                // is gone, so the guard is tested before any member is touched.
                if (!guard)
                    return;
                // Cleared before the caller hears of the result, since a login or logout started
                // from its callback is turned away while this is set.
                m_currentCallback = {};
                if (owner)
                    BrowserInterfaceService::get()->endSession(owner);
                const auto callback = std::exchange(*pending, {});
                if (!callback)
                    return;
                if (result != AuthenticationService::CallbackResult::Success) {
                    callback({AuthenticationError, tr("The authentication request failed.")}, User{});
                    return;
                }
                // The login succeeds only when the user has been read as well; an error of that
                // request becomes the result of the login.
                findMe(callback);
            });
}

void OneDriveService::logout(QObject *sessionOwner, Callback callback)
{
    if (SOFT_ASSERT(lcOneDrive, !m_currentCallback))
        return;
    if (SOFT_ASSERT(lcOneDrive, !BrowserInterfaceService::get()->hasSession()))
        return;

    if (!BrowserInterfaceService::get()->beginSession(sessionOwner)) {
        qCWarning(lcOneDrive, "Could not begin session");
        return;
    }

    // From here on a closed window counts as an abort only as long as the read-write scope is
    // still granted.
    m_expectAuthorized = false;
    const auto pending = std::make_shared<Callback>(std::move(callback));
    m_currentCallback = [pending](OneDriveServiceStatus status) {
        if (const auto callback = std::exchange(*pending, {}))
            callback(status);
    };
    AuthenticationService::get()->logout([this, guard = QPointer<OneDriveService>{this},
                                          owner = QPointer<QObject>{sessionOwner},
                                          pending](AuthenticationService::CallbackResult result) {
        if (!guard)
            return;
        m_currentCallback = {};
        if (owner)
            BrowserInterfaceService::get()->endSession(owner);
        // Also covers a caller that passed no callback: pending then held an empty function from
        // the start.
        if (const auto callback = std::exchange(*pending, {}))
            callback(result == AuthenticationService::CallbackResult::Success ? NoError : AuthenticationError);
    });
}

void OneDriveService::onBrowserWindowDestroyed()
{
    // The window also goes away after a success, and then the state already matches the expected
    // one. If the user closes it during a login, isAuthorized() is still false while true is
    // expected, and the login ends with AbortedError.
    if (isAuthorized() == m_expectAuthorized)
        return;
    reportError(AbortedError,
                m_expectAuthorized ? tr("The browser window was closed before authorization was finished.")
                                   : tr("The browser window was closed before the logout process was finished."),
                {}, ValkornMobile::SourceLocation::current());
}

void OneDriveService::reportError(Error error, const QString &message, const QString &details,
                                  const ValkornMobile::SourceLocation &location)
{
    if (m_currentCallback) {
        // Empties the member before the call, so that the callback can start a new login or
        // logout.
        std::exchange(m_currentCallback, {})({error, message, details});
        return;
    }
    // Nobody is waiting for a result here, so the error goes to the log, under the source location
    // that the caller passed in.
    SOFT_ASSERT(lcOneDrive, m_currentCallback);
    QMessageLogger{location.fileName(), static_cast<int>(location.line()), location.functionName(), lcOneDrive().categoryName()}
            .warning("%s (%ls, %ls)", ValkornMobile::valueToText(error).constData(),
                     qUtf16Printable(message), qUtf16Printable(details));
}

} // namespace ValkornCloud::OneDrive
