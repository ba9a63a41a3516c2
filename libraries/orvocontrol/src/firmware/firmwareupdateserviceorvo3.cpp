// Orvo2.5 and Orvo3 control units and the Orvo3 remote control: one run of the flashing
// tool per step, on a worker thread, framed by the steps into the bootloader and back.
#include "firmwareupdateservice.h"

#include "dtsclient.h"
#include "firmwarelistmodel.h"

#include "platformservice.h"

#include "metaenum.h"

#include "flashercontainercheck.h"

#include <QFileInfo>
#include <QLoggingCategory>
#include <QThread>

#include <algorithm>
#include <memory>
#include <mutex>

namespace OrvoControl {

using Tools::EcuFlasher;
using ValkornDevices::DeviceInfo;

namespace {

Q_LOGGING_CATEGORY(lcOrvo3, "valkorn.firmware.updateservice.orvo3", QtInfoMsg)

constexpr std::chrono::milliseconds WriteProgressInterval{500};
// Above the tool's own waits: it gives an erase up to 60 s, and a limit below that would
// kill a slow but good erase half-way.
constexpr Tools::ExternalTool::Duration StepTimeLimit{120000};

// No mode means that the flashing tool does not serve this type of unit. ExternalStep then creates
// no tool, and runExternalSteps treats the step as failed.
std::optional<EcuFlasher::Mode> flasherMode(const DeviceInfo &device)
{
    switch (device.controllerType()) {
    case DeviceInfo::Orvo3RemoteControl:
        return EcuFlasher::RemoteControl;
    case DeviceInfo::Orvo3ControlUnit:
    case DeviceInfo::Orvo2p5ControlUnit:
    case DeviceInfo::Orvo2p5MunicipalControlUnit:
        return EcuFlasher::ControlUnit;
    default:
        return std::nullopt;
    }
}

// Why the flashing tool would refuse the file, as the user reads it.
QString containerRefusal(const FlasherContainerCheck &check)
{
    // A sound container yields an empty text; the caller asks only for the other verdicts. Each
    // call of arg replaces the lowest-numbered marker left, so the order of the calls has to match
    // %1, %2 and %3.
    switch (check.verdict) {
    case FlasherContainerSound:
        break;
    case FlasherContainerNoMagic:
        return FirmwareUpdateService::tr("The file is not a firmware container: it does not begin with a container's "
                                         "magic word. Nothing was changed on the unit.");
    case FlasherContainerHeaderCut:
        return FirmwareUpdateService::tr("The firmware container ends within its header: %1 of %2 bytes. Nothing was "
                                         "changed on the unit.")
                .arg(check.fileSize)
                .arg(FLASHER_CONTAINER_HEADER);
    case FlasherContainerTooLarge:
        return FirmwareUpdateService::tr("The firmware file is too large: %1 bytes, at most %2 are possible. Nothing was "
                                         "changed on the unit.")
                .arg(check.fileSize)
                .arg(FLASHER_FILE_LIMIT);
    case FlasherContainerNoData:
        return FirmwareUpdateService::tr("The firmware container holds no firmware, only its header. Nothing was "
                                         "changed on the unit.");
    case FlasherContainerEmptyImage:
        return FirmwareUpdateService::tr("The firmware container announces a firmware of 0 bytes. Nothing was changed "
                                         "on the unit.");
    case FlasherContainerPartialBlock:
        return FirmwareUpdateService::tr("The firmware container's data is not a whole number of %1-byte cipher "
                                         "blocks: it has %2 bytes. Nothing was changed on the unit.")
                .arg(FLASHER_CIPHER_BLOCK)
                .arg(check.dataSize);
    case FlasherContainerCutShort:
        return FirmwareUpdateService::tr("The firmware container is cut short: its header announces a firmware of %1 "
                                         "bytes, but it holds only %2. Nothing was changed on the unit.")
                .arg(check.announcedSize)
                .arg(check.dataSize);
    case FlasherContainerOverlong:
        return FirmwareUpdateService::tr("The firmware container holds %1 bytes of data, more than a firmware of %2 "
                                         "bytes can have (at most %3). Nothing was changed on the unit.")
                .arg(check.dataSize)
                .arg(check.announcedSize)
                .arg(check.largestDataSize);
    }
    return {};
}

QByteArray modeName(const std::optional<EcuFlasher::Mode> &mode)
{
    return mode ? ValkornMobile::valueToText(*mode) : QByteArrayLiteral("<null>");
}

} // namespace

// Only stores how to make and run the tool; nothing is created yet. runExternalSteps calls both
// functions on its worker thread, so the tool belongs to that thread. The captures are copies
// because the step outlives the call that built it. The cast in run holds because create of the
// same step makes an EcuFlasher.
FirmwareUpdateService::ExternalStep::ExternalStep(State state, std::optional<EcuFlasher::Mode> mode, int canChannel,
                                                  EcuFlasherAction action)
    : create{[mode, canChannel]() -> Tools::ExternalTool * {
        // A null tool is the signal for an unsupported unit; the worker tests for it before it
        // calls run.
        if (!mode)
            return nullptr;
        const auto tool = new EcuFlasher{*mode, canChannel};
        tool->setFinishTimeout(StepTimeLimit);
        return tool;
    }}
    , run{[action](Tools::ExternalTool *tool) { return action(static_cast<EcuFlasher *>(tool)); }}
    , state{state}
{}

void FirmwareUpdateService::writeFirmwareOrvo3(const QByteArray &data)
{
    if (SOFT_ASSERT(lcOrvo3, !data.isEmpty()))
        return;
    const auto device = deviceInfo();
    const auto mode = flasherMode(device);
    qCInfo(lcOrvo3, "writing firmware for ORVO3 %s", modeName(mode).constData());

    // The erase runs first: a file the tool would refuse must be found out before it.
    const auto check = flasherCheckContainer(reinterpret_cast<const uint8_t *>(data.constData()), quint64(data.size()));
    // Nothing has been sent to the unit at this point, which is why the refusal texts can say that
    // it is unchanged.
    if (check.verdict != FlasherContainerSound) {
        reportError(containerRefusal(check));
        return;
    }

    // Erase, write and verify each get a tool of their own. The lambdas hold the image by value
    // since they run after this method has returned; QByteArray shares its data, so the copies are
    // cheap.
    const auto channel = device.canChannel();
    modifyFirmware({
            {ErasingMemory, mode, channel, [](EcuFlasher *tool) { return tool->eraseApplication({}); }},
            {WritingMemory, mode, channel,
             [this, data](EcuFlasher *tool) {
                 // The action runs on the worker thread, while the interval belongs to the GUI
                 // thread. The call is queued behind the change to WritingMemory, whose setState
                 // resets the interval to 0; in the other order the 500 ms would be lost at once.
                 QMetaObject::invokeMethod(this, [this] { setProgressInterval(WriteProgressInterval); },
                                           Qt::QueuedConnection);
                 return tool->writeFirmware(data);
             }},
            {VerifyingMemory, mode, channel, [data](EcuFlasher *tool) { return tool->verifyFirmware(data, {}); }},
    });
}

void FirmwareUpdateService::eraseStaticStorage()
{
    qCInfo(lcOrvo3, "erasing static storage");
    eraseStorage(QStringLiteral("staticstorage.access.key.encrypted"),
                 [](EcuFlasher *tool) { return tool->eraseStaticStorage({}); });
}

void FirmwareUpdateService::eraseDynamicStorage()
{
    qCInfo(lcOrvo3, "erasing dynamic storage");
    eraseStorage(QStringLiteral("dynflash.erase.access.key.encrypted"),
                 [](EcuFlasher *tool) { return tool->eraseDynamicStorage({}); });
}

// One update per unit: beside a running one (or one that still ends its tool after an
// interruption) no second may start on the same bus.
bool FirmwareUpdateService::refuseSecondUpdate()
{
    if (!isUpdateRunning())
        return false;
    qCWarning(lcOrvo3, "another firmware update of this unit is still running");
    // The text is shown only in Connected, that is, after a new connection was made while the old
    // tool was still ending. In another state reportError would put Error over the update in
    // progress.
    if (m_state == Connected)
        reportError(tr("The previous firmware update of this unit is still ending. Please try again in a moment."));
    return true;
}

void FirmwareUpdateService::eraseStorage(const QString &keyFileName, const EcuFlasherAction &action)
{
    // Asked before the key is looked for, so that a running update is not disturbed by an error
    // about a missing key. modifyFirmware asks again because firmware writes reach it without
    // passing here.
    if (refuseSecondUpdate())
        return;
    const auto device = deviceInfo();
    const auto mode = flasherMode(device);
    // An optional without a value compares unequal, so this turns away unsupported units as well
    // as the remote control.
    if (SOFT_ASSERT_VALUE_TEXT(lcOrvo3, mode == EcuFlasher::ControlUnit, modeName(mode),
                               "mode == EcuFlasher::ControlUnit"))
        return;

    // Searched in this order: a key in the development folder wins over one of the same name among
    // the documents. A directory of that name does not count.
    const QStringList candidates{FirmwareListModel::developmentKeyFolder().filePath(keyFileName),
                                 ValkornMobile::PlatformService::documentsLocation().filePath(keyFileName)};
    const auto found = std::find_if(candidates.begin(), candidates.end(),
                                    [](const QString &path) { return QFileInfo{path}.isFile(); });
    if (found == candidates.end()) {
        reportError(tr("Could not find the required access key on this computer. Please check your \"Documents\" "
                       "folder, and your working copy of the ORVO3 firmware repository."));
        return;
    }

    const auto channel = device.canChannel();
    // With the frame added by modifyFirmware the unit sees six steps: reset, select bootloader,
    // authenticate, erase, select application, reboot. The key's path is copied because the
    // iterator points into a local list.
    modifyFirmware({
            {Connecting, mode, channel, [keyFile = *found](EcuFlasher *tool) { return tool->authenticate(keyFile, {}); }},
            {ErasingMemory, mode, channel, action},
    });
}

// Common gate of the flashing-tool path. The guards come before setState, so a call they turn away
// does not start the connecting phase. Then the caller's steps are framed and started once the bus
// has been judged.
void FirmwareUpdateService::modifyFirmware(const QList<ExternalStep> &steps)
{
    if (!EcuFlasher::isAvailable()) {
        reportError(tr("Firmware modifications for ORVO3 based control units are not supported on this platform."));
        return;
    }
    const auto device = deviceInfo();
    if (SOFT_ASSERT(lcOrvo3, device.isValid()))
        return;
    if (SOFT_ASSERT_COMPARE_TEXT(lcOrvo3, ValkornMobile::valueToText(device.protocol()), ==,
                                 ValkornMobile::valueToText(DeviceInfo::CanBusProtocol),
                                 "device.protocol() == DeviceInfo::CanBusProtocol"))
        return;
    if (SOFT_ASSERT(lcOrvo3, device.applicationProtocols().testFlag(DeviceInfo::FirmwareUpdateProtocol)))
        return;

    if (refuseSecondUpdate())
        return;

    const auto mode = flasherMode(device);
    const auto channel = device.canChannel();
    // The frame puts the unit into its bootloader before the caller's steps and starts the
    // application after them. A firmware write thus becomes seven steps. As the list ends at the
    // first failure, the application is not selected after a failed erase, write or verify.
    QList<ExternalStep> allSteps{
            {Connecting, mode, channel, [](EcuFlasher *tool) { return tool->resetApplication({}); }},
            {Connecting, mode, channel, [](EcuFlasher *tool) { return tool->selectBootloader({}); }},
    };
    allSteps += steps;
    allSteps += {
            {Restarting, mode, channel, [](EcuFlasher *tool) { return tool->selectApplication({}); }},
            {Restarting, mode, channel, [](EcuFlasher *tool) { return tool->reboot({}); }},
    };

    // The conflict check needs the channel heard for the whole look-back; until then the
    // screen shows the update as connecting.
    setState(Connecting);
    // Raised before runWhenBusWatched captures it: a check still waiting for an earlier
    // modification is dropped, while the one started now stays valid.
    ++m_generation;
    // The steps are captured by value because the check may run long after this method has
    // returned. The conflict is looked for inside it, when the look-back is complete, and not when
    // the update was requested.
    runWhenBusWatched(channel, [this, allSteps] {
        if (const auto conflict = identifyConflictingDevices(); !conflict.isEmpty()) {
            reportError(conflict);
            return;
        }
        runExternalSteps(allSteps, [this] {
            // The final function also runs after a failed list. The worker queued its error before
            // its thread finished, so the Error state is already set here and must not be replaced
            // by Finished.
            if (m_state == Error)
                return;
            qCInfo(lcOrvo3, "firmware modification succeeded");
            setState(Finished);
        });
    });
}

// Held by shared pointers in the service, the worker and the finished handler, so it lives as long
// as one of them needs it. The mutex guards the fields while the worker runs; the handler reads
// completed without it, after the worker has ended.
struct FirmwareUpdateService::StepControl
{
    std::mutex mutex;
    // Not owned: the worker's unique_ptr holds the tool. It is set only around a run and cleared
    // under the mutex before the tool is destroyed.
    Tools::ExternalTool *tool = nullptr;
    bool stopped = false;
    // Set only after the last step has succeeded; a failed or stopped list leaves it false, and
    // the unit is then marked as held in its bootloader.
    bool completed = false;
};

void FirmwareUpdateService::runExternalSteps(const QList<ExternalStep> &steps, const std::function<void()> &finalFunction)
{
    const auto client = DtsClient::get(ValkornMobile::ServiceBase::CheckForDestruction);
    // Remembered together with the unit's channel before anything starts: the handler needs both
    // at the end, when the session may be closed and deviceInfo() empty.
    const auto clientDevice = client ? client->device() : DeviceInfo{};
    const auto unitChannel = deviceInfo().canChannel();
    const auto control = std::make_shared<StepControl>();
    // Set before the thread starts, so isUpdateRunning is true from here on, even while the first
    // steps still show Connecting.
    m_steps = control;
    const auto generation = m_generation;

    // Runs on the worker thread: the tools belong to it, and whatever the service must learn
    // is queued to the service's thread, in order. Once the service has moved on (a
    // disconnect, a new connection) nothing of this list may reach its state any more.
    const auto worker = [this, steps, control, generation] {
        // The generation is compared when the call is delivered on the service's thread, not when
        // it is queued, so a result already on its way when the connection closes is dropped too.
        const auto toService = [this, generation](const std::function<void()> &apply) {
            QMetaObject::invokeMethod(
                    this, [this, generation, apply] {
                        if (generation == m_generation)
                            apply();
                    },
                    Qt::QueuedConnection);
        };
        for (const auto &step : steps) {
            const auto state = step.state;
            toService([this, state] { setState(state); });
            // The unique_ptr destroys the tool at the end of each round and on each early return,
            // on the thread that created it.
            const std::unique_ptr<Tools::ExternalTool> tool{step.create()};
            if (tool) {
                // The tool lives on the worker thread and the service on the GUI thread, so the
                // automatic connection delivers progress through the event queue.
                connect(tool.get(), &Tools::ExternalTool::progressChanged, this, [this, generation](double progress) {
                    if (generation == m_generation)
                        reportProgress(progress);
                });
            }
            {
                const std::lock_guard lock{control->mutex};
                // Catches a stop that came between two steps, when there was no tool to kill. Test
                // and registration share one lock, so a stop is either seen here or finds the tool
                // registered.
                if (control->stopped)
                    return;
                control->tool = tool.get();
            }
            // Run without the mutex; holding it would make stopExternalSteps wait for the whole
            // step instead of killing the tool. A missing tool counts as failure.
            const auto succeeded = tool && step.run(tool.get());
            {
                const std::lock_guard lock{control->mutex};
                // Cleared under the lock before the tool can be destroyed, so stopExternalSteps
                // does not meet a dangling pointer.
                control->tool = nullptr;
                // A stopped list ends silently, whatever the step returned: whoever stopped it
                // reports the reason, and the killed tool's error would only hide that.
                if (control->stopped)
                    return;
            }
            if (succeeded)
                continue;

            const auto toolError = tool ? tool->errorString() : QString{};
            QString text;
            // Connecting covers reset, bootloader selection and key authentication, Restarting the
            // two closing steps. The default case names the state in the message.
            switch (state) {
            case Connecting:
                text = tr("Could not connect to ORVO control unit: %1.").arg(toolError);
                break;
            case Restarting:
                text = tr("Could not restart the ORVO control unit: %1.").arg(toolError);
                break;
            default:
                text = tr("Failure while performing step \"%1\" for ORVO control unit: %2")
                               .arg(QString::fromLatin1(ValkornMobile::valueToText(state)), toolError);
            }
            // Returning here skips the remaining steps and leaves completed false.
            toService([this, text] { reportError(text); });
            return;
        }
        const std::lock_guard lock{control->mutex};
        control->completed = true;
    };

    const auto thread = QThread::create(worker);
    // Being a child lets the destructor find the thread and wait for it.
    thread->setParent(this);
    connect(thread, &QThread::finished, this,
            [this, thread, finalFunction, clientDevice, control, generation, unitChannel] {
                // Clears the member only if it still refers to this list; this happens whatever
                // the generation, or an interrupted update would block later ones for good.
                if (m_steps == control)
                    m_steps.reset();
                if (generation == m_generation)
                    finalFunction();
                // Fetched anew, because the client seen at the start may have been destroyed
                // during the run.
                const auto client = DtsClient::get(ValkornMobile::ServiceBase::CheckForDestruction);
                // A unit whose update did not complete stays in its bootloader: starting its
                // application could start a broken one.
                if (client)
                    client->setBootloaderHeld(unitChannel, !control->completed);
                // Restarted after success, failure and interruption alike, if there was a valid
                // device before. It comes after the bootloader mark, so the client starts with the
                // mark already in place.
                if (clientDevice.isValid() && client)
                    client->startClient(clientDevice, Protocol::SessionType::Diagnostics);
                // Deferred because the thread's own finished signal led here.
                thread->deleteLater();
            });
    // Stopped before the thread starts, so the client is told to stop before the first tool runs.
    if (clientDevice.isValid() && client)
        client->stopClient();
    thread->start(QThread::InheritPriority);
}

bool FirmwareUpdateService::stopExternalSteps()
{
    if (!m_steps)
        return false;
    // Held during the kill as well: the worker needs the same mutex to clear the pointer, so the
    // tool cannot be destroyed in the meantime.
    const std::lock_guard lock{m_steps->mutex};
    m_steps->stopped = true;
    // Null between two steps; the stopped flag alone then keeps the next one from running.
    if (m_steps->tool)
        m_steps->tool->kill();
    return true;
}

} // namespace OrvoControl
