// The building blocks that structure files make their readings of the control unit from,
// against the simulated unit on a pseudo-terminal: the client's query cycle fills the raw
// data, and a window shows the blocks' groups as the readings screens list them. The role-
// gated item is driven with mouse clicks in the same window.
#include "abstractwebservicerequest.h"
#include "closedcloud.h"
#include "dtsclienttesting.h"
#include "ptylinkplugin.h"

#include "knownissue.h"
#include "assetprovider.h"
#include "discoveryservice.h"
#include "firmwarelistmodel.h"
#include "firmwareupdateservice.h"
#include "orvocontrol.h"
#include "parametergroup.h"
#include "textparameter.h"
#include "profileservice.h"
#include "rawdatamodel.h"
#include "sensor.h"
#include "sensorgroup.h"
#include "vehiclemodel.h"

#include "digitalinputoutputentry.h"
#include "entryid.h"
#include "profilingentry.h"

#include <QDateTime>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlPropertyMap>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>

#include <memory>

using OrvoControl::KnownIssue;
using OrvoControl::ProfileService;
using OrvoControl::Sensor;
using OrvoControl::SensorGroup;
using OrvoControl::VehicleModel;
using OrvoControl::Protocol::EntryId;
using ValkornDevices::DeviceInfo;
using ValkornMobile::Status;
using namespace DtsClientTesting;

namespace {

// The model that the tests with a unit share. The tests find groups and sensors by the objectName
// values, so these must stay as they are. "port1" is given both a power port and a motor bridge;
// which of the two it reads depends on the connected unit, as groupsFollowTheUnit() checks.
constexpr auto Body = R"qml(
import QtQml 2.15
import Valkorn.OrvoControl 1.0
import Valkorn.OrvoControl.Protocol 1.0
import "qrc:/config/structures"

GenericVehicleModel {
    id: root
    generalReadings: [
        ControlUnitSensors { objectName: "controlUnit" },
        PowerSupplySensors {},
        SensorGroup {
            objectName: "ports"
            name: "Power ports"
            PowerPortSensor {
                objectName: "port1"
                label: "Port 1"
                powerPortId: EntryId.PowerPort1
                motorBridgeId: EntryId.MotorBridge1
            }
        },
        VersionInformation { objectName: "controlUnitVersion" },
        VersionInformation { id: extensionBoard; objectName: "extensionBoardVersion"; entryId: EntryId.VersionInfoZP },
        OperatingHours { objectName: "operatingHours" },
        CommunicationStatus {}
    ]
}
)qml";

// Blocks that need no unit: the test writes their raw entries itself.
constexpr auto SingleSensors = R"qml(
import QtQml 2.15
import Valkorn.OrvoControl 1.0
import Valkorn.OrvoControl.Protocol 1.0
import "qrc:/config/structures"

GenericVehicleModel {
    id: root
    DigitalSensor { objectName: "digital"; entryId: EntryId.DigitalInputOutput1 }
    DigitalSensor { objectName: "output"; entryId: EntryId.DigitalOutput1 }
    CurrentSensor { objectName: "current"; entryId: EntryId.RegulatedCurrentMainArm }
    TiltSensor { objectName: "tilt"; entryId: EntryId.InclinationValueArm }
    ProfilingSensor { objectName: "profiling"; entryId: EntryId.ProfilingFullCycle }
    TeachingTimeoutSensor { objectName: "teaching"; topic: TeachableTopic.TelescopeParameters }
}
)qml";

// showGroups() fills "groups" from C++, and each group and sensor that is not available stays
// hidden. The restricted item comes first in the flow, at the margin of 12, and counts its clicks
// in "clicks"; restrictedItemFollowsTheRoles() depends on this place and reads the item through
// the property "restricted".
constexpr auto Harness = R"qml(
import QtQuick 2.15
import QtQuick.Window 2.15
import Valkorn.OrvoControl 1.0

Window {
    property var groups: []
    property int clicks: 0
    readonly property Item restricted: restricted

    function statusColor(status) {
        switch (status) {
        case Status.Good: return "#2e9d4a"
        case Status.Warning: return "#e0a020"
        case Status.Failing: return "#d03030"
        case Status.Inactive: return "#b0b0b0"
        default: return "#6080c0"
        }
    }

    width: 1100
    height: 1000
    visible: true
    color: "white"

    Flow {
        anchors.fill: parent
        anchors.margins: 12
        spacing: 16
        flow: Flow.TopToBottom

        RestrictedItem {
            id: restricted
            objectName: "expertOnly"
            requiredRoles: ProfileService.ExpertRole
            Rectangle {
                implicitWidth: 240
                implicitHeight: 40
                color: "#204080"
                Text { anchors.centerIn: parent; color: "white"; text: "Expert settings (" + clicks + ")" }
                MouseArea { anchors.fill: parent; onClicked: ++clicks }
            }
        }

        Repeater {
            model: groups
            delegate: Column {
                width: 520
                visible: modelData.available
                spacing: 2
                Text { text: modelData.name; font.bold: true; font.pixelSize: 15 }
                Repeater {
                    model: modelData.sensors
                    delegate: Row {
                        visible: modelData.available
                        spacing: 6
                        Rectangle { width: 10; height: 10; radius: 5; y: 3; color: statusColor(modelData.status) }
                        Text {
                            font.pixelSize: 12
                            text: modelData.label + ": " + modelData.valueText.replace("\t", " ") + " " + modelData.unit
                        }
                    }
                }
            }
        }
    }
}
)qml";

