#pragma once

#include "orvocontrol_global.h"

#include "service.h"

#include <QObject>

namespace OrvoControl {
class ProfileService;
} // namespace OrvoControl

// The core library exports the accessor of its service.
extern template class ORVOCONTROL_EXPORT ValkornMobile::Service<OrvoControl::ProfileService>;

namespace OrvoControl {

// The user's profile and the roles that the maker's web service grants to it. Without a
// signed-in profile the user holds no role. Lives in the GUI thread.
class ORVOCONTROL_EXPORT ProfileService : public QObject, public ValkornMobile::Service<ProfileService>
{
    Q_OBJECT
    Q_PROPERTY(int roles READ rolesValue NOTIFY rolesChanged)

public:
    // A granted role implies all lower ones.
    enum Role {
        DriverRole = 1,
        ServiceRole = 2,
        ExpertRole = 4,
        ExpertPlusRole = 8,
        ValkornRole = 16,
    };
    Q_ENUM(Role)
    Q_DECLARE_FLAGS(Roles, Role)
    Q_FLAG(Roles)

    Roles roles() const { return m_roles; }
    // Every required role is held.
    bool hasRoles(Roles required) const { return (m_roles & required) == required; }
    // The sign-in replaces the roles with those the web service granted.
    void setRoles(Roles roles);

signals:
    void rolesChanged(int roles);

protected:
    explicit ProfileService(QObject *parent = nullptr);

private:
    friend class ValkornMobile::Service<ProfileService>;

    int rolesValue() const { return static_cast<int>(m_roles); }

    Roles m_roles;
};

} // namespace OrvoControl
