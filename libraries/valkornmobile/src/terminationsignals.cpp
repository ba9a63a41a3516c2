#include "terminationsignals.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QSocketNotifier>

#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <iterator>

namespace ValkornMobile {

namespace {

Q_LOGGING_CATEGORY(lcTermination, "valkorn.mobile.termination")

constexpr int Signals[] = {SIGTERM, SIGHUP, SIGINT};

// The handler's only context: the end it writes to, set and cleared by the one object that
// owns the pair, and the actions it replaced.
int s_sockets[2] = {-1, -1};
struct sigaction s_previous[std::size(Signals)];

void handle(int signal)
{
    const auto saved = errno;
    const char number = char(signal);
    // A full socket already holds a request: this one adds nothing.
    [[maybe_unused]] const auto written = ::write(s_sockets[0], &number, 1);
    errno = saved;
}

} // namespace

TerminationSignals::TerminationSignals(QObject *parent)
    : QObject{parent}
{
    if (s_sockets[0] >= 0) {
        qCWarning(lcTermination, "The requests to end the program are already handled");
        return;
    }
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, s_sockets) != 0) {
        qCWarning(lcTermination, "The requests to end the program cannot be handled: %s", strerror(errno));
        s_sockets[0] = s_sockets[1] = -1;
        return;
    }
    m_notifier = new QSocketNotifier{s_sockets[1], QSocketNotifier::Read, this};
    connect(m_notifier, &QSocketNotifier::activated, this, &TerminationSignals::receive);
    for (std::size_t index = 0; index < std::size(Signals); ++index) {
        struct sigaction action{};
        action.sa_handler = handle;
        // A second request while the program ends takes the system's own action.
        action.sa_flags = SA_RESTART | SA_RESETHAND;
        sigemptyset(&action.sa_mask);
        sigaction(Signals[index], &action, &s_previous[index]);
    }
}

TerminationSignals::~TerminationSignals()
{
    if (!m_notifier)
        return;
    for (std::size_t index = 0; index < std::size(Signals); ++index)
        sigaction(Signals[index], &s_previous[index], nullptr);
    delete m_notifier;
    m_notifier = nullptr;
    ::close(s_sockets[0]);
    ::close(s_sockets[1]);
    s_sockets[0] = s_sockets[1] = -1;
}

void TerminationSignals::receive()
{
    char number = 0;
    if (::read(s_sockets[1], &number, 1) != 1)
        return;
    qCInfo(lcTermination, "Asked to end by signal %d (%s): ending as the window's close does", int(number),
           strsignal(number));
    emit requested(number);
    QCoreApplication::quit();
}

} // namespace ValkornMobile
