#include "abstractscreennavigator.h"

#include <QLoggingCategory>

namespace ValkornMobile {

namespace {

Q_LOGGING_CATEGORY(lcNavigator, "valkorn.mobile.navigator")

AbstractScreenNavigator::Factory &factory()
{
    static AbstractScreenNavigator::Factory s_factory;
    return s_factory;
}

} // namespace

AbstractScreenNavigator::AbstractScreenNavigator(QObject *parent)
    : QObject{parent}
{}

void AbstractScreenNavigator::registerImplementation(Factory newFactory)
{
    factory() = std::move(newFactory);
}

AbstractScreenNavigator *AbstractScreenNavigator::qmlAttachedProperties(QObject *object)
{
    if (!factory()) {
        qCWarning(lcNavigator, "::registerImplementation() not called, attached property 'Navigator' not available");
        return nullptr;
    }
    return factory()(object);
}

} // namespace ValkornMobile
