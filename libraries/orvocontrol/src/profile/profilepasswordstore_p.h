#pragma once

#include <QObject>
#include <QString>

#include <functional>

namespace QKeychain {
class Job;
}

namespace OrvoControl {

// Keeps the profile's password in the system's secret store (through QtKeychain). When the
// store cannot be reached, the password stays in the profile service's memory only, for the
// rest of the process; it is never written anywhere else.
// Owned by the profile service; GUI thread.
class ProfilePasswordStore : public QObject
{
    Q_OBJECT

public:
    using ReadCallback = std::function<void(const QString &password)>;

    explicit ProfilePasswordStore(QObject *parent = nullptr);

    // Calls back from the event loop while this store exists; empty when nothing is kept
    // or the store is out of reach.
    void read(ReadCallback callback);
    // An empty password removes the entry.
    void write(const QString &password);
    bool isReachable() const { return m_reachable; }
    // Why the store could not be reached, as the secret store's client told; empty while it
    // can be.
    QString problem() const { return m_problem; }
    // Runs the event loop until the writes started so far have ended, at most timeoutMs:
    // at quit, a write still under way would otherwise be dropped with the process.
    void waitForWrites(int timeoutMs);

    // The entry's service and key in the secret store.
    static QString serviceName();
    static QString key() { return QStringLiteral("password"); }

signals:
    void writesEnded();
    // Once, when the store is first found out of reach.
    void becameUnreachable();

private:
    bool checkJob(const QKeychain::Job *job, const char *operation);

    bool m_reachable = true;
    QString m_problem;
    int m_pendingWrites = 0;
};

} // namespace OrvoControl
