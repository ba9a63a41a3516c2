/*
 * Prints a trouble code as one line of debug output; the class name is left out when the stream's
 * verbosity is below the default.
 */
#include "dtcentry.h"

namespace OrvoControl {

QDebug operator<<(QDebug debug, const DtcEntry &entry)
{
    const QDebugStateSaver saver{debug};
    debug.nospace();
    if (debug.verbosity() >= QDebug::DefaultVerbosity)
        debug << DtcEntry::staticMetaObject.className();
    debug << "(module=" << entry.module << ", error=" << entry.error << ", count=" << entry.errorCount
          << ", active=" << (entry.active ? "true" : "false") << ')';
    return debug;
}

} // namespace OrvoControl
