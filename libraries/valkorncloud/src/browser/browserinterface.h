#pragma once

#include "valkorncloud_global.h"

#include <QObject>
#include <QString>
#include <QUrl>

class QWidget;
class QWindow;

namespace ValkornCloud {

// A browser that shows the identity platform's pages for the application. It reports
// every page it finished loading through navigateComplete; a browser that cannot see its
// pages (the system browser) never does, and whoever can see them emits the signal.
// Lives in the GUI thread.
class VALKORNCLOUD_EXPORT BrowserInterface : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool canGoBack READ canGoBack NOTIFY canGoBackChanged)
    Q_PROPERTY(bool canGoForward READ canGoForward NOTIFY canGoForwardChanged)
    Q_PROPERTY(QUrl location READ location WRITE navigate NOTIFY navigateComplete)
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)

public:
    using QObject::QObject;

    virtual bool canGoBack() const = 0;
    virtual bool canGoForward() const = 0;
    virtual QUrl location() const = 0;
    virtual QString title() const = 0;
    virtual void goBack() = 0;
    virtual void goForward() = 0;
    virtual void navigate(const QUrl &url) = 0;
    virtual void setVisible(bool visible) = 0;
    virtual bool isVisible() const = 0;
    // What shows the pages inside the application; null for an outside browser.
    virtual QWidget *widget() const = 0;
    virtual QWindow *window() const = 0;

    void show() { setVisible(true); }
    void hide() { setVisible(false); }

signals:
    void canGoBackChanged(bool canGoBack);
    void canGoForwardChanged(bool canGoForward);
    void navigateComplete(const QUrl &url);
    void titleChanged(const QString &title);
};

} // namespace ValkornCloud
