#pragma once

#include "service.h"

#include <QHostAddress>
#include <QMutex>
#include <QObject>
#include <QQmlNetworkAccessManagerFactory>
#include <QRecursiveMutex>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QUrl>

#include <optional>

#include <vector>

namespace ValkornMobile {

// The framework's network singleton. As the QML engine's network access manager factory it
// makes cache-preferring managers whose disk caches share one folder and one lock, and
// which answer from the cache alone while the computer is offline; the program's own
// requests (of a declared WebRequest kind) never go through the cache. It also tracks the
// running privacy tasks: operations with the maker's web services that the interface shows.
// Lives in the GUI thread; create() and the caches run on whichever thread asks for them.
class VALKORNMOBILE_EXPORT NetworkService : public QObject, public Service<NetworkService>, protected QQmlNetworkAccessManagerFactory
{
    Q_OBJECT
    Q_PROPERTY(bool privacyTasksRunning READ privacyTasksRunning NOTIFY privacyTasksRunningChanged)

public:
    enum ObjectState {
        LivingObject = 0,
        DestroyedObject = 1,
    };
    Q_ENUM(ObjectState)

    explicit NetworkService(QObject *parent = nullptr);

    QQmlNetworkAccessManagerFactory *networkAccessManagerFactory();

    void startPrivacyTracking(QObject *trackedObject);
    void stopPrivacyTracking(QObject *trackedObject, ObjectState state = LivingObject);
    bool privacyTasksRunning() const;

    // A guess: the first address of the first running, non-loopback IPv4 network.
    QHostAddress defaultGateway() const;

    // Trusts the certificates as the only authorities of one https endpoint (host and port,
    // exactly): a local service with a certificate of its own. Every other address keeps
    // the system's authorities.
    void trustEndpoint(const QString &host, int port, const QList<QSslCertificate> &certificates);
    // The TLS configuration of a request to that endpoint; nothing for any other address.
    std::optional<QSslConfiguration> endpointConfiguration(const QUrl &url) const;

signals:
    void privacyTasksRunningChanged(bool privacyTasksRunning);

protected:
    QNetworkAccessManager *create(QObject *parent) override;

private:
    std::vector<QObject *> m_privacyTasks;
    const QString m_cacheDir;
    QRecursiveMutex m_cacheAccess;

    struct TrustedEndpoint
    {
        QString host;
        int port = 0;
        QList<QSslCertificate> certificates;
    };
    // Read by the managers of every thread.
    mutable QMutex m_trustAccess;
    std::vector<TrustedEndpoint> m_trustedEndpoints;
};

} // namespace ValkornMobile
