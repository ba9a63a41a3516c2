#pragma once

#include "crashhandler.h"
#include "deploymentservice.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>

#include <memory>
#include <string>

namespace ValkornCloud {

Q_DECLARE_LOGGING_CATEGORY(lcDeployment)

// The service's state and its crash reporting. Everything the crash sequence needs is
// prepared here in advance, so that nothing is computed or allocated when it runs.
class DeploymentService::Private
{
public:
    struct AppInfo
    {
        QString packageName;
        int versionCode = 0;
        QString versionName;
        QString platformId;
        QString platformVersion;
        QString platformBuild;
        QString vendorName;
        QString modelName;
        QString deviceId;

        // The description file; dated now.
        QByteArray toByteArray() const;
    };

    enum UploadPriority {
        Mandatory = 0,
        Optional = 1,
    };

    using Substitutions = QList<QPair<QByteArray, QByteArray>>;

    // Installs the crash handler; the result is never released.
    static Private *create(DeploymentService *q);

    static QDir crashDir();

    void writeCrashReport(bool dumpWritten);
    void writeMetaFile() const;
    void writeLogFile(int bufferIndex) const;
    void writeQmlTrace() const;

    bool uploadCrashDump(const QFileInfo &dumpFile) const;
    bool uploadFile(UploadPriority priority, const QString &fileName, const Substitutions &substitutions) const;
    QString blobName(const QString &fileName) const;

    std::string makeCrashFileName(const char *extension) const;
    virtual std::string nextMiniDumpFileName() const = 0;

    AppInfo makeAppInfo() const;
    virtual void fillAppInfo(AppInfo &appInfo) const;

    DeploymentService *q;
    QString applicationId;
    QStringList releaseGroups{QStringLiteral("public")};
    QList<VersionInfo> newVersions;
    VersionInfo latestVersion;

    QByteArray metaData;
    std::string logFileName;
    std::string metaFileName;
    std::string qmlTraceFileName;
    // The only thread in which the crash sequence may ask the QML engine for its stack.
    Qt::HANDLE guiThread = nullptr;

protected:
    explicit Private(DeploymentService *q);
    virtual ~Private() = default;
};

class DeploymentService::PlatformData
{
public:
    explicit PlatformData(void *context);

    static bool onException(const char *dumpPath, void *context, bool succeeded);

    std::unique_ptr<Detail::CrashHandler> eh;
};

class DeploymentService::PlatformPrivate : public PlatformData, public Private
{
public:
    explicit PlatformPrivate(DeploymentService *q);

    std::string nextMiniDumpFileName() const override;
};

} // namespace ValkornCloud
