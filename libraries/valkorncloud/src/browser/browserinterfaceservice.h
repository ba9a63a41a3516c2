#pragma once

#include "service.h"
#include "valkorncloud_global.h"

#include <QObject>
#include <QPointer>
#include <QUrl>

namespace ValkornCloud {
class BrowserInterfaceService;
}

// The cloud library exports the accessor of its service.
extern template class VALKORNCLOUD_EXPORT ValkornMobile::Service<ValkornCloud::BrowserInterfaceService>;
namespace ValkornCloud {

class BrowserInterface;

// Lends the one browser that shows the identity platform's pages to one client at a time:
// a client opens a session with an owner object, lets pages be shown, and ends the session
// when it is done. Every page the browser reports as loaded is passed on through
// pageLoadedInBrowser. Lives in the GUI thread.
class VALKORNCLOUD_EXPORT BrowserInterfaceService : public QObject, public ValkornMobile::Service<BrowserInterfaceService>
{
    Q_OBJECT
    Q_PROPERTY(Modes htmlSupport READ htmlSupport CONSTANT)
    Q_PROPERTY(Modes pdfSupport READ pdfSupport CONSTANT)

public:
    enum Mode {
        External = 1,
        QuickItem = 2,
        Widget = 4,
    };
    Q_DECLARE_FLAGS(Modes, Mode)
    Q_FLAG(Modes)

    explicit BrowserInterfaceService(QObject *parent = nullptr);
    ~BrowserInterfaceService() override;

    bool hasSession() const { return !m_sessionOwner.isNull(); }
    bool beginSession(QObject *sessionOwner);
    void endSession(QObject *sessionOwner);

    // Needs an open session; the first call creates the browser, owned by the session owner.
    void showInBrowser(const QUrl &url);
    void hideBrowser();
    void destroyBrowser();

    // A new browser, owned by the parent (or the caller when there is none).
    BrowserInterface *createWindow(QObject *parent);

    // Pages open in the system browser only.
    Modes htmlSupport() const { return External; }
    Modes pdfSupport() const { return External; }

signals:
    void browserWindowDestroyed();
    void pageLoadedInBrowser(const QUrl &url);

private:
    QPointer<BrowserInterface> m_browser;
    QPointer<QObject> m_sessionOwner;
};

} // namespace ValkornCloud

Q_DECLARE_OPERATORS_FOR_FLAGS(ValkornCloud::BrowserInterfaceService::Modes)
