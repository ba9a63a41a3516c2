// The guided diagnosis on the real client: the simulated control unit reports a trouble
// code, the client reads it in its query cycle, and the structure file's known issue and
// the function it blocks follow.
#include "dtsclienttesting.h"

#include "dtclistmodel.h"
#include "function.h"
#include "knownissue.h"
#include "orvocontrol.h"

#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlEngine>

#include <memory>

using OrvoControl::Function;
using OrvoControl::KnownIssue;
using ValkornDevices::DeviceInfo;
using namespace DtsClientTesting;

namespace {

// Not among the codes the unit's table starts with.
constexpr int ValveError = 600;
// A code belongs to an error number and a module. Both constants must match dtcError and dtcModule
// in Body, or the issue would not see the entry.
constexpr int ExtensionBoard = 1;

// The QML ids link the parts inside the document: the blocking condition names the issue and the
// manual test by id. C++ cannot look up ids, so the two objects the test reads also carry an
// objectName for findChild.
constexpr auto Body = R"(
import QtQml 2.15
import Valkorn.OrvoControl 1.0

VehicleModelBase {
    KnownIssue { id: valveFault; objectName: "valveFault"; label: "Valve undercurrent"; description: "x"; dtcError: 600; dtcModule: 1 }
    ManualTest { id: valveCurrent; suggestions: Suggestion {} }
    Feature {
        label: "Support legs"
        Function {
            objectName: "legsOut"
            BlockingCondition { description: "Undercurrent on valve detected"; knownIssues: [valveFault]; manualTests: [valveCurrent] }
        }
    }
}
)";

// One builder serves both directions, so "set-dtc" and "remove-dtc" address exactly the same
// entry.
QJsonObject troubleCodeCommand(const char *name)
{
    return {{QStringLiteral("cmd"), QLatin1String(name)}, {QStringLiteral("module"), ExtensionBoard},
            {QStringLiteral("error"), ValveError}};
}

} // namespace

class GuidedDiagnosisClientTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void troubleCodeOfTheUnitBlocksAndFrees();
};

void GuidedDiagnosisClientTest::initTestCase()
{
    QVERIFY(OrvoControl::initialize(QStringLiteral("test"), nullptr));
    QVERIFY(client());
}

void GuidedDiagnosisClientTest::cleanup()
{
    // The test ends only when the client is back in its initial state. If the wait runs out, the
    // failure message names the state it was left in.
    client()->stopClient();
    QVERIFY2(waitForState(DtsClient::StateInitial, LinkTimeoutMs), client()->stateName(client()->state()));
}

void GuidedDiagnosisClientTest::troubleCodeOfTheUnitBlocksAndFrees()
{
    // Locals are destroyed in reverse order, so the engine, declared first, outlives the component
    // and the objects created from it.
    QQmlEngine engine;
    QVERIFY(OrvoControl::initialize({}, &engine));
    QQmlComponent component{&engine};
    component.setData(Body, QUrl{QStringLiteral("file:///test/Body.qml")});
    std::unique_ptr<QObject> body{component.create()};
    // A mistake in the QML text gives a null object here, and errorString tells which one.
    QVERIFY2(body, qPrintable(component.errorString()));
    const auto issue = body->findChild<KnownIssue *>(QStringLiteral("valveFault"));
    const auto function = body->findChild<Function *>(QStringLiteral("legsOut"));
    QVERIFY(issue && function);

    SimEcuProcess peer;
    const auto terminal = startSerialUnit(peer, "orvo2", "orvo2.json");
    QVERIFY(!terminal.isEmpty());
    QVERIFY(connectTo(DeviceInfo::forSerialPort(terminal, QStringLiteral("Simulated unit"), DeviceInfo::FtdiVendor)));
    QVERIFY(runCycle());
    // The list must already hold entries, which shows that the codes were read. Without this, the
    // two checks below would also pass on a list that was never filled.
    QVERIFY(client()->dtcList()->rowCount() > 0);
    QVERIFY(!issue->dtcPresent());
    QVERIFY(!function->isCurrentlyBlocked());

    // The command only changes the unit. The client learns of it in the next query cycle, so
    // runCycle has to come before the checks.
    peer.command(troubleCodeCommand("set-dtc"));
    QVERIFY(runCycle());
    QVERIFY(client()->dtcList()->hasEntry(ExtensionBoard, ValveError));
    QVERIFY(issue->dtcPresent());
    QCOMPARE(issue->status(), ValkornMobile::Status::Failing);
    QVERIFY(function->isCurrentlyBlocked());
    // The exact lists are compared, so a second blocking issue or description would fail as well.
    QCOMPARE(function->currentlyBlockingIssues(), QList<KnownIssue *>{issue});
    QCOMPARE(function->currentlyBlockingConditionDescriptions(), QStringList{"Undercurrent on valve detected"});

    // The way back: with the entry gone after another cycle, the same issue object turns from
    // Failing to Good and frees the function.
    peer.command(troubleCodeCommand("remove-dtc"));
    QVERIFY(runCycle());
    QVERIFY(!client()->dtcList()->hasEntry(ExtensionBoard, ValveError));
    QVERIFY(!issue->dtcPresent());
    QCOMPARE(issue->status(), ValkornMobile::Status::Good);
    QVERIFY(!function->isCurrentlyBlocked());
}

QTEST_MAIN(GuidedDiagnosisClientTest)
#include "tst_guideddiagnosisclient.moc"
