#pragma once

#include "orvocontrol_global.h"

#include "bodytype.h"
#include "diagnosticsession.h"
#include "dtclistmodel.h"
#include "entryid.h"
#include "hdlcreader.h"
#include "menuframeremotecontrollertoecu.h"
#include "messageid.h"
#include "protocolenums.h"
#include "rawdatamodel.h"
#include "remotecontrol.h"
#include "remotecontrolmessage.h"
#include "remotecontrolorvo3.h"
#include "remotecontrolrequest.h"
#include "vehicleinfo.h"
#include "writerequest.h"

#include "deviceinfo.h"
#include "simulatedtruck.h"

#include "service.h"

#include <QByteArray>
#include <QFutureWatcher>
#include <QHash>
#include <QJSValue>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QVariantMap>
#include <QVector>

#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <optional>

namespace ValkornDevices::Demo {
class DemoState;
} // namespace ValkornDevices::Demo

namespace ValkornMobile {
class TaskQueue;
} // namespace ValkornMobile

namespace OrvoControl {

namespace Protocol {
struct LogContext;
} // namespace Protocol

namespace Tools {
class EcuInfo;
} // namespace Tools

// The one client through which all diagnostic traffic with a connected control unit
// passes: it has a diagnostic session open the byte link, runs the tester library over
// it, reads the unit's data in query cycles into the raw-data model and the trouble-code
// list, answers for mocked and demo devices, and tears the connection down on request, on
// error or when the link is lost. Every change of its state goes through setState.
// Threads: the client, its session, models, timers and task queue live in the GUI thread;
// the tester library calls its callbacks from the tester thread, and they reach the client
// only through the task queue.
class ORVOCONTROL_EXPORT DtsClient : public QObject, public ValkornMobile::Service<DtsClient>
{
    Q_OBJECT
    Q_PROPERTY(int state READ state NOTIFY stateChanged)
    Q_PROPERTY(QString deviceId READ deviceId NOTIFY deviceIdChanged)
    Q_PROPERTY(ValkornDevices::DeviceInfo device READ device NOTIFY deviceChanged)
    Q_PROPERTY(QString equipmentNumber READ equipmentNumber NOTIFY equipmentNumberChanged)
    Q_PROPERTY(QString customizedName READ customizedName NOTIFY customizedNameChanged)
    Q_PROPERTY(QString structureName READ structureName NOTIFY structureIdChanged)
    Q_PROPERTY(int structureId READ structureId NOTIFY structureIdChanged)
    // The body type that the unit's structure stands for, for models whose body-type reading is missing.
    Q_PROPERTY(int structureBodyType READ structureBodyType NOTIFY structureIdChanged)
    Q_PROPERTY(int signalStrength READ signalStrength NOTIFY signalStrengthChanged)
    Q_PROPERTY(OrvoControl::RawDataModel *dataModel READ dataModel CONSTANT)
    Q_PROPERTY(OrvoControl::DtcListModel *dtcList READ dtcList CONSTANT)
    Q_PROPERTY(ValkornDevices::Demo::SimulatedTruck *simulatedTruck READ simulatedTruck NOTIFY deviceChanged)
    Q_PROPERTY(OrvoControl::Protocol::DiagnosticsProtocol::Value diagnosticsProtocol READ diagnosticsProtocol NOTIFY
                       diagnosticsProtocolChanged)
    Q_PROPERTY(QVector<OrvoControl::Protocol::MessageId::Value> supportedMessages READ supportedMessages NOTIFY
                       supportedMessagesChanged)

public:
    enum State {
        StateInitial = 0,
        StateConnecting = 1,
        StateReady = 2,
        StateQuerying = 3,
        StateWriting = 4,
        StateDisconnecting = 5,
        StateEmergencyStop = 6,
        StateResetting = 7,
        StateRecovering = 8,
    };
    Q_ENUM(State)

    enum ResetMode {
        // A read or write in flight of a diagnostics session may finish first.
        ResetGracefully = 0,
        ResetNow = 1,
    };
    Q_ENUM(ResetMode)

    enum ResetResult {
        ResetFailed = 0,
        ResetSucceeded = 1,
    };
    Q_ENUM(ResetResult)

    // The UDS sub-functions of the trouble-code read.
    enum DtcInformation {
        NumberOfDtcBySeverityMask = 7,
        DtcBySeverityMask = 8,
    };
    Q_ENUM(DtcInformation)

