/*
 * Logs for Service::get(): a debug line when the instance is created, a critical one when it is
 * asked for after its destruction.
 */
#include "service.h"

#include <QLoggingCategory>

namespace ValkornMobile {

namespace {
Q_LOGGING_CATEGORY(lcService, "valkorn.service", QtInfoMsg)
}

void ServiceBase::reportInstance(const QObject *object)
{
    qCDebug(lcService, "Singleton instance of %s created: %p", object->metaObject()->className(),
            static_cast<const void *>(object));
}

void ServiceBase::checkInstance(GetMode mode, const QObject *object, const QMetaObject *metaObject)
{
    // Only logs: get() still returns null.
    if (mode == CheckForDestruction && !object)
        qCCritical(lcService, "Attempting to access %s singleton after destruction", metaObject->className());
}

} // namespace ValkornMobile
