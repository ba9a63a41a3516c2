// The device descriptor: identity, address forms, stream records and what Bluetooth units
// advertise.
#include "abstractvehicleinfoprovider.h"
#include "deviceinfo.h"
#include "discoveryservice.h"
#include "discoveryserviceplugin.h"
#include "productaddress.h"
#include "socketaddress.h"
#include "valkorndevices.h"
#include "vehiclelistbasemodel.h"

#include "assetprovider.h"
#include "literals.h"

#include <QBluetoothDeviceInfo>
#include <QDataStream>
#include <QImage>
#include <QTest>

using namespace ValkornDevices;
using namespace ValkornMobile::Literals;

namespace {

// Knows the product id of one EAN, as the CAN interface plug-in does.
class ProductIdPlugin : public DiscoveryServicePlugin
{
public:
    using DiscoveryServicePlugin::DiscoveryServicePlugin;

    QString shortId() const override { return QStringLiteral("Products"); }
    // Discovery and pairing are stubs that report failure; the product lookup below is the one
    // answer the tests use.
    bool startDiscovery() override { return false; }
    void stopDiscovery() override {}
    bool requestPairing(const DeviceInfo &) override { return false; }
    // Any other EAN gives a null string, so just the one product is known by name.
    QString productIdFromEan(quint64 ean) const override { return ean == 7330130006835 ? QStringLiteral("LL2") : QString{}; }
};

class NamingProvider : public AbstractVehicleInfoProvider
{
public:
    QUrl imageUrl(int, int) const override { return {}; }
    QString structureName(int structureId) const override
    {
        // The null string for every other id matters: it makes DeviceInfo fall back to its own
        // numbered text, which namesWithoutAndWithProvider checks.
        return structureId == DeviceInfo::SkipHandler ? QStringLiteral("Skip handler") : QString{};
    }
    QString vendorName(int truckVendor) const override
    {
        return truckVendor == DeviceInfo::MANVendor ? QStringLiteral("MAN|Tipper line") : QString{};
    }
};

// EAN, serial number and channel. The EAN is the one ProductIdPlugin knows, so the same unit can
// be looked at before and after the plug-in is installed.
const ProductAddress ll2Unit{7330130006835, 12345, 0};

// A control unit's advertised name: vehicle name and equipment number, padded, then the codes.
QString orvoName(const char *name, const char *equipmentNumber, const char *codes)
{
    // The fields have fixed widths of 12 and 14 characters, so the codes start at offset 26. "M-QV
    // 1850" has 9 characters and gets 3 spaces. leftJustified() does not cut by default, so a
    // longer name would push the codes out of place.
    return QString::fromLatin1(name).leftJustified(12) + QString::fromLatin1(equipmentNumber).leftJustified(14)
            + QLatin1String(codes);
}

DeviceInfo canDevice(const ProductAddress &address, int structureId, DeviceInfo::ApplicationProtocols protocols)
{
    // Only the address, the structure and the protocols vary between callers, because these are
    // what the expected CAN ids are built from. The version "1.0" is set so that streamRoundTrip
    // can show it is not stored.
    return DeviceInfo::forCanChannel(address, DeviceInfo::Orvo3ControlUnit, protocols, structureId, DeviceInfo::MANVendor,
                                     QStringLiteral("EQ-1"), QStringLiteral("truck"), QStringLiteral("1.0"));
}

QBluetoothDeviceInfo advertisement(const QString &name, const QByteArray &manufacturerData = {},
                                   QBluetoothDeviceInfo::CoreConfigurations configurations =
                                           QBluetoothDeviceInfo::BaseRateCoreConfiguration,
                                   qint16 rssi = -50)
{
    QBluetoothDeviceInfo info{QBluetoothAddress{QStringLiteral("00:11:22:33:44:55")}, name, 0x5a020c};
    info.setCoreConfigurations(configurations);
    info.setRssi(rssi);
    // A null array means no manufacturer entry at all, which is different from an entry without
    // bytes. The id used here is the one whose data the decoding tests expect to be read.
    if (!manufacturerData.isNull())
        info.setManufacturerData(0x0AD8, manufacturerData);
    return info;
}

QBluetoothDeviceInfo richBluetoothRecord()
{
    // Fills as many parts of a record as possible: address and UUID, both radio modes, a signal
    // and two manufacturer entries. Anything the stream operators drop then shows up in
    // bluetoothRecordKeepsTheAdvertisement.
    auto info = advertisement(orvoName("M-QV 1850", "orvo2 demo", "0501"), "0501414200"_hex,
                              QBluetoothDeviceInfo::BaseRateAndLowEnergyCoreConfiguration, -62);
    info.setDeviceUuid(QBluetoothUuid{QStringLiteral("{6e400001-b5a3-f393-e0a9-e50e24dcca9e}")});
    info.setManufacturerData(0x004C, "beef"_hex);
    return info;
}

QByteArray streamed(const QList<DeviceInfo> &devices)
{
    QByteArray bytes;
    QDataStream out{&bytes, QIODevice::WriteOnly};
    // The records follow each other with no count and no separator, so each has to tell its own
    // length. brokenRecordIsRefused relies on this to put a damaged one between two good ones.
    for (const auto &device : devices)
        out << device;
    return bytes;
}

// A record as the stream frames it, with whatever content.
QByteArray framedRecord(const QByteArray &content)
{
    QByteArray bytes;
    QDataStream out{&bytes, QIODevice::WriteOnly};
    // QDataStream writes a 32-bit length ahead of a byte array. With that length a reader can step
    // over the whole record even when its content makes no sense.
    out << content;
    return bytes;
}

QByteArray recordContent(qint32 transport, quint8 addressTag, const QByteArray &addressBytes)
{
    QByteArray bytes;
    QDataStream out{&bytes, QIODevice::WriteOnly};
    out << transport << addressTag;
    // Raw bytes carry no length of their own. Streaming the array with the operator would put four
    // extra bytes between the tag and the address, and the address would no longer be read
    // correctly.
    out.writeRawData(addressBytes.constData(), addressBytes.size());
    out << QStringLiteral("dev") << QStringLiteral("name") << QStringLiteral("eq") << qint32{1} << qint32{5} << qint32{-1}
        << qint32{2};
    return bytes;
}

QByteArray serialAddressBytes(const QString &portName)
{
    QByteArray bytes;
    QDataStream out{&bytes, QIODevice::WriteOnly};
    // A string is streamed as a 32-bit byte count followed by UTF-16 units, so "COM9" takes 4 + 8
    // = 12 bytes.
    out << portName;
    return bytes;
}

// Compares what a record carries; controller type and firmware version are left out because they
// are not stored. A failing QCOMPARE returns from this helper only: the test is marked as failed,
// but the caller carries on with its next line.
void compareStreamedFields(const DeviceInfo &actual, const DeviceInfo &expected)
{
    QCOMPARE(actual.protocol(), expected.protocol());
    QCOMPARE(actual.id(), expected.id());
    QCOMPARE(actual.deviceName(), expected.deviceName());
    QCOMPARE(actual.name(), expected.name());
    QCOMPARE(actual.equipmentNumber(), expected.equipmentNumber());
    QCOMPARE(actual.structureId(), expected.structureId());
    QCOMPARE(actual.vendorId(), expected.vendorId());
    QCOMPARE(actual.signalStrength(), expected.signalStrength());
    QCOMPARE(actual.applicationProtocols(), expected.applicationProtocols());
}

} // namespace

class DeviceInfoTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Mismatched address accessors fail a soft assertion on purpose.
        qunsetenv("QT_QTESTLIB_RUNNING");
        QCoreApplication::setOrganizationName(QStringLiteral("Q.V.Valkorn"));
        QCoreApplication::setApplicationName(QStringLiteral("Vavudurovav Avadoze"));
        // No QML engine is passed, as nothing here loads QML. When a check in initTestCase fails,
        // Qt Test runs none of the test functions.
        QVERIFY(ValkornDevices::initialize(nullptr));
    }

    void defaultDescriptorIsInvalid()
    {
        const DeviceInfo device;
        QVERIFY(!device.isValid());
        QVERIFY(device.id().isNull());
        QCOMPARE(device.structureId(), int{DeviceInfo::UnknownStructure});
        QCOMPARE(device.vendorId(), int{DeviceInfo::UnknownVendor});
        // -1 means that no signal is known. It has to stay apart from 0, which is a real
        // percentage for a very weak signal.
        QCOMPARE(device.signalStrength(), -1);
        QCOMPARE(device.mockupFlags(), DeviceInfo::MockupFlags{});
    }

    void id_data()
    {
        QTest::addColumn<DeviceInfo>("device");
        QTest::addColumn<QString>("id");

        // A CAN id joins the interface name, the EAN, the serial number, a tag for some
        // structures, and one letter per protocol: D for diagnostics, U for firmware update, R for
        // remote control.
        const auto diagnosticsAndUpdate = DeviceInfo::DiagnosticsProtocol | DeviceInfo::FirmwareUpdateProtocol;
        // The EAN appears in base 36 with capital letters, which keeps the id short and
        // independent of any product name.
        const auto stableEan = QString::number(ll2Unit.ean, 36).toUpper();
        QTest::newRow("control unit on a CAN interface")
                << canDevice(ll2Unit, 1, diagnosticsAndUpdate) << QStringLiteral("KVASER:%1:12345:DU").arg(stableEan);
        QTest::newRow("safety monitor A") << canDevice(ll2Unit, DeviceInfo::SafetyMonitorA, diagnosticsAndUpdate)
                                          << QStringLiteral("KVASER:%1:12345:SCA:DU").arg(stableEan);
        QTest::newRow("remote control") << canDevice(ll2Unit, DeviceInfo::RemoteControl, DeviceInfo::RemoteControlProtocol)
                                        << QStringLiteral("KVASER:%1:12345:FSS:R").arg(stableEan);
        QTest::newRow("no application protocol")
                << canDevice(ll2Unit, 1, {}) << QStringLiteral("KVASER:%1:12345:0").arg(stableEan);
        // A protocol bit without a letter is written as its hexadecimal value, so 0x20 ends the id
        // with "20", and an empty set ends it with "0". The last part is therefore never blank.
        QTest::newRow("only an unnamed protocol bit")
                << canDevice(ll2Unit, 1, DeviceInfo::ApplicationProtocols{QFlag{0x20}})
                << QStringLiteral("KVASER:%1:12345:20").arg(stableEan);
        // EAN 35 is the single digit Z in base 36, which makes the expected text easy to check by
        // hand.
        QTest::newRow("no serial number: the channel") << canDevice({35, 0, 0}, 1, DeviceInfo::DiagnosticsProtocol)
                                                       << QStringLiteral("KVASER:Z:0:D");
        QTest::newRow("serial port") << DeviceInfo::forSerialPort(QStringLiteral("COM3"), QStringLiteral("USB Serial Port"),
                                                                  DeviceInfo::FtdiVendor)
                                     << QStringLiteral("COM3");
        QTest::newRow("Bluetooth address") << DeviceInfo::forBluetoothDevice(advertisement(QStringLiteral("x")), {})
                                           << QStringLiteral("00:11:22:33:44:55");

        // Built from a UUID, this record has no Bluetooth address, as on platforms that hide it.
        // The id then has to come from the UUID, or such devices could not be told apart.
        QBluetoothDeviceInfo byUuid{QBluetoothUuid{QStringLiteral("{6e400001-b5a3-f393-e0a9-e50e24dcca9e}")},
                                    QStringLiteral("x"), 0};
        byUuid.setCoreConfigurations(QBluetoothDeviceInfo::LowEnergyCoreConfiguration);
        QTest::newRow("Bluetooth device known by UUID only")
                << DeviceInfo::forBluetoothDevice(byUuid, {}) << QStringLiteral("{6e400001-b5a3-f393-e0a9-e50e24dcca9e}");
    }

    void id()
    {
        QFETCH(DeviceInfo, device);
        QFETCH(QString, id);
        QCOMPARE(device.id(), id);
    }

    // Connection records are keyed by the id, so it must not change when the plug-in that
    // names the interface product comes or goes.
    void canIdDoesNotDependOnInstalledPlugins()
    {
        const auto device = canDevice(ll2Unit, 1, DeviceInfo::DiagnosticsProtocol);
        const auto idBefore = device.id();
        // Makes sure the product name is not known yet; otherwise the comparison after the
        // installation would prove nothing.
        QVERIFY(!ll2Unit.toString().startsWith(QLatin1String("LL2")));

        // The plug-in is not removed again, so for the test functions that run after this one the
        // unit's text form is "LL2:12345".
        DiscoveryService::get()->installDiscoveryPlugin(new ProductIdPlugin{DiscoveryService::get()});

        QCOMPARE(ll2Unit.toString(), QStringLiteral("LL2:12345"));
        QCOMPARE(device.id(), idBefore);
    }

    void mockupFlags_data()
    {
        // The first three address bytes mark a mock-up and the fourth carries its flags. A match
        // also sets 0x100, so "03" gives 0x103 and "0b" gives 0x10b. A different prefix or a
        // fourth byte that is not hexadecimal gives 0, without the 0x100.
        QTest::addColumn<QString>("deviceId");
        QTest::addColumn<int>("flags");

        QTest::newRow("lower case") << QStringLiteral("f2:0b:ad:03:22:01") << 0x103;
        QTest::newRow("upper case") << QStringLiteral("F2:0B:AD:03:22:01") << 0x103;
        QTest::newRow("accelerated") << QStringLiteral("F2:0B:AD:0B:00:00") << 0x10b;
        QTest::newRow("flags not hexadecimal") << QStringLiteral("f2:0b:ad:zz:00:00") << 0;
        QTest::newRow("other prefix") << QStringLiteral("f2:0b:ac:03:00:00") << 0;
    }

    void mockupFlags()
    {
        QFETCH(QString, deviceId);
        QFETCH(int, flags);
        QCOMPARE(static_cast<int>(DeviceInfo::mockupFlags(deviceId)), flags);
    }

    void mockedDelay()
    {
        QBluetoothDeviceInfo info{QBluetoothAddress{QStringLiteral("F2:0B:AD:0B:00:01")}, {}, 0};
        info.setCoreConfigurations(QBluetoothDeviceInfo::BaseRateCoreConfiguration);
        const auto accelerated = DeviceInfo::forBluetoothDevice(info, {});
        QCOMPARE(accelerated.mocked(1000), 100);
        // The delay is divided by ten in whole numbers: 15 becomes 1, the rest is dropped. An
        // ordinary address, as in the last check, leaves the delay as it is.
        QCOMPARE(accelerated.mocked(15), 1);
        QCOMPARE(DeviceInfo::forBluetoothDevice(advertisement(QStringLiteral("x")), {}).mocked(1000), 1000);
    }

    void structureKey()
    {
        DeviceInfo device = DeviceInfo::forSerialPort(QStringLiteral("COM1"), {}, 0);
        // A serial port descriptor always gets structure 101, see serialPortDescriptor, and this
        // is the key of that number.
        QCOMPARE(device.structureKey(), QStringLiteral("BootLoadingControlUnit"));
        QCOMPARE(DeviceInfo::forCanChannel({}, {}, {}, 7, 1, {}, {}, {}).structureKey(),
                 QStringLiteral("SkipHandlerSKX1216"));
        // 50 is a number without a key of its own, so the key for the unknown structure is
        // returned rather than an empty text.
        QCOMPARE(DeviceInfo::forCanChannel({}, {}, {}, 50, 1, {}, {}, {}).structureKey(),
                 QStringLiteral("UnknownStructure"));
    }

    void orvo3Offsets_data()
    {
        QTest::addColumn<int>("structureId");
        QTest::addColumn<int>("vendorId");
        QTest::addColumn<int>("expectedStructure");
        QTest::addColumn<int>("expectedVendor");
        QTest::addColumn<DeviceInfo::ControllerType>("expectedController");

        QTest::newRow("Orvo2 codes") << 1 << 5 << 1 << 5 << DeviceInfo::Orvo2ControlUnit;
        // Offset codes lie 20 above the structure and 30 above the vendor: 31 - 20 = 11 and 32 -
        // 30 = 2. Finding the offset is also what marks the unit as Orvo3.
        QTest::newRow("offset codes") << 31 << 32 << 11 << 2 << DeviceInfo::Orvo3ControlUnit;
        QTest::newRow("unknown structure") << 99 << 32 << 79 << 2 << DeviceInfo::Orvo3ControlUnit;
        // 79 is already the final number, so nothing is subtracted, yet it still marks the unit as
        // Orvo3.
        QTest::newRow("untyped stays") << 79 << 5 << 79 << 5 << DeviceInfo::Orvo3ControlUnit;
        // 100 is a special case that maps to 79; taking off 20 would give 80. The vendor offset is
        // removed as usual, 35 - 30 = 5.
        QTest::newRow("legacy untyped") << 100 << 35 << 79 << 5 << DeviceInfo::Orvo3ControlUnit;
        // 105 also has its own mapping, to 13. Here the vendor stays at 35 and the unit stays
        // Orvo2, so neither offset is applied.
        QTest::newRow("legacy municipal") << 105 << 35 << 13 << 35 << DeviceInfo::Orvo2ControlUnit;
    }

    void orvo3Offsets()
    {
        QFETCH(int, structureId);
        QFETCH(int, vendorId);
        QFETCH(int, expectedStructure);
        QFETCH(int, expectedVendor);
        QFETCH(DeviceInfo::ControllerType, expectedController);

        // The device starts as Orvo2, so an Orvo3 result can only come from the adjustment below.
        auto device = DeviceInfo::forCanChannel({}, DeviceInfo::Orvo2ControlUnit, {}, structureId, vendorId, {}, {}, {});
        device.adjustOrvo3Offsets();
        QCOMPARE(device.structureId(), expectedStructure);
        QCOMPARE(device.vendorId(), expectedVendor);
        QCOMPARE(device.controllerType(), expectedController);
    }

    // Bluetooth records have no equality of their own until the core library registers
    // one, so serial ports show the rule.
    void equalityIgnoresNamesAndSignal()
    {
        const auto port = DeviceInfo::forSerialPort(QStringLiteral("COM3"), QStringLiteral("A"), 1);
        auto renamed = DeviceInfo::forSerialPort(QStringLiteral("COM3"), QStringLiteral("B"), 1);
        renamed.setSignalStrength(40);
        QCOMPARE(port, renamed);
        // Comparing two variants takes another path than the direct operator and has to reach the
        // same rule.
        QVERIFY(QVariant::fromValue(port) == QVariant::fromValue(renamed));
        QVERIFY(port != DeviceInfo::forSerialPort(QStringLiteral("COM4"), QStringLiteral("A"), 1));
        // The name is the same as that of the first port; the vendor alone makes the two differ.
        QVERIFY(port != DeviceInfo::forSerialPort(QStringLiteral("COM3"), QStringLiteral("A"), 2));
    }

    void typedAccessorsOfAnotherAddressForm()
    {
        const auto device = canDevice(ll2Unit, 1, DeviceInfo::DiagnosticsProtocol);
        // The expected message has to be announced before the call that logs it, and the test
        // fails if it does not arrive. The accessor logs a critical message and still returns an
        // empty value, so a caller gets a usable result.
        QTest::ignoreMessage(QtCriticalMsg,
                             QRegularExpression{QStringLiteral(
                                     R"(^Assertion failed in QString ValkornDevices::DeviceInfo::serialPortName\(\) const: )"
                                     R"(m_address is a QVariant of type QString \(actual value: .*\)$)")});
        QCOMPARE(device.serialPortName(), QString{});
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression{QStringLiteral("SocketAddress")});
        QVERIFY(device.socketAddress().isNull());
        // For a product address the channel is its third field, which is 0 in ll2Unit.
        QCOMPARE(device.canChannel(), 0);

        const auto port = DeviceInfo::forSerialPort(QStringLiteral("COM3"), {}, 1);
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression{QStringLiteral("ProductAddress")});
        QVERIFY(port.productAddress().isNull());
        QVERIFY(port.bluetoothAddress().isNull());
    }

    void streamRoundTrip_data()
    {
        QTest::addColumn<DeviceInfo>("device");

        QTest::newRow("Bluetooth") << DeviceInfo::forBluetoothDevice(richBluetoothRecord(), {});
        QTest::newRow("CAN product address") << canDevice(ll2Unit, 1, DeviceInfo::DiagnosticsProtocol);
        QTest::newRow("serial port") << DeviceInfo::forSerialPort(QStringLiteral("COM3"), QStringLiteral("USB Serial Port"),
                                                                  DeviceInfo::FtdiVendor);
        // An empty descriptor has to be a legal record too, so that a reader does not take it for
        // a broken one.
        QTest::newRow("invalid") << DeviceInfo{};
    }

    void streamRoundTrip()
    {
        QFETCH(DeviceInfo, device);

        const auto bytes = streamed({device});
        QDataStream in{bytes};
        DeviceInfo read;
        in >> read;

        QCOMPARE(in.status(), QDataStream::Ok);
        // A read that left bytes behind would make the next record start in the wrong place.
        QVERIFY(in.atEnd());
        compareStreamedFields(read, device);
        // The typed accessors look at the type held in the address variant, so an equal id is not
        // enough: a serial port read back as plain text would no longer answer serialPortName().
        QCOMPARE(read.address().userType(), device.address().userType());
        // These two are not part of the record. The CAN row goes in as an Orvo3 unit with version
        // "1.0" and comes back with neither.
        QCOMPARE(read.controllerType(), DeviceInfo::UnknownController);
        QVERIFY(read.firmwareVersion().isNull());
    }

    // A host and port has no factory; its record is the only way to build one.
    void socketAddressRoundTrip()
    {
        QByteArray address;
        QDataStream out{&address, QIODevice::WriteOnly};
        // The port must be written as 16 bits; a plain int would take four bytes and shift
        // everything that follows it.
        out << QHostAddress{QStringLiteral("192.168.1.20")} << quint16{8080};

        // Tag 2 announces a host and port. The transport is the invalid one, which a record may
        // carry: only numbers outside the known protocols are refused, as the 77 in
        // brokenRecordIsRefused_data.
        QDataStream in{framedRecord(recordContent(DeviceInfo::InvalidProtocol, 2, address))};
        DeviceInfo read;
        in >> read;
        QCOMPARE(in.status(), QDataStream::Ok);
        QCOMPARE(read.socketAddress(), (SocketAddress{QHostAddress{QStringLiteral("192.168.1.20")}, 8080}));
        QCOMPARE(read.socketAddress().toString(), QStringLiteral("192.168.1.20:8080"));

        // And it is written back the same way.
        QDataStream again{streamed({read})};
        DeviceInfo copy;
        again >> copy;
        QCOMPARE(copy.socketAddress(), read.socketAddress());
    }

    void bluetoothRecordKeepsTheAdvertisement()
    {
        const auto original = richBluetoothRecord();
        QDataStream in{streamed({DeviceInfo::forBluetoothDevice(original, {})})};
        DeviceInfo read;
        in >> read;

        const auto info = read.bluetoothDeviceInfo();
        QCOMPARE(info.address(), original.address());
        QCOMPARE(info.deviceUuid(), original.deviceUuid());
        QCOMPARE(info.name(), original.name());
        QCOMPARE(info.coreConfigurations(), original.coreConfigurations());
        QCOMPARE(info.rssi(), original.rssi());
        // Major class, minor class and services all come from the single class number given to the
        // constructor, so these three checks together cover it.
        QCOMPARE(info.majorDeviceClass(), original.majorDeviceClass());
        QCOMPARE(info.minorDeviceClass(), original.minorDeviceClass());
        QCOMPARE(info.serviceClasses(), original.serviceClasses());
        QCOMPARE(info.manufacturerData(0x0AD8), original.manufacturerData(0x0AD8));
        // Decoding uses the other manufacturer entry, but a record has to keep this one as well.
        QCOMPARE(info.manufacturerData(0x004C), original.manufacturerData(0x004C));
    }

    void brokenRecordIsRefused_data()
    {
        QTest::addColumn<QByteArray>("broken");

        // The frame and the address are well formed here; only the tag 9 is wrong, and without a
        // known tag the length of the address cannot be told.
        QTest::newRow("unknown address form")
                << framedRecord(recordContent(DeviceInfo::SerialPortProtocol, 9, serialAddressBytes(QStringLiteral("X"))));
        QTest::newRow("unknown transport protocol")
                << framedRecord(recordContent(77, 4, serialAddressBytes(QStringLiteral("COM9"))));
        // The content is cut before it is framed, so the frame's length is still right and the
        // next record can be found. The six missing bytes are the last integer and half of the one
        // before it.
        QTest::newRow("record cut short")
                << framedRecord(recordContent(DeviceInfo::SerialPortProtocol, 4, serialAddressBytes(QStringLiteral("COM9")))
                                        .chopped(6));
        // The two extra bytes lie inside the frame. Every field reads well, so this is caught only
        // by checking that the content was used up.
        QTest::newRow("trailing bytes") << framedRecord(
                recordContent(DeviceInfo::SerialPortProtocol, 4, serialAddressBytes(QStringLiteral("COM9"))) + "xx");
        // The string claims 3 bytes, but UTF-16 text needs an even number.
        QTest::newRow("text of odd length") << framedRecord(
                recordContent(DeviceInfo::SerialPortProtocol, 4, QByteArray::fromHex("00000003414243")));
    }

    void brokenRecordIsRefused()
    {
        QFETCH(QByteArray, broken);

        const auto before = DeviceInfo::forSerialPort(QStringLiteral("COM1"), QStringLiteral("first"), 1);
        const auto after = DeviceInfo::forBluetoothDevice(richBluetoothRecord(), {});
        // The broken record stands between two good ones, to show that it harms neither the one
        // before nor the one after.
        const QByteArray bytes = streamed({before}) + broken + streamed({after});

        QDataStream in{bytes};
        DeviceInfo first;
        in >> first;
        QCOMPARE(in.status(), QDataStream::Ok);
        compareStreamedFields(first, before);

        // The target is filled beforehand, so the checks below can tell that a refused record
        // leaves it exactly as it was, not half overwritten.
        auto target = DeviceInfo::forSerialPort(QStringLiteral("COM7"), QStringLiteral("untouched"), 1);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression{QStringLiteral("^Refusing a broken device record")});
        in >> target;
        QCOMPARE(in.status(), QDataStream::ReadCorruptData);
        QCOMPARE(target.id(), QStringLiteral("COM7"));
        QCOMPARE(target.name(), QStringLiteral("untouched (COM7)"));

        // A stream keeps its first error until it is reset, so without this line the status check
        // after the third read would fail even for a good record.
        in.resetStatus();
        DeviceInfo last;
        in >> last;
        QCOMPARE(in.status(), QDataStream::Ok);
        compareStreamedFields(last, after);
        // The end is reached only if the refused record was skipped by its full length.
        QVERIFY(in.atEnd());
    }

    void variantsStreamThroughTheRegisteredOperators()
    {
        const auto device = canDevice(ll2Unit, DeviceInfo::SafetyMonitorB, DeviceInfo::DiagnosticsProtocol);

        QByteArray bytes;
        QDataStream out{&bytes, QIODevice::WriteOnly};
        // For a type of its own kind, a variant writes the type name and then the value through
        // the operators the meta-type system knows. Direct streaming can work while this fails.
        out << QVariant::fromValue(device);
        QDataStream in{bytes};
        QVariant read;
        in >> read;

        QCOMPARE(in.status(), QDataStream::Ok);
        QCOMPARE(read.value<DeviceInfo>().id(), device.id());
    }

    void bluetoothAddressConvertsToText()
    {
        const auto address = QVariant::fromValue(QBluetoothAddress{QStringLiteral("00:1a:7d:da:71:13")});
        // A variant can turn a Bluetooth address into text only through a registered converter;
        // without one the result would be empty. The small letters of the input come back as
        // capitals.
        QCOMPARE(address.toString(), QStringLiteral("00:1A:7D:DA:71:13"));
    }

    // The pictures the searching screen and the built-in vehicle configurations name;
    // they exist once, in the fallback folder, so every density has to fall back to them.
    void picturesResolveAtEveryDensity_data()
    {
        QTest::addColumn<QString>("path");
        const char *const pictures[] = {
                "connectingBT/BGdecoFill1.png", "connectingBT/BGdecoFill2.png", "connectingBT/BGdecoFill3.png",
                "connectingBT/BGdecoFill4.png", "connectingBT/BGdecoWire.png", "connectingBT/list_canbus.png",
                "structures/skip-handlers.png", "structures/roll-off-tippers.png", "structures/three-way-tippers.png",
                "structures/asphalt-tipper-bodies.png", "structures/rock-tippers.png",
                "structures/municipal-equipment.png", "structures/other-bootloader.png",
                "structures/other-orvocontrol.png", "structures/other-safetymonitor-a.png",
                "structures/other-safetymonitor-b.png",
        };
        for (const auto *picture : pictures)
            QTest::newRow(picture) << QString::fromLatin1(picture);
    }

    void picturesResolveAtEveryDensity()
    {
        QFETCH(QString, path);
        const ValkornMobile::AssetProvider assets;
        // pixels per millimetre, from below the lowest bucket to above the highest
        for (const double density : {1.0, 4.5, 6.0, 9.0, 14.0, 20.0, 40.0}) {
            const auto found = assets.findAssetPath(density, path);
            // The answer must be the same at every density, since the fallback folder is where
            // these pictures are.
            QCOMPARE(found, QStringLiteral(":/assets/fallback/") + path);
            const QImage picture{found};
            // A path does not prove that there is a readable image behind it, so the picture is
            // loaded. The minimum width catches tiny ones, and a failure names the path.
            QVERIFY2(!picture.isNull() && picture.width() >= 64, qPrintable(found));
        }
    }

    void namesWithoutAndWithProvider()
    {
        // 1 is the number of the unknown vendor and gets a fixed text; other numbers without a
        // name show the number, so that two of them can be told apart.
        QCOMPARE(DeviceInfo::vendorName(1), QStringLiteral("Unknown vendor"));
        QCOMPARE(DeviceInfo::vendorName(5), QStringLiteral("Vendor #5"));
        QCOMPARE(DeviceInfo::structureName(99), QStringLiteral("Unidentified structure"));
        QCOMPARE(DeviceInfo::structureName(1), QStringLiteral("Structure Type #1"));

        NamingProvider provider;
        // The static name functions find the provider through the model of the discovery service,
        // so setting it here changes their answers at once, without any device.
        DiscoveryService::get()->vehicleModel()->setVehicleInfoProvider(&provider);
        QCOMPARE(DeviceInfo::structureName(1), QStringLiteral("Skip handler"));
        QCOMPARE(DeviceInfo::vendorName(5), QStringLiteral("MAN|Tipper line"));
        // The provider has no name for 6, and the numbered text steps in again.
        QCOMPARE(DeviceInfo::vendorName(6), QStringLiteral("Vendor #6"));
        DiscoveryService::get()->vehicleModel()->setVehicleInfoProvider(nullptr);
    }

    void serialPortDescriptor()
    {
        const auto device = DeviceInfo::forSerialPort(QStringLiteral("COM3"), QStringLiteral("USB Serial Port"),
                                                      DeviceInfo::FtdiVendor);
        QCOMPARE(device.protocol(), DeviceInfo::SerialPortProtocol);
        QCOMPARE(device.name(), QStringLiteral("USB Serial Port (COM3)"));
        QCOMPARE(device.serialPortName(), QStringLiteral("COM3"));
        // The vendor is the USB vendor id itself here, not one of the truck vendor numbers.
        QCOMPARE(device.vendorId(), 0x403);
        QCOMPARE(device.structureId(), 101);
        QCOMPARE(device.controllerType(), DeviceInfo::Orvo2ControlUnit);
        QCOMPARE(device.applicationProtocols(), DeviceInfo::ApplicationProtocols{DeviceInfo::FirmwareUpdateProtocol});
        // The description goes into name(), joined with the port; the device name stays empty
        // because nothing was advertised.
        QVERIFY(device.deviceName().isEmpty());
        QVERIFY(!device.hasHdlcProtocol());
    }

    void advertisementDecoding_data()
    {
        QTest::addColumn<QBluetoothDeviceInfo>("info");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("equipmentNumber");
        QTest::addColumn<int>("vendorId");
        QTest::addColumn<int>("structureId");
        QTest::addColumn<DeviceInfo::ControllerType>("controller");
        QTest::addColumn<int>("protocols");

        // Control units and unknown names alike are expected to offer this set of protocols; only
        // the temperature logger has another.
        const int control = 0x13;
        // The first two digits are the vendor and the rest the structure, both with the Orvo3
        // offsets: 32 - 30 = 2 and 31 - 20 = 11.
        QTest::newRow("Orvo3 name") << advertisement(orvoName("M-QV 2019", "orvo3 demo", "3231")) << "M-QV 2019"
                                    << "orvo3 demo" << 2 << 11 << DeviceInfo::Orvo3ControlUnit << control;
        QTest::newRow("Orvo2 name") << advertisement(orvoName("M-QV 1850", "orvo2 demo", "0501")) << "M-QV 1850"
                                    << "orvo2 demo" << 5 << 1 << DeviceInfo::Orvo2ControlUnit << control;
        // The structure may take three digits: 32 and 100 become vendor 2 and structure 79.
        QTest::newRow("three-digit legacy untyped") << advertisement(orvoName("ABC", "EQ", "32100"))
                                                    << "ABC" << "EQ" << 2 << 79 << DeviceInfo::Orvo3ControlUnit << control;
        QTest::newRow("legacy municipal") << advertisement(orvoName("ABC", "EQ", "05105")) << "ABC"
                                          << "EQ" << 5 << 13 << DeviceInfo::Orvo2ControlUnit << control;
        QTest::newRow("untyped") << advertisement(orvoName("ABC", "EQ", "0579")) << "ABC" << "EQ" << 5
                                 << 79 << DeviceInfo::Orvo3ControlUnit << control;
        // The bytes are vendor 05, structure 01 and then text up to the first zero: 41 42 is "AB",
        // and the 43 after the zero is ignored.
        QTest::newRow("manufacturer data with equipment number")
                << advertisement(QStringLiteral("unit 7"), "050141420043"_hex) << "unit 7" << "AB" << 5 << 1
                << DeviceInfo::Orvo2ControlUnit << control;
        // The codes are single bytes in hexadecimal here, not digits: 0x22 is 34, less 30 gives
        // vendor 4, and 0x21 is 33, less 20 gives structure 13. The name tells nothing about the
        // vehicle and is dropped.
        QTest::newRow("two bytes, anonymous Orvo3 unit") << advertisement(QStringLiteral("qvv-orvo3-ecu"), "2221"_hex)
                                                         << "" << "" << 4 << 13 << DeviceInfo::Orvo3ControlUnit << control;
        QTest::newRow("two bytes, the name is the equipment number")
                << advertisement(QStringLiteral("EQ 4711"), "0501"_hex) << "" << "EQ 4711" << 5 << 1
                << DeviceInfo::Orvo2ControlUnit << control;
        // Codes below 20 carry no generation: the one of the manufacturer data stays.
        QTest::newRow("name overrides manufacturer data but not its generation")
                << advertisement(orvoName("M-QV 1850", "orvo2 demo", "0501"), "2221"_hex) << "M-QV 1850"
                << "orvo2 demo" << 5 << 1 << DeviceInfo::Orvo3ControlUnit << control;
        // The digits after the prefix become the equipment number, and vendor and structure share
        // one number. The prefix has to match in small letters, as the next row shows.
        QTest::newRow("temperature logger") << advertisement(QStringLiteral("kestrova12345")) << "" << "12345" << 0x14E64
                                            << 0x14E64 << DeviceInfo::Orvo2ControlUnit << 4;
        QTest::newRow("temperature logger in capitals is unknown")
                << advertisement(QStringLiteral("Kestrova12345")) << "" << "" << 1 << 99 << DeviceInfo::Orvo2ControlUnit
                << control;
        QTest::newRow("other name") << advertisement(QStringLiteral("headset")) << "" << "" << 1 << 99
                                    << DeviceInfo::Orvo2ControlUnit << control;
    }

    void advertisementDecoding()
    {
        QFETCH(QBluetoothDeviceInfo, info);
        QFETCH(QString, name);
        QFETCH(QString, equipmentNumber);
        QFETCH(int, vendorId);
        QFETCH(int, structureId);
        QFETCH(DeviceInfo::ControllerType, controller);
        QFETCH(int, protocols);

        const auto device = DeviceInfo::forBluetoothDevice(info, {});
        QCOMPARE(device.protocol(), DeviceInfo::BluetoothClassicProtocol);
        QCOMPARE(device.name(), name);
        QCOMPARE(device.equipmentNumber(), equipmentNumber);
        QCOMPARE(device.vendorId(), vendorId);
        QCOMPARE(device.structureId(), structureId);
        QCOMPARE(device.controllerType(), controller);
        QCOMPARE(static_cast<int>(device.applicationProtocols()), protocols);
        // The advertised name is kept unchanged, padding and codes included, even where name()
        // comes out empty.
        QCOMPARE(device.deviceName(), info.name());
    }

    void signalStrengthFromRssi_data()
    {
        QTest::addColumn<int>("rssi");
        QTest::addColumn<int>("percent");

        QTest::newRow("unknown") << 0 << -1;
        // The rows fit a straight line from 0 percent at -100 dBm to 100 at -26, cut off at both
        // ends: -62 is 38 of 74 steps up, which gives 51. An RSSI of 0 counts as no reading.
        QTest::newRow("-25 dBm") << -25 << 100;
        QTest::newRow("-26 dBm") << -26 << 100;
        QTest::newRow("-62 dBm") << -62 << 51;
        QTest::newRow("-99 dBm") << -99 << 1;
        QTest::newRow("-100 dBm") << -100 << 0;
        QTest::newRow("-120 dBm") << -120 << 0;
    }

    void signalStrengthFromRssi()
    {
        QFETCH(int, rssi);
        QFETCH(int, percent);
        const auto device = DeviceInfo::forBluetoothDevice(
                advertisement(QStringLiteral("x"), {}, QBluetoothDeviceInfo::BaseRateCoreConfiguration,
                              static_cast<qint16>(rssi)),
                {});
        QCOMPARE(device.signalStrength(), percent);
    }

    void transportFromCoreConfigurations()
    {
        // A device with both radio modes is used over classic Bluetooth; low energy is chosen only
        // when it is the sole mode.
        QCOMPARE(DeviceInfo::forBluetoothDevice(advertisement(QStringLiteral("x"), {},
                                                              QBluetoothDeviceInfo::BaseRateAndLowEnergyCoreConfiguration),
                                                {})
                         .protocol(),
                 DeviceInfo::BluetoothClassicProtocol);
        QCOMPARE(DeviceInfo::forBluetoothDevice(
                         advertisement(QStringLiteral("x"), {}, QBluetoothDeviceInfo::LowEnergyCoreConfiguration), {})
                         .protocol(),
                 DeviceInfo::BluetoothLowEnergyProtocol);

        QTest::ignoreMessage(QtWarningMsg, "Unsupported QBluetoothDeviceInfo");
        const auto unsupported = DeviceInfo::forBluetoothDevice(
                advertisement(QStringLiteral("x"), {}, QBluetoothDeviceInfo::UnknownCoreConfiguration), {});
        // Without a known radio mode there is no transport to connect over, so the result is an
        // invalid descriptor together with a warning.
        QVERIFY(!unsupported.isValid());
        QCOMPARE(unsupported.protocol(), DeviceInfo::InvalidProtocol);
    }

    void firmwareTextNamesTheStructure()
    {
        const auto info = advertisement(orvoName("M-QV 1850", "orvo2 demo", "0501"));
        // The placeholder is replaced by the key of structure 1, taken from the advertised code
        // "01". Its spelling has to match in case, so the second one stays in the text.
        QCOMPARE(DeviceInfo::forBluetoothDevice(info, QStringLiteral("2.0 {StructureId} {structureid}")).firmwareVersion(),
                 QStringLiteral("2.0 SkipHandler {structureid}"));
    }
};

// No window system is needed: QImage, unlike QPixmap, works without a GUI application.
QTEST_GUILESS_MAIN(DeviceInfoTest)

#include "tst_deviceinfo.moc"
