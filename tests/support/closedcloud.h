#pragma once

#include <QHostAddress>
#include <QNetworkProxyFactory>
#include <QSettings>
#include <QString>
#include <QUrl>

// The cloud's hosts and the translations' download host in the settings, all at a closed
// port of this machine: a test never reaches out beyond it (the maker's firmware and
// deployment containers answer whoever asks, and would make a run depend on the network),
// and every such request fails at once, as an unreachable network does.
constexpr auto ClosedPortUrl = "http://127.0.0.1:9/";

// What the settings cannot redirect goes through a proxy at the closed port: the program's
// start-up asks the web service of the profile's choice for a configuration update before
// a test can point the web service at its stand-in. Connections within this machine, and
// servers, go direct.
class ThisMachineOnlyProxyFactory : public QNetworkProxyFactory
{
public:
    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery &query) override
    {
        const auto type = query.queryType();
        const auto host = query.peerHostName();
        const QHostAddress address{host};
        const bool local = host.isEmpty() || host == QLatin1String("localhost") || address.isLoopback();
        if (local || (type != QNetworkProxyQuery::UrlRequest && type != QNetworkProxyQuery::TcpSocket))
            return {QNetworkProxy{QNetworkProxy::NoProxy}};
        return {QNetworkProxy{QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), 9}};
    }
};

// The closed port as the web service's base URL.
inline QUrl closedPortUrl()
{
    return QUrl{QLatin1String{ClosedPortUrl}};
}

inline void pointCloudAtClosedPort(QSettings &settings)
{
    const QString closedPort = QLatin1String{ClosedPortUrl};
    settings.setValue(QStringLiteral("Cloud/BlobStorage/Endpoint"), closedPort);
    settings.setValue(QStringLiteral("Cloud/BlobStorage/SignatureService"), QString{closedPort + QStringLiteral("api/createsignature")});
    settings.setValue(QStringLiteral("Cloud/WebSite"), closedPort);
    for (const char *endpoint : {"IdentityPlatform", "MicrosoftAccount", "Graph", "ResourceManager", "FirmwareContainer"})
        settings.setValue(QStringLiteral("Cloud/Endpoints/") + QLatin1String{endpoint}, closedPort);
    settings.setValue(QStringLiteral("Translations/DownloadHost"), QStringLiteral("127.0.0.1"));
    QNetworkProxyFactory::setApplicationProxyFactory(new ThisMachineOnlyProxyFactory);
}
