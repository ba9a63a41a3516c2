#include "simecuprocess.h"

QString SimEcuProcess::script()
{
    return QStringLiteral(SIMECU_SCRIPT);
}

QJsonObject SimEcuProcess::start(const QStringList &arguments, int timeoutMs)
{
    return startScript(script(), arguments, timeoutMs);
}
