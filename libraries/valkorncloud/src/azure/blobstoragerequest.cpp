/*
 * Fills a blob request's name and date, and builds its relative address from container and blob
 * name.
 */
#include "blobstoragerequest.h"

#include "httpsupport.h"

#include <QFileInfo>

namespace ValkornCloud::Azure {

BlobStorageRequest::BlobStorageRequest(const QString &containerName, const QString &blobName)
    : StorageRequest{containerName}
    , m_blobName{blobName}
    , m_date{QDateTime::currentDateTime()}
{}

BlobStorageRequest::BlobStorageRequest(const QString &containerName, const QFileInfo &fileInfo)
    : StorageRequest{containerName}
    , m_blobName{fileInfo.fileName()}
    , m_date{fileInfo.lastModified()}
{}

QUrl BlobStorageRequest::blobUrl() const
{
    // Each encoded piece ends with "/", so the last one is cut: "photos" and "a/b" give
    // "photos/a/b/", then "photos/a/b".
    auto path = encoded(containerName(), '/');
    const auto segments = m_blobName.split(QLatin1Char('/'));
    for (const auto &segment : segments)
        path += encoded(segment, '/');
    path.chop(1);
    return QUrl::fromEncoded(path, QUrl::StrictMode);
}

} // namespace ValkornCloud::Azure
