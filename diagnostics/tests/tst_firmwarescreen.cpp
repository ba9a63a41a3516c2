// The firmware update screen in the program's real window under Xvfb, driven by clicks and
// keys: the simulated ROM bootloader of an Orvo2 unit on a pseudo-terminal, reached through
// the side bar's firmware mode, written with a release of the storage emulator's "firmware"
// container; a control unit on a virtual CAN channel for the staff's erase actions; the
// outdated-firmware offer of a demo truck. Every state is saved as a screenshot in the folder
// "firmwarescreen" beside the test.
#include "desktopapplication.h"
#include "diagnosticsinitialization.h"
#include "qmlwarnings.h"
#include "screenid.h"
#include "screennavigator.h"

#include "assetprovider.h"
#include "discoveryservice.h"
#include "dtsclient.h"
#include "firmwarelistmodel.h"
#include "firmwareupdateservice.h"
#include "platformservice.h"
#include "productaddress.h"
#include "profileservice.h"
#include "abstractwebservicerequest.h"

#include "canlibvirtual.h"
#include "childhome.h"
#include "firmwarearchives.h"
#include "ptylinkplugin.h"
#include "stm32bootprocess.h"
#include "webservicetesting.h"
#include "programsignin.h"
#include "qmlanimations.h"
#include "realtimewait.h"
#include "windowtesting.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QSettings>
#include <QSslConfiguration>
#include <QStandardPaths>
#include <QTest>
#include <QtPlugin>

#include <memory>

Q_IMPORT_PLUGIN(QSqlcryptDriverPlugin)

using Diagnostics::ScreenId;
using Diagnostics::ScreenNavigator;
using OrvoControl::FirmwareListModel;
using OrvoControl::FirmwareUpdateService;
using OrvoControl::ProfileService;
using ValkornDevices::DeviceInfo;
using Desktop = Diagnostics::Desktop::Application;
using namespace WebServiceTesting;
using namespace WindowTesting;

namespace {

// Upper limit of a single wait, in milliseconds. The waits poll and end as soon as their condition
// holds, so a large value costs time only when something fails.
constexpr int WaitMs = 20000;
// A QML timer runs on the animation clock, which may fire a little early.
constexpr qint64 TimerSlackMs = 50;
// signIn compares roles for equality, so both sets must match exactly what the web service's
// "valkorn" and "expertplus" accounts lead to. They differ in ValkornRole alone.
const ProfileService::Roles Staff{ProfileService::DriverRole | ProfileService::ServiceRole | ProfileService::ExpertRole
                                  | ProfileService::ExpertPlusRole | ProfileService::ValkornRole};
const ProfileService::Roles Expert{ProfileService::DriverRole | ProfileService::ServiceRole | ProfileService::ExpertRole
                                   | ProfileService::ExpertPlusRole};
const QString StaffAccount = QStringLiteral("9301");
const QString ExpertAccount = QStringLiteral("9302");
const QString Password = QStringLiteral("Flash#1");
// Part of the question's text. shownText looks for it inside longer texts, so the dialog may say
// more than this.
const QString RemoteControlQuestion = QStringLiteral("Make sure the remote control is turned off");
// hexImage adds 0x4000 to this base. staffWritesTheChosenRelease passes the same base to srec_cmp
// as written text, so the two must change together.
constexpr quint32 FlashBase = 0x08000000;

ProfileService *profile()
{
    return ProfileService::get();
}

FirmwareUpdateService *service()
{
    return FirmwareUpdateService::get();
}

// Breadth first: the list grows while the loop walks it, which is why an index is used and not an
// iterator that an append could invalidate. The root must not be null, as its children are asked
// for at once.
QList<QQuickItem *> allItems(QQuickItem *root)
{
    QList<QQuickItem *> items{root};
    for (int i = 0; i < items.size(); ++i)
        items.append(items.at(i)->childItems());
    return items;
}

// Null counts as not shown, so the result of a failed lookup can be passed straight in. Opacity is
// not passed on to a child's own value, hence the walk up through the parents. Each value is
// judged by itself: two parents at 0.1 still count as shown. Clipping and scrolling are not looked
// at.
bool isShown(const QQuickItem *item)
{
    if (!item)
        return false;
    for (auto current = item; current; current = current->parentItem()) {
        if (!current->isVisible() || current->opacity() <= 0.01)
            return false;
    }
    return true;
}

// The shown item whose text holds `text` (buttons show theirs in capitals), or null.
QQuickItem *shownText(QQuickItem *root, const QString &text)
{
    // With the breadth-first order the match nearest to the root wins over a deeper one.
    for (const auto item : allItems(root)) {
        const auto value = item->property("text");
        if (value.isValid() && value.toString().contains(text, Qt::CaseInsensitive) && isShown(item))
            return item;
    }
    return nullptr;
}

// Serves the warnings of clickText and connectRow, to tell what was on the screen in place of the
// text or row they looked for.
QString shownTexts(QQuickItem *root)
{
    QStringList shown;
    for (const auto item : allItems(root)) {
        const auto value = item->property("text");
        if (value.isValid() && !value.toString().isEmpty() && isShown(item))
            shown.append(value.toString());
    }
    return shown.join(QStringLiteral(" | "));
}

// A HEX image of `size` bytes at the start of the application's flash, made by srec_cat.
QByteArray hexImage(const QDir &folder, int size)
{
    // Byte 0 is 3 and byte 256 is 4 (256 * 11 + 1 + 3 = 2820, its low byte 4): each block of 256
    // bytes starts one higher than the one before. Blocks written twice or in the wrong order
    // therefore show up in the comparison of the flash.
    QByteArray data(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        data[i] = char(i * 11 + i / 256 + 3);
    QFile piece{folder.filePath(QStringLiteral("image.bin"))};
    // A short write counts as a failure as well. The empty result is the error value, which
    // initTestCase checks.
    if (!piece.open(QIODevice::WriteOnly) || piece.write(data) != size)
        return {};
    piece.close();
    const auto hex = folder.filePath(QStringLiteral("image.hex"));
    // The address becomes "0x08004000": eight hexadecimal digits, filled with zeros. A tool that
    // cannot be started also gives a result other than 0. The image.hex left in the folder is used
    // again when the written flash is compared.
    if (QProcess::execute(QStringLiteral("srec_cat"),
                          {piece.fileName(), QStringLiteral("-binary"), QStringLiteral("-offset"),
                           QStringLiteral("0x%1").arg(FlashBase + 0x4000, 8, 16, QLatin1Char('0')), QStringLiteral("-o"), hex,
                           QStringLiteral("-intel")})
        != 0)
        return {};
    QFile file{hex};
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray{};
}

// The image is HEX text, so reading it as Latin-1 keeps each byte as one character.
QJsonObject release(const char *product, const char *file, qint64 lastModified, int flags, const QByteArray &data)
{
    return {{QStringLiteral("productName"), QLatin1String{product}},
            {QStringLiteral("fileName"), QLatin1String{file}},
            {QStringLiteral("lastModified"), lastModified},
            {QStringLiteral("flags"), flags},
            {QStringLiteral("data"), QString::fromLatin1(data)}};
}

// Two products, each with a current, an archived and a preview release; notes on one.
QJsonObject archive(const char *unitProduct, const char *unitPrefix, const char *suffix, const QByteArray &image)
{
    const QByteArray prefix{unitPrefix};
    // For the Orvo2 archive "orvo2_", "Rev7" and ".hex" give "orvo2_Rev7.hex". The result is a
    // temporary; release copies it into a JSON string during the call, so its constData pointer
    // need not live longer.
    const auto name = [&prefix, suffix](const char *revision) { return QByteArray{prefix + revision + suffix}; };
    // Four releases, the row count the tests wait for: three of the unit's product and one current
    // release of "Hydraulics". The notes are tied to Rev7 by product and file name, so both must
    // equal those of the release.
    return {{QStringLiteral("schemaVersion"), 2025051301},
            {QStringLiteral("userVersion"), 2019050801},
            {QStringLiteral("firmware"),
             QJsonArray{release(unitProduct, name("Rev7").constData(), 1735732800000, 0, image),
                        release(unitProduct, name("Rev6").constData(), 1704110400000, FirmwareListModel::IsArchived, image),
                        release(unitProduct, name("Rev8").constData(), 1738411200000, FirmwareListModel::IsPreview, image),
                        release("Hydraulics", name("Hydraulics.Rev2").constData(), 1733054400000, 0, image)}},
            {QStringLiteral("notes"),
             QJsonArray{QJsonObject{{QStringLiteral("productName"), QLatin1String{unitProduct}},
                                    {QStringLiteral("fileName"), QString::fromLatin1(name("Rev7"))},
                                    {QStringLiteral("text"), QStringLiteral("**Safer tipping**\n\n- the body stops at its end position")},
                                    {QStringLiteral("language"), QStringLiteral("en_US")}}}}};
}

} // namespace

// Qt Test runs the private slots as tests; recordOverlayText is public to stay out of that.
// emptyListSaysWhy stands last because it deletes the local archive copies, which
// listErrorShowsItsOverlay expects to remain listed after a failed load.
class FirmwareScreenTest : public QObject
{
    Q_OBJECT

public:
    // The application is not owned and must outlive the test; main creates it first.
    explicit FirmwareScreenTest(Desktop *application)
        : m_application{application}
    {}

public slots:
    // Every text the overlay shows, in order, and when the success was first shown.
    void recordOverlayText();

private slots:
    void initTestCase();
    void cleanupTestCase();
    // Runs after each test slot and after each of its data rows, also when that one failed, so a
    // test may leave its settings behind at any return.
    void cleanup();