// The safety status words of orvo3.json's answer, the other words zero.
QString safetyStatus(quint32 monitorA, quint32 monitorB)
{
    // Writes a word as hex text with the low byte first: 256 becomes "00010000" and 4 becomes
    // "04000000".
    const auto word = [](quint32 value) {
        QString text;
        for (int i = 0; i < 4; ++i)
            text += QStringLiteral("%1").arg((value >> (8 * i)) & 0xff, 2, 16, QLatin1Char('0'));
        return text;
    };
    // Two words of 8 digits and 48 zeros make 64 digits, or 32 bytes: eight words in all, of which
    // the last six are zero.
    return word(monitorA) + word(monitorB) + QString(48, QLatin1Char('0'));
}

// orvo3.json's answer of that identifier.
QString unitAnswer(const char *did)
{
    // Gives an empty string when the table cannot be opened or has no such identifier. The
    // identifier is the key as written in the file, such as "0x1001".
    QFile file{unitTable("orvo3.json")};
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const auto dids = QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("dids")).toObject();
    return dids.value(QLatin1String(did)).toString();
}

// orvo3.json's base state summary with the two bytes of power port 1 replaced.
QString baseStateWithPort1(quint8 flags, quint8 tensOfMilliamperes)
{
    auto summary = unitAnswer("0x1001");
    constexpr int Port1Offset = 35;
    // Two hex digits stand for a byte, so byte 35 begins at character 70 and four characters cover
    // both bytes. Flags 0xc0 and a current of 12, which is 120 mA, put "c00c" there.
    summary.replace(2 * Port1Offset, 4, QStringLiteral("%1%2").arg(flags, 2, 16, QLatin1Char('0'))
                                                 .arg(tensOfMilliamperes, 2, 16, QLatin1Char('0')));
    return summary;
}

// Builds the command that makes the simulated unit answer the identifier with the given bytes,
// written as hex text.
QJsonObject setDid(int did, const QString &data)
{
    return {{QStringLiteral("cmd"), QStringLiteral("set-did")}, {QStringLiteral("did"), did}, {QStringLiteral("data"), data}};
}

// Hex digits of the Latin-1 bytes, as setDid() takes them: "ECU" becomes "454355".
QString hexText(const QString &text)
{
    return QString::fromLatin1(text.toLatin1().toHex());
}

// Looks an object up by its key in a model's map. The result is null for an unknown key and for an
// object of another type, so callers check it before use.
template<class T>
T *mapped(const QQmlPropertyMap *map, const QString &key)
{
    return qobject_cast<T *>(map->value(key).value<QObject *>());
}

} // namespace

// The tests share one QML engine, one client and its raw data, while models, windows and simulated
// units belong to a single row. cleanup() brings the client back to its start between the rows;
// the tests that need no unit write entries straight into the client's raw data instead.
class ControlUnitViewsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void safetyMonitors_data();
    void safetyMonitors();
    void missingSafetyStatus();
    void powerPort_data();
    void powerPort();
    void groupsFollowTheUnit_data();
    void groupsFollowTheUnit();
    void connectedDevices();
    // Slots run in the order of their declaration, so this place after the other tests that
    // connect a unit matters.
    void outdatedFirmware();
    void generalOptions_data();
    void generalOptions();
    void sensorTexts();
    void closedTeachingWindowStopsTheClock();
    void restrictedItemFollowsTheRoles();

private:
    // Null if the source does not load or its root is not a VehicleModel; the QML error goes to
    // the log.
    std::unique_ptr<VehicleModel> createModel(const char *source);
    // The window holds bare pointers to the model's groups, so the model has to outlive it: tests
    // create the model first and the window after it. Null if the window cannot be created or
    // never shows.
    std::unique_ptr<QQuickWindow> showGroups(VehicleModel *model);
    // Connects to a simulated unit with the given table, after the commands that change it.
    bool connectUnit(SimEcuProcess &peer, const char *framing, const char *table, const QList<QJsonObject> &commands);
    // Leaves a picture of the window beside the test program, under a fixed name that a later run
    // overwrites.
    void saveScreenshot(QQuickWindow *window, const QString &name);

    // Lives as long as the test object and so outlasts the models and windows that the slots
    // create from it.
    QQmlEngine m_engine;
    // Stays null until initTestCase(). It leads the connection to a Bluetooth device onto the
    // simulated unit's pseudo-terminal.
    PtyLinkPlugin *m_ptyLinks = nullptr;
};

