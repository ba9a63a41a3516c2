/*
 * Defines one logging category and hands it out through an exported function.
 */
#include "streamlogging.h"

namespace OrvoControl {

namespace {
Q_LOGGING_CATEGORY(lcStream, "valkorn.dts.stream")
} // namespace

const QLoggingCategory &lcDtsStream()
{
    return lcStream();
}

} // namespace OrvoControl
