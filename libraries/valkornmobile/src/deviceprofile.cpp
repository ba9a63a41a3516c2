/*
 * Keeps the values of a screen profile and derives its pixel density from them.
 */
#include "deviceprofile.h"

#include <cmath>

namespace ValkornMobile {

DeviceProfile::DeviceProfile(QString id, QString description, double physicalSize, QSize pixelSize, double textScale)
    : m_id{std::move(id)}
    , m_description{std::move(description)}
    , m_physicalSize{physicalSize}
    , m_pixelSize{pixelSize}
    , m_textScale{textScale}
{}

double DeviceProfile::dotsPerInch() const
{
    // 600 by 800 pixels on a 5 inch diagonal give 1000 / 5 = 200.
    return std::hypot(m_pixelSize.width(), m_pixelSize.height()) / m_physicalSize;
}

} // namespace ValkornMobile
