#pragma once

#include "valkorncloud_global.h"

#include <QObject>
#include <QString>
#include <QUrl>

#include <chrono>

namespace ValkornMobile {
struct WebRequest;
}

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

    // The kind of request the program sends with it (and asks its signature for): its
    // failure is told in that kind's words. A declared kind, which lives for the process.
    void setKind(const ValkornMobile::WebRequest &kind) { m_kind = &kind; }
    const ValkornMobile::WebRequest *kind() const { return m_kind; }

private:
    QString m_correlationId;
    QString m_containerName;
    QString m_accessSignature;
    std::chrono::seconds m_timeout{0};
    const ValkornMobile::WebRequest *m_kind = nullptr;
};

} // namespace ValkornCloud::Azure
