/*
 * Wraps JSON objects in typed views, which other code reads through named accessors instead of
 * string keys. Item holds the object, and the subclasses add accessors but no data of their own.
 * Each accessor looks its key up anew on every call, and nothing is checked when an item is built.
 * A missing key or a value of another type therefore shows up only as an empty string, object or
 * array, an invalid time or a size of 0.
 */
#pragma once

#include "valkorncloud_global.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QMetaType>
#include <QString>
#include <QUrl>

class QDebug;

namespace ValkornCloud::OneDrive {

// One Microsoft Graph object as the service sent it; the subclasses read the members of
// the published Graph resources. Plain values, copied freely.
class VALKORNCLOUD_EXPORT Item
{
public:
    Item() = default;
    // Implicit, so a JSON object passes for an item. The constructors from a JSON value or an id
    // are explicit, so that a plain string does not silently become an item.
    Item(const QJsonObject &object)
        : o{object}
    {}
    Item(QJsonObject &&object)
        : o{std::move(object)}
    {}
    // An empty object when the value is no object.
    explicit Item(const QJsonValue &value)
        : o{value.toObject()}
    {}
    explicit Item(const QJsonValueRef &value)
        : Item{QJsonValue{value}}
    {}
    // The object that holds only the id.
    explicit Item(const QString &id)
        : o{{QStringLiteral("id"), id}}
    {}
    explicit Item(QLatin1String id)
        : Item{QString{id}}
    {}

    // Empty means an object without members. An item built from an id is not empty, even if that
    // id is an empty string, because the "id" key is there.
    bool isEmpty() const { return o.isEmpty(); }
    explicit operator bool() const { return !isEmpty(); }
    QString id() const { return text("id"); }
    QJsonObject toJson() const { return o; }

protected:
    // Gives an invalid QDateTime when the value is missing, is no string or does not parse.
    static QDateTime toDateTime(QJsonValue &&value);
    // Numbers are not converted: a key that holds 5 reads as an empty string.
    QString text(const char *key) const { return o.value(QLatin1String{key}).toString(); }
    QJsonObject object(const char *key) const { return o.value(QLatin1String{key}).toObject(); }

    QJsonObject o;

    friend VALKORNCLOUD_EXPORT QDebug operator<<(QDebug debug, const Item &item);
};

VALKORNCLOUD_EXPORT QDebug operator<<(QDebug debug, const Item &item);

// Adds nothing to Item but its type, by which the listDrives() overloads choose between the
// "groups/", "sites/" and "users/" addresses.
class VALKORNCLOUD_EXPORT Group : public Item
{
public:
    using Item::Item;
};

class VALKORNCLOUD_EXPORT Site : public Item
{
public:
    using Item::Item;
};

class VALKORNCLOUD_EXPORT User : public Item
{
public:
    using Item::Item;

    QString displayName() const { return text("displayName"); }
    QString givenName() const { return text("givenName"); }
    QString surname() const { return text("surname"); }
    QString mail() const { return text("mail"); }
    QString mobilePhone() const { return text("mobilePhone"); }
    QString officeLocation() const { return text("officeLocation"); }
};

// A drive without an id stands for the signed-in user's own drive when an address is built from
// it.
class VALKORNCLOUD_EXPORT Drive : public Item
{
public:
    using Item::Item;

    QString driveType() const { return text("driveType"); }
    QString description() const { return text("description"); }
    QString name() const { return text("name"); }
    // The identity set of the owner.
    QJsonObject owner() const { return object("owner"); }
};

class VALKORNCLOUD_EXPORT ItemReference : public Item
{
public:
    using Item::Item;

    QString driveId() const { return text("driveId"); }
    QString driveType() const { return text("driveType"); }
    // The id sits one level down, as in {"sharepointIds": {"listId": "L1"}}. If the outer object
    // is missing, the lookup runs on an empty one and gives an empty string.
    QString listId() const { return object("sharepointIds").value(QStringLiteral("listId")).toString(); }
    QString name() const { return text("name"); }
    QString path() const { return text("path"); }
    QString shareId() const { return text("shareId"); }
    QJsonObject shared() const { return object("shared"); }
};

class VALKORNCLOUD_EXPORT DriveItem : public Item
{
public:
    using Item::Item;

    QString name() const { return text("name"); }
    QDateTime created() const { return toDateTime(o.value(QStringLiteral("createdDateTime"))); }
    QJsonObject createdBy() const { return object("createdBy"); }
    QDateTime lastModified() const { return toDateTime(o.value(QStringLiteral("lastModifiedDateTime"))); }
    QJsonObject lastModifiedBy() const { return object("lastModifiedBy"); }
    // Goes through QVariant to get 64 bits: a size of 5368709120 (5 GiB) would not fit the int of
    // QJsonValue::toInt(). A missing size reads as 0.
    qint64 size() const { return o.value(QStringLiteral("size")).toVariant().toLongLong(); }
    QUrl webDavUrl() const { return QUrl{text("webDavUrl")}; }
    QUrl webUrl() const { return QUrl{text("webUrl")}; }
    QJsonObject remoteItem() const { return object("remoteItem"); }
    QJsonObject file() const { return object("file"); }
    QJsonObject folder() const { return object("folder"); }
    ItemReference parentReference() const { return ItemReference{o.value(QStringLiteral("parentReference"))}; }
    QJsonArray children() const { return o.value(QStringLiteral("children")).toArray(); }
    QJsonArray versions() const { return o.value(QStringLiteral("versions")).toArray(); }
    // Replaces any versions already held, for instance with the array that listVersions()
    // delivers. Copies of the item made earlier keep their own.
    void setVersions(const QJsonArray &versions) { o.insert(QStringLiteral("versions"), versions); }

    // The drive the item lives in; empty for the signed-in user's own drive.
    QString driveId() const { return parentReference().driveId(); }
};

// A default-constructed version is empty, and the download then takes the item's current content.
class VALKORNCLOUD_EXPORT DriveItemVersion : public Item
{
public:
    using Item::Item;

    QDateTime lastModified() const { return toDateTime(o.value(QStringLiteral("lastModifiedDateTime"))); }
    QJsonObject lastModifiedBy() const { return object("lastModifiedBy"); }
    QJsonObject publication() const { return object("publication"); }
    qint64 size() const { return o.value(QStringLiteral("size")).toVariant().toLongLong(); }
};

} // namespace ValkornCloud::OneDrive

// Has to stand outside the namespace, with the full type name, because the macro specialises a
// template of Qt's.
Q_DECLARE_METATYPE(ValkornCloud::OneDrive::DriveItem)
