/*
 * Runs one diagnostic request at a time between the host interface and the transport.
 * UDS_ubSendMsg hands the request over and remembers its identity, the confirmation frees the
 * shared descriptor, the transport then borrows a receive buffer, and UDS_RxIndication matches the
 * answer and calls the host. Sending and receiving share s_RxTxInfo, so one excludes the other.
 * The busy flag taken before the request was posted is released here when the request ends, or
 * after the pause if the control unit restarts.
 */
#include "uds.h"

#include "det.h"
#include "dtsinterface_p.h"
#include "pdur.h"
#include "qvvdebug.h"
#include "usart.h"

#include <string.h>

#define UDS_API_SEND 4
#define UDS_API_TX_BUFFER 5
#define UDS_API_CONFIRMATION 6
#define UDS_API_RX_BUFFER 7
#define UDS_API_INDICATION 8
#define UDS_E_LENGTH 3
#define UDS_E_PARAM 6

#define SID_NEGATIVE_RESPONSE 0x7F
#define SID_POSITIVE_OFFSET 0x40
#define NRC_RESPONSE_PENDING 0x78
#define SID_READ_DATA_BY_IDENTIFIER 0x22
#define SID_WRITE_DATA_BY_IDENTIFIER 0x2E
#define NO_PDU 0xFF

typedef struct Uds_ConfigChannelType
{
    uint8 AdrType;
    uint8 Prio;
    uint8 TxPduId;
} Uds_ConfigChannelType;

static const Uds_ConfigChannelType Uds_ConfigChannel = {1, 1, UDS_PDU};

/* Describes the request being sent or the answer being received; a non-null SduDataPtr means it is
   in use. */
static PduInfoType s_RxTxInfo;
static uint8 ruba_DataSF[7];
static uint8 ruba_Data[UDS_BUFFER_SIZE];
/* Equals UDS_PDU while an answer of 8 or more bytes is being received, which blocks sending. */
static uint8 rub_PduId = NO_PDU;
/* 1 during such a long reception; it lets the transport ask for a buffer again although the
   descriptor is in use. */
static uint8 rub_State;
static uint16 ruw_UdsLen;

/* The request in flight, to which an answer must belong; service 0 when none. */
static uint8 s_requestService;
static Bool s_requestHasIdentifier;
static uint8 s_requestIdentifier[2];

/* Also runs when a request times out: with the service cleared, a late answer matches nothing and
   is dropped. */
void UDS_vInit(void)
{
    /* The transport copies through the descriptor reset below: its transfer ends first. */
    PduRTp_CancelTransmitRequest(PDURTP_CNLOR, UDS_PDU);
    rub_State = 0;
    rub_PduId = NO_PDU;
    s_RxTxInfo.SduDataPtr = NULL;
    s_RxTxInfo.SduLength = 0;
    ruw_UdsLen = 0;
    s_requestService = 0;
}

void UDS_vTask(void)
{
    /* Without this return the unlock below would free the flag of an ordinary request still
       waiting for its answer. */
    if (!_qvvUsartRestartPending())
        return;
    /* The 10 ms must equal the tester cycle. Re-arming on each step keeps the flag from expiring
       during the long pause; once the pause is over, whether or not the port opened, new requests
       are let in. */
    if (_qvvUsartRestartStep(10))
        udsMutexRearm(DTS_BUSY_TIMEOUT_MS);
    else
        udsMutexUnlock();
}

uint8 UDS_ubIsActive(void)
{
    return 0;
}

Bool UDS_IsPausing(void)
{
    return _qvvUsartRestartPending();
}

uint8 UDS_ubSendMsg(uint8 pduId, uint8 *data, uint16 length)
{
    if (pduId != Uds_ConfigChannel.TxPduId || !data || length == 0) {
        Det_ReportError(DET_MODULE_UDS, 0, UDS_API_SEND, UDS_E_PARAM);
        return 0;
    }
    /* Refused while the descriptor is lent out or a long answer is coming in. */
    if (length > UDS_BUFFER_SIZE || s_RxTxInfo.SduDataPtr || rub_PduId == UDS_PDU)
        return 0;
    s_RxTxInfo.SduDataPtr = data;
    s_RxTxInfo.SduLength = length;
    PduInfoType request = s_RxTxInfo;
    if (PduRTp_Transmit(UDS_PDU, &request) != E_OK) {
        s_RxTxInfo.SduDataPtr = NULL;
        return 0;
    }
    /* Recorded once the transport has accepted the request. For 22 12 34 the service is 0x22 and
       the identifier 12 34, so the positive answer must begin 62 12 34. */
    s_requestService = data[0];
    s_requestHasIdentifier = (data[0] == SID_READ_DATA_BY_IDENTIFIER
                              || data[0] == SID_WRITE_DATA_BY_IDENTIFIER)
                             && length >= 3;
    if (s_requestHasIdentifier)
        memcpy(s_requestIdentifier, data + 1, 2);
    return 1;
}

