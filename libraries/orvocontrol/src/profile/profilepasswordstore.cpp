/*
 * Reads, writes and deletes one password entry through asynchronous QtKeychain jobs, and gives up
 * on the secret store for the rest of the process at its first failure. Both kinds of job end in
 * checkJob, which alone clears the reachable flag; from then on read answers empty and write does
 * nothing. Writes are counted, so that waitForWrites can hold its caller until none is left or the
 * time is up.
 */
#include "profilepasswordstore_p.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QLoggingCategory>
#include <QPointer>
#include <QTimer>

#include <qt5keychain/keychain.h>

namespace OrvoControl {

namespace {

Q_LOGGING_CATEGORY(lcPasswordStore, "valkorn.profile.password")

} // namespace

ProfilePasswordStore::ProfilePasswordStore(QObject *parent)
    : QObject{parent}
{}

QString ProfilePasswordStore::serviceName()
{
    return QCoreApplication::organizationName() + QLatin1Char('/') + QCoreApplication::applicationName()
         + QStringLiteral("/profile");
}

bool ProfilePasswordStore::checkJob(const QKeychain::Job *job, const char *operation)
{
    // A missing entry is no failure: reading before anything was stored, or deleting what is not
    // there, says nothing against the store.
    if (job->error() == QKeychain::NoError || job->error() == QKeychain::EntryNotFound)
        return true;
    if (m_reachable) {
        qCWarning(lcPasswordStore, "Could not %s the password in the system's secret store (%ls); it is kept in "
                                   "memory only from now on",
                  operation, qUtf16Printable(job->errorString()));
        m_reachable = false;
        // Set before the signal, because its receivers read problem() for their message.
        m_problem = job->errorString();
        emit becameUnreachable();
    }
    return false;
}

// The jobs have no parent: the secret service may answer after the store is gone, and they
// delete themselves when they have finished.
void ProfilePasswordStore::read(ReadCallback callback)
{
    if (!m_reachable) {
        // Queued, so the callback does not run inside read().
        QMetaObject::invokeMethod(this, [callback = std::move(callback)] { callback({}); }, Qt::QueuedConnection);
        return;
    }
    const auto job = new QKeychain::ReadPasswordJob{serviceName()};
    job->setKey(key());
    connect(job, &QKeychain::Job::finished, this, [this, callback = std::move(callback)](QKeychain::Job *finished) {
        QString password;
        // checkJob lets a missing entry pass as well, hence the second test; the password then
        // stays empty.
        if (checkJob(finished, "read") && finished->error() == QKeychain::NoError)
            password = static_cast<QKeychain::ReadPasswordJob *>(finished)->textData();
        callback(password);
    });
    job->start();
}

void ProfilePasswordStore::write(const QString &password)
{
    if (!m_reachable)
        return;
    QKeychain::Job *job = nullptr;
    if (password.isEmpty()) {
        job = new QKeychain::DeletePasswordJob{serviceName()};
    } else {
        const auto writeJob = new QKeychain::WritePasswordJob{serviceName()};
        writeJob->setTextData(password);
        job = writeJob;
    }
    job->setKey(key());
    ++m_pendingWrites;
    connect(job, &QKeychain::Job::finished, this, [this](QKeychain::Job *finished) {
        checkJob(finished, "store");
        if (--m_pendingWrites == 0)
            emit writesEnded();
    });
    job->start();
}

void ProfilePasswordStore::waitForWrites(int timeoutMs)
{
    // With nothing pending no writesEnded would come, and the loop would run for the whole
    // timeout.
    if (m_pendingWrites == 0)
        return;
    QEventLoop loop;
    connect(this, &ProfilePasswordStore::writesEnded, &loop, &QEventLoop::quit);
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
    if (m_pendingWrites > 0)
        qCWarning(lcPasswordStore, "The password may not have reached the system's secret store before the end");
}

} // namespace OrvoControl
