#pragma once

#include "orvocontrol_global.h"

#include <QObject>

namespace OrvoControl {

// Why the parameter web API refused a submitted value (the "errorCode" of its answer 400).
// The values are the service's own and never change.
struct ORVOCONTROL_EXPORT ValidationError
{
    Q_GADGET

public:
    enum Value {
        ParameterDefinitionMissing = 1,
        ValueTooSmall = 2, // the message ends with "Min: " and the smallest allowed value
        ValueTooLarge = 3, // the message ends with "Max: " and the largest allowed value
        NumericParameterExpected = 4,
        UnknownEquipmentId = 5,
        ValueDefinitionMissing = 6,
        UnknownValue = 7,
        InvalidValue = 8,
        MalformedRequest = 9,
        InvalidAmountOfData = 10,
    };
    Q_ENUM(Value)
};

} // namespace OrvoControl
