/*
 * Keeps the pixel density, text scale and logical window size of the interface, and resolves
 * relative asset names to files in the best matching density folder. A screen arrives through the
 * constructor or attachToWindow(), passes onScreenChanged() and updatePixelDensity(), and sets the
 * density unless the environment or a device profile has locked it. File lookups take the density
 * as an argument and walk densityFolders(), while assetListModel() uses the current one. As long
 * as no window size is set, windowSize() is derived from density and orientation, so a change of
 * either can announce a new size.
 */
#include "assetprovider.h"

#include "modelhelper.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QLocale>
#include <QLoggingCategory>
#include <QScreen>
#include <QSet>
#include <QStandardItemModel>
#include <QWindow>

#include <array>
#include <cmath>

namespace ValkornMobile {

namespace {

Q_LOGGING_CATEGORY(lcAssets, "valkorn.assets")
Q_LOGGING_CATEGORY(lcAssetsGeneric, "valkorn.assets.generic")

constexpr double s_millimetresPerInch = 25.4;
// Below this a monitor's own figure is rather a guess than a measurement.
constexpr double s_minimumDotsPerInch = 100;

struct DensityBucket
{
    // Inclusive: 130 DPI still selects "/mdpi/", 131 DPI moves on to "/ndpi/".
    int upperBoundDpi; // 0: no bound
    const char *folder;
};

// Ordered by density; the last two have no upper bound, "/fallback/" holds what is drawn
// for no density in particular.
constexpr std::array<DensityBucket, 7> s_densityBuckets{{
        {90, "/ldpi/"},
        {130, "/mdpi/"},
        {190, "/ndpi/"},
        {290, "/hdpi/"},
        {440, "/xhdpi/"},
        {0, "/xxhdpi/"},
        {0, "/fallback/"},
}};
// Must stay the index of "/fallback/". densityFolders() also takes the entry just before it as the
// densest bucket, so a new bucket shifts this number.
constexpr int s_fallbackBucket = 6;

// A reference phone of 1024x768 pixels at 163 DPI, and one of 1080x1920 at 401 DPI.
constexpr double s_landscapeWidthMm = 1024 * s_millimetresPerInch / 163;
constexpr double s_landscapeHeightMm = 768 * s_millimetresPerInch / 163;
constexpr double s_portraitWidthMm = 1080 * s_millimetresPerInch / 401;
constexpr double s_portraitHeightMm = 1920 * s_millimetresPerInch / 401;

} // namespace

AssetProvider::AssetProvider(QObject *parent)
    : QObject{parent}
{
    // Both variables are parsed as whole numbers. When one is unset or does not parse, ok is false
    // and the value stays unlocked.
    bool ok = false;
    if (const auto scale = qEnvironmentVariableIntValue("QVV_TEXT_SCALE", &ok); ok) {
        m_textScale = scale;
        m_textScaleLocked = true;
    }
    if (const auto dotsPerInch = qEnvironmentVariableIntValue("QVV_PIXEL_DENSITY", &ok); ok) {
        m_pixelDensity = dotsPerInch / s_millimetresPerInch;
        m_pixelDensityLocked = true;
    }
    // Comes after the environment is read, since a density locked there must not be replaced by
    // that of the primary screen.
    onScreenChanged(QGuiApplication::primaryScreen());
}

void AssetProvider::setPixelDensity(double pixelDensity)
{
    // Without an explicit window size, windowSize() is computed from the density, so the old size
    // has to be captured before the density changes.
    const auto watcher = ModelHelper::watchPropertyChanges(this, &AssetProvider::windowSize, &AssetProvider::windowSizeChanged);
    if (m_pixelDensityLocked || qFuzzyCompare(m_pixelDensity, pixelDensity))
        return;

    m_pixelDensity = pixelDensity;
    emit pixelDensityChanged(m_pixelDensity);
}

void AssetProvider::setTextScale(double textScale)
{
    if (m_textScaleLocked || qFuzzyCompare(m_textScale, textScale))
        return;

    m_textScale = textScale;
    emit textScaleChanged(m_textScale);
}

QSize AssetProvider::windowSize() const
{
    if (m_windowSize.width() > 0 && m_windowSize.height() > 0)
        return m_windowSize;

    // Reference size in millimetres times pixels per millimetre: at 163 DPI (about 6.42 per
    // millimetre) the landscape size comes out as 1024x768 again.
    if (isLandscape())
        return {qRound(m_pixelDensity * s_landscapeWidthMm), qRound(m_pixelDensity * s_landscapeHeightMm)};
    return {qRound(m_pixelDensity * s_portraitWidthMm), qRound(m_pixelDensity * s_portraitHeightMm)};
}

void AssetProvider::setWindowSize(QSize windowSize)
{
    if (m_windowSize == windowSize)
        return;

    m_windowSize = windowSize;
    emit windowSizeChanged(m_windowSize);
}

QRect AssetProvider::availableGeometry() const
{
    if (const auto screen = m_window ? m_window->screen() : nullptr)
        return screen->availableGeometry();
    return {QPoint{0, 0}, m_windowSize};
}

void AssetProvider::applyDeviceProfile(QSize windowSize, double textScale, double pixelDensity)
{
    Q_UNUSED(textScale) // a profile simulates the screen only; the user's text scale stays
    m_pixelDensityLocked = false;
    // setPixelDensity() ignores a locked density, so the lock of the environment or of an earlier
    // profile is lifted for this one call and then set again to keep later screen changes out.
    setPixelDensity(pixelDensity);
    m_pixelDensityLocked = true;
    setWindowSize(windowSize);
}

void AssetProvider::attachToWindow(QWindow *window)
{
    // isLandscape() asks the window, so attaching one can change the derived size even when the
    // density stays the same.
    const auto watcher = ModelHelper::watchPropertyChanges(this, &AssetProvider::windowSize, &AssetProvider::windowSizeChanged);
    if (window == m_window)
        return;
    // A null window gets here only while another one is attached; that one stays in use.
    if (!window) {
        if (m_window)
            qCCritical(lcAssets, "attachToWindow() must be called with valid window");
        return;
    }

    // Otherwise the former window would go on reporting its screen changes here.
    if (m_window)
        disconnect(m_window, nullptr, this, nullptr);
    m_window = window;
    connect(window, &QWindow::screenChanged, this, &AssetProvider::onScreenChanged);
    onScreenChanged(window->screen());
}

bool AssetProvider::isLandscape() const
{
    if (!m_window)
        return true;

    // A window without this property yields 0, which is neither landscape value, so it counts as
    // portrait.
    const auto orientation = m_window->property("orientation").toInt();
    return orientation == Qt::LandscapeOrientation || orientation == Qt::InvertedLandscapeOrientation;
}

void AssetProvider::onScreenChanged(QScreen *screen)
{
    // One screen is followed at a time. Disconnecting the empty connection of the first call does
    // no harm.
    disconnect(m_screenConnection);
    if (screen)
        m_screenConnection = connect(screen, &QScreen::availableGeometryChanged, this, &AssetProvider::availableGeometryChanged);
    updatePixelDensity(screen);
}

void AssetProvider::updatePixelDensity(QScreen *screen)
{
    // Checked here as well as in setPixelDensity(), so that a locked density raises no complaint
    // about an absent screen.
    if (m_pixelDensityLocked)
        return;

    if (!screen) {
        qCCritical(lcAssetsGeneric, "no primary screen available, assuming pixel density of 100 DPI");
        setPixelDensity(s_minimumDotsPerInch / s_millimetresPerInch);
        return;
    }
    // A screen reporting 96 DPI is raised to 100, about 3.94 pixels per millimetre; one of 254 DPI
    // gives 10.
    setPixelDensity(std::max(screen->physicalDotsPerInch(), s_minimumDotsPerInch) / s_millimetresPerInch);
}

QStringList AssetProvider::densityFolders(double pixelDensity)
{
    const auto dotsPerInch = qRound(pixelDensity * s_millimetresPerInch);
    int best = 0;
    // Stops at the densest bucket at the latest, so its bound of 0 is never compared. With 163
    // DPI, 90 and 130 are passed and 190 holds: "/ndpi/".
    while (best < s_fallbackBucket - 1 && s_densityBuckets[best].upperBoundDpi < dotsPerInch)
        ++best;

    QStringList folders;
    for (int i = best; i <= s_fallbackBucket; ++i)
        folders.append(QLatin1String{s_densityBuckets[i].folder});
    // Less dense copies come last, nearest first, because they would have to be enlarged. For 163
    // DPI the whole order is ndpi, hdpi, xhdpi, xxhdpi, fallback, mdpi, ldpi.
    for (int i = best - 1; i >= 0; --i)
        folders.append(QLatin1String{s_densityBuckets[i].folder});
    return folders;
}

QString AssetProvider::findAsset(double pixelDensity, const QString &assetBasePath, const QString &relativePath) const
{
    for (const auto &folder : densityFolders(pixelDensity)) {
        // The folder brings both slashes, so the base path must not end with one nor the relative
        // path start with one.
        const QString path = assetBasePath + folder + relativePath;
        if (QFileInfo::exists(path))
            return path;
    }

    qCWarning(lcAssets, "Could not find: \"%ls\"", qUtf16Printable(relativePath));
    return {};
}

QString AssetProvider::findAssetPath(double pixelDensity, const QString &relativePath) const
{
    return findAsset(pixelDensity, basePath(), relativePath);
}

QUrl AssetProvider::findAssetForPixelDensity(double pixelDensity, const QString &assetBasePath,
                                             const QString &relativePath) const
{
    const auto path = findAsset(pixelDensity, assetBasePath, relativePath);
    if (path.isEmpty())
        return {};
    if (path.startsWith(QLatin1String{":/"}))
        return QUrl{QLatin1String{"qrc://"} + path.mid(1)};
    return QUrl::fromLocalFile(path);
}

QString AssetProvider::documentText(const QString &documentId) const
{
    const auto documents = QStringLiteral(":/assets/documents/");
    const QStringList candidates{
            documents + QLocale{}.name() + QLatin1Char{'/'} + documentId,
            documents + QLatin1String{"de_DE/"} + documentId,
            documents + QLatin1String{"en_US/"} + documentId,
            documents + documentId,
    };

    // The first file that opens decides, even if it turns out to be empty; the later candidates
    // are for documents absent in the user's locale.
    for (const auto &candidate : candidates) {
        QFile file{candidate};
        if (!file.open(QFile::ReadOnly))
            continue;

        auto bytes = file.readAll();
        if (bytes.isNull())
            return {};
        // The text ends at the first zero byte; whatever follows it in the file is dropped.
        if (const auto end = bytes.indexOf('\0'); end >= 0)
            bytes.truncate(end);
        return QString::fromUtf8(bytes);
    }

    qCWarning(lcAssets) << "Could not find" << documentId;
    return {};
}

QString AssetProvider::basePath()
{
    return QStringLiteral(":/assets");
}

bool AssetProvider::isAssetUrl(const QUrl &url)
{
    return url.scheme() == QLatin1String{"qrc"} && url.path().startsWith(QLatin1String{"/assets/"});
}

QString AssetProvider::assetPath(const QUrl &url)
{
    if (!isAssetUrl(url))
        return {};

    // "/assets/<density folder>/<relative path>"
    const auto path = url.path();
    // The search starts behind "/assets/", so the slash found ends the density folder:
    // "/assets/hdpi/icons/a.png" gives "icons/a.png". A file directly below "/assets/" gives an
    // empty path.
    const auto folderEnd = path.indexOf(QLatin1Char{'/'}, int(qstrlen("/assets/")));
    return folderEnd < 0 ? QString{} : path.mid(folderEnd + 1);
}

QAbstractItemModel *AssetProvider::assetListModel()
{
    if (m_assetListModel)
        return m_assetListModel;

    // A set, because the same picture usually lies in several density folders but gets one row.
    QSet<QString> relativePaths;
    for (const auto &bucket : s_densityBuckets) {
        const QString folder = basePath() + QLatin1String{bucket.folder};
        QDirIterator files{folder, QDir::Files, QDirIterator::Subdirectories};
        while (files.hasNext())
            relativePaths.insert(files.next().mid(folder.size()));
    }

    const auto model = new QStandardItemModel{this};
    // Icons are picked for the density at the first call; the cached model does not follow later
    // changes. Rows come in the set's arbitrary order.
    for (const auto &relativePath : qAsConst(relativePaths))
        model->appendRow(new QStandardItem{QIcon{findAssetPath(m_pixelDensity, relativePath)}, relativePath});
    m_assetListModel = model;
    return m_assetListModel;
}

QIcon AssetProvider::appIcon(const QString &folderPath)
{
    const QDir folder{folderPath.isEmpty() ? QStringLiteral(":/assets/appicon/windows") : folderPath};

    QIcon icon;
    for (const auto &fileName : folder.entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name)) {
        const auto path = folder.filePath(fileName);
        // The reader takes the size from the file itself, so the icon knows its sizes without the
        // pictures being loaded here.
        icon.addFile(path, QImageReader{path}.size());
    }
    return icon;
}

} // namespace ValkornMobile
