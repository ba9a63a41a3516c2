#pragma once

#include "orvocontrol_global.h"

#include <QObject>
#include <QStringList>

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

    ~ExternalTool() override;

    QString name() const { return m_name; }
    QString errorString() const { return m_errorString; }
    bool isRunning() const;

    // The program in the application's folder; empty when it is not there.
    static QString findExecutable(const QString &name);

signals:
    void finished();

protected:
    ExternalTool(const QString &name, const QStringList &arguments, QObject *parent);

    // The prepared, not yet started process; null when the program is missing or the
    // wrapper already made its process.
    QProcess *createProcess(const QStringList &arguments);
    // Starts the tool; the callback follows m_finalDelay after it ended. False (and no
    // callback) when it could not be started.
    bool run(const QStringList &arguments, const Callback &callback);
    void reportError(const QString &errorString) { m_errorString = errorString; }
    void setFinalDelay(Duration delay) { m_finalDelay = delay; }
    QProcess *process() const { return m_process; }

private:
    void forwardStandardError();

    Duration m_finalDelay{0};
    QProcess *m_process = nullptr;
    QStringList m_arguments;
    QString m_errorString;
    QString m_name;
};

} // namespace OrvoControl::Tools
