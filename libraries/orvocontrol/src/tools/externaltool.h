#pragma once

#include "orvocontrol_global.h"

#include <QByteArray>
#include <QObject>
#include <QStringList>

#include <atomic>
#include <chrono>
#include <functional>

class QProcess;

namespace OrvoControl::Tools {

// The base of the wrappers that run one console tool of the system as a child process.
// The tool is looked up in the application's own folder only and sees no environment but
// QT_FORCE_STDERR_LOGGING=1; its log records on standard error are logged again here. A
// wrapper runs at most one process in its life: callers make one wrapper per operation.
// Threads: the wrapper, its process and its callbacks belong to the thread that made it.
class ORVOCONTROL_EXPORT ExternalTool : public QObject
{
    Q_OBJECT

public:
    // True: the tool ended normally with exit code 0.
    using Callback = std::function<void(bool)>;
    using Duration = std::chrono::duration<qint32, std::milli>;

    // The log channel between a tool and its parent: one line per message on the tool's
    // standard error, its fields separated by the byte 0x1F, the message last (it may
    // itself hold 0x1F).
    class ORVOCONTROL_EXPORT Logging
    {
    public:
        enum Field {
            Type,
            File,
            Line,
            Function,
            Category,
            Message,
        };

        static constexpr char s_separator = 31;

        using LoggingMethod = void (QMessageLogger::*)(const char *, ...) const;

        // Logs one line of a tool's standard error again, at the record's level ("fatal" as
        // critical, so that a tool never ends us); a line without a level is a warning.
        static void forwardMessage(const QByteArray &line);
        // The message pattern that writes records: %{type}, %{file}, ... joined by 0x1F.
        static QString messagePattern();

        Logging() = delete;
    };

    ~ExternalTool() override;

    QString name() const { return m_name; }
    // The arguments of the process when one was made, else the fixed ones.
    QStringList arguments() const;
    void setVerbose(bool verbose) { m_verbose = verbose; }
    bool isVerbose() const { return m_verbose; }
    bool isRunning() const;
    // Also from another thread than the tool's, to end a blocking operation from outside.
    void kill();
    // True at once when no tool runs; else whether it ended within the time.
    bool waitForFinished(Duration timeout);
    // How long a blocking operation waits for the tool's end; 30 s unless set.
    void setFinishTimeout(Duration timeout) { m_finishTimeout = timeout; }
    QString errorString() const { return m_errorString; }

    // The program in the application's folder; empty when it is not there.
    static QString findExecutable(const QString &name);

    // For the console tools, first thing in main: log records to standard error when a
    // parent asked for them (QT_FORCE_STDERR_LOGGING), else lines for a person.
    static void setupLogging();

signals:
    void finished();
    void progressChanged(double progress);

protected:
    ExternalTool(const QString &name, const QStringList &arguments, QObject *parent);

    // The prepared, not yet started process; null when the program is missing or the
    // wrapper already made its process.
    QProcess *createProcess(const QStringList &arguments);
    // Starts the tool with the data on its standard input (then closed). With a callback it
    // returns whether the tool started, and the callback follows m_finalDelay after it
    // ended; without one it waits for the end and returns whether the tool succeeded.
    // False (and no callback) when it could not be started.
    bool run(const QStringList &arguments, const QByteArray &standardInput, const Callback &callback);
    void reportError(const QString &errorString) { m_errorString = errorString; }
    bool hasExitedNormally() const;
    void setFinalDelay(Duration delay) { m_finalDelay = delay; }
    QProcess *process() const { return m_process; }
    // The process object createProcess prepares; a wrapper that sets up the child itself
    // gives its own.
    virtual QProcess *newProcess();

private:
    void onReadyReadStandardError();

    Duration m_finalDelay{0};
    Duration m_finishTimeout{30000};
    bool m_verbose = false;
    std::atomic_bool m_killed{false};
    QProcess *m_process = nullptr;
    QStringList m_arguments;
    QString m_errorString;
    QString m_name;
};

} // namespace OrvoControl::Tools
