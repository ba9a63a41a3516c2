// The parameter write flow in a real window under Xvfb: a stand-in of the parameter screen
// with the write overlay, the uncoupling overlay and the vehicle-type dialog, driven by
// input events against the stand-in web service and the simulated unit (Orvo3 on the
// virtual CAN bus, Orvo2 on a pseudo-terminal). Every state is saved as a screenshot in the
// folder "parameterwrite" beside the test.
#include "diagnosticsinitialization.h"
#include "programsignin.h"

#include "dtsclient.h"
#include "numberparameter.h"
#include "parameter.h"
#include "platformservice.h"
#include "productaddress.h"
#include "profileservice.h"
#include "rawdatamodel.h"
#include "textparameter.h"
#include "vehicleparameterservice.h"

#include "dtsclienttesting.h"
#include "simecuprocess.h"
#include "webservicetesting.h"
#include "windowtesting.h"

#include "canlibvirtual.h"

#include <QDateTime>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QQmlApplicationEngine>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QSettings>
#include <QTest>
#include <QtPlugin>

#include <algorithm>
#include <memory>

// Tests a parameter write from the keystrokes in an editor to the bytes the unit receives, and
// what the screen tells the user at each outcome. The connect helpers start a simulated unit and
// empty its request log, showParameters() puts editors into the window, enterText() and
// clickWrite() act as the user, and waitForState() follows the overlay. Results are judged from
// the window's history of states, the unit's requests and the web service's requests. Engine,
// window, service process and CAN channel are shared by the tests, so init() and cleanup() restore
// a common start around each one.
Q_IMPORT_PLUGIN(QSqlcryptDriverPlugin)

using namespace DtsClientTesting;
using namespace WebServiceTesting;
using OrvoControl::NumberParameter;
using OrvoControl::Parameter;
using OrvoControl::ProfileService;
using OrvoControl::TextParameter;
using Service = OrvoControl::VehicleParameterService;

namespace {

// Upper bound of a single wait. It has to exceed the 2.5 s for which a state stays up, several
// times over where a wait spans more than one state, and the 8000 ms by which one test delays the
// unit's answer.
constexpr int WaitMs = 20000;
// Qt's default timers may fire up to 5 % early.
constexpr qint64 ShortestShownMs = 2500 * 95 / 100;
// The macro has to be a string literal: the slash is joined to it by the compiler, so the paths
// appended later carry no leading slash.
const auto Fixtures = QStringLiteral(VALKORN_FIXTURES "/");
const auto ParameterApi = QStringLiteral("/api/Parameter/");
const auto CustomerId = QStringLiteral("4711");
const auto Password = QStringLiteral("Write#1");

// The write overlay's states, in the order of its enumeration.
enum OverlayState { Idle, Downloading, DownloadFailed, UploadFailed, Verifying, Writing, Modified, Rejected, Failed, Succeeded };
// The uncoupling overlay's states.
enum UncouplingState { UncouplingIdle, Uncoupling, UncouplingFinished, UncouplingFailed };

// The program's own profile object, not a copy: what init() sets here is what the program under
// test reads.
ProfileService *profile()
{
    return ProfileService::get();
}

// Only the channel varies. It must be the one reserved in initTestCase(), because connectOrvo3()
// starts the simulated unit on that same channel.
ValkornDevices::DeviceInfo canUnit(int channel)
{
    const ValkornDevices::ProductAddress address{0, 0, channel};
    return DeviceInfo::forCanChannel(address, DeviceInfo::Orvo3ControlUnit, DeviceInfo::DiagnosticsProtocol,
                                     DeviceInfo::UnknownStructure, DeviceInfo::UnknownVendor, {}, {}, {});
}

} // namespace

// Qt Test runs the private slots as tests, apart from the four set-up and clean-up slots and the
// _data slots, which supply rows to the test of the same name. The private helpers are no slots
// and so do not run by themselves. Since the class with its Q_OBJECT stands in a source file, the
// .moc file has to be included at the end.
class ParameterWriteFlowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void eachStateShowsItsText_data();
    void eachStateShowsItsText();
    void orvo3WriteShowsEachStepAndReachesTheUnit();
    void orvo3ApprovalCorrectsTheEditor();
    void orvo3RejectionByTheUnitShowsRejected();
    void orvo3RefusedWriteIsNoSuccess();
    void connectionEndingDuringTheWriteFails();
    void serviceEndingDuringTheUploadSaysTheApprovalWaits();
    void unfinishedWriteIsOfferedAtTheNextConnection_data();
    void unfinishedWriteIsOfferedAtTheNextConnection();
    void unfinishedWriteTheUnitCannotTellAsksBeforeDropping();
    void orvo2WithoutChangesWritesNothing();
    void equipmentIdChangeAsksAndReconnects();
    void emptyEquipmentIdResetsTheUnit();
    void uncouplingThatDoesNotFinishFails();

private:
    QQuickWindow *window() const;
    QQuickItem *child(const char *name) const;
    QQuickItem *overlay() const { return child("updateOverlay"); }
    // Converted to int to compare with OverlayState. A property that cannot be read also gives 0,
    // which is Idle, so an Idle result alone does not prove that the overlay was found.
    int overlayState() const { return QQmlProperty::read(overlay(), QStringLiteral("state")).toInt(); }
    QString overlayText() const { return overlay()->property("text").toString(); }
    QList<int> shownStates() const;
    bool connectOrvo3(SimEcuProcess &peer);
    bool connectOrvo2(SimEcuProcess &peer);
    NumberParameter *numberParameter(int readingId, const QString &title);
    TextParameter *equipmentIdParameter();
    void showParameters(const QList<Parameter *> &parameters);
    QQuickItem *field(int readingId) const;
    QString fieldText(int readingId) const
    {
        const auto input = field(readingId);
        // A missing field yields a readable text instead of a null access. The QTRY comparisons
        // can therefore poll before the window has built its editors, and a failure shows what was
        // absent.
        return input ? input->property("text").toString() : QStringLiteral("(no field)");
    }
    void enterText(int readingId, const QString &text);
    void clickWrite();
    void click(QQuickItem *item);
    QQuickItem *dialogButton(const QString &text, QQuickItem *dialog = nullptr) const;
    bool waitForState(int state, int timeoutMs = WaitMs) const;
    bool closeOverlay();
    void screenshot(const QString &name) const;

    void writeWorkingSpeed(SimEcuProcess &peer);
    bool restartService();
    bool waitForDialog(QQuickItem *dialog, bool shown) const;

    // Null before initTestCase() and after cleanupTestCase(); window() allows for that and returns
    // null.
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    // One process for the whole run. A test that ends it has to bring it back with
    // restartService(), because the tests after it use the same one.
    WebServiceProcess m_service;
    QDir m_shots;
    // Stays at -1 until initTestCase() reserves a channel; a negative number means there is none.
    int m_canChannel = -1;
    // The parameters the window shows now. showParameters() is the place that replaces and deletes
    // them.
    QList<Parameter *> m_parameters;
};

