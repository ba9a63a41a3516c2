#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

namespace QKeychain {
class Job;
}

namespace ValkornCloud {

// Keeps access tokens in the system's secret store (through QtKeychain), and a copy in
// the process's memory. When the secret store cannot be reached the tokens stay in memory
// only, for the rest of the process; they are never written anywhere else.
// Lives in the GUI thread; the memory copy is shared by every store of the process.
class TokenStore : public QObject
{
    Q_OBJECT

public:
    struct Token
    {
        QString accessToken;
        QDateTime expiresAt;

        bool isEmpty() const { return accessToken.isEmpty(); }
    };
    using ReadCallback = std::function<void(Token)>;

    // The service names the application's entries in the secret store.
    explicit TokenStore(const QString &service, QObject *parent = nullptr);

    // Calls back from the event loop, never within the call, while the context exists; an
    // empty token when none is kept.
    void read(const QString &key, QObject *context, ReadCallback callback);
    void write(const QString &key, const Token &token);
    void remove(const QString &key);

    bool usesSecretStore() const;

private:
    void readSecretStore(const QString &key, QObject *context, ReadCallback callback);
    // False when the job failed for a reason other than a missing entry.
    bool checkJob(const QKeychain::Job *job, const char *operation);

    const QString m_service;
};

} // namespace ValkornCloud
