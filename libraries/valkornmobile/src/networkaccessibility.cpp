#include "networkaccessibility.h"

#include <QNetworkAccessManager>

namespace ValkornMobile {

namespace {

// The switch as the framework last set it. Qt's own getter also answers "not accessible"
// whenever its deprecated bearer management sees no active network configuration, as on a
// machine with nothing but loopback; the online monitor decides that instead.
constexpr auto s_accessibleProperty = "valkornNetworkAccessible";

} // namespace

QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED

bool isNetworkNotAccessible(const QNetworkAccessManager *manager)
{
    if (!manager)
        return false;
    const auto accessible = manager->property(s_accessibleProperty);
    return accessible.isValid() && !accessible.toBool();
}

void setNetworkAccessible(QNetworkAccessManager *manager, bool accessible)
{
    if (!manager)
        return;
    manager->setProperty(s_accessibleProperty, accessible);
    manager->setNetworkAccessible(accessible ? QNetworkAccessManager::Accessible : QNetworkAccessManager::NotAccessible);
}

QT_WARNING_POP

} // namespace ValkornMobile
