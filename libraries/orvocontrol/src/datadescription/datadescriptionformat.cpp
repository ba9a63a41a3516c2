/*
 * Decodes packed records by walking a JSON description alongside the bytes. Sizing and decoding
 * both branch on the "type" text: structures and tuples recurse through their fields, simple kinds
 * are looked up in one table, and reserved kinds give no result. One offset is passed by pointer
 * through the whole recursion, so a value starts where the one before it ended. A field that fails
 * makes the structure around it fail too, up to the outermost one.
 */
#include "datadescriptionformat.h"

#include <QJsonArray>
#include <QtEndian>

#include <cstring>

namespace OrvoControl::DataDescriptionFormat {

namespace {

Q_LOGGING_CATEGORY(lcFormat, "valkorn.datadescriptionformat")

enum class Decoder { Bool, Signed, Unsigned, Float, Double };

// One row of the table below: the type text of the description, the bytes taken from the record
// and the way to read them.
struct SimpleKind
{
    QLatin1String text;
    int size;
    Decoder decoder;
    // Consulted for the unsigned kinds only; the other decoders settle their result type
    // themselves.
    int metaType;
};

// Width and result type are separate because odd widths widen: uint24 takes 3 bytes and gives a
// uint, uint40 takes 5 and gives a qulonglong. A signed kind of odd width would need sign
// extension, which decodeNumber does not do.
const SimpleKind simpleKinds[] = {
    {QLatin1String("bool"), 1, Decoder::Bool, QMetaType::Bool},
    {QLatin1String("int8"), 1, Decoder::Signed, QMetaType::SChar},
    {QLatin1String("uint8"), 1, Decoder::Unsigned, QMetaType::UChar},
    {QLatin1String("int16"), 2, Decoder::Signed, QMetaType::Short},
    {QLatin1String("uint16"), 2, Decoder::Unsigned, QMetaType::UShort},
    {QLatin1String("uint24"), 3, Decoder::Unsigned, QMetaType::UInt},
    {QLatin1String("int32"), 4, Decoder::Signed, QMetaType::Int},
    {QLatin1String("uint32"), 4, Decoder::Unsigned, QMetaType::UInt},
    {QLatin1String("float"), 4, Decoder::Float, QMetaType::Float},
    {QLatin1String("uint40"), 5, Decoder::Unsigned, QMetaType::ULongLong},
    {QLatin1String("uint48"), 6, Decoder::Unsigned, QMetaType::ULongLong},
    {QLatin1String("uint56"), 7, Decoder::Unsigned, QMetaType::ULongLong},
    {QLatin1String("int64"), 8, Decoder::Signed, QMetaType::LongLong},
    {QLatin1String("uint64"), 8, Decoder::Unsigned, QMetaType::ULongLong},
    {QLatin1String("double"), 8, Decoder::Double, QMetaType::Double},
};

// The match is exact and case-sensitive; null means an unknown kind, and the callers log it.
const SimpleKind *findSimpleKind(const QString &text)
{
    for (const auto &kind : simpleKinds) {
        if (text == kind.text)
            return &kind;
    }
    return nullptr;
}

bool isStructured(const QString &type)
{
    return type == QLatin1String("struct") || type == QLatin1String("tuple");
}

// Recognised names without a decoder. They are kept apart from unknown names so that decodeData
// does not report them as unexpected.
bool isReserved(const QString &type)
{
    return type == QLatin1String("array") || type == QLatin1String("vector") || type == QLatin1String("flags");
}

// A missing or non-string entry reads as a null string, so a field without a name or unit still
// decodes.
QString text(const QJsonObject &description, const QString &key)
{
    const auto value = description.value(key);
    return value.isString() ? value.toString() : QString{};
}

// The name as the messages quote it.
QString fieldLabel(const QJsonObject &description)
{
    const auto value = description.value(QLatin1String("name"));
    return value.isString() ? value.toString() : QStringLiteral("<UNKNOWN_FIELD>");
}

// Adds up the field sizes without padding; nested structures count through dataSize. Fields of
// uint8, uint16 and float give 1 + 2 + 4 = 7. One field without a size leaves the whole structure
// without one, while an empty field array gives 0.
std::optional<int> structSize(const QJsonObject &description)
{
    const auto fields = description.value(QLatin1String("fields"));
    if (!fields.isArray()) {
        qCWarning(lcFormat, "There is no \"fields\" field, or it is not an array");
        return {};
    }

    int sum = 0;
    for (const auto &field : fields.toArray()) {
        if (!field.isObject())
            return {};
        const auto fieldDescription = field.toObject();
        const auto size = dataSize(fieldDescription);
        if (!size) {
            qCWarning(lcFormat, "Could not determine field size for %ls", qUtf16Printable(fieldLabel(fieldDescription)));
            return {};
        }
        sum += *size;
    }
    return sum;
}

std::optional<int> simpleTypeSize(const QString &type)
{
    if (const auto kind = findSimpleKind(type))
        return kind->size;
    qCWarning(lcFormat, "Unexpected type \"%ls\"", qUtf16Printable(type));
    return {};
}

// Decodes the fields in array order, each moving the shared offset on. The offset is not wound
// back when a later field fails.
QVariant decodeStruct(const QByteArray &rawData, const QJsonObject &description, int *offset)
{
    const auto fields = description.value(QLatin1String("fields"));
    // Only a missing or non-array entry fails here; an empty array decodes to a structure without
    // fields and leaves the offset alone.
    if (!fields.isArray()) {
        qCWarning(lcFormat, "There is no \"fields\" field, or it is not an array");
        return {};
    }

    // Generic because Struct and Tuple are separate meta-types that are filled in the same way.
    const auto decodeFields = [&](auto result) -> QVariant {
        result.name = text(description, QStringLiteral("name"));
        for (const auto &field : fields.toArray()) {
            if (!field.isObject())
                return {};
            const auto fieldDescription = field.toObject();
            auto value = decodeData(rawData, fieldDescription, offset);
            // An untyped field passes this test: its null-pointer variant counts as valid, so it
            // stays in the list and uses no bytes.
            if (!value.isValid()) {
                qCWarning(lcFormat, "Could not decode field: %ls", qUtf16Printable(fieldLabel(fieldDescription)));
                return {};
            }
            result.fields.append(std::move(value));
        }
        return QVariant::fromValue(result);
    };

    // Callers come here for "struct" and "tuple" only, so whatever is not a struct is a tuple.
    if (description.value(QLatin1String("type")).toString() == QLatin1String("struct"))
        return decodeFields(Struct{});
    return decodeFields(Tuple{});
}

// The caller must have made sure that kind.size bytes can be read from this address, as
// decodeSimple does.
QVariant decodeNumber(const SimpleKind &kind, const char *bytes)
{
    switch (kind.decoder) {
    case Decoder::Bool:
        return bytes[0] != 0;
    case Decoder::Float:
        return qFromLittleEndian<float>(bytes);
    case Decoder::Double:
        return qFromLittleEndian<double>(bytes);
    case Decoder::Signed:
    case Decoder::Unsigned:
        break;
    }

    // The lowest byte comes first in the record, so the loop starts at the last byte and shifts
    // upwards. For a uint24 with the bytes 01 02 03 the value grows from 0x03 to 0x0302 to
    // 0x030201, which is 197121.
    quint64 value = 0;
    for (int i = kind.size - 1; i >= 0; --i)
        value = (value << 8) | static_cast<uchar>(bytes[i]);

    // The signed kinds fill their type exactly, so the conversion carries the sign over.
    if (kind.decoder == Decoder::Signed) {
        // The cast to the exact width restores the sign: an int8 byte of 0xFE arrives as 254 and
        // leaves as -2.
        switch (kind.size) {
        case 1:
            return QVariant::fromValue(static_cast<signed char>(value));
        case 2:
            return QVariant::fromValue(static_cast<short>(value));
        case 4:
            return QVariant::fromValue(static_cast<int>(value));
        default:
            return QVariant::fromValue(static_cast<qlonglong>(value));
        }
    }
    switch (kind.metaType) {
    case QMetaType::UChar:
        return QVariant::fromValue(static_cast<uchar>(value));
    case QMetaType::UShort:
        return QVariant::fromValue(static_cast<ushort>(value));
    case QMetaType::UInt:
        return QVariant::fromValue(static_cast<uint>(value));
    default:
        return QVariant::fromValue(static_cast<qulonglong>(value));
    }
}

// Checks that the value lies within the data before reading it. On failure the offset stays where
// it was.
QVariant decodeSimple(const QByteArray &rawData, const QJsonObject &description, const QString &type, int *offset)
{
    const auto kind = findSimpleKind(type);
    if (!kind) {
        qCWarning(lcFormat, "Unexpected type \"%ls\"", qUtf16Printable(type));
        return {};
    }

    // A negative offset from the caller is as far out of the data as one past its end.
    const bool fits = *offset >= 0 && *offset <= rawData.size() - kind->size;
    // Subtracting the width from the size avoids an overflow that adding it to a large offset
    // could cause. In 6 bytes a uint32 fits up to offset 2, as 6 - 4 = 2. Data shorter than the
    // kind makes the limit negative, so no offset fits.
    if (!fits) {
        if (kind->decoder == Decoder::Signed || kind->decoder == Decoder::Unsigned) {
            qCWarning(lcFormat, "The rawData is not big enough to read from rawData.size(): %d, offset: %d, size: %u",
                      static_cast<int>(rawData.size()), *offset, static_cast<unsigned>(kind->size));
        } else {
            qCWarning(lcFormat, "There are not enough raw bytes to decode the simple type: %ls",
                      qUtf16Printable(fieldLabel(description)));
        }
        return {};
    }

    auto value = decodeNumber(*kind, rawData.constData() + *offset);
    *offset += kind->size;
    // The value table stays empty, since nothing is read for it from the description.
    return QVariant::fromValue(SimpleType{text(description, QStringLiteral("name")),
                                          text(description, QStringLiteral("unit")), std::move(value), {}});
}

} // namespace

const QLoggingCategory &lcDataDescriptionFormat()
{
    return lcFormat();
}

std::optional<int> dataSize(QJsonObject description)
{
    const auto typeValue = description.value(QLatin1String("type"));
    // Zero rather than no size, in step with decodeData, which leaves the offset alone for an
    // untyped field.
    if (!typeValue.isString())
        return 0;

    const auto type = typeValue.toString();
    if (isStructured(type))
        return structSize(description);
    if (type == QLatin1String("vector")) {
        qCWarning(lcFormat, "Cannot determine size of the type vector! Vectors have dynamic length,thus it is not "
                            "possible to calculate their length based on the configuration.");
        return {};
    }
    if (isReserved(type))
        return {};
    return simpleTypeSize(type);
}

QVariant decodeData(QByteArray rawData, QJsonObject description, int *offset)
{
    // Stands in for a missing offset, so that the functions below can rely on a pointer that is
    // not null.
    int localOffset = 0;
    if (!offset)
        offset = &localOffset;

    const auto typeValue = description.value(QLatin1String("type"));
    // Differs from the invalid variant that signals a failure, so an enclosing structure keeps it
    // as a field.
    if (!typeValue.isString())
        return QVariant::fromValue(nullptr);

    const auto type = typeValue.toString();
    if (isStructured(type))
        return decodeStruct(rawData, description, offset);
    // Silent here; an enclosing structure logs the name of the field that failed.
    if (isReserved(type))
        return {};
    return decodeSimple(rawData, description, type, offset);
}

} // namespace OrvoControl::DataDescriptionFormat
