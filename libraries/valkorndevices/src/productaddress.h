#pragma once

#include "valkorndevices_global.h"

#include <QMetaType>
#include <QObject>

namespace ValkornDevices {

// One channel of a CAN interface, named by the interface's product (EAN) and serial number.
class VALKORNDEVICES_EXPORT ProductAddress
{
    Q_GADGET
    Q_PROPERTY(quint64 ean MEMBER ean)
    Q_PROPERTY(quint64 sn MEMBER sn)
    Q_PROPERTY(int channel MEMBER channel)

public:
    ProductAddress() = default;
    ProductAddress(quint64 ean, quint64 sn, int channel)
        : ean{ean}
        , sn{sn}
        , channel{channel}
    {}

    bool isNull() const { return ean == 0 && sn == 0 && channel == -1; }

    // For people: the product id that an installed plug-in knows for the EAN (for
    // example LL2), then the serial number, or the channel when there is none.
    QString toString() const;
    // For keys: the same made only from the address itself, so that it does not
    // change with the plug-ins that happen to be installed.
    QString key() const;

    friend bool operator==(const ProductAddress &lhs, const ProductAddress &rhs)
    {
        return lhs.ean == rhs.ean && lhs.sn == rhs.sn && lhs.channel == rhs.channel;
    }
    friend bool operator!=(const ProductAddress &lhs, const ProductAddress &rhs) { return !(lhs == rhs); }

    quint64 ean = 0;
    quint64 sn = 0;
    int channel = -1;

private:
    QString unitSuffix() const;
};

} // namespace ValkornDevices

Q_DECLARE_METATYPE(ValkornDevices::ProductAddress)
