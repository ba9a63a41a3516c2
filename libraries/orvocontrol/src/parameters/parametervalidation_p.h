#pragma once

// What the service's upload, write and web body share for parameter requests; not for
// other libraries.
#include "orvocontrol_global.h"

#include "customentry.h"
#include "vehicleparameterservice.h"

#include <QJSValue>
#include <QVariant>

#include <optional>

namespace OrvoControl {

// A null value gives an empty callback; a value that is not callable fails a soft
// assertion and gives an empty one too. The function is called as (text, code, ids).
ORVOCONTROL_EXPORT VehicleParameterService::ValidationCallback makeValidationCallback(QJSValue callback);

// The bytes of a control-unit entry for a request's new value: a bool or number as a
// 16-bit big-endian word, a text as UTF-8. Nothing for other types and for a number that
// does not fit 16 bits (signed, or unsigned up to the default marker 0xFFFF): cut, it would
// write another value than the one asked for.
ORVOCONTROL_EXPORT std::optional<Protocol::CustomEntry> createCustomValue(const QVariant &value);

// A request's value as the whole number it stands for: a bool as 0 or 1, any integer type,
// a floating-point number without a fraction. Nothing for texts and everything else.
ORVOCONTROL_EXPORT std::optional<qint64> entryNumber(const QVariant &value);

} // namespace OrvoControl