    void sideBarModeLeadsToTheScreen();
    void remoteControlQuestionCancelledWritesNothing();
    void staffWritesTheChosenRelease();
    void listErrorShowsItsOverlay();
    void finalOverlayEndsAtTheFirstEscape();
    void oldFirmwareNeedsConfirmation();
    void eraseActionsAndPreviewsAreForStaff_data();
    void eraseActionsAndPreviewsAreForStaff();
    void withoutUnitTheListStaysEmpty();
    void outdatedFirmwareOfferEndsOnTheScreen();
    void emptyListSaysWhy();

private:
    // Null until the user interface is loaded. initTestCase checks it once, and the other methods
    // use it unchecked.
    QQuickWindow *window() const { return qobject_cast<QQuickWindow *>(m_application->userInterface()); }
    QQuickItem *rootItem(const char *name) const { return itemProperty(window(), name); }
    QQuickItem *screen() const { return rootItem("firmwareUpdate"); }
    // What the overlay's own end scheduled (tests/support/realtimewait.h).
    QString closeTimerFault(qint64 durationMs, qint64 startedNotBefore, qint64 startedNotAfter) const
    {
        // An empty result means no fault; callers compare it with an empty string. The timer must
        // have been started between the two given times, which holds even if the test itself was
        // held up.
        const auto timer = screen()->findChild<QObject *>(QStringLiteral("overlayCloseTimer"));
        return timer ? scheduledWaitFault(timer, qint64(timer->property("endsAt").toDouble()), durationMs, startedNotBefore,
                                          startedNotAfter)
                     : QStringLiteral("the overlay has no timer of its own end");
    }
    QQuickItem *dialog() const { return window()->findChild<QQuickItem *>(QStringLiteral("genericWarningDialog")); }
    QString overlayText() const { return screen()->property("overlayText").toString(); }

    void click(QQuickItem *item) const;
    // Without a root the whole window is searched. The result is meant for QVERIFY, so that a
    // missing text ends the test at the caller's line.
    bool clickText(const QString &text, QQuickItem *root = nullptr);
    // The floating action's button, by the action's name.
    // The action's button; with `wait`, as soon as the screen has made it.
    QQuickItem *actionButton(const QString &actionName, bool wait = true) const;
    QQuickItem *row(const QString &fileName) const;
    bool selectFirmwareMode();
    // Clicks the unit's row in the vehicle list until the update service connects it.
    bool connectRow(const QString &deviceId);
    bool connectOrvo2Unit();
    bool signIn(const QString &customerId, ProfileService::Roles roles);
    // The screen is current and has faded in.
    bool screenSettled() const;
    // The warning dialog has come to rest, for its picture.
    bool dialogSettled() const;
    // Waits until the row stays where it is and no other row lies under its top; its place.
    QPointF settledPlace(QQuickItem *row, QQuickItem *rows) const;
    void screenshot(const QString &name) const;

