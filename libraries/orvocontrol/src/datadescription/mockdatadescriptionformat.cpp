/*
 * Builds the value types that binary decoding would yield from a JSON description that carries its
 * values itself, without any bytes. Setting the input rebuilds the data at once: the "type" text
 * selects a builder, and structures build their fields through the same selection. Tuples take
 * simple fields only.
 */
#include "mockdatadescriptionformat.h"

#include "datadescriptiontypes.h"
#include "modelhelper.h"

#include <QJsonArray>
#include <QLoggingCategory>

#include <algorithm>
#include <optional>

namespace OrvoControl::DataDescriptionFormat::Test {

namespace {

Q_LOGGING_CATEGORY(lcMockData, "valkorn.datadescriptionformat.mockdata")

const QLatin1String integerKinds[] = {
    QLatin1String("int8"),   QLatin1String("int16"),  QLatin1String("int32"),  QLatin1String("int64"),
    QLatin1String("uint8"),  QLatin1String("uint16"), QLatin1String("uint24"), QLatin1String("uint32"),
    QLatin1String("uint40"), QLatin1String("uint48"), QLatin1String("uint56"), QLatin1String("uint64"),
};

// The list matches the integer rows of the decoder's table; a kind added there stays unknown here
// until it is listed too.
bool isIntegerKind(const QString &type)
{
    return std::any_of(std::begin(integerKinds), std::end(integerKinds),
                       [&type](QLatin1String kind) { return type == kind; });
}

bool isFloatingKind(const QString &type)
{
    return type == QLatin1String("float") || type == QLatin1String("double");
}

QString text(const QJsonObject &input, const char *key)
{
    const auto value = input.value(QLatin1String(key));
    return value.isString() ? value.toString() : QString{};
}

// The field builder decides what a failure means: an empty optional discards the whole structure,
// while an optional holding an invalid variant is added like any other field. Missing fields give
// an empty structure, where the decoder would fail.
template<class Structure, class FieldBuilder>
QVariant createStructure(const QJsonObject &input, FieldBuilder buildField)
{
    Structure result;
    result.name = text(input, "name");
    for (const auto &field : input.value(QLatin1String("fields")).toArray()) {
        auto value = buildField(field.toObject());
        if (!value)
            return {};
        result.fields.append(std::move(*value));
    }
    return QVariant::fromValue(result);
}

} // namespace

MockDataDescriptionFormat::MockDataDescriptionFormat(QObject *parent)
    : QObject{parent}
{}

void MockDataDescriptionFormat::setInput(const QJsonObject &input)
{
    using ValkornMobile::ModelHelper::watchPropertyChanges;
    // Both watchers are created while the old values are still in place and live until the
    // function returns, so input and data are both replaced before they go.
    const auto dataWatcher = watchPropertyChanges(this, &MockDataDescriptionFormat::data,
                                                  &MockDataDescriptionFormat::dataChanged);
    const auto inputWatcher = watchPropertyChanges(this, &MockDataDescriptionFormat::input,
                                                   &MockDataDescriptionFormat::inputChanged);
    m_input = input;
    m_data = createData(input);
}

// Whatever is neither struct nor tuple ends in createSimpleType, including a missing type, which
// gives an invalid variant here and a null value in the decoder.
QVariant MockDataDescriptionFormat::createData(const QJsonObject &input)
{
    const auto type = text(input, "type");
    if (type == QLatin1String("struct"))
        return createStruct(input);
    if (type == QLatin1String("tuple"))
        return createTuple(input);
    return createSimpleType(input);
}

QVariant MockDataDescriptionFormat::createStruct(const QJsonObject &input)
{
    // A field that fails stays in the structure as an invalid variant.
    return createStructure<Struct>(input, [](const QJsonObject &field) -> std::optional<QVariant> {
        // The optional is filled even when the variant in it is invalid, so createStructure
        // carries on.
        return createData(field);
    });
}

QVariant MockDataDescriptionFormat::createTuple(const QJsonObject &input)
{
    return createStructure<Tuple>(input, [](const QJsonObject &field) -> std::optional<QVariant> {
        // Tested before building, so a nested structure is refused and no invalid variant gets
        // into the tuple.
        if (!isSimpleType(text(field, "type"))) {
            qCWarning(lcMockData, "Tuples can only contain simply types");
            // An empty optional, which makes the whole tuple invalid.
            return {};
        }
        return createSimpleType(field);
    });
}

QVariant MockDataDescriptionFormat::createSimpleType(const QJsonObject &input)
{
    SimpleType result{text(input, "name"), text(input, "unit"), {}, {}};
    const auto type = text(input, "type");
    const auto value = input.value(QLatin1String("value"));
    if (isIntegerKind(type)) {
        // An int for each integer kind, where the decoder would give a uchar for "uint8"; a
        // missing value counts as 0.
        result.value = value.toInt(0);
    } else if (isFloatingKind(type)) {
        // A double for "float" as well, where the decoder gives a float.
        result.value = value.toDouble(0);
    } else if (type == QLatin1String("bool")) {
        result.value = value.toBool(false);
    } else {
        qCWarning(lcMockData, "Unexpected type");
        return {};
    }
    return QVariant::fromValue(result);
}

// Must accept the same kinds as the branches of createSimpleType, or a tuple could let a field
// through that then fails to build.
bool MockDataDescriptionFormat::isSimpleType(const QString &type)
{
    return isIntegerKind(type) || isFloatingKind(type) || type == QLatin1String("bool");
}

} // namespace OrvoControl::DataDescriptionFormat::Test
