#pragma once

#include "dtsinterface.h"

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QWaitCondition>

// One callback of the tester library as the test host saw it.
struct HostEvent
{
    HostEvent(QString name = {}, QByteArray data = {}, int first = 0, int second = 0)
        : name{std::move(name)}, data{std::move(data)}, first{first}, second{second}
    {}

    QString name; // the callback's name without its prefix, e.g. "ReadDataByIdentifier"
    QByteArray data;
    int first;
    int second;

    bool isValid() const { return !name.isEmpty(); }
};

// The host of the tester library in the tests: a complete callback table that records
// every call, and the byte-stream link on a pseudo-terminal.
// Threads: callbacks come from the tester thread; the test reads from its own thread.
class DtsTestHost
{
public:
    static DtsTestHost &instance();

    DtsCallbacks *callbacks();

    // The pseudo-terminal btInit opens; empty: btInit fails.
    void setSerialPort(const QString &path);
    void setOrvo3(bool orvo3);
    // Largest chunk btReceive hands over.
    void setReceiveChunk(int bytes);
    // While held, btReceive waits inside (after recording "ReceiveHeld") instead of reading.
    void holdReceive(bool hold);
    // Each btReceive first waits this long, as a busy client thread does.
    void setReceiveDelay(int ms);

    void clear();
    // The first recorded call of that name not yet taken, waiting up to timeoutMs.
    HostEvent waitFor(const QString &name, int timeoutMs = 20000);
    QList<HostEvent> events();
    QStringList logLines();
    bool logged(const QString &text);
    QList<MultiplexerMessage> sentMessages();

    void record(const HostEvent &event);
    void log(const QString &line);
    void recordSent(const MultiplexerMessage &message);
    int openPort();
    void closePort();
    int send(const BluetoothData *chunk);
    int receive(BluetoothData *chunk);

private:
    QMutex m_mutex;
    QWaitCondition m_changed;
    QList<HostEvent> m_events;
    QStringList m_log;
    QList<MultiplexerMessage> m_sent;
    QString m_serialPort;
    int m_fd = -1;
    int m_receiveChunk = 64;
    bool m_receiveHeld = false;
    int m_receiveDelayMs = 0;
    QWaitCondition m_receiveReleased;
};