    // The client's actions that need a role. Each asks for the role of the screen that
    // offers it, so that no screen offers what the client then refuses.
    enum GuardedAction {
        ClearTroubleCodeAction = 0,
        TeachAction = 1,
        UncoupleRemoteControlAction = 2,
        RemoteControlAction = 3,
        ResetApplicationAction = 4,
    };
    Q_ENUM(GuardedAction)

    using MessageId = Protocol::MessageId::Value;
    using EntryId = Protocol::EntryId::Value;
    using DiagnosticsProtocol = Protocol::DiagnosticsProtocol::Value;
    using SessionType = Protocol::SessionType::Value;
    using MainFunction = Protocol::RemoteControl::MainFunction;
    using ButtonMask = Protocol::RemoteControl::Buttons;
    using XFunction = Protocol::RemoteControlOrvo3::XFunction;
    using YFunction = Protocol::RemoteControlOrvo3::YFunction;
    using ResetCallback = std::function<void(ResetResult result, const QString &errorString)>;
    using VehicleInfo = Protocol::VehicleInfo;

    explicit DtsClient(QObject *parent = nullptr);
    ~DtsClient() override;

    State state() const { return m_state; }
    QString deviceId() const { return m_vehicle.deviceId; }
    ValkornDevices::DeviceInfo device() const { return m_device; }
    QString equipmentNumber() const { return m_vehicle.equipmentNumber; }
    QString customizedName() const { return m_vehicle.customizedName; }
    int structureId() const { return m_vehicle.structureId; }
    int structureBodyType() const;
    QString structureName() const;
    int signalStrength() const { return m_device.signalStrength(); }
    RawDataModel *dataModel() const { return m_dataModel; }
    DtcListModel *dtcList() const { return m_dtcList; }
    ValkornDevices::Demo::SimulatedTruck *simulatedTruck() const { return m_simulatedTruck.data(); }
    DiagnosticsProtocol diagnosticsProtocol() const { return m_diagnosticsProtocol; }
    QVector<MessageId> supportedMessages() const { return m_supportedMessages; }

    // The actual or the requested session is a diagnostics session, and no request of
    // another kind is under way.
    bool acceptsQueries() const;
    // {"ltp": main-board version text, "zp": extension-board version text}.
    QVariantMap firmwareVersion() const;
    // The extension boards the unit reports: {"zp", "canio1", "canio2", "canio3"} as bools.
    QVariantMap ecuComponents() const;
    Protocol::BodyType::Value bodyType() const;
    int truckType() const;
    bool isMockedDevice() const;
    // The period of the remote-control frames in milliseconds.
    int remoteControlInterval() const;

    // The ProfileService::Role flags the action needs; 0 when it needs none.
    static int requiredRoles(GuardedAction action);

    // The texts a control unit reports before its equipment id or number plate was set.
    Q_INVOKABLE static QString defaultEquipmentId();
    Q_INVOKABLE static QString defaultNumberPlate();
    Q_INVOKABLE QString sessionError() const { return m_sessionError; }
    // Resets the unit's application through the flashing tool; the callback gets exactly one
    // call, true on success, 3 s after the tool ended (the unit needs that to restart), or
    // false at once when the reset could not start.
    Q_INVOKABLE void resetApplication(const QJSValue &callback);

    // Queues the writes, each read back when it names a read message, and starts the request
    // cycle. False, with nothing queued, when the client takes no writes now or a request is
    // malformed (a value outside 1..255 bytes, a parameter block without data). A queued
    // write that is not confirmed by the unit ends in writeFailed; the requests of one call
    // are one set: the first that fails ends the set, and the rest of it is never sent.
    bool write(const QVector<WriteRequest> &requests);

    // A firmware update that did not complete leaves the unit on that CAN channel in its
    // bootloader on purpose: instead of starting its application, which may be broken, the
    // client then asks the user to repeat the update. A completed update ends the hold.
    void setBootloaderHeld(int canChannel, bool held);

public slots:
    // Connects to the device with a session type of Protocol::SessionType, ending the
    // running connection first; a device without id together with None stops the client.
    void startClient(const ValkornDevices::DeviceInfo &device, int sessionType);
    // Returns the device that was in use.
    ValkornDevices::DeviceInfo stopClient();
    void resetNow();
    // Plans and starts one query cycle.
    void queryAllData();
    // Queues one read of a message, for the screens and the parameter service.
    void queryCustom(OrvoControl::Protocol::MessageId::Value messageId);
    // Queues the clearing of one trouble code; needs the service role.
    void clearTroubleCode(int dtcErrorCode);
    // Starts a teach-in of the body; needs the service role.
    void teach(int topic);
    void teach(OrvoControl::Protocol::TeachableTopic::Value topic);
    // Stops the body: a stop frame goes to the unit at once, then the connection ends.
    void requestEmergencyStop();
    // Uncouples the paired remote control; needs the service role.
    void uncoupleRemoteControl();

