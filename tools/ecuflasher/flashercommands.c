/*
 * Runs the bootloader's commands as a dialogue over the byte stream. A command opens with
 * doCommandAndWait, which sends a digit and waits for the matching letter; parameters then follow
 * as 32-bit words through doParamExchange, each answered by a word, and the last answer usually
 * carries the verdict. File contents travel by Y-Modem once the command is acknowledged. An upload
 * has two stages, loading and checking the container, then sending it, and they share the file
 * held by the container module. The application reset stands apart: it skips the byte stream and
 * sends a raw CAN frame.
 */
#include "flashercommands.h"

#include "flasherargs.h"
#include "flashercom.h"
#include "flashercontainer.h"
#include "flasherlog.h"
#include "flashertask.h"
#include "flasherymodem.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#define COMMAND_ATTEMPTS 2
/* A poll without a byte sleeps 1 ms and then 10 ms, so an attempt lasts about 1.1 s and a silent
   unit is given up after roughly 2.2 s. */
#define COMMAND_POLLS 100
#define COMMAND_RETRY_PAUSE_MS 10
/* Applies to each byte of a reply, not to the whole word. The wait has to outlast the work the
   unit does before answering, such as erasing after the end sector was sent. */
#define PARAM_BYTE_MS 60001u
#define PARAM_MISS_PAUSE_MS 10
#define RESET_REPEAT_MS 1
#define AUTHENTICATION_ERROR 0xFFFFFFFEu
#define READ_NOT_ALLOWED 2u

/* Fills one CAN frame exactly. canSendResetApplication uses its size as the frame length, so it
   must not grow beyond eight bytes. */
const uint8_t flasherApplicationResetPayload[8] = {'R', 'S', 'T', 'A', 'P', 'P', 'L', 0x5A};

static int verbose(void)
{
    return flasherOptions()->_verboseOutput;
}

/* Returns 0 once the expected letter arrives. Other bytes read meanwhile are discarded, so
   leftovers from an earlier exchange are skipped here, at 10 ms apiece. */
int doCommandAndWait(uint8_t command, uint8_t reply)
{
    if (verbose())
        flasherLogInfo("CMD TX 0x%02x", command);
    for (int attempt = 0; attempt < COMMAND_ATTEMPTS; ++attempt) {
        /* The send results are not examined; a command that did not get out shows up as a missing
           reply and is sent once more by the second attempt. */
        _comSendData(command, 1);
        comFlush();
        for (int poll = 0; poll < COMMAND_POLLS; ++poll) {
            const int byte = comGetChar();
            if (byte == reply) {
                if (verbose())
                    flasherLogInfo("CMD RX 0x%02x", byte);
                return 0;
            }
            if (byte < 0)
                flasherTaskSleepMs(1);
            flasherTaskSleepMs(COMMAND_RETRY_PAUSE_MS);
        }
    }
    return -1;
}

/* Sends one word and assembles the four reply bytes, most significant first. On a timeout *reply
   stays untouched, so callers that log it after a failure print its earlier value. */
int doParamExchange(uint32_t word, uint32_t *reply)
{
    if (verbose())
        flasherLogInfo("TX PARAM 0x%08x", word);
    _comSendData(word, 4);
    comFlush();
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
        const int byte = comWaitChar(PARAM_BYTE_MS);
        if (byte < 0) {
            flasherTaskSleepMs(PARAM_MISS_PAUSE_MS);
            return -1;
        }
        /* The bytes 00 00 00 02, for example, build up to 2, the value receiveFile compares with
           READ_NOT_ALLOWED. */
        value = value << 8 | (uint32_t)byte;
    }
    if (verbose())
        flasherLogInfo("RX PARAM 0x%08x", value);
    *reply = value;
    return 0;
}

int cmdEraseSector(int8_t start, int8_t end)
{
    flasherLogInfo("ERASE sector %d - %d", start, end);
    if (doCommandAndWait('3', 'c') != 0) {
        flasherLogInfo("ERROR switching to bootloader command mode: COMMAND_ERASE");
        return -1;
    }
    uint32_t reply = 0;
    if (doParamExchange((uint32_t)start, &reply) != 0) {
        flasherLogInfo("ERROR exchanging parameter sectorIdx for start sector: ");
        return -1;
    }
    /* Overwrites the answer to the start sector; the answer to the end sector alone decides
       whether the erase succeeded. */
    if (doParamExchange((uint32_t)end, &reply) != 0) {
        flasherLogInfo("ERROR exchanging parameter sectorIdx for end sector: ");
        return -1;
    }
    if (reply == 0) {
        flasherLogInfo("ERASE sector %d - %d done", start, end);
        return 0;
    }
    if (reply == AUTHENTICATION_ERROR)
        flasherLogInfo("ERROR ERASING sectorIdx: %d-%d. Authentication ERROR! You are not allowed to erase this "
                       "sector(s).", start, end);
    else
        flasherLogInfo("ERROR ERASING sectorIdx: %d - %d", start, end);
    return -1;
}

