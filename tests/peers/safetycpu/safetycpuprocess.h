#pragma once

#include "peerprocess.h"

// The simulated safety CPUs (safetycpu.py) as a child process of a test.
// Threads: used from the test's thread only.
class SafetyCpuProcess : public PeerProcess
{
public:
    // Both CPUs on a virtual CAN channel; its "ready" event, empty on failure.
    QJsonObject startOnCan(int channel, const QString &canLibrary, int timeoutMs = 30000);
};
