/*
 * Replaces CANlib calls with JSON lines exchanged over TCP with a proxy named in an environment
 * variable. The socket lives in a thread of its own; callers post a request there and sleep until
 * the response with the same serial arrives or time runs out. Received frames go into a bounded
 * queue that canRead empties, and a registered callback is told of them. The first use of
 * instance() makes the connection, and its result, even a failed one, is kept for the rest of the
 * process.
 */
#include "canproxy.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QMetaObject>
#include <QTcpSocket>
#include <QThread>
#include <QUrl>

#include <atomic>
#include <cstring>

namespace ValkornDts::Proxy {

namespace {

Q_LOGGING_CATEGORY(lcProxy, "valkorn.dts.proxyclient", QtInfoMsg)

constexpr auto ProxyVariable = "QVV_CANPROXY";
constexpr quint16 DefaultPort = 6780;
constexpr int ConnectTimeoutMs = 30000;
// Reported when a response has no usable status or version, which includes the empty object left
// by a timeout or a closed connection.
constexpr int MissingAnswer = -30;
constexpr long NoLimit = -1;

// Incremented before use, so the first call gets 1. A response without a serial reads as 0 and
// therefore matches no call.
std::atomic<int> s_serial{0};

// The thread the proxy lives in, and the proxy; ended before the process ends.
struct ProxyHome
{
    QThread thread;
    QObject context;
    QSharedPointer<CanProxy> proxy;

    ProxyHome()
    {
        thread.setObjectName(QStringLiteral("canproxy"));
        // Functions invoked on this object run in the proxy's thread, because Qt delivers queued
        // calls in the thread an object belongs to.
        context.moveToThread(&thread);
    }

