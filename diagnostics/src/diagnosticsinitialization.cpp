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
#include "qmlhelpers.h"

#include <QMetaEnum>
#include <QQmlEngine>
#include <QSet>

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
    deployment->setReleaseGroups(
            releaseGroupsForRoles(deployment->releaseGroups(), int(profile->roles()), profile->customerId()));
}

void registerTypes()
{
    qmlRegisterSingletonType<DataUpdateService>(Uri, 1, 0, "DataUpdateService",
                                                ValkornMobile::registerSingleton<DataUpdateService>);
    qmlRegisterUncreatableMetaObject(ScreenId::staticMetaObject, Uri, 1, 0, "ScreenId",
                                     QStringLiteral("This type only provides enum values"));
    qmlRegisterUncreatableType<ScreenNavigator>(Uri, 1, 0, "Navigator", QStringLiteral("Use as attached property"));
    ValkornMobile::AbstractScreenNavigator::registerImplementation<ScreenNavigator>();
    qmlRegisterType<DataUpdateHistory>(Uri, 1, 0, "DataUpdateHistory");
    qmlRegisterType<IssueModel>(Uri, 1, 0, "IssueModel");
    qmlRegisterType<FilteredIssueModel>(Uri, 1, 0, "FilteredIssueModel");
    qmlRegisterType<LimitedList>(Uri, 1, 0, "LimitedList");
    qmlRegisterType<IssueSensorModel>(Uri, 1, 0, "IssueSensorModel");
    qmlRegisterType<ManualTestModel>(Uri, 1, 0, "ManualTestModel");
    qmlRegisterType<SuggestionsModel>(Uri, 1, 0, "SuggestionsModel");
    qmlRegisterType<PartnerModel>(Uri, 1, 0, "PartnerModel");
    qmlRegisterType<NearbyPartnerModel>(Uri, 1, 0, "NearbyPartnerModel");
    qmlRegisterSingletonType<PartnerLinks>(Uri, 1, 0, "PartnerLinks",
                                           [](QQmlEngine *, QJSEngine *) -> QObject * { return new PartnerLinks; });
    qRegisterMetaType<ManualTestResult>();
    QMetaType::registerEqualsComparator<ManualTestResult>();
}

} // namespace

QStringList releaseGroupsForRoles(const QStringList &current, int roles, const QString &customerId)
{
    auto groups = QSet<QString>{current.cbegin(), current.cend()};
    for (const auto &legacy : LegacyGroups)
        groups.remove(legacy);

    const auto roleEnum = QMetaEnum::fromType<OrvoControl::ProfileService::Role>();
    for (int i = 0; i < roleEnum.keyCount(); ++i)
        groups.remove(groupName(roleEnum.key(i)));
    for (int i = 0; i < roleEnum.keyCount(); ++i) {
        if (roles & roleEnum.value(i))
            groups.insert(groupName(roleEnum.key(i)));
    }

    if (roles & OrvoControl::ProfileService::ValkornRole) {
        groups.insert(QStringLiteral("VALKORN-Montage"));
        groups.insert(QStringLiteral("VALKORN-Service"));
        if (customerId.startsWith(AlphaTestCustomerPrefix, Qt::CaseSensitive))
            groups.insert(QStringLiteral("VALKORN Alpha Test Diagnose"));
    }
    return {groups.cbegin(), groups.cend()};
}

bool initialize(QString appId, QQmlEngine *engine)
{
    static bool initialized = false;
    if (initialized)
        return true;

    if (!OrvoControl::initialize(appId, engine))
        return false;

    qInitResources_diagnostics();
    qInitResources_diagnosticsassets();
    qInitResources_diagnostics_pictures();
    registerTypes();
    ValkornMobile::registerQmlDir(QStringLiteral(":/imports/Valkorn/Diagnostics/qml/"), Uri, 1, 0);
    qmlProtectModule(Uri, 1);

    if (const auto profile = OrvoControl::ProfileService::get()) {
        QObject::connect(profile, &OrvoControl::ProfileService::rolesChanged, ValkornCloud::DeploymentService::get(),
                [] { updateReleaseGroupsFromRoles(); });
    }
    updateReleaseGroupsFromRoles();

    initialized = true;
    return true;
}

} // namespace Diagnostics
