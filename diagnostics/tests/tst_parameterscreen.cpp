// The parameter screen of the program's real window under Xvfb: an Orvo3 unit simulated on
// the virtual CAN bus, whose body type picks the parameters from the definitions, and an
// Orvo2 unit on a pseudo-terminal. Rows, editors, status marks, the information popup and
// the legend are driven by mouse and keys; a stored set comes from the stand-in web
// service; the screen is shown in each language of the catalogues. Every state is saved as a
// screenshot in the folder "parameters" beside the test.
#include "desktopapplication.h"
#include "diagnosticsinitialization.h"
#include "screenid.h"
#include "screennavigator.h"
#include "closedcloud.h"
#include "qmlwarnings.h"

#include "assetprovider.h"
#include "dtsclient.h"
#include "numberparameter.h"
#include "parameter.h"
#include "parametergroup.h"
#include "platformservice.h"
#include "productaddress.h"
#include "profileservice.h"
#include "translationsmodel.h"
#include "vehicleconfigurationproviderservice.h"
#include "vehiclemodel.h"
#include "vehicleparameterservice.h"

#include "canlibvirtual.h"
#include "cataloguetexts.h"
#include "dtsclienttesting.h"
#include "simecuprocess.h"
#include "webservicetesting.h"
#include "programsignin.h"
#include "windowtesting.h"
#include "screenaudit.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlListReference>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QWheelEvent>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QtPlugin>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

Q_IMPORT_PLUGIN(QSqlcryptDriverPlugin)

using namespace WebServiceTesting;
using namespace DtsClientTesting;
using Diagnostics::ScreenId;
using OrvoControl::Parameter;
using OrvoControl::ProfileService;
using OrvoControl::Protocol::EntryId;
using Desktop = Diagnostics::Desktop::Application;
using namespace WindowTesting;

namespace {

constexpr int WaitMs = 15000;
constexpr int AllRoles = 31;
const auto Fixtures = QStringLiteral(VALKORN_FIXTURES "/parameters/");
const auto EquipmentId = QStringLiteral("4711");
// The glyphs of the marks, as the icon fonts number them.
const QString Lock{QChar{0xF023}};
const QString Cloud{QLatin1Char{'n'}};
// ValkornMobile::Status
enum { Inactive = 1, Good = 2, NotifyStatus = 3, Failing = 5 };

ProfileService *profile()
{
    return ProfileService::get();
}

Diagnostics::ScreenNavigator *navigator()
{
    return Diagnostics::ScreenNavigator::get();
}

Parameter *parameterOf(QQuickItem *row)
{
    return itemProperty<Parameter>(row, "parameter");
}

QQuickItem *textItem(QQuickItem *root, const QString &text)
{
    if (!root)
        return nullptr;
    if (root->property("text").toString() == text)
        return root;
    for (const auto child : root->childItems()) {
        if (const auto found = textItem(child, text))
            return found;
    }
    return nullptr;
}

QQuickItem *editorOf(QQuickItem *row)
{
    return itemProperty(row, "editor");
}

QQuickItem *editorItemOf(QQuickItem *row)
{
    return itemProperty(editorOf(row), "item");
}

QQuickItem *markOf(QQuickItem *row)
{
    return itemProperty(row, "statusMark");
}

QJsonObject cloudParameter(const QString &description, int id, const char *type, const QByteArray &data)
{
    return {{QStringLiteral("parameterDefinition"),
             QJsonObject{{QStringLiteral("name"), description},
                         {QStringLiteral("description"), description},
                         {QStringLiteral("dataType"), QLatin1String{type}},
                         {QStringLiteral("getterId"), id},
                         {QStringLiteral("setterId"), id}}},
            {QStringLiteral("data"), QString::fromLatin1(data.toBase64())}};
}

// Lets the window be made smaller than its least size; its size and least size come back
// when the guard goes.
auto freeWindowSize(QQuickWindow *window)
{
    const auto size = window->size();
    const auto minimum = window->minimumSize();
    window->setMinimumSize({0, 0});
    return qScopeGuard([window, size, minimum] {
        window->setMinimumSize(minimum);
        window->resize(size);
    });
}

QJsonObject cloudReply(const QJsonArray &parameters)
{
    return {{QStringLiteral("equipmentId"), EquipmentId},
            {QStringLiteral("categories"), QJsonArray{QJsonObject{{QStringLiteral("parameters"), parameters}}}}};
}

} // namespace

class ParameterScreenTest : public QObject
{
    Q_OBJECT

public:
    explicit ParameterScreenTest(Desktop *application)
        : m_application{application}
    {}

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void orvo3ShowsEveryParameterInItsGroup();
    void editingMarksTheRow_data();
    void editingMarksTheRow();
    void popupChoosesTheDefault();
    void popupStaysClearOfTheActions();
    void legendExplainsTheMarks();
    void rolesLockTheFields();
    void changedEquipmentIdNeedsConfirmation();
    void arrowKeysWalkTheEditors();
    void editorsMoveOutFromUnderTheActions();
    void wheelAndKeysScrollTheColumns();
    void headingsStayWithTheirFirstRow();
    void cloudSetFillsTheEditors();
    void chosenCloudSetFillsTheEditors();
    void writeToEcuReachesTheUnit();
    void typedNumbersReachTheUnitOrAreRefused_data();
    void typedNumbersReachTheUnitOrAreRefused();
    void unfinishedChangeIsFinishedAtTheNextConnection();
    void everyLanguageShowsOnlyItsOwnTexts_data();
    void everyLanguageShowsOnlyItsOwnTexts();
    void orvo2ShowsItsIdentification();

private:
    QQuickWindow *window() const { return qobject_cast<QQuickWindow *>(m_application->userInterface()); }
    QQuickItem *screen() const { return itemProperty(window(), "vehicleParameters"); }
    QList<QQuickItem *> parameterRows() const { return findItems(screen(), QStringLiteral("parameterRow")); }
    QQuickItem *rowFor(int readingId) const;
    // A writable number row in the first screenful whose parameter passes the test.
    QQuickItem *visibleNumberRow(const std::function<bool(OrvoControl::NumberParameter *)> &accept) const;

    bool selectScreen(int screenId, const QVariantMap &details = {});
    bool connectOrvo3();
    bool connectUnit();
    bool signIn();
    // A new value in the first writable number row, and a click on "Write to ECU".
    int writeNewValue(QQuickItem *row);
    bool clickWriteAction();
    void click(QQuickItem *item);
    void typeInto(QQuickItem *row, const QString &text);
    void writeEditsToTheUnit(QQuickItem *row, int value);
    void screenshot(const QString &name) const;

    Desktop *m_application;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    WebServiceProcess m_service;
    SimEcuProcess m_unit;
    QDir m_shots;
    CatalogueTexts m_catalogues;
    int m_canChannel = -1;
};

