// The discovery service, the vehicle list, and the serial-port and Bluetooth plug-ins.
#include "abstractvehicleinfoprovider.h"
#include "bluetoothdiscoveryplugin.h"
#include "bluetoothradio.h"
#include "discoveryservice.h"
#include "discoveryserviceplugin.h"
#include "productaddress.h"
#include "serialportdiscoveryplugin.h"
#include "valkorndevices.h"
#include "vehiclelistbasemodel.h"
#include "vehiclelistmodel.h"

#include "literals.h"

#include <QBluetoothLocalDevice>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSettings>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <functional>

// The macro specialises a Qt template, so it has to stand at global scope, ahead of the namespaces
// below. serialPortRules_data() needs the meta-type to use a port description as a column type,
// and serialPortRules() to fetch it.
Q_DECLARE_METATYPE(ValkornDevices::SerialPortDescription)

using namespace ValkornDevices;
using namespace ValkornMobile::Literals;

namespace {

// Marks the child process that serialAdapterFromDiscoveryToKnownList() starts from this same
// executable. main() looks for it as the first argument; the port name and the expected connection
// time in seconds follow it.
const auto RestartedArgument = QStringLiteral("--restarted");

// A default-constructed QSettings finds its store by these two names. The test process and its
// restarted child must both set them, and set the same ones, before settings are read; otherwise
// the child would look for the connection record in another store.
void useApplicationSettings()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Q.V.Valkorn"));
    QCoreApplication::setApplicationName(QStringLiteral("Vavudurovav Avadoze"));
}

