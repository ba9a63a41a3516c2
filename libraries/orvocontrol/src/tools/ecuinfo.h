#pragma once

#include "externaltool.h"

#include <QJsonObject>

namespace OrvoControl::Tools {

// Runs the identification tool valkorn-ecuinfo on one CAN channel and hands back the JSON
// object it prints. The client reads the safety monitors' versions with it.
// Threads: as ExternalTool.
class ORVOCONTROL_EXPORT EcuInfo : public ExternalTool
{
    Q_OBJECT

public:
    enum Device {
        OrvoControlUnit = 1,
        SafetyMonitors = 2,
        RemoteControl = 4,
        CanControl0 = 8,
        Unknown = 16,
        Default = 7,
        All = -1,
    };
    Q_ENUM(Device)
    Q_DECLARE_FLAGS(Devices, Device)
    Q_FLAG(Devices)

    // Called once, later, through the event loop; with an empty object when the tool failed.
    using JsonCallback = std::function<void(const QJsonObject &identification)>;

    explicit EcuInfo(int channel, QObject *parent = nullptr);

    static bool isAvailable();

    // Starts the tool without waiting for it; false when it cannot be run at all. Either
    // way the callback follows once, with the tool's object, or an empty one when the tool
    // did not start, failed, ended with another code than 0 or printed no object.
    bool identifyDevice(Devices devices, const JsonCallback &callback);

private:
    QJsonObject readIdentification();
};

Q_DECLARE_OPERATORS_FOR_FLAGS(EcuInfo::Devices)

} // namespace OrvoControl::Tools
