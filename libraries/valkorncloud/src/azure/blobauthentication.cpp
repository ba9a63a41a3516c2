// Signing blob requests for the user signed in to the identity platform.
#include "blobstorage.h"

#include "authenticationservice.h"
#include "azureresponse_p.h"
#include "blobsignature.h"
#include "browserinterfaceservice.h"
#include "httpsupport.h"
#include "softassert.h"

#include <QNetworkReply>
#include <QPointer>
#include <QUuid>
#include <QXmlStreamWriter>

namespace ValkornCloud::Azure {

namespace {

Q_LOGGING_CATEGORY(lcBlobAuthentication, "valkorn.cloud.blobstorage.authentication")

// How long a user delegation key, and the signatures made with it, stay valid.
constexpr int KeyValiditySeconds = 300;

// The start is taken once, so both times belong together: at 12:00:00 UTC the document asks for a
// key from 12:00:00Z to 12:05:00Z.
QByteArray keyInfo()
{
    const auto start = QDateTime::currentDateTimeUtc();
    QByteArray document;
    QXmlStreamWriter writer{&document};
    writer.writeStartDocument();
    writer.writeStartElement(QStringLiteral("KeyInfo"));
    writer.writeTextElement(QStringLiteral("Start"), start.toString(Qt::ISODate));
    writer.writeTextElement(QStringLiteral("Expiry"), start.addSecs(KeyValiditySeconds).toString(Qt::ISODate));
    writer.writeEndElement();
    writer.writeEndDocument();
    return document;
}

// These overloads let the template below pick the resource kind from the request's type at compile
// time.
SignedResource signedResource(const BlobStorageRequest &)
{
    return SignedResource::Blob;
}

SignedResource signedResource(const ContainerStorageRequest &)
{
    return SignedResource::Container;
}

} // namespace

// Posts with the user's own storage scope, so authenticateRequest calls it only after a login for
// that scope has succeeded.
QNetworkReply *BlobStorage::requestUserDelegationKey() const
{
    auto request = makeBaseRequest({}, "restype=service&comp=userdelegationkey",
                                   QUuid::createUuid().toString(QUuid::WithoutBraces));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/xml"));
    return authorized(AuthenticationScope::StorageUserImpersonation).post(request, keyInfo());
}

// Runs in steps: session check, login, delegation key, signature. The callback gets a signed copy
// on success and the unchanged request on failure, so its receiver must expect an unsigned one. It
// may run before this method returns, and does not run at all if the storage object is destroyed
// while a step is pending.
template<class Request>
void BlobStorage::authenticateRequest(const Request &request, const QString &blobName, AccessModes modes,
                                      AuthenticationCallback<Request> callback)
{
    if (SOFT_ASSERT(lcBlobAuthentication, ValkornCloud::BrowserInterfaceService::get()->hasSession())) {
        callback(request);
        return;
    }

    // Captures copies, because the arguments may be gone when the login answers. The login takes a
    // plain function without a context object, so the guard has to tell whether this storage still
    // exists.
    const auto signIn = [this, guard = QPointer<BlobStorage>{this}, request, blobName, modes,
                         callback](AuthenticationService::CallbackResult result) {
        if (!guard)
            return;
        if (result != AuthenticationService::CallbackResult::Success) {
            qCWarning(lcBlobAuthentication, "Could not authenticate user for blob storage request");
            callback(request);
            return;
        }

        const auto reply = requestUserDelegationKey();
        // Without a reply there is no finished signal to wait for, so the caller has to be
        // answered here.
        if (!reply) {
            callback(request);
            return;
        }
        limitReplySize(reply);
        // The key is a secret: the reply stays out of the trace and the stored replies.
        connect(reply, &QNetworkReply::finished, this, [this, reply, request, blobName, modes, callback] {
            // Deferred, since this runs inside the reply's own signal and its body and headers are
            // still read below.
            reply->deleteLater();
            const AzureResponse response{reply->readAll(), reply};
            if (const auto key = response.userDelegationKey()) {
                // The captured request is const within the lambda, so the signature goes into a
                // copy.
                auto signedRequest = request;
                signedRequest.setAccessSignature(userDelegationSignature(
                        *key, canonicalResourcePath(m_accountName, request.containerName(), blobName),
                        signedResource(request), request.correlationId(), modes));
                callback(signedRequest);
                return;
            }
            // An empty body ends up here too, as AzureResponse then holds an error record without
            // code or message.
            if (const auto error = response.error())
                qCWarning(lcBlobAuthentication, "%ls", qUtf16Printable(error->toString()));
            else
                qCWarning(lcBlobAuthentication, "Unexpected response");
            callback(request);
        });
    };
    AuthenticationService::get()->login({AuthenticationScope::StorageUserImpersonation}, signIn);
}

// The two overloads instantiate the template, so its definition can stay in this source file.
void BlobStorage::authenticate(const BlobStorageRequest &request, AccessModes modes,
                               AuthenticationCallback<BlobStorageRequest> callback)
{
    authenticateRequest(request, request.blobName(), modes, std::move(callback));
}

void BlobStorage::authenticate(const ContainerStorageRequest &request, AccessModes modes,
                               AuthenticationCallback<ContainerStorageRequest> callback)
{
    // A container request has no blob, so the path is built with an empty blob name.
    authenticateRequest(request, QString{}, modes, std::move(callback));
}

} // namespace ValkornCloud::Azure
