#pragma once

#include "peerprocess.h"

// The simulated bootloaders (bootloader.py) as a child process of a test.
// Threads: used from the test's thread only.
class BootloaderProcess : public PeerProcess
{
public:
    // Both units on a virtual CAN channel; its "ready" event, empty on failure.
    QJsonObject startOnCan(int channel, const QString &canLibrary, int timeoutMs = 30000);
    // The control unit's bootloader on a pseudo-terminal; "ready" carries its "path".
    QJsonObject startOnSerial(int timeoutMs = 30000);

    static QString script();
};
