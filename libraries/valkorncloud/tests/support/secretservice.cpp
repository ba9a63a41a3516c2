/*
 * Runs a private D-Bus session bus and a GNOME Keyring daemon on it, with their files in m_folder.
 * start() keeps a strict order: write the bus configuration, start the bus, publish its address in
 * this process's environment, start the keyring with that environment, and wait for its name on
 * the bus. A failed step leaves its reason in m_error, and whatever already runs is stopped by the
 * destructor. lookup() reads the store through a separate process.
 */
#include "secretservice.h"

#include "processes.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusServiceWatcher>
#include <QEventLoop>
#include <QFile>
#include <QStandardPaths>
#include <QTimer>

namespace {

constexpr int StartTimeout = 20000;
constexpr auto SecretsName = "org.freedesktop.secrets";

} // namespace

SecretService::~SecretService()
{
    // The keyring is a client of the bus, so it goes first. A process that never started is passed
    // over.
    stopProcess(m_keyring);
    stopProcess(m_bus);
}

bool SecretService::start()
{
    const auto keyring = QStandardPaths::findExecutable(QStringLiteral("gnome-keyring-daemon"));
    const auto bus = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    if (keyring.isEmpty() || bus.isEmpty()) {
        m_error = QStringLiteral("gnome-keyring-daemon or dbus-daemon is not installed; run scripts/setup.sh");
        return false;
    }

    QFile configuration{m_folder.filePath(QStringLiteral("session.conf"))};
    if (!configuration.open(QIODevice::WriteOnly)) {
        m_error = configuration.errorString();
        return false;
    }
    // The bus picks a socket name of its own in the folder, which is why its address has to be
    // read back. No service directory is named, so nothing is activated on demand.
    configuration.write(QStringLiteral("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\" "
                                       "\"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\"><busconfig>"
                                       "<type>session</type><listen>unix:dir=%1</listen><auth>EXTERNAL</auth>"
                                       "<policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/>"
                                       "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>")
                                .arg(m_folder.path())
                                .toUtf8());
    configuration.close();

    m_bus.start(bus, {QStringLiteral("--config-file=") + configuration.fileName(), QStringLiteral("--nofork"),
                      QStringLiteral("--print-address=1")});
    // The address arrives as one line on standard output; only a complete line will do.
    if (!m_bus.waitForReadyRead(StartTimeout) || !m_bus.canReadLine()) {
        m_error = QStringLiteral("the session bus did not start: ") + QString::fromLocal8Bit(m_bus.readAllStandardError());
        return false;
    }
    m_address = QString::fromLocal8Bit(m_bus.readLine().trimmed());
    // Must precede systemEnvironment() below, from which the keyring learns the bus.
    qputenv("DBUS_SESSION_BUS_ADDRESS", m_address.toLocal8Bit());

    // Tells when the keyring has taken its name on the bus.
    auto connection = QDBusConnection::connectToBus(m_address, QStringLiteral("secret-service-watch"));
    // Watching begins before the keyring starts, so its registration cannot be missed.
    QDBusServiceWatcher watcher{QLatin1String{SecretsName}, connection, QDBusServiceWatcher::WatchForRegistration};
    QEventLoop loop;
    QObject::connect(&watcher, &QDBusServiceWatcher::serviceRegistered, &loop, &QEventLoop::quit);
    QTimer::singleShot(StartTimeout, &loop, &QEventLoop::quit);

    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), m_folder.path());
    environment.insert(QStringLiteral("XDG_DATA_HOME"), m_folder.filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_folder.path());
    m_keyring.setProcessEnvironment(environment);
    m_keyring.start(keyring, {QStringLiteral("--foreground"), QStringLiteral("--unlock"), QStringLiteral("--components=secrets")});
    if (!m_keyring.waitForStarted(StartTimeout)) {
        m_error = QStringLiteral("the keyring did not start");
        return false;
    }
    // The password of the new login keyring.
    m_keyring.write("test-password");
    // The end of the input tells the daemon that the password is complete.
    m_keyring.closeWriteChannel();

    if (!connection.interface()->isServiceRegistered(QLatin1String{SecretsName}))
        loop.exec();
    // Asked again because the loop ends on the registration and on the timeout alike.
    const auto registered = connection.interface()->isServiceRegistered(QLatin1String{SecretsName}).value();
    QDBusConnection::disconnectFromBus(QStringLiteral("secret-service-watch"));
    if (!registered) {
        m_error = QStringLiteral("the keyring did not offer the secret service: ")
                + QString::fromLocal8Bit(m_keyring.readAllStandardError());
        return false;
    }
    return true;
}

void SecretService::stopKeyring()
{
    stopProcess(m_keyring);
}

QString SecretService::lookup(const QString &service, const QString &key) const
{
    QProcess tool;
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_address);
    tool.setProcessEnvironment(environment);
    tool.start(QStringLiteral("secret-tool"), {QStringLiteral("lookup"), QStringLiteral("server"), service,
                                               QStringLiteral("user"), key});
    // A missing entry gives an empty text, and so does a tool that could not start.
    tool.waitForFinished(StartTimeout);
    return QString::fromUtf8(tool.readAllStandardOutput());
}
