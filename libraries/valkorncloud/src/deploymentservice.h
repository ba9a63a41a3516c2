#pragma once

#include "service.h"
#include "valkorncloud_global.h"
#include "versioninfo.h"

#include <QList>
#include <QObject>
#include <QStringList>
#include <QUrl>

namespace ValkornCloud {

// Knows the application it serves: checks the release file of the cloud storage for
// versions of the user's release groups that are newer than the running program, and
// owns the crash handler and the upload of crash reports left by an earlier run.
// Lives in the GUI thread; the crash handler it installs outlives it.
class VALKORNCLOUD_EXPORT DeploymentService : public QObject, public ValkornMobile::Service<DeploymentService>
{
    Q_OBJECT
    Q_PROPERTY(bool isAvailable READ isAvailable NOTIFY isAvailableChanged)
    Q_PROPERTY(bool hasUpdateInformation READ hasUpdateInformation NOTIFY hasUpdateInformationChanged)
    Q_PROPERTY(bool hasCrashReports READ hasCrashReports NOTIFY hasCrashReportsChanged)
    Q_PROPERTY(QList<ValkornCloud::VersionInfo> newVersions READ newVersions NOTIFY newVersionsChanged)
    Q_PROPERTY(ValkornCloud::VersionInfo latestVersion READ latestVersion NOTIFY latestVersionChanged)
    Q_PROPERTY(QStringList releaseGroups READ releaseGroups WRITE setReleaseGroups NOTIFY releaseGroupsChanged)

public:
    class Private;
    class PlatformData;
    class PlatformPrivate;

    explicit DeploymentService(QObject *parent = nullptr);
    ~DeploymentService() override;

    // Once per process; names the release file and the crash blobs.
    bool initialize(const QString &applicationId);

    bool isAvailable() const;
    bool hasUpdateInformation() const;
    bool hasCrashReports() const;

    QList<VersionInfo> newVersions() const;
    VersionInfo latestVersion() const;

    QStringList releaseGroups() const;
    void setReleaseGroups(const QStringList &releaseGroups);

    // The address of the first new version when it is https, else the maker's web site.
    Q_INVOKABLE QUrl installUrl() const;

    // Uploads every crash dump of the crash folder with its side files.
    void uploadCrashDumps() const;

public slots:
    void findNewVersions();
    // Makes the process fail with a write through a null pointer; for testing the crash chain.
    void triggerCrash() const;

signals:
    void isAvailableChanged();
    void hasUpdateInformationChanged();
    void hasCrashReportsChanged();
    void newVersionsChanged(const QList<ValkornCloud::VersionInfo> &newVersions);
    void latestVersionChanged(const ValkornCloud::VersionInfo &latestVersion);
    void releaseGroupsChanged(const QStringList &releaseGroups);

private:
    void handleReleaseFile(QIODevice *device, const QString &errorText);

    Private *const d;
};

} // namespace ValkornCloud
