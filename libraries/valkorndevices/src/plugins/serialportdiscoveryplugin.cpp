#include "serialportdiscoveryplugin.h"

#include "softassert.h"

#include <QLoggingCategory>
#include <QSerialPortInfo>
#include <QTimer>

#include <algorithm>

namespace ValkornDevices {

namespace {

Q_LOGGING_CATEGORY(lcSerialPort, "valkorn.discovery.serialport", QtInfoMsg)

constexpr int RescanInterval = 5000;

// The adapters that lead to a control unit, tried in this order; the first rule that
// matches a port describes it.
struct MatchingRule
{
    quint16 vendorIdentifier;
    quint16 productIdentifier;
    QLatin1String descriptionPart;
    bool internalHardware;
    DeviceInfo::VendorId storedVendor;
};

const MatchingRule matchingRules[] = {
    {0x0403, 0x6001, {}, false, DeviceInfo::FtdiVendor},
    {0x067B, 0x2303, {}, true, DeviceInfo::ProlificVendor},
    // The serial ports of the operating system's Bluetooth stack carry no USB identifiers.
    {0, 0, QLatin1String{"Bluetooth"}, true, DeviceInfo::MicrosoftVendor},
};

bool matches(const MatchingRule &rule, const SerialPortDescription &port)
{
    return port.vendorIdentifier == rule.vendorIdentifier && port.productIdentifier == rule.productIdentifier
            && (rule.descriptionPart.isEmpty() || port.description.contains(rule.descriptionPart, Qt::CaseInsensitive));
}

} // namespace

SerialPortDiscoveryPlugin::SerialPortDiscoveryPlugin(QObject *parent)
    : DiscoveryServicePlugin{parent}
    , m_discoveryTimer{new QTimer{this}}
    , m_portLister{&SerialPortDiscoveryPlugin::availablePorts}
{
    connect(m_discoveryTimer, &QTimer::timeout, this, &SerialPortDiscoveryPlugin::enumerateSerialPorts);
    setState(Available);
}

QString SerialPortDiscoveryPlugin::shortId() const
{
    return QStringLiteral("Serial");
}

bool SerialPortDiscoveryPlugin::startDiscovery()
{
    if (SOFT_ASSERT_COMPARE(lcSerialPort, state(), ==, Available))
        return false;

    qCInfo(lcSerialPort, "Starting device discovery of serial ports");
    QTimer::singleShot(0, this, &SerialPortDiscoveryPlugin::enumerateSerialPorts);
    m_discoveryTimer->start(RescanInterval);
    setState(Scanning);
    return true;
}

void SerialPortDiscoveryPlugin::stopDiscovery()
{
    qCInfo(lcSerialPort, "Stopping device discovery of serial ports");
    m_discoveryTimer->stop();
    setState(Available);
}

// A serial port needs no pairing; this only checks that the port is still there.
bool SerialPortDiscoveryPlugin::requestPairing(const DeviceInfo &device)
{
    if (device.protocol() != DeviceInfo::SerialPortProtocol)
        return false;

    const auto portName = device.serialPortName();
    const auto ports = m_portLister();
    const auto present = std::any_of(ports.cbegin(), ports.cend(), [&portName](const SerialPortDescription &port) {
        return port.portName == portName;
    });
    if (!present)
        return false;

    stopDiscovery();
    emit pairingSucceeded(device);
    return true;
}

void SerialPortDiscoveryPlugin::setDiscoverInternalHardware(bool discoverInternalHardware)
{
    m_discoverInternalHardware = discoverInternalHardware;
}

void SerialPortDiscoveryPlugin::setPortLister(SerialPortLister lister)
{
    m_portLister = std::move(lister);
}

QVector<SerialPortDescription> SerialPortDiscoveryPlugin::availablePorts()
{
    QVector<SerialPortDescription> ports;
    for (const auto &info : QSerialPortInfo::availablePorts())
        ports.append({info.portName(), info.description(), info.vendorIdentifier(), info.productIdentifier()});
    return ports;
}

void SerialPortDiscoveryPlugin::enumerateSerialPorts()
{
    QVector<DeviceInfo> foundDevices;

    for (const auto &port : m_portLister()) {
        const auto rule = std::find_if(std::begin(matchingRules), std::end(matchingRules), [&](const MatchingRule &rule) {
            return (!rule.internalHardware || m_discoverInternalHardware) && matches(rule, port);
        });
        if (rule == std::end(matchingRules))
            continue;

        const auto device = DeviceInfo::forSerialPort(port.portName, port.description, rule->storedVendor);
        foundDevices.append(device);
        if (!m_knownDevices.contains(device))
            emit deviceDiscovered(device);
    }

    for (const auto &device : std::as_const(m_knownDevices)) {
        if (!foundDevices.contains(device))
            emit deviceLost(device);
    }

    m_knownDevices = foundDevices;
}

} // namespace ValkornDevices
