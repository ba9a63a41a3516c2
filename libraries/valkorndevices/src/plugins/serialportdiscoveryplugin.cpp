#include "serialportdiscoveryplugin.h"

#include "softassert.h"

#include <QLoggingCategory>
#include <QSerialPortInfo>
#include <QSocketNotifier>
#include <QStringList>
#include <QTimer>

#include <algorithm>

#include <dirent.h>
#include <linux/netlink.h>
#include <sys/socket.h>
#include <unistd.h>

namespace ValkornDevices {

namespace {

Q_LOGGING_CATEGORY(lcSerialPort, "valkorn.discovery.serialport", QtInfoMsg)

constexpr int RescanInterval = 5000;
// Rescans without a sign of change before the ports are listed all the same: a minute.
constexpr int RescansBetweenFullListings = 12;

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

// The names in the system's list of terminals, sorted.
QStringList terminalNames()
{
    QStringList names;
    if (const auto folder = opendir("/sys/class/tty")) {
        while (const auto entry = readdir(folder)) {
            if (entry->d_name[0] != '.')
                names.append(QString::fromLocal8Bit(entry->d_name));
        }
        closedir(folder);
    }
    names.sort();
    return names;
}

} // namespace

// Listing the platform's ports reads dozens of files for every terminal of the system, so
// the rescan timer lists them only when they may have changed: the kernel announces every
// terminal that comes or goes on its device-event socket; where that socket stays silent
// (a container) a port that comes or goes still changes the names of the system's
// terminals; and now and then the ports are listed all the same.
class SerialPortDiscoveryPlugin::PortChangeWatch
{
public:
    PortChangeWatch()
        : m_socket{::socket(AF_NETLINK, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, NETLINK_KOBJECT_UEVENT)}
    {
        sockaddr_nl address{};
        address.nl_family = AF_NETLINK;
        address.nl_groups = 1; // the kernel's own announcements
        if (m_socket >= 0 && ::bind(m_socket, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0) {
            ::close(m_socket);
            m_socket = -1;
        }
        if (m_socket >= 0) {
            m_notifier = std::make_unique<QSocketNotifier>(m_socket, QSocketNotifier::Read);
            QObject::connect(m_notifier.get(), &QSocketNotifier::activated, m_notifier.get(), [this] { readEvents(); });
        }
    }

    ~PortChangeWatch()
    {
        m_notifier.reset();
        if (m_socket >= 0)
            ::close(m_socket);
    }

    // Whether the ports may have changed since the last listing.
    bool mayHaveChanged()
    {
        return m_changed || terminalNames() != m_names || ++m_quietRescans >= RescansBetweenFullListings;
    }

    // Called as the ports are listed: what comes after counts as a change.
    void listing()
    {
        m_changed = false;
        m_names = terminalNames();
        m_quietRescans = 0;
    }

    void markChanged() { m_changed = true; }

private:
    void readEvents()
    {
        char buffer[4096];
        ssize_t length;
        while ((length = ::recv(m_socket, buffer, sizeof buffer, 0)) > 0) {
            // "ACTION@DEVPATH", then KEY=VALUE fields, each ended by a zero byte
            for (ssize_t at = 0; at < length;) {
                const auto field = QLatin1String{buffer + at, int(qstrnlen(buffer + at, size_t(length - at)))};
                if (field == QLatin1String{"SUBSYSTEM=tty"})
                    m_changed = true;
                at += field.size() + 1;
            }
        }
    }

    int m_socket;
    std::unique_ptr<QSocketNotifier> m_notifier;
    bool m_changed = true;
    QStringList m_names;
    int m_quietRescans = 0;
};

SerialPortDiscoveryPlugin::SerialPortDiscoveryPlugin(QObject *parent)
    : DiscoveryServicePlugin{parent}
    , m_discoveryTimer{new QTimer{this}}
    , m_portLister{&SerialPortDiscoveryPlugin::availablePorts}
    , m_changeWatch{std::make_unique<PortChangeWatch>()}
{
    connect(m_discoveryTimer, &QTimer::timeout, this, &SerialPortDiscoveryPlugin::rescan);
    setState(Available);
}

SerialPortDiscoveryPlugin::~SerialPortDiscoveryPlugin() = default;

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
    if (m_changeWatch)
        m_changeWatch->markChanged();
}

void SerialPortDiscoveryPlugin::setPortLister(SerialPortLister lister)
{
    m_portLister = std::move(lister);
    m_changeWatch.reset();
}

void SerialPortDiscoveryPlugin::rescan()
{
    if (!m_changeWatch || m_changeWatch->mayHaveChanged())
        enumerateSerialPorts();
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
    if (m_changeWatch)
        m_changeWatch->listing();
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