    // The operator's choice, sent with the next remote-control frame.
    void setMainFunction(int mainFunction);
    void setMainFunction(OrvoControl::Protocol::RemoteControl::MainFunction mainFunction);
    // Only the buttons in scope change.
    void setButtonMask(int buttons, int scope);
    void setButtonMask(OrvoControl::Protocol::RemoteControl::Buttons buttons,
                       OrvoControl::Protocol::RemoteControl::Buttons scope);
    void setWheelPosition(double position);
    void pressButton(int button);
    void pressButton(OrvoControl::Protocol::RemoteControl::Buttons button);
    void releaseButton(int button);
    void releaseButton(OrvoControl::Protocol::RemoteControl::Buttons button);
    void setXFunction(int function);
    void setXFunction(OrvoControl::Protocol::RemoteControlOrvo3::XFunction function);
    void setYFunction(int function);
    void setYFunction(OrvoControl::Protocol::RemoteControlOrvo3::YFunction function);
    void setWorkingLight(bool value);

    QByteArray stateName(OrvoControl::DtsClient::State state) const;

signals:
    void stateChanged(OrvoControl::DtsClient::State newState, OrvoControl::DtsClient::State oldState);
    void deviceIdChanged(const QString &deviceId);
    void deviceChanged(const ValkornDevices::DeviceInfo &device);
    void equipmentNumberChanged(const QString &equipmentNumber);
    void customizedNameChanged(const QString &customizedName);
    void structureIdChanged(int structureId);
    void signalStrengthChanged(int signalStrength);
    // Once per connection, at the end of the first query cycle after the initialisation.
    void rawDataModelCompleted();
    void clientReady();
    // At the end of every query cycle.
    void queryAllDone();
    // When the connection fails; the text is for the user.
    void communicationError(const QString &errorString);
    void timeoutError();
    void timeWindowExceeded();
    void diagnosticsProtocolChanged(OrvoControl::Protocol::DiagnosticsProtocol::Value diagnosticsProtocol);
    void supportedMessagesChanged(const QVector<OrvoControl::Protocol::MessageId::Value> &supportedMessages);
    // Once the write queue drained after parameter writes: the parameters the unit refused
    // and the entry id of the last confirmed parameter write's read message.
    void parametersWritten(const QVector<int> &rejectedParameterIds, OrvoControl::Protocol::EntryId::Value entryId);
    // After every confirmed parameter-block write, with bit n set for a refused parameter n + 1.
    void parameterBlockWritten(OrvoControl::Protocol::EntryId::Value blockId, qulonglong errorMask);
    // A queued write that the unit did not confirm: refused, not taken by the link, or left
    // when the connection ended. The text is for the user.
    void writeFailed(const OrvoControl::WriteRequest &request, const QString &errorString);
    // A write that the unit confirmed, as it was sent.
    void dataWritten(const OrvoControl::WriteRequest &request);
    // The read-back of a confirmed write: an empty text when the unit reads back what was
    // written, else why not (a different value, a refused read, the connection ended).
    void writeReadBack(const OrvoControl::WriteRequest &request, const QString &errorString);

public:
    // The tester library's callbacks, which reach the client through its task queue.
    class Binding;

private:
    struct DeleteLater
    {
        void operator()(QObject *object) const { object->deleteLater(); }
    };

    // Connection and tester-library binding
    void setState(State newState, const char *reason);
    void setVehicle(const VehicleInfo &info);
    void updateSignalStrength(int first, int last);
    bool startRequested() const;
    void connectToVehicle();
    void unlinkDemoTruck();
    // Links the started device's demo truck and readings and tells the views of the device.
    void linkDevice();
    void prepareMockedVehicle();
    void btConnected();
    void dtsReady();
    uchar btRead(uchar *dataOutU8);
    qint64 btWrite(int len, const QByteArray &data);
    void logMessage(int errorLevel, const QByteArray &fileName, quint32 lineNumber, quint32 timestamp,
                    const QByteArray &message);
    void runTask(const std::function<void()> &task);

