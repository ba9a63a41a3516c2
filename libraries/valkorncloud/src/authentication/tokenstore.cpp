/*
 * Answers token reads from a map shared by the process and turns to the secret store only for a
 * key the map lacks. Writes and removals change the map at once and then start a keychain job, so
 * a following read need not wait for that job. Each job's outcome passes through checkJob, where
 * the first real failure clears a shared flag; from then on no new job starts and the map serves
 * alone.
 */
#include "tokenstore_p.h"

#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QPointer>

#include <qt5keychain/keychain.h>

namespace ValkornCloud {

namespace {

Q_LOGGING_CATEGORY(lcTokenStore, "valkorn.cloud.authentication.tokens")

// Keys written or removed in this process, with what they hold now; an absent value
// stands for a removed token.
QHash<QString, std::optional<TokenStore::Token>> &memory()
{
    static QHash<QString, std::optional<TokenStore::Token>> tokens;
    return tokens;
}

// Only ever cleared, by checkJob, so one failure counts for every store until the process ends.
bool &secretStoreUsable()
{
    static bool usable = true;
    return usable;
}

// The expiry is kept in whole seconds: 12:00:00.900 is read back as 12:00:00, slightly early
// rather than late.
QString serialized(const TokenStore::Token &token)
{
    const QJsonObject object{
            {QStringLiteral("token"), token.accessToken},
            {QStringLiteral("expiresAt"), token.expiresAt.toSecsSinceEpoch()},
    };
    return QString::fromUtf8(QJsonDocument{object}.toJson(QJsonDocument::Compact));
}

// Text that is no JSON object gives an empty token, which readSecretStore then records as absent.
TokenStore::Token deserialized(const QString &text)
{
    const auto object = QJsonDocument::fromJson(text.toUtf8()).object();
    const auto expiresAt = object.value(QStringLiteral("expiresAt")).toVariant().toLongLong();
    return {object.value(QStringLiteral("token")).toString(), QDateTime::fromSecsSinceEpoch(expiresAt, Qt::UTC)};
}

void callLater(QObject *context, TokenStore::ReadCallback callback, TokenStore::Token token)
{
    // The queued connection defers the call even within one thread, and Qt discards it if the
    // context is destroyed first.
    QMetaObject::invokeMethod(
            context, [callback = std::move(callback), token = std::move(token)] { callback(token); }, Qt::QueuedConnection);
}

} // namespace

TokenStore::TokenStore(const QString &service, QObject *parent)
    : QObject{parent}
    , m_service{service}
{}

bool TokenStore::usesSecretStore() const
{
    return secretStoreUsable();
}

bool TokenStore::checkJob(const QKeychain::Job *job, const char *operation)
{
    // A store that can report a missing entry is working, so a first read of an unknown key must
    // not switch it off.
    if (job->error() == QKeychain::NoError || job->error() == QKeychain::EntryNotFound)
        return true;

    // Jobs already under way may fail as well; they find the flag cleared and add no further
    // warning.
    if (secretStoreUsable()) {
        qCWarning(lcTokenStore, "Could not %s a token in the system's secret store (%ls); sign-in tokens are "
                                "kept in memory only from now on",
                  operation, qUtf16Printable(job->errorString()));
        secretStoreUsable() = false;
    }
    return false;
}

void TokenStore::read(const QString &key, QObject *context, ReadCallback callback)
{
    if (const auto known = memory().find(key); known != memory().end()) {
        callLater(context, std::move(callback), known->value_or(Token{}));
        return;
    }
    if (!secretStoreUsable()) {
        callLater(context, std::move(callback), {});
        return;
    }
    readSecretStore(key, context, std::move(callback));
}

// The jobs have no parent: the secret service calls them back even after the store is gone,
// and they delete themselves when they have finished.
void TokenStore::readSecretStore(const QString &key, QObject *context, ReadCallback callback)
{
    const auto job = new QKeychain::ReadPasswordJob{m_service};
    job->setKey(key);
    connect(job, &QKeychain::Job::finished, this,
            [this, key, context = QPointer<QObject>{context}, callback = std::move(callback)](QKeychain::Job *finishedJob) {
                Token token;
                // checkJob also returns true for a missing entry, hence the second test: only a
                // real hit has text to parse.
                if (checkJob(finishedJob, "read") && finishedJob->error() == QKeychain::NoError)
                    token = deserialized(static_cast<QKeychain::ReadPasswordJob *>(finishedJob)->textData());
                // A write or removal during the read is newer.
                if (!memory().contains(key))
                    memory().insert(key, token.isEmpty() ? std::nullopt : std::optional<Token>{token});
                // Answers from the map, not from the job: if the store held "old" and "new" was
                // written during the read, the callback gets "new".
                if (context)
                    callback(memory().value(key).value_or(Token{}));
            });
    job->start();
}

void TokenStore::write(const QString &key, const Token &token)
{
    // Memory comes first, so a failing store costs the token its persistence but not its use in
    // this process.
    memory().insert(key, token);
    if (!secretStoreUsable())
        return;

    const auto job = new QKeychain::WritePasswordJob{m_service};
    job->setKey(key);
    job->setTextData(serialized(token));
    connect(job, &QKeychain::Job::finished, this, [this](QKeychain::Job *finishedJob) { checkJob(finishedJob, "store"); });
    job->start();
}

void TokenStore::remove(const QString &key)
{
    // The key stays, with an absent value. Erasing it would send the next read to the secret
    // store, where the entry may still exist until the job is done.
    memory().insert(key, std::nullopt);
    if (!secretStoreUsable())
        return;

    const auto job = new QKeychain::DeletePasswordJob{m_service};
    job->setKey(key);
    connect(job, &QKeychain::Job::finished, this, [this](QKeychain::Job *finishedJob) { checkJob(finishedJob, "remove"); });
    job->start();
}

} // namespace ValkornCloud
