// The profile and settings screens and the window's profile dialogs in the program's real
// window under Xvfb, driven by clicks and keys: signing in against the stand-in web service
// and out again, the developer options that choose the web service and pretend an expiry
// of the offline profile, the offline-expired dialog that keeps coming back, the privacy
// statement and the Bluetooth advice. Every state is saved as a screenshot in the folder
// "profile" beside the test.
#include "abstractwebservicerequest.h"
#include "desktopapplication.h"
#include "diagnosticsinitialization.h"
#include "screenid.h"
#include "screennavigator.h"
#include "programsignin.h"

#include "assetprovider.h"
#include "developerservice.h"
#include "profileservice.h"
#include "translationsmodel.h"
#include "vehiclemodel.h"

#include "webservicetesting.h"
#include "windowtesting.h"

#include <QDir>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>
#include <QtPlugin>

#include <algorithm>
#include <memory>

// Runs its cases one after another against a single program window, one settings store and one web
// service process, so each case meets what the earlier ones left behind. Qt Test calls the slots
// in the order the class declares them, not in the order of the definitions below. The first-start
// case therefore has to stay first: it picks English, by whose texts later cases find buttons, and
// uses up the one message about the secret store. The helpers act through the window with clicks
// and keys, while the checks read the services and the QML properties. Nearly everything arrives
// late, so a step waits for its condition before it goes on.
Q_IMPORT_PLUGIN(QSqlcryptDriverPlugin)

using namespace WebServiceTesting;
using Diagnostics::ScreenId;
using OrvoControl::AbstractWebServiceRequest;
using OrvoControl::ProfileService;
using Desktop = Diagnostics::Desktop::Application;
using namespace WindowTesting;

namespace {

// An upper limit, not a delay: a wait ends as soon as its condition holds. The QTRY macros without
// a timeout keep Qt Test's own default of five seconds.
constexpr int WaitMs = 15000;

// A function rather than a static object, so that nothing here asks for the service before
// initTestCase has laid out the settings.
ProfileService *profile()
{
    return ProfileService::get();
}

ValkornMobile::DeveloperService *developer()
{
    return ValkornMobile::DeveloperService::get();
}

// Walks up to the root because opacity is not inherited as a value: an item at 1.0 inside a parent
// at 0 reads 1.0 and still cannot be seen. Anything above 0 counts, even in the middle of a fade.
// A null item counts as shown, since the loop never runs; a caller that needs the item to exist
// checks that itself.
bool shown(const QQuickItem *item)
{
    for (auto it = item; it; it = it->parentItem()) {
        if (!it->isVisible() || it->opacity() <= 0)
            return false;
    }
    return true;
}

} // namespace

class ProfileSettingsTest : public QObject
{
    Q_OBJECT

public:
    explicit ProfileSettingsTest(Desktop *application)
        : m_application{application}
    {}

private slots:
    // Qt Test calls this once before the first case, init() before each case and again before each
    // data row, and cleanupTestCase() once at the end. If this one fails, no case runs.
    void initTestCase();
    void init();
    void cleanupTestCase();

    // Needs the untouched settings from initTestCase, so no case that signs in or chooses a
    // language may be declared before it.
    void firstStartAsksForLanguageStatementAndSignIn();
    void signInShowsTheHeldRolesAndSignOutDropsThem_data();
    void signInShowsTheHeldRolesAndSignOutDropsThem();
    void developerOptionsChooseTheEndpoint();
    void developerOptionsForceTheExpiryStatus_data();
    void developerOptionsForceTheExpiryStatus();
    void expiredDialogReturnsWhileTheStatusStaysAnError();
    void leavingDeveloperModeOffersProductionAgain();
    void bluetoothAdviceByRequestAndByItself();
    void wrongPasswordLeavesTheFormOpen();
    void signInFailuresSayWhy_data();
    void signInFailuresSayWhy();

private:
    QQuickWindow *window() const { return qobject_cast<QQuickWindow *>(m_application->userInterface()); }
    // The window keeps its screens and dialogs in properties, read here by name. A name it does
    // not have gives an invalid variant and so a null pointer, without any message.
    QQuickItem *rootItem(const char *name) const
    {
        return qobject_cast<QQuickItem *>(window()->property(name).value<QObject *>());
    }
    QQuickItem *dialog(const char *name) const { return rootItem(name); }
    QQuickItem *profileScreen() const { return rootItem("profile"); }
    QQuickItem *settingsScreen() const { return rootItem("settings"); }

    void click(QQuickItem *item, Qt::MouseButton button = Qt::LeftButton) const;
    bool dismissSnacks() const;
    bool clickEntry(const QString &actionName, int screenId);
    bool clickFloatingAction(QQuickItem *screen, const char *action);
    bool clickDialogAction(QQuickItem *dialog, const QString &text);
    bool clickChoice(const QString &label, const QString &hint);
    bool enterDeveloperMode();
    void typeText(const QString &text) const;
    bool signIn(const QString &id, const QString &password);
    bool signOut();
    QStringList shownRoles() const;
    bool snackShows(const QString &start) const;
    void screenshot(const QString &name) const;

