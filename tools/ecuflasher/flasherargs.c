/*
 * Turns the command line into one options record and a separate CAN address, both static here.
 * evaluateArguments hands the arguments from left to right to evaluateArgument, which stores each
 * setting at once or through a small parser for sectors, parameters, the channel or the serial
 * device. Other code reads the outcome through flasherOptions and getCANAddressToSend, so the
 * arguments have to be evaluated first. A negative result stands for a bad argument as well as a
 * call for help, and what was stored before it stays.
 */
#include "flasherargs.h"

#include "flasherlog.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#define VERSION_TEXT "V1.0 - 25.01.2019"
#define MAX_CAN_CHANNEL 255

/* One row for each parameter that -p can set. parseParameter works from the table alone, but the
   help in dumpHelp is written out by hand and has to be kept in step. */
typedef struct BootloaderParameter
{
    /* The closing comma belongs to the text: the value starts right behind it, and a name cannot
       match a longer one that begins alike. */
    const char *option;     /* "-pNAME," */
    const char *shownName;  /* in the confirmation and error lines */
    uint16_t id;
    const uint16_t *values;
    /* Must equal the length of the array behind values, as the pointer does not carry it. */
    int valueCount;
    const char *allowed;    /* the error line's "Should be ..." */
} BootloaderParameter;

static const uint16_t s_switchValues[] = {0, 1};
static const uint16_t s_hardwareValues[] = {4, 8, 16};

static const BootloaderParameter s_parameters[] = {
    {"-pINIT_BT,", "INIT_BT", 1, s_switchValues, 2, "0 or 1"},
    {"-pBOOTLOADER_ACTIVE,", "BOOTLOADER_ACTIVE", 2, s_switchValues, 2, "0 or 1"},
    {"-pCANLOG_ACTIVE,", "CANLOG_ACTIVE", 3, s_switchValues, 2, "0 or 1"},
    {"-pHW_VERSION,", "HARDWAREVERSION", 4, s_hardwareValues, 3, "4, 8 or 16"},
};

/* Sectors start at -1 because 0 is a sector number of its own. Fields not named here start as
   zero, so there is no file name, the channel is 0 and the flags are off. */
static FlasherOptions s_options = {
    .downloadSector = -1,
    .uploadSector = -1,
    .verifySector = -1,
    .eraseSectorStart = -1,
    .eraseSectorEnd = -1,
};
/* Stays 0 until -ecu, -remotecontrol or setCANAddressToSend sets it; the last one wins. */
static uint32_t txAddress;

/* Gives the live record, not a copy: a pointer fetched earlier also shows what setUploadSector
   changes later. */
const FlasherOptions *flasherOptions(void)
{
    return &s_options;
}

void setUploadSector(int8_t sector)
{
    s_options.uploadSector = sector;
}

uint32_t getCANAddressToSend(void)
{
    return txAddress;
}

void setCANAddressToSend(uint32_t address)
{
    txAddress = address;
}

static int beginsWith(const char *text, const char *prefix)
{
    return strncmp(text, prefix, strlen(prefix)) == 0;
}

/* A sector number: 1 to 9 characters of leading decimal digits; anything that is not a
 * sector (no text, too long, beyond 127) is "not requested". */
static int8_t sectorNumber(const char *text, size_t length)
{
    /* Nine digits make at most 999999999, which fits even a 32-bit long, so the sum below cannot
       overflow. */
    if (length < 1 || length > 9)
        return -1;
    long value = 0;
    /* Bounded by length and not by the terminator, since parseErase passes a start sector that is
       followed by a comma. "23" goes through 2 to 23. */
    for (size_t i = 0; i < length && text[i] >= '0' && text[i] <= '9'; ++i)
        value = value * 10 + (text[i] - '0');
    /* The result is an int8_t: 99 fits, 128 would turn negative and is reported as -1 instead. */
    if (value > 127)
        return -1;
    return (int8_t)value;
}

