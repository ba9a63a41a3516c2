#include "networkservice.h"

#include "networkaccessibility.h"
#include "platformservice.h"
#include "requestfailure.h"
#include "softassert.h"

#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <QNetworkInterface>
#include <QNetworkReply>
#include <QSslError>

namespace ValkornMobile {

namespace {

Q_LOGGING_CATEGORY(lcNetwork, "valkorn.network")

// The body of a request, as Qt reads it to send: it can be sent once. Qt sends a request
// again on its own when the connection breaks off before an answer came (up to four times),
// by rewinding its body; a service that took the first would record the same change twice.
// Refusing the rewind ends the request as failed, and the program decides whether it goes
// again. Lives with the reply; the reply's thread.
class OneAttemptBody : public QIODevice
{
public:
    OneAttemptBody(QIODevice *body, QObject *parent)
        : QIODevice{parent}
        , m_body{body}
        , m_start{body->pos()}
    {
        // Unbuffered: every read is one of the body, at the same position.
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }

    bool isSequential() const override { return false; }
    qint64 size() const override { return m_body->size() - m_start; }

    bool seek(qint64 position) override
    {
        if (m_started && position < pos())
            return false;
        return QIODevice::seek(position) && m_body->seek(m_start + position);
    }

    bool reset() override { return seek(0); }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        const auto read = m_body->read(data, maxSize);
        m_started = m_started || read > 0;
        return read;
    }

    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QIODevice *m_body;
    const qint64 m_start;
    bool m_started = false;
};

// Prefers the network while online and falls back to the disk cache alone while offline:
// offline is the computer's state as the online monitor last saw it, or this manager
// made not accessible (the offline mode does that to the shared manager).
class CachePreferringAccessManager : public QNetworkAccessManager
{
public:
    // Accessible from the start: Qt's bearer management would otherwise refuse every
    // request, loopback included, on a machine with no active network configuration.
    CachePreferringAccessManager(const NetworkService *service, QObject *parent)
        : QNetworkAccessManager{parent}
        , m_service{service}
    {
        ValkornMobile::setNetworkAccessible(this, true);
    }

protected:
    QNetworkReply *createRequest(Operation operation, const QNetworkRequest &originalRequest, QIODevice *outgoingData) override
    {
        auto request = originalRequest;
        if (const auto tls = m_service->endpointConfiguration(request.url()))
            request.setSslConfiguration(*tls);
        if (WebRequest::of(request)) {
            // Qt answers a 5xx with the copy its cache keeps of the address, whatever the
            // request asked, under that copy's status (a 500 told as a 200), and takes a copy it
            // deems fresh without asking: the program's own requests neither keep nor take
            // copies there. Their owners keep what may stand in; offline they fail as offline.
            request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
            if (const auto disk = cache())
                disk->remove(request.url());
            request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                                 isOnline() ? QNetworkRequest::AlwaysNetwork : QNetworkRequest::AlwaysCache);
            return send(operation, request, outgoingData);
        }
        if (isRemote(request.url())) {
            qCWarning(lcNetwork, "%ls is sent as no declared kind of request: its failure cannot be told in its words",
                      qUtf16Printable(request.url().toDisplayString(QUrl::RemoveUserInfo | QUrl::RemoveQuery)));
        }
        if (isOnline()) {
            if (request.attribute(QNetworkRequest::CacheLoadControlAttribute).isNull())
                request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::PreferNetwork);
        } else {
            request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysCache);
        }
        return send(operation, request, outgoingData);
    }

private:
    QNetworkReply *send(Operation operation, const QNetworkRequest &request, QIODevice *outgoingData)
    {
        // A body Qt has to buffer first (a sequential device) is sent as it is.
        OneAttemptBody *body = nullptr;
        if (outgoingData && !outgoingData->isSequential())
            body = new OneAttemptBody{outgoingData, nullptr};
        const auto reply = QNetworkAccessManager::createRequest(operation, request, body ? body : outgoingData);
        if (body)
            body->setParent(reply);
        connect(reply, &QNetworkReply::sslErrors, reply, [reply](const QList<QSslError> &errors) {
            QStringList texts;
            for (const auto &error : errors)
                texts.append(error.errorString());
            reply->setProperty(CertificateErrorsProperty, texts);
        });
        return reply;
    }

    // Files and resources are read, not requested: only what leaves for a server is a web
    // request of the program.
    static bool isRemote(const QUrl &url)
    {
        return url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https");
    }

    bool isOnline() const
    {
        return !isNetworkNotAccessible(this) && PlatformService::lastOnlineState() != OnlineStatus::State::Offline;
    }

    // The service outlives the managers: it is the application's child, they are the engines'.
    const NetworkService *m_service;
};

// All caches of the service share one folder, so every operation of every cache holds the
// service's one lock. It is recursive because the base cache calls its own overridden
// operations from within others.
class ThreadSafeDiskCache : public QNetworkDiskCache
{
    Q_OBJECT

public:
    ThreadSafeDiskCache(QRecursiveMutex *mutex, QObject *parent)
        : QNetworkDiskCache{parent}
        , m_mutex{mutex}
    {}

    QNetworkCacheMetaData metaData(const QUrl &url) override
    {
        const QMutexLocker locker{m_mutex};
        return QNetworkDiskCache::metaData(url);
    }

