#pragma once

#include "peerprocess.h"

// The simulated control unit as a child process of a test.
// Threads: used from the test's thread only.
class SimEcuProcess : public PeerProcess
{
public:
    // Starts the unit with the given arguments (for example {"--can", "3", "--canlib",
    // path}) and waits for its "ready" event, which is returned (empty on failure).
    QJsonObject start(const QStringList &arguments, int timeoutMs = 30000);

    static QString script();
};
