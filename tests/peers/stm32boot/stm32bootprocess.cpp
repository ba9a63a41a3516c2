/*
 * Starts the script and steers it by commands; dumpFlash() waits for the "dumped" event, while
 * setFaults() returns without waiting for an answer.
 */
#include "stm32bootprocess.h"

QJsonObject Stm32BootProcess::start(int timeoutMs)
{
    return startScript(QStringLiteral(STM32BOOT_SCRIPT), {}, timeoutMs);
}

void Stm32BootProcess::setFaults(const QJsonObject &faults)
{
    command({{QStringLiteral("cmd"), QStringLiteral("fault")}, {QStringLiteral("faults"), faults}});
}

bool Stm32BootProcess::dumpFlash(const QString &path)
{
    command({{QStringLiteral("cmd"), QStringLiteral("dump")}, {QStringLiteral("path"), path}});
    return !waitFor(QStringLiteral("dumped")).isEmpty();
}
