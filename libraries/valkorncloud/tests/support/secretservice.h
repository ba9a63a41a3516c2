#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// GNOME Keyring's secret service, unlocked, on a private session bus that starts nothing
// by itself; start() points this process's session bus at it. Both daemons stop with the
// object.
class SecretService
{
public:
    SecretService() = default;
    ~SecretService();

    bool start();
    QString errorString() const { return m_error; }

    // Stops the keyring daemon and leaves the bus: the secret store becomes unreachable.
    void stopKeyring();

    // What the secret store keeps for the service and key, read by libsecret's own tool.
    QString lookup(const QString &service, const QString &key) const;

private:
    // Under /tmp, not the test's own temporary folder: the bus and keyring sockets live here,
    // and a socket path may not exceed 107 bytes, which a deep build folder would pass.
    QTemporaryDir m_folder{QStringLiteral("/tmp/valkorn-keyring-XXXXXX")};
    QProcess m_bus;
    QProcess m_keyring;
    QString m_address;
    QString m_error;
};
