#pragma once

#include "canlib.h"

#include <QByteArray>
#include <QJsonObject>
#include <QMutex>
#include <QObject>
#include <QSet>
#include <QSharedPointer>
#include <QWaitCondition>

#include <deque>

class QTcpSocket;

namespace ValkornDts::Proxy {

// A frame that the proxy server pushed.
struct ReceivedFrame
{
    long id = 0;
    QByteArray data;
    unsigned int flag = 0;
    unsigned long rawTime = 0;
};

// Client of a CAN proxy server: one JSON object per line over TCP. Calls go to the server
// and wait for the answer with the same serial; frames that the server pushes are kept for
// the CANlib reads.
// Threads: lives with its socket in a thread of its own; calls and reads come from any
// thread (tester thread, CAN receive thread, GUI thread).
class CanProxy : public QObject
{
    Q_OBJECT

public:
    // At least as many frames as the tester library's receive FIFO holds.
    static constexpr int ReceivedCapacity = 128;
    static constexpr int CallTimeoutMs = 10000;
    // A peer that sends no line end is not a proxy server; its bytes are not kept for ever.
    static constexpr qint64 MaxLineBytes = 64 * 1024;

    explicit CanProxy(QTcpSocket *socket, QObject *parent = nullptr);

    // The answer object of the call, empty when none came within CallTimeoutMs.
    QJsonObject callAndWait(const QString &method, const QJsonObject &arguments);

    bool takeFrame(ReceivedFrame *frame);
    // Waits until a frame is held; timeoutMs < 0 waits without limit. True when one is.
    bool waitForFrame(long timeoutMs);
    quint64 droppedFrames() const;
    qint64 millisecondsSinceStart() const;
    void setNotifyCallback(kvCallback_t callback, void *context, unsigned int flags);
    bool isConnected() const;

    // Closes the connection; in the proxy's thread.
    void shutdown();

signals:
    void requestWrite(const QJsonObject &request);
    void messageReceived(const QJsonObject &message);
    void callFinished(const QJsonObject &response);
    void eventReceived(const QJsonObject &event);

private:
    void writeRequest(const QJsonObject &request);
    void readLines();
    void dropOverlongLine();
    void pushFrame(const QJsonObject &message);
    void finishCall(const QJsonObject &response);
    QJsonObject waitInOwnThread(int serial);

    QTcpSocket *m_socket;
    qint64 m_baseTime;

    mutable QMutex m_receivedMessagesMutex;
    QWaitCondition m_frameArrived;
    std::deque<ReceivedFrame> m_receivedMessages;
    quint64 m_dropped = 0;

    QMutex m_callsMutex;
    QWaitCondition m_callAnswered;
    QSet<int> m_waitingSerials;
    QHash<int, QJsonObject> m_answers;

    QMutex m_notifyMutex;
    struct
    {
        kvCallback_t callback = nullptr;
        void *context = nullptr;
        unsigned int flags = 0;
    } m_notify;
};

// The proxy named by QVV_CANPROXY, connected on the first call in the process; null when
// none is configured or it could not be reached. The outcome holds for the whole process.
QSharedPointer<CanProxy> instance();

// The CANlib replacements: one channel 0 with handle 0.
void canInitializeLibrary();
canStatus canUnloadLibrary();
canStatus canGetNumberOfChannels(int *channelCount);
unsigned int canGetVersionEx(unsigned int itemCode);
canStatus canGetChannelData(int channel, int item, void *buffer, size_t bufsize);
canStatus canSetAcceptanceFilter(canHandle hnd, unsigned int code, unsigned int mask,
                                 int is_extended);
canStatus canIoCtl(canHandle hnd, unsigned int func, void *buf, unsigned int buflen);
canHandle canOpenChannel(int channel, int flags);
canStatus canSetBusParams(canHandle hnd, long freq, unsigned int tseg1, unsigned int tseg2,
                          unsigned int sjw, unsigned int noSamp, unsigned int syncmode);
canStatus canBusOn(canHandle hnd);
canStatus canBusOff(canHandle hnd);
canStatus canResetBus(canHandle hnd);
canStatus canClose(canHandle hnd);
canStatus canWrite(canHandle hnd, long id, void *msg, unsigned int dlc, unsigned int flag);
canStatus canWriteSync(canHandle hnd, unsigned long timeout);
canStatus canRead(canHandle hnd, long *id, void *msg, unsigned int *dlc, unsigned int *flag,
                  unsigned long *time);
canStatus canReadWait(canHandle hnd, long *id, void *msg, unsigned int *dlc, unsigned int *flag,
                      unsigned long *time, unsigned long timeout);
canStatus kvReadTimer(canHandle hnd, unsigned int *time);
canStatus kvSetNotifyCallback(canHandle hnd, kvCallback_t callback, void *context,
                              unsigned int notifyFlags);

} // namespace ValkornDts::Proxy
