/*
 * Opens the link to a control unit and reports the outcome through signals. A mocked device is
 * handled first, then the discovery plugins are asked, and only then does the protocol choose
 * between serial port, CAN and Bluetooth. Links that are a QIODevice are kept as the session's one
 * device, and setting a new one closes the old. Over CAN no device is set; the session only checks
 * whether the unit is in its bootloader. Depending on the path, the signals come during the call
 * or later, so receivers have to be connected beforehand.
 */
#include "diagnosticsession.h"

#include "diagnosticsessionplugin.h"
#include "ecuflasher.h"
#include "mockedfirmwaredevice.h"

#include "discoveryservice.h"
#include "discoveryserviceplugin.h"

#include "metaenum.h"

#include <QBluetoothSocket>
#include <QBluetoothUuid>
#include <QLoggingCategory>
#include <QSerialPort>
#include <QTimer>

namespace OrvoControl {

using ValkornDevices::DeviceInfo;

namespace {

Q_LOGGING_CATEGORY(lcSession, "valkorn.dts.session", QtInfoMsg)

constexpr int MockedConnectDelayMs = 3000;

// The serial link of the control units: 57600 baud, 8 data bits, even parity.
bool configure(QSerialPort *port)
{
    // The first setting that fails ends the chain, so the port is opened only once all settings
    // are accepted.
    return port->setBaudRate(QSerialPort::Baud57600) && port->setDataBits(QSerialPort::Data8)
            && port->setParity(QSerialPort::EvenParity) && port->setStopBits(QSerialPort::OneStop)
            && port->setFlowControl(QSerialPort::NoFlowControl) && port->open(QIODevice::ReadWrite);
}

} // namespace

DiagnosticSessionPlugin::~DiagnosticSessionPlugin() = default;

DiagnosticSession::DiagnosticSession(QObject *parent)
    : QObject{parent}
{}

DiagnosticSession::~DiagnosticSession()
{
    closeDevice();
}

void DiagnosticSession::connectToDevice(const DeviceInfo &info, DeviceInfo::ApplicationProtocol application)
{
    // Stored before the branches because connectToCanBus takes the channel from it.
    m_deviceInfo = info;
    if (info.mockupFlags().testFlag(DeviceInfo::IsMocked)) {
        connectToMockedDevice(info, application);
        return;
    }
    if (connectThroughPlugin(info))
        return;

    switch (info.protocol()) {
    case DeviceInfo::SerialPortProtocol:
        connectToSerialPort(info);
        return;
    case DeviceInfo::CanBusProtocol:
        connectToCanBus(application);
        return;
    case DeviceInfo::BluetoothClassicProtocol:
        connectToBluetoothDevice(info);
        return;
    case DeviceInfo::InvalidProtocol:
    case DeviceInfo::BluetoothLowEnergyProtocol:
        break;
    }

    const auto message = tr("Cannot connect to %1: Unsupported protocol %2")
                                 .arg(info.id(), QString::fromLatin1(ValkornMobile::valueToText(info.protocol())));
    qCCritical(lcSession, "%ls", qUtf16Printable(message));
    emit errorOccurred(message);
}

// The first plugin that returns a device wins and the others are not asked. Plugins without the
// session interface are skipped. This only stores the device; no connected signal is emitted here.
bool DiagnosticSession::connectThroughPlugin(const DeviceInfo &info)
{
    const auto discovery = ValkornDevices::DiscoveryService::get();
    if (!discovery)
        return false;
    for (const auto plugin : discovery->plugins()) {
        const auto sessionPlugin = dynamic_cast<DiagnosticSessionPlugin *>(plugin);
        if (!sessionPlugin)
            continue;
        if (const auto device = sessionPlugin->connectToDevice(info, this)) {
            setDevice(device);
            return true;
        }
    }
    return false;
}

void DiagnosticSession::connectToSerialPort(const DeviceInfo &info)
{
    const auto deviceId = info.id();
    qCInfo(lcSession, "Connecting to serial port \"%ls\"", qUtf16Printable(deviceId));

    // The port becomes the session's device before it is opened, so it stays set after a failure
    // until it is replaced or closed.
    const auto port = new QSerialPort{info.serialPortName(), this};
    setDevice(port);
    connect(port, &QSerialPort::errorOccurred, this, [this, port, deviceId](QSerialPort::SerialPortError error) {
        if (error == QSerialPort::NoError)
            return;
        qCWarning(lcSession, "Serial port error %d (%s) for \"%ls\": %ls", error,
                  ValkornMobile::valueToText(error).constData(), qUtf16Printable(deviceId),
                  qUtf16Printable(port->errorString()));
        emit errorOccurred(port->errorString());
    });

    // The port's error signal has already told about a failed step.
    QSignalBlocker blocker{port};
    // The port's signals are blocked while it is set up, so a failure reaches the receivers once,
    // through the emit below, and not a second time through the handler above. Errors after a
    // successful opening go through the handler.
    if (configure(port)) {
        blocker.unblock();
        emit connected();
        return;
    }
    blocker.unblock();
    qCWarning(lcSession, "Serial port error %d (%s) while opening \"%ls\": %ls", port->error(),
              ValkornMobile::valueToText(port->error()).constData(), qUtf16Printable(deviceId),
              qUtf16Printable(port->errorString()));
    emit errorOccurred(port->errorString());
}

void DiagnosticSession::connectToBluetoothDevice(const DeviceInfo &info)
{
    const auto deviceId = info.id();
    qCInfo(lcSession, "Connecting to %ls via Classic Bluetooth", qUtf16Printable(deviceId));

    const auto socket = new QBluetoothSocket{QBluetoothServiceInfo::RfcommProtocol, this};
    setDevice(socket);
    connect(socket, &QBluetoothSocket::connected, this, &DiagnosticSession::connected);
    connect(socket, &QBluetoothSocket::disconnected, this, &DiagnosticSession::disconnected);
    connect(socket, qOverload<QBluetoothSocket::SocketError>(&QBluetoothSocket::error), this,
            [this, socket, deviceId](QBluetoothSocket::SocketError error) {
                qCWarning(lcSession, "Bluetooth socket error %d (%s) for \"%ls\": %ls", error,
                          ValkornMobile::valueToText(error).constData(), qUtf16Printable(deviceId),
                          qUtf16Printable(socket->errorString()));
                emit errorOccurred(socket->errorString());
            });
    // Only starts the connection; the result arrives through the signals connected above, which
    // therefore have to be in place first.
    socket->connectToService(info.bluetoothAddress(), QBluetoothUuid{QBluetoothUuid::SerialPort}, QIODevice::ReadWrite);
}

void DiagnosticSession::connectToCanBus(DeviceInfo::ApplicationProtocol application)
{
    // Any other application, such as a firmware update, skips the bootloader check and is
    // connected before this call returns.
    if (application != DeviceInfo::DiagnosticsProtocol) {
        emit connected();
        return;
    }

    // A unit whose bootloader answers did not start its application and must be recovered;
    // no answer (or no tool) means the application runs.
    const auto flasher = new Tools::EcuFlasher{Tools::EcuFlasher::ControlUnit, m_deviceInfo.canChannel(), this};
    flasher->queryVersionInfo([this, flasher](const QString &versionInfo) {
        // Released in both outcomes, but later, since the flasher may still be on the call stack
        // here.
        flasher->deleteLater();
        if (!versionInfo.isEmpty()) {
            qCInfo(lcSession, "The control unit answers from its bootloader: %ls", qUtf16Printable(versionInfo));
            emit recoveryNeeded(BootloaderDetected);
            return;
        }
        emit connected();
    });
}

void DiagnosticSession::connectToMockedDevice(const DeviceInfo &info, DeviceInfo::ApplicationProtocol application)
{
    // The session is the timer's context object, so the callback is dropped if the session is
    // destroyed during the delay. A refused connection is also reported only after the delay.
    QTimer::singleShot(info.mocked(MockedConnectDelayMs), this, [this, info, application] {
        if (!info.mockupFlags().testFlag(DeviceInfo::AllowConnect)) {
            emit errorOccurred(tr("Connecting is not allowed for this mocked device"));
            return;
        }
        // Only a firmware update gets a mocked device to talk to; other applications are connected
        // without one.
        if (application != DeviceInfo::FirmwareUpdateProtocol) {
            emit connected();
            return;
        }
        const auto device = new MockedFirmwareDevice{this};
        if (!device->open(QIODevice::ReadWrite)) {
            delete device;
            emit errorOccurred(tr("Could not open mocked firmware device"));
            return;
        }
        // Handed over only after it has opened, so a device that failed to open never replaces the
        // current one.
        setDevice(device);
        emit connected();
    });
}

void DiagnosticSession::disconnectFromDevice()
{
    closeDevice();
}

bool DiagnosticSession::flush()
{
    // Only a serial port is flushed explicitly. Its false can also mean that nothing was waiting
    // to be written, while other devices, or none, give true.
    if (const auto port = qobject_cast<QSerialPort *>(m_device.get()))
        return port->flush();
    return true;
}

// Closes the previous device first, so two links are never held at once.
void DiagnosticSession::setDevice(QIODevice *device)
{
    closeDevice();
    m_device.reset(device);
}

void DiagnosticSession::closeDevice()
{
    if (!m_device)
        return;
    // Cut off before closing, so that an intended close does not come back as a disconnected or
    // errorOccurred signal of the session. Callers of disconnectFromDevice therefore get no signal
    // from the closing device.
    m_device->disconnect(this);
    if (const auto socket = qobject_cast<QBluetoothSocket *>(m_device.get()))
        socket->disconnectFromService();
    m_device->close();
    m_device.reset();
}

} // namespace OrvoControl