int cmdVerifyFile(int8_t sector, const char *fileName)
{
    flasherLogInfo("Verifying ECU sector %d: Comparing sector with file %s ", sector, fileName);
    /* An unreadable file still reaches the unit, which then reports a difference. */
    uint32_t size = 0xFFFFFFFFu;
    uint32_t crc32 = 0xFFFFFFFFu;
    if (qvvFileLoad(fileName) == 0) {
        /* Size and checksum describe the unencrypted content, so the comparison is made against
           plain data and not against the container's bytes. */
        size = qvvFileUnencryptedSize();
        crc32 = qvvFileUnencryptedCrc32();
    }
    if (doCommandAndWait('4', 'd') != 0) {
        flasherLogInfo("ERROR switching to bootloader command mode: COMMAND_VERIFY");
        return -1;
    }
    uint32_t reply = 0;
    flasherLogInfo("Sending Sector %d", sector);
    if (doParamExchange((uint32_t)sector, &reply) != 0) {
        flasherLogInfo("ERROR exchanging parameter sectorIdx. Result: 0x%08x ", reply);
        return -1;
    }
    flasherLogInfo("Sending Filesize 0x%x", size);
    if (doParamExchange(size, &reply) != 0) {
        flasherLogInfo("ERROR exchanging parameter filesize. Result: 0x%08x", reply);
        return -1;
    }
    flasherLogInfo("Sending crc32 0x%08x", crc32);
    /* The verdict arrives with this third answer. The answers to sector and size must arrive, but
       their values are not evaluated. */
    if (doParamExchange(crc32, &reply) != 0) {
        flasherLogInfo("ERROR exchanging parameter crc32. Result: 0x%08x", reply);
        return -1;
    }
    if (reply == 0) {
        flasherLogInfo("OK! Checksums are identical.");
        return 0;
    }
    if (reply == AUTHENTICATION_ERROR)
        flasherLogInfo("ERROR Authentication error - you are not allowed to check this sector!");
    else
        flasherLogInfo("ERROR checksums differ!");
    return -1;
}

/* Name and value travel packed in a single word, which is passed on as given; an answer of 0 means
   the parameter was set. */
int cmdConfigureEcu(uint32_t paramIdAndValue)
{
    if (doCommandAndWait('5', 'e') != 0)
        return -1;
    flasherLogInfo("Sending concatenation of param name | param value: %x", paramIdAndValue);
    uint32_t reply = 0;
    if (doParamExchange(paramIdAndValue, &reply) != 0) {
        flasherLogInfo("ERROR exchanging concatenation of param name | param value. Result: 0x%08x ", reply);
        return -1;
    }
    if (reply == 0) {
        flasherLogInfo("OK! Parameter set.");
        return 0;
    }
    flasherLogInfo("ERROR unable to set param name to param value !");
    return -1;
}

int cmdRebootEcu(void)
{
    flasherLogInfo("Rebooting the control unit");
    /* The letter acknowledges the command itself; nothing afterwards confirms that the unit has
       restarted. */
    if (doCommandAndWait('6', 'f') != 0) {
        flasherLogInfo("ERROR rebooting the ECU");
        return -1;
    }
    flasherLogInfo("OK, the control unit should rebooted right now");
    return 0;
}

typedef struct HardwareVariant
{
    /* Compared with the top byte of the version reply. */
    uint8_t code;
    const char *name;
} HardwareVariant;

static const HardwareVariant s_hardwareVariants[] = {
    {0, "-not parameterized-"},
    {4, "-Civrasystem-"},
    {8, "-ORVO 2.5-"},
    {16, "-ORVO 3-"},
};

