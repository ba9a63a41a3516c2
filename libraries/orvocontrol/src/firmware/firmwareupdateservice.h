#pragma once

#include "orvocontrol_global.h"

#include "deviceinfo.h"
#include "ecuflasher.h"
#include "firmwarefile.h"
#include "protocolenums.h"
#include "service.h"
#include "softassert.h"

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QVariantMap>
#include <QVector>

#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace OrvoControl {
class FirmwareUpdateService;
} // namespace OrvoControl

// The core library exports the accessor of its service.
extern template class ORVOCONTROL_EXPORT ValkornMobile::Service<OrvoControl::FirmwareUpdateService>;

namespace OrvoControl {

class DiagnosticSession;
class FirmwareListModel;
class FirmwareLoader;

// Updates the firmware of the device the firmware screen chose, through a diagnostic
// session of its own: an Orvo2 control unit over its serial bootloader, Orvo2.5 and Orvo3
// control units and the Orvo3 remote control by running the flashing tool step by step,
// the safety monitors through the safety-CPU tool. Publishes one state machine for the
// screens and owns their firmware list.
// Threads: GUI thread; only the flashing-tool steps run on a worker thread of their own,
// which hands every state, error and progress value back to the GUI thread in order.
class ORVOCONTROL_EXPORT FirmwareUpdateService : public QObject, public ValkornMobile::Service<FirmwareUpdateService>
{
    Q_OBJECT
    Q_PROPERTY(ValkornDevices::DeviceInfo deviceInfo READ deviceInfo NOTIFY deviceIdChanged)
    Q_PROPERTY(QString deviceId READ deviceId NOTIFY deviceIdChanged)
    Q_PROPERTY(double progress READ progress NOTIFY progressChanged)
    Q_PROPERTY(int progressInterval READ progressIntervalValue NOTIFY progressIntervalChanged)
    Q_PROPERTY(State state READ state NOTIFY stateChanged)
    Q_PROPERTY(State previousState READ previousState NOTIFY stateChanged)
    Q_PROPERTY(QString errorString READ errorString NOTIFY errorStringChanged)
    Q_PROPERTY(OrvoControl::FirmwareListModel *firmwareListModel READ firmwareListModel CONSTANT)
    Q_PROPERTY(QVariantMap latestRevisions READ latestRevisions NOTIFY latestRevisionsChanged)

public:
    enum State {
        Error = -1,
        Disconnected = 0,
        Clearance = 1,
        Connecting = 2,
        Connected = 3,
        UnlockingMemory = 4,
        ErasingMemory = 5,
        WritingMemory = 6,
        VerifyingMemory = 7,
        Restarting = 8,
        Finished = 9,
    };
    Q_ENUM(State)

    enum EraseMode {
        EraseMemory = 0,
        DontEraseMemory = 1,
    };
    Q_ENUM(EraseMode)

    explicit FirmwareUpdateService(QObject *parent = nullptr);
    ~FirmwareUpdateService() override;

    ValkornDevices::DeviceInfo deviceInfo() const;
    QString deviceId() const;
    double progress() const { return m_progress; }
    std::chrono::milliseconds progressInterval() const { return m_progressInterval; }
    State state() const { return m_state; }
    State previousState() const { return m_previousState; }
    QString errorString() const { return m_errorString; }
    FirmwareListModel *firmwareListModel() const { return m_firmwareListModel; }
    QVariantMap latestRevisions() const { return m_latestRevisions; }

    // How long an Orvo2 unit may take to acknowledge its mass erase; tests shorten it.
    void setEraseTimeout(std::chrono::milliseconds timeout);

public slots:
    void connectToDevice(const ValkornDevices::DeviceInfo &device);
    void disconnectFromDevice();
    void reset();
    void writeFirmware(const QByteArray &data);
    // The file of the firmware list's row, which is not written to another kind of unit
    // than the one it is listed for.
    void writeListedFirmware(int row);
    void eraseStaticStorage();
    void eraseDynamicStorage();
    void cancelCurrentTask();

signals:
    void deviceIdChanged(const QString &deviceId);
    void errorOccured(const QString &errorString);
    void errorStringChanged(const QString &errorString);
    void progressChanged(double progress);
    void progressIntervalChanged(int progressInterval);
    void stateChanged(OrvoControl::FirmwareUpdateService::State state);
    void latestRevisionsChanged(const QVariantMap &latestRevisions);

private:
    using CreateTool = std::function<Tools::ExternalTool *()>;
    using RunTool = std::function<bool(Tools::ExternalTool *)>;
    using EcuFlasherAction = std::function<bool(Tools::EcuFlasher *)>;

