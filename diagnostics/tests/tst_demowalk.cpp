// The shipped demo walked as a user walks it, in the program's real window under Xvfb: the
// example demo file with one truck of every body, each truck picked in the vehicle list and
// shown on its structure overview (with the body's drawings), error guide (Orvo2 units: each
// button of the remote control with its picture and a click on it), readings and parameters,
// then the service modes (firmware update, CAN monitor, event logger) as the maker's staff
// signed in at the stand-in web service as the run command serves it, and an Orvo3 truck once
// more in German in the bright style (the language picked in the window's list, the style
// stored as the settings screen stores it). Every other step is a click; every screen is saved
// in the folder "demowalk" beside the test. Any QML warning, script error or property of a
// type the engine cannot read fails the walk. Every screen is judged as it is drawn, in German
// and Polish and in both styles: each text against what lies behind it, no text cut short or
// lying under another item, and every entry of the side bar in view with its label.
#include "screenid.h"

#include "demodata.h"
#include "demoservice.h"
#include "deviceinfo.h"
#include "dtsclient.h"
#include "profileservice.h"
#include "simulatedtruck.h"
#include "vehiclemodel.h"

#include "cataloguetexts.h"
#include "childhome.h"
#include "programsignin.h"
#include "screenaudit.h"

#include "settingsservice.h"
#include "translationsmodel.h"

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

// A connection of a demo truck, its first query cycle and the body's model under the
// sanitizers.
constexpr int ConnectMs = 60000;
const auto StaffAccount = QStringLiteral("9501");
const auto StaffPassword = QStringLiteral("Walk#1");

// Every screen is judged in both styles, the style changed in place (the settings screen's
// way). A change of language makes the engine evaluate every binding of the window again,
// seconds under the sanitizers each time, so that a change on every screen would double the
// walk: the trucks are walked in German and in Polish in turn, Orvo2 and Orvo3 bodies in
// both, and so is every kind of screen.
constexpr const char *Styles[] = {"dark", "bright"};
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

// Pairing, connection and, for Orvo3 units, their protocol; answered ten times faster, so
// that a walk of thirteen trucks keeps to its time.
QString truckAddress(int index, bool orvo3)
{
    return QStringLiteral("f2:0b:ad:%1:%2:01").arg(orvo3 ? QStringLiteral("0f") : QStringLiteral("0b"))
            .arg(index + 0x40, 2, 16, QLatin1Char('0'));
}

