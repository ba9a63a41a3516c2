/*
 * Supplies the base addresses of the cloud services, each read from the settings on every call
 * with a built-in fallback, plus two fixed domain names.
 */
#include "cloudendpoints.h"

#include <QSettings>

namespace ValkornCloud::Endpoints {

namespace {

QUrl endpoint(const char *key, const char *fallback)
{
    const QSettings settings;
    auto url = settings.value(QStringLiteral("Cloud/Endpoints/") + QLatin1String{key}).toUrl();
    if (url.isEmpty())
        url = QUrl{QLatin1String{fallback}};
    // Relative addresses resolve against the last slash: a configured path "/arm" becomes "/arm/",
    // as otherwise resolving "subscriptions" would drop "arm".
    if (!url.path().endsWith(QLatin1Char('/')))
        url.setPath(url.path() + QLatin1Char('/'));
    return url;
}

} // namespace

QUrl identityPlatform()
{
    return endpoint("IdentityPlatform", "https://login.microsoftonline.com/");
}

QUrl microsoftAccount()
{
    return endpoint("MicrosoftAccount", "https://login.live.com/");
}

QUrl graph()
{
    return endpoint("Graph", "https://graph.microsoft.com/");
}

QUrl resourceManager()
{
    return endpoint("ResourceManager", "https://management.azure.com/");
}

QString microsoftAccountTenant()
{
    return QStringLiteral("live.com");
}

QString organisationDomain()
{
    return QStringLiteral("valkorn.com");
}

} // namespace ValkornCloud::Endpoints
