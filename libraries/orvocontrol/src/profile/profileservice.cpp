#include "profileservice.h"

#include "modelhelper.h"

template class ValkornMobile::Service<OrvoControl::ProfileService>;

namespace OrvoControl {

ProfileService::ProfileService(QObject *parent)
    : QObject{parent}
{}

void ProfileService::setRoles(Roles roles)
{
    const auto watcher = ValkornMobile::ModelHelper::watchPropertyChanges(this, &ProfileService::rolesValue,
                                                                         &ProfileService::rolesChanged);
    m_roles = roles;
}

void ProfileService::setCustomerId(const QString &customerId)
{
    const auto watcher = ValkornMobile::ModelHelper::watchPropertyChanges(this, &ProfileService::customerId,
                                                                         &ProfileService::customerIdChanged);
    m_customerId = customerId;
}

void ProfileService::setPassword(const QString &password)
{
    const auto watcher = ValkornMobile::ModelHelper::watchPropertyChanges(this, &ProfileService::password,
                                                                         &ProfileService::passwordChanged);
    m_password = password;
}

void ProfileService::setWebServiceId(WebServiceId webServiceId)
{
    const auto watcher = ValkornMobile::ModelHelper::watchPropertyChanges(this, &ProfileService::webServiceIdValue,
                                                                         &ProfileService::webServiceIdChanged);
    m_webServiceId = webServiceId;
}

} // namespace OrvoControl
