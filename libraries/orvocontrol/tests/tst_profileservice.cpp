// The user profile against the stand-in web service over https: sign-in and the widened
// roles, refusals and lost connections, the stored profile read back by a second process
// with its password in GNOME Keyring on a private bus, the offline validity and its
// warnings (days left checked against Python's zoneinfo), and the small helpers.
#include "customentry.h"
#include "demodata.h"
#include "demoservice.h"
#include "developerservice.h"
#include "dtsclient.h"
#include "entryid.h"
#include "rawdatamodel.h"
#include "simulatedtruck.h"
#include "vehicleconfigurationproviderservice.h"
#include "vehiclemodel.h"
#include "vehicleparameterservice.h"
#include "orvocontrol.h"
#include "profileservice.h"
#include "softwareactivationservicerequest.h"
#include "support/secretservice.h"
#include "webservicetesting.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QScopeGuard>
#include <QSqlQuery>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QtPlugin>

#include <ctime>
#include <memory>

// Needed for the pending-requests database: a statically linked SQL driver is unknown to
// QSqlDatabase until its plugin is imported.
Q_IMPORT_PLUGIN(QSqlcryptDriverPlugin)

using namespace OrvoControl;
using namespace WebServiceTesting;

namespace {

using Request = AbstractWebServiceRequest;

// A ceiling for sign-ins, for the demo truck's connection and for the loading of models. A wait
// ends as soon as its condition holds, so a larger value costs time only when a test fails.
constexpr int SignInTimeoutMs = 15000;

// Lines logged since the last init(), which clears the list as its final step. logged() therefore
// judges the running test alone.
QList<QString> s_messages;
// Holds what qInstallMessageHandler() returned in initTestCase(). recordMessage() calls it without
// a check, so the two have to be set up together.
QtMessageHandler s_previousHandler = nullptr;

// Passes the message on after keeping it, so that the test output reads as it would without the
// recording.
void recordMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    s_messages.append(message);
    s_previousHandler(type, context, message);
}

// Matches a part of a line, so a test can name the fixed portion of a message and leave out what
// varies. It tells nothing about how often or in which order lines came.
bool logged(const QString &text)
{
    return std::any_of(s_messages.cbegin(), s_messages.cend(), [&text](const QString &line) { return line.contains(text); });
}

// The one profile object of the process. Its state outlives a test, which is why init() resets it.
ProfileService *profile()
{
    return ProfileService::get();
}

// The stored profile is a 3-byte XOR of an indented JSON document, which always begins
// with "{\n ": its first three bytes give the key.
QByteArray unscrambled(const QByteArray &stored, const QByteArray &knownStart = QByteArrayLiteral("{\n "))
{
    // The key is taken from the untouched stored bytes, not from the copy: once i reaches 3, the
    // copy's first bytes are plain text and would yield a key of zeros. Empty input skips the
    // loop, so at() is never out of range.
    QByteArray text = stored;
    // Stored byte XOR known byte gives the key byte, and that undoes the rest. With a key byte of
    // 0x41, the brace 0x7b is stored as 0x3a; 0x3a ^ 0x7b is 0x41 again, which then decodes the
    // bytes 3, 6, 9 and so on.
    for (int i = 0; i < text.size(); ++i)
        text[i] = static_cast<char>(text[i] ^ stored.at(i % 3) ^ knownStart.at(i % 3));
    return text;
}

// Gives an empty object when nothing is stored or the text does not parse. A check for an absent
// or false value passes on that too, so tests that need a profile compare a known field as well.
QJsonObject storedProfile()
{
    const auto text = unscrambled(QSettings{}.value(QStringLiteral("temporaryProfile")).toByteArray());
    return QJsonDocument::fromJson(text).object().value(QStringLiteral("profile")).toObject();
}

// Writes the document with the key of the stored one.
void storeProfile(const QJsonObject &profileObject)
{
    // A profile must be stored already, because its first three bytes supply the key; the callers
    // sign in first.
    const auto stored = QSettings{}.value(QStringLiteral("temporaryProfile")).toByteArray();
    // The indented form is required: it begins with the three known bytes, so the next reader can
    // find the key again. A compact document would begin with a brace and a quotation mark.
    QByteArray text = QJsonDocument{QJsonObject{{QStringLiteral("profile"), profileObject}}}.toJson(QJsonDocument::Indented);
    const QByteArray knownStart = QByteArrayLiteral("{\n ");
    // The same double XOR as in unscrambled(), now from plain to stored. The first three bytes
    // come out as they were, since '{' ^ stored[0] ^ '{' is stored[0], and so the key stays the
    // same.
    for (int i = 0; i < text.size(); ++i)
        text[i] = static_cast<char>(text[i] ^ stored.at(i % 3) ^ knownStart.at(i % 3));
    QSettings settings;
    settings.setValue(QStringLiteral("temporaryProfile"), text);
    // Writes the file at once instead of leaving it to the event loop, so the change is there
    // before refresh() is called.
    settings.sync();
}

// The address is the one connectDemoTruck() looks the truck up by; change both together.
const char DemoDataFile[] = R"(import Valkorn.Devices 1.0
import Valkorn.Devices.Demo 1.0

DemoData {
    SimulatedTruck {
        address: "f2:0b:ad:0b:22:01"
        licensePlate: "M-QV 1850"
        equipmentId: "EQ-DEMO-1"
        vendorId: DeviceInfo.MANVendor
        controllerType: DeviceInfo.Orvo2ControlUnit
        structureId: DeviceInfo.SkipHandler
        currentState: defaultState
        DemoState { id: defaultState }
    }
}
)";

// The system picks a free port, which is given back before the URL is used, so that connections to
// it are refused at once rather than running into a timeout.
QUrl closedPortUrl()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    const auto port = server.serverPort();
    server.close();
    return QUrl{QStringLiteral("https://127.0.0.1:%1/rest/").arg(port)};
}

// The text carries no offset, so Qt reads it as local time, which main() has set to Europe/Berlin.
// Without that setting the summer-time cases would mean other instants.
QDateTime localTime(const char *text)
{
    return QDateTime::fromString(QString::fromLatin1(text), Qt::ISODate);
}

} // namespace

// The slots share one ProfileService, one web service process and one settings folder, and run in
// the order of declaration. init() brings these back to a known start; a test that needs a
// signed-in user signs in by itself.
class ProfileServiceTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void signInWidensGrantedRole_data();
    void signInWidensGrantedRole();
    void refusedSignInEndsTheProfile_data();
    void refusedSignInEndsTheProfile();
    void lostConnectionKeepsStoredProfileAndEdits();
    void signInGivenUpLandsNowhere_data();
    void signInGivenUpLandsNowhere();
    void failedSignInSaysWhyAndKeepsWhatIsNotRefused_data();
    void failedSignInSaysWhyAndKeepsWhatIsNotRefused();
    void secondProcessRestoresProfile();
    void startWithoutPasswordAsksForIt();
    void queuedChangesWaitForThePassword_data();
    void queuedChangesWaitForThePassword();
    void storedProfileWithoutValidExpiryLoadsExpired_data();
    void storedProfileWithoutValidExpiryLoadsExpired();

    void expiryStatusThresholds_data();
    void expiryStatusThresholds();
    void warningAndExpiryAnnouncedOncePerChange();
    void daysLeftAcrossDaylightSavingChanges();
    void developerOverride();

    void modelOfTheConnectedDemoTruck();
    void modelNamedBySignIn_data();
    void modelNamedBySignIn();
    void modelNeverDownloadedGivesWayToTheUnitsOwn();
    void identify_data();
    void identify();

    void quickEditsWriteOnce();
    void failedSettingsWriteIsNotReported();
    void hasRolesFollowsRolesInQml();
    void generatedPasswords_data();
    void generatedPasswords();
    void bluetoothAdvicePostponedToStartOfDay();

private:
    // True means that the sign-in has ended, not that it was granted; callers check the roles or
    // the signals for that.
    bool signIn(const QString &customerId, const QString &password, bool ignoreError = false);
    bool waitForSignInEnd();
    void connectDemoTruck();
    // The default environment is read at the time of the call, so it includes the settings folder
    // set in main() and the bus address set in initTestCase(). That is how the probe comes to read
    // the profile stored by this process.
    QJsonObject runProbe(const QStringList &arguments = {},
                         const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment());

    // Handed to initialize() and used again for the QML test, since the service's functions belong
    // to the engine it lives in.
    QQmlEngine m_engine;
    SecretService m_secrets;
    // Stays false when no secret service could be started. Tests then expect an empty password
    // from the second process or skip the rows that need the store.
    bool m_secretsRunning = false;
    WebServiceProcess m_service;
};

