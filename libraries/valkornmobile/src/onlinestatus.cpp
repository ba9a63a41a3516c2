#include "onlinestatus.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QLoggingCategory>
#include <QNetworkInterface>

QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
#include <QNetworkConfigurationManager>
QT_WARNING_POP

namespace ValkornMobile {

namespace {

Q_LOGGING_CATEGORY(lcOnlineStatus, "valkorn.platformservice.onlinestatus")

const auto s_networkManagerService = QStringLiteral("org.freedesktop.NetworkManager");

bool hasRunningNonLoopbackInterface()
{
    const auto interfaces = QNetworkInterface::allInterfaces();
    return std::any_of(interfaces.begin(), interfaces.end(), [](const QNetworkInterface &interface) {
        const auto flags = interface.flags();
        return flags.testFlag(QNetworkInterface::IsRunning) && !flags.testFlag(QNetworkInterface::IsLoopBack);
    });
}

// Asks NetworkManager without blocking the GUI thread: each call answers with the state
// of the previous query and starts the next one.
class NetworkManagerStatus : public OnlineStatus
{
public:
    explicit NetworkManagerStatus(QDBusConnection bus)
        : m_bus{std::move(bus)}
    {}

    State state() override
    {
        if (!m_pending)
            query();
        return m_state;
    }

private:
    void query()
    {
        auto message = QDBusMessage::createMethodCall(s_networkManagerService,
                                                      QStringLiteral("/org/freedesktop/NetworkManager"),
                                                      QStringLiteral("org.freedesktop.DBus.Properties"),
                                                      QStringLiteral("Get"));
        message << s_networkManagerService << QStringLiteral("State");
        m_pending = std::make_unique<QDBusPendingCallWatcher>(m_bus.asyncCall(message, 900));
        QObject::connect(m_pending.get(), &QDBusPendingCallWatcher::finished, m_pending.get(),
                         [this](QDBusPendingCallWatcher *watcher) {
                             const QDBusPendingReply<QDBusVariant> reply = *watcher;
                             m_state = reply.isError() ? State::Unknown : fromNetworkManagerState(reply.value().variant().toUInt());
                             m_pending.release()->deleteLater();
                         });
    }

    static State fromNetworkManagerState(uint state)
    {
        constexpr uint connectedGlobal = 70;
        constexpr uint disconnected = 20;
        if (state == connectedGlobal)
            return State::Online;
        if (state != 0 && state <= disconnected)
            return State::Offline;
        return State::Unknown; // connecting, local or site-only connectivity
    }

    QDBusConnection m_bus;
    std::unique_ptr<QDBusPendingCallWatcher> m_pending;
    State m_state = State::Unknown;
};

class InterfaceStatus : public OnlineStatus
{
public:
    State state() override
    {
        if (!hasRunningNonLoopbackInterface())
            return State::Unknown;
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        return m_configurationManager.isOnline() ? State::Online : State::Offline;
        QT_WARNING_POP
    }

private:
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    QNetworkConfigurationManager m_configurationManager;
    QT_WARNING_POP
};

} // namespace

OnlineStatus::~OnlineStatus() = default;

std::unique_ptr<OnlineStatus> OnlineStatus::createSystemStatus()
{
    auto bus = QDBusConnection::systemBus();
    if (bus.isConnected() && bus.interface() && bus.interface()->isServiceRegistered(s_networkManagerService)) {
        qCDebug(lcOnlineStatus, "Following NetworkManager");
        return std::make_unique<NetworkManagerStatus>(bus);
    }
    qCDebug(lcOnlineStatus, "NetworkManager not available; following the network interfaces");
    return std::make_unique<InterfaceStatus>();
}

} // namespace ValkornMobile