void ControlUnitViewsTest::initTestCase()
{
    // Comes first: the sources of the models and the client below build on the initialized library
    // and its QML types.
    QVERIFY(OrvoControl::initialize(QStringLiteral("test"), &m_engine));
    // The parameter history of a connected unit is asked of the web service: none runs here.
    OrvoControl::AbstractWebServiceRequest::setBaseUrl(closedPortUrl());
    QVERIFY(client());
    // The configuration service gives structure files their pictures' folder.
    m_engine.rootContext()->setContextProperty(QStringLiteral("_assetPath"), ValkornMobile::AssetProvider::basePath());
    const auto discovery = ValkornDevices::DiscoveryService::get();
    m_ptyLinks = new PtyLinkPlugin{discovery};
    discovery->installDiscoveryPlugin(m_ptyLinks);
}

// Runs after each row. The client is stopped and has reached its initial state before the data is
// cleared, because a query cycle still under way could fill in entries again and the next row
// would start with old readings.
void ControlUnitViewsTest::cleanup()
{
    client()->stopClient();
    QVERIFY2(waitForState(DtsClient::StateInitial, LinkTimeoutMs), client()->stateName(client()->state()));
    client()->dataModel()->clear();
}

std::unique_ptr<VehicleModel> ControlUnitViewsTest::createModel(const char *source)
{
    QQmlComponent component{&m_engine};
    // The text is compiled from memory; the URL only gives error messages a name and relative
    // paths a base, and no such file has to exist.
    component.setData(source, QUrl{QStringLiteral("file:///test/Body.qml")});
    std::unique_ptr<QObject> object{component.create()};
    if (!object)
        qWarning("%s", qPrintable(component.errorString()));
    return std::unique_ptr<VehicleModel>{qobject_cast<VehicleModel *>(object.release())};
}

std::unique_ptr<QQuickWindow> ControlUnitViewsTest::showGroups(VehicleModel *model)
{
    QQmlComponent component{&m_engine};
    component.setData(Harness, QUrl{QStringLiteral("file:///test/Harness.qml")});
    std::unique_ptr<QQuickWindow> window{qobject_cast<QQuickWindow *>(component.create())};
    if (!window) {
        qWarning("%s", qPrintable(component.errorString()));
        return {};
    }
    QVariantList groups;
    // A QML list property has no C++ iterator and is read through its own count and at functions.
    auto list = model->generalReadings();
    // The groups are passed as plain QObject pointers, which the delegates then read as modelData.
    for (int i = 0; i < list.count(&list); ++i)
        groups.append(QVariant::fromValue(static_cast<QObject *>(list.at(&list, i))));
    window->setProperty("groups", groups);
    // Grabbing the picture and clicking with the mouse need a window that is really on show.
    if (!QTest::qWaitForWindowExposed(window.get()))
        return {};
    return window;
}

// Starts the unit, changes its answers, connects and runs query cycles until the raw data is
// complete. It returns false at the first step that fails, so a caller's QVERIFY covers the whole
// chain.
bool ControlUnitViewsTest::connectUnit(SimEcuProcess &peer, const char *framing, const char *table,
                                       const QList<QJsonObject> &commands)
{
    const auto terminal = startSerialUnit(peer, framing, table);
    if (terminal.isEmpty())
        return false;
    // The commands go out before the connection is made: the client reads identification and
    // parameters in its first cycles, and a later change could go unnoticed.
    for (const auto &command : commands)
        peer.command(command);
    peer.sync();

    // An Orvo3 unit speaks HDLC as it does over Bluetooth; an Orvo2 unit is a serial cable.
    const auto orvo3 = qstrcmp(framing, "orvo3") == 0;
    const auto device = orvo3 ? truckDevice(QStringLiteral("00:1a:7d:da:71:34"), DeviceInfo::Orvo3ControlUnit)
                              : DeviceInfo::forSerialPort(terminal, QStringLiteral("Simulated unit"), DeviceInfo::FtdiVendor);
    // The Orvo3 device is known by a Bluetooth address only, so its link has to be led to the
    // terminal before connecting. The serial device names the terminal itself.
    if (orvo3)
        m_ptyLinks->route(device.id(), terminal);
    const auto connected = connectTo(device);
    // The route is taken back whether or not the connection succeeded, so the next row does not
    // meet a terminal of this one.
    m_ptyLinks->route(device.id(), {});
    if (!connected)
        return false;
    // The first cycles read the identification and the parameters, then come the readings.
    QSignalSpy completed{client(), &DtsClient::rawDataModelCompleted};
    // Stops at the first completed model and gives up after four cycles, so a unit that never
    // completes fails the test instead of blocking it.
    for (int cycle = 0; cycle < 4 && completed.isEmpty(); ++cycle) {
        if (!runCycle())
            return false;
    }
    // Only a completed model gets the further cycle, which brings in the readings that the tests
    // look at.
    return !completed.isEmpty() && runCycle();
}

void ControlUnitViewsTest::saveScreenshot(QQuickWindow *window, const QString &name)
{
    const auto path = QDir{QCoreApplication::applicationDirPath()}.filePath(name + QStringLiteral(".png"));
    // A failed check leaves only this helper: the test is marked as failed, but its caller goes
    // on.
    QVERIFY(window->grabWindow().save(path));
    qInfo("screenshot: %s", qPrintable(path));
}

