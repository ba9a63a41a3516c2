/*
 * Turns line ends on standard input into lineRead signals, from a notifier that calls
 * readAvailable() when there is input.
 */
#include "stdinmonitor.h"

#include <QSocketNotifier>

#include <cerrno>
#include <unistd.h>

StdinMonitor::StdinMonitor(QObject *parent)
    : QObject{parent}
{}

bool StdinMonitor::start()
{
    m_notifier = new QSocketNotifier{STDIN_FILENO, QSocketNotifier::Read, this};
    connect(m_notifier, &QSocketNotifier::activated, this, &StdinMonitor::readAvailable);
    return m_notifier->isEnabled();
}

void StdinMonitor::readAvailable()
{
    char buffer[256];
    const ssize_t count = ::read(STDIN_FILENO, buffer, sizeof buffer);
    if (count < 0 && (errno == EINTR || errno == EAGAIN))
        return;
    if (count <= 0) {
        // At end of input the descriptor stays readable, so an enabled notifier would fire without
        // pause.
        m_notifier->setEnabled(false);
        return;
    }
    for (ssize_t i = 0; i < count; ++i) {
        if (buffer[i] == '\n')
            emit lineRead();
    }
}
