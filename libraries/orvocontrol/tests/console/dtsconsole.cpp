// Connects the control-unit client to one device and prints its state changes and the
// readings of every query cycle, for trying the client against the simulated control unit
// (or a real one) from a terminal:
//
//     dtsconsole [--cycles N] [--interval MS] DEVICE
//
// DEVICE is serial:PATH (an Orvo2 unit on a serial port or pseudo-terminal), hdlc:PATH (an
// Orvo3 unit with its HDLC link on a serial port or pseudo-terminal), can:N (the unit on
// CANlib channel N, named by the EAN and serial number it reports: a virtual channel of
// our CAN library, a real interface or channel 0 behind QVV_CANPROXY), kvaser:SERIAL (the
// unit behind the USB CAN interface of that serial number, found and paired through the
// CAN interfaces' discovery plug-in) or mock:ADDRESS (a simulated truck whose address begins with f2:0b:ad:). Ctrl+C (or SIGTERM)
// ends the program at once, with the client still connected.
#include "customentry.h"
#include "kvaserdiscoveryplugin.h"
#include "dtsclient.h"
#include "dtclistmodel.h"
#include "orvocontrol.h"
#include "protocol.h"
#include "ptylinkplugin.h"
#include "rawdatamodel.h"
#include "readingsxml_p.h"

#include "discoveryservice.h"
#include "productaddress.h"
#include "simulatedtruck.h"

#include "canlib.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDebug>
#include <QMap>
#include <QTextStream>
#include <QTimer>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <optional>

using OrvoControl::DtsClient;
using ValkornDevices::DeviceInfo;

namespace {

constexpr int InterruptPollMs = 100;

std::atomic<bool> s_interrupted{false};

extern "C" void interrupt(int)
{
    s_interrupted = true;
}

QTextStream &out()
{
    static QTextStream stream{stdout};
    return stream;
}

QString plainText(const QVariant &value)
{
    if (value.userType() < QMetaType::User && value.canConvert<QString>())
        return value.toString();
    QString text;
    QDebug{&text}.noquote().nospace() << value;
    return text;
}

// The value as the readings XML writes it: its text, or its parts as name=text; null when
// the XML has no form for it.
QString readingsXmlText(const QVariant &value)
{
    QString xml;
    QXmlStreamWriter writer{&xml};
    writer.writeStartElement(QStringLiteral("value"));
    const auto written = OrvoControl::ReadingsXml::writeValue(&writer, value);
    writer.writeEndElement();
    if (!written)
        return {};
    QXmlStreamReader reader{xml};
    QStringList parts;
    QString text;
    int depth = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            ++depth;
            break;
        case QXmlStreamReader::EndElement:
            if (--depth == 1)
                parts.append(reader.name() + QLatin1Char('=') + std::exchange(text, {}));
            break;
        case QXmlStreamReader::Characters:
            text += reader.text();
            break;
        default:
            break;
        }
    }
    return parts.isEmpty() ? text : parts.join(QStringLiteral(", "));
}

// A reading as the readings XML writes it; texts as text.
QString valueText(const QVariant &value)
{
    using OrvoControl::Protocol::CustomEntry;
    if (value.isNull())
        return QStringLiteral("(unavailable)");
    if (value.userType() == qMetaTypeId<CustomEntry>()) {
        const auto text = value.value<CustomEntry>().toString();
        const auto printable = std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.isPrint(); });
        return printable && !text.isEmpty() ? QLatin1Char('"') + text + QLatin1Char('"')
                                            : QString::fromLatin1(value.value<CustomEntry>().rawData().toHex(' '));
    }
    const auto text = readingsXmlText(value);
    return text.isNull() ? plainText(value) : text;
}

DeviceInfo orvo3Device(const QString &terminal)
{
    ValkornDevices::Demo::SimulatedTruck truck;
    truck.setAddress(QStringLiteral("00:1a:7d:da:71:13"));
    truck.setLicensePlate(QStringLiteral("HDLC ") + terminal.section(QLatin1Char('/'), -1));
    truck.setControllerType(DeviceInfo::Orvo3ControlUnit);
    return truck.deviceInfo();
}

template<typename Number>
bool channelData(int channel, int item, Number &value)
{
    value = 0;
    return canGetChannelData(channel, item, &value, sizeof value) == canOK;
}