    // Not owned: the test never deletes it. The window is looked up through it on each call.
    Desktop *m_application;
    // Made only in initTestCase, once the settings are laid out, so that the program's QML starts
    // from the state of a first start.
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    WebServiceProcess m_service;
    QDir m_shots;
};

void ProfileSettingsTest::initTestCase()
{
    // Qt Test sets this variable itself when the run begins, so main would be too early to take it
    // away. Code that looks for it then acts as it does outside a test.
    qunsetenv("QT_QTESTLIB_RUNNING");
    // A QSettings made without arguments finds its store by the application's names at that
    // moment, so the names have to stand before the object below is made.
    ProgramWindow::useProgramNames();
    // A first start: no profile, no language chosen, no statement accepted.
    QSettings settings;
    ProgramWindow::startAfresh(settings);
    ProgramWindow::trustStandIn(settings);

    QVERIFY2(m_service.start(), qPrintable(m_service.errorOutput()));
    // Three accounts for three ways to hold roles: 4711 and 4712 by their group, 4713 as a plain
    // customer with one extra role. The rows of the sign-in case expect exactly these, and several
    // cases use 4712 as the account that works.
    m_service.command(account(QStringLiteral("4711"), QStringLiteral("Staff#1"), QStringLiteral("valkorn")));
    m_service.command(account(QStringLiteral("4712"), QStringLiteral("Service#1"), QStringLiteral("service")));
    m_service.command(account(QStringLiteral("4713"), QStringLiteral("Expert#1"), QStringLiteral("customer"),
                              {QStringLiteral("expert")}));
    // The results of the commands above are not looked at; this is the check that the service took
    // them before the program can ask for an account.
    QVERIFY(m_service.sync());

    // Before the engine exists, so that no request of the program is made ahead of it.
    installNetworkAccessManager();
    m_engine = std::make_unique<QQmlApplicationEngine>();
    QVERIFY(ProgramWindow::open(m_application, m_engine.get(),
                                [this] { AbstractWebServiceRequest::setBaseUrl(m_service.baseUrl()); }));

    m_shots = ProgramWindow::screenshotFolder(QStringLiteral("profile"));
}

// Cases change the address and may stop anywhere on a failed check. The endpoint case, for one,
// ends on the production host; without this line the next case's sign-in would go there instead of
// to the local service.
void ProfileSettingsTest::init()
{
    AbstractWebServiceRequest::setBaseUrl(m_service.baseUrl());
}

// Runs after a failed case too, so developer mode is left even if a case stopped in the middle of
// it.
void ProfileSettingsTest::cleanupTestCase()
{
    developer()->stopDeveloperMode();
}

// The press goes to a point of the window, not to the item: whatever lies on top there receives
// it. The item has to be scrolled into view and clear of snacks first, which this method does not
// see to.
void ProfileSettingsTest::click(QQuickItem *item, Qt::MouseButton button) const
{
    QTest::mouseClick(window(), button, Qt::NoModifier, stillPoint(item));
}

// A click beside a snack only dismisses it: the window's snacks go first.
bool ProfileSettingsTest::dismissSnacks() const
{
    // The call only asks for the closing, and its result is not looked at. The wait below is what
    // tells whether the snacks are gone.
    QMetaObject::invokeMethod(window(), "closeSnackBar");
    return QTest::qWaitFor([this] { return !window()->property("hasToasts").toBool(); }, WaitMs);
}

// The order matters: if a snack stays, the entry is not clicked at all, as the snack would take
// the click.
bool ProfileSettingsTest::clickEntry(const QString &actionName, int screenId)
{
    return dismissSnacks() && ProgramWindow::clickEntry(window(), actionName, screenId);
}

// A floating action has no fixed button, so the window is asked which one stands for the action
// object. The lookup repeats until there is a button, the action is enabled and the button is
// shown; on a timeout nothing is clicked and the result is false.
bool ProfileSettingsTest::clickFloatingAction(QQuickItem *screen, const char *action)
{
    const auto object = screen->property(action).value<QObject *>();
    QQuickItem *button = nullptr;
    if (!QTest::qWaitFor([&] {
            QVariant result;
            QMetaObject::invokeMethod(window(), "buttonForFloatingAction", Q_RETURN_ARG(QVariant, result),
                                      Q_ARG(QVariant, QVariant::fromValue(object)));
            // No button yet gives a null pointer here, and the wait simply asks again.
            button = qvariant_cast<QQuickItem *>(result);
            return button && object->property("enabled").toBool() && shown(button);
        }, WaitMs))
        return false;
    QmlAnimations::waitUntilStill(300); // the button's own fade-in
    // Only after both waits, since a snack may have come up during them.
    if (!dismissSnacks())
        return false;
    click(button);
    return true;
}

// Finds a button by the text of its action, in capitals on both sides, so "Close" also finds
// "CLOSE". The text has to be in the window's current language.
bool ProfileSettingsTest::clickDialogAction(QQuickItem *dialog, const QString &text)
{
    const auto upper = text.toUpper();
    QQuickItem *button = nullptr;
    if (!QTest::qWaitFor([&] {
            button = findItem(dialog, [&](QQuickItem *item) {
                // Items without an action property give null here and are passed over.
                const auto action = item->property("action").value<QObject *>();
                return action && action->property("text").toString().toUpper() == upper && shown(item);
            });
            // Exactly 1: while the dialog still fades in, at 0.9 for example, the wait goes on.
            return button && dialog->opacity() == 1;
        }, WaitMs))
        return false;
    click(button);
    return true;
}

