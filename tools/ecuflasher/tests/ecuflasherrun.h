/*
 * Runs the command-line tool as a child process, feeds it all its input at once and blocks until
 * it ends or its time is up.
 */
#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>

// One run of valkorn-ecuflasher from beside the test: its exit code and what it printed.
struct EcuFlasherRun
{
    // Stays -1000 when the tool could not be started; a Unix exit status is 0 to 255, so the two
    // can't be confused.
    int exitCode = -1000;
    bool crashed = false;
    QByteArray output;
    QByteArray errors;

    static QString program()
    {
        return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("valkorn-ecuflasher"));
    }

    static EcuFlasherRun run(const QStringList &arguments, const QByteArray &input = {}, int timeoutMs = 120000)
    {
        EcuFlasherRun result;
        QProcess tool;
        tool.start(program(), arguments);
        if (!tool.waitForStarted(10000))
            return result;
        tool.write(input);
        tool.closeWriteChannel();
        if (!tool.waitForFinished(timeoutMs)) {
            // A killed process counts as CrashExit, so a run past timeoutMs comes back with
            // crashed set.
            tool.kill();
            tool.waitForFinished(5000);
        }
        result.crashed = tool.exitStatus() != QProcess::NormalExit;
        result.exitCode = tool.exitCode();
        result.output = tool.readAllStandardOutput();
        result.errors = tool.readAllStandardError();
        return result;
    }
};
