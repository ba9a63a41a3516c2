/*
 * Keeps at most one browser and one session owner, both in QPointers that turn null when the
 * object dies. beginSession records the owner, showInBrowser creates the browser on first use and
 * reuses it afterwards, and endSession lets go of the owner but not of the browser. As
 * beginSession refuses to start while a browser exists, the browser has to be gone before the next
 * session.
 */
#include "browserinterfaceservice.h"

#include "softassert.h"
#include "systembrowserinterface_p.h"

template class ValkornMobile::Service<ValkornCloud::BrowserInterfaceService>;

namespace ValkornCloud {

namespace {
Q_LOGGING_CATEGORY(lcBrowserInterface, "valkorn.cloud.browserinterface")
} // namespace

BrowserInterfaceService::BrowserInterfaceService(QObject *parent)
    : QObject{parent}
{}

// The browser's parent is the session owner and not this service, so it is deleted here
// explicitly; a null pointer does no harm.
BrowserInterfaceService::~BrowserInterfaceService()
{
    delete m_browser.data();
}

bool BrowserInterfaceService::beginSession(QObject *sessionOwner)
{
    if (SOFT_ASSERT(lcBrowserInterface, m_browser.isNull()))
        return false;
    if (SOFT_ASSERT(lcBrowserInterface, m_sessionOwner.isNull()))
        return false;
    if (SOFT_ASSERT(lcBrowserInterface, sessionOwner != nullptr))
        return false;

    m_sessionOwner = sessionOwner;
    return true;
}

void BrowserInterfaceService::endSession(QObject *sessionOwner)
{
    if (SOFT_ASSERT(lcBrowserInterface, sessionOwner != nullptr))
        return;
    if (SOFT_ASSERT_COMPARE(lcBrowserInterface, sessionOwner, ==, m_sessionOwner.data()))
        return;

    // The browser outlives the session: the owner's end must no longer take it along.
    if (m_browser)
        disconnect(sessionOwner, nullptr, m_browser, nullptr);
    m_sessionOwner.clear();
}

void BrowserInterfaceService::showInBrowser(const QUrl &url)
{
    if (url.isEmpty()) {
        qCWarning(lcBrowserInterface, "Cannot show empty URL");
        return;
    }

    // Without the query: an authorisation address carries the user's e-mail as its login hint.
    qCInfo(lcBrowserInterface, "Showing in browser: <%ls>",
           qUtf16Printable(url.toDisplayString(QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo)));
    if (SOFT_ASSERT(lcBrowserInterface, !m_sessionOwner.isNull()))
        return;

    if (!m_browser) {
        qCInfo(lcBrowserInterface, "Creating new browser window");
        m_browser = createWindow(m_sessionOwner);
        if (SOFT_ASSERT(lcBrowserInterface, !m_browser.isNull()))
            return;

        connect(m_browser, &QObject::destroyed, this, &BrowserInterfaceService::browserWindowDestroyed);
        connect(m_browser, &BrowserInterface::navigateComplete, this, &BrowserInterfaceService::pageLoadedInBrowser);
        connect(m_sessionOwner, &QObject::destroyed, m_browser, &QObject::deleteLater);
    }

    m_browser->navigate(url);
    m_browser->show();
}

void BrowserInterfaceService::hideBrowser()
{
    if (m_browser)
        m_browser->hide();
}

void BrowserInterfaceService::destroyBrowser()
{
    // Clearing the member at once lets a new session begin although the deletion itself waits for
    // the event loop.
    const auto browser = m_browser;
    m_browser.clear();
    if (!browser)
        return;

    // Disconnected first, so that this deliberate end is not announced through
    // browserWindowDestroyed and no late page is passed on.
    disconnect(browser, nullptr, this, nullptr);
    browser->deleteLater();
}

BrowserInterface *BrowserInterfaceService::createWindow(QObject *parent)
{
    return new SystemBrowserInterface{parent};
}

} // namespace ValkornCloud
