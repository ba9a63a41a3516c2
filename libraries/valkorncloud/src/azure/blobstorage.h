#pragma once

#include "blobinfo.h"
#include "blobstoragerequest.h"
#include "containerstoragerequest.h"
#include "signrequest.h"

#include "requestfailure.h"

#include <QList>
#include <QObject>
#include <QUrl>

#include <functional>

class QIODevice;
class QNetworkReply;
class QNetworkRequest;

namespace ValkornCloud::Azure {

// Client of the Azure Blob service (REST version 2021-12-02) for one storage account. It
// holds no account key: every request carries the shared-access signature of its request
// value, which the caller obtains first through sign(). Callbacks are called exactly once,
// in the GUI thread, after the (last) reply has finished; when a request cannot be sent at
// all the returning form gives null and the callback is never called. A container or blob
// name with a "." or ".." segment is refused: the returning form gives null, the callback
// form reports the operation's failure.
// Lives in the GUI thread and is used only there; it is the receiver of every reply.
class VALKORNCLOUD_EXPORT BlobStorage : public QObject
{
    Q_OBJECT

public:
    enum Error {
        NoError = 0,
        PermissionError = 1,
        ContentError = 2,
        GenericError = 3,
    };
    Q_ENUM(Error)

    using ProgressCallback = std::function<void(qint64, qint64)>;
    // Success: the reply as an unread body device and a null text; failure: null and the error text.
    using GetCallback = std::function<void(QIODevice *, QString)>;
    using PutCallback = std::function<void(Error)>;
    using SetTierCallback = std::function<void(Error)>;
    // Failure: a default description (empty name, null version id).
    using InfoCallback = std::function<void(BlobInfo)>;
    using ListCallback = std::function<void(QList<BlobInfo>, Error)>;
    template<class T>
    using SignCallback = std::function<void(T)>;
    template<class T>
    using AuthenticationCallback = std::function<void(T)>;
    // The same, with why the operation failed (NoFailure when it did not), for callers that
    // tell the user.
    using PutFailureCallback = std::function<void(Error, ValkornMobile::RequestFailure)>;
    template<class T>
    using SignFailureCallback = std::function<void(T, ValkornMobile::RequestFailure)>;

    explicit BlobStorage(QObject *parent = nullptr);

    // The process-wide client, made on first use from the settings "Cloud/BlobStorage/...":
    // "AccountName", "Endpoint" and "SignatureService", which default to the maker's cloud.
    static BlobStorage *shared();

    void setAccountName(const QString &accountName) { m_accountName = accountName; }
    QString accountName() const { return m_accountName; }

    void setSignatureServiceUrl(const QUrl &signatureServiceUrl) { m_signatureServiceUrl = signatureServiceUrl; }
    QUrl signatureServiceUrl() const { return m_signatureServiceUrl; }

    // Where the account's blob service answers; empty selects the public Azure endpoint of
    // the account. An endpoint with a path (path-style addressing, as storage emulators
    // use) must end with "/".
    void setEndpointUrl(const QUrl &endpointUrl) { m_endpointUrl = endpointUrl; }
    QUrl endpointUrl() const { return m_endpointUrl; }
    QUrl accountUrl() const;

    // The blob's full address exactly as the blob operations send it.
    QUrl downloadUrl(const BlobStorageRequest &request) const;

    QNetworkReply *get(const BlobStorageRequest &request);
    void get(const BlobStorageRequest &request, GetCallback finished);
    void get(const BlobStorageRequest &request, ProgressCallback proceeded, GetCallback finished);

    // The data must stay open until the reply finishes.
    QNetworkReply *put(const BlobStorageRequest &request, QIODevice *data);
    void put(const BlobStorageRequest &request, QIODevice *data, PutCallback finished);
    void put(const BlobStorageRequest &request, QIODevice *data, ProgressCallback proceeded, PutCallback finished);
    void put(const BlobStorageRequest &request, QIODevice *data, PutFailureCallback finished);

    QNetworkReply *describe(const BlobStorageRequest &request);
    void describe(const BlobStorageRequest &request, InfoCallback callback);

    QNetworkReply *setTier(const BlobStorageRequest &request);
    void setTier(const BlobStorageRequest &request, SetTierCallback callback);

    // One page; the callback form follows the continuation markers through all pages.
    QNetworkReply *list(const ContainerStorageRequest &request);
    void list(const ContainerStorageRequest &request, ListCallback callback);

    // Asks the signature service; the callback forms hand back a copy of the request value,
    // signed on success and unchanged on failure.
    // Marked as of `kind`, the kind of the request the signature is for.
    QNetworkReply *sign(const SignRequest &signRequest, const ValkornMobile::WebRequest *kind = nullptr);
    void sign(const BlobStorageSignRequest &signRequest, SignCallback<BlobStorageRequest> callback);
    void sign(const ContainerStorageSignRequest &signRequest, SignCallback<ContainerStorageRequest> callback);
    void sign(const BlobStorageSignRequest &signRequest, SignFailureCallback<BlobStorageRequest> callback);

    // Signs for the user of the identity platform's sign-in: signs in for Azure Storage,
    // asks the blob service for a user delegation key and computes a user-delegation
    // signature valid for five minutes. Needs an open browser session. The callback gets a
    // copy of the request value, signed on success and unchanged on failure; it is not
    // called while another sign-in or sign-out is pending.
    void authenticate(const BlobStorageRequest &request, AccessModes modes, AuthenticationCallback<BlobStorageRequest> callback);
    void authenticate(const ContainerStorageRequest &request, AccessModes modes,
                      AuthenticationCallback<ContainerStorageRequest> callback);

private:
    template<class Request>
    void authenticateRequest(const Request &request, const QString &blobName, AccessModes modes,
                             AuthenticationCallback<Request> callback);
    QNetworkReply *requestUserDelegationKey() const;

    QNetworkRequest makeBaseRequest(const QUrl &resource, const QByteArray &query, const QString &clientRequestId) const;
    QNetworkRequest makeRequest(const StorageRequest &storageRequest, const QUrl &resource,
                                const QList<QPair<QString, QString>> &items) const;
    QNetworkRequest makeBlobRequest(const BlobStorageRequest &request, QList<QPair<QString, QString>> items) const;
    QNetworkRequest makeListRequest(const ContainerStorageRequest &request) const;

    BlobInfo describeReply(const QNetworkReply *reply) const;
    void handleListReply(QNetworkReply *reply, QList<BlobInfo> blobs, ListCallback callback, QStringList markers, int page);

    template<class Request>
    void signRequest(const SignRequest &signRequest, const Request &storageRequest, SignFailureCallback<Request> callback);

    QString m_accountName;
    QUrl m_signatureServiceUrl;
    QUrl m_endpointUrl;
};

} // namespace ValkornCloud::Azure