    // Query cycle
    bool planOrvo2Cycle();
    bool planOrvo3Cycle();
    void recordCycleStart();
    void requestStart();
    void dtsSessionStarted(int sessionType);
    void dtsLastRequestDone(const char *reason);
    void queryNext();
    void finishCycle();
    void waitForExtensionBoard();
    void queryData(MessageId messageId);
    void querySafetyMonitorVersion();
    void delayedZPQuery();
    void restartQueryTimeout(const char *reason);
    void stopQueryTimeout(const char *reason);
    void queryTimedOut();
    // The read and write in flight for a log line, each after the separator.
    QByteArray requestsInFlight(const char *separator) const;
    void queryDtc(DtcInformation information);
    void dtsDtcReceived(const QByteArray &data);

    // Writes, trouble codes, teach
    bool acceptsWrites() const;
    // Empty when the request may be sent, else why not.
    QString refusalOf(const WriteRequest &request) const;
    WriteRequest adaptedToProtocol(const WriteRequest &request) const;
    void writeNext();
    bool sendClear(int code);
    bool sendWrite(const WriteRequest &request);
    void endWritePhase();
    void dtsDataWritten(const QByteArray &data);
    void decodeParameterBlockAnswer(const WriteRequest &write, const QByteArray &answer);
    void reportWrittenParameters();
    void failWrite(const WriteRequest &request, const QString &errorString);
    // Takes the failed write and the rest of its set from the queue, then reports them all.
    void abandonWriteSet(const WriteRequest &failed, const QString &errorString);
    void checkReadBack(MessageId message, const QByteArray &data);
    void failReadBack(MessageId message, const QString &errorString);
    // Every read-back still to come, each with the format's %1 as its read message.
    void failReadBacks(const QString &errorFormat);
    // Reports the queued writes as failed and empties the queue; the write in flight stays
    // for its answer.
    void dropScheduledWrites();
    // Logs the refusal followed by the user's roles when the action's roles are not held.
    bool mayRun(GuardedAction action, const char *refusal) const;

    // Remote control
    void setUpRemoteControl();
    void sendNextRemoteControlFrame();
    int unversionedSender() const;
    bool sendRemoteControlFrame(Protocol::RemoteControlRequest *request);
    bool sendRealControlFrame(Protocol::RemoteControlRequest *request);
    void sendMockedControlFrame(Protocol::RemoteControlRequest *request);
    void sendOrvo3RemoteControlMenuFrame();
    bool sendOrvo3Frames(const Protocol::MenuFrameRemoteControllerToEcu &menu);
    bool parseRemoteControlFrames(const QByteArray &bytes);
    bool parseOrvo3RemoteControlFrame(const QByteArray &bytes);
    void remoteControlBytesReceived(const QByteArray &bytes);
    void startMockedRemoteControl();
    void sendEmergencyStop();
    // Runs a continuation of the simulated unit after its delay for a step of the given
    // length, unless the connection changed meanwhile.
    void mocked(int milliseconds, const std::function<void()> &continuation);

    // Responses and identification
    void dtsDataReceived(const QByteArray &data);
    void applyDemoOverrides(QVector<RawDataEntry> &entries) const;
    void interpret(const RawDataEntry &entry);
    void dtsVersionReceived(const RawDataEntry &entry);
    void applyFirmwareRevision(int revision);
    void identifyOrvo3Support(const RawDataEntry &entry);
    void dtsEquipmentIdReceived(const RawDataEntry &entry);
    void dtsNumberPlateReceived(const RawDataEntry &entry);
    void selectedApplicationReceived(const RawDataEntry &entry);
    void connectedDevicesReceived(const RawDataEntry &entry);
    void setDiagnosticsProtocol(DiagnosticsProtocol diagnosticsProtocol);
    void resetSupportedMessages(const QVector<MessageId> &messages);
    void updateSupportedMessages(const QVector<MessageId> &messages);

    // Errors, reset and recovery
    void dtsError(Protocol::Service::Value service, Protocol::ErrorCode::Value errorCode);
    void handleRefusedRead();
    void handleRefusedWrite();
    // Drops the write in flight, which the unit refused, and goes on.
    void cancelFailedWrite(const QString &errorString);
    void dtsEcuReset();
    void reset(ResetMode mode);
    void resetState();
    void resetDtsIdle();
    void resetDtsDeinitialized();
    void btDisconnected();
    void sessionErrorOccurred(const QString &errorString);
    void recoveryNeeded(DiagnosticSession::RecoveryReason reason);
    void failRecovery();
    bool isCurrentRecovery(quint64 connection) const;
    // The CAN channel the flashing tool uses for this unit; -1 for a unit off the CAN bus.
    int flasherChannel() const;
    void stopTesterLibrary();

