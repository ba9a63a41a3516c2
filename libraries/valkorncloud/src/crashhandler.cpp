#include "crashhandler.h"
#include "signalsafewriter.h"

#include <QUuid>

#include <atomic>
#include <cstring>

#include <ctime>

#include <execinfo.h>
#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/syscall.h>
#include <ucontext.h>
#include <unistd.h>

namespace ValkornCloud::Detail {

namespace {

constexpr int HandledSignals[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT, SIGTRAP, SIGSYS};
constexpr std::size_t HandledSignalCount = sizeof(HandledSignals) / sizeof(HandledSignals[0]);
// Room for the dump writer, the crash report's stack copy of the log and the QML trace.
constexpr std::size_t AlternateStackSize = 512 * 1024;
constexpr int MaximumFrames = 128;

CrashHandler *s_handler = nullptr;
// Static rather than allocated: it stays after the handler is gone (a signal may still be
// on its way to it), and nothing then owns it.
alignas(16) char s_alternateStack[AlternateStackSize];
struct sigaction s_previousActions[HandledSignalCount];
// The thread that writes the crash report; 0 while there is none.
std::atomic<long> s_handlingThread{0};
// How long another crashing thread waits for the report before it ends the process itself.
constexpr int ConcurrentCrashWaitSteps = 500;
constexpr long ConcurrentCrashWaitStepNanoseconds = 10 * 1000 * 1000;
// However the report goes, the process ends: a step that blocks (on a lock the crash left
// held, say) is cut short after this many seconds by the alarm signal's default action.
constexpr unsigned ReportDeadlineSeconds = 10;

void armReportDeadline()
{
    struct sigaction action{};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    sigaction(SIGALRM, &action, nullptr);
    sigset_t alarmOnly;
    sigemptyset(&alarmOnly);
    sigaddset(&alarmOnly, SIGALRM);
    pthread_sigmask(SIG_UNBLOCK, &alarmOnly, nullptr);
    alarm(ReportDeadlineSeconds);
}

// Lets the first crashing thread finish its report, which ends the process; a crash of
// that thread inside its own report goes straight on.
void waitForReport(long thread)
{
    if (s_handlingThread.load() == thread)
        return;
    for (int step = 0; step < ConcurrentCrashWaitSteps; ++step) {
        timespec pause{0, ConcurrentCrashWaitStepNanoseconds};
        nanosleep(&pause, nullptr);
    }
}

void copyFile(const char *path, SignalSafeWriter &writer)
{
    const auto fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return;
    char buffer[4096];
    for (;;) {
        const auto count = ::read(fd, buffer, sizeof(buffer));
        if (count <= 0)
            break;
        writer.bytes(buffer, static_cast<std::size_t>(count));
    }
    ::close(fd);
}

void writeRegisters(SignalSafeWriter &writer, const void *context)
{
#if defined(__x86_64__)
    const auto &registers = static_cast<const ucontext_t *>(context)->uc_mcontext.gregs;
    writer.text("rip: ").hex(static_cast<unsigned long long>(registers[REG_RIP])).text("\n");
    writer.text("rsp: ").hex(static_cast<unsigned long long>(registers[REG_RSP])).text("\n");
    writer.text("rbp: ").hex(static_cast<unsigned long long>(registers[REG_RBP])).text("\n");
#elif defined(__aarch64__)
    const auto &machine = static_cast<const ucontext_t *>(context)->uc_mcontext;
    writer.text("pc: ").hex(machine.pc).text("\n");
    writer.text("sp: ").hex(machine.sp).text("\n");
#else
    Q_UNUSED(writer)
    Q_UNUSED(context)
#endif
}

} // namespace

CrashHandler::CrashHandler(const std::string &dumpFolder, Callback callback, void *context)
    : m_dumpPath{dumpFolder + '/' + QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString() + ".dmp"}
    , m_callback{callback}
    , m_context{context}
{
    // The first call loads the unwinder, which must not happen inside the signal handler.
    void *frames[1];
    backtrace(frames, 1);

    stack_t stack{};
    stack.ss_sp = s_alternateStack;
    stack.ss_size = sizeof(s_alternateStack);
    sigaltstack(&stack, nullptr);

    s_handler = this;
    for (std::size_t i = 0; i < HandledSignalCount; ++i) {
        struct sigaction action{};
        action.sa_sigaction = [](int signal, siginfo_t *info, void *ucontext) { handleSignal(signal, info, ucontext); };
        action.sa_flags = SA_SIGINFO | SA_ONSTACK;
        sigemptyset(&action.sa_mask);
        sigaction(HandledSignals[i], &action, &s_previousActions[i]);
    }
}

CrashHandler::~CrashHandler()
{
    for (std::size_t i = 0; i < HandledSignalCount; ++i)
        sigaction(HandledSignals[i], &s_previousActions[i], nullptr);
    s_handler = nullptr;
}

void CrashHandler::handleSignal(int signal, void *info, void *context)
{
    const auto thread = static_cast<long>(syscall(SYS_gettid));
    long noThread = 0;
    if (s_handlingThread.compare_exchange_strong(noThread, thread)) {
        armReportDeadline();
        if (s_handler) {
            const auto written = s_handler->writeDump(signal, info, context);
            s_handler->m_callback(s_handler->m_dumpPath.c_str(), s_handler->m_context, written);
        }
    } else {
        waitForReport(thread);
    }

    // The handlers before this one take the time they need.
    alarm(0);
    for (std::size_t i = 0; i < HandledSignalCount; ++i)
        sigaction(HandledSignals[i], &s_previousActions[i], nullptr);

    // Blocked until this handler returns; then the previous handler gets it.
    raise(signal);
}

bool CrashHandler::writeDump(int signal, const void *info, const void *context) const
{
    const auto fd = ::open(m_dumpPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;

    const auto signalInfo = static_cast<const siginfo_t *>(info);
    bool failed = false;
    {
        SignalSafeWriter writer{fd};
        writer.text("VALKORN-CRASH-DUMP 1\n");
        writer.text("signal: ").decimal(signal).text("\n");
        writer.text("code: ").decimal(signalInfo->si_code).text("\n");
        writer.text("address: ").hex(reinterpret_cast<unsigned long long>(signalInfo->si_addr)).text("\n");
        writer.text("process: ").decimal(getpid()).text("\n");
        writer.text("thread: ").decimal(static_cast<long long>(syscall(SYS_gettid))).text("\n");
        writeRegisters(writer, context);

        void *frames[MaximumFrames];
        const auto frameCount = backtrace(frames, MaximumFrames);
        writer.text("stack:\n");
        for (int i = 0; i < frameCount; ++i)
            writer.text("  ").hex(reinterpret_cast<unsigned long long>(frames[i])).text("\n");
        writer.text("symbols:\n");
        writer.flush();
        backtrace_symbols_fd(frames, frameCount, fd);

        writer.text("modules:\n");
        copyFile("/proc/self/maps", writer);
        writer.flush();
        failed = writer.failed();
    }
    return ::close(fd) == 0 && !failed;
}

} // namespace ValkornCloud::Detail