/* Skips the dash and the letter: "-d99" gives 99, a bare "-d" leaves no text and gives -1. */
static int8_t sectorAfterOption(const char *argument)
{
    return sectorNumber(argument + 2, strlen(argument + 2));
}

/* "-e6,21" stores 6 and 21; "-e6" stores 6 and, as the end, -1, so that the end of an earlier -e
   does not remain. */
static void parseErase(const char *argument)
{
    const char *start = argument + 2;
    const char *comma = strchr(start, ',');
    if (!comma) {
        s_options.eraseSectorStart = sectorNumber(start, strlen(start));
        s_options.eraseSectorEnd = -1;
        return;
    }
    s_options.eraseSectorStart = sectorNumber(start, (size_t)(comma - start));
    s_options.eraseSectorEnd = sectorNumber(comma + 1, strlen(comma + 1));
}

/* 1 when the argument is one of the parameter options (handled), -1 for a value outside
 * the table, 0 when it is none of them. */
static int parseParameter(const char *argument)
{
    for (size_t i = 0; i < sizeof s_parameters / sizeof s_parameters[0]; ++i) {
        const BootloaderParameter *parameter = &s_parameters[i];
        if (!beginsWith(argument, parameter->option))
            continue;
        const char *value = argument + strlen(parameter->option);
        /* Compared as text, so only the plain decimal form counts: for HW_VERSION "8" is accepted,
           "08" is not. The 8 bytes hold the longest uint16_t, 65535, with its terminator. */
        for (int v = 0; v < parameter->valueCount; ++v) {
            char text[8];
            snprintf(text, sizeof text, "%u", parameter->values[v]);
            if (strcmp(value, text) != 0)
                continue;
            s_options.paramTransfer = true;
            /* The id goes into the upper 16 bits and the value into the lower: HW_VERSION with 8
               is 4 << 16 | 8 = 0x40008. There is room for one parameter, so a later -p replaces an
               earlier one. */
            s_options.paramIdAndValue = (uint32_t)parameter->id << 16 | parameter->values[v];
            flasherPrint("Transfering %s Parameter name|Parameter value combination: 0x%0x\n\r",
                         parameter->shownName, s_options.paramIdAndValue);
            return 1;
        }
        /* Reached when the name matched but none of its values did; the other rows are not tried
           any more. */
        flasherPrint("ERROR: Unallowed Value for %s! Should be %s!\n\r\n\r", parameter->shownName,
                     parameter->allowed);
        return -1;
    }
    return 0;
}

static int parseChannel(const char *value)
{
    char *end = NULL;
    const long channel = strtol(value, &end, 10);
    /* An empty text needs its own test, because strtol then stops at the terminator as it does
       after a full number. "12x" stops at the x and is refused; a number too large for long comes
       back as LONG_MAX and fails the upper bound. */
    if (*value == '\0' || *end != '\0' || channel < 0 || channel > MAX_CAN_CHANNEL) {
        flasherPrint("ERROR: Invalid CAN channel '%s'!\n\r\n\r", value);
        return -1;
    }
    s_options.canChannel = (int)channel;
    return 0;
}

static int parseSerialDevice(const char *name)
{
    if (*name == '\0') {
        flasherPrint("ERROR: No serial device given with -s!\n\r\n\r");
        return -1;
    }
    /* The length is checked before the strcpy below, which needs FLASHER_SERIAL_DEVICE_MAX + 1
       bytes in the buffer to hold the terminator as well. */
    if (strlen(name) > FLASHER_SERIAL_DEVICE_MAX) {
        flasherPrint("ERROR: Serial device name longer than %d characters!\n\r\n\r", FLASHER_SERIAL_DEVICE_MAX);
        return -1;
    }
    strcpy(s_options.serialDeviceBuffer, name);
    s_options.useSerial = true;
    return 0;
}

/* Options are recognised at the start of an argument only: a file path that merely
 * contains "-h" or "-v" stays a file path. */
