/*
 * valkorn-ecuflasher: erases, writes, reads and verifies the flash sectors of a control
 * unit's or remote control's bootloader over CAN (or a serial port), sets its parameters,
 * reads its version, reboots it and resets the running application. The commands of one
 * run execute in a fixed order; the exit code is 0 for success, 1 for help or a failed
 * step, -1 where a fatal condition ends the run at once.
 */
#include "flasherargs.h"
#include "flashercom.h"
#include "flashercommands.h"
#include "flasherlog.h"
#include "flasherserial.h"
#include "flashertask.h"
#include "flasherymodem.h"

#include <signal.h>
#include <stdio.h>
#include <string.h>
#include <unistd.h>

#define CONTINUOUS_PAUSE_MS 50

static void writeSignalNumber(char *text, size_t *used, int number)
{
    char digits[12];
    int count = 0;
    do {
        digits[count++] = (char)('0' + number % 10);
        number /= 10;
    } while (number > 0);
    while (count > 0)
        text[(*used)++] = digits[--count];
}

/* An interrupted run has done only part of its work: it must not look like success. */
static void ConsoleHandler(int signalNumber)
{
    char text[64];
    size_t used = 0;
    const char *prefix = "ERROR got signal ";
    const char *suffix = "...\n";
    memcpy(text, prefix, strlen(prefix));
    used += strlen(prefix);
    writeSignalNumber(text, &used, signalNumber);
    memcpy(text + used, suffix, strlen(suffix));
    used += strlen(suffix);
    (void)!write(STDOUT_FILENO, text, used);
    _qvvUsartReleaseExclusive();
    _exit(1);
}

static int installSigHandler(void)
{
    struct sigaction action;
    memset(&action, 0, sizeof action);
    action.sa_handler = ConsoleHandler;
    sigemptyset(&action.sa_mask);
    const int signals[] = {SIGINT, SIGTERM, SIGHUP};
    for (size_t i = 0; i < sizeof signals / sizeof signals[0]; ++i) {
        if (sigaction(signals[i], &action, NULL) != 0) {
            fputs("Unable to install Sig handler!\n", stderr);
            return -1;
        }
    }
    return 0;
}

static uint32_t responseAddressFor(uint32_t requestAddress)
{
    return requestAddress == REMOTE_CONTROL_BOOTLOADER_REQUEST ? REMOTE_CONTROL_BOOTLOADER_RESPONSE
                                                                : CONTROL_UNIT_BOOTLOADER_RESPONSE;
}

static int configure(const FlasherOptions *options)
{
    if (!options->optionContinuously) {
        if (cmdConfigureEcu(options->paramIdAndValue) == 0)
            return 0;
        flasherLogInfo("Unable to send bootloader command: COMMAND_CONFIGURE");
        return -1;
    }
    while (cmdConfigureEcu(options->paramIdAndValue) != 0) {
        flasherTaskSleepMs(CONTINUOUS_PAUSE_MS);
        flasherPrint(".");
    }
    return 0;
}

int main(int argc, char **argv)
{
    installSigHandler();
    if (evaluateArguments(argc, argv) != 0) {
        dumpHelp();
        return 1;
    }
    const FlasherOptions *options = flasherOptions();
    ymodemSetProgressInNewLine(options->optionShowProcessInNewLine);

    const int downloading = options->downloadSector >= 0 && options->filename;
    const int uploading = !downloading && options->uploadSector >= 0 && options->filename;
    /* A file the unit must not get is found out before anything on the unit changes: the
     * erase of the same run comes first. */
    if (uploading && cmdLoadUploadFile(options->filename) != 0)
        return 1;

    if (comInit(options->useSerial, options->canChannel, options->serialDeviceBuffer,
                responseAddressFor(getCANAddressToSend()))
        != 0)
        return 1;

    if (options->eraseSectorStart >= 0 && options->eraseSectorEnd >= 0
        && cmdEraseSector(options->eraseSectorStart, options->eraseSectorEnd) != 0)
        return 1;

    if (downloading && cmdDownloadFile(options->downloadSector, options->filename) != 0)
        return 1;
    if (uploading && cmdUploadLoadedFile(options->uploadSector, options->filename) != 0)
        return 1;

    if (options->cmdAuthorize && options->filename)
        return cmdAuthorizeMechanism(options->filename) == 0 ? 0 : 1;

    if (!options->cmdAuthorize && options->verifySector >= 0 && options->filename
        && cmdVerifyFile(options->verifySector, options->filename) != 0)
        return 1;

    if (options->paramTransfer && configure(options) != 0)
        return 1;

    if (options->cmdApplicationReset)
        return canSendResetApplication() == 0 ? 0 : 1;
    if (options->cmdReboot)
        return cmdRebootEcu() == 0 ? 0 : 1;
    if (options->cmdVersion)
        return cmdGetBootloaderVersion() == 0 ? 0 : 1;

    flasherLogInfo("Done");
    return 0;
}