    void updateMetaData(const QNetworkCacheMetaData &metaData) override
    {
        const QMutexLocker locker{m_mutex};
        QNetworkDiskCache::updateMetaData(metaData);
    }

    QIODevice *data(const QUrl &url) override
    {
        const QMutexLocker locker{m_mutex};
        return QNetworkDiskCache::data(url);
    }

    bool remove(const QUrl &url) override
    {
        const QMutexLocker locker{m_mutex};
        return QNetworkDiskCache::remove(url);
    }

    qint64 cacheSize() const override
    {
        const QMutexLocker locker{m_mutex};
        return QNetworkDiskCache::cacheSize();
    }

    QIODevice *prepare(const QNetworkCacheMetaData &metaData) override
    {
        const QMutexLocker locker{m_mutex};
        return QNetworkDiskCache::prepare(metaData);
    }

    void insert(QIODevice *device) override
    {
        const QMutexLocker locker{m_mutex};
        QNetworkDiskCache::insert(device);
    }

public slots:
    void clear() override
    {
        const QMutexLocker locker{m_mutex};
        QNetworkDiskCache::clear();
    }

protected:
    qint64 expire() override
    {
        const QMutexLocker locker{m_mutex};
        return QNetworkDiskCache::expire();
    }

private:
    QRecursiveMutex *m_mutex;
};

} // namespace

NetworkService::NetworkService(QObject *parent)
    : QObject{parent}
    , m_cacheDir{PlatformService::cacheLocation().filePath(QStringLiteral("network"))}
{}

QQmlNetworkAccessManagerFactory *NetworkService::networkAccessManagerFactory()
{
    return this;
}

QNetworkAccessManager *NetworkService::create(QObject *parent)
{
    const auto manager = new CachePreferringAccessManager{this, parent};
    const auto cache = new ThreadSafeDiskCache{&m_cacheAccess, manager};
    cache->setCacheDirectory(m_cacheDir);
    manager->setCache(cache);
    return manager;
}

void NetworkService::startPrivacyTracking(QObject *trackedObject)
{
    if (SOFT_ASSERT(lcNetwork, trackedObject))
        return;

    qCInfo(lcNetwork, "tracking privacy task: %s(%p)", trackedObject->metaObject()->className(),
           static_cast<void *>(trackedObject));
    connect(trackedObject, &QObject::destroyed, this,
            [this, trackedObject] { stopPrivacyTracking(trackedObject, DestroyedObject); });
    m_privacyTasks.push_back(trackedObject);
    if (m_privacyTasks.size() == 1)
        emit privacyTasksRunningChanged(true);
}

void NetworkService::stopPrivacyTracking(QObject *trackedObject, ObjectState state)
{
    if (SOFT_ASSERT(lcNetwork, trackedObject))
        return;

    // A destroyed object's class is gone by now; only its address is left to show.
    const auto className = state == DestroyedObject ? "<destroyed>" : trackedObject->metaObject()->className();
    qCInfo(lcNetwork, "untracking privacy task: %s(%p)", className, static_cast<void *>(trackedObject));
    if (state == LivingObject)
        disconnect(trackedObject, nullptr, this, nullptr);

    const auto it = std::find(begin(m_privacyTasks), end(m_privacyTasks), trackedObject);
    if (SOFT_ASSERT(lcNetwork, it != end(m_privacyTasks)))
        return;

    m_privacyTasks.erase(it);
    if (m_privacyTasks.empty())
        emit privacyTasksRunningChanged(false);
}

bool NetworkService::privacyTasksRunning() const
{
    return !m_privacyTasks.empty();
}

void NetworkService::trustEndpoint(const QString &host, int port, const QList<QSslCertificate> &certificates)
{
    qCInfo(lcNetwork, "trusting %lld certificate(s) for https://%ls:%d only", static_cast<long long>(certificates.size()),
           qUtf16Printable(host), port);
    const QMutexLocker locker{&m_trustAccess};
    m_trustedEndpoints.push_back({host, port, certificates});
}

std::optional<QSslConfiguration> NetworkService::endpointConfiguration(const QUrl &url) const
{
    if (url.scheme() != QLatin1String("https"))
        return {};
    const QMutexLocker locker{&m_trustAccess};
    for (const auto &endpoint : m_trustedEndpoints) {
        if (url.host().compare(endpoint.host, Qt::CaseInsensitive) != 0 || url.port(443) != endpoint.port)
            continue;
        auto configuration = QSslConfiguration::defaultConfiguration();
        configuration.setCaCertificates(endpoint.certificates);
        return configuration;
    }
    return {};
}

QHostAddress NetworkService::defaultGateway() const
{
    for (const auto &interface : QNetworkInterface::allInterfaces()) {
        const auto flags = interface.flags();
        if (!flags.testFlag(QNetworkInterface::IsRunning) || flags.testFlag(QNetworkInterface::IsLoopBack))
            continue;
        for (const auto &entry : interface.addressEntries()) {
            if (entry.ip().protocol() != QAbstractSocket::IPv4Protocol)
                continue;
            return QHostAddress{(entry.ip().toIPv4Address() & entry.netmask().toIPv4Address()) | 1};
        }
    }
    return {};
}

} // namespace ValkornMobile

#include "networkservice.moc"
