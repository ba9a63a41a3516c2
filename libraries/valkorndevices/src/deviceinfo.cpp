/*
 * Describes a found device in one value, whatever the transport it was found on. The factory
 * functions fill it from a CAN channel, a Bluetooth advertisement or a serial port; the address
 * sits in a QVariant whose type depends on the transport, so the accessors look at that type
 * first. The Bluetooth path decodes vendor, structure and controller from manufacturer data and
 * the advertised name, with adjustOrvo3Offsets() removing the Orvo3 offsets. The stream operators
 * store a device as a record that is checked as a whole before it is taken over.
 */
#include "deviceinfo.h"

#include "abstractvehicleinfoprovider.h"
#include "discoveryservice.h"
#include "productaddress.h"
#include "socketaddress.h"
#include "vehiclelistbasemodel.h"

#include "softassert.h"
#include "textutils.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QLoggingCategory>
#include <QMetaEnum>
#include <QRegularExpression>

namespace ValkornDevices {

namespace {

Q_LOGGING_CATEGORY(lcDeviceInfo, "valkorn.deviceinfo", QtInfoMsg)

// Holds when the address is not of the expected form; logs the soft assertion that names
// the expected type.
#define ADDRESS_IS_NOT(Type)                                                                                      \
    (m_address.userType() != qMetaTypeId<Type>()                                                                  \
     && ValkornMobile::softAssert(QT_MESSAGELOG_FILE, QT_MESSAGELOG_LINE, Q_FUNC_INFO, lcDeviceInfo, m_address,   \
                                  ValkornMobile::SoftAssertLogger::descibeTypeError("m_address", qMetaTypeId<Type>()) \
                                          .constData()))

constexpr quint16 ValkornCompanyId = 0x0AD8;
const auto Orvo3EcuName = QLatin1String{"qvv-orvo3-ecu"};
// May stand in a firmware version; forBluetoothDevice() puts the structure's key in its place.
const auto StructureIdPlaceholder = QLatin1String{"{StructureId}"};
// The two hex digits after this prefix hold the mockup flags.
const auto MockedAddressPrefix = QLatin1String{"f2:0b:ad:"};

// Matches names of 30 or 31 characters: 12 for the name, 14 for the equipment id, two digits for
// the vendor and two or three for the structure. The widths must stay equal to those
// SimulatedTruck pads to. The expression is built at the first call and then reused.
const QRegularExpression &rxOrvoControlName()
{
    static const QRegularExpression pattern{
            QStringLiteral(R"(^(?<name>.{12})(?<eqid>.{14})(?<vid>\d{2})(?<sid>\d{2,3})$)")};
    return pattern;
}

// Takes the digits as equipment id: "kestrova123" gives "123". A name with anything behind the
// digits does not match.
const QRegularExpression &rxTempravexName()
{
    static const QRegularExpression pattern{QStringLiteral(R"(^kestrova(?<eqid>\d+)$)")};
    return pattern;
}

// The letters that name the application protocols in a CAN device id.
struct ProtocolLetter
{
    DeviceInfo::ApplicationProtocol protocol;
    QChar letter;
};

// The order of this table is the order of the letters in the CAN device id. Moving or changing an
// entry changes the ids and so loses the records stored under them.
constexpr ProtocolLetter protocolLetters[] = {
    {DeviceInfo::DiagnosticsProtocol, QLatin1Char('D')},
    {DeviceInfo::FirmwareUpdateProtocol, QLatin1Char('U')},
    {DeviceInfo::TempravexProtocol, QLatin1Char('T')},
    {DeviceInfo::CanViewerProtocol, QLatin1Char('C')},
    {DeviceInfo::RemoteControlProtocol, QLatin1Char('R')},
};

// Maps -100 dBm to 0 and -26 dBm to 100 percent, linearly in between: -63 gives 37 * 100 / 74 =
// 50. Values beyond either end are clamped, so -110 gives 0 and -10 gives 100.
int signalPercentFromRssi(qint16 rssi)
{
    // Zero and above do not count as a reading; -1 keeps that apart from a weak signal of 0
    // percent.
    if (rssi >= 0)
        return -1;
    return qBound(0, (rssi + 100) * 100 / 74, 100);
}

// Every address form has a tag of its own in the stream, so that each form can be read
// back, and a record with a form this version does not know is refused as a whole.
enum class AddressForm : quint8 {
    // These numbers are stored with the records. A new form needs a new number, and the existing
    // ones must keep theirs.
    None = 0,
    Bluetooth = 1,
    Socket = 2,
    Product = 3,
    SerialPort = 4,
};

// Packs the three parts back into the number that the QBluetoothDeviceInfo constructor takes:
// service classes from bit 13, major class from bit 8, minor class from bit 2. Major class 1 with
// minor class 3 gives 256 + 12 = 268.
quint32 classOfDevice(const QBluetoothDeviceInfo &info)
{
    return (static_cast<quint32>(info.serviceClasses()) << 13) | (static_cast<quint32>(info.majorDeviceClass()) << 8)
            | (static_cast<quint32>(info.minorDeviceClass()) << 2);
}

void writeBluetoothRecord(QDataStream &stream, const QBluetoothDeviceInfo &info)
{
    // readBluetoothRecord() reads these fields in the same order and with the same widths; change
    // both together. The UUID goes out as a plain QUuid because that is the type read back.
    stream << info.address().toUInt64() << static_cast<const QUuid &>(info.deviceUuid()) << info.name()
           << classOfDevice(info) << static_cast<qint32>(info.coreConfigurations()) << info.rssi();

    const auto manufacturerIds = info.manufacturerIds();
    // The count comes first so that the reader knows how many pairs of id and data follow.
    stream << static_cast<quint32>(manufacturerIds.size());
    for (const auto id : manufacturerIds)
        stream << id << info.manufacturerData(id);
}

bool readBluetoothRecord(QDataStream &stream, QVariant *address)
{
    quint64 bluetoothAddress = 0;
    QUuid uuid;
    QString name;
    quint32 deviceClass = 0;
    qint32 coreConfigurations = 0;
    qint16 rssi = 0;
    quint32 manufacturerCount = 0;
    stream >> bluetoothAddress >> uuid >> name >> deviceClass >> coreConfigurations >> rssi >> manufacturerCount;

    // Some platforms hide the hardware address and identify a device by a UUID instead; such a
    // record has the address 0 and is rebuilt from the UUID.
    auto info = bluetoothAddress != 0 ? QBluetoothDeviceInfo{QBluetoothAddress{bluetoothAddress}, name, deviceClass}
                                      : QBluetoothDeviceInfo{QBluetoothUuid{uuid}, name, deviceClass};
    // The constructor that takes an address sets no UUID, so it is restored here for both kinds.
    info.setDeviceUuid(QBluetoothUuid{uuid});
    info.setCoreConfigurations(QBluetoothDeviceInfo::CoreConfigurations{QFlag{coreConfigurations}});
    info.setRssi(rssi);
    // The status is part of the condition because the count comes from the stream: a broken one
    // could otherwise keep the loop running for billions of rounds on data that has ended.
    for (quint32 i = 0; i < manufacturerCount && stream.status() == QDataStream::Ok; ++i) {
        quint16 id = 0;
        QByteArray data;
        stream >> id >> data;
        info.setManufacturerData(id, data);
    }

    *address = QVariant::fromValue(info);
    return stream.status() == QDataStream::Ok;
}

// Writes the tag of the address form, then its fields. The type held in the QVariant decides, not
// the transport protocol; a plain string is taken for a serial port name.
void writeAddress(QDataStream &stream, const QVariant &address)
{
    const auto type = address.userType();
    if (type == qMetaTypeId<QBluetoothDeviceInfo>()) {
        stream << static_cast<quint8>(AddressForm::Bluetooth);
        writeBluetoothRecord(stream, address.value<QBluetoothDeviceInfo>());
    } else if (type == qMetaTypeId<SocketAddress>()) {
        const auto socket = address.value<SocketAddress>();
        stream << static_cast<quint8>(AddressForm::Socket) << socket.host << socket.port;
    } else if (type == qMetaTypeId<ProductAddress>()) {
        const auto product = address.value<ProductAddress>();
        // The channel is written as qint32, so its width in the stream does not depend on the
        // platform's int.
        stream << static_cast<quint8>(AddressForm::Product) << product.ean << product.sn << static_cast<qint32>(product.channel);
    } else if (type == QMetaType::QString) {
        stream << static_cast<quint8>(AddressForm::SerialPort) << address.toString();
    } else {
        // A device without an address is normal and written as None without a message. An address
        // of some other type is also written as None, so it is lost, and the log says so.
        if (address.isValid())
            qCWarning(lcDeviceInfo, "Cannot write a device address of type %s", address.typeName());
        stream << static_cast<quint8>(AddressForm::None);
    }
}

// False means that the tag is unknown. True does not promise complete fields: apart from the
// Bluetooth branch the stream's status is not looked at here, and the caller has to check it.
bool readAddress(QDataStream &stream, QVariant *address)
{
    quint8 form = 0;
    stream >> form;

    switch (static_cast<AddressForm>(form)) {
    case AddressForm::None:
        *address = {};
        return true;

    case AddressForm::Bluetooth:
        return readBluetoothRecord(stream, address);

    case AddressForm::Socket: {
        SocketAddress socket;
        stream >> socket.host >> socket.port;
        *address = QVariant::fromValue(socket);
        return true;
    }

    case AddressForm::Product: {
        ProductAddress product;
        qint32 channel = -1;
        stream >> product.ean >> product.sn >> channel;
        product.channel = channel;
        *address = QVariant::fromValue(product);
        return true;
    }

    case AddressForm::SerialPort: {
        QString portName;
        stream >> portName;
        *address = portName;
        return true;
    }
    }

    // The length of an unknown form is unknown too, so the fields behind it cannot be found.
    return false;
}

// A number without a key in the enumeration is refused, so a stored record cannot bring in a
// protocol that has no name here.
bool isTransportProtocol(qint32 value)
{
    return QMetaEnum::fromType<DeviceInfo::TransportProtocol>().valueToKey(value) != nullptr;
}

} // namespace

// Takes over what the caller knows about the channel and decodes nothing. Structure and vendor
// must come without Orvo3 offsets, since these are not removed here.
DeviceInfo DeviceInfo::forCanChannel(const ProductAddress &address, ControllerType controllerType,
                                     ApplicationProtocols applicationProtocols, int structureId, int vendorId,
                                     const QString &equipmentNumber, const QString &name,
                                     const QString &firmwareVersion)
{
    DeviceInfo device;
    device.m_transportProtocol = CanBusProtocol;
    device.m_controllerType = controllerType;
    device.m_applicationProtocols = applicationProtocols;
    device.m_address = QVariant::fromValue(address);
    device.m_name = name;
    device.m_equipmentNumber = equipmentNumber;
    device.m_firmwareVersion = firmwareVersion;
    device.m_structureId = structureId;
    device.m_vendorId = vendorId;
    return device;
}

// Reads the device's identity from two sources. Manufacturer data is evaluated first; a name that
// matches one of the two patterns then overrides what it gave. Without either, the device stays an
// Orvo2 unit with the default structure and vendor.
DeviceInfo DeviceInfo::forBluetoothDevice(const QBluetoothDeviceInfo &info, const QString &firmwareVersion)
{
    DeviceInfo device;

    const auto configurations = info.coreConfigurations();
    // Tested before Low Energy, so a device that offers both is treated as Bluetooth Classic.
    if (configurations.testFlag(QBluetoothDeviceInfo::BaseRateCoreConfiguration)) {
        device.m_transportProtocol = BluetoothClassicProtocol;
    } else if (configurations.testFlag(QBluetoothDeviceInfo::LowEnergyCoreConfiguration)) {
        device.m_transportProtocol = BluetoothLowEnergyProtocol;
    } else {
        qCWarning(lcDeviceInfo, "Unsupported QBluetoothDeviceInfo");
        // The address is not set yet, so isValid() is false for this device.
        return device;
    }

    const auto advertisedName = info.name();
    device.m_controllerType = Orvo2ControlUnit;
    device.m_applicationProtocols = DiagnosticsProtocol | FirmwareUpdateProtocol | RemoteControlProtocol;
    device.m_deviceName = advertisedName;
    device.m_address = QVariant::fromValue(info);

    const auto manufacturerData = info.manufacturerData(ValkornCompanyId);
    // The first byte is the vendor and the second the structure; shorter data is ignored.
    if (manufacturerData.size() >= 2) {
        // Goes through quint8 because char may be signed: the byte 200 would otherwise become -56.
        device.m_vendorId = static_cast<quint8>(manufacturerData.at(0));
        device.m_structureId = static_cast<quint8>(manufacturerData.at(1));
        device.adjustOrvo3Offsets();

        // With the two codes alone there is no equipment number in the data, and the advertised
        // name serves as one. The general name that Orvo3 units share identifies no single unit
        // and is not used.
        if (manufacturerData.size() == 2) {
            if (advertisedName != Orvo3EcuName)
                device.m_equipmentNumber = advertisedName;
        } else {
            const auto equipmentNumber = manufacturerData.mid(2);
            device.m_equipmentNumber = QString::fromUtf8(equipmentNumber.left(equipmentNumber.indexOf('\0')));
            device.m_name = advertisedName;
        }
    }

    if (const auto match = rxOrvoControlName().match(advertisedName); match.hasMatch()) {
        device.m_name = ValkornMobile::trimmed(match.captured(QStringLiteral("name")));
        device.m_equipmentNumber = ValkornMobile::trimmed(match.captured(QStringLiteral("eqid")));
        device.m_vendorId = ValkornMobile::toInt(match.capturedRef(QStringLiteral("vid"))).value_or(device.m_vendorId);
        device.m_structureId = ValkornMobile::toInt(match.capturedRef(QStringLiteral("sid"))).value_or(device.m_structureId);
        // The raw codes from the name have just replaced the earlier ones, so their offsets have
        // to be removed afresh.
        device.adjustOrvo3Offsets();
    } else if (const auto match = rxTempravexName().match(advertisedName); match.hasMatch()) {
        // The name gives nothing but the equipment id; structure and vendor are fixed for this
        // family, and its own protocol replaces the three set above.
        device.m_structureId = TempravexStructure;
        device.m_vendorId = KestrovaVendor;
        device.m_equipmentNumber = ValkornMobile::trimmed(match.captured(QStringLiteral("eqid")));
        device.m_applicationProtocols = TempravexProtocol;
    }

    // Comes after the decoding because the placeholder needs the final structure id. The
    // replacement works on a copy, as the parameter is const.
    device.m_firmwareVersion = QString{firmwareVersion}.replace(StructureIdPlaceholder, device.structureKey());
    device.m_signalStrength = signalPercentFromRssi(info.rssi());
    return device;
}

// A serial port stands for a unit waiting in its boot loader, so the firmware update is the only
// protocol offered.
DeviceInfo DeviceInfo::forSerialPort(const QString &portName, const QString &description, int vendorId)
{
    DeviceInfo device;
    device.m_transportProtocol = SerialPortProtocol;
    device.m_controllerType = Orvo2ControlUnit;
    device.m_applicationProtocols = FirmwareUpdateProtocol;
    device.m_address = portName;
    // The description "Adapter" and the port "COM3" give "Adapter (COM3)".
    device.m_name = description + QLatin1String(" (") + portName + QLatin1Char(')');
    device.m_structureId = BootLoadingControlUnit;
    device.m_vendorId = vendorId;
    return device;
}

QBluetoothDeviceInfo DeviceInfo::bluetoothDeviceInfo() const
{
    // No type check is made here: an address of another type yields an empty info, whose address
    // and UUID are null. id() relies on that when it tests both.
    return m_address.value<QBluetoothDeviceInfo>();
}

QBluetoothAddress DeviceInfo::bluetoothAddress() const
{
    return bluetoothDeviceInfo().address();
}

QBluetoothUuid DeviceInfo::bluetoothUuid() const
{
    return bluetoothDeviceInfo().deviceUuid();
}

QString DeviceInfo::serialPortName() const
{
    // An address of another form is a caller's mistake: it is logged, and the result is empty. The
    // socket and product accessors below work the same way.
    if (ADDRESS_IS_NOT(QString))
        return {};
    return m_address.toString();
}

SocketAddress DeviceInfo::socketAddress() const
{
    if (ADDRESS_IS_NOT(SocketAddress))
        return {};
    return m_address.value<SocketAddress>();
}

ProductAddress DeviceInfo::productAddress() const
{
    if (ADDRESS_IS_NOT(ProductAddress))
        return {};
    return m_address.value<ProductAddress>();
}

int DeviceInfo::canChannel() const
{
    // Here -1 stands for no channel, as 0 could be mistaken for a real one.
    if (ADDRESS_IS_NOT(ProductAddress))
        return -1;
    return m_address.value<ProductAddress>().channel;
}

// Gives a text that identifies the device on its transport, or an empty one when there is no
// fitting address. Mockup flags are read from this text too.
QString DeviceInfo::id() const
{
    switch (m_transportProtocol) {
    case SerialPortProtocol:
        // Compares the type directly rather than calling serialPortName(), so asking for the id of
        // a device without a port name logs nothing.
        return m_address.userType() == QMetaType::QString ? m_address.toString() : QString{};

    case BluetoothLowEnergyProtocol:
    case BluetoothClassicProtocol: {
        const auto info = bluetoothDeviceInfo();
        // The hardware address goes first; the UUID stands in where the address is null.
        if (!info.address().isNull())
            return info.address().toString();
        if (!info.deviceUuid().isNull())
            return info.deviceUuid().toString();
        return {};
    }

    case CanBusProtocol:
        return canBusId();

    case InvalidProtocol:
        break;
    }

    return {};
}

// The id is a key of stored records, so it is built from the address alone, never from
// product names that depend on which plug-ins are installed.
QString DeviceInfo::canBusId() const
{
    if (m_address.userType() != qMetaTypeId<ProductAddress>())
        return {};

    QString letters = QStringLiteral(":");
    for (const auto &entry : protocolLetters) {
        if (m_applicationProtocols.testFlag(entry.protocol))
            letters += entry.letter;
    }
    // Only the colon is there, so no protocol in the table is set. The flags follow as a hex
    // number instead, which gives ":0" for none.
    if (letters.size() == 1)
        letters += QString::number(static_cast<uint>(m_applicationProtocols), 16);

    // Three structures get a mark of their own, which keeps their ids apart from other units with
    // the same product address and protocols.
    QString structureSuffix;
    if (m_structureId == SafetyMonitorA)
        structureSuffix = QStringLiteral(":SCA");
    else if (m_structureId == SafetyMonitorB)
        structureSuffix = QStringLiteral(":SCB");
    else if (m_structureId == RemoteControl)
        structureSuffix = QStringLiteral(":FSS");

    return QLatin1String("KVASER:") + m_address.value<ProductAddress>().key() + structureSuffix + letters;
}

bool DeviceInfo::isValid() const
{
    // Both parts are needed: the protocol tells how to connect, and the address where to.
    return m_transportProtocol != InvalidProtocol && !m_address.isNull();
}

bool DeviceInfo::hasHdlcProtocol() const
{
    return m_controllerType == Orvo3ControlUnit;
}

// Gives the enumeration's key as text, not a translated name. A number without a key is reported
// as UnknownStructure, so the result can go into a firmware version as it is.
QString DeviceInfo::structureKey() const
{
    const auto metaEnum = QMetaEnum::fromType<StructureId>();
    if (const auto key = metaEnum.valueToKey(m_structureId))
        return QString::fromLatin1(key);
    return QString::fromLatin1(metaEnum.valueToKey(UnknownStructure));
}

QString DeviceInfo::structureName() const
{
    return structureName(m_structureId);
}

QString DeviceInfo::vendorName() const
{
    return vendorName(m_vendorId);
}

namespace {

// The texts of a vendor or structure id that the vehicle-info provider does not name.
struct FallbackNames
{
    int unknownId;
    const char *unknownName;
    const char *numberedName;
};

// The macro only marks the texts for translation. They are translated in nameOf() at each call and
// so follow a change of language.
constexpr FallbackNames vendorNames{DeviceInfo::UnknownVendor, QT_TRANSLATE_NOOP("ValkornDevices::DeviceInfo", "Unknown vendor"),
                                    QT_TRANSLATE_NOOP("ValkornDevices::DeviceInfo", "Vendor #%1")};
constexpr FallbackNames structureNames{DeviceInfo::UnknownStructure,
                                       QT_TRANSLATE_NOOP("ValkornDevices::DeviceInfo", "Unidentified structure"),
                                       QT_TRANSLATE_NOOP("ValkornDevices::DeviceInfo", "Structure Type #%1")};

// Asks the provider first, by way of the member function passed in, so that vendors and structures
// share this code. An empty answer, a missing provider or a missing service leads to the fallback
// texts.
QString nameOf(int id, QString (AbstractVehicleInfoProvider::*lookup)(int) const, const FallbackNames &fallback)
{
    if (const auto service = DiscoveryService::get(DiscoveryService::IgnoreDestruction)) {
        if (const auto provider = service->vehicleModel()->vehicleInfoProvider()) {
            if (auto name = (provider->*lookup)(id); !name.isEmpty())
                return name;
        }
    }
    if (id == fallback.unknownId)
        return QCoreApplication::translate("ValkornDevices::DeviceInfo", fallback.unknownName);
    // An id that has no name still shows its number, as in "Vendor #42".
    return QCoreApplication::translate("ValkornDevices::DeviceInfo", fallback.numberedName).arg(id);
}

} // namespace

QString DeviceInfo::structureName(int structureId)
{
    return nameOf(structureId, &AbstractVehicleInfoProvider::structureName, structureNames);
}

QString DeviceInfo::vendorName(int vendorId)
{
    return nameOf(vendorId, &AbstractVehicleInfoProvider::vendorName, vendorNames);
}

// Reads the flags from the two hex digits behind the prefix: "f2:0b:ad:03:00:01" gives the bits of
// 3 plus IsMocked. Ids without the prefix have no flags at all.
DeviceInfo::MockupFlags DeviceInfo::mockupFlags(const QString &deviceId)
{
    // Case must not matter, as QBluetoothAddress writes its hex digits in capitals.
    if (!deviceId.startsWith(MockedAddressPrefix, Qt::CaseInsensitive))
        return {};
    const auto flags = ValkornMobile::toInt(QStringView{deviceId}.mid(MockedAddressPrefix.size(), 2), 16);
    // Tests whether the digits could be read, not whether they are zero: "00" is valid and yields
    // IsMocked alone.
    if (!flags)
        return {};
    return MockupFlags{QFlag{*flags}} | IsMocked;
}

DeviceInfo::MockupFlags DeviceInfo::mockupFlags() const
{
    return mockupFlags(id());
}

// Shortens a waiting time to a tenth for accelerated mockups, 1000 ms to 100 ms. The division
// drops the rest, so less than 10 ms becomes 0.
int DeviceInfo::mocked(int milliseconds) const
{
    return mockupFlags().testFlag(Accelerated) ? milliseconds / 10 : milliseconds;
}

// Turns the codes as sent into plain ids and recognises an Orvo3 unit by them. Call it once for
// each freshly read pair of codes: a second run would shift a structure id again that is still 20
// or more, as in 45, 25, 5.
void DeviceInfo::adjustOrvo3Offsets()
{
    const auto adjustVendor = [this] {
        // A vendor code below 30 carries no offset and is kept, so 35 becomes 5 and 5 stays 5.
        if (m_vendorId >= 30)
            m_vendorId -= 30;
    };

    // The legacy codes are translated by name, ahead of the general rule for codes from 20
    // upwards.
    if (m_structureId == UntypedStructureLegacy) {
        m_structureId = UntypedStructure;
        adjustVendor();
        m_controllerType = Orvo3ControlUnit;
    } else if (m_structureId == MunicipalEquipmentLegacy) {
        // Changes the structure only; vendor and controller type stay as they were.
        m_structureId = MunicipalEquipment;
    } else if (m_structureId >= 20) {
        adjustVendor();
        m_controllerType = Orvo3ControlUnit;
        // This id is kept as it is, since taking 20 off would turn it into a different structure.
        if (m_structureId != UntypedStructure)
            m_structureId -= 20;
    }
}

// Compares what identifies a device and how it is reached. The members for its names, equipment
// number, firmware version and signal strength are left out.
bool operator==(const DeviceInfo &lhs, const DeviceInfo &rhs)
{
    return lhs.m_address == rhs.m_address //
            && lhs.m_structureId == rhs.m_structureId //
            && lhs.m_vendorId == rhs.m_vendorId //
            && lhs.m_transportProtocol == rhs.m_transportProtocol //
            && lhs.m_controllerType == rhs.m_controllerType //
            && lhs.m_applicationProtocols == rhs.m_applicationProtocols;
}

// Each descriptor is one length-prefixed record, so that a reader can step over a record
// it refuses and go on with the next one. The controller type and the firmware version
// are not part of it.
QDataStream &operator<<(QDataStream &stream, const DeviceInfo &device)
{
    QByteArray record;
    QDataStream out{&record, QIODevice::WriteOnly};
    // The inner stream has to follow the outer one's version and byte order, because the reader
    // sets up its own inner stream in the same way.
    out.setVersion(stream.version());
    out.setByteOrder(stream.byteOrder());

    // Numbers go out as qint32 and in this order; the reading operator expects exactly the same.
    out << static_cast<qint32>(device.m_transportProtocol);
    writeAddress(out, device.m_address);
    out << device.m_deviceName << device.m_name << device.m_equipmentNumber << static_cast<qint32>(device.m_structureId)
        << static_cast<qint32>(device.m_vendorId) << static_cast<qint32>(device.m_signalStrength)
        << static_cast<qint32>(device.m_applicationProtocols);

    return stream << record;
}

QDataStream &operator>>(QDataStream &stream, DeviceInfo &device)
{
    QByteArray record;
    stream >> record;
    // The record itself could not be read, and the device is left untouched.
    if (stream.status() != QDataStream::Ok)
        return stream;

    QDataStream in{record};
    in.setVersion(stream.version());
    in.setByteOrder(stream.byteOrder());

    qint32 transportProtocol = 0;
    QVariant address;
    QString deviceName;
    QString name;
    QString equipmentNumber;
    qint32 structureId = 0;
    qint32 vendorId = 0;
    qint32 signalStrength = 0;
    qint32 applicationProtocols = 0;

    in >> transportProtocol;
    // The result is kept and the reading goes on; one test below covers all fields.
    const auto addressRead = readAddress(in, &address);
    in >> deviceName >> name >> equipmentNumber >> structureId >> vendorId >> signalStrength >> applicationProtocols;

    // Bytes left over count as an error too, so a record with an additional field is refused by
    // this reader.
    if (!addressRead || in.status() != QDataStream::Ok || !in.atEnd() || !isTransportProtocol(transportProtocol)) {
        qCWarning(lcDeviceInfo, "Refusing a broken device record of %d bytes", record.size());
        // The whole record has been taken from the stream, which now stands at the next one. The
        // error status remains set, so a caller that wants to go on must reset it first.
        stream.setStatus(QDataStream::ReadCorruptData);
        return stream;
    }

    // Assigned only after all checks, so a refused record leaves the device as it was. Controller
    // type and firmware version keep the values the device had before.
    device.m_transportProtocol = static_cast<DeviceInfo::TransportProtocol>(transportProtocol);
    device.m_address = address;
    device.m_deviceName = deviceName;
    device.m_name = name;
    device.m_equipmentNumber = equipmentNumber;
    device.m_structureId = structureId;
    device.m_vendorId = vendorId;
    device.m_signalStrength = signalStrength;
    // The flags are taken over unchecked, including bits that have no protocol here.
    device.m_applicationProtocols = DeviceInfo::ApplicationProtocols{QFlag{applicationProtocols}};
    return stream;
}

} // namespace ValkornDevices
