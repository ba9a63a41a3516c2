/*
 * Keeps the user's profile in the settings, signs in with it at the activation service, and
 * provides the roles and the vehicle model that follow from the result. Changed fields emit
 * signals that start a short timer, whose end writes the profile; a sign-in first writes what is
 * pending, and a granted or refused one writes its result at once. A sign-in may have to wait for
 * the password, which arrives later from the secret store. Its answer counts only while its
 * request is the current one, and a loaded model only while the model generation it started with
 * is. Stored rights apply while their validity lasts and fall back to the driver role afterwards.
 */
#include "profileservice.h"

#include "bodytype.h"
#include "developerservice.h"
#include "dtsclient.h"
#include "entryid.h"
#include "fileutils.h"
#include "globalaccessors.h"
#include "jsonparsing.h"
#include "localfile.h"
#include "localfilenotices.h"
#include "metaenum.h"
#include "modelhelper.h"
#include "networkaccessibility.h"
#include "profilepasswordstore_p.h"
#include "rawdatamodel.h"
#include "settingsfile.h"
#include "softassert.h"
#include "softwareactivationservicerequest.h"
#include "vehicleconfigurationproviderservice.h"
#include "vehiclemodel.h"
#include "vehicleparameterservice.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QQmlEngine>
#include <QRandomGenerator>
#include <QSettings>

#include <algorithm>
#include <functional>
#include <limits>
#include <optional>
#include <utility>

template class ValkornMobile::Service<OrvoControl::ProfileService>;

