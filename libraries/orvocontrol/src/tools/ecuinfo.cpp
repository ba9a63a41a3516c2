#include "ecuinfo.h"

#include <QJsonDocument>
#include <QJsonParseError>
#include <QLoggingCategory>
#include <QMetaEnum>
#include <QProcess>
#include <QTimer>

namespace OrvoControl::Tools {

namespace {

Q_LOGGING_CATEGORY(lcEcuInfo, "valkorn.tools.ecuinfo", QtInfoMsg)

const auto ProgramName = QStringLiteral("valkorn-ecuinfo");

// The flags as the tool reads them, for example OrvoControlUnit|SafetyMonitors; valueToKeys
// names a combined key (Default, All) in place of its bits.
QString devicesArgument(EcuInfo::Devices devices)
{
    const auto keys = QMetaEnum::fromType<EcuInfo::Devices>().valueToKeys(static_cast<int>(devices));
    return QStringLiteral("--devices=") + QString::fromLatin1(keys);
}

} // namespace

EcuInfo::EcuInfo(int channel, QObject *parent)
    : ExternalTool{ProgramName, {QStringLiteral("--channel=") + QString::number(channel)}, parent}
{}

bool EcuInfo::isAvailable()
{
    return !findExecutable(ProgramName).isEmpty();
}

bool EcuInfo::identifyDevice(Devices devices, const JsonCallback &callback)
{
    const auto tool = createProcess({devicesArgument(devices)});
    if (!tool) {
        qCWarning(lcEcuInfo, "Could not start ECU info tool");
        QTimer::singleShot(0, this, [callback] { callback({}); });
        return false;
    }

    connect(tool, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), this,
            [this, callback] { callback(readIdentification()); });
    // A process that never starts reports no end: its one answer is the empty one. Queued,
    // so that the answer never comes before this call has returned.
    connect(
            tool, &QProcess::errorOccurred, this,
            [callback](QProcess::ProcessError error) {
                if (error != QProcess::FailedToStart)
                    return;
                qCWarning(lcEcuInfo, "Could not start ECU info tool");
                callback({});
            },
            Qt::QueuedConnection);
    // Not waited for: the discovery starts it from the GUI thread, which a slow start must
    // not hold up.
    tool->start(QIODevice::ReadOnly);
    return true;
}

QJsonObject EcuInfo::readIdentification()
{
    const auto tool = process();
    const auto output = tool->readAllStandardOutput();
    if (tool->exitStatus() != QProcess::NormalExit) {
        if (!hasExitedNormally())
            qCWarning(lcEcuInfo, "The ecuinfo tool failed fatally: %s", output.constData());
        return {};
    }
    if (tool->exitCode() != 0)
        return {};

    QJsonParseError error;
    const auto document = QJsonDocument::fromJson(output, &error);
    if (error.error != QJsonParseError::NoError) {
        qCWarning(lcEcuInfo, "Invalid output from ecuinfo tool: %ls", qUtf16Printable(error.errorString()));
        return {};
    }
    if (!document.isObject()) {
        qCWarning(lcEcuInfo, "Invalid output from ecuinfo tool: Object expected");
        return {};
    }
    return document.object();
}

} // namespace OrvoControl::Tools