// Each row sets at most one bit of monitor A. "failingIssue" names the one known issue that must
// be failing, and "severity" is compared for failing issues only, so its 0 has no effect in rows
// without one.
void ControlUnitViewsTest::safetyMonitors_data()
{
    QTest::addColumn<quint32>("monitorA");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Status::Value>("status");
    QTest::addColumn<QString>("failingIssue");
    QTest::addColumn<int>("severity");

    QTest::newRow("quiet") << 0u << "0x00000000" << Status::Good << QString{} << 0;
    // The sensor only warns for this bit although its known issue counts as failing: the two
    // states are judged separately. The label contains thin spaces, U+2009, which plain blanks
    // would not match.
    QTest::newRow("previous emergency stop")
            << 4u << "0x00000004" << Status::Warning << QStringLiteral("Prev.\u2009emerg.\u2009stop from safety monitor A") << 4;
    QTest::newRow("CAN control conflict") << 256u << "0x00000100" << Status::Failing << QStringLiteral("CAN Control conflict") << 100;
    // The highest bit must come through without trouble from a sign. It makes the sensor fail, yet
    // no known issue belongs to it.
    QTest::newRow("top bit") << 0x80000000u << "0x80000000" << Status::Failing << QString{} << 0;
}

// Sends a status word through the unit and the client, then checks the sensor's text, its status
// and the issues drawn from it.
void ControlUnitViewsTest::safetyMonitors()
{
    QFETCH(quint32, monitorA);
    QFETCH(QString, text);
    QFETCH(Status::Value, status);
    QFETCH(QString, failingIssue);
    QFETCH(int, severity);

    const auto model = createModel(Body);
    QVERIFY(model);
    SimEcuProcess peer;
    QVERIFY(connectUnit(peer, "orvo3", "orvo3.json", {setDid(0x1004, safetyStatus(monitorA, 0))}));

    const auto sensorA = mapped<Sensor>(model->sensors(), QStringLiteral("safetyStatusA"));
    const auto sensorB = mapped<Sensor>(model->sensors(), QStringLiteral("safetyStatusB"));
    QVERIFY(sensorA && sensorB);
    QVERIFY(sensorA->available());
    QCOMPARE(sensorA->valueText(), text);
    QCOMPARE(sensorA->status(), status);
    // Monitor B was sent as zero. That it stays good shows that the two words are not mixed up.
    QCOMPARE(sensorB->valueText(), QStringLiteral("0x00000000"));
    QCOMPARE(sensorB->status(), Status::Good);

    const auto group = model->findChild<SensorGroup *>(QStringLiteral("controlUnit"));
    QVERIFY(group);
    QCOMPARE(group->knownIssues().size(), 28);
    QStringList failing;
    // Goes through all issues, not just the expected one, so that a bit which also sets off
    // another issue makes the comparison after the loop fail.
    for (const auto issue : group->knownIssues()) {
        QCOMPARE(issue->sensors(), (QList<Sensor *>{sensorA, sensorB}));
        if (issue->status() != Status::Failing)
            continue;
        failing.append(issue->label());
        QCOMPARE(issue->severity(), severity);
    }
    QCOMPARE(failing, failingIssue.isEmpty() ? QStringList{} : QStringList{failingIssue});
}

// With the safety status refused, the connection still has to succeed and the sensor has to show
// that it knows nothing. A value of zero in its place would read as "0x00000000" and good, as in
// the row "quiet".
void ControlUnitViewsTest::missingSafetyStatus()
{
    const auto model = createModel(Body);
    QVERIFY(model);
    SimEcuProcess peer;
    // A rule for the simulated unit: reads of identifier 0x1004 get a negative answer, while the
    // other identifiers answer as before.
    const QJsonObject refuse{{QStringLiteral("cmd"), QStringLiteral("rule")}, {QStringLiteral("service"), 0x22},
                             {QStringLiteral("did"), 0x1004}, {QStringLiteral("action"), QStringLiteral("nrc")},
                             {QStringLiteral("nrc"), 0x31}};
    QVERIFY(connectUnit(peer, "orvo3", "orvo3.json", {refuse}));

    const auto sensorA = mapped<Sensor>(model->sensors(), QStringLiteral("safetyStatusA"));
    QVERIFY(sensorA);
    QVERIFY(!sensorA->entry().isValid());
    QCOMPARE(sensorA->valueText(), QString{});
    QCOMPARE(sensorA->status(), Status::Unknown);
}

// Flag 0x80 is the high side and 0x40 the low side. The current goes in as tens of milliamperes:
// 12 is 120 mA.
void ControlUnitViewsTest::powerPort_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<int>("tensOfMilliamperes");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<Status::Value>("status");

    // A switched-off port may still show a small current: 40 mA counts as off, while the 60 mA of
    // the next row is a fault and is shown with its value.
    QTest::newRow("off, 40 mA") << 0x00 << 4 << "off" << QString{} << Status::Inactive;
    QTest::newRow("off, 60 mA") << 0x00 << 6 << "60" << "mA" << Status::Failing;
    QTest::newRow("both sides on, 120 mA") << 0xc0 << 12 << "120" << "mA" << Status::Good;
    // A port with one side on names that side before the value. The tab parts the two, and the
    // window replaces it with a blank.
    QTest::newRow("only high side on") << 0x80 << 12 << "high\t120" << "mA" << Status::Failing;
    // 200 stands for 2000 mA. Only one side is on here too, but the overcurrent decides: a
    // warning, not a failure.
    QTest::newRow("only low side on, overcurrent") << 0x40 << 200 << "low\t2000" << "mA" << Status::Warning;
}

