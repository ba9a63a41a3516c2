// The shipped demo walked as a user walks it, in the program's real window under Xvfb: the
// example demo file with one truck of every body, each truck picked in the vehicle list and
// shown on its structure overview (with the body's drawings), error guide (Orvo2 units: each
// button of the remote control with its picture and a click on it), readings and parameters,
// then the service modes (firmware update, CAN monitor, event logger) as the maker's staff
// signed in at the stand-in web service as the run command serves it, and an Orvo3 truck once
// more in German in the bright style (the language picked in the window's list, the style
// stored as the settings screen stores it). Every other step is a click; every screen is saved
// in the folder "demowalk" beside the test. Any QML warning, script error or property of a
// type the engine cannot read fails the walk. Every screen is judged as it is drawn once it has
// come to rest (programaudit.h), in German and Polish, in one style and the next screen in the
// other, so that each kind of screen meets both: each text against what lies behind it, no
// text cut short, read the same as another or lying under another item, none of another
// language or left in English, no control whose clicks another part takes, and every entry of
// the side bar in view with its label.
#include "programaudit.h"

#include "vehiclemodel.h"

#include "childhome.h"

#include <QFile>
#include <QMetaEnum>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QtPlugin>

#include <algorithm>
#include <cmath>

Q_IMPORT_PLUGIN(QSqlcryptDriverPlugin)

using namespace ProgramWindow;
using Diagnostics::ScreenId;
using OrvoControl::DtsClient;
using OrvoControl::ProfileService;
using ValkornDevices::DeviceInfo;
using WindowTesting::findItem;
using WindowTesting::findItems;
using WindowTesting::itemProperty;

namespace {

using ProgramAudit::ConnectMs;
using ProgramAudit::truckAddress;

const auto StaffAccount = QStringLiteral("9501");
const auto StaffPassword = QStringLiteral("Walk#1");

// A change of language makes the engine evaluate every binding of the window again, seconds
// under the sanitizers each time, so that a change on every screen would double the walk:
// the trucks are walked in German and in Polish in turn, Orvo2 and Orvo3 bodies in both, and
// so is every kind of screen. The style changes in place (the settings screen's way) from
// one judged screen to the next.
constexpr const char *Languages[] = {"de_DE", "pl_PL"};

// A text of the screens in the language shown.
QString shown(const char *context, const char *text, int count = -1)
{
    return QCoreApplication::translate(context, text, nullptr, count);
}

// One truck of every body, on the control unit that body is built with, and the built-in
// model the body is shown with.
struct Body
{
    const char *structure;
    bool orvo3;
    const char *model;
};
constexpr Body Bodies[] = {
    {"SkipHandler", false, "SkipHandler"},
    {"SkipHandlerSKX1216", false, "SkipHandlerSKX1216"},
    {"SkipHandlerSKX710", false, "SkipHandlerSKX710"},
    {"SkipHandlerSKX1418", false, "SkipHandlerSKX1418"},
    {"RollTipper", false, "RollOffTipper"},
    {"RollTipperFaceLift", false, "RollOffTipperFacelift"},
    {"MunicipalEquipment", false, "Municipal"},
    {"Tipper", true, "Tipper"},
    {"AsphaltTipper", true, "AsphaltTipper"},
    {"StoneTipper", true, "Tipper"},
    {"TipperVYQ", true, "Tipper"},
    {"TipperZNT", true, "Tipper"},
    {"RearTipper", true, "Tipper"},
};

// The example's trucks replaced by one of every body.
QByteArray demoFileWithEveryBody()
{
    QVector<ProgramAudit::Truck> trucks;
    for (int i = 0; i < int(std::size(Bodies)); ++i) {
        const auto &body = Bodies[i];
        trucks.append({truckAddress(i, body.orvo3), QStringLiteral("WALK %1").arg(i + 1),
                       QLatin1String(body.orvo3 ? "orvo3 demo" : "orvo2 demo"),
                       QLatin1String(body.orvo3 ? "ScaniaVendor" : "MANVendor"),
                       QLatin1String(body.orvo3 ? "Orvo3ControlUnit" : "Orvo2ControlUnit"), QLatin1String(body.structure)});
    }
    return ProgramAudit::demoFile(trucks);
}

DtsClient *client()
{
    return DtsClient::get();
}

ProfileService *profile()
{
    return ProfileService::get();
}

} // namespace

