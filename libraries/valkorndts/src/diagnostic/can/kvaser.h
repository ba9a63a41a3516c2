#pragma once

class QLibrary;

// The run-time binding of the CAN interface library. The CANlib functions of canlib.h are
// defined here: each binds on its first call, to the CAN proxy client when a proxy server
// is configured and reachable, otherwise to the function of the same name in "canlib32"
// or "canlib" (from the application's folder or the system's library path). The choice is
// made once for all functions. Unbound functions report canERR_DYNALOAD.
namespace ValkornDts::Kvaser {

// The CAN interface library, loaded on first use; never unloaded.
QLibrary *canlib();

// True when the CAN proxy is in use or the CAN interface library is loaded. The first
// call may wait up to 30 s for a configured proxy.
bool isAvailable();

} // namespace ValkornDts::Kvaser
