/*
 * Holds a host and port as a plain value that compares by both parts and is declared to Qt's meta
 * type system, so that a QVariant can carry it.
 */
#pragma once

#include "valkorndevices_global.h"

#include <QHostAddress>
#include <QMetaType>
#include <QObject>

namespace ValkornDevices {

// A network host and port, one of the address forms a device descriptor can carry.
class VALKORNDEVICES_EXPORT SocketAddress
{
    Q_GADGET
    Q_PROPERTY(QHostAddress host MEMBER host)
    Q_PROPERTY(quint16 port MEMBER port)

public:
    SocketAddress() = default;
    SocketAddress(const QHostAddress &host, quint16 port)
        : host{host}
        , port{port}
    {}

    // Both parts must be unset: a host with port 0 is not null, nor is a port without a host.
    bool isNull() const { return host.isNull() && port == 0; }
    QString toString() const;

    friend bool operator==(const SocketAddress &lhs, const SocketAddress &rhs)
    {
        return lhs.host == rhs.host && lhs.port == rhs.port;
    }
    friend bool operator!=(const SocketAddress &lhs, const SocketAddress &rhs) { return !(lhs == rhs); }

    QHostAddress host;
    quint16 port = 0;
};

} // namespace ValkornDevices

Q_DECLARE_METATYPE(ValkornDevices::SocketAddress)
