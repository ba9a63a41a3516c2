// Demo mode: the example file, the demo types, the evaluation of the user's file and the
// mock-up plug-in that offers its trucks.
#include "demodata.h"
#include "demodataloader_p.h"
#include "demoservice.h"
#include "demostate.h"
#include "demovalue.h"
#include "discoveryservice.h"
#include "mockupdiscoveryplugin.h"
#include "simulatedtruck.h"
#include "valkorndevices.h"

#include "orvocontrol.h"
#include "vehiclelistbasemodel.h"

#include "platformservice.h"

#include <QFile>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

using namespace ValkornDevices;
using namespace ValkornDevices::Demo;

namespace {

// A value of a demo state, as the core library's readings and trouble codes are.
class TestValue : public DemoValue
{
    Q_OBJECT
    Q_PROPERTY(int value MEMBER value)

public:
    using DemoValue::DemoValue;
    // Written from QML through the MEMBER property. demoDataFileLoads gives its two values 1 and
    // 2, so that their order can be told afterwards.
    int value = 0;
};

// A path into Qt's resource system, so the template does not depend on the folders the tests clear
// and fill.
const auto TemplatePath = QStringLiteral(":/demo/DemoData.qml");

// A file that cannot be opened gives an empty array, just as an empty file does. Where the
// difference matters, QFile::exists has to be asked as well, as exampleIsInstalledAndRefreshed
// does for the user's file.
QByteArray readFile(const QString &path)
{
    QFile file{path};
    return file.open(QFile::ReadOnly) ? file.readAll() : QByteArray{};
}

// True only if the file opened and took every byte. Truncate drops older contents, which
// evaluationReachesNothingElse needs when it writes the same path again, and the QFile closes on
// return, so the next reader finds the data on disk.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file{path};
    return file.open(QFile::WriteOnly | QFile::Truncate) && file.write(bytes) == bytes.size();
}

QString expandedTemplate()
{
    return DemoService::expandPlaceholders(QString::fromUtf8(readFile(TemplatePath)));
}

// Lines are compared and returned without their indentation, so a prefix such as "//   VendorId."
// matches at any depth, while the spaces inside the prefix still count.
QStringList linesStartingWith(const QString &text, const QString &prefix)
{
    QStringList lines;
    for (const auto &line : text.split(QLatin1Char('\n'))) {
        if (line.trimmed().startsWith(prefix))
            lines.append(line.trimmed());
    }
    return lines;
}

// The fourth pair of the address carries the mock-up flags: F2:0B:AD:03:00:01 has 0x03, which is
// AllowPairing (0x1) and AllowConnect (0x2). The name is the same for all devices made here, so
// the address is what tells them apart. The base rate configuration makes it a classic Bluetooth
// device, not a low energy one.
DeviceInfo mockedDevice(const QString &address)
{
    QBluetoothDeviceInfo info{QBluetoothAddress{address}, QStringLiteral("simulated"), 0};
    info.setCoreConfigurations(QBluetoothDeviceInfo::BaseRateCoreConfiguration);
    return DeviceInfo::forBluetoothDevice(info, {});
}

// The demo mode's warnings while it lives.
class DemoWarnings
{
public:
    // Only one object may live at a time. A second one would store handle as the previous handler,
    // and handle would then call itself without end.
    DemoWarnings()
    {
        texts().clear();
        previous() = qInstallMessageHandler(handle);
    }
    // Gives the handler back but leaves the collected texts, which the next constructor clears.
    ~DemoWarnings() { qInstallMessageHandler(previous()); }

    // Static, as is the previous handler, because Qt takes a plain function as message handler,
    // which has no object to keep its data in. Function-local statics are made at first use, so no
    // order of initialisation matters.
    static QStringList &texts()
    {
        static QStringList collected;
        return collected;
    }

private:
    static QtMessageHandler &previous()
    {
        static QtMessageHandler handler = nullptr;
        return handler;
    }

    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &text)
    {
        // Filters by logging category, so warnings of Qt or of other parts of the program are not
        // counted. qstrcmp also copes with a null category.
        if (type == QtWarningMsg && qstrcmp(context.category, "valkorn.demomode") == 0)
            texts().append(text);
        // Every message is passed on, counted or not, so that Qt Test still logs it and its
        // ignoreMessage keeps working.
        if (previous())
            previous()(type, context, text);
    }
};

const char demoDataHeader[] = "import Valkorn.Devices 1.0\nimport Valkorn.Devices.Demo 1.0\n";

} // namespace

