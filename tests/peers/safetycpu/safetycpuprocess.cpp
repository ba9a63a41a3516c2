#include "safetycpuprocess.h"

#include <QProcessEnvironment>

QJsonObject SafetyCpuProcess::startOnCan(int channel, const QString &canLibrary, int timeoutMs)
{
#ifdef SAFETYCPU_SANITIZER_RUNTIME
    // Our CAN library in the sanitizer build needs the sanitizer runtime loaded first;
    // Python's own memory at exit is not ours to report.
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(SAFETYCPU_SANITIZER_RUNTIME));
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       environment.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":detect_leaks=0"));
    setEnvironment(environment);
#endif
    return startScript(QStringLiteral(SAFETYCPU_SCRIPT),
                       {QStringLiteral("--can"), QString::number(channel), QStringLiteral("--canlib"), canLibrary},
                       timeoutMs);
}