void ProfileServiceTest::initTestCase()
{
    // Comes before the library is initialized, so that whatever asks for the session bus later
    // finds the private one or none.
    m_secretsRunning = m_secrets.start();
    if (!m_secretsRunning) {
        qWarning("The password stays in memory in this run: %s", qPrintable(m_secrets.errorString()));
        // No bus answers at this address, which keeps the run away from the keyring of the desktop
        // session it was started from.
        qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    }
    prepareProcess();
    const auto demoPath = ValkornDevices::Demo::DemoService::demoDataPath();
    // The demo data is in place before initialize(), so it is there whenever the demo service
    // comes to read it.
    QVERIFY(QDir{}.mkpath(QFileInfo{demoPath}.absolutePath()));
    QFile demoData{demoPath};
    QVERIFY(demoData.open(QIODevice::WriteOnly | QIODevice::Truncate));
    demoData.write(DemoDataFile);
    // Closing writes out the buffer; until then another reader could find the file empty.
    demoData.close();
    QVERIFY(OrvoControl::initialize(QStringLiteral("test"), &m_engine));
    // initialize() may already have set up a network access manager; the tests' own is installed
    // where there is none.
    if (!ValkornMobile::networkAccessManager())
        installNetworkAccessManager();
    // Installed after the initialization, whose messages are thereby left out of s_messages.
    s_previousHandler = qInstallMessageHandler(recordMessage);
    // QSignalSpy can record an argument of this type only when the meta type is known; identify()
    // reads the failure back from the spy.
    qRegisterMetaType<ProfileService::IdenticationError>();

    QVERIFY2(m_service.start(), qPrintable(m_service.errorOutput()));
    // The accounts on which the expected roles in signInWidensGrantedRole_data() rest. Changing a
    // granted role here changes the sum expected there.
    m_service.command(account(QStringLiteral("4001"), QStringLiteral("Kipper#4"), QStringLiteral("expertplus")));
    m_service.command(account(QStringLiteral("5001"), QStringLiteral("Staff!5"), QStringLiteral("valkorn")));
    m_service.command(account(QStringLiteral("6001"), QStringLiteral("Fahrer.6"), QStringLiteral("customer")));
    m_service.command(account(QStringLiteral("7001"), QStringLiteral("Werkstatt7"), QStringLiteral("customer"),
                              {QStringLiteral("service")}));
    m_service.command(account(QStringLiteral("8001"), QStringLiteral("Experte8"), QStringLiteral("expert")));
    m_service.command(account(ProfileService::anonymousUserId(), QVariant{}, QStringLiteral("service")));
    // Each group of command() calls in these tests ends with a checked sync() before the first
    // request that depends on it.
    QVERIFY(m_service.sync());
    Request::setBaseUrl(m_service.baseUrl());
}

// Undoes what the previous test may have changed: rules in the web service, the base URL, the
// clock, the profile and the vehicle data. The order counts at the end, where the log is cleared
// after the steps that may write to it.
void ProfileServiceTest::init()
{
    m_service.command({{QStringLiteral("cmd"), QStringLiteral("clear-rules")}});
    QVERIFY(m_service.sync());
    // Tests of a lost connection point the requests at a closed port, so the address is set again
    // each time.
    Request::setBaseUrl(m_service.baseUrl());
    m_service.clearEvents();
    // Takes away the clock a test has set. This comes before the reset, so that the profile is not
    // reset under a date of 2025.
    ProfileService::setClock({});
    profile()->reset();
    // A user who has accepted the privacy statement: the sign-in of a named user waits for it.
    profile()->acceptPrivacyStatement();
    // A postponement is kept in the settings; left there, it would make the advice quiet where a
    // test expects it to be due.
    QSettings{}.remove(QStringLiteral("BluetoothAdviceDue"));
    // identify() and the demo truck leave entries in the shared data model, and identify() leaves
    // out the body type on purpose to test its absence. An old entry would fill that gap.
    DtsClient::get()->dataModel()->reset();
    VehicleParameterService::get()->setRequestedBodyType(Protocol::BodyType::NoBody);
    // Last, so that messages caused by the steps above cannot satisfy a later logged().
    s_messages.clear();
}

// Qt Test calls this after a failed test too, so a connection left open by an early return is
// ended here.
void ProfileServiceTest::cleanup()
{
    ProfileService::setClock({});
    const auto client = DtsClient::get();
    if (client->state() != DtsClient::StateInitial) {
        client->stopClient();
        // Stopping goes on through the event loop. Without the wait the next test would begin with
        // a connection still closing.
        QVERIFY(QTest::qWaitFor([client] { return client->state() == DtsClient::StateInitial; }, SignInTimeoutMs));
    }
}

// Is true at once when no sign-in is running. A caller that cannot be sure the sign-in has begun
// has to wait for its start first, as lostConnectionKeepsStoredProfileAndEdits() does.
bool ProfileServiceTest::waitForSignInEnd()
{
    return QTest::qWaitFor([] { return !profile()->isAuthenticating(); }, SignInTimeoutMs);
}

// Returns after an answer of either kind and fails only by timeout. A connection that is lost or a
// 503 need not raise either signal, so tests of those call authenticate() themselves.
bool ProfileServiceTest::signIn(const QString &customerId, const QString &password, bool ignoreError)
{
    profile()->setCustomerId(customerId);
    profile()->setPassword(password);
    // Both spies exist before the sign-in starts, so a signal raised within the call itself is
    // counted too.
    QSignalSpy success{profile(), &ProfileService::authenticationSuccess};
    QSignalSpy error{profile(), &ProfileService::authenticationError};
    // With errors ignored, a refusal raises no authenticationError; the wait below then ends by
    // authenticationSuccess, so that signal alone does not mean that the password was accepted.
    if (ignoreError)
        profile()->authenticateIgnoreError();
    else
        profile()->authenticate();
    // The signal may come while the sign-in still counts as running, hence the second wait.
    // Without it the next authenticate() could meet the end of this one.
    return QTest::qWaitFor([&] { return success.count() + error.count() > 0; }, SignInTimeoutMs) && waitForSignInEnd();
}

// Starts a second process on the same settings and reads the JSON object it prints at the end. A
// probe that fails to start, hangs or prints no valid object gives an empty object, whose values
// read as 0, false and empty text.
QJsonObject ProfileServiceTest::runProbe(const QStringList &arguments, const QProcessEnvironment &environment)
{
    // The event loop keeps running meanwhile: this process's own secret-store jobs (the
    // password written at the sign-in) move on only through it.
    QProcess probe;
    probe.setProcessEnvironment(environment);
    probe.start(QStringLiteral(PROFILE_PROBE), arguments);
    if (!QTest::qWaitFor([&probe] { return probe.state() == QProcess::NotRunning; }, 30000))
        return {};
    const auto output = probe.readAllStandardOutput();
    // Reading from the last opening brace skips whatever was printed before the result. This holds
    // as long as the probe's object is flat; a nested object would cut off its beginning.
    return QJsonDocument::fromJson(output.mid(output.lastIndexOf('{'))).object();
}

// Roles are a set of bits in which a higher grant includes the lower ones: customer 1, service 3,
// expert 7, expertplus 15 and valkorn 31. Account 7001 is a customer with service listed in
// addition and so comes to 1 + 2 = 3.
void ProfileServiceTest::signInWidensGrantedRole_data()
{
    QTest::addColumn<QString>("customerId");
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("roles");
    QTest::addColumn<bool>("authenticated");

    QTest::newRow("expert plus") << "4001" << "Kipper#4" << 15 << true;
    QTest::newRow("staff") << "5001" << "Staff!5" << 31 << true;
    QTest::newRow("customer alone") << "6001" << "Fahrer.6" << 1 << true;
    QTest::newRow("customer with service") << "7001" << "Werkstatt7" << 3 << true;
    QTest::newRow("expert") << "8001" << "Experte8" << 7 << true;
    // The anonymous user is granted service and gets 3 like a named one, yet does not count as
    // authenticated.
    QTest::newRow("anonymous keeps the reply's roles") << "" << "" << 3 << false;
}

void ProfileServiceTest::signInWidensGrantedRole()
{
    QFETCH(QString, customerId);
    QFETCH(QString, password);
    QFETCH(int, roles);
    QFETCH(bool, authenticated);

    // Created after init() has set the roles back to 1, so a change recorded here comes from this
    // sign-in.
    QSignalSpy rolesChanged{profile(), &ProfileService::rolesChanged};
    QVERIFY(signIn(customerId, password));
    QCOMPARE(int(profile()->roles()), roles);
    QCOMPARE(profile()->isAuthenticated(), authenticated);
    // A fresh validity of 14 days begins with the sign-in, for the anonymous user as well.
    QCOMPARE(profile()->offlineProfileDaysLeft(), 14);
    QCOMPARE(profile()->offlineProfileExpiryStatus(), ProfileService::ExpiryNone);
    // The customer alone keeps the 1 that the reset left, so no change is signalled and last()
    // would have nothing to return.
    if (roles != 1)
        QCOMPARE(rolesChanged.last().first().toInt(), roles);

    // Other requests (the configuration update check) may come first.
    QString sent;
    // The loop keeps the body of the last activation request, and sent stays empty if there was
    // none, which fails the check below.
    for (const auto &request : m_service.requests()) {
        if (request.value("path").toString().contains(QLatin1String("/activation")))
            sent = request.value("body").toString();
    }
    // The profile keeps an empty customer id for the anonymous user, while the request carries a
    // fixed id in its place. The two checks below cover both sides.
    const auto expectedId = customerId.isEmpty() ? ProfileService::anonymousUserId() : customerId;
    QVERIFY2(sent.contains(QStringLiteral("<customerId>%1</customerId>").arg(expectedId)), qPrintable(sent));

    const auto stored = storedProfile();
    QCOMPARE(stored.value("customerId").toString(), customerId);
    QCOMPARE(stored.value("authenticated").toBool(), authenticated);
    // The password belongs in the secret store or in memory, not among the fields written to the
    // settings.
    QVERIFY(!stored.contains(QStringLiteral("password")));
}

