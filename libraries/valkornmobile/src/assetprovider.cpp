#include "assetprovider.h"

#include <QGuiApplication>
#include <QLoggingCategory>
#include <QScreen>

namespace ValkornMobile {

namespace {

Q_LOGGING_CATEGORY(lcAssets, "valkorn.assetprovider")

constexpr double s_millimetresPerInch = 25.4;

} // namespace

AssetProvider::AssetProvider(QObject *parent)
    : QObject{parent}
{
    bool ok = false;
    if (const auto scale = qEnvironmentVariableIntValue("QVV_TEXT_SCALE", &ok); ok) {
        m_textScale = scale;
        m_textScaleLocked = true;
    }
    if (const auto density = qEnvironmentVariable("QVV_PIXEL_DENSITY").toDouble(&ok); ok) {
        m_pixelDensity = density / s_millimetresPerInch;
        m_pixelDensityLocked = true;
    }
    followPrimaryScreen();
}

void AssetProvider::setPixelDensity(double pixelDensity)
{
    if (m_pixelDensityLocked || qFuzzyCompare(m_pixelDensity, pixelDensity))
        return;

    const auto oldWindowSize = windowSize();
    m_pixelDensity = pixelDensity;
    emit pixelDensityChanged(m_pixelDensity);
    if (windowSize() != oldWindowSize)
        emit windowSizeChanged(windowSize());
}

void AssetProvider::applyDeviceProfile(QSize screenSize, double textScale, double pixelDensity)
{
    Q_UNUSED(textScale) // a profile simulates the screen only; the user's text scale stays
    m_pixelDensityLocked = false;
    setPixelDensity(pixelDensity);
    m_pixelDensityLocked = true;

    if (screenSize != m_windowSize) {
        m_windowSize = screenSize;
        emit windowSizeChanged(m_windowSize);
    }
}

void AssetProvider::followPrimaryScreen()
{
    const auto application = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    const auto screen = application ? application->primaryScreen() : nullptr;
    if (!screen) {
        qCDebug(lcAssets, "No screen to follow");
        return;
    }

    const auto updateDensity = [this](qreal dotsPerInch) { setPixelDensity(dotsPerInch / s_millimetresPerInch); };
    updateDensity(screen->physicalDotsPerInch());
    connect(screen, &QScreen::physicalDotsPerInchChanged, this, updateDensity);
}

} // namespace ValkornMobile