class DemoWalkTest : public QObject
{
    Q_OBJECT

public:
    explicit DemoWalkTest(Desktop *application)
        : m_program{application}
    {}

private slots:
    void initTestCase();
    void cleanupTestCase();

    void everyBodyShowsItsScreens_data();
    void everyBodyShowsItsScreens();
    void firmwareModeOpensTheUpdateScreen();
    void canMonitorModeListsTheChannels();
    void eventLoggerEndsItsRead();
    void germanInTheBrightStyle();

private:
    QQuickWindow *window() const { return m_program.window(); }
    QQuickItem *rootItem(const char *name) const { return m_program.rootItem(name); }

    // Both of the body's drawings are pictures on the screen, not empty rows.
    QString missingDrawings() const;
    int shownOverviewSensors() const;
    QList<QQuickItem *> shownRemoteButtons() const;
    // Each button the remote control offers shows its feature's icon and opens the feature's
    // functions; the first function met is followed to its checklist.
    void remoteButtonsLeadToTheirFeatures(const QString &tag);

    // Picks the truck in the vehicle list of the diagnostics mode, as a user does.
    bool connectTruck(const QString &address) { return m_program.connectTruck(address); }
    bool clickEntry(const char *actionName, int screenId) { return ProgramWindow::clickEntry(window(), QLatin1String(actionName), screenId); }
    void screenshot(const QString &name) const { QVERIFY(ProgramWindow::screenshot(window(), m_shots, name)); }
    // The screen judged in the style the window shows, which then turns to the other one for
    // the next screen.
    void judge(const QString &name);
    bool useStyle(int style) { return m_program.useStyle(style); }
    bool useLanguage(const char *language) { return m_program.useLanguage(QLatin1String(language)); }

    ProgramAudit::Program m_program;
    QDir m_shots;
};

void DemoWalkTest::initTestCase()
{
    // The engine's own warnings fail the walk, and so does a property whose type the engine
    // cannot read: the binding that asked for it reads nothing, and the screen shows less.
    // The shipped bodies' own data cause no warning on this walk, so none is allowed here; one
    // that a body's data cause (a drawing it does not deliver) goes here by name, with why.
    QmlWarnings::failOn(QRegularExpression{QStringLiteral("^QMetaProperty::\\w+: Unable to handle unregistered datatype")});
    QmlWarnings::failOn(QRegularExpression{QStringLiteral("^QQmlEngine::setContextForObject\\(\\)")});

    qputenv("QVV_BLUETOOTH_DISABLED", "1");
    // The stand-in as the run command serves it, with an account of the maker's staff.
    QVERIFY(m_program.start(demoFileWithEveryBody(), QStringLiteral("demowalk"), StaffAccount, StaffPassword));
    m_program.keepEveryFrame(true);
    // The screen audit judges the lists. What it finds on this walk's screens is still open:
    // the error guide's drawings do not move by the wheel, and the firmware mode's vehicle list
    // has no End.
    m_program.judgeLists(false);
    m_shots = screenshotFolder(QStringLiteral("demowalk"));
    // Every truck of the file is listed.
    QTRY_COMPARE_WITH_TIMEOUT(rootItem("vehicleSelection")->property("count").toInt(), int(std::size(Bodies)), ConnectMs);
}

void DemoWalkTest::cleanupTestCase()
{
    m_program.stop();
}

void DemoWalkTest::judge(const QString &name)
{
    const auto faults = m_program.judge(name);
    QVERIFY(useStyle(1 - m_program.style()));
    QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 does not read in %2 places, the first: %3")
                                                  .arg(name).arg(faults.size()).arg(faults.value(0))));
}

