/*
 * Connects the program to the desktop through two watchers set up in the constructor and a set of
 * thin calls to Qt's path and desktop functions. A timer polls the online source, records its
 * answer for readers on other threads and passes a definite answer to the shared network access
 * manager. An event filter on the application object tells keyboard use from pointer use. The
 * destructor stops the polling before it drops the source.
 */
#include "platformservice.h"

#include "developerservice.h"
#include "globalaccessors.h"
#include "networkaccessibility.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <QTimer>

#include <algorithm>
#include <atomic>

namespace ValkornMobile {

namespace {

Q_LOGGING_CATEGORY(lcPlatform, "valkorn.platformservice.linux")

constexpr int s_onlinePollInterval = 1000;

// Shared by the whole process and atomic, so that lastOnlineState() needs neither an instance nor
// a lock. It stays Unknown until a poll has asked the source.
std::atomic<OnlineStatus::State> s_lastOnlineState{OnlineStatus::State::Unknown};

QDir writableLocation(QStandardPaths::StandardLocation location)
{
    return QDir{QStandardPaths::writableLocation(location)};
}

} // namespace

PlatformService::PlatformService(QObject *parent)
    : QObject{parent}
{
    setupOnlineStatusMonitor();
    // Without an application object no filter is installed, and keyboardNavigation then stays
    // false.
    if (const auto application = QCoreApplication::instance())
        application->installEventFilter(this);
}

// Sees every input event of the program before its target, and only looks.
bool PlatformService::eventFilter(QObject *watched, QEvent *event)
{
    static constexpr int navigationKeys[] = {Qt::Key_Tab,  Qt::Key_Backtab,  Qt::Key_Up,     Qt::Key_Down,
                                             Qt::Key_Left, Qt::Key_Right,    Qt::Key_PageUp, Qt::Key_PageDown,
                                             Qt::Key_Home, Qt::Key_End};
    // Starts from the present mode, so that an event which says nothing about it, such as a typed
    // letter, leaves it alone.
    bool keyboard = m_keyboardNavigation;
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto key = static_cast<QKeyEvent *>(event)->key();
        // A key pressed with Control held counts as well: Ctrl+S switches the mode on just as Tab
        // does, while a plain S does not.
        if (std::find(std::begin(navigationKeys), std::end(navigationKeys), key) != std::end(navigationKeys)
            || static_cast<QKeyEvent *>(event)->modifiers().testFlag(Qt::ControlModifier))
            keyboard = true;
        break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::TouchBegin:
        keyboard = false;
        break;
    default:
        break;
    }
    // One key press can pass through here several times on its way from a target to its parents;
    // the comparison keeps that to a single signal.
    if (keyboard != m_keyboardNavigation) {
        m_keyboardNavigation = keyboard;
        emit keyboardNavigationChanged(keyboard);
    }
    // The base class returns false, which lets the event go on to its target.
    return QObject::eventFilter(watched, event);
}

PlatformService::~PlatformService()
{
    shutdownOnlineStatusMonitor();
}

QDir PlatformService::cacheLocation()
{
    return writableLocation(QStandardPaths::CacheLocation);
}

QDir PlatformService::appDataLocation()
{
    return writableLocation(QStandardPaths::AppLocalDataLocation);
}

QDir PlatformService::loggingLocation()
{
    return appDataLocation();
}

QDir PlatformService::documentsLocation()
{
    return writableLocation(QStandardPaths::DocumentsLocation);
}

QDir PlatformService::downloadsLocation()
{
    return writableLocation(QStandardPaths::DownloadLocation);
}

QDir PlatformService::temporaryLocation()
{
    // Only the path is put together here; the folder is not created.
    return QDir{writableLocation(QStandardPaths::TempLocation).filePath(QStringLiteral("Valkorn"))};
}

QDir PlatformService::externalDataLocation()
{
    return QDir{documentsLocation().filePath(QLatin1String("Valkorn/") + QCoreApplication::applicationName())};
}

