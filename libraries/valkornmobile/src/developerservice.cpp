/*
 * Holds the developer options: the trigger sequence that unlocks developer mode, the stored
 * switches, debug output per logging category, simulated device profiles and the F12 shortcuts.
 * The constructor loads the stored switches first and then connects the change signals to the code
 * that saves or applies them, so setters need only change their member under a watcher. The
 * logging filter can run on any thread under Qt's logging lock; it shares the category table and a
 * snapshot of the stored switches with the service through a mutex. installLoggingFilter() is a
 * separate step, and rerunLoggingFilter() does nothing before it.
 */
#include "developerservice.h"

#include "assetprovider.h"
#include "globalaccessors.h"
#include "localfilenotices.h"
#include "modelhelper.h"
#include "networkaccessibility.h"
#include "openglinformation.h"
#include "qmlhelpers.h"
#include "settingsfile.h"
#include "softassert.h"

#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLoggingCategory>
#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QSslSocket>

#include <private/qabstractanimation_p.h>

#include <cmath>

namespace ValkornMobile {

namespace {

Q_LOGGING_CATEGORY(lcDeveloper, "valkorn.developerservice")

constexpr int s_developerModeSteps[] = {3, 1, 4, 1, 6, 2};
// A progress equal to this count means that the mode is enabled; the constructor sets it that way
// for a stored switch.
constexpr int s_developerModeStepCount = std::size(s_developerModeSteps);
constexpr uint s_leftSource = 1;
constexpr uint s_rightSource = 2;
constexpr double s_millimetresPerInch = 25.4;

const auto &s_enabledValue = LocalFile::grant({"developer mode", "settings", "DeveloperMode/Enabled"});
// Must be defined after s_enabledValue: within one source file such objects are initialized in the
// order of their definition.
const QString s_enabledKey = QLatin1String{s_enabledValue.where};
const auto s_gridOverlayKey = QStringLiteral("DeveloperMode/GridOverlayVisible");
const auto s_storeCloudResponsesKey = QStringLiteral("DeveloperMode/StoreCloudResponses");
const auto s_canMonitorKey = QStringLiteral("DeveloperMode/CanMonitorVisible");
const auto s_forceErrorGuideKey = QStringLiteral("DeveloperMode/ForceErrorGuideVisible");
const auto s_loggingGroup = QStringLiteral("DeveloperMode/Logging");

// The filter that was active before ours, called first by filterLoggingCategory(). Null until
// installLoggingFilter() has returned from installing.
QLoggingCategory::CategoryFilter s_previousLoggingFilter = nullptr;
std::atomic<bool> s_loggingFilterInstalled{false};

void writeSetting(const QString &key, bool value)
{
    QSettings{}.setValue(key, value);
}

// A switch as the program writes it. A value it never writes grants nothing: the option stays
// off, and (`tell`) the user hears why.
bool storedSwitch(const QSettings &settings, const QString &key, bool tell = true)
{
    // A missing key is the normal case of an option never touched, so it counts as off without a
    // warning.
    const auto value = settings.value(key);
    if (!value.isValid())
        return false;
    // An INI file hands switches back as text, hence the two spellings. The check is strict
    // because toBool() alone would take nearly any other text, such as "1" or "yes", for true.
    const auto text = value.toString();
    if (value.userType() == QMetaType::Bool || text == QLatin1String("true") || text == QLatin1String("false"))
        return value.toBool();
    if (!tell)
        return false;
    // The text is cut to 80 characters, so a damaged value cannot flood the log.
    qCWarning(lcDeveloper, "The setting %ls holds no switch but \"%ls\": the option stays off", qUtf16Printable(key),
              qUtf16Printable(text.left(80)));
    LocalFileNotices::post({QStringLiteral("unreadable switch ") + key, "ValkornMobile::DeveloperService",
                            QT_TRANSLATE_NOOP("ValkornMobile::DeveloperService",
                                              "The setting %1 in the settings file %2 holds a value the program never "
                                              "writes: the developer option stays off until it is switched on again."),
                            {key, QDir::toNativeSeparators(settingsUsable() ? settings.fileName() : settingsFileName())}});
    return false;
}

QString loggingKey(const QString &categoryName)
{
    // For "valkorn.assets" this gives "DeveloperMode/Logging/valkorn.assets";
    // refreshStoredLoggingSwitches() reads it back by the bare name within the group.
    return s_loggingGroup + QLatin1Char('/') + categoryName;
}

QByteArray describeColor(const QQuickItem *item)
{
    // Items without a colour are common in a scene, so this yields a marker for the log line
    // instead of failing.
    const auto color = item->property("color");
    if (!color.isValid())
        return "null";
    if (!color.canConvert<QColor>())
        return "unexpected:" + QByteArray{color.typeName()};

    QString text;
    // The temporary QDebug writes into the string and is gone at the end of this statement, so the
    // text is complete when it is converted.
    QDebug{&text}.nospace() << color.value<QColor>();
    return text.toUtf8();
}

// Logs the items under the point, depth first; an item that is hidden or misses the point
// hides its children too.
void inspectScene(const QPointF &point, QQuickItem *item, int level)
{
    // The point must be in the item's own coordinates, which is why the recursion maps it for each
    // child.
    if (!item->isVisible() || !item->contains(point))
        return;

    // The indentation shows the depth, one space per level. It is passed as a plain character
    // pointer because QDebug would put quotes around a QByteArray.
    qCInfo(lcDeveloper).nospace() << QByteArray(level, ' ').constData() << "id=" << qmlId(item) << ", item=" << item
                                  << ", z=" << item->z() << ", visible=" << (item->isVisible() ? "true" : "false")
                                  << ", opacity=" << item->opacity() << ", color=" << describeColor(item).constData();

    for (const auto child : item->childItems())
        inspectScene(item->mapToItem(child, point), child, level + 1);
}

} // namespace

DeveloperService::DeveloperService(QObject *parent)
    : QObject{parent}
{
    // The members are set directly, not through the setters, so loading emits no change signals
    // and writes nothing back.
    QSettings settings;
    if (storedSwitch(settings, s_enabledKey))
        m_developerModeProgress = s_developerModeStepCount;
    m_gridOverlayVisible = storedSwitch(settings, s_gridOverlayKey);
    m_storeCloudResponses = storedSwitch(settings, s_storeCloudResponsesKey);
    m_canMonitorVisible = storedSwitch(settings, s_canMonitorKey);
    m_forceErrorGuideVisible = storedSwitch(settings, s_forceErrorGuideKey);

    refreshStoredLoggingSwitches();

    connect(this, &DeveloperService::developerModeEnabledChanged, this, [](bool enabled) {
        qCInfo(lcDeveloper, enabled ? "developer mode enabled" : "developer mode disabled");
        // Runs for both ways the mode can change, the completed sequence and stopDeveloperMode(),
        // so the stored switch follows either.
        writeSetting(s_enabledKey, enabled);
    });
    connect(this, &DeveloperService::gridOverlayVisibleChanged, this, [](bool value) { writeSetting(s_gridOverlayKey, value); });
    connect(this, &DeveloperService::storeCloudResponsesChanged, this,
            [](bool value) { writeSetting(s_storeCloudResponsesKey, value); });
    connect(this, &DeveloperService::canMonitorVisibleChanged, this, [](bool value) { writeSetting(s_canMonitorKey, value); });
    connect(this, &DeveloperService::forceErrorGuideVisibleChanged, this,
            [](bool value) { writeSetting(s_forceErrorGuideKey, value); });
    // Offline mode is applied but, unlike the switches above, not saved.
    connect(this, &DeveloperService::offlineModeEnabledChanged, this,
            [](bool offline) { setNetworkAccessible(networkAccessManager(), !offline); });

    // No signal has been emitted yet, so the initial state has to be applied by hand.
    setNetworkAccessible(networkAccessManager(), !m_offlineModeEnabled);

    if (const auto profile = qEnvironmentVariable("QVV_DEVICE_PROFILE"); !profile.isEmpty())
        selectDeviceProfile(profile);

    // Installed on the application, the filter sees the events of all objects in its thread,
    // whichever window has the focus.
    if (const auto application = QCoreApplication::instance())
        application->installEventFilter(this);
}

DeveloperService::~DeveloperService() = default;

QVariantMap DeveloperService::debugCategories() const
{
    // The filter may add categories from another thread at the same time, so the table is copied
    // under the lock.
    const QMutexLocker locker{&m_loggingCategoryMutex};
    QVariantMap categories;
    for (auto it = m_loggingCategories.cbegin(); it != m_loggingCategories.cend(); ++it)
        categories.insert(it.key(), it->debugEnabled);
    return categories;
}

void DeveloperService::setGridOverlayVisible(bool visible)
{
    // The setter emits nothing itself. The watcher has to exist before the assignment, since it
    // needs the old value to notice a change; the other setters work the same way.
    const auto watcher = ModelHelper::watchPropertyChanges(this, &DeveloperService::gridOverlayVisible,
                                                           &DeveloperService::gridOverlayVisibleChanged);
    m_gridOverlayVisible = visible;
}

void DeveloperService::setOfflineModeEnabled(bool enabled)
{
    const auto watcher = ModelHelper::watchPropertyChanges(this, &DeveloperService::offlineModeEnabled,
                                                           &DeveloperService::offlineModeEnabledChanged);
    m_offlineModeEnabled = enabled;
}

void DeveloperService::setStoreCloudResponses(bool enabled)
{
    const auto watcher = ModelHelper::watchPropertyChanges(this, &DeveloperService::storeCloudResponses,
                                                           &DeveloperService::storeCloudResponsesChanged);
    m_storeCloudResponses = enabled;
}

void DeveloperService::setCanMonitorVisible(bool visible)
{
    const auto watcher = ModelHelper::watchPropertyChanges(this, &DeveloperService::canMonitorVisible,
                                                           &DeveloperService::canMonitorVisibleChanged);
    m_canMonitorVisible = visible;
}

void DeveloperService::setSlowdownAnimations(bool enabled)
{
    const auto watcher = ModelHelper::watchPropertyChanges(this, &DeveloperService::slowdownAnimations,
                                                           &DeveloperService::slowdownAnimationsChanged);
    // Slow mode belongs to Qt's animation timer of the calling thread, so this has to run in the
    // thread whose animations are meant. The option is not saved.
    QUnifiedTimer::instance()->setSlowModeEnabled(enabled);
    m_slowdownAnimations = enabled;
}

void DeveloperService::setForceErrorGuideVisible(bool visible)
{
    const auto watcher = ModelHelper::watchPropertyChanges(this, &DeveloperService::forceErrorGuideVisible,
                                                           &DeveloperService::forceErrorGuideVisibleChanged);
    m_forceErrorGuideVisible = visible;
}

QList<DeviceProfile> DeveloperService::devicesProfiles()
{
    // The first text is the id that selectDeviceProfile() compares exactly, upper and lower case
    // included; each id must be unique, as the first match wins.
    static const QList<DeviceProfile> profiles = {
        {"iphone11promax", "iPhone 11 Pro Max, iPhone 11, iPhone XS Max, iPhone XR", 6.5, {1242, 2688}, 3.0},
        {"iphone11pro", "iPhone 11 Pro, iPhone X, iPhone XS", 5.8, {1125, 2436}, 3.0},
        {"iphone6splus", "iPhone 6s Plus, iPhone 7 Plus, iPhone 8 Plus", 5.5, {1242, 2208}, 3.0},
        {"iphone6", "iPhone 6, iPhone 6s, iPhone 7, iPhone 8", 4.7, {750, 1334}, 2.0},
        {"iphonese", "iPhone SE", 4.0, {640, 1136}, 2.0},
        {"iphone4s", "iPhone 4s", 3.5, {640, 960}, 2.0},
        {"ipadpro3", "iPad Pro (3rd generation)", 12.9, {2732, 2048}, 2.0},
        {"ipadpro2", "iPad Pro (2nd generation)", 12.9, {2732, 2048}, 2.0},
        {"ipadpro", "iPad Pro", 11.0, {2388, 1668}, 2.0},
        {"ipadair", "iPad (7th generation), iPad Pro, iPad Air", 10.5, {2224, 1668}, 2.0},
        {"ipad", "iPad, iPad mini", 9.7, {2048, 1536}, 2.0},
        {"galaxytabs7fe", "Samsung Galaxy Tab S7 FE", 12.4, {2560, 1600}, 2.0},
        {"xiaomimia2", "Xiaomi Mi A2 (Mi 6X)", 5.99, {2160, 1080}, 2.0},
    };
    return profiles;
}

QVariantMap DeveloperService::sslLibraryInfo()
{
    // The library loaded at run time must be at least as new as the one Qt was built with; an
    // older one makes isValid false.
    return {
        {QStringLiteral("isValid"), QSslSocket::sslLibraryVersionNumber() >= QSslSocket::sslLibraryBuildVersionNumber()},
        {QStringLiteral("buildVersion"), QSslSocket::sslLibraryBuildVersionString()},
        {QStringLiteral("runtimeVersion"), QSslSocket::sslLibraryVersionString()},
    };
}

QString DeveloperService::sceneGraphBackend()
{
    return QQuickWindow::sceneGraphBackend();
}

OpenGLInformation *DeveloperService::describeOpenGLContext(QQuickItem *item)
{
    // An item outside any window has no context to describe, so the result is null and callers
    // must check it.
    if (!item || !item->window())
        return nullptr;
    // Each call creates a new object; the service keeps no pointer to it.
    return new OpenGLInformation{item->window()};
}

bool DeveloperService::eventFilter(QObject *watched, QEvent *event)
{
    const auto type = event->type();
    if (type == QEvent::KeyPress || type == QEvent::KeyRelease) {
        const auto keyEvent = static_cast<QKeyEvent *>(event);
        if (keyEvent->key() != Qt::Key_F12)
            return false;

        const auto pressed = type == QEvent::KeyPress;
        // The modifiers must match exactly: Alt+Shift+F12 falls through to the last branch and
        // goes on to the application.
        if (keyEvent->modifiers() == Qt::AltModifier) {
            // Only the press toggles. The release is swallowed too, so that the application does
            // not see half a keystroke.
            if (pressed)
                setSlowdownAnimations(!m_slowdownAnimations);
        } else if (keyEvent->modifiers() == Qt::MetaModifier) {
            // Arms the inspection for one click. The cast yields null when the event is not
            // addressed to a Qt Quick window; nothing is armed then, but the key is still
            // consumed.
            if (pressed && !m_grabbedWindow) {
                m_grabbedWindow = qobject_cast<QQuickWindow *>(watched);
                if (m_grabbedWindow)
                    m_grabbedWindow->setCursor(Qt::CrossCursor);
            }
        } else {
            return false;
        }
        event->accept();
        return true;
    }

    // While a window is armed, its clicks choose a point and must not operate the controls
    // beneath; other windows work as usual.
    if ((type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease) && m_grabbedWindow
        && watched == m_grabbedWindow) {
        if (type == QEvent::MouseButtonRelease) {
            // The position is relative to the window, which suits its content item as the root of
            // the search.
            const auto position = static_cast<QMouseEvent *>(event)->localPos();
            qCInfo(lcDeveloper) << "Inspecting QtQuick scene at" << position.toPoint();
            inspectScene(position, m_grabbedWindow->contentItem(), 0);
            // The cursor has to be restored before the pointer is cleared. Clearing it ends the
            // inspection, so the next click works normally again.
            m_grabbedWindow->setCursor(QCursor{});
            m_grabbedWindow.clear();
        }
        event->accept();
        return true;
    }

    return false;
}

QVariantList DeveloperService::devicesProfilesForQml() const
{
    QVariantList profiles;
    for (const auto &profile : devicesProfiles())
        profiles.append(QVariant::fromValue(profile));
    return profiles;
}

void DeveloperService::triggerDeveloperMode(uint source)
{
    // Once the mode is enabled the progress equals the step count, and using it as an index below
    // would read past the end of the step table.
    if (developerModeEnabled())
        return;

    // Even steps expect the left source, odd ones the right. The full sequence is 3 left, 1 right,
    // 4 left, 1 right, 6 left, 2 right, 17 triggers in all.
    const auto expectedSource = m_developerModeProgress % 2 == 0 ? s_leftSource : s_rightSource;
    if (source != expectedSource) {
        // One wrong source discards everything, and the wrong trigger itself does not count as the
        // start of a new attempt.
        stopDeveloperMode();
        return;
    }

    const auto enabledWatcher = ModelHelper::watchPropertyChanges(this, &DeveloperService::developerModeEnabled,
                                                                  &DeveloperService::developerModeEnabledChanged);
    const auto progressWatcher = ModelHelper::watchPropertyChanges(this, &DeveloperService::developerModeProgress,
                                                                   &DeveloperService::developerModeProgressChanged);
    // The counter holds the triggers within the current step: the third left one reaches 3, resets
    // it to 0 and moves the progress to 1. The last step brings the progress to 6, which enables
    // the mode.
    if (++m_developerModeCounter >= s_developerModeSteps[m_developerModeProgress]) {
        m_developerModeCounter = 0;
        ++m_developerModeProgress;
    }
}

void DeveloperService::stopDeveloperMode()
{
    // Also serves to switch an enabled mode off; the change signal then stores the new state.
    const auto enabledWatcher = ModelHelper::watchPropertyChanges(this, &DeveloperService::developerModeEnabled,
                                                                  &DeveloperService::developerModeEnabledChanged);
    const auto progressWatcher = ModelHelper::watchPropertyChanges(this, &DeveloperService::developerModeProgress,
                                                                   &DeveloperService::developerModeProgressChanged);
    m_developerModeProgress = 0;
    m_developerModeCounter = 0;
}

// The filter runs under Qt's logging lock and must not read the settings: it works from
// this snapshot, which is read again whenever a switch may have changed in the store.
void DeveloperService::refreshStoredLoggingSwitches()
{
    QSettings settings;
    settings.beginGroup(s_loggingGroup);
    QHash<QString, bool> switches;
    // Unreadable values count as off without a notice here, since this runs again with every call
    // of enableDebugCategory().
    for (const auto &name : settings.childKeys())
        switches.insert(name, storedSwitch(settings, name, false));
    settings.endGroup();

    // Taken only after the settings have been read. The filter waits for this mutex while holding
    // Qt's logging lock, so a log message sent from under the mutex could block both threads.
    const QMutexLocker locker{&m_loggingCategoryMutex};
    m_storedLoggingSwitches = std::move(switches);
}

void DeveloperService::enableDebugCategory(const QString &name, bool enabled)
{
    refreshStoredLoggingSwitches();
    auto writeSwitch = false;
    {
        // This scope ends before the settings are written and the filter is run again, as both
        // must happen without the mutex.
        const QMutexLocker locker{&m_loggingCategoryMutex};
        auto it = m_loggingCategories.find(name);
        if (it != m_loggingCategories.end()) {
            // Nothing changes for a known category already in this state: no write, no filter run,
            // no signal.
            if (it->debugEnabled == enabled)
                return;
            it->debugEnabled = enabled;
            // Keeps the snapshot in step with the value that is written to the settings below.
            m_storedLoggingSwitches.insert(name, enabled);
            writeSwitch = true;
        } else {
            // For a name not seen before, `enabled` is only the default: a stored switch takes
            // precedence, and nothing is written. There is no live category to record yet, hence
            // the null pointer.
            m_loggingCategories.insert(name, {nullptr, m_storedLoggingSwitches.value(name, enabled)});
        }
    }

    if (writeSwitch)
        writeSetting(loggingKey(name), enabled);
    // Outside the lock, which the filter takes.
    rerunLoggingFilter();
    // Emitted directly, unlike in postDebugCategoriesChanged(), because no lock is held at this
    // point.
    emit debugCategoriesChanged();
}

// Qt runs the filter over every live category whenever a filter is installed; the recorded
// pointers are not used, since a category made by QML may be gone already. The filter on
// top (ours, or one installed after it) goes back in place, so nothing installed later is
// replaced.
void DeveloperService::rerunLoggingFilter()
{
    if (!s_loggingFilterInstalled)
        return;
    // The return value is the only way to learn which filter was on top. s_previousLoggingFilter
    // stays untouched, so the chain below ours is kept.
    const auto top = QLoggingCategory::installFilter(&DeveloperService::filterLoggingCategory);
    // If ours was on top, the call above has already run it over the categories and a second pass
    // is not needed.
    if (top != &DeveloperService::filterLoggingCategory)
        QLoggingCategory::installFilter(top);
}

void DeveloperService::selectDeviceProfile(const QString &id)
{
    const auto profiles = devicesProfiles();
    const auto it = std::find_if(profiles.begin(), profiles.end(), [&id](const DeviceProfile &p) { return p.id() == id; });
    // An unknown id leaves the current profile as it is; the warning lists the valid ones, which
    // helps with a mistyped QVV_DEVICE_PROFILE.
    if (it == profiles.end()) {
        QStringList ids;
        for (const auto &profile : profiles)
            ids.append(profile.id());
        qCWarning(lcDeveloper, "Unknown device profile: \"%ls\"; known ids: %ls", qUtf16Printable(id),
                  qUtf16Printable(ids.join(QLatin1String(", "))));
        return;
    }

    const auto dotsPerInch = it->dotsPerInch();
    qCInfo(lcDeveloper, "Applying device profile \"%ls\" (%dx%d, %d DPI)", qUtf16Printable(id), it->pixelSize().width(),
           it->pixelSize().height(), qRound(dotsPerInch));
    m_currentDeviceProfile = id;
    // AssetProvider counts in pixels per millimetre, hence the division: 254 DPI become 10. It
    // does not apply the text scale passed here.
    AssetProvider::get()->applyDeviceProfile(it->pixelSize(), it->textScale(), dotsPerInch / s_millimetresPerInch);
    emit currentDeviceProfileChanged(m_currentDeviceProfile);
}

void DeveloperService::installLoggingFilter()
{
    // Installing twice would return our own filter as the previous one, and
    // filterLoggingCategory() would then call itself without end.
    if (SOFT_ASSERT(lcDeveloper, !s_previousLoggingFilter))
        return;
    s_loggingFilterInstalled = true;
    // Qt runs the new filter over the existing categories before this call returns, so the
    // variable is still null during that first pass.
    s_previousLoggingFilter = QLoggingCategory::installFilter(&DeveloperService::filterLoggingCategory);
}

// Runs under Qt's logging lock: it must neither log, nor create a logging category, nor
// read the settings.
void DeveloperService::filterLoggingCategory(QLoggingCategory *category)
{
    // The earlier filter goes first, so that the service has the last word on debug output. Null
    // is expected while installLoggingFilter() is still installing.
    if (s_previousLoggingFilter)
        s_previousLoggingFilter(category);

    // Categories can be created before the service exists or after it is gone; then the earlier
    // filter alone decides.
    if (const auto service = DeveloperService::get(IgnoreDestruction))
        service->applyLoggingSwitch(category);
}

void DeveloperService::applyLoggingSwitch(QLoggingCategory *category)
{
    const QMutexLocker locker{&m_loggingCategoryMutex};
    const auto name = QString::fromLatin1(category->categoryName());
    if (auto it = m_loggingCategories.find(name); it != m_loggingCategories.end()) {
        // Only debug output is switched; the other message types stay as the earlier filter left
        // them.
        category->setEnabled(QtDebugMsg, it->debugEnabled);
        it->category = category;
        return;
    }

    m_loggingCategories.insert(name, {category, m_storedLoggingSwitches.value(name, category->isDebugEnabled())});
    // Posted, not emitted: the mutex is held here, and a receiver calling debugCategories() would
    // wait for it.
    postDebugCategoriesChanged();
}

void DeveloperService::postDebugCategoriesChanged()
{
    // Merges bursts: if one filter run finds 50 new categories, the first posts the signal and the
    // other 49 return here.
    if (m_debugCategoriesChangePosted.exchange(true))
        return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before the signal, so that a category found while the receivers run posts
            // another one and is not missed.
            m_debugCategoriesChangePosted = false;
            emit debugCategoriesChanged();
        },
        Qt::QueuedConnection);
}

} // namespace ValkornMobile
