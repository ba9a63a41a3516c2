#pragma once

#include "valkorncloud_global.h"

#include <QObject>
#include <QString>
#include <QUrl>

#include <chrono>

namespace ValkornCloud::Azure {

// What every blob-service request value carries: its container, its shared-access
// signature and its service-side time-out. A plain value, copied freely between callbacks.
class VALKORNCLOUD_EXPORT StorageRequest
{
    Q_GADGET

public:
    explicit StorageRequest(const QString &containerName);

    // Made when the value is constructed; copies keep it. Signed into user-delegation signatures.
    QString correlationId() const { return m_correlationId; }
    QString containerName() const { return m_containerName; }

    // Query text ("key=value&..."), without a leading "?".
    void setAccessSignature(const QString &accessSignature) { m_accessSignature = accessSignature; }
    QString accessSignature() const { return m_accessSignature; }

    // Zero sends no time-out.
    void setTimeout(std::chrono::seconds timeout) { m_timeout = timeout; }
    std::chrono::seconds timeout() const { return m_timeout; }

    // The container name, percent-encoded, followed by "/".
    QUrl containerUrl() const;

private:
    QString m_correlationId;
    QString m_containerName;
    QString m_accessSignature;
    std::chrono::seconds m_timeout{0};
};

} // namespace ValkornCloud::Azure
