#pragma once

#include "externaltool.h"
#include "kvaserclock.h"

#include <QByteArray>
#include <QMetaType>

#include <cstdint>
#include <optional>

namespace OrvoControl::Tools {

// Runs valkorn-canmonitor on one CAN channel, keeps it alive with a heartbeat on its
// standard input and turns each of its output lines into a received frame. Every line with
// a device time also sets the interface clock, after the line's frame went out.
// Threads: as ExternalTool; the heartbeat is written by a thread of its own.
class ORVOCONTROL_EXPORT CanMonitor : public ExternalTool
{
    Q_OBJECT

public:
    explicit CanMonitor(int channel, QObject *parent = nullptr);
    ~CanMonitor() override;

    static bool isAvailable();

    // False when the program cannot be run; a process that then fails to start shows up
    // as finished.
    bool start();

    // One output line of the tool, every field checked.
    struct Frame
    {
        quint32 id = 0;
        QByteArray data;
    };
    struct Line
    {
        Can::KvaserClock::time_point time;
        std::optional<Frame> frame;
    };

    // The line, or nothing (with a warning) when any of its fields is bad.
    static std::optional<Line> parseLine(const QByteArray &line);

    // Reads one output line: emits its frame, if any, and sets the interface clock. False
    // for a line that is dropped; a dropped line changes nothing.
    bool handleLine(const QByteArray &line);

signals:
    void messageReceived(OrvoControl::Can::KvaserClock::time_point time, quint32 messageId,
                         const QByteArray &data);

protected:
    QProcess *newProcess() override;

private:
    void onReadyRead();
};

} // namespace OrvoControl::Tools

Q_DECLARE_METATYPE(OrvoControl::Can::KvaserClock::time_point)
