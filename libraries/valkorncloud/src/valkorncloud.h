#pragma once

#include "valkorncloud_global.h"

#include <QString>

class QQmlEngine;

namespace ValkornCloud {

// Starts the cloud library once per process: the framework, the deployment service with
// its crash handler, the upload of crash reports left by an earlier run (with an
// application id), and with an engine the QML module "Valkorn.Cloud" 1.0 and the
// placeholder "QtWebView" 1.15. False only when the framework cannot start; later calls
// after a success return true at once.
VALKORNCLOUD_EXPORT bool initialize(const QString &applicationId, QQmlEngine *engine);

// The QML modules of the library, as initialize() registers them with an engine, for a
// process that starts no service. Once per process.
VALKORNCLOUD_EXPORT void registerQmlTypes();

} // namespace ValkornCloud