BufReq_ReturnType UDS_ProvideTxBuffer(uint8 pduId, PduInfoType **info, uint16 length)
{
    if (pduId != UDS_PDU || !info) {
        Det_ReportError(DET_MODULE_UDS, 0, UDS_API_TX_BUFFER, UDS_E_PARAM);
        return BUFREQ_E_NOT_OK;
    }
    if (length > UDS_BUFFER_SIZE) {
        Det_ReportError(DET_MODULE_UDS, 0, UDS_API_TX_BUFFER, UDS_E_LENGTH);
        return BUFREQ_E_OVFL;
    }
    *info = &s_RxTxInfo;
    return BUFREQ_OK;
}

void UDS_TxConfirmation(uint8 pduId, NotifResultType result)
{
    (void)result;
    if (pduId != UDS_PDU) {
        Det_ReportError(DET_MODULE_UDS, 0, UDS_API_CONFIRMATION, UDS_E_PARAM);
        return;
    }
    /* Freed whatever the result, because UDS_ProvideRxBuffer refuses a buffer while the descriptor
       still points at the request. */
    s_RxTxInfo.SduDataPtr = NULL;
}

BufReq_ReturnType UDS_ProvideRxBuffer(uint8 pduId, uint16 length, PduInfoType **info)
{
    if (pduId != UDS_PDU || !info) {
        Det_ReportError(DET_MODULE_UDS, 0, UDS_API_RX_BUFFER, UDS_E_PARAM);
        return BUFREQ_E_NOT_OK;
    }
    /* The request is still being sent, or a short answer has not been indicated yet. */
    if (s_RxTxInfo.SduDataPtr && rub_State == 0)
        return BUFREQ_E_NOT_OK;
    /* Up to 7 bytes fit the small buffer. rub_State is not set here, so a second buffer request is
       refused until the indication. */
    if (length < 8) {
        s_RxTxInfo.SduDataPtr = ruba_DataSF;
        s_RxTxInfo.SduLength = length;
        *info = &s_RxTxInfo;
        return BUFREQ_OK;
    }
    if (length > UDS_BUFFER_SIZE) {
        Det_ReportError(DET_MODULE_UDS, 0, UDS_API_RX_BUFFER, UDS_E_LENGTH);
        return BUFREQ_E_OVFL;
    }
    s_RxTxInfo.SduDataPtr = ruba_Data;
    s_RxTxInfo.SduLength = length;
    rub_PduId = UDS_PDU;
    rub_State = 1;
    *info = &s_RxTxInfo;
    return BUFREQ_OK;
}

static const char *protocolErrorText(NotifResultType result)
{
    /* Indexed by the numeric result, so the order must follow the codes. Entry 0 has no text; the
       caller asks only for results other than NTFRSLT_OK. */
    static const char *const texts[] = {
        NULL,
        "Protocol Error: NTFRSLT_E_NOT_OK",
        "Protocol Error: NTFRSLT_E_TIMEOUT_A",
        "Protocol Error: NTFRSLT_E_TIMEOUT_BS",
        "Protocol Error: NTFRSLT_E_TIMEOUT_CR",
        "Protocol Error: NTFRSLT_E_WRONG_SN",
        "Protocol Error: NTFRSLT_E_INVALID_FS",
    };
    if (result < sizeof texts / sizeof texts[0])
        return texts[result];
    return "Protocol Error: - undefined - ";
}

/* Whether an answer belongs to the request in flight. */
static Bool answersRequest(const uint8 *answer, uint16 length)
{
    if (!s_requestService)
        return False;
    /* A negative answer is 7F, service, code. Requiring 3 bytes here lets handleAnswer and
       dispatch read answer[2] without another check. */
    if (answer[0] == SID_NEGATIVE_RESPONSE)
        return length >= 3 && answer[1] == s_requestService ? True : False;
    /* A positive answer carries the service plus 0x40, so 0x22 expects 0x62; the cast keeps the
       sum within 8 bits. */
    if (answer[0] != (uint8)(s_requestService + SID_POSITIVE_OFFSET))
        return False;
    if (s_requestHasIdentifier)
        return length >= 3 && memcmp(answer + 1, s_requestIdentifier, 2) == 0 ? True : False;
    return True;
}

/* Whether the answer starts the pause of a control-unit restart. */
static Bool restartsControlUnit(const uint8 *answer, uint16 length)
{
    if (answer[0] == 0x51)
        return True;
    /* Matches 71 01 02 04 00 and 71 01 02 05 00, the answers to starting routines 0x0204 and
       0x0205. */
    return answer[0] == 0x71 && length >= 5 && answer[1] == 0x01 && answer[2] == 0x02
                   && (answer[3] == 0x04 || answer[3] == 0x05) && answer[4] == 0x00
               ? True
               : False;
}