static int evaluateArgument(const char *argument)
{
    if (beginsWith(argument, "--channel="))
        return parseChannel(argument + strlen("--channel="));
    /* Help is asked for by the same -1 as an error, so the caller cannot tell the two apart. */
    if (beginsWith(argument, "/?") || beginsWith(argument, "-h"))
        return -1;
    /* Only beginnings are compared, so a longer option must be tested before a shorter one it
       starts with: -ecu before -e, -verbose before -v, -applReset before -a. The other way round,
       "-ecu" would be taken for an erase request. Case counts too: -v verifies, -V asks for the
       version. */
    if (beginsWith(argument, "-ecu")) {
        txAddress = CONTROL_UNIT_BOOTLOADER_REQUEST;
    } else if (beginsWith(argument, "-remotecontrol")) {
        txAddress = REMOTE_CONTROL_BOOTLOADER_REQUEST;
    } else if (beginsWith(argument, "-d")) {
        s_options.downloadSector = sectorAfterOption(argument);
    } else if (beginsWith(argument, "-u")) {
        s_options.uploadSector = sectorAfterOption(argument);
    } else if (beginsWith(argument, "-verbose")) {
        s_options._verboseOutput = true;
    } else if (beginsWith(argument, "-v")) {
        s_options.verifySector = sectorAfterOption(argument);
    } else if (beginsWith(argument, "-e")) {
        parseErase(argument);
    } else if (beginsWith(argument, "-s")) {
        return parseSerialDevice(argument + 2);
    } else if (beginsWith(argument, "-cCAN")) {
        /* Of -s and -cCAN the later one decides; the device name stays in its buffer but is no
           longer marked for use. */
        s_options.useSerial = false;
    } else if (beginsWith(argument, "-R")) {
        s_options.cmdReboot = 1;
    } else if (beginsWith(argument, "-applReset")) {
        s_options.cmdApplicationReset = 1;
    } else if (beginsWith(argument, "-V")) {
        s_options.cmdVersion = 1;
    } else if (beginsWith(argument, "-a")) {
        s_options.cmdAuthorize = 1;
    } else if (beginsWith(argument, "-C")) {
        s_options.optionContinuously = true;
    } else if (beginsWith(argument, "-P")) {
        s_options.optionShowProcessInNewLine = true;
    } else {
        /* Tried last, after the fixed options. Its 1 for a parameter that was handled becomes the
           0 that means success here. */
        const int parameter = parseParameter(argument);
        if (parameter != 0)
            return parameter < 0 ? -1 : 0;
        /* Whatever no option claimed is the file name, including a word with a dash that is not
           known. A second such argument ends the evaluation. */
        if (s_options.filename) {
            flasherPrint("Got 2 Filenames?\n\r");
            return -1;
        }
        /* Only the pointer is kept, unlike the serial device's name, so the argument strings must
           live as long as the options are used. */
        s_options.filename = argument;
    }
    return 0;
}

/* Starts behind the program's name and stops at the first argument that fails. A call without
   arguments is also -1. */
int evaluateArguments(int argc, char **argv)
{
    if (argc < 2)
        return -1;
    for (int i = 1; i < argc; ++i) {
        if (evaluateArgument(argv[i]) < 0)
            return -1;
    }
    return 0;
}

/* Pads the name to 20 characters so that the descriptions line up; a longer name would not be cut
   but push its text to the right. An empty name continues the option above. */
static void option(const char *name, const char *description)
{
    flasherPrint("    %-20s%s\n\r", name, description);
}

