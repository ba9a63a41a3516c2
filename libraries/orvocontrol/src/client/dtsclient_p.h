#pragma once

#include "dtsclient.h"

#include "dtsinterface.h"

#include <QLoggingCategory>

namespace OrvoControl {

// "valkorn.dts.client": the client's own log lines, shared by its source files.
const QLoggingCategory &lcDtsClient();

// How often a remote-control frame goes to the unit.
constexpr int RemoteControlIntervalMs = 60;

// The user's text when the tester library could not open the link.
QString linkStartFailedText();

// The tester library's side of the client: its table of callbacks, which hand every call
// to the client's task queue, and the framing choice the tester thread reads.
// Threads: bind and unbind in the client's thread; the callbacks run on the tester thread.
void bindTesterLibrary(DtsClient *client);
// From then on every callback fails at once; link callbacks still waiting for the client
// are released when its task queue is destroyed.
void unbindTesterLibrary();
DtsCallbacks *testerLibraryCallbacks();
void setOrvo3Framing(bool orvo3);

} // namespace OrvoControl