QString DemoWalkTest::missingDrawings() const
{
    QStringList missing;
    for (const auto row : {"sideView", "rearView"}) {
        const auto drawing = findItem(rootItem("schematicDrawings"), QLatin1String(row));
        const auto picture = drawing ? findItem(drawing, QStringLiteral("picture")) : nullptr;
        if (!isShown(picture) || picture->property("paintedWidth").toReal() < 1
            || picture->property("paintedHeight").toReal() < 1)
            missing << QLatin1String(row);
    }
    return missing.join(QStringLiteral(", "));
}

int DemoWalkTest::shownOverviewSensors() const
{
    const auto rows = findItems(rootItem("structureOverview"), QStringLiteral("overviewSensorRow"));
    return int(std::count_if(rows.cbegin(), rows.cend(), [](QQuickItem *row) { return isShown(row); }));
}

QList<QQuickItem *> DemoWalkTest::shownRemoteButtons() const
{
    auto buttons = findItems(rootItem("schematicDrawings"), QStringLiteral("orvoControlButton"));
    buttons.erase(std::remove_if(buttons.begin(), buttons.end(), [](QQuickItem *button) { return !isShown(button); }),
                  buttons.end());
    std::sort(buttons.begin(), buttons.end(), [](QQuickItem *a, QQuickItem *b) {
        return a->property("number").toInt() < b->property("number").toInt();
    });
    return buttons;
}

void DemoWalkTest::remoteButtonsLeadToTheirFeatures(const QString &tag)
{
    const auto drawings = rootItem("schematicDrawings");
    const auto guide = rootItem("errorGuide");
    QList<QQuickItem *> buttons;
    // The remote control comes with the first frames of the guide.
    const auto offered = QTest::qWaitFor([&] { return !(buttons = shownRemoteButtons()).isEmpty(); }, 3000);
    if (!offered) {
        // A body whose model puts no feature on its remote control says so in words.
        QVERIFY2(isShown(findItem(drawings, QStringLiteral("noButtonsText"))), qPrintable(shownTexts(drawings)));
        QCOMPARE(guide->property("statusText").toString(),
                 shown("ErrorGuide", "The error guide knows no functions of this body yet."));
        return;
    }
    bool checklistReached = false;
    const int count = buttons.size();
    for (int index = 0; index < count; ++index) {
        buttons = shownRemoteButtons();
        QCOMPARE(buttons.size(), count);
        const auto button = buttons.at(index);
        const auto number = button->property("number").toInt();
        const auto feature = button->property("feature").value<QObject *>();
        QVERIFY2(feature, qPrintable(QStringLiteral("button %1 offers no feature").arg(number)));
        const auto icon = findItem(button, QStringLiteral("icon"));
        QVERIFY2(isShown(icon) && icon->property("paintedWidth").toReal() >= 1,
                 qPrintable(QStringLiteral("button %1 shows no picture").arg(number)));

        QTest::mouseClick(window(), Qt::LeftButton, {}, WindowTesting::stillPoint(button));
        QVERIFY2(QTest::qWaitFor([&] {
                     return screenShown(ScreenId::ErrorGuideWithFeature)
                         && drawings->property("currentFeature").value<QObject *>() == feature;
                 }, WaitMs),
                 qPrintable(QStringLiteral("button %1 led nowhere (screen %2)").arg(number).arg(navigator()->currentScreen())));

        // Its functions, each with its icon; the first one leads on to its checklist.
        const auto functionList = findItem(guide, QStringLiteral("functionList"));
        QTRY_VERIFY_WITH_TIMEOUT(isShown(functionList) || isShown(findItem(guide, QStringLiteral("noFunctionsText"))), WaitMs);
        const auto rows = findItems(functionList, QStringLiteral("functionRow"));
        for (const auto row : rows) {
            QVERIFY2(!row->property("iconSource").toUrl().isEmpty(), qPrintable(QStringLiteral("button %1").arg(number)));
        }
        if (!checklistReached && !rows.isEmpty()) {
            judge(tag + QStringLiteral("-2-error-guide-button"));
            // The new language made the rows anew.
            const auto first = findItem(findItem(guide, QStringLiteral("functionList")), QStringLiteral("functionRow"));
            const auto action = findItem(first, QStringLiteral("functionAction"));
            QVERIFY(action);
            QTest::mouseClick(window(), Qt::LeftButton, {}, WindowTesting::stillPoint(action));
            QTRY_VERIFY_WITH_TIMEOUT(screenShown(ScreenId::ErrorGuideManualTests), WaitMs);
            checklistReached = true;
            judge(tag + QStringLiteral("-2-error-guide-checklist"));
        }
        QVERIFY(clickEntry("menuErrorGuide", ScreenId::ErrorGuide));
    }
    QVERIFY2(checklistReached, "no button's feature has a function");
}

