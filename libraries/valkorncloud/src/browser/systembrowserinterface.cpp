/*
 * Hands each address to the platform service to open outside the application; the location is
 * stored first, so it reads as the requested address even when opening fails.
 */
#include "systembrowserinterface_p.h"

#include "platformservice.h"

#include <QLoggingCategory>

namespace ValkornCloud {

namespace {
Q_LOGGING_CATEGORY(lcSystemBrowser, "valkorn.cloud.browserinterface.system")
} // namespace

void SystemBrowserInterface::navigate(const QUrl &url)
{
    m_location = url;
    if (!ValkornMobile::PlatformService::get()->openUrlExternally(url))
        qCWarning(lcSystemBrowser, "Could not open the system browser for <%ls>", qUtf16Printable(url.toDisplayString(QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo)));
}

} // namespace ValkornCloud
