/*
 * Runs one external program per object and brings back its outcome and its log. createProcess()
 * builds the process, its environment and its connections; run() then starts it and either blocks
 * or answers through a callback, while subclasses that need the output start the process
 * themselves. Standard output is left to them, and standard error carries log records that are
 * split into fields and logged again here. Both sides of that log format live in this code:
 * messagePattern() for the program that writes and forwardMessage() for the one that reads.
 */
#include "externaltool.h"

#include "softassert.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <array>

namespace OrvoControl::Tools {

namespace {

Q_LOGGING_CATEGORY(lcTools, "valkorn.tools", QtInfoMsg)

constexpr int StartLimitMs = 30000;
constexpr int DestructionWaitMs = 1000;
// With waits of 1000 ms each, the destructor kills a tool that is still running after about three
// seconds.
constexpr int WaitsBeforeKill = 3;
// Message has to stay the last field, since this count and the joining of the message text both
// rest on it.
constexpr int FieldCount = ExternalTool::Logging::Message + 1;

using Logging = ExternalTool::Logging;

struct Level
{
    // Includes the separator, so that a line merely beginning with a word such as "information" is
    // not taken for an info record.
    QByteArray prefix;
    Logging::LoggingMethod method;
};

// The record types a tool writes, each with the level we log it at; built once.
const std::array<Level, 5> &levels()
{
    static const std::array<Level, 5> table{{
        {QByteArrayLiteral("debug") + Logging::s_separator, &QMessageLogger::debug},
        {QByteArrayLiteral("info") + Logging::s_separator, &QMessageLogger::info},
        {QByteArrayLiteral("warning") + Logging::s_separator, &QMessageLogger::warning},
        {QByteArrayLiteral("critical") + Logging::s_separator, &QMessageLogger::critical},
        // A tool's fatal message must never end the parent.
        {QByteArrayLiteral("fatal") + Logging::s_separator, &QMessageLogger::critical},
    }};
    return table;
}

} // namespace

// Splits a record into its fields and logs it again with the tool's own file, line, function and
// category, so that it reads as if logged here.
void ExternalTool::Logging::forwardMessage(const QByteArray &line)
{
    const auto &table = levels();
    const auto level = std::find_if(table.begin(), table.end(),
                                    [&line](const Level &candidate) { return line.startsWith(candidate.prefix); });
    const auto fields = line.split(s_separator);
    // A record cut short is still the tool's text: shown whole rather than read past its end.
    if (level == table.end() || fields.size() < FieldCount) {
        qCWarning(lcTools, "%s", line.constData());
        return;
    }

    const auto &file = fields.at(File);
    const auto &function = fields.at(Function);
    const auto &category = fields.at(Category);
    // The message may contain the separator itself and is then split too; joining everything from
    // Message on restores it. It is logged through "%s", so a percent sign in it is not read as a
    // format.
    const auto message = fields.mid(Message).join(s_separator);
    // The context keeps pointers only: the fields live until the call returns.
    const QMessageLogger logger{file.constData(), fields.at(Line).toInt(), function.constData(),
                                category.constData()};
    (logger.*(level->method))("%s", message.constData());
}

// Has to match the order in which forwardMessage() picks the fields; a change on one side alone
// would mix them up.
QString ExternalTool::Logging::messagePattern()
{
    // In the order of Field.
    static const QString pattern = [] {
        QStringList placeholders;
        for (const char *field : {"type", "file", "line", "function", "category", "message"})
            placeholders << QStringLiteral("%{") + QLatin1String(field) + QLatin1Char('}');
        return placeholders.join(QLatin1Char(s_separator));
    }();
    return pattern;
}

ExternalTool::ExternalTool(const QString &name, const QStringList &arguments, QObject *parent)
    : QObject{parent}
    , m_arguments{arguments}
    , m_name{name}
{}

// The process is a child object and is deleted only after this body, so the tool has to be brought
// to its end here.
ExternalTool::~ExternalTool()
{
    if (!m_process)
        return;
    // The waits below can still emit the process's signals, and their receivers belong to an
    // object whose derived part is already gone.
    m_process->disconnect(this);
    int waits = 0;
    while (m_process->state() != QProcess::NotRunning) {
        if (m_process->waitForFinished(DestructionWaitMs))
            break;
        qCWarning(lcTools, "still waiting for %ls tool to finish", qUtf16Printable(m_name));
        if (++waits >= WaitsBeforeKill && m_process->state() != QProcess::NotRunning) {
            m_process->kill();
            m_killed = true;
        }
    }
}

// Before createProcess() these are only the fixed arguments, afterwards the full list including
// the operation's.
QStringList ExternalTool::arguments() const
{
    return m_process ? m_process->arguments() : m_arguments;
}

bool ExternalTool::isRunning() const
{
    return m_process && m_process->state() != QProcess::NotRunning;
}

void ExternalTool::kill()
{
    if (isRunning())
        m_process->kill();
    // Marks the end as wanted: hasExitedNormally() then returns true, and callers do not warn of a
    // crash.
    m_killed = true;
}

bool ExternalTool::waitForFinished(Duration timeout)
{
    if (!isRunning())
        return true;
    return m_process->waitForFinished(timeout.count());
}

QString ExternalTool::findExecutable(const QString &name)
{
    // Given a directory list, Qt searches only there and not in PATH, so a tool has to lie beside
    // this program.
    return QStandardPaths::findExecutable(name, {QCoreApplication::applicationDirPath()});
}

void ExternalTool::setupLogging()
{
    // createProcess() sets this variable for its tools, so a tool that calls this function writes
    // records that forwardMessage() can split.
    if (qEnvironmentVariableIsSet("QT_FORCE_STDERR_LOGGING"))
        qSetMessagePattern(Logging::messagePattern());
    else
        qSetMessagePattern(QStringLiteral("%{time process} %{type} %{category} %{message}"));
}

// A subclass overrides this to supply its own kind of process; createProcess() configures whatever
// comes back.
QProcess *ExternalTool::newProcess()
{
    return new QProcess{this};
}

QProcess *ExternalTool::createProcess(const QStringList &arguments)
{
    // One object serves one process. m_process also stays set when the program is not found below,
    // so another attempt needs a new object.
    if (SOFT_ASSERT(lcTools, !m_process))
        return nullptr;

    m_errorString.clear();
    m_process = newProcess();
    // Starts empty, not as a copy of this program's environment: anything else a tool needs has to
    // be inserted here by name.
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("QT_FORCE_STDERR_LOGGING"), QStringLiteral("1"));
    // A tool on the virtual CAN bus must see the same bus as the program that started it.
    const auto bus = qEnvironmentVariable("VALKORN_CANBUS");
    if (!bus.isEmpty())
        environment.insert(QStringLiteral("VALKORN_CANBUS"), bus);
    m_process->setProcessEnvironment(environment);
    connect(m_process, &QProcess::errorOccurred, this, [this] { m_errorString = m_process->errorString(); });
    // Connected before any handler a caller adds, so finished() goes out ahead of the callers' own
    // handling.
    connect(m_process, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), this, &ExternalTool::finished);
    connect(m_process, &QProcess::readyReadStandardError, this, &ExternalTool::onReadyReadStandardError);
    m_process->setArguments(m_arguments + arguments);
    m_process->setProcessChannelMode(QProcess::SeparateChannels);
    // Makes the plain read calls of the callers, such as readLine(), read the tool's data and not
    // its log.
    m_process->setReadChannel(QProcess::StandardOutput);

    const auto program = findExecutable(m_name);
    if (program.isEmpty()) {
        // The callers' own failure lines show this.
        reportError(QStringLiteral("%1 is not in %2").arg(m_name, QCoreApplication::applicationDirPath()));
        return nullptr;
    }
    m_process->setProgram(program);
    if (m_verbose)
        qCInfo(lcTools, "running: %ls %ls", qUtf16Printable(program),
               qUtf16Printable(m_process->arguments().join(QLatin1Char(' '))));
    return m_process;
}

