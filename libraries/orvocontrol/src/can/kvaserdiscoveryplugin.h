#pragma once

#include "orvocontrol_global.h"

#include "deviceinfo.h"
#include "discoveryserviceplugin.h"
#include "productaddress.h"

#include <QJsonObject>
#include <QMap>
#include <QPointer>
#include <QVector>

#include <functional>

namespace OrvoControl {

namespace Tools {
class ExternalTool;
} // namespace Tools

// Finds the Kvaser USB CAN interfaces and, with the identification tool, the control units,
// remote controls and safety monitors behind them. The control-unit client asks it which
// CANlib channel carries a CAN device.
// Threads: GUI thread only; created by the core's start-up as a child of the discovery
// service. Its identification tools are its children.
class ORVOCONTROL_EXPORT KvaserDiscoveryPlugin : public ValkornDevices::DiscoveryServicePlugin
{
    Q_OBJECT
    Q_PROPERTY(QString productVersion READ productVersion CONSTANT)

public:
    // The EAN 73-30130-00685-0 of the supported interface, its digits written in hexadecimal.
    static constexpr quint64 SupportedEan = 0x0007330130006850ULL;

    explicit KvaserDiscoveryPlugin(QObject *parent = nullptr);
    ~KvaserDiscoveryPlugin() override;

    QString shortId() const override;
    bool startDiscovery() override;
    void stopDiscovery() override;
    bool requestPairing(const ValkornDevices::DeviceInfo &device) override;
    QString productIdFromEan(quint64 ean) const override;

    QString productVersion() const;

    // The CANlib channel that still reports the EAN, serial number and channel number of the
    // device's product address; -1 when none does.
    static int resolveChannel(const ValkornDevices::DeviceInfo &device);

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    struct Inquery
    {
        QPointer<Tools::ExternalTool> tool;
        std::function<void()> run;
    };

    void enumerateDevices();
    void reportDevice(const ValkornDevices::DeviceInfo &device);
    void reportInterfaces(const QVector<int> &channels);
    void closeDeviceWindow();

    QVector<Inquery> runEcuInfo(int channel);
    void runNextInquery();
    void identifyControlUnit(int channel, const QJsonObject &deviceInfo);
    void identifyRemoteControl(int channel, const QJsonObject &deviceInfo);
    void identifySafetyMonitor(ValkornDevices::DeviceInfo::StructureId structureId,
                               ValkornDevices::DeviceInfo::ControllerType controllerType, int channel,
                               const QJsonObject &controller);
    void reportUnit(int channel, ValkornDevices::DeviceInfo::ControllerType controllerType,
                    ValkornDevices::DeviceInfo::ApplicationProtocols protocols, int structureId,
                    const QString &equipmentNumber = {}, const QString &name = {},
                    const QString &firmwareVersion = {});
    void stopTools();
    void collectTool(Tools::ExternalTool *tool);
    void verifyAllToolsStopped();
    void reportStoppingTools();

    int m_discoveryTimer = 0;
    ValkornDevices::DeviceInfo m_paringDevice;
    // The devices found from the start of the previous batch of inquiries to the start of
    // the current one; a device missing from the next such list is lost.
    QVector<ValkornDevices::DeviceInfo> m_knownDevices;
    QVector<ValkornDevices::DeviceInfo> m_foundDevices;
    QMap<int, ValkornDevices::ProductAddress> m_watchedChannels;
    QPointer<Tools::ExternalTool> m_currentInqueryTool;
    QVector<Inquery> m_pendingInqueries;
    bool m_outdatedDriverReported = false;
    QVector<QPointer<Tools::ExternalTool>> m_stoppingTools;
    int m_stoppingToolsTimer = 0;
};

} // namespace OrvoControl
