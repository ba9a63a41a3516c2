#include "socketaddress.h"

namespace ValkornDevices {

QString SocketAddress::toString() const
{
    return host.toString() + QLatin1Char(':') + QString::number(port);
}

} // namespace ValkornDevices
