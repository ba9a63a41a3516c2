#pragma once

#include "managementobjects.h"
#include "service.h"
#include "valkorncloud_global.h"

#include <QAbstractSocket>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QUrl>

#include <functional>

namespace ValkornCloud::Azure {
class ManagementService;
}

// The cloud library exports the accessor of its service.
extern template class VALKORNCLOUD_EXPORT ValkornMobile::Service<ValkornCloud::Azure::ManagementService>;

namespace ValkornCloud::Azure {

// An Azure SQL server, addressed through Azure Resource Manager.
struct VALKORNCLOUD_EXPORT SqlService
{
    QString subscriptionId;
    QString resourceGroupName;
    QString serverName;

    // The server's resource address, ending with "/".
    QUrl url() const;
};

// The client of Azure Resource Manager for the signed-in user: the user's subscriptions
// and the IPv4 and IPv6 firewall rules of Azure SQL servers. Every operation signs in for
// the management scope first and calls its callback once, in the context object's thread;
// the reply is dropped when the context goes first. A null context stands for the
// process-wide instance. Listings gather all of their pages.
class VALKORNCLOUD_EXPORT ManagementService : public QObject, public ValkornMobile::Service<ManagementService>
{
    Q_OBJECT

public:
    enum CallbackResult {
        Success = 0,
        Failure = 1,
    };
    Q_ENUM(CallbackResult)

    using NetworkLayerProtocol = QAbstractSocket::NetworkLayerProtocol;
    static constexpr auto IPv4Protocol = QAbstractSocket::IPv4Protocol;
    static constexpr auto IPv6Protocol = QAbstractSocket::IPv6Protocol;
    static constexpr auto AnyIPProtocol = QAbstractSocket::AnyIPProtocol;
    static constexpr auto UnknownNetworkLayerProtocol = QAbstractSocket::UnknownNetworkLayerProtocol;

    using ListSubscriptionsCallback = std::function<void(CallbackResult, QList<Subscription>)>;
    using ListFirewallRulesCallback = std::function<void(CallbackResult, QList<SqlFirewallRule>)>;
    using UpdateFirewallRuleCallback = std::function<void(CallbackResult, SqlFirewallRule)>;
    using DeleteFirewallRuleCallback = std::function<void(CallbackResult)>;

    explicit ManagementService(QObject *parent = nullptr);

    static void listSubscriptions(QObject *context, ListSubscriptionsCallback callback);
    // AnyIPProtocol lists the IPv4 rules, then the IPv6 rules.
    static void listFirewallRules(const SqlService &service, NetworkLayerProtocol protocol, QObject *context,
                                  ListFirewallRulesCallback callback);
    // Both addresses of one protocol, which chooses the kind of rule.
    static void updateFirewallRule(const SqlService &service, const QString &ruleName, const QHostAddress &startAddress,
                                   const QHostAddress &endAddress, QObject *context, UpdateFirewallRuleCallback callback);
    static void deleteFirewallRule(const SqlService &service, NetworkLayerProtocol protocol, const QString &ruleName,
                                   QObject *context, DeleteFirewallRuleCallback callback);
};

} // namespace ValkornCloud::Azure