void ControlUnitViewsTest::powerPort()
{
    QFETCH(int, flags);
    QFETCH(int, tensOfMilliamperes);
    QFETCH(QString, text);
    QFETCH(QString, unit);
    QFETCH(Status::Value, status);

    const auto model = createModel(Body);
    QVERIFY(model);
    SimEcuProcess peer;
    // Both changes are made in the unit's answers, so the values take the whole way through link,
    // client and raw data. The currents of the rows go up to 200 and fit the single byte.
    QVERIFY(connectUnit(peer, "orvo3", "orvo3.json",
                        {setDid(0x1001, baseStateWithPort1(static_cast<quint8>(flags), static_cast<quint8>(tensOfMilliamperes))),
                         setDid(0x1004, safetyStatus(4, 0))}));

    const auto port = model->findChild<Sensor *>(QStringLiteral("port1"));
    QVERIFY(port);
    QCOMPARE(port->entryId(), EntryId::PowerPort1);
    QVERIFY(port->available());
    QCOMPARE(port->valueText(), text);
    QCOMPARE(port->unit(), unit);
    QCOMPARE(port->status(), status);

    // One picture is enough for all rows; this row shows a failing port.
    if (QByteArray{QTest::currentDataTag()} == "off, 60 mA") {
        const auto window = showGroups(model.get());
        QVERIFY(window);
        saveScreenshot(window.get(), QStringLiteral("controlunitviews-orvo3-port"));
    }
}

// An empty "softwareIndex" keeps the version from the unit's table. "portEntry" is the raw entry
// that "port1" must read with that unit.
void ControlUnitViewsTest::groupsFollowTheUnit_data()
{
    QTest::addColumn<QString>("framing");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("softwareIndex");
    QTest::addColumn<bool>("extensionBoardVersion");
    QTest::addColumn<bool>("operatingHours");
    QTest::addColumn<EntryId::Value>("portEntry");
    QTest::addColumn<QString>("portText");

    QTest::newRow("Orvo3, revision 1100")
            << "orvo3" << "orvo3.json" << QString{} << false << true << EntryId::PowerPort1 << "off";
    // The same table, but the unit reports revision 800: the group of operating hours has to
    // disappear while the rest stays.
    QTest::newRow("Orvo3 without the operational data")
            << "orvo3" << "orvo3.json" << QStringLiteral("ECU.Sim.REV.800.APP.2024.1.30.1") << false << false
            << EntryId::PowerPort1 << "off";
    // A motor bridge below the minimum current is idle, whatever it is switched to.
    QTest::newRow("Orvo2 with extension board")
            << "orvo2" << "orvo2.json" << QString{} << true << true << EntryId::MotorBridge1 << "10";
}

// Connects one model to different units and checks which groups become available and which entry
// the port reads.
void ControlUnitViewsTest::groupsFollowTheUnit()
{
    QFETCH(QString, framing);
    QFETCH(QString, table);
    QFETCH(QString, softwareIndex);
    QFETCH(bool, extensionBoardVersion);
    QFETCH(bool, operatingHours);
    QFETCH(EntryId::Value, portEntry);
    QFETCH(QString, portText);

    const auto model = createModel(Body);
    QVERIFY(model);
    QList<QJsonObject> commands;
    // The version goes to the unit as hex text of its characters.
    if (!softwareIndex.isEmpty())
        commands.append(setDid(0x1009, hexText(softwareIndex)));
    SimEcuProcess peer;
    QVERIFY(connectUnit(peer, qPrintable(framing), qPrintable(table), commands));

    const auto extensionBoard = model->findChild<SensorGroup *>(QStringLiteral("extensionBoardVersion"));
    const auto hours = model->findChild<SensorGroup *>(QStringLiteral("operatingHours"));
    const auto controlUnit = model->findChild<SensorGroup *>(QStringLiteral("controlUnitVersion"));
    // Unavailable groups still exist as objects; only their "available" changes, so all three must
    // be found with every unit.
    QVERIFY(extensionBoard && hours && controlUnit);
    QCOMPARE(extensionBoard->available(), extensionBoardVersion);
    QCOMPARE(hours->available(), operatingHours);
    QVERIFY(controlUnit->available());

    const auto firmware = mapped<Sensor>(model->sensors(), QStringLiteral("firmwareVersion"));
    QVERIFY(firmware);
    QVERIFY2(!firmware->valueText().isEmpty(), "the control unit's firmware version");

    const auto port = model->findChild<Sensor *>(QStringLiteral("port1"));
    QVERIFY(port);
    // The same QML block reads PowerPort1 with an Orvo3 unit and MotorBridge1 with an Orvo2 unit.
    QCOMPARE(port->entryId(), portEntry);
    QCOMPARE(port->valueText(), portText);
    QCOMPARE(port->status(), Status::Inactive);

    const auto window = showGroups(model.get());
    QVERIFY(window);
    // The ending "-old" keeps the second Orvo3 row from overwriting the picture of the first.
    saveScreenshot(window.get(), QStringLiteral("controlunitviews-") + framing + (operatingHours ? QString{} : QStringLiteral("-old")));
}