    // Shared by the step list's worker and the service: the tool running now, and whether
    // the list was stopped from outside.
    struct StepControl;

    // One run of a console tool, and the state shown while it runs.
    struct ExternalStep
    {
        ExternalStep(State state, std::optional<Tools::EcuFlasher::Mode> mode, int canChannel, EcuFlasherAction action);

        CreateTool create;
        RunTool run;
        State state = Disconnected;
    };

    int progressIntervalValue() const { return int(m_progressInterval.count()); }

    void setState(State state);
    void reportError(const QString &errorString,
                     const ValkornMobile::SourceLocation &location = ValkornMobile::SourceLocation::current());
    void reportProgress(double progress);
    void setProgressInterval(std::chrono::milliseconds interval);

    void onConnected();
    void onLatestRevisionsFound(const QVariantMap &revisions);
    void onDiagnosticsProtocolChanged(Protocol::DiagnosticsProtocol::Value protocol);

    // The serial bootloader of Orvo2 units.
    void sendCommand(int command, std::chrono::milliseconds timeout);
    void onReadyRead();
    void evaluateResponse();
    void evaluateWriteMemory(quint8 status);
    void sendWriteAddress();
    void sendWriteData();
    void finishWriteBlock();
    void onTimeout();
    FirmwareLoader *createFirmwareLoaderOrvo2(EraseMode eraseMode);
    void clearResponse();
    void endBootloaderExchange();
    void writeFirmwareOrvo2(const FirmwareFile &firmware, EraseMode eraseMode);

    // Orvo2.5 and Orvo3 units through the flashing tool; the safety monitors.
    void writeFirmwareOrvo3(const QByteArray &data);
    void eraseStorage(const QString &keyFileName, const EcuFlasherAction &action);
    void modifyFirmware(const QList<ExternalStep> &steps);
    void runExternalSteps(const QList<ExternalStep> &steps, const std::function<void()> &finalFunction);
    bool isUpdateRunning() const;
    bool refuseSecondUpdate();
    // Ends a running step list: its tool is killed and no further step runs. True when one ran.
    bool stopExternalSteps();
    void reportInterruptedUpdate(const QString &reason);
    void closeSession();
    void runWhenBusWatched(int channel, const std::function<void()> &check);
    QString identifyConflictingDevices() const;
    void writeFirmwareOrvo3Safety(const QByteArray &data);

    State m_state = Disconnected;
    State m_previousState = Disconnected;
    QPointer<DiagnosticSession> m_session;
    FirmwareListModel *const m_firmwareListModel;
    QVariantMap m_latestRevisions;
    EraseMode m_eraseMode = EraseMemory;
    QString m_errorString;
    QTimer m_timeout;
    int m_pendingCommand = -1;
    qint64 m_responseDataPending = -1;
    qint64 m_responseDataReceived = -1;
    std::array<quint8, 258> m_responseData{};
    int m_currentSection = 0;
    int m_bytesWritten = 0;
    QVector<FirmwareFile::Section> m_firmware;
    std::chrono::milliseconds m_eraseTimeout{22500};
    // The image of the Orvo2 write still being parsed; meanwhile a further write is ignored.
    QPointer<FirmwareLoader> m_loader;
    double m_progress = 0;
    bool m_cancelled = false;
    std::chrono::milliseconds m_progressInterval{0};
    // The running step list of a CAN unit; null when none runs.
    std::shared_ptr<StepControl> m_steps;
    // Bumped by every new connection or modification, so that a delayed conflict check of
    // an earlier one does not run.
    quint64 m_generation = 0;
};

} // namespace OrvoControl
