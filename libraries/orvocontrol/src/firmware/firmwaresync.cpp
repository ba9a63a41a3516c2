// Keeps each target's local firmware archive equal to its cloud copy, falls back to the
// local or the delivered copy without network, retries later and collects the latest
// revisions of all targets.

#include "firmwarelistmodel.h"

#include "localfile.h"
#include "firmwarelistmodel_p.h"

#include "globalaccessors.h"
#include "httpsupport.h"
#include "networkaccessibility.h"
#include "requestfailure.h"
#include "softassert.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QQmlEngine>
#include <QSaveFile>
#include <QSettings>
#include <QTimer>

#include <memory>

namespace OrvoControl {

namespace {

using ValkornDevices::DeviceInfo;

constexpr int RetryInterval = 60000;
constexpr qint64 ChunkSize = 16384;

constexpr auto DefaultFirmwareContainer = "https://valkornfirmware.blob.core.windows.net/firmware/";

// The check for a newer archive and its download. Asked for by the user, a failure is told
// on the firmware screen; the program's own checks tell it only where no copy stands in.
const ValkornMobile::WebRequest &ArchiveDownload = ValkornMobile::WebRequest::declare(
        {"firmware archive", "OrvoControl::FirmwareListModel",
         QT_TRANSLATE_NOOP("OrvoControl::FirmwareListModel", "Download of firmware archive failed.")});

// The failure for the window; the log tells it once, as every target and every retry a
// minute meets the same unreachable cloud (RequestFailure::log).
QString downloadFailureText(const ValkornMobile::RequestFailure &failure)
{
    failure.log(lcFirmwareModel());
    return failure.text();
}

} // namespace

QUrl FirmwareListModel::firmwareContainerUrl()
{
    const QSettings settings;
    auto url = settings.value(QStringLiteral("Cloud/Endpoints/FirmwareContainer")).toUrl();
    if (url.isEmpty())
        url = QUrl{QLatin1String{DefaultFirmwareContainer}};
    if (!url.path().endsWith(QLatin1Char('/')))
        url.setPath(url.path() + QLatin1Char('/'));
    return url;
}

std::optional<FirmwareListModel::DownloadContext> FirmwareListModel::DownloadContext::make(const QDir &firmwareFolder,
                                                                                            FirmwareTarget target,
                                                                                            ReloadMode mode)
{
    const auto databaseFileName = archivePath(firmwareFolder, target);
    const auto fallbackFileName = archivePath(QDir{QCoreApplication::applicationDirPath()}, target);
    if (!databaseFileName || !fallbackFileName)
        return {};

    // Archives are read anonymously: the request carries no credentials.
    QNetworkRequest request{firmwareContainerUrl().resolved(QUrl{firmwareBasename(target) + QLatin1String(".db")})};
    ArchiveDownload.mark(request);
    request.setAttribute(ValkornCloud::RequestStartTimeAttribute, QDateTime::currentDateTime());
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    const QString userAgent = QCoreApplication::applicationName() + QLatin1Char('/') + QCoreApplication::applicationVersion();
    request.setHeader(QNetworkRequest::UserAgentHeader, userAgent);
    // A server that accepted the connection and went silent would keep the list updating for ever.
    request.setTransferTimeout(static_cast<int>(ValkornMobile::transferTimeout().count()));
    return DownloadContext{mode, *databaseFileName, *fallbackFileName, request};
}

QNetworkAccessManager *FirmwareListModel::networkAccessManager() const
{
    if (const auto engine = ValkornMobile::qmlEngine(this)) {
        if (const auto manager = engine->networkAccessManager())
            return manager;
    }
    return ValkornMobile::networkAccessManager();
}

void FirmwareListModel::verifyLatestFirmwareArchive(FirmwareTarget target, ReloadMode mode)
{
    const auto context = DownloadContext::make(m_firmwareFolder, target, mode);
    if (SOFT_ASSERT_TEXT(lcFirmwareModel, context.has_value(), "context.has_value()")) {
        // Nothing will end the update for a target without an archive.
        setState(IdleState);
        return;
    }

    const auto manager = networkAccessManager();
    if (!manager || ValkornMobile::isNetworkNotAccessible(manager)) {
        fallBack(*context, target,
                 downloadFailureText(ValkornMobile::RequestFailure{ArchiveDownload, ValkornMobile::RequestFailure::Offline,
                                                                   context->request.url()}));
        return;
    }

    qCInfo(lcFirmwareModel, "%s: Checking for updates to firmware archive...", firmwareTargetKey(target));
    const auto reply = manager->head(context->request);
    connect(reply, &QNetworkReply::finished, this, [this, reply, target, context = *context] {
        reply->deleteLater();
        TRACE_NETWORK_REPLY(lcFirmwareModel, reply, reply->readAll(), "Update check for firmware file (%s)",
                            firmwareTargetKey(target));
        if (const auto failure = ValkornMobile::RequestFailure::of(reply); failure.failed()) {
            fallBack(context, target, downloadFailureText(failure));
            return;
        }

        // A pipe in the copy's place would hold the digest's read.
        QFile localCopy{context.databaseFileName};
        if (ValkornMobile::LocalFile::check(context.databaseFileName) == ValkornMobile::FileFault::None
            && localCopy.open(QFile::ReadOnly)) {
            QCryptographicHash digest{QCryptographicHash::Md5};
            digest.addData(&localCopy);
            if (digest.result().toBase64() == reply->rawHeader("Content-MD5")) {
                qCInfo(lcFirmwareModel, "%s: Local copy of firmware archive is up to date, no download required",
                       firmwareTargetKey(target));
                // The cloud's own copy, then, is one the program cannot read.
                if (auto fault = ValkornMobile::FileFault::None; !readArchive(context.databaseFileName, &fault)) {
                    qCWarning(lcFirmwareModel, "Reading of firmware archive has failed");
                    reportError(tellUnreadableCopy(context.databaseFileName, fault));
                }
                return;
            }
        }
        downloadLatestFirmwareArchive(target, context);
    });
}

// The archive is streamed into a temporary file beside the local copy, which replaces the
// local copy in one rename only once the whole reply has arrived and matches the digest the
// cloud gave for it; until then the previous copy stays as it was.
void FirmwareListModel::downloadLatestFirmwareArchive(FirmwareTarget target, const DownloadContext &context)
{
    // The local copy is replaced through a link as a file: never where a folder, pipe or
    // device stands (as root, a link to /dev/zero would lose the device).
    if (const auto fault = ValkornMobile::LocalFile::check(context.databaseFileName);
        fault == ValkornMobile::FileFault::NotRegularFile) {
        qCWarning(lcFirmwareModel, "Could not write firmware archive to %ls: it is not a file",
                  qUtf16Printable(context.databaseFileName));
        reportError(tr("Could not create local copy of firmware archive.") + QLatin1Char('\n')
                    + tellUnreadableCopy(context.databaseFileName, fault));
        return;
    }
    auto file = std::make_unique<QSaveFile>(context.databaseFileName);
    if (!file->open(QIODevice::WriteOnly)) {
        qCWarning(lcFirmwareModel, "Could not write firmware archive to %ls: %ls", qUtf16Printable(context.databaseFileName),
                  qUtf16Printable(file->errorString()));
        reportError(tr("Could not create local copy of firmware archive."));
        return;
    }

    qCInfo(lcFirmwareModel, "%s: Starting download of updated firmware archive...", firmwareTargetKey(target));
    const auto reply = networkAccessManager()->get(context.request);
    const auto temporaryFile = file.release();
    temporaryFile->setParent(reply); // an unfinished temporary file goes with the reply at the latest
    const auto digest = std::make_shared<QCryptographicHash>(QCryptographicHash::Md5);

    const auto store = [reply, temporaryFile, digest] {
        while (reply->bytesAvailable() > 0) {
            const auto chunk = reply->read(ChunkSize);
            digest->addData(chunk);
            temporaryFile->write(chunk); // a failed write fails the commit below
        }
    };
    connect(reply, &QNetworkReply::readyRead, temporaryFile, store);
    connect(reply, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64 total) {
        if (total > 0)
            setProgress(static_cast<double>(received) / static_cast<double>(total));
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply, temporaryFile, digest, store, target, context] {
        reply->deleteLater();
        TRACE_NETWORK_REPLY(lcFirmwareModel, reply, QByteArray{}, "Download of firmware file (%s)", firmwareTargetKey(target));
        if (const auto failure = ValkornMobile::RequestFailure::of(reply); failure.failed()) {
            delete temporaryFile; // removes the unfinished file at once
            fallBack(context, target, downloadFailureText(failure));
            return;
        }
        store();

        // Without a digest nothing shows the archive arrived whole: the local copy stays.
        const auto expected = reply->rawHeader("Content-MD5");
        if (expected.isEmpty() || digest->result().toBase64() != expected) {
            qCWarning(lcFirmwareModel, "%s: Downloaded firmware archive does not match its Content-MD5 %s",
                      firmwareTargetKey(target), expected.isEmpty() ? "(none given)" : expected.constData());
            ValkornMobile::RequestFailure::malformed(reply, expected.isEmpty() ? QStringLiteral("no checksum given")
                                                                               : QStringLiteral("not the checksum given"))
                    .log(lcFirmwareModel());
            delete temporaryFile;
            const auto cause = expected.isEmpty()
                                       ? tr("The cloud gave no checksum for the archive, so it could not be checked and "
                                            "was not kept. Please tell your VALKORN service partner.")
                                       : tr("The archive arrived incomplete or damaged and was not kept. Try again later.");
            fallBack(context, target, tr("Download of firmware archive failed.") + QLatin1Char(' ') + cause);
            return;
        }

        closeDatabase();
        // A commit takes the file even when its last buffered bytes found no room: they are
        // flushed, and checked, first.
        if (temporaryFile->flush() && temporaryFile->commit()) {
            qCInfo(lcFirmwareModel, "%s: Download of firmware file succeeded", firmwareTargetKey(target));
        } else {
            qCWarning(lcFirmwareModel, "%s: Could not keep the downloaded firmware archive %ls: %ls", firmwareTargetKey(target),
                      qUtf16Printable(temporaryFile->fileName()), qUtf16Printable(temporaryFile->errorString()));
        }

        if ((readDatabase(context.databaseFileName) || readDatabase(context.fallbackFileName)) && !m_rows.isEmpty())
            return;
        if (m_state != ErrorState)
            reportError(tr("Could not read local copy of the firmware archive."));
    });
}

