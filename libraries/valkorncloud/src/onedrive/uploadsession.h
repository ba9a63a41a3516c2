#pragma once

#include "onedriveitem.h"
#include "onedriveservice.h"
#include "valkorncloud_global.h"

#include <QObject>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

namespace ValkornCloud::OneDrive {

// One upload session of Microsoft Graph, for a file too large for one request. The caller
// sends the file chunk by chunk, starting at offset 0 and continuing at every dataSent
// offset until finished; a chunk the service does not take ends in failed. The chunks go
// to the session's own address, which needs no access token. GUI thread.
class VALKORNCLOUD_EXPORT UploadSession : public QObject
{
    Q_OBJECT

public:
    // Reads the session's address from the finished reply that created it.
    UploadSession(QNetworkReply *reply, qint64 totalSize, QObject *parent = nullptr);

    bool isValid() const { return m_url.isValid() && !m_url.isEmpty(); }
    QUrl url() const { return m_url; }
    qint64 totalSize() const { return m_totalSize; }

    void sendData(const QByteArray &data, qint64 offset);

signals:
    void dataSent(qint64 nextOffset);
    void finished(const ValkornCloud::OneDrive::DriveItem &item);
    void failed(const ValkornCloud::OneDrive::OneDriveServiceStatus &status);

private:
    QUrl m_url;
    QNetworkAccessManager *m_networkAccessManager = nullptr;
    qint64 m_totalSize = 0;
};

} // namespace ValkornCloud::OneDrive
