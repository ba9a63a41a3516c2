#pragma once

#include "valkornmobile_global.h"

class QNetworkAccessManager;
class QObject;
class QQmlEngine;

namespace ValkornMobile {

// The engine of the object's QML context, else the engine the framework was started with.
VALKORNMOBILE_EXPORT QQmlEngine *qmlEngine(const QObject *object = nullptr);

// The shared network access manager: the one made at start-up when no engine was given,
// else the engine's own.
VALKORNMOBILE_EXPORT QNetworkAccessManager *networkAccessManager();

namespace Detail {
// Filled once by the framework's start-up.
VALKORNMOBILE_EXPORT void setGlobalEngine(QQmlEngine *engine);
VALKORNMOBILE_EXPORT void setGlobalNetworkAccessManager(QNetworkAccessManager *manager);
} // namespace Detail

} // namespace ValkornMobile