void FirmwareListModel::fallBack(const DownloadContext &context, FirmwareTarget target, const QString &failure)
{
    const bool hadRows = !m_rows.isEmpty();
    bool copyRead = false;
    auto errorString = failure;
    if (!hadRows) {
        // A copy that is there and cannot be read is named, whatever stands in for it.
        auto fault = ValkornMobile::FileFault::None;
        copyRead = readArchive(context.databaseFileName, &fault);
        if (!copyRead && fault != ValkornMobile::FileFault::Missing)
            errorString += QLatin1Char('\n') + tellUnreadableCopy(context.databaseFileName, fault);
        copyRead = copyRead || readDatabase(context.fallbackFileName);
    }

    if (context.mode == ExplicitReloadMode) {
        reportError(errorString);
        return;
    }
    if (!hadRows && !copyRead)
        reportError(errorString);
    verifyLater(target);
}

// A timer of its own per retry, so that a retry runs for the target it was scheduled for
// even after the model's target has changed.
void FirmwareListModel::verifyLater(FirmwareTarget target)
{
    const auto timer = new QTimer{this};
    timer->setObjectName(QStringLiteral("firmwareRetryTimer"));
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, this, [this, timer, target] {
        timer->deleteLater();
        verifyLatestFirmwareArchive(target, ImplicitReloadMode);
    });
    timer->start(RetryInterval);
    setState(IdleState);
}