// The example as the program fills it in, with its two trucks replaced by one of every body.
QByteArray demoFileWithEveryBody()
{
    QFile example{QStringLiteral(":/demo/DemoData.qml")};
    if (!example.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    auto text = ValkornDevices::Demo::DemoService::expandPlaceholders(QString::fromUtf8(example.readAll()));
    const auto firstTruck = text.indexOf(QLatin1String("\n    DemoTruck {"));
    if (firstTruck < 0)
        return {};
    text.truncate(firstTruck + 1);
    for (int i = 0; i < int(std::size(Bodies)); ++i) {
        const auto &body = Bodies[i];
        text += QStringLiteral(R"(
    DemoTruck {
        address: "%1"
        licensePlate: "WALK %2"
        equipmentId: "%3"
        vendorId: DeviceInfo.%4
        controllerType: DeviceInfo.%5
        structureId: DeviceInfo.%6
    }
)")
                        .arg(truckAddress(i, body.orvo3), QString::number(i + 1),
                             QLatin1String(body.orvo3 ? "orvo3 demo" : "orvo2 demo"),
                             QLatin1String(body.orvo3 ? "ScaniaVendor" : "MANVendor"),
                             QLatin1String(body.orvo3 ? "Orvo3ControlUnit" : "Orvo2ControlUnit"),
                             QLatin1String(body.structure));
    }
    text += QStringLiteral("}\n");
    return text.toUtf8();
}

DtsClient *client()
{
    return DtsClient::get();
}

ProfileService *profile()
{
    return ProfileService::get();
}

// Contrast as WCAG 2.1 reckons it, of two opaque colours.
double contrast(const QColor &first, const QColor &second)
{
    const auto luminance = [](const QColor &colour) {
        const auto channel = [](double value) { return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
    };
    const auto a = luminance(first);
    const auto b = luminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

} // namespace

class DemoWalkTest : public QObject
{
    Q_OBJECT

public:
    explicit DemoWalkTest(Desktop *application)
        : m_application{application}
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
    QQuickWindow *window() const { return ProgramWindow::window(m_application); }
    QQuickItem *rootItem(const char *name) const { return itemProperty(window(), name); }

    // Both of the body's drawings are pictures on the screen, not empty rows.
    QString missingDrawings() const;
    int shownOverviewSensors() const;
    QList<QQuickItem *> shownRemoteButtons() const;
    // Each button the remote control offers shows its feature's icon and opens the feature's
    // functions; the first function met is followed to its checklist.
    void remoteButtonsLeadToTheirFeatures(const QString &tag);

    // Picks the truck in the vehicle list of the diagnostics mode, as a user does.
    bool connectTruck(const QString &address);
    bool clickEntry(const char *actionName, int screenId) { return ProgramWindow::clickEntry(window(), QLatin1String(actionName), screenId); }
    void screenshot(const QString &name) const { QVERIFY(ProgramWindow::screenshot(window(), m_shots, name)); }
    // The screen judged in the style the window shows and then in the other one, which it
    // keeps; saved in both.
    void judge(const QString &name);
    QStringList judgeStyle(const QString &name);
    bool useStyle(int style);
    bool useLanguage(const char *language);

    Desktop *m_application;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    WebServiceProcess m_service;
    QDir m_shots;
    int m_style = 0;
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
    useProgramNames();
    QSettings settings;
    startAfresh(settings);
    trustStandIn(settings);

    const auto demo = demoFileWithEveryBody();
    QVERIFY(!demo.isEmpty());
    const auto demoFolder = ValkornMobile::PlatformService::externalDataLocation();
    QVERIFY(QDir{}.mkpath(demoFolder.path()));
    QFile demoFile{demoFolder.filePath(QStringLiteral("DemoData.qml"))};
    QVERIFY(demoFile.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text));
    demoFile.write(demo);
    demoFile.close();

    // The stand-in as the run command serves it, with an account of the maker's staff.
    QVERIFY2(m_service.start({QStringLiteral("--demo")}), qPrintable(m_service.errorOutput()));
    m_service.command(WebServiceTesting::account(StaffAccount, StaffPassword, QStringLiteral("valkorn"),
                                                 {QStringLiteral("valkorn")}));
    QVERIFY(m_service.sync());

    WebServiceTesting::installNetworkAccessManager();
    m_engine = std::make_unique<QQmlApplicationEngine>();
    QVERIFY(ProgramWindow::open(m_application, m_engine.get(),
                                [this] { OrvoControl::AbstractWebServiceRequest::setBaseUrl(m_service.baseUrl()); }));
    hideLanguageDialog(window());
    profile()->acceptPrivacyStatement();
    QVERIFY(signIn(window(), StaffAccount, StaffPassword));
    QTRY_VERIFY_WITH_TIMEOUT(!profile()->isAuthenticating() && !navigator()->transitionActive(), WaitMs);

    m_shots = screenshotFolder(QStringLiteral("demowalk"));
    // A connected truck's query cycle keeps a timer running for good, which is no animation.
    QmlAnimations::leaveOutTimers();
    QVERIFY(useStyle(0));
    // Every truck of the file is listed.
    QTRY_COMPARE_WITH_TIMEOUT(rootItem("vehicleSelection")->property("count").toInt(), int(std::size(Bodies)), ConnectMs);
}

void DemoWalkTest::cleanupTestCase()
{
    client()->stopClient();
    ValkornMobile::DeveloperService::get()->stopDeveloperMode();
}

bool DemoWalkTest::useStyle(int style)
{
    m_style = style;
    // The window turns its colour over a moment: what is judged is where the turn ends, so
    // the animations run twenty times as fast meanwhile, sparing the frames between.
    QmlAnimations::slowDown(0.05);
    ValkornMobile::SettingsService::get()->setInterfaceStyleId(QLatin1String(Styles[style]));
    const auto look = window()->property("interfaceStyle").value<QObject *>();
    const auto turned = QTest::qWaitFor([&] {
        return window()->color() == look->property("windowBackgroundColor").value<QColor>();
    }, WaitMs);
    QmlAnimations::waitUntilStill();
    QmlAnimations::slowDown(1);
    return turned;
}

bool DemoWalkTest::useLanguage(const char *language)
{
    const auto translations = ValkornMobile::TranslationsModel::get();
    translations->setSelectedLanguageCode(QLatin1String(language));
    // The screens take the language once the event loop runs.
    QCoreApplication::processEvents();
    QmlAnimations::waitUntilStill();
    return translations->selectedLanguageCode() == QLatin1String(language);
}

QStringList DemoWalkTest::judgeStyle(const QString &name)
{
    // Judged as it stays, never in a change: on a busy machine a frame may catch a fade, a
    // slide or a picture not yet loaded.
    const auto moving = ScreenAudit::waitForRest(window(), [] {
        return navigator()->transitionActive() ? QStringLiteral("the screens change over") : QString{};
    });
    auto faults = moving.isEmpty() ? QStringList{} : QStringList{QStringLiteral("the window does not come to rest: ") + moving};
    const auto frame = window()->grabWindow();
    faults += ScreenAudit::audit(window(), frame) + ScreenAudit::sideBarFaults(sideBar(window()));
    const QString look = ValkornMobile::TranslationsModel::get()->selectedLanguageCode() + QLatin1Char('-') + QLatin1String(Styles[m_style]);
    // Saved quickly rather than small: two of these a screen.
    frame.save(m_shots.filePath(name + QLatin1Char('-') + look + QStringLiteral(".png")), nullptr, 90);
    for (auto &fault : faults) {
        fault.prepend(look + QStringLiteral(": "));
        qWarning("%s: %s", qPrintable(name), qPrintable(fault));
    }
    return faults;
}

void DemoWalkTest::judge(const QString &name)
{
    auto faults = judgeStyle(name);
    QVERIFY(useStyle(1 - m_style));
    faults += judgeStyle(name);
    QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 does not read in %2 places, the first: %3")
                                                  .arg(name).arg(faults.size()).arg(faults.value(0))));
}