// Checks the texts that the control unit group draws from the byte of connected devices.
void ControlUnitViewsTest::connectedDevices()
{
    const auto model = createModel(Body);
    QVERIFY(model);
    // The application summary's third byte is the high byte of the connected devices.
    auto summary = unitAnswer("0x1002");
    // The third byte has index 2 and so starts at character 4. 0x23 sets three bits, and three
    // things show as connected: the remote control over Bluetooth and over CAN, and the CAN panel.
    summary.replace(2 * 2, 2, QStringLiteral("23"));
    SimEcuProcess peer;
    QVERIFY(connectUnit(peer, "orvo3", "orvo3.json", {setDid(0x1002, summary)}));

    const auto group = model->findChild<SensorGroup *>(QStringLiteral("controlUnit"));
    QVERIFY(group);
    QStringList shown;
    for (const auto sensor : group->sensors()) {
        // Keeps the sensors without a raw entry of their own, which leaves out those that read an
        // entry directly, such as the safety words. The comparison below also fixes the order of
        // the lines.
        if (sensor->available() && sensor->entryId() == EntryId::None)
            shown.append(sensor->label() + QStringLiteral(": ") + sensor->valueText());
    }
    QCOMPARE(shown, (QStringList{"Remote Control: via Bluetooth, CAN", "Operating device: not connected",
                                 "Joystick: not connected", "CAN Panel: connected"}));
}

// Runs after the other tests with the unit: the service never forgets a revision it saw.
void ControlUnitViewsTest::outdatedFirmware()
{
    // The test emits the signal of found revisions itself, so no download takes place. The unit
    // reports revision 1100.
    const auto model = createModel(Body);
    QVERIFY(model);
    SimEcuProcess peer;
    QVERIFY(connectUnit(peer, "orvo3", "orvo3.json", {}));
    const auto firmware = mapped<Sensor>(model->sensors(), QStringLiteral("firmwareVersion"));
    const auto group = model->findChild<SensorGroup *>(QStringLiteral("controlUnitVersion"));
    QVERIFY(firmware && group);
    // value() gives null for an empty list, where at() would be invalid.
    const auto issue = group->knownIssues().value(0);
    QVERIFY(issue);
    QCOMPARE(issue->label(), QStringLiteral("Outdated Firmware"));
    QCOMPARE(firmware->status(), Status::Unknown);

    const auto firmwareService = OrvoControl::FirmwareUpdateService::get();
    const auto orvo3 = QString::number(DeviceInfo::Orvo3ControlUnit);
    // A newer revision for the other kind of unit must not touch this one, however high it is.
    emit firmwareService->firmwareListModel()->latestRevisionsFound({{QString::number(DeviceInfo::Orvo2ControlUnit), 5000}});
    QCOMPARE(firmware->status(), Status::Unknown);
    // An equal revision is not outdated, but it does not turn the status to good either: it stays
    // unknown.
    emit firmwareService->firmwareListModel()->latestRevisionsFound({{orvo3, 1100}});
    QCOMPARE(firmware->status(), Status::Unknown);
    // 1200 is above the unit's 1100, so now both the sensor and its known issue warn.
    emit firmwareService->firmwareListModel()->latestRevisionsFound({{orvo3, 1200}});
    QCOMPARE(firmware->status(), Status::Warning);
    QCOMPARE(issue->status(), Status::Warning);
}

// The two kinds of unit differ in the character that fills up a short text, NUL or a blank, and in
// the length of the equipment id.
void ControlUnitViewsTest::generalOptions_data()
{
    QTest::addColumn<bool>("orvo3");
    QTest::addColumn<QChar>("fill");
    QTest::addColumn<int>("equipmentIdLength");

    QTest::newRow("Orvo3") << true << QChar{0} << 16;
    QTest::newRow("Orvo2") << false << QChar{' '} << 14;
}