// A status of 0 sets no rule, so the service itself judges the password. With 401 or 403 the right
// password is sent and the answer alone makes the refusal.
void ProfileServiceTest::refusedSignInEndsTheProfile_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("httpStatus");
    QTest::addColumn<bool>("ignoreError");

    QTest::newRow("wrong password") << "Falsch" << 0 << false;
    QTest::newRow("wrong password, errors ignored") << "Falsch" << 0 << true;
    QTest::newRow("HTTP 401") << "Kipper#4" << 401 << false;
    QTest::newRow("HTTP 403, errors ignored") << "Kipper#4" << 403 << true;
}

void ProfileServiceTest::refusedSignInEndsTheProfile()
{
    QFETCH(QString, password);
    QFETCH(int, httpStatus);
    QFETCH(bool, ignoreError);

    // The refusal needs something to end: this first sign-in gives the roles 15 and a running
    // validity.
    QVERIFY(signIn(QStringLiteral("4001"), QStringLiteral("Kipper#4")));
    QCOMPARE(int(profile()->roles()), 15);

    if (httpStatus != 0) {
        m_service.command(rule(QStringLiteral("/rest/activation"), httpStatus, QStringLiteral("denied")));
        QVERIFY(m_service.sync());
    }
    // The spies are made between the two sign-ins and so count what the refused one raises.
    QSignalSpy errors{profile(), &ProfileService::authenticationError};
    QSignalSpy expired{profile(), &ProfileService::profileExpired};
    QVERIFY(signIn(QStringLiteral("4001"), password, ignoreError));

    // Ignoring errors silences the signal and nothing more; the checks that follow are the same
    // for the four rows.
    QCOMPARE(errors.count(), ignoreError ? 0 : 1);
    QCOMPARE(int(profile()->roles()), int{ProfileService::DriverRole});
    QVERIFY(!profile()->isAuthenticated());
    QCOMPARE(profile()->offlineProfileDaysLeft(), 0);
    // The refusal took the validity away: nothing is left that could expire, and nothing
    // says the profile had.
    QCOMPARE(profile()->offlineProfileExpiryStatus(), ProfileService::ExpiryNone);
    QCOMPARE(expired.count(), 0);

    // What is stored grants no more.
    profile()->refresh();
    // refresh() has read the profile from the settings again, so a refusal noted in memory alone
    // would bring back 15 here.
    QCOMPARE(int(profile()->roles()), int{ProfileService::DriverRole});
    QVERIFY(!profile()->isAuthenticated());
}

void ProfileServiceTest::lostConnectionKeepsStoredProfileAndEdits()
{
    QVERIFY(signIn(QStringLiteral("4001"), QStringLiteral("Kipper#4")));
    // A port nobody listens on: a connection kept open to the service would still answer.
    Request::setBaseUrl(closedPortUrl());

    // An edit still waiting for its write is written before the sign-in starts...
    profile()->setSchematicsPage(ProfileService::VehicleDrawingsPage);
    // Shows that the edit is still unwritten at this point; otherwise the check after
    // authenticate() would prove nothing.
    QVERIFY(profile()->isSyncPending());
    QSignalSpy errors{profile(), &ProfileService::authenticationError};
    // Needed to tell a sign-in that has not begun from one that is over, since isAuthenticating()
    // is false in both cases.
    QSignalSpy started{profile(), &ProfileService::isAuthenticatingChanged};
    profile()->authenticate();
    // Checked with no event loop in between, so the value can have come only from a write made
    // within authenticate(), not from the delayed one.
    QCOMPARE(QSettings{}.value(QStringLiteral("schematicsPage")).toString(), QStringLiteral("VehicleDrawingsPage"));

    // ...and one made while it runs survives the stored profile read after the failure.
    const auto request = profile()->findChild<SoftwareActivationServiceRequest *>();
    // The request is a child of the profile and exists as soon as authenticate() returns, which
    // gives the test a hold on the sign-in under way.
    QVERIFY(request);
    // The edit is made at the moment the request reports its failure, close to where the stored
    // profile is read again and could overwrite it.
    connect(request, &Request::errorOccured, profile(), [] { profile()->setSchematicsPage(ProfileService::OrvoControlPage); });
    QVERIFY(QTest::qWaitFor([&] { return !started.isEmpty(); }, SignInTimeoutMs));
    QVERIFY(waitForSignInEnd());

    // A service out of reach has refused nothing: no error is signalled, and roles and
    // authentication stay as stored.
    QCOMPARE(errors.count(), 0);
    QCOMPARE(int(profile()->roles()), 15);
    QVERIFY(profile()->isAuthenticated());
    QCOMPARE(profile()->schematicsPage(), ProfileService::OrvoControlPage);
    // The edit is written with a delay, so the settings are polled until the value arrives.
    QTRY_COMPARE(QSettings{}.value(QStringLiteral("schematicsPage")).toString(), QStringLiteral("OrvoControlPage"));
}

// The three ways in which the identity that asked for the roles stops being the current one.
void ProfileServiceTest::signInGivenUpLandsNowhere_data()
{
    QTest::addColumn<QString>("giveUp");

    QTest::newRow("log-out") << "logout";
    QTest::newRow("identity reset") << "reset";
    QTest::newRow("another customer id") << "customer";
}

// The user leaves while the sign-in of an account with high roles is under way: its answer,
// when it comes, grants nothing and stores nothing.
void ProfileServiceTest::signInGivenUpLandsNowhere()
{
    QFETCH(QString, giveUp);

    // Account 5001 would bring the roles 31, so an answer that still took effect would show
    // clearly.
    profile()->setCustomerId(QStringLiteral("5001"));
    profile()->setPassword(QStringLiteral("Staff!5"));
    profile()->authenticate();
    const auto request = profile()->findChild<SoftwareActivationServiceRequest *>();
    QVERIFY(request);
    // wait() counts only signals that come while it runs. The test therefore relies on the request
    // being deleted through the event loop and not inside logout(), reset() or setCustomerId().
    QSignalSpy gone{request, &QObject::destroyed};
    if (giveUp == QLatin1String("logout"))
        profile()->logout();
    else if (giveUp == QLatin1String("reset"))
        profile()->reset();
    else
        profile()->setCustomerId(QStringLiteral("6001"));
    // Either given up at once, or ended by its answer: either way its end has been handled.
    QVERIFY(gone.wait(SignInTimeoutMs));
    QVERIFY(waitForSignInEnd());

    // The answer would have brought 31; what remains is the role of a user who is not signed in.
    QCOMPARE(int(profile()->roles()), int{ProfileService::DriverRole});
    QVERIFY(!profile()->isAuthenticated());
    QCOMPARE(profile()->offlineProfileExpiryStatus(), ProfileService::ExpiryNone);
    // Holds for a stored false and for a profile without the field, since a missing value reads as
    // false.
    QVERIFY(!storedProfile().value(QStringLiteral("authenticated")).toBool());
    // A missing or empty expiry time parses to an invalid date, which is what is wanted: no
    // validity may have been stored.
    QVERIFY(!QDateTime::fromString(storedProfile().value(QStringLiteral("expiryTime")).toString(), Qt::ISODateWithMs).isValid());
}

