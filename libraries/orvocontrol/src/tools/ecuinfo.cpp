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
    // Not waited for: the caller is the GUI thread, which a slow start must not hold up.
    tool->start(QIODevice::ReadOnly);
    return true;
}

} // namespace OrvoControl::Tools
