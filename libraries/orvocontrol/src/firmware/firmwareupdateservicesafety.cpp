// The safety monitors A and B: one run of the safety-CPU tool, in the service's thread,
// without the frame of bootloader steps of the other CAN units.
#include "firmwareupdateservice.h"

#include "safetyflasher.h"

#include <QLoggingCategory>

namespace OrvoControl {

namespace {

Q_LOGGING_CATEGORY(lcSafety, "valkorn.firmware.updateservice.safety", QtInfoMsg)
// The start of the write is logged with the other Orvo3 writes.
Q_LOGGING_CATEGORY(lcSafetyStart, "valkorn.firmware.updateservice.orvo3", QtInfoMsg)

constexpr std::chrono::milliseconds WriteProgressInterval{750};

} // namespace

void FirmwareUpdateService::writeFirmwareOrvo3Safety(const QByteArray &data)
{
    using Tools::SafetyFlasher;

    const auto device = deviceInfo();
    // An image names the CPU it is made for in its first byte: 'A' or 'B'.
    const auto expectedFirmwareMarker = QChar{char('1' + (device.structureId() & 0xFF))};
    if (SOFT_ASSERT_COMPARE_TEXT(lcSafety, QChar{data.at(0)}, ==, expectedFirmwareMarker,
                                 "data[0] == expectedFirmwareMarker"))
        return;

    if (refuseSecondUpdate())
        return;

    const auto flasher = new SafetyFlasher{device.canChannel(), this};
    connect(flasher, &SafetyFlasher::progressChanged, this, &FirmwareUpdateService::reportProgress);
    qCInfo(lcSafetyStart, "writing firmware for ORVO3 safety monitor");
    setState(Connecting);
    connect(flasher, &SafetyFlasher::stateChanged, this, [this, flasher](SafetyFlasher::State state) {
        switch (state) {
        case SafetyFlasher::Starting:
        case SafetyFlasher::Connecting:
            setState(Connecting);
            break;
        case SafetyFlasher::Writing:
            setState(WritingMemory);
            setProgressInterval(WriteProgressInterval);
            break;
        case SafetyFlasher::Succeded:
            setState(Finished);
            break;
        case SafetyFlasher::Failed:
            reportError(tr("Could not write firmware update for safety monitor: %1").arg(flasher->errorString()));
            break;
        case SafetyFlasher::Idle:
            break;
        }
    });
    flasher->start(data);
}

} // namespace OrvoControl
