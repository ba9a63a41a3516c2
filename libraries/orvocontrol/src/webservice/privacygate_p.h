#pragma once

#include "abstractwebservicerequest.h"

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QNetworkRequest>

class QNetworkReply;

namespace OrvoControl::WebService {

// Whether a request of that privacy level may leave the machine now: one that carries
// personal or vehicle data waits until the user has accepted the privacy statement.
bool privacyPermits(AbstractWebServiceRequest::PrivacyLevel level);

// Sends the request (a GET or a POST of `body`) through the program's network access
// manager: at once where its privacy level permits, otherwise as soon as the user accepts
// the privacy statement. Until then the reply returned stands in for the one to come and
// finishes as that one does: with its status, headers, body or error. Null where there is
// no network access manager to send it with now.
QNetworkReply *sendWhenPermitted(const QNetworkRequest &request, QNetworkAccessManager::Operation operation,
                                 const QByteArray &body, AbstractWebServiceRequest::PrivacyLevel level);

} // namespace OrvoControl::WebService
