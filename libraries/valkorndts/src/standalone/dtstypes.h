/* Plain types shared by the modules of the tester library and its host. */
#ifndef DTSTYPES_H
#define DTSTYPES_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef uint8_t uint8;
typedef uint16_t uint16;
typedef uint32_t uint32;

/* A fixed 32-bit integer rather than the enum below, so its width does not depend on how a
   compiler sizes enums. Test it for nonzero instead of comparing with True, since it can hold
   other values. */
typedef uint32_t Bool;
typedef enum QVV_BOOL { False = 0, True = 1 } QVV_BOOL;

/* Success is zero and failures are negative, whereas Std_ReturnType fails with 1, so one sign
   check cannot serve both. */
typedef enum QVV_FUNCTION_RETURN_CODES {
    QVV_OK = 0,
    QVV_ERROR = -1,
    QVV_ERROR_QUEUE_FULL = -2,
    QVV_ERROR_BUFFER_FULL = -3,
    QVV_ERROR_TIMEOUT = -4
} QVV_FUNCTION_RETURN_CODES;

typedef enum QVV_LOG_LEVEL {
    QVV_LOG_LEVEL_FAST = 0,
    QVV_LOG_LEVEL_INFO = 1,
    QVV_LOG_LEVEL_ERROR = 2
} QVV_LOG_LEVEL;

typedef struct QVV_LOG_CONTEXT
{
    const char *fileName;
    uint32 lineNumber;
    /* Starts again every minute, so a later entry can carry a smaller value: 59990 followed by 10
       is a gap of 20 ms. */
    uint32 timestamp; /* milliseconds within the current minute of the local clock */
} QVV_LOG_CONTEXT;

/* Must not grow past 255, because the chunk's len is a uint8. That field can still hold 251 to
   255, so whoever fills a chunk has to stay within the array. */
#define BLUETOOTH_DATA_SIZE 250

/* One chunk of link bytes on the byte-stream link, in either direction. */
typedef struct BluetoothData
{
    uint8 len;
    uint8 data[BLUETOOTH_DATA_SIZE];
} BluetoothData;

typedef enum MultiplexerMessageType {
    MultiplexerMessageType_Unknown = 0,
    MultiplexerMessageType_Diagnostics = 1,
    MultiplexerMessageType_RemoteController = 2,
    MultiplexerMessageType_EventLogger = 3
} MultiplexerMessageType;

#define MULTIPLEXER_MESSAGE_SIZE 40

typedef struct MultiplexerMessage
{
    uint32 address;
    MultiplexerMessageType messageType;
    uint8 length;
    uint8 data[MULTIPLEXER_MESSAGE_SIZE];
} MultiplexerMessage;

/* An 11-bit standard identifier fits the 16-bit field, while a 29-bit extended one needs the
   32-bit field. */
typedef struct CanMessage
{
    uint32 extAdr;
    uint16 adr;
    uint8 isExtendedAdr;
    uint8 length;
    uint8 data[8];
} CanMessage;

/* Zero is an error here, not success. The transport codes follow the order of the NTFRSLT_E_
   values, offset by 1 for receiving and by 8 for sending: NTFRSLT_E_TIMEOUT_BS is 3, which gives 4
   and 11. Keep the order of both lists in step. */
typedef enum EVENT_LOGGER_ERROR_CODES {
    RX_COLLISION = 0,
    MUTEX_TIMEOUT = 1,
    RX_ERROR_BY_TP_NOT_OK = 2,
    RX_ERROR_BY_TP_TIMEOUT_A = 3,
    RX_ERROR_BY_TP_TIMEOUT_BS = 4,
    RX_ERROR_BY_TP_TIMEOUT_CR = 5,
    RX_ERROR_BY_TP_WRONG_SN = 6,
    RX_ERROR_BY_TP_INVALID_FS = 7,
    RX_ERROR_BY_TP_UNKNOWN = 8,
    TX_ERROR_BY_TP_NOT_OK = 9,
    TX_ERROR_BY_TP_TIMEOUT_A = 10,
    TX_ERROR_BY_TP_TIMEOUT_BS = 11,
    TX_ERROR_BY_TP_TIMEOUT_CR = 12,
    TX_ERROR_BY_TP_WRONG_SN = 13,
    TX_ERROR_BY_TP_INVALID_FS = 14,
    TX_ERROR_BY_TP_UNKNOWN = 15
} EVENT_LOGGER_ERROR_CODES;

/* Firmware revisions of the control unit at which the event-logger protocol changed. */
typedef enum EVENT_LOGGER_VERSION {
    /* The values rise with the names but leave gaps, so place a revision by range, not by
       equality: 600 lies between 584 and 603 and so belongs to 584. */
    EVENT_LOGGER_VERSION_ORVO3_1_00 = 465,
    EVENT_LOGGER_VERSION_ORVO3_1_01 = 488,
    EVENT_LOGGER_VERSION_ORVO3_1_02 = 493,
    EVENT_LOGGER_VERSION_ORVO3_1_03 = 504,
    EVENT_LOGGER_VERSION_ORVO3_1_04 = 513,
    EVENT_LOGGER_VERSION_ORVO3_1_05 = 519,
    EVENT_LOGGER_VERSION_ORVO3_1_06 = 526,
    EVENT_LOGGER_VERSION_ORVO3_1_07 = 570,
    EVENT_LOGGER_VERSION_ORVO3_1_08 = 584,
    EVENT_LOGGER_VERSION_ORVO3_1_09 = 603,
    EVENT_LOGGER_VERSION_ORVO3_1_10 = 642,
    EVENT_LOGGER_VERSION_ORVO3_1_11 = 764,
    EVENT_LOGGER_VERSION_ORVO3_1_12 = 997,
    EVENT_LOGGER_VERSION_ORVO3_1_13 = 1266,
    EVENT_LOGGER_VERSION_ORVO3_1_14 = 1446,
    EVENT_LOGGER_VERSION_ORVO3_1_15 = 1966,
    EVENT_LOGGER_VERSION_ORVO3_1_16 = 2065,
    EVENT_LOGGER_VERSION_ORVO3_1_17 = 2069,
    EVENT_LOGGER_VERSION_ORVO3_1_18 = 2083,
    EVENT_LOGGER_VERSION_ORVO3_1_19 = 2165,
    EVENT_LOGGER_VERSION_ORVO3_1_20 = 2186
} EVENT_LOGGER_VERSION;

/* The transport's buffer descriptor, buffer-request results and completion results. */
typedef struct PduInfoType
{
    uint8 *SduDataPtr;
    uint16 SduLength;
} PduInfoType;

typedef enum BufReq_ReturnType {
    BUFREQ_OK = 0,
    BUFREQ_E_NOT_OK = 1,
    BUFREQ_E_BUSY = 2,
    BUFREQ_E_OVFL = 3
} BufReq_ReturnType;

typedef uint8 NotifResultType;
#define NTFRSLT_OK 0
#define NTFRSLT_E_NOT_OK 1
#define NTFRSLT_E_TIMEOUT_A 2
#define NTFRSLT_E_TIMEOUT_BS 3
#define NTFRSLT_E_TIMEOUT_CR 4
#define NTFRSLT_E_WRONG_SN 5
#define NTFRSLT_E_INVALID_FS 6

typedef uint8 Std_ReturnType;
#define E_OK 0
#define E_NOT_OK 1

#ifdef __cplusplus
}
#endif

#endif /* DTSTYPES_H */
