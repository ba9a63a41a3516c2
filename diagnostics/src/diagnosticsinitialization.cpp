/*
 * Sets up the diagnostics module once per process: the base library first, then the resources, the
 * QML types and the link between the user's roles and the release groups. The groups are worked
 * out at start-up and again whenever the profile's roles change, by a function that depends on its
 * arguments alone. Groups that stem from neither a role nor the legacy list pass through
 * unchanged.
 */
#include "diagnosticsinitialization.h"

#include "dataupdatehistory.h"
#include "dataupdateservice.h"
#include "filteredissuemodel.h"
#include "issuemodel.h"
#include "issuesensormodel.h"
#include "limitedlist.h"
#include "manualtestmodel.h"
#include "nearbypartnermodel.h"
#include "partnerlinks.h"
#include "partnermodel.h"
#include "suggestionsmodel.h"
#include "screenid.h"
#include "screennavigator.h"

#include "deploymentservice.h"
#include "orvocontrol.h"
#include "profileservice.h"
#include "qmlregistry.h"

#include <QMetaEnum>
#include <QQmlEngine>
#include <QSet>

// Declared outside the namespace because Qt's resource compiler defines these functions at global
// scope. Calling them by name keeps the resources in the program when the module is linked as a
// static library.
int qInitResources_diagnostics();
int qInitResources_diagnosticsassets();
int qInitResources_diagnostics_pictures();

namespace Diagnostics {

namespace {

constexpr auto Uri = "Valkorn.Diagnostics";

const QStringList LegacyGroups{QStringLiteral("VALKORN Alpha Test Diagnose"), QStringLiteral("VALKORN-Montage"),
                               QStringLiteral("VALKORN-Service")};
// Staff whose customer id starts so try the alpha releases.
const auto AlphaTestCustomerPrefix = QStringLiteral("dwex");

// Turns an enum key into a group name: "ValkornRole" gives "Valkorn", and a key without the suffix
// stays whole.
QString groupName(const char *roleKey)
{
    auto name = QString::fromLatin1(roleKey);
    if (name.endsWith(QLatin1String("Role")))
        name.chop(4);
    return name;
}

void updateReleaseGroupsFromRoles()
{
    const auto deployment = ValkornCloud::DeploymentService::get();
    const auto profile = OrvoControl::ProfileService::get();
    if (!deployment || !profile)
        return;
    // The groups now set are the input, so those given by other means survive the update.
    deployment->setReleaseGroups(
            releaseGroupsForRoles(deployment->releaseGroups(), int(profile->roles()), profile->customerId()));
}

void registerTypes()
{
    using namespace ValkornMobile::QmlRegistry;
    using ValkornMobile::Confinement;
    // The program's screens and their models: nothing here is for a confined document.
    constexpr auto Refused = Confinement::Refused;
    registerService<DataUpdateService>(Uri, "DataUpdateService", Refused);
    registerUncreatableMetaObject(ScreenId::staticMetaObject, Uri, "ScreenId",
                                  QStringLiteral("This type only provides enum values"), Refused);
    registerUncreatableType<ScreenNavigator>(Uri, "Navigator", QStringLiteral("Use as attached property"), Refused);
    ValkornMobile::AbstractScreenNavigator::registerImplementation<ScreenNavigator>();
    registerType<DataUpdateHistory>(Uri, "DataUpdateHistory", Refused);
    registerType<IssueModel>(Uri, "IssueModel", Refused);
    registerType<FilteredIssueModel>(Uri, "FilteredIssueModel", Refused);
    registerType<LimitedList>(Uri, "LimitedList", Refused);
    registerType<IssueSensorModel>(Uri, "IssueSensorModel", Refused);
    registerType<ManualTestModel>(Uri, "ManualTestModel", Refused);
    registerType<SuggestionsModel>(Uri, "SuggestionsModel", Refused);
    registerType<PartnerModel>(Uri, "PartnerModel", Refused);
    registerType<NearbyPartnerModel>(Uri, "NearbyPartnerModel", Refused);
    registerSingleton<PartnerLinks>(
            Uri, "PartnerLinks", [](QQmlEngine *, QJSEngine *) -> QObject * { return new PartnerLinks; }, Refused);
    qRegisterMetaType<ManualTestResult>();
    // Lets two QVariants that hold results compare by value.
    QMetaType::registerEqualsComparator<ManualTestResult>();
}

} // namespace

// Clears every group that a role could have given, then adds those of the present roles, so a role
// taken away also takes its group along. With "Beta" and "Valkorn" set and roles 0, only "Beta" is
// left. The set drops duplicates, and the order of the result is unspecified.
QStringList releaseGroupsForRoles(const QStringList &current, int roles, const QString &customerId)
{
    auto groups = QSet<QString>{current.cbegin(), current.cend()};
    for (const auto &legacy : LegacyGroups)
        groups.remove(legacy);

    const auto roleEnum = QMetaEnum::fromType<OrvoControl::ProfileService::Role>();
    for (int i = 0; i < roleEnum.keyCount(); ++i)
        groups.remove(groupName(roleEnum.key(i)));
    for (int i = 0; i < roleEnum.keyCount(); ++i) {
        // An enum value of 0 never matches, so a key for "no role" adds no group.
        if (roles & roleEnum.value(i))
            groups.insert(groupName(roleEnum.key(i)));
    }

    if (roles & OrvoControl::ProfileService::ValkornRole) {
        groups.insert(QStringLiteral("VALKORN-Montage"));
        groups.insert(QStringLiteral("VALKORN-Service"));
        // Case counts: "dwex12" matches, "DWEX12" does not.
        if (customerId.startsWith(AlphaTestCustomerPrefix, Qt::CaseSensitive))
            groups.insert(QStringLiteral("VALKORN Alpha Test Diagnose"));
    }
    return {groups.cbegin(), groups.cend()};
}

bool initialize(QString appId, QQmlEngine *engine)
{
    // Set only at the very end, so a call after a failed one tries again; after a success, further
    // calls return at once.
    static bool initialized = false;
    if (initialized)
        return true;

    if (!OrvoControl::initialize(appId, engine))
        return false;

    // The resources come before registerQmlDir(), which is given a path inside them.
    qInitResources_diagnostics();
    qInitResources_diagnosticsassets();
    qInitResources_diagnostics_pictures();
    registerTypes();
    ValkornMobile::QmlRegistry::registerQmlDir(QStringLiteral(":/imports/Valkorn/Diagnostics/qml/"), Uri, 1, 0);
    // Has to follow all registrations: a protected module takes no further types.
    qmlProtectModule(Uri, 1);

    if (const auto profile = OrvoControl::ProfileService::get()) {
        QObject::connect(profile, &OrvoControl::ProfileService::rolesChanged, ValkornCloud::DeploymentService::get(),
                [] { updateReleaseGroupsFromRoles(); });
    }
    // Roles may be known before the connection exists, so they are applied once without waiting
    // for a change.
    updateReleaseGroupsFromRoles();

    initialized = true;
    return true;
}

} // namespace Diagnostics