    Desktop *m_application;
    // Set at the end of initTestCase; screenshot writes into it.
    QDir m_shots;
    CloudPeers m_peers;
    WebServiceProcess m_webService;
    // The working container address. Tests that need a failing load overwrite the setting, and
    // cleanup writes this one back.
    QUrl m_container;
    PtyLinkPlugin *m_ptyLinks = nullptr;
    // Kept beyond the connection, since later slots ask the same process for its events and its
    // flash.
    std::unique_ptr<Stm32BootProcess> m_bootloader;
    // Holds image.hex, which is needed until the flash comparison, and the flash dump. The folder
    // goes away with the test object.
    QTemporaryDir m_work;
    QByteArray m_image;
    // Tests clear it just before the action they watch, so it then holds that action's texts
    // alone.
    QStringList m_overlayTexts;
    // Valid from the moment the success text appears until the write test invalidates it again;
    // being valid is how that test learns of the success.
    QElapsedTimer m_sinceSuccess;
    // Below 0 while no channel is reserved. Once reserved, the channel is kept for the second data
    // row and released in cleanupTestCase.
    int m_canChannel = -1;
};

void FirmwareScreenTest::recordOverlayText()
{
    // Repeated signals with the same text add nothing, so the list holds changes only. After a
    // clear the next text is taken whatever it is, also an empty one, which stands for a closed
    // overlay.
    const auto text = overlayText();
    if (!m_overlayTexts.isEmpty() && m_overlayTexts.constLast() == text)
        return;
    m_overlayTexts.append(text);
    // Started from the signal and not from a polling wait, which would see the success later and
    // measure the display as too short.
    if (text == QLatin1String("The firmware has been updated successfully.")) {
        m_sinceSuccess.start();
    }
}

void FirmwareScreenTest::initTestCase()
{
    qunsetenv("QT_QTESTLIB_RUNNING"); // the list error is made on purpose
    qputenv("QVV_BLUETOOTH_DISABLED", "");
    // QSettings without arguments takes its place from these two names. They must be set before
    // the first one is made, or the test would write its settings elsewhere than the program reads
    // them.
    QCoreApplication::setOrganizationName(QLatin1String{Diagnostics::Application::OrganizationName});
    QCoreApplication::setApplicationName(QLatin1String{Desktop::ApplicationName});
    QVERIFY(m_work.isValid());

    // 16 KiB from 0x08004000, so the image ends just below 0x08008000.
    m_image = hexImage(QDir{m_work.path()}, 16 * 1024);
    QVERIFY(!m_image.isEmpty());
    QVERIFY2(m_peers.start({QStringLiteral("firmware:public")}), qPrintable(m_peers.errorString()));
    // The slash at the end matters: a file name resolved against the address is then appended to
    // "firmware" and does not replace it.
    m_container = m_peers.endpointUrl().resolved(QUrl{QStringLiteral("firmware/")});
    // The staff's archives and the public ones differ by their names only here.
    QVERIFY(FirmwareArchives::upload(m_peers, m_container, QStringLiteral("orvo2-valkorn.db"),
                                     archive("Orvo2", "orvo2_", ".hex", m_image), true));
    QVERIFY(FirmwareArchives::upload(m_peers, m_container, QStringLiteral("orvo3-valkorn.db"),
                                     archive("ECU_orvo3", "ECU_A.", ".encrypted", m_image), true));
    // Holds the preview release too. When an expert does not see Rev8, it is therefore the program
    // that hides it and not the archive that lacks it.
    QVERIFY(FirmwareArchives::upload(m_peers, m_container, QStringLiteral("orvo3.db"),
                                     archive("ECU_orvo3", "ECU_A.", ".encrypted", m_image), true));

    // Starts from empty settings, so nothing an earlier run stored decides a result. The addresses
    // and keys must be in place before the application is initialized below.
    QSettings settings;
    settings.clear();
    pointCloudAtClosedPort(settings);
    settings.setValue(QStringLiteral("Cloud/Endpoints/FirmwareContainer"), m_container);
    settings.setValue(QStringLiteral("WebService/AnonymousPasswordBase"), AnonymousPasswordBase);
    settings.setValue(QStringLiteral("WebService/PendingRequestsKey"), PendingRequestsKey);
    settings.sync();
    auto tls = QSslConfiguration::defaultConfiguration();
    tls.addCaCertificates(WebServiceProcess::caCertificate());
    QSslConfiguration::setDefaultConfiguration(tls);

    // The demo truck with an old firmware, for the update offer.
    const auto demoFolder = ValkornMobile::PlatformService::externalDataLocation();
    QVERIFY(QDir{}.mkpath(demoFolder.path()));
    const auto demoFile = demoFolder.filePath(QStringLiteral("DemoData.qml"));
    // QFile::copy does not overwrite, so a copy from an earlier run has to go first. The result is
    // not checked because the file may not exist.
    QFile::remove(demoFile);
    QVERIFY(QFile::copy(QStringLiteral(VALKORN_FIXTURES "/VehicleSelectionDemoData.qml"), demoFile));

    // Every connection signs in again: the roles come from the stand-in web service.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    QVERIFY2(m_webService.start(), qPrintable(m_webService.errorOutput()));
    // Both accounts get the same password, as signIn sends that one for whichever customer it is
    // given.
    m_webService.command(account(StaffAccount, Password, QStringLiteral("valkorn"), {QStringLiteral("valkorn")}));
    m_webService.command(account(ExpertAccount, Password, QStringLiteral("expertplus"), {QStringLiteral("expertplus")}));
    QVERIFY(m_webService.sync());
    OrvoControl::AbstractWebServiceRequest::setBaseUrl(m_webService.baseUrl());

    auto engine = new QQmlApplicationEngine{this};
    QVERIFY(m_application->initialize(engine, QLatin1String{Desktop::PlatformId}, QLatin1String{Desktop::ApplicationName}));
    ValkornMobile::AssetProvider::get()->setTextScale(Desktop::TextScale);
    // Installed before the user interface loads, so the plugin is in place by the time the vehicle
    // list exists.
    m_ptyLinks = new PtyLinkPlugin{ValkornDevices::DiscoveryService::get()};
    ValkornDevices::DiscoveryService::get()->installDiscoveryPlugin(m_ptyLinks);
    QVERIFY(m_application->loadUserInterface(engine, QUrl{QLatin1String{Desktop::RootQml}}));
    QVERIFY(window());
    // Clicks are worked out from the items' places in the window; a fixed size keeps the layout
    // and the pictures alike from run to run.
    window()->resize(1280, 800);
    QVERIFY(QTest::qWaitForWindowExposed(window()));
    // Shortcuts and key focus need an active window; without it the Ctrl+F and Escape steps would
    // reach nothing.
    window()->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(window()));
    QVERIFY(screen());

    // With the settings cleared the program may ask for the language first. The dialog is hidden
    // only if it is open. Its hide is a QML function, which takes its argument as a QVariant.
    const auto language = window()->findChild<QQuickItem *>(QStringLiteral("languageSelectionDialog"));
    if (language && language->isEnabled())
        QMetaObject::invokeMethod(language, "hide", Q_ARG(QVariant, QStringLiteral("test")));
    profile()->acceptPrivacyStatement();
    QVERIFY(signIn(StaffAccount, Staff));
    // The dialog object must exist even when it is closed. Waiting until it is disabled keeps it
    // from standing between the first test and the window.
    const auto expired = window()->findChild<QQuickItem *>(QStringLiteral("offlineProfileExpiredDialog"));
    QVERIFY(expired);
    QTRY_VERIFY_WITH_TIMEOUT(!expired->isEnabled(), WaitMs);

    // The signal is looked up by the property's name at run time and joined to the slot as a meta
    // method. A renamed property or slot thus compiles and shows up only here, through the checked
    // connection.
    const auto property = screen()->metaObject()->property(screen()->metaObject()->indexOfProperty("overlayText"));
    QVERIFY(connect(screen(), property.notifySignal(), this,
                    metaObject()->method(metaObject()->indexOfSlot("recordOverlayText()"))));

    // cd fails for a folder that does not exist, hence mkpath first.
    m_shots = QDir{QCoreApplication::applicationDirPath()};
    QVERIFY(m_shots.mkpath(QStringLiteral("firmwarescreen")));
    QVERIFY(m_shots.cd(QStringLiteral("firmwarescreen")));
}

void FirmwareScreenTest::cleanupTestCase()
{
    // The connection ends before the CAN channel that it may run over is released.
    service()->disconnectFromDevice();
    if (m_canChannel >= 0)
        vbusReleaseChannel(m_canChannel);
}

void FirmwareScreenTest::cleanup()
{
    // The list error tests point this setting at an address that yields no archive. Restored here,
    // it is right for the next test even if one of them stopped halfway.
    QSettings{}.setValue(QStringLiteral("Cloud/Endpoints/FirmwareContainer"), m_container);
    // Signing in costs time, so it happens only when the test before changed the account, as the
    // expert's data row does.
    if (profile()->customerId() != StaffAccount)
        QVERIFY(signIn(StaffAccount, Staff));
}

QPointF FirmwareScreenTest::settledPlace(QQuickItem *row, QQuickItem *rows) const
{
    // No row lies at this place, so the first poll cannot count as settled: it takes two polls in
    // a row with the same place.
    QPointF last{-1, -1};
    (void)QTest::qWaitFor([&] {
        // A point 12 below the row's top and in the middle of its width, in window coordinates. It
        // is the point that will be clicked.
        const auto place = row->mapToScene(QPointF{row->width() / 2, 12});
        bool settled = place == last;
        last = place;
        for (const auto other : allItems(rows)) {
            // Rows are told from other items by their "entry" property.
            if (other == row || !other->property("entry").isValid() || !isShown(other))
                continue;
            const auto top = other->mapToScene(QPointF{}).y();
            // Another row covering the point keeps the wait going. With the point at 112, a row
            // from 100 to 148 covers it, while one that starts at 150 does not.
            settled = settled && (place.y() < top || place.y() > top + other->height());
        }
        return settled;
    }, WaitMs);
    // After a timeout the last place seen is returned all the same; the caller's own wait then
    // tells whether the click worked.
    return last;
}

bool FirmwareScreenTest::dialogSettled() const
{
    // The dialog slides in by its vertical anchor offset while it fades in, so both must have
    // reached their end. Half a pixel is allowed for the offset.
    return QTest::qWaitFor([this] {
        return dialog()->opacity() > 0.999 && qAbs(dialog()->property("anchors").value<QObject *>()
                                                           ->property("verticalCenterOffset").toReal()) < 0.5;
    }, WaitMs);
}

