#pragma once

#include "abstractwebservicerequest.h"
#include "protocolenums.h"

#include <QByteArray>
#include <QPointer>

namespace OrvoControl {
class DtcListModel;
class RawDataModel;
} // namespace OrvoControl

namespace Diagnostics {

class DataUpdateHistory;

// The diagnostics report: trouble codes, readings and the data-update history of one
// control unit, inside the common envelope. The report's own part is taken from the
// sources once, when the request is first written, so that a copy kept for a later resend
// is the document that was sent, not the live models of a later moment.
// Created on the heap in the GUI thread; deletes itself after finished().
class DiagnosticsServiceRequest : public OrvoControl::AbstractWebServiceRequest
{
    Q_OBJECT

public:
    // The service, and the request's root element, for a control unit's protocol; empty
    // for a protocol the web service has no report for.
    static QString serviceName(OrvoControl::Protocol::DiagnosticsProtocol::Value protocol);

    DiagnosticsServiceRequest(OrvoControl::Protocol::DiagnosticsProtocol::Value protocol, QObject *parent = nullptr);

    void setDtcModel(OrvoControl::DtcListModel *model) { m_dtcModel = model; }
    void setDataModel(OrvoControl::RawDataModel *model) { m_dtsModel = model; }
    void setDataHistory(DataUpdateHistory *history) { m_history = history; }

    // The readings and trouble codes of a control unit are vehicle data, whatever the
    // envelope holds.
    PrivacyLevel privacyLevel() const override { return PrivacySensitive; }

protected:
    ErrorCode verifyParameters() const override;
    ErrorCode verifyResult() const override;
    ErrorCode writeCustomXml(QXmlStreamWriter *writer) const override;

private:
    ErrorCode writeReport(QXmlStreamWriter *writer) const;

    QPointer<DataUpdateHistory> m_history;
    QPointer<OrvoControl::RawDataModel> m_dtsModel;
    QPointer<OrvoControl::DtcListModel> m_dtcModel;
    // The report's own part as first written, in a wrapper element.
    mutable QByteArray m_report;
    mutable ErrorCode m_reportResult = NoError;
};

} // namespace Diagnostics
