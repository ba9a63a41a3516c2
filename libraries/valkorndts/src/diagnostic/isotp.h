/*
 * ISO-TP (ISO 15765-2) transport: three channels, each a state machine stepped by the
 * tester thread's 10 ms cycle. Channel 0 carries UDS, channels 1 and 2 the event logger.
 * Tester thread only.
 */
#ifndef ISOTP_H
#define ISOTP_H

#include "dtstypes.h"

#ifdef __cplusplus
extern "C" {
#endif

#define TP_CHANNELS 3
#define TP_CHANNEL_UDS 0
#define TP_CHANNEL_EVENT_LOGGER_CURRENT 1
#define TP_CHANNEL_EVENT_LOGGER_LEGACY 2
#define TP_TASK_PERIOD_MS 10

typedef struct t_Tp_ComParams
{
    uint8 TpAddrFormat; /* 0 normal, 1 extended addressing */
    uint8 TpAddrExtEcu;
    uint8 TpAddrExtTst;
    uint8 TpBs;
    uint16 TpNar;
    uint16 TpNbr;
    uint16 TpNcr;
    uint8 TpSTmin;
    uint16 TpNas;
    uint16 TpNbs;
    uint16 TpNcs;
} t_Tp_ComParams;

typedef struct t_Tp_ConfigChannels
{
    uint32 TpRxCanId;
    uint32 TpTxCanId;
    const t_Tp_ComParams *TpParam;
    uint8 TpReqType; /* 0 physical, 1 functional */
    uint8 TpTxHandle;
} t_Tp_ConfigChannels;

typedef enum t_TP_STATE {
    TP_STATE_IDLE = 0,
    TP_STATE_SEND_SF = 1,
    TP_STATE_SEND_FF = 2,
    TP_STATE_CON_RES = 3,
    TP_STATE_IND_FC = 4,
    TP_STATE_SEND_CF = 5,
    TP_STATE_SEND_FC = 6,
    TP_STATE_SEND_OVFLW = 7,
    TP_STATE_SEND_WAIT = 8,
    TP_STATE_CON_REQ = 9,
    TP_STATE_IND_CF = 10
} t_TP_STATE;

extern const t_Tp_ComParams Tp_ComParams[2];
extern const t_Tp_ConfigChannels Tp_ConfigChannels[TP_CHANNELS];

void TP_vInit(void);
void TP_vTask(void);
Std_ReturnType TP_Transmit(uint8 channel, const PduInfoType *info);
Std_ReturnType TP_CancelTransmitRequest(uint8 channel);
void O2V_ubCanDataPrecopy(uint32 canId, uint8 dlc, const uint8 *data);
void O2V_vCanDataCon(uint8 handle);
void TP_SetCanRxId(uint8 channel, uint32 canId);
void TP_SetCanTxId(uint8 channel, uint32 canId);
void TP_SetCanTxHandle(uint8 channel, uint8 handle);

/* For tests: the state of a channel. */
t_TP_STATE TP_GetState(uint8 channel);

#ifdef __cplusplus
}
#endif

#endif /* ISOTP_H */