// Searches all of the system's documents folders, not just the writable one, and returns an empty
// string when the file is in none of them.
QString PlatformService::locateDocument(const QString &fileName)
{
    return QStandardPaths::locate(QStandardPaths::DocumentsLocation, fileName, QStandardPaths::LocateFile);
}

// The desktop's handler for the file type opens the sheet; Qt hands the file's URL to it
// as a single argument, so no shell ever parses the name.
bool PlatformService::openExcelSheet(const QString &fileName)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(fileName));
}

void PlatformService::hideSplashScreen(int duration)
{
    Q_UNUSED(duration) // the desktop program has no splash screen
}

bool PlatformService::startNavigation(const QString &name, const QGeoCoordinate &start, const QGeoCoordinate &end) const
{
    return startFallbackNavigation(name, start, end);
}

double PlatformService::steadyMilliseconds()
{
    QElapsedTimer now;
    now.start();
    // A double because QML's numbers are doubles; it holds whole milliseconds exactly up to 2^53.
    return double(now.msecsSinceReference());
}

bool PlatformService::openUrlExternally(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}

void PlatformService::notifyMediaIndexer(const QString &filePath) const
{
    Q_UNUSED(filePath) // desktop file managers index by themselves
}

// Opens the route in the desktop's browser. QString::number ignores the locale, so the decimal
// sign is a point and the comma only separates latitude from longitude. Six significant digits are
// kept: 48.137154 becomes 48.1372.
bool PlatformService::startFallbackNavigation(const QString &name, const QGeoCoordinate &start,
                                              const QGeoCoordinate &end) const
{
    Q_UNUSED(name)
    const auto number = [](double value) { return QString::number(value, 'g', 6); };
    const auto url = QStringLiteral("https://maps.google.com/maps?saddr=%1,%2&daddr=%3,%4")
                         .arg(number(start.latitude()), number(start.longitude()), number(end.latitude()),
                              number(end.longitude()));
    return QDesktopServices::openUrl(QUrl{url, QUrl::TolerantMode});
}

OnlineStatus::State PlatformService::lastOnlineState()
{
    return s_lastOnlineState.load();
}

// A null source suspends the monitor: the polls return early, and lastOnlineState() keeps the last
// value found.
void PlatformService::setOnlineStatus(std::unique_ptr<OnlineStatus> onlineStatus)
{
    m_onlineStatus = std::move(onlineStatus);
}

// The first poll comes one interval after the start, not at once.
void PlatformService::setupOnlineStatusMonitor()
{
    m_onlineStatus = OnlineStatus::createSystemStatus();
    m_onlineStatusTimer = new QTimer{this};
    connect(m_onlineStatusTimer, &QTimer::timeout, this, &PlatformService::pollOnlineStatus);
    m_onlineStatusTimer->start(s_onlinePollInterval);
}

void PlatformService::shutdownOnlineStatusMonitor()
{
    m_onlineStatusTimer->stop();
    m_onlineStatus.reset();
}

void PlatformService::pollOnlineStatus()
{
    const auto manager = networkAccessManager();
    if (!manager || !m_onlineStatus)
        return;

    // The offline mode owns the manager's accessibility while it is on.
    if (const auto developer = DeveloperService::get(CheckForDestruction); developer && developer->offlineModeEnabled())
        return;

    // Asked only after the checks above, so the recorded state stands still while the offline mode
    // is on.
    const auto state = m_onlineStatus->state();
    // Unknown is recorded too, but it does not reach the manager, which keeps the accessibility it
    // had. The two can therefore differ.
    s_lastOnlineState = state;
    if (state == OnlineStatus::State::Unknown)
        return;

    const auto online = state == OnlineStatus::State::Online;
    // The two flags are equal just when the manager's setting contradicts the poll: not accessible
    // but online, or accessible but offline. This logs a change of state instead of a line for
    // every poll.
    if (isNetworkNotAccessible(manager) == online)
        qCInfo(lcPlatform, "The computer is %s", online ? "online" : "offline");
    setNetworkAccessible(manager, online);
}

} // namespace ValkornMobile
