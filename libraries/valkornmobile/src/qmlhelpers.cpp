/*
 * Finds an object's QML id by asking the QML context it belongs to for the object's name.
 */
#include "qmlhelpers.h"

#include <QQmlContext>
#include <QQmlEngine>

namespace ValkornMobile {

QString qmlId(const QObject *object)
{
    if (!object)
        return {};
    const auto context = QQmlEngine::contextForObject(object);
    if (!context)
        return {};
    return context->nameForObject(const_cast<QObject *>(object));
}

} // namespace ValkornMobile
