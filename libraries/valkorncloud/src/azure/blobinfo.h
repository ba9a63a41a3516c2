/*
 * Holds what is known about one blob as a plain value that can be copied, stored and printed. The
 * reading code starts from a default-constructed object and calls a setter for each item found in
 * the service's answer, so a field the answer did not mention keeps the default given at its
 * declaration. The setters store their argument without checking it and without touching other
 * fields, so their order does not matter. The enumerations are registered with Qt's meta-object
 * system, which makes their names available for matching against text.
 */
#pragma once

#include "valkorncloud_global.h"

#include <QDateTime>
#include <QMap>
#include <QObject>
#include <QString>

class QDebug;

namespace ValkornCloud::Azure {

// The description of one blob, from a listing or from a properties query.
class VALKORNCLOUD_EXPORT BlobInfo
{
    // Gives the class a meta-object without making it a QObject, so it stays copyable; the Q_ENUM
    // lines below depend on it.
    Q_GADGET

public:
    // The enumerator names are the service's texts, matched without regard to case.
    enum class BlobType { Invalid = 0, BlockBlob = 1, PageBlob = 2, AppendBlob = 3 };
    Q_ENUM(BlobType)
    // There is no "Cold": a blob in that tier is described with Invalid.
    enum class AccessTier { Invalid = 0, Hot = 1, Cool = 2, Archive = 3 };
    Q_ENUM(AccessTier)
    enum class LeaseStatus { Invalid = 0, Locked = 1, Unlocked = 2 };
    Q_ENUM(LeaseStatus)
    enum class LeaseState { Invalid = 0, Available = 1, Leased = 2, Expired = 3, Breaking = 4, Broken = 5 };
    Q_ENUM(LeaseState)

    void setName(const QString &name) { m_name = name; }
    QString name() const { return m_name; }
    void setSnapshot(const QDateTime &snapshot) { m_snapshot = snapshot; }
    QDateTime snapshot() const { return m_snapshot; }
    void setVersionId(const QString &versionId) { m_versionId = versionId; }
    QString versionId() const { return m_versionId; }
    void setCreated(const QDateTime &created) { m_created = created; }
    QDateTime created() const { return m_created; }
    void setLastModified(const QDateTime &lastModified) { m_lastModified = lastModified; }
    QDateTime lastModified() const { return m_lastModified; }
    void setEntityTag(const QByteArray &entityTag) { m_entityTag = entityTag; }
    QByteArray entityTag() const { return m_entityTag; }

    // Adds one entry or overwrites the one with the same key. Keys that differ in case are
    // separate entries.
    void setMetaData(const QString &key, const QString &value) { m_metaData.insert(key, value); }
    // Replaces the whole map, so entries added one by one before this call are gone.
    void setMetaData(const QMap<QString, QString> &metaData) { m_metaData = metaData; }
    // An unknown key gives a default-constructed string; look into the whole map to tell a missing
    // entry from an empty one.
    QString metaData(const QString &key) const { return m_metaData.value(key); }
    QMap<QString, QString> metaData() const { return m_metaData; }

    void setContentLength(qint64 contentLength) { m_contentLength = contentLength; }
    qint64 contentLength() const { return m_contentLength; }
    void setContentType(const QString &contentType) { m_contentType = contentType; }
    QString contentType() const { return m_contentType; }
    void setContentEncoding(const QString &contentEncoding) { m_contentEncoding = contentEncoding; }
    QString contentEncoding() const { return m_contentEncoding; }
    void setContentLanguage(const QString &contentLanguage) { m_contentLanguage = contentLanguage; }
    QString contentLanguage() const { return m_contentLanguage; }
    void setContentDisposition(const QString &contentDisposition) { m_contentDisposition = contentDisposition; }
    QString contentDisposition() const { return m_contentDisposition; }
    void setCacheControl(const QString &cacheControl) { m_cacheControl = cacheControl; }
    QString cacheControl() const { return m_cacheControl; }
    // The MD5 digest bytes.
    void setContentHash(const QByteArray &contentHash) { m_contentHash = contentHash; }
    QByteArray contentHash() const { return m_contentHash; }
    // The CRC-64 value.
    void setContentChecksum(quint64 contentChecksum) { m_contentChecksum = contentChecksum; }
    quint64 contentChecksum() const { return m_contentChecksum; }

    void setBlobType(BlobType blobType) { m_blobType = blobType; }
    BlobType blobType() const { return m_blobType; }
    void setAccessTier(AccessTier accessTier) { m_accessTier = accessTier; }
    AccessTier accessTier() const { return m_accessTier; }
    void setLeaseStatus(LeaseStatus leaseStatus) { m_leaseStatus = leaseStatus; }
    LeaseStatus leaseStatus() const { return m_leaseStatus; }
    void setLeaseState(LeaseState leaseState) { m_leaseState = leaseState; }
    LeaseState leaseState() const { return m_leaseState; }

    void setCurrentVersion(bool isCurrentVersion) { m_isCurrentVersion = isCurrentVersion; }
    bool isCurrentVersion() const { return m_isCurrentVersion; }
    void setDelete(bool isDeleted) { m_isDeleted = isDeleted; }
    bool isDeleted() const { return m_isDeleted; }
    void setAccessTierInferred(bool accessTierInferred) { m_accessTierInferred = accessTierInferred; }
    bool accessTierInferred() const { return m_accessTierInferred; }
    void setServerEncrypted(bool serverEncrypted) { m_serverEncrypted = serverEncrypted; }
    bool serverEncrypted() const { return m_serverEncrypted; }

private:
    QString m_name;
    // Stays invalid when the listing entry has no snapshot time.
    QDateTime m_snapshot;
    QString m_versionId;
    QDateTime m_created;
    QDateTime m_lastModified;
    QByteArray m_entityTag;
    QMap<QString, QString> m_metaData;
    // Zero also stands for a length that was absent or could not be parsed, so it does not prove
    // that the blob is empty.
    qint64 m_contentLength = 0;
    QString m_contentType;
    QString m_contentEncoding;
    QString m_contentLanguage;
    QString m_contentDisposition;
    QString m_cacheControl;
    // Already decoded from the service's Base64 text, so it can be compared directly with a
    // QCryptographicHash result.
    QByteArray m_contentHash;
    quint64 m_contentChecksum = 0;
    // Invalid, here and in the next three fields, means that the text was absent or matched no
    // enumerator.
    BlobType m_blobType = BlobType::Invalid;
    AccessTier m_accessTier = AccessTier::Invalid;
    LeaseStatus m_leaseStatus = LeaseStatus::Invalid;
    LeaseState m_leaseState = LeaseState::Invalid;
    bool m_isCurrentVersion = false;
    bool m_isDeleted = false;
    // Unlike the two flags above, this one and the next start as true: an answer that does not
    // mention them describes an inferred tier and an encrypted blob.
    bool m_accessTierInferred = true;
    bool m_serverEncrypted = true;
};

VALKORNCLOUD_EXPORT QDebug operator<<(QDebug debug, const BlobInfo &info);

} // namespace ValkornCloud::Azure

// Has to follow the complete class and stand outside the namespace, because the macro specialises
// a template of Qt's own.
Q_DECLARE_METATYPE(ValkornCloud::Azure::BlobInfo)
