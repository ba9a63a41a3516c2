#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

// The addresses of the Graph drive API, shared by the client's reads and transfers.
namespace ValkornCloud::OneDrive {

// The Graph root ("…/v1.0/") resolved with the encoded endpoint.
QUrl graphUrl(const QByteArray &endpoint);
// Below "drives/<encoded id>/", or "me/drive/" for an empty id.
QUrl driveUrl(const QString &driveId, const QByteArray &endpoint);
// One path segment, percent-encoded.
QByteArray segment(const QString &text);

} // namespace ValkornCloud::OneDrive
