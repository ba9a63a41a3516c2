/* Development-error reporter of the protocol layers: logs the error and does nothing else. */
#ifndef DET_H
#define DET_H

#include "dtstypes.h"

#ifdef __cplusplus
extern "C" {
#endif

#define DET_MODULE_TP 0x23
#define DET_MODULE_UDS 0x35
#define DET_MODULE_PDUR 0x51

void Det_ReportError(uint16 moduleId, uint8 instanceId, uint8 apiId, uint8 errorId);

#ifdef __cplusplus
}
#endif

#endif /* DET_H */
