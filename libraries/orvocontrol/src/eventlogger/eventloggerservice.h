#pragma once

#include "orvocontrol_global.h"

#include "service.h"

#include <QByteArray>
#include <QObject>

#include <functional>

namespace OrvoControl::EventLogger {

// The process-wide service that reads the control unit's event-logger memory over its own
// ISO-TP channels. What is here is the part the control-unit client feeds: the function
// that sends requests, the transmit and reply notifications, and the reset when a link
// ends; the requests and the event models join it later.
// Threads: lives in the GUI thread; the client brings the tester library's notifications
// there.
class ORVOCONTROL_EXPORT Service : public QObject, public ValkornMobile::Service<Service>
{
    Q_OBJECT

public:
    // True when the request was handed to the tester library.
    using IsoTpTxFunction = std::function<bool(uchar *data, ushort length)>;

    explicit Service(QObject *parent = nullptr);

    void registerIsoTpTxFunction(const IsoTpTxFunction &function);
    bool hasIsoTpTxFunction() const { return static_cast<bool>(m_isoTpTx); }

    void onRequestTransmitted(bool ok);
    void onReplyReceived(const QByteArray &reply);
    // Back to idle: the transmit function is dropped.
    void reset();

private:
    IsoTpTxFunction m_isoTpTx;
};

} // namespace OrvoControl::EventLogger
