/*
 * Prints a blob's details to a debug stream on one line. Name and length are always there; a
 * further attribute appears only when it is not null, empty, zero or Invalid, which keeps sparse
 * records short.
 */
#include "blobinfo.h"

#include <QDebug>

namespace ValkornCloud::Azure {

QDebug operator<<(QDebug debug, const BlobInfo &info)
{
    const QDebugStateSaver saver{debug};
    // The literals bring their own separators. The saver restores the caller's spacing and quoting
    // on return.
    debug.nospace().noquote();
    debug << "ValkornCloud::Azure::BlobInfo(" << info.name() << ", length=" << info.contentLength();
    // The current-version mark depends on the id: without one it is not printed, whatever the flag
    // says.
    if (!info.versionId().isNull()) {
        debug << ", version=" << info.versionId();
        if (info.isCurrentVersion())
            debug << ", current-version";
    }
    if (!info.snapshot().isNull())
        debug << ", snapshot=" << info.snapshot().toString(Qt::ISODateWithMs);
    if (!info.created().isNull())
        debug << ", created=" << info.created().toString(Qt::ISODate);
    if (!info.lastModified().isNull())
        debug << ", modified=" << info.lastModified().toString(Qt::ISODate);
    if (!info.contentType().isEmpty())
        debug << ", content-type=" << info.contentType();
    if (!info.contentHash().isEmpty())
        debug << ", md5=" << info.contentHash().toHex();
    // Zero counts as no checksum, so a checksum that really is zero is left out too.
    if (info.contentChecksum() != 0)
        debug << ", crc64=" << info.contentChecksum();
    if (info.accessTier() != BlobInfo::AccessTier::Invalid)
        debug << ", access-tier=" << info.accessTier();
    if (info.leaseStatus() != BlobInfo::LeaseStatus::Invalid)
        debug << ", lease-status=" << info.leaseStatus();
    if (info.leaseState() != BlobInfo::LeaseState::Invalid)
        debug << ", lease-state=" << info.leaseState();
    if (!info.metaData().isEmpty()) {
        debug << ", metadata=QMap(";
        // A local copy gives both iterators the same container. The entries a=1 and b=2 print as
        // QMap((a, 1)(b, 2)).
        const auto metaData = info.metaData();
        for (auto it = metaData.cbegin(); it != metaData.cend(); ++it)
            debug << "(" << it.key() << ", " << it.value() << ")";
        debug << ")";
    }
    if (info.isDeleted())
        debug << ", deleted";
    debug << ")";
    return debug;
}

} // namespace ValkornCloud::Azure
