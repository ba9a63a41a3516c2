#pragma once

#include "valkorncloud_global.h"

#include <QMetaType>
#include <QObject>
#include <QString>
#include <QUrl>

namespace ValkornCloud {

// One permission of one Microsoft cloud service, as the identity platform grants it. The
// scope's name is also the key under which the sign-in keeps its grant and its token.
class VALKORNCLOUD_EXPORT AuthenticationScope
{
    Q_GADGET

public:
    enum Identifier : unsigned {
        Invalid = 0,
        GraphFilesReadAll = 1,
        GraphFilesReadWriteAll = 2,
        GraphUserReadAll = 3,
        GraphUserReadBasicAll = 4,
        ServiceManagementDefault = 5,
        ServiceManagementUserImpersonation = 6,
        StorageUserImpersonation = 7,
    };
    Q_ENUM(Identifier)

    enum class Service {
        Invalid = 0,
        AzureGraph = 1,
        AzureManagement = 2,
        AzureStorage = 3,
    };
    Q_ENUM(Service)

    AuthenticationScope(Identifier identifier = Invalid)
        : m_identifier{identifier}
    {}

    Identifier identifier() const { return m_identifier; }

    // The resource address of the scope's service ("https://graph.microsoft.com/", ...);
    // empty for Invalid. It names the token's audience, not where requests go.
    QUrl serviceUrl() const;
    // The resource address followed by the permission; null for Invalid.
    QString name() const;
    QUrl url() const;
    Service service() const;

    friend bool operator==(const AuthenticationScope &a, const AuthenticationScope &b)
    {
        return a.m_identifier == b.m_identifier;
    }
    friend bool operator!=(const AuthenticationScope &a, const AuthenticationScope &b) { return !(a == b); }

private:
    Identifier m_identifier = Invalid;
};

} // namespace ValkornCloud

Q_DECLARE_METATYPE(ValkornCloud::AuthenticationScope)
