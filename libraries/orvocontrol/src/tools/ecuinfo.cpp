#include "ecuinfo.h"

#include <QJsonDocument>
#include <QLoggingCategory>
#include <QMetaEnum>
#include <QProcess>
#include <QTimer>

namespace OrvoControl::Tools {

namespace {

Q_LOGGING_CATEGORY(lcEcuInfo, "valkorn.tools.ecuinfo", QtInfoMsg)

const auto ProgramName = QStringLiteral("valkorn-ecuinfo");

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
    const auto keys = QMetaEnum::fromType<Devices>().valueToKeys(static_cast<int>(devices));
    const auto tool = createProcess({QStringLiteral("--devices=") + QString::fromLatin1(keys)});
    if (!tool) {
        qCWarning(lcEcuInfo, "Could not start ECU info tool");
        QTimer::singleShot(0, this, [callback] { callback({}); });
        return false;
    }

    connect(tool, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), this, [tool, callback] {
        callback(QJsonDocument::fromJson(tool->readAllStandardOutput()).object());
    });
    tool->start(QIODevice::ReadOnly);
    if (tool->waitForStarted())
        return true;
    qCWarning(lcEcuInfo, "Could not start ECU info tool");
    QTimer::singleShot(0, this, [callback] { callback({}); });
    return false;
}

} // namespace OrvoControl::Tools
