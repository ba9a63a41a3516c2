/*
 * Holds the container name and the choices that shape one listing: prefix, start marker, page size
 * and extra details.
 */
#pragma once

#include "storagerequest.h"

namespace ValkornCloud::Azure {

// One listing of a container.
class VALKORNCLOUD_EXPORT ContainerStorageRequest : public StorageRequest
{
    Q_GADGET

public:
    // Each value is a single bit, so choices combine by OR: Snapshots with Tags is 1 + 32 = 33.
    enum IncludeFlag {
        Snapshots = 1,
        MetaData = 2,
        UncomittedBlobs = 4,
        Copy = 8,
        Deleted = 16,
        Tags = 32,
        Versions = 64,
        DeletedWithVersions = 128,
        ImmutabilityPolicy = 256,
        Legalhold = 512,
        Permissions = 1024,
    };
    Q_DECLARE_FLAGS(IncludeFlags, IncludeFlag)
    Q_FLAG(IncludeFlags)

    explicit ContainerStorageRequest(const QString &containerName);

    void setPrefix(const QString &prefix) { m_prefix = prefix; }
    QString prefix() const { return m_prefix; }

    // Kept with the value; the listing does not send it.
    void setDelimiter(const QString &delimiter) { m_delimiter = delimiter; }
    QString delimiter() const { return m_delimiter; }

    // Where a paged listing continues; null until set.
    void setMarker(const QString &marker) { m_marker = marker; }
    QString marker() const { return m_marker; }

    // Results per page; zero or less leaves it to the service.
    void setLimit(int limit) { m_limit = limit; }
    int limit() const { return m_limit; }

    // Changes one bit and keeps the others, while setIncludeFlags() replaces the whole set.
    void setIncludeFlag(IncludeFlag flag, bool enabled = true) { m_includeFlags.setFlag(flag, enabled); }
    void setIncludeFlags(IncludeFlags flags) { m_includeFlags = flags; }
    IncludeFlags includeFlags() const { return m_includeFlags; }

private:
    QString m_prefix;
    QString m_delimiter;
    QString m_marker;
    int m_limit = 0;
    IncludeFlags m_includeFlags;
};

// Lets two plain IncludeFlag values be joined with | into IncludeFlags; without it the result is
// an int, which setIncludeFlags() does not accept.
Q_DECLARE_OPERATORS_FOR_FLAGS(ContainerStorageRequest::IncludeFlags)

} // namespace ValkornCloud::Azure