// The product address of a CANlib channel as the channel reports it: a real interface or
// one behind a CAN proxy has an EAN and a serial number of its own.
std::optional<ValkornDevices::ProductAddress> canProductAddress(int channel)
{
    quint64 ean = 0;
    quint64 serial = 0;
    if (!channelData(channel, canCHANNELDATA_CARD_UPC_NO, ean) || !channelData(channel, canCHANNELDATA_CARD_SERIAL_NO, serial)) {
        std::fprintf(stderr, "CAN channel %d does not answer for its product address\n", channel);
        return {};
    }
    return ValkornDevices::ProductAddress{ean, serial, channel};
}

std::optional<DeviceInfo> parseDevice(const QString &text, PtyLinkPlugin *ptyLinks)
{
    const auto kind = text.section(QLatin1Char(':'), 0, 0);
    const auto rest = text.section(QLatin1Char(':'), 1);
    if (rest.isEmpty())
        return {};
    if (kind == QLatin1String("serial"))
        return DeviceInfo::forSerialPort(rest, QStringLiteral("Serial port"), DeviceInfo::FtdiVendor);
    if (kind == QLatin1String("hdlc")) {
        const auto device = orvo3Device(rest);
        ptyLinks->route(device.id(), rest);
        return device;
    }
    if (kind == QLatin1String("can")) {
        auto ok = false;
        const auto channel = rest.toInt(&ok);
        if (!ok)
            return {};
        const auto address = canProductAddress(channel);
        if (!address)
            return {};
        return DeviceInfo::forCanChannel(*address, DeviceInfo::Orvo2ControlUnit, DeviceInfo::DiagnosticsProtocol,
                                         DeviceInfo::UnknownStructure, DeviceInfo::UnknownVendor, {}, {}, {});
    }
    if (kind == QLatin1String("mock")) {
        ValkornDevices::Demo::SimulatedTruck truck;
        truck.setAddress(rest);
        truck.setLicensePlate(QStringLiteral("Simulated"));
        truck.setEquipmentId(QStringLiteral("console"));
        truck.setControllerType(DeviceInfo::Orvo2ControlUnit);
        truck.setStructureId(DeviceInfo::Tipper);
        const auto device = truck.deviceInfo();
        if (device.mockupFlags().testFlag(DeviceInfo::IsMocked))
            return device;
    }
    return {};
}

// Prints what the client does and drives its query cycles as the vehicle selection would.
class Console : public QObject
{
public:
    Console(int cycles, int interval)
        : m_cycles{cycles}
        , m_interval{interval}
    {
        const auto client = DtsClient::get();
        connect(client, &DtsClient::stateChanged, this, &Console::onStateChanged);
        connect(client, &DtsClient::clientReady, client, &DtsClient::queryAllData);
        connect(client, &DtsClient::queryAllDone, this, &Console::onCycleDone);
        connect(client, &DtsClient::communicationError, this, [this](const QString &error) {
            out() << "error: " << error << Qt::endl;
            m_failed = true;
        });
        connect(client->dataModel(), &OrvoControl::RawDataModel::entryChanged, this,
                [this](const OrvoControl::RawDataEntry &entry) { m_changed.insert(entry.id(), entry); });
    }

    int exitCode() const { return m_failed ? 1 : 0; }

private:
    void onStateChanged(DtsClient::State newState)
    {
        const auto client = DtsClient::get();
        out() << "state: " << client->stateName(newState) << Qt::endl;
        if (newState == DtsClient::StateInitial)
            QCoreApplication::exit(exitCode());
    }

    void onCycleDone()
    {
        const auto client = DtsClient::get();
        ++m_cycle;
        out() << "cycle " << m_cycle << ": " << m_changed.size() << " reading(s)" << Qt::endl;
        for (const auto &entry : std::as_const(m_changed)) {
            out() << "  " << OrvoControl::Protocol::idStr(entry.entryId()) << " = " << valueText(entry.variant());
            if (!entry.unit().isEmpty())
                out() << ' ' << entry.unit();
            out() << Qt::endl;
        }
        m_changed.clear();
        for (const auto &troubleCode : client->dtcList()->entries()) {
            out() << "  trouble code " << troubleCode.error << " module " << troubleCode.module
                  << (troubleCode.active ? " active" : " inactive") << " count " << troubleCode.errorCount << Qt::endl;
        }

        if (m_cycles > 0 && m_cycle >= m_cycles) {
            client->stopClient();
            return;
        }
        QTimer::singleShot(m_interval, client, &DtsClient::queryAllData);
    }

