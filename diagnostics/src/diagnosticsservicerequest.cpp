/*
 * Writes one control unit's diagnostics report into a web request and judges the answer. The
 * protocol picks the service name; verifyParameters() wants app, user and vehicle data and all
 * three sources. writeCustomXml() has writeReport() serialize the sources into a byte array once,
 * then copies that array into the envelope on this and later calls. The array is kept with its
 * result code, which later calls return again.
 */
#include "diagnosticsservicerequest.h"

#include "dataupdatehistory.h"

#include "dtclistmodel.h"
#include "rawdatamodel.h"
#include "softassert.h"

#include <QLoggingCategory>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace Diagnostics {

namespace {

Q_LOGGING_CATEGORY(lcDiagnosticsRequest, "valkorn.servicerequest.diagnostics")

const auto ReportWrapper = QStringLiteral("report");

// Sent by the program on its own after each read-out; one that fails for want of the
// service waits in the queue.
const ValkornMobile::WebRequest &Report = ValkornMobile::WebRequest::declare(
        {"diagnostics report", "Diagnostics::DiagnosticsServiceRequest",
         QT_TRANSLATE_NOOP("Diagnostics::DiagnosticsServiceRequest", "The diagnostics report could not be sent to VALKORN."),
         ValkornMobile::RequestFailure::ProfileCredentials, ValkornMobile::WebRequest::Log});

} // namespace

QString DiagnosticsServiceRequest::serviceName(OrvoControl::Protocol::DiagnosticsProtocol::Value protocol)
{
    switch (protocol) {
    case OrvoControl::Protocol::DiagnosticsProtocol::Orvo2:
        return QStringLiteral("diagnostic");
    case OrvoControl::Protocol::DiagnosticsProtocol::Orvo3:
        return QStringLiteral("diagnosticOrvo3");
    default:
        return {};
    }
}

DiagnosticsServiceRequest::DiagnosticsServiceRequest(OrvoControl::Protocol::DiagnosticsProtocol::Value protocol,
                                                     QObject *parent)
    : AbstractWebServiceRequest{Report, serviceName(protocol), serviceName(protocol), parent}
{}

OrvoControl::AbstractWebServiceRequest::ErrorCode DiagnosticsServiceRequest::verifyParameters() const
{
    if (const auto code = verifyAppInfo(); code != NoError)
        return code;
    if (const auto code = verifyUserInfo(); code != NoError)
        return code;
    if (const auto code = verifyVehicleInfo(VehicleAvailableState); code != NoError)
        return code;
    // The pointers are guarded, so this also catches a source that was set but deleted since.
    if (!m_dtsModel || !m_dtcModel || !m_history)
        return NoDiagnostics;
    return NoError;
}

OrvoControl::AbstractWebServiceRequest::ErrorCode DiagnosticsServiceRequest::verifyResult() const
{
    // An answer without this entry, or with another spelling such as "OK", counts as failed.
    return result().value(QStringLiteral("resultState")) == QVariant{QStringLiteral("ok")} ? NoError : BadResultState;
}

OrvoControl::AbstractWebServiceRequest::ErrorCode DiagnosticsServiceRequest::writeCustomXml(QXmlStreamWriter *writer) const
{
    // Null means not yet written; once set, the sources are not read again, even if serializing
    // one of them failed.
    if (m_report.isNull()) {
        QByteArray report{""};
        QXmlStreamWriter reportWriter{&report};
        // The three sources write one after another into this element. XML allows a single root
        // only, so without it the reader below could stop at a second one.
        reportWriter.writeStartElement(ReportWrapper);
        m_reportResult = writeReport(&reportWriter);
        reportWriter.writeEndElement();
        if (m_reportResult == NoDiagnostics)
            return NoDiagnostics; // nothing written; a later call may find its sources
        m_report = report;
    }

    // Copied token by token into the envelope, without the wrapper.
    QXmlStreamReader reader{m_report};
    // Counts open elements. With an element a holding text x in the wrapper: the wrapper's start
    // raises 0 to 1 and is skipped, a raises it to 2 and is copied, as are x and the end of a
    // (back to 1); the wrapper's end reaches 0 and is skipped. Document start and end come at
    // depth 0 and are dropped too.
    int depth = 0;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && depth++ == 0)
            continue;
        if (reader.isEndElement() && --depth == 0)
            continue;
        if (depth > 0)
            writer->writeCurrentToken(reader);
    }
    // Earlier tokens are already in the envelope, so only the code tells that it is incomplete.
    if (reader.hasError()) {
        qCWarning(lcDiagnosticsRequest, "Copying the report failed: %ls", qUtf16Printable(reader.errorString()));
        return SerializationError;
    }
    return m_reportResult;
}

OrvoControl::AbstractWebServiceRequest::ErrorCode DiagnosticsServiceRequest::writeReport(QXmlStreamWriter *writer) const
{
    if (SOFT_ASSERT(lcDiagnosticsRequest, m_dtcModel)
        || SOFT_ASSERT(lcDiagnosticsRequest, m_dtsModel)
        || SOFT_ASSERT(lcDiagnosticsRequest, m_history)) {
        return NoDiagnostics;
    }

    // One failing source does not stop the others: the report holds what could be written, and the
    // code tells of the gap.
    auto result = NoError;
    if (!m_dtcModel->serialize(writer)) {
        qCWarning(lcDiagnosticsRequest, "Serialization of DTC model failed");
        result = SerializationError;
    }
    if (!m_dtsModel->serialize(writer)) {
        qCWarning(lcDiagnosticsRequest, "Serialization of DTS model failed");
        result = SerializationError;
    }
    if (!m_history->serialize(writer)) {
        qCWarning(lcDiagnosticsRequest, "Serialization of history failed");
        result = SerializationError;
    }
    return result;
}

} // namespace Diagnostics
