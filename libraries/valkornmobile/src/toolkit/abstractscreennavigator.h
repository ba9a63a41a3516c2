#pragma once

#include "valkornmobile_global.h"

#include <QObject>
#include <QtQml>

#include <functional>

namespace ValkornMobile {

// The base of a program's screen navigator, reached from QML as the attached property
// Navigator. The program registers the factory of its own navigator.
class VALKORNMOBILE_EXPORT AbstractScreenNavigator : public QObject
{
    Q_OBJECT

public:
    using Factory = std::function<AbstractScreenNavigator *(QObject *object)>;

    explicit AbstractScreenNavigator(QObject *parent = nullptr);

    static void registerImplementation(Factory factory);
    static AbstractScreenNavigator *qmlAttachedProperties(QObject *object);
};

} // namespace ValkornMobile

QML_DECLARE_TYPEINFO(ValkornMobile::AbstractScreenNavigator, QML_HAS_ATTACHED_PROPERTIES)