// Runs whatever the event loop has queued to run at once, such as zero-delay timers.
void settle()
{
    // One pass may run a handler that queues further work, so a few passes let short chains
    // finish. It does not wait: a timer with a real delay that is not yet due stays pending.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// A plug-in without hardware behind it. It counts and records what the service asks of it, and the
// public helpers let a test change its state or send its signals at a chosen moment.
class FakePlugin : public DiscoveryServicePlugin
{
public:
    explicit FakePlugin(const QString &shortId, State state = Available, QObject *parent = nullptr)
        : DiscoveryServicePlugin{parent}
        , m_shortId{shortId}
    {
        // The state is set during construction, so the service already finds it when the plug-in
        // is installed.
        setState(state);
    }

    QString shortId() const override { return m_shortId; }
    bool startDiscovery() override
    {
        // Counted before the result is decided, so a refused start shows up too. With startResult
        // false the state stays as it was.
        ++startCalls;
        if (startResult)
            setState(Scanning);
        return startResult;
    }
    void stopDiscovery() override
    {
        ++stopCalls;
        // Stopping moves a scanning plug-in back to Available and leaves other states alone; a
        // Disabled plug-in does not become usable by being stopped.
        if (state() == Scanning)
            setState(Available);
    }
    bool requestPairing(const DeviceInfo &device) override
    {
        // Recorded even when the request is refused, which lets a test see that the service did
        // ask this plug-in before it went on to the next one.
        pairingRequests.append(device);
        return acceptPairing;
    }
    // An unknown number gives an empty string, the answer on which the service goes on to another
    // plug-in.
    QString productIdFromEan(quint64 ean) const override { return products.value(ean); }

    void change(State state) { setState(state); }
    void discover(const DeviceInfo &device) { emit deviceDiscovered(device); }
    void lose(const DeviceInfo &device) { emit deviceLost(device); }
    void succeedPairing(const DeviceInfo &device) { emit pairingSucceeded(device); }

    bool startResult = true;
    bool acceptPairing = false;
    int startCalls = 0;
    int stopCalls = 0;
    QList<DeviceInfo> pairingRequests;
    QHash<quint64, QString> products;

private:
    QString m_shortId;
};

// Takes the place of the Bluetooth adapter. Calls from the plug-in are counted or stored, and
// apart from the cancel signal after a stop nothing is reported until a test emits it, so the
// tests decide the order and timing of radio events.
class FakeRadio : public BluetoothRadio
{
public:
    QBluetoothAddress localAddress() const override { return QBluetoothAddress{QStringLiteral("11:22:33:44:55:66")}; }
    bool isPoweredOn() const override { return poweredOn; }
    void powerOn() override { ++powerOnCalls; }

    void startDiscovery() override
    {
        // The result is settled before the call returns: errorOnStart becomes the current error,
        // and the run counts as active just when that is NoError. A caller can therefore read the
        // error or the activity right after starting.
        ++startCalls;
        error = errorOnStart;
        active = error == QBluetoothDeviceDiscoveryAgent::NoError;
    }
    void stopDiscovery() override
    {
        // The run ends at once, but the cancel signal comes from the event loop, after the caller
        // has returned. A test has to process events before it can tell how the plug-in reacts to
        // it.
        active = false;
        QTimer::singleShot(0, this, &BluetoothRadio::discoveryCanceled);
    }
    bool isDiscoveryActive() const override { return active; }
    QBluetoothDeviceDiscoveryAgent::Error discoveryError() const override { return error; }
    QString discoveryErrorString() const override { return QStringLiteral("radio trouble"); }

    // Stores the request without an outcome. The pairing stays open until the test emits
    // pairingFinished() or localDeviceError().
    void requestPairing(const QBluetoothAddress &address, QBluetoothLocalDevice::Pairing pairing) override
    {
        pairingRequests.append({address, pairing});
    }
    bool canQueryPairingStatus() const override { return canQuery; }
    QBluetoothLocalDevice::Pairing pairingStatus(const QBluetoothAddress &address) const override
    {
        // The keys are addresses in the text form of QBluetoothAddress, upper-case with colons,
        // such as 00:11:22:33:44:55. An address that was not inserted counts as Unpaired.
        return paired.value(address.toString(), QBluetoothLocalDevice::Unpaired);
    }

    void finishRun()
    {
        // Cleared before the signal because the plug-in starts the next run from inside it. In the
        // other order the new run would set the flag and this line would then clear it again.
        active = false;
        emit discoveryFinished();
    }

    bool poweredOn = true;
    bool active = false;
    bool canQuery = true;
    // Preset by a test as the outcome of the next start; startDiscovery() copies it into the
    // current error, which is what the plug-in reads.
    QBluetoothDeviceDiscoveryAgent::Error errorOnStart = QBluetoothDeviceDiscoveryAgent::NoError;
    QBluetoothDeviceDiscoveryAgent::Error error = QBluetoothDeviceDiscoveryAgent::NoError;
    QHash<QString, QBluetoothLocalDevice::Pairing> paired;
    QList<QPair<QBluetoothAddress, QBluetoothLocalDevice::Pairing>> pairingRequests;
    int startCalls = 0;
    int powerOnCalls = 0;
};

// Knows the names of two body types and one vendor and answers with an empty string otherwise. The
// tests use both sides: named types get their texts, and a Tipper, which has no name here, is kept
// off the list.
class Provider : public AbstractVehicleInfoProvider
{
public:
    QUrl imageUrl(int truckVendor, int structureId) const override
    {
        // The vendor comes first and the body type second. The unit from canUnit() has vendor 5
        // and body type 1, which gives qrc:/pictures/5-1.png.
        return QUrl{QStringLiteral("qrc:/pictures/%1-%2.png").arg(truckVendor).arg(structureId)};
    }
    QString structureName(int structureId) const override
    {
        if (structureId == DeviceInfo::CanInterface)
            return QStringLiteral("CAN Interface");
        return structureId == DeviceInfo::SkipHandler ? QStringLiteral("Skip handler") : QString{};
    }
    QString vendorName(int truckVendor) const override
    {
        // The text has two parts divided by a bar. The display name is expected to be the part
        // before it, so this one shows as "MAN".
        return truckVendor == DeviceInfo::MANVendor ? QStringLiteral("MAN|Tipper line") : QString{};
    }
};

// Builds a control unit whose serial number is what tells it from the others. Two units with one
// serial count as the same device even if body type, signal or equipment number differ; the tests
// rely on this when they report changes, losses and connections with shortened calls.
DeviceInfo canUnit(quint64 serial, int structureId = DeviceInfo::SkipHandler, int signal = -1,
                   const QString &equipmentNumber = QStringLiteral("EQ-1"),
                   DeviceInfo::ApplicationProtocols protocols = DeviceInfo::DiagnosticsProtocol)
{
    auto device = DeviceInfo::forCanChannel({1000, serial, 0}, DeviceInfo::Orvo3ControlUnit, protocols, structureId,
                                            DeviceInfo::MANVendor, equipmentNumber, QStringLiteral("truck"), {});
    // Set afterwards because forCanChannel() takes no signal strength. The default of -1 stands
    // for an unknown strength.
    device.setSignalStrength(signal);
    return device;
}

DeviceInfo bluetoothUnit(const QString &address, const QString &name)
{
    QBluetoothDeviceInfo info{QBluetoothAddress{address}, name, 0};
    // Marks the unit as a classic Bluetooth device. The plug-in's classic discovery passes over
    // devices that report low energy alone.
    info.setCoreConfigurations(QBluetoothDeviceInfo::BaseRateCoreConfiguration);
    return DeviceInfo::forBluetoothDevice(info, {});
}

// A Bluetooth plug-in on a fake radio, and a classic unit to pair it with.
struct BluetoothPairing
{
    // Members are initialised in the order of declaration, and each one below uses an earlier one:
    // the plug-in needs the radio, the spies need the plug-in. Moving them apart would hand over
    // an object that does not exist yet. The spies are also destroyed before the plug-in they
    // watch.
    FakeRadio *radio = new FakeRadio;
    BluetoothDiscoveryPlugin plugin{radio, nullptr};
    QSignalSpy succeeded{&plugin, &DiscoveryServicePlugin::pairingSucceeded};
    QSignalSpy failed{&plugin, &DiscoveryServicePlugin::pairingFailed};
    DeviceInfo device = bluetoothUnit(QStringLiteral("00:11:22:33:44:55"), QStringLiteral("unit"));
};

// Builds one sighting as the radio would report it. Calls that keep the default address describe
// the same device, so the plug-in merges them; a different address makes a separate device.
QBluetoothDeviceInfo report(const QString &name, const QByteArray &manufacturerData, qint16 rssi,
                            QBluetoothDeviceInfo::CoreConfigurations configurations =
                                    QBluetoothDeviceInfo::BaseRateCoreConfiguration,
                            const QString &address = QStringLiteral("00:11:22:33:44:55"))
{
    QBluetoothDeviceInfo info{QBluetoothAddress{address}, name, 0};
    info.setCoreConfigurations(configurations);
    info.setRssi(rssi);
    // Empty data leaves the company entry out altogether, so that such a report does not carry an
    // entry with nothing in it.
    if (!manufacturerData.isEmpty())
        info.setManufacturerData(0x0AD8, manufacturerData);
    return info;
}

// Collects one role from top to bottom as text, so that a single comparison with a string list
// checks the number of rows, their contents and their order.
QStringList column(const QAbstractItemModel &model, int role)
{
    QStringList values;
    for (int row = 0; row < model.rowCount(); ++row)
        values.append(model.index(row, 0).data(role).toString());
    return values;
}

// A pseudo-terminal that stands in for the serial side of a USB adapter; its port exists
// as long as the object holds the master side open.
class PseudoTerminal
{
public:
    // Opening the master creates the port. O_NOCTTY keeps it from becoming the controlling
    // terminal of the test process.
    PseudoTerminal()
        : m_master{posix_openpt(O_RDWR | O_NOCTTY)}
    {
        // The other side must be granted and unlocked before its name is of use. Five characters
        // are cut off the front, so "/dev/pts/7" becomes "pts/7", the form in which ports are
        // named here. If a step fails the name stays empty, which the test checks first.
        if (m_master >= 0 && grantpt(m_master) == 0 && unlockpt(m_master) == 0)
            m_portName = QString::fromLocal8Bit(ptsname(m_master)).mid(5);
    }
    ~PseudoTerminal() { close(); }

    QString portName() const { return m_portName; }
    bool isOpen() const { return m_master >= 0; }
    void close()
    {
        if (m_master >= 0)
            ::close(m_master);
        // Makes a second close harmless: the test closes the terminal by hand and the destructor
        // closes it again. Without the reset, the second call could hit an unrelated descriptor
        // that got the same number. It also makes isOpen() false.
        m_master = -1;
    }

private:
    int m_master;
    QString m_portName;
};

// The platform's port list as it would show an FTDI adapter behind the given port while
// the port is there.
SerialPortLister ftdiAdapterAt(const QString &portName, std::function<bool()> plugged)
{
    // The lister keeps its own copies of the name and the condition and evaluates the condition at
    // each call. One installed lister can thus show the port in one scan and an empty list in the
    // next.
    return [portName, plugged] {
        QVector<SerialPortDescription> ports;
        // The identifiers are those of the adapter that serialPortRules_data() expects to be found
        // without the internal-hardware option.
        if (plugged())
            ports.append({portName, QStringLiteral("USB Serial Port"), 0x0403, 0x6001});
        return ports;
    };
}

// The second start of the program: the same settings folder, the same adapter.
int runRestartedProcess(const QStringList &arguments)
{
    // This process leaves main() before the test object exists, so initTestCase() does not run
    // here and the names have to be set again. It also skips init(), which would delete the very
    // record to be found.
    useApplicationSettings();
    // The caller passes the port name and then the time. A missing argument reads as an empty name
    // or as zero and ends in a failed comparison rather than a crash.
    const auto portName = arguments.value(0);
    const auto expectedTime = arguments.value(1).toLongLong();

    const auto service = DiscoveryService::get();
    const auto plugin = new SerialPortDiscoveryPlugin{service};
    // The terminal object lives in the parent process, so presence is judged by the device node.
    // For "pts/7" that is /dev/pts/7, which exists while the parent keeps the master side open.
    const auto plugged = [portName] { return QFileInfo::exists(QLatin1String("/dev/") + portName); };
    plugin->setPortLister(ftdiAdapterAt(portName, plugged));
    service->installDiscoveryPlugin(plugin);

    VehicleListModel known;
    known.setBaseModel(service->vehicleModel());
    known.setFilterMode(VehicleListModel::KnownVehicles);

    // Requested from the event loop because the service takes up a newly installed plug-in's state
    // there. A direct call at this point could still find no hardware ready.
    QTimer::singleShot(0, service, &DiscoveryService::requestScanning);
    // The loop ends with the first known vehicle or after 10 s. The check after it tells the two
    // apart, and the parent waits 30 s, so a failure is reported from here before the parent gives
    // up.
    const QDeadlineTimer deadline{10000};
    while (!deadline.hasExpired() && known.rowCount() == 0)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);

    // Covers the timeout with no row as well as too many rows. The message goes to the error
    // channel, which the parent forwards, and the return value becomes the exit code that the
    // parent compares with 0.
    if (known.rowCount() != 1) {
        std::fprintf(stderr, "known vehicles after the restart: %d\n", known.rowCount());
        return 1;
    }
    const auto row = known.index(0, 0);
    const auto time = row.data(VehicleListModel::LastTimeConnectedRole).toDateTime();
    // The time is compared in whole seconds since that is how it was handed over on the command
    // line; a finer comparison would fail on the lost milliseconds.
    if (row.data(VehicleListModel::DeviceIdRole).toString() != portName || time.toSecsSinceEpoch() != expectedTime) {
        std::fprintf(stderr, "unexpected known vehicle %s, connected %s\n",
                     qPrintable(row.data(VehicleListModel::DeviceIdRole).toString()), qPrintable(time.toString()));
        return 1;
    }
    return 0;
}

} // namespace

