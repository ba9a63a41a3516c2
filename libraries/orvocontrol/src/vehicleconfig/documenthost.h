#pragma once

#include "orvocontrol_global.h"

#include <QJsonObject>
#include <QObject>
#include <QMetaType>
#include <QProcess>
#include <QString>
#include <QTimer>
#include <QUrl>

#include <chrono>
#include <deque>
#include <functional>

namespace OrvoControl {

// The process in which downloaded configuration providers and structure models run:
// valkorn-documenthost, started like the console tools from the program's folder. The
// engine's own built-ins (a deep JSON.stringify, a fill of four billion elements) ignore
// every request to stop, so what a downloaded document computes is bounded by the operating
// system instead: the host may not grow a file (or, outside the sanitizer build, its address
// space past a limit), uses a limited share of processor time per call, and opens no socket
// and runs no program; this side kills it when it holds more memory than allowed or leaves a
// call unanswered past its time. The program holds only the host's answers, never a value of
// its engines.
// The host reads one JSON object per line on its standard input and answers each with one
// line on its standard output, in order; its log records come on standard error.
// Threads: GUI thread.
class ORVOCONTROL_EXPORT DocumentHost : public QObject
{
    Q_OBJECT

public:
    struct Limits
    {
        // From the start to the host's first line.
        std::chrono::milliseconds start{15000};
        // A provider's creation, its answers; downloaded models' trial (on top of its time).
        std::chrono::milliseconds call{5000};
        // A question asked at a connection, which the user waits for.
        std::chrono::milliseconds question{1000};
        // How long downloaded models run on readings before the program loads one.
        std::chrono::milliseconds trial{3000};
        // The host's resident memory.
        qint64 memory = qint64{512} << 20;
        // Processor time from one call to the next, and in any minute the host's loop turns.
        std::chrono::seconds processor{10};
    };
    static Limits limits();
    // For tests, which need smaller limits than a workshop's computer does.
    static void setLimits(const Limits &limits);

    // What ended a host, as the log and the window say it ("held more than 512 MB"), and
    // whether the document was at fault, rather than the computer (a host that did not start,
    // or got too little of the processor to answer in time).
    struct Failure
    {
        QString reason;
        bool documentAtFault = false;
    };

    // Name: what the log calls the host's documents (the provider's address).
    explicit DocumentHost(const QString &documents, QObject *parent = nullptr);
    ~DocumentHost() override;

    static QString programName();
    static bool isAvailable();

    // False when the program is missing; otherwise failed() tells if it does not come up.
    // webService: the host whose files a provider may name; storedFiles: the folder of the
    // files the update stored.
    bool start(const QUrl &webService, const QString &storedFiles);
    bool isAlive() const;
    QString documents() const { return m_documents; }
    // The host's process id; 0 when none runs.
    qint64 processId() const;

    using Reply = std::function<void(const QJsonObject &reply)>;
    // The reply comes to the callback unless the host fails first; then failed() comes once
    // and no callback follows. The limit counts from the moment the host takes the request.
    void call(QJsonObject request, std::chrono::milliseconds limit, Reply reply);
    // Ends the host without a failure.
    void stop();

    // The longest line the host may answer.
    static constexpr qint64 MaxReplyBytes = qint64{8} << 20;
    // Log records of one host passed on to the program's log; further ones are dropped.
    static constexpr int MaxForwardedRecords = 20;

signals:
    void failed(const OrvoControl::DocumentHost::Failure &failure);

private:
    struct Pending
    {
        int id = 0;
        std::chrono::milliseconds limit{0};
        Reply reply;
        // Set once the host takes the request.
        std::chrono::steady_clock::time_point deadline{};
        double busyAtStart = 0;
    };

    void onReadyRead();
    void onReadyReadLog();
    void onFinished(int exitCode, int exitStatus);
    void watch();
    void takeNext();
    void fail(const Failure &failure);
    QByteArray procFile(const char *name) const;
    double busySeconds() const;
    qint64 residentBytes() const;

    QString m_documents;
    QProcess *m_process = nullptr;
    bool m_ready = false;
    int m_forwarded = 0;
    bool m_ended = false;
    int m_nextId = 1;
    std::deque<Pending> m_pending;
    std::chrono::steady_clock::time_point m_startDeadline{};
    QTimer m_watch;
};

} // namespace OrvoControl

Q_DECLARE_METATYPE(OrvoControl::DocumentHost::Failure)
