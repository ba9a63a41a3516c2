/*
 * The bootloader's commands: a command byte answered by its reply letter, then 32-bit
 * parameter words each answered by a word; and the reset frame of the application.
 * Every command returns 0 on success and -1 on failure.
 */
#ifndef FLASHERCOMMANDS_H
#define FLASHERCOMMANDS_H

#include <stdint.h>

int doCommandAndWait(uint8_t command, uint8_t reply);
int doParamExchange(uint32_t word, uint32_t *reply);

int cmdEraseSector(int8_t start, int8_t end);
int cmdVerifyFile(int8_t sector, const char *fileName);
int cmdConfigureEcu(uint32_t paramIdAndValue);
int cmdRebootEcu(void);
int cmdGetBootloaderVersion(void);
int cmdDownloadFile(int8_t sector, const char *fileName);
/* Loads the file and refuses it, with its reason, unless it is a sound container. */
int cmdLoadUploadFile(const char *fileName);
/* Sends the file that cmdLoadUploadFile took into the sector. */
int cmdUploadLoadedFile(int8_t sector, const char *fileName);
/* Both in one. */
int cmdUploadFile(int8_t sector, const char *fileName);
int cmdAuthorizeMechanism(const char *fileName);
int canSendResetApplication(void);

/* The 8 bytes that the running application checks before it resets. */
extern const uint8_t flasherApplicationResetPayload[8];

#endif /* FLASHERCOMMANDS_H */
