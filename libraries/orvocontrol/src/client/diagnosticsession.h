#pragma once

#include "orvocontrol_global.h"

#include "deviceinfo.h"

#include <QIODevice>
#include <QObject>
#include <QPointer>

#include <memory>

namespace OrvoControl {

// Opens the byte link to one device for one purpose (diagnostics or firmware update) and
// reports by signal that it is usable, closed, failed, or that the control unit sits in
// its bootloader. It owns the byte device: a serial port, a Bluetooth RFCOMM socket, a
// simulated bootloader or a device that a session plug-in hands out. A CAN device gets no
// byte device: the tester library opens the CAN channel itself.
// Threads: GUI thread, like the device's signals and the flashing tool's callback.
class ORVOCONTROL_EXPORT DiagnosticSession : public QObject
{
    Q_OBJECT

public:
    enum RecoveryReason {
        BootloaderDetected = 0,
    };
    Q_ENUM(RecoveryReason)

    explicit DiagnosticSession(QObject *parent = nullptr);
    ~DiagnosticSession() override;

    // The outcome arrives by signal; for a serial port and an unsupported transport before
    // the call returns.
    void connectToDevice(const ValkornDevices::DeviceInfo &info, ValkornDevices::DeviceInfo::ApplicationProtocol application);
    // Closes the device without a signal.
    void disconnectFromDevice();
    bool flush();

    ValkornDevices::DeviceInfo deviceInfo() const { return m_deviceInfo; }
    QIODevice *device() const { return m_device.get(); }

signals:
    void connected();
    void disconnected();
    void recoveryNeeded(OrvoControl::DiagnosticSession::RecoveryReason reason);
    void errorOccurred(const QString &errorString);

private:
    struct DeleteLater
    {
        void operator()(QIODevice *device) const { device->deleteLater(); }
    };
    using DevicePointer = std::unique_ptr<QIODevice, DeleteLater>;

    bool connectThroughPlugin(const ValkornDevices::DeviceInfo &info);
    void connectToSerialPort(const ValkornDevices::DeviceInfo &info);
    void connectToBluetoothDevice(const ValkornDevices::DeviceInfo &info);
    void connectToCanBus(ValkornDevices::DeviceInfo::ApplicationProtocol application);
    void connectToMockedDevice(const ValkornDevices::DeviceInfo &info,
                               ValkornDevices::DeviceInfo::ApplicationProtocol application);
    void setDevice(QIODevice *device);
    void closeDevice();

    DevicePointer m_device;
    ValkornDevices::DeviceInfo m_deviceInfo;
};

} // namespace OrvoControl
