#pragma once

#include "peerprocess.h"

// The simulated ROM bootloader of an Orvo2 unit (stm32boot.py) on a pseudo-terminal, as a
// child process of a test.
// Threads: used from the test's thread only.
class Stm32BootProcess : public PeerProcess
{
public:
    // Its "ready" event carries the pseudo-terminal's "path"; empty on failure.
    QJsonObject start(int timeoutMs = 30000);
    // Merges the faults into the bootloader's ("silent", "version", "product", "cut_get",
    // "no_erase_answer", "erase_delay", "cut_after_blocks").
    void setFaults(const QJsonObject &faults);
    // The whole 1 MiB flash as a binary file from 0x08000000; false on failure.
    bool dumpFlash(const QString &path);
};