bool DemoWalkTest::connectTruck(const QString &address)
{
    const auto data = ValkornDevices::Demo::DemoService::get()->data();
    const auto truck = data ? data->truckForDeviceId(address) : nullptr;
    if (!truck) {
        qWarning("the demo file has no truck %s", qPrintable(address));
        return false;
    }
    if (!clickEntry("menuVehicleSelection", ScreenId::VehicleSelection)
        || !clickMode(window(), 0, DeviceInfo::DiagnosticsProtocol))
        return false;
    const auto device = truck->deviceInfo();
    const auto picked = [&device] { return client()->deviceId().compare(device.id(), Qt::CaseInsensitive) == 0; };
    // The truck before stays connected: a click on another truck's row lets it go and
    // connects the new one, as a workshop goes from truck to truck.
    const auto view = rootItem("vehicleSelection");
    // A click while the list still signs in, connects or rearranges its rows is not taken:
    // it is given again.
    for (int attempt = 0; attempt < 3 && !picked(); ++attempt) {
        if (!QTest::qWaitFor([view] {
                return !view->property("applicationStateAuthenticating").toBool()
                        && !view->property("applicationStateConnecting").toBool();
            }, ConnectMs)
            || !clickVehicleRow(window(), device.id()))
            return false;
        QTest::qWaitFor(picked, 5000);
    }
    // The vehicle selection connects it, reads it once and hands it over to its screen.
    if (!QTest::qWaitFor([&picked] {
            return picked() && client()->state() >= DtsClient::StateReady && screenShown(ScreenId::StructureOverview);
        }, ConnectMs)) {
        qWarning("%s did not open its structure overview: client of %s in state %d, screen %d", qPrintable(address),
                 qPrintable(client()->deviceId()), int(client()->state()), navigator()->currentScreen());
        return false;
    }
    return true;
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
// channels (the virtual ones in developer mode) and leads from one to the CAN viewer. Its
// status speaks of CAN interfaces and channels, and it offers nothing of the other modes.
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
    QVERIFY2(contrast(name->property("color").value<QColor>(), background) >= 4.5,
             qPrintable(name->property("color").value<QColor>().name() + QStringLiteral(" on ") + background.name()));
    WindowTesting::scrollIntoView(row);
    QmlAnimations::waitUntilStill();
    screenshot(QStringLiteral("german-bright-2-vehicles"));
    // The trucks not yet met stand back, but read.
    const auto faults = judgeStyle(QStringLiteral("german-bright-2-vehicles"));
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