// Needs no unit: the group takes its limits from the model's property "orvo3Connected".
void ControlUnitViewsTest::generalOptions()
{
    QFETCH(bool, orvo3);
    QFETCH(QChar, fill);
    QFETCH(int, equipmentIdLength);

    // That property is read-only in QML and cannot be set from here, so its value is written into
    // the source before it is compiled.
    const QByteArray source = QByteArray{R"qml(
import QtQml 2.15
import Valkorn.OrvoControl 1.0
VehicleModel {
    readonly property bool orvo3Connected: )qml"} + (orvo3 ? "true" : "false") + R"qml(
    GeneralOptions { objectName: "general" }
}
)qml";
    const auto model = createModel(source.constData());
    QVERIFY(model);
    const auto group = model->findChild<OrvoControl::ParameterGroup *>(QStringLiteral("general"));
    QVERIFY(group);
    QCOMPARE(group->parameters().size(), 2);
    // The order in the group is part of the check: first the equipment id, then the number plate.
    const auto equipmentId = qobject_cast<OrvoControl::TextParameter *>(group->parameters().at(0));
    const auto plate = qobject_cast<OrvoControl::TextParameter *>(group->parameters().at(1));
    QVERIFY(equipmentId && plate);
    QCOMPARE(equipmentId->title(), QStringLiteral("Equipment Id"));
    QCOMPARE(equipmentId->readingId(), int{EntryId::ConfigGetEquipmentId});
    QCOMPARE(equipmentId->requiredRoles(), int{ProfileService::ExpertRole});
    QCOMPARE(equipmentId->fillCharacter(), fill);
    QCOMPARE(equipmentId->maximumLength(), equipmentIdLength);
    QCOMPARE(plate->writingId(), int{EntryId::ConfigSetNumberPlate});
    QCOMPARE(plate->requiredRoles(), int{ProfileService::DriverRole});
    QCOMPARE(plate->fillCharacter(), fill);
    // The number plate has the same length with both units, unlike the equipment id.
    QCOMPARE(plate->maximumLength(), 12);
}

// Writes raw entries into the client's data without any unit and checks the text, unit and status
// that each sensor makes of them.
void ControlUnitViewsTest::sensorTexts()
{
    const auto model = createModel(SingleSensors);
    QVERIFY(model);
    const auto sensor = [&model](const char *name) { return model->findChild<Sensor *>(QLatin1String(name)); };
    const auto data = client()->dataModel();
    using OrvoControl::Protocol::DigitalInputOutputEntry;
    using OrvoControl::Protocol::DigitalOutputStatus;

    // The voltage is rounded to two decimals: 12.345 becomes 12.35.
    data->updateEntry({EntryId::DigitalInputOutput1, DigitalInputOutputEntry{DigitalOutputStatus::High, 12.345}});
    QCOMPARE(sensor("digital")->valueText(), QStringLiteral("high, 12.35"));
    QCOMPARE(sensor("digital")->unit(), QStringLiteral("V"));
    // A bare status without a voltage gives just its word, and the sensor then has no unit.
    data->updateEntry({EntryId::DigitalOutput1, DigitalOutputStatus::Error});
    QCOMPARE(sensor("output")->valueText(), QStringLiteral("error"));
    QCOMPARE(sensor("output")->unit(), QString{});

    // The raw value is scaled by 1000 / 51, so 51 gives exactly 1000.0 mA. The text has no group
    // separator.
    data->updateEntry({EntryId::RegulatedCurrentMainArm, QVariant{51}});
    QCOMPARE(sensor("current")->valueText(), QStringLiteral("1000.0"));
    QCOMPARE(sensor("current")->unit(), QStringLiteral("mA"));
    {
        // In German, as the chosen language sets the forms: a decimal comma, no group separator.
        const QLocale before;
        // Puts the default locale back even when a comparison below fails and leaves the function
        // early; later tests would otherwise get German number forms.
        const auto restore = qScopeGuard([before] { QLocale::setDefault(before); });
        QLocale::setDefault(QLocale{QLocale::German, QLocale::Germany});
        // A new raw value makes the sensor form its text again under the new locale: 52 * 1000 /
        // 51 = 1019.6, written with a comma.
        data->updateEntry({EntryId::RegulatedCurrentMainArm, QVariant{52}});
        QCOMPARE(sensor("current")->valueText(), QStringLiteral("1019,6"));
        data->updateEntry({EntryId::DigitalInputOutput1, DigitalInputOutputEntry{DigitalOutputStatus::High, 13.5}});
        QCOMPARE(sensor("digital")->valueText(), QStringLiteral("high, 13,50"));
    }

    // The raw value is in tenths of a degree: -126 is -12.6 and is rounded to -13.
    data->updateEntry({EntryId::InclinationValueArm, QVariant{-126}});
    QCOMPARE(sensor("tilt")->valueText(), QStringLiteral("-13"));
    QCOMPARE(sensor("tilt")->unit(), QStringLiteral("°"));
    // Without its entry the tilt sensor says so in words and drops the unit, so no old angle stays
    // on show.
    data->clear();
    QCOMPARE(sensor("tilt")->valueText(), QStringLiteral("n/a"));
    QCOMPARE(sensor("tilt")->unit(), QString{});

    QCOMPARE(sensor("profiling")->status(), Status::Unknown);
    OrvoControl::Protocol::ProfilingEntry profile;
    // Durations from 100 to 112 are still good; the 200 added afterwards is far enough from them
    // to fail.
    for (const auto duration : {100, 100, 100, 112})
        profile.update(duration);
    data->updateEntry({EntryId::ProfilingFullCycle, QVariant::fromValue(profile)});
    QCOMPARE(sensor("profiling")->status(), Status::Good);
    profile.update(200);
    data->updateEntry({EntryId::ProfilingFullCycle, QVariant::fromValue(profile)});
    QCOMPARE(sensor("profiling")->status(), Status::Failing);

    const auto now = QDateTime::currentSecsSinceEpoch();
    // The entry after TeachingTimeout belongs to the topic of the sensor "teaching". Its value is
    // the end of the window in seconds since the epoch, so 125 s ahead reads as 2:05.
    data->updateEntry({static_cast<EntryId::Value>(EntryId::TeachingTimeout + 1), QVariant{now + 125}});
    const auto teaching = sensor("teaching");
    // 2:04 is accepted as well, because a second may pass between taking the time and reading the
    // text.
    QVERIFY(teaching->valueText() == QStringLiteral("2:05") || teaching->valueText() == QStringLiteral("2:04"));
    QCOMPARE(teaching->unit(), QStringLiteral("min"));
}

