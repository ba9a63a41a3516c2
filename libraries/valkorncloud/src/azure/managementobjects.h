#pragma once

#include "metaenum.h"
#include "valkorncloud_global.h"

#include <QFlags>
#include <QHostAddress>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QMap>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

#include <optional>

class QDebug;

namespace ValkornCloud::Azure {

// One JSON resource of Azure Resource Manager; the subclasses read the members of the
// published resources. A value that is no JSON object is kept as null.
class VALKORNCLOUD_EXPORT Object
{
    Q_GADGET

public:
    Object() = default;
    Object(const QJsonValue &value)
        : m_object{value.isObject() ? value : QJsonValue{}}
    {}
    virtual ~Object() = default;
    Object(const Object &) = default;
    Object &operator=(const Object &) = default;

    virtual bool isValid() const { return m_object.isObject(); }
    QJsonObject toJson() const { return m_object.toObject(); }

    template<class Key, class Value>
    QMap<Key, Value> toMap() const;

protected:
    QString text(const char *key) const { return m_object[QLatin1String{key}].toString(); }
    QJsonValue member(const char *key) const { return m_object[QLatin1String{key}]; }

    QJsonValue m_object;
};

template<>
inline QMap<QString, QVariant> Object::toMap<QString, QVariant>() const
{
    return m_object.toObject().toVariantMap();
}

// Values that are no text give empty texts.
template<>
inline QMap<QString, QString> Object::toMap<QString, QString>() const
{
    QMap<QString, QString> map;
    const auto object = m_object.toObject();
    for (auto it = object.begin(); it != object.end(); ++it)
        map.insert(it.key(), it.value().toString());
    return map;
}

// The text of a JSON string whose values are the keys of a meta-enumeration.
template<class T>
class EnumType
{
public:
    EnumType(const QJsonValue &value)
        : m_text{value.toString()}
    {}
    EnumType(const QString &text)
        : m_text{text}
    {}

    QString text() const { return m_text; }
    bool isEmpty() const { return m_text.isEmpty(); }
    // Empty for a text that names no value.
    std::optional<T> value() const
    {
        return ValkornMobile::textToValue<T>(m_text.toUtf8(), Qt::CaseSensitive);
    }

private:
    QString m_text;
};

template<class Flags>
class FlagType;

// The text of a JSON string holding one or more keys, separated by commas.
template<class T>
class FlagType<QFlags<T>>
{
public:
    FlagType(const QJsonValue &value)
        : m_text{value.toString()}
    {}
    FlagType(const QString &text)
        : m_text{text}
    {}

    QString text() const { return m_text; }
    bool isEmpty() const { return m_text.isEmpty(); }
    QFlags<T> value() const
    {
        QFlags<T> flags;
        for (const auto &key : m_text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            if (const auto value = EnumType<T>{key.trimmed()}.value())
                flags |= *value;
        }
        return flags;
    }
    operator QFlags<T>() const { return value(); }

private:
    QString m_text;
};

class VALKORNCLOUD_EXPORT SubscriptionPolicies : public Object
{
    Q_GADGET

public:
    enum SpendingLimit {
        CurrentPeriodOff = 0,
        Off = 1,
        On = 2,
    };
    Q_ENUM(SpendingLimit)

    using Object::Object;

    QJsonValue locationPlacementId() const { return member("locationPlacementId"); }
    QJsonValue quotaId() const { return member("quotaId"); }
    EnumType<SpendingLimit> spendingLimit() const { return member("spendingLimit"); }
};

class VALKORNCLOUD_EXPORT ManagedByTenants : public Object
{
    Q_GADGET

public:
    using Object::Object;

    QJsonValue tenantId() const { return member("tenantId"); }
};

class VALKORNCLOUD_EXPORT Subscription : public Object
{
    Q_GADGET

public:
    enum State {
        Deleted = 0,
        Disabled = 1,
        Enabled = 2,
        PastDue = 3,
        Warned = 4,
    };
    Q_ENUM(State)

    enum AuthorizationSource {
        Legacy = 0,
        RoleBased = 1,
        Bypassed = 2,
        Direct = 3,
        Management = 4,
    };
    Q_ENUM(AuthorizationSource)
    Q_DECLARE_FLAGS(AuthorizationSources, AuthorizationSource)

    using Object::Object;

    QString id() const { return text("id"); }
    QString subscriptionId() const { return text("subscriptionId"); }
    QString tenantId() const { return text("tenantId"); }
    QString displayName() const { return text("displayName"); }
    EnumType<State> state() const { return member("state"); }
    SubscriptionPolicies subscriptionPolicies() const { return member("subscriptionPolicies"); }
    FlagType<AuthorizationSources> authorizationSource() const { return member("authorizationSource"); }
    QList<ManagedByTenants> managedByTenants() const;
    QMap<QString, QString> tags() const { return Object{member("tags")}.toMap<QString, QString>(); }

    // An object with "id", "subscriptionId", "tenantId", "displayName" and "state".
    bool isValid() const override;
};

class VALKORNCLOUD_EXPORT SqlFirewallRule : public Object
{
    Q_GADGET

public:
    enum Type {
        Invalid = 0,
        IPv4 = 1,
        IPv6 = 2,
    };
    Q_ENUM(Type)

    SqlFirewallRule(const QJsonObject &object = {});

    static Type resolveType(const QString &type);

    QString id() const { return text("id"); }
    QString name() const { return text("name"); }
    Type type() const { return m_type; }
    // The members of the addresses for the rule's type; null for Invalid.
    QString startAddressKey() const;
    QString endAddressKey() const;
    QHostAddress startAddress() const;
    QHostAddress endAddress() const;

    // An object of a known type with "id", "name" and both addresses.
    bool isValid() const override;

private:
    QHostAddress address(const QString &key) const;

    Type m_type = Invalid;
};

VALKORNCLOUD_EXPORT QDebug operator<<(QDebug debug, const SqlFirewallRule &rule);

} // namespace ValkornCloud::Azure
