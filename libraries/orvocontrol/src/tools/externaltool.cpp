#include "externaltool.h"

#include "softassert.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

namespace OrvoControl::Tools {

namespace {

Q_LOGGING_CATEGORY(lcTools, "valkorn.tools", QtInfoMsg)

constexpr int StartLimitMs = 30000;
constexpr int FinishWaitMs = 1000;
constexpr char FieldSeparator = 0x1F;

enum Field {
    TypeField,
    FileField,
    LineField,
    FunctionField,
    CategoryField,
    MessageField,
    FieldCount,
};

// One record of the tool's standard error: its fields separated by 0x1F, the message last
// (it may itself hold 0x1F). Lines that are no record are logged whole as a warning.
void forwardRecord(const QByteArray &line)
{
    const auto fields = line.split(FieldSeparator);
    if (fields.size() < FieldCount) {
        qCWarning(lcTools, "%s", line.constData());
        return;
    }

    const auto type = fields.at(TypeField);
    const auto file = fields.at(FileField);
    const auto function = fields.at(FunctionField);
    const auto category = fields.at(CategoryField);
    const auto message = fields.mid(MessageField).join(FieldSeparator);
    const QMessageLogger logger{file.constData(), fields.at(LineField).toInt(), function.constData(),
                                category.constData()};
    if (type == "debug")
        logger.debug("%s", message.constData());
    else if (type == "info")
        logger.info("%s", message.constData());
    else if (type == "warning")
        logger.warning("%s", message.constData());
    else if (type == "critical" || type == "fatal") // a tool's fatal message never ends us
        logger.critical("%s", message.constData());
    else
        qCWarning(lcTools, "%s", line.constData());
}

} // namespace

ExternalTool::ExternalTool(const QString &name, const QStringList &arguments, QObject *parent)
    : QObject{parent}
    , m_arguments{arguments}
    , m_name{name}
{}

ExternalTool::~ExternalTool()
{
    if (!m_process)
        return;
    m_process->disconnect(this);
    if (m_process->state() == QProcess::NotRunning)
        return;
    if (!m_process->waitForFinished(FinishWaitMs)) {
        qCWarning(lcTools, "still waiting for %ls tool to finish", qUtf16Printable(m_name));
        m_process->kill();
        m_process->waitForFinished(FinishWaitMs);
    }
}

bool ExternalTool::isRunning() const
{
    return m_process && m_process->state() != QProcess::NotRunning;
}

QString ExternalTool::findExecutable(const QString &name)
{
    return QStandardPaths::findExecutable(name, {QCoreApplication::applicationDirPath()});
}

QProcess *ExternalTool::createProcess(const QStringList &arguments)
{
    if (SOFT_ASSERT(lcTools, !m_process))
        return nullptr;

    m_errorString.clear();
    m_process = new QProcess{this};
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("QT_FORCE_STDERR_LOGGING"), QStringLiteral("1"));
    m_process->setProcessEnvironment(environment);
    connect(m_process, &QProcess::errorOccurred, this, [this] { m_errorString = m_process->errorString(); });
    connect(m_process, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), this, &ExternalTool::finished);
    connect(m_process, &QProcess::readyReadStandardError, this, &ExternalTool::forwardStandardError);
    m_process->setArguments(m_arguments + arguments);
    m_process->setProcessChannelMode(QProcess::SeparateChannels);
    m_process->setReadChannel(QProcess::StandardOutput);

    const auto program = findExecutable(m_name);
    if (program.isEmpty()) {
        m_errorString = QStringLiteral("%1 is not in %2").arg(m_name, QCoreApplication::applicationDirPath());
        return nullptr;
    }
    m_process->setProgram(program);
    return m_process;
}

bool ExternalTool::run(const QStringList &arguments, const Callback &callback)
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
                    QTimer::singleShot(m_finalDelay, this, [callback, success] { callback(success); });
                });
    }
    process->start(QIODevice::ReadOnly);
    if (!process->waitForStarted(StartLimitMs)) {
        qCWarning(lcTools, "%ls", qUtf16Printable(process->errorString()));
        return false;
    }
    return true;
}

void ExternalTool::forwardStandardError()
{
    m_process->setReadChannel(QProcess::StandardError);
    while (m_process->canReadLine())
        forwardRecord(m_process->readLine().trimmed());
    m_process->setReadChannel(QProcess::StandardOutput);
}

} // namespace OrvoControl::Tools
