#include "singleinstance.h"

#include "localfile.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QLoggingCategory>
#include <QPointer>
#include <QStandardPaths>
#include <QThread>

#include <algorithm>

namespace Diagnostics::Desktop {

namespace {

Q_LOGGING_CATEGORY(lcInstance, "valkorn.desktop.instance")

const QByteArray RaiseRequest = QByteArrayLiteral("raise\n");
const QByteArray RaisedAnswer = QByteArrayLiteral("raised\n");
// Noted in place of the socket's path by a copy that cannot listen, with the reason.
const QByteArray UnreachableNote = QByteArrayLiteral("unreachable: ");
// A local socket's path has room for 107 bytes.
constexpr int SocketPathLimit = 100;
constexpr int RetryPauseMs = 100;

// What the user is told of the lock and the note of the running copy's socket, both beside
// the program's data (with its log), whatever runtime folder a start has.
const ValkornMobile::KeptFile &LockFile = ValkornMobile::LocalFile::keep(
        {"instance.lock", ValkornMobile::KeptFile::Data, "Diagnostics::Desktop::SingleInstance",
         QT_TRANSLATE_NOOP("Diagnostics::Desktop::SingleInstance", "the mark of the program running on this home")});
const char *const LockConsequence =
        QT_TRANSLATE_NOOP("Diagnostics::Desktop::SingleInstance",
                          "Whether the program already runs on this home cannot be told, so a second copy could run "
                          "beside this one and write the same settings and log.");
const ValkornMobile::KeptFile &SocketNoteFile = ValkornMobile::LocalFile::keep(
        {"instance.socket", ValkornMobile::KeptFile::Data, "Diagnostics::Desktop::SingleInstance",
         QT_TRANSLATE_NOOP("Diagnostics::Desktop::SingleInstance",
                           "where a later start finds the program running on this home"),
         nullptr, 4096});

QDir dataFolder()
{
    return QDir{QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)};
}

// Tells homes apart where the socket lies in a folder they share.
QString instanceName()
{
    const auto digest = QCryptographicHash::hash(QDir::cleanPath(dataFolder().absolutePath()).toUtf8(),
                                                 QCryptographicHash::Sha256);
    return QStringLiteral("valkorn-vavudurovavavadoze-") + QString::fromLatin1(digest.toHex().left(16));
}

QDir runtimeFolder()
{
    const auto runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return QDir{runtime.isEmpty() ? QDir::tempPath() : runtime};
}

} // namespace

SingleInstance::SingleInstance(QObject *parent)
    : QObject{parent}
{
    const auto name = instanceName();
    const auto folder = runtimeFolder();
    m_lockPath = dataFolder().filePath(QLatin1String{LockFile.name});
    m_lock = std::make_unique<QLockFile>(m_lockPath);
    m_socketNotePath = dataFolder().filePath(QLatin1String{SocketNoteFile.name});
    // Held for the whole run: only an owner that has ended leaves it stale, never its age.
    m_lock->setStaleLockTime(0);
    // These folders in turn, where the path leaves room for the socket's name (the name alone
    // tells homes apart): a runtime folder may be read-only.
    const QString socketName = name + QStringLiteral(".socket");
    for (const auto &candidate : {folder, QDir{QDir::tempPath()}, QDir{QStringLiteral("/tmp")}}) {
        const auto path = candidate.filePath(socketName);
        if (QFile::encodeName(path).size() <= SocketPathLimit && !m_socketPaths.contains(path))
            m_socketPaths.append(path);
    }
    m_socketPath = m_socketPaths.value(0);
    connect(&m_server, &QLocalServer::newConnection, this, &SingleInstance::answer);
}

SingleInstance::~SingleInstance()
{
    m_server.close();
}