void ParameterWriteFlowTest::initTestCase()
{
    // The order of this set-up matters: the web service has to run before its address is known,
    // and the address is set before the program is initialized and the window loaded. If a check
    // fails here, Qt Test runs none of the test functions.
    prepareProcess();
    QCoreApplication::setApplicationName(QStringLiteral("parameterwriteflow"));
    // A change an earlier run left unfinished would be offered at the first connection.
    QFile::remove(ValkornMobile::PlatformService::cacheLocation().filePath(QStringLiteral("parameter-writes.db")));
    installNetworkAccessManager();
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    QVERIFY2(m_service.start(), qPrintable(m_service.errorOutput()));
    m_service.command(account(CustomerId, Password, QStringLiteral("service")));
    QVERIFY(m_service.sync());
    // Set once for the whole run. The service may therefore be restarted only on the same port,
    // which restartService() checks.
    OrvoControl::AbstractWebServiceRequest::setBaseUrl(m_service.baseUrl());
    // State files of the two tools are removed, so that the run does not start from what an
    // earlier one left in them.
    QFile::remove(toolStateFile("ecuflasher"));
    QFile::remove(toolStateFile("ecuinfo"));

    m_engine = std::make_unique<QQmlApplicationEngine>();
    QVERIFY(Diagnostics::initialize(QStringLiteral("test"), m_engine.get()));
    m_engine->load(QUrl::fromLocalFile(Fixtures + QStringLiteral("parameterwrite/WriteFlowWindow.qml")));
    QVERIFY(window());
    // Exposed and active are waited for separately: screenshots need a window that is drawn, key
    // events need one that has the focus.
    QVERIFY(QTest::qWaitForWindowExposed(window()));
    window()->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(window()));

    m_canChannel = vbusReserveChannel(60000);
    QVERIFY2(m_canChannel >= 0, "no free virtual CAN channel");
    m_shots = ProgramWindow::screenshotFolder(QStringLiteral("parameterwrite"));
}

void ParameterWriteFlowTest::init()
{
    // A user who has accepted the privacy statement: the parameter web API waits for it.
    profile()->acceptPrivacyStatement();
    profile()->setCustomerId(CustomerId);
    profile()->setPassword(Password);
    profile()->setRoles(ProfileService::Roles(ProfileService::DriverRole | ProfileService::ServiceRole
                                              | ProfileService::ExpertRole));
    // The closing steps in cleanup() change the overlay's state too. Emptied here, the history
    // holds only the coming test's states, which the comparisons of the complete list rely on.
    QVERIFY(window()->setProperty("history", QVariantList{}));
    window()->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(window()));
}

void ParameterWriteFlowTest::cleanup()
{
    // A change that a test left unfinished on purpose is not the next one's.
    for (const auto &write : Service::get()->unfinishedWrites())
        QVERIFY(Service::get()->dropUnfinishedWrite(write.toMap().value("id").toInt(), true).value("dropped").toBool());
    // The link is ended and awaited before the overlay is looked at, since a link that ends during
    // a write moves the overlay on, from Writing to Failed for instance. The state read below is
    // then no longer changed by the connection.
    client()->stopClient();
    QVERIFY(DtsClientTesting::waitForState(DtsClient::StateInitial, LinkTimeoutMs));
    // A final state is closed the way a user closes it, a waiting one as the program ends it.
    if (overlayState() == Downloading || overlayState() == Verifying || overlayState() == Writing) {
        // The arguments are wrapped in QVariant because a function written in QML takes its
        // parameters as QVariant; with other types invokeMethod would not find it.
        const auto action = overlay()->property("action").value<QObject *>();
        QVERIFY(QMetaObject::invokeMethod(action, "setState", Q_ARG(QVariant, QStringLiteral("test")), Q_ARG(QVariant, int{Idle}),
                                          Q_ARG(QVariant, QString{})));
        QVERIFY(waitForState(Idle));
    }
    // Skipped after the branch above, which has already reached Idle. What is left are the final
    // states, which close at a click.
    if (overlayState() != Idle)
        QVERIFY(closeOverlay());
    // Takes the editors out of the window and deletes their parameters, so that the next test
    // starts with an empty screen.
    showParameters({});
    // The service may still be at work after the overlay has closed. The next test must not begin
    // a write before it is idle.
    QTRY_COMPARE_WITH_TIMEOUT(Service::get()->state(), Service::Idle, WaitMs);
}

void ParameterWriteFlowTest::cleanupTestCase()
{
    client()->stopClient();
    // The engine and its window go while the other members still exist. Left to the destructor,
    // m_engine would go after them, because members are destroyed in reverse order of declaration.
    m_engine.reset();
}

QQuickWindow *ParameterWriteFlowTest::window() const
{
    // Copes with a missing engine and with a QML file that failed to load, which leaves no root
    // objects. Both give null, which initTestCase() turns into a failure.
    const auto roots = m_engine ? m_engine->rootObjects() : QList<QObject *>{};
    return roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(roots.constFirst());
}

QQuickItem *ParameterWriteFlowTest::child(const char *name) const
{
    // Looks up an item by its objectName among all descendants of the window. The result is null
    // if there is none, and most callers use it unchecked, so a name changed in the QML file has
    // to be changed here as well.
    return window()->findChild<QQuickItem *>(QLatin1String(name));
}

QList<int> ParameterWriteFlowTest::shownStates() const
{
    // Reduces the history to the state numbers in order of appearance. Each entry also holds a
    // time, which the tests that measure how long a state was shown read directly.
    QList<int> states;
    for (const auto &entry : window()->property("history").toList())
        states.append(entry.toMap().value(QStringLiteral("state")).toInt());
    return states;
}