// Qt Test runs the private slots as test functions, and a slot ending in _data fills the table for
// its namesake. qmlRegistration() and serialAdapterFromDiscoveryToKnownList() use the shared
// service from DiscoveryService::get(); the other tests that need a service create a local one, so
// their plug-ins and lists do not mix.
class DiscoveryTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // A second start of a running serial scan fails a soft assertion on purpose.
        qunsetenv("QT_QTESTLIB_RUNNING");
        // Has to happen before the first init(), which deletes records from whatever store these
        // names select.
        useApplicationSettings();
        QVERIFY(ValkornDevices::initialize(nullptr));
    }

    void init()
    {
        // Runs before each test function and each table row. Records left by one test would
        // otherwise show up in the next: recordOfAPortNameWithSlash(), for one, expects exactly
        // one recent connection.
        QSettings{}.remove(QStringLiteral("Connections"));
    }

    void qmlRegistration()
    {
        // initTestCase() has made this call already, so this checks that a repeated initialisation
        // succeeds as well.
        QVERIFY(ValkornDevices::initialize(nullptr));

        QQmlEngine engine;
        QQmlComponent component{&engine};
        component.setData(R"(
import QtQml 2.15
import Valkorn.Devices 1.0
QtObject {
    property int scanning: DiscoveryService.Scanning
    property int canBus: DeviceInfo.CanBusProtocol
    property int orvo3: DeviceInfo.Orvo3ControlUnit
    property string mockupState: DiscoveryService.plugins.mockup.stateName
    property var model: VehicleListModel { baseModel: DiscoveryService.vehicleModel }
}
)",
                          QUrl{QStringLiteral("qrc:/registration.qml")});
        // create() hands the object to the caller, hence the owning pointer. It is declared after
        // the engine and so destroyed before it. On an error the pointer is null and the
        // component's message explains why.
        const std::unique_ptr<QObject> object{component.create()};
        QVERIFY2(object, qPrintable(component.errorString()));
        QCOMPARE(object->property("scanning").toInt(), int{DiscoveryService::Scanning});
        QCOMPARE(object->property("canBus").toInt(), int{DeviceInfo::CanBusProtocol});
        QCOMPARE(object->property("orvo3").toInt(), int{DeviceInfo::Orvo3ControlUnit});
        // No plug-in was installed by this test under that name: the service has a "mockup" entry
        // of its own, and it starts out disabled.
        QCOMPARE(object->property("mockupState").toString(), QStringLiteral("Disabled"));
        QCOMPARE(object->property("model").value<VehicleListModel *>()->baseModel(), DiscoveryService::get()->vehicleModel());

        QQmlComponent creation{&engine};
        creation.setData("import Valkorn.Devices 1.0\nDeviceInfo {}\n", QUrl{QStringLiteral("qrc:/creation.qml")});
        // DeviceInfo gives QML its enumerations but must not be created there; the error text has
        // to point the QML author to DiscoveryService.
        QVERIFY(!creation.create());
        QVERIFY2(creation.errorString().contains(QLatin1String("See DiscoveryService")), qPrintable(creation.errorString()));

        const auto device = DeviceInfo::forSerialPort(QStringLiteral("COM3"), {}, 1);
        // Two variants holding separate copies are equal only if the comparison reaches the
        // operator of DeviceInfo through the meta-type system.
        QVERIFY(QVariant::fromValue(device) == QVariant::fromValue(DeviceInfo{device}));
    }

    // Service state

    void stateFollowsThePlugins()
    {
        DiscoveryService service;
        const auto plugin = new FakePlugin{QStringLiteral("Fake"), DiscoveryServicePlugin::Disabled, &service};
        service.installDiscoveryPlugin(plugin);
        // The service works out its state from the installed plug-ins in the event loop, not
        // inside the install call.
        settle();
        QCOMPARE(service.currentState(), DiscoveryService::Disabled);
        QVERIFY(!service.enabled());

        // The spies are created after the start-up update, so the counts below cover just the
        // changes made here.
        QSignalSpy stateSpy{&service, &DiscoveryService::stateChanged};
        QSignalSpy enabledSpy{&service, &DiscoveryService::enabledChanged};

        // Unlike an installation, a state change of an installed plug-in reaches the service
        // directly, so no settle() is needed before the checks.
        plugin->change(DiscoveryServicePlugin::Available);
        QCOMPARE(stateSpy.count(), 1);
        // The signal carries the new state first and the previous one second.
        QCOMPARE(stateSpy.at(0).at(0).value<DiscoveryService::ServiceState>(), DiscoveryService::Available);
        QCOMPARE(stateSpy.at(0).at(1).value<DiscoveryService::ServiceState>(), DiscoveryService::Disabled);
        QCOMPARE(enabledSpy.count(), 1);

        plugin->change(DiscoveryServicePlugin::Scanning);
        QCOMPARE(stateSpy.count(), 2);
        QCOMPARE(service.currentState(), DiscoveryService::Scanning);
        QCOMPARE(service.previousState(), DiscoveryService::Available);
        // Going from Available to Scanning changes the state but not whether the service is
        // enabled, so this count stays at one.
        QCOMPARE(enabledSpy.count(), 1);
    }

    void installationsCollapseIntoOneUpdate()
    {
        DiscoveryService service;
        // Lets the new service finish its own start-up update first; otherwise that one could be
        // counted together with the update from the installations.
        settle();
        QSignalSpy stateSpy{&service, &DiscoveryService::stateChanged};

        for (const auto id : {"One", "Two", "Three"}) {
            const auto plugin = new FakePlugin{QString::fromLatin1(id), DiscoveryServicePlugin::Available, &service};
            service.installDiscoveryPlugin(plugin);
        }
        // Three installations have been made and nothing has been reported yet. They leave one
        // pending update, which the event loop then delivers as a single change to Available.
        QCOMPARE(stateSpy.count(), 0);

        settle();
        QCOMPARE(stateSpy.count(), 1);
        QCOMPARE(service.currentState(), DiscoveryService::Available);
    }

    void scanningNeedsHardware()
    {
        DiscoveryService service;
        const auto plugin = new FakePlugin{QStringLiteral("Fake"), DiscoveryServicePlugin::Disabled, &service};
        service.installDiscoveryPlugin(plugin);
        settle();

        // Expected messages must be announced before the call that prints them. Qt Test also fails
        // the test if the message does not appear, so this line is a check of its own.
        QTest::ignoreMessage(QtWarningMsg, "Cannot start scanning, hardware not ready");
        service.requestScanning();
        QCOMPARE(plugin->startCalls, 0);

        plugin->change(DiscoveryServicePlugin::Available);
        service.requestScanning();
        QCOMPARE(plugin->startCalls, 1);
        QCOMPARE(service.currentState(), DiscoveryService::Scanning);

        // Aborting is passed on to the plug-in, and the service's state follows the plug-in back
        // to Available.
        service.abortScanning();
        QCOMPARE(plugin->stopCalls, 1);
        QCOMPARE(service.currentState(), DiscoveryService::Available);
    }

    void pairingGoesToTheFirstPluginThatTakesIt()
    {
        DiscoveryService service;
        const auto refusing = new FakePlugin{QStringLiteral("Refusing"), DiscoveryServicePlugin::Available, &service};
        const auto taking = new FakePlugin{QStringLiteral("Taking"), DiscoveryServicePlugin::Available, &service};
        const auto late = new FakePlugin{QStringLiteral("Late"), DiscoveryServicePlugin::Available, &service};
        // Two plug-ins would accept. The third one shows that the search ends at the first
        // acceptance and that one device is not paired twice.
        taking->acceptPairing = late->acceptPairing = true;
        for (const auto plugin : {refusing, taking, late})
            service.installDiscoveryPlugin(plugin);
        settle();

        QSignalSpy succeeded{&service, &DiscoveryService::pairingSucceeded};
        const auto device = canUnit(1);
        service.requestPairing(device);
        // Plug-ins are asked in the order of installation: the first refuses, the second accepts,
        // the third is not asked, which gives the counts 1, 1 and 0.
        QCOMPARE(refusing->pairingRequests.size(), 1);
        QCOMPARE(taking->pairingRequests.size(), 1);
        QCOMPARE(late->pairingRequests.size(), 0);

        taking->succeedPairing(device);
        QCOMPARE(succeeded.count(), 1);
        QCOMPARE(succeeded.at(0).at(0).value<DeviceInfo>().id(), device.id());

        // While a plug-in pairs, a second request is not passed on.
        taking->change(DiscoveryServicePlugin::Pairing);
        QTest::ignoreMessage(QtWarningMsg, "In pairing request already");
        service.requestPairing(canUnit(2));
        // Still the one request from above; the service has turned the second one away itself.
        QCOMPARE(taking->pairingRequests.size(), 1);
    }

    void pairingWithoutATaker()
    {
        DiscoveryService service;
        service.installDiscoveryPlugin(new FakePlugin{QStringLiteral("Refusing"), DiscoveryServicePlugin::Available, &service});
        settle();

        QSignalSpy failed{&service, &DiscoveryService::pairingFailed};
        const auto device = canUnit(3);
        // The warning names the device by its id, so the expected text is put together at run
        // time.
        QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("Could not find any method to pair with ") + device.id()));
        service.requestPairing(device);
        // The refusing plug-in sends no failure signal; the service has to report the failure
        // itself, or a client would wait for an answer without end.
        QCOMPARE(failed.count(), 1);
    }

    void signalRatings_data()
    {
        QTest::addColumn<int>("strength");
        QTest::addColumn<DiscoveryService::SignalRating>("rating");
        QTest::addColumn<ValkornMobile::Status::Value>("status");

        // The rows sit on both sides of each limit: up to 0 there is no connection, 1 to 9 is bad,
        // 10 to 29 is critical, and 30 upwards is good. Unknown strength, given as -1, is rated
        // like no connection.
        QTest::newRow("unknown") << -1 << DiscoveryService::NoConnection << ValkornMobile::Status::Unknown;
        QTest::newRow("none") << 0 << DiscoveryService::NoConnection << ValkornMobile::Status::Unknown;
        QTest::newRow("9") << 9 << DiscoveryService::BadSignal << ValkornMobile::Status::Failing;
        QTest::newRow("10") << 10 << DiscoveryService::CriticalSignal << ValkornMobile::Status::Warning;
        QTest::newRow("29") << 29 << DiscoveryService::CriticalSignal << ValkornMobile::Status::Warning;
        QTest::newRow("30") << 30 << DiscoveryService::GoodSignal << ValkornMobile::Status::Good;
    }

    void signalRatings()
    {
        QFETCH(int, strength);
        QFETCH(DiscoveryService::SignalRating, rating);
        QFETCH(ValkornMobile::Status::Value, status);
        QCOMPARE(DiscoveryService::signalRating(strength), rating);
        QCOMPARE(DiscoveryService::signalStatus(strength), status);
    }

    void pluginsByShortIdAndProductIds()
    {
        DiscoveryService service;
        const auto first = new FakePlugin{QStringLiteral("Kvaser"), DiscoveryServicePlugin::Available, &service};
        const auto second = new FakePlugin{QStringLiteral("Other"), DiscoveryServicePlugin::Available, &service};
        // Both plug-ins know number 7 but disagree. The answer of the one installed first, which
        // also comes first by name, is used; number 8 is found because the search goes on past a
        // plug-in without an answer.
        first->products.insert(7, QStringLiteral("LL2"));
        second->products.insert(7, QStringLiteral("XX"));
        second->products.insert(8, QStringLiteral("BB"));
        service.installDiscoveryPlugin(first);
        service.installDiscoveryPlugin(second);

        // The keys are the short ids in lower case and in sorted order. They are there right after
        // the installation, without a turn of the event loop.
        QCOMPARE(service.pluginMap().keys(), (QStringList{"kvaser", "mockup", "other"}));
        QCOMPARE(service.pluginMap().value(QStringLiteral("kvaser")).value<DiscoveryServicePlugin *>(), first);
        QCOMPARE(service.productIdFromEan(7), QStringLiteral("LL2"));
        QCOMPARE(service.productIdFromEan(8), QStringLiteral("BB"));
        QCOMPARE(service.productIdFromEan(9), QString{});
    }

    // Connection records

    void connectionRecordKeepsTheLastName()
    {
        DiscoveryService service;
        QSignalSpy changed{&service, &DiscoveryService::lastTimeConnectedChanged};

        service.updateLastTimeConnected(bluetoothUnit(QStringLiteral("00:11:22:33:44:01"), QStringLiteral("unit A")));
        // The second connection comes without a name. The time is renewed, but the empty name must
        // not replace the stored one.
        service.updateLastTimeConnected(bluetoothUnit(QStringLiteral("00:11:22:33:44:01"), {}));

        const auto info = service.lastConnectionInfo(QStringLiteral("00:11:22:33:44:01"));
        QCOMPARE(info.deviceName, QStringLiteral("unit A"));
        QCOMPARE(info.deviceId, QStringLiteral("00:11:22:33:44:01"));
        QVERIFY(qAbs(info.lastConnected.secsTo(QDateTime::currentDateTime())) < 60);
        // Both updates are reported, including the one that brought no new name, since views that
        // show the connection time depend on this signal.
        QCOMPARE(changed.count(), 2);
        QCOMPARE(changed.at(1).at(0).toString(), QStringLiteral("00:11:22:33:44:01"));
    }

    void recentConnectionsOfOneSecondAreAllKept()
    {
        QSettings settings;
        // Written straight to the settings so that three records share one second, which real
        // connections could not guarantee. A list keyed by time alone would keep just one of them.
        for (const auto id : {"COM5", "COM3", "F2:0B:AD:03:22:01"})
            settings.setValue(QStringLiteral("Connections/%1/LastConnected").arg(QLatin1String(id)), 1700000000);
        settings.setValue(QStringLiteral("Connections/COM9/LastConnected"), 1600000000);
        // A time of 0 counts as no connection and has to be missing from the result.
        settings.setValue(QStringLiteral("Connections/COM0/LastConnected"), 0);

        DiscoveryService service;
        QStringList ids;
        for (const auto &connection : service.recentConnections())
            ids.append(connection.deviceId);
        // Newest first, and within the same second by id: COM3, COM5 and the Bluetooth address
        // share 1700000000, and COM9 with 1600000000 comes last.
        QCOMPARE(ids, (QStringList{"COM3", "COM5", "F2:0B:AD:03:22:01", "COM9"}));
    }

    void olderSingleValueRecords()
    {
        const QDateTime time{QDate{2020, 5, 17}, QTime{8, 30}};
        // In the older form the time is the value of the device's key itself, while the current
        // form keeps a group with a LastConnected entry under that key.
        QSettings{}.setValue(QStringLiteral("Connections/COM4"), time);

        DiscoveryService service;
        auto info = service.lastConnectionInfo(QStringLiteral("COM4"));
        QCOMPARE(info.lastConnected, time);
        QVERIFY(info.deviceName.isEmpty());

        service.updateLastTimeConnected(DeviceInfo::forSerialPort(QStringLiteral("COM4"), {}, 1));
        // A new connection rewrites the record in the current form and removes the old single
        // value. The old form stays readable until then.
        QVERIFY(!QSettings{}.contains(QStringLiteral("Connections/COM4")));
        QVERIFY(service.lastConnectionInfo(QStringLiteral("COM4")).lastConnected > time);
    }

    // Serial ports on some platforms have a "/" in their names, which settings take as a
    // group separator.
    void recordOfAPortNameWithSlash()
    {
        DiscoveryService service;
        service.updateLastTimeConnected(DeviceInfo::forSerialPort(QStringLiteral("pts/7"), {}, 1));

        QVERIFY(service.lastConnectionInfo(QStringLiteral("pts/7")).lastConnected.isValid());
        // Reading the list takes the ids from the settings keys, so the id must come back with its
        // slash, as one record, and not as a group named "pts".
        const auto recent = service.recentConnections();
        QCOMPARE(recent.size(), 1);
        QCOMPARE(recent.first().deviceId, QStringLiteral("pts/7"));
    }

    // Vehicle list

    void listedDevices()
    {
        DiscoveryService service;
        const auto plugin = new FakePlugin{QStringLiteral("Fake"), DiscoveryServicePlugin::Available, &service};
        service.installDiscoveryPlugin(plugin);
        const auto model = service.vehicleModel();
        QSignalSpy changeIds{model, &VehicleListBaseModel::changeIdChanged};

        // A unit whose body type is unknown is not listed, and since nothing changed for the views
        // the change id does not move either.
        plugin->discover(canUnit(1, DeviceInfo::UnknownStructure));
        QCOMPARE(model->rowCount(), 0);
        QCOMPARE(changeIds.count(), 0);

        plugin->discover(canUnit(1, DeviceInfo::SkipHandler, 20));
        plugin->discover(canUnit(2, DeviceInfo::Tipper, 30));
        // The third report concerns unit 1 again: its row is updated in place. Two insertions and
        // one update make a change id of 3 with 2 rows.
        plugin->discover(canUnit(1, DeviceInfo::SkipHandler, 70));
        QCOMPARE(model->rowCount(), 2);
        QCOMPARE(model->index(0).data(VehicleListBaseModel::SignalStrengthRole).toInt(), 70);
        QCOMPARE(changeIds.count(), 3);
        QCOMPARE(model->changeId(), 3);

        // The lost unit is matched by id, so the other signal strength in this copy does not
        // matter. Unit 5 was not listed, and losing it changes nothing: the id goes from 3 to 4,
        // not to 5.
        plugin->lose(canUnit(1));
        plugin->lose(canUnit(5));
        QCOMPARE(model->rowCount(), 1);
        QCOMPARE(model->index(0).data(VehicleListBaseModel::DeviceIdRole).toString(), canUnit(2).id());
        QCOMPARE(model->changeId(), 4);
    }

    void listWithoutService()
    {
        // The model's assertion about its missing parent logs a critical message and lets the
        // program go on. The model must then still list devices, with no connection times to
        // offer.
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression{QStringLiteral("^Assertion failed in .*: parent$")});
        VehicleListBaseModel model{nullptr};
        model.onDeviceDiscovered(canUnit(1));
        QCOMPARE(model.rowCount(), 1);
        QVERIFY(model.index(0).data(VehicleListBaseModel::LastTimeConnectedRole).toDateTime().isNull());
    }

    void rowTextsWithoutAndWithProvider()
    {
        DiscoveryService service;
        const auto plugin = new FakePlugin{QStringLiteral("Fake"), DiscoveryServicePlugin::Available, &service};
        service.installDiscoveryPlugin(plugin);
        const auto model = service.vehicleModel();
        plugin->discover(canUnit(1));
        // The index can be kept through the test because the row it points to is neither moved nor
        // removed.
        const auto row = model->index(0);

        QCOMPARE(row.data(VehicleListBaseModel::LabelRole).toString(), QStringLiteral("Unknown vehicle "));
        QCOMPARE(row.data(VehicleListBaseModel::ImageSourceRole).toUrl(), QUrl{});
        QCOMPARE(row.data(VehicleListBaseModel::VendorLabelRole).toString(), QString{});

        Provider provider;
        QSignalSpy changed{model, &QAbstractItemModel::dataChanged};
        model->setVehicleInfoProvider(&provider);
        // A new provider changes texts and pictures, not rows, so the one listed row is announced
        // as changed instead of the model being reset.
        QCOMPARE(changed.count(), 1);

        QCOMPARE(row.data(VehicleListBaseModel::LabelRole).toString(), QStringLiteral("Skip handler on MAN"));
        QCOMPARE(row.data(VehicleListBaseModel::DisplayVendorNameRole).toString(), QStringLiteral("MAN"));
        QCOMPARE(row.data(VehicleListBaseModel::StructureNameRole).toString(), QStringLiteral("Skip handler"));
        QCOMPARE(row.data(VehicleListBaseModel::ImageSourceRole).toUrl(), "qrc:/pictures/5-1.png"_url);

        const auto entry = row.data(VehicleListBaseModel::EntryRole).toMap();
        QCOMPARE(entry.value(QStringLiteral("structureLabel")).toString(), QStringLiteral("Skip handler"));
        QCOMPARE(entry.value(QStringLiteral("deviceId")).toString(), canUnit(1).id());
        QVERIFY(!entry.contains(QStringLiteral("entry")));
        // The entry role packs the values of the other roles into one map. It leaves itself out,
        // as it would otherwise contain itself, hence one entry fewer than there are roles.
        QCOMPARE(entry.size(), model->roleNames().size() - 1);

        // A body type the provider cannot name is not listed.
        plugin->discover(canUnit(2, DeviceInfo::Tipper));
        QCOMPARE(model->rowCount(), 1);
        // The provider is a local object and is destroyed before the service, which was declared
        // earlier. Taking it out here keeps the model from holding a pointer to it.
        model->setVehicleInfoProvider(nullptr);
    }

    // The channels of the CAN interfaces are alike but for their numbers: their titles tell
    // them apart.
    void canChannelsAreTitledApart()
    {
        DiscoveryService service;
        const auto plugin = new FakePlugin{QStringLiteral("Fake"), DiscoveryServicePlugin::Available, &service};
        service.installDiscoveryPlugin(plugin);
        const auto model = service.vehicleModel();
        Provider provider;
        model->setVehicleInfoProvider(&provider);
        // The interfaces agree in vendor, body type and the first two channel numbers; the third
        // number and the text built from it differ. Channels 0 to 7 are expected to be titled 1 to
        // 8.
        for (int channel = 0; channel < 8; ++channel) {
            plugin->discover(DeviceInfo::forCanChannel({7330130, 0, channel}, DeviceInfo::UnknownController,
                                                       DeviceInfo::CanViewerProtocol, DeviceInfo::CanInterface,
                                                       DeviceInfo::KvaserVendor, {},
                                                       QStringLiteral("Virtual interface 1, channel %1").arg(channel + 1), {}));
        }
        QCOMPARE(model->rowCount(), 8);
        // A set drops duplicates, so 8 titles for 8 rows prove that no two are the same.
        QSet<QString> titles;
        for (int row = 0; row < model->rowCount(); ++row) {
            const auto title = model->index(row).data(VehicleListBaseModel::StructureLabelRole).toString();
            QVERIFY2(title.startsWith(QLatin1String("CAN Interface ")), qPrintable(title));
            titles.insert(title);
        }
        QCOMPARE(titles.size(), 8);
        QVERIFY(titles.contains(QStringLiteral("CAN Interface 1")) && titles.contains(QStringLiteral("CAN Interface 8")));
    }

    void orderAndFilters()
    {
        DiscoveryService service;
        const auto plugin = new FakePlugin{QStringLiteral("Fake"), DiscoveryServicePlugin::Available, &service};
        service.installDiscoveryPlugin(plugin);

        VehicleListModel all;
        all.setBaseModel(service.vehicleModel());
        VehicleListModel known;
        known.setBaseModel(service.vehicleModel());
        known.setFilterMode(VehicleListModel::KnownVehicles);

        plugin->discover(canUnit(1, DeviceInfo::SkipHandler, 40, QStringLiteral("AB-100")));
        plugin->discover(canUnit(2, DeviceInfo::SkipHandler, 80, QStringLiteral("CD-200")));
        plugin->discover(canUnit(4, DeviceInfo::SkipHandler, 40, QStringLiteral("EF-300")));
        plugin->discover(canUnit(3, DeviceInfo::SkipHandler, 40, QStringLiteral("GH-400"),
                                 DeviceInfo::RemoteControlProtocol));

        // The strongest signal, 80, comes first. The three units at 40 follow in the order of
        // their serials 1, 3 and 4, which is neither the order of discovery nor that of the
        // equipment numbers.
        QCOMPARE(column(all, VehicleListModel::EquipmentNumberRole),
                 (QStringList{"CD-200", "AB-100", "GH-400", "EF-300"}));
        QCOMPARE(known.rowCount(), 0);

        service.updateLastTimeConnected(canUnit(4));
        // Writing the settings directly makes a record one hour old, but the service does not
        // notice and sends no signal. The repeated discovery on the next line is what brings the
        // record into the list.
        QSettings{}.setValue(QStringLiteral("Connections/%1/LastConnected").arg(canUnit(1).id()),
                             QDateTime::currentSecsSinceEpoch() - 3600);
        plugin->discover(canUnit(1, DeviceInfo::SkipHandler, 40, QStringLiteral("AB-100")));
        // Known vehicles are ordered by connection time, newest first: unit 4 was connected just
        // now, unit 1 an hour ago.
        QCOMPARE(column(known, VehicleListModel::EquipmentNumberRole), (QStringList{"EF-300", "AB-100"}));

        // A new connection moves the device to the top without a new discovery.
        service.updateLastTimeConnected(canUnit(1));
        QCOMPARE(column(known, VehicleListModel::EquipmentNumberRole).first(), QStringLiteral("AB-100"));

        // Set up after the discoveries, so it also shows that a list picks up the rows already
        // present in its base model.
        VehicleListModel unknown;
        unknown.setBaseModel(service.vehicleModel());
        unknown.setFilterMode(VehicleListModel::UnknownVehicles);
        QCOMPARE(column(unknown, VehicleListModel::EquipmentNumberRole), (QStringList{"CD-200", "GH-400"}));

        // The filter finds part of the equipment number without regard to case. The next one
        // matches the label, and without a provider all four units carry the same "Unknown
        // vehicle" label.
        all.setFilterText(QStringLiteral("cd-2"));
        QCOMPARE(column(all, VehicleListModel::EquipmentNumberRole), QStringList{"CD-200"});
        all.setFilterText(QStringLiteral("unknown VEHICLE"));
        QCOMPARE(all.rowCount(), 4);
        all.setFilterText(QStringLiteral("Tipper"));
        QCOMPARE(all.rowCount(), 0);
        // Text and protocol filters are separate conditions; the text is cleared so that the
        // protocol is tested by itself.
        all.setFilterText({});

        all.setApplicationProtocols(DeviceInfo::RemoteControlProtocol);
        // Unit 3 is the one reported with the remote control protocol; the others have the default
        // diagnostics protocol.
        QCOMPARE(column(all, VehicleListModel::EquipmentNumberRole), QStringList{"GH-400"});
    }

    // Serial ports

    void serialPortRules_data()
    {
        QTest::addColumn<SerialPortDescription>("port");
        QTest::addColumn<bool>("internalHardware");
        // The vendor id the device is expected to report. Zero means that the port must not be
        // announced at all.
        QTest::addColumn<int>("vendorId");

        const auto ftdi = SerialPortDescription{QStringLiteral("COM3"), QStringLiteral("USB Serial Port"), 0x0403, 0x6001};
        const auto prolific = SerialPortDescription{QStringLiteral("COM4"), QStringLiteral("Prolific"), 0x067B, 0x2303};
        const auto bluetooth = SerialPortDescription{QStringLiteral("COM5"), QStringLiteral("Standard Serial over BLUETOOTH link"), 0, 0};

        QTest::newRow("FTDI adapter") << ftdi << false << 0x403;
        // The vendor alone is not enough: with product 0x6015 in place of 0x6001 the port is
        // passed over, even with internal hardware allowed.
        QTest::newRow("FTDI adapter of another product")
                << SerialPortDescription{QStringLiteral("COM3"), QStringLiteral("USB Serial Port"), 0x0403, 0x6015} << true << 0;
        QTest::newRow("Prolific adapter") << prolific << false << 0;
        QTest::newRow("Prolific adapter, internal hardware") << prolific << true << 0x67B;
        QTest::newRow("Bluetooth port") << bluetooth << false << 0;
        // This port has no USB identifiers and is recognised by the word Bluetooth in its
        // description, in whatever case. The port in the last row has no such word and stays out
        // under the same option.
        QTest::newRow("Bluetooth port, internal hardware") << bluetooth << true << 0x45E;
        QTest::newRow("other port without identifiers")
                << SerialPortDescription{QStringLiteral("COM1"), QStringLiteral("Communications Port"), 0, 0} << true << 0;
    }

    void serialPortRules()
    {
        QFETCH(SerialPortDescription, port);
        QFETCH(bool, internalHardware);
        QFETCH(int, vendorId);

        SerialPortDiscoveryPlugin plugin;
        plugin.setPortLister([port] { return QVector<SerialPortDescription>{port}; });
        // Has to be chosen before the start, since the scan that follows decides by it which ports
        // to announce.
        plugin.setDiscoverInternalHardware(internalHardware);
        QSignalSpy discovered{&plugin, &DiscoveryServicePlugin::deviceDiscovered};

        QVERIFY(plugin.startDiscovery());
        QCOMPARE(plugin.state(), DiscoveryServicePlugin::Scanning);
        // Starting only changes the state here; the ports are looked up and announced once events
        // are processed.
        settle();

        QCOMPARE(discovered.count(), vendorId != 0 ? 1 : 0);
        if (vendorId != 0) {
            const auto device = discovered.at(0).at(0).value<DeviceInfo>();
            QCOMPARE(device.vendorId(), vendorId);
            QCOMPARE(device.id(), port.portName);
            // The name joins description and port, as in "USB Serial Port (COM3)", so that two
            // adapters of one kind can be told apart.
            QCOMPARE(device.name(), port.description + QLatin1String(" (") + port.portName + QLatin1Char(')'));
        }
    }

    void serialPortsComeAndGo()
    {
        QVector<SerialPortDescription> ports{{QStringLiteral("COM4"), QStringLiteral("Prolific"), 0x067B, 0x2303}};
        SerialPortDiscoveryPlugin plugin;
        // Captured by reference, so that clearing the list later on looks to the plug-in like
        // unplugging the adapter.
        plugin.setPortLister([&ports] { return ports; });
        plugin.setDiscoverInternalHardware(true);
        QSignalSpy discovered{&plugin, &DiscoveryServicePlugin::deviceDiscovered};
        QSignalSpy lost{&plugin, &DiscoveryServicePlugin::deviceLost};

        // The stop comes first because a start is refused while a scan is running. Each call then
        // gives one fresh look at the ports without waiting for the periodic one.
        const auto rescan = [&plugin] {
            plugin.stopDiscovery();
            plugin.startDiscovery();
            settle();
        };

        rescan();
        rescan();
        // The second scan sees the same port and must not announce it again.
        QCOMPARE(discovered.count(), 1);

        plugin.setDiscoverInternalHardware(false);
        rescan();
        // The port is still there, but the rules no longer admit it. To clients that is the same
        // as a lost device.
        QCOMPARE(lost.count(), 1);
        QCOMPARE(lost.at(0).at(0).value<DeviceInfo>().id(), QStringLiteral("COM4"));

        plugin.setDiscoverInternalHardware(true);
        rescan();
        // A device that was reported lost is announced anew when it qualifies again.
        QCOMPARE(discovered.count(), 2);
        ports.clear();
        rescan();
        QCOMPARE(lost.count(), 2);
    }

    void serialPortStartsOnce()
    {
        SerialPortDiscoveryPlugin plugin;
        plugin.setPortLister([] { return QVector<SerialPortDescription>{}; });
        QVERIFY(plugin.startDiscovery());
        // The failed assertion logs the condition with both states and makes the function return
        // false. The scan that is already running goes on undisturbed.
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression{QStringLiteral(
                                                    R"(Assertion failed in .*startDiscovery.*: state\(\) == Available )"
                                                    R"(\(actual value: .*Scanning, expected value: .*Available\))")});
        QVERIFY(!plugin.startDiscovery());
        QCOMPARE(plugin.state(), DiscoveryServicePlugin::Scanning);
    }

    void serialPortPairingChecksThePort()
    {
        SerialPortDiscoveryPlugin plugin;
        plugin.setPortLister([] {
            return QVector<SerialPortDescription>{{QStringLiteral("COM3"), QStringLiteral("USB Serial Port"), 0x0403, 0x6001}};
        });
        QSignalSpy succeeded{&plugin, &DiscoveryServicePlugin::pairingSucceeded};
        plugin.startDiscovery();

        // Two refusals for different reasons: the first device is not a serial port, the second is
        // one that the lister does not show. Neither may end the running scan.
        QVERIFY(!plugin.requestPairing(canUnit(1)));
        QVERIFY(!plugin.requestPairing(DeviceInfo::forSerialPort(QStringLiteral("COM8"), {}, 0x403)));
        QCOMPARE(plugin.state(), DiscoveryServicePlugin::Scanning);

        const auto device = DeviceInfo::forSerialPort(QStringLiteral("COM3"), QStringLiteral("USB Serial Port"), 0x403);
        QVERIFY(plugin.requestPairing(device));
        // No events are processed in this test, so the success signal has been sent from within
        // requestPairing().
        QCOMPARE(succeeded.count(), 1);
        QCOMPARE(succeeded.at(0).at(0).value<DeviceInfo>(), device);
        // A successful pairing ends the scan, so a client that wants to go on looking has to
        // request scanning again.
        QCOMPARE(plugin.state(), DiscoveryServicePlugin::Available);
    }

    // An FTDI adapter is plugged in, connected, remembered across a restart and unplugged.
    void serialAdapterFromDiscoveryToKnownList()
    {
        PseudoTerminal terminal;
        QVERIFY(!terminal.portName().isEmpty());
        const auto portName = terminal.portName();

        const auto service = DiscoveryService::get();
        const auto plugin = new SerialPortDiscoveryPlugin{service};
        // Other programs may get the number of a closed terminal at once, so the adapter counts
        // as plugged while this test holds the terminal open.
        plugin->setPortLister(ftdiAdapterAt(portName, [&terminal] { return terminal.isOpen(); }));
        service->installDiscoveryPlugin(plugin);
        // Waits for the event loop to take up the new plug-in; a scan requested earlier would be
        // turned down.
        QTRY_VERIFY(service->enabled());

        const auto model = service->vehicleModel();
        VehicleListModel known;
        known.setBaseModel(model);
        known.setFilterMode(VehicleListModel::KnownVehicles);
        VehicleListModel unknown;
        unknown.setBaseModel(model);
        unknown.setFilterMode(VehicleListModel::UnknownVehicles);

        service->requestScanning();
        QCOMPARE(service->currentState(), DiscoveryService::Scanning);
        QTRY_COMPARE_WITH_TIMEOUT(model->rowCount(), 1, 1000);

        const auto entry = model->index(0).data(VehicleListBaseModel::EntryRole).toMap();
        QCOMPARE(entry.value(QStringLiteral("deviceId")).toString(), portName);
        QCOMPARE(entry.value(QStringLiteral("deviceName")).toString(), QStringLiteral("USB Serial Port (%1)").arg(portName));
        QCOMPARE(entry.value(QStringLiteral("label")).toString(), QStringLiteral("Unknown vehicle "));
        QCOMPARE(entry.value(QStringLiteral("structureLabel")).toString(), QStringLiteral("Unknown vehicle"));
        QCOMPARE(entry.value(QStringLiteral("structureId")).toInt(), int{DeviceInfo::BootLoadingControlUnit});
        QCOMPARE(entry.value(QStringLiteral("applicationProtocols")).toInt(), int{DeviceInfo::FirmwareUpdateProtocol});
        QCOMPARE(entry.value(QStringLiteral("transportProtocol")).toInt(), int{DeviceInfo::SerialPortProtocol});
        // A cable has no signal strength, so the value is the one for unknown.
        QCOMPARE(entry.value(QStringLiteral("signalStrength")).toInt(), -1);
        QVERIFY(entry.value(QStringLiteral("lastTimeConnected")).toDateTime().isNull());
        QVERIFY(entry.value(QStringLiteral("equipmentNumber")).toString().isEmpty());
        QVERIFY(entry.value(QStringLiteral("vendorLabel")).toString().isEmpty());
        QCOMPARE(entry.value(QStringLiteral("imageSource")).toUrl(), QUrl{});
        const auto device = model->index(0).data(VehicleListBaseModel::DeviceInfoRole).value<DeviceInfo>();
        QCOMPARE(device.vendorId(), int{DeviceInfo::FtdiVendor});
        QCOMPARE(known.rowCount(), 0);
        QCOMPARE(unknown.rowCount(), 1);

        // Connecting: the service pairs, the client records the connection.
        QSignalSpy paired{service, &DiscoveryService::pairingSucceeded};
        service->requestPairing(device);
        QCOMPARE(paired.count(), 1);
        // Pairing alone leaves no record; this call writes it and moves the adapter from the
        // unknown to the known list without another scan.
        service->updateLastTimeConnected(device);
        QCOMPARE(known.rowCount(), 1);
        QCOMPARE(unknown.rowCount(), 0);
        const auto connected = known.index(0, 0).data(VehicleListModel::LastTimeConnectedRole).toDateTime();
        QVERIFY(connected.isValid());

        // The terminal must stay open while the child runs, because the child looks for its device
        // node. The child's error output is forwarded so that its messages appear in this test's
        // log.
        QProcess restarted;
        restarted.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        restarted.start(QCoreApplication::applicationFilePath(),
                        {RestartedArgument, portName, QString::number(connected.toSecsSinceEpoch())});
        QVERIFY(restarted.waitForFinished(30000));
        // Checked before the exit code, which has a meaning only if the process did not crash.
        QCOMPARE(restarted.exitStatus(), QProcess::NormalExit);
        QCOMPARE(restarted.exitCode(), 0);

        // Unplugged: the next scan, at most 5 s away, takes the adapter off the list.
        service->requestScanning();
        // Lets the first scan run while the adapter is still plugged in. The loss must then be
        // noticed by a later, periodic scan, for which the 7 s below leave some margin.
        settle();
        terminal.close();
        QTRY_COMPARE_WITH_TIMEOUT(model->rowCount(), 0, 7000);
        // The connection record still exists, but the known list shows devices that are present
        // now, not everything that was ever connected.
        QCOMPARE(known.rowCount(), 0);
        // The plug-in belongs to the shared service and outlives this test, while its lister
        // refers to the local terminal. Scanning has to stop before the terminal goes out of
        // scope.
        service->abortScanning();
    }

    // Bluetooth

    void bluetoothFollowsTheAdapterPower()
    {
        const auto radio = new FakeRadio;
        radio->poweredOn = false;
        BluetoothDiscoveryPlugin plugin{radio, nullptr};
        QCOMPARE(plugin.state(), DiscoveryServicePlugin::Disabled);
        QVERIFY(!plugin.startDiscovery());
        QCOMPARE(radio->startCalls, 0);

        plugin.requestEnable();
        // The fake counts the request without switching on, so the test itself emits the mode
        // change that a real adapter would send. The plug-in becomes Available by that signal,
        // even though isPoweredOn() still says false.
        QCOMPARE(radio->powerOnCalls, 1);
        emit radio->hostModeChanged(QBluetoothLocalDevice::HostConnectable);
        QCOMPARE(plugin.state(), DiscoveryServicePlugin::Available);
        QCOMPARE(plugin.localDeviceAddress(), QStringLiteral("11:22:33:44:55:66"));
        QCOMPARE(plugin.discoveryMethodNames(), QByteArray{"ClassicMethod"});

        emit radio->hostModeChanged(QBluetoothLocalDevice::HostPoweredOff);
        QCOMPARE(plugin.state(), DiscoveryServicePlugin::Disabled);
    }

    // Reports of one device are merged until it has been quiet for a moment; the longest
    // name seen wins, and the manufacturer data of the shorter report wins where both have
    // data for one company.
    void bluetoothReportsAreMergedBeforeTheyAreAnnounced()
    {
        const auto radio = new FakeRadio;
        BluetoothDiscoveryPlugin plugin{radio, nullptr};
        QSignalSpy discovered{&plugin, &DiscoveryServicePlugin::deviceDiscovered};

        QVERIFY(plugin.startDiscovery());
        QCOMPARE(plugin.state(), DiscoveryServicePlugin::Scanning);

        const auto fullName = QStringLiteral("M-QV 1850   orvo2 demo    0501");
        // The first report has the name cut to 14 characters, "M-QV 1850   or", and different data
        // for the same company, so each merging rule has a visible effect.
        auto partial = report(fullName.left(14), "0501"_hex, -70);
        auto full = report(fullName, "0602"_hex, -50);
        // Data for a second company is found in the full report alone and has to survive the
        // merge.
        full.setManufacturerData(0x004C, "aa"_hex);
        emit radio->deviceDiscovered(partial);
        emit radio->deviceDiscovered(report(QStringLiteral("le only"), {}, -40,
                                            QBluetoothDeviceInfo::LowEnergyCoreConfiguration,
                                            QStringLiteral("00:11:22:33:44:66")));
        emit radio->deviceDiscovered(full);

        QVERIFY(discovered.wait(2000));
        // Three reports arrived, two of them for one device. The low-energy one is not announced,
        // so one device is left.
        QCOMPARE(discovered.count(), 1);
        const auto device = discovered.at(0).at(0).value<DeviceInfo>();
        QCOMPARE(device.deviceName(), fullName);
        // The full name consists of parts divided by runs of spaces: the first part becomes the
        // name and the second the equipment number. The cut name would have given "or" for the
        // latter.
        QCOMPARE(device.name(), QStringLiteral("M-QV 1850"));
        QCOMPARE(device.equipmentNumber(), QStringLiteral("orvo2 demo"));
        QCOMPARE(device.signalStrength(), 40);
        QCOMPARE(device.bluetoothDeviceInfo().manufacturerData(0x0AD8), "0501"_hex);
        QCOMPARE(device.bluetoothDeviceInfo().manufacturerData(0x004C), "aa"_hex);

        // Once announced, a device is announced again only when it is reported again.
        emit radio->deviceDiscovered(report(QStringLiteral("other"), {}, -60, QBluetoothDeviceInfo::BaseRateCoreConfiguration,
                                            QStringLiteral("00:11:22:33:44:77")));
        QVERIFY(discovered.wait(2000));
        QCOMPARE(discovered.count(), 2);
        QCOMPARE(discovered.at(1).at(0).value<DeviceInfo>().id(), QStringLiteral("00:11:22:33:44:77"));
    }

    void bluetoothScanningGoesOnUntilStopped()
    {
        const auto radio = new FakeRadio;
        BluetoothDiscoveryPlugin plugin{radio, nullptr};
        QVERIFY(plugin.startDiscovery());
        QCOMPARE(radio->startCalls, 1);

        radio->finishRun();
        // The radio ends a run by itself after a while; the plug-in answers the finished signal by
        // starting the next run at once, which makes scanning continuous.
        QCOMPARE(radio->startCalls, 2);
        QCOMPARE(plugin.state(), DiscoveryServicePlugin::Available);

        plugin.stopDiscovery();
        QTRY_VERIFY(!radio->active);
        // Delivers the cancel signal that the stop has queued. Unlike a finished run, a cancelled
        // one must not lead to a new start, so the count stays at 2.
        settle();
        QCOMPARE(radio->startCalls, 2);
    }

    void bluetoothDiscoveryErrors()
    {
        const auto radio = new FakeRadio;
        BluetoothDiscoveryPlugin plugin{radio, nullptr};
        QSignalSpy failed{&plugin, &DiscoveryServicePlugin::scanningFailed};

        // The radio fails during the start call. The plug-in notices on return and refuses the
        // start, without the failure signal: the count of 1 further down belongs to the later
        // error alone.
        radio->errorOnStart = QBluetoothDeviceDiscoveryAgent::PoweredOffError;
        QVERIFY(!plugin.startDiscovery());
        QCOMPARE(plugin.state(), DiscoveryServicePlugin::Available);

        QTest::ignoreMessage(QtWarningMsg, "discovery failed: InputOutputError");
        emit radio->discoveryFailed(QBluetoothDeviceDiscoveryAgent::InputOutputError);
        QCOMPARE(failed.count(), 1);
        // Users get the plug-in's own text and not the radio's "radio trouble"; the error name
        // goes to the log.
        QCOMPARE(failed.at(0).at(0).toString(), QStringLiteral("Discovery of nearby control units via Bluetooth has failed"));
    }

    void bluetoothPairing_data()
    {
        QTest::addColumn<QBluetoothLocalDevice::Pairing>("reported");
        QTest::addColumn<bool>("succeeds");

        QTest::newRow("paired") << QBluetoothLocalDevice::Paired << true;
        QTest::newRow("authorized") << QBluetoothLocalDevice::AuthorizedPaired << true;
        QTest::newRow("still unpaired") << QBluetoothLocalDevice::Unpaired << false;
    }

    void bluetoothPairing()
    {
        QFETCH(QBluetoothLocalDevice::Pairing, reported);
        QFETCH(bool, succeeds);
        BluetoothPairing pairing;

        QVERIFY(pairing.plugin.requestPairing(pairing.device));
        QCOMPARE(pairing.plugin.state(), DiscoveryServicePlugin::Pairing);
        QCOMPARE(pairing.radio->pairingRequests.size(), 1);
        QCOMPARE(pairing.radio->pairingRequests.first().first, pairing.device.bluetoothAddress());
        // The plug-in asks for the stronger, authorised pairing, but accepts a plain Paired as
        // success too.
        QCOMPARE(pairing.radio->pairingRequests.first().second, QBluetoothLocalDevice::AuthorizedPaired);

        // A result for another address must not end this pairing, so the plug-in stays in the
        // Pairing state.
        emit pairing.radio->pairingFinished(QBluetoothAddress{QStringLiteral("00:11:22:33:44:99")},
                                            QBluetoothLocalDevice::Paired);
        QCOMPARE(pairing.plugin.state(), DiscoveryServicePlugin::Pairing);

        // Announced just for the failing row, since an expected message that does not come would
        // fail the others.
        if (!succeeds)
            QTest::ignoreMessage(QtWarningMsg, "pairing with 00:11:22:33:44:55 failed: Unpaired");
        emit pairing.radio->pairingFinished(pairing.device.bluetoothAddress(), reported);
        QCOMPARE(pairing.plugin.state(), DiscoveryServicePlugin::Available);
        QCOMPARE(pairing.succeeded.count(), succeeds ? 1 : 0);
        QCOMPARE(pairing.failed.count(), succeeds ? 0 : 1);
    }

    void bluetoothPairingErrorAndShortcuts()
    {
        BluetoothPairing pairing;

        QVERIFY(pairing.plugin.requestPairing(pairing.device));
        QTest::ignoreMessage(QtWarningMsg, "pairing with 00:11:22:33:44:55 failed: PairingError");
        // This signal carries no address; the plug-in relates it to the pairing that is under way.
        emit pairing.radio->localDeviceError(QBluetoothLocalDevice::PairingError);
        QCOMPARE(pairing.failed.count(), 1);
        QCOMPARE(pairing.plugin.state(), DiscoveryServicePlugin::Available);

        // An already paired device needs no pairing; the success comes from the event loop.
        pairing.radio->paired.insert(QStringLiteral("00:11:22:33:44:55"), QBluetoothLocalDevice::Paired);
        QVERIFY(pairing.plugin.requestPairing(pairing.device));
        QCOMPARE(pairing.plugin.state(), DiscoveryServicePlugin::Available);
        // The caller must be able to finish handling the return value first, so nothing has been
        // sent yet at this point.
        QCOMPARE(pairing.succeeded.count(), 0);
        QVERIFY(pairing.succeeded.wait(1000));
        // The one request is from the first attempt above; the shortcut did not go to the radio.
        QCOMPARE(pairing.radio->pairingRequests.size(), 1);

        QVERIFY(!pairing.plugin.requestPairing(DeviceInfo::forSerialPort(QStringLiteral("COM1"), {}, 1)));
    }

    void bluetoothWithoutPairingQuery()
    {
        BluetoothPairing pairing;
        // Where the pairing status cannot be read, the plug-in assumes that the device is paired.
        // Both requests below succeed from the event loop, and the radio is asked for nothing.
        pairing.radio->canQuery = false;

        QTest::ignoreMessage(QtWarningMsg,
                             "QBluetoothLocalDevice::pairingStatus() is not implemented, assuming authorized pairing");
        QVERIFY(pairing.plugin.requestPairing(pairing.device));
        QVERIFY(pairing.succeeded.wait(1000));
        QVERIFY(pairing.plugin.requestPairing(bluetoothUnit(QStringLiteral("00:11:22:33:44:56"), {})));
        QVERIFY(pairing.succeeded.wait(1000));
        QVERIFY(pairing.radio->pairingRequests.isEmpty());
    }

    void bluetoothOffWithoutAdapter()
    {
        // The default constructor uses the machine's real Bluetooth. The results below are certain
        // only where there is no adapter.
        if (!QBluetoothLocalDevice::allDevices().isEmpty())
            QSKIP("This machine has a Bluetooth adapter");

        BluetoothDiscoveryPlugin plugin;
        QCOMPARE(plugin.state(), DiscoveryServicePlugin::Disabled);
        QCOMPARE(plugin.stateName(), QByteArray{"Disabled"});
        QVERIFY(!plugin.startDiscovery());
        QVERIFY(plugin.localDeviceAddress().isEmpty());
        QVERIFY(!plugin.requestPairing(bluetoothUnit(QStringLiteral("00:11:22:33:44:55"), {})));
    }
};

// Plays two roles. The marker is tested before Qt Test sees the command line, because the child's
// arguments are not test options; mid(2) drops the program path and the marker, which leaves the
// port name at index 0.
int main(int argc, char *argv[])
{
    QCoreApplication application{argc, argv};
    const auto arguments = application.arguments();
    if (arguments.value(1) == RestartedArgument)
        return runRestartedProcess(arguments.mid(2));

    DiscoveryTest test;
    // The number of failed tests becomes the exit code, so zero means success.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_discovery.moc"