// Follows a teaching window from idle through open to closed, and checks that the group's clock
// runs only while there is time to count.
void ControlUnitViewsTest::closedTeachingWindowStopsTheClock()
{
    const auto model = createModel(R"qml(
import QtQml 2.15
import Valkorn.OrvoControl 1.0
import "qrc:/config/structures"

GenericVehicleModel {
    id: root
    readonly property bool orvo3Connected: true
    readonly property bool inclinationArmMounted: true
    CalibrationStatusGroup { objectName: "calibration" }
}
)qml");
    QVERIFY(model);
    const auto group = model->findChild<SensorGroup *>(QStringLiteral("calibration"));
    QVERIFY(group);
    // The clock is reached as a plain object through the group's property, since only its
    // "running" is needed.
    const auto clock = qvariant_cast<QObject *>(group->property("clock"));
    const auto telescope = mapped<Sensor>(model->sensors(), QStringLiteral("teachingTimeoutTelescope"));
    QVERIFY(clock && telescope);
    QCOMPARE(telescope->valueText(), QStringLiteral("idle"));
    QVERIFY(!clock->property("running").toBool());

    const auto now = QDateTime::currentSecsSinceEpoch();
    const auto end = static_cast<EntryId::Value>(EntryId::TeachingTimeout + 1);
    // Three seconds ahead, so the text must start with "0:0" whichever second is read. The clock
    // has to start at once, without a wait.
    client()->dataModel()->updateEntry({end, QVariant{now + 3}});
    QVERIFY(clock->property("running").toBool());
    QVERIFY(telescope->valueText().startsWith(QStringLiteral("0:0")));

    // Ended 6 s ago: no longer within the 5 s it stays on show.
    client()->dataModel()->updateEntry({end, QVariant{now - 6}});
    QTRY_COMPARE_WITH_TIMEOUT(telescope->valueText(), QStringLiteral("idle"), 3000);
    // The clock has to stop again as well; if it ran on, it would keep ticking with nothing to
    // show.
    QTRY_VERIFY_WITH_TIMEOUT(!clock->property("running").toBool(), 3000);
}

// Plays an expert-only item through changing roles and clicks at its place, so that both its look
// and its reaction to the mouse are checked.
void ControlUnitViewsTest::restrictedItemFollowsTheRoles()
{
    const auto profile = ProfileService::get();
    QVERIFY(profile);
    // The profile service is shared by the whole program, so the starting role is set here and not
    // assumed.
    profile->setRoles(ProfileService::DriverRole);
    const auto model = createModel(SingleSensors);
    QVERIFY(model);
    const auto window = showGroups(model.get());
    QVERIFY(window);
    const auto restricted = qobject_cast<QQuickItem *>(qvariant_cast<QObject *>(window->property("restricted")));
    QVERIFY(restricted);
    // The item begins at 12, 12 and is 240 by 40 when active, so this point lies inside it.
    const QPoint inside{20, 20};

    QVERIFY(!restricted->property("active").toBool());
    // An inactive item has no width, so it leaves no gap in the layout; the click below must then
    // reach nothing.
    QCOMPARE(restricted->implicitWidth(), 0.0);
    QTest::mouseClick(window.get(), Qt::LeftButton, Qt::NoModifier, inside);
    QCOMPARE(window->property("clicks").toInt(), 0);

    // The item asks for the expert role only; holding further roles besides does no harm.
    profile->setRoles(ProfileService::Roles{ProfileService::DriverRole | ProfileService::ServiceRole | ProfileService::ExpertRole});
    QTRY_VERIFY(restricted->property("active").toBool());
    QCOMPARE(restricted->implicitWidth(), 240.0);
    QTest::mouseClick(window.get(), Qt::LeftButton, Qt::NoModifier, inside);
    QCOMPARE(window->property("clicks").toInt(), 1);
    saveScreenshot(window.get(), QStringLiteral("controlunitviews-expert"));

    // Taking the role away has to work while the item is on show: the next click must leave the
    // count at 1.
    profile->setRoles(ProfileService::DriverRole);
    QTRY_VERIFY(!restricted->property("active").toBool());
    QTest::mouseClick(window.get(), Qt::LeftButton, Qt::NoModifier, inside);
    QCOMPARE(window->property("clicks").toInt(), 1);

    // Without any required role the item is open to everyone; the profile still has only the
    // driver role here.
    restricted->setProperty("requiredRoles", 0);
    QTRY_VERIFY(restricted->property("active").toBool());
}

QTEST_MAIN(ControlUnitViewsTest)
#include "tst_controlunitviews.moc"
