#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>

#include <functional>

// valkorn-canmonitor, from beside the test, as a child process: its standard-output lines
// and its log on standard error (lines for a person: the tests start it by hand).
// Threads: used from the test's thread only.
class CanMonitorProcess
{
public:
    ~CanMonitorProcess() { stop(); }

    static QString program()
    {
        return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("valkorn-canmonitor"));
    }

    bool start(const QStringList &arguments)
    {
        m_process.setProgram(program());
        m_process.setArguments(arguments);
        m_process.start();
        return m_process.waitForStarted(10000);
    }

    void stop()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.kill();
        m_process.waitForFinished(5000);
    }

    QProcess &process() { return m_process; }

    // The first standard-output line not yet taken that matches, waiting up to timeoutMs.
    QByteArray takeLine(const std::function<bool(const QByteArray &)> &matches, int timeoutMs = 20000)
    {
        QDeadlineTimer deadline(timeoutMs);
        for (;;) {
            while (m_process.canReadLine()) {
                const QByteArray line = m_process.readLine();
                if (matches(line))
                    return line;
            }
            if (deadline.hasExpired() || m_process.state() != QProcess::Running)
                return {};
            m_process.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime())));
        }
    }

    // The log so far, waiting up to timeoutMs for a match of pattern; the match's first group.
    QString waitForLog(const QRegularExpression &pattern, int timeoutMs = 20000)
    {
        QDeadlineTimer deadline(timeoutMs);
        for (;;) {
            m_log += QString::fromLocal8Bit(m_process.readAllStandardError());
            const auto match = pattern.match(m_log);
            if (match.hasMatch())
                return match.captured(1);
            if (deadline.hasExpired() || m_process.state() != QProcess::Running)
                return {};
            m_process.waitForReadyRead(50);
        }
    }

    // Forgets the log so far: later waits see only what comes after.
    void clearLog()
    {
        log();
        m_log.clear();
    }

    QString log()
    {
        m_log += QString::fromLocal8Bit(m_process.readAllStandardError());
        return m_log;
    }

private:
    QProcess m_process;
    QString m_log;
};
