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
    // What the user decided of a request the service refused: empty on success, else why it
    // could not be done.
    Q_INVOKABLE QString resendRefusedRequest(qint64 id);
    Q_INVOKABLE QString dropRefusedRequest(qint64 id);
    // Tells again, as postponedRequestRefused, every refused request still waiting for a
    // decision (those of an earlier run).
    Q_INVOKABLE void tellRefusedRequests();

signals:
    void diagnosticsReportSuccess();
    void diagnosticsReportError(const QString &details);
    // A request that waited in the queue of postponed requests was refused by the web
    // service (`status`, 0 where it was given up unanswered; `answer`, its words): it waits,
    // held, until the user sends it again or drops it. `description` says what it carries.
    void postponedRequestRefused(qint64 id, const QString &description, const QDateTime &created, int status,
                                 const QString &answer);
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