int cmdGetBootloaderVersion(void)
{
    flasherLogInfo("Request Bootloader Version");
    if (doCommandAndWait('7', 'g') != 0) {
        flasherLogInfo("ERROR unable to get response from control unit");
        return -1;
    }
    uint32_t reply = 0;
    /* The command takes no real parameter, but the exchange needs a word to be sent before the
       unit's answer is read. */
    if (doParamExchange(0, &reply) != 0) {
        flasherLogInfo("ERROR unable to get software version");
        return -1;
    }
    /* The whole word 1 is an error code. It has to be caught before the split below, which would
       otherwise show it as version 1 with hardware code 0. */
    if (reply == 1) {
        flasherLogInfo("ERROR unable to get software version 0x1");
        return -1;
    }
    /* Stays in place when no table entry matches the code. */
    const char *hardware = "-not supported-";
    for (size_t i = 0; i < sizeof s_hardwareVariants / sizeof s_hardwareVariants[0]; ++i) {
        if (s_hardwareVariants[i].code == reply >> 24)
            hardware = s_hardwareVariants[i].name;
    }
    /* The low 24 bits are the software version: a reply of 0x08000102 gives hardware code 8 and
       version 258. */
    flasherLogInfo("OK! Bootloader SW Version: %d  HW Version: %s", (int)(reply & 0xFFFFFFu), hardware);
    return 0;
}

static void statistics(uint32_t bytes, uint64_t started)
{
    uint64_t elapsed = flasherTaskTickMs() - started;
    /* Keeps the division below from dividing by zero when the transfer ends within the same tick. */
    if (elapsed < 1)
        elapsed = 1;
    /* The product is formed in 64 bits, as 5,000,000 bytes times 1000 would already overflow 32.
       For example, 131072 bytes in 4000 ms give 32768 bytes per second. */
    flasherLogInfo("Statistics: Transferred %d Bytes, Time needed: %ld ms,  Average: %d Bytes/second ", (int)bytes,
                   (long)elapsed, (int)((uint64_t)bytes * 1000u / elapsed));
}

/* The size received, or -1 when the transfer failed. */
static int receiveFile(int8_t sector, const char *fileName)
{
    if (doCommandAndWait('1', 'a') != 0) {
        flasherLogInfo("ERROR switching to bootloader command mode: COMMAND_READ");
        return -1;
    }
    uint32_t reply = 0;
    if (doParamExchange((uint32_t)sector, &reply) != 0) {
        flasherLogInfo("ERROR exchanging parameter sectorIdx: ");
        return -1;
    }
    if (reply == READ_NOT_ALLOWED) {
        flasherLogInfo("ERROR bootloader: Operation not allowed! Please provide appropriate authentication "
                       "credentials...");
        return -1;
    }
    if (reply != 0) {
        flasherLogInfo("ERROR bootloader returned an error");
        return -1;
    }
    /* Taken after the command and sector exchange, so the statistics cover the file transfer
       alone. */
    const uint64_t started = flasherTaskTickMs();
    const int size = Ymodem_Receive(fileName);
    /* An empty file counts as a failure too, just like a negative result. */
    if (size <= 0) {
        flasherLogInfo("WARNING! Received a file with 0x%x Bytes (invalid file length)", (unsigned int)size);
        return -1;
    }
    flasherLogInfo("Done. Successfully received a file with 0x%x Bytes", (unsigned int)size);
    statistics((uint32_t)size, started);
    return size;
}

int cmdDownloadFile(int8_t sector, const char *fileName)
{
    flasherLogInfo("Download ECU flash sector %d to file %s", sector, fileName);
    if (receiveFile(sector, fileName) < 0) {
        flasherLogError("Unable to receive file.");
        return -1;
    }
    flasherLogInfo("Download ECU flash sector %d to file %s done", sector, fileName);
    return 0;
}

/* Needs a container already loaded. The sector goes to Ymodem_Transmit instead of a parameter
   exchange, together with the container size, the unencrypted size and both checksums. */
static int sendFile(int8_t sector, uint32_t encryptedCrc)
{
    if (doCommandAndWait('2', 'b') != 0) {
        flasherLogInfo("ERROR error switching to bootloader command mode: COMMAND_WRITE");
        return -1;
    }
    flasherLogInfo("Transmitting Y-Modem file ");
    const uint64_t started = flasherTaskTickMs();
    const uint32_t size = qvvFileContainerDataSize();
    const int returnCode = Ymodem_Transmit(qvvFileContainerData(), (uint8_t)sector, size, qvvFileUnencryptedSize(),
                                           qvvFileUnencryptedCrc32(), encryptedCrc, 0, qvvFileContainerIv());
    flasherLogInfo("Transmitting Y-Modem file done returnCode: %x", returnCode);
    if (returnCode != 0)
        return -1;
    statistics(size, started);
    return 0;
}

