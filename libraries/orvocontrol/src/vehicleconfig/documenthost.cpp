#include "documenthost.h"

#include "externaltool.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QPointer>
#include <QProcess>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <utility>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#define VALKORN_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VALKORN_ADDRESS_SANITIZER 1
#endif
#endif

namespace OrvoControl {

namespace {

Q_LOGGING_CATEGORY(lcHost, "valkorn.config.provider.host", QtInfoMsg)

using Clock = std::chrono::steady_clock;

constexpr std::chrono::milliseconds WatchInterval{200};
// The longest log record of the host that is read as one.
constexpr qint64 MaxRecordBytes = 64 * 1024;
// What the engine, Qt and the libraries reserve besides what a document holds: the address
// space limit leaves that much room above the memory limit.
constexpr qint64 ReservedAddressSpace = qint64{3} << 30;
// The host's own processor time may not pass this, whatever its calls.
constexpr rlim_t ProcessorHardLimitSeconds = 3600;
// The host's stack, whatever the shell gave the program: a document's deep recursion ends
// the host at the same depth on every machine.
constexpr rlim_t StackBytes = 8 << 20;
// A late call counts against its document when the host was busy for this share of it; less
// means it was not computing (the computer stood still, or the host waited on something).
constexpr double BusyShare = 0.5;

DocumentHost::Limits s_limits;

// Killed hosts that have not ended yet when the program does are waited for before the
// application's objects go (it would otherwise destroy them still running, and say so).
void reapAtProgramEnd(QProcess *process)
{
    static std::vector<QPointer<QProcess>> s_reaping;
    static bool s_routineAdded = false;
    if (!std::exchange(s_routineAdded, true)) {
        qAddPostRoutine([] {
            for (const auto &process : std::exchange(s_reaping, {})) {
                if (!process)
                    continue;
                process->waitForFinished(1000);
                delete process.data();
            }
        });
    }
    s_reaping.erase(std::remove(s_reaping.begin(), s_reaping.end(), nullptr), s_reaping.end());
    s_reaping.emplace_back(process);
}

QString seconds(std::chrono::milliseconds time)
{
    return QString::number(std::chrono::duration<double>(time).count());
}

// Set up in the child before it runs the host: limits the host cannot raise again, and no
// stop at a write past the file size limit, which fails instead.
class LimitedProcess : public QProcess
{
public:
    LimitedProcess(qint64 memory, QObject *parent)
        : QProcess{parent}
        , m_memory{memory}
    {}

protected:
    void setupChildProcess() override
    {
        // Between fork and exec: system calls only.
        const rlimit noFile{0, 0};
        ::setrlimit(RLIMIT_FSIZE, &noFile);
        ::setrlimit(RLIMIT_CORE, &noFile);
        const rlimit processor{ProcessorHardLimitSeconds, ProcessorHardLimitSeconds};
        ::setrlimit(RLIMIT_CPU, &processor);
        const rlimit stack{StackBytes, StackBytes};
        ::setrlimit(RLIMIT_STACK, &stack);
#ifndef VALKORN_ADDRESS_SANITIZER
        // The sanitizer's shadow memory takes terabytes of address space: there only this
        // side's watch of the resident memory holds.
        const auto space = rlim_t(m_memory + ReservedAddressSpace);
        const rlimit addressSpace{space, space};
        ::setrlimit(RLIMIT_AS, &addressSpace);
#endif
        ::signal(SIGXFSZ, SIG_IGN);
        // The host does not outlive the program.
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    }

private:
    qint64 m_memory;
};

} // namespace

DocumentHost::Limits DocumentHost::limits()
{
    return s_limits;
}

void DocumentHost::setLimits(const Limits &limits)
{
    s_limits = limits;
}

DocumentHost::DocumentHost(const QString &documents, QObject *parent)
    : QObject{parent}
    , m_documents{documents}
{
    qRegisterMetaType<Failure>();
    m_watch.setInterval(WatchInterval);
    connect(&m_watch, &QTimer::timeout, this, &DocumentHost::watch);
}

DocumentHost::~DocumentHost()
{
    stop();
}

QString DocumentHost::programName()
{
    return QStringLiteral("valkorn-documenthost");
}

bool DocumentHost::isAvailable()
{
    return !Tools::ExternalTool::findExecutable(programName()).isEmpty();
}

bool DocumentHost::start(const QUrl &webService, const QString &storedFiles)
{
    const auto program = Tools::ExternalTool::findExecutable(programName());
    if (program.isEmpty() || m_process) {
        qCWarning(lcHost, "Cannot run %ls: %ls is not in %ls", qUtf16Printable(m_documents), qUtf16Printable(programName()),
                  qUtf16Printable(QCoreApplication::applicationDirPath()));
        return false;
    }
    const auto limits = s_limits;
    m_process = new LimitedProcess{limits.memory, this};
    // As the console tools: nothing of the program's environment, log records on standard error.
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("QT_FORCE_STDERR_LOGGING"), QStringLiteral("1"));
    m_process->setProcessEnvironment(environment);
    m_process->setProgram(program);
    m_process->setArguments({QStringLiteral("--web-service"), webService.toString(QUrl::FullyEncoded),
                             QStringLiteral("--stored"), storedFiles, QStringLiteral("--processor"),
                             QString::number(limits.processor.count())});
    m_process->setProcessChannelMode(QProcess::SeparateChannels);
    connect(m_process, &QProcess::readyReadStandardOutput, this, &DocumentHost::onReadyRead);
    connect(m_process, &QProcess::readyReadStandardError, this, &DocumentHost::onReadyReadLog);
    connect(m_process, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), this,
            [this](int exitCode, QProcess::ExitStatus status) { onFinished(exitCode, status); });
    connect(m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            fail({QStringLiteral("could not be started: %1").arg(m_process->errorString()), false});
    });
    m_startDeadline = Clock::now() + limits.start;
    m_process->start(QIODevice::ReadWrite);
    m_watch.start();
    return true;
}

