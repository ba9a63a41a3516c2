#include "onlinestatus.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QLoggingCategory>
#include <QNetworkInterface>

namespace ValkornMobile {

namespace {

Q_LOGGING_CATEGORY(lcOnlineStatus, "valkorn.platformservice.onlinestatus")

const auto s_networkManagerService = QStringLiteral("org.freedesktop.NetworkManager");

// Qt's view of the network interfaces, as Qt's bearer management judged it: online while an
// interface other than loopback is running. Without one nothing is concluded, so that a
// machine with nothing but loopback is not taken for offline.
OnlineStatus::State interfaceState()
{
    const auto interfaces = QNetworkInterface::allInterfaces();
    const auto running = std::any_of(interfaces.begin(), interfaces.end(), [](const QNetworkInterface &interface) {
        const auto flags = interface.flags();
        return flags.testFlag(QNetworkInterface::IsRunning) && !flags.testFlag(QNetworkInterface::IsLoopBack);
    });
    return running ? OnlineStatus::State::Online : OnlineStatus::State::Unknown;
}

OnlineStatus::State fromNetworkManagerState(uint state)
{
    constexpr uint connectedGlobal = 70;
    constexpr uint disconnected = 20;
    if (state == connectedGlobal)
        return OnlineStatus::State::Online;
    if (state != 0 && state <= disconnected)
        return OnlineStatus::State::Offline;
    return OnlineStatus::State::Unknown; // connecting, local or site-only connectivity
}

// Follows NetworkManager when it answers on the system bus, else the network interfaces.
// Nothing waits for the bus: the query is sent without waiting, each call answers with
// what the last reply said, and until NetworkManager has answered once nothing is
// concluded. Lives in the GUI thread.
class SystemStatus : public OnlineStatus
{
public:
    State state() override
    {
        if (m_followInterfaces)
            return interfaceState();
        if (!m_pending)
            queryNetworkManager();
        return m_state;
    }

private:
    void queryNetworkManager()
    {
        // Connected on first use, not while the platform service is being made.
        if (!m_bus) {
            m_bus = std::make_unique<QDBusConnection>(QDBusConnection::systemBus());
            if (!m_bus->isConnected()) {
                followInterfaces("no system bus");
                return;
            }
        }

        auto message = QDBusMessage::createMethodCall(s_networkManagerService,
                                                      QStringLiteral("/org/freedesktop/NetworkManager"),
                                                      QStringLiteral("org.freedesktop.DBus.Properties"),
                                                      QStringLiteral("Get"));
        // Asking must not start a NetworkManager that is installed but not running.
        message.setAutoStartService(false);
        message << s_networkManagerService << QStringLiteral("State");
        m_pending = std::make_unique<QDBusPendingCallWatcher>(m_bus->asyncCall(message, 900));
        QObject::connect(m_pending.get(), &QDBusPendingCallWatcher::finished, m_pending.get(),
                         [this](QDBusPendingCallWatcher *watcher) {
                             const QDBusPendingReply<QDBusVariant> reply = *watcher;
                             m_pending.release()->deleteLater();
                             if (!reply.isError()) {
                                 m_answered = true;
                                 m_state = fromNetworkManagerState(reply.value().variant().toUInt());
                                 return;
                             }
                             // The first answer decides whether NetworkManager is there at all.
                             const auto error = reply.error().type();
                             if (!m_answered
                                 && (error == QDBusError::ServiceUnknown || reply.error().name().endsWith(QLatin1String{"NameHasNoOwner"}))) {
                                 followInterfaces("NetworkManager not available");
                                 return;
                             }
                             m_state = State::Unknown;
                         });
    }

    void followInterfaces(const char *reason)
    {
        qCDebug(lcOnlineStatus, "%s; following the network interfaces", reason);
        m_followInterfaces = true;
    }

    std::unique_ptr<QDBusConnection> m_bus;
    std::unique_ptr<QDBusPendingCallWatcher> m_pending;
    State m_state = State::Unknown;
    bool m_answered = false;
    bool m_followInterfaces = false;
};

} // namespace

OnlineStatus::~OnlineStatus() = default;

std::unique_ptr<OnlineStatus> OnlineStatus::createSystemStatus()
{
    return std::make_unique<SystemStatus>();
}

} // namespace ValkornMobile
