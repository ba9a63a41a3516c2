#pragma once

#include "localfile.h"

#include <QByteArray>
#include <QLoggingCategory>
#include <QString>
#include <QUuid>

#include <optional>

namespace OrvoControl::WebService {

Q_DECLARE_LOGGING_CATEGORY(lcServiceRequest)

// Secrets of the web requests come from the settings: "WebService/AnonymousPasswordBase"
// (32 hexadecimal digits, the 16 bytes the anonymous password is derived from; the
// program's own 16 bytes while absent) and "WebService/PendingRequestsKey" (the queue
// database's key as a UUID, made at random and stored on first use when absent). A
// malformed value logs one warning and gives nothing. No key is made that the settings
// cannot keep: `fault` then says why (Damaged where the stored value is no key).
std::optional<QByteArray> anonymousPasswordBase();
std::optional<QUuid> pendingRequestsKey(ValkornMobile::FileFault *fault = nullptr);

// The anonymous password for a customer id: the base's bytes up to its first zero byte,
// byte i XORed with byte (i mod n) of the id in Latin-1 and with i.
QString anonymousPassword(const QString &customerId);

// The request document with the text of its root's user/password replaced (an empty text
// drops the secret before a document is stored); the customer id of the user section is
// returned through `customerId`. Null when the bytes are no XML document.
QByteArray withUserPassword(const QByteArray &document, const QString &password, QString *customerId = nullptr);

} // namespace OrvoControl::WebService