bool DocumentHost::isAlive() const
{
    return !m_ended && m_process && m_process->state() != QProcess::NotRunning;
}

qint64 DocumentHost::processId() const
{
    return isAlive() ? m_process->processId() : 0;
}

void DocumentHost::call(QJsonObject request, std::chrono::milliseconds limit, Reply reply)
{
    if (m_ended || !m_process)
        return;
    const auto id = m_nextId++;
    request.insert(QStringLiteral("id"), id);
    m_pending.push_back({id, limit, std::move(reply)});
    m_process->write(QJsonDocument{request}.toJson(QJsonDocument::Compact) + '\n');
    if (m_ready && m_pending.size() == 1)
        takeNext();
}

// A killed host can take a while to give its memory back: it is reaped when it has ended,
// never waited for here.
void DocumentHost::stop()
{
    m_ended = true;
    m_pending.clear();
    m_watch.stop();
    if (!m_process)
        return;
    // What it logged before its last answer is told before it goes: the log and the answers
    // come through pipes of their own.
    if (m_process->state() == QProcess::Running) {
        m_process->setReadChannel(QProcess::StandardError);
        m_process->waitForReadyRead(0);
    }
    onReadyReadLog();
    const auto process = m_process;
    m_process = nullptr;
    process->disconnect(this);
    if (process->state() == QProcess::NotRunning) {
        process->deleteLater();
        return;
    }
    process->kill();
    // At the program's end no event loop turns any more to reap it: it is waited for here.
    if (!QCoreApplication::instance() || QCoreApplication::closingDown()) {
        process->waitForFinished(1000);
        delete process;
        return;
    }
    process->setParent(QCoreApplication::instance());
    connect(process, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), process, &QObject::deleteLater);
    reapAtProgramEnd(process);
}

void DocumentHost::takeNext()
{
    if (m_pending.empty())
        return;
    auto &next = m_pending.front();
    next.deadline = Clock::now() + next.limit;
    next.busyAtStart = busySeconds();
}

void DocumentHost::onReadyRead()
{
    const auto host = m_process;
    host->setReadChannel(QProcess::StandardOutput);
    while (!m_ended && host->canReadLine()) {
        // No more than what has arrived: the check below ends a host whose line grows past
        // the limit before its end comes.
        const auto line = host->readLine();
        if (line.size() > MaxReplyBytes) {
            fail({QStringLiteral("answered more than %1 MB at once").arg(MaxReplyBytes >> 20), true});
            return;
        }
        const auto answer = QJsonDocument::fromJson(line).object();
        if (answer.contains(QLatin1String("ready"))) {
            m_ready = true;
            takeNext();
        } else if (answer.contains(QLatin1String("runaway"))) {
            fail({answer.value(QLatin1String("runaway")).toString(), true});
            return;
        } else if (!m_pending.empty() && answer.value(QLatin1String("id")).toInt() == m_pending.front().id) {
            auto reply = std::move(m_pending.front().reply);
            m_pending.pop_front();
            takeNext();
            reply(answer);
        } else {
            fail({QStringLiteral("answered out of turn"), true});
            return;
        }
    }
    if (!m_ended && host->bytesAvailable() > MaxReplyBytes)
        fail({QStringLiteral("answered more than %1 MB at once").arg(MaxReplyBytes >> 20), true});
}

