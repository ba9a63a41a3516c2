/*
 * Formats the ids of a reported error in hexadecimal into one log line.
 */
#include "det.h"

#include "qvvdebug.h"

void Det_ReportError(uint16 moduleId, uint8 instanceId, uint8 apiId, uint8 errorId)
{
    QVV_LOG_ERROR("internal error: module=%xh, instance=%2xh, api=%2xh, error=%xh", moduleId,
                  instanceId, apiId, errorId);
}
