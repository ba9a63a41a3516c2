#pragma once

#include "service.h"

#include <QIcon>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QUrl>

class QAbstractItemModel;
class QScreen;
class QWindow;

namespace ValkornMobile {

// How dense the screen is and where the user interface gets its pictures and documents:
// the pixel density (pixels per millimetre), the text scale and a logical window size,
// taken from the screen of the attached window unless the environment or a simulated
// device profile fixes them; pictures come in copies per density bucket below ":/assets".
// One instance per process, GUI thread only.
class VALKORNMOBILE_EXPORT AssetProvider : public QObject, public Service<AssetProvider>
{
    Q_OBJECT
    Q_PROPERTY(double pixelDensity READ pixelDensity WRITE setPixelDensity NOTIFY pixelDensityChanged)
    Q_PROPERTY(double textScale READ textScale WRITE setTextScale NOTIFY textScaleChanged)
    Q_PROPERTY(QSize windowSize READ windowSize WRITE setWindowSize NOTIFY windowSizeChanged)
    Q_PROPERTY(QRect availableGeometry READ availableGeometry NOTIFY availableGeometryChanged)

public:
    explicit AssetProvider(QObject *parent = nullptr);

    double pixelDensity() const { return m_pixelDensity; }
    void setPixelDensity(double pixelDensity);
    double textScale() const { return m_textScale; }
    void setTextScale(double textScale);
    QSize windowSize() const;
    void setWindowSize(QSize windowSize);
    QRect availableGeometry() const;

    // Shows the interface as on another device: the density stays fixed until the next
    // profile, whatever the screen reports. The user's text scale stays.
    void applyDeviceProfile(QSize windowSize, double textScale, double pixelDensity);

    Q_INVOKABLE void attachToWindow(QWindow *window);
    Q_INVOKABLE QUrl findAssetForPixelDensity(double pixelDensity, const QString &assetBasePath,
                                              const QString &relativePath) const;
    Q_INVOKABLE QString documentText(const QString &documentId) const;
    Q_INVOKABLE static QString basePath();

    QString findAssetPath(double pixelDensity, const QString &relativePath) const;
    static bool isAssetUrl(const QUrl &url);
    static QString assetPath(const QUrl &url);
    QAbstractItemModel *assetListModel();
    static QIcon appIcon(const QString &folderPath = {});

    // The folders an asset is looked for in at a density, best first.
    static QStringList densityFolders(double pixelDensity);

signals:
    void pixelDensityChanged(double pixelDensity);
    void textScaleChanged(double textScale);
    void windowSizeChanged(QSize windowSize);
    void availableGeometryChanged(QRect availableGeometry);

private:
    bool isLandscape() const;
    void onScreenChanged(QScreen *screen);
    void updatePixelDensity(QScreen *screen);
    QString findAsset(double pixelDensity, const QString &assetBasePath, const QString &relativePath) const;

    double m_pixelDensity = -1;
    bool m_pixelDensityLocked = false;
    double m_textScale = 1;
    bool m_textScaleLocked = false;
    QSize m_windowSize{-1, -1};
    QPointer<QWindow> m_window;
    QAbstractItemModel *m_assetListModel = nullptr;
    QMetaObject::Connection m_screenConnection;
};

} // namespace ValkornMobile