// The host's log records, as the console tools' are; a document that logs without end fills
// neither the log nor the event loop.
void DocumentHost::onReadyReadLog()
{
    m_process->setReadChannel(QProcess::StandardError);
    while (m_forwarded < MaxForwardedRecords && m_process->canReadLine()) {
        Tools::ExternalTool::Logging::forwardMessage(m_process->readLine().left(MaxRecordBytes).trimmed());
        if (++m_forwarded == MaxForwardedRecords)
            qCWarning(lcHost, "%ls: further log records dropped", qUtf16Printable(m_documents));
    }
    // Past the limit, or a record without an end: read, not kept.
    if (m_forwarded >= MaxForwardedRecords || m_process->bytesAvailable() > MaxRecordBytes)
        m_process->readAll();
    m_process->setReadChannel(QProcess::StandardOutput);
}

void DocumentHost::onFinished(int exitCode, int exitStatus)
{
    if (m_ended)
        return;
    // What the user or the system's out-of-memory killer sends ends the host from outside:
    // no limit of the program, and no fault of the document, took it down.
    const auto fromOutside = {SIGKILL, SIGTERM, SIGINT, SIGHUP};
    if (exitStatus == QProcess::CrashExit && exitCode == SIGXCPU) {
        fail({QStringLiteral("used more than %1 s of processor time").arg(s_limits.processor.count()), true});
    } else if (exitStatus == QProcess::CrashExit
               && std::find(fromOutside.begin(), fromOutside.end(), exitCode) != fromOutside.end()) {
        fail({QStringLiteral("was ended from outside (signal %1)").arg(exitCode), false});
    } else if (exitStatus == QProcess::CrashExit) {
        fail({QStringLiteral("crashed (signal %1)").arg(exitCode), true});
    } else {
        fail({QStringLiteral("ended with exit code %1").arg(exitCode), true});
    }
}

void DocumentHost::watch()
{
    if (!isAlive())
        return;
    if (const auto resident = residentBytes(); resident > s_limits.memory) {
        fail({QStringLiteral("held more than %1 MB").arg(s_limits.memory >> 20), true});
        return;
    }
    const auto now = Clock::now();
    if (!m_ready) {
        if (now > m_startDeadline)
            fail({QStringLiteral("did not start within %1 s").arg(seconds(s_limits.start)), false});
        return;
    }
    if (m_pending.empty() || now <= m_pending.front().deadline)
        return;
    const auto &late = m_pending.front();
    const auto busy = busySeconds() - late.busyAtStart;
    fail({QStringLiteral("did not answer within %1 s").arg(seconds(late.limit)),
          busy >= BusyShare * std::chrono::duration<double>(late.limit).count()});
}

void DocumentHost::fail(const Failure &failure)
{
    if (m_ended)
        return;
    qCWarning(lcHost, "Stopping %ls: it %ls", qUtf16Printable(m_documents), qUtf16Printable(failure.reason));
    stop();
    emit failed(failure);
}

// A small file of /proc about the host, read without the allocations of a QFile: the watch
// reads it five times a second.
QByteArray DocumentHost::procFile(const char *name) const
{
    if (!m_process)
        return {};
    char path[64];
    std::snprintf(path, sizeof path, "/proc/%lld/%s", qint64(m_process->processId()), name);
    const int file = ::open(path, O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return {};
    char buffer[512];
    const auto count = ::read(file, buffer, sizeof buffer - 1);
    ::close(file);
    return count > 0 ? QByteArray{buffer, int(count)} : QByteArray{};
}

// How long the host's threads have wanted the processor so far, on it or waiting for it. A
// document that keeps the host busy makes this grow with the clock, however little of the
// processor a loaded computer gives; a host that waits does not. Every thread counts: Qt
// compiles a document on a thread of its own while the main thread waits for it.
double DocumentHost::busySeconds() const
{
    if (!m_process)
        return 0;
    char path[64];
    std::snprintf(path, sizeof path, "/proc/%lld/task", qint64(m_process->processId()));
    qint64 nanoseconds = 0;
    bool scheduled = false;
    if (const auto tasks = ::opendir(path)) {
        while (const auto task = ::readdir(tasks)) {
            if (task->d_name[0] == '.')
                continue;
            const QByteArray name = QByteArray{"task/"} + task->d_name + "/schedstat";
            const auto schedule = procFile(name.constData()).split(' ');
            if (schedule.size() >= 2) {
                scheduled = true;
                nanoseconds += schedule.at(0).toLongLong() + schedule.at(1).toLongLong();
            }
        }
        ::closedir(tasks);
    }
    if (scheduled)
        return double(nanoseconds) / 1e9;
    // Without the scheduler's statistics: the processor time of all its threads.
    const auto stat = procFile("stat");
    // The fields after the program's name, which may itself hold blanks.
    const auto fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return 0;
    const auto ticks = fields.at(11).toLongLong() + fields.at(12).toLongLong();
    return double(ticks) / double(::sysconf(_SC_CLK_TCK));
}

qint64 DocumentHost::residentBytes() const
{
    const auto fields = procFile("statm").split(' ');
    return fields.size() > 1 ? fields.at(1).toLongLong() * ::sysconf(_SC_PAGESIZE) : 0;
}

} // namespace OrvoControl