void dumpHelp(void)
{
    flasherPrint("EcuFlasher (%s)\n\r\n\r", VERSION_TEXT);
    flasherPrint("EcuFlasher.exe <options> <filename.bin>\n\rUsage:\n\r");
    flasherPrint("  <options>: \n\r");
    option("-ecu", "Establish a communication to an ECU");
    option("-remotecontrol", "Establish a communication to a remote control RC");
    flasherPrint("\n\r");
    option("--channel=<n>", "the CAN channel of the ECU/RC (default 0)");
    option("-d<0-23,99>", "DOWNLOAD - downloads the given flash sector from the ECU/RC and stores it under <filename>");
    option("-u<1-23>", "UPLOAD   - uploads the file <filename> from the PC to the appropriate ECU/RCs flash sector ");
    option("-v<1-23>", "VERIFY   - verifies that the given file <filename> is identical to the image located on the "
                       "ECU at the given position");
    option("-p<PNAME,PVALUE>", "PARAM    - sets the ecu parameter name PNAME to the value PVALUE (a 16 bit unsigned "
                               "integer), allowed PNames are:");
    /* An empty text in a field of 36 gives just the indentation, which sets these lines under the
       description of -p. */
    flasherPrint("%36s%s\n\r", "", "INIT_BT with PVALUE = <0|1>, 0 = do not initialize Bluetooth, 1 = do initialize BT");
    flasherPrint("%36s%s\n\r", "", "BOOTLOADER_ACTIVE = <0|1>, 0 = start ECU in Application mode, 1 = start ECU/RC in "
                                   "bootloader mode on next reboot");
    flasherPrint("%36s%s\n\r", "", "CANLOG_ACTIVE = <0|1>, 0 = deactivate CAN logger and persist it, 1 = activate CAN "
                                   "logger and persist it");
    option("-C", "CONTINOUSLY - can be set in addition to -p... This continuously tries to the set the parameter");
    option("", "Option can be used to switch an ECU/RC to bootloader mode within first 2s after power on");
    option("-e<1-23>,<1-23>", "ERASE    - erases the given sector of the ECU/RC flash, first parameter is the start "
                              "sector, second parameter the end sector to erase");
    option("-R", "REBOOT   - reboots the ECU/RC when in Bootmode");
    option("-applReset", "APPLRESET- Send RESET CAN Command to application running on ECU");
    option("-V", "VERSION  - requests the bootloader version (SVN revision)");
    option("-a", "AUTHORIZE- authorizes with <filename> against the ECU/RC");
    option("", "depending on the given <filename> this allows enhanced read/write access to some sectors");
    option("-s<SERIAL_DEVICE>", "use serial device SERIAL_DEVICE (e.g. /dev/ttyS0 or COM4)");
    option("-c<BT|CAN>", "configure the initially used communication channel");
    option("-verbose", "Dump some more Communication protocol information");
    option("-P", "shows the process on upload/download as continuous loop with newlines between the process messages");
    flasherPrint("  <filename>:           the name of the file to upload/download to/from the device\n\r");
    flasherPrint("\n\r");
    /* This layout is text only: sectorNumber takes any number from 0 to 127, whatever ranges are
       printed here. */
    flasherPrint("  NOTE flash configuration: \n\r");
    flasherPrint("    Sector 0:     16kB    Bootloader      (RO)\n\r");
    flasherPrint("    Sector 1:     16kB    - Static Flash  (RW+)\n\r");
    flasherPrint("    Sector 2-4:   80kB    - reserved      (RW+)\n\r");
    flasherPrint("    Sector 5:    128kB    - Bootloader    (RO)\n\r");
    flasherPrint("           6-21: -1.5M    - Application   (RW+)\n\r");
    flasherPrint("    Sector 22:   128kB    - dyn Flash 1   (RW+)\n\r");
    flasherPrint("    Sector 23:   128kB    - dyn Flash 2   (RW+)\n\r");
    flasherPrint("    Sector 99:    2MB     - placeholder to read complete flash image (RO)\n\r");
    flasherPrint("\n\r");
    flasherPrint("   Note: \n\r");
    flasherPrint("     -Actions on Sector 6 may do special App handling, e.g. special checksum computation,..\n\r");
    flasherPrint("     -Sector 6 will also implicitly handle Sektor 7-21 (CMDs: DOWNLOAD, UPLOAD, VERIFY): \n\r");
}
