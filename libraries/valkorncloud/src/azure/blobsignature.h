#pragma once

#include "azureresponse_p.h"
#include "signrequest.h"

#include <QByteArray>
#include <QString>

// The computations behind the blob-access signatures, apart from the requests that
// fetch their inputs.
namespace ValkornCloud::Azure {

enum class SignedResource { Blob, Container };

// "/blob/<account>/<container>[/<blob>]" with the names as they are, not percent-encoded:
// the blob service signs the decoded resource of a user-delegation signature, so "/" and
// blanks in a blob name must stay.
VALKORNCLOUD_EXPORT QString canonicalResourcePath(const QString &accountName, const QString &containerName,
                                                  const QString &blobName);

// The same path with each name percent-encoded (all but RFC 3986's unreserved characters,
// "/" included), as the signature service expects it in the shared-secret digest.
VALKORNCLOUD_EXPORT QString encodedResourcePath(const QString &accountName, const QString &containerName,
                                                const QString &blobName);

// The Base64 HMAC-SHA256, keyed with the shared secret, over "timestamp\npath\npermissions".
VALKORNCLOUD_EXPORT QByteArray sharedSecretDigest(const QString &timestamp, const QString &resourcePath,
                                                  AccessModes permissions, const QString &sharedSecret);

// A user-delegation shared-access signature, as query text ending with the "sig" item.
VALKORNCLOUD_EXPORT QString userDelegationSignature(const AzureResponse::UserDelegationKey &key,
                                                    const QString &resourcePath, SignedResource resource,
                                                    const QString &correlationId, AccessModes permissions);

} // namespace ValkornCloud::Azure