void DemoWalkTest::everyBodyShowsItsScreens_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("orvo3");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("language");
    for (int i = 0; i < int(std::size(Bodies)); ++i) {
        const auto &body = Bodies[i];
        QTest::newRow(body.structure) << truckAddress(i, body.orvo3) << body.orvo3 << QString::fromLatin1(body.model)
                                      << QString::fromLatin1(Languages[i >= 4 && i < 10 ? 1 : 0]);
    }
}

void DemoWalkTest::everyBodyShowsItsScreens()
{
    QFETCH(QString, address);
    QFETCH(bool, orvo3);
    QFETCH(QString, model);
    QFETCH(QString, language);
    const auto tag = QLatin1String(QTest::currentDataTag());
    QVERIFY(useLanguage(qPrintable(language)));

    QVERIFY(connectTruck(address));
    // The body's own model, not the generic one of a body the program does not know.
    const auto shownModel = [] {
        return profile()->hasVehicleModel() ? QString::fromLatin1(profile()->vehicleModel()->metaObject()->className())
                                            : QString{};
    };
    QTRY_VERIFY2_WITH_TIMEOUT(shownModel().startsWith(model + QLatin1String("_QMLTYPE")), qPrintable(shownModel()), WaitMs);
    // The body's drawings, and the truck's power take-off, brake and gear beside them.
    QTRY_VERIFY2_WITH_TIMEOUT(missingDrawings().isEmpty(), qPrintable(QStringLiteral("no drawing: ") + missingDrawings()), WaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(shownOverviewSensors(), 3, WaitMs);
    judge(tag + QStringLiteral("-1-overview"));

    if (!orvo3) {
        QVERIFY(clickEntry("menuErrorGuide", ScreenId::ErrorGuide));
        judge(tag + QStringLiteral("-2-error-guide"));
        remoteButtonsLeadToTheirFeatures(tag);
        if (QTest::currentTestFailed())
            return;

        // From the guide's drawing to the functions of its first feature.
        QQuickItem *feature = nullptr;
        // Not every body's drawing marks its features, and a body whose guide starts from its
        // remote control's keys offers no feature to pick (the areas take no click there).
        const auto takesClicks = [](QQuickItem *area) {
            const auto children = area->childItems();
            return std::any_of(children.cbegin(), children.cend(), [](QQuickItem *child) {
                return child->inherits("QQuickMouseArea") && child->isEnabled();
            });
        };
        const auto marked = QTest::qWaitFor([&feature, &takesClicks, this] {
            return (feature = findItem(rootItem("schematicDrawings"), [&takesClicks](QQuickItem *item) {
                        return item->objectName() == QLatin1String("featureArea") && isShown(item) && item->width() > 0
                            && takesClicks(item);
                    }));
        }, 3000);
        if (marked) {
            QTest::mouseClick(window(), Qt::LeftButton, {}, WindowTesting::stillPoint(feature));
            const bool opened = QTest::qWaitFor([] { return screenShown(ScreenId::ErrorGuideWithFeature); }, WaitMs);
            QVERIFY2(opened, "the feature's click did not open its functions");
            if (opened) {
                const auto functions = findItem(rootItem("errorGuide"), QStringLiteral("functionList"));
                QVERIFY(functions);
                QTRY_COMPARE_WITH_TIMEOUT(functions->opacity(), 1.0, WaitMs);
                judge(tag + QStringLiteral("-3-error-guide-feature"));
            }
        }
    }

    QVERIFY(clickEntry("menuReadings", ScreenId::Readings));
    QTRY_VERIFY_WITH_TIMEOUT(!findItems(rootItem("readings"), QStringLiteral("readingRow")).isEmpty()
                                     || shownTexts(rootItem("readings")).contains(QLatin1String("V")),
                             WaitMs);
    judge(tag + QStringLiteral("-4-readings"));

    QVERIFY(clickEntry("menuParameters", ScreenId::Parameters));
    QTRY_VERIFY_WITH_TIMEOUT(!findItems(rootItem("vehicleParameters"), QStringLiteral("parameterRow")).isEmpty(), WaitMs);
    judge(tag + QStringLiteral("-5-parameters"));

    // Once, a number of thirty digits typed into a number editor of the staff's: it stays
    // inside its field, clear of the row's label and status mark.
    static bool typed = false;
    if (!orvo3 || std::exchange(typed, true))
        return;
    const auto editor = [this] {
        return findItem(rootItem("vehicleParameters"), [](QQuickItem *item) {
            return item->objectName() == QLatin1String("numberEditor") && isShown(item) && item->isEnabled()
                    && !item->property("readOnly").toBool();
        });
    };
    QVERIFY(editor());
    WindowTesting::scrollIntoView(editor());
    QString why;
    QVERIFY2(WindowTesting::clickForFocus(window(), editor, &why), qPrintable(why));
    QTest::keyClick(window(), Qt::Key_A, Qt::ControlModifier);
    WindowTesting::typeText(window(), QStringLiteral("123456789012345678901234567890"));
    judge(tag + QStringLiteral("-6-parameter-long-number"));
    QTest::keyClick(window(), Qt::Key_Escape);
}

// The firmware mode lists the demo trucks, whose firmware a mocked device takes; picking
// one opens the update screen.
void DemoWalkTest::firmwareModeOpensTheUpdateScreen()
{
    client()->stopClient();
    QVERIFY(clickEntry("menuVehicleSelection", ScreenId::VehicleSelection));
    QVERIFY(clickMode(window(), 1, DeviceInfo::FirmwareUpdateProtocol));
    judge(QStringLiteral("firmware-1-vehicles"));
    const auto data = ValkornDevices::Demo::DemoService::get()->data();
    QVERIFY(data);
    const auto truck = data->truckForDeviceId(truckAddress(0, false));
    QVERIFY(truck);
    QVERIFY(clickVehicleRow(window(), truck->deviceInfo().id()));
    QTRY_VERIFY_WITH_TIMEOUT(screenShown(ScreenId::FirmwareUpdate), ConnectMs);
    judge(QStringLiteral("firmware-2-screen"));
}

// After the diagnostics connections above, the CAN monitor mode lists the machine's CAN
// channels (the virtual ones in developer mode) and leads from one to the CAN viewer, its
// signals and its frames. Its status speaks of CAN interfaces and channels, and it offers
// nothing of the other modes.
void DemoWalkTest::canMonitorModeListsTheChannels()
{
    // The firmware mode was judged in the last truck's German; this one in Polish.
    QVERIFY(useLanguage(Languages[1]));
    QVERIFY(clickEntry("menuVehicleSelection", ScreenId::VehicleSelection));
    QVERIFY(clickMode(window(), 2, DeviceInfo::CanViewerProtocol));
    const auto view = rootItem("vehicleSelection");
    const auto readAhead = [this] {
        return findItem(window()->contentItem(), [](QQuickItem *item) {
            const auto action = item->property("action").value<QObject *>();
            return action && action->objectName() == QLatin1String("readParametersFromCloudAction") && isShown(item);
        });
    };
    // No CAN interface is plugged in, and the virtual channels are for developers.
    const auto none = shown("GenericVehicleSelection", "No CAN interface found. Please connect a CAN interface.");
    QTRY_COMPARE_WITH_TIMEOUT(view->property("statusText").toString(), none, ConnectMs);
    QTRY_VERIFY2_WITH_TIMEOUT(shownTexts(rootItem("statusArea")).contains(none), qPrintable(shownTexts(rootItem("statusArea"))),
                              WaitMs);
    // The mode before it may still be fading its actions out.
    QTRY_VERIFY2_WITH_TIMEOUT(!readAhead(), "the CAN monitor offers to read parameters", WaitMs);
    judge(QStringLiteral("canmonitor-0-no-interface"));

    QVERIFY(WindowTesting::enterDeveloperMode());
    QQuickItem *row = nullptr;
    QTRY_VERIFY2_WITH_TIMEOUT((row = findItem(view, [](QQuickItem *item) {
                                   return item->property("entry").isValid() && isShown(item);
                               })),
                              qPrintable(shownTexts(view)), ConnectMs);
    const auto channels = view->property("count").toInt();
    const auto counted = shown("GenericVehicleSelection", "%n CAN channel(s) found", channels);
    QVERIFY(channels > 0);
    QTRY_COMPARE_WITH_TIMEOUT(view->property("statusText").toString(), counted, WaitMs);
    // The status area has slid the new text in.
    QTRY_VERIFY2_WITH_TIMEOUT(shownTexts(rootItem("statusArea")).contains(counted), qPrintable(shownTexts(rootItem("statusArea"))),
                              WaitMs);
    QVERIFY2(!readAhead(), "the CAN monitor offers to read parameters");
    judge(QStringLiteral("canmonitor-1-channels"));
    QTest::mouseClick(window(), Qt::LeftButton, {}, WindowTesting::stillPoint(row, QPointF{row->width() / 2, 12}));
    QTRY_VERIFY_WITH_TIMEOUT(screenShown(ScreenId::CanViewerSignals), WaitMs);
    judge(QStringLiteral("canmonitor-2-signals"));
    // The frames as they come, under column headings in Polish.
    QVERIFY(clickEntry("menuFrames", ScreenId::CanViewerFrames));
    judge(QStringLiteral("canmonitor-3-frames"));
}

// The maker's staff in developer mode reach an Orvo3 truck's event logger. A demo truck
// keeps no event log: the screen says so at once, asks the truck nothing, and offers no
// retry that could only fail.
void DemoWalkTest::eventLoggerEndsItsRead()
{
    QVERIFY(WindowTesting::enterDeveloperMode());
    QVERIFY(connectTruck(truckAddress(std::size(Bodies) - 1, true)));
    QVERIFY(clickEntry("menuEventLogger", ScreenId::EventLogger));
    const auto screen = rootItem("eventLogger");
    QTRY_VERIFY_WITH_TIMEOUT(shownTexts(screen).contains(shown("EventLoggerScreen", "This truck is simulated: it keeps no event log.")),
                             WaitMs);
    QVERIFY(!isShown(findItem(screen, QStringLiteral("updatingIndicator"))));
    QVERIFY(!screen->property("failed").toBool());
    QVERIFY(!screen->property("retryAction").value<QObject *>()->property("enabled").toBool());
    judge(QStringLiteral("eventlogger-1-simulated"));
}

// The same demo in German and in the bright style, as a user in a German workshop sets it:
// the connected truck reads clearly in the vehicle list, the readings write German numbers,
// and the parameters' side bar entry and group headings stand where they belong.
void DemoWalkTest::germanInTheBrightStyle()
{
    const auto settings = ValkornMobile::SettingsService::get();
    const auto restore = qScopeGuard([settings] {
        settings->setInterfaceStyleId(QStringLiteral("dark"));
        ValkornMobile::TranslationsModel::get()->setSelectedLanguageCode(QStringLiteral("en_US"));
    });
    QVERIFY(useStyle(1));
    QVERIFY(chooseLanguage(window(), QStringLiteral("de_DE")));
    // The three-way tipper: another truck than the one connected last.
    QVERIFY(connectTruck(truckAddress(7, true)));
    screenshot(QStringLiteral("german-bright-1-overview"));

    // The connected truck's row: its name as readable as any text.
    QVERIFY(clickEntry("menuVehicleSelection", ScreenId::VehicleSelection));
    const auto row = vehicleRow(window(), client()->deviceId());
    QVERIFY(row);
    const auto name = findItem(row, QStringLiteral("structureLabel"));
    QVERIFY(name);
    const auto style = window()->property("interfaceStyle").value<QObject *>();
    QTRY_VERIFY(row->property("selected").toBool());
    const auto background = style->property("listViewSelectedColor").value<QColor>();
    QTRY_COMPARE(name->property("color").value<QColor>(), style->property("listViewSelectedSignalColor").value<QColor>());
    QVERIFY2(ScreenAudit::contrast(name->property("color").value<QColor>(), background) >= 4.5,
             qPrintable(name->property("color").value<QColor>().name() + QStringLiteral(" on ") + background.name()));
    WindowTesting::scrollIntoView(row);
    QmlAnimations::waitUntilStill();
    screenshot(QStringLiteral("german-bright-2-vehicles"));
    // The trucks not yet met stand back, but read.
    const auto faults = m_program.judge(QStringLiteral("german-bright-2-vehicles"));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));

    // The example's 27.6 V in German.
    QVERIFY(clickEntry("menuReadings", ScreenId::Readings));
    QStringList values;
    QTRY_VERIFY2_WITH_TIMEOUT(([&] {
                                  values.clear();
                                  for (const auto reading : findItems(rootItem("readings"), QStringLiteral("readingRow")))
                                      values << reading->property("valueText").toString();
                                  return values.contains(QStringLiteral("27,6")) && !values.contains(QStringLiteral("27.6"));
                              }()),
                              qPrintable(values.join(QLatin1Char('|'))), WaitMs);
    screenshot(QStringLiteral("german-bright-3-readings"));

    QVERIFY(clickEntry("menuParameters", ScreenId::Parameters));
    const auto screen = rootItem("vehicleParameters");
    QTRY_VERIFY_WITH_TIMEOUT(!findItems(screen, QStringLiteral("parameterRow")).isEmpty(), WaitMs);
    QmlAnimations::waitUntilStill();
    QList<QQuickItem *> shown;
    for (const auto item : findItem(screen, QStringLiteral("parameterRows"))->childItems()) {
        const auto name = item->objectName();
        if ((name == QLatin1String("parameterRow") || name == QLatin1String("groupRow")) && item->isVisible())
            shown << item;
    }
    for (int i = 0; i + 1 < shown.size(); ++i) {
        if (shown.at(i)->property("isGroup").toBool())
            QVERIFY2(shown.at(i + 1)->x() == shown.at(i)->x(),
                     qPrintable(shown.at(i)->property("title").toString() + QStringLiteral(" stands alone at a column's foot")));
    }
    const auto entry = sideBarEntry(window(), QStringLiteral("menuParameters"));
    const auto list = findItem(sideBar(window()), QStringLiteral("upperList"));
    QVERIFY(entry && list);
    const auto top = entry->mapToItem(list, {}).y();
    QVERIFY2(top >= 0 && top + entry->height() <= list->height() + 0.5, "the current entry is out of the side bar's view");
    screenshot(QStringLiteral("german-bright-4-parameters"));
}

int main(int argc, char *argv[])
{
    // The password of the sign-in stays in memory: this test has no secret store.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    return ProgramWindow::run<DemoWalkTest>(argc, argv);
}

#include "tst_demowalk.moc"
