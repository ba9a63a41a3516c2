#pragma once

#include "orvocontrol_global.h"

#include "service.h"

#include <QObject>
#include <QString>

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
    Q_PROPERTY(QString customerId READ customerId WRITE setCustomerId NOTIFY customerIdChanged)
    Q_PROPERTY(QString password READ password WRITE setPassword NOTIFY passwordChanged)
    Q_PROPERTY(int webServiceId READ webServiceIdValue WRITE setWebServiceId NOTIFY webServiceIdChanged)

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

    // The endpoint of the maker's web service that every web request follows.
    enum WebServiceId : quint32 {
        WebServiceAppSpot = 0xD5D624AB,
        WebServiceAzure = 0x46720C70,
        WebServiceTesting = 0x0498222B,
        WebServiceYelmar = 0x28FB5D0B,
        WebServiceMockup = 0x8134158F,
        WebServiceDefault = WebServiceAzure,
    };
    Q_ENUM(WebServiceId)

    Roles roles() const { return m_roles; }
    // Every required role is held.
    bool hasRoles(Roles required) const { return (m_roles & required) == required; }
    // The sign-in replaces the roles with those the web service granted.
    void setRoles(Roles roles);

    QString customerId() const { return m_customerId; }
    void setCustomerId(const QString &customerId);
    // Held in plain text in memory only.
    QString password() const { return m_password; }
    void setPassword(const QString &password);
    WebServiceId webServiceId() const { return m_webServiceId; }
    void setWebServiceId(WebServiceId webServiceId);
    void setWebServiceId(int webServiceId) { setWebServiceId(static_cast<WebServiceId>(webServiceId)); }

    // The customer id of a sign-in without an account.
    Q_INVOKABLE static QString anonymousUserId() { return QStringLiteral("anonymous"); }

signals:
    void rolesChanged(int roles);
    void customerIdChanged();
    void passwordChanged();
    void webServiceIdChanged();

protected:
    explicit ProfileService(QObject *parent = nullptr);

private:
    friend class ValkornMobile::Service<ProfileService>;

    int rolesValue() const { return static_cast<int>(m_roles); }
    int webServiceIdValue() const { return static_cast<int>(m_webServiceId); }

    Roles m_roles;
    QString m_customerId;
    QString m_password;
    WebServiceId m_webServiceId = WebServiceDefault;
};

} // namespace OrvoControl
