#include "simecuprocess.h"

#include <QProcessEnvironment>

QString SimEcuProcess::script()
{
    return QStringLiteral(SIMECU_SCRIPT);
}

QJsonObject SimEcuProcess::start(const QStringList &arguments, int timeoutMs)
{
#ifdef SIMECU_SANITIZER_RUNTIME
    // In the sanitizer build our CAN library needs the sanitizer runtime, which Python
    // lacks: it has to be loaded before anything else. Python's own memory at exit is not
    // ours to report.
    if (arguments.contains(QLatin1String("--canlib"))) {
        auto environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(SIMECU_SANITIZER_RUNTIME));
        environment.insert(QStringLiteral("ASAN_OPTIONS"),
                           environment.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":detect_leaks=0"));
        setEnvironment(environment);
    }
#endif
    return startScript(script(), arguments, timeoutMs);
}
