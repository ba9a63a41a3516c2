#include "ecuflasher.h"

#include <QLoggingCategory>
#include <QProcess>
#include <QTimer>

namespace OrvoControl::Tools {

namespace {

Q_LOGGING_CATEGORY(lcEcuFlasher, "valkorn.tools.ecuflasher", QtInfoMsg)

const auto ProgramName = QStringLiteral("valkorn-ecuflasher");
constexpr auto VersionMarker = "Bootloader SW Version:";
constexpr ExternalTool::Duration RebootDelay{5000};

QStringList fixedArguments(EcuFlasher::Mode mode)
{
    switch (mode) {
    case EcuFlasher::ControlUnit:
        return {QStringLiteral("-cCAN"), QStringLiteral("-ecu")};
    case EcuFlasher::RemoteControl:
        return {QStringLiteral("-cCAN"), QStringLiteral("-remotecontrol")};
    }
    qCWarning(lcEcuFlasher, "Invalid mode: %d", mode);
    return {QStringLiteral("-cCAN"), QString{}};
}

} // namespace

EcuFlasher::EcuFlasher(Mode mode, QObject *parent)
    : ExternalTool{ProgramName, fixedArguments(mode), parent}
{}

bool EcuFlasher::isAvailable()
{
    return !findExecutable(ProgramName).isEmpty();
}

bool EcuFlasher::queryVersionInfo(const VersionCallback &callback)
{
    const auto tool = createProcess({QStringLiteral("-V")});
    if (!tool) {
        qCWarning(lcEcuFlasher, "Could not start ECU flasher tool");
        QTimer::singleShot(0, this, [callback] { callback({}); });
        return false;
    }

    connect(tool, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), this,
            [tool, callback](int exitCode, QProcess::ExitStatus exitStatus) {
                if (exitStatus != QProcess::NormalExit) {
                    qCWarning(lcEcuFlasher, "The ecuflasher tool failed fatally: %s", tool->readAll().constData());
                    callback({});
                    return;
                }
                if (exitCode != 0) {
                    callback({});
                    return;
                }
                while (tool->canReadLine() || tool->bytesAvailable() > 0) {
                    const auto line = tool->readLine().trimmed();
                    qCInfo(lcEcuFlasher, "%s", line.constData());
                    if (const auto at = line.indexOf(VersionMarker); at >= 0) {
                        callback(QString::fromLocal8Bit(line.mid(at)));
                        return;
                    }
                }
                callback({});
            });
    tool->start(QIODevice::ReadOnly);
    if (tool->waitForStarted())
        return true;
    qCWarning(lcEcuFlasher, "Could not start ECU flasher tool");
    QTimer::singleShot(0, this, [callback] { callback({}); });
    return false;
}

bool EcuFlasher::selectApplication(const Callback &callback)
{
    return run({QStringLiteral("-C"), QStringLiteral("-pBOOTLOADER_ACTIVE,0")}, {}, callback);
}

bool EcuFlasher::reboot(const Callback &callback)
{
    setFinalDelay(RebootDelay);
    return run({QStringLiteral("-R")}, {}, callback);
}

bool EcuFlasher::resetApplication(const Callback &callback)
{
    return run({QStringLiteral("-applReset")}, {}, callback);
}

} // namespace OrvoControl::Tools
