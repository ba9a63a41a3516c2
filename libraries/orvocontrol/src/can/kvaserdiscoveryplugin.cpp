#include "kvaserdiscoveryplugin.h"

#include "deviceinfo.h"
#include "productaddress.h"

#include "canlib.h"
#include "softassert.h"

#include <QLoggingCategory>

namespace OrvoControl {

namespace {

Q_LOGGING_CATEGORY(lcKvaser, "valkorn.discovery.kvaser", QtInfoMsg)

template<class T>
bool channelData(int channel, int item, T &value)
{
    return canGetChannelData(channel, item, &value, sizeof value) == canOK;
}

} // namespace

int KvaserDiscoveryPlugin::resolveChannel(const ValkornDevices::DeviceInfo &device)
{
    using ValkornDevices::ProductAddress;
    const auto address = device.address();
    if (SOFT_ASSERT(lcKvaser, address.userType() == qMetaTypeId<ProductAddress>()))
        return -1;

    const auto product = address.value<ProductAddress>();
    int channelCount = 0;
    if (SOFT_ASSERT(lcKvaser, canGetNumberOfChannels(&channelCount) == canOK))
        return -1;

    for (int channel = 0; channel < channelCount; ++channel) {
        quint64 ean = 0;
        quint64 serial = 0;
        quint32 number = 0;
        if (!channelData(channel, canCHANNELDATA_CARD_UPC_NO, ean)
            || !channelData(channel, canCHANNELDATA_CARD_SERIAL_NO, serial)
            || !channelData(channel, canCHANNELDATA_CHAN_NO_ON_CARD, number)) {
            continue;
        }
        if (ean == product.ean && serial == product.sn && static_cast<int>(number) == product.channel)
            return channel;
    }
    qCWarning(lcKvaser, "No CAN channel matches %ls", qUtf16Printable(device.id()));
    return -1;
}

} // namespace OrvoControl