    int m_cycles;
    int m_interval;
    int m_cycle = 0;
    bool m_failed = false;
    QMap<int, OrvoControl::RawDataEntry> m_changed;
};

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application{argc, argv};
    QCoreApplication::setOrganizationName(QStringLiteral("Q.V.Valkorn"));
    QCoreApplication::setApplicationName(QStringLiteral("dtsconsole"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Connects to a control unit and prints its readings."));
    parser.addHelpOption();
    const QCommandLineOption cyclesOption{QStringLiteral("cycles"), QStringLiteral("Stop after N query cycles (0: never)."),
                                          QStringLiteral("N"), QStringLiteral("0")};
    const QCommandLineOption intervalOption{QStringLiteral("interval"),
                                            QStringLiteral("Milliseconds between the end of a cycle and the next."),
                                            QStringLiteral("MS"), QStringLiteral("2500")};
    parser.addOption(cyclesOption);
    parser.addOption(intervalOption);
    parser.addPositionalArgument(QStringLiteral("device"),
                                 QStringLiteral("serial:PATH, hdlc:PATH, can:CHANNEL or mock:ADDRESS"));
    parser.process(application);

    if (!OrvoControl::initialize(QStringLiteral("console"), nullptr)) {
        std::fprintf(stderr, "Could not start the core library\n");
        return 1;
    }
    const auto discovery = ValkornDevices::DiscoveryService::get();
    const auto ptyLinks = new PtyLinkPlugin{discovery};
    discovery->installDiscoveryPlugin(ptyLinks);

    const auto arguments = parser.positionalArguments();
    const bool throughKvaser = arguments.size() == 1 && arguments.first().startsWith(QLatin1String("kvaser:"));
    const quint64 kvaserSerial = throughKvaser ? arguments.first().section(QLatin1Char(':'), 1).toULongLong() : 0;
    const auto device = arguments.size() == 1 && !throughKvaser ? parseDevice(arguments.first(), ptyLinks) : std::nullopt;
    if (!device && !throughKvaser) {
        std::fprintf(stderr, "Give one device: serial:PATH, hdlc:PATH, can:CHANNEL, kvaser:SERIAL or mock:ADDRESS\n");
        return 2;
    }

    std::signal(SIGINT, interrupt);
    std::signal(SIGTERM, interrupt);
    QTimer interruptPoll;
    QObject::connect(&interruptPoll, &QTimer::timeout, &application, [] {
        if (!s_interrupted)
            return;
        out() << "interrupted" << Qt::endl;
        QCoreApplication::quit();
    });
    interruptPoll.start(InterruptPollMs);

    Console console{parser.value(cyclesOption).toInt(), parser.value(intervalOption).toInt()};
    if (device) {
        DtsClient::get()->startClient(*device, OrvoControl::Protocol::SessionType::Diagnostics);
        return application.exec();
    }

    // As the vehicle selection does: scan, pair the interface, connect to the unit behind it.
    const auto plugins = discovery->findChildren<OrvoControl::KvaserDiscoveryPlugin *>();
    if (plugins.isEmpty() || !plugins.first()->startDiscovery()) {
        std::fprintf(stderr, "No CAN interfaces can be found\n");
        return 1;
    }
    const auto kvaser = plugins.first();
    QObject::connect(kvaser, &ValkornDevices::DiscoveryServicePlugin::deviceDiscovered, kvaser,
                     [kvaser, serial = kvaserSerial](const DeviceInfo &found) {
                         if (found.structureId() == DeviceInfo::CanInterface && found.productAddress().sn == serial
                             && kvaser->state() == ValkornDevices::DiscoveryServicePlugin::Scanning) {
                             out() << "found: " << found.name() << Qt::endl;
                             kvaser->requestPairing(found);
                         }
                     });
    QObject::connect(kvaser, &ValkornDevices::DiscoveryServicePlugin::pairingSucceeded, kvaser, [](const DeviceInfo &paired) {
        out() << "paired: channel " << OrvoControl::KvaserDiscoveryPlugin::resolveChannel(paired) << Qt::endl;
        DtsClient::get()->startClient(DeviceInfo::forCanChannel(paired.productAddress(), DeviceInfo::Orvo2ControlUnit,
                                                                DeviceInfo::DiagnosticsProtocol, DeviceInfo::UnknownStructure,
                                                                DeviceInfo::KvaserVendor, {}, {}, {}),
                                      OrvoControl::Protocol::SessionType::Diagnostics);
    });
    return application.exec();
}
