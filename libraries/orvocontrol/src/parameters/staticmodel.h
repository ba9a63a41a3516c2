#pragma once

#include "orvocontrol_global.h"

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QObject>
#include <QString>

namespace OrvoControl {

// One object of a parameter-definition file, with the lookup of its language texts.
// A light value that shares the JSON it wraps.
class ORVOCONTROL_EXPORT StaticModel
{
    Q_GADGET

public:
    StaticModel() = default;
    explicit StaticModel(const QJsonObject &object)
        : m_object{object}
    {}
    explicit StaticModel(const QJsonValue &value)
        : m_object{value.toObject()}
    {}
    explicit StaticModel(const QJsonValueRef &value)
        : m_object{value.toObject()}
    {}

    QJsonObject toObject() const { return m_object; }

    // The language of the source texts.
    static QString fallbackLangId();

    friend bool operator==(const StaticModel &lhs, const StaticModel &rhs) { return lhs.m_object == rhs.m_object; }
    friend bool operator!=(const StaticModel &lhs, const StaticModel &rhs) { return !(lhs == rhs); }

protected:
    // The text of the language object under key: the entry for the current locale or for
    // the language; else the translation of the German source text into that language.
    QString lookupString(const QByteArray &context, const QString &key, const QString &langId) const;
    // Sets the text of one language; the other languages stay.
    void updateString(const QString &key, const QString &langId, const QString &value);

    QJsonObject m_object;
};

} // namespace OrvoControl