namespace OrvoControl {

namespace {

Q_LOGGING_CATEGORY(lcProfile, "valkorn.profile")

using ValkornMobile::ModelHelper::watchPropertyChanges;

// One hour between two looks at the validity, since it can run out while the program stays open.
constexpr int ExpiryCheckIntervalMs = 3600000;
constexpr int SyncIntervalMs = 100;
// The longest the program's end is held up for password writes that are still under way.
constexpr int PasswordWriteAtQuitMs = 3000;
constexpr qint64 SecondsPerDay = 86400;
constexpr int BluetoothAdvicePause = 30; // days

const QString ProfileKey = QStringLiteral("temporaryProfile");
const QString SchematicsPageKey = QStringLiteral("schematicsPage");
const QString WebServiceIdKey = QStringLiteral("WebServiceId");
const QUrl GenericModelUrl{QStringLiteral("qrc:/config/structures/GenericVehicleModel.qml")};
const QString BluetoothAdviceKey = QStringLiteral("BluetoothAdviceDue");
const QString Orvo3SourcePathKey = QStringLiteral("Orvo3SourcePath");

// The stored profile is kept from casual reading only; the password is not part of it.
constexpr char ScrambleKey[3] = {'\x5a', '\xc3', '\x17'};

QByteArray scrambled(QByteArray bytes)
{
    // XOR with the repeating key undoes itself, so the same function serves reading and writing:
    // byte 4 meets key byte 1 both times (4 % 3). Empty input stays empty, which the reader takes
    // as no profile.
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(bytes[i] ^ ScrambleKey[i % 3]);
    return bytes;
}

// Whole days, rounded towards positive infinity.
int ceilDays(qint64 seconds)
{
    // Adding one second less than a day makes any started day count whole: 86401 s gives (86401 +
    // 86399) / 86400 = 2, and 86400 s gives 1.
    if (seconds > 0)
        return static_cast<int>((seconds + SecondsPerDay - 1) / SecondsPerDay);
    // Integer division cuts towards zero, which for negative values is already rounding up: -90000
    // s gives -1 and -3600 s gives 0.
    return static_cast<int>(seconds / SecondsPerDay);
}

template<class Enum>
QString keyText(Enum value)
{
    return QString::fromLatin1(QMetaEnum::fromType<Enum>().valueToKey(static_cast<int>(value)));
}

// What the stored profile and the settings grant: each counts as not given where it cannot
// be read whole.
[[maybe_unused]] const bool s_grantsDeclared = [] {
    using ValkornMobile::GrantingValue;
    // The flag's own value does not matter; its initializer runs this loop once while the globals
    // are set up, ahead of any profile being read.
    for (const auto &value : {GrantingValue{"the acceptance of the privacy statement", "settings",
                                            "temporaryProfile: privacyStatementAccepted"},
                              GrantingValue{"the roles", "settings", "temporaryProfile: roles"},
                              GrantingValue{"the profile's validity", "settings", "temporaryProfile: expiryTime"},
                              GrantingValue{"the choice of web service", "settings", "WebServiceId"}})
        ValkornMobile::LocalFile::grant(value);
    return true;
}();

// A web service as the settings keep its id; none for what is not a number, or a number no
// build writes (it would send the user's data to a host nobody chose). The ids pass INT_MAX,
// so a value written as a signed int reads back as the same 32 bits.
std::optional<ProfileService::WebServiceId> webServiceIdFrom(const QVariant &value)
{
    bool ok = false;
    const auto number = value.toLongLong(&ok);
    // The range spans both ways of writing 32 bits: negative numbers down to the smallest signed
    // int and positive ones up to the largest unsigned int. Anything beyond would lose bits in the
    // cast below and could turn into a valid id.
    if (!ok || number < std::numeric_limits<qint32>::min() || number > std::numeric_limits<quint32>::max())
        return std::nullopt;
    const auto id = static_cast<quint32>(number);
    // QMetaEnum holds its values as int, so the id goes back to signed for the look-up. A number
    // without a key in the enum is turned down here.
    if (!QMetaEnum::fromType<ProfileService::WebServiceId>().valueToKey(static_cast<int>(id)))
        return std::nullopt;
    return static_cast<ProfileService::WebServiceId>(id);
}

QJsonArray roleNames(ProfileService::Roles roles)
{
    QJsonArray names;
    const auto metaEnum = QMetaEnum::fromType<ProfileService::Role>();
    for (int i = 0; i < metaEnum.keyCount(); ++i) {
        // A role is listed when all its bits are set, so a widened set such as 7 is stored as the
        // name of each role it contains, and rolesFromNames puts it together again.
        if (roles.testFlag(static_cast<ProfileService::Role>(metaEnum.value(i))))
            names.append(QString::fromLatin1(metaEnum.key(i)));
    }
    return names;
}

ProfileService::Roles rolesFromNames(const QJsonArray &names)
{
    // The driver role is the floor: an empty list, or one with nothing but unknown names, still
    // gives a usable profile with the lowest rights.
    ProfileService::Roles roles = ProfileService::DriverRole;
    for (const auto &name : names) {
        if (const auto role = ValkornMobile::textToValue<ProfileService::Role>(name.toString()))
            roles |= *role;
    }
    return roles;
}

// The highest role granted brings every lower one.
ProfileService::Roles widenedRoles(SoftwareActivationServiceRequest::ActivationRoles granted)
{
    using Request = SoftwareActivationServiceRequest;
    // Tested from the highest role down, so the first hit decides. The masks contain each other
    // (31, 15, 7, 3): Service and Expert granted together give 7, which includes the bits of 3. A
    // new role has to keep this nesting and its place in the order.
    if (granted.testFlag(Request::Valkorn))
        return ProfileService::Roles{31};
    if (granted.testFlag(Request::ExpertPlus))
        return ProfileService::Roles{15};
    if (granted.testFlag(Request::Expert))
        return ProfileService::Roles{7};
    if (granted.testFlag(Request::Service))
        return ProfileService::Roles{3};
    return ProfileService::DriverRole;
}

// How a sign-in ended, as far as the profile is concerned.
enum class SignInOutcome {
    Granted,
    Unreachable, // no answer of the service: no network, host down, time-out, proxy error
    Unreadable,  // an answer that is no sign-in reply
    Refused,     // the service answered and did not let the user in
    NotSent,     // the request failed its own checks before anything was sent
};

// Sorts a finished request by what it means for the profile, and the order of the tests matters. A
// network error with status 403 is a refusal, one with status 0 means the service was not reached,
// and a failure of another kind with status 0 means that nothing was sent.
SignInOutcome signInOutcome(const SoftwareActivationServiceRequest &request)
{
    using Request = AbstractWebServiceRequest;
    const auto code = request.errorCode();
    const auto status = request.httpStatus();
    if (code == Request::NoError)
        return SignInOutcome::Granted;
    // Asked before the network error below, since Qt reports these two statuses as errors of the
    // reply as well. Taken for an unreachable service, a refusal would leave the stored rights in
    // force.
    if (status == 401 || status == 403)
        return SignInOutcome::Refused;
    // Also ahead of the network error: an answer did arrive, so the service counts as reached even
    // though its reply was not usable.
    if (request.answerTooLarge())
        return SignInOutcome::Unreadable;
    if (code == Request::NetworkError)
        return SignInOutcome::Unreachable;
    if (status == 0)
        return SignInOutcome::NotSent;
    // From here on the service has answered. Only the codes listed are its verdict on the user;
    // any other error concerns the form of the answer and leaves the profile alone.
    switch (code) {
    case Request::BadResultState:
    case Request::BadActivationMode:
    case Request::BadCustomerId:
        return SignInOutcome::Refused;
    default:
        return SignInOutcome::Unreadable;
    }
}

// The first member of a stored profile that is not as the program writes it (every member
// it always writes, each of its type; the acceptance only once given, as a time); empty for a
// whole profile. Unknown role names and the fallback members are read leniently: they grant
// nothing.
QString unreadableMember(const QJsonObject &profile)
{
    const auto isTime = [](const QJsonValue &value) {
        return value.isString() && QDateTime::fromString(value.toString(), Qt::ISODateWithMs).isValid();
    };
    const auto isTextList = [](const QJsonValue &value) {
        // toArray() gives an empty list for a value that is no array, and all_of is true for an
        // empty list, so isArray() has to be asked as well. A stored empty list passes.
        const auto list = value.toArray();
        return value.isArray()
            && std::all_of(list.cbegin(), list.cend(), [](const QJsonValue &item) { return item.isString(); });
    };
    // The table mirrors what storeUserProfile writes. expiryTime may be null, which is how a
    // profile without validity is stored, but it may not be absent; the acceptance is the other
    // way round, absent until it is given and not null.
    const std::pair<const char *, std::function<bool(const QJsonValue &)>> members[] = {
            {"customerName", [](const QJsonValue &value) { return value.isString(); }},
            {"customerId", [](const QJsonValue &value) { return value.isString(); }},
            {"roles", isTextList},
            {"expiryTime", [isTime](const QJsonValue &value) { return value.isNull() || isTime(value); }},
            {"authenticated", [](const QJsonValue &value) { return value.isBool(); }},
            {"privacyStatementAccepted", [isTime](const QJsonValue &value) { return value.isUndefined() || isTime(value); }},
            {"password", [](const QJsonValue &value) { return value.isUndefined() || value.isString(); }},
    };
    for (const auto &[name, whole] : members) {
        // value() returns an undefined value for an absent member, so one call covers both a
        // missing member and one of the wrong type. The first mismatch in the order of the table
        // is reported.
        if (!whole(profile.value(QLatin1String{name})))
            return QLatin1String{name};
    }
    return {};
}

QString equipmentNumberOf(const DtsClient *client)
{
    return client->dataModel()->textValue(Protocol::EntryId::ConfigGetEquipmentId);
}

// The settings hold the user's customer id and choices: nobody else on the computer reads them.
void restrictToOwner(const QString &fileName)
{
    // The settings need not be a file at all, as with the registry on Windows, and then there are
    // no permissions to set.
    if (!QFile::exists(fileName))
        return;
    if (!QFile::setPermissions(fileName, QFile::ReadOwner | QFile::WriteOwner))
        qCWarning(lcProfile, "Could not make %ls readable by the user only", qUtf16Printable(fileName));
}

// QSettings keeps the reason of a failed write to itself: the folder and the disk tell it,
// and the user hears it, whatever it is, since every change is lost with the run.
void reportStoreFailure(QSettings::Status status, const QString &fileName)
{
    using ValkornMobile::FileFault;
    auto fault = FileFault::Other;
    if (status == QSettings::AccessError) {
        // Asks for room for the file at its present size and 4096 bytes more. A full disk is
        // looked for first; only without that finding is the reason sought in the rights on the
        // path.
        fault = ValkornMobile::probeWriteRoom(fileName, QFileInfo{fileName}.size() + 4096) == ValkornMobile::WriteRoom::DiskFull
                        ? FileFault::DiskFull
                        : ValkornMobile::LocalFile::whyNotWritable(fileName);
    }
    qCWarning(lcProfile, "Could not write the profile to %ls: %ls (%s)", qUtf16Printable(fileName),
              qUtf16Printable(ValkornMobile::LocalFile::logReason(fault)),
              status == QSettings::AccessError ? "access error" : "format error");
    ValkornMobile::LocalFileNotices::Notice notice{
            QStringLiteral("profile not saved"), "OrvoControl::ProfileService",
            QT_TRANSLATE_NOOP("OrvoControl::ProfileService",
                              "Your profile could not be saved in %1: %2. It holds until the program ends; once the "
                              "cause is mended, its next change saves it."),
            {QDir::toNativeSeparators(fileName)}};
    // The file name stands in arguments for %1, and the reason goes in texts for %2.
    notice.texts = {ValkornMobile::LocalFile::reasonText(fault)};
    ValkornMobile::LocalFileNotices::post(notice);
}

std::function<QDateTime()> &clock()
{
    // A static inside the function exists from its first use, so a clock can be set before the
    // service is created. There is one for the whole process, not one for each service.
    static std::function<QDateTime()> function;
    return function;
}

QDateTime currentTime()
{
    // With no function set, or an empty one passed to setClock, the system's time is used.
    return clock() ? clock()() : QDateTime::currentDateTime();
}

} // namespace

void ProfileService::setClock(std::function<QDateTime()> now)
{
    clock() = std::move(now);
}

ProfileService::ProfileService(QObject *parent)
    : QObject{parent}
    , m_passwordStore{new ProfilePasswordStore{this}}
{
    QSettings settings;
    // Read before the connections below are made. The id and name taken from the settings would
    // otherwise count as edits: they would reset the roles just read and start a write of the same
    // data.
    readUserProfile(settings);
    // Comes after the profile, because a profile that still carries a password makes the question
    // to the secret store needless. The answer arrives through the event loop, when the
    // connections below are in place.
    readStoredPassword();

    m_offlineExpiryTimer.setInterval(ExpiryCheckIntervalMs);
    connect(&m_offlineExpiryTimer, &QTimer::timeout, this, &ProfileService::checkOfflineProfileExpiryStatus);
    m_offlineExpiryTimer.start();

    // Single shot and started anew by each change, so a series of edits ends in one write, 100 ms
    // after the last of them.
    m_syncTimer.setSingleShot(true);
    m_syncTimer.setInterval(SyncIntervalMs);
    connect(&m_syncTimer, &QTimer::timeout, this, &ProfileService::storeUserProfile);

    connect(this, &ProfileService::customerNameChanged, this, [this] { startSyncInterval("customerNameChanged"); });
    connect(this, &ProfileService::customerIdChanged, this, [this] { startSyncInterval("customerIdChanged"); });
    connect(this, &ProfileService::passwordChanged, this, [this] { startSyncInterval("passwordChanged"); });
    connect(this, &ProfileService::schematicsPageChanged, this, [this] { startSyncInterval("schematicsPageChanged"); });
    connect(this, &ProfileService::privacyStatementAcceptedChanged, this,
            [this] { startSyncInterval("privacyStatementAcceptedChanged"); });
    connect(this, &ProfileService::webServiceIdChanged, this, [this] { startSyncInterval("webServiceIdChanged"); });

    // Roles belong to the account they were granted to, so a new name or id takes them away.
    // Connected after the sync connections above, which means the pending write already stores the
    // lowered roles.
    connect(this, &ProfileService::customerNameChanged, this, [this] { resetAuthentification("customerNameChanged"); });
    connect(this, &ProfileService::customerIdChanged, this, [this] { resetAuthentification("customerIdChanged"); });

    connect(this, &ProfileService::customerIdChanged, this, &ProfileService::credentialsChanged);
    connect(this, &ProfileService::passwordChanged, this, &ProfileService::credentialsChanged);
    // A store found out of reach by the write after a sign-in.
    connect(m_passwordStore, &ProfilePasswordStore::becameUnreachable, this, [this] {
        emit secretStoreAvailableChanged();
        // Told only to a signed-in user who has a password to lose. If the store was already out
        // of reach before the sign-in, this signal does not come again, and requestFinished tells
        // it instead.
        if (m_authenticated && !m_password.isEmpty())
            tellPasswordNotKept();
    });

    // Edits of the last 100 ms are not lost at quit.
    if (const auto application = QCoreApplication::instance()) {
        connect(application, &QCoreApplication::aboutToQuit, this, [this] {
            // An active timer means there are changes not yet written. It is stopped first, as
            // storeUserProfile expects.
            if (m_syncTimer.isActive()) {
                m_syncTimer.stop();
                storeUserProfile();
            }
            // Comes after the store above, which merely starts the password write. With no write
            // pending it returns at once.
            m_passwordStore->waitForWrites(PasswordWriteAtQuitMs);
        });
    }

    // Without a manager (a program without the framework's network) nothing tells about
    // the network: the service takes it as reachable and signs in only when asked.
    const auto manager = ValkornMobile::networkAccessManager();
    // Set directly, without setOnline: being online at the start is no change, so neither a signal
    // nor a sign-in follows from it.
    m_isOnline = !ValkornMobile::isNetworkNotAccessible(manager);
    if (manager) {
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        connect(manager, &QNetworkAccessManager::networkAccessibleChanged, this,
                [this, manager = QPointer<QNetworkAccessManager>{manager}] {
                    setOnline(!ValkornMobile::isNetworkNotAccessible(manager));
                });
        QT_WARNING_POP
    }
}

ProfileService::~ProfileService()
{
    // Covers a service that is destroyed before the timer has run out. The password store is a
    // child object and is deleted only after this body, so it can still be handed the password
    // here.
    if (m_syncTimer.isActive()) {
        m_syncTimer.stop();
        storeUserProfile();
    }
}

void ProfileService::setRoles(Roles roles)
{
    if (roles == m_roles)
        return;
    // No write is started by rolesChanged. Whoever changes the roles for good has to see to the
    // write, as the callers do with writeProfileNow or through the timer started by the id or name
    // signal.
    m_roles = roles;
    qCInfo(lcProfile) << "Roles changed:" << roles;
    emit rolesChanged(rolesValue());
}

void ProfileService::setCustomerName(const QString &customerName)
{
    // The watcher has to exist before the assignment to know the old value. It sends the signal
    // when it leaves the scope, so receivers find the new value in place; setting the same value
    // sends nothing.
    const auto watcher = watchPropertyChanges(this, &ProfileService::customerName, &ProfileService::customerNameChanged);
    m_customerName = customerName;
}

void ProfileService::setCustomerId(const QString &customerId)
{
    const auto watcher = watchPropertyChanges(this, &ProfileService::customerId, &ProfileService::customerIdChanged);
    m_customerId = customerId;
}

void ProfileService::setPassword(const QString &password)
{
    const auto watcher = watchPropertyChanges(this, &ProfileService::password, &ProfileService::passwordChanged);
    m_password = password;
    // Set even when the text is the same or empty. From here on a late answer of the secret store
    // no longer replaces what was entered, and a sign-in need not wait for it.
    m_passwordKnown = true;
}

void ProfileService::setSchematicsPage(SchematicsPage page)
{
    const auto watcher = watchPropertyChanges(this, &ProfileService::schematicsPageValue,
                                              &ProfileService::schematicsPageChanged);
    m_schematicsPage = page;
}

void ProfileService::setWebServiceId(WebServiceId webServiceId)
{
    const auto watcher = watchPropertyChanges(this, &ProfileService::webServiceIdValue,
                                              &ProfileService::webServiceIdChanged);
    // The choice for this run would otherwise go on hiding the one made here. The watcher stands
    // above both assignments, so it compares the service in effect before with the one in effect
    // after.
    m_runWebServiceId.reset();
    m_webServiceId = webServiceId;
}

void ProfileService::useWebServiceForThisRun(WebServiceId webServiceId)
{
    const auto watcher = watchPropertyChanges(this, &ProfileService::webServiceIdValue,
                                              &ProfileService::webServiceIdChanged);
    qCInfo(lcProfile, "Using the web service 0x%x for this run", static_cast<unsigned int>(webServiceId));
    // Leaves m_webServiceId alone, and that is the one storeUserProfile writes. The change signal
    // does start a write, but the settings keep the choice made earlier and the next start uses it
    // again.
    m_runWebServiceId = webServiceId;
}

bool ProfileService::isAuthenticating() const
{
    return m_request && m_request->isRunning();
}

QString ProfileService::orvo3SourcePath()
{
    return QSettings{}.value(Orvo3SourcePathKey, QStringLiteral("C:/svn/orvo3/trunk")).toString();
}

void ProfileService::refresh()
{
    QSettings settings;
    // Takes the stored values over those in memory, so edits still waiting for the timer would be
    // lost. requestFinished therefore writes them first.
    readUserProfile(settings);
}

void ProfileService::reset()
{
    // First of all, so that no answer still on its way can grant rights to the profile being
    // cleared.
    cancelSignIn();
    setAuthenticationErrorString({});
    // A write still pending would put the old values back after their removal.
    m_syncTimer.stop();
    QSettings settings;
    settings.remove(SchematicsPageKey);
    settings.remove(ProfileKey);
    // The damaged profile that was held back has just been removed, so there is nothing left to
    // preserve and writing may start again.
    m_profileHeldBack = false;
    settings.remove(WebServiceIdKey);
    settings.sync();
    {
        // The block ends the watcher, and so sends passwordChanged, before the secret store is
        // told. Receivers see the empty password while the rest of the profile is still as it was.
        const auto watcher = watchPropertyChanges(this, &ProfileService::password, &ProfileService::passwordChanged);
        m_password.clear();
        m_passwordKnown = true;
    }
    m_passwordStore->write({});
    // Keeps the record of what the secret store holds in step with the removal above; otherwise
    // the next save would ask for the same removal again.
    m_storedPassword.clear();
    readUserProfile(settings);
    // The signals sent by the password block and by the read above start the timer again. Without
    // this second stop the removed keys would be written back 100 ms later.
    m_syncTimer.stop();
}

void ProfileService::readUserProfile(QSettings &settings)
{
    const auto bytes = scrambled(settings.value(ProfileKey).toByteArray());
    // These damaged bytes have been dealt with before. They can still be in the settings when they
    // were held back, and each refresh() would otherwise make a further copy and notice, and clear
    // what the user has entered since.
    if (!m_damagedProfile.isNull() && bytes == m_damagedProfile)
        return;
    QJsonObject profile;
    // No stored bytes means a first start or a reset: the object stays empty without counting as
    // damage, and the defaults follow from it.
    if (!bytes.isEmpty()) {
        QJsonParseError error;
        // A member named twice, or a raw control character, is nothing the program wrote.
        const auto document = ValkornMobile::parseJson(bytes, &error);
        QString damage;
        if (error.error != QJsonParseError::NoError) {
            damage = error.errorString();
        } else {
            // Valid JSON is not enough: the root has to hold a non-empty object named "profile",
            // and its members have to pass unreadableMember.
            profile = document.object().value(QStringLiteral("profile")).toObject();
            if (profile.isEmpty())
                damage = QStringLiteral("Could not find required root object");
            else if (const auto member = unreadableMember(profile); !member.isEmpty())
                damage = QStringLiteral("%1 is missing or not of its type").arg(member);
        }
        // Nothing of a damaged profile counts, least of all what it would grant: it is read
        // as no profile at all.
        if (!damage.isEmpty()) {
            qCWarning(lcProfile, "Invalid user profile: %ls", qUtf16Printable(damage));
            // Remembered before the rest goes on, so that the test at the top recognises the same
            // bytes at the next read.
            m_damagedProfile = bytes;
            keepDamagedProfile(settings, damage);
            profile = {};
        }
    }

    // These watchers send their signals when the method is left, by whichever return, so receivers
    // find every field set. rolesChanged and authenticationSuccess do not wait for that: they are
    // sent from within, before the page and the web service have been read.
    const auto authenticated = watchPropertyChanges(this, &ProfileService::isAuthenticated,
                                                    &ProfileService::isAuthenticatedChanged);
    const auto id = watchPropertyChanges(this, &ProfileService::customerId, &ProfileService::customerIdChanged);
    const auto name = watchPropertyChanges(this, &ProfileService::customerName, &ProfileService::customerNameChanged);
    const auto password = watchPropertyChanges(this, &ProfileService::password, &ProfileService::passwordChanged);
    const auto privacy = watchPropertyChanges(this, &ProfileService::privacyStatementAccepted,
                                              &ProfileService::privacyStatementAcceptedChanged);
    const auto page = watchPropertyChanges(this, &ProfileService::schematicsPageValue,
                                           &ProfileService::schematicsPageChanged);
    const auto endpoint = watchPropertyChanges(this, &ProfileService::webServiceIdValue,
                                               &ProfileService::webServiceIdChanged);

    // Absent members read as empty text here, and the times below as invalid ones. An empty or
    // damaged profile thus clears the fields through the same lines that fill them.
    m_customerName = profile.value(QStringLiteral("customerName")).toString();
    m_customerId = profile.value(QStringLiteral("customerId")).toString();
    // Profiles written by earlier versions carry the password; it moves to the secret store
    // with the next write.
    if (const auto legacy = profile.value(QStringLiteral("password")); legacy.isString()) {
        m_password = legacy.toString();
        m_passwordKnown = true;
        // The empty record makes the next save see a difference and hand the password over. The
        // profile written then has no such member, so the move happens once.
        m_storedPassword.clear();
        // From the constructor passwordChanged would reach nobody, as its connections are not made
        // yet. The detour through the event loop starts the write when they are.
        QTimer::singleShot(0, this, [this] { startSyncInterval("password moves to the secret store"); });
    }
    m_offlineExpiryTime = QDateTime::fromString(profile.value(QStringLiteral("expiryTime")).toString(), Qt::ISODateWithMs);
    m_privacyStatementAcceptanceDate = QDateTime::fromString(
            profile.value(QStringLiteral("privacyStatementAccepted")).toString(), Qt::ISODateWithMs);
    m_schematicsPage = OrvoControlPage;

    // A profile without a valid end of its validity (damaged, edited, never signed in, or
    // refused by the service) grants no more than one whose validity has ended.
    if (!m_offlineExpiryTime.isValid() || currentTime().secsTo(m_offlineExpiryTime) < 0) {
        if (m_offlineExpiryTime.isValid())
            qCWarning(lcProfile, "Offline profile has been expired, switching to annoymous mode");
        m_authenticated = false;
        setRoles(DriverRole);
    } else {
        // Only in this branch do the stored sign-in and roles count. The moment of expiry itself
        // still belongs to it, as 0 seconds left is not below zero.
        m_authenticated = profile.value(QStringLiteral("authenticated")).toBool();
        setRoles(rolesFromNames(profile.value(QStringLiteral("roles")).toArray()));
        // A stored sign-in that still holds is announced like a fresh one. This is how listeners
        // hear that they can go on after refresh() when the service could not be reached.
        if (m_authenticated)
            emit authenticationSuccess();
    }
    // Needs the sign-in state and the expiry time set above, since the status is worked out from
    // both.
    checkOfflineProfileExpiryStatus();

    QVariant pageText = settings.value(SchematicsPageKey);
    // The page's own key comes first; a page inside the profile counts only when that key is
    // absent. With neither, the default set above stays.
    if (!pageText.isValid() && profile.contains(SchematicsPageKey))
        pageText = profile.value(SchematicsPageKey).toString();
    if (pageText.isValid())
        m_schematicsPage = ValkornMobile::textToValue<SchematicsPage>(pageText.toString()).value_or(OrvoControlPage);

    QVariant chosen = settings.value(WebServiceIdKey);
    // The same order for the web service: its own key, then the member inside the profile. Either
    // value then has to pass the same check in webServiceIdFrom.
    if (const auto fallback = profile.value(QStringLiteral("webServiceBaseUrl")); !chosen.isValid() && !fallback.isUndefined())
        chosen = fallback.toVariant();
    if (!chosen.isValid())
        return;
    const auto chosenId = webServiceIdFrom(chosen);
    m_webServiceId = chosenId.value_or(WebServiceDefault);
    if (!chosenId)
        tellUnreadableWebService(settings, chosen.toString());
}

void ProfileService::tellUnreadableWebService(const QSettings &settings, const QString &stored)
{
    // The value can be any text, so the log takes no more than its first 80 characters.
    qCWarning(lcProfile, "The web service chosen in the settings is \"%ls\", which no build writes: the default one "
                         "is used", qUtf16Printable(stored.left(80)));
    const auto fileName = ValkornMobile::settingsUsable() ? settings.fileName() : ValkornMobile::settingsFileName();
    ValkornMobile::LocalFileNotices::post(
            {QStringLiteral("web service unreadable"), "OrvoControl::ProfileService",
             QT_TRANSLATE_NOOP("OrvoControl::ProfileService",
                               "The web service chosen in the settings file %1 could not be read: it holds a value the "
                               "program never writes. The program uses the web service a first start takes, until "
                               "another is chosen."),
             {QDir::toNativeSeparators(fileName)}});
}

void ProfileService::keepDamagedProfile(const QSettings &settings, const QString &damage)
{
    using ValkornMobile::FileFault;
    const auto fileName = ValkornMobile::settingsUsable() ? settings.fileName() : ValkornMobile::settingsFileName();
    const auto aside = ValkornMobile::LocalFile::asidePath(fileName);
    auto fault = ValkornMobile::settingsUnsavedCause();
    // When the settings are already known to be unsaveable the copy is not tried and that cause is
    // reported. QFile::copy does not write over an existing file, so an earlier copy cannot be
    // replaced.
    if (fault == FileFault::None && !QFile::copy(fileName, aside)) {
        QFile::remove(aside);
        fault = ValkornMobile::LocalFile::whyNotWritable(aside);
    }
    ValkornMobile::LocalFileNotices::Notice notice{QStringLiteral("profile damaged"), "OrvoControl::ProfileService",
                                                   nullptr, {QDir::toNativeSeparators(fileName)}};
    if (fault == FileFault::None) {
        // The copy holds the same customer id as the original, so it gets the same narrow
        // permissions.
        restrictToOwner(aside);
        qCWarning(lcProfile, "The stored profile is damaged (%ls); the settings file is kept as %ls",
                  qUtf16Printable(damage), qUtf16Printable(aside));
        notice.sourceText = QT_TRANSLATE_NOOP(
                "OrvoControl::ProfileService",
                "Your profile in the settings file %1 could not be read: it is damaged. The settings file has been kept "
                "as %2. Your customer id, your roles and the acceptance of the privacy statement could not be taken "
                "from it: the privacy statement is asked for again, and a sign-in with your customer id is needed "
                "again.");
        notice.arguments.append(QDir::toNativeSeparators(aside));
    } else {
        // From now on storeUserProfile leaves the profile key alone, while the page and the web
        // service are still saved. Only reset() lifts this, after it has removed the damaged
        // bytes.
        m_profileHeldBack = true;
        qCWarning(lcProfile, "The stored profile is damaged (%ls) and cannot be kept aside: %ls; it is not written over",
                  qUtf16Printable(damage), qUtf16Printable(ValkornMobile::LocalFile::logReason(fault)));
        notice.sourceText = QT_TRANSLATE_NOOP(
                "OrvoControl::ProfileService",
                "Your profile in the settings file %1 could not be read: it is damaged, and it could not be kept aside: "
                "%2. It has been left as it is, and nothing is written over it while the program runs. Your customer "
                "id, your roles and the acceptance of the privacy statement could not be taken from it: the privacy "
                "statement is asked for again, and a sign-in with your customer id is needed again.");
        notice.texts = {ValkornMobile::LocalFile::reasonText(fault)};
    }
    ValkornMobile::LocalFileNotices::post(notice);
}

void ProfileService::readStoredPassword()
{
    // A password found in the profile itself has already answered the question.
    if (m_passwordKnown)
        return;
    m_passwordStore->read([this](const QString &stored) {
        // The user may have entered a password while the store was being read; the typed one wins
        // and the stored one is dropped.
        if (!m_passwordKnown) {
            // setPassword sends passwordChanged before it returns, and under this flag
            // startSyncInterval ignores it. What has just been read needs no writing back.
            m_restoringPassword = true;
            setPassword(stored);
            m_restoringPassword = false;
            m_storedPassword = stored;
        }
        m_passwordKnown = true;
        // Sent for an empty answer as well. That changes no password, but it settles that none is
        // kept, and with it whether one has to be asked for.
        emit credentialsChanged();
        // A sign-in asked for in the meantime goes on now. With none waiting, a missing password
        // is asked for straight away instead of at the first sign-in.
        if (m_authenticateWhenRead) {
            m_authenticateWhenRead = false;
            doAuthenticate();
        } else if (isPasswordRequired()) {
            askForPassword();
        }
    });
}

QString ProfileService::missingPasswordText() const
{
    if (!isPasswordRequired())
        return {};
    if (!m_passwordStore->isReachable())
        return tr("Please enter the password for the customer id %1: this system has no secret store that keeps it (%2).")
                .arg(m_customerId, m_passwordStore->problem());
    return tr("Please enter the password for the customer id %1: none is kept on this system.").arg(m_customerId);
}

bool ProfileService::isSecretStoreAvailable() const
{
    return m_passwordStore->isReachable();
}

// Sent without its password, the sign-in would be refused, and the refusal would end a
// profile that is still valid.
void ProfileService::askForPassword()
{
    const auto text = missingPasswordText();
    qCWarning(lcProfile, "No sign-in without the password: %ls", qUtf16Printable(text));
    // The text is set before the signal, so a receiver that reads the error string finds the same
    // words as in the signal.
    setAuthenticationErrorString(text);
    emit passwordRequested(text);
}

void ProfileService::tellPasswordNotKept()
{
    // Both a grant and the store's failure can lead here; the user is told once in the life of
    // this service.
    if (m_passwordNotKeptTold)
        return;
    m_passwordNotKeptTold = true;
    const auto text = tr("This system has no secret store that keeps the password (%1): it is kept until the program "
                         "ends and must be entered again at the next start.")
                              .arg(m_passwordStore->problem());
    qCWarning(lcProfile, "%ls", qUtf16Printable(text));
    emit passwordNotKept(text);
}

void ProfileService::storeUserProfile()
{
    // Holds for both ways in: a single-shot timer is no longer active when it fires, and direct
    // callers stop it first.
    if (m_syncTimer.isActive())
        qCWarning(lcProfile, "Sync timer is expected to stop before running its callback");

    // Has to agree with the table in unreadableMember. A member left out here, or written with
    // another type, would make the next start take the whole profile for damaged and drop the
    // user's roles and acceptance.
    QJsonObject profile{
            {QStringLiteral("customerName"), m_customerName},
            {QStringLiteral("customerId"), m_customerId},
            {QStringLiteral("roles"), roleNames(m_roles)},
            {QStringLiteral("expiryTime"), m_offlineExpiryTime.isValid()
                                                   ? QJsonValue{m_offlineExpiryTime.toString(Qt::ISODateWithMs)}
                                                   : QJsonValue{}},
            {QStringLiteral("authenticated"), m_authenticated},
    };
    // Left out until it is given, as the check on reading accepts an absent acceptance but not a
    // null one.
    if (m_privacyStatementAcceptanceDate.isValid())
        profile.insert(QStringLiteral("privacyStatementAccepted"), m_privacyStatementAcceptanceDate.toString(Qt::ISODateWithMs));
    const QJsonObject document{{QStringLiteral("profile"), profile}};
    qCInfo(lcProfile, "Writing profile data");

    // Compared with what was last read from or handed to the secret store, so a save caused by
    // another field leaves the entry alone. After a logout the emptied password differs from the
    // recorded one and removes the entry.
    if (m_passwordKnown && m_password != m_storedPassword) {
        m_passwordStore->write(m_password);
        m_storedPassword = m_password;
    }

    QSettings settings;
    // A damaged profile that could not be copied aside stays untouched. The two settings below
    // have keys of their own and are saved all the same.
    if (!m_profileHeldBack)
        settings.setValue(ProfileKey, scrambled(QJsonDocument{document}.toJson(QJsonDocument::Indented)));
    settings.setValue(SchematicsPageKey, keyText(m_schematicsPage));
    // The lasting choice, not the one for this run. Written unsigned, so ids above INT_MAX stay
    // positive in the settings.
    settings.setValue(WebServiceIdKey, static_cast<quint32>(m_webServiceId));
    // QSettings would otherwise write at some later time, and the status below would say nothing
    // about this write.
    settings.sync();
    const auto status = settings.status();
    restrictToOwner(settings.fileName());

    // Its signals reach foreign receivers, which must not change a stored field in return: that
    // would start the timer again and lead to write after write. The check below reports it.
    checkOfflineProfileExpiryStatus();
    if (m_syncTimer.isActive())
        qCWarning(lcProfile, "Writing settings should not restart the sync timer");
    // settingsStored stands for data that has been written, so a failure is reported and leaves
    // without it. The values in memory still hold, and the next change tries again.
    if (status != QSettings::NoError) {
        reportStoreFailure(status, settings.fileName());
        return;
    }
    emit settingsStored();
}

void ProfileService::writeProfileNow()
{
    // Left running, the timer would write the same data a second time.
    m_syncTimer.stop();
    storeUserProfile();
}

void ProfileService::startSyncInterval(const char *reason)
{
    // Set while a password from the secret store is being filled in, which is no edit of the
    // user's.
    if (m_restoringPassword)
        return;
    qCDebug(lcProfile, "Starting sync interval (%s)", reason);
    m_syncTimer.start();
}

void ProfileService::resetAuthentification(const char *reason)
{
    qCInfo(lcProfile, "Resetting authentication (%s)", reason);
    cancelSignIn();
    // The lowest rights until the new name or id has signed in. The stored validity is left as it
    // is.
    setRoles(DriverRole);
    resetVehicleModel();
}

void ProfileService::setOnline(bool online)
{
    if (online == m_isOnline)
        return;
    m_isOnline = online;
    emit isOnlineChanged();
    // Going offline changes nothing in the profile. Coming back signs in by itself, and a failure
    // is then announced as if the user had asked.
    if (online) {
        m_emitActivationError = true;
        doAuthenticate();
    }
}

void ProfileService::authenticate()
{
    m_emitActivationError = true;
    doAuthenticate();
}

void ProfileService::authenticateIgnoreError()
{
    // With the flag off, a refused or unsent sign-in ends in authenticationSuccess instead of
    // authenticationError, so the signal then says that the attempt is over, not that it was
    // granted. The error string is set in both cases.
    m_emitActivationError = false;
    doAuthenticate();
}

// The answer of a sign-in that was given up no longer counts: it would grant the roles of
// an account the user has left.
void ProfileService::cancelSignIn()
{
    // Also gives up a sign-in that is still waiting for the secret store and has no request yet.
    m_authenticateWhenRead = false;
    if (!m_request)
        return;
    // Cuts all of the request's signals to this object, the end of its life included. That is why
    // the change of isAuthenticating has to be announced below by hand.
    disconnect(m_request, nullptr, this, nullptr);
    // Deleted later, as this can be reached from a receiver of the request's own signal.
    m_request->deleteLater();
    m_request = nullptr;
    emit isAuthenticatingChanged(false);
}

void ProfileService::setAuthenticationErrorString(const QString &text)
{
    if (text == m_authenticationErrorString)
        return;
    m_authenticationErrorString = text;
    emit authenticationErrorStringChanged();
}

void ProfileService::doAuthenticate()
{
    // There is at most one sign-in at a time: a new one replaces the one before it, finished or
    // not.
    cancelSignIn();
    setAuthenticationErrorString({});
    // The sign-in carries the password, which the secret store may still be reading.
    if (!m_passwordKnown) {
        // readStoredPassword comes back here when the answer is in. Whether errors are announced
        // stays as the caller set it.
        m_authenticateWhenRead = true;
        return;
    }
    if (isPasswordRequired()) {
        if (m_emitActivationError)
            askForPassword();
        else
            setAuthenticationErrorString(missingPasswordText());
        // The profile stays as stored, as when the service cannot be reached.
        resetVehicleModel();
        // The quiet sign-in announces a stored profile that still holds, so its listeners go on
        // without a password. The other one has asked for the password instead.
        if (!m_emitActivationError && m_authenticated)
            emit authenticationSuccess();
        // The connected unit gets its model without a sign-in too; only one named by the service
        // is missing.
        loadModelOfConnectedVehicle();
        return;
    }
    // What the user typed last is what signs in, and what the answer is stored with.
    if (m_syncTimer.isActive())
        writeProfileNow();

    const auto client = DtsClient::get();
    const auto equipmentNumber = equipmentNumberOf(client);
    qCDebug(lcProfile, "Requesting vehicle configuration for %ls", qUtf16Printable(equipmentNumber));

    const auto state = client->state();
    // These three states count as a connected vehicle. In any other state the request says that
    // there is none.
    const auto vehicleState = state == DtsClient::StateReady || state == DtsClient::StateQuerying
                                           || state == DtsClient::StateWriting
                                   ? SoftwareActivationServiceRequest::VehicleAvailableState
                                   : SoftwareActivationServiceRequest::VehicleMissingState;
    const auto request = new SoftwareActivationServiceRequest{vehicleState, this};
    // Stored before start(), because requestFinished accepts an answer only from the request kept
    // here.
    m_request = request;
    connect(request, &AbstractWebServiceRequest::finished, this, &ProfileService::requestFinished);
    connect(request, &AbstractWebServiceRequest::started, this, [this] { emit isAuthenticatingChanged(isAuthenticating()); });
    // Queued, so that isAuthenticating() is asked after the request's destructor has finished and
    // not in the middle of it.
    connect(
            request, &QObject::destroyed, this, [this] { emit isAuthenticatingChanged(isAuthenticating()); },
            Qt::QueuedConnection);

    request->addDefaultApplicationInfo();
    request->addUserInfo(customerName(), m_customerId, emailAddress(), phoneNumber(), m_password);
    request->addVehicleInfo(equipmentNumber, client->firmwareVersion(), client->truckType(), client->structureId(),
                            client->ecuComponents());
    request->start();
}

void ProfileService::requestFinished()
{
    // Relies on sender(), so this has to be reached through the request's finished signal; a
    // direct call finds no request and returns.
    const auto request = qobject_cast<SoftwareActivationServiceRequest *>(sender());
    if (!request || request != m_request)
        return;
    // Every answer ends in the load of the connected unit's model: the model before it,
    // perhaps another truck's, is gone before the answer is announced, so that nobody who
    // hears of the sign-in takes that one for the unit's.
    resetVehicleModel();

    // Both signals are sent when the method returns, and so after authenticationSuccess or
    // authenticationError. The watchers are made here, ahead of the branches that change the
    // sign-in state and the expiry time.
    const auto authenticated = watchPropertyChanges(this, &ProfileService::isAuthenticated,
                                                    &ProfileService::isAuthenticatedChanged);
    const auto daysLeft = watchPropertyChanges(this, &ProfileService::currentDaysLeft,
                                               &ProfileService::offlineProfileDaysLeftChanged);

    const auto code = request->errorCode();
    const auto outcome = signInOutcome(*request);
    if (outcome == SignInOutcome::Granted) {
        const auto modelUrl = request->vehicleConfigUrl();
        qCDebug(lcProfile).nospace() << "Successfully read vehicle configuration from activation service, activation mode: "
                                     << request->activationRoles() << ", model: " << modelUrl;
        setRoles(widenedRoles(request->activationRoles()));
        // Each grant starts the validity afresh from now; what was left of the old one is not
        // added.
        m_offlineExpiryTime = currentTime().addSecs(std::chrono::seconds{OfflineValidity}.count());
        // The anonymous user receives roles and validity like any other, but does not count as
        // signed in.
        m_authenticated = request->customerId() != anonymousUserId();
        emit authenticationSuccess();
        writeProfileNow();
        // A store already known to be out of reach does not signal again, so the user hears of it
        // here.
        if (m_authenticated && !m_passwordStore->isReachable())
            tellPasswordNotKept();
        if (!modelUrl.isEmpty()) {
            // The address comes from the answer, and a model is code that will run. One from
            // another host, scheme or port is logged and passed over, and the unit's own model is
            // used.
            if (isAllowedModelAddress(modelUrl)) {
                // A model that cannot be had gives way to the connected unit's own.
                loadVehicleModel(modelUrl, [this] { loadModelOfConnectedVehicle(); });
                return;
            }
            qCWarning(lcProfile, "Ignoring the vehicle model %ls named by the sign-in: not a file of the web service",
                      qUtf16Printable(modelUrl.toDisplayString()));
        }
        loadModelOfConnectedVehicle();
        return;
    }

    qCWarning(lcProfile, "Could not read vehicle configuration from activation service: %ls (%s)",
              qUtf16Printable(request->errorString()), qPrintable(keyText(code)));
    // The outcome's type is local to this source, so the member function takes it as an int and
    // casts it back.
    const auto reason = failureText(static_cast<int>(outcome), *request);
    setAuthenticationErrorString(reason);
    switch (outcome) {
    case SignInOutcome::Unreachable:
    case SignInOutcome::Unreadable:
        // The user goes on with what was stored.
        if (m_syncTimer.isActive())
            writeProfileNow();
        // Puts back what the settings hold. While its validity lasts, the read itself announces
        // authenticationSuccess; an unreachable service is otherwise told by the error string
        // alone.
        refresh();
        // No verdict on the profile, but whoever asked for the sign-in learns that it failed.
        if (outcome == SignInOutcome::Unreadable && m_emitActivationError)
            emit authenticationError(reason);
        break;
    case SignInOutcome::NotSent:
        // Our own fault, not the user's: the profile stays as it is.
        if (m_emitActivationError)
            emit authenticationError(reason);
        else
            emit authenticationSuccess();
        break;
    case SignInOutcome::Refused:
        // The refusal withdraws the validity: nothing is left to run out, so nothing
        // "expires" (the reason is the refusal, which the user is told).
        setRoles(DriverRole);
        m_authenticated = false;
        // An invalid time is stored as null, and the next read then gives the driver role whatever
        // roles the profile names.
        m_offlineExpiryTime = {};
        if (m_emitActivationError)
            emit authenticationError(reason);
        else
            emit authenticationSuccess();
        // Written at once rather than by the timer, so that a program ended right now does not
        // start with the withdrawn rights.
        writeProfileNow();
        break;
    // Granted has returned above; the case is here to keep the switch complete.
    case SignInOutcome::Granted:
        break;
    }
    loadModelOfConnectedVehicle();
}

QString ProfileService::failureText(int outcome, const SoftwareActivationServiceRequest &request) const
{
    // A failure on the way or of the answer is told by the one judge of every request.
    const auto failure = request.failure();
    switch (static_cast<SignInOutcome>(outcome)) {
    case SignInOutcome::Unreachable:
        if (failure.failed())
            return failure.text() + QLatin1Char(' ') + tr("The stored profile still applies.");
        return tr("The web service could not be reached. Please check the network connection.");
    case SignInOutcome::Unreadable:
        if (failure.failed())
            return failure.text();
        return tr("The answer of the web service could not be read.");
    case SignInOutcome::Refused:
        // The anonymous sign-in carries no profile of the user's that a refusal could be about.
        if (m_customerId.isEmpty())
            return tr("The web service refused the anonymous sign-in.");
        if (failure.failed())
            return failure.text();
        return tr("The web service refused the customer id and password.");
    case SignInOutcome::NotSent:
    // Neither has an answer to tell about. The text for an unsent request follows from its error
    // code, below the switch.
    case SignInOutcome::Granted:
        break;
    }
    // Without a customer id the user has entered no password, so the cause lies in the setting
    // behind the anonymous one, and the message names that.
    if (request.errorCode() == AbstractWebServiceRequest::BadPassword && m_customerId.isEmpty())
        return tr("The sign-in could not be made: the setting %1 is not valid.")
                .arg(QStringLiteral("WebService/AnonymousPasswordBase"));
    if (request.errorCode() == AbstractWebServiceRequest::BadFirmwareVersion)
        return tr("The sign-in could not be made: the control unit's firmware version has not been read yet.");
    return tr("The sign-in could not be made: %1").arg(request.errorString());
}

bool ProfileService::isAllowedModelAddress(const QUrl &url) const
{
    const auto host = AbstractWebServiceRequest::baseUrl();
    // Only https on the base address's own host passes, with letter case ignored. A port left out
    // counts as 443 on both sides, so an address without a port matches one with :443 but not one
    // with :8443. An empty host on our side matches nothing.
    return url.isValid() && url.scheme() == QLatin1String("https") && !host.host().isEmpty()
        && url.host().compare(host.host(), Qt::CaseInsensitive) == 0 && url.port(443) == host.port(443);
}

void ProfileService::loadModelOfConnectedVehicle()
{
    const auto client = DtsClient::get();
    if (client->deviceId().isEmpty()) {
        resetVehicleModel();
        return;
    }
    // Raises the model generation, so answers to earlier questions are dropped. It has to come
    // before the number is taken below, or this question's own answer would be dropped too.
    resetVehicleModel();
    // The downloaded provider answers from its host; only the answer to the latest question
    // is loaded.
    const auto generation = m_modelGeneration;
    VehicleConfigurationProviderService::get()->requestModelUrl(
            client->truckType(), client->structureId(), equipmentNumberOf(client), client->firmwareVersion(), this,
            [this, generation](const QUrl &url) {
                // An empty address means there is no model for this unit, and the empty model set
                // above stays.
                if (generation == m_modelGeneration && !url.isEmpty())
                    loadVehicleModel(url);
            });
}

void ProfileService::loadVehicleModel(const QUrl &url, const std::function<void()> &fallback)
{
    // Only the model of the latest load becomes current; an earlier one that arrives late
    // is dropped.
    const auto generation = ++m_modelGeneration;
    VehicleConfigurationProviderService::get()->loadVehicleModel(
            url, [this, url, generation, fallback, guard = QPointer<ProfileService>{this}](VehicleModel *model) {
                // The caller of this lambda hands the model over, so one that comes too late has
                // to be deleted here. The guard is asked first, since the generation is a member
                // of a service that may be gone.
                if (!guard || generation != m_modelGeneration) {
                    delete model;
                    return;
                }
                // A model the sign-in allowed but never stored gives way to the unit's own;
                // one that cannot be loaded at all to a model of the program.
                if (!model && fallback) {
                    // Used for a model named by the sign-in: the unit's own is tried next, and no
                    // failure is announced for this one.
                    fallback();
                    return;
                }
                if (!model) {
                    adoptStandInModel(url);
                    return;
                }
                // A downloaded model whose scripts ran away later gives way to one of the program.
                connect(VehicleConfigurationProviderService::get(), &VehicleConfigurationProviderService::vehicleModelRefused,
                        model, [this, model, url](VehicleModel *refused) {
                            // The signal reports any refused model. It matters only if it is this
                            // one and it is still in use; the connection hangs on the model and
                            // ends with it.
                            if (refused == model && refused == m_vehicleModel)
                                adoptStandInModel(url);
                        });
                adoptVehicleModel(model);
            });
}

// A downloaded model that cannot run gives way to the model built into the program for the
// connected body; where there is none, or it does not load either, to the generic model.
void ProfileService::adoptStandInModel(const QUrl &failedUrl)
{
    const auto client = DtsClient::get();
    const auto providers = VehicleConfigurationProviderService::get();
    const auto builtIn = client->deviceId().isEmpty()
                               ? QUrl{}
                               : providers->builtInModelUrl(client->truckType(), client->structureId(),
                                                            equipmentNumberOf(client), client->firmwareVersion());
    // The empty model knows nothing of the body: the generic model does better.
    const auto file = builtIn.fileName();
    // An empty address has no qrc scheme and so leads to the generic model as well. A failed model
    // that was itself built in does too, which keeps a broken one from being tried again and
    // again.
    if (builtIn.scheme() != QLatin1String("qrc") || failedUrl.scheme() == QLatin1String("qrc")
        || file == GenericModelUrl.fileName() || file == QLatin1String("EmptyModel.qml")) {
        adoptGenericModel(failedUrl);
        return;
    }
    qCWarning(lcProfile, "The vehicle model %ls could not be used; using the built-in model %ls",
              qUtf16Printable(failedUrl.toDisplayString()), qUtf16Printable(builtIn.toDisplayString()));
    // Replacing the failed model is a load like any other: a newer request or a reset overtakes
    // it, and its result is then deleted.
    const auto generation = ++m_modelGeneration;
    providers->loadVehicleModel(builtIn, [this, failedUrl, generation, guard = QPointer<ProfileService>{this}](VehicleModel *model) {
        if (!guard || generation != m_modelGeneration) {
            delete model;
            return;
        }
        if (!model) {
            adoptGenericModel(failedUrl);
            return;
        }
        adoptVehicleModel(model);
        emit vehicleModelLoadFailed(failedUrl, true);
    });
}

// Without the body's own model the generic one still knows the truck's readings, trouble
// codes and parameters, so the user can go on; the empty model is the last resort.
void ProfileService::adoptGenericModel(const QUrl &failedUrl)
{
    qCWarning(lcProfile, "The vehicle model %ls could not be loaded; using the generic model",
              qUtf16Printable(failedUrl.toDisplayString()));
    // Created directly, not through the loader's callback, so the result is there at once and
    // needs no generation check.
    VehicleModel *model = VehicleConfigurationProviderService::get()->createModel(GenericModelUrl);
    if (model)
        model->setParent(this);
    else
        model = vehicleModel();
    adoptVehicleModel(model);
    emit vehicleModelLoadFailed(failedUrl, false);
}

void ProfileService::adoptVehicleModel(VehicleModel *model)
{
    // Adopting the current model again must not delete it, and there is no change to announce.
    if (model == m_vehicleModel)
        return;
    // Deleted later, because this can run inside a signal of the old model and its users only
    // learn of the change below. The empty model is spared, as it is used again.
    if (m_vehicleModel && m_vehicleModel != m_emptyModel)
        m_vehicleModel->deleteLater();
    m_vehicleModel = model;
    emit vehicleModelChanged();
}

// The empty model stays for the service's life: it is what every reset falls back to.
void ProfileService::resetVehicleModel()
{
    // Raised before the early return: even with no model in use a load may be under way, and its
    // result must not arrive after the reset.
    ++m_modelGeneration;
    if (!m_vehicleModel || m_vehicleModel == m_emptyModel)
        return;
    m_vehicleModel->deleteLater();
    // Null as long as nobody has asked for a model; vehicleModel() then creates the empty one on
    // demand.
    m_vehicleModel = m_emptyModel;
    emit vehicleModelChanged();
}

bool ProfileService::hasVehicleModel() const
{
    return m_vehicleModel && m_vehicleModel != m_emptyModel;
}

VehicleModel *ProfileService::vehicleModel()
{
    if (m_vehicleModel)
        return m_vehicleModel;
    // Created at the first call without a model and kept apart from m_vehicleModel, so
    // hasVehicleModel() still says no. With no provider, or when the creation fails, the result is
    // null and the next call tries again.
    if (!m_emptyModel) {
        if (const auto provider = VehicleConfigurationProviderService::get()) {
            m_emptyModel = provider->createModel(QUrl{QStringLiteral("qrc:/config/structures/EmptyModel.qml")});
            if (m_emptyModel)
                m_emptyModel->setParent(this);
        }
    }
    return m_emptyModel;
}

void ProfileService::identify()
{
    const auto client = DtsClient::get();
    const auto equipmentNumber = equipmentNumberOf(client);
    const auto bodyType = client->bodyType();

    // The first check that fails decides the outcome, and the equipment number comes first. A unit
    // still carrying the default number counts as having none.
    if (equipmentNumber.isEmpty() || equipmentNumber == DtsClient::defaultEquipmentId()) {
        qCWarning(lcProfile, "Equipment number missing, requesting identication");
        emit identificationFailure(EquipmentNumberMissing);
        return;
    }
    // A known body type completes the identification. A unit that speaks the Orvo2 protocol passes
    // without one.
    if (bodyType != Protocol::BodyType::NoBody
        || client->diagnosticsProtocol() == Protocol::DiagnosticsProtocol::Orvo2) {
        emit identificationSuccess();
        return;
    }
    const auto parameters = VehicleParameterService::get();
    // Tells two causes apart: a body type that was requested but still reads as none means that
    // writing it has failed, otherwise none was ever chosen. Without the parameter service the
    // second is assumed.
    const auto requested = parameters ? parameters->requestedBodyType() : Protocol::BodyType::NoBody;
    if (requested != Protocol::BodyType::NoBody) {
        qCWarning(lcProfile, "Body type missing, and writing body type %s has failed", qPrintable(keyText(requested)));
        emit identificationFailure(InitialParametrizationFailed);
        return;
    }
    qCWarning(lcProfile, "Body type missing, requesting identication");
    emit identificationFailure(BodyTypeMissing);
}

void ProfileService::logout()
{
    cancelSignIn();
    setAuthenticationErrorString({});
    {
        // The watchers send their signals at the closing brace, after the write, so receivers find
        // the signed-out state complete and stored. A changed id or name then also drops the
        // vehicle model through resetAuthentification.
        const auto authenticated = watchPropertyChanges(this, &ProfileService::isAuthenticated,
                                                        &ProfileService::isAuthenticatedChanged);
        const auto name = watchPropertyChanges(this, &ProfileService::customerName, &ProfileService::customerNameChanged);
        const auto id = watchPropertyChanges(this, &ProfileService::customerId, &ProfileService::customerIdChanged);
        const auto password = watchPropertyChanges(this, &ProfileService::password, &ProfileService::passwordChanged);
        m_authenticated = false;
        m_customerName.clear();
        m_customerId.clear();
        m_password.clear();
        // The emptied password counts as known, so a late answer of the secret store does not
        // bring the old one back.
        m_passwordKnown = true;
        setRoles(DriverRole);
        writeProfileNow();
    }
}

QString ProfileService::generatePassword(int length)
{
    static const QString letters = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ012345678");
    static const QString symbols = QStringLiteral(".,!?'@-/+#$%");
    // Two symbols at two distinct places need two places.
    if (length < 2) {
        qCWarning(lcProfile, "Cannot generate a password of %d characters; it needs at least 2", length);
        return {};
    }
    // Draws from the operating system's random source rather than from a seeded sequence that
    // could be repeated.
    auto random = QRandomGenerator::system();
    QString password;
    password.reserve(length);
    // Fills every place with a letter or digit first; two of them are then replaced by symbols, so
    // the length stays as asked.
    for (int i = 0; i < length; ++i)
        password.append(letters.at(static_cast<int>(random->bounded(static_cast<quint32>(letters.size())))));

    // bounded() leaves out its limit: for 8 characters this gives 0 to 6, so the last place keeps
    // its letter or digit. For 2 characters it gives 0, and the second symbol takes place 1.
    const auto first = static_cast<int>(random->bounded(static_cast<quint32>(length - 1)));
    int second = 1;
    if (length > 2) {
        // Draws from one place fewer and steps over the first, so the two differ without a second
        // draw. For 8 characters it gives 0 to 5: with first at 3, a drawn 2 stays 2, while 3
        // becomes 4 and 5 becomes 6.
        second = static_cast<int>(random->bounded(static_cast<quint32>(length - 2)));
        if (second >= first)
            ++second;
    }
    password[first] = symbols.at(static_cast<int>(random->bounded(static_cast<quint32>(symbols.size()))));
    password[second] = symbols.at(static_cast<int>(random->bounded(static_cast<quint32>(symbols.size()))));
    return password;
}

void ProfileService::acceptPrivacyStatement()
{
    // The date of the first acceptance stands; accepting again does not move it.
    if (m_privacyStatementAcceptanceDate.isValid())
        return;
    qCInfo(lcProfile, "accepting privacy statement");
    const auto watcher = watchPropertyChanges(this, &ProfileService::privacyStatementAccepted,
                                              &ProfileService::privacyStatementAcceptedChanged);
    // Taken in UTC, so the stored time does not depend on the computer's time zone. The signal
    // sent by the watcher starts the write.
    m_privacyStatementAcceptanceDate = QDateTime::currentDateTimeUtc();
}

ProfileService::ExpiryStatus ProfileService::bluetoothAdviceStatus() const
{
    return bluetoothAdviceStatus(currentTime());
}

ProfileService::ExpiryStatus ProfileService::bluetoothAdviceStatus(const QDateTime &now) const
{
    // Without a stored date the 0 lies in the past, so the advice is due from the start. Due is
    // expressed as ExpiryError, postponed as ExpiryNone.
    const auto due = QSettings{}.value(BluetoothAdviceKey, 0).toLongLong();
    return now.toSecsSinceEpoch() < due ? ExpiryNone : ExpiryError;
}

int ProfileService::offlineProfileDaysLeft() const
{
    return offlineProfileDaysLeft(currentTime());
}

std::chrono::seconds ProfileService::offlineProfileExpiryDuration() const
{
    return offlineProfileExpiryDuration(currentTime());
}

void ProfileService::postponeBluetoothAdvice()
{
    postponeBluetoothAdvice(currentTime());
}

void ProfileService::postponeBluetoothAdvice(const QDateTime &now)
{
    const auto before = bluetoothAdviceStatus(now);
    // Counted in calendar days and due at local midnight: postponed on 1 March at 15:00, the
    // advice comes back on 31 March at 00:00.
    const QDateTime due{now.toLocalTime().date().addDays(BluetoothAdvicePause), QTime{0, 0}};
    QSettings settings;
    settings.setValue(BluetoothAdviceKey, due.toSecsSinceEpoch());
    settings.sync();
    restrictToOwner(settings.fileName());
    // Compared for the same moment as before the write, so only the new date can make the
    // difference. Postponing twice on one day sends no second signal.
    if (bluetoothAdviceStatus(now) != before)
        emit bluetoothAdviceStatusChanged();
}

ProfileService::ExpiryStatus ProfileService::expiryStatusFromRemainingDays(int days)
{
    // With the limits below, 8 days or more give no status, 7 down to 1 a warning, and 0 or fewer
    // an error.
    if (days > minimumDaysForExpiryStatus(ExpiryWarning))
        return ExpiryNone;
    if (days <= minimumDaysForExpiryStatus(ExpiryError))
        return ExpiryError;
    return ExpiryWarning;
}

int ProfileService::minimumDaysForExpiryStatus(ExpiryStatus status)
{
    // Gives the lower limit of each status in days; expiryStatusFromRemainingDays takes its two
    // borders from here, so a change shifts the statuses as well.
    switch (status) {
    case ExpiryNone:
        return 14;
    case ExpiryWarning:
        return 7;
    case ExpiryError:
        break;
    }
    return 0;
}

std::chrono::seconds ProfileService::offlineProfileExpiryDuration(const QDateTime &now) const
{
    // No validity is reported as zero, not as a negative time, and so as 0 days left. A time that
    // has passed does give a negative duration.
    if (!m_offlineExpiryTime.isValid())
        return std::chrono::seconds{0};
    return std::chrono::seconds{now.secsTo(m_offlineExpiryTime)};
}

int ProfileService::offlineProfileDaysLeft(const QDateTime &now) const
{
    auto seconds = offlineProfileExpiryDuration(now).count();
    if (m_offlineExpiryTime.isValid()) {
        const bool nowInSummer = now.isDaylightTime();
        // A change to or from summer time makes the span an hour longer or shorter than its
        // calendar days. From noon on 1 October to noon on 1 November, with the clocks set back in
        // between, it is 31 days and 1 hour: rounded up that would be 32, and less 3600 s it is
        // 31.
        if (nowInSummer != m_offlineExpiryTime.isDaylightTime())
            seconds += nowInSummer ? -3600 : 3600;
    }
    return ceilDays(seconds);
}

void ProfileService::checkOfflineProfileExpiryStatus()
{
    // Only a validity a sign-in granted runs out; a profile without one (never signed in,
    // or refused) has nothing that could expire, and its lowest rights say the rest.
    const auto status = m_authenticated || !m_offlineExpiryTime.isValid()
                                ? ExpiryNone
                                : expiryStatusFromRemainingDays(ceilDays(offlineProfileExpiryDuration().count()));
    // The hourly timer and each save come through here, so without this test the user would be
    // warned again each time.
    if (status == m_offlineProfileExpiryStatus)
        return;
    m_offlineProfileExpiryStatus = status;
    emit offlineProfileExpiryStatusChanged();
    // A return to ExpiryNone sends the general signal only; the warning and the expiry have one of
    // their own in addition.
    if (status == ExpiryWarning)
        emit profileWarning();
    else if (status == ExpiryError)
        emit profileExpired();
}

void ProfileService::enforceOfflineProfileExpiryStatus(ExpiryStatus status, int daysUntilExpiry)
{
    const auto developer = ValkornMobile::DeveloperService::get();
    if (!developer || !developer->developerModeEnabled()) {
        qCWarning(lcProfile, "Cannot change expiry status: Developer modus not enabled.");
        return;
    }
    // The status asked for has to be the one that the number of days leads to; a pair that does
    // not fit changes nothing.
    const auto expected = expiryStatusFromRemainingDuration(Days{daysUntilExpiry});
    if (SOFT_ASSERT_COMPARE_TEXT(lcProfile, status, ==, expected,
                                 "status == expiryStatusFromRemainingDuration(durationUntilExpiry)"))
        return;

    const auto authenticated = watchPropertyChanges(this, &ProfileService::isAuthenticated,
                                                    &ProfileService::isAuthenticatedChanged);
    const auto daysLeft = watchPropertyChanges(this, &ProfileService::currentDaysLeft,
                                               &ProfileService::offlineProfileDaysLeftChanged);
    // A signed-in profile reports no expiry, so the sign-in has to go for the new date to show in
    // the check below.
    m_authenticated = false;
    // Widened to 64 bits before the multiplication, as an int would overflow beyond 24855 days.
    m_offlineExpiryTime = currentTime().addSecs(qint64{daysUntilExpiry} * SecondsPerDay);
    checkOfflineProfileExpiryStatus();
}

QJSValue ProfileService::hasRolesFunction()
{
    const auto engine = ValkornMobile::qmlEngine(this);
    if (!engine)
        return {};
    // The function belongs to the engine that made it. The same engine gets the kept one, another
    // engine a new one.
    if (m_hasRolesEngine == engine)
        return m_hasRoles;

    m_hasRolesEngine = engine;
    // Cleared after the engine has been noted: if the creation fails, later calls with this engine
    // return the undefined value without trying and logging again.
    m_hasRoles = QJSValue{};
    // The inner function reads the roles at each call, so a kept function follows their changes.
    // All bits asked for must be there: with roles 7, asking for 4 gives true and asking for 8
    // gives false.
    auto factory = engine->evaluate(QStringLiteral("profileService => (roles => (profileService.roles & roles) === roles)"));
    if (factory.isError()) {
        qCCritical(lcProfile, "Could not create hasRoles() factory: %ls", qUtf16Printable(factory.toString()));
        return {};
    }
    // Set before the object is wrapped, because an engine may take ownership of an object without
    // a parent and delete it when it collects garbage.
    QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
    const auto function = factory.call({engine->newQObject(this)});
    if (function.isError()) {
        qCCritical(lcProfile, "Could not create hasRoles() function: %ls", qUtf16Printable(function.toString()));
        return {};
    }
    m_hasRoles = function;
    return m_hasRoles;
}

} // namespace OrvoControl