void ParameterScreenTest::initTestCase()
{
    qunsetenv("QT_QTESTLIB_RUNNING");
    QCoreApplication::setOrganizationName(QLatin1String{Diagnostics::Application::OrganizationName});
    QCoreApplication::setApplicationName(QLatin1String{Desktop::ApplicationName});
    QSettings settings;
    pointCloudAtClosedPort(settings);
    settings.setValue(QStringLiteral("WebService/AnonymousPasswordBase"), AnonymousPasswordBase);
    settings.setValue(QStringLiteral("WebService/PendingRequestsKey"), PendingRequestsKey);
    // The language a run that was stopped half-way through a case left behind.
    settings.setValue(QStringLiteral("language"), QStringLiteral("en_US"));
    settings.sync();
    auto tls = QSslConfiguration::defaultConfiguration();
    tls.addCaCertificates(WebServiceProcess::caCertificate());
    QSslConfiguration::setDefaultConfiguration(tls);

    // A change an earlier run left unfinished would be offered at the first connection, and so
    // would a held submission for approval left in the queue without its record.
    for (const auto file : {"parameter-writes.db", "pending-requests.db"})
        QFile::remove(ValkornMobile::PlatformService::cacheLocation().filePath(QLatin1String{file}));
    installNetworkAccessManager();
    m_engine = std::make_unique<QQmlApplicationEngine>();
    QVERIFY(m_application->initialize(m_engine.get(), QLatin1String{Desktop::PlatformId},
                                      QLatin1String{Desktop::ApplicationName}));
    ValkornMobile::AssetProvider::get()->setTextScale(Desktop::TextScale);
    QVERIFY(m_application->loadUserInterface(m_engine.get(), QUrl{QLatin1String{Desktop::RootQml}}));
    QVERIFY(window());
    QVERIFY(QTest::qWaitForWindowExposed(window()));
    // Room for three columns of rows.
    window()->resize(1240, 880);
    QTRY_COMPARE(window()->width(), 1240);
    window()->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(window()));
    const auto language = window()->findChild<QQuickItem *>(QStringLiteral("languageSelectionDialog"));
    if (language && language->isEnabled())
        QMetaObject::invokeMethod(language, "hide", Q_ARG(QVariant, QStringLiteral("test")));

    // A user who has accepted the privacy statement: a language chosen later does not ask for it.
    profile()->acceptPrivacyStatement();

    // The body the sign-in names, where the provider would have stored it.
    const QString stored = OrvoControl::VehicleConfigurationProviderService::storedFilesPath() + QStringLiteral("/files/");
    QVERIFY(QDir{}.mkpath(stored));
    QFile::remove(stored + QStringLiteral("ParameterBody.qml"));
    QVERIFY(QFile::copy(Fixtures + QStringLiteral("ParameterBody.qml"), stored + QStringLiteral("ParameterBody.qml")));

    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    QVERIFY2(m_service.start(), qPrintable(m_service.errorOutput()));
    m_service.command(account(QStringLiteral("3600"), QStringLiteral("Param#1"), QStringLiteral("expert"), {QStringLiteral("service")},
                              QStringLiteral("https://127.0.0.1:%1/files/ParameterBody.qml").arg(m_service.port())));
    QVERIFY(m_service.sync());
    OrvoControl::AbstractWebServiceRequest::setBaseUrl(m_service.baseUrl());

    m_canChannel = vbusReserveChannel(60000);
    QVERIFY2(m_canChannel >= 0, "no free virtual CAN channel");
    m_shots = QDir{QCoreApplication::applicationDirPath()};
    QVERIFY(m_shots.mkpath(QStringLiteral("parameters")));
    QVERIFY(m_shots.cd(QStringLiteral("parameters")));
    QVERIFY(connectOrvo3());
}

void ParameterScreenTest::init()
{
    profile()->setRoles(ProfileService::Roles(AllRoles));
    // Each case starts on freshly made rows.
    QVERIFY(selectScreen(ScreenId::VehicleSelection));
    QVERIFY(selectScreen(ScreenId::Parameters));
    QTRY_VERIFY(!parameterRows().isEmpty());
}

void ParameterScreenTest::cleanupTestCase()
{
    client()->stopClient();
    if (m_canChannel >= 0)
        vbusReleaseChannel(m_canChannel);
}

bool ParameterScreenTest::selectScreen(int screenId, const QVariantMap &details)
{
    if (navigator()->currentScreen() != screenId || navigator()->currentScreenDetails() != details)
        navigator()->selectScreen(screenId, details, 0);
    return QTest::qWaitFor([screenId] { return navigator()->currentScreen() == screenId && !navigator()->transitionActive(); },
                           WaitMs);
}

// The unit of a three-way tipper on a virtual CAN channel of its own, read until its body
// type is known, then the body of the sign-in loaded for it.
bool ParameterScreenTest::connectOrvo3()
{
    const auto ready = m_unit.start({QStringLiteral("--can"), QString::number(m_canChannel), QStringLiteral("--canlib"),
                                     QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("libcanlib.so")),
                                     QStringLiteral("--unit"), unitTable("orvo3.json")});
    return !ready.isEmpty() && connectUnit();
}

bool ParameterScreenTest::connectUnit()
{
    const ValkornDevices::ProductAddress address{0, 0, m_canChannel - vbusFirstVirtualChannel()};
    if (!connectTo(DeviceInfo::forCanChannel(address, DeviceInfo::Orvo2ControlUnit, DeviceInfo::DiagnosticsProtocol,
                                             DeviceInfo::UnknownStructure, DeviceInfo::UnknownVendor, {}, {}, {})))
        return false;
    for (int cycle = 0; cycle < 3 && client()->bodyType() == OrvoControl::Protocol::BodyType::NoBody; ++cycle) {
        if (!runCycle())
            return false;
    }
    return client()->diagnosticsProtocol() == OrvoControl::Protocol::DiagnosticsProtocol::Orvo3 && signIn();
}

bool ParameterScreenTest::signIn()
{
    profile()->setCustomerId(QStringLiteral("3600"));
    profile()->setPassword(QStringLiteral("Param#1"));
    ProgramWindow::dismissPasswordNotes(window());
    profile()->authenticate();
    if (!QTest::qWaitFor([] { return profile()->hasVehicleModel() && profile()->vehicleModel()->objectName() == QLatin1String("parameterBody"); },
                         ProgramWindow::SignInWaitMs))
        return false;
    profile()->setRoles(ProfileService::Roles(AllRoles));
    // The items ask for their values in the next cycles.
    return runCycle() && runCycle();
}

QQuickItem *ParameterScreenTest::rowFor(int readingId) const
{
    for (const auto row : parameterRows()) {
        if (parameterOf(row)->readingId() == readingId)
            return row;
    }
    return nullptr;
}

QQuickItem *ParameterScreenTest::visibleNumberRow(const std::function<bool(OrvoControl::NumberParameter *)> &accept) const
{
    const auto view = findItem(screen(), QStringLiteral("parameterView"));
    for (const auto row : parameterRows()) {
        const auto number = qobject_cast<OrvoControl::NumberParameter *>(parameterOf(row));
        const auto right = row->mapToItem(view, QPointF{row->width(), row->height()});
        // Past its minimum revision, so that its mark tells the change.
        const auto revision = profile()->vehicleModel()->property("svnRevision").toInt();
        if (number && row->isVisible() && !row->property("readOnly").toBool() && right.x() <= view->width()
            && right.y() <= view->height() && number->minimumRevision() <= revision && accept(number))
            return row;
    }
    return nullptr;
}

void ParameterScreenTest::click(QQuickItem *item)
{
    QTest::mouseClick(window(), Qt::LeftButton, {}, stillPoint(item));
}

