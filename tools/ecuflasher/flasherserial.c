#include "flasherserial.h"

#include "flasherlog.h"
#include "flashertask.h"

#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#define NO_PORT_PAUSE_MS 100
#define WRITE_BASE_MS 50u
#define WRITE_PER_BYTE_MS 10u

static int s_port = -1;

void _qvvUsartReleaseExclusive(void)
{
    if (s_port >= 0)
        ioctl(s_port, TIOCNXCL);
}

void _qvvUsartDeinit(void)
{
    if (s_port < 0)
        return;
    _qvvUsartReleaseExclusive();
    close(s_port);
    s_port = -1;
    flasherLogInfo("COM Port closed!");
}

int _qvvUsartInit(const char *device)
{
    _qvvUsartDeinit();
    const int port = open(device, O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (port < 0) {
        flasherLogError("GetLastError: %d", errno);
        flasherLogError("qvvOpenPort: Unable to open '%s' ", device);
        return -1;
    }
    /* Nobody else writes into the bootloader's stream while we talk to it. The lock stays
     * on the device as long as anyone holds it open, so it is given back at exit. */
    ioctl(port, TIOCEXCL);
    static int releaseAtExit;
    if (!releaseAtExit && atexit(_qvvUsartDeinit) == 0)
        releaseAtExit = 1;
    struct termios settings;
    if (tcgetattr(port, &settings) != 0) {
        flasherLogError("open_port: could not get the state of the comport");
        close(port);
        return -1;
    }
    cfmakeraw(&settings);
    settings.c_cflag &= ~(tcflag_t)(CSIZE | CSTOPB | PARODD | CRTSCTS);
    settings.c_cflag |= CS8 | PARENB | CREAD | CLOCAL;
    settings.c_cc[VMIN] = 0;
    settings.c_cc[VTIME] = 0;
    cfsetispeed(&settings, B57600);
    cfsetospeed(&settings, B57600);
    int applied = tcsetattr(port, TCSANOW, &settings);
    if (applied != 0 && errno == EINVAL) {
        /* A pseudo-terminal has no parity bit: the line takes the rest of the settings. */
        settings.c_cflag &= ~(tcflag_t)PARENB;
        applied = tcsetattr(port, TCSANOW, &settings);
        if (applied == 0)
            flasherLogInfo("COM Port %s has no parity bit", device);
    }
    if (applied != 0) {
        flasherLogError("open_port: could not set the state of the comport");
        close(port);
        return -1;
    }
    s_port = port;
    flasherLogInfo("COM Port %s opened!", device);
    return 0;
}

int _qvvUsartSendBytes(const uint8_t *data, int length)
{
    if (s_port < 0) {
        flasherLogError("Port not open!");
        return -1;
    }
    if (!data) {
        flasherLogError("Invalid data");
        return -1;
    }
    /* A write may take 10 ms a byte and 50 ms more; a line that takes nothing fails. */
    const uint64_t deadline = flasherTaskTickMs() + WRITE_BASE_MS + WRITE_PER_BYTE_MS * (uint64_t)length;
    int sent = 0;
    while (sent < length) {
        const ssize_t written = write(s_port, data + sent, (size_t)(length - sent));
        if (written < 0 && (errno == EAGAIN || errno == EINTR) && flasherTaskTickMs() < deadline) {
            flasherTaskSleepMs(1);
            continue;
        }
        if (written <= 0) {
            flasherLogError("Unable to send uart data ");
            return -1;
        }
        sent += (int)written;
    }
    return 0;
}

int _qvvUsartReceiveByte(void)
{
    if (s_port < 0) {
        flasherTaskSleepMs(NO_PORT_PAUSE_MS);
        return -1;
    }
    uint8_t byte = 0;
    return read(s_port, &byte, 1) == 1 ? byte : -1;
}
