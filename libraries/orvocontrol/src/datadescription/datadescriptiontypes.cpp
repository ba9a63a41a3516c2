/*
 * Compares decoded values, finds fields by name and makes the types known to Qt's meta-type system
 * and to QML. Fields are held as variants, so the lookup tests which type a variant holds before
 * reading it. Comparing nested values by content passes through QVariant back into the operators
 * here, which needs the comparators that registerTypes installs.
 */
#include "datadescriptiontypes.h"

#include "mockdatadescriptionformat.h"
#include "modelhelper.h"
#include "qmlregistry.h"

#include <QQmlEngine>

#include <mutex>

namespace OrvoControl::DataDescriptionFormat {

namespace {

const auto uncreatableReason = QStringLiteral("For enums and properties only");

// Element by element with QVariant equality, and strictly: 1 and 1.0 are different fields.
bool listsEqual(const QVariantList &lhs, const QVariantList &rhs)
{
    // QVariant converts between numeric types when comparing, so == alone would let an int 1 match
    // a double 1.0.
    return lhs == rhs && ValkornMobile::ModelHelper::strictlyEquals(lhs, rhs);
}

template<class T>
const T *fieldValue(const QVariant &field)
{
    // The cast below is valid only after this exact match of type ids. The pointer refers into the
    // variant and must not outlive it.
    if (field.userType() != qMetaTypeId<T>())
        return nullptr;
    return static_cast<const T *>(field.constData());
}

// The name of a decoded value of any kind; null for the null value of an untyped field.
const QString *nameOf(const QVariant &field)
{
    if (const auto value = fieldValue<SimpleType>(field))
        return &value->name;
    if (const auto value = fieldValue<Struct>(field))
        return &value->name;
    if (const auto value = fieldValue<Tuple>(field))
        return &value->name;
    if (const auto value = fieldValue<Array>(field))
        return &value->name;
    if (const auto value = fieldValue<Vector>(field))
        return &value->name;
    if (const auto value = fieldValue<Flags>(field))
        return &value->name;
    return nullptr;
}

} // namespace

namespace Helpers {

QVariant StructBase::findField(const QString &name) const
{
    for (const auto &field : fields) {
        const auto fieldName = nameOf(field);
        // Untyped fields have no name at all, so they are passed over even when the name searched
        // for is empty.
        if (fieldName && *fieldName == name)
            return field;
    }
    return {};
}

bool StructBase::operator==(const StructBase &other) const
{
    // The type tag keeps a Struct and a Tuple with the same name and fields unequal, although both
    // can be compared through this base.
    return m_type == other.m_type && name == other.name && listsEqual(fields, other.fields);
}

bool ArrayBase::operator==(const ArrayBase &other) const
{
    return m_type == other.m_type && name == other.name && listsEqual(elements, other.elements);
}

} // namespace Helpers

bool SimpleType::operator==(const SimpleType &other) const
{
    // The value uses plain QVariant equality, unlike listsEqual: two of these holding an int 1 and
    // a double 1.0 compare equal when compared directly.
    return m_type == other.m_type && name == other.name && unit == other.unit && value == other.value
            && valueTable == other.valueTable;
}

bool Flags::operator==(const Flags &other) const
{
    return m_type == other.m_type && name == other.name && flags == other.flags;
}

namespace {

// The comparators let QVariant equality reach the operator== of these types, on which listsEqual
// depends for nested structures. A new value type needs its entries in the lists below.
void registerTypesOnce()
{
    qRegisterMetaType<SimpleType>();
    qRegisterMetaType<Struct>();
    qRegisterMetaType<Tuple>();
    qRegisterMetaType<Array>();
    qRegisterMetaType<Vector>();
    qRegisterMetaType<Flags>();
    qRegisterMetaType<Type::Value>();

    // Vectors are never decoded, so they are left without one.
    QMetaType::registerEqualsComparator<SimpleType>();
    QMetaType::registerEqualsComparator<Struct>();
    QMetaType::registerEqualsComparator<Tuple>();
    QMetaType::registerEqualsComparator<Array>();
    QMetaType::registerEqualsComparator<Flags>();

    using namespace ValkornMobile::QmlRegistry;
    using ValkornMobile::Confinement;
    constexpr auto uri = "Valkorn.OrvoControl.DataDescriptionFormat";
    // QML gets these types for their properties and for the Type enum; the values themselves are
    // made in C++.
    registerUncreatableType<Array>(uri, "Array", uncreatableReason, Confinement::Refused);
    registerUncreatableType<Flags>(uri, "Flags", uncreatableReason, Confinement::Refused);
    registerUncreatableType<SimpleType>(uri, "SimpleType", uncreatableReason, Confinement::Refused);
    registerUncreatableType<Struct>(uri, "Struct", uncreatableReason, Confinement::Refused);
    registerUncreatableType<Tuple>(uri, "Tuple", uncreatableReason, Confinement::Refused);
    registerUncreatableType<Type>(uri, "Type", uncreatableReason, Confinement::Refused);
    registerUncreatableType<Vector>(uri, "Vector", uncreatableReason, Confinement::Refused);

    // The mock goes into a module of its own, apart from the value types.
    registerType<Test::MockDataDescriptionFormat>("Valkorn.OrvoControl.DataDescriptionFormat.Test",
                                                  "MockDataDescriptionFormat", Confinement::Refused);
}

} // namespace

void registerTypes()
{
    // Decoders may start in several threads at once.
    static std::once_flag registered;
    // A thread that arrives during the first call waits until it has finished, so none continues
    // with only part of the types registered.
    std::call_once(registered, registerTypesOnce);
}

} // namespace OrvoControl::DataDescriptionFormat