// The rows separate three things that do not go together: whether the service refused, whether
// authenticationError is raised, and which text the user gets. A 503 gives a text but no signal;
// an unreadable answer gives a signal but leaves the profile valid.
void ProfileServiceTest::failedSignInSaysWhyAndKeepsWhatIsNotRefused_data()
{
    QTest::addColumn<QString>("customerId");
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("status");      // of a rule for the sign-in; 0: none
    QTest::addColumn<QString>("body");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<bool>("signalled"); // authenticationError
    QTest::addColumn<QString>("reason"); // the text's beginning, before the server's port

    // Texts are compared by their beginning, because the rest may hold the server's port, which
    // differs from run to run.
    const auto named = QStringLiteral("The web service refused the customer id and password.");
    // What failed on the way or in the answer is told as a failure of the sign-in.
    const auto failed = QStringLiteral("The sign-in at VALKORN failed. ");
    QTest::newRow("wrong password") << "4001" << "Falsch" << 0 << "" << true << true << named;
    QTest::newRow("anonymous refused") << "" << "" << 403 << "" << true << true
                                       << "The web service refused the anonymous sign-in.";
    QTest::newRow("a proxy's 503") << "4001" << "Kipper#4" << 503 << "busy" << false << false
                                   << failed + "The service at 127.0.0.1:";
    // The status is 200 here, so the content of the answer is what makes the sign-in fail.
    QTest::newRow("an answer that is no XML") << "4001" << "Kipper#4" << 200 << "<html>" << false << true
                                              << failed + "The answer of 127.0.0.1:";
    QTest::newRow("an answer over the size limit") << "4001" << "Kipper#4" << 200 << "oversized" << false << true
                                                   << failed + "The answer of 127.0.0.1:";
    // The body column serves as a mark in this row and in the one above: the test recognises
    // "oversized" and "malformed base" and prepares the case itself instead of sending the word.
    QTest::newRow("anonymous password base not valid")
            << "" << "" << 0 << "malformed base" << false << true
            << "The sign-in could not be made: the setting WebService/AnonymousPasswordBase is not valid.";
}

// Only the service's own refusal ends the offline validity; every failure tells the user why.
void ProfileServiceTest::failedSignInSaysWhyAndKeepsWhatIsNotRefused()
{
    QFETCH(QString, customerId);
    QFETCH(QString, password);
    QFETCH(int, status);
    QFETCH(QString, body);
    QFETCH(bool, refused);
    QFETCH(bool, signalled);
    QFETCH(QString, reason);

    // The anonymous user has no password to get right, so an empty one is used for the sign-in
    // that must succeed.
    const auto rightPassword = customerId.isEmpty() ? QString{} : QStringLiteral("Kipper#4");
    QVERIFY(signIn(customerId, rightPassword));
    // 15 for account 4001 and 3 for the anonymous user. More than 1 is required, since a loss of
    // roles could not be seen otherwise.
    const auto roles = int(profile()->roles());
    QVERIFY(roles > 1);
    QVERIFY(profile()->authenticationErrorString().isEmpty());

    if (status != 0) {
        // 17 MiB of blanks inside a well-formed element, so that the size and not the syntax is
        // what can be objected to.
        const auto answer = body == QLatin1String("oversized")
                                    ? QStringLiteral("<activationResponse>%1</activationResponse>")
                                              .arg(QString(17 * 1024 * 1024, QLatin1Char(' ')))
                                    : body;
        m_service.command(rule(QStringLiteral("/rest/activation"), status, answer));
        QVERIFY(m_service.sync());
    }
    QSettings settings;
    if (body == QLatin1String("malformed base"))
        settings.setValue(QStringLiteral("WebService/AnonymousPasswordBase"), QStringLiteral("0011"));
    // Puts the valid value back even when a check ends the test early; the later anonymous
    // sign-ins depend on it. The guard refers to settings, which is declared before it and so
    // outlives it.
    const auto restore = qScopeGuard(
            [&settings] { settings.setValue(QStringLiteral("WebService/AnonymousPasswordBase"), AnonymousPasswordBase); });
    QSignalSpy errors{profile(), &ProfileService::authenticationError};
    // The customer id is not set again, because a change of the id would take the roles away by
    // itself and blur what the failure does.
    profile()->setPassword(password);
    profile()->authenticate();
    QVERIFY(waitForSignInEnd());

    QVERIFY2(profile()->authenticationErrorString().startsWith(reason), qPrintable(profile()->authenticationErrorString()));
    QCOMPARE(errors.count(), signalled ? 1 : 0);
    // The signal carries the same text that the property offers, so a listener and a bound view
    // say the same.
    if (signalled)
        QCOMPARE(errors.first().first().toString(), profile()->authenticationErrorString());
    QCOMPARE(int(profile()->roles()), refused ? int{ProfileService::DriverRole} : roles);
    QCOMPARE(profile()->offlineProfileExpiryStatus(), ProfileService::ExpiryNone);
    // A refusal ends the validity, leaving 0 days; after the other failures the 14 days of the
    // first sign-in go on.
    QCOMPARE(profile()->offlineProfileDaysLeft(), refused ? 0 : 14);
    // Left out for the anonymous user, who is not authenticated even after a sign-in that
    // succeeded.
    if (!customerId.isEmpty())
        QCOMPARE(profile()->isAuthenticated(), !refused);
}

void ProfileServiceTest::secondProcessRestoresProfile()
{
    QVERIFY(signIn(QStringLiteral("4001"), QStringLiteral("Kipper#4")));
    const auto settingsFile = QSettings{}.fileName();
    // The bits for group and others must be clear, so the settings file is open to its owner
    // alone.
    const auto others = QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther;
    QCOMPARE(QFileInfo{settingsFile}.permissions() & others, QFile::Permissions{});
    QFile file{settingsFile};
    QVERIFY(file.open(QFile::ReadOnly));
    QVERIFY(!file.readAll().contains("Kipper#4"));

    // The write to the secret store ends some time after the sign-in: a start before it
    // finds no password yet.
    const QString service = QCoreApplication::organizationName() + QStringLiteral("/webservice/profile");
    // A first run may come too early. Up to five more follow, and while one runs, the event loop
    // in runProbe() moves this process's write to the store along.
    auto state = runProbe();
    for (int attempt = 0; m_secretsRunning && attempt < 5 && state.value("password").toString().isEmpty(); ++attempt)
        state = runProbe();
    QCOMPARE(state.value("customerId").toString(), QStringLiteral("4001"));
    QCOMPARE(state.value("roles").toInt(), 15);
    QVERIFY(state.value("authenticated").toBool());
    QCOMPARE(state.value("daysLeft").toInt(), 14);
    // Without a secret service the password lived in the memory of the first process, so the
    // second one cannot have it.
    QCOMPARE(state.value("password").toString(), m_secretsRunning ? QStringLiteral("Kipper#4") : QString{});

    // Without the secret store's entry the settings alone give no password.
    if (m_secretsRunning) {
        // The two attributes have to match those under which the profile keeps its password;
        // otherwise nothing is removed and the check below finds the password still there.
        QProcess::execute(QStringLiteral("secret-tool"), {QStringLiteral("clear"), QStringLiteral("server"), service,
                                                          QStringLiteral("user"), QStringLiteral("password")});
        QCOMPARE(runProbe().value("password").toString(), QString{});
    }

    // Started where the service cannot be reached: the stored roles stay, the days run.
    state = runProbe({closedPortUrl().toString()});
    QCOMPARE(state.value("roles").toInt(), 15);
    QVERIFY(state.value("authenticated").toBool());
    QCOMPARE(state.value("daysLeft").toInt(), 14);

    // Moves this process's clock alone; the probe runs on its own. Slightly less than 14 - 5 = 9
    // days remain, and the days are rounded up to 9.
    ProfileService::setClock([] { return QDateTime::currentDateTime().addDays(5); });
    QCOMPARE(profile()->offlineProfileDaysLeft(), 9);

    // A password changed as the program quits still reaches the secret store.
    if (m_secretsRunning) {
        // The entry was cleared above, so the password found by the next run can come only from
        // this one.
        runProbe({QStringLiteral("--set-password"), QStringLiteral("Kipper#5")});
        QCOMPARE(runProbe().value("password").toString(), QStringLiteral("Kipper#5"));
    }

    // An edit made less than the write-back's 100 ms before the end is kept.
    runProbe({QStringLiteral("--set-name"), QStringLiteral("Kipper Müller")});
    QCOMPARE(runProbe().value("customerName").toString(), QStringLiteral("Kipper Müller"));
}

namespace {

// For the probe alone: the environment of the test process is copied and stays unchanged, so its
// own connection to the bus goes on.
QProcessEnvironment withoutSecretStore()
{
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("disabled:"));
    return environment;
}

} // namespace

// A start where the secret store cannot give the stored customer's password: the sign-in is
// not sent without it (it would be refused and end a valid profile); the user is asked.
void ProfileServiceTest::startWithoutPasswordAsksForIt()
{
    // Leaves a valid profile with 14 days in the settings, which the second process could lose by
    // a refused sign-in.
    QVERIFY(signIn(QStringLiteral("4001"), QStringLiteral("Kipper#4")));
    m_service.clearEvents();
    const auto state = runProbe({QStringLiteral("--sign-in-at-start"), m_service.baseUrl().toString()}, withoutSecretStore());

    // The whole state is printed on failure, because the reason lies in another process.
    QVERIFY2(state.value("passwordRequired").toBool(), qPrintable(QJsonDocument{state}.toJson()));
    // The text is compared up to the opening bracket, after which the system's own reason follows.
    QVERIFY2(state.value("asked").toString().startsWith(QStringLiteral(
                     "Please enter the password for the customer id 4001: this system has no secret store that keeps it (")),
             qPrintable(state.value("asked").toString()));
    // Asking for the password is not a failed sign-in, so the roles, the authentication and the 14
    // days below stay untouched.
    QVERIFY(!state.value("signInFailed").toBool());
    QCOMPARE(state.value("roles").toInt(), 15);
    QVERIFY(state.value("authenticated").toBool());
    QCOMPARE(state.value("daysLeft").toInt(), 14);
    QCOMPARE(state.value("expiryStatus").toInt(), int{ProfileService::ExpiryNone});
    // Other requests may be sent without a password; an activation request among them is what the
    // test forbids.
    for (const auto &request : m_service.requests())
        QVERIFY2(!request.value("path").toString().contains(QLatin1String("/activation")), "a sign-in without the password");
}

