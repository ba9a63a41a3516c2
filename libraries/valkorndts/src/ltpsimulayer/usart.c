/*
 * Keeps the port handle and runs the pause after a control-unit reset as a countdown. Starting the
 * pause loads the time and the attempts, and the tester cycle then calls the step function until
 * it returns False. Because _qvvOpenPort returns -1, the reopen attempts here run out and the
 * pause ends after the last one.
 */
#include "usart.h"

#include "qvvdebug.h"
#include "qvvos.h"

#include <stdatomic.h>

#define CLOSE_PAUSE_MS 150

static int globalUartHandle = -1;
static int sendRecvCntr;
static int maxErrorCntBeforeReinitConnection = 4;

static int s_pauseMs = USART_RESTART_PAUSE_MS;
static int s_attemptIntervalMs = USART_REOPEN_INTERVAL_MS;
static atomic_uint s_restartPending;
static int s_remainingMs;
static int s_attemptsLeft;

/* A new pause applies from the next restart, a new interval from the next failed attempt. */
void qvvUsartSetRestartTiming(int pauseMs, int attemptIntervalMs)
{
    s_pauseMs = pauseMs;
    s_attemptIntervalMs = attemptIntervalMs;
}

void _qvvUsartRestartConnectionAfterEcuReset(void)
{
    QVV_LOG_INFO("RestartConnectionAfterEcuReset(20s)...\n\r");
    s_remainingMs = s_pauseMs;
    s_attemptsLeft = USART_REOPEN_ATTEMPTS;
    atomic_store(&s_restartPending, 1);
}

Bool _qvvUsartRestartPending(void)
{
    return atomic_load(&s_restartPending) ? True : False;
}

void _qvvUsartRestartCancel(void)
{
    atomic_store(&s_restartPending, 0);
}

static void closeOpenPort(void)
{
    if (globalUartHandle < 0)
        return;
    QVV_LOG_INFO("Closing existing connections!\n\r");
    _qvvClosePort();
}

Bool _qvvUsartRestartStep(int milliseconds)
{
    if (!atomic_load(&s_restartPending))
        return False;
    /* With the default timing and 10 ms steps, the first attempt comes after 20000 ms and the
       other four 250 ms apart, the last at 21000 ms. The step at 21250 ms finds none left and ends
       the pause. */
    s_remainingMs -= milliseconds;
    if (s_remainingMs > 0)
        return True;
    /* The count is still full only before the first attempt, so the port is closed once. */
    if (s_attemptsLeft == USART_REOPEN_ATTEMPTS)
        closeOpenPort();
    if (s_attemptsLeft > 0) {
        --s_attemptsLeft;
        QVV_LOG_INFO("Trying to open new connection!\n\r");
        if (_qvvOpenPort(getSerialDeviceToUse()) >= 0) {
            atomic_store(&s_restartPending, 0);
            return False;
        }
        QVV_LOG_INFO("Connection still broken!\n\r");
        s_remainingMs = s_attemptIntervalMs;
        return True;
    }
    atomic_store(&s_restartPending, 0);
    return False;
}

/* Blocks the caller: five failed attempts take about 1250 ms at the default interval. */
Bool _qvvUsartReinitConnection(void)
{
    if (globalUartHandle >= 0) {
        closeOpenPort();
        qvvTaskSleep(CLOSE_PAUSE_MS);
    }
    for (int attempt = 0; attempt < USART_REOPEN_ATTEMPTS; ++attempt) {
        QVV_LOG_INFO("Trying to open new connection!\n\r");
        if (_qvvOpenPort(getSerialDeviceToUse()) >= 0)
            return True;
        QVV_LOG_INFO("Connection still broken!\n\r");
        qvvTaskSleep(s_attemptIntervalMs);
    }
    return False;
}

int _qvvUsartInit(void)
{
    globalUartHandle = -1;
    return -1;
}

void _qvvUsartDeinit(void)
{
    _qvvClosePort();
}

int _qvvUsartSend(const BluetoothData *chunk)
{
    if (!chunk) {
        QVV_LOG_ERROR("Invalid data");
        return -1;
    }
    /* Counts calls, so by default every fourth send tries to reconnect first, and every twentieth
       in Orvo3 mode. */
    if (++sendRecvCntr >= maxErrorCntBeforeReinitConnection) {
        sendRecvCntr = 0;
        _qvvUsartReinitConnection();
    }
    if (globalUartHandle < 0) {
        QVV_LOG_ERROR("Port not open!");
        return -1;
    }
    return -1;
}

int _qvvUsartReceive(BluetoothData *chunk)
{
    (void)chunk;
    /* Keeps a polling caller from spinning while no port is open. */
    if (globalUartHandle < 0)
        qvvTaskSleep(100);
    return -1;
}

int _qvvUsartIsReadable(void)
{
    return 0;
}

void _qvvUsartSetOrvo3Mode(Bool orvo3)
{
    maxErrorCntBeforeReinitConnection = orvo3 ? 20 : 4;
}

int _qvvOpenPort(const char *device)
{
    (void)device;
    return -1;
}

void _qvvClosePort(void)
{
    if (globalUartHandle < 0)
        return;
    globalUartHandle = -1;
    QVV_LOG_INFO("COM Port closed!\n\r");
}

const char *getSerialDeviceToUse(void)
{
    return "COM14";
}