bool ExternalTool::run(const QStringList &arguments, const QByteArray &standardInput, const Callback &callback)
{
    const auto process = createProcess(arguments);
    if (!process) {
        qCWarning(lcTools, "Could not find external tool \"%ls\"", qUtf16Printable(m_name));
        return false;
    }

    if (callback) {
        connect(process, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), this,
                [this, callback](int exitCode, QProcess::ExitStatus exitStatus) {
                    const auto success = exitStatus == QProcess::NormalExit && exitCode == 0;
                    // Even a delay of 0 goes through the event loop. The delay applies to failure
                    // as well as success, and the callback is dropped if this object is destroyed
                    // meanwhile.
                    QTimer::singleShot(m_finalDelay, Qt::PreciseTimer, this, [callback, success] { callback(success); });
                });
    }
    process->start(standardInput.isEmpty() ? QIODevice::ReadOnly : QIODevice::ReadWrite);
    // A process that failed to start does not emit finished(), so the callback connected above
    // stays silent and false is the only answer.
    if (!process->waitForStarted(StartLimitMs)) {
        qCWarning(lcTools, "%ls", qUtf16Printable(process->errorString()));
        return false;
    }
    if (!standardInput.isEmpty()) {
        if (m_verbose)
            qCInfo(lcTools, "sending %d bytes of data", int(standardInput.size()));
        process->write(standardInput);
        // A tool that reads its input to the end would otherwise go on waiting for more.
        process->closeWriteChannel();
    }
    if (callback)
        return true;

    // The time limit holds only for this blocking way. When it runs out the tool is left running,
    // and the destructor ends it if nothing else does.
    if (process->waitForFinished(m_finishTimeout.count()) && hasExitedNormally()) {
        if (process->exitCode() != 0)
            return false;
        // Reached only after success, unlike the delay of the callback; it holds up the calling
        // thread.
        if (m_finalDelay.count() > 0)
            QThread::msleep(m_finalDelay.count());
        return true;
    }
    qCWarning(lcTools, "%ls", qUtf16Printable(process->errorString()));
    return false;
}

// Tells a crash from an orderly end and says nothing of the exit code, which callers check
// separately. It is false while the tool still runs, unless kill() was called.
bool ExternalTool::hasExitedNormally() const
{
    if (m_killed)
        return true;
    return m_process && m_process->state() == QProcess::NotRunning && m_process->exitStatus() == QProcess::NormalExit;
}

void ExternalTool::onReadyReadStandardError()
{
    // canReadLine() and readLine() work on the current channel, so it is switched for the loop and
    // has to be switched back, or callers would read log text as data. Half a record stays
    // buffered until its line end comes.
    m_process->setReadChannel(QProcess::StandardError);
    while (m_process->canReadLine())
        Logging::forwardMessage(m_process->readLine().trimmed());
    m_process->setReadChannel(QProcess::StandardOutput);
}

} // namespace OrvoControl::Tools