static uint8 byteOr0(const uint8 *answer, uint16 length, uint16 index)
{
    /* A short answer yields 0 instead of a byte left over from an earlier reception. */
    return index < length ? answer[index] : 0;
}

static void dispatch(const DtsCallbacks *cb, uint8 *answer, uint16 length)
{
    /* Nothing is lost here, as UDS_ProvideRxBuffer refuses more than 255 bytes. Callbacks get a
       pointer into the receive buffer, which the next answer may overwrite. */
    uint8 n = (uint8)length;
    switch (answer[0]) {
    case 0x50:
        cb->udsCallbackStartDiagnosticSessionSuccessfull(byteOr0(answer, length, 1));
        break;
    case 0x51:
        cb->udsCallbackEcuReset();
        break;
    case 0x54:
        cb->udsCallbackClearDiagnosticInformation(byteOr0(answer, length, 1),
                                                  byteOr0(answer, length, 2),
                                                  byteOr0(answer, length, 3));
        break;
    case 0x59:
        cb->udsCallbackReadDTCInformation(n, answer);
        break;
    case 0x62:
        cb->udsCallbackReadDataByIdentifier(n, answer);
        break;
    case 0x6E:
        cb->udsCallbackWriteDataByIdentifier(n, answer);
        break;
    case 0x71:
        cb->udsCallbackRoutineControl(n, answer);
        break;
    case 0x74:
        cb->udsCallbackRequestDownload(n, answer);
        break;
    case 0x76:
        cb->udsCallbackTransferData(n, answer);
        break;
    case 0x77:
        cb->udsCallbackTransferExit(n, answer);
        break;
    case 0x7E:
        cb->udsCallbackTesterPresent();
        break;
    case SID_NEGATIVE_RESPONSE:
        cb->udsCallbackErrorOnLastService(answer[1], answer[2]);
        break;
    default:
        /* An answer without its own callback goes out as service 0 with its first byte: 0x67
           arrives as (0, 0x67). */
        cb->udsCallbackErrorOnLastService(0, answer[0]);
    }
}

static void resetReception(void)
{
    rub_PduId = NO_PDU;
    s_RxTxInfo.SduDataPtr = NULL;
    ruw_UdsLen = 0;
    rub_State = 0;
}

/* The request is over: the busy flag goes before the host hears of it, so that the host
 * may send the next request from its callback at once. */
static void finishRequest(void)
{
    s_requestService = 0;
    udsMutexUnlock();
}

static void handleAnswer(uint8 *answer, uint16 length)
{
    const DtsCallbacks *cb = getFunctionCallbacks();
    /* A stray answer leaves the busy flag and the request in flight untouched. */
    if (!answersRequest(answer, length)) {
        QVV_LOG_ERROR("Dropping an answer that belongs to no request: 0x%02x, %u bytes",
                      answer[0], length);
        return;
    }
    /* The real answer is still to come, so the request stays in flight with a fresh 5000 ms and
       the host is not called. */
    if (answer[0] == SID_NEGATIVE_RESPONSE && answer[2] == NRC_RESPONSE_PENDING) {
        QVV_LOG_INFO("Response pending for service 0x%02x", answer[1]);
        udsMutexRearm(UDS_RESPONSE_PENDING_MS);
        return;
    }
    Bool restart = restartsControlUnit(answer, length);
    /* On a restart the busy flag stays taken until UDS_vTask sees the pause end, so requests sent
       from the callback below are refused. */
    if (restart) {
        s_requestService = 0;
        _qvvUsartRestartConnectionAfterEcuReset();
    } else {
        finishRequest();
    }
    dispatch(cb, answer, length);
}

void UDS_RxIndication(uint8 pduId, NotifResultType result)
{
    if (pduId != UDS_PDU) {
        Det_ReportError(DET_MODULE_UDS, 0, UDS_API_INDICATION, UDS_E_PARAM);
        resetReception();
        return;
    }
    /* Read before resetReception clears the pointer; the bytes themselves stay in the receive
       buffer. */
    uint8 *answer = s_RxTxInfo.SduDataPtr;
    uint16 length = s_RxTxInfo.SduLength;
    resetReception();
    if (result != NTFRSLT_OK) {
        QVV_LOG_ERROR("%s", protocolErrorText(result));
        /* With no request in flight the error is only logged, as there is nothing to end. */
        if (!s_requestService)
            return;
        finishRequest();
        getFunctionCallbacks()->udsCallbackErrorOnLastService(0, result);
        return;
    }
    /* An empty answer has no first byte to match, so it is ignored and the request goes on
       waiting. */
    if (answer && (length & 0xFF) != 0)
        handleAnswer(answer, length);
}
