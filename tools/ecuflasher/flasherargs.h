/*
 * The flashing tool's command line: the run options, set once by evaluateArguments, and
 * the help text.
 */
#ifndef FLASHERARGS_H
#define FLASHERARGS_H

#include <stdbool.h>
#include <stdint.h>

#define FLASHER_SERIAL_DEVICE_MAX 195
#define FLASHER_AUTHORIZATION_SECTOR 98

#define CONTROL_UNIT_BOOTLOADER_REQUEST 0x1F280C07u
#define CONTROL_UNIT_RESET 0x1F280D07u
#define CONTROL_UNIT_BOOTLOADER_RESPONSE 0x1F070C28u
#define REMOTE_CONTROL_BOOTLOADER_REQUEST 0x1F280C19u
#define REMOTE_CONTROL_RESET 0x1F280D19u
#define REMOTE_CONTROL_BOOTLOADER_RESPONSE 0x1F190C28u

typedef struct FlasherOptions
{
    int8_t downloadSector;
    int8_t uploadSector;
    int8_t verifySector;
    int8_t eraseSectorStart;
    int8_t eraseSectorEnd;
    uint8_t cmdReboot;
    uint8_t cmdApplicationReset;
    uint8_t cmdVersion;
    uint8_t cmdAuthorize;
    bool optionContinuously;
    bool useSerial;
    char serialDeviceBuffer[FLASHER_SERIAL_DEVICE_MAX + 1];
    const char *filename;
    bool paramTransfer;
    uint32_t paramIdAndValue;
    bool optionShowProcessInNewLine;
    bool _verboseOutput;
    /* The CAN channel of the unit being flashed (--channel=<n>), for both handles. */
    int canChannel;
} FlasherOptions;

/* Scans the arguments; 0 when the run may go on, -1 for help or a bad argument (the
 * caller prints the help and ends with 1). */
int evaluateArguments(int argc, char **argv);
void dumpHelp(void);

const FlasherOptions *flasherOptions(void);
void setUploadSector(int8_t sector);

uint32_t getCANAddressToSend(void);
void setCANAddressToSend(uint32_t address);

#endif /* FLASHERARGS_H */
