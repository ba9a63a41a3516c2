#pragma once

#include "valkornmobile_global.h"

#include <memory>

namespace ValkornMobile {

// Whether the computer reaches the internet, as the operating system sees it. The
// platform service asks its source once a poll; tests put in a source of their own.
class VALKORNMOBILE_EXPORT OnlineStatus
{
public:
    enum class State {
        Unknown, // the system cannot tell: nothing may be concluded from it
        Online,
        Offline,
    };

    virtual ~OnlineStatus();

    virtual State state() = 0;

    // NetworkManager when it answers on the system bus; otherwise Qt's view of the network
    // interfaces: online while an interface other than loopback is running, and nothing
    // concluded without one, so that a machine with nothing but loopback is not taken for
    // offline. Nothing blocks: the bus is asked without waiting.
    static std::unique_ptr<OnlineStatus> createSystemStatus();
};

} // namespace ValkornMobile
