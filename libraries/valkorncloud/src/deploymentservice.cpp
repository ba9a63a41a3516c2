#include "deploymentservice_p.h"

#include "blobstorage.h"
#include "httpsupport.h"
#include "jsonparsing.h"
#include "requestfailure.h"
#include "softassert.h"
#include "toldwarnings.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkReply>
#include <QSettings>

namespace ValkornCloud {

Q_LOGGING_CATEGORY(lcDeployment, "valkorn.cloud.deployment")

namespace {

constexpr auto ReleasesContainer = "releases";
// The maker's web site; replaceable through the setting "Cloud/WebSite".
constexpr auto DefaultWebSite = "https://www.valkorn.com/";

// Asked by the program on its own; the window offers a newer version only once one is known.
const ValkornMobile::WebRequest &UpdateCheck = ValkornMobile::WebRequest::declare(
        {"update check", "ValkornCloud::DeploymentService",
         QT_TRANSLATE_NOOP("ValkornCloud::DeploymentService", "The check for a newer version of the program failed."),
         ValkornMobile::RequestFailure::NoCredentials, ValkornMobile::WebRequest::Log});

bool sharesGroup(const QStringList &groups, const QStringList &releaseGroups)
{
    return std::any_of(groups.cbegin(), groups.cend(),
                       [&releaseGroups](const QString &group) { return releaseGroups.contains(group, Qt::CaseInsensitive); });
}

} // namespace

DeploymentService::DeploymentService(QObject *parent)
    : QObject{parent}
    , d{Private::create(this)}
{
    qRegisterMetaType<VersionInfo>();
    qRegisterMetaType<QList<VersionInfo>>();

    connect(this, &DeploymentService::isAvailableChanged, this, &DeploymentService::hasCrashReportsChanged);
    connect(this, &DeploymentService::isAvailableChanged, this, &DeploymentService::hasUpdateInformationChanged);
}

// The private part stays: the crash handler in it must outlive the service.
DeploymentService::~DeploymentService() = default;

bool DeploymentService::initialize(const QString &applicationId)
{
    if (SOFT_ASSERT(lcDeployment, d->applicationId.isEmpty()))
        return true;
    if (SOFT_ASSERT(lcDeployment, !applicationId.isEmpty()))
        return false;

    d->applicationId = applicationId;

    const auto crashDir = Private::crashDir();
    if (!crashDir.exists())
        crashDir.mkpath(QStringLiteral("."));
    const QFileInfo crashDirInfo{crashDir.path()};
    if (!crashDirInfo.isDir() || !crashDirInfo.isWritable())
        qCWarning(lcDeployment, "Crash dump directory doesn't seem writable: %ls", qUtf16Printable(crashDir.path()));

    emit isAvailableChanged();
    return true;
}

bool DeploymentService::isAvailable() const
{
    return !d->applicationId.isEmpty();
}

bool DeploymentService::hasUpdateInformation() const
{
    return isAvailable();
}

bool DeploymentService::hasCrashReports() const
{
    return isAvailable();
}

QList<VersionInfo> DeploymentService::newVersions() const
{
    if (SOFT_ASSERT(lcDeployment, hasUpdateInformation()))
        return {};
    return d->newVersions;
}

VersionInfo DeploymentService::latestVersion() const
{
    return d->latestVersion;
}

QStringList DeploymentService::releaseGroups() const
{
    return d->releaseGroups;
}

void DeploymentService::setReleaseGroups(const QStringList &releaseGroups)
{
    if (d->releaseGroups == releaseGroups)
        return;
    d->releaseGroups = releaseGroups;
    emit releaseGroupsChanged(d->releaseGroups);
}

QUrl DeploymentService::installUrl() const
{
    // Opened with the desktop's handler: nothing but a secure web address.
    if (!d->newVersions.isEmpty()) {
        const auto url = d->newVersions.first().url();
        if (url.isValid() && url.scheme() == QLatin1String{"https"} && !url.host().isEmpty())
            return url;
    }
    return QSettings{}.value(QStringLiteral("Cloud/WebSite"), QUrl{QLatin1String{DefaultWebSite}}).toUrl();
}

void DeploymentService::findNewVersions()
{
    if (SOFT_ASSERT(lcDeployment, hasUpdateInformation()))
        return;

    if (!d->newVersions.isEmpty()) {
        d->newVersions.clear();
        emit newVersionsChanged(d->newVersions);
    }

    Azure::BlobStorageRequest request{QLatin1String{ReleasesContainer}, d->applicationId + QStringLiteral(".json")};
    request.setCachePolicy(Azure::BlobStorageRequest::AlwaysNetwork);
    request.setKind(UpdateCheck);
    qCInfo(lcDeployment, "Retrieving update information from %ls", qUtf16Printable(request.blobName()));
    Azure::BlobStorage::shared()->get(request, [this](QIODevice *device, QString errorText) {
        handleReleaseFile(device, errorText);
    });
}

void DeploymentService::handleReleaseFile(QIODevice *device, const QString &errorText)
{
    // Checked again at every change of the network's state: the same failure is told once.
    const auto told = QStringLiteral("update information");
    if (!device) {
        ValkornMobile::ToldWarnings::tell(lcDeployment(), told, QStringLiteral("Could not retrieve update information: ") + errorText);
        return;
    }
    ValkornMobile::ToldWarnings::forget(told);

    const auto content = device->read(MaximumReplySize + 1);
    if (content.size() > MaximumReplySize) {
        qCWarning(lcDeployment, "Could not parse update information: larger than %lld bytes", MaximumReplySize);
        return;
    }
    QJsonParseError error;
    const auto document = ValkornMobile::parseJson(content, &error);
    if (error.error != QJsonParseError::NoError || !document.isArray()) {
        const auto why = error.error != QJsonParseError::NoError ? error.errorString() : QStringLiteral("not a list of versions");
        if (const auto reply = qobject_cast<const QNetworkReply *>(device))
            ValkornMobile::RequestFailure::malformed(reply, why).log(lcDeployment());
        qCWarning(lcDeployment, "Could not parse update information: %ls", qUtf16Printable(why));
        return;
    }

    const auto runningVersion = QVersionNumber::fromString(QCoreApplication::applicationVersion());
    // The latest version is that of the current release groups: after a change of groups,
    // a version of a group left behind is no longer offered.
    QList<VersionInfo> newVersions;
    VersionInfo latestVersion;
    for (const auto &entry : document.array()) {
        if (!entry.isObject())
            continue;
        const VersionInfo version{entry.toObject()};
        if (!sharesGroup(version.groups(), d->releaseGroups))
            continue;
        if (version.version() > runningVersion)
            newVersions.append(version);
        if (version.version() > latestVersion.version())
            latestVersion = version;
    }

    // Listeners of the latest version read the new versions: those come first.
    if (newVersions != d->newVersions) {
        d->newVersions = newVersions;
        emit newVersionsChanged(d->newVersions);
    }
    if (latestVersion != d->latestVersion) {
        d->latestVersion = latestVersion;
        emit latestVersionChanged(d->latestVersion);
    }
}

// A write through a null pointer, as a real fault would make one. The pointer is read
// through a volatile so that the optimiser cannot see it is null and put something else
// (a trap) in place of the write; the undefined-behaviour checker, which would end the
// process before the crash handler sees anything, is off for this one function.
__attribute__((no_sanitize("null"))) void DeploymentService::triggerCrash() const
{
    volatile int *volatile target = nullptr;
    *target = 0;
}

} // namespace ValkornCloud