// Label and hint have to match together, because labels repeat: "None" stands once without a hint
// and once with "1 day before warning". An empty hint picks the choice that has none. There is no
// waiting here, so the settings screen must already be up.
bool ProfileSettingsTest::clickChoice(const QString &label, const QString &hint)
{
    const auto grid = settingsScreen()->property("developerOptionsGrid").value<QQuickItem *>();
    const auto segment = findItem(grid, [&](QQuickItem *item) {
        const auto choice = item->property("choice").value<QObject *>();
        return choice && choice->property("label").toString() == label && choice->property("hint").toString() == hint;
    });
    if (!segment || !dismissSnacks())
        return false;
    // The click goes by position, and a choice further down the page has none inside the window
    // until it is scrolled there.
    scrollIntoView(segment);
    click(segment);
    return true;
}

// Developer mode afresh by its gesture (leaving it drops what the previous case forced), then
// the settings screen.
bool ProfileSettingsTest::enterDeveloperMode()
{
    developer()->stopDeveloperMode();
    // The namespace has to be named: without it the call would find this method itself and never
    // end.
    return WindowTesting::enterDeveloperMode() && clickEntry(QStringLiteral("menuSettings"), ScreenId::Settings);
}

// Sends one key click per character. toLatin1() turns a character outside Latin-1 into 0, so ids
// and passwords have to keep to that range, as "Service#1" does.
void ProfileSettingsTest::typeText(const QString &text) const
{
    for (const auto c : text)
        QTest::keyClick(window(), c.toLatin1());
}

