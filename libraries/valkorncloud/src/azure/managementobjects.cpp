/*
 * Reads subscriptions and SQL firewall rules out of their JSON and decides whether they are
 * complete. A rule's type is resolved once, at construction, and then selects the JSON keys under
 * which its addresses are looked up. Missing members come back as empty or null values, which the
 * validity checks then reject.
 */
#include "managementobjects.h"

#include <QDebug>
#include <QJsonArray>

namespace ValkornCloud::Azure {

QList<ManagedByTenants> Subscription::managedByTenants() const
{
    QList<ManagedByTenants> tenants;
    // A missing member or one that is no array gives an empty list.
    for (const auto &tenant : member("managedByTenants").toArray())
        tenants.append(ManagedByTenants{tenant});
    return tenants;
}

bool Subscription::isValid() const
{
    if (!Object::isValid())
        return false;
    for (const auto key : {"id", "subscriptionId", "tenantId", "displayName", "state"}) {
        // A value that is no string reads as empty and fails too; the state's text is not matched
        // against State.
        if (text(key).isEmpty())
            return false;
    }
    return true;
}

SqlFirewallRule::SqlFirewallRule(const QJsonObject &object)
    : Object{object}
    , m_type{resolveType(object.value(QStringLiteral("type")).toString())}
{}

SqlFirewallRule::Type SqlFirewallRule::resolveType(const QString &type)
{
    // The match is exact, including case.
    if (type == QLatin1String{"Microsoft.Sql/servers/firewallRules"})
        return IPv4;
    if (type == QLatin1String{"Microsoft.Sql/servers/ipv6FirewallRules"})
        return IPv6;
    return Invalid;
}

QString SqlFirewallRule::startAddressKey() const
{
    switch (m_type) {
    case IPv4:
        return QStringLiteral("startIpAddress");
    case IPv6:
        return QStringLiteral("startIPv6Address");
    case Invalid:
        break;
    }
    return {};
}

QString SqlFirewallRule::endAddressKey() const
{
    switch (m_type) {
    case IPv4:
        return QStringLiteral("endIpAddress");
    case IPv6:
        return QStringLiteral("endIPv6Address");
    case Invalid:
        break;
    }
    return {};
}

QHostAddress SqlFirewallRule::address(const QString &key) const
{
    // The key is null only for an Invalid rule.
    if (key.isNull())
        return {};
    // Text that does not parse as an address gives a null address, which isValid() rejects.
    return QHostAddress{member("properties").toObject().value(key).toString()};
}

QHostAddress SqlFirewallRule::startAddress() const
{
    return address(startAddressKey());
}

QHostAddress SqlFirewallRule::endAddress() const
{
    return address(endAddressKey());
}

bool SqlFirewallRule::isValid() const
{
    return Object::isValid() && m_type != Invalid && !id().isEmpty() && !name().isEmpty() && !startAddress().isNull()
            && !endAddress().isNull();
}

QDebug operator<<(QDebug debug, const SqlFirewallRule &rule)
{
    // Restores the caller's spacing on return, since nospace() changes the shared stream.
    const QDebugStateSaver saver{debug};
    debug.nospace() << "FirewallRule{";
    if (rule.isValid()) {
        debug << "id: " << rule.id() << ", name: " << rule.name() << ", start: " << rule.startAddress()
              << ", end: " << rule.endAddress();
    } else {
        debug << "invalid";
    }
    return debug << "}";
}

} // namespace ValkornCloud::Azure