bool FirmwareScreenTest::screenSettled() const
{
    // Being the current screen is not enough: the fade, the enabling animation and the window's
    // block on its content must be over as well, or a click that follows could be lost.
    return QTest::qWaitFor([this] {
        return ScreenNavigator::get()->currentScreenItem() == screen() && screen()->opacity() > 0.999
                && !screen()->property("enableAnimationRunning").toBool() && !call(window(), "isContentBlocked").toBool();
    }, WaitMs);
}

bool FirmwareScreenTest::signIn(const QString &customerId, ProfileService::Roles roles)
{
    profile()->setCustomerId(customerId);
    profile()->setPassword(Password);
    ProgramWindow::dismissPasswordNotes(window());
    profile()->authenticate();
    // The roles are checked together with the sign-in. Changing from staff to expert, a sign-in
    // still standing from the account before does not satisfy the wait, because its roles differ.
    return QTest::qWaitFor([roles] { return profile()->isAuthenticated() && profile()->roles() == roles; },
                           ProgramWindow::SignInWaitMs);
}

// QVERIFY leaves only this helper: a picture that cannot be saved marks the test as failed, but
// the calling test goes on.
void FirmwareScreenTest::screenshot(const QString &name) const
{
    const auto path = m_shots.filePath(name + QStringLiteral(".png"));
    // Removed first, so that a failed save cannot leave a picture of an earlier run that looks
    // like this one's.
    QFile::remove(path);
    QVERIFY(window()->grabWindow().save(path));
}

// A null item fails the test and returns without a click, but the caller continues with its next
// line; its later checks must cope with that.
void FirmwareScreenTest::click(QQuickItem *item) const
{
    QVERIFY(item);
    const auto centre = item->mapToScene(QPointF{item->width() / 2, item->height() / 2}).toPoint();
    QTest::mouseClick(window(), Qt::LeftButton, Qt::NoModifier, centre);
}

bool FirmwareScreenTest::clickText(const QString &text, QQuickItem *root)
{
    // A dialog takes clicks once it has come in; one sent while it still slides in is lost.
    if (root && root == dialog() && !dialogSettled()) {
        qWarning("the dialog did not settle");
        return false;
    }
    QQuickItem *item = nullptr;
    const auto scope = root ? root : window()->contentItem();
    // The lookup runs anew on each poll, since the items may be made or replaced while the wait
    // goes on.
    if (!QTest::qWaitFor([&] { return (item = shownText(scope, text)) != nullptr; }, WaitMs)) {
        qWarning("\"%s\" not shown; shown are: %s", qPrintable(text), qPrintable(shownTexts(scope)));
        return false;
    }
    const auto centre = item->mapToScene(QPointF{item->width() / 2, item->height() / 2}).toPoint();
    // The click goes to the middle of the item that holds the text, so it reaches whatever control
    // is drawn around it.
    QTest::mouseClick(window(), Qt::LeftButton, Qt::NoModifier, centre);
    return true;
}

QQuickItem *FirmwareScreenTest::actionButton(const QString &actionName, bool wait) const
{
    const auto find = [this, &actionName] {
        // Several items can refer to the same action. The "labelWidth" property singles out the
        // floating button among them.
        return findItem(window()->contentItem(), [&actionName](QQuickItem *item) {
            const auto action = item->property("action").value<QObject *>();
            return action && action->objectName() == actionName && item->property("labelWidth").isValid();
        });
    };
    // The screen's actions are made after it shows, on a loaded machine seconds later.
    QQuickItem *button = find();
    // For a button that is expected to be missing pass false, or the call takes the full 20 s
    // before it returns null.
    if (wait && !button)
        static_cast<void>(QTest::qWaitFor([&] { return (button = find()) != nullptr; }, WaitMs));
    return button;
}

// Compares the whole name and finds hidden rows as well, so a test can take a row and ask isShown
// for it. Null means there is no such row at all.
QQuickItem *FirmwareScreenTest::row(const QString &fileName) const
{
    for (const auto item : findItems(screen(), QStringLiteral("firmwareRow"))) {
        if (item->property("displayName").toString() == fileName)
            return item;
    }
    return nullptr;
}

bool FirmwareScreenTest::selectFirmwareMode()
{
    if (ProgramWindow::clickMode(window(), 1, DeviceInfo::FirmwareUpdateProtocol))
        return true;
    const auto navigator = ScreenNavigator::get();
    // A failure here stops the tests that need the unit, so the warning names the screen and its
    // details, and a picture shows the window as it was.
    qWarning("the firmware mode was not selected: screen %d, details %s", navigator->currentScreen(),
             qPrintable(QJsonDocument{QJsonObject::fromVariantMap(navigator->currentScreenDetails())}.toJson()));
    screenshot(QStringLiteral("mode-not-selected"));
    return false;
}

bool FirmwareScreenTest::connectRow(const QString &deviceId)
{
    const auto view = rootItem("vehicleSelection");
    // A click can miss when the list moves just then, so it is repeated up to three times. In the
    // worst case this takes 3 * (20 + 20 + 20) s, that is three minutes: showing, settling and
    // connecting each have their own limit.
    for (int attempt = 0; attempt < 3; ++attempt) {
        // Looked up afresh for each attempt, as the row found before may have been replaced
        // meanwhile.
        QQuickItem *found = nullptr;
        const auto shown = QTest::qWaitFor([&] {
            found = findItem(view, [&deviceId](QQuickItem *item) {
                // The "entry" property picks the row itself and not an item inside it that carries
                // the same id.
                return item->property("deviceId").toString() == deviceId && item->property("entry").isValid() && isShown(item);
            });
            return found != nullptr;
        }, WaitMs);
        if (!shown) {
            qWarning("the unit's row is not shown; shown are: %s", qPrintable(shownTexts(view)));
            return false;
        }
        // Rows move into their places as units come and go.
        const auto last = settledPlace(found, view);
        QTest::mouseClick(window(), Qt::LeftButton, {}, last.toPoint());
        if (QTest::qWaitFor([] { return service()->state() == FirmwareUpdateService::Connected; }, WaitMs))
            return true;
    }
    return false;
}

bool FirmwareScreenTest::connectOrvo2Unit()
{
    // Both conditions count: after the CAN test the service may be connected, yet to a unit of
    // another protocol.
    if (service()->state() == FirmwareUpdateService::Connected
        && service()->deviceInfo().protocol() == DeviceInfo::SerialPortProtocol)
        return true;
    // The new process object is made before the old one is dropped by the assignment; it is
    // started only afterwards.
    m_bootloader = std::make_unique<Stm32BootProcess>();
    const auto terminal = m_bootloader->start().value(QLatin1String("path")).toString();
    if (terminal.isEmpty()) {
        qWarning("the bootloader did not start");
        return false;
    }
    const auto unit = DeviceInfo::forSerialPort(terminal, QStringLiteral("Simulated Orvo2"), DeviceInfo::FtdiVendor);
    // The id is tied to its terminal before the unit is announced, so whoever reacts to the
    // announcement by connecting finds the link.
    m_ptyLinks->route(unit.id(), terminal);
    m_ptyLinks->announce(unit);
    return selectFirmwareMode() && connectRow(unit.id());
}

