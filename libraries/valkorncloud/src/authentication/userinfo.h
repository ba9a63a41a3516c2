/*
 * Wraps a user's JSON object as a value that C++ code and Qt's property system can both read. The
 * object is the only state: the accessors pick fields from it, and toJson returns it whole, so an
 * equal record can be built from the result.
 */
#pragma once

#include "valkorncloud_global.h"

#include <QJsonObject>
#include <QMetaType>
#include <QObject>
#include <QStringList>

namespace ValkornCloud {

// The signed-in user's record as Microsoft Graph sent it.
class VALKORNCLOUD_EXPORT UserInfo
{
    // A gadget has properties but no signals. They are constant because a changed user arrives as
    // a new value.
    Q_GADGET
    Q_PROPERTY(QString displayName READ displayName CONSTANT)
    Q_PROPERTY(QString companyName READ companyName CONSTANT)
    Q_PROPERTY(QString emailAddress READ emailAddress CONSTANT)
    Q_PROPERTY(QString streetAddress READ streetAddress CONSTANT)
    Q_PROPERTY(QString postalCode READ postalCode CONSTANT)
    Q_PROPERTY(QString city READ city CONSTANT)
    Q_PROPERTY(QStringList phoneNumbers READ phoneNumbers CONSTANT)
    Q_PROPERTY(bool isEmpty READ isEmpty CONSTANT)

public:
    UserInfo() = default;
    explicit UserInfo(const QJsonObject &object)
        : m_object{object}
    {}

    QString displayName() const;
    QString companyName() const;
    QString emailAddress() const;
    QString streetAddress() const;
    QString postalCode() const;
    QString city() const;
    // The business phones in their order, then the mobile phone; empty ones left out.
    QStringList phoneNumbers() const;

    // Looks at the whole object: a record with only unknown fields is not empty, though its texts
    // are.
    bool isEmpty() const { return m_object.isEmpty(); }
    QJsonObject toJson() const { return m_object; }

private:
    QString text(const char *key) const;

    QJsonObject m_object;
};

} // namespace ValkornCloud

// Has to stand outside the namespace; it lets a record travel in a QVariant.
Q_DECLARE_METATYPE(ValkornCloud::UserInfo)