    ~ProxyHome()
    {
        // A blocking call into a thread that is not running would never return.
        if (!thread.isRunning())
            return;
        if (proxy) {
            CanProxy *raw = proxy.data();
            QMetaObject::invokeMethod(&context, [raw] { raw->shutdown(); },
                                      Qt::BlockingQueuedConnection);
        }
        // The socket is closed in its own thread before the event loop is told to quit. The wait
        // is needed because a QThread must not be destroyed while it still runs.
        thread.quit();
        thread.wait();
    }
};

ProxyHome &home()
{
    static ProxyHome home;
    return home;
}

// Runs function in the proxy's thread and returns when it is done.
template<typename Function>
void inProxyThread(Function function)
{
    ProxyHome &proxyHome = home();
    if (!proxyHome.thread.isRunning())
        proxyHome.thread.start();
    // Must not be reached from the proxy's thread itself: a blocking queued call to the own thread
    // deadlocks. A call posted just after the start waits until the event loop runs.
    QMetaObject::invokeMethod(&proxyHome.context, function, Qt::BlockingQueuedConnection);
}

QSharedPointer<CanProxy> connectProxy()
{
    const QByteArray value = qgetenv(ProxyVariable);
    if (value.isEmpty())
        return {};
    const QUrl url(QStringLiteral("canproxy://") + QString::fromLocal8Bit(value));
    if (url.isEmpty())
        return {};
    // Only a literal IP address is accepted. QHostAddress does not look names up, so a host name
    // ends in the warning below.
    const QHostAddress host(url.host());
    if (host.isNull()) {
        qCWarning(lcProxy, "Cannot resolve %s: %ls", ProxyVariable,
                  qUtf16Printable(QString::fromLocal8Bit(value)));
        return {};
    }
    // The proxy may carry writes to a vehicle: one elsewhere on the network is used because
    // the user named it, and the log says so.
    if (!host.isLoopback())
        qCWarning(lcProxy, "The CAN proxy %ls is not on this computer: CAN frames, writes "
                           "to the control unit among them, travel over the network",
                  qUtf16Printable(url.toDisplayString()));
    qCInfo(lcProxy, "Connecting to %ls", qUtf16Printable(url.toDisplayString()));
    // port(0) gives 0 when the variable names no port, and 6780 is used then.
    const quint16 port = url.port(0) > 0 ? quint16(url.port()) : DefaultPort;

    QSharedPointer<CanProxy> proxy;
    inProxyThread([&] {
        // Created inside the proxy's thread, since a socket has to be used in the thread it
        // belongs to. The caller is blocked meanwhile, for up to 30 seconds if nothing answers.
        auto *socket = new QTcpSocket;
        socket->connectToHost(host, port, QIODevice::ReadWrite);
        if (!socket->waitForConnected(ConnectTimeoutMs)) {
            qCWarning(lcProxy, "Could not connect to %ls: %ls",
                      qUtf16Printable(url.toDisplayString()), qUtf16Printable(socket->errorString()));
            delete socket;
            return;
        }
        // The last reference may be released in another thread; deleteLater leaves the deletion to
        // the proxy's own event loop.
        proxy.reset(new CanProxy(socket), &QObject::deleteLater);
    });
    // This second reference lets the destructor of ProxyHome shut the connection down at process
    // end.
    home().proxy = proxy;
    return proxy;
}

long frameFieldToInteger(const QJsonObject &object, const char *key, double missing = 0)
{
    return long(object.value(QLatin1String(key)).toDouble(missing));
}

} // namespace

CanProxy::CanProxy(QTcpSocket *socket, QObject *parent)
    : QObject{parent}
    , m_socket{socket}
    , m_baseTime{QDateTime::currentMSecsSinceEpoch()}
{
    m_socket->setParent(this);
    connect(m_socket, &QTcpSocket::readyRead, this, &CanProxy::readLines);
    // Queued, so that a request emitted in a caller's thread is written in the thread that owns
    // the socket.
    connect(this, &CanProxy::requestWrite, this, &CanProxy::writeRequest, Qt::QueuedConnection);
}

bool CanProxy::isConnected() const
{
    return m_socket && m_socket->state() == QAbstractSocket::ConnectedState;
}

void CanProxy::shutdown()
{
    if (!m_socket)
        return;
    m_socket->disconnectFromHost();
    delete m_socket;
    // Cleared before the wake-ups, because the woken waiters test the pointer to decide whether to
    // give up. A second shutdown returns at once for the same reason.
    m_socket = nullptr;
    m_callAnswered.wakeAll();
    m_frameArrived.wakeAll();
}

void CanProxy::writeRequest(const QJsonObject &request)
{
    if (!m_socket)
        return;
    // Compact JSON contains no raw line break, so the newline marks the end of exactly one
    // request.
    m_socket->write(QJsonDocument(request).toJson(QJsonDocument::Compact) + '\n');
    m_socket->flush();
}

void CanProxy::readLines()
{
    // The socket is tested on every round, since handling a line can lead to it being closed and
    // cleared.
    while (m_socket && m_socket->canReadLine()) {
        // At most MaxLineBytes and the line end.
        const QByteArray line = m_socket->readLine(MaxLineBytes + 2);
        if (!line.endsWith('\n')) {
            dropOverlongLine();
            return;
        }
        // A line that is not valid JSON yields an empty object, matches none of the branches and
        // is ignored.
        const QJsonObject object = QJsonDocument::fromJson(line).object();
        if (object.value(QLatin1String("received")).isObject())
            pushFrame(object.value(QLatin1String("received")).toObject());
        else if (object.value(QLatin1String("response")).isObject())
            finishCall(object.value(QLatin1String("response")).toObject());
        else if (object.value(QLatin1String("event")).isObject())
            emit eventReceived(object.value(QLatin1String("event")).toObject());
    }
    // A line still without its end is refused as soon as it passes the limit, so the peer cannot
    // make the buffer grow without bound.
    if (m_socket && m_socket->bytesAvailable() > MaxLineBytes)
        dropOverlongLine();
}

void CanProxy::dropOverlongLine()
{
    // The peer is logged before the abort, which clears its address and port.
    qCCritical(lcProxy, "The CAN proxy %ls:%u sent a line longer than %lld bytes; closing the connection",
               qUtf16Printable(m_socket->peerAddress().toString()), m_socket->peerPort(), MaxLineBytes);
    // This may run inside the socket's own signal: it goes once control is back in the loop.
    m_socket->abort();
    m_socket->deleteLater();
    m_socket = nullptr;
    m_callAnswered.wakeAll();
    m_frameArrived.wakeAll();
}

void CanProxy::pushFrame(const QJsonObject &message)
{
    ReceivedFrame frame;
    frame.id = frameFieldToInteger(message, "id");
    // Cut to eight bytes, which canRead relies on: it copies the whole array into the caller's
    // buffer without another check.
    frame.data = QByteArray::fromHex(message.value(QLatin1String("data")).toString().toLatin1()).left(8);
    frame.flag = unsigned(frameFieldToInteger(message, "flag"));
    frame.rawTime = (unsigned long)frameFieldToInteger(message, "rawtime");

    // The callback set when the frame arrived is the one told of it, even when a reader
    // takes the frame and changes the callback before this thread gets to the call.
    m_notifyMutex.lock();
    const auto notify = m_notify;
    m_notifyMutex.unlock();

    quint64 dropped = 0;
    {
        // Started before the lock is requested, so the logged time includes waiting for it.
        QElapsedTimer held;
        held.start();
        qCDebug(lcProxy, "%s starting", "push(message)");
        QMutexLocker locker(&m_receivedMessagesMutex);
        // When the queue is full the oldest frame gives way, so readers get the most recent
        // traffic.
        if (int(m_receivedMessages.size()) >= ReceivedCapacity) {
            m_receivedMessages.pop_front();
            dropped = ++m_dropped;
        }
        m_receivedMessages.push_back(frame);
        m_frameArrived.wakeAll();
        qCDebug(lcProxy, "%s finished (%lld ns)", "push(message)", held.nsecsElapsed());
    }
    if (dropped == 1 || (dropped > 0 && dropped % ReceivedCapacity == 0))
        qCWarning(lcProxy, "Received frames not read in time: %llu dropped so far", dropped);
    emit messageReceived(message);
    // Called in the proxy's thread with no lock held, so the callback may itself read frames,
    // write or set another callback without deadlocking.
    if (notify.callback && (notify.flags & canNOTIFY_RX))
        notify.callback(0, notify.context, canEVENT_RX);
}

void CanProxy::finishCall(const QJsonObject &response)
{
    const int serial = response.value(QLatin1String("serial")).toInt(0);
    {
        QMutexLocker locker(&m_callsMutex);
        // An answer is kept only while someone waits for it; otherwise answers arriving after a
        // timeout would pile up in m_answers.
        if (m_waitingSerials.contains(serial)) {
            m_answers.insert(serial, response);
            m_callAnswered.wakeAll();
        }
    }
    emit callFinished(response);
}

// Used when the caller is the proxy's thread, for instance inside a notify callback. The event
// loop cannot deliver data then, so the socket is read here directly. The lock is released before
// readLines, because finishCall takes the same one.
QJsonObject CanProxy::waitInOwnThread(int serial)
{
    QDeadlineTimer deadline(CallTimeoutMs);
    while (m_socket && !deadline.hasExpired()) {
        {
            QMutexLocker locker(&m_callsMutex);
            if (m_answers.contains(serial))
                return m_answers.take(serial);
        }
        if (!m_socket->waitForReadyRead(int(deadline.remainingTime())))
            break;
        readLines();
    }
    QMutexLocker locker(&m_callsMutex);
    // A last look after the loop; without an answer this returns an empty object.
    return m_answers.take(serial);
}

QJsonObject CanProxy::callAndWait(const QString &method, const QJsonObject &arguments)
{
    const int serial = ++s_serial;
    const QJsonObject request{{QStringLiteral("call"),
                               QJsonObject{{QStringLiteral("serial"), serial},
                                           {QStringLiteral("method"), method},
                                           {QStringLiteral("arguments"), arguments}}}};
    {
        QMutexLocker locker(&m_callsMutex);
        // Registered before the request is sent, because finishCall would discard a quick answer
        // to an unknown serial.
        m_waitingSerials.insert(serial);
    }
    QJsonObject answer;
    // Sleeping on the condition in the proxy's thread would stop the very thread that has to read
    // the answer.
    if (QThread::currentThread() == thread()) {
        writeRequest(request);
        answer = waitInOwnThread(serial);
    } else {
        emit requestWrite(request);
        QMutexLocker locker(&m_callsMutex);
        QDeadlineTimer deadline(CallTimeoutMs);
        // The answer may have arrived before the lock was taken, so it is looked for before each
        // wait. The loop also covers wake-ups meant for other callers.
        while (!m_answers.contains(serial) && m_socket
               && m_callAnswered.wait(&m_callsMutex, deadline)) {
        }
        answer = m_answers.take(serial);
    }
    QMutexLocker locker(&m_callsMutex);
    // From here on a late answer is ignored. One that slipped in between the take and this lock is
    // removed as well.
    m_waitingSerials.remove(serial);
    m_answers.remove(serial);
    return answer;
}

bool CanProxy::takeFrame(ReceivedFrame *frame)
{
    QElapsedTimer held;
    held.start();
    qCDebug(lcProxy, "%s starting", "pop(message)");
    QMutexLocker locker(&m_receivedMessagesMutex);
    if (m_receivedMessages.empty())
        return false;
    *frame = m_receivedMessages.front();
    m_receivedMessages.pop_front();
    qCDebug(lcProxy, "%s finished (%lld ns)", "pop(message)", held.nsecsElapsed());
    return true;
}

// Only reports that a frame is there and does not take it, so another reader may still get it
// first. A negative timeout waits until a frame arrives or the connection closes.
bool CanProxy::waitForFrame(long timeoutMs)
{
    QMutexLocker locker(&m_receivedMessagesMutex);
    QDeadlineTimer deadline = timeoutMs < 0 ? QDeadlineTimer(QDeadlineTimer::Forever)
                                            : QDeadlineTimer(timeoutMs);
    while (m_receivedMessages.empty() && m_socket) {
        if (!m_frameArrived.wait(&m_receivedMessagesMutex, deadline))
            break;
    }
    return !m_receivedMessages.empty();
}

quint64 CanProxy::droppedFrames() const
{
    QMutexLocker locker(&m_receivedMessagesMutex);
    return m_dropped;
}

qint64 CanProxy::millisecondsSinceStart() const
{
    return QDateTime::currentMSecsSinceEpoch() - m_baseTime;
}

void CanProxy::setNotifyCallback(kvCallback_t callback, void *context, unsigned int flags)
{
    // The three fields change together, so pushFrame cannot copy a callback with the context of
    // another one.
    QMutexLocker locker(&m_notifyMutex);
    m_notify.callback = callback;
    m_notify.context = context;
    m_notify.flags = flags;
}

QSharedPointer<CanProxy> instance()
{
    // The language lets one thread initialise this while others wait. A failed attempt stays a
    // null pointer and is not repeated.
    static const QSharedPointer<CanProxy> proxy = connectProxy();
    return proxy;
}

// CANlib replacements ---------------------------------------------------------------

void canInitializeLibrary()
{
}

canStatus canUnloadLibrary()
{
    return canOK;
}

canStatus canGetNumberOfChannels(int *channelCount)
{
    if (!channelCount)
        return canERR_PARAM;
    *channelCount = 1;
    return canOK;
}

unsigned int canGetVersionEx(unsigned int itemCode)
{
    const auto proxy = instance();
    if (!proxy)
        return unsigned(canERR_NOTINITIALIZED);
    const QJsonObject answer = proxy->callAndWait(QStringLiteral("version"),
                                                  {{QStringLiteral("id"), double(itemCode)}});
    // Negative codes are returned as unsigned, so −30 comes out as 4294967266.
    return unsigned(frameFieldToInteger(answer, "version", MissingAnswer));
}

canStatus canGetChannelData(int channel, int item, void *buffer, size_t bufsize)
{
    if (channel != 0)
        return canERR_NOTFOUND;
    const auto proxy = instance();
    if (!proxy)
        return canERR_NOTINITIALIZED;
    const QJsonObject answer = proxy->callAndWait(
        QStringLiteral("channel-data"),
        {{QStringLiteral("id"), item}, {QStringLiteral("length"), double(bufsize)}});
    const auto status = canStatus(frameFieldToInteger(answer, "status", MissingAnswer));
    if (status == canOK && buffer) {
        const QByteArray data = QByteArray::fromHex(answer.value(QLatin1String("data")).toString().toLatin1());
        // The smaller size wins: extra data is cut off, and with less data the rest of the buffer
        // keeps its old content.
        std::memcpy(buffer, data.constData(), qMin(size_t(data.size()), bufsize));
    }
    return status;
}

// Handle 0 is the only valid one, as canOpenChannel succeeds for channel 0 alone. The functions
// that return just this check send nothing to the proxy, so filters and bus parameters given here
// have no effect on it.
static canStatus acceptHandleZero(canHandle hnd)
{
    return hnd == 0 ? canOK : canERR_INVHANDLE;
}

canStatus canSetAcceptanceFilter(canHandle hnd, unsigned int, unsigned int, int)
{
    return acceptHandleZero(hnd);
}

canStatus canIoCtl(canHandle, unsigned int, void *, unsigned int)
{
    return canOK;
}

canHandle canOpenChannel(int channel, int)
{
    return channel == 0 ? 0 : canERR_NOTFOUND;
}

canStatus canSetBusParams(canHandle hnd, long, unsigned int, unsigned int, unsigned int,
                          unsigned int, unsigned int)
{
    return acceptHandleZero(hnd);
}

canStatus canBusOn(canHandle hnd)
{
    return acceptHandleZero(hnd);
}

canStatus canBusOff(canHandle hnd)
{
    return acceptHandleZero(hnd);
}

canStatus canResetBus(canHandle hnd)
{
    return acceptHandleZero(hnd);
}

canStatus canClose(canHandle hnd)
{
    return acceptHandleZero(hnd);
}

canStatus canWrite(canHandle hnd, long id, void *msg, unsigned int dlc, unsigned int flag)
{
    if (hnd != 0)
        return canERR_INVHANDLE;
    const auto proxy = instance();
    if (!proxy)
        return canERR_NOTINITIALIZED;
    // At most eight bytes are sent even if dlc is larger, and a null msg gives an empty frame.
    const QByteArray data(static_cast<const char *>(msg), msg ? int(qMin(dlc, 8u)) : 0);
    const QJsonObject answer = proxy->callAndWait(
        QStringLiteral("write"), {{QStringLiteral("id"), double(id)},
                                  {QStringLiteral("data"), QString::fromLatin1(data.toHex())},
                                  {QStringLiteral("flag"), double(flag)}});
    return canStatus(frameFieldToInteger(answer, "status", MissingAnswer));
}

// canWrite returns only after the proxy's answer or the timeout, so there is no backlog to wait
// for here.
canStatus canWriteSync(canHandle hnd, unsigned long)
{
    return acceptHandleZero(hnd);
}

canStatus canRead(canHandle hnd, long *id, void *msg, unsigned int *dlc, unsigned int *flag,
                  unsigned long *time)
{
    if (hnd != 0)
        return canERR_INVHANDLE;
    const auto proxy = instance();
    if (!proxy)
        return canERR_NOTINITIALIZED;
    ReceivedFrame frame;
    // Does not wait. The frame leaves the queue even if the caller passes null for some results;
    // msg, when given, needs room for eight bytes.
    if (!proxy->takeFrame(&frame))
        return canERR_NOMSG;
    if (id)
        *id = frame.id;
    if (msg)
        std::memcpy(msg, frame.data.constData(), size_t(frame.data.size()));
    if (dlc)
        *dlc = unsigned(frame.data.size());
    if (flag)
        *flag = frame.flag;
    if (time)
        *time = frame.rawTime;
    return canOK;
}

canStatus canReadWait(canHandle hnd, long *id, void *msg, unsigned int *dlc, unsigned int *flag,
                      unsigned long *time, unsigned long timeout)
{
    const canStatus status = canRead(hnd, id, msg, dlc, flag, time);
    if (status != canERR_NOMSG || timeout == 0)
        return status;
    // instance() is not null here, because canRead reports canERR_NOMSG only when a proxy exists.
    // A timeout of 0xFFFFFFFF or more becomes −1 and waits without limit.
    instance()->waitForFrame(timeout >= 0xFFFFFFFFul ? NoLimit : long(timeout));
    // The second read decides the result: it is canERR_NOMSG again if time ran out or another
    // reader was faster.
    return canRead(hnd, id, msg, dlc, flag, time);
}

// Milliseconds since the proxy object was created, worked out locally without a request. The
// 32-bit value wraps after about 49.7 days.
canStatus kvReadTimer(canHandle hnd, unsigned int *time)
{
    if (hnd != 0)
        return canERR_INVHANDLE;
    if (!time)
        return canERR_PARAM;
    const auto proxy = instance();
    if (!proxy)
        return canERR_NOTINITIALIZED;
    *time = unsigned(proxy->millisecondsSinceStart());
    return canOK;
}

canStatus kvSetNotifyCallback(canHandle hnd, kvCallback_t callback, void *context,
                              unsigned int notifyFlags)
{
    if (hnd != 0)
        return canERR_INVHANDLE;
    const auto proxy = instance();
    if (!proxy)
        return canERR_NOTINITIALIZED;
    // There is one callback for the process: a new one replaces the old, and null turns
    // notification off.
    proxy->setNotifyCallback(callback, context, notifyFlags);
    return canOK;
}

} // namespace ValkornDts::Proxy