    // Vehicle list and demo
    QModelIndex findVehicleRow(int first, int last) const;
    void onVehicleModelReset();
    void onVehicleModelDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight, const QVector<int> &roles);
    void onVehicleModelRowsInserted(const QModelIndex &parent, int first, int last);
    void onVehicleModelRowsAboutToBeRemoved(const QModelIndex &parent, int first, int last);
    void applyDemoState(ValkornDevices::Demo::DemoState *state);

    State m_state = StateInitial;
    ValkornMobile::TaskQueue *m_taskQueue = nullptr;
    ValkornDevices::DeviceInfo m_device;
    // The started device is simulated: its diagnostics session has no byte device, so the
    // tester thread's reads, one every tester cycle, find nothing and need not wait for this
    // thread (which they would wake a hundred times a second).
    std::atomic_bool m_simulatedLink{false};
    VehicleInfo m_startRequest;
    VehicleInfo m_vehicle;
    std::unique_ptr<DiagnosticSession, DeleteLater> m_session;
    QString m_sessionError;
    Protocol::HdlcReader m_hdlcReader;
    RawDataModel *const m_dataModel;
    DtcListModel *const m_dtcList;
    bool m_dtsInitialized = false;
    SessionType m_actualSessionType = Protocol::SessionType::None;
    SessionType m_requestedSessionType = Protocol::SessionType::None;

    // The query plan: what the next cycles still have to read.
    bool m_rawDataModelComplete = false;
    bool m_initializationNeeded = true;
    bool m_connectedDevicesNeeded = true;
    bool m_mainBoardVersionNeeded = true;
    bool m_equipmentIdNeeded = true;
    bool m_numberPlateNeeded = true;
    bool m_extensionVersionNeeded = true;
    bool m_detectedTruckTypesNeeded = true;
    bool m_flashStateNeeded = true;
    bool m_equipmentParametersNeeded = true;
    bool m_applicationParametersNeeded = true;
    bool m_commonParametersNeeded = true;
    bool m_parameterTimestampNeeded = true;
    bool m_hardwareSerialNeeded = true;
    bool m_safetyVersionNeeded = true;

    QFutureWatcher<void> m_dtsCallWatcher;
    QTimer m_zpWaitTimer;
    MessageId m_lastDtsQuery = Protocol::MessageId::Invalid;
    std::deque<MessageId> m_scheduledQueries;
    // A queued write and the set (the call of write) it belongs to.
    struct ScheduledWrite : WriteRequest
    {
        quint64 set = 0;
    };
    std::deque<ScheduledWrite> m_scheduledWrites;
    quint64 m_writeSets = 0;
    quint64 m_lastWriteSet = 0;
    // Confirmed writes whose read-back has not come in yet, by read message.
    QHash<int, WriteRequest> m_readBacks;
    std::deque<int> m_dtcClear;
    WriteRequest m_lastDtsWrite;
    QVector<EntryId> m_rejectedParamerterIds;
    // The last parameter write that the unit confirmed since the last report.
    std::optional<WriteRequest> m_writtenParameter;
    QVector<MessageId> m_supportedMessages;
    QTimer m_queryTimeout;
    // Milliseconds of RawDataModel::profilingTime(), a monotonic clock; 0 for none.
    qint64 m_sessionStart = 0;
    qint64 m_writeStart = 0;
    qint64 m_queryStart = 0;
    qint64 m_cycleStart = 0;
    bool m_remoteControlConnected = false;
    bool m_recoveryAttempted = false;
    QSet<int> m_bootloaderHeld;
    QHash<int, QByteArray> m_mockParameters;
    std::deque<QByteArray> m_mockFrames;
    QPointer<ValkornDevices::Demo::SimulatedTruck> m_simulatedTruck;
    QTimer m_remoteControlTimer;
    Protocol::RemoteControlRequest m_remoteControl;
    Protocol::RemoteControlMessage::Buffer m_receiveBuffer;
    Protocol::MenuFrameRemoteControllerToEcu m_menuFrameRemoteControllerToEcu;
    DiagnosticsProtocol m_diagnosticsProtocol = Protocol::DiagnosticsProtocol::Unknown;
    ResetCallback m_resetCallback;

    // Counts connections, so that late continuations of an earlier one (simulated answers,
    // the identification tool, a recovery) can tell that they are stale.
    quint64 m_connection = 0;
    // The identification tool of this connection while it runs.
    QPointer<Tools::EcuInfo> m_identificationTool;
    // The tester library's shutdown of the running reset has begun.
    bool m_shutdownStarted = false;
};

} // namespace OrvoControl
