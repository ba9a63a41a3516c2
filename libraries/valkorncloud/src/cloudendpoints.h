#pragma once

#include "valkorncloud_global.h"

#include <QUrl>

// Where the outside services answer. Each address ends with "/" and can be replaced
// through the settings group "Cloud/Endpoints" (a test points them at its own servers).
// Read on every call, so a change applies to the next request.
namespace ValkornCloud::Endpoints {

// The Microsoft identity platform; "IdentityPlatform".
VALKORNCLOUD_EXPORT QUrl identityPlatform();
// The Microsoft-account sign-in service; "MicrosoftAccount".
VALKORNCLOUD_EXPORT QUrl microsoftAccount();
// Microsoft Graph, without its version; "Graph".
VALKORNCLOUD_EXPORT QUrl graph();
// Azure Resource Manager; "ResourceManager".
VALKORNCLOUD_EXPORT QUrl resourceManager();

// The tenant that stands for Microsoft accounts, and the organisation's own domain, which
// is the default tenant and the domain hint of every sign-in.
VALKORNCLOUD_EXPORT QString microsoftAccountTenant();
VALKORNCLOUD_EXPORT QString organisationDomain();

} // namespace ValkornCloud::Endpoints
