#define _GNU_SOURCE
#include "socketcan.h"

#include "canlib.h"

#include <dirent.h>
#include <errno.h>
#include <linux/can.h>
#include <linux/can/raw.h>
#include <net/if.h>
#include <poll.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/socket.h>
#include <unistd.h>

/* ARPHRD_CAN of the kernel's interface types. */
#define INTERFACE_TYPE_CAN 280

static int isCanInterface(const char *name)
{
    char path[128];
    snprintf(path, sizeof path, "/sys/class/net/%s/type", name);
    FILE *file = fopen(path, "re");
    if (!file)
        return 0;
    int type = 0;
    int read = fscanf(file, "%d", &type);
    fclose(file);
    return read == 1 && type == INTERFACE_TYPE_CAN;
}

static int compareNames(const void *a, const void *b)
{
    return strcmp(a, b);
}

int socketcanEnumerate(char names[][SOCKETCAN_NAME_SIZE], int max)
{
    DIR *directory = opendir("/sys/class/net");
    if (!directory)
        return 0;
    int count = 0;
    struct dirent *entry;
    while ((entry = readdir(directory)) && count < max) {
        size_t length = strlen(entry->d_name);
        if (entry->d_name[0] == '.' || length >= SOCKETCAN_NAME_SIZE)
            continue;
        if (isCanInterface(entry->d_name))
            memcpy(names[count++], entry->d_name, length + 1);
    }
    closedir(directory);
    qsort(names, count, SOCKETCAN_NAME_SIZE, compareNames);
    return count;
}

int socketcanOpen(const char *name)
{
    int fd = socket(PF_CAN, SOCK_RAW | SOCK_NONBLOCK | SOCK_CLOEXEC, CAN_RAW);
    if (fd < 0)
        return canERR_HARDWARE;
    can_err_mask_t errors = CAN_ERR_MASK;
    setsockopt(fd, SOL_CAN_RAW, CAN_RAW_ERR_FILTER, &errors, sizeof errors);
    struct sockaddr_can address;
    memset(&address, 0, sizeof address);
    address.can_family = AF_CAN;
    address.can_ifindex = (int)if_nametoindex(name);
    if (address.can_ifindex == 0 || bind(fd, (struct sockaddr *)&address, sizeof address) != 0) {
        close(fd);
        return canERR_NOTFOUND;
    }
    return fd;
}

int socketcanWrite(int fd, uint32_t id, uint32_t flags, const uint8_t *data, uint32_t dlc)
{
    struct can_frame frame;
    memset(&frame, 0, sizeof frame);
    frame.can_id = (flags & canMSG_EXT) ? ((id & CAN_EFF_MASK) | CAN_EFF_FLAG) : (id & CAN_SFF_MASK);
    if (flags & canMSG_RTR)
        frame.can_id |= CAN_RTR_FLAG;
    frame.can_dlc = dlc > 8 ? 8 : (uint8_t)dlc;
    if (data)
        memcpy(frame.data, data, frame.can_dlc);
    if (write(fd, &frame, sizeof frame) == (ssize_t)sizeof frame)
        return canOK;
    return (errno == EAGAIN || errno == ENOBUFS) ? canERR_TXBUFOFL : canERR_HARDWARE;
}

int socketcanRead(int fd, int wakeFd, long timeoutMs, uint32_t *id, uint32_t *flags,
                  uint8_t *data, uint32_t *dlc)
{
    struct pollfd fds[2] = {{fd, POLLIN, 0}, {wakeFd, POLLIN, 0}};
    int ready = poll(fds, wakeFd >= 0 ? 2 : 1, timeoutMs < 0 ? -1 : (int)timeoutMs);
    if (ready < 0)
        return errno == EINTR ? 0 : canERR_HARDWARE;
    if (!(fds[0].revents & POLLIN))
        return 0;
    struct can_frame frame;
    ssize_t length = read(fd, &frame, sizeof frame);
    if (length != (ssize_t)sizeof frame)
        return errno == EAGAIN ? 0 : canERR_HARDWARE;
    *flags = 0;
    if (frame.can_id & CAN_ERR_FLAG) {
        *flags = canMSG_ERROR_FRAME;
        *id = 0;
        *dlc = 0;
        return 1;
    }
    if (frame.can_id & CAN_EFF_FLAG) {
        *flags |= canMSG_EXT;
        *id = frame.can_id & CAN_EFF_MASK;
    } else {
        *flags |= canMSG_STD;
        *id = frame.can_id & CAN_SFF_MASK;
    }
    if (frame.can_id & CAN_RTR_FLAG)
        *flags |= canMSG_RTR;
    *dlc = frame.can_dlc > 8 ? 8 : frame.can_dlc;
    memcpy(data, frame.data, *dlc);
    return 1;
}
