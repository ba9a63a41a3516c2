/*
 * Defines the value classes for decoded records: a single value, and named collections of fields,
 * elements or flags. Shared members sit in base classes with protected constructors, and each
 * concrete class passes its own tag up when it is constructed. Since fields are variants,
 * structures can hold further structures. The declarations at the end let QVariant carry the
 * classes, and registerTypes must run before such variants are compared by content.
 */
#pragma once

#include "orvocontrol_global.h"

#include <QMap>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVector>

#include <tuple>

// The values that binary records decode to. They travel inside QVariants from the event
// logger to the QML views, which tell them apart by their `type`.
namespace OrvoControl::DataDescriptionFormat {

// The enumerators bear the same names as the classes below, so they need this scope of their own.
// Being a gadget makes them available to QML.
struct ORVOCONTROL_EXPORT Type
{
    Q_GADGET

public:
    enum Value : unsigned {
        SimpleType = 0,
        Struct = 1,
        Tuple = 2,
        Array = 3,
        Vector = 4,
        Flags = 5,
    };
    Q_ENUM(Value)
};

namespace Helpers {

class ORVOCONTROL_EXPORT Base
{
    Q_GADGET
    Q_PROPERTY(OrvoControl::DataDescriptionFormat::Type::Value type MEMBER m_type CONSTANT)

public:
    Type::Value type() const { return m_type; }

protected:
    explicit Base(Type::Value type)
        : m_type{type}
    {}

    // Copied along on assignment, which a const member would prevent; the non-const members() also
    // gives write access to it.
    Type::Value m_type;
};

// The common form of structures and tuples: a name and one variant per field.
class ORVOCONTROL_EXPORT StructBase : public Base
{
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QVariantList fields MEMBER fields)

public:
    // The first direct field whose decoded value carries this name; invalid when none does.
    QVariant findField(const QString &name) const;

    // Ties references, not copies, so the result must not outlive the object, and through this
    // overload the members can be assigned. A new member has to be added by hand to both overloads
    // and to operator==; the order fixes the positions in the tuple.
    auto members() { return std::tie(m_type, name, fields); }
    auto members() const { return std::tie(m_type, name, fields); }

    bool operator==(const StructBase &other) const;
    bool operator!=(const StructBase &other) const { return !(*this == other); }

    QString name;
    // In the order of the description. An entry can also be the null value of an untyped field or,
    // from the mock, an invalid variant, so test the type before reading one.
    QVariantList fields;

protected:
    using Base::Base;
};

// The counterpart of StructBase for arrays and vectors, without a lookup by name.
class ORVOCONTROL_EXPORT ArrayBase : public Base
{
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QVariantList elements MEMBER elements)

public:
    auto members() { return std::tie(m_type, name, elements); }
    auto members() const { return std::tie(m_type, name, elements); }

    bool operator==(const ArrayBase &other) const;
    bool operator!=(const ArrayBase &other) const { return !(*this == other); }

    QString name;
    QVariantList elements;

protected:
    using Base::Base;
};

} // namespace Helpers

class ORVOCONTROL_EXPORT SimpleType : public Helpers::Base
{
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString unit MEMBER unit)
    Q_PROPERTY(QVariant value MEMBER value)

public:
    // The meta-type system needs a default constructor; the value is then an invalid variant.
    SimpleType()
        : Base{Type::SimpleType}
    {}
    SimpleType(QString name, QString unit, QVariant value, QMap<QString, QVariant> valueTable)
        : Base{Type::SimpleType}
        , name{std::move(name)}
        , unit{std::move(unit)}
        , value{std::move(value)}
        , valueTable{std::move(valueTable)}
    {}

    auto members() { return std::tie(m_type, name, unit, value, valueTable); }
    auto members() const { return std::tie(m_type, name, unit, value, valueTable); }

    bool operator==(const SimpleType &other) const;
    bool operator!=(const SimpleType &other) const { return !(*this == other); }

    QString name;
    QString unit;
    // Decoding picks the type by kind, such as a ushort for "uint16"; the mock stores an int for
    // the integer kinds.
    QVariant value;
    // Not a property, so QML does not see it, yet it counts in comparisons.
    QMap<QString, QVariant> valueTable;
};

// Adds nothing to its base but the tag; being a type of its own lets a QVariant tell it from a
// Tuple.
class ORVOCONTROL_EXPORT Struct : public Helpers::StructBase
{
    Q_GADGET

public:
    Struct()
        : StructBase{Type::Struct}
    {}
};

// Decoded from bytes just like a Struct. The mock accepts only simple fields in it, the decoder
// also nested ones.
class ORVOCONTROL_EXPORT Tuple : public Helpers::StructBase
{
    Q_GADGET

public:
    Tuple()
        : StructBase{Type::Tuple}
    {}
};

// The decoder produces no arrays: it answers the type "array" with an invalid variant.
class ORVOCONTROL_EXPORT Array : public Helpers::ArrayBase
{
    Q_GADGET

public:
    Array()
        : ArrayBase{Type::Array}
    {}
};

class ORVOCONTROL_EXPORT Vector : public Helpers::ArrayBase
{
    Q_GADGET

public:
    Vector()
        : ArrayBase{Type::Vector}
    {}
};

class ORVOCONTROL_EXPORT Flags : public Helpers::Base
{
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QVector<QString> flags MEMBER flags)

public:
    Flags()
        : Base{Type::Flags}
    {}

    auto members() { return std::tie(m_type, name, flags); }
    auto members() const { return std::tie(m_type, name, flags); }

    bool operator==(const Flags &other) const;
    bool operator!=(const Flags &other) const { return !(*this == other); }

    QString name;
    // Order matters for equality: the same names in another order make different flags.
    QVector<QString> flags;
};

// Meta-types, variant comparators and the QML module "Valkorn.OrvoControl.DataDescriptionFormat";
// the core library's initialisation calls it, later calls do nothing.
ORVOCONTROL_EXPORT void registerTypes();

} // namespace OrvoControl::DataDescriptionFormat

// These specialise a Qt template, so they must stand outside the namespaces, after the classes are
// complete.
Q_DECLARE_METATYPE(OrvoControl::DataDescriptionFormat::SimpleType)
Q_DECLARE_METATYPE(OrvoControl::DataDescriptionFormat::Struct)
Q_DECLARE_METATYPE(OrvoControl::DataDescriptionFormat::Tuple)
Q_DECLARE_METATYPE(OrvoControl::DataDescriptionFormat::Array)
Q_DECLARE_METATYPE(OrvoControl::DataDescriptionFormat::Vector)
Q_DECLARE_METATYPE(OrvoControl::DataDescriptionFormat::Flags)
