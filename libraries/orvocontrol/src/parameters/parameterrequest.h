#pragma once

#include "orvocontrol_global.h"

#include "entryid.h"
#include "parameter.h"

#include <QDebug>
#include <QVariant>
#include <QVariantMap>

namespace OrvoControl {

// One parameter change as it travels between the screens, the upload and the write: a map
// with "valueOrigin", "readEntry", "writeEntry", "newValue" (raw; 0xFFFF asks for the
// unit's default) and optionally "oldValue". Further keys stay in the map unread.
class ORVOCONTROL_EXPORT ParameterRequest
{
public:
    ParameterRequest(Parameter::Origin origin, Protocol::EntryId::Value readId, Protocol::EntryId::Value writeId,
                     const QVariant &newValue);
    ParameterRequest(Parameter::Origin origin, Protocol::EntryId::Value readId, Protocol::EntryId::Value writeId,
                     const QVariant &newValue, const QVariant &oldValue);
    // A map that lacks a required key fails a soft assertion and is used all the same.
    explicit ParameterRequest(const QVariantMap &request);

    static QString keyValueOrigin() { return QStringLiteral("valueOrigin"); }
    static QString keyReadEntry() { return QStringLiteral("readEntry"); }
    static QString keyWriteEntry() { return QStringLiteral("writeEntry"); }
    static QString keyNewValue() { return QStringLiteral("newValue"); }
    static QString keyOldValue() { return QStringLiteral("oldValue"); }

    // 0 when absent.
    Protocol::EntryId::Value readId() const;
    Protocol::EntryId::Value writeId() const;
    // Invalid when absent.
    QVariant newValue() const { return m_request.value(keyNewValue()); }
    QVariantMap toMap() const { return m_request; }
    operator QVariant() const { return m_request; }

    // One warning per missing required key.
    bool validate() const;

private:
    QVariantMap m_request;
};

ORVOCONTROL_EXPORT QDebug operator<<(QDebug debug, const ParameterRequest &request);

} // namespace OrvoControl
