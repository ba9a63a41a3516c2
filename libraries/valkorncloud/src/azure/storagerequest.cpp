/*
 * Gives each newly constructed request its own random UUID without braces, and leaves the
 * container address's encoding to encodedUrl.
 */
#include "storagerequest.h"

#include "httpsupport.h"

#include <QUuid>

namespace ValkornCloud::Azure {

StorageRequest::StorageRequest(const QString &containerName)
    : m_correlationId{QUuid::createUuid().toString(QUuid::WithoutBraces)}
    , m_containerName{containerName}
{}

QUrl StorageRequest::containerUrl() const
{
    return encodedUrl(m_containerName);
}

} // namespace ValkornCloud::Azure
