#include "eventloggerservice.h"

#include <QLoggingCategory>

namespace OrvoControl::EventLogger {

namespace {
Q_LOGGING_CATEGORY(lcEventLogger, "valkorn.eventlogger", QtInfoMsg)
} // namespace

Service::Service(QObject *parent)
    : QObject{parent}
{}

void Service::registerIsoTpTxFunction(const IsoTpTxFunction &function)
{
    m_isoTpTx = function;
}

void Service::onRequestTransmitted(bool ok)
{
    Q_UNUSED(ok)
    qCWarning(lcEventLogger, "Unexpected notification: There is no active request");
}

void Service::onReplyReceived(const QByteArray &reply)
{
    qCWarning(lcEventLogger, "Dropping an event-logger reply of %lld byte(s): there is no active request",
              static_cast<long long>(reply.size()));
}

void Service::reset()
{
    m_isoTpTx = {};
}

} // namespace OrvoControl::EventLogger
