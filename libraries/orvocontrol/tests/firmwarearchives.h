#pragma once

// Firmware archives as the maker's build service lays them out, made by
// scripts/makefirmwarearchive.py (whose folder a test names in VALKORN_TEST_SCRIPTS), and
// their upload into the storage emulator's "firmware" container through the stand-in of
// the signature service.

#include "firmwarelistmodel.h"

#include "support/cloudpeers.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace FirmwareArchives {

// The reply's body once it has finished; its HTTP status into `status`.
inline QByteArray finished(QNetworkReply *reply, QByteArray *status = nullptr, int timeoutMs = 20000)
{
    QSignalSpy done{reply, &QNetworkReply::finished};
    if (!reply->isFinished())
        done.wait(timeoutMs);
    const auto body = reply->readAll();
    if (status)
        *status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toByteArray();
    if (reply->error() != QNetworkReply::NoError)
        qWarning("%s: %s", qPrintable(reply->url().toString()), qPrintable(reply->errorString()));
    delete reply;
    return body;
}

// Writes the archive `contents` describes (rows, notes and versions, as the script reads
// them) to `target`; encrypted with the key every archive has.
inline bool makeArchive(QJsonObject contents, const QString &target, bool encrypted)
{
    if (encrypted)
        contents.insert(QStringLiteral("hexKey"), OrvoControl::FirmwareListModel::archiveKey().toString(QUuid::Id128));
    QTemporaryDir folder;
    QFile contentsFile{folder.filePath(QStringLiteral("contents.json"))};
    if (!contentsFile.open(QFile::WriteOnly))
        return false;
    contentsFile.write(QJsonDocument{contents}.toJson());
    contentsFile.close();
    QProcess script;
    script.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    script.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral(VALKORN_TEST_SCRIPTS "/makefirmwarearchive.py"), contentsFile.fileName(), target});
    return script.waitForFinished(60000) && script.exitStatus() == QProcess::NormalExit && script.exitCode() == 0;
}

// Puts the archive into the container as `blob` with a write signature of the stand-in
// service; the archive's bytes into `uploaded`.
inline bool upload(const CloudPeers &peers, const QUrl &container, const QString &blob, const QJsonObject &contents,
                   bool encrypted, QByteArray *uploaded = nullptr)
{
    QTemporaryDir folder;
    const QString archive = folder.filePath(QStringLiteral("archive.db"));
    if (!makeArchive(contents, archive, encrypted))
        return false;
    QFile file{archive};
    if (!file.open(QFile::ReadOnly))
        return false;
    const auto content = file.readAll();
    if (uploaded)
        *uploaded = content;

    QUrl signatureUrl = peers.signatureServiceUrl();
    signatureUrl.setQuery(QStringLiteral("account=%1&permissions=cw&container=firmware&blob=%2")
                                  .arg(QLatin1String{CloudPeers::AccountName}, blob));
    QNetworkAccessManager manager;
    const auto signature = finished(manager.get(QNetworkRequest{signatureUrl}));
    if (signature.isEmpty())
        return false;

    QUrl blobUrl = container.resolved(QUrl{blob});
    blobUrl.setQuery(QString::fromLatin1(signature.split('\r').first()));
    QNetworkRequest put{blobUrl};
    put.setRawHeader("x-ms-blob-type", "BlockBlob");
    put.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray{"application/octet-stream"});
    QByteArray status;
    finished(manager.put(put, content), &status);
    return status == "201";
}

} // namespace FirmwareArchives
