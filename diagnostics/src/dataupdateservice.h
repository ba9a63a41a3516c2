#pragma once

#include "service.h"

#include <QDateTime>
#include <QObject>
#include <QString>

namespace Diagnostics {

class DataUpdateHistory;
class DiagnosticsServiceRequest;

// Sends the diagnostics report after every complete read-out and when a screen asks for
// it, and owns the data-update history that the report carries. A process-wide service of
// the GUI thread (QML singleton DataUpdateService).
class DataUpdateService : public QObject, public ValkornMobile::Service<DataUpdateService>
{
    Q_OBJECT

public:
    DataUpdateHistory *history() const { return m_dataHistory; }

    Q_INVOKABLE void sendDiagnosticsReport();

signals:
    void diagnosticsReportSuccess();
    void diagnosticsReportError(const QString &details);
    // A request that waited in the queue of postponed requests was refused by the web
    // service and is dropped; the user is to know.
    void postponedRequestRefused(const QDateTime &created);
    // Requests wait in that queue until the profile's password is entered; `reason` says why
    // it is missing.
    void postponedRequestsWaitForPassword(int count, const QString &reason);

protected:
    explicit DataUpdateService(QObject *parent = nullptr);

private:
    friend class ValkornMobile::Service<DataUpdateService>;

    void reportFinished(DiagnosticsServiceRequest *request);
    void reportFailed(const QString &details, const QString &toldSubject);

    DataUpdateHistory *const m_dataHistory;
};

} // namespace Diagnostics
