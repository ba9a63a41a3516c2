/*
 * Builds the two text forms of an address: both end in the same unit suffix, while the product
 * part is the discovery service's product id or the EAN in base 36.
 */
#include "productaddress.h"

#include "discoveryservice.h"

namespace ValkornDevices {

namespace {

QString eanText(quint64 ean)
{
    return QString::number(ean, 36).toUpper();
}

} // namespace

QString ProductAddress::toString() const
{
    QString productId;
    if (const auto service = DiscoveryService::get(DiscoveryService::IgnoreDestruction))
        productId = service->productIdFromEan(ean);
    // No service, or no id for this EAN, falls back to the key's form.
    if (productId.isEmpty())
        productId = eanText(ean);
    return productId + unitSuffix();
}

QString ProductAddress::key() const
{
    return eanText(ean) + unitSuffix();
}

QString ProductAddress::unitSuffix() const
{
    return QLatin1Char(':') + (sn != 0 ? QString::number(sn) : QString::number(channel));
}

} // namespace ValkornDevices
