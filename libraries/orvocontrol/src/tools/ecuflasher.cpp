/*
 * Turns each operation on a unit into one command line for an external program and reports how it
 * went. The constructor fixes the options for interface, unit and channel, and each operation adds
 * its own switches. The short operations hand over to run() of the base class; the firmware write
 * and the version query drive the process themselves because they need its output, one for
 * progress and the other for a single line. Firmware images reach the program through its standard
 * input, even when the caller names a file.
 */
#include "ecuflasher.h"

#include <QFile>
#include <QLoggingCategory>
#include <QProcess>
#include <QTimer>

#include <optional>

namespace OrvoControl::Tools {

namespace {

Q_LOGGING_CATEGORY(lcEcuFlasher, "valkorn.tools.ecuflasher", QtInfoMsg)

const auto ProgramName = QStringLiteral("valkorn-ecuflasher");
constexpr auto VersionMarker = "Bootloader SW Version:";
constexpr auto ProgressMarker = "TX Remaining size 0x";
constexpr ExternalTool::Duration RebootDelay{5000};
constexpr int StartTimeoutMs = 30000;
// Limits one wait for output, not the whole write: writeFirmware() begins another wait as long as
// the tool runs.
constexpr int OutputWaitMs = 30000;

// These come before the operation's own switches: ControlUnit on channel 1 gives -cCAN -ecu
// --channel=1, and a channel of -1 leaves the last one out.
QStringList fixedArguments(EcuFlasher::Mode mode, int canChannel)
{
    QStringList arguments{QStringLiteral("-cCAN")};
    switch (mode) {
    case EcuFlasher::ControlUnit:
        arguments << QStringLiteral("-ecu");
        break;
    case EcuFlasher::RemoteControl:
        arguments << QStringLiteral("-remotecontrol");
        break;
    default:
        qCWarning(lcEcuFlasher, "Invalid mode: %d", mode);
        arguments << QString{};
    }
    // With two interfaces the tool must talk to the unit being updated, not to channel 0.
    if (canChannel >= 0)
        arguments << QStringLiteral("--channel=%1").arg(canChannel);
    return arguments;
}

// Stands where the tool takes a file name and makes it read the bytes written to its standard
// input instead.
const QStringList StdinImage{QStringLiteral("/dev/stdin")};

// An empty file gives an empty array, which still counts as read; a file that cannot be opened
// gives nullopt.
std::optional<QByteArray> readFirmwareFile(const QString &fileName)
{
    QFile file{fileName};
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcEcuFlasher, "Could not read firmware file %ls: %ls", qUtf16Printable(fileName),
                  qUtf16Printable(file.errorString()));
        return std::nullopt;
    }
    return file.readAll();
}

} // namespace

EcuFlasher::EcuFlasher(Mode mode, int canChannel, QObject *parent)
    : ExternalTool{ProgramName, fixedArguments(mode, canChannel), parent}
{}

bool EcuFlasher::isAvailable()
{
    return !findExecutable(ProgramName).isEmpty();
}

bool EcuFlasher::authenticate(const QString &keyFilePath, const Callback &callback)
{
    return run({QStringLiteral("-a"), keyFilePath}, {}, callback);
}

bool EcuFlasher::resetApplication(const Callback &callback)
{
    return run({QStringLiteral("-applReset")}, {}, callback);
}

// Differs from selectApplication() only in the value after the comma: 1 here, 0 there.
bool EcuFlasher::selectBootloader(const Callback &callback)
{
    return run({QStringLiteral("-C"), QStringLiteral("-pBOOTLOADER_ACTIVE,1")}, {}, callback);
}

bool EcuFlasher::selectApplication(const Callback &callback)
{
    return run({QStringLiteral("-C"), QStringLiteral("-pBOOTLOADER_ACTIVE,0")}, {}, callback);
}

bool EcuFlasher::eraseApplication(const Callback &callback)
{
    return run({QStringLiteral("-e6,21")}, {}, callback);
}

bool EcuFlasher::eraseStaticStorage(const Callback &callback)
{
    return run({QStringLiteral("-e1,1")}, {}, callback);
}

bool EcuFlasher::eraseDynamicStorage(const Callback &callback)
{
    return run({QStringLiteral("-e22,23")}, {}, callback);
}

bool EcuFlasher::verifyFirmware(const QByteArray &image, const Callback &callback)
{
    return run(QStringList{QStringLiteral("-v6")} + StdinImage, image, callback);
}

// When the file cannot be opened, the tool is not started and the callback does not run.
bool EcuFlasher::verifyFirmware(const QString &fileName, const Callback &callback)
{
    const auto image = readFirmwareFile(fileName);
    return image && verifyFirmware(*image, callback);
}

