/*
 * Builds the list of CAN queries for the selected devices and decodes their answers into JSON
 * objects. Each step carries its request frames, a pointer to its result object and a handler. The
 * CAN loop sends the request and offers received frames to the handlers of the open steps, so a
 * handler checks the identifier first, and returning true ends its step. The control unit needs
 * two exchanges, and its handler rewrites the step's own request between them. The other devices
 * are settled by one frame.
 */
#include "canidentificationstep.h"

#include "deviceinfo.h"
#include "ecuinfo.h"
#include "scuprotocol.h"

#include <QLoggingCategory>
#include <QtEndian>

#include <algorithm>
#include <array>

namespace {

Q_LOGGING_CATEGORY(lcSteps, "valkorn.ecuinfo", QtInfoMsg)

using ValkornDevices::DeviceInfo;

using Device = OrvoControl::Tools::EcuInfo;

// The bootloader's version command and its reply letter.
constexpr char VersionCommand = 0x37;
constexpr char VersionReply = 'g';

// A reply identifier is its request's with the second and the last byte swapped: 1F 28 0C 07 is
// answered by 1F 07 0C 28.
constexpr quint32 ControlUnitRequest = 0x1F280C07;
constexpr quint32 ControlUnitReply = 0x1F070C28;
constexpr quint32 RemoteControlRequest = 0x1F280C19;
constexpr quint32 RemoteControlReply = 0x1F190C28;

struct SafetyMonitorFrames
{
    const char *name;
    quint32 versionRequest;
    quint32 bootloaderRequest;
    quint32 bootloaderResponse;
    quint32 versionResponse;
};

// Filled by position, so the order must match the struct. stepsFor() ties index 0 to result object
// A and index 1 to B.
constexpr std::array<SafetyMonitorFrames, 2> MonitorFrames{{
    {"safety monitor A", 0x1E08FC2A, 0x1E08012A, 0x1E2A0208, 0x1E2AFC08},
    {"safety monitor B", 0x1E09FC2A, 0x1E09012A, 0x1E2A0209, 0x1E2AFC09},
}};

struct HardwareVariantName
{
    int variant;
    const char *name;
};

// The top byte of the bootloader's version word; 0 is an unparameterised unit, taken as
// Orvo3.
constexpr std::array<HardwareVariantName, 4> HardwareVariants{{
    {0, "ORVO3"},
    {4, "MunicipalEquipment"},
    {8, "ORVO2.5"},
    {16, "ORVO3"},
}};

QByteArray requestMagic()
{
    QByteArray magic(4, '\0');
    qToLittleEndian(quint32(SCU_REQUEST_MAGIC), magic.data());
    return magic;
}

// Takes the control unit's answer in two stages. The letter reply only records the body type and
// replaces the request; the four-byte version word then completes the step. If that word never
// comes, the body type stays in the result without a version.
bool handleControlUnit(IdentificationStep &step, quint32 identifier, const QByteArray &data)
{
    if (identifier != ControlUnitReply || data.isEmpty())
        return false;
    auto &result = *step.m_result;
    if (data.at(0) == VersionReply) {
        qCInfo(lcSteps, "ECU in bootloader mode detected, requesting HW and FW version values.");
        result.insert(QStringLiteral("body-type"), int(DeviceInfo::BootLoadingControlUnit));
        // The version command's parameter word: the next round asks for the version itself.
        step.m_identificationMessage.data = QByteArray(4, '\0');
        // False keeps the step in the list; true would remove it before the version is asked for.
        return false;
    }
    if (data.size() < 4)
        return false;

    const int variant = quint8(data.at(0));
    const auto known = std::find_if(HardwareVariants.begin(), HardwareVariants.end(),
                                    [variant](const HardwareVariantName &entry) { return entry.variant == variant; });
    // A variant missing from the table still completes the step, under this name and with its
    // version.
    QString name = QStringLiteral("unexpected");
    if (known == HardwareVariants.end())
        qCWarning(lcSteps, "Unexpected ECU bootloader hardware variant %d", variant);
    else
        name = QString::fromLatin1(known->name);
    if (variant == 0)
        qCInfo(lcSteps, "Non-parameterized ECU detected, assuming Orvo3 variant");
    // A big-endian 24-bit number; the quint8 casts keep bytes from 0x80 up from turning negative
    // where char is signed. The bytes 04 01 02 03 give MunicipalEquipment and version 0x010203,
    // which is 66051.
    const auto version = qint64(quint8(data.at(1))) << 16 | qint64(quint8(data.at(2))) << 8 | quint8(data.at(3));
    result.insert(QStringLiteral("hardware-variant"), name);
    result.insert(QStringLiteral("firmware-version"), version);
    qCInfo(lcSteps, "ECU in bootloader mode: hardware variant %ls, firmware version %d", qUtf16Printable(name),
           int(version));
    return true;
}

// The identifier alone settles this device; the payload is not looked at.
bool handleRemoteControl(IdentificationStep &step, quint32 identifier, const QByteArray &)
{
    if (identifier != RemoteControlReply)
        return false;
    step.m_result->insert(QStringLiteral("body-type"), int(DeviceInfo::BootLoadingRemoteControl));
    return true;
}

IdentificationStep safetyMonitorStep(const SafetyMonitorFrames &frames, QJsonObject &result)
{
    IdentificationStep step;
    step.m_targetName = QString::fromLatin1(frames.name);
    step.m_identificationMessage = {frames.versionRequest, {}};
    step.m_resetMessage = {frames.bootloaderRequest, requestMagic()};
    step.m_result = &result;
    // Either answer ends the step: the bootloader's leaves only the waiting state, the other one
    // gives the version and ready. Capturing frames by value keeps the handler independent of the
    // argument's lifetime.
    step.m_responseHandler = [frames](IdentificationStep &self, quint32 identifier, const QByteArray &data) {
        auto &monitor = *self.m_result;
        if (identifier == frames.bootloaderResponse) {
            monitor.insert(QStringLiteral("state"), QStringLiteral("waiting"));
            return true;
        }
        if (identifier != frames.versionResponse || data.size() < 4)
            return false;
        // Three signed numbers and a character: 01 02 03 61 becomes 1.2.3.a.
        monitor.insert(QStringLiteral("firmware-version"), QString::asprintf("%d.%d.%d.%c", int(qint8(data.at(0))),
                                                                             int(qint8(data.at(1))),
                                                                             int(qint8(data.at(2))), data.at(3)));
        monitor.insert(QStringLiteral("state"), QStringLiteral("ready"));
        return true;
    };
    return step;
}

} // namespace