bool ParameterWriteFlowTest::connectOrvo3(SimEcuProcess &peer)
{
    // An empty answer from start() means that the unit did not come up, and the next steps are
    // skipped. Client and unit meet on the reserved channel of the virtual bus, for which the unit
    // is given the library from the tool folder.
    const auto ready = peer.start({QStringLiteral("--can"), QString::number(m_canChannel), QStringLiteral("--canlib"),
                                   QDir(toolFolder()).filePath(QStringLiteral("libcanlib.so")), QStringLiteral("--unit"),
                                   unitTable("orvo3.json")});
    if (ready.isEmpty() || !connectTo(canUnit(m_canChannel)) || !runCycle())
        return false;
    // Drops the requests of connecting and of the first cycle, so that requests(peer) later shows
    // only what the test itself caused.
    peer.clearEvents();
    // A link alone is not enough: the client must also have recognized the protocol, or the test
    // would run against the wrong way of writing.
    return client()->diagnosticsProtocol() == OrvoControl::Protocol::DiagnosticsProtocol::Orvo3;
}

bool ParameterWriteFlowTest::connectOrvo2(SimEcuProcess &peer)
{
    // The terminal's name is known only once the unit runs. An empty name stands for a failed
    // start and is tested before connecting.
    const auto terminal = startSerialUnit(peer, "orvo2", "orvo2.json");
    const auto device = DeviceInfo::forSerialPort(terminal, QStringLiteral("Simulated unit"), DeviceInfo::FtdiVendor);
    if (terminal.isEmpty() || !connectTo(device) || !runCycle())
        return false;
    // As for Orvo3, the log starts empty here. orvo2WithoutChangesWritesNothing() depends on it,
    // because it expects no write request at all.
    peer.clearEvents();
    return client()->diagnosticsProtocol() == OrvoControl::Protocol::DiagnosticsProtocol::Orvo2;
}

NumberParameter *ParameterWriteFlowTest::numberParameter(int readingId, const QString &title)
{
    // The test object is the parent as a last resort; normally showParameters() deletes the
    // parameter when the next list replaces it.
    auto parameter = new NumberParameter{this};
    parameter->setTitle(title);
    parameter->setReadingId(readingId);
    parameter->setWritingId(readingId);
    parameter->setMinimumValue(0);
    // The range is wide on purpose: 1500 passes the editor's own limit of 3000 and reaches the web
    // service, which allows only 900 in orvo3ApprovalCorrectsTheEditor().
    parameter->setMaximumValue(3000);
    parameter->setAvailable(true);
    // The QML engine calls this for objects it creates. This one is created in C++, so the call is
    // made by hand, after all properties are set.
    parameter->componentComplete();
    return parameter;
}

TextParameter *ParameterWriteFlowTest::equipmentIdParameter()
{
    auto parameter = new TextParameter{this};
    parameter->setTitle(QStringLiteral("Equipment id"));
    // Reading and writing use different entries here, unlike in numberParameter(). The tests find
    // the editor by the reading entry, while the bytes sent belong to the writing entry.
    parameter->setReadingId(OrvoControl::Protocol::EntryId::ConfigGetEquipmentId);
    parameter->setWritingId(OrvoControl::Protocol::EntryId::ConfigSetEquipmentId);
    parameter->setMaximumLength(16);
    parameter->setFillCharacter(QLatin1Char(' '));
    parameter->setAvailable(true);
    parameter->componentComplete();
    return parameter;
}

void ParameterWriteFlowTest::showParameters(const QList<Parameter *> &parameters)
{
    QVariantList list;
    for (const auto parameter : parameters)
        list.append(QVariant::fromValue<QObject *>(parameter));
    // The window gets the new list before the old parameters are deleted, so its editors are not
    // left with deleted objects. std::exchange stores the new list and hands back the old one. A
    // parameter in both lists would be deleted while still shown, so each call needs new ones.
    window()->setProperty("parameters", list);
    qDeleteAll(std::exchange(m_parameters, parameters));
}

QQuickItem *ParameterWriteFlowTest::field(int readingId) const
{
    QVariant found;
    // Asks the window's QML function for the editor of an entry. If the call fails or finds
    // nothing, the variant holds no item and the result is null.
    QMetaObject::invokeMethod(window(), "fieldFor", Q_RETURN_ARG(QVariant, found), Q_ARG(QVariant, readingId));
    return found.value<QQuickItem *>();
}