// Qt Test runs the slots in the order they are declared and feeds each one from the _data slot of
// its name, if there is one. The first tests share the program's services and the user's file:
// malformedDemoDataLeavesDemoModeWithoutTrucks needs the file initTestCase left, and
// templateTrucksAreDiscovered then replaces it. The tests of the file format mostly work with
// loaders and temporary folders of their own.
class DemoModeTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the other slots, and a failure here skips them. The broken file has to be
    // in place before the libraries start, because the demo data is read during that start.
    void initTestCase()
    {
        // A second start of the mock-up discovery fails a soft assertion on purpose.
        qunsetenv("QT_QTESTLIB_RUNNING");
        // Qt's standard paths build per-application folders from these two names, so they are set
        // before any location is asked for.
        QCoreApplication::setOrganizationName(QStringLiteral("Q.V.Valkorn"));
        QCoreApplication::setApplicationName(QStringLiteral("Vavudurovav Avadoze"));
        // What the user left: a demo data file that does not parse. The core library's start
        // installs its discovery plug-ins and so brings up the discovery service, which reads
        // the demo data at once.
        auto folder = ValkornMobile::PlatformService::externalDataLocation();
        // Also succeeds if the folder does not exist. It removes what an earlier run left, so the
        // example file the next test finds was written by this start.
        QVERIFY(folder.removeRecursively());
        QVERIFY(folder.mkpath(QStringLiteral(".")));
        QVERIFY(writeFile(DemoService::demoDataPath(), QByteArray{demoDataHeader} + "DemoData {\n    SimulatedTruck {\n"));

        // Has to be announced before the start that causes it. Qt Test fails the slot if the
        // message never comes, so this also shows that the file was read by then.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression{QStringLiteral("^Error in .*/DemoData\\.qml: 5:1: .+")});
        QVERIFY(ValkornDevices::initialize(nullptr));
        QVERIFY(OrvoControl::initialize(QStringLiteral("test"), nullptr));
        // Registered under the same module name and version that demoDataHeader imports, so the
        // QML in demoDataFileLoads can use TestValue without a further import.
        qmlRegisterType<TestValue>("Valkorn.Devices.Demo", 1, 0, "TestValue");
    }

    // Demo mode in the running program

    void malformedDemoDataLeavesDemoModeWithoutTrucks()
    {
        const auto service = DiscoveryService::get();

        // Finds the plug-in that was installed during initTestCase. It is there even without
        // usable trucks, but Disabled.
        const auto mockup = service->findPlugin<MockupDiscoveryPlugin>();
        QVERIFY(mockup);
        QCOMPARE(mockup->state(), DiscoveryServicePlugin::Disabled);
        QVERIFY(!DemoService::get()->data());
        // The example is written although the user's own file was refused, and it holds the
        // template with its placeholders expanded.
        QCOMPARE(readFile(DemoService::exampleDataPath()), expandedTemplate().toUtf8());

        // The vehicle list says why, with the file, the place and the way back.
        const auto notice = DemoService::get()->notice();
        QVERIFY2(notice.contains(DemoService::demoDataPath() + QStringLiteral(" could not be read")), qPrintable(notice));
        // The notice spells the place out in words, where the logged warning has the short form
        // 5:1.
        QVERIFY2(notice.contains(QStringLiteral("\nLine 5, column 1: ")), qPrintable(notice));
        QVERIFY2(notice.contains(QStringLiteral("DemoData.qml.example")), qPrintable(notice));
    }

    // The user copies the example; the trucks are then found like Bluetooth units.
    void templateTrucksAreDiscovered()
    {
        // QFile::copy does not overwrite an existing file, so the broken one has to go first.
        QVERIFY(QFile::remove(DemoService::demoDataPath()));
        QVERIFY(QFile::copy(DemoService::exampleDataPath(), DemoService::demoDataPath()));

        const auto service = DiscoveryService::get();
        // A new plug-in is made once the good file is in place, and it is Available even before it
        // is installed. The one from the start was seen Disabled by the test before.
        const auto mockup = new MockupDiscoveryPlugin{service};
        QCOMPARE(mockup->state(), DiscoveryServicePlugin::Available);
        service->installDiscoveryPlugin(mockup);
        QTRY_VERIFY(service->enabled());

        // The spy is connected before the scan begins, so that no early report is missed.
        QSignalSpy discovered{mockup, &DiscoveryServicePlugin::deviceDiscovered};
        service->requestScanning();
        QCOMPARE(mockup->state(), DiscoveryServicePlugin::Scanning);
        // Nothing is reported within the call itself; the trucks arrive once the event loop runs,
        // which the timed comparison below lets happen.
        QCOMPARE(discovered.count(), 0);
        // Starting a running discovery trips a soft assertion, which is logged as critical, and
        // returns false. The first scan goes on all the same, as both trucks still arrive. The
        // brackets are escaped because the pattern is a regular expression.
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression{QStringLiteral("!m_discoveryTimer.isActive\\(\\)")});
        QVERIFY(!mockup->startDiscovery());

        // Runs the event loop until two reports are in, or gives up after four seconds.
        QTRY_COMPARE_WITH_TIMEOUT(discovered.count(), 2, 4000);

        const auto orvo2 = discovered.at(0).at(0).value<DeviceInfo>();
        QCOMPARE(orvo2.id(), QStringLiteral("F2:0B:AD:03:22:01"));
        QCOMPARE(orvo2.name(), QStringLiteral("M-QV 1850"));
        QCOMPARE(orvo2.equipmentNumber(), QStringLiteral("orvo2 demo"));
        // vendorId() and structureId() return int, and QCOMPARE wants the same type on both sides,
        // hence the conversion of the enum values here and below.
        QCOMPARE(orvo2.vendorId(), int{DeviceInfo::MANVendor});
        QCOMPARE(orvo2.structureId(), int{DeviceInfo::SkipHandler});
        QCOMPARE(orvo2.controllerType(), DeviceInfo::Orvo2ControlUnit);
        QCOMPARE(orvo2.firmwareVersion(), QStringLiteral("3.1.4 (SkipHandler)"));
        // The fourth pair of the address, 03, gives AllowPairing and AllowConnect. IsMocked has no
        // place in the address and is added by the program.
        QCOMPARE(orvo2.mockupFlags(), DeviceInfo::AllowPairing | DeviceInfo::AllowConnect | DeviceInfo::IsMocked);

        const auto orvo3 = discovered.at(1).at(0).value<DeviceInfo>();
        QCOMPARE(orvo3.id(), QStringLiteral("F2:0B:AD:07:22:02"));
        // This truck's fourth pair is 07, which is 0x1 + 0x2 + 0x4, so it also carries the
        // Orvo3Protocol flag.
        QCOMPARE(orvo3.controllerType(), DeviceInfo::Orvo3ControlUnit);
        QCOMPARE(orvo3.structureId(), int{DeviceInfo::TipperZNT});
        QCOMPARE(orvo3.vendorId(), int{DeviceInfo::ScaniaVendor});

        QCOMPARE(service->vehicleModel()->rowCount(), 2);
        // The service is shared by the whole program, so the scan is ended here and does not run
        // on under the tests that follow.
        service->abortScanning();
    }

    // The addresses here differ mainly in the flags of their fourth pair. Without AllowConnect a
    // request is turned down at once; without AllowPairing it is taken and fails later by signal;
    // Accelerated shortens the wait for the answer.
    void mockedPairingFollowsTheFlags()
    {
        // A plug-in that is not installed in the service is enough, because requestPairing works
        // from the address alone.
        MockupDiscoveryPlugin plugin;
        QSignalSpy succeeded{&plugin, &DiscoveryServicePlugin::pairingSucceeded};
        QSignalSpy failed{&plugin, &DiscoveryServicePlugin::pairingFailed};

        // 01 is AllowPairing without AllowConnect, so the request itself returns false.
        QVERIFY(!plugin.requestPairing(mockedDevice(QStringLiteral("F2:0B:AD:01:00:01"))));
        // The flags are fine, but the address begins with 00 and not F2, so it does not count as a
        // mocked device.
        QVERIFY(!plugin.requestPairing(mockedDevice(QStringLiteral("00:0B:AD:03:00:01"))));

        QVERIFY(plugin.requestPairing(mockedDevice(QStringLiteral("F2:0B:AD:03:00:01"))));
        // 0B is 0x8 + 0x2 + 0x1, so this device is Accelerated. It is asked second and still
        // answers first, within a second, while the plain 03 device follows later. This also shows
        // that two pairings can be under way at once.
        QVERIFY(plugin.requestPairing(mockedDevice(QStringLiteral("F2:0B:AD:0B:00:02"))));
        QCOMPARE(succeeded.count(), 0);
        QVERIFY(succeeded.wait(1000));
        QCOMPARE(succeeded.last().at(0).value<DeviceInfo>().id(), QStringLiteral("F2:0B:AD:0B:00:02"));
        QVERIFY(succeeded.wait(3000));
        QCOMPARE(succeeded.last().at(0).value<DeviceInfo>().id(), QStringLiteral("F2:0B:AD:03:00:01"));

        QTest::ignoreMessage(QtWarningMsg, "Pairing is not allowed for this mocked device");
        // 0A is 0x8 + 0x2, so AllowPairing is missing. The request is accepted, and the refusal
        // comes as pairingFailed, quickly because of Accelerated.
        QVERIFY(plugin.requestPairing(mockedDevice(QStringLiteral("F2:0B:AD:0A:00:03"))));
        QVERIFY(failed.wait(1000));
        // Still the two successes from before: a failed pairing does not report success as well.
        QCOMPARE(succeeded.count(), 2);
    }

    // The example file

    void templatePlaceholdersExpand()
    {
        const auto text = expandedTemplate();
        QVERIFY(!text.contains(QLatin1String("{{")));

        // The flags sum up in one pair of the address: the mocked mark the program adds is not one.
        QCOMPARE(linesStartingWith(text, QStringLiteral("//   MockupFlag.")),
                 (QStringList{"//   MockupFlag.AllowPairing = 0x1", "//   MockupFlag.AllowConnect = 0x2",
                              "//   MockupFlag.Orvo3Protocol = 0x4", "//   MockupFlag.Accelerated = 0x8"}));
        // The list follows the order of the enum. UnknownVendor and FtdiVendor exist in the enum
        // too but are not offered to the user.
        QCOMPARE(linesStartingWith(text, QStringLiteral("//   VendorId.")),
                 (QStringList{"//   VendorId.ScaniaVendor", "//   VendorId.VolvoRenaultV3Vendor",
                              "//   VendorId.DaimlerVendor", "//   VendorId.MANVendor", "//   VendorId.IVECOVendor",
                              "//   VendorId.DAFVendor", "//   VendorId.Scania2017Vendor",
                              "//   VendorId.VolvoRenaultV1V2Vendor"}));
        // The enum has further values, such as AnyController and Orvo2p5ControlUnit, but a truck
        // takes them only with a warning, as simulatedTruckNames shows. The header therefore
        // offers just these two.
        QCOMPARE(linesStartingWith(text, QStringLiteral("//   ControllerType.")),
                 (QStringList{"//   ControllerType.Orvo2ControlUnit", "//   ControllerType.Orvo3ControlUnit"}));
        const auto structures = linesStartingWith(text, QStringLiteral("//   StructureId."));
        // Here only the number and both ends are checked; everyValueTheHeaderListsIsSimulated goes
        // through the bodies one by one.
        QCOMPARE(structures.size(), 13);
        QCOMPARE(structures.first(), QStringLiteral("//   StructureId.SkipHandler"));
        QCOMPARE(structures.last(), QStringLiteral("//   StructureId.SkipHandlerSKX1418"));

        // The user copies this text as the demo data file, so it has to pass the same check as any
        // file the user writes.
        QVERIFY2(DemoDataLoader::checkDocument(text).isEmpty(), qPrintable(DemoDataLoader::checkDocument(text).join('\n')));
    }

    // Every value the example's header offers is one a truck can take: the truck is advertised
    // with it, without a warning. (That the vehicle list knows each body the header names is
    // checked with the built-in bodies.)
    void everyValueTheHeaderListsIsSimulated()
    {
        // Works from the expanded text and not from a list of its own, so a value added to the
        // template is tried as well. Only the total at the end has to be adjusted then.
        const auto list = DiscoveryService::get()->vehicleModel();
        const auto text = expandedTemplate();
        // Captures the enum, the key and, if present, the hex digits: "//   MockupFlag.Accelerated
        // = 0x8" gives MockupFlag, Accelerated and 8. MultilineOption lets ^ and $ match at each
        // line and not just at the ends of the text.
        const QRegularExpression listed{QStringLiteral("^//   (\\w+)\\.(\\w+)(?: = 0x([0-9a-f]+))?$"),
                                        QRegularExpression::MultilineOption};
        const auto &meta = DeviceInfo::staticMetaObject;
        const DemoWarnings warnings;
        int values = 0;
        for (auto it = listed.globalMatch(text); it.hasNext();) {
            const auto match = it.next();
            const auto enumName = match.captured(1);
            const auto key = match.captured(2);
            // An enum name that DeviceInfo does not have gives an invalid QMetaEnum. Its
            // keyToValue leaves known false, so that case is caught by the same check as a
            // mistyped key.
            const auto metaEnum = meta.enumerator(meta.indexOfEnumerator(enumName.toLatin1().constData()));
            bool known = false;
            const auto value = metaEnum.keyToValue(key.toLatin1().constData(), &known);
            QVERIFY2(known, qPrintable(match.captured(0)));
            ++values;

            if (enumName == QLatin1String("MockupFlag")) {
                QCOMPARE(match.captured(3).toInt(nullptr, 16), value);
                // A flag has to fit into one pair of hex digits, so 0xff is the upper limit.
                QVERIFY2(value > 0 && value <= 0xff, qPrintable(match.captured(0)));
                // Two digits, padded with zero: 8 becomes "08" and the address f2:0b:ad:08:00:01.
                // Flags are no property of a truck, so they are checked through the address alone
                // and the loop moves on.
                const auto address = QStringLiteral("f2:0b:ad:%1:00:01").arg(value, 2, 16, QLatin1Char('0'));
                QVERIFY2(DeviceInfo::mockupFlags(address).testFlag(DeviceInfo::MockupFlag(value)), qPrintable(address));
                continue;
            }

            // Taken before the truck is set up, so a warning from any of the setters below counts
            // against the value, not just one from the value itself.
            const auto warningsBefore = warnings.texts().size();
            SimulatedTruck truck;
            truck.setAddress(QStringLiteral("f2:0b:ad:03:00:01"));
            truck.setLicensePlate(QStringLiteral("Header"));
            truck.setVendorId(DeviceInfo::MANVendor);
            truck.setControllerType(DeviceInfo::Orvo2ControlUnit);
            truck.setStructureId(DeviceInfo::SkipHandler);
            // The truck starts from a valid combination, and only the property under test is
            // changed. An enum without a branch here ends in the QFAIL and does not slip through
            // unchecked.
            if (enumName == QLatin1String("VendorId"))
                truck.setVendorId(DeviceInfo::VendorId(value));
            else if (enumName == QLatin1String("ControllerType"))
                truck.setControllerType(DeviceInfo::ControllerType(value));
            else if (enumName == QLatin1String("StructureId"))
                truck.setStructureId(DeviceInfo::StructureId(value));
            else
                QFAIL(qPrintable(QStringLiteral("the header lists values of %1").arg(enumName)));

            const auto device = truck.deviceInfo();
            QVERIFY2(warnings.texts().size() == warningsBefore,
                     qPrintable(warnings.texts().mid(warningsBefore).join('\n')));
            // Compared with what the truck holds, so all three properties have to survive the way
            // into the device, not only the one just changed.
            QCOMPARE(device.vendorId(), int(truck.vendorId()));
            QCOMPARE(device.controllerType(), truck.controllerType());
            QCOMPARE(device.structureId(), int(truck.structureId()));
            QVERIFY2(list->isListed(device), qPrintable(match.captured(0)));
        }
        // The flags, vendors, controller types and bodies that templatePlaceholdersExpand expects,
        // 27 in total. Without this sum the test would pass if the pattern matched nothing.
        QCOMPARE(values, 4 + 8 + 2 + 13);
    }

    // A placeholder names an enum and lists its keys in order up to the stop key, which is itself
    // left out. A further key is skipped, and #hex adds the values.
    void placeholderCases_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expanded");

        QTest::newRow("no closing marker") << "a {{VendorId\nb" << "a {{VendorId\nb";
        // With no key to stop at, the whole enum is listed. Each entry repeats what stands before
        // the placeholder on its line, here "  - ", and ends with a newline. The template's own
        // newline follows, which gives the empty line before "y".
        QTest::newRow("stop key that matches no key")
                << "x\n  - {{TransportProtocol:Nothing}}\ny"
                << "x\n  - TransportProtocol.InvalidProtocol\n  - TransportProtocol.BluetoothLowEnergyProtocol\n"
                   "  - TransportProtocol.BluetoothClassicProtocol\n  - TransportProtocol.SerialPortProtocol\n"
                   "  - TransportProtocol.CanBusProtocol\n\ny";
        // Neither of the two named keys appears in the result. The text after the placeholder is
        // not repeated; it ends up on a line of its own after the last entry.
        QTest::newRow("skipped keys and hex values")
                << "{{ApplicationProtocol:CanViewerProtocol:FirmwareUpdateProtocol#hex}} tail"
                << "ApplicationProtocol.DiagnosticsProtocol = 0x1\nApplicationProtocol.TempravexProtocol = 0x4\n tail";
        // The stop key is excluded each time: Orvo3Protocol leaves AllowPairing and AllowConnect,
        // and AllowConnect leaves AllowPairing alone.
        QTest::newRow("two placeholders")
                << "{{MockupFlag:Orvo3Protocol}}\n{{MockupFlag:AllowConnect}}"
                << "MockupFlag.AllowPairing\nMockupFlag.AllowConnect\n\nMockupFlag.AllowPairing\n";
    }

    void placeholderCases()
    {
        QFETCH(QString, text);
        QFETCH(QString, expanded);
        QCOMPARE(DemoService::expandPlaceholders(text), expanded);
    }

    void unknownPlaceholderStays()
    {
        // An unknown enum stays in the text as it was written, and the expansion goes on behind
        // it. If the search began again at the same place, it would find the same marker forever.
        QTest::ignoreMessage(QtWarningMsg, "Unsupported placeholder: \"Colour\"");
        QCOMPARE(DemoService::expandPlaceholders(QStringLiteral("- {{Colour:Red}}\n- {{VendorId:ScaniaVendor}}")),
                 QStringLiteral("- {{Colour:Red}}\n- VendorId.UnknownVendor\n"));
    }

    void exampleIsInstalledAndRefreshed()
    {
        QTemporaryDir temporary;
        // None of these subfolders exists yet, so the first installation has to create them.
        const QDir folder{temporary.filePath(QStringLiteral("Documents/Valkorn/App"))};
        const auto templatePath = temporary.filePath(QStringLiteral("template.qml"));
        const auto userPath = folder.filePath(QStringLiteral("DemoData.qml"));
        const auto examplePath = folder.filePath(QStringLiteral("DemoData.qml.example"));

        // First start: the example appears, the user's file does not.
        QVERIFY(writeFile(templatePath, "version 1 {{MockupFlag:AllowConnect}}\n"));
        DemoService::installDemoData(folder, templatePath);
        // The line's beginning, the one key before AllowConnect with its newline, and then the
        // newline of the template itself.
        QCOMPARE(readFile(examplePath), QByteArray{"version 1 MockupFlag.AllowPairing\n\n"});
        QVERIFY(!QFile::exists(userPath));

        // An untouched copy of the example follows a new template.
        QVERIFY(QFile::copy(examplePath, userPath));
        QVERIFY(writeFile(templatePath, "version 2\n"));
        // The user's file equals the example of version 1 at this point. That can only be seen
        // while the old example is still there, so the comparison has to come before the example
        // is replaced.
        DemoService::installDemoData(folder, templatePath);
        QCOMPARE(readFile(examplePath), QByteArray{"version 2\n"});
        QCOMPARE(readFile(userPath), QByteArray{"version 2\n"});

        // An edited one never does.
        QVERIFY(writeFile(userPath, "my own trucks\n"));
        QVERIFY(writeFile(templatePath, "version 3\n"));
        // The user's text differs from the example of version 2, so only the example moves on to
        // version 3.
        DemoService::installDemoData(folder, templatePath);
        QCOMPARE(readFile(examplePath), QByteArray{"version 3\n"});
        QCOMPARE(readFile(userPath), QByteArray{"my own trucks\n"});

        // A current example is left alone.
        QVERIFY(QFile::setPermissions(examplePath, QFile::ReadOwner));
        // The template has not changed since the last call. The example was made read-only, so a
        // file written anew in its place would show by its write permission.
        DemoService::installDemoData(folder, templatePath);
        QCOMPARE(QFile::permissions(examplePath) & QFile::WriteOwner, QFile::Permissions{});
        QCOMPARE(readFile(examplePath), QByteArray{"version 3\n"});
    }

    // The demo types

    void simulatedTruckNames_data()
    {
        // The first four columns go into the truck; the next four are what its name must contain
        // and what is read back from it. An empty warning means that no message is expected.
        QTest::addColumn<QString>("licensePlate");
        QTest::addColumn<DeviceInfo::VendorId>("vendor");
        QTest::addColumn<DeviceInfo::ControllerType>("controller");
        QTest::addColumn<DeviceInfo::StructureId>("structure");
        // The last four characters of the advertised name, two digits for the vendor and two for
        // the body: "0501" is vendor 5 and body 1.
        QTest::addColumn<QString>("codes");
        QTest::addColumn<int>("vendorId");
        QTest::addColumn<int>("structureId");
        QTest::addColumn<DeviceInfo::ControllerType>("decodedController");
        QTest::addColumn<QString>("warning");

        const auto plate = QStringLiteral("M-QV 1850");
        QTest::newRow("Orvo2 skip handler") << plate << DeviceInfo::MANVendor << DeviceInfo::Orvo2ControlUnit
                                            << DeviceInfo::SkipHandler << "0501" << 5 << 1 << DeviceInfo::Orvo2ControlUnit
                                            << "";
        // For an Orvo3 unit the vendor's digits are 30 higher and the body's 20 higher: 32 stands
        // for vendor 2 and 31 for body 11. The same holds for "3599" further down, which is vendor
        // 5 and body 79.
        QTest::newRow("Orvo3 tipper") << plate << DeviceInfo::ScaniaVendor << DeviceInfo::Orvo3ControlUnit
                                      << DeviceInfo::TipperZNT << "3231" << 2 << 11 << DeviceInfo::Orvo3ControlUnit << "";
        // Fifteen characters, of which the first twelve, up to L, are kept.
        QTest::newRow("licence plate too long")
                << "ABCDEFGHIJKLMNO" << DeviceInfo::MANVendor << DeviceInfo::Orvo2ControlUnit << DeviceInfo::SkipHandler
                << "0501" << 5 << 1 << DeviceInfo::Orvo2ControlUnit
                << "License plate shall not be longer than 12! Extra characters are ignored.";
        QTest::newRow("remote control") << plate << DeviceInfo::MANVendor << DeviceInfo::Orvo3RemoteControl
                                        << DeviceInfo::SkipHandler << "0501" << 5 << 1 << DeviceInfo::Orvo2ControlUnit
                                        << "Controller type shall be one of the valid values";
        // Neither is advertised over Bluetooth: the truck comes as an Orvo2 unit.
        QTest::newRow("any controller") << plate << DeviceInfo::MANVendor << DeviceInfo::AnyController
                                        << DeviceInfo::SkipHandler << "0501" << 5 << 1 << DeviceInfo::Orvo2ControlUnit
                                        << "ControllerType. The valid values are Orvo2ControlUnit and Orvo3ControlUnit.";
        QTest::newRow("Orvo2.5 unit") << plate << DeviceInfo::MANVendor << DeviceInfo::Orvo2p5ControlUnit
                                      << DeviceInfo::SkipHandler << "0501" << 5 << 1 << DeviceInfo::Orvo2ControlUnit
                                      << "Controller type shall be one of the valid values";
        // The vendor is warned about but still written as 09, whereas an unsuitable controller
        // type is replaced by Orvo2ControlUnit.
        QTest::newRow("vendor out of range") << plate << DeviceInfo::FtdiVendor << DeviceInfo::Orvo2ControlUnit
                                             << DeviceInfo::SkipHandler << "0901" << 9 << 1
                                             << DeviceInfo::Orvo2ControlUnit << "Truck type shall be one of the valid values";
        // Body 79 is read back as an Orvo3 unit even when the digits are those of an Orvo2 truck.
        // The controller type that was set is therefore lost on the way.
        QTest::newRow("legacy structure") << plate << DeviceInfo::MANVendor << DeviceInfo::Orvo2ControlUnit
                                          << DeviceInfo::UntypedStructureLegacy << "0579" << 5 << 79
                                          << DeviceInfo::Orvo3ControlUnit << "StructureId shall be one of the valid values";
        QTest::newRow("legacy structure, Orvo3") << plate << DeviceInfo::MANVendor << DeviceInfo::Orvo3ControlUnit
                                                 << DeviceInfo::UntypedStructureLegacy << "3599" << 5 << 79
                                                 << DeviceInfo::Orvo3ControlUnit
                                                 << "StructureId shall be one of the valid values";
        // Gives the same digits as the legacy body, "0579", but without a warning.
        QTest::newRow("untyped Orvo2 truck") << plate << DeviceInfo::MANVendor << DeviceInfo::Orvo2ControlUnit
                                             << DeviceInfo::UntypedStructure << "0579" << 5 << 79
                                             << DeviceInfo::Orvo3ControlUnit << "";
    }

    // The truck is built in QML, where all properties are set before the name is made once
    // more at the end; so the row's warning shows at least once.
    void simulatedTruckNames()
    {
        QFETCH(QString, licensePlate);
        QFETCH(DeviceInfo::VendorId, vendor);
        QFETCH(DeviceInfo::ControllerType, controller);
        QFETCH(DeviceInfo::StructureId, structure);
        QFETCH(QString, codes);
        QFETCH(int, vendorId);
        QFETCH(int, structureId);
        QFETCH(DeviceInfo::ControllerType, decodedController);
        QFETCH(QString, warning);

        SimulatedTruck truck;
        truck.setAddress(QStringLiteral("f2:0b:ad:03:00:01"));
        truck.setEquipmentId(QStringLiteral("orvo2 demo"));
        // Run in this order, so the body is set last, when the other three already have their
        // values from the row.
        const QList<std::function<void()>> setters = {
            [&] { truck.setLicensePlate(licensePlate); },
            [&] { truck.setVendorId(vendor); },
            [&] { truck.setControllerType(controller); },
            [&] { truck.setStructureId(structure); },
        };
        // Each setter makes the name anew; only the last one is watched for the warning.
        for (int i = 0; i < setters.size(); ++i) {
            // The rows hold only a part of the message. It is escaped because of characters such
            // as the full stop, and the pattern may match anywhere in the text. Warnings from the
            // earlier setters are just logged.
            if (i == setters.size() - 1 && !warning.isEmpty())
                QTest::ignoreMessage(QtWarningMsg, QRegularExpression{QRegularExpression::escape(warning)});
            setters.at(i)();
        }

        // The name has a fixed length, whether the plate has nine characters or fifteen. This
        // keeps the codes at the same place at its end.
        QCOMPARE(truck.deviceName().size(), 30);
        QVERIFY(truck.deviceName().endsWith(codes));

        const auto device = truck.deviceInfo();
        // These values are decoded from the advertised name, so they can differ from what was set:
        // a long plate comes back cut to twelve characters.
        QCOMPARE(device.name(), licensePlate.left(12));
        QCOMPARE(device.equipmentNumber(), QStringLiteral("orvo2 demo"));
        QCOMPARE(device.vendorId(), vendorId);
        QCOMPARE(device.structureId(), structureId);
        QCOMPARE(device.controllerType(), decodedController);
        QCOMPARE(device.protocol(), DeviceInfo::BluetoothClassicProtocol);
        // The address was set in lower case; the id is always compared in upper case, which is
        // also the form truckForDeviceId is asked with.
        QCOMPARE(device.id(), QStringLiteral("F2:0B:AD:03:00:01"));
    }

    void truckSignals()
    {
        SimulatedTruck truck;
        QStringList order;
        connect(&truck, &SimulatedTruck::firmwareVersionChanged, this, [&order] { order.append(QStringLiteral("firmware")); });
        connect(&truck, &SimulatedTruck::deviceInfoChanged, this, [&order] { order.append(QStringLiteral("device")); });
        connect(&truck, &SimulatedTruck::currentStateChanged, this, [&order] { order.append(QStringLiteral("state")); });

        // One call sends two signals, since the firmware version is part of the device's
        // information. The version's own signal comes first.
        truck.setFirmwareVersion(QStringLiteral("1.0"));
        DemoState state;
        truck.setCurrentState(&state);
        // Setting the state it already has sends nothing, so "state" appears once in the list
        // below.
        truck.setCurrentState(&state);
        QCOMPARE(order, (QStringList{"firmware", "device", "state"}));
    }

    // The user's file

    void demoDataFileLoads()
    {
        QTemporaryDir folder;
        const auto path = folder.filePath(QStringLiteral("DemoData.qml"));
        // Plain operators are allowed in values, here joining two strings and subtracting numbers,
        // although calls and assignments are not. The nested objects mix values and states on
        // purpose, to check how they are sorted.
        QVERIFY(writeFile(path, QByteArray{demoDataHeader} + R"(
DemoData {
    SimulatedTruck {
        address: "f2:0b:ad:03:22:09"
        licensePlate: "M-" + "QV 1"
        vendorId: DeviceInfo.DAFVendor
        structureId: DeviceInfo.Tipper
        signalStrength: -50 - 10
        currentState: basic
        DemoState { id: basic }
        DemoState {
            name: "Hydraulics"
            manualTests: ["pumpTest", "valveTest"]
            TestValue { value: 1 }
            DemoState { name: "Hot oil" }
            TestValue { value: 2 }
        }
    }
    SimulatedTruck { address: "f2:0b:ad:07:22:0a" }
}
)"));

        DemoDataLoader loader;
        QStringList errors;
        // The caller owns the loaded object. It is declared after the loader and so is deleted
        // before the loader goes.
        const std::unique_ptr<DemoData> data{loader.load(path, &errors)};
        QVERIFY2(data, qPrintable(errors.join(QLatin1Char('\n'))));
        QCOMPARE(data->trucks().size(), 2);

        // The file has the address in lower case, yet the truck is found by the upper-case id. An
        // id that no truck has gives null, as the third lookup shows.
        const auto truck = data->truckForDeviceId(QStringLiteral("F2:0B:AD:03:22:09"));
        QVERIFY(truck);
        QCOMPARE(data->truckForDeviceId(QStringLiteral("F2:0B:AD:07:22:0A")), data->trucks().at(1));
        QVERIFY(!data->truckForDeviceId(QStringLiteral("F2:0B:AD:07:22:0B")));
        QCOMPARE(truck->deviceInfo().name(), QStringLiteral("M-QV 1"));
        // The property was -60 in the file, so the device reports the strength on a different
        // scale.
        QCOMPARE(truck->deviceInfo().signalStrength(), 54);
        // Only the states directly inside the truck count. "Hot oil" belongs to "Hydraulics" and
        // is found among its childStates.
        QCOMPARE(truck->states().size(), 2);
        QCOMPARE(truck->currentState(), truck->states().at(0));

        const auto hydraulics = truck->states().at(1);
        QCOMPARE(hydraulics->manualTests(), (QStringList{"pumpTest", "valveTest"}));
        // Objects inside a state are sorted by kind, with the order of the file kept within each:
        // the two TestValues land here, the inner state in childStates.
        QCOMPARE(hydraulics->demoValues().size(), 2);
        QCOMPARE(qobject_cast<TestValue *>(hydraulics->demoValues().at(1))->value, 2);
        QCOMPARE(hydraulics->childStates().size(), 1);
        QCOMPARE(hydraulics->childStates().first()->name(), QStringLiteral("Hot oil"));
        // The list that QML fills, with values and states together in the order of the file: value
        // 1, "Hot oil", value 2. It is kept in a variable because its functions are called with a
        // pointer to the list itself.
        auto contents = hydraulics->data();
        QCOMPARE(contents.count(&contents), 3);
        QCOMPARE(contents.at(&contents, 1), hydraulics->childStates().first());
        // One past the last of the three entries gives null and not an invalid access.
        QCOMPARE(contents.at(&contents, 3), nullptr);

        QSignalSpy childrenChanged{hydraulics, &DemoState::childrenChanged};
        QSignalSpy valuesChanged{hydraulics, &DemoState::valuesChanged};
        contents.clear(&contents);
        QVERIFY(hydraulics->childStates().isEmpty());
        QVERIFY(hydraulics->demoValues().isEmpty());
        // Clearing sends each signal once for the whole list, not once per object: two values
        // went, but valuesChanged came a single time.
        QCOMPARE(childrenChanged.count(), 1);
        QCOMPARE(valuesChanged.count(), 1);
    }

    // The file can be written by anyone who can write the user's documents; it may only
    // describe trucks.
    void refusedDocuments_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("error");

        const auto header = QString::fromLatin1(demoDataHeader);
        QTest::newRow("import of another module")
                << "import Valkorn.OrvoControl 1.0\n" + header + "DemoData {}"
                << "1:1: the module Valkorn.OrvoControl cannot be imported in demo data";
        QTest::newRow("import of Qt Quick") << "import QtQuick 2.15\nDemoData {}"
                                            << "1:1: the module QtQuick cannot be imported in demo data";
        QTest::newRow("import of a script") << header + "import \"helpers.js\" as Helpers\nDemoData {}"
                                            << "3:1: imports of files and folders are not allowed in demo data";
        QTest::newRow("function call")
                << header + "DemoData {\n    property var x: Qt.createQmlObject(\"import QtQml 2.15; QtObject {}\", this)\n}"
                << "4:21: function calls are not allowed in demo data";
        QTest::newRow("call inside a handler")
                << header + "DemoData {\n    Component.onCompleted: console.log(1)\n}"
                << "4:28: function calls are not allowed in demo data";
        // Written without brackets, so it is not a function call, and new has to be refused in its
        // own right.
        QTest::newRow("construction") << header + "DemoData {\n    property var x: new XMLHttpRequest\n}"
                                      << "4:21: creating objects with new is not allowed in demo data";
        QTest::newRow("function") << header + "DemoData {\n    function load() { return 1 }\n}"
                                  << "4:5: functions and variables are not allowed in demo data";
        QTest::newRow("arrow function") << header + "DemoData {\n    property var f: () => 1\n}"
                                        << "4:21: functions are not allowed in demo data";
        QTest::newRow("assignment") << header + "DemoData {\n    property int x\n    property int y: x = 2\n}"
                                    << "5:21: assignments and this operator are not allowed in demo data";
        QTest::newRow("increment") << header + "DemoData {\n    property int x\n    property int y: x++\n}"
                                   << "5:21: assignments are not allowed in demo data";
        QTest::newRow("pragma") << "pragma Singleton\n" + header + "DemoData {}" << "1:1: pragmas are not allowed in demo data";
        QTest::newRow("syntax error") << header + "DemoData {" << "3:11: } is missing here";
    }

    void refusedDocuments()
    {
        QFETCH(QString, source);
        QFETCH(QString, error);
        // checkDocument takes the text and not a path, so no file is needed. The comparison with a
        // list of one also rules out follow-on errors.
        QCOMPARE(DemoDataLoader::checkDocument(source), QStringList{error});
    }

    // What the engine only warns about while it makes the trucks refuses the file: a truck
    // would come out half made. A value the program does not know is named.
    void evaluationWarningsRefuseTheFile_data()
    {
        QTest::addColumn<QByteArray>("truck");
        QTest::addColumn<QString>("error");

        // Eight spaces and "structureId: " take up 21 characters, so the value begins at column
        // 22.
        QTest::newRow("unknown body") << QByteArray{"        structureId: DeviceInfo.SkipHandlerX\n"}
                                      << "5:22: DeviceInfo.SkipHandlerX is not a value the program knows";
        QTest::newRow("unknown vendor in an expression")
                << QByteArray{"        vendorId: DeviceInfo.MANVendr\n"}
                << "5:19: DeviceInfo.MANVendr is not a value the program knows";
        // Not a value of DeviceInfo but a plain unknown name, so the engine's own ReferenceError
        // is passed on with its place.
        QTest::newRow("unknown name") << QByteArray{"        licensePlate: plate\n"}
                                      << "5:23: ReferenceError: plate is not defined";
    }

    void evaluationWarningsRefuseTheFile()
    {
        QFETCH(QByteArray, truck);
        QFETCH(QString, error);

        QTemporaryDir folder;
        const auto path = folder.filePath(QStringLiteral("DemoData.qml"));
        QVERIFY(writeFile(path, QByteArray{demoDataHeader} + "DemoData {\n    SimulatedTruck {\n" + truck
                                        + "        address: \"f2:0b:ad:03:22:09\"\n    }\n}\n"));
        DemoDataLoader loader;
        QStringList errors;
        // A refused file gives null and no partly filled object; the reason is in errors.
        QVERIFY(!loader.load(path, &errors));
        QCOMPARE(errors, QStringList{error});
    }

    // Qt does not check the body of an inline component; creating one with a fault and an id
    // crashed the engine, and so the program at every start.
    void faultyInlineComponentsAreRefused_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("error");

        QTest::newRow("unknown property beside an id")
                << QByteArray{"    component Truck: SimulatedTruck {\n        id: truck\n        licencePlate: \"M-QV 1850\"\n"
                              "    }\n    Truck {}\n"}
                << QStringLiteral("6:9: there is no property licencePlate");
        QTest::newRow("unknown property of an object inside")
                << QByteArray{"    component Truck: SimulatedTruck {\n        id: truck\n        DemoState { nam: \"Battery\" }\n"
                              "    }\n    Truck {}\n"}
                << QStringLiteral("6:21: there is no property nam");
        QTest::newRow("value of another type")
                << QByteArray{"    component Truck: SimulatedTruck {\n        id: truck\n        signalStrength: \"strong\"\n"
                              "    }\n    Truck {}\n"}
                << QStringLiteral("6:25: the property takes a value of another kind (int)");
        // The component has no id; the one it is used in has.
        QTest::newRow("unknown property, used beside an id")
                << QByteArray{"    component Truck: SimulatedTruck {\n        id: truck\n        Battery {}\n    }\n"
                              "    component Battery: DemoState { nam: \"Battery\" }\n    Truck {}\n"}
                << QStringLiteral("8:36: there is no property nam");
        // Declared inside an object, built on another component declared after it.
        QTest::newRow("component of a component")
                << QByteArray{"    SimulatedTruck {\n        Hot {}\n        component Hot: Battery { id: hot; hot: true }\n"
                              "        component Battery: DemoState { name: \"Battery\" }\n    }\n"}
                << QStringLiteral("6:43: there is no property hot");
    }

    void faultyInlineComponentsAreRefused()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, error);
        QTemporaryDir folder;
        const auto path = folder.filePath(QStringLiteral("DemoData.qml"));
        QVERIFY(writeFile(path, QByteArray{demoDataHeader} + "DemoData {\n" + body + "}\n"));
        // The syntax is in order and nothing forbidden is used, so the document check alone lets
        // these files through. The refusal below has to come from a later step of load.
        QVERIFY(DemoDataLoader::checkDocument(QString::fromUtf8(readFile(path))).isEmpty());

        DemoDataLoader loader;
        QStringList errors;
        QVERIFY(!loader.load(path, &errors));
        QCOMPARE(errors, QStringList{error});
    }

    // The example with a mistyped name in a component without an id, as the fuzz target
    // found it: creating it crashed the engine.
    void mistypedExampleIsRefused()
    {
        DemoDataLoader loader;
        QStringList errors;
        // VALKORN_FIXTURES is a string literal set by the build, so the compiler joins it with the
        // file name.
        QVERIFY(!loader.load(QStringLiteral(VALKORN_FIXTURES "/typo-in-example.qml"), &errors));
        // Looks for this one error among those reported; unlike the tests above, it does not
        // require it to be the only one.
        QVERIFY2(errors.contains(QStringLiteral("41:67: there is no property vlue")),
                 qPrintable(errors.join(QLatin1Char('\n'))));
    }

    // Components that use each other, ids and properties of their own, as the example does.
    void soundInlineComponentsLoad()
    {
        QTemporaryDir folder;
        const auto path = folder.filePath(QStringLiteral("DemoData.qml"));
        // Hydraulics is used before it is declared, and the name of the inner state refers to the
        // truck by the component's id. Neither may be taken for a fault by the check of inline
        // components.
        QVERIFY(writeFile(path, QByteArray{demoDataHeader} + R"(
DemoData {
    component Truck: SimulatedTruck {
        id: truck
        property string plate: "M-QV 1"
        licensePlate: plate
        currentState: idle
        DemoState { id: idle; name: truck.plate }
        Hydraulics { level: 2 }
    }
    component Hydraulics: DemoState {
        property int level
        name: "Hydraulics " + level
    }
    Truck { address: "f2:0b:ad:03:22:09"; plate: "M-QV 2" }
}
)"));
        DemoDataLoader loader;
        QStringList errors;
        const std::unique_ptr<DemoData> data{loader.load(path, &errors)};
        QVERIFY2(data, qPrintable(errors.join(QLatin1Char('\n'))));
        const auto truck = data->trucks().at(0);
        // The plate given where the component is used replaces the default "M-QV 1". The licence
        // plate and the name of the idle state are bound to it, so both show the new value.
        QCOMPARE(truck->licensePlate(), QStringLiteral("M-QV 2"));
        QCOMPARE(truck->currentState()->name(), QStringLiteral("M-QV 2"));
        // Second after the idle state, as in the file. Its name is made from the level of 2 set
        // where Hydraulics is used.
        QCOMPARE(truck->states().at(1)->name(), QStringLiteral("Hydraulics 2"));
    }

    void evaluationReachesNothingElse()
    {
        QTemporaryDir folder;
        const auto path = folder.filePath(QStringLiteral("DemoData.qml"));
        // QML normally finds a type by the name of a file in the document's own folder. If that
        // worked here, the type would be created and would log "escaped".
        QVERIFY(writeFile(folder.filePath(QStringLiteral("Sneaky.qml")),
                          "import QtQml 2.15\nQtObject { Component.onCompleted: console.log(\"escaped\") }\n"));
        DemoDataLoader loader;
        // The same list serves all three loads. Each load has to replace its contents, or the
        // counts and comparisons below would include older errors.
        QStringList errors;

        // A type from the file's own folder.
        QVERIFY(writeFile(path, QByteArray{demoDataHeader} + "DemoData {\n    property var x: Sneaky {}\n}\n"));
        QVERIFY(!loader.load(path, &errors));
        QCOMPARE(errors, QStringList{QStringLiteral("4:21: Sneaky is not a type of demo data")});

        // The services: the file is refused, naming them.
        QVERIFY(writeFile(path, QByteArray{demoDataHeader} + "DemoData {\n    property var service: DemoService\n"
                                                             "    property var discovery: DiscoveryService\n}\n"));
        // Each service is refused with a warning that gives its C++ name, while the errors
        // returned to the caller use the name written in the file.
        QTest::ignoreMessage(QtWarningMsg, "Demo data cannot use ValkornDevices::Demo::DemoService");
        QTest::ignoreMessage(QtWarningMsg, "Demo data cannot use ValkornDevices::DiscoveryService");
        QVERIFY(!loader.load(path, &errors));
        // One error for each service, in the order of the properties, so the first refusal does
        // not hide the second.
        QCOMPARE(errors.size(), 2);
        QVERIFY2(errors.at(0).contains(QStringLiteral("\"DemoService\" is not available")), qPrintable(errors.at(0)));
        QVERIFY2(errors.at(1).contains(QStringLiteral("\"DiscoveryService\" is not available")), qPrintable(errors.at(1)));

        // A root object of another type.
        QVERIFY(writeFile(path, QByteArray{demoDataHeader} + "SimulatedTruck {\n    property int extra\n}\n"));
        QVERIFY(!loader.load(path, &errors));
        // The extra property makes the engine give the object a class of its own, derived at run
        // time. The message still has to name the C++ class.
        QCOMPARE(errors, QStringList{QStringLiteral("the root object is a ValkornDevices::Demo::SimulatedTruck, not a DemoData")});
    }
};

// Sets up a QCoreApplication, so the tests run without a display but still have the event loop
// that the signal spies and timed checks depend on.
QTEST_GUILESS_MAIN(DemoModeTest)

#include "tst_demomode.moc"
