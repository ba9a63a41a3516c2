/*
 * Turns a scope identifier into the service it belongs to and the full name under which a
 * permission is requested. One table maps the identifier to a service and a permission, and a list
 * indexed by the service number supplies the address put before that permission. Both are built on
 * first use and then shared.
 */
#include "authenticationscope.h"

#include <QHash>

namespace ValkornCloud {

namespace {

struct ScopeDefinition
{
    AuthenticationScope::Service service;
    const char *permission;
};

const QHash<AuthenticationScope::Identifier, ScopeDefinition> &definitions()
{
    using S = AuthenticationScope::Service;
    static const QHash<AuthenticationScope::Identifier, ScopeDefinition> table{
            {AuthenticationScope::GraphFilesReadAll, {S::AzureGraph, "Files.Read.All"}},
            {AuthenticationScope::GraphFilesReadWriteAll, {S::AzureGraph, "Files.ReadWrite.All"}},
            {AuthenticationScope::GraphUserReadAll, {S::AzureGraph, "User.Read.All"}},
            {AuthenticationScope::GraphUserReadBasicAll, {S::AzureGraph, "User.ReadBasic.All"}},
            {AuthenticationScope::ServiceManagementDefault, {S::AzureManagement, ".default"}},
            {AuthenticationScope::ServiceManagementUserImpersonation, {S::AzureManagement, "user_impersonation"}},
            {AuthenticationScope::StorageUserImpersonation, {S::AzureStorage, "user_impersonation"}},
    };
    return table;
}

// By service number; the tokens' audiences, fixed by the cloud.
const QList<QUrl> &serviceUrls()
{
    // The position is the numeric value of Service, so the order must follow the enum. Entry 0 is
    // the empty URL for Invalid.
    static const QList<QUrl> urls{
            {},
            QUrl{QStringLiteral("https://graph.microsoft.com/")},
            QUrl{QStringLiteral("https://management.azure.com/")},
            QUrl{QStringLiteral("https://storage.azure.com/")},
    };
    return urls;
}

} // namespace

AuthenticationScope::Service AuthenticationScope::service() const
{
    // An identifier missing from the table counts as Invalid, which makes serviceUrl() empty.
    return definitions().value(m_identifier, {Service::Invalid, nullptr}).service;
}

QUrl AuthenticationScope::serviceUrl() const
{
    return serviceUrls().value(static_cast<int>(service()));
}

QString AuthenticationScope::name() const
{
    const auto definition = definitions().find(m_identifier);
    if (definition == definitions().cend())
        return {};
    // The address must end in a slash, as nothing is put between the parts: GraphFilesReadAll
    // takes entry 1 and appends "Files.Read.All".
    return serviceUrl().toString() + QLatin1String{definition->permission};
}

QUrl AuthenticationScope::url() const
{
    return serviceUrl().resolved(QUrl{name()});
}

} // namespace ValkornCloud
