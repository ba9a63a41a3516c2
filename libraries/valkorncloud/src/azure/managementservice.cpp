/*
 * Talks JSON over HTTP to Azure Resource Manager, to list subscriptions and to list, write and
 * delete the firewall rules of an SQL server. Each operation swaps a null context for the shared
 * instance, checks its arguments, signs in through signIn and only then sends its request. Both
 * kinds of listing go through fetchListing, which follows the pages and hands over one Listing.
 * Once the context is destroyed, a pending sign-in or reply no longer reaches the callback. A
 * failed argument check returns without calling the callback, while later failures arrive as
 * Failure.
 */
#include "managementservice.h"

#include "authenticationservice.h"
#include "cloudendpoints.h"
#include "httpsupport.h"
#include "softassert.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkReply>
#include <QPointer>

// Supplies the instantiation that the header declares extern, so code including that header relies
// on this one when linking instead of making its own.
template class ValkornMobile::Service<ValkornCloud::Azure::ManagementService>;

namespace ValkornCloud::Azure {

namespace {

Q_LOGGING_CATEGORY(lcManagement, "valkorn.cloud.management")

constexpr auto ManagementScope = AuthenticationScope::ServiceManagementDefault;
// A service that keeps announcing further pages is not followed forever.
constexpr int MaximumPages = 1000;

using Result = ManagementService::CallbackResult;

// Only the two concrete protocols have a collection of their own. AnyIPProtocol yields an empty
// name, so listFirewallRules splits it into two listings before an address is built.
QByteArray firewallEndPointName(ManagementService::NetworkLayerProtocol protocol)
{
    switch (protocol) {
    case ManagementService::IPv4Protocol:
        return "firewallRules/";
    case ManagementService::IPv6Protocol:
        return "ipv6FirewallRules/";
    default:
        return {};
    }
}

// Encodes reserved characters too, so a rule name stays a single path segment: "a/b c" becomes
// "a%2Fb%20c".
QByteArray urlEncoded(const QString &name)
{
    return QUrl::toPercentEncoding(name);
}

// Resolving works because service.url() ends with "/"; without it the server name would be
// replaced. For IPv4 the rule "my rule" gives "firewallRules/my%20rule" plus the query, and an
// empty name gives "firewallRules/", the collection that a listing asks for.
QUrl firewallEndPoint(const SqlService &service, ManagementService::NetworkLayerProtocol protocol, const QString &ruleName)
{
    return service.url().resolved(QUrl::fromEncoded(firewallEndPointName(protocol) + urlEncoded(ruleName) + "?api-version=2021-11-01"));
}

// The start address alone picks the key names, so both addresses must share a protocol, which
// updateFirewallRule checks first. For a protocol other than IPv4 and IPv6 the inner object stays
// empty.
QJsonObject firewallRuleProperties(const QHostAddress &startAddress, const QHostAddress &endAddress)
{
    QJsonObject properties;
    if (startAddress.protocol() == QAbstractSocket::IPv4Protocol) {
        properties.insert(QStringLiteral("startIpAddress"), startAddress.toString());
        properties.insert(QStringLiteral("endIpAddress"), endAddress.toString());
    } else if (startAddress.protocol() == QAbstractSocket::IPv6Protocol) {
        properties.insert(QStringLiteral("startIPv6Address"), startAddress.toString());
        properties.insert(QStringLiteral("endIPv6Address"), endAddress.toString());
    }
    return {{QStringLiteral("properties"), properties}};
}

// True, after the soft assertion's line, when the address is incomplete.
bool invalid(const SqlService &service)
{
    // Evaluation stops at the first empty part, so with both the subscription and the server name
    // missing only the subscription is reported.
    return SOFT_ASSERT(lcManagement, !service.subscriptionId.isEmpty())
            || SOFT_ASSERT(lcManagement, !service.resourceGroupName.isEmpty())
            || SOFT_ASSERT(lcManagement, !service.serverName.isEmpty());
}

// A default-constructed QHostAddress has UnknownNetworkLayerProtocol, so a range of two such
// addresses passes the equality check in updateFirewallRule and ends in the soft assertion here.
bool invalid(ManagementService::NetworkLayerProtocol protocol)
{
    if (protocol == ManagementService::IPv4Protocol || protocol == ManagementService::IPv6Protocol
        || protocol == ManagementService::AnyIPProtocol)
        return false;
    return ValkornMobile::softAssert(QT_MESSAGELOG_FILE, QT_MESSAGELOG_LINE, Q_FUNC_INFO, lcManagement,
                                     ValkornMobile::valueToText(protocol),
                                     "protocol is any of {ManagementService::IPv4Protocol, "
                                     "ManagementService::IPv6Protocol, ManagementService::AnyIPProtocol}");
}

QByteArray indented(const QJsonValue &value)
{
    return QJsonDocument{value.toObject()}.toJson(QJsonDocument::Indented);
}

// QUrl::port() gives -1 when the address names no port, so an address with an explicit 443 and one
// without a port do not match.
bool sameOrigin(const QUrl &a, const QUrl &b)
{
    return a.scheme() == b.scheme() && a.host() == b.host() && a.port() == b.port();
}

// Signs in for the management scope, then goes on unless the context went meanwhile.
void signIn(QObject *context, std::function<void(bool)> next)
{
    // The QPointer turns null when the context is destroyed before the login reports back. next is
    // then not called, so the code it holds can use its plain context pointer.
    AuthenticationService::get()->login({ManagementScope}, [context = QPointer<QObject>{context},
                                                            next = std::move(next)](AuthenticationService::CallbackResult result) {
        if (context)
            next(result == AuthenticationService::CallbackResult::Success);
    });
}

// deleteLater frees the reply only when control is back in the event loop, so finished handlers
// connected after this one can still read it. Callers must neither delete the reply themselves nor
// keep it beyond that handler.
QNetworkReply *handled(QNetworkReply *reply)
{
    // Deleted also when its context goes before it finishes.
    if (reply)
        QObject::connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
    limitReplySize(reply);
    return reply;
}

// Holds one of three outcomes. failed stands for no reply, a network error or a next page that was
// not followed; a non-empty parseError for a body that was not JSON; otherwise values has the
// elements of every page. Callers test them in that order.
struct Listing
{
    bool failed = false;
    QString parseError;
    QJsonArray values;
};

// The "value" elements of the listing and of every further page it names.
void fetchListing(QObject *context, const QUrl &url, const QString &subject, QJsonArray gathered, int pages,
                  std::function<void(Listing)> done)
{
    const auto reply = handled(authorized(ManagementScope).get(url));
    if (!reply) {
        done({true, {}, {}});
        return;
    }
    // The lambda's own copy of gathered is what grows, hence mutable, and it is passed on to the
    // call for the next page. With context as the receiver, the handler is dropped when context is
    // destroyed.
    QObject::connect(reply, &QNetworkReply::finished, context, [=]() mutable {
        const auto body = reply->readAll();
        TRACE_NETWORK_REPLY(lcManagement, reply, body, "%ls", qUtf16Printable(subject));
        if (reply->error() != QNetworkReply::NoError) {
            done({true, {}, {}});
            return;
        }
        QJsonParseError parseError{};
        // A body that fails to parse gives an empty object, so the parse error has to be checked
        // before a missing "value" can count as an empty page.
        const auto object = QJsonDocument::fromJson(body, &parseError).object();
        if (parseError.error != QJsonParseError::NoError) {
            done({false, parseError.errorString(), {}});
            return;
        }
        for (const auto &value : object.value(QStringLiteral("value")).toArray())
            gathered.append(value);

        // A missing or non-string nextLink becomes an empty address, which marks the last page.
        const QUrl nextLink{object.value(QStringLiteral("nextLink")).toString()};
        if (nextLink.isEmpty()) {
            done({false, {}, gathered});
            return;
        }
        // The next page goes with the access token: only to the same host.
        if (!sameOrigin(nextLink, url) || pages >= MaximumPages) {
            // pages counts from 1, so page 1000 is still read, but if it names another page the
            // whole listing fails and the elements gathered so far are discarded.
            qCWarning(lcManagement, "Not following the listing to <%ls>", qUtf16Printable(nextLink.toDisplayString()));
            done({true, {}, {}});
            return;
        }
        fetchListing(context, nextLink, subject, gathered, pages + 1, done);
    });
}

} // namespace

// The parts are joined as text, relying on resourceManager() ending with "/". TolerantMode accepts
// a name with a space and encodes it. The closing slash is what firewallEndPoint resolves against.
QUrl SqlService::url() const
{
    return QUrl{Endpoints::resourceManager().toString() + QStringLiteral("subscriptions/") + subscriptionId
                        + QStringLiteral("/resourceGroups/") + resourceGroupName + QStringLiteral("/providers/Microsoft.Sql/servers/")
                        + serverName + QLatin1Char('/'),
                QUrl::TolerantMode};
}

ManagementService::ManagementService(QObject *parent)
    : QObject{parent}
{}

// Reports Success even when some elements are unusable: those are logged and left out. If get()
// gives no instance for a null context, nothing is sent and the callback is not called.
void ManagementService::listSubscriptions(QObject *context, ListSubscriptionsCallback callback)
{
    if (!context) {
        if (const auto instance = get())
            listSubscriptions(instance, std::move(callback));
        return;
    }
    if (SOFT_ASSERT(lcManagement, callback))
        return;

    signIn(context, [context, callback](bool signedIn) {
        if (!signedIn) {
            qCWarning(lcManagement, "No authorization to list subscriptions");
            callback(Failure, {});
            return;
        }
        const auto url = Endpoints::resourceManager().resolved(QUrl{QStringLiteral("subscriptions?api-version=2020-01-01")});
        fetchListing(context, url, QStringLiteral("List Azure subscriptions"), {}, 1, [callback](const Listing &listing) {
            if (listing.failed) {
                callback(Failure, {});
                return;
            }
            if (!listing.parseError.isEmpty()) {
                qCWarning(lcManagement, "Could not list subscriptions: %ls", qUtf16Printable(listing.parseError));
                callback(Failure, {});
                return;
            }
            QList<Subscription> subscriptions;
            for (const auto &value : listing.values) {
                const Subscription subscription{value};
                if (subscription.isValid())
                    subscriptions.append(subscription);
                else
                    qCWarning(lcManagement, "Unexpected subscription: %s", indented(value).constData());
            }
            callback(Success, subscriptions);
        });
    });
}

// Handles one protocol with a single listing and AnyIPProtocol by calling itself once for each.
// The lambdas capture copies of service, which stay valid after the caller's object is gone.
void ManagementService::listFirewallRules(const SqlService &service, NetworkLayerProtocol protocol, QObject *context,
                                          ListFirewallRulesCallback callback)
{
    if (!context) {
        if (const auto instance = get())
            listFirewallRules(service, protocol, instance, std::move(callback));
        return;
    }
    if (SOFT_ASSERT(lcManagement, callback) || invalid(service) || invalid(protocol))
        return;

    if (protocol == AnyIPProtocol) {
        // The IPv6 listing starts only after the IPv4 one has reported, which fixes the order of
        // the rules. One success is enough: if IPv4 fails and IPv6 returns 2 rules, the caller
        // gets Success with those 2.
        listFirewallRules(service, IPv4Protocol, context, [service, context, callback](Result ipv4Result, QList<SqlFirewallRule> ipv4Rules) {
            listFirewallRules(service, IPv6Protocol, context,
                              [ipv4Result, ipv4Rules, callback](Result ipv6Result, QList<SqlFirewallRule> ipv6Rules) {
                                  if (ipv4Result == Failure && ipv6Result == Failure)
                                      callback(Failure, {});
                                  else
                                      callback(Success, ipv4Rules + ipv6Rules);
                              });
        });
        return;
    }

    signIn(context, [service, protocol, context, callback](bool signedIn) {
        if (!signedIn) {
            qCWarning(lcManagement, "No authorization to list firewall rules for \"%ls\"", qUtf16Printable(service.serverName));
            callback(Failure, {});
            return;
        }
        fetchListing(context, firewallEndPoint(service, protocol, {}),
                     QStringLiteral("List firewall rules for \"%1\"").arg(service.serverName), {}, 1,
                     [service, callback](const Listing &listing) {
                         if (listing.failed) {
                             callback(Failure, {});
                             return;
                         }
                         if (!listing.parseError.isEmpty()) {
                             qCWarning(lcManagement, "Could not list firewall rules for \"%ls\": %ls", qUtf16Printable(service.serverName),
                                       qUtf16Printable(listing.parseError));
                             callback(Failure, {});
                             return;
                         }
                         QList<SqlFirewallRule> rules;
                         for (const auto &value : listing.values) {
                             const SqlFirewallRule rule{value.toObject()};
                             if (rule.isValid())
                                 rules.append(rule);
                             else
                                 qCWarning(lcManagement, "Unexpected firewall rule for \"%ls\": %s", qUtf16Printable(service.serverName), indented(value).constData());
                         }
                         callback(Success, rules);
                     });
    });
}

// Sends the range with PUT to the address of the named rule, so the same call serves for a new
// rule and an existing one.
void ManagementService::updateFirewallRule(const SqlService &service, const QString &ruleName, const QHostAddress &startAddress,
                                           const QHostAddress &endAddress, QObject *context, UpdateFirewallRuleCallback callback)
{
    if (!context) {
        if (const auto instance = get())
            updateFirewallRule(service, ruleName, startAddress, endAddress, instance, std::move(callback));
        return;
    }
    if (SOFT_ASSERT(lcManagement, callback))
        return;
    // With an IPv4 start and an IPv6 end, the request would go to the IPv4 collection with an IPv6
    // address under endIpAddress.
    if (SOFT_ASSERT_COMPARE(lcManagement, endAddress.protocol(), ==, startAddress.protocol()))
        return;
    if (invalid(service) || invalid(startAddress.protocol()) || invalid(endAddress.protocol()))
        return;

    signIn(context, [=](bool signedIn) {
        if (!signedIn) {
            qCWarning(lcManagement, "No authorization to create or update firewall rules for \"%ls\"", qUtf16Printable(service.serverName));
            callback(Failure, SqlFirewallRule{});
            return;
        }
        const auto body = QJsonDocument{firewallRuleProperties(startAddress, endAddress)}.toJson(QJsonDocument::Indented);
        const auto reply = handled(authorized(ManagementScope)
                                           .put(firewallEndPoint(service, startAddress.protocol(), ruleName), body,
                                                QStringLiteral("application/json")));
        if (!reply) {
            callback(Failure, SqlFirewallRule{});
            return;
        }
        connect(reply, &QNetworkReply::finished, context, [=] {
            const auto answer = reply->readAll();
            TRACE_NETWORK_REPLY(lcManagement, reply, answer, "Could not create or update firewall rule \"%ls\" for \"%ls\"",
                                qUtf16Printable(ruleName), qUtf16Printable(service.serverName));
            // Qt reports HTTP error statuses such as 403 here as well, so the answer parsed below
            // belongs to a request the server accepted.
            if (reply->error() != QNetworkReply::NoError) {
                callback(Failure, SqlFirewallRule{});
                return;
            }
            QJsonParseError parseError{};
            const auto object = QJsonDocument::fromJson(answer, &parseError).object();
            if (parseError.error != QJsonParseError::NoError) {
                qCWarning(lcManagement, "Could not create or update firewall rule \"%ls\" for \"%ls\": %ls", qUtf16Printable(ruleName),
                          qUtf16Printable(service.serverName),
                          qUtf16Printable(parseError.errorString()));
                callback(Failure, SqlFirewallRule{});
                return;
            }
            const SqlFirewallRule updated{object};
            if (!updated.isValid()) {
                qCWarning(lcManagement, "Unexpected response in creating or updating firewall rule \"%ls\" for \"%ls\": %s", qUtf16Printable(ruleName),
                          qUtf16Printable(service.serverName), indented(object).constData());
            }
            callback(Success, updated);
        });
    });
}

void ManagementService::deleteFirewallRule(const SqlService &service, NetworkLayerProtocol protocol, const QString &ruleName,
                                           QObject *context, DeleteFirewallRuleCallback callback)
{
    if (!context) {
        if (const auto instance = get())
            deleteFirewallRule(service, protocol, ruleName, instance, std::move(callback));
        return;
    }
    // The empty name has to be refused here, since firewallEndPoint would turn it into the address
    // of the whole collection and the DELETE would go there.
    if (SOFT_ASSERT(lcManagement, callback) || SOFT_ASSERT(lcManagement, !ruleName.isEmpty()) || invalid(service))
        return;

    signIn(context, [=](bool signedIn) {
        if (!signedIn) {
            qCWarning(lcManagement, "No authorization to delete firewall rules at \"%ls\"", qUtf16Printable(service.serverName));
            callback(Failure);
            return;
        }
        const auto reply = handled(authorized(ManagementScope).sendCustomRequest(firewallEndPoint(service, protocol, ruleName), "DELETE"));
        if (!reply) {
            callback(Failure);
            return;
        }
        connect(reply, &QNetworkReply::finished, context, [=] {
            TRACE_NETWORK_REPLY(lcManagement, reply, reply->readAll(), "Delete firewall rule \"%ls\" at \"%ls\"",
                                qUtf16Printable(ruleName), qUtf16Printable(service.serverName));
            // The body is read only for the trace; the reply's error alone decides the outcome.
            callback(reply->error() == QNetworkReply::NoError ? Success : Failure);
        });
    });
}

} // namespace ValkornCloud::Azure