void ProfileServiceTest::queuedChangesWaitForThePassword_data()
{
    QTest::addColumn<bool>("secretStore");

    QTest::newRow("password late from the secret store") << true;
    QTest::newRow("no secret store") << false;
}

// A parameter submission and a diagnostics report queued by a signed-in customer, then a new
// start whose first web request comes before the secret store's answer: they go out once,
// with the password, or stay queued with the reason where no password can be had.
void ProfileServiceTest::queuedChangesWaitForThePassword()
{
    QFETCH(bool, secretStore);
    if (secretStore && !m_secretsRunning)
        QSKIP("No secret service in this run");

    QVERIFY(signIn(QStringLiteral("4001"), QStringLiteral("Kipper#4")));
    const QString service = QCoreApplication::organizationName() + QStringLiteral("/webservice/profile");
    // The probe must find the password in the store. Started before the write has ended, it would
    // keep the queue waiting, as in the row without a store.
    if (secretStore)
        QTRY_COMPARE_WITH_TIMEOUT(m_secrets.lookup(service, QStringLiteral("password")), QStringLiteral("Kipper#4"), 10000);
    // The two queued requests carry the password differently: this one gets it in the
    // Authorization header when it is sent, the report below has it in its body.
    const QByteArray submission = R"({"equipmentId": "EQ-QUEUED", "values": []})";
    QVERIFY(Request::queueFailedRequest(QStringLiteral("/api/Parameter/"), QDateTime::currentDateTimeUtc(), submission));
    QVERIFY(Request::queueFailedRequest(QStringLiteral("diagnostic"), QDateTime::currentDateTimeUtc(),
                                        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
                                        "<diagnosticRequest><user><customerId>4001</customerId><name>Kipper</name>"
                                        "<password>Kipper#4</password></user></diagnosticRequest>"));
    // Empties the queue however the test ends, including the return in the middle, so that rows
    // left waiting are not sent or counted later.
    const auto dropQueue = qScopeGuard([] {
        const auto file = ValkornMobile::PlatformService::cacheLocation().filePath(QStringLiteral("pending-requests.db"));
        auto database = Request::postponedRequestDatabase(QStringLiteral("test.reader"), file,
                                                          ValkornMobile::DatabaseOpenMode::DoNotCreate);
        QSqlQuery{QStringLiteral("DELETE FROM PendingRequest"), database};
    });
    // From here on the recorded requests include those of the probe and no longer the sign-in
    // above.
    m_service.clearEvents();

    const auto state = runProbe({QStringLiteral("--start-queue"), m_service.baseUrl().toString()},
                                secretStore ? QProcessEnvironment::systemEnvironment() : withoutSecretStore());
    // Every hit is collected instead of a flag being set, so a request sent twice shows as a
    // second entry.
    QStringList authorizations;
    QStringList reports;
    for (const auto &request : m_service.requests()) {
        const auto path = request.value("path").toString();
        if (path == QLatin1String("/api/Parameter/"))
            authorizations.append(request.value("headers").toObject().value("Authorization").toString());
        else if (path == QLatin1String("/rest/diagnostic"))
            reports.append(request.value("body").toString());
    }

    if (secretStore) {
        // Comparing whole lists checks the credentials and that the submission went out exactly
        // once.
        QCOMPARE(authorizations, QStringList{QString::fromLatin1("Basic " + shellBasicCredential(QStringLiteral("4001"),
                                                                                                QStringLiteral("Kipper#4")))});
        QCOMPARE(reports.size(), 1);
        QVERIFY2(reports.first().contains(QStringLiteral("<password>Kipper#4</password>")), qPrintable(reports.first()));
        QCOMPARE(state.value("queued").toInt(), 0);
        return;
    }
    // Without a password nothing may have been sent, and both entries must still be in the queue.
    QCOMPARE(authorizations, QStringList{});
    QCOMPARE(reports, QStringList{});
    QCOMPARE(state.value("queued").toInt(), 2);
    // The probe puts the number of waiting requests before the reason, so this starts with the 2
    // checked above.
    QVERIFY2(state.value("waiting").toString().startsWith(QStringLiteral(
                     "2 Please enter the password for the customer id 4001: this system has no secret store")),
             qPrintable(state.value("waiting").toString()));
}

void ProfileServiceTest::storedProfileWithoutValidExpiryLoadsExpired_data()
{
    // A JSON value is used as the column type because it can tell a missing field from one that is
    // null.
    QTest::addColumn<QJsonValue>("expiryTime");
    QTest::addColumn<bool>("valid");

    QTest::addColumn<ProfileService::ExpiryStatus>("status");

    // Only a validity that has run out expires; without one there is nothing to run out.
    QTest::newRow("valid") << QJsonValue{QDateTime::currentDateTime().addDays(3).toString(Qt::ISODateWithMs)} << true
                           << ProfileService::ExpiryNone;
    // One minute in the past is enough: the validity has run out, and this is the one row that
    // must log it and show an error.
    QTest::newRow("past") << QJsonValue{QDateTime::currentDateTime().addSecs(-60).toString(Qt::ISODateWithMs)} << false
                          << ProfileService::ExpiryError;
    // An undefined value makes the test remove the field, while the row for null writes it with a
    // null value.
    QTest::newRow("missing") << QJsonValue{QJsonValue::Undefined} << false << ProfileService::ExpiryNone;
    QTest::newRow("null") << QJsonValue{} << false << ProfileService::ExpiryNone;
    QTest::newRow("not a time") << QJsonValue{QStringLiteral("soon")} << false << ProfileService::ExpiryNone;
}

void ProfileServiceTest::storedProfileWithoutValidExpiryLoadsExpired()
{
    QFETCH(QJsonValue, expiryTime);
    QFETCH(bool, valid);
    QFETCH(ProfileService::ExpiryStatus, status);

    // Provides a complete stored document under a known key, in which only the expiry and the
    // roles are replaced.
    QVERIFY(signIn(QStringLiteral("4001"), QStringLiteral("Kipper#4")));
    auto stored = storedProfile();
    // Roles are stored as a list of names, and the 15 of this account is 1 + 2 + 4 + 8, hence four
    // of them.
    QCOMPARE(stored.value("roles").toArray().size(), 4);
    if (expiryTime.isUndefined())
        stored.remove(QStringLiteral("expiryTime"));
    else
        stored.insert(QStringLiteral("expiryTime"), expiryTime);
    // The driver's role is left out and a name is added that grants nothing. The expected result
    // has the driver and expert roles alone: the first is given regardless, and loading does not
    // widen the expert role as a sign-in does.
    stored.insert(QStringLiteral("roles"), QJsonArray{QStringLiteral("ExpertRole"), QStringLiteral("AdminRole")});
    storeProfile(stored);

    // Reads the changed document without asking the web service.
    profile()->refresh();
    QCOMPARE(profile()->isAuthenticated(), valid);
    QCOMPARE(int(profile()->roles()), valid ? int{ProfileService::DriverRole | ProfileService::ExpertRole} : 1);
    QCOMPARE(profile()->offlineProfileExpiryStatus(), status);
    // The message belongs to a validity that has run out; a missing or unreadable time must not be
    // logged as one.
    QCOMPARE(logged(QStringLiteral("Offline profile has been expired")), status == ProfileService::ExpiryError);
}

// The values lie on both sides of the two limits: 8 and 7 for the warning, 1 and 0 for the error.
// A negative number of days is an error like 0.
void ProfileServiceTest::expiryStatusThresholds_data()
{
    QTest::addColumn<int>("days");
    QTest::addColumn<ProfileService::ExpiryStatus>("status");

    QTest::newRow("8") << 8 << ProfileService::ExpiryNone;
    QTest::newRow("7") << 7 << ProfileService::ExpiryWarning;
    QTest::newRow("1") << 1 << ProfileService::ExpiryWarning;
    QTest::newRow("0") << 0 << ProfileService::ExpiryError;
    QTest::newRow("-3") << -3 << ProfileService::ExpiryError;
}