/* Works on the file alone and sends nothing to the unit, so a bad container is refused before any
   write command goes out. On success the file stays loaded for cmdUploadLoadedFile. */
int cmdLoadUploadFile(const char *fileName)
{
    if (qvvFileLoad(fileName) != 0) {
        flasherLogInfo("ERROR: Could not open file: %s", fileName);
        return -1;
    }
    if (!qvvFileContainerData())
        return -1;
    const FlasherContainerCheck check = qvvFileCheckContainer();
    if (check.verdict == FlasherContainerSound)
        return 0;
    char reason[160];
    flasherDescribeContainerCheck(&check, reason, sizeof reason);
    flasherLogError("ERROR: refusing to upload %s: %s", fileName, reason);
    return -1;
}

/* Expects cmdLoadUploadFile to have succeeded before; the container check is not repeated here.
   fileName serves the log messages, while the data come from the loaded container. */
int cmdUploadLoadedFile(int8_t sector, const char *fileName)
{
    const uint8_t *data = qvvFileContainerData();
    if (!data)
        return -1;
    const uint32_t size = qvvFileContainerDataSize();
    const uint32_t encryptedCrc = _qvvFileCalcCrc32(1);
    flasherLogInfo("unencr CRC32: 0x%04x    encr CRC32: 0x%04x    CRC16: 0x%04x", qvvFileUnencryptedCrc32(),
                   encryptedCrc, Cal_CRC16(data, size));
    flasherLogInfo("Upload '%s (%d Bytes, org size: %d Bytes)' to sector %d  eraseFlash %d", fileName, (int)size,
                   (int)qvvFileUnencryptedSize(), sector, 0);
    dumpIv(qvvFileContainerIv());
    if (sendFile(sector, encryptedCrc) != 0) {
        flasherLogError("Unable to send file.");
        return -1;
    }
    flasherLogInfo("Upload file '%s' to ECU sector %d successfully done", fileName, sector);
    return 0;
}

/* A failed load or check ends here with -1, and the transfer is not started. */
int cmdUploadFile(int8_t sector, const char *fileName)
{
    return cmdLoadUploadFile(fileName) == 0 ? cmdUploadLoadedFile(sector, fileName) : -1;
}

int cmdAuthorizeMechanism(const char *fileName)
{
    flasherLogInfo("%s", "");
    flasherLogInfo("--Sending Authorization file--");
    /* Stores the sector in the shared options as well, so code that reads the upload sector from
       there sees the authorization sector during this upload. */
    setUploadSector(FLASHER_AUTHORIZATION_SECTOR);
    return cmdUploadFile(FLASHER_AUTHORIZATION_SECTOR, fileName);
}

/* Turns the bootloader request address into the reset address of the same unit, for example
   0x1F280C07 into 0x1F280D07. An address that matches neither unit is used unchanged. */
static uint32_t resetAddressFor(uint32_t requestAddress)
{
    if (requestAddress == CONTROL_UNIT_BOOTLOADER_REQUEST)
        return CONTROL_UNIT_RESET;
    if (requestAddress == REMOTE_CONTROL_BOOTLOADER_REQUEST)
        return REMOTE_CONTROL_RESET;
    return requestAddress;
}

/* Addresses the running application rather than the bootloader, so no acknowledgement is awaited.
   It writes on the CAN command handle, which comInit must have opened in CAN mode. */
int canSendResetApplication(void)
{
    flasherPrint("Send RESET CAN Command to application running on ECU..\n\r");
    const uint32_t address = getCANAddressToSend();
    if (address == 0) {
        flasherPrint("ERROR: External Send Address not configured. Exiting...\n\r");
        exit(-1);
    }
    CanMessage message;
    memset(&message, 0, sizeof message);
    /* The frame is built here because the byte stream would send it to the bootloader request
       address. */
    message.extAdr = resetAddressFor(address);
    message.isExtendedAdr = 1;
    message.length = sizeof flasherApplicationResetPayload;
    memcpy(message.data, flasherApplicationResetPayload, sizeof flasherApplicationResetPayload);
    if (qvvCanSend(&message) != 0) {
        flasherPrint("ERROR: External Send failed 1.\n\r");
        return -1;
    }
    flasherTaskSleepMs(RESET_REPEAT_MS);
    /* The same frame goes out twice, 1 ms apart, and success requires both sends. A result of -1
       can therefore also mean that the first frame was sent. */
    if (qvvCanSend(&message) != 0) {
        flasherPrint("ERROR: External Send failed 2.\n\r");
        return -1;
    }
    return 0;
}
