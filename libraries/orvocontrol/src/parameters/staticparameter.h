#pragma once

#include "orvocontrol_global.h"

#include "entryid.h"
#include "profileservice.h"
#include "staticmodel.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QObject>
#include <QVariant>

#include <utility>

namespace OrvoControl {

// The definition of one parameter of an Orvo3 control unit: value type, limits, texts,
// the role needed to change it and how all of that changed over firmware revisions.
// Its texts are translated in the context of its "id".
class ORVOCONTROL_EXPORT StaticParameter : public StaticModel
{
    Q_GADGET

public:
    enum Type {
        Invalid = 0,
        Bool = 1,
        Enum = 2,
        Bitmask = 3,
        Int = 4,
    };
    Q_ENUM(Type)

    using StaticModel::StaticModel;

    static QString keyIdStr() { return QStringLiteral("id"); }
    static QString keyIdSap() { return QStringLiteral("idsap"); }
    static QString keyType() { return QStringLiteral("type"); }
    static QString keyName() { return QStringLiteral("name"); }
    static QString keyFullName() { return QStringLiteral("fullName"); }
    static QString keyDescription() { return QStringLiteral("description"); }
    static QString keyUnit() { return QStringLiteral("unit"); }
    static QString keyEntryId() { return QStringLiteral("getterId"); }
    static QString keyOffset() { return QStringLiteral("offset"); }
    static QString keyPriority() { return QStringLiteral("priority"); }
    static QString keyVisible() { return QStringLiteral("visible"); }
    static QString keyAccess() { return QStringLiteral("access"); }
    static QString keyMinimumRevision() { return QStringLiteral("minimumRevision"); }
    static QString keyMinimumValue() { return QStringLiteral("minimum"); }
    static QString keyMaximumValue() { return QStringLiteral("maximum"); }
    static QString keyDefaultValue() { return QStringLiteral("default"); }
    static QString keyKnownValues() { return QStringLiteral("values"); }
    static QString keyHistory() { return QStringLiteral("history"); }

    bool isEmpty() const { return m_object.isEmpty(); }

    QString lookupString(const QString &key, const QString &langId) const;
    // The text translated by the installed catalogues in the parameter's context.
    QString translate(const QString &text) const;

    QString name() const;
    QString name(const QString &langId) const;
    void setName(const QString &text, const QString &langId);
    QString fullName() const;
    QString fullName(const QString &langId) const;
    void setFullName(const QString &text, const QString &langId);
    QString description() const;
    QString description(const QString &langId) const;
    void setDescription(const QString &text, const QString &langId);
    QString unit() const;
    QString unit(const QString &langId) const;
    void setUnit(const QString &text, const QString &langId);

    QString idStr() const;
    void setIdStr(const QString &id);
    QString idSap() const;
    void setIdSap(const QString &idSap);

    Type type() const;
    QString typeStr() const;
    void setType(Type type);

    // The role needed to change the parameter. A text that names no role asks for the
    // highest one, so that a faulty definition never opens a parameter to everybody.
    ProfileService::Role access() const;
    QString accessStr() const;
    void setAccess(ProfileService::Role role);

    Protocol::EntryId::Value entryId() const;
    // The file numbers the offset as the entry's low byte minus one; both setters keep
    // entry id and offset in that relation.
    void setEntryId(Protocol::EntryId::Value entryId);
    int offset() const;
    void setOffset(int offset);

    int priority() const;
    void setPriority(int priority);
    bool visible() const;
    void setVisible(bool visible);
    int minimumRevision() const;

    // The plain keys, valid for the newest firmware.
    int minimumValue() const;
    int maximumValue() const;
    QJsonValue defaultValue() const;
    QJsonObject knownValues() const;
    void setMinimumValue(int value);
    void setMaximumValue(int value);
    void setDefaultValue(int value);
    void setKnownValues(const QJsonValue &values);

    // The values that apply to a unit with the given firmware revision.
    int minimumValue(int revision) const;
    int maximumValue(int revision) const;
    QJsonValue defaultValue(int revision) const;
    QJsonObject knownValues(int revision) const;

    // The history entry of a key that applies to a revision: an entry holds from its
    // revision up to the next one; below the first the first holds; above the last
    // none does (null), and the plain key applies.
    QJsonValue historyValue(const QString &key, int revision) const;

    // What a value must be replaced with to fit the definition for a unit of the given
    // firmware revision; invalid when it fits.
    QVariant adjustedValue(const QVariant &value, int revision) const;

    bool validate() const;

    std::pair<int, int> sortKey() const { return {priority(), offset()}; }
    friend bool operator<(const StaticParameter &lhs, const StaticParameter &rhs) { return lhs.sortKey() < rhs.sortKey(); }
};

} // namespace OrvoControl

Q_DECLARE_METATYPE(OrvoControl::StaticParameter)