void ProfileServiceTest::expiryStatusThresholds()
{
    QFETCH(int, days);
    QFETCH(ProfileService::ExpiryStatus, status);

    QCOMPARE(ProfileService::expiryStatusFromRemainingDays(days), status);
    // The minimum of a status lies within it.
    const auto minimum = ProfileService::minimumDaysForExpiryStatus(status);
    QCOMPARE(ProfileService::expiryStatusFromRemainingDays(minimum), status);
}

// An anonymous sign-in is not authenticated, so its validity counts down.
void ProfileServiceTest::warningAndExpiryAnnouncedOncePerChange()
{
    const auto start = QDateTime::currentDateTime();
    // A standing clock fixes the expiry at exactly 14 days after start, from which the moments
    // below are reckoned.
    ProfileService::setClock([start] { return start; });
    QVERIFY(signIn({}, {}));
    QVERIFY(!profile()->isAuthenticated());
    QCOMPARE(profile()->offlineProfileExpiryStatus(), ProfileService::ExpiryNone);

    // Made after the sign-in, so the change to a fresh validity is not among the counted ones.
    QSignalSpy warnings{profile(), &ProfileService::profileWarning};
    QSignalSpy expired{profile(), &ProfileService::profileExpired};
    QSignalSpy changes{profile(), &ProfileService::offlineProfileExpiryStatusChanged};
    // The clock is moved first and the status checked then, as a timer would do it. The moment is
    // captured by value, because the clock function is used after this call has returned.
    const auto at = [](const QDateTime &moment) {
        ProfileService::setClock([moment] { return moment; });
        profile()->checkOfflineProfileExpiryStatus();
    };

    const auto expiry = start.addSecs(14 * 86400);
    // 7 days and 1 hour round up to 8, which lies above the limit for a warning.
    at(expiry.addDays(-7).addSecs(-3600)); // 7 days and an hour: still quiet
    QCOMPARE(profile()->offlineProfileExpiryStatus(), ProfileService::ExpiryNone);
    at(expiry.addDays(-7).addSecs(3600)); // 6 days 23 hours count as 7
    QCOMPARE(profile()->offlineProfileDaysLeft(), 7);
    QCOMPARE(profile()->offlineProfileExpiryStatus(), ProfileService::ExpiryWarning);
    // Four more checks within the same status. With the ones before and after, six checks see the
    // warning state, and a single signal may come of them.
    for (int hour = 2; hour < 6; ++hour)
        at(expiry.addDays(-7).addSecs(hour * 3600));
    // One hour before the end still rounds up to 1 day, so this is a warning and not yet an error.
    at(expiry.addSecs(-3600));
    QCOMPARE(profile()->offlineProfileDaysLeft(), 1);
    QCOMPARE(warnings.count(), 1);
    QCOMPARE(expired.count(), 0);

    // One second past the end gives a tiny negative part of a day, which rounds up to 0; that is
    // where the error begins.
    at(expiry.addSecs(1));
    QCOMPARE(profile()->offlineProfileDaysLeft(), 0);
    QCOMPARE(profile()->offlineProfileExpiryStatus(), ProfileService::ExpiryError);
    at(expiry.addSecs(7200));
    QCOMPARE(expired.count(), 1);
    // From none to warning and from warning to error; repeated checks within a status add nothing.
    QCOMPARE(changes.count(), 2);
}

void ProfileServiceTest::daysLeftAcrossDaylightSavingChanges()
{
    // now, expiry: local times in Europe/Berlin around the changes of 2025.
    const QList<QPair<const char *, const char *>> cases = {
            {"2025-03-29T12:00:00", "2025-03-31T12:00:00"}, {"2025-03-29T12:30:00", "2025-03-30T12:00:00"},
            {"2025-03-16T10:00:00", "2025-03-30T10:00:00"}, {"2025-03-30T01:59:59", "2025-03-30T03:00:00"},
            {"2025-03-30T12:00:00", "2025-03-29T12:00:00"}, {"2025-10-25T12:00:00", "2025-10-27T12:00:00"},
            {"2025-10-25T12:00:00", "2025-10-26T12:00:01"}, {"2025-10-26T01:00:00", "2025-11-09T01:00:00"},
            {"2025-10-20T09:00:00", "2025-11-03T09:00:00"}, {"2025-10-26T12:00:00", "2025-10-25T11:59:59"},
            {"2025-06-01T00:00:00", "2025-06-15T00:00:00"}, {"2025-12-01T00:00:00", "2025-12-01T00:00:00"},
    };
    // The pairs keep the order of the cases, and the answers are matched to them by index.
    QJsonArray pairs;
    for (const auto &[now, expiry] : cases)
        pairs.append(QJsonArray{QLatin1String{now}, QLatin1String{expiry}});

    // The same rule written apart: seconds between the instants, an hour corrected when
    // exactly one of them lies in summer time, whole days rounded up.
    QProcess python;
    // From 29 March 12:00 to 31 March 12:00 only 47 hours pass. The end alone lies in summer time,
    // so an hour is added and 48 hours make 2 days; 49 hours across the October change lose one
    // and also make 2.
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import json, math, sys, datetime, zoneinfo\n"
                                 "berlin = zoneinfo.ZoneInfo('Europe/Berlin')\n"
                                 "utc = datetime.timezone.utc\n"
                                 "out = []\n"
                                 "for now, expiry in json.load(sys.stdin):\n"
                                 "    n = datetime.datetime.fromisoformat(now).replace(tzinfo=berlin)\n"
                                 "    e = datetime.datetime.fromisoformat(expiry).replace(tzinfo=berlin)\n"
                                 "    s = (e.astimezone(utc) - n.astimezone(utc)).total_seconds()\n"
                                 "    if bool(n.dst()) != bool(e.dst()):\n"
                                 "        s += -3600 if n.dst() else 3600\n"
                                 "    out.append(math.ceil(s / 86400))\n"
                                 "print(json.dumps(out))\n")});
    python.write(QJsonDocument{pairs}.toJson());
    // The script reads its input to the end, so it would wait for more until the channel is
    // closed.
    python.closeWriteChannel();
    QVERIFY(python.waitForFinished(10000));
    const auto expected = QJsonDocument::fromJson(python.readAllStandardOutput()).array();
    // A script that failed prints nothing, and the empty list is caught here instead of being
    // compared as zeros.
    QCOMPARE(expected.size(), cases.size());

    // storeProfile() needs a stored document to take the key from; the account itself does not
    // matter to the days.
    QVERIFY(signIn(QStringLiteral("4001"), QStringLiteral("Kipper#4")));
    for (int i = 0; i < cases.size(); ++i) {
        auto stored = storedProfile();
        stored.insert(QStringLiteral("expiryTime"), localTime(cases.at(i).second).toString(Qt::ISODateWithMs));
        storeProfile(stored);
        const auto now = localTime(cases.at(i).first);
        // Set before refresh(), so that the stored expiry is judged by the time of this case and
        // not by that of the one before.
        ProfileService::setClock([now] { return now; });
        profile()->refresh();
        // The count may go below zero: from 30 March 12:00 back to 29 March 12:00 is -23 hours,
        // corrected to -24, so -1 is expected.
        QVERIFY2(profile()->offlineProfileDaysLeft() == expected.at(i).toInt(),
                 qPrintable(QStringLiteral("%1 until %2: %3 days, Python says %4")
                                    .arg(QLatin1String{cases.at(i).first}, QLatin1String{cases.at(i).second})
                                    .arg(profile()->offlineProfileDaysLeft())
                                    .arg(expected.at(i).toInt())));
    }
}

void ProfileServiceTest::developerOverride()
{
    // Gives an authenticated profile with 14 days, against which the refused and the accepted
    // calls can be told apart.
    QVERIFY(signIn(QStringLiteral("4001"), QStringLiteral("Kipper#4")));
    const auto developer = ValkornMobile::DeveloperService::get();
    // Begins with the mode off, however it was before, since the first call must be refused.
    developer->stopDeveloperMode();

    profile()->enforceOfflineProfileExpiryStatus(ProfileService::ExpiryWarning, 5);
    QVERIFY(logged(QStringLiteral("Cannot change expiry status: Developer modus not enabled.")));
    // A refused call leaves the profile alone: still authenticated, still 14 days.
    QVERIFY(profile()->isAuthenticated());
    QCOMPARE(profile()->offlineProfileDaysLeft(), 14);

    for (const uint source : {1, 1, 1, 2, 1, 1, 1, 1, 2, 1, 1, 1, 1, 1, 1, 2, 2})
        developer->triggerDeveloperMode(source);
    QVERIFY(developer->developerModeEnabled());

    // Status and days contradict each other: 10 days is above the limit of 7 and would be no
    // warning. The call is refused, and the log names the condition that was not met.
    profile()->enforceOfflineProfileExpiryStatus(ProfileService::ExpiryWarning, 10);
    QVERIFY(logged(QStringLiteral("status == expiryStatusFromRemainingDuration(durationUntilExpiry)")));
    QVERIFY(profile()->isAuthenticated());

    // The spies come after the refused calls and so count the accepted one alone.
    QSignalSpy warnings{profile(), &ProfileService::profileWarning};
    QSignalSpy daysChanged{profile(), &ProfileService::offlineProfileDaysLeftChanged};
    profile()->enforceOfflineProfileExpiryStatus(ProfileService::ExpiryWarning, 5);
    // The enforced status also ends the authentication, since an authenticated profile would not
    // show its validity counting down.
    QVERIFY(!profile()->isAuthenticated());
    QCOMPARE(profile()->offlineProfileDaysLeft(), 5);
    QCOMPARE(profile()->offlineProfileExpiryStatus(), ProfileService::ExpiryWarning);
    QCOMPARE(warnings.count(), 1);
    QCOMPARE(daysChanged.count(), 1);
    developer->stopDeveloperMode();
}