// The steps keep pointers to the four objects, which must outlive them. The control unit and
// remote control steps leave m_resetMessage at identifier 0, so only the safety monitors are ever
// reset.
QList<IdentificationStep> IdentificationStep::stepsFor(int devices, QJsonObject &ecu, QJsonObject &fss,
                                                       QJsonObject &safetyMonitorA, QJsonObject &safetyMonitorB)
{
    QList<IdentificationStep> steps;
    if (devices & Device::OrvoControlUnit) {
        IdentificationStep step;
        step.m_targetName = QStringLiteral("orvo control unit");
        step.m_identificationMessage = {ControlUnitRequest, QByteArray(1, VersionCommand)};
        step.m_result = &ecu;
        step.m_responseHandler = handleControlUnit;
        steps.append(step);
    }
    if (devices & Device::RemoteControl) {
        IdentificationStep step;
        step.m_targetName = QStringLiteral("remote control unit");
        step.m_identificationMessage = {RemoteControlRequest, QByteArray(1, VersionCommand)};
        step.m_result = &fss;
        step.m_responseHandler = handleRemoteControl;
        steps.append(step);
    }
    if (devices & Device::SafetyMonitors) {
        steps.append(safetyMonitorStep(MonitorFrames[0], safetyMonitorA));
        steps.append(safetyMonitorStep(MonitorFrames[1], safetyMonitorB));
    }
    return steps;
}
