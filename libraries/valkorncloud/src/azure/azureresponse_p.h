#pragma once

// Internal to the cloud library; exported for its tests and its sign-in code.

#include "valkorncloud_global.h"

#include <QByteArray>
#include <QString>

#include <variant>

class QDebug;
class QNetworkReply;

namespace ValkornCloud::Azure {

// One XML document of the blob service other than a listing: an error or a user
// delegation key. Reading starts with an empty error record.
class VALKORNCLOUD_EXPORT AzureResponse
{
public:
    struct Error
    {
        QString code;
        QString message;
        QString detail;
        QString authDetail;

        // "code - message (detail) (auth: authDetail)", with placeholders for an empty code or message.
        QString toString() const;
    };

    struct UserDelegationKey
    {
        QString signedObjectId;
        QString signedTenantId;
        QString signedStart;
        QString signedExpiry;
        QString signedService;
        QString signedVersion;
        QString value;
    };

    // Reads the body of the finished reply; the reply's headers may complete an error.
    AzureResponse(const QByteArray &body, const QNetworkReply *reply);

    const Error *error() const { return std::get_if<Error>(&m_record); }
    const UserDelegationKey *userDelegationKey() const { return std::get_if<UserDelegationKey>(&m_record); }

private:
    std::variant<Error, UserDelegationKey> m_record;
};

VALKORNCLOUD_EXPORT QDebug operator<<(QDebug debug, const AzureResponse::Error &error);

} // namespace ValkornCloud::Azure