// The side bar's firmware mode lists the unit; picking it opens this screen with the
// unit's releases, by product, for staff with the previews.
void FirmwareScreenTest::sideBarModeLeadsToTheScreen()
{
    QVERIFY(connectOrvo2Unit());
    const auto navigator = ScreenNavigator::get();
    // QCOMPARE wants one type on both sides, so the enumeration value is turned into an int.
    QTRY_COMPARE_WITH_TIMEOUT(navigator->currentScreen(), int{ScreenId::FirmwareUpdate}, WaitMs);
    QCOMPARE(navigator->currentScreenItem(), screen());
    QVERIFY(screenSettled());
    const auto model = service()->firmwareListModel();
    QCOMPARE(int(model->target()), int{DeviceInfo::Orvo2ControlUnit});
    // Four rows although the archived release is not shown: the model holds it, and the screen
    // hides it.
    QTRY_VERIFY_WITH_TIMEOUT(model->state() == FirmwareListModel::IdleState && model->rowCount() == 4, WaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(overlayText().isEmpty(), WaitMs);

    // Sections: one header per product, above its first shown row; the archived release
    // is hidden until asked for.
    QTRY_VERIFY(row(QStringLiteral("orvo2_Rev8.hex")) && isShown(row(QStringLiteral("orvo2_Rev8.hex"))));
    // Rows carry a header item of their own, so the hidden ones are left out. The expected order
    // is by product name, while the archive lists Orvo2 first.
    QStringList headers;
    for (const auto header : findItems(screen(), QStringLiteral("sectionHeader"))) {
        if (isShown(header))
            headers.append(header->property("text").toString());
    }
    QCOMPARE(headers, (QStringList{QStringLiteral("Hydraulics"), QStringLiteral("Orvo2")}));
    QVERIFY(!isShown(row(QStringLiteral("orvo2_Rev6.hex"))));
    QVERIFY(isShown(findItem(row(QStringLiteral("orvo2_Rev8.hex")), QStringLiteral("previewTag"))));
    QVERIFY(!isShown(findItem(row(QStringLiteral("orvo2_Rev7.hex")), QStringLiteral("previewTag"))));
    QCOMPARE(screen()->property("statusText").toString(), QStringLiteral("Select the firmware to write."));
    screenshot(QStringLiteral("list"));

    // The notes open under their row.
    const auto notes = findItem(row(QStringLiteral("orvo2_Rev7.hex")), QStringLiteral("notesText"));
    QVERIFY(notes);
    click(findItem(row(QStringLiteral("orvo2_Rev7.hex")), QStringLiteral("notesExpander")));
    // The holder of the notes grows to the height of its text; half a pixel is allowed for
    // rounding.
    QTRY_VERIFY_WITH_TIMEOUT(notes->parentItem()->height() >= notes->height() - 0.5, WaitMs);
    QVERIFY(notes->property("text").toString().contains(QLatin1String("Safer tipping")));
    screenshot(QStringLiteral("notes"));

    // The filter keeps the rows whose name or product matches; the product's header moves
    // to its first row left.
    QTest::keyClick(window(), Qt::Key_F, Qt::ControlModifier);
    QTRY_VERIFY(itemProperty(window(), "filterBar")->property("active").toBool());
    // Typed in lower case against "Rev8", so the filter must ignore case.
    // "orvo2_Hydraulics.Rev2.hex" matches neither by name nor by product and has to go.
    typeText(window(), "rev8");
    QTRY_VERIFY(!isShown(row(QStringLiteral("orvo2_Rev7.hex"))));
    QVERIFY(!isShown(row(QStringLiteral("orvo2_Hydraulics.Rev2.hex"))));
    QVERIFY(isShown(row(QStringLiteral("orvo2_Rev8.hex"))));
    // Rev7 stands above Rev8 and normally carries the product's header. With Rev7 filtered out
    // Rev8 takes it over, and it gives it back after Escape.
    QVERIFY(isShown(findItem(row(QStringLiteral("orvo2_Rev8.hex")), QStringLiteral("sectionHeader"))));
    screenshot(QStringLiteral("filtered"));
    QTest::keyClick(window(), Qt::Key_Escape);
    QTRY_VERIFY(isShown(row(QStringLiteral("orvo2_Rev7.hex"))));
    QVERIFY(!isShown(findItem(row(QStringLiteral("orvo2_Rev8.hex")), QStringLiteral("sectionHeader"))));
}

// Over a serial link the write asks about the remote control first; cancelled, nothing
// reaches the unit.
void FirmwareScreenTest::remoteControlQuestionCancelledWritesNothing()
{
    QVERIFY(connectOrvo2Unit());
    QVERIFY(screenSettled());
    click(row(QStringLiteral("orvo2_Rev7.hex")));
    // The property holds a path; the part after its last slash is the file name.
    QTRY_COMPARE(screen()->property("currentFileName").toString().section(QLatin1Char('/'), -1),
                 QStringLiteral("orvo2_Rev7.hex"));
    // Cleared after the choice, so what the bootloader reported while connecting is not mistaken
    // for a write.
    m_bootloader->clearEvents();
    m_overlayTexts.clear();

    click(actionButton(QStringLiteral("writeFirmwareAction")));
    QTRY_VERIFY_WITH_TIMEOUT(shownText(dialog(), RemoteControlQuestion), WaitMs);
    QVERIFY(dialogSettled());
    screenshot(QStringLiteral("remote-control-question"));
    QVERIFY(clickText(QStringLiteral("Close"), dialog()));
    QTRY_VERIFY_WITH_TIMEOUT(!dialog()->isVisible(), WaitMs);

    QVERIFY(m_bootloader->sync());
    for (const auto &event : m_bootloader->events()) {
        const auto name = event.value(QLatin1String("event")).toString();
        QVERIFY2(name != QLatin1String("erased") && name != QLatin1String("written"), qPrintable(name));
    }
    QCOMPARE(service()->state(), FirmwareUpdateService::Connected);
    // Not even the first step's text, about the write protection, may have appeared: the question
    // comes before the write starts.
    QVERIFY2(m_overlayTexts.isEmpty(), qPrintable(m_overlayTexts.join(QLatin1String(" | "))));
}

// Confirmed, the chosen release goes to the unit: the overlay tells each step, the success
// closes after its 2.5 s, and the unit's flash holds the image.
void FirmwareScreenTest::staffWritesTheChosenRelease()
{
    QVERIFY(connectOrvo2Unit());
    QVERIFY(screenSettled());
    click(row(QStringLiteral("orvo2_Rev7.hex")));
    m_overlayTexts.clear();

    // The earliest time at which the closing timer can have been started; the time of the check is
    // the latest. The timer's schedule is judged between these two.
    const auto writeAt = steadyNow();
    click(actionButton(QStringLiteral("writeFirmwareAction")));
    QTRY_VERIFY_WITH_TIMEOUT(shownText(dialog(), RemoteControlQuestion), WaitMs);
    QVERIFY(clickText(QStringLiteral("Write Firmware"), dialog()));

    // The text alone could be caught before the first data went out. With progress above 0 the
    // picture shows a write under way.
    QTRY_VERIFY_WITH_TIMEOUT(overlayText() == QLatin1String("Writing new firmware to control unit.")
                                     && screen()->property("progressOverlay").value<QObject *>()->property("progress").toDouble() > 0,
                             WaitMs);
    // While the write runs the side bar must not lead away from the screen; it is checked again
    // after the end.
    QVERIFY(!rootItem("sideBar")->isEnabled());
    screenshot(QStringLiteral("writing"));
    QTRY_VERIFY_WITH_TIMEOUT(m_sinceSuccess.isValid(), WaitMs);
    QCOMPARE(closeTimerFault(2500, writeAt, steadyNow()), QString{});
    screenshot(QStringLiteral("written"));
    QTRY_VERIFY_WITH_TIMEOUT(overlayText().isEmpty(), 2500 + WaitMs);
    // Polling can only make the measured time longer, so a lower bound is enough: 2500 - 50 = 2450
    // ms.
    QVERIFY2(m_sinceSuccess.elapsed() >= 2500 - TimerSlackMs, qPrintable(QString::number(m_sinceSuccess.elapsed())));
    m_sinceSuccess.invalidate();
    // The empty text at the end is the closing of the overlay. Progress signals that repeat a text
    // do not show here, because recordOverlayText drops them.
    QCOMPARE(m_overlayTexts,
             (QStringList{QStringLiteral("Removing write protection from control unit."),
                          QStringLiteral("Erasing old firmware from control unit."),
                          QStringLiteral("Writing new firmware to control unit."),
                          QStringLiteral("The firmware has been updated successfully."), QString{}}));
    QCOMPARE(service()->state(), FirmwareUpdateService::Connected);
    QVERIFY(rootItem("sideBar")->isEnabled());

    const auto dump = m_work.filePath(QStringLiteral("flash.bin"));
    QVERIFY(m_bootloader->dumpFlash(dump));
    const auto hex = m_work.filePath(QStringLiteral("image.hex"));
    // The dump starts at the flash base, so it is shifted to 0x08000000 and then cropped to the
    // addresses the HEX file covers, here 0x08004000 up to 0x08008000. What else lies in the flash
    // does not count. 0 means equal.
    QCOMPARE(QProcess::execute(QStringLiteral("srec_cmp"),
                               {hex, QStringLiteral("-intel"), dump, QStringLiteral("-binary"), QStringLiteral("-offset"),
                                QStringLiteral("0x08000000"), QStringLiteral("-crop"), QStringLiteral("-within"), hex,
                                QStringLiteral("-intel")}),
             0);
}

// An archive that cannot be checked, asked for by the user: the warning stays 12.5 s.
void FirmwareScreenTest::listErrorShowsItsOverlay()
{
    QVERIFY(connectOrvo2Unit());
    QVERIFY(screenSettled());
    // Set before the refresh, since the load started by that click is the one that has to fail.
    QSettings{}.setValue(QStringLiteral("Cloud/Endpoints/FirmwareContainer"), QStringLiteral("http://127.0.0.1:9/firmware/"));
    m_overlayTexts.clear();
    const auto refresh = actionButton(QStringLiteral("refreshListAction"));
    QVERIFY(refresh);
    // Timed from the error itself: the test's polls see it later on a busy machine.
    const auto model = service()->firmwareListModel();
    // -1 stands for no error yet. The first error alone sets the time, so a later one could not
    // shorten the measured display.
    qint64 errorAt = -1;
    const QMetaObject::Connection timing
            = connect(model, &FirmwareListModel::stateChanged, this, [&](FirmwareListModel::State state) {
                  if (state == FirmwareListModel::ErrorState && errorAt < 0)
                      errorAt = steadyNow();
              });
    // The lambda writes to a local variable while the model lives on. The guard ends the
    // connection at each return, also at the early one of a failed check; otherwise a later error
    // would write to a variable that is gone.
    const auto disconnectTiming = qScopeGuard([&timing] { disconnect(timing); });
    const auto refreshAt = steadyNow();
    click(refresh);
    QTRY_COMPARE_WITH_TIMEOUT(model->state(), FirmwareListModel::ErrorState, WaitMs);
    QVERIFY(errorAt >= 0);
    QCOMPARE(closeTimerFault(12500, refreshAt, steadyNow()), QString{});
    // Read while the overlay is still open, for the message further down, which tells a wrongly
    // set timer from one that fired early.
    const auto endsAt = qint64(screen()->findChild<QObject *>(QStringLiteral("overlayCloseTimer"))->property("endsAt").toDouble());
    QVERIFY2(overlayText().startsWith(QLatin1String("An error occurred while loading the firmware archive:\n")),
             qPrintable(overlayText()));
    // Longer than the fixed beginning, so a reason must follow it.
    QVERIFY(overlayText().size() > int(qstrlen("An error occurred while loading the firmware archive:\n")));
    QCOMPARE(screen()->property("overlayLook").toString(), QStringLiteral("listError"));
    QVERIFY(m_overlayTexts.contains(QStringLiteral("Updating the firmware list.")));
    screenshot(QStringLiteral("list-error"));

    QTRY_VERIFY_WITH_TIMEOUT(overlayText().isEmpty(), 12500 + WaitMs);
    const auto shownFor = steadyNow() - errorAt;
    // At least 12500 - 50 = 12450 ms, counted from the error itself.
    QVERIFY2(shownFor >= 12500 - TimerSlackMs,
             qPrintable(QStringLiteral("shown for %1 ms, its end scheduled %2 ms after the error")
                                .arg(shownFor)
                                .arg(endsAt - errorAt)));
    // Closing the overlay is what brings the model back from its error state.
    QCOMPARE(model->state(), FirmwareListModel::IdleState);
    // The local copy stays listed.
    QCOMPARE(model->rowCount(), 4);
}

// A final overlay ends at the first Escape, as at a click, long before its own time.
void FirmwareScreenTest::finalOverlayEndsAtTheFirstEscape()
{
    QVERIFY(connectOrvo2Unit());
    QVERIFY(screenSettled());
    QSettings{}.setValue(QStringLiteral("Cloud/Endpoints/FirmwareContainer"), QStringLiteral("http://127.0.0.1:9/firmware/"));
    const auto model = service()->firmwareListModel();
    click(actionButton(QStringLiteral("refreshListAction")));
    QTRY_COMPARE_WITH_TIMEOUT(model->state(), FirmwareListModel::ErrorState, WaitMs);
    QCOMPARE(screen()->property("overlayLook").toString(), QStringLiteral("listError"));

    const auto overlay = screen()->property("progressOverlay").value<QObject *>();
    // Escape is sent to a fully shown overlay, not to one that is still fading in.
    QTRY_COMPARE_WITH_TIMEOUT(overlay->property("opacity").toReal(), 1.0, WaitMs);
    QTest::keyClick(window(), Qt::Key_Escape);
    // Checked at once, without a wait: this is what proves that the key closed the overlay. The
    // wait below lasts up to 20 s, within which the overlay's own 12.5 s would run out too.
    QCOMPARE(model->state(), FirmwareListModel::IdleState);
    QTRY_VERIFY_WITH_TIMEOUT(overlayText().isEmpty(), WaitMs);
}

// Archived releases show only after a confirmation whose action waits 5 s; any other end of
// the question turns the switch off again.
void FirmwareScreenTest::oldFirmwareNeedsConfirmation()
{
    QVERIFY(connectOrvo2Unit());
    QVERIFY(screenSettled());
    const auto toggle = screen()->property("oldFirmwareSwitch").value<QQuickItem *>();
    const auto proceed = screen()->property("proceedWithOldFirmwareAction").value<QObject *>();
    QVERIFY(toggle && proceed);
    QTRY_VERIFY_WITH_TIMEOUT(isShown(toggle), WaitMs);

    QElapsedTimer sinceClick;
    // Started before the click, so the measured time includes the whole delay, and a value under
    // 4950 ms means that the action was released early.
    sinceClick.start();
    const auto clickedAt = steadyNow();
    click(toggle);
    QTRY_VERIFY_WITH_TIMEOUT(shownText(dialog(), QStringLiteral("explicit approval from VALKORN")), WaitMs);
    // Checks the delay as it was scheduled; the elapsed time below checks it as it took place.
    QCOMPARE(delayedActionFault(proceed, 5000, clickedAt, steadyNow()), QString{});
    QVERIFY(!proceed->property("enabled").toBool());
    QVERIFY(dialogSettled());
    screenshot(QStringLiteral("old-firmware-question"));
    QTRY_VERIFY_WITH_TIMEOUT(proceed->property("enabled").toBool(), 5000 + WaitMs);
    QVERIFY2(sinceClick.elapsed() >= 5000 - TimerSlackMs, qPrintable(QString::number(sinceClick.elapsed())));
    QVERIFY(clickText(QStringLiteral("I have talked to VALKORN, proceed"), dialog()));
    // The row exists while it is hidden, so the same pointer serves for the rest of the test.
    const auto archived = row(QStringLiteral("orvo2_Rev6.hex"));
    QTRY_VERIFY_WITH_TIMEOUT(isShown(archived) && archived->opacity() > 0.99, WaitMs);
    QVERIFY(isShown(findItem(archived, QStringLiteral("archivedTag"))));
    QVERIFY(toggle->property("checked").toBool());
    screenshot(QStringLiteral("old-firmware"));

    // The switch is clicked again only once the dialog is gone, or the click could land on the
    // dialog.
    QTRY_VERIFY_WITH_TIMEOUT(!dialog()->isVisible(), WaitMs);
    click(toggle);
    QTRY_VERIFY_WITH_TIMEOUT(!isShown(archived), WaitMs);
    // Turning the switch off needs no confirmation.
    QVERIFY(!dialog()->isVisible());

    // Cancelled by its button, or by Escape: the switch goes off, the releases stay hidden.
    for (const bool byKey : {false, true}) {
        click(toggle);
        QTRY_VERIFY_WITH_TIMEOUT(shownText(dialog(), QStringLiteral("explicit approval from VALKORN")), WaitMs);
        // The switch already stands on while the question is open; this is why each way of
        // cancelling has to turn it back.
        QVERIFY(toggle->property("checked").toBool());
        if (byKey)
            QTest::keyClick(window(), Qt::Key_Escape);
        else
            QVERIFY(clickText(QStringLiteral("Cancel"), dialog()));
        QTRY_VERIFY_WITH_TIMEOUT(!dialog()->isVisible(), WaitMs);
        QTRY_VERIFY(!toggle->property("checked").toBool());
        QVERIFY(!screen()->property("oldFirmwareVisible").toBool());
        QVERIFY(!isShown(archived));
    }
}

void FirmwareScreenTest::eraseActionsAndPreviewsAreForStaff_data()
{
    QTest::addColumn<QString>("account");
    QTest::addColumn<int>("roles");
    QTest::addColumn<bool>("staff");
    // The staff row comes first and connects the unit. The last column is the expected visibility
    // of the preview and of the erase actions alike.
    QTest::newRow("staff") << StaffAccount << int(Staff) << true;
    QTest::newRow("expert") << ExpertAccount << int(Expert) << false;
}

// A control unit on a CAN channel: staff see its erase actions and the previews, an expert
// neither.
void FirmwareScreenTest::eraseActionsAndPreviewsAreForStaff()
{
    QFETCH(QString, account);
    QFETCH(int, roles);
    QFETCH(bool, staff);

    // Reserved once and shared by both data rows, so that the unit has the same id in each of
    // them.
    if (m_canChannel < 0) {
        m_canChannel = vbusReserveChannel(60000);
        QVERIFY2(m_canChannel >= 0, "no free virtual CAN channel");
    }
    const auto unit = DeviceInfo::forCanChannel(ValkornDevices::ProductAddress{0, 0, m_canChannel}, DeviceInfo::Orvo3ControlUnit,
                                                DeviceInfo::FirmwareUpdateProtocol, DeviceInfo::Tipper,
                                                DeviceInfo::UnknownVendor, {}, QStringLiteral("CAN-7000"), QString{});
    QVERIFY(signIn(account, ProfileService::Roles(roles)));
    // In the second data row the unit may still be connected; then only the account differs, and
    // the screen has to follow the changed roles.
    if (service()->deviceId() != unit.id() || service()->state() != FirmwareUpdateService::Connected) {
        m_ptyLinks->announce(unit);
        QVERIFY(selectFirmwareMode());
        QVERIFY(connectRow(unit.id()));
    }
    QVERIFY(screenSettled());
    const auto model = service()->firmwareListModel();
    QTRY_VERIFY_WITH_TIMEOUT(model->state() == FirmwareListModel::IdleState && model->rowCount() == 4
                                     && overlayText().isEmpty(),
                             WaitMs);

    QTRY_COMPARE_WITH_TIMEOUT(isShown(row(QStringLiteral("ECU_A.Rev8.encrypted"))), staff, WaitMs);
    // The control for the check above: in an empty list the preview would be missing too.
    QVERIFY(isShown(row(QStringLiteral("ECU_A.Rev7.encrypted"))));
    for (const auto name : {"eraseStaticStorageAction", "eraseDynamicStorageAction"}) {
        const auto action = screen()->findChild<QObject *>(QLatin1String(name));
        QVERIFY(action);
        QTRY_COMPARE(action->property("enabled").toBool(), staff);
        // Staff wait for the button to be made. For an expert it should not appear, so a single
        // lookup is enough and null counts as not shown.
        const auto button = actionButton(QLatin1String(name), staff);
        QTRY_COMPARE(button && isShown(button), staff);
    }
    screenshot(QStringLiteral("can-unit-") + QLatin1String(QTest::currentDataTag()));

    // Without a chosen release the write is not offered: the status line beside the list asks
    // for one, and nothing lies over the buttons.
    if (!staff)
        return;
    QCOMPARE(screen()->property("currentFileName").toString(), QString{});
    const auto write = screen()->findChild<QObject *>(QStringLiteral("writeFirmwareAction"));
    QVERIFY(write);
    QTRY_VERIFY(!write->property("enabled").toBool());
    QTRY_VERIFY(!isShown(actionButton(QStringLiteral("writeFirmwareAction"), false)));
    QCOMPARE(screen()->property("statusText").toString(), QStringLiteral("Select the firmware to write."));
    screenshot(QStringLiteral("no-selection"));
}

// Without a unit connected for the update the list has no target: it stays empty and says
// why.
void FirmwareScreenTest::withoutUnitTheListStaysEmpty()
{
    const auto navigator = ScreenNavigator::get();
    navigator->selectScreen(ScreenId::VehicleSelection, {{QStringLiteral("application"), DeviceInfo::DiagnosticsProtocol}}, 0);
    QTRY_VERIFY_WITH_TIMEOUT(!screen()->isEnabled() && rootItem("vehicleSelection")->isEnabled(), WaitMs);
    // Opening the vehicle list for diagnostics has ended the firmware connection that an earlier
    // test may have left.
    QCOMPARE(service()->state(), FirmwareUpdateService::Disconnected);
    navigator->selectScreen(ScreenId::FirmwareUpdate, {}, 0);
    QVERIFY(screenSettled());
    const auto model = service()->firmwareListModel();
    QTRY_COMPARE_WITH_TIMEOUT(int(model->target()), int{DeviceInfo::UnknownController}, WaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(model->rowCount(), 0, WaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(shownText(screen(), QStringLiteral("Could not identify control unit type, no firmware available.")),
                             WaitMs);
    // Looked up without waiting, because here a missing button is the good result.
    QVERIFY(!isShown(actionButton(QStringLiteral("writeFirmwareAction"), false)));
    QVERIFY(!isShown(actionButton(QStringLiteral("refreshListAction"), false)));
    QTRY_VERIFY(shownText(screen(), QStringLiteral("Could not identify control unit type"))->opacity() > 0.99);
    screenshot(QStringLiteral("no-unit"));
}

// The offer of a demo truck with an old firmware leads, through the vehicle list in its
// firmware mode, to this screen.
void FirmwareScreenTest::outdatedFirmwareOfferEndsOnTheScreen()
{
    service()->disconnectFromDevice();
    // Announces revision 5 as the latest for this type of control unit, straight from the model's
    // signal, so the offer does not depend on an archive being loaded first. The key is the type's
    // number as text.
    emit service()->firmwareListModel()->latestRevisionsFound({{QString::number(DeviceInfo::Orvo3ControlUnit), 5}});
    ScreenNavigator::get()->selectScreen(ScreenId::VehicleSelection,
                                         {{QStringLiteral("application"), DeviceInfo::DiagnosticsProtocol}}, 0);
    const auto view = rootItem("vehicleSelection");
    QTRY_VERIFY_WITH_TIMEOUT(view->isEnabled(), WaitMs);
    // Goes from the text that names the truck up to the row around it. Null if the text is not
    // shown. It is a function because the row may be replaced between two uses.
    const auto truckRow = [view]() -> QQuickItem * {
        auto item = shownText(view, QStringLiteral("M-QV 1853"));
        while (item && !item->property("entry").isValid())
            item = item->parentItem();
        return item;
    };
    const auto navigator = ScreenNavigator::get();
    // Another truck is connected for diagnostics when the outdated one is picked.
    const auto otherRow = [view]() -> QQuickItem * {
        auto item = shownText(view, QStringLiteral("M-QV 1850"));
        while (item && !item->property("entry").isValid())
            item = item->parentItem();
        return item;
    };
    QTRY_VERIFY_WITH_TIMEOUT(otherRow(), WaitMs);
    // Kept to check afterwards that this very truck was connected.
    const auto otherId = otherRow()->property("deviceId").toString();
    QTest::mouseClick(window(), Qt::LeftButton, {}, settledPlace(otherRow(), view).toPoint());
    QTRY_COMPARE_WITH_TIMEOUT(navigator->currentScreen(), int{ScreenId::StructureOverview}, WaitMs);
    QCOMPARE(OrvoControl::DtsClient::get()->deviceId(), otherId);
    navigator->selectScreen(ScreenId::VehicleSelection, {{QStringLiteral("application"), DeviceInfo::DiagnosticsProtocol}}, 0);
    QTRY_VERIFY_WITH_TIMEOUT(view->isEnabled() && truckRow(), WaitMs);

    QTest::mouseClick(window(), Qt::LeftButton, {}, settledPlace(truckRow(), view).toPoint());
    QTRY_VERIFY_WITH_TIMEOUT(shownText(dialog(), QStringLiteral("This control unit uses an outdated firmware.")), WaitMs);
    QVERIFY(dialogSettled());
    screenshot(QStringLiteral("outdated-offer"));
    QVERIFY(clickText(QStringLiteral("Update firmware"), dialog()));

    // The truck connected before is not taken for the update (the action connects within
    // its click). The list is in its firmware mode, and stays in it when the link to that
    // truck ends; there the outdated truck is picked and connected.
    const auto inFirmwareMode = [navigator, view] {
        return navigator->currentScreen() == ScreenId::VehicleSelection
                && navigator->currentScreenDetails()
                == QVariantMap{{QStringLiteral("application"), DeviceInfo::FirmwareUpdateProtocol}}
                && view->property("applicationProtocol").toInt() == DeviceInfo::FirmwareUpdateProtocol;
    };
    QTRY_VERIFY_WITH_TIMEOUT(!dialog()->isVisible(), WaitMs);
    // Checked without a wait, as soon as the dialog has gone: a connection to the truck used
    // before would show at this point.
    QCOMPARE(service()->state(), FirmwareUpdateService::Disconnected);
    QTRY_COMPARE_WITH_TIMEOUT(int(OrvoControl::DtsClient::get()->state()), int{OrvoControl::DtsClient::StateInitial}, WaitMs);
    // Checked after the diagnostics link has ended, since its end is the moment when the list
    // could fall back to its other mode.
    QVERIFY2(inFirmwareMode(), qPrintable(QJsonDocument{QJsonObject::fromVariantMap(navigator->currentScreenDetails())}.toJson()));
    QTRY_VERIFY_WITH_TIMEOUT(view->isEnabled() && truckRow() && !navigator->transitionActive() && view->opacity() > 0.999,
                             WaitMs);
    screenshot(QStringLiteral("outdated-offer-firmware-mode"));
    QVERIFY(inFirmwareMode());
    const auto truckId = truckRow()->property("deviceId").toString();
    QVERIFY(connectRow(truckId));
    QTRY_COMPARE_WITH_TIMEOUT(navigator->currentScreen(), int{ScreenId::FirmwareUpdate}, WaitMs);
    QCOMPARE(navigator->currentScreenItem(), screen());
    QCOMPARE(service()->deviceId(), truckId);
    QVERIFY(screenSettled());
    QTRY_VERIFY_WITH_TIMEOUT(service()->firmwareListModel()->state() == FirmwareListModel::IdleState
                                     && overlayText().isEmpty(),
                             WaitMs);
    QVERIFY(shownText(screen(), QStringLiteral("ECU_A.Rev7.encrypted")));
    screenshot(QStringLiteral("from-outdated-offer"));
}

int main(int argc, char *argv[])
{
    Diagnostics::Application::prepare();
    // The application is made before the test and destroyed after it, as the test keeps a pointer
    // to it. prepare comes first, ahead of the application object.
    Desktop application{argc, argv};
    FirmwareScreenTest test{&application};
    return QmlWarnings::exec(&test, argc, argv);
}

// A list that a failed load left empty says why, also once the error's overlay has gone:
// the firmware screen a user first opens after such a load is no blank "No firmware".
void FirmwareScreenTest::emptyListSaysWhy()
{
    QVERIFY(connectOrvo2Unit());
    QVERIFY(screenSettled());
    const auto model = service()->firmwareListModel();
    QTRY_COMPARE_WITH_TIMEOUT(model->state(), FirmwareListModel::IdleState, WaitMs);
    QSettings{}.setValue(QStringLiteral("Cloud/Endpoints/FirmwareContainer"), QStringLiteral("http://127.0.0.1:9/firmware/"));
    // With a local copy the list stays filled after a failed load, as listErrorShowsItsOverlay
    // shows. The copies have to go for the list to become empty.
    QDir copies{ValkornMobile::PlatformService::documentsLocation().filePath(QStringLiteral("Valkorn/Firmware"))};
    for (const auto &copy : copies.entryList({QStringLiteral("firmware-*.db")}, QDir::Files))
        QVERIFY(copies.remove(copy));

    click(actionButton(QStringLiteral("refreshListAction")));
    QTRY_COMPARE_WITH_TIMEOUT(model->state(), FirmwareListModel::ErrorState, WaitMs);
    // Taken while the model is in its error state, to be compared with the list's text after the
    // overlay has closed.
    const auto reason = model->errorString();
    QVERIFY(!reason.isEmpty());
    QCOMPARE(model->rowCount(), 0);
    // Closed by a click, as a user closes it.
    QTRY_VERIFY_WITH_TIMEOUT(isShown(itemProperty(screen(), "progressOverlay")), WaitMs);
    click(itemProperty(screen(), "progressOverlay"));
    QTRY_VERIFY_WITH_TIMEOUT(overlayText().isEmpty(), WaitMs);
    QCOMPARE(model->state(), FirmwareListModel::IdleState);
    const auto empty = findItem(screen(), QStringLiteral("emptyListText"));
    QVERIFY(empty);
    // The fixed sentence, a line break and the reason unchanged: the text must outlast the model's
    // return to its idle state.
    QTRY_COMPARE_WITH_TIMEOUT(empty->property("text").toString(), QStringLiteral("No firmware available.\n") + reason, WaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(isShown(empty) && empty->opacity() > 0.99, WaitMs);
    QVERIFY(screenSettled());
    QmlAnimations::waitUntilStill(3000);
    screenshot(QStringLiteral("empty-list-reason"));
}

#include "tst_firmwarescreen.moc"
