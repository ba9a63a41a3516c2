#pragma once

#include "storagerequest.h"

#include <QDateTime>
#include <QMap>

class QFileInfo;

namespace ValkornCloud::Azure {

// Names one blob, and what goes with every request for it: the date, the user metadata,
// the access tier and how the local network cache may answer.
class VALKORNCLOUD_EXPORT BlobStorageRequest : public StorageRequest
{
    Q_GADGET

public:
    enum Tier {
        InheritedTier = 0,
        HotTier = 1,
        ColdTier = 2,
        ArchiveTier = 3,
    };
    Q_ENUM(Tier)

    enum CachePolicy {
        DefaultCachePolicy = 0,
        AlwaysNetwork = 1,
        PreferNetwork = 2,
        PreferCache = 3,
        AlwaysCache = 4,
    };
    Q_ENUM(CachePolicy)

    // The date is now.
    BlobStorageRequest(const QString &containerName, const QString &blobName);
    // The blob is named after the file (without its folder) and dated by its last change.
    BlobStorageRequest(const QString &containerName, const QFileInfo &fileInfo);

    void setBlobName(const QString &blobName) { m_blobName = blobName; }
    QString blobName() const { return m_blobName; }

    // Null addresses the current version.
    void setVersionId(const QString &versionId) { m_versionId = versionId; }
    QString versionId() const { return m_versionId; }

    void setDate(const QDateTime &date) { m_date = date; }
    QDateTime date() const { return m_date; }

    void setMetaData(const QString &name, const QString &value) { m_metaData.insert(name, value); }
    QString metaData(const QString &name) const { return m_metaData.value(name); }
    QMap<QString, QString> metaData() const { return m_metaData; }

    void setTier(Tier tier) { m_tier = tier; }
    Tier tier() const { return m_tier; }

    void setCachePolicy(CachePolicy cachePolicy) { m_cachePolicy = cachePolicy; }
    CachePolicy cachePolicy() const { return m_cachePolicy; }

    // The container, "/" and the blob name, each path segment percent-encoded, so that a
    // name may hold "/" for virtual folders and any other character as it is.
    QUrl blobUrl() const;

private:
    QString m_blobName;
    QString m_versionId;
    QDateTime m_date;
    QMap<QString, QString> m_metaData;
    Tier m_tier = InheritedTier;
    CachePolicy m_cachePolicy = DefaultCachePolicy;
};

} // namespace ValkornCloud::Azure