// True means that the attempt came to an end, not that it succeeded: 4711 with the password
// "wrong" also returns true, and the caller looks at isAuthenticated() or the error. Nobody may be
// signed in beforehand, as the customer id field is disabled then.
bool ProfileSettingsTest::signIn(const QString &id, const QString &password)
{
    // Each way this can fail says which, so that a run's log tells it.
    const auto failed = [](const char *step) {
        // Returns false, so that a step can report and leave in one statement.
        qWarning("Sign-in: %s", step);
        return false;
    };
    if (!clickEntry(QStringLiteral("menuProfile"), ScreenId::Profile))
        return failed("the profile screen did not come");
    const auto form = profileScreen()->property("form").value<QQuickItem *>();
    if (!form)
        return failed("the profile screen has no form");
    const auto idField = findItem(form, QStringLiteral("customerIdField"));
    if (!idField || !dismissSnacks())
        return failed("no customer id field, or a snack stayed");
    QString why;
    if (!clickForFocus(window(), [idField] { return idField; }, &why))
        return failed(qPrintable(why));
    // The field may still hold the id of an earlier attempt. Typing over the selection would
    // replace it, but an empty id types nothing: only the Backspace clears the field for the
    // anonymous sign-in.
    QTest::keyClick(window(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(window(), Qt::Key_Backspace);
    typeText(id);
    // Enter moves on to the password, and there signs in.
    QTest::keyClick(window(), Qt::Key_Return);
    const auto passwordField = findItem(form, QStringLiteral("passwordField"));
    // Without this wait the next keys could still land in the customer id, and Ctrl+A with
    // Backspace would wipe what was just typed.
    if (!QTest::qWaitFor([passwordField] { return passwordField->hasActiveFocus(); }, WaitMs))
        return failed("Enter in the customer id did not move on to the password");
    QTest::keyClick(window(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(window(), Qt::Key_Backspace);
    typeText(password);
    QTest::keyClick(window(), Qt::Key_Return);
    // The right-hand side runs only on a timeout and then gives false.
    return QTest::qWaitFor([] { return !profile()->isAuthenticating(); }, WaitMs) || failed("the sign-in did not end");
}

// Returns true at once when nobody is signed in, so a case can begin with it whatever the one
// before left.
bool ProfileSettingsTest::signOut()
{
    if (!profile()->isAuthenticated())
        return true;
    if (!clickEntry(QStringLiteral("menuProfile"), ScreenId::Profile)
        || !clickFloatingAction(profileScreen(), "signOutAction"))
        return false;
    return QTest::qWaitFor([] { return !profile()->isAuthenticated(); }, WaitMs);
}

// Reads the roles from the screen, not from the service. The two differ after a sign-out: the
// service still holds the driver role while this list is empty.
QStringList ProfileSettingsTest::shownRoles() const
{
    QStringList names;
    const auto column = findItem(profileScreen(), QStringLiteral("rolesColumn"));
    // The numbers are the ends of the items' object names, "role1" to "role16". Their order is the
    // order of the result, which the callers compare as a whole: 4712 gives Driver, then Service.
    for (const int role : {1, 2, 4, 8, 16}) {
        const auto item = findItem(column, QStringLiteral("role%1").arg(role));
        if (!item || !item->property("active").toBool() || !shown(item))
            continue;
        const auto text = findItem(item, [](QQuickItem *child) { return child->property("text").isValid(); });
        // An active role without a text still takes a place as "?", so the comparison fails on it
        // instead of the role going missing unnoticed.
        names.append(text ? text->property("text").toString() : QStringLiteral("?"));
    }
    return names;
}

// A single look without waiting, so a caller expecting the message wraps it in QTRY_VERIFY. Only
// the beginning is compared because the rest varies, such as the reason in brackets. The search
// covers the whole window: any shown item with such a text counts, not just a snack.
bool ProfileSettingsTest::snackShows(const QString &start) const
{
    return findItem(window()->contentItem(), [&start](QQuickItem *item) {
        return item->property("text").toString().startsWith(start) && shown(item);
    });
}

// The result is dropped: a picture that could not be saved does not fail a case.
void ProfileSettingsTest::screenshot(const QString &name) const
{
    ProgramWindow::screenshot(window(), m_shots, name);
}

// A first start, offline: no language chosen, no statement accepted, no valid profile.
void ProfileSettingsTest::firstStartAsksForLanguageStatementAndSignIn()
{
    const auto privacy = dialog("privacyStatementDialog");
    const auto language = dialog("languageSelectionDialog");
    const auto expired = dialog("offlineProfileExpiredDialog");
    QVERIFY(!profile()->privacyStatementAccepted());
    // No sign-in has granted a validity yet: there is none that could have expired.
    QCOMPARE(profile()->offlineProfileExpiryStatus(), ProfileService::ExpiryNone);
    // Waits for the language dialog first; the two checks after it are single looks and mean
    // something only once the start has got that far.
    QTRY_VERIFY(language->isEnabled());
    QVERIFY2(!privacy->isEnabled(), "the language is chosen first");
    QVERIFY2(!expired->isEnabled(), "the language is chosen first");

    // English, picked with the mouse.
    QTRY_COMPARE(language->opacity(), 1.0);
    screenshot(QStringLiteral("first-start-language"));
    // Found by its code, since the visible name could be written in any language.
    const auto english = findItem(language, [](QQuickItem *item) {
        return item->property("languageCode").toString() == QLatin1String("en_US");
    });
    QVERIFY(english);
    click(english);
    // The pick takes effect with the click, before Done is pressed. That is why the button can
    // then be looked for by its English text, whatever language the system has.
    QTRY_VERIFY(!ValkornMobile::TranslationsModel::get()->isAutoModeEnabled());
    QCOMPARE(ValkornMobile::TranslationsModel::get()->selectedLanguageCode(), QStringLiteral("en_US"));
    QVERIFY(clickDialogAction(language, QStringLiteral("Done")));
    QTRY_VERIFY_WITH_TIMEOUT(privacy->isEnabled(), WaitMs);
    QVERIFY2(!expired->isEnabled(), "the statement is accepted first");
    QTRY_COMPARE(privacy->opacity(), 1.0);
    const auto view = findItem(privacy, QStringLiteral("privacyStatementView"));
    QVERIFY(view);
    // In the language just chosen, as the title is.
    QVERIFY(view->property("documentText").toString().contains(QStringLiteral("<html lang=\"en\">")));
    screenshot(QStringLiteral("privacy-statement"));
    // The keyboard's way to accept; the end of this case takes the button instead.
    QTest::keyClick(window(), Qt::Key_Return);
    QTRY_VERIFY(profile()->privacyStatementAccepted());
    QTRY_VERIFY(!privacy->isEnabled());

    // No profile was ever valid here, so none has expired: no dialog says so.
    QVERIFY(!expired->property("_wanted").toBool());
    QVERIFY(!expired->isEnabled());
    screenshot(QStringLiteral("first-start-accepted"));
    // Leaves 4712 signed in when the case ends; the next case begins by signing out.
    QVERIFY(signIn(QStringLiteral("4712"), QStringLiteral("Service#1")));
    QTRY_COMPARE(profile()->offlineProfileExpiryStatus(), ProfileService::ExpiryNone);
    // This test has no secret store: the first sign-in of the run says so, and why.
    QTRY_VERIFY(snackShows(QStringLiteral("This system has no secret store that keeps the password (")));
    screenshot(QStringLiteral("profile-password-not-kept"));
    // The dialog is looked at once more away from the profile screen.
    QVERIFY(clickEntry(QStringLiteral("menuSettings"), ScreenId::Settings));
    QVERIFY(!expired->isEnabled());

    // The statement asked for again from the settings, where its acceptance shows.
    const auto accepted = findItem(settingsScreen(), QStringLiteral("acceptedOn"));
    QTRY_VERIFY(accepted->isVisible());
    const auto link = findItem(settingsScreen(), [](QQuickItem *item) {
        return item->property("text").toString() == QLatin1String("Show Privacy Statement");
    });
    scrollIntoView(link);
    click(link);
    QTRY_VERIFY(privacy->isEnabled());
    // The statement is accepted already; accepting again closes it just the same.
    QVERIFY(clickDialogAction(privacy, QStringLiteral("Accept")));
    QTRY_VERIFY(!privacy->isEnabled());
}

void ProfileSettingsTest::signInShowsTheHeldRolesAndSignOutDropsThem_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QStringList>("roles");

    QTest::newRow("staff") << "4711" << "Staff#1" << QStringList{"Driver", "Service", "Expert", "Expert+", "VALKORN"};
    QTest::newRow("service") << "4712" << "Service#1" << QStringList{"Driver", "Service"};
    // The extra role counts, not the group: the account names only "expert", yet Service is
    // expected along with it.
    QTest::newRow("expert role of a customer") << "4713" << "Expert#1" << QStringList{"Driver", "Service", "Expert"};
}

void ProfileSettingsTest::signInShowsTheHeldRolesAndSignOutDropsThem()
{
    QFETCH(QString, id);
    QFETCH(QString, password);
    QFETCH(QStringList, roles);

    // The row before may have failed while signed in, and the first-start case ends signed in.
    QVERIFY(signOut());
    QVERIFY(signIn(id, password));
    QVERIFY(profile()->isAuthenticated());
    // Holds because the first-start case has already signed in once and used up the message. Run
    // on its own, the first row would be the run's first sign-in.
    QVERIFY2(!snackShows(QStringLiteral("This system has no secret store")), "said more than once");
    QCOMPARE(profile()->customerId(), id);
    QTRY_COMPARE(shownRoles(), roles);
    const auto form = profileScreen()->property("form").value<QQuickItem *>();
    QVERIFY(!findItem(form, QStringLiteral("customerIdField"))->isEnabled());
    QTRY_VERIFY(!findItem(form, QStringLiteral("passwordField"))->isVisible());
    QTRY_COMPARE(profileScreen()->property("statusText").toString(), QStringLiteral("Press the button to logout."));
    // Makes a file name of the row's name: "expert role of a customer" becomes
    // "expert-role-of-a-customer".
    screenshot(QStringLiteral("profile-signed-in-") + QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-'));

    // Clicked directly rather than through signOut(), which would also return true if nobody were
    // signed in.
    QVERIFY(clickFloatingAction(profileScreen(), "signOutAction"));
    QTRY_VERIFY(!profile()->isAuthenticated());
    // The driver role needs no account and stays.
    QCOMPARE(profile()->roles(), ProfileService::Roles{ProfileService::DriverRole});
    QTRY_VERIFY(findItem(form, QStringLiteral("passwordField"))->isVisible());
    QTRY_COMPARE(shownRoles(), QStringList{});
    QVERIFY(findItem(form, QStringLiteral("customerIdField"))->isEnabled());
    QCOMPARE(profileScreen()->property("statusText").toString(),
             QStringLiteral("Fill in the fields if you have credentials.\nPress the button to login."));
    screenshot(QStringLiteral("profile-signed-out"));
}

void ProfileSettingsTest::wrongPasswordLeavesTheFormOpen()
{
    QVERIFY(signOut());
    // Made before the sign-in, so that an error reported while signIn() still waits is counted.
    // Exactly one is expected.
    QSignalSpy refused{profile(), &ProfileService::authenticationError};
    QVERIFY(signIn(QStringLiteral("4711"), QStringLiteral("wrong")));
    QTRY_COMPARE(refused.count(), 1);
    QVERIFY(!profile()->isAuthenticated());
    QCOMPARE(profile()->roles(), ProfileService::Roles{ProfileService::DriverRole});
    const auto form = profileScreen()->property("form").value<QQuickItem *>();
    QTRY_VERIFY(findItem(form, QStringLiteral("passwordField"))->isEnabled());
    // The action has to stay enabled, or the user could not try again.
    QVERIFY(profileScreen()->property("signInAction").value<QObject *>()->property("enabled").toBool());
    // A refused sign-in leaves no valid profile, which the message says; nothing expired, and
    // no tag beside the message says so either.
    QCOMPARE(profile()->offlineProfileExpiryStatus(), ProfileService::ExpiryNone);
    const auto expiryTag = findItem(window()->contentItem(), QStringLiteral("statusTag_expiry"));
    QVERIFY(expiryTag);
    // Both are checked: the property says what the tag should do, shown() whether it is really out
    // of sight, which may take a fade.
    QVERIFY(!expiryTag->property("shown").toBool());
    QTRY_VERIFY(!shown(expiryTag));
    screenshot(QStringLiteral("profile-refused"));
    QVERIFY(signIn(QStringLiteral("4712"), QStringLiteral("Service#1")));
    QTRY_COMPARE(profile()->offlineProfileExpiryStatus(), ProfileService::ExpiryNone);
    // The expiry the refusal caused is over: away from the profile, no dialog says otherwise.
    const auto expired = dialog("offlineProfileExpiredDialog");
    QVERIFY(clickEntry(QStringLiteral("menuSettings"), ScreenId::Settings));
    QVERIFY(!expired->property("_wanted").toBool());
    QVERIFY(!expired->isEnabled());
    screenshot(QStringLiteral("profile-signed-in-after-refusal"));
}

void ProfileSettingsTest::signInFailuresSayWhy_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("reason"); // its beginning: a server's port may follow

    QTest::newRow("wrong password") << "4711" << "wrong" << ""
                                    << "The web service refused the customer id and password.";
    QTest::newRow("anonymous, no such account") << "" << "" << ""
                                                << "The web service refused the anonymous sign-in.";
    // The reason ends at the colon because the port after it differs from run to run.
    QTest::newRow("service out of reach") << "4712" << "Service#1" << "closed port"
                                          << "The sign-in at VALKORN failed. The server 127.0.0.1:";
    QTest::newRow("anonymous password base not valid")
            << "" << "" << "bad base"
            << "The sign-in could not be made: the setting WebService/AnonymousPasswordBase is not valid.";
}

// The form tells why a sign-in failed, under the fields it leaves open; an empty customer id
// is announced as an anonymous sign-in before it is sent.
void ProfileSettingsTest::signInFailuresSayWhy()
{
    QFETCH(QString, id);
    QFETCH(QString, password);
    QFETCH(QString, setup);
    QFETCH(QString, reason);

    QVERIFY(signOut());
    QSettings settings;
    // Written before the sign-in and put back by restoreSetup, so no later sign-in meets it.
    if (setup == QLatin1String("bad base"))
        settings.setValue(QStringLiteral("WebService/AnonymousPasswordBase"), QStringLiteral("0011"));
    QTcpServer closed;
    if (setup == QLatin1String("closed port")) {
        // Listening without a port number takes any free one. Once closed, nothing answers there,
        // so the connection is refused quickly instead of running into a timeout.
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        // Has to be read before close(), after which the port is reported as 0.
        const auto port = closed.serverPort();
        closed.close();
        AbstractWebServiceRequest::setBaseUrl(QUrl{QStringLiteral("https://127.0.0.1:%1/rest/").arg(port)});
    }
    // Used twice: by hand before the sign-in that has to succeed, and by the guard on every way
    // out. Running it a second time only sets the same values again.
    const auto restoreSetup = [&settings, this] {
        settings.setValue(QStringLiteral("WebService/AnonymousPasswordBase"), AnonymousPasswordBase);
        AbstractWebServiceRequest::setBaseUrl(m_service.baseUrl());
    };
    // A failed check returns from the method at once; without the guard the next row would start
    // with this row's broken setup.
    const auto restore = qScopeGuard(restoreSetup);

    QVERIFY(signIn(id, password));
    const auto form = profileScreen()->property("form").value<QQuickItem *>();
    const auto error = findItem(form, QStringLiteral("signInError"));
    QVERIFY(error);
    QTRY_VERIFY2(error->property("text").toString().startsWith(reason), qPrintable(error->property("text").toString()));
    QTRY_VERIFY(shown(error));
    QTRY_VERIFY(profileScreen()->property("signInAction").value<QObject *>()->property("enabled").toBool());
    // Compared, not just verified: the note has to show in the two rows with an empty id and must
    // not show in the two with 4711 and 4712.
    QTRY_COMPARE(shown(findItem(form, QStringLiteral("anonymousNote"))), id.isEmpty());
    // Drops commas as well: "anonymous, no such account" becomes "anonymous-no-such-account".
    screenshot(QStringLiteral("profile-sign-in-failed-") + QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-').remove(','));

    // The next sign-in starts without the old reason.
    restoreSetup();
    QVERIFY(signIn(QStringLiteral("4712"), QStringLiteral("Service#1")));
    QTRY_VERIFY(!shown(error));
}

void ProfileSettingsTest::developerOptionsChooseTheEndpoint()
{
    QVERIFY(enterDeveloperMode());
    QVERIFY(clickEntry(QStringLiteral("menuSettings"), ScreenId::Settings));
    QTRY_VERIFY(settingsScreen()->property("developerOptionsGrid").value<QQuickItem *>()->isVisible());

    QVERIFY(clickChoice(QStringLiteral("Testing"), {}));
    QTRY_COMPARE(profile()->webServiceId(), ProfileService::WebServiceTesting);
    // The choice has to reach the requests too, not only the profile's setting. It replaces the
    // address init() has set, and init() puts that back before the next case.
    QCOMPARE(AbstractWebServiceRequest::baseUrl().host(), QStringLiteral("diagnostics-test.valkorn.com"));
    screenshot(QStringLiteral("settings-developer-testing"));
    QVERIFY(clickChoice(QStringLiteral("Production"), {}));
    QTRY_COMPARE(profile()->webServiceId(), ProfileService::WebServiceAzure);
    QCOMPARE(AbstractWebServiceRequest::baseUrl().host(), QStringLiteral("diagnostics.valkorn.com"));
}

void ProfileSettingsTest::developerOptionsForceTheExpiryStatus_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("days");

    // The rows lie on both sides of the borders: with 8 days left there is no warning yet, 7 is
    // the first day with one, and 1 is the last before the error.
    QTest::newRow("none") << "None" << "" << int{ProfileService::ExpiryNone} << 14;
    QTest::newRow("none, a day before the warning") << "None" << "1 day before warning" << int{ProfileService::ExpiryNone} << 8;
    QTest::newRow("warning") << "Warning" << "" << int{ProfileService::ExpiryWarning} << 7;
    QTest::newRow("warning, a day before the error") << "Warning" << "1 day before error" << int{ProfileService::ExpiryWarning} << 1;
}

void ProfileSettingsTest::developerOptionsForceTheExpiryStatus()
{
    QFETCH(QString, label);
    QFETCH(QString, hint);
    QFETCH(int, status);
    QFETCH(int, days);

    QVERIFY(enterDeveloperMode());
    QVERIFY(clickEntry(QStringLiteral("menuSettings"), ScreenId::Settings));
    QTRY_VERIFY(settingsScreen()->property("developerOptionsGrid").value<QQuickItem *>()->isVisible());
    QVERIFY(clickChoice(label, hint));
    QTRY_COMPARE(int{profile()->offlineProfileExpiryStatus()}, status);
    QCOMPARE(profile()->offlineProfileDaysLeft(), days);
    // Neither "none" nor a warning may bring the dialog up; only the error does, which has a case
    // of its own.
    QVERIFY(!dialog("offlineProfileExpiredDialog")->isEnabled());
    // The choice made is the one marked.
    const auto grid = settingsScreen()->property("developerOptionsGrid").value<QQuickItem *>();
    // Label and hint again, since the other choice with the same label must not pass for the
    // marked one.
    QTRY_VERIFY(findItem(grid, [&](QQuickItem *item) {
        const auto choice = item->property("choice").value<QObject *>();
        return choice && choice->property("label") == label && choice->property("hint") == hint
            && choice->property("isCurrent").toBool();
    }));
    if (status == ProfileService::ExpiryWarning && days == 7)
        screenshot(QStringLiteral("settings-developer-expiry-warning"));
}

void ProfileSettingsTest::expiredDialogReturnsWhileTheStatusStaysAnError()
{
    const auto expired = dialog("offlineProfileExpiredDialog");
    // Before developer mode, because the Authenticate button further down needs a stored account
    // to sign in with.
    QVERIFY(signIn(QStringLiteral("4712"), QStringLiteral("Service#1")));
    QVERIFY(enterDeveloperMode());
    // The settings screen is already up: enterDeveloperMode() ends there.
    QVERIFY(clickChoice(QStringLiteral("Error"), QStringLiteral("1 day after")));
    QTRY_COMPARE(profile()->offlineProfileExpiryStatus(), ProfileService::ExpiryError);
    QCOMPARE(profile()->offlineProfileDaysLeft(), -1);
    QTRY_VERIFY(expired->isEnabled());
    QTRY_COMPARE(expired->opacity(), 1.0);
    screenshot(QStringLiteral("offline-profile-expired-forced"));

    QVERIFY(clickDialogAction(expired, QStringLiteral("Ignore")));
    // Without waiting for the closing, the next line would be content with the dialog that is
    // still open. It then comes back with no further input, since the status is still an error.
    QTRY_VERIFY(!expired->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(expired->isEnabled(), WaitMs);

    // Signing in again with the stored account ends it for good.
    QVERIFY(clickDialogAction(expired, QStringLiteral("Authenticate")));
    QTRY_VERIFY_WITH_TIMEOUT(profile()->isAuthenticated(), WaitMs);
    QTRY_COMPARE(profile()->offlineProfileExpiryStatus(), ProfileService::ExpiryNone);
    QTRY_VERIFY(!expired->isEnabled());
    QVERIFY(!expired->property("_wanted").toBool());
}

void ProfileSettingsTest::leavingDeveloperModeOffersProductionAgain()
{
    QVERIFY(enterDeveloperMode());
    QVERIFY(clickEntry(QStringLiteral("menuSettings"), ScreenId::Settings));
    // Leaving developer mode must find a server other than production, or there would be nothing
    // to return from.
    QVERIFY(clickChoice(QStringLiteral("Testing"), {}));
    QTRY_COMPARE(profile()->webServiceId(), ProfileService::WebServiceTesting);

    const auto grid = settingsScreen()->property("developerOptionsGrid").value<QQuickItem *>();
    const auto modeSwitch = findItem(grid, QStringLiteral("developerModeSwitch"));
    scrollIntoView(modeSwitch);
    // Switches developer mode off but leaves the web service as it is: the way back to production
    // is only offered, and taken with the click at the end.
    click(modeSwitch);
    QTRY_VERIFY(!developer()->developerModeEnabled());
    QTRY_VERIFY(window()->property("hasToasts").toBool());
    const auto actionText = settingsScreen()->property("returnToProductionAction").value<QObject *>()->property("text");
    QCOMPARE(actionText.toString(), QStringLiteral("Return to\nProduction\nServer"));
    QQuickItem *button = nullptr;
    // The inner brackets hold an assignment whose result is the condition, so the button found
    // last is at hand afterwards.
    QTRY_VERIFY((button = findItem(window()->contentItem(), [&](QQuickItem *item) {
                     return item->property("text") == actionText && shown(item);
                 })));
    screenshot(QStringLiteral("settings-return-to-production"));
    // Plain click(), as the helpers that dismiss snacks first would close the toasts waited for
    // above.
    click(button);
    QTRY_COMPARE(profile()->webServiceId(), ProfileService::WebServiceAzure);
}

void ProfileSettingsTest::bluetoothAdviceByRequestAndByItself()
{
    const auto advice = dialog("bluetoothConnectionAdvice");
    QVERIFY(!advice->isEnabled());

    // Asked for after a failed connection: warning colours, no way to silence it, and the
    // caller's action under its own text.
    const auto retry = evaluate(window(), QStringLiteral("Qt.createQmlObject('import Valkorn.Mobile 1.0; Action { "
                                                         "property int count: 0; text: \"Retry\"; onTriggered: ++count }', window)"))
                               .value<QObject *>();
    // Null if the QML text did not compile. The window is the object's parent and keeps it alive;
    // its count tells how often the dialog has triggered it.
    QVERIFY(retry);
    // QML functions take their arguments as QVariant, so the pointer is wrapped before it is
    // passed.
    QMetaObject::invokeMethod(window(), "showBluetoothAdvice", Q_ARG(QVariant, QVariant::fromValue(retry)));
    QTRY_VERIFY(advice->isEnabled());
    QTRY_COMPARE(advice->opacity(), 1.0);
    QVERIFY(advice->property("warning").toBool());
    // Compared with the style's own colour instead of a fixed value, so the check holds in
    // whichever style the window uses.
    QCOMPARE(advice->property("backgroundColor").value<QColor>(),
             evaluate(window(), QStringLiteral("interfaceStyle.warningDialogColor")).value<QColor>());
    const auto postpone = advice->findChild<QObject *>(QStringLiteral("postponeAction"));
    QVERIFY(!postpone->property("enabled").toBool());
    screenshot(QStringLiteral("bluetooth-advice-requested"));
    QVERIFY(clickDialogAction(advice, QStringLiteral("Retry")));
    // Exactly once: a click that triggered the action twice would fail here.
    QTRY_COMPARE(retry->property("count").toInt(), 1);
    QTRY_VERIFY(!advice->isEnabled());
    // The dialog has to forget the caller's action and the request, or the advice offered on its
    // own below would still carry them.
    QCOMPARE(advice->property("extraAction").value<QObject *>(), nullptr);
    QCOMPARE(advice->property("requested").toBool(), false);

    // Offered on its own at start: the normal colours, and it can be put off.
    QSettings{}.remove(QStringLiteral("BluetoothAdviceDue"));
    window()->setProperty("showInitialBluetoothAdvice", true);
    QTRY_VERIFY(advice->isEnabled());
    QTRY_COMPARE(advice->opacity(), 1.0);
    QVERIFY(!advice->property("warning").toBool());
    QVERIFY(postpone->property("enabled").toBool());
    QVERIFY(!advice->findChild<QObject *>(QStringLiteral("extraAction"))->property("enabled").toBool());
    // The Orvo2 remote control is drawn from the HLW / HLZ model with its 16 keys.
    const auto remote = advice->findChild<QObject *>(QStringLiteral("orvo2Remote"));
    QVERIFY(remote);
    // The cast gives null until the model is there, so this waits before the line below uses it
    // unchecked.
    QTRY_VERIFY(qobject_cast<OrvoControl::VehicleModel *>(remote->property("vehicleModel").value<QObject *>()));
    auto keys = qobject_cast<OrvoControl::VehicleModel *>(remote->property("vehicleModel").value<QObject *>())->orvoControlButtons();
    // In a QQmlListProperty count is a function pointer that takes the list itself, hence the odd
    // call and the named, non-const variable whose address it needs.
    QCOMPARE(keys.count(&keys), 16);
    screenshot(QStringLiteral("bluetooth-advice-initial"));
    QVERIFY(clickDialogAction(advice, QStringLiteral("Do not show again")));
    QTRY_VERIFY(!advice->isEnabled());
    // Putting the advice off has to clear both the status and the window's property, or it would
    // be offered again.
    QCOMPARE(profile()->bluetoothAdviceStatus(), ProfileService::ExpiryNone);
    QCOMPARE(window()->property("showInitialBluetoothAdvice").toBool(), false);

    // Held back while another of the window's dialogs is up.
    QMetaObject::invokeMethod(window(), "showPrivacyStatement");
    QTRY_VERIFY(dialog("privacyStatementDialog")->isEnabled());
    // An empty variant: this time no caller's action comes with the request.
    QMetaObject::invokeMethod(window(), "showBluetoothAdvice", Q_ARG(QVariant, QVariant{}));
    QVERIFY(!advice->isEnabled());
    QVERIFY(clickDialogAction(dialog("privacyStatementDialog"), QStringLiteral("Accept")));
    // The request made while the statement was up is not lost: the advice comes by itself once the
    // statement closes.
    QTRY_VERIFY(advice->isEnabled());
    QVERIFY(clickDialogAction(advice, QStringLiteral("Close")));
    QTRY_VERIFY(!advice->isEnabled());
}

int main(int argc, char *argv[])
{
    // The password of the sign-in stays in memory: this test has no secret store.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    // The variable has to be set before this call, since whatever looks for the session bus starts
    // inside it.
    return ProgramWindow::run<ProfileSettingsTest>(argc, argv);
}

#include "tst_profilesettings.moc"