// A failed check in here returns from this helper and not from the test. The callers therefore ask
// currentTestFailed() before they go on.
void ProfileServiceTest::connectDemoTruck()
{
    const auto data = ValkornDevices::Demo::DemoService::get()->data();
    QVERIFY(data);
    const auto truck = data->truckForDeviceId(QStringLiteral("f2:0b:ad:0b:22:01"));
    QVERIFY(truck);
    const auto client = DtsClient::get();
    // Created before the client is started, so that a quick connection is not missed.
    QSignalSpy ready{client, &DtsClient::clientReady};
    client->startClient(truck->deviceInfo(), Protocol::SessionType::Diagnostics);
    QVERIFY(ready.wait(SignInTimeoutMs));
    QSignalSpy cycle{client, &DtsClient::queryAllDone};
    // Callers read the truck type, the structure and the equipment number from the client, so one
    // full round of queries is waited for after the connection.
    client->queryAllData();
    QVERIFY(cycle.wait(SignInTimeoutMs));
}

void ProfileServiceTest::modelOfTheConnectedDemoTruck()
{
    connectDemoTruck();
    if (QTest::currentTestFailed())
        return;
    const auto client = DtsClient::get();

    // Built from the same four values of the client that describe the connected unit, so the test
    // needs no fixed address.
    const auto expected = VehicleConfigurationProviderService::get()->modelUrl(
            client->truckType(), client->structureId(), client->equipmentNumber(), client->firmwareVersion());
    QVERIFY(!expected.isEmpty());
    QSignalSpy modelChanged{profile(), &ProfileService::vehicleModelChanged};
    // The model is chosen in the course of a sign-in, which is why one is made while the truck is
    // connected.
    QVERIFY(signIn(QStringLiteral("4001"), QStringLiteral("Kipper#4"), true));
    QVERIFY(logged(QStringLiteral("Loading vehicle model from %1").arg(expected.toDisplayString())));
    // The built-in structure files arrive with the vehicle configurations.
    if (QFile::exists(QLatin1Char(':') + expected.path())) {
        // Loading takes its time, and until it ends the empty model may be in place. Both
        // conditions are needed to know that a real one has arrived.
        QTRY_VERIFY_WITH_TIMEOUT(profile()->hasVehicleModel()
                                         && !profile()->vehicleModel()->property("isEmptyModel").toBool(),
                                 SignInTimeoutMs);
    }
    // Other requests (the configuration update check) may come first.
    QString sent;
    // Keeps the last activation request, which is the one made with the truck connected.
    for (const auto &request : m_service.requests()) {
        if (request.value("path").toString().contains(QLatin1String("/activation")))
            sent = request.value("body").toString();
    }
    QVERIFY2(sent.contains(QStringLiteral("<equipmentNumber>%1</equipmentNumber>").arg(client->equipmentNumber())),
             qPrintable(sent));

    // The connection ends: the next sign-in leaves the empty model.
    client->stopClient();
    // The client must be fully stopped, or the next sign-in could still see the unit and load its
    // model again.
    QVERIFY(QTest::qWaitFor([client] { return client->state() == DtsClient::StateInitial; }, SignInTimeoutMs));
    QVERIFY(signIn(QStringLiteral("4001"), QStringLiteral("Kipper#4"), true));
    // The property is read by its name because the model is handled here as a plain QObject.
    QTRY_VERIFY(profile()->vehicleModel() && profile()->vehicleModel()->property("isEmptyModel").toBool());
}

void ProfileServiceTest::modelNamedBySignIn_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("loaded");

    // The one address that meets the conditions: https, the web service's own host and port, and a
    // file that is stored. The next row differs from it in the scheme, the one after in the host.
    QTest::newRow("a stored file of the web service") << "https://127.0.0.1:%1/files/Body.qml" << true;
    QTest::newRow("plain http") << "http://127.0.0.1:%1/files/Body.qml" << false;
    QTest::newRow("another host") << "https://models.example/files/Body.qml" << false;
    QTest::newRow("a local file") << "file://%2/files/Body.qml" << false;
}

// The sign-in's answer may name the model; a model runs with every service in reach, so
// it must be a file that the web service itself gave.
void ProfileServiceTest::modelNamedBySignIn()
{
    QFETCH(QString, address);
    QFETCH(bool, loaded);

    // The object name is the mark by which a loaded model is told from the others.
    const QByteArray body = "import QtQml 2.15\nimport Valkorn.OrvoControl 1.0\nVehicleModelBase { objectName: \"named\" }\n";
    const auto storedPath = VehicleConfigurationProviderService::storedFilesPath();
    for (const auto &folder : {storedPath, QDir::tempPath()}) {
        QDir{}.mkpath(folder + QStringLiteral("/files"));
        QFile file{folder + QStringLiteral("/files/Body.qml")};
        QVERIFY(file.open(QFile::WriteOnly));
        file.write(body);
    }
    const auto url = address.arg(m_service.port()).arg(QDir::tempPath());
    // The last argument is the model address that the service puts into its answer for this
    // account.
    m_service.command(account(QStringLiteral("9001"), QStringLiteral("Modell9"), QStringLiteral("service"), {}, url));
    QVERIFY(m_service.sync());

    QVERIFY(signIn(QStringLiteral("9001"), QStringLiteral("Modell9")));
    // A model that is ignored does not spoil the sign-in; the granted service role counts in every
    // row.
    QCOMPARE(int(profile()->roles()), 3);
    if (loaded) {
        QTRY_VERIFY_WITH_TIMEOUT(profile()->hasVehicleModel()
                                         && profile()->vehicleModel()->objectName() == QLatin1String("named"),
                                 SignInTimeoutMs);
    } else {
        // The refusal is logged, and some other model is in place, so users of the profile do not
        // meet a null pointer.
        QVERIFY(logged(QStringLiteral("Ignoring the vehicle model")));
        QVERIFY(profile()->vehicleModel());
        QVERIFY(profile()->vehicleModel()->objectName() != QLatin1String("named"));
    }
}

// The answer names an address of the web service that no update pass has stored: the
// connected unit's own model serves instead of the empty one.
void ProfileServiceTest::modelNeverDownloadedGivesWayToTheUnitsOwn()
{
    // The host and port are right, so the address itself is accepted, but no file of this name has
    // been written.
    const auto url = QStringLiteral("https://127.0.0.1:%1/files/NeverStored.qml").arg(m_service.port());
    m_service.command(account(QStringLiteral("9002"), QStringLiteral("Modell9"), QStringLiteral("service"), {}, url));
    QVERIFY(m_service.sync());
    // Without a connected unit there would be no model of its own to fall back on.
    connectDemoTruck();
    if (QTest::currentTestFailed())
        return;
    const auto client = DtsClient::get();
    // Asked before the sign-in, so the expected address does not depend on what the sign-in does
    // with the other one.
    const auto ownModel = VehicleConfigurationProviderService::get()->modelUrl(
            client->truckType(), client->structureId(), client->equipmentNumber(), client->firmwareVersion());
    QVERIFY(!ownModel.isEmpty());

    QVERIFY(signIn(QStringLiteral("9002"), QStringLiteral("Modell9"), true));
    // The fallback comes after the first model has failed to load, hence the wait.
    QTRY_VERIFY_WITH_TIMEOUT(logged(QStringLiteral("Loading vehicle model from %1").arg(ownModel.toDisplayString())),
                             SignInTimeoutMs);
    // Both addresses were tried: the one in the answer was not dropped in favour of the unit's own
    // from the start.
    QVERIFY(logged(QStringLiteral("Loading vehicle model from %1").arg(QUrl{url}.toDisplayString())));
}

