#pragma once

#include "externaltool.h"

namespace OrvoControl::Tools {

// Runs the flashing tool valkorn-ecuflasher for one operation on the bootloader of a
// control unit or remote control on the CAN bus. The firmware update builds its steps
// from these operations; the client uses the version query to learn whether a unit sits
// in its bootloader and brings it back into its application. One wrapper per operation.
// Threads: as ExternalTool; the blocking operations block the calling thread.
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

    // The tool talks to the unit on the given CAN channel, the one the unit was found on
    // (a negative channel leaves the choice to the tool: channel 0).
    EcuFlasher(Mode mode, int canChannel, QObject *parent = nullptr);

    static bool isAvailable();

    // With a callback: true once the tool started, and the callback follows with the
    // outcome (true: exit code 0). Without one: blocks until the tool ended and returns
    // the outcome. False, and no callback, when the tool could not be started.
    bool authenticate(const QString &keyFilePath, const Callback &callback);
    bool resetApplication(const Callback &callback);
    bool selectBootloader(const Callback &callback);
    bool selectApplication(const Callback &callback);
    bool eraseApplication(const Callback &callback);
    bool eraseStaticStorage(const Callback &callback);
    bool eraseDynamicStorage(const Callback &callback);
    bool verifyFirmware(const QByteArray &image, const Callback &callback);
    bool verifyFirmware(const QString &fileName, const Callback &callback);
    // The result arrives 5000 ms after the tool ended: the unit needs that to restart.
    bool reboot(const Callback &callback);

    // Blocking; progressChanged reports the share sent so far.
    bool writeFirmware(const QByteArray &image);
    bool writeFirmware(const QString &fileName);

    // The callback always runs later, through the event loop.
    bool queryVersionInfo(const VersionCallback &callback);

private:
    void readProgress(QProcess *tool, QByteArray &pending, qint64 &total);
};

} // namespace OrvoControl::Tools
