#pragma once

#include <QByteArray>
#include <QLoggingCategory>

// Shared by the service's sources: its web API, caches, read-ahead and definitions.
Q_DECLARE_LOGGING_CATEGORY(lcParameterService)

namespace OrvoControl {

// The parameter web API below the web service's base address; also the name under which a
// submission waits in the queue of postponed requests.
inline QByteArray parameterServiceAddress()
{
    return QByteArrayLiteral("/api/Parameter/");
}

} // namespace OrvoControl