void FirmwareListModel::prefetchDatabaseUpdates()
{
    const auto prefetch = new FirmwareListModel{this};
    prefetch->setObjectName(QStringLiteral("prefetchModel"));
    connect(prefetch, &FirmwareListModel::latestRevisionsFound, this, &FirmwareListModel::latestRevisionsFound);

    // Queued, and judged by the state the prefetch model is in when it arrives: a check that
    // ends at once (offline) passes through several states before its caller returns, and
    // the walk must take one step per finished target.
    const auto finished = std::make_shared<bool>(false);
    const QPointer<FirmwareListModel> watched{prefetch};
    connect(
            prefetch, &FirmwareListModel::stateChanged, this,
            [this, watched, finished](State) {
                if (*finished || !watched)
                    return;
                const State state = watched->state();
                if (state == UpdatingState) {
                    setState(UpdatingState);
                    return;
                }
                if (SOFT_ASSERT_TEXT(lcFirmwareModel, state == IdleState || state == ErrorState,
                                     "state == IdleState || state == ErrorState"))
                    return;

                const int next = static_cast<int>(watched->target()) * 2;
                if (firmwareTargetKey(static_cast<FirmwareTarget>(next))) {
                    watched->setTarget(static_cast<FirmwareTarget>(next));
                    return;
                }
                qCInfo(lcFirmwareModel, "Finished searching for firmware updates");
                *finished = true;
                watched->deleteLater();
                setState(IdleState);
                reload(ImplicitReloadMode);
            },
            Qt::QueuedConnection);

    prefetch->setTarget(DeviceInfo::Orvo2ControlUnit);
}

} // namespace OrvoControl
