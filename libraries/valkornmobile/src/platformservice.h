#pragma once

#include "onlinestatus.h"
#include "service.h"

#include <QDir>
#include <QGeoCoordinate>
#include <QObject>
#include <QUrl>

#include <memory>

class QTimer;

namespace ValkornMobile {

// The framework's adapter to the operating system: standard folders, opening URLs and
// files with the desktop's programs, and the online monitor that makes the shared
// network access manager follow the computer's connection.
// Lives in the GUI thread; the static folder functions may be called from any thread.
class VALKORNMOBILE_EXPORT PlatformService : public QObject, public Service<PlatformService>
{
    Q_OBJECT
    // Whether the user moves through the window with the keyboard: true from a navigation key
    // on, false again from a click or a touch. Focus marks show only then, so that a focus the
    // program sets for the keyboard's sake draws no bar for a user of the mouse.
    Q_PROPERTY(bool keyboardNavigation READ keyboardNavigation NOTIFY keyboardNavigationChanged)

public:
    explicit PlatformService(QObject *parent = nullptr);
    ~PlatformService() override;

    static QDir cacheLocation();
    static QDir appDataLocation();
    static QDir loggingLocation();
    static QDir documentsLocation();
    static QDir downloadsLocation();
    static QDir temporaryLocation();
    static QDir externalDataLocation();

    static QString locateDocument(const QString &fileName);
    static bool openExcelSheet(const QString &fileName);

    Q_INVOKABLE void hideSplashScreen(int duration = 250);
    Q_INVOKABLE bool startNavigation(const QString &name, const QGeoCoordinate &start, const QGeoCoordinate &end) const;
    Q_INVOKABLE bool openUrlExternally(const QUrl &url);
    // Milliseconds on the steady clock (QElapsedTimer's): what a wait in real time is
    // measured on. A step of the computer's clock (Date.now()) moves neither end of it.
    Q_INVOKABLE static double steadyMilliseconds();

    void notifyMediaIndexer(const QString &filePath) const;

    bool keyboardNavigation() const { return m_keyboardNavigation; }

    // The connection state found by the last poll; readable from any thread.
    static OnlineStatus::State lastOnlineState();
    // Replaces the source of the online state (the system's by default).
    void setOnlineStatus(std::unique_ptr<OnlineStatus> onlineStatus);

signals:
    void keyboardNavigationChanged(bool keyboardNavigation);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool startFallbackNavigation(const QString &name, const QGeoCoordinate &start, const QGeoCoordinate &end) const;

private:
    void setupOnlineStatusMonitor();
    void shutdownOnlineStatusMonitor();
    void pollOnlineStatus();

    std::unique_ptr<OnlineStatus> m_onlineStatus;
    QTimer *m_onlineStatusTimer = nullptr;
    bool m_keyboardNavigation = false;
};

} // namespace ValkornMobile
