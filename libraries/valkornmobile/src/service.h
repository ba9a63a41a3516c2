#pragma once

#include "valkornmobile_global.h"

#include <QCoreApplication>
#include <QPointer>

namespace ValkornMobile {

// Lazily created, process-wide service objects. A service class derives from QObject
// and from Service<itself>; Service<X>::get() creates the object on first use as a child
// of the application object, which owns it from then on. After the application object
// has destroyed it, get() gives null for the rest of the process.
class VALKORNMOBILE_EXPORT ServiceBase
{
public:
    enum GetMode {
        IgnoreDestruction = 0,
        CheckForDestruction = 1,
    };

protected:
    static void reportInstance(const QObject *object);
    static void checkInstance(GetMode mode, const QObject *object, const QMetaObject *metaObject);
};

template<class ServiceClass>
class Service : public ServiceBase
{
public:
    static ServiceClass *get(GetMode mode = CheckForDestruction)
    {
        static const QPointer<ServiceClass> instance = createInstance();
        checkInstance(mode, instance.data(), &ServiceClass::staticMetaObject);
        return instance.data();
    }

protected:
    Service() = default;

private:
    static ServiceClass *createInstance()
    {
        const auto object = new ServiceClass{QCoreApplication::instance()};
        reportInstance(object);
        return object;
    }
};

} // namespace ValkornMobile
