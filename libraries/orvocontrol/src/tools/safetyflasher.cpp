/*
 * Feeds an image to a child process and turns the lines it prints into states and progress.
 * start() launches the tool, arms a deadline and hands the image over through writeImage(); from
 * then on the signals of the process drive readLines() and onFinished(). Both pass their text to
 * readLine(), which picks the state by how a line begins, and setState() announces it.
 */
#include "safetyflasher.h"

#include <QLoggingCategory>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>
#include <QTimer>

namespace OrvoControl::Tools {

namespace {

Q_LOGGING_CATEGORY(lcSafetyFlasher, "valkorn.tools.scuflasher", QtInfoMsg)

const auto ProgramName = QStringLiteral("valkorn-scuflasher");
constexpr int StartLimitMs = 30000;
constexpr unsigned long FullPipeWaitMs = 1000;
// The tool gives up after 300 s of programming; the margin lets its own end arrive first.
constexpr ExternalTool::Duration DefaultProgrammingLimit{310000};

} // namespace

SafetyFlasher::SafetyFlasher(int channel, QObject *parent)
    : ExternalTool{ProgramName, {QStringLiteral("-p"), QString::number(channel)}, parent}
    , m_programmingLimit{DefaultProgrammingLimit}
{
    // The static registers the enum once, at the first construction, so that stateChanged can be
    // delivered through queued connections.
    static const int stateType = qRegisterMetaType<State>();
    Q_UNUSED(stateType)
}

bool SafetyFlasher::isAvailable()
{
    return !findExecutable(ProgramName).isEmpty();
}

bool SafetyFlasher::start(const QByteArray &image)
{
    setState(Starting);
    const auto tool = createProcess({});
    if (!tool) {
        qCWarning(lcSafetyFlasher, "Could not start safety flasher");
        setState(Failed);
        return false;
    }
    // Connected before the start, so that neither early output nor a quick end is missed.
    connect(tool, &QProcess::readyReadStandardOutput, this, &SafetyFlasher::readLines);
    connect(tool, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), this, &SafetyFlasher::onFinished);

    tool->start(QIODevice::ReadWrite | QIODevice::Unbuffered);
    if (!tool->waitForStarted(StartLimitMs)) {
        qCWarning(lcSafetyFlasher, "Could not start safety flasher");
        setState(Failed);
        return false;
    }

    m_deadline = new QTimer{this};
    m_deadline->setSingleShot(true);
    connect(m_deadline, &QTimer::timeout, this, [this] {
        qCWarning(lcSafetyFlasher, "The safety CPU was not programmed within %d s, ending the tool",
                  int(m_programmingLimit.count() / 1000));
        kill();
    });
    m_deadline->start(m_programmingLimit);

    if (!writeImage(tool, image))
        return false;
    // The end of input tells the tool that the image is complete.
    tool->closeWriteChannel();
    return true;
}

bool SafetyFlasher::writeImage(QProcess *tool, const QByteArray &image)
{
    qint64 written = 0;
    // A write may take only part of the rest: if 4096 of 10000 bytes are taken, the next round
    // offers 5904 from offset 4096. A round that takes nothing offers the same bytes again after
    // the pause.
    while (written < image.size()) {
        const auto taken = tool->write(image.constData() + written, image.size() - written);
        if (taken < 0) {
            // The tool's end decides the state.
            reportError(tool->errorString());
            qCWarning(lcSafetyFlasher, "Could not hand the image to the safety flasher: %ls",
                      qUtf16Printable(tool->errorString()));
            return false;
        }
        if (taken == 0)
            QThread::msleep(FullPipeWaitMs);
        written += taken;
    }
    return true;
}

void SafetyFlasher::readLines()
{
    const auto tool = process();
    // An unfinished line stays in the process's buffer until its end arrives or onFinished()
    // collects it.
    while (tool->canReadLine())
        readLine(tool->readLine().trimmed());
}

void SafetyFlasher::readLine(const QByteArray &line)
{
    // For "45.5 % written" the capture is 45.5, emitted as 0.455.
    static const QRegularExpression progress{QStringLiteral(R"((\d+(?:\.\d*)?) % written)")};
    if (line.startsWith("Sending Request")) {
        setState(Connecting);
    } else if (line.startsWith("Connected")) {
        setState(Writing);
    } else if (line.startsWith("Received Checksum Acknowledge")) {
        setState(Succeded);
    } else {
        const auto match = progress.match(QString::fromLatin1(line));
        if (match.hasMatch())
            emit progressChanged(match.captured(1).toDouble() / 100);
    }
}

void SafetyFlasher::onFinished()
{
    // Null when the tool ended before start() made the timer.
    if (m_deadline)
        m_deadline->stop();
    // Output still unread may hold the acknowledge, so it is read before the state is judged.
    readLines();
    // The tool's last words count even without their line end.
    const auto rest = process()->readAllStandardOutput().trimmed();
    if (!rest.isEmpty())
        readLine(rest);
    if (m_state != Succeded)
        setState(Failed);
}

void SafetyFlasher::setState(State state)
{
    if (m_state == state)
        return;
    m_state = state;
    emit stateChanged(state);
}

} // namespace OrvoControl::Tools