void ParameterWriteFlowTest::enterText(int readingId, const QString &text)
{
    const auto input = field(readingId);
    // A failed check returns only from this helper, not from the test that called it; the test is
    // marked as failed but runs on unless it asks currentTestFailed().
    QVERIFY(input);
    input->forceActiveFocus();
    QTRY_VERIFY(input->hasActiveFocus());
    // Selects the whole text and deletes it, so the new text replaces the old one rather than
    // being added to it. An empty text sends just these keys and Return, which is how the
    // equipment id is cleared.
    QTest::keyClick(window(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(window(), Qt::Key_Backspace);
    // Characters are sent one by one as Latin-1. A character outside that range would become 0, so
    // the texts must keep to Latin-1.
    for (const auto character : text)
        QTest::keyClick(window(), character.toLatin1());
    // Return completes the entry. For the equipment id it is already enough to bring up the
    // dialog, without the write button.
    QTest::keyClick(window(), Qt::Key_Return);
}

void ParameterWriteFlowTest::click(QQuickItem *item)
{
    QVERIFY(item);
    // Where the item has come to rest: a dialog lays out its buttons again as its text grows,
    // and a click at the first place found reached the button beside.
    const auto centre = WindowTesting::stillPoint(item);
    QTest::mouseClick(window(), Qt::LeftButton, Qt::NoModifier, centre);
}

void ParameterWriteFlowTest::clickWrite()
{
    const auto button = child("writeButton");
    // Enabled is not enough: the button must also be fully opaque, so that the click does not fall
    // into its fading in after the editor or the overlay has changed.
    QTRY_VERIFY(button && button->isEnabled() && button->opacity() == 1.0);
    QCOMPARE(button->property("text").toString(), QStringLiteral("Write to ECU"));
    click(button);
}

QQuickItem *ParameterWriteFlowTest::dialogButton(const QString &text, QQuickItem *dialog) const
{
    QVariant found;
    // Without a dialog a null object is passed. The tests of the equipment id do so, while those
    // of the unfinished write name the dialog whose button they mean. Null comes back as long as
    // no such button is found, so it can be polled.
    QMetaObject::invokeMethod(window(), "dialogButton", Q_RETURN_ARG(QVariant, found), Q_ARG(QVariant, text),
                              Q_ARG(QVariant, QVariant::fromValue<QObject *>(dialog)));
    return found.value<QQuickItem *>();
}

// Shown once faded in; Idle once faded out.
bool ParameterWriteFlowTest::waitForState(int state, int timeoutMs) const
{
    // Polls for the state and the end of its fade together, so a state that is left before it is
    // fully shown counts as not reached. This member hides the function of the same name in
    // DtsClientTesting, which is why waits for the client's state are written with the namespace.
    return QTest::qWaitFor([this, state] {
        if (overlayState() != state)
            return false;
        return state == Idle ? !overlay()->isVisible() : overlay()->property("opacity").toReal() == 1.0;
    }, timeoutMs);
}

// A final state closes at a click, once it has been shown long enough; a further click
// meanwhile would put that off again.
bool ParameterWriteFlowTest::closeOverlay()
{
    // An overlay without a panel has nothing to click, which counts as closed only in state Idle.
    const auto panel = overlay()->property("panel").value<QQuickItem *>();
    if (!panel)
        return overlayState() == Idle;
    click(panel);
    return waitForState(Idle);
}

void ParameterWriteFlowTest::screenshot(const QString &name) const
{
    // Grabs what the window shows at this moment. Callers first wait for full opacity, or the
    // picture would catch the overlay half faded.
    const auto image = window()->grabWindow();
    QVERIFY(!image.isNull());
    QVERIFY(image.save(m_shots.filePath(name + QStringLiteral(".png"))));
}

void ParameterWriteFlowTest::eachStateShowsItsText_data()
{
    // The column types must match the values in the rows, hence int{...} around the enumerators.
    // Qt Test turns the plain string literals into QString by itself.
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("text");
    QTest::newRow("downloading") << int{Downloading} << QString{}
                                 << "Please wait while retrieving the vehicle's parameters from VALKORN.";
    QTest::newRow("download failed") << int{DownloadFailed} << "No route"
                                     << "Could not retrieve the vehicle's parameters from VALKORN:\nNo route";
    QTest::newRow("upload failed") << int{UploadFailed} << "Forbidden"
                                   << "Could not upload the vehicle's parameters to VALKORN:\nForbidden";
    // An empty error has to give a text of its own, so the message does not end after the colon.
    QTest::newRow("failed without a reason")
            << int{Failed} << QString{}
            << "Could not update vehicle parameters: The reason is unknown; please report this issue.";
    QTest::newRow("modified") << int{Modified} << QString{}
                              << "Your parameters have been adjusted by VALKORN.\nTherefore they have not been written "
                                 "to the control unit yet.\nPlease verify the modified values and try again.";
}

// States that the end-to-end runs below do not reach, requested as the dialog requests them.
void ParameterWriteFlowTest::eachStateShowsItsText()
{
    QFETCH(int, state);
    QFETCH(QString, error);
    QFETCH(QString, text);
    auto action = overlay()->property("action").value<QObject *>();
    // Sets the state directly, with neither unit nor web service involved, so the text depends on
    // nothing but the state and the error of the row.
    QVERIFY(QMetaObject::invokeMethod(action, "setState", Q_ARG(QVariant, QStringLiteral("test")), Q_ARG(QVariant, state),
                                      Q_ARG(QVariant, error)));
    QVERIFY(waitForState(state));
    QCOMPARE(overlayText(), text);
    action = overlay()->property("action").value<QObject *>();
    // A second write must not begin while the overlay is up, so the action has to be disabled in
    // each of the states in the table.
    QVERIFY2(!action->property("enabled").toBool(), qPrintable(QStringLiteral("the write waits while the overlay shows: running %1")
                                                                   .arg(overlay()->property("updateRunning").toBool())));
    // The row's name becomes the file name, with hyphens for spaces: "download failed" is saved as
    // state-download-failed.png.
    screenshot(QStringLiteral("state-") + QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-')));
}

void ParameterWriteFlowTest::orvo3WriteShowsEachStepAndReachesTheUnit()
{
    SimEcuProcess peer;
    QVERIFY(connectOrvo3(peer));
    showParameters({numberParameter(0x101103, QStringLiteral("Working speed")),
                    numberParameter(0x101102, QStringLiteral("Selected application"))});
    // Waits for the value read from the unit. Typing earlier could be overwritten by it, and there
    // would be no known old value to change from.
    QTRY_COMPARE(fieldText(0x101103), QStringLiteral("700"));
    enterText(0x101103, QStringLiteral("750"));
    clickWrite();

    QVERIFY(waitForState(Verifying));
    screenshot(QStringLiteral("orvo3-verifying"));
    QVERIFY(waitForState(Writing));
    screenshot(QStringLiteral("orvo3-writing"));
    QVERIFY(waitForState(Succeeded));
    QCOMPARE(overlayText(), QStringLiteral("Your parameters have been written to the control unit."));
    screenshot(QStringLiteral("orvo3-succeeded"));
    // No click here: after a success the overlay closes by itself, which the time check below
    // relies on for the state Succeeded.
    QVERIFY(waitForState(Idle));

    QCOMPARE(shownStates(), (QList<int>{Verifying, Writing, Succeeded, Idle}));
    const auto history = window()->property("history").toList();
    // The time of a state is the difference to the entry after it. Four entries give three times,
    // for Verifying, Writing and Succeeded; Idle has no successor. Verifying at 1000 and Writing
    // at 3500 gives 2500 ms, which passes the limit of 2375 ms.
    for (int i = 1; i < history.size(); ++i) {
        const auto shown = history.at(i).toMap().value(QStringLiteral("time")).toLongLong()
                - history.at(i - 1).toMap().value(QStringLiteral("time")).toLongLong();
        QVERIFY2(shown >= ShortestShownMs, qPrintable(QStringLiteral("state %1 shown for %2 ms").arg(shownStates().at(i - 1)).arg(shown)));
    }
    // The unit took the block with the new word and reads it back.
    QVERIFY(requests(peer).contains(QStringLiteral("2e105001")));
    // Polled, because the model changes only when the value has been read back from the unit,
    // which may come after the success is shown.
    QTRY_COMPARE_WITH_TIMEOUT(client()->dataModel()->entry(static_cast<OrvoControl::Protocol::EntryId::Value>(0x101103)).variant().toInt(),
                              750, WaitMs);
}

void ParameterWriteFlowTest::orvo3ApprovalCorrectsTheEditor()
{
    SimEcuProcess peer;
    QVERIFY(connectOrvo3(peer));
    // The answer is a refusal with status 400 that names the entry and its limit. The number of
    // the entry is the parameter's reading id, which ties the message to the editor.
    const QJsonArray errors{QJsonObject{{"errorCode", 3}, {"message", "Value out of range. Max: 900"},
                                        {"parameterIdentifier", 0x101103}}};
    m_service.command(rule(ParameterApi, 400, QString::fromUtf8(QJsonDocument{QJsonObject{{"errors", errors}}}.toJson())));
    QVERIFY(m_service.sync());
    const auto speed = numberParameter(0x101103, QStringLiteral("Working speed"));
    showParameters({speed});
    QTRY_COMPARE(fieldText(0x101103), QStringLiteral("700"));
    enterText(0x101103, QStringLiteral("1500"));
    clickWrite();

    QVERIFY(waitForState(Modified));
    // The user typed 1500 and the service allows 900 at most, so the editor now shows 900. The
    // value is offered to the user and not written: a new click would be needed.
    QCOMPARE(fieldText(0x101103), QStringLiteral("900"));
    QCOMPARE(speed->lastChange(), Parameter::ModifiedFromModel);
    screenshot(QStringLiteral("orvo3-modified"));
    QCOMPARE(shownStates(), (QList<int>{Verifying, Modified}));
    // Searched without a block number, so a write of any block under this identifier would be
    // noticed.
    QVERIFY2(!requests(peer).contains(QStringLiteral("2e1050")), "nothing is written before the approval");
}

void ParameterWriteFlowTest::orvo3RejectionByTheUnitShowsRejected()
{
    SimEcuProcess peer;
    QVERIFY(connectOrvo3(peer));
    // Unlike a refusal of the whole block, this singles out one parameter in it. The overlay then
    // shows Rejected rather than Failed, and the parameter is marked as RejectedByEcu.
    peer.command({{"cmd", "reject-parameters"}, {"block", 1}, {"parameters", QJsonArray{3}}});
    QVERIFY(peer.sync());
    const auto speed = numberParameter(0x101103, QStringLiteral("Working speed"));
    showParameters({speed});
    QTRY_COMPARE(fieldText(0x101103), QStringLiteral("700"));
    enterText(0x101103, QStringLiteral("750"));
    clickWrite();

    QVERIFY(waitForState(Rejected));
    QCOMPARE(overlayText(), QStringLiteral("Your parameters have been rejected by the control unit."));
    QCOMPARE(speed->lastChange(), Parameter::RejectedByEcu);
    screenshot(QStringLiteral("orvo3-rejected"));
    // Closed before the history is checked, so that a success shown late, after the rejection,
    // would be found as well.
    QVERIFY(closeOverlay());
    QVERIFY(!shownStates().contains(Succeeded));
}

// The unit refuses the block, but confirms the writes after it and the read-back runs: the
// client leaves its writing state as after a good write.
void ParameterWriteFlowTest::orvo3RefusedWriteIsNoSuccess()
{
    SimEcuProcess peer;
    QVERIFY(connectOrvo3(peer));
    // Applies to this one identifier, so the other writes and the reading back are answered as
    // usual. Success may therefore not be concluded from the end of the writing state alone.
    peer.command({{"cmd", "rule"}, {"service", 0x2E}, {"did", 0x1050}, {"action", "nrc"}, {"nrc", 0x22}});
    QVERIFY(peer.sync());
    showParameters({numberParameter(0x101103, QStringLiteral("Working speed"))});
    QTRY_COMPARE(fieldText(0x101103), QStringLiteral("700"));
    enterText(0x101103, QStringLiteral("750"));
    clickWrite();

    QVERIFY(waitForState(Failed));
    QVERIFY2(overlayText().startsWith(QStringLiteral("Could not update vehicle parameters: ")), qPrintable(overlayText()));
    screenshot(QStringLiteral("orvo3-failed"));
    QVERIFY(closeOverlay());
    QVERIFY2(!shownStates().contains(Succeeded), "a refused write showed success");
}

void ParameterWriteFlowTest::connectionEndingDuringTheWriteFails()
{
    SimEcuProcess peer;
    QVERIFY(connectOrvo3(peer));
    // The unit answers the block late: the connection ends while it is written.
    peer.command({{"cmd", "rule"}, {"service", 0x2E}, {"did", 0x1050}, {"action", "delay"}, {"delay_ms", 8000}});
    QVERIFY(peer.sync());
    writeWorkingSpeed(peer);
    // A failed check inside writeWorkingSpeed() leaves only that helper. Without this test the
    // code below would go on with a write that never started.
    if (QTest::currentTestFailed())
        return;
    // Writing has been shown long enough that a success would show at once.
    const auto since = window()->property("history").toList().constLast().toMap().value(QStringLiteral("time")).toLongLong();
    // 2600 ms is past the 2500 ms a state is shown at least, and well short of the 8000 ms the
    // unit waits with its answer. The link thus ends while the write is still open, and nothing
    // but the missing answer holds back a success.
    QTRY_VERIFY_WITH_TIMEOUT(QDateTime::currentMSecsSinceEpoch() - since > 2600, WaitMs);
    client()->stopClient();

    QVERIFY(waitForState(Failed));
    QVERIFY2(overlayText().startsWith(QStringLiteral("Could not update vehicle parameters: ")), qPrintable(overlayText()));
    screenshot(QStringLiteral("connection-ended-failed"));
    QVERIFY(closeOverlay());
    QVERIFY2(!shownStates().contains(Succeeded), "a write cut short showed success");
}

// The working speed from 700 to 750, as the user writes it, until the unit is sent the block.
void ParameterWriteFlowTest::writeWorkingSpeed(SimEcuProcess &peer)
{
    showParameters({numberParameter(0x101103, QStringLiteral("Working speed"))});
    QTRY_COMPARE(fieldText(0x101103), QStringLiteral("700"));
    enterText(0x101103, QStringLiteral("750"));
    clickWrite();
    // Both waits are needed: the overlay can show Writing before the block is on its way, and the
    // callers want to interrupt a block the unit has already been sent.
    QVERIFY(waitForState(Writing));
    QTRY_VERIFY_WITH_TIMEOUT(requests(peer).contains(QStringLiteral("2e1050")), WaitMs);
}

// The stand-in back on its port, after it was ended.
bool ParameterWriteFlowTest::restartService()
{
    // The port is remembered before stopping, because the base address given to the program in
    // initTestCase() contains it. On another port the program would no longer reach the service.
    const auto port = m_service.port();
    m_service.stop();
    if (!m_service.start({QStringLiteral("--port"), QString::number(port)}) || m_service.port() != port)
        return false;
    // The new process is given the account again, so that the profile set in init() can sign in.
    m_service.command(account(CustomerId, Password, QStringLiteral("service")));
    return m_service.sync();
}

bool ParameterWriteFlowTest::waitForDialog(QQuickItem *dialog, bool shown) const
{
    // Shown means enabled and fully opaque, so that a click on a button takes effect; gone means
    // no longer visible. The dialog must not be null.
    return QTest::qWaitFor([dialog, shown] {
        return shown ? dialog->isEnabled() && dialog->property("opacity").toReal() == 1.0 : !dialog->isVisible();
    }, WaitMs);
}

// The web service ends while it holds the submission: the unit is written all the same,
// and the success says that the request for approval waits, and why.
void ParameterWriteFlowTest::serviceEndingDuringTheUploadSaysTheApprovalWaits()
{
    SimEcuProcess peer;
    QVERIFY(connectOrvo3(peer));
    // The request is accepted but left without an answer, which keeps the overlay in Verifying
    // until the service is ended.
    m_service.command({{"cmd", "rule"}, {"path", ParameterApi}, {"stall", true}});
    QVERIFY(m_service.sync());
    showParameters({numberParameter(0x101103, QStringLiteral("Working speed"))});
    QTRY_COMPARE(fieldText(0x101103), QStringLiteral("700"));
    enterText(0x101103, QStringLiteral("750"));
    clickWrite();
    QVERIFY(waitForState(Verifying));
    // Tells whether the submission has arrived. Ending the service earlier would make connecting
    // fail instead of breaking off a connection, and the message would name another cause.
    const auto submitted = [this] {
        const auto requests = m_service.requests();
        return std::any_of(requests.cbegin(), requests.cend(),
                           [](const QJsonObject &request) { return request.value("path").toString() == ParameterApi; });
    };
    // The event loop turns meanwhile: it sends the submission.
    QTRY_VERIFY_WITH_TIMEOUT(submitted(), WaitMs);
    m_service.stop();

    QVERIFY(waitForState(Succeeded));
    // The cause is named: the connection broke off (Qt sends nothing again on its own).
    const auto text = overlayText();
    // Beginning and end are compared separately, because the part between them names the server,
    // which is not the same in every run.
    QVERIFY2(text.startsWith(QStringLiteral("Your parameters have been written to the control unit.\nThe parameter "
                                            "changes could not be sent to VALKORN for approval. The connection to ")),
             qPrintable(text));
    QVERIFY2(text.endsWith(QStringLiteral(" broke off. Check the network connection and try again.\nThe request for "
                                          "approval waits in the queue and is sent as soon as VALKORN takes it.")),
             qPrintable(text));
    screenshot(QStringLiteral("orvo3-succeeded-approval-queued"));
    // The block has reached the unit although no approval came back: a lost service delays the
    // approval, not the write.
    QVERIFY(requests(peer).contains(QStringLiteral("2e105001")));
    QVERIFY(closeOverlay());
    // The tests that follow use the same service, so it has to run again before this one ends.
    QVERIFY(restartService());
}

void ParameterWriteFlowTest::unfinishedWriteIsOfferedAtTheNextConnection_data()
{
    QTest::addColumn<bool>("finish");
    QTest::newRow("finished") << true;
    QTest::newRow("dropped") << false;
}

// The link goes while the unit holds the block write unanswered: the failure says that the
// change stays recorded, and the next connection offers to finish or drop it.
void ParameterWriteFlowTest::unfinishedWriteIsOfferedAtTheNextConnection()
{
    QFETCH(bool, finish);
    SimEcuProcess peer;
    QVERIFY(connectOrvo3(peer));
    // The unit stays silent on this write for good, so ending the link leaves it open whether the
    // value arrived. That is what makes the change an unfinished one.
    peer.command({{"cmd", "rule"}, {"service", 0x2E}, {"did", 0x1050}, {"action", "silence"}});
    QVERIFY(peer.sync());
    writeWorkingSpeed(peer);
    if (QTest::currentTestFailed())
        return;
    client()->stopClient();
    QVERIFY(waitForState(Failed));
    // The plan's own account follows the lost link's once the write in flight is given up.
    QTRY_VERIFY2_WITH_TIMEOUT(overlayText().endsWith(QStringLiteral("\nThe change stays recorded: at the next connection "
                                                                    "of this control unit it can be finished or dropped.")),
                              qPrintable(overlayText()), WaitMs);
    if (finish)
        screenshot(QStringLiteral("write-cut-short-kept"));
    QVERIFY(closeOverlay());
    // Connecting again is possible only once the client is back in its initial state.
    QVERIFY(DtsClientTesting::waitForState(DtsClient::StateInitial, LinkTimeoutMs));

    // The unit keeps running over both connections. With the rule still in force, finishing the
    // change would meet the same silence.
    peer.command({{"cmd", "clear-rules"}});
    QVERIFY(peer.sync());
    const auto dialog = child("unfinishedWrite");
    QVERIFY(dialog);
    QVERIFY(connectAndRead(canUnit(m_canChannel)));
    QVERIFY(waitForDialog(dialog, true));
    QCOMPARE(dialog->property("title").toString(), QStringLiteral("Parameter change not finished"));
    // The unit never got the value that VALKORN approved: the dialog says so, and what a drop
    // tells VALKORN.
    const auto message = dialog->property("message").toString();
    // The dialog says "Idle speed" for the entry, not the title "Working speed" this test gave its
    // own parameter, so the name does not come from the editor. The old value 700 and the new 750
    // do come from the interrupted write.
    QVERIFY2(message.contains(QStringLiteral("\n\n• Idle speed: 700\u00a01/min → 750\u00a01/min (the control unit holds "
                                             "the old value)\n\nThe control unit holds none of the changed values.\n"
                                             "VALKORN has approved values that the control unit does not hold: Idle speed."
                                             "\n\nDropped, VALKORN is told the values the control unit holds.\n"
                                             "Finish it now (it is sent for approval and written again), or drop it?")),
             qPrintable(message));
    if (finish)
        screenshot(QStringLiteral("unfinished-write-offered"));
    // Unit log and history still hold the first attempt. The old 2e1050 would make the check after
    // a drop fail and would let the one after finishing pass without a new write.
    peer.clearEvents();
    window()->setProperty("history", QVariantList{});

    if (!finish) {
        // Forgets the submission of the first attempt, so that what is found below was sent
        // because of the drop.
        m_service.clearEvents();
        click(dialogButton(QStringLiteral("Drop"), dialog));
        QVERIFY(waitForDialog(dialog, false));
        QTRY_VERIFY(Service::get()->unfinishedWrites().isEmpty());
        QCOMPARE(overlayState(), Idle);
        // Dropping changes nothing in the unit: no block is written, and the overlay stays at
        // Idle.
        QVERIFY(!requests(peer).contains(QStringLiteral("2e1050")));
        // VALKORN learns that the unit kept its idle speed (700): the queue sends it, after
        // whatever else it held. The event loop turns meanwhile, which sends it.
        const auto told = [this] {
            const auto requests = m_service.requests();
            return std::any_of(requests.cbegin(), requests.cend(), [](const QJsonObject &request) {
                // "Arw=" is base64 for the bytes 02 BC, which is 2 * 256 + 188 = 700. The approved
                // 750 would be 02 EE, written "Au4=", so the check tells the kept value from the
                // changed one.
                return request.value("path").toString() == ParameterApi
                        && request.value("body").toString().contains(QStringLiteral("\"data\": \"Arw=\""));
            });
        };
        QTRY_VERIFY_WITH_TIMEOUT(told(), WaitMs);
        return;
    }
    click(dialogButton(QStringLiteral("Finish"), dialog));
    QVERIFY(waitForDialog(dialog, false));
    QVERIFY(waitForState(Succeeded));
    QVERIFY(waitForState(Idle));
    // The same states as for a new write: finishing passes through the approval again before the
    // unit is written.
    QCOMPARE(shownStates(), (QList<int>{Verifying, Writing, Succeeded, Idle}));
    QVERIFY(requests(peer).contains(QStringLiteral("2e105001")));
    QTRY_COMPARE_WITH_TIMEOUT(client()->dataModel()->entry(static_cast<OrvoControl::Protocol::EntryId::Value>(0x101103)).variant().toInt(),
                              750, WaitMs);
    QVERIFY(Service::get()->unfinishedWrites().isEmpty());
}

// An Orvo2 unit that does not answer for the changed value: the offer says so, and a drop,
// which could leave VALKORN without a value the unit holds, is asked about first.
void ParameterWriteFlowTest::unfinishedWriteTheUnitCannotTellAsksBeforeDropping()
{
    SimEcuProcess peer;
    QVERIFY(connectOrvo2(peer));
    // The rule names identifier 0x504 and the parameter entry 0x50400; its write shows up in the
    // log as 2e0504.
    peer.command({{"cmd", "rule"}, {"service", 0x2E}, {"did", 0x504}, {"action", "silence"}});
    QVERIFY(peer.sync());
    showParameters({numberParameter(0x50400, QStringLiteral("Tipping speed"))});
    // Typed without waiting for a value first, because none is expected from the unit for this
    // entry. The offer below accordingly says "not recorded" for the old value.
    enterText(0x50400, QStringLiteral("1500"));
    clickWrite();
    QVERIFY(waitForState(Writing));
    QTRY_VERIFY_WITH_TIMEOUT(requests(peer).contains(QStringLiteral("2e0504")), WaitMs);
    // Kept before the link ends, because the terminal's name is known only inside connectOrvo2()
    // and the second connection must go to the same unit.
    const auto device = client()->device();
    client()->stopClient();
    QVERIFY(waitForState(Failed));
    QVERIFY(closeOverlay());
    QVERIFY(DtsClientTesting::waitForState(DtsClient::StateInitial, LinkTimeoutMs));

    peer.command({{"cmd", "clear-rules"}});
    QVERIFY(peer.sync());
    const auto dialog = child("unfinishedWrite");
    QVERIFY(connectAndRead(device));
    QVERIFY(waitForDialog(dialog, true));
    const auto message = [dialog] { return dialog->property("message").toString(); };
    // This window's own parameter is none of the vehicle model's: the offer names it by its entry.
    QVERIFY2(message().contains(QStringLiteral("\n\n• 0x50400: not recorded → ")) && message().contains(
                     QStringLiteral(" (not read from the control unit)\n\nVALKORN has approved it.\n\n")),
             qPrintable(message()));
    QTRY_VERIFY(dialogButton(QStringLiteral("Drop"), dialog));
    click(dialogButton(QStringLiteral("Drop"), dialog));
    // The first click on Drop only changes the message to a question. The check after it proves
    // that the change is still recorded at this point.
    QTRY_VERIFY2(message().endsWith(QStringLiteral("Dropped, the change leaves VALKORN without the values the control "
                                                   "unit may hold of it.\n\nDrop it all the same?")),
                 qPrintable(message()));
    QVERIFY(!Service::get()->unfinishedWrites().isEmpty());
    screenshot(QStringLiteral("unfinished-write-drop-asked"));
    // Looked up anew, since the button now carries another text and the dialog may have laid out
    // its buttons again.
    QTRY_VERIFY(dialogButton(QStringLiteral("Drop all the same"), dialog));
    click(dialogButton(QStringLiteral("Drop all the same"), dialog));
    QVERIFY(waitForDialog(dialog, false));
    QTRY_VERIFY(Service::get()->unfinishedWrites().isEmpty());
}

void ParameterWriteFlowTest::orvo2WithoutChangesWritesNothing()
{
    SimEcuProcess peer;
    QVERIFY(connectOrvo2(peer));
    showParameters({equipmentIdParameter()});
    QTRY_COMPARE(fieldText(OrvoControl::Protocol::EntryId::ConfigGetEquipmentId),
                 QStringLiteral("orvo2 sim"));
    // The button can be clicked without any change; it is the write itself that finds nothing to
    // do.
    clickWrite();

    // The snack is the window's only toast here; the screenshot shows its text.
    QTRY_VERIFY(window()->property("hasToasts").toBool());
    screenshot(QStringLiteral("orvo2-nothing-to-do"));
    QCOMPARE(overlayState(), Idle);
    // An empty history proves that the overlay did not even appear briefly, which looking at the
    // present state alone would miss.
    QVERIFY(shownStates().isEmpty());
    QVERIFY(!requests(peer).contains(QStringLiteral("2e")));
}

void ParameterWriteFlowTest::equipmentIdChangeAsksAndReconnects()
{
    const auto equipmentId = OrvoControl::Protocol::EntryId::ConfigGetEquipmentId;
    SimEcuProcess peer;
    QVERIFY(connectOrvo2(peer));
    showParameters({equipmentIdParameter()});
    QTRY_COMPARE(fieldText(equipmentId), QStringLiteral("orvo2 sim"));
    const auto dialog = child("vehicleTypeWarning");

    // Cancelling puts the old id back.
    enterText(equipmentId, QStringLiteral("EQ-4711"));
    // Return in the editor has opened the dialog. The write starts only after the user has agreed
    // there.
    QTRY_VERIFY(dialog->isEnabled() && dialog->property("opacity").toReal() == 1.0);
    QCOMPARE(dialog->property("title").toString(), QStringLiteral("Change Equipment id"));
    screenshot(QStringLiteral("vehicle-type-warning"));
    click(dialogButton(QStringLiteral("Cancel")));
    QTRY_VERIFY(!dialog->isVisible());
    // The editor shows the unit's id again, so the same change can be entered a second time below.
    QCOMPARE(fieldText(equipmentId), QStringLiteral("orvo2 sim"));

    enterText(equipmentId, QStringLiteral("EQ-4711"));
    QTRY_VERIFY(dialog->isEnabled() && dialog->property("opacity").toReal() == 1.0);
    click(dialogButton(QStringLiteral("Change Equipment id")));
    QVERIFY(waitForState(Writing));
    screenshot(QStringLiteral("equipment-id-writing"));
    QVERIFY(waitForState(Succeeded));
    screenshot(QStringLiteral("equipment-id-succeeded"));
    // Back at Idle the program lets the connection go, so that it connects anew.
    QVERIFY(waitForState(Idle));
    // Nothing in this test stops the client, so reaching the initial state shows that the program
    // itself ended the link.
    QVERIFY(DtsClientTesting::waitForState(DtsClient::StateInitial, LinkTimeoutMs));

    const auto written = requests(peer);
    // The text is compared as hex: EQ-4711 becomes 45512d34373131, directly after the identifier.
    // Only the beginning is searched for, so fill characters after the id do not matter.
    QVERIFY2(written.contains(QStringLiteral("2e050c") + QString::fromLatin1(QByteArray("EQ-4711").toHex())), qPrintable(written));
    QVERIFY2(!written.contains(QStringLiteral("2e050a")), "the number plate the unit holds was overwritten");
}

// An Orvo2 unit has no body type to reset: its two identity texts get the placeholders.
void ParameterWriteFlowTest::emptyEquipmentIdResetsTheUnit()
{
    const auto equipmentId = OrvoControl::Protocol::EntryId::ConfigGetEquipmentId;
    SimEcuProcess peer;
    QVERIFY(connectOrvo2(peer));
    showParameters({equipmentIdParameter()});
    QTRY_COMPARE(fieldText(equipmentId), QStringLiteral("orvo2 sim"));
    const auto dialog = child("vehicleTypeWarning");

    // An empty id is a request to reset and not a change to an empty text, so the same dialog
    // appears with another title, message and button.
    enterText(equipmentId, QString{});
    QTRY_VERIFY(dialog->isEnabled() && dialog->property("opacity").toReal() == 1.0);
    QCOMPARE(dialog->property("title").toString(), QStringLiteral("Reset to factory settings"));
    QVERIFY(dialog->property("message").toString().startsWith(
            QStringLiteral("Ready to reset the attached control unit to its factory settings?<br><br>")));
    screenshot(QStringLiteral("vehicle-type-reset"));
    click(dialogButton(QStringLiteral("Reset")));
    QVERIFY(waitForState(Succeeded));
    QVERIFY(waitForState(Idle));
    QVERIFY(DtsClientTesting::waitForState(DtsClient::StateInitial, LinkTimeoutMs));

    QStringList writes;
    for (const auto &request : requests(peer).split(QLatin1Char(' '))) {
        // Six hex digits are the service byte and the two bytes of the identifier, so 2e050c
        // followed by any data is reduced to 2e050c.
        if (request.startsWith(QLatin1String("2e")))
            writes.append(request.left(6));
    }
    // Compares the whole list, so an additional write, a missing one or another order fails the
    // test.
    QCOMPARE(writes, (QStringList{"2e050c", "2e050a", "2e0900"}));
    const auto written = requests(peer);
    // The equipment id gets a placeholder text rather than being left empty. The number plate is
    // overwritten here too, whereas a mere change of the id must leave it alone.
    QVERIFY(written.contains(QStringLiteral("2e050c") + QString::fromLatin1(QByteArray("EQUIPMENT_ID").toHex())));
    QVERIFY(written.contains(QStringLiteral("2e050a") + QString::fromLatin1(QByteArray("NUMBER_PLATE").toHex())));
}

void ParameterWriteFlowTest::uncouplingThatDoesNotFinishFails()
{
    const auto uncoupling = child("uncouplingOverlay");
    // The state is set by hand with no unit connected, so nothing can report the uncoupling as
    // finished and the overlay has to give up by itself.
    QVERIFY(QQmlProperty::write(uncoupling, QStringLiteral("state"), int{Uncoupling}));
    QTRY_COMPARE(uncoupling->property("opacity").toReal(), 1.0);
    QCOMPARE(uncoupling->property("text").toString(), QStringLiteral("Uncoupling remote control."));
    // A small threshold is enough to show that the progress moves; waiting for more would bring
    // the screenshot closer to the failure.
    QTRY_VERIFY(uncoupling->property("progress").toReal() > 0.05);
    screenshot(QStringLiteral("uncoupling"));

    // Gets the long limit, because the overlay leaves this state only after its own waiting time
    // has run out.
    QTRY_COMPARE_WITH_TIMEOUT(QQmlProperty::read(uncoupling, QStringLiteral("state")).toInt(), int{UncouplingFailed}, WaitMs);
    QCOMPARE(uncoupling->property("text").toString(), QStringLiteral("Uncoupling the remote control failed."));
    // Outside its running state the overlay reports -1 here rather than the last value reached, so
    // a failure does not keep a half-filled progress.
    QCOMPARE(uncoupling->property("progress").toReal(), -1.0);
    QTRY_COMPARE(uncoupling->property("opacity").toReal(), 1.0);
    screenshot(QStringLiteral("uncoupling-failed"));
    click(uncoupling->property("panel").value<QQuickItem *>());
    QTRY_COMPARE(QQmlProperty::read(uncoupling, QStringLiteral("state")).toInt(), int{UncouplingIdle});

    // Success is set directly as well, after the overlay has returned to its idle state, so its
    // text and its closing at a click are checked without a real uncoupling.
    QVERIFY(QQmlProperty::write(uncoupling, QStringLiteral("state"), int{UncouplingFinished}));
    QTRY_COMPARE(uncoupling->property("opacity").toReal(), 1.0);
    QVERIFY(uncoupling->property("text").toString().startsWith(QStringLiteral("Uncoupling remote control succeeded.")));
    screenshot(QStringLiteral("uncoupling-finished"));
    click(uncoupling->property("panel").value<QQuickItem *>());
    QTRY_COMPARE(QQmlProperty::read(uncoupling, QStringLiteral("state")).toInt(), int{UncouplingIdle});
}

QMLWARNINGS_TEST_MAIN(ParameterWriteFlowTest)
#include "tst_parameterwriteflow.moc"
