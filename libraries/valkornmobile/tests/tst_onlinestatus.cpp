// The system's online status against a private bus that plays the system bus, with a
// stand-in for NetworkManager served by this test's own event loop.
#include "onlinestatus.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QNetworkInterface>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace ValkornMobile;

namespace {

constexpr int Timeout = 10000;
const auto NetworkManagerName = QStringLiteral("org.freedesktop.NetworkManager");

// Answers the one property that the status reads, as NetworkManager publishes it.
class NetworkManagerStandIn : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.NetworkManager")
    Q_PROPERTY(uint State READ state)

public:
    uint state() const { return managerState; }

    uint managerState = 70; // connected, with global connectivity
};

} // namespace

Q_DECLARE_METATYPE(OnlineStatus::State)

class OnlineStatusTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        const auto daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        QVERIFY2(!daemon.isEmpty(), "dbus-daemon is not installed; run scripts/setup.sh");
        QFile configuration{m_folder.filePath(QStringLiteral("bus.conf"))};
        QVERIFY(configuration.open(QIODevice::WriteOnly));
        configuration.write(QStringLiteral("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\" "
                                           "\"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\"><busconfig>"
                                           "<type>session</type><listen>unix:dir=%1</listen><auth>EXTERNAL</auth>"
                                           "<policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/>"
                                           "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>")
                                    .arg(m_folder.path())
                                    .toUtf8());
        configuration.close();
        m_bus.start(daemon, {QStringLiteral("--config-file=") + configuration.fileName(), QStringLiteral("--nofork"),
                             QStringLiteral("--print-address=1")});
        QVERIFY2(m_bus.waitForReadyRead(Timeout) && m_bus.canReadLine(), m_bus.readAllStandardError().constData());
        m_address = QString::fromLocal8Bit(m_bus.readLine().trimmed());
        // Read by Qt on the first use of the system bus, which no code has made yet.
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", m_address.toLocal8Bit());
        m_connection = std::make_unique<QDBusConnection>(QDBusConnection::connectToBus(m_address, QStringLiteral("networkmanager")));
        QVERIFY(m_connection->isConnected());
    }

    void cleanupTestCase()
    {
        m_bus.terminate();
        m_bus.waitForFinished(Timeout);
    }

    // Made while NetworkManager is not yet there, the status asks nothing until it is
    // polled, and then follows NetworkManager without waiting for its answers.
    void followsNetworkManager()
    {
        const auto status = OnlineStatus::createSystemStatus();

        NetworkManagerStandIn manager;
        manager.managerState = 20; // disconnected
        QVERIFY(m_connection->registerObject(QStringLiteral("/org/freedesktop/NetworkManager"), &manager,
                                             QDBusConnection::ExportAllProperties));
        QVERIFY(m_connection->registerService(NetworkManagerName));

        QCOMPARE(status->state(), OnlineStatus::State::Unknown);
        QTRY_COMPARE_WITH_TIMEOUT(status->state(), OnlineStatus::State::Offline, Timeout);
        manager.managerState = 70;
        QTRY_COMPARE_WITH_TIMEOUT(status->state(), OnlineStatus::State::Online, Timeout);
        manager.managerState = 40; // connecting: nothing to conclude
        QTRY_COMPARE_WITH_TIMEOUT(status->state(), OnlineStatus::State::Unknown, Timeout);

        m_connection->unregisterService(NetworkManagerName);
        m_connection->unregisterObject(QStringLiteral("/org/freedesktop/NetworkManager"));
    }

    // Without NetworkManager the interfaces decide; on this machine as on every one: online
    // with a running interface other than loopback, else nothing concluded.
    void withoutNetworkManagerTheInterfacesDecide()
    {
        const auto status = OnlineStatus::createSystemStatus();
        status->state();
        const auto interfaces = QNetworkInterface::allInterfaces();
        const auto running = std::any_of(interfaces.begin(), interfaces.end(), [](const QNetworkInterface &interface) {
            return interface.flags().testFlag(QNetworkInterface::IsRunning) && !interface.flags().testFlag(QNetworkInterface::IsLoopBack);
        });
        const auto expected = running ? OnlineStatus::State::Online : OnlineStatus::State::Unknown;
        QTRY_COMPARE_WITH_TIMEOUT(status->state(), expected, Timeout);
    }

private:
    // Under /tmp, not the test's own temporary folder: the bus socket lives here, and a
    // socket path may not exceed 107 bytes, which a deep build folder would pass.
    QTemporaryDir m_folder{QStringLiteral("/tmp/valkorn-bus-XXXXXX")};
    QProcess m_bus;
    QString m_address;
    std::unique_ptr<QDBusConnection> m_connection;
};

QTEST_GUILESS_MAIN(OnlineStatusTest)
#include "tst_onlinestatus.moc"
