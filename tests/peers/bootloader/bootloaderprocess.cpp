#include "bootloaderprocess.h"

#include <QProcessEnvironment>

QString BootloaderProcess::script()
{
    return QStringLiteral(BOOTLOADER_SCRIPT);
}

QJsonObject BootloaderProcess::startOnCan(int channel, const QString &canLibrary, int timeoutMs)
{
#ifdef BOOTLOADER_SANITIZER_RUNTIME
    // Our CAN library in the sanitizer build needs the sanitizer runtime loaded first;
    // Python's own memory at exit is not ours to report.
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(BOOTLOADER_SANITIZER_RUNTIME));
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       environment.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":detect_leaks=0"));
    setEnvironment(environment);
#endif
    return startScript(script(), {QStringLiteral("--can"), QString::number(channel), QStringLiteral("--canlib"), canLibrary},
                       timeoutMs);
}

QJsonObject BootloaderProcess::startOnSerial(int timeoutMs)
{
    return startScript(script(), {QStringLiteral("--serial")}, timeoutMs);
}
