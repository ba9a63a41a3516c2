#pragma once

#include "service.h"

#include <QDateTime>
#include <QList>
#include <QNetworkAccessManager>
#include <QObject>
#include <QSqlDatabase>
#include <QTimer>
#include <QUrl>

class QNetworkReply;

namespace OrvoControl {

// Resends the requests stored in the queue of postponed requests: one pass over the
// table when the first web request of the process is made, every five minutes while idle
// and at once when the network comes back; a row goes once the service accepted it. One the
// service refused, or that failed too often or too long, is held until the user sends it
// again or drops it. A request that needs the profile's password
// waits until the password is known: sent without it, it would be refused for that alone.
// A process-wide service of the GUI thread; one resent request is in flight at a time.
class PostponedRequestProcessor : public QObject, public ValkornMobile::Service<PostponedRequestProcessor>
{
    Q_OBJECT

public:
    void start();
    // A pass as soon as the event loop turns, unless one is under way.
    void sendSoon();

protected:
    explicit PostponedRequestProcessor(QObject *parent = nullptr);

private:
    friend class ValkornMobile::Service<PostponedRequestProcessor>;

    struct Row
    {
        qint64 rowId = 0;
        QString service;
        QDateTime timestamp;
        QByteArray data;
        bool hasOrigin = false; // rows of older builds name neither endpoint nor customer
        QUrl endpoint;
        QString customerId;
        int attempts = 0; // failed resends so far
        QDateTime queued;
    };

    void findPostponedRequests();
    void queueUnqueuedRequests();
    void sendNextPostponedRequest();
    void restartTimer();
    // Qt 5.15 keeps the accessibility only as a deprecated interface.
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    void networkAccessibleChanged(QNetworkAccessManager::NetworkAccessibility accessible);
    QT_WARNING_POP
    void resendFinished(const Row &row, QNetworkReply *reply);
    void deleteRow(qint64 rowId);
    // Null when the row cannot be read.
    QByteArray readBody(qint64 rowId);
    void countAttempt(const Row &row);
    void holdRefused(const Row &row, int status, const QString &words);
    void credentialsChanged();
    void keepForPassword(const Row &row);

    QTimer m_timer;
    QSqlDatabase m_database;
    QList<Row> m_pass; // rows of the pass under way that are still to be sent
    bool m_passRunning = false;
    // Asked to send while a pass was under way: another pass follows it.
    bool m_passAgain = false;
    // The secret store has not yet given the password: the pass runs once it has.
    bool m_waitingForCredentials = false;
    // Rows of the last pass kept because the password is missing, and whether the user has
    // been told.
    int m_keptForPassword = 0;
    bool m_toldKeptForPassword = false;
    // Of those, the rows whose resend the service refused for the credentials given.
    int m_refusedPassword = 0;
};

} // namespace OrvoControl
