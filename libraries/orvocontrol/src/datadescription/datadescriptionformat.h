#pragma once

#include "orvocontrol_global.h"

#include "datadescriptiontypes.h"

#include <QByteArray>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QVariant>

#include <optional>

// Binary records whose layout a JSON description gives: {"type": "tuple", "fields": [...]}
// with simple kinds such as "uint16" or "float", all little-endian and packed. The
// description is read anew on every call; nothing is compiled or cached.
namespace OrvoControl::DataDescriptionFormat {

ORVOCONTROL_EXPORT const QLoggingCategory &lcDataDescriptionFormat();

// The bytes that the description occupies in a record; none for the kinds without a fixed
// size and for unknown kinds. A description without a type occupies nothing.
ORVOCONTROL_EXPORT std::optional<int> dataSize(QJsonObject description);

// Decodes the value that starts at *offset (0 for a null pointer) and moves the offset past
// it: a SimpleType, Struct or Tuple; the null value (QMetaType::Nullptr) for a description
// without a type; an invalid variant when decoding fails, the offset then standing after the
// fields decoded before the failure.
ORVOCONTROL_EXPORT QVariant decodeData(QByteArray rawData, QJsonObject description, int *offset = nullptr);

} // namespace OrvoControl::DataDescriptionFormat
