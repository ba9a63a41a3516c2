#pragma once

#include "service.h"

#include <QObject>
#include <QSize>

namespace ValkornMobile {

// Screen metrics for the user interface: the text scale, the pixel density and the window
// size, taken from the primary screen unless the environment or a simulated device
// profile fixes them. Lives in the GUI thread.
class VALKORNMOBILE_EXPORT AssetProvider : public QObject, public Service<AssetProvider>
{
    Q_OBJECT
    Q_PROPERTY(double textScale READ textScale NOTIFY textScaleChanged)
    Q_PROPERTY(double pixelDensity READ pixelDensity NOTIFY pixelDensityChanged)
    Q_PROPERTY(QSize windowSize READ windowSize NOTIFY windowSizeChanged)

public:
    explicit AssetProvider(QObject *parent = nullptr);

    double textScale() const { return m_textScale; }
    double pixelDensity() const { return m_pixelDensity; }
    QSize windowSize() const { return m_windowSize; }

    void setPixelDensity(double pixelDensity);

    // Shows the interface as on another device: its screen size and density stay fixed
    // until the next profile, whatever the real screen reports.
    void applyDeviceProfile(QSize screenSize, double textScale, double pixelDensity);

signals:
    void textScaleChanged(double textScale);
    void pixelDensityChanged(double pixelDensity);
    void windowSizeChanged(QSize windowSize);

private:
    void followPrimaryScreen();

    double m_textScale = 1;
    bool m_textScaleLocked = false;
    double m_pixelDensity = 0;
    bool m_pixelDensityLocked = false;
    QSize m_windowSize;
};

} // namespace ValkornMobile
