/*
 * Finds the QML engine and the network access manager for code that was handed neither; both are
 * held as weak pointers, so one destroyed meanwhile reads as null instead of dangling.
 */
#include "globalaccessors.h"

#include <QNetworkAccessManager>
#include <QPointer>
#include <QQmlEngine>

namespace ValkornMobile {

namespace {
QPointer<QQmlEngine> s_globalEngine;
QPointer<QNetworkAccessManager> s_networkAccessManager;
} // namespace

QQmlEngine *qmlEngine(const QObject *object)
{
    if (object) {
        // The leading :: picks Qt's own function; without it this function would call itself
        // without end.
        if (const auto engine = ::qmlEngine(object))
            return engine;
    }
    return s_globalEngine.data();
}

QNetworkAccessManager *networkAccessManager()
{
    if (s_networkAccessManager)
        return s_networkAccessManager.data();
    if (s_globalEngine)
        return s_globalEngine->networkAccessManager();
    return nullptr;
}

void Detail::setGlobalEngine(QQmlEngine *engine)
{
    s_globalEngine = engine;
}

void Detail::setGlobalNetworkAccessManager(QNetworkAccessManager *manager)
{
    s_networkAccessManager = manager;
}

} // namespace ValkornMobile