SingleInstance::Role SingleInstance::claim(int limitMs)
{
    const QDeadlineTimer deadline{limitMs};
    dataFolder().mkpath(QStringLiteral("."));
    // Something other than a file where the note goes keeps later starts from finding this one.
    if (const auto kind = ValkornMobile::LocalFile::check(m_socketNotePath);
        kind == ValkornMobile::FileFault::NotRegularFile) {
        ValkornMobile::LocalFile::tell(lcInstance(), SocketNoteFile, m_socketNotePath, ValkornMobile::LocalFile::Writing,
                                       kind, LockConsequence);
    }
    // A pipe in its place would hold the start in the lock's read of its owner.
    if (const auto kind = ValkornMobile::LocalFile::check(m_lockPath);
        kind != ValkornMobile::FileFault::None && kind != ValkornMobile::FileFault::Missing) {
        ValkornMobile::LocalFile::tell(lcInstance(), LockFile, m_lockPath, ValkornMobile::LocalFile::Writing,
                                       kind, LockConsequence);
        return First;
    }
    for (;;) {
        if (m_lock->tryLock(0)) {
            // A later start may have another runtime folder (su, ssh): it reads where to ask,
            // or why it cannot.
            const auto note = listen() ? QFile::encodeName(m_socketPath)
                                       : UnreachableNote + m_server.errorString().toUtf8();
            if (auto fault = ValkornMobile::FileFault::None;
                !ValkornMobile::LocalFile::save(lcInstance(), SocketNoteFile, m_socketNotePath, note, &fault)) {
                ValkornMobile::LocalFile::tell(lcInstance(), SocketNoteFile, m_socketNotePath,
                                               ValkornMobile::LocalFile::Writing, fault, LockConsequence);
            }
            return First;
        }
        if (m_lock->error() != QLockFile::LockFailedError) {
            // The program starts all the same, and the user hears that two copies could run.
            const auto fault = ValkornMobile::LocalFile::whyNotWritable(m_lockPath);
            qCWarning(lcInstance, "Cannot tell whether the program runs already (lock error %d: %ls); starting",
                      int(m_lock->error()), qUtf16Printable(ValkornMobile::LocalFile::logReason(fault)));
            ValkornMobile::LocalFile::tell(lcInstance(), LockFile, m_lockPath, ValkornMobile::LocalFile::Writing,
                                           fault, LockConsequence);
            return First;
        }

        // The running copy's own socket, wherever its runtime folder is; this start's as a
        // fall-back while the note is not written yet.
        const auto note = ValkornMobile::LocalFile::read(lcInstance(), SocketNoteFile, m_socketNotePath).trimmed();
        if (note.startsWith(UnreachableNote)) {
            m_unreachableReason = QString::fromUtf8(note.mid(UnreachableNote.size()));
            return Unreachable;
        }
        const auto noted = QFile::decodeName(note);
        QLocalSocket socket;
        socket.connectToServer(noted.isEmpty() ? m_socketPath : noted);
        if (socket.waitForConnected(int(std::max<qint64>(0, deadline.remainingTime())))) {
            socket.write(RaiseRequest);
            while (socket.state() == QLocalSocket::ConnectedState && !socket.canReadLine()
                   && socket.waitForReadyRead(int(std::max<qint64>(0, deadline.remainingTime())))) {
            }
            if (socket.canReadLine() && socket.readLine() == RaisedAnswer)
                return Second;
        }
        if (deadline.hasExpired())
            return Unanswered;
        // The running copy is still on its way to listening, or has just ended.
        QThread::msleep(RetryPauseMs);
    }
}

bool SingleInstance::listen()
{
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    for (const auto &path : qAsConst(m_socketPaths)) {
        // A copy that ended without a word may have left its socket behind.
        QLocalServer::removeServer(path);
        if (m_server.listen(path)) {
            m_socketPath = path;
            return true;
        }
        qCWarning(lcInstance, "Cannot listen for later starts at %ls: %ls", qUtf16Printable(path),
                  qUtf16Printable(m_server.errorString()));
    }
    return false;
}

void SingleInstance::answer()
{
    while (const auto connection = m_server.nextPendingConnection()) {
        connect(connection, &QLocalSocket::disconnected, connection, &QObject::deleteLater);
        connect(connection, &QLocalSocket::readyRead, this, [this, connection = QPointer<QLocalSocket>{connection}] {
            if (!connection)
                return;
            if (!connection->canReadLine()) {
                // Nothing but the one short request is spoken here.
                if (connection->bytesAvailable() > RaiseRequest.size())
                    connection->abort();
                return;
            }
            if (connection->readLine() != RaiseRequest) {
                connection->abort();
                return;
            }
            // Answered first: the window's owner may act on the request at once.
            connection->write(RaisedAnswer);
            connection->flush();
            connection->disconnectFromServer();
            emit raiseRequested();
        });
    }
}

} // namespace Diagnostics::Desktop
