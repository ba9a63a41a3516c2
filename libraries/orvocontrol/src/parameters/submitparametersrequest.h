#pragma once

#include "orvocontrol_global.h"

#include <QByteArray>
#include <QString>
#include <QVariantList>

namespace OrvoControl {

// The body of a submission of changed parameter values to the parameter web API. Each
// element of the list is itself a list of parameter-request maps.
class ORVOCONTROL_EXPORT SubmitParametersRequest
{
public:
    SubmitParametersRequest(const QString &equipmentId, const QVariantList &parameters)
        : m_equipmentId{equipmentId}
        , m_parameters(parameters) // braces would wrap the list in a one-element list
    {}

    // Indented JSON; a request whose new value has no encoding is left out.
    QByteArray data() const;

    // The bytes the service expects for a new value; empty when the type has no encoding.
    static QByteArray encodedValue(const QVariant &value);
    // Entries below the first Orvo3 parameter entry travel as their message identifier.
    static int parameterIdentifier(int writeEntry);

private:
    QString m_equipmentId;
    QVariantList m_parameters;
};

} // namespace OrvoControl
