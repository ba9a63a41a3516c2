#pragma once

#include <QObject>

class QSocketNotifier;

// Watches standard input for heartbeat lines: lineRead for every line end. End of input
// (or an input that cannot be read) ends the watching.
// Threads: the main thread; reads only when the event loop says bytes are there, so it
// never blocks the loop and needs no thread to be torn down at the end.
class StdinMonitor : public QObject
{
    Q_OBJECT

public:
    explicit StdinMonitor(QObject *parent = nullptr);

    bool start();

signals:
    void lineRead();

private:
    void readAvailable();

    QSocketNotifier *m_notifier = nullptr;
};
