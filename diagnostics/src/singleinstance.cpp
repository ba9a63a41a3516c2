#include "singleinstance.h"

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
// A local socket's path has room for 107 bytes.
constexpr int SocketPathLimit = 100;
constexpr int RetryPauseMs = 100;

// The same for every start that shares the program's data folder, that is the home.
QString instanceName()
{
    const QFileInfo data{QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)};
    const auto digest = QCryptographicHash::hash(QDir::cleanPath(data.absoluteFilePath()).toUtf8(),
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
    m_lock = std::make_unique<QLockFile>(folder.filePath(name + QStringLiteral(".lock")));
    // Held for the whole run: only an owner that has ended leaves it stale, never its age.
    m_lock->setStaleLockTime(0);
    // The first of these folders whose path leaves room for the socket's name; the name alone
    // tells homes apart.
    const auto socketName = name + QStringLiteral(".socket");
    for (const auto &candidate : {folder, QDir{QDir::tempPath()}, QDir{QStringLiteral("/tmp")}}) {
        m_socketPath = candidate.filePath(socketName);
        if (QFile::encodeName(m_socketPath).size() <= SocketPathLimit)
            break;
    }
    connect(&m_server, &QLocalServer::newConnection, this, &SingleInstance::answer);
}

SingleInstance::~SingleInstance()
{
    m_server.close();
}

SingleInstance::Role SingleInstance::claim(int limitMs)
{
    const QDeadlineTimer deadline{limitMs};
    for (;;) {
        if (m_lock->tryLock(0)) {
            // A copy that ended without a word may have left its socket behind.
            QLocalServer::removeServer(m_socketPath);
            m_server.setSocketOptions(QLocalServer::UserAccessOption);
            if (!m_server.listen(m_socketPath)) {
                qCWarning(lcInstance, "Cannot listen for later starts at %ls: %ls", qUtf16Printable(m_socketPath),
                          qUtf16Printable(m_server.errorString()));
            }
            return First;
        }
        if (m_lock->error() != QLockFile::LockFailedError) {
            qCWarning(lcInstance, "Cannot tell whether the program runs already (lock error %d); starting",
                      int(m_lock->error()));
            return First;
        }

        QLocalSocket socket;
        socket.connectToServer(m_socketPath);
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
