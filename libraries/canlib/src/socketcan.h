/*
 * Physical channels: the kernel's SocketCAN interfaces (network interfaces of type CAN).
 * Their bit rate is the interface's own, set by the system (ip link set canX type can
 * bitrate 250000); the library only reads and writes frames.
 */
#ifndef SOCKETCAN_H
#define SOCKETCAN_H

#include <stdint.h>

#define SOCKETCAN_MAX_INTERFACES 16
#define SOCKETCAN_NAME_SIZE 16

/* Fills names (sorted) and returns how many SocketCAN interfaces the kernel has. */
int socketcanEnumerate(char names[][SOCKETCAN_NAME_SIZE], int max);

/* A non-blocking raw socket bound to the interface, or a negative canStatus. */
int socketcanOpen(const char *name);

int socketcanWrite(int fd, uint32_t id, uint32_t flags, const uint8_t *data, uint32_t dlc);

/* 1 with a frame, 0 when none arrived within timeoutMs (< 0: no limit) or wakeFd became
 * readable, a negative canStatus on failure. */
int socketcanRead(int fd, int wakeFd, long timeoutMs, uint32_t *id, uint32_t *flags,
                  uint8_t *data, uint32_t *dlc);

#endif /* SOCKETCAN_H */
