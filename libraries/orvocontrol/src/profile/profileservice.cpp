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

} // namespace OrvoControl
