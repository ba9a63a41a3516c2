/*
 * The fixed values of the safety CPUs' bootloader protocol that more than one program
 * sends: the request that wakes a bootloader, and the reset payload each CPU's application
 * checks before it restarts into its bootloader. The bootloaders compare them byte by byte.
 */
#ifndef SCUPROTOCOL_H
#define SCUPROTOCOL_H

/* Sent least significant byte first. */
#define SCU_REQUEST_MAGIC 0x5AFEB007u

#define SCU_RESET_PAYLOAD_A {'S', 'C', 'U', 'R', 'S', 'T', '-', 'A'}
#define SCU_RESET_PAYLOAD_B {'S', 'C', 'U', 'R', 'S', 'T', '-', 'B'}

#endif /* SCUPROTOCOL_H */
