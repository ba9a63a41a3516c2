#pragma once

#include "diagnosticsession.h"
#include "diagnosticsessionplugin.h"

#include "deviceinfo.h"
#include "discoveryserviceplugin.h"

#include <QHash>
#include <QSerialPort>
#include <QTimer>

// Carries chosen devices (for example an Orvo3 Bluetooth unit, whose link speaks HDLC) over
// a serial pseudo-terminal, so that the simulated control unit can stand behind them. The
// diagnostic session asks it before its own transports.
// Threads: GUI thread.
class PtyLinkPlugin : public ValkornDevices::DiscoveryServicePlugin, public OrvoControl::DiagnosticSessionPlugin
{
    Q_OBJECT

public:
    using DiscoveryServicePlugin::DiscoveryServicePlugin;

    // The device with this id is reached through the terminal; an empty path forgets it.
    void route(const QString &deviceId, const QString &terminal)
    {
        if (terminal.isEmpty())
            m_routes.remove(deviceId);
        else
            m_routes.insert(deviceId, terminal);
    }

    // Reports the device as found, so that the vehicle list offers it.
    void announce(const ValkornDevices::DeviceInfo &device) { emit deviceDiscovered(device); }

    QString shortId() const override { return QStringLiteral("PTY"); }
    bool startDiscovery() override { return false; }
    void stopDiscovery() override {}
    // A terminal needs no pairing: a routed device is paired at once.
    bool requestPairing(const ValkornDevices::DeviceInfo &device) override
    {
        if (!m_routes.contains(device.id()))
            return false;
        QTimer::singleShot(0, this, [this, device] { emit pairingSucceeded(device); });
        return true;
    }

    QIODevice *connectToDevice(const ValkornDevices::DeviceInfo &device, OrvoControl::DiagnosticSession *session) override
    {
        const auto terminal = m_routes.value(device.id());
        if (terminal.isEmpty())
            return nullptr;
        const auto port = new QSerialPort{terminal, session};
        QObject::connect(port, &QSerialPort::errorOccurred, session, [port, session](QSerialPort::SerialPortError error) {
            if (error != QSerialPort::NoError)
                emit session->errorOccurred(port->errorString());
        });
        // The session takes the device when this returns; it hears of the link after that.
        if (port->open(QIODevice::ReadWrite))
            QTimer::singleShot(0, session, [session] { emit session->connected(); });
        return port;
    }

private:
    QHash<QString, QString> m_routes;
};
