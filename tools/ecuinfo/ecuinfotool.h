#pragma once

#include "ecuinfo.h"
#include "messageid.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <QList>
#include <QTimer>

class QThread;

// The application object of valkorn-ecuinfo: reads the control unit's identification with
// the tester library (UDS) while a thread of its own asks the bootloaders, the remote
// control and the safety monitors on the CAN bus, and prints what both learned once both
// have ended.
// Threads: lives in the main thread, where every handler and the report run. The tester
// library's callbacks only raise the signals (queued to the main thread); the CAN thread
// writes its own result objects, which the main thread reads only after it has ended.
class EcuInfo : public QCoreApplication
{
    Q_OBJECT

public:
    enum HardwareVariant {
        NonParameterized = 0,
        MunicipalEquipment = 4,
        Orvo2p5 = 8,
        Orvo3 = 16,
    };
    Q_ENUM(HardwareVariant)

    // Returned by start() when the event loop is to run.
    static constexpr int Running = -1;

    EcuInfo(int &argc, char **argv);
    ~EcuInfo() override;

    // Parses the command line and starts both paths: Running, or the exit code.
    int start();

    bool isOrvo3() const { return m_diagnosticsProtocol == Orvo3Protocol; }

signals:
    void udsSessionInitialized(int sessionType);
    void udsCallbackReadDataByIdentifier(const QByteArray &data);
    void udsCallbackErrorOnLastService(int service, int errorCode);
    void dtsReady();

private:
    static constexpr int Orvo3Protocol = 2;

    bool parseOptions();
    void onDtsReady();
    void onSessionInitialized(int sessionType);
    void readNextDataIdentifier();
    void onReadDataByIdentifier(const QByteArray &data);
    void onErrorOnLastService(int service, int errorCode);
    void onQueryTimeout();
    void handleIdentifier(int identifier, const QByteArray &data);
    void handleOrvo2Version(const QString &text);
    void identifyCanDevicesThread();
    void reportResults();

    int m_channel = 0;
    OrvoControl::Tools::EcuInfo::Devices m_devices = OrvoControl::Tools::EcuInfo::Default;
    bool m_dtsStarted = false;
    bool m_reported = false;
    int m_diagnosticsProtocol = 0;
    QList<OrvoControl::Protocol::MessageId::Value> m_pendingQueries;
    OrvoControl::Protocol::MessageId::Value m_currentQuery = OrvoControl::Protocol::MessageId::Invalid;
    int m_ecuErrorCount = 0;
    // The last error the unit answered, as logged: the same again, on a retried query, is no news.
    QByteArray m_lastError;
    QTimer m_ecuQueryTimeout;
    QThread *m_canBusObserver = nullptr;
    QJsonObject m_ecuInfo;
    // The CAN thread's findings on the control unit, apart from m_ecuInfo, which the
    // control-unit path writes at the same time.
    QJsonObject m_canEcuInfo;
    QJsonObject m_fssInfo;
    QJsonObject m_safetyMonitorA;
    QJsonObject m_safetyMonitorB;
};
