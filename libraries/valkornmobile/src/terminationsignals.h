#pragma once

#include "valkornmobile_global.h"

#include <QObject>

class QSocketNotifier;

namespace ValkornMobile {

// The system's requests to end the program (SIGTERM at a logout, a shutdown or from a service
// manager, SIGHUP when its terminal goes, SIGINT from Ctrl+C) end it as its close button does:
// the event loop quits and everything is put away on the way out (records of running
// documents, settings, queues). The handler only writes the signal's number to a socket
// that the event loop reads; a second request while the program ends takes the system's
// own action. One at a time in a process; lives in the GUI thread.
class VALKORNMOBILE_EXPORT TerminationSignals : public QObject
{
    Q_OBJECT

public:
    explicit TerminationSignals(QObject *parent = nullptr);
    ~TerminationSignals() override;

    // Whether the handlers are in place.
    bool isInstalled() const { return m_notifier != nullptr; }

signals:
    // The program is asked to end; the event loop quits right after.
    void requested(int signal);

private:
    void receive();

    QSocketNotifier *m_notifier = nullptr;
};

} // namespace ValkornMobile
