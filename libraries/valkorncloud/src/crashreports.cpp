// The crash side of the deployment service: the files written at a crash and their upload
// at the next start.
#include "deploymentservice_p.h"

#include "blobstorage.h"
#include "crashlog.h"
#include "globalaccessors.h"
#include "platformservice.h"
#include "requestfailure.h"
#include "signalsafewriter.h"
#include "softassert.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDateTime>
#include <QDirIterator>
#include <QQmlEngine>
#include <QSysInfo>
#include <QThread>

#include <private/qv4engine_p.h>
#include <private/qv4stackframe_p.h>

#include <fcntl.h>
#include <unistd.h>

namespace ValkornCloud {

namespace {

constexpr auto CrashesContainer = "crashes";

// Sent by the program on its own at a start; a report that fails is sent at the next.
const ValkornMobile::WebRequest &CrashReport = ValkornMobile::WebRequest::declare(
        {"crash report", "ValkornCloud::DeploymentService",
         QT_TRANSLATE_NOOP("ValkornCloud::DeploymentService", "The report of the program's last crash could not be sent."),
         ValkornMobile::RequestFailure::NoCredentials, ValkornMobile::WebRequest::Log});

// Creates the file when absent, without truncating it, readable by the user only; a file
// that cannot be opened is skipped.
void writeCrashFile(const std::string &fileName, const char *data, std::size_t size)
{
    // makeCrashFileName gives an empty name when the dump path was unusable; that part of the
    // report is then left out.
    if (fileName.empty())
        return;
    const auto fd = ::open(fileName.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    const auto written = ::write(fd, data, size);
    Q_UNUSED(written)
    ::close(fd);
}

} // namespace

DeploymentService::Private::Private(DeploymentService *q)
    : q{q}
{}

// Building the PlatformPrivate also installs the crash handler, through its PlatformData base, so
// crashes are caught from here on and not only after initialize().
DeploymentService::Private *DeploymentService::Private::create(DeploymentService *q)
{
    return new PlatformPrivate{q};
}

// The crash handler writes into this folder and uploadCrashDumps() searches it, so both must go on
// taking it from here.
QDir DeploymentService::Private::crashDir()
{
    return QDir{ValkornMobile::PlatformService::cacheLocation().filePath(QStringLiteral("crashes"))};
}

// Called while the service is being constructed, which is why the current time can serve as the
// start date.
QByteArray DeploymentService::Private::AppInfo::toByteArray() const
{
    QByteArray text;
    text += "Package: " + packageName.toUtf8() + '\n';
    text += "Version Code: " + QByteArray::number(versionCode) + '\n';
    text += "Version Name: " + versionName.toUtf8() + '\n';
    text += "OS Version: " + platformVersion.toUtf8() + '\n';
    text += "OS Build: " + platformBuild.toUtf8() + '\n';
    text += "Manufacturer: " + vendorName.toUtf8() + '\n';
    text += "Model: " + modelName.toUtf8() + '\n';
    text += "Start Date: " + QDateTime::currentDateTime().toString(Qt::RFC2822Date).toUtf8() + '\n';
    // The two @@ marks stand for what is known only after a crash; uploadCrashDump() replaces them
    // and must use exactly the same spelling.
    text += "Date: @@MINIDUMP_TIMESTAMP@@\n";
    text += "CrashReporter Key: @@CRASHID@@\n";
    text += "\n";
    text += "MinidumpContainer\n";
    return text;
}

DeploymentService::Private::AppInfo DeploymentService::Private::makeAppInfo() const
{
    AppInfo appInfo;
    fillAppInfo(appInfo);
    if (appInfo.packageName.isEmpty())
        appInfo.packageName = QCoreApplication::applicationName();
    if (appInfo.versionName.isEmpty())
        appInfo.versionName = QCoreApplication::applicationVersion();
    if (appInfo.platformVersion.isEmpty())
        appInfo.platformVersion = QSysInfo::productType() + QLatin1Char(' ') + QSysInfo::productVersion();
    if (appInfo.platformBuild.isEmpty())
        appInfo.platformBuild = QSysInfo::kernelType() + QLatin1Char(' ') + QSysInfo::kernelVersion();
    return appInfo;
}

// Leaves the fields empty, so that makeAppInfo() falls back on what Qt knows about the application
// and the system.
void DeploymentService::Private::fillAppInfo(AppInfo &) const
{}

// Swaps the last three characters of the dump's path for the extension, so "<GUID>.dmp" becomes
// "<GUID>.log". The files of one crash thus share a base name, by which uploadCrashDump() finds
// them again.
std::string DeploymentService::Private::makeCrashFileName(const char *extension) const
{
    auto fileName = nextMiniDumpFileName();
    // A GUID without braces has 36 characters and ".dmp" adds 4, so a shorter path cannot hold a
    // complete dump name.
    if (fileName.size() < 40) {
        qCWarning(lcDeployment, "Invalid dump file name: %s", fileName.c_str());
        return {};
    }
    fileName.replace(fileName.size() - 3, 3, extension);
    return fileName;
}

// Runs inside the signal handler, and the crash may have come inside the allocator or with
// a lock of Qt's held: nothing here allocates or locks.
void DeploymentService::Private::writeCrashReport(bool dumpWritten)
{
    if (!dumpWritten) {
        // As the log's message handler would put it, into the buffer about to be saved,
        // and on standard error.
        static constexpr char Logged[] = "[W] valkorn.cloud.deployment: No mini dump was written\n";
        constexpr std::size_t TypePrefix = 4; // "[W] ", which standard error does not show
        // Has to come before the switch below, or the line would land in the buffer that is not
        // saved. The size leaves out the terminating null.
        Detail::CrashLog::appendAtCrash(Logged, sizeof(Logged) - 1);
        Detail::SignalSafeWriter{STDERR_FILENO}.text(Logged + TypePrefix);
    }

    const auto savedBuffer = Detail::CrashLog::switchActiveBuffer();
    // The QML trace comes last because it walks live engine structures: if that faults or hangs,
    // the other two files are already written.
    writeMetaFile();
    writeLogFile(savedBuffer);
    writeQmlTrace();
}

void DeploymentService::Private::writeMetaFile() const
{
    // The text was put together in the constructor; only opening and writing are left for the
    // signal handler.
    writeCrashFile(metaFileName, metaData.constData(), static_cast<std::size_t>(metaData.size()));
}

void DeploymentService::Private::writeLogFile(int bufferIndex) const
{
    // Takes 32 KiB of the stack the signal handler runs on, so a larger BufferSize also needs room
    // there. With the full size as capacity, copyBuffer() leaves nothing out.
    char buffer[Detail::CrashLog::BufferSize];
    const auto size = Detail::CrashLog::copyBuffer(bufferIndex, buffer, sizeof(buffer));
    writeCrashFile(logFileName, buffer, size);
}

void DeploymentService::Private::writeQmlTrace() const
{
    // The engine belongs to the GUI thread; from any other thread its state is not ours
    // to read, not even at a crash.
    if (!guiThread || QThread::currentThreadId() != guiThread || qmlTraceFileName.empty())
        return;

    const auto engine = ValkornMobile::qmlEngine();
    if (!engine || !engine->handle())
        return;

    // The engine's own stack trace is a list it allocates; its frames are walked here
    // instead, and their names and sources (shared strings, never copied) written through
    // a stack buffer: "function@source:line" per frame, innermost first.
    auto frame = engine->handle()->currentStackFrame;
    // No script was running. No file is created then, which uploadFile() accepts for an optional
    // part.
    if (!frame)
        return;
    const auto fd = ::open(qmlTraceFileName.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    {
        // The inner block ends the writer before its descriptor is closed.
        Detail::SignalSafeWriter writer{fd};
        for (; frame; frame = frame->parent) {
            const auto line = frame->lineNumber();
            // A negative line number is written without its sign: -12 becomes 12.
            writer.utf16(frame->function()).text("@").utf16(frame->source()).text(":").decimal(line < 0 ? -line : line).text("\n");
            // Marks the place of frames that a tail call replaced, in the same
            // "function@source:line" form with an empty source and line -1.
            if (frame->isTailCalling)
                writer.text("[elided tail calls]@:-1\n");
        }
    }
    ::close(fd);
}

// Drops the local folder: for the application id "app", "/tmp/crashes/x.dmp" becomes "app/x.dmp".
QString DeploymentService::Private::blobName(const QString &fileName) const
{
    return applicationId + QLatin1Char('/') + QFileInfo{fileName}.fileName();
}

void DeploymentService::uploadCrashDumps() const
{
    if (SOFT_ASSERT(lcDeployment, hasCrashReports()))
        return;

    const auto crashDir = Private::crashDir();
    qCInfo(lcDeployment, "Searching for crashdumps in %ls", qUtf16Printable(crashDir.path()));
    QDirIterator dumps{crashDir.path(), {QStringLiteral("*.dmp")}, QDir::Files};
    // A report is found by its dump, and the other files follow from its name. One that cannot be
    // sent does not stop the search.
    while (dumps.hasNext()) {
        dumps.next();
        d->uploadCrashDump(dumps.fileInfo());
    }
}

// True means that the uploads were started, not that they have ended. The dump goes first, and the
// first file that fails to start ends the sequence.
bool DeploymentService::Private::uploadCrashDump(const QFileInfo &dumpFile) const
{
    const auto crashId = dumpFile.fileName().section(QLatin1Char('.'), 0, 0);
    qCInfo(lcDeployment, "Uploading crash report %ls", qUtf16Printable(crashId));
    const QDir folder = dumpFile.dir();
    // The dump was last written during the crash, so its modification time serves as the time of
    // the crash.
    const auto timestamp = dumpFile.lastModified().toString(Qt::RFC2822Date).toLatin1();

    if (!uploadFile(Mandatory, dumpFile.filePath(), {}))
        return false;
    if (!uploadFile(Optional, folder.filePath(crashId + QStringLiteral(".dsc")),
                    {{"@@CRASHID@@", crashId.toUtf8()}, {"@@MINIDUMP_TIMESTAMP@@", timestamp}}))
        return false;
    if (!uploadFile(Optional, folder.filePath(crashId + QStringLiteral(".log")), {}))
        return false;
    return uploadFile(Optional, folder.filePath(crashId + QStringLiteral(".qst")), {});
}

bool DeploymentService::Private::uploadFile(UploadPriority priority, const QString &fileName,
                                            const Substitutions &substitutions) const
{
    const auto storage = Azure::BlobStorage::shared();
    auto file = std::make_unique<QFile>(fileName);
    if (!file->open(QFile::ReadOnly)) {
        // Only absence is excused: an optional file that exists but cannot be opened still counts
        // as a failure.
        if (priority == Optional && !file->exists())
            return true;
        qCWarning(lcDeployment, "Could not open %ls: %ls", qUtf16Printable(fileName), qUtf16Printable(file->errorString()));
        return false;
    }

    // The device lives until its upload has ended, or with the storage client.
    QIODevice *data = file.release();
    // Replacing marks changes the length and needs the whole text in memory, so a buffer with the
    // new content takes the place of the file as the device to upload.
    if (!substitutions.isEmpty()) {
        auto content = data->readAll();
        delete data;
        for (const auto &[pattern, replacement] : substitutions)
            content.replace(pattern, replacement);
        const auto buffer = new QBuffer;
        buffer->setData(content);
        buffer->open(QIODevice::ReadOnly);
        data = buffer;
    }
    data->setParent(storage);

    Azure::BlobStorageRequest blob{QLatin1String{CrashesContainer}, blobName(fileName)};
    blob.setKind(CrashReport);
    const Azure::BlobStorageSignRequest signRequest{blob, Azure::Create, {}};
    // The signed request arrives in a callback and the upload's end in another, possibly after
    // this function has returned; hence the captures by value.
    storage->sign(signRequest, [storage, data, fileName](Azure::BlobStorageRequest request) {
        storage->put(request, data, [data, fileName](Azure::BlobStorage::Error error) {
            data->deleteLater();
            if (error != Azure::BlobStorage::NoError) {
                qCWarning(lcDeployment, "Upload of metadata failed: %ls", qUtf16Printable(fileName));
                return;
            }
            // Reached only after a successful upload; otherwise the file stays on disk. The device
            // may still have it open, as deleteLater() has not run yet, but POSIX allows removing
            // an open file.
            QFile::remove(fileName);
        });
    });
    return true;
}

// The folder need not exist yet: the handler only builds the dump's path from it now and opens the
// file at a crash. initialize() creates the folder.
DeploymentService::PlatformData::PlatformData(void *context)
    : eh{std::make_unique<Detail::CrashHandler>(QFile::encodeName(Private::crashDir().path()).toStdString(), &onException,
                                                context)}
{}

// Called by the crash handler inside the signal. The context must be the very PlatformPrivate
// pointer given to PlatformData: a void pointer made from one of its base classes could hold
// another address, and the cast would not correct it.
bool DeploymentService::PlatformData::onException(const char *, void *context, bool succeeded)
{
    static_cast<PlatformPrivate *>(context)->writeCrashReport(succeeded);
    return true;
}

DeploymentService::PlatformPrivate::PlatformPrivate(DeploymentService *q)
    : PlatformData{this}
    , Private{q}
{
    // Everything the crash will need is prepared here, where allocating is still allowed. The file
    // names depend on the crash handler, which the PlatformData base has created by now.
    metaData = makeAppInfo().toByteArray();
    logFileName = makeCrashFileName("log");
    metaFileName = makeCrashFileName("dsc");
    qmlTraceFileName = makeCrashFileName("qst");
    // Stays unset when there is no application object yet or this is another thread;
    // writeQmlTrace() then writes nothing.
    if (QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread())
        guiThread = QThread::currentThreadId();
}

std::string DeploymentService::PlatformPrivate::nextMiniDumpFileName() const
{
    // The handler picks the GUID once, when constructed, so repeated calls return the same path
    // and the names derived from it match the dump.
    return eh->nextDumpPath();
}

} // namespace ValkornCloud