void ProfileServiceTest::identify_data()
{
    QTest::addColumn<QString>("equipmentNumber");
    QTest::addColumn<int>("bodyType");
    QTest::addColumn<int>("requestedBodyType");
    QTest::addColumn<int>("failure"); // -1: identified

    const int skx = Protocol::BodyType::SKX7_10;
    QTest::newRow("identified") << "EQ-4711" << skx << 0 << -1;
    QTest::newRow("no equipment number") << "" << skx << 0 << int{ProfileService::EquipmentNumberMissing};
    // A unit that still carries this text has not been given a number, so it counts as missing
    // like the empty one.
    QTest::newRow("placeholder equipment number")
            << "EQUIPMENT_ID" << skx << 0 << int{ProfileService::EquipmentNumberMissing};
    QTest::newRow("no body type") << "EQ-4711" << 0 << 0 << int{ProfileService::BodyTypeMissing};
    // The unit reports no body type although one was requested, which is told apart from a unit
    // for which none was asked.
    QTest::newRow("body type written in vain")
            << "EQ-4711" << 0 << skx << int{ProfileService::InitialParametrizationFailed};
}

void ProfileServiceTest::identify()
{
    QFETCH(QString, equipmentNumber);
    QFETCH(int, bodyType);
    QFETCH(int, requestedBodyType);
    QFETCH(int, failure);

    // The entries are put into the data model directly, so no truck has to be connected.
    const auto model = DtsClient::get()->dataModel();
    model->updateEntry({Protocol::EntryId::ConfigGetEquipmentId,
                        QVariant::fromValue(Protocol::CustomEntry::createString(equipmentNumber))});
    // For 0 the entry is left out altogether; init() has emptied the model, so none from an
    // earlier row remains.
    if (bodyType != 0)
        model->updateEntry({Protocol::EntryId::BodyType, static_cast<Protocol::BodyType::Value>(bodyType)});
    VehicleParameterService::get()->setRequestedBodyType(static_cast<Protocol::BodyType::Value>(requestedBodyType));

    QSignalSpy success{profile(), &ProfileService::identificationSuccess};
    QSignalSpy failed{profile(), &ProfileService::identificationFailure};
    // The result is signalled within the call, so the spies can be read at once. Exactly one of
    // the two signals is expected.
    profile()->identify();
    QCOMPARE(success.count(), failure < 0 ? 1 : 0);
    QCOMPARE(failed.count(), failure < 0 ? 0 : 1);
    // first() may be used only where a failure was recorded, which the count above has ensured.
    if (failure >= 0)
        QCOMPARE(int(failed.first().first().value<ProfileService::IdenticationError>()), failure);
}

void ProfileServiceTest::quickEditsWriteOnce()
{
    QVERIFY(signIn(QStringLiteral("4001"), QStringLiteral("Kipper#4")));
    // Made after the sign-in and before the edits, so that the writes counted are those of the
    // edits.
    QSignalSpy stored{profile(), &ProfileService::settingsStored};
    for (const auto id : {"4002", "4003", "4004"})
        profile()->setCustomerId(QString::fromLatin1(id));
    // A new customer id takes away the roles granted to the old one at once, before anything is
    // written.
    QCOMPARE(int(profile()->roles()), int{ProfileService::DriverRole});
    QVERIFY(profile()->isSyncPending());
    QVERIFY(stored.wait(2000));
    // Stays quiet for three times the 100 ms delay of the write-back; a second write from the
    // three edits would show up here.
    QVERIFY(!stored.wait(300));
    QCOMPARE(stored.count(), 1);
    // The single write holds the last of the three ids.
    QCOMPARE(storedProfile().value("customerId").toString(), QStringLiteral("4004"));
}

void ProfileServiceTest::failedSettingsWriteIsNotReported()
{
    const auto fileName = QSettings{}.fileName();
    // Writes out pending changes first, so that a late write does not put the file back while it
    // is being replaced.
    QSettings{}.sync();
    QVERIFY(QFile::remove(fileName));
    // A directory in the file's place makes the write fail even for a user whom file permissions
    // would not stop.
    QVERIFY(QDir{}.mkpath(fileName)); // where the file should go
    QSignalSpy stored{profile(), &ProfileService::settingsStored};
    profile()->setCustomerName(QStringLiteral("Müller Kipper GmbH"));
    QTRY_VERIFY_WITH_TIMEOUT(logged(QStringLiteral("Could not write the profile")), 5000);
    // The result is kept and checked only after the directory is gone. A failed check returns at
    // once and would leave the later tests without a settings file.
    const bool reported = stored.count() > 0;
    QVERIFY(QDir{fileName}.removeRecursively());
    QVERIFY(!reported);
}

void ProfileServiceTest::hasRolesFollowsRolesInQml()
{
    // The program's one engine: the service hands its function to the engine it lives in.
    QQmlComponent component{&m_engine};
    // The binding calls a function and reads no property of the service directly, so it is up to
    // hasRoles() to make the binding follow the roles.
    component.setData("import QtQml 2.15\nimport Valkorn.OrvoControl 1.0\n"
                      "QtObject { property bool service: ProfileService.hasRoles(ProfileService.ServiceRole) }",
                      QUrl{QStringLiteral("file:///test/Roles.qml")});
    std::unique_ptr<QObject> object{component.create()};
    // create() gives null for a component with errors; the text then says which.
    QVERIFY2(object, qPrintable(component.errorString()));
    QCOMPARE(int(profile()->roles()), int{ProfileService::DriverRole});
    QVERIFY(!object->property("service").toBool());
    // 3 is the driver's role with the service role, set without a sign-in. The binding is expected
    // to follow within the call, as no event loop runs before the next check.
    profile()->setRoles(ProfileService::Roles{3});
    QVERIFY(object->property("service").toBool());
    profile()->setRoles(ProfileService::DriverRole);
    QVERIFY(!object->property("service").toBool());
}

void ProfileServiceTest::generatedPasswords_data()
{
    // -1 makes the test call generatePassword() without an argument, for which 8 characters are
    // expected.
    QTest::addColumn<int>("length");
    QTest::newRow("default") << -1;
    QTest::newRow("two") << 2;
    QTest::newRow("three") << 3;
    QTest::newRow("long") << 40;
}

void ProfileServiceTest::generatedPasswords()
{
    QFETCH(int, length);
    const QString symbols = QStringLiteral(".,!?'@-/+#$%");
    const QRegularExpression letters{QStringLiteral("^[a-zA-Z0-8]$")};
    const int expectedLength = length < 0 ? 8 : length;
    // The passwords are random, so a rule broken only now and then needs many rounds to show.
    for (int round = 0; round < 300; ++round) {
        const auto password = length < 0 ? ProfileService::generatePassword() : ProfileService::generatePassword(length);
        QCOMPARE(password.size(), expectedLength);
        QList<int> symbolPlaces;
        for (int i = 0; i < password.size(); ++i) {
            if (symbols.contains(password.at(i)))
                symbolPlaces.append(i);
            else
                QVERIFY2(letters.match(password.at(i)).hasMatch(), qPrintable(password));
        }
        // The number of symbols does not grow with the length: two of 40 characters, or both of 2.
        QCOMPARE(symbolPlaces.size(), 2);
        // A symbol may not come last. With length 3 they take the first two places; with length 2
        // there is no other place, so the rule is not applied.
        if (expectedLength > 2)
            QVERIFY2(!symbolPlaces.contains(expectedLength - 1), qPrintable(password));
    }
    // One character has no room for two symbols, and the answer is an empty string instead of a
    // weaker password.
    QCOMPARE(ProfileService::generatePassword(1), QString{});
}

void ProfileServiceTest::bluetoothAdvicePostponedToStartOfDay()
{
    // One minute before midnight, so that counting from the time of day and counting from the
    // start of the day give clearly different results.
    const auto late = localTime("2026-03-01T23:59:00");
    // Nothing has been postponed yet, and the advice is then due at once.
    QCOMPARE(profile()->bluetoothAdviceStatus(late), ProfileService::ExpiryError);
    QSignalSpy changed{profile(), &ProfileService::bluetoothAdviceStatusChanged};
    profile()->postponeBluetoothAdvice(late);
    QCOMPARE(changed.count(), 1);
    // Thirty days later, across the change to summer time on 29 March.
    QCOMPARE(profile()->bluetoothAdviceStatus(localTime("2026-03-30T23:59:59")), ProfileService::ExpiryNone);
    // 1 March plus 30 days is 31 March, and the advice is due from the start of that day, not from
    // 23:59. One second earlier it was still quiet.
    QCOMPARE(profile()->bluetoothAdviceStatus(localTime("2026-03-31T00:00:00")), ProfileService::ExpiryError);
}

int main(int argc, char **argv)
{
    // A settings folder of this run alone; local times are those of Berlin, with its changes
    // of summer time.
    const QTemporaryDir config;
    // Set before the application and the first QSettings exist, so that the profile of the user
    // who runs the tests is neither read nor changed.
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    qputenv("TZ", "Europe/Berlin");
    // Makes the C library take up the new zone; the variable alone may go unnoticed once a zone
    // has been read.
    tzset();
    qunsetenv("QT_QTESTLIB_RUNNING"); // refused calls and bad input are fed on purpose
    QGuiApplication application{argc, argv};
    // The test object holds a QML engine and so must be created after the application and
    // destroyed before it. The temporary folder, declared first, outlives both.
    ProfileServiceTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_profileservice.moc"
