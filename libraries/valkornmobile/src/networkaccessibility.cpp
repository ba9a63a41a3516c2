#include "networkaccessibility.h"

#include <QNetworkAccessManager>

namespace ValkornMobile {

QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED

bool isNetworkNotAccessible(const QNetworkAccessManager *manager)
{
    return manager && manager->networkAccessible() == QNetworkAccessManager::NotAccessible;
}

void setNetworkAccessible(QNetworkAccessManager *manager, bool accessible)
{
    if (manager)
        manager->setNetworkAccessible(accessible ? QNetworkAccessManager::Accessible : QNetworkAccessManager::NotAccessible);
}

QT_WARNING_POP

} // namespace ValkornMobile