bool EcuFlasher::reboot(const Callback &callback)
{
    // Has to come before run(), which sleeps for this delay when there is no callback and
    // otherwise holds the callback back by it.
    setFinalDelay(RebootDelay);
    return run({QStringLiteral("-R")}, {}, callback);
}

bool EcuFlasher::writeFirmware(const QString &fileName)
{
    const auto image = readFirmwareFile(fileName);
    return image && writeFirmware(*image);
}

bool EcuFlasher::writeFirmware(const QByteArray &image)
{
    const auto tool = createProcess(QStringList{QStringLiteral("-u6")} + StdinImage);
    if (!tool) {
        qCWarning(lcEcuFlasher, "Could not find ECU flasher tool");
        return false;
    }
    tool->start(QIODevice::ReadWrite);
    if (!tool->waitForStarted(StartTimeoutMs))
        return false;
    if (isVerbose())
        qCInfo(lcEcuFlasher, "sending %d bytes of data", int(image.size()));
    // The bytes are only queued here, and the channel closes once they are all written. The waits
    // below move them along, so no event loop is needed; the close gives the tool the end of its
    // input.
    tool->write(image);
    tool->closeWriteChannel();

    QByteArray pending;
    qint64 total = 0;
    // A wait that runs out or fails is no error in itself; only the end of the process ends the
    // loop.
    while (tool->state() != QProcess::NotRunning) {
        if (tool->waitForReadyRead(OutputWaitMs))
            readProgress(tool, pending, total);
    }
    // Output can arrive together with the tool's end, when the last wait reports nothing new; this
    // call picks it up.
    readProgress(tool, pending, total);
    if (!hasExitedNormally()) {
        qCWarning(lcEcuFlasher, "%ls", qUtf16Printable(tool->errorString()));
        return false;
    }
    return tool->exitCode() == 0;
}

// The tool rewrites one progress line with carriage returns: both line ends part lines, so
// that every remaining size that came is read, however the output was cut into reads.
void EcuFlasher::readProgress(QProcess *tool, QByteArray &pending, qint64 &total)
{
    static const QByteArray marker{ProgressMarker};
    pending += tool->readAllStandardOutput();
    // Start of the line being read. After the loop it lies just past the last line end, so the
    // removal below keeps an unfinished line for the next call.
    qsizetype end = 0;
    for (qsizetype at = 0; at < pending.size(); ++at) {
        if (pending.at(at) != '\r' && pending.at(at) != '\n')
            continue;
        const QByteArray line = pending.mid(end, at - end);
        end = at + 1;
        const auto position = line.indexOf(marker);
        if (position < 0)
            continue;
        bool readable = false;
        const qint64 remaining = line.mid(position + marker.size()).trimmed().toLongLong(&readable, 16);
        if (!readable)
            continue;
        // The largest size seen stands for the whole image. With 0x2000 first, total is 8192 and
        // the share 0.0; a later 0x800 gives (8192 - 2048) / 8192 = 0.75.
        total = qMax(total, remaining);
        // A first size of 0 would otherwise divide by zero.
        if (total > 0)
            emit progressChanged(double(total - remaining) / double(total));
    }
    pending.remove(0, end);
}

bool EcuFlasher::queryVersionInfo(const VersionCallback &callback)
{
    const auto tool = createProcess({QStringLiteral("-V")});
    if (!tool) {
        qCWarning(lcEcuFlasher, "Could not start ECU flasher tool");
        // Queued, so that the callback does not run inside this call; it is dropped if this object
        // is destroyed first.
        QTimer::singleShot(0, this, [callback] { callback({}); });
        return false;
    }

    connect(tool, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), this,
            [this, tool, callback](int exitCode, QProcess::ExitStatus) {
                if (!hasExitedNormally()) {
                    qCWarning(lcEcuFlasher, "The ecuflasher tool failed fatally: %s", tool->readAll().constData());
                    callback({});
                    return;
                }
                if (exitCode != 0) {
                    callback({});
                    return;
                }
                // The second condition takes in a last line that has no line end.
                while (tool->canReadLine() || tool->bytesAvailable() > 0) {
                    const auto line = tool->readLine().trimmed();
                    qCInfo(lcEcuFlasher, "%s", line.constData());
                    if (const auto at = line.indexOf(VersionMarker); at >= 0) {
                        // Text before the marker is cut off, the marker itself stays. Returning
                        // here keeps the callback to one call when several lines match.
                        callback(QString::fromLocal8Bit(line.mid(at)));
                        return;
                    }
                }
                callback({});
            });
    tool->start(QIODevice::ReadOnly);
    if (tool->waitForStarted(StartTimeoutMs))
        return true;
    qCWarning(lcEcuFlasher, "Could not start ECU flasher tool");
    QTimer::singleShot(0, this, [callback] { callback({}); });
    return false;
}

} // namespace OrvoControl::Tools
