/*
 * Prints a write request as one unspaced line of debug output.
 */
#include "writerequest.h"

#include "protocol.h"

namespace OrvoControl {

QDebug operator<<(QDebug debug, const WriteRequest &request)
{
    // Restores the caller's stream settings on return, because nospace() changes them.
    const QDebugStateSaver saver{debug};
    debug.nospace() << "WriteRequest(read=" << request.readMessage << ", write=" << request.writeMessage
                    << ", value=" << request.value << ")";
    return debug;
}

} // namespace OrvoControl
