#pragma once

#include "externaltool.h"

#include <QByteArray>

class QTimer;

namespace OrvoControl::Tools {

// Runs valkorn-scuflasher to program one safety CPU with an image on its standard input
// and follows the tool's progress lines. Success is the tool's acknowledge line alone: a
// tool that ends without it has failed, whatever its exit code. A run that outlasts the
// programming limit is ended and fails too, so that a CPU that never answers cannot keep
// the update waiting.
// Threads: as ExternalTool; start() blocks the calling thread for the start and the write.
class ORVOCONTROL_EXPORT SafetyFlasher : public ExternalTool
{
    Q_OBJECT

public:
    enum State {
        Idle = 0,
        Starting = 1,
        Connecting = 2,
        Writing = 3,
        Succeded = 4,
        Failed = 5,
    };
    Q_ENUM(State)

    explicit SafetyFlasher(int channel, QObject *parent = nullptr);

    static bool isAvailable();

    State state() const { return m_state; }

    // False, and Failed, when the tool could not be started or did not take the image.
    bool start(const QByteArray &image);

    // How long a run may take before the wrapper ends the tool; the tool gives up a little
    // earlier by itself.
    void setProgrammingLimit(Duration limit) { m_programmingLimit = limit; }

signals:
    void stateChanged(OrvoControl::Tools::SafetyFlasher::State state);

private:
    void setState(State state);
    void readLines();
    void readLine(const QByteArray &line);
    void onFinished();
    bool writeImage(QProcess *tool, const QByteArray &image);

    State m_state = Idle;
    Duration m_programmingLimit;
    QTimer *m_deadline = nullptr;
};

} // namespace OrvoControl::Tools
