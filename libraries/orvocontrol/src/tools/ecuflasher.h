#pragma once

#include "externaltool.h"

namespace OrvoControl::Tools {

// Runs the flashing tool valkorn-ecuflasher for one operation on the bootloader of a
// control unit or remote control on the CAN bus. The client uses it to learn whether a
// unit sits in its bootloader and to bring it back into its application.
// Threads: as ExternalTool.
class ORVOCONTROL_EXPORT EcuFlasher : public ExternalTool
{
    Q_OBJECT

public:
    enum Mode {
        ControlUnit = 0,
        RemoteControl = 1,
    };
    Q_ENUM(Mode)

    // The bootloader's version line from "Bootloader SW Version:" on; empty when no
    // bootloader answered or the tool failed.
    using VersionCallback = std::function<void(const QString &versionInfo)>;

    explicit EcuFlasher(Mode mode, QObject *parent = nullptr);

    static bool isAvailable();

    // The callback always runs later, through the event loop.
    bool queryVersionInfo(const VersionCallback &callback);
    bool selectApplication(const Callback &callback);
    // The result arrives 5000 ms after the tool ended: the unit needs that to restart.
    bool reboot(const Callback &callback);
    // False when the tool did not start; the callback is not called then.
    bool resetApplication(const Callback &callback);
};

} // namespace OrvoControl::Tools
