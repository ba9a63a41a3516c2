/*
 * Holds the measures of one simulated screen as a copyable value. The getters return the stored
 * fields, while dotsPerInch is computed from the pixel size and the physical size at each call.
 */
#pragma once

#include "valkornmobile_global.h"

#include <QMetaType>
#include <QSize>
#include <QString>

namespace ValkornMobile {

// A simulated device screen for trying the interface at other sizes and densities.
class VALKORNMOBILE_EXPORT DeviceProfile
{
    Q_GADGET
    Q_PROPERTY(QString id READ id CONSTANT)
    Q_PROPERTY(double physicalSize READ physicalSize CONSTANT)
    Q_PROPERTY(QSize pixelSize READ pixelSize CONSTANT)
    Q_PROPERTY(double textScale READ textScale CONSTANT)
    Q_PROPERTY(QString description READ description CONSTANT)

public:
    // Leaves the physical size at 0 and the pixel size invalid, so dotsPerInch has no meaning
    // until a filled profile is assigned.
    DeviceProfile() = default;
    DeviceProfile(QString id, QString description, double physicalSize, QSize pixelSize, double textScale);

    QString id() const { return m_id; }
    double physicalSize() const { return m_physicalSize; }
    QSize pixelSize() const { return m_pixelSize; }
    double textScale() const { return m_textScale; }
    QString description() const { return m_description; }

    // Dots per inch along the diagonal.
    double dotsPerInch() const;

private:
    QString m_id;
    QString m_description;
    // The screen diagonal in inches, which dotsPerInch divides by.
    double m_physicalSize = 0;
    QSize m_pixelSize;
    double m_textScale = 1;
};

} // namespace ValkornMobile

Q_DECLARE_METATYPE(ValkornMobile::DeviceProfile)