void ParameterScreenTest::typeInto(QQuickItem *row, const QString &text)
{
    // A row the view has scrolled away from comes back as its editor takes the focus.
    const auto view = findItem(screen(), QStringLiteral("parameterView"));
    const auto left = row->mapToItem(view, QPointF{0, 0});
    const auto right = row->mapToItem(view, QPointF{row->width(), row->height()});
    if (left.x() < 0 || left.y() < 0 || right.x() > view->width() || right.y() > view->height()) {
        editorItemOf(row)->forceActiveFocus();
        QmlAnimations::waitUntilStill();
    }
    // The information popup of the editor typed into before stands beside it, over the next
    // column's rows, and a click on it chooses a limit or the default for that other row: the
    // popup is put away first, as a user would, by a click on the row it tells about.
    const auto infoOverlay = itemProperty(window(), "parameterInfoOverlay");
    const auto popup = itemProperty(infoOverlay, "currentPopup");
    const auto target = editorItemOf(row);
    const auto shown = stillPoint(target);
    if (infoOverlay->property("popupVisible").toBool() && popup->contains(popup->mapFromScene(shown))) {
        const auto owner = itemProperty(popup, "row");
        QVERIFY(owner && owner != row);
        QTest::mouseClick(window(), Qt::LeftButton, {}, stillPoint(owner, {owner->width() / 10, owner->height() / 2}));
        QTRY_VERIFY(!infoOverlay->property("popupVisible").toBool());
    }
    // Nothing else may take the click meant for the editor: clicked again for the focus, it
    // would have done there what it does, unseen. A dialog on its way out still holds the
    // window's clicks for a moment.
    const auto point = stillPoint(target);
    QQuickItem *taker = nullptr;
    QVERIFY2(QTest::qWaitFor([&] {
                 taker = clickTakerAt(window()->contentItem(), point);
                 return taker && (taker == target || target->isAncestorOf(taker));
             }, WaitMs),
             qPrintable(QStringLiteral("the editor of %1 lies under %2 in %3")
                                .arg(parameterOf(row)->title(), describeItem(taker), describeItem([taker] {
                                         auto named = taker;
                                         while (named && named->objectName().isEmpty())
                                             named = named->parentItem();
                                         return named;
                                     }()))));
    QString why;
    QVERIFY2(clickForFocus(window(), [row] { return editorItemOf(row); }, &why), qPrintable(why));
    QTest::keyClick(window(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(window(), Qt::Key_Delete);
    typeText(window(), text);
}

void ParameterScreenTest::screenshot(const QString &name) const
{
    QmlAnimations::waitUntilStill();
    window()->grabWindow().save(m_shots.filePath(name + QStringLiteral(".png")));
}

// One row per group that has parameters, then one per parameter, in the model's order; a
// row shows while its parameter is available and holds the editor of its kind.
void ParameterScreenTest::orvo3ShowsEveryParameterInItsGroup()
{
    QStringList expected;
    QQmlListReference groups{profile()->vehicleModel(), "parameterGroups"};
    for (int g = 0; g < groups.count(); ++g) {
        const auto group = qobject_cast<OrvoControl::ParameterGroup *>(groups.at(g));
        if (group->parameters().isEmpty())
            continue;
        expected << QStringLiteral("group ") + group->title();
        for (const auto parameter : group->parameters())
            expected << QString::fromLatin1(parameter->idStr());
    }
    QStringList shown;
    int available = 0;
    for (const auto row : findItem(screen(), QStringLiteral("parameterRows"))->childItems()) {
        if (row->objectName() == QLatin1String("groupRow"))
            shown << QStringLiteral("group ") + row->property("title").toString();
        if (row->objectName() != QLatin1String("parameterRow"))
            continue;
        const auto parameter = parameterOf(row);
        shown << QString::fromLatin1(parameter->idStr());
        QCOMPARE(row->isVisible(), parameter->available());
        available += parameter->available() ? 1 : 0;
        static const QHash<int, QString> kinds{{Parameter::Number, QStringLiteral("numberEditor")},
                                               {Parameter::Option, QStringLiteral("optionEditor")},
                                               {Parameter::Text, QStringLiteral("textEditor")}};
        QVERIFY2(editorItemOf(row), parameter->idStr().constData());
        QCOMPARE(editorItemOf(row)->objectName(), kinds.value(parameter->type()));
        QCOMPARE(markOf(row)->isVisible(), parameter->available());
    }
    QCOMPARE(shown, expected);
    QVERIFY2(available > 20, qPrintable(QString::number(available)));
    QVERIFY(rowFor(EntryId::ConfigGetEquipmentId));
    // The working speed of a three-way tipper, as the unit reports it.
    const auto speed = rowFor(0x101104);
    QVERIFY(speed && speed->isVisible());
    QTRY_COMPARE(call(editorOf(speed), "newValue").toInt(), parameterOf(speed)->value().toInt());
    QCOMPARE(markOf(speed)->property("status").toInt(), int{Inactive});
    const auto guidance = QStringLiteral("Change the parameters to your needs.\nVALKORN will have to approve modifications.");
    QCOMPARE(screen()->property("statusText").toString(), guidance);
    const auto statusArea = itemProperty(window(), "statusArea");
    // Shown below the screen, inside the status area.
    QTRY_VERIFY([&] {
        const auto text = textItem(statusArea, guidance);
        return text && text->isVisible() && text->y() >= 0 && text->y() < statusArea->height();
    }());
    screenshot(QStringLiteral("parameters-orvo3"));
}

void ParameterScreenTest::editingMarksTheRow_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("status");

    QTest::newRow("value inside the limits") << "inside" << int{Good};
    QTest::newRow("value above the maximum") << "above" << int{Failing};
}

void ParameterScreenTest::editingMarksTheRow()
{
    QFETCH(QString, kind);
    QFETCH(int, status);

    const auto row = visibleNumberRow([](OrvoControl::NumberParameter *number) {
        // One above the maximum must still be typed in full: as many digits as the maximum.
        return number->knownValues().isEmpty() && number->maximumValue() - number->minimumValue() > 2
               && number->minimumValue() >= 0
               && QString::number(number->maximumValue() + 1).size() == QString::number(number->maximumValue()).size();
    });
    QVERIFY(row);
    const auto number = qobject_cast<OrvoControl::NumberParameter *>(parameterOf(row));
    const int value = kind == QLatin1String("inside") ? (number->value().toInt() == number->minimumValue() + 1
                                                                 ? number->minimumValue() + 2
                                                                 : number->minimumValue() + 1)
                                                      : number->maximumValue() + 1;
    typeInto(row, QString::number(value));
    QTRY_COMPARE(markOf(row)->property("status").toInt(), status);
    QCOMPARE(number->lastChange(), Parameter::ModifiedByUser);
    QCOMPARE(call(editorOf(row), "newValue").toInt(), value);
    QCOMPARE(editorOf(row)->property("hasValidValue").toBool(), status == Good);
    screenshot(QStringLiteral("parameters-edited-") + kind);
}

// Focus opens the popup beside the editor; the default it offers goes into the editor and
// counts as chosen there.
void ParameterScreenTest::popupChoosesTheDefault()
{
    const auto row = visibleNumberRow([](OrvoControl::NumberParameter *number) {
        return number->knownValues().isEmpty() && number->hasDefaultValue() && number->value() != number->defaultValue();
    });
    QVERIFY(row);
    const auto parameter = parameterOf(row);
    click(editorItemOf(row));
    const auto overlay = itemProperty(window(), "parameterInfoOverlay");
    QTRY_VERIFY(overlay->property("popupVisible").toBool());
    const auto popup = itemProperty(overlay, "currentPopup");
    QCOMPARE(itemProperty(popup, "row"), row);
    QVERIFY(popup->x() >= editorOf(row)->mapToItem(overlay, {editorOf(row)->width(), 0}).x());
    QVERIFY(findItem(popup, QStringLiteral("minimumValue"))->isVisible());
    QVERIFY(findItem(popup, QStringLiteral("maximumValue"))->isVisible());
    QVERIFY(findItem(popup, QStringLiteral("identifier"))->isVisible());
    screenshot(QStringLiteral("parameters-popup"));

    click(findItem(popup, QStringLiteral("defaultValue")));
    QTRY_VERIFY(!overlay->property("popupVisible").toBool());
    QCOMPARE(call(editorOf(row), "newValue").toInt(), parameter->defaultValue().toInt());
    QCOMPARE(parameter->lastChange(), Parameter::SelectedFromPopup);
    QCOMPARE(markOf(row)->property("status").toInt(), int{Good});

    // Without the maker's staff role the identifier stays hidden.
    profile()->setRoles(ProfileService::Roles(AllRoles & ~ProfileService::ValkornRole));
    click(row);
    QTRY_VERIFY(overlay->property("popupVisible").toBool());
    QVERIFY(!findItem(itemProperty(overlay, "currentPopup"), QStringLiteral("identifier"))->isVisible());
}

// In the smallest window, the popup of every row a user can open it on stands clear of the
// window's floating actions, the rows at the foot of the screen beside them included.
void ParameterScreenTest::popupStaysClearOfTheActions()
{
    const auto restore = freeWindowSize(window());
    window()->resize(720, 470);
    QTRY_COMPARE(window()->size(), QSize(720, 470));
    QmlAnimations::waitUntilStill();

    // The screen's floating actions, once they have come in.
    QList<QQuickItem *> buttons;
    const auto shownButtons = [this] {
        QList<QQuickItem *> shown;
        QQmlListReference actions{screen(), "floatingActions"};
        for (int i = 0; i < actions.count(); ++i) {
            const auto button = call(window(), "buttonForFloatingAction", {QVariant::fromValue(actions.at(i))}).value<QQuickItem *>();
            if (button && button->isVisible() && button->opacity() == 1)
                shown << button;
        }
        return shown;
    };
    QTRY_VERIFY(!(buttons = shownButtons()).isEmpty());
    QmlAnimations::waitUntilStill();
    const auto sceneRect = [](QQuickItem *item) { return item->mapRectToScene(QRectF{0, 0, item->width(), item->height()}); };
    qreal actionsTop = window()->height();
    for (const auto button : std::as_const(buttons))
        actionsTop = std::min(actionsTop, sceneRect(button).top());

    const auto overlay = itemProperty(window(), "parameterInfoOverlay");
    QStringList covered;
    int besideActions = 0;
    int opened = 0;
    for (const auto row : parameterRows()) {
        if (!row->isVisible() || row->property("readOnly").toBool() || !editorItemOf(row))
            continue;
        editorItemOf(row)->forceActiveFocus();
        QTRY_VERIFY(overlay->property("popupVisible").toBool() && itemProperty(itemProperty(overlay, "currentPopup"), "row") == row);
        QmlAnimations::waitUntilStill();
        const auto popup = itemProperty(overlay, "currentPopup");
        ++opened;
        // Where the popup would meet the actions, had it stood at its row's height.
        if (sceneRect(row).top() + popup->height() > actionsTop)
            ++besideActions;
        for (const auto &cover : ScreenAudit::coveredTexts(ScreenAudit::Scene{window()})) {
            if (!cover.fault.isEmpty() && popup->isAncestorOf(cover.item))
                covered << parameterOf(row)->title() + QStringLiteral(": ") + cover.fault;
        }
    }
    QVERIFY(opened > 0);
    QVERIFY2(besideActions > 0, "no row stands low enough to meet the actions");
    QVERIFY2(covered.isEmpty(), qPrintable(covered.join(QLatin1Char('\n'))));
    screenshot(QStringLiteral("parameters-popup-small"));
    overlay->setProperty("helpRequested", false);
}

void ParameterScreenTest::legendExplainsTheMarks()
{
    const auto legend = findItem(screen(), QStringLiteral("parameterLegend"));
    QVERIFY(!legend->isVisible());
    click(findItem(screen(), QStringLiteral("helpButton")));
    QTRY_VERIFY(legend->isVisible());
    QCOMPARE(navigator()->currentScreenDetails().value(QStringLiteral("showHelp")).toBool(), true);
    QCOMPARE(findItem(legend, QStringLiteral("legendTitle"))->property("text").toString(), QStringLiteral("Status codes"));
    const auto entries = findItems(legend, QStringLiteral("legendText"));
    QCOMPARE(entries.size(), 12);
    QCOMPARE(entries.first()->property("text").toString(), QStringLiteral("As read from ECU"));
    QCOMPARE(entries.last()->property("text").toString(), QStringLiteral("Rejected by application"));
    screenshot(QStringLiteral("parameters-legend"));

    click(findItem(screen(), QStringLiteral("helpButton")));
    QTRY_VERIFY(!legend->isVisible());
}

void ParameterScreenTest::rolesLockTheFields()
{
    const auto speed = visibleNumberRow([](OrvoControl::NumberParameter *) { return true; });
    QVERIFY(speed);
    profile()->setRoles(ProfileService::DriverRole);
    QTRY_COMPARE(editorItemOf(speed)->objectName(), QStringLiteral("readOnlyEditor"));
    QCOMPARE(editorItemOf(speed)->property("readOnly").toBool(), true);
    QCOMPARE(markOf(speed)->property("symbol").toString(), Lock);
    // An unchanged read-only text asks for no confirmation.
    const auto equipment = rowFor(EntryId::ConfigGetEquipmentId);
    QTRY_COMPARE(editorItemOf(equipment)->objectName(), QStringLiteral("readOnlyEditor"));
    QCOMPARE(markOf(equipment)->property("symbol").toString(), Lock);
    // Typing leaves the value alone.
    const auto before = call(editorOf(speed), "newValue");
    click(editorItemOf(speed));
    typeText(window(), QStringLiteral("12"));
    QCOMPARE(call(editorOf(speed), "newValue"), before);
    QVERIFY(!itemProperty(window(), "parameterInfoOverlay")->property("popupVisible").toBool());
    screenshot(QStringLiteral("parameters-locked"));

    // A service user holds the plate's own role, but only an expert can write a change: the
    // field stays locked, and the screen says why.
    profile()->setRoles(ProfileService::Roles(ProfileService::DriverRole | ProfileService::ServiceRole));
    const auto plate = rowFor(EntryId::ConfigGetNumberPlate);
    QTRY_COMPARE(editorItemOf(plate)->objectName(), QStringLiteral("readOnlyEditor"));
    QCOMPARE(markOf(plate)->property("symbol").toString(), Lock);
    QCOMPARE(screen()->property("statusText").toString(),
             QStringLiteral("Only experts may change parameters.\nSign in under Profile with an account that holds that role."));

    profile()->setRoles(ProfileService::Roles(AllRoles));
    QTRY_COMPARE(editorItemOf(speed)->objectName(), QStringLiteral("numberEditor"));
    QTRY_COMPARE(editorItemOf(plate)->objectName(), QStringLiteral("textEditor"));
}

void ParameterScreenTest::changedEquipmentIdNeedsConfirmation()
{
    const auto equipment = rowFor(EntryId::ConfigGetEquipmentId);
    const auto required = [this] {
        return evaluate(window(), QStringLiteral("vehicleParameters.confirmationRequired()")).value<QObject *>();
    };
    QVERIFY(!required());
    typeInto(equipment, QStringLiteral("E-9999"));
    QTRY_COMPARE(markOf(equipment)->property("status").toInt(), int{NotifyStatus});
    QCOMPARE(markOf(equipment)->property("symbol").toString(), QString{QChar{0xF071}});
    QCOMPARE(required(), editorOf(equipment));
    screenshot(QStringLiteral("parameters-confirmation"));
}

void ParameterScreenTest::arrowKeysWalkTheEditors()
{
    QList<QQuickItem *> shown;
    for (const auto row : parameterRows()) {
        if (row->isVisible())
            shown.append(row);
    }
    QVERIFY(shown.size() > 3);
    click(editorItemOf(shown.at(1)));
    QTRY_VERIFY(editorItemOf(shown.at(1))->hasActiveFocus());
    QTest::keyClick(window(), Qt::Key_Down);
    QTRY_VERIFY(editorItemOf(shown.at(2))->hasActiveFocus());
    QTest::keyClick(window(), Qt::Key_Up);
    QTest::keyClick(window(), Qt::Key_Up);
    QTRY_VERIFY(editorItemOf(shown.at(0))->hasActiveFocus());
    // The popup follows the focus.
    QTRY_COMPARE(itemProperty(itemProperty(window(), "parameterInfoOverlay"), "row"), shown.at(0));
}

// A stored set: its default marker gives the default, an entry under the message
// identifier reaches the editor of the full one, and names from the set or the definitions
// appear in the warning as text, never as markup.
// The floating actions stand over the columns' feet, which end above them: at the view's
// start and scrolled to its end, every row is clear of them.
void ParameterScreenTest::editorsMoveOutFromUnderTheActions()
{
    QVariantList actions;
    QQmlListReference list{screen(), "floatingActions"};
    for (int i = 0; i < list.count(); ++i)
        actions << QVariant::fromValue(list.at(i));
    QCOMPARE(actions.size(), 3);
    QTRY_VERIFY(std::all_of(actions.cbegin(), actions.cend(), [&](const QVariant &action) {
        const auto button = call(window(), "buttonForFloatingAction", {action}).value<QQuickItem *>();
        return button && button->isVisible() && button->opacity() == 1;
    }));
    // Where the buttons stand at each look: the action column slides with a snack bar and
    // widens when its texts show, both animated.
    const auto covered = [&] {
        QList<QRectF> buttons;
        for (const auto &action : actions) {
            const auto button = call(window(), "buttonForFloatingAction", {action}).value<QQuickItem *>();
            buttons << button->mapRectToScene(QRectF{0, 0, button->width(), button->height()});
        }
        QStringList titles;
        const auto view = findItem(screen(), QStringLiteral("parameterView"));
        const auto shown = view->mapRectToScene(QRectF{0, 0, view->width(), view->height()});
        for (const auto row : parameterRows()) {
            if (!row->isVisible())
                continue;
            // The whole row, its title included, as far as the view shows it.
            const auto box = row->mapRectToScene(QRectF{0, 0, row->width(), row->height()}).intersected(shown);
            if (box.isEmpty())
                continue;
            if (std::any_of(buttons.cbegin(), buttons.cend(), [&](const QRectF &button) { return button.intersects(box); }))
                titles << row->property("title").toString();
        }
        return titles;
    };
    // From the view's start: an earlier step may have left it scrolled to a focused editor.
    const auto view = findItem(screen(), QStringLiteral("parameterView"));
    view->setProperty("contentX", 0);
    QTRY_VERIFY2(view->property("contentWidth").toReal() > view->width(), "this window is meant to scroll its columns");
    QTRY_VERIFY2(covered().isEmpty(), qPrintable(covered().join(QStringLiteral(", "))));

    view->setProperty("contentX", view->property("contentWidth").toReal() - view->width());
    QTRY_VERIFY2(covered().isEmpty(), qPrintable(covered().join(QStringLiteral(", "))));
    screenshot(QStringLiteral("parameters-scrolled-to-the-end"));
    view->setProperty("contentX", 0);
}

// The columns side by side scroll by the mouse wheel, a notch a column, and by Home and End,
// and a bar shows that they do.
void ParameterScreenTest::wheelAndKeysScrollTheColumns()
{
    const auto view = findItem(screen(), QStringLiteral("parameterView"));
    view->setProperty("contentX", 0);
    QTRY_VERIFY2(view->property("contentWidth").toReal() > view->width() + 1, "this window is meant to scroll its columns");
    const auto indicator = findItem(screen(), QStringLiteral("parameterScrollIndicator"));
    QVERIFY(indicator);
    QTRY_VERIFY(indicator->isVisible() && indicator->opacity() > 0.99);
    QCOMPARE(indicator->property("orientation").toInt(), int{Qt::Horizontal});

    const auto end = [view] { return view->property("contentWidth").toReal() - view->width(); };
    const auto columns = int(std::ceil(view->property("contentWidth").toReal() / screen()->property("columnWidth").toReal()));
    const auto at = view->mapToScene(QPointF{view->width() / 2, view->height() / 2});
    int turns = 0;
    for (; turns <= columns && view->property("contentX").toReal() < end() - 0.5; ++turns) {
        const auto before = view->property("contentX").toReal();
        QWheelEvent wheel{at, QPointF{window()->mapToGlobal(at.toPoint())}, QPoint{}, QPoint{0, -120}, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false};
        QGuiApplication::sendEvent(window(), &wheel);
        QTRY_VERIFY2(view->property("contentX").toReal() > before + 0.5, "a notch of the wheel did not scroll");
        QTRY_VERIFY(!call(indicator, "isScrolling").toBool());
    }
    QVERIFY2(turns <= columns, "the wheel did not reach the last column");
    QCOMPARE(view->property("contentX").toReal(), end());

    view->forceActiveFocus();
    QTest::keyClick(window(), Qt::Key_Home);
    QTRY_COMPARE(view->property("contentX").toReal(), 0.0);
    QTest::keyClick(window(), Qt::Key_End);
    QTRY_COMPARE(view->property("contentX").toReal(), end());
    view->setProperty("contentX", 0);
}

// At any height of the window, a group's heading stands at the head of its first row, in
// the same column, never alone at the foot of the column before; and no row lies under the
// help button, which stands in the first column's foot.
void ParameterScreenTest::headingsStayWithTheirFirstRow()
{
    const auto view = findItem(screen(), QStringLiteral("parameterView"));
    view->setProperty("contentX", 0);
    const auto help = findItem(screen(), QStringLiteral("helpButton"));
    QVERIFY(help);
    const auto width = window()->width();
    const auto restore = freeWindowSize(window());
    int columnStarts = 0;
    for (int height = 560; height <= 900; height += 17) {
        window()->resize(width, height);
        QTRY_COMPARE(window()->height(), height);
        QmlAnimations::waitUntilStill();
        // In the rows' order, which the column layout keeps.
        QList<QQuickItem *> shown;
        for (const auto row : findItem(screen(), QStringLiteral("parameterRows"))->childItems()) {
            const auto name = row->objectName();
            if ((name == QLatin1String("parameterRow") || name == QLatin1String("groupRow")) && row->isVisible())
                shown << row;
        }
        const auto helpBox = help->mapRectToScene(QRectF{0, 0, help->width(), help->height()});
        for (int i = 0; i < shown.size(); ++i) {
            const auto row = shown.at(i);
            const auto box = row->mapRectToScene(QRectF{0, 0, row->width(), row->height()});
            QVERIFY2(!box.intersects(helpBox), qPrintable(QStringLiteral("%1 lies under the help button at a height of %2")
                                                                 .arg(row->property("title").toString())
                                                                 .arg(height)));
            if (row->property("y").toReal() == 0)
                ++columnStarts;
            if (!row->property("isGroup").toBool())
                continue;
            QVERIFY(i + 1 < shown.size());
            const auto first = shown.at(i + 1);
            QVERIFY2(first->property("x").toReal() == row->property("x").toReal(),
                     qPrintable(QStringLiteral("\"%1\" stands alone at a column's foot at a height of %2")
                                        .arg(row->property("title").toString())
                                        .arg(height)));
            QCOMPARE(first->property("y").toReal(), row->property("y").toReal() + row->height());
        }
    }
    // The walk came through many ways of breaking the rows into columns.
    QVERIFY2(columnStarts > 40, qPrintable(QString::number(columnStarts)));
    screenshot(QStringLiteral("parameters-headings"));
}

void ParameterScreenTest::cloudSetFillsTheEditors()
{
    const auto idle = rowFor(EntryId::ParameterCommonEngineSpeedIdle);
    QVERIFY(idle);
    const auto idleParameter = parameterOf(idle);
    QVERIFY(idleParameter->hasDefaultValue());
    const auto markup = QStringLiteral("<b>Bold</b><img src=\"x.png\">");
    QJsonArray entries{cloudParameter(QStringLiteral("Idle"), EntryId::ParameterCommonEngineSpeedIdle, "uint16", QByteArray::fromHex("ffff")),
                       cloudParameter(QStringLiteral("Plate"), EntryId::ConfigSetNumberPlate >> 8, "char12", "CLOUD 1"),
                       cloudParameter(markup, 0x777777, "uint16", QByteArray::fromHex("0001"))};
    m_service.command({{"cmd", "vehicle"}, {"equipmentId", EquipmentId}, {"parameters", cloudReply({})},
                       {"history", QJsonArray{}}, {"sets", QJsonObject{{"S1", cloudReply(entries)}}}});
    QVERIFY(m_service.sync());
    // What the set selection does with the set it fetched.
    evaluate(window(), QStringLiteral("VehicleParameterService.fetchParameters('%1', 'S1', function (model) { parameterSetSelected(model) })")
                               .arg(EquipmentId));

    const auto dialog = itemProperty<QObject>(window(), "genericWarningDialog");
    QTRY_VERIFY_WITH_TIMEOUT(!dialog->property("message").toString().isEmpty(), WaitMs);
    QCOMPARE(call(editorOf(idle), "newValue").toInt(), idleParameter->defaultValue().toInt());
    const auto plate = rowFor(EntryId::ConfigGetNumberPlate);
    QCOMPARE(call(editorOf(plate), "currentText").toString(), QStringLiteral("CLOUD 1"));
    QCOMPARE(parameterOf(plate)->lastChange(), Parameter::ModifiedFromCloud);
    QCOMPARE(markOf(plate)->property("symbol").toString(), Cloud);
    QCOMPARE(markOf(plate)->property("status").toInt(), int{NotifyStatus});

    const auto message = dialog->property("message").toString();
    QVERIFY2(message.contains(QStringLiteral("<li>&lt;b&gt;Bold&lt;/b&gt;&lt;img src=&quot;x.png&quot;&gt; (0x777777)</li>")),
             qPrintable(message));
    QVERIFY(!message.contains(QStringLiteral("<b>")));
    QVERIFY(!message.contains(QStringLiteral("<img")));
    QVERIFY(message.contains(QStringLiteral("Could not update the following parameters")));
    QVERIFY(!message.contains(QStringLiteral("(0x%1)</li>").arg(EntryId::ParameterCommonEngineSpeedIdle, 0, 16)));
    screenshot(QStringLiteral("parameters-cloud-warning"));
    QMetaObject::invokeMethod(dialog, "hide", Q_ARG(QVariant, QStringLiteral("test")));
    screenshot(QStringLiteral("parameters-cloud-loaded"));
}

// The way a user goes: "Read from Cloud", the newest set of the body, "Load Parameters".
void ParameterScreenTest::chosenCloudSetFillsTheEditors()
{
    const auto idle = rowFor(EntryId::ParameterCommonEngineSpeedIdle);
    QVERIFY(idle);
    const QJsonArray entries{cloudParameter(QStringLiteral("Idle"), EntryId::ParameterCommonEngineSpeedIdle, "uint16", QByteArray::fromHex("ffff")),
                             cloudParameter(QStringLiteral("Plate"), EntryId::ConfigSetNumberPlate >> 8, "char12", "CLOUD 2")};
    // Stored under the unit's own equipment id.
    const auto unitId = call(editorOf(rowFor(EntryId::ConfigGetEquipmentId)), "currentText").toString().trimmed();
    QVERIFY(!unitId.isEmpty());
    auto set = cloudReply(entries);
    set.insert(QStringLiteral("equipmentId"), unitId);
    m_service.command({{"cmd", "vehicle"}, {"equipmentId", unitId},
                       {"history", QJsonArray{QJsonObject{{"id", "S2"}, {"timestamp", "2026-12-01T09:00:00.000Z"},
                                                          {"username", "anna"}, {"changelog", "Plate"}, {"isFactoryDefault", false}}}},
                       {"sets", QJsonObject{{"S2", set}}}});
    QVERIFY(m_service.sync());
    const auto selection = itemProperty(window(), "parameterSetSelection");
    const auto closeSelection = qScopeGuard([selection] {
        QMetaObject::invokeMethod(selection, "hide", Q_ARG(QVariant, QStringLiteral("test")));
    });

    const auto action = screen()->findChild<QObject *>(QStringLiteral("readFromCloudAction"));
    QVERIFY(action);
    QTRY_VERIFY(action->property("enabled").toBool());
    const auto button = [&] {
        QVariant found;
        QMetaObject::invokeMethod(window(), "buttonForFloatingAction", Q_RETURN_ARG(QVariant, found),
                                  Q_ARG(QVariant, QVariant::fromValue(action)));
        return found.value<QQuickItem *>();
    };
    // Once it has come in: the buttons slide and fade in with the screen.
    QTRY_VERIFY_WITH_TIMEOUT(button() && button()->isVisible() && button()->opacity() == 1.0, WaitMs);
    QTest::mouseClick(window(), Qt::LeftButton, {}, stillPoint(button()));
    QTRY_VERIFY_WITH_TIMEOUT(selection->isEnabled(), WaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(selection->property("parameterSetId").toString(), QStringLiteral("S2"), WaitMs);
    QCOMPARE(selection->property("equipmentId").toString(), unitId);
    const auto load = selection->findChild<QObject *>(QStringLiteral("loadAction"));
    QVERIFY(load);
    QTRY_VERIFY(load->property("enabled").toBool());
    screenshot(QStringLiteral("parameters-set-selection"));
    const auto bar = itemProperty(selection, "actionBar");
    for (const auto child : bar->childItems()) {
        if (itemProperty<QObject>(child, "action") == load)
            click(child);
    }

    const auto plate = rowFor(EntryId::ConfigGetNumberPlate);
    QTRY_COMPARE_WITH_TIMEOUT(call(editorOf(plate), "currentText").toString(), QStringLiteral("CLOUD 2"), WaitMs);
    QCOMPARE(call(editorOf(idle), "newValue").toInt(), parameterOf(idle)->defaultValue().toInt());
    QCOMPARE(parameterOf(plate)->lastChange(), Parameter::ModifiedFromCloud);
    QTRY_VERIFY(!selection->isVisible());
    const auto dialog = itemProperty<QObject>(window(), "genericWarningDialog");
    if (dialog->property("enabled").toBool())
        QMetaObject::invokeMethod(dialog, "hide", Q_ARG(QVariant, QStringLiteral("test")));
}

// The whole road in the program's window: an edited value, the screen's "Write to ECU" action,
// the service's approval and the write, until the unit reads the new value back.
int ParameterScreenTest::writeNewValue(QQuickItem *row)
{
    const auto number = qobject_cast<OrvoControl::NumberParameter *>(parameterOf(row));
    if (!row || !row->isVisible() || !number)
        return -1;
    const int value = number->value().toInt() == number->minimumValue() + 50 ? number->minimumValue() + 100
                                                                             : number->minimumValue() + 50;
    if (value > number->maximumValue())
        return -1;
    typeInto(row, QString::number(value));
    if (!QTest::qWaitFor([&] { return call(editorOf(row), "newValue").toInt() == value; }, WaitMs))
        return -1;
    return clickWriteAction() ? value : -1;
}

// Clicks the screen's "Write to ECU" action once it is offered.
bool ParameterScreenTest::clickWriteAction()
{
    const auto action = screen()->property("updateAction").value<QObject *>();
    QQuickItem *button = nullptr;
    if (!action || !QTest::qWaitFor([&] {
            button = call(window(), "buttonForFloatingAction", {QVariant::fromValue(action)}).value<QQuickItem *>();
            return button && button->isVisible() && button->opacity() == 1 && action->property("enabled").toBool();
        }, WaitMs))
        return false;
    // The column slides its buttons when the screen's actions change: click where it rests.
    QTest::mouseClick(window(), Qt::LeftButton, {}, stillPoint(button));
    return true;
}

void ParameterScreenTest::writeToEcuReachesTheUnit()
{
    const auto row = rowFor(0x101104);
    const auto value = writeNewValue(row);
    QVERIFY(value >= 0);
    writeEditsToTheUnit(row, value);
}

void ParameterScreenTest::typedNumbersReachTheUnitOrAreRefused_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("offset"); // keeps each language's values apart from the one before
    // Typed with the keys and written to the unit; the others put their texts into the
    // editors and stop at the changes the write would send, which costs a tenth.
    QTest::addColumn<bool>("written");
    const char *const languages[] = {"cs_CZ", "de_DE", "en_US", "es_ES", "fr_FR", "it_IT", "pl_PL"};
    for (int i = 0; i < 7; ++i) {
        const auto language = QString::fromLatin1(languages[i]);
        QTest::newRow(languages[i]) << language << 10 * (i + 1) << (language == QLatin1String("de_DE"));
    }
}

// Numbers in the chosen language's form in the editors of the real screen: a whole number
// and a grouped one reach the unit (or the changes the write sends) as the numbers they are;
// a number with decimals, with both separators, an ambiguous one, one with two decimal
// separators and one longer than the field once kept are refused, each with its reason
// beside the editor and again when the write is asked for, and nothing is sent.
void ParameterScreenTest::typedNumbersReachTheUnitOrAreRefused()
{
    QFETCH(QString, language);
    QFETCH(int, offset);
    QFETCH(bool, written);
    const auto translations = ValkornMobile::TranslationsModel::get();
    const auto english = qScopeGuard([translations] { translations->setSelectedLanguageCode(QStringLiteral("en_US")); });
    // A case that fails while the refusal is shown must not leave it over the next one's screen.
    const auto dialog = itemProperty<QObject>(window(), "genericWarningDialog");
    const auto closeDialog = qScopeGuard([dialog] {
        if (dialog->property("enabled").toBool())
            QMetaObject::invokeMethod(dialog, "hide", Q_ARG(QVariant, QStringLiteral("test")));
    });
    if (written)
        QVERIFY(chooseLanguage(window(), language));
    else
        translations->setSelectedLanguageCode(language);
    QCOMPARE(translations->selectedLanguageCode(), language);
    // The forms the window shows now; a group separator that is a space is typed as one.
    const QLocale shown;
    const QString d = shown.decimalPoint();
    const QString g = shown.groupSeparator().isSpace() ? QStringLiteral(" ") : QString{shown.groupSeparator()};
    const auto enter = [&](QQuickItem *row, const QString &text) {
        if (written)
            typeInto(row, text);
        else
            editorItemOf(row)->setProperty("text", text);
    };

    QList<QQuickItem *> rows;
    // The row of each parameter itself: several parameters may be read by one message.
    visibleNumberRow([&](OrvoControl::NumberParameter *number) {
        if (number->knownValues().isEmpty() && number->maximumValue() < 99999) {
            const auto all = parameterRows();
            rows.append(*std::find_if(all.cbegin(), all.cend(), [number](QQuickItem *row) { return parameterOf(row) == number; }));
        }
        return false;
    });
    const auto covers = [](QQuickItem *row, int value) {
        const auto number = qobject_cast<OrvoControl::NumberParameter *>(parameterOf(row));
        return number->minimumValue() <= value && number->maximumValue() >= value && number->value().toInt() != value;
    };
    const int whole = 1200 + offset;
    const int grouped = 1500 + offset;
    const auto wholeRow = std::find_if(rows.begin(), rows.end(), [&](QQuickItem *row) { return covers(row, whole); });
    QVERIFY2(wholeRow != rows.end(), "no number row in view takes 1200");
    const auto wholeEditor = *wholeRow;
    rows.erase(wholeRow);
    const auto groupedRow = std::find_if(rows.begin(), rows.end(), [&](QQuickItem *row) { return covers(row, grouped); });
    QVERIFY2(groupedRow != rows.end(), "no second number row in view takes 1500");
    const auto groupedEditor = *groupedRow;
    rows.erase(groupedRow);

    const QList<QPair<const char *, QString>> refused{
            {"decimal", QStringLiteral("1") + d + QStringLiteral("5")},
            {"both", QStringLiteral("1") + g + QStringLiteral("234") + d + QStringLiteral("5")},
            {"ambiguous", QStringLiteral("1") + g + QStringLiteral("5")},
            {"second decimal separator", QStringLiteral("1") + d + QStringLiteral("2") + d + QStringLiteral("3")},
            {"cut", QStringLiteral("99") + g + QStringLiteral("999")},
    };
    QVERIFY2(rows.size() >= refused.size(), "too few number rows in view");
    const auto overlay = itemProperty(screen(), "updateOverlayItem");
    const auto infoOverlay = itemProperty(window(), "parameterInfoOverlay");
    QStringList reasons;
    QVector<int> keptValues;
    for (int i = 0; i < refused.size(); ++i) {
        const auto row = rows.at(i);
        keptValues.append(parameterOf(row)->value().toInt());
        enter(row, refused.at(i).second);
        const auto reason = editorOf(row)->property("invalidReason").toString();
        QVERIFY2(!editorOf(row)->property("hasValidValue").toBool(), refused.at(i).first);
        QVERIFY2(reason.contains(refused.at(i).second), qPrintable(QStringLiteral("%1: %2").arg(refused.at(i).second, reason)));
        QCOMPARE(parameterOf(row)->lastChange(), Parameter::ModifiedByUser);
        if (written) {
            QTRY_COMPARE(markOf(row)->property("status").toInt(), int{Failing});
            // Beside the editor, while it is typed.
            QTRY_VERIFY(infoOverlay->property("popupVisible").toBool());
            const auto shownReason = findItem(itemProperty(infoOverlay, "currentPopup"), QStringLiteral("invalidReason"));
            QTRY_COMPARE(shownReason->property("text").toString(), reason);
            QVERIFY(shownReason->isVisible());
            if (i == 0)
                screenshot(QStringLiteral("parameters-refused-") + language);
        }
        reasons.append(reason);
    }

    QVERIFY(clickWriteAction());
    QTRY_VERIFY_WITH_TIMEOUT(dialog->property("enabled").toBool(), WaitMs);
    const auto message = dialog->property("message").toString();
    for (const auto &reason : std::as_const(reasons))
        QVERIFY2(message.contains(reason), qPrintable(message));
    if (written)
        screenshot(QStringLiteral("parameters-refused-write-") + language);
    QCOMPARE(overlay->property("state").toInt(), 0);
    QCOMPARE(OrvoControl::VehicleParameterService::get()->state(), OrvoControl::VehicleParameterService::Idle);
    QMetaObject::invokeMethod(dialog, "hide", Q_ARG(QVariant, QStringLiteral("test")));
    QTRY_VERIFY(!dialog->property("enabled").toBool());

    // The refused editors take their values again; the two numbers go to the unit.
    for (int i = 0; i < refused.size(); ++i)
        QVERIFY(call(editorOf(rows.at(i)), "setValue", {keptValues.at(i)}).toBool());
    enter(wholeEditor, QString::number(whole));
    const QString groupedText = QString::number(grouped / 1000) + g + QString::number(grouped % 1000).rightJustified(3, QLatin1Char('0'));
    enter(groupedEditor, groupedText);
    QTRY_COMPARE(call(editorOf(wholeEditor), "newValue").toInt(), whole);
    QTRY_COMPARE(call(editorOf(groupedEditor), "newValue").toInt(), grouped);
    QVERIFY(editorOf(groupedEditor)->property("hasValidValue").toBool());
    // Shown in the language's form once the editor is left; typed into, it is left by a click
    // beside the rows, below the first column whose foot neither the popup nor a button covers.
    if (written) {
        const auto view = findItem(screen(), QStringLiteral("parameterView"));
        const auto columns = findItem(screen(), QStringLiteral("parameterRows"));
        const auto columnWidth = screen()->property("columnWidth").toReal();
        const auto below = (columns->mapToItem(view, QPointF{0, columns->height()}).y() + view->height()) / 2;
        QPoint beside{-1, -1};
        for (qreal x = columnWidth / 2; x < view->width() && beside.x() < 0; x += columnWidth) {
            const auto point = view->mapToScene(QPointF{x, below}).toPoint();
            const auto taker = clickTakerAt(window()->contentItem(), point);
            if (taker && taker->parentItem() == view->property("contentItem").value<QQuickItem *>())
                beside = point;
        }
        QVERIFY2(beside.x() >= 0, "no room beside the rows");
        QTest::mouseClick(window(), Qt::LeftButton, {}, beside);
        QTRY_VERIFY(!editorItemOf(groupedEditor)->hasActiveFocus());
        QTRY_VERIFY(!infoOverlay->property("popupVisible").toBool());
    }
    const auto unit = qobject_cast<OrvoControl::NumberParameter *>(parameterOf(groupedEditor))->unit();
    const auto groupedShown = shown.toString(grouped);
    const auto groupedInactive = unit.isEmpty() ? groupedShown : groupedShown + QChar{0xa0} + unit;
    QTRY_COMPARE(editorItemOf(groupedEditor)->property("inactiveText").toString(), groupedInactive);
    QTRY_VERIFY(textItem(editorItemOf(groupedEditor), groupedInactive) && textItem(editorItemOf(groupedEditor), groupedInactive)->isVisible());
    if (!written) {
        // What the write would send for the two.
        QVariantMap sent;
        for (const auto &change : call(overlay, "_changes").toList()) {
            const auto map = change.toMap();
            sent.insert(map.value(QStringLiteral("readEntry")).toString(), map.value(QStringLiteral("newValue")));
        }
        for (const auto &[row, value] : {std::pair{wholeEditor, whole}, std::pair{groupedEditor, grouped}}) {
            QCOMPARE(sent.value(QString::number(parameterOf(row)->readingId())).toInt(),
                     parameterOf(row)->unscale(value).toInt());
        }
        return;
    }
    screenshot(QStringLiteral("parameters-number-") + language);
    QVERIFY(clickWriteAction());
    writeEditsToTheUnit(groupedEditor, grouped);
    QTRY_COMPARE_WITH_TIMEOUT(client()->dataModel()->entry(static_cast<EntryId::Value>(parameterOf(wholeEditor)->readingId())).variant().toInt(),
                              whole, WaitMs);
}

// After the screen's write action: the overlay tells the write done and the unit holds the value.
void ParameterScreenTest::writeEditsToTheUnit(QQuickItem *row, int value)
{
    enum { Idle = 0, Succeeded = 9 };
    const auto readingId = static_cast<EntryId::Value>(parameterOf(row)->readingId());
    const auto overlay = itemProperty(screen(), "updateOverlayItem");
    QVERIFY(overlay);
    QTRY_COMPARE_WITH_TIMEOUT(overlay->property("state").toInt(), int{Succeeded}, 4 * WaitMs);
    screenshot(QStringLiteral("parameters-written"));
    QTRY_COMPARE_WITH_TIMEOUT(client()->dataModel()->entry(readingId).variant().toInt(), value, WaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(overlay->property("state").toInt(), int{Idle}, 2 * WaitMs);
}

// The link goes while the unit leaves the block write unanswered. Connected again, from
// another screen, the window offers the change, and Finish writes it on the parameter screen.
void ParameterScreenTest::unfinishedChangeIsFinishedAtTheNextConnection()
{
    enum { Idle = 0, Failed = 8, Succeeded = 9 };
    m_unit.command({{"cmd", "rule"}, {"service", 0x2E}, {"did", 0x1050}, {"action", "silence"}, {"times", 1}});
    QVERIFY(m_unit.sync());
    m_unit.clearEvents();
    const auto overlay = itemProperty(screen(), "updateOverlayItem");
    QVERIFY(overlay);
    const auto value = writeNewValue(rowFor(0x101104));
    QVERIFY(value >= 0);
    QTRY_VERIFY_WITH_TIMEOUT(requests(m_unit).contains(QStringLiteral("2e1050")), 4 * WaitMs);
    client()->stopClient();
    QTRY_COMPARE_WITH_TIMEOUT(overlay->property("state").toInt(), int{Failed}, WaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(overlay->property("text").toString().endsWith(QStringLiteral("it can be finished or dropped.")),
                             WaitMs);
    QVERIFY(DtsClientTesting::waitForState(DtsClient::StateInitial, StopTimeoutMs));
    // Without a unit the window leaves the parameter screen, and the overlay goes with it.
    QTRY_COMPARE_WITH_TIMEOUT(overlay->property("state").toInt(), int{Idle}, WaitMs);

    QVERIFY(selectScreen(ScreenId::VehicleSelection));
    QVERIFY(connectUnit());
    const auto dialog = window()->findChild<QQuickItem *>(QStringLiteral("unfinishedParameterWrite"));
    QVERIFY(dialog);
    const auto shown = [dialog] { return dialog->isEnabled() && dialog->property("opacity").toReal() == 1.0; };
    QTRY_VERIFY_WITH_TIMEOUT(shown(), WaitMs);
    // The change the user made, not every value an Orvo3 write carries along, with its old and
    // new value and what the unit holds; and that VALKORN approved a value the unit lacks.
    const auto message = [dialog] { return dialog->property("message").toString(); };
    QVERIFY2(message().contains(QStringLiteral("\n\n• Working speed: ")) && message().count(QStringLiteral("\n• ")) == 1
                     && message().contains(QStringLiteral(" (the control unit holds the old value)\n\nThe control unit holds "
                                                          "none of the changed values.\nVALKORN has approved values that the "
                                                          "control unit does not hold: Working speed.\n\n")),
             qPrintable(message()));
    const auto button = [dialog](const char *text) -> QQuickItem * {
        for (const auto button : itemProperty(dialog, "actionBar")->childItems()) {
            const auto action = button->property("action").value<QObject *>();
            if (action && action->property("text").toString() == QLatin1String{text} && button->isVisible())
                return button;
        }
        return nullptr;
    };
    // The sign-in of the new connection gave the account's own roles.
    profile()->setRoles(ProfileService::Roles(AllRoles));
    QTRY_VERIFY(button("Finish"));
    QVERIFY2(message().endsWith(QStringLiteral("Finish it now (it is sent for approval and written again), or drop it?")),
             qPrintable(message()));
    screenshot(QStringLiteral("unfinished-change-offered"));

    // Put off, and a user without the expert role selects the connected unit again: the
    // change is offered again, with the questions this user can answer.
    click(button("Later"));
    QTRY_VERIFY_WITH_TIMEOUT(!dialog->isVisible(), WaitMs);
    profile()->setRoles(ProfileService::Roles(ProfileService::DriverRole | ProfileService::ServiceRole));
    const auto selection = itemProperty(window(), "vehicleSelection");
    QVERIFY(selection);
    const QVariantMap vehicle{{QStringLiteral("deviceId"), client()->deviceId()}};
    QVERIFY(selection->setProperty("currentVehicle", vehicle));
    QVERIFY(QMetaObject::invokeMethod(selection, "connectToVehicle", Q_ARG(QVariant, vehicle),
                                      Q_ARG(QVariant, selection->property("connectAnywayAction"))));
    QTRY_VERIFY_WITH_TIMEOUT(shown(), WaitMs);
    QVERIFY2(message().endsWith(QStringLiteral("\nOnly a user with the expert role can finish it.\nDrop it now, or decide "
                                               "at the next connection?")),
             qPrintable(message()));
    QVERIFY(!button("Finish"));
    QVERIFY(button("Drop"));
    screenshot(QStringLiteral("unfinished-change-offered-without-expert"));
    profile()->setRoles(ProfileService::Roles(AllRoles));
    QTRY_VERIFY(button("Finish"));
    const auto finish = button("Finish");
    QTRY_VERIFY(finish->isEnabled());
    click(finish);

    QTRY_COMPARE_WITH_TIMEOUT(navigator()->currentScreen(), int{ScreenId::Parameters}, WaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(overlay->property("state").toInt(), int{Succeeded}, 4 * WaitMs);
    screenshot(QStringLiteral("unfinished-change-finished"));
    QTRY_COMPARE_WITH_TIMEOUT(client()->dataModel()->entry(static_cast<EntryId::Value>(0x101104)).variant().toInt(),
                              value, WaitMs);
    QVERIFY(OrvoControl::VehicleParameterService::get()->unfinishedWrites().isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(overlay->property("state").toInt(), int{Idle}, 2 * WaitMs);
}

void ParameterScreenTest::orvo2ShowsItsIdentification()
{
    QVERIFY(stopAndWait());
    SimEcuProcess unit;
    const auto terminal = startSerialUnit(unit, "orvo2", "orvo2.json");
    QVERIFY(!terminal.isEmpty());
    QVERIFY(connectTo(DeviceInfo::forSerialPort(terminal, QStringLiteral("Simulated unit"), DeviceInfo::FtdiVendor)));
    QVERIFY(runCycle());
    QCOMPARE(client()->diagnosticsProtocol(), OrvoControl::Protocol::DiagnosticsProtocol::Orvo2);
    QVERIFY(signIn());
    QVERIFY(selectScreen(ScreenId::VehicleSelection));
    QVERIFY(selectScreen(ScreenId::Parameters));

    QTRY_COMPARE(parameterRows().size(), 3);
    const auto equipment = rowFor(EntryId::ConfigGetEquipmentId);
    const auto plate = rowFor(EntryId::ConfigGetNumberPlate);
    QTRY_COMPARE(call(editorOf(equipment), "currentText").toString(), QStringLiteral("orvo2 sim"));
    QTRY_COMPARE(call(editorOf(plate), "currentText").toString(), QStringLiteral("M-QV 1850"));
    QCOMPARE(markOf(plate)->property("status").toInt(), int{Inactive});
    QVERIFY(!findItem(screen(), QStringLiteral("calibrationColumn"))->isVisible());

    typeInto(plate, QStringLiteral("M-QV 1851"));
    QTRY_COMPARE(markOf(plate)->property("status").toInt(), int{Good});
    QCOMPARE(call(editorOf(plate), "newValue").toString(), QStringLiteral("M-QV 1851   "));
    screenshot(QStringLiteral("parameters-orvo2"));

    // Flags: every set bit must name a side.
    const auto sides = rowFor(EntryId::ConfigGetTwParamGrade2);
    typeInto(sides, QStringLiteral("5"));
    QTRY_COMPARE(markOf(sides)->property("status").toInt(), int{Good});
    typeInto(sides, QStringLiteral("2"));
    QTRY_COMPARE(markOf(sides)->property("status").toInt(), int{Failing});
    QCOMPARE(editorOf(sides)->property("hasValidValue").toBool(), false);
    screenshot(QStringLiteral("parameters-orvo2-flags-refused"));

    // A filter that names only a side keeps that row and its group.
    QTest::keyClick(window(), Qt::Key_F, Qt::ControlModifier);
    typeText(window(), QStringLiteral("right"));
    QTRY_VERIFY(!plate->isVisible());
    QVERIFY(!equipment->isVisible());
    QVERIFY(sides->isVisible());
    const auto groups = findItems(screen(), QStringLiteral("groupRow"));
    QCOMPARE(groups.size(), 2);
    QVERIFY(!groups.first()->isVisible());
    QVERIFY(groups.last()->isVisible());
    screenshot(QStringLiteral("parameters-orvo2-filtered"));
    QTest::keyClick(window(), Qt::Key_Escape);
    QTRY_VERIFY(plate->isVisible());

    QVERIFY(stopAndWait());
}

void ParameterScreenTest::everyLanguageShowsOnlyItsOwnTexts_data()
{
    QTest::addColumn<QString>("language");
    for (const char *code : {"cs_CZ", "de_DE", "en_US", "es_ES", "fr_FR", "it_IT", "pl_PL"})
        QTest::newRow(code) << QString::fromLatin1(code);
}

// Chosen in the window's language list over the open screen, which turns at once.
void ParameterScreenTest::everyLanguageShowsOnlyItsOwnTexts()
{
    QFETCH(QString, language);
    const auto translations = ValkornMobile::TranslationsModel::get();
    // The other cases read the English texts.
    const auto english = qScopeGuard([translations] { translations->setSelectedLanguageCode(QStringLiteral("en_US")); });
    if (m_catalogues.sources.isEmpty())
        QVERIFY(readCatalogues(QStringLiteral(VALKORN_TRANSLATIONS), m_catalogues));
    QVERIFY(chooseLanguage(window(), language));
    QCOMPARE(translations->selectedLanguageCode(), language);
    QCOMPARE(navigator()->currentScreen(), int{ScreenId::Parameters});
    // The window keeps the size it was given.
    QCOMPARE(window()->size(), QSize(1240, 880));
    const auto left = waitForOwnTexts(window(), m_catalogues, language, 5000);
    QVERIFY2(left.isEmpty(), qPrintable(left));
    screenshot(QStringLiteral("parameters-") + language);
}

int main(int argc, char *argv[])
{
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    Diagnostics::Application::prepare();
    Desktop application{argc, argv};
    ParameterScreenTest test{&application};
    return QmlWarnings::exec(&test, argc, argv);
}

#include "tst_parameterscreen.moc"
