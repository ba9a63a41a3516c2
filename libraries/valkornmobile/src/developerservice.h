#pragma once

#include "deviceprofile.h"
#include "service.h"

#include <QHash>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QVariantMap>

#include <atomic>

class QLoggingCategory;
class QQuickItem;
class QQuickWindow;

namespace ValkornMobile {

class OpenGLInformation;

// The hidden developer options: developer mode behind a tap gesture, switches that other
// parts of the system read, the per-category switch for debug output, and simulated
// device screens. Lives in the GUI thread; the logging filter runs on any thread that
// creates a logging category and meets the service only under m_loggingCategoryMutex.
class VALKORNMOBILE_EXPORT DeveloperService : public QObject, public Service<DeveloperService>
{
    Q_OBJECT
    Q_PROPERTY(bool developerModeEnabled READ developerModeEnabled NOTIFY developerModeEnabledChanged)
    Q_PROPERTY(int developerModeProgress READ developerModeProgress NOTIFY developerModeProgressChanged)
    Q_PROPERTY(QVariantMap debugCategories READ debugCategories NOTIFY debugCategoriesChanged)
    Q_PROPERTY(bool gridOverlayVisible READ gridOverlayVisible WRITE setGridOverlayVisible NOTIFY gridOverlayVisibleChanged)
    Q_PROPERTY(bool offlineModeEnabled READ offlineModeEnabled WRITE setOfflineModeEnabled NOTIFY offlineModeEnabledChanged)
    Q_PROPERTY(bool storeCloudResponses READ storeCloudResponses WRITE setStoreCloudResponses NOTIFY storeCloudResponsesChanged)
    Q_PROPERTY(bool canMonitorVisible READ canMonitorVisible WRITE setCanMonitorVisible NOTIFY canMonitorVisibleChanged)
    Q_PROPERTY(bool slowdownAnimations READ slowdownAnimations WRITE setSlowdownAnimations NOTIFY slowdownAnimationsChanged)
    Q_PROPERTY(bool forceErrorGuideVisible READ forceErrorGuideVisible WRITE setForceErrorGuideVisible NOTIFY forceErrorGuideVisibleChanged)
    Q_PROPERTY(QString sceneGraphBackend READ sceneGraphBackend CONSTANT)
    Q_PROPERTY(QVariantMap sslLibraryInfo READ sslLibraryInfo CONSTANT)
    Q_PROPERTY(QVariantList devicesProfiles READ devicesProfilesForQml CONSTANT)
    Q_PROPERTY(QString currentDeviceProfile READ currentDeviceProfile NOTIFY currentDeviceProfileChanged)

public:
    explicit DeveloperService(QObject *parent = nullptr);
    ~DeveloperService() override;

    bool developerModeEnabled() const { return m_developerModeProgress > 5; }
    int developerModeProgress() const { return m_developerModeProgress; }
    QVariantMap debugCategories() const;

    bool gridOverlayVisible() const { return m_gridOverlayVisible; }
    bool offlineModeEnabled() const { return m_offlineModeEnabled; }
    bool storeCloudResponses() const { return m_storeCloudResponses; }
    bool canMonitorVisible() const { return m_canMonitorVisible; }
    bool slowdownAnimations() const { return m_slowdownAnimations; }
    bool forceErrorGuideVisible() const { return m_forceErrorGuideVisible; }
    QString currentDeviceProfile() const { return m_currentDeviceProfile; }

    void setGridOverlayVisible(bool visible);
    void setOfflineModeEnabled(bool enabled);
    void setStoreCloudResponses(bool enabled);
    void setCanMonitorVisible(bool visible);
    void setSlowdownAnimations(bool enabled);
    void setForceErrorGuideVisible(bool visible);

    static QList<DeviceProfile> devicesProfiles();
    static QVariantMap sslLibraryInfo();
    static QString sceneGraphBackend();

    Q_INVOKABLE void triggerDeveloperMode(uint source);
    Q_INVOKABLE void stopDeveloperMode();
    Q_INVOKABLE void enableDebugCategory(const QString &name, bool enabled = true);
    Q_INVOKABLE void selectDeviceProfile(const QString &id);
    // A new object owned by the caller (the QML engine), or null without a window.
    Q_INVOKABLE ValkornMobile::OpenGLInformation *describeOpenGLContext(QQuickItem *item);

    // The developer shortcuts: Alt+F12 slow motion; Meta+F12 and a click inspect the scene.
    bool eventFilter(QObject *watched, QEvent *event) override;

    // Makes the per-category switches apply to every logging category; once per process.
    void installLoggingFilter();

signals:
    void developerModeEnabledChanged(bool developerModeEnabled);
    void developerModeProgressChanged(int developerModeProgress);
    void debugCategoriesChanged();
    void gridOverlayVisibleChanged(bool gridOverlayVisible);
    void offlineModeEnabledChanged(bool offlineModeEnabled);
    void storeCloudResponsesChanged(bool storeCloudResponses);
    void canMonitorVisibleChanged(bool canMonitorVisible);
    void slowdownAnimationsChanged(bool slowdownAnimations);
    void forceErrorGuideVisibleChanged(bool forceErrorGuideVisible);
    void currentDeviceProfileChanged(QString currentDeviceProfile);

private:
    struct CategoryInfo
    {
        QLoggingCategory *category = nullptr; // the category last seen by the filter; never used outside it
        bool debugEnabled = false;
    };

    static void filterLoggingCategory(QLoggingCategory *category);
    void applyLoggingSwitch(QLoggingCategory *category);
    void postDebugCategoriesChanged();
    void refreshStoredLoggingSwitches();
    static void rerunLoggingFilter();
    QVariantList devicesProfilesForQml() const;

    int m_developerModeProgress = 0;
    int m_developerModeCounter = 0;
    mutable QMutex m_loggingCategoryMutex;
    QMap<QString, CategoryInfo> m_loggingCategories;
    // The stored switches, read ahead: the filter runs under Qt's logging lock and must not
    // touch the settings there.
    QHash<QString, bool> m_storedLoggingSwitches;
    std::atomic<bool> m_debugCategoriesChangePosted{false};
    bool m_gridOverlayVisible = false;
    bool m_offlineModeEnabled = false;
    bool m_storeCloudResponses = false;
    bool m_canMonitorVisible = false;
    bool m_slowdownAnimations = false;
    bool m_forceErrorGuideVisible = false;
    QString m_currentDeviceProfile;
    QPointer<QQuickWindow> m_grabbedWindow;
};

} // namespace ValkornMobile
