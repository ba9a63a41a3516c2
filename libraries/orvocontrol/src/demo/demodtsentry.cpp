/*
 * Holds one simulated reading as it was written and turns it into the form in which a unit would
 * send it. The setters keep id, value and unit together in m_entry. Conversion waits until entry()
 * is called, so the id and the value can be set in either order. fault() tests that converted
 * reading against the types and validators of the entry id and words the message. The static
 * factories do not touch m_entry; they wrap protocol values into variants.
 */
#include "demodtsentry.h"

#include "canstateentry.h"
#include "connecteddevicesentry.h"
#include "customentry.h"
#include "protocol.h"
#include "sensorentry.h"

#include "metaenum.h"
#include "modelhelper.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <limits>

namespace OrvoControl::Demo {

using Protocol::CustomEntry;
using Protocol::SensorEntry;
using ValkornMobile::ModelHelper::watchPropertyChanges;

namespace {

// The factories below pass their results through here, so the types are registered before the
// first such variant exists.
template<class T>
QVariant typed(const T &value)
{
    // For variants of the type to compare by value.
    Protocol::registerValueTypes();
    return QVariant::fromValue(value);
}

// The integer types of the unit's readings, with the numbers each holds. QML writes every
// number as an int or a double, so the 64-bit types are bounded by what a double holds exactly.
struct IntegerRange
{
    int typeId;
    double lowest;
    double highest;
};

// This is 2^53. Beyond it a double skips whole numbers: 2^53 + 1 rounds to 2^53, so a larger
// literal may no longer be the number that was written.
constexpr double ExactInDouble = 9007199254740992.0;
const IntegerRange IntegerRanges[] = {
    {QMetaType::UChar, 0, std::numeric_limits<uchar>::max()},
    {QMetaType::Short, std::numeric_limits<short>::min(), std::numeric_limits<short>::max()},
    {QMetaType::UShort, 0, std::numeric_limits<ushort>::max()},
    {QMetaType::Int, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()},
    {QMetaType::UInt, 0, std::numeric_limits<uint>::max()},
    {QMetaType::LongLong, -ExactInDouble, ExactInDouble},
    {QMetaType::ULongLong, 0, ExactInDouble},
};

// Returns a pointer into the static table, or null for a type that is not in it, Double and Float
// included.
const IntegerRange *integerRange(int typeId)
{
    const auto found = std::find_if(std::begin(IntegerRanges), std::end(IntegerRanges),
                                    [typeId](const IntegerRange &range) { return range.typeId == typeId; });
    return found == std::end(IntegerRanges) ? nullptr : found;
}

bool isNumber(const QVariant &value)
{
    const auto type = value.userType();
    return type == QMetaType::Double || type == QMetaType::Float || integerRange(type) != nullptr;
}

// For the uchar range 255 passes, while 256 and 12.5 fail. Infinity and NaN fail too.
bool holds(const IntegerRange &range, double number)
{
    return std::isfinite(number) && number == std::trunc(number) && number >= range.lowest && number <= range.highest;
}

// Converts a number to the first type of the entry that can take it without loss. With uchar as
// the only type, a double 200 becomes a uchar 200, but 200.5 and 300 come back unchanged for
// fault() to report.
QVariant asEntryType(Protocol::EntryId::Value entryId, const QVariant &value)
{
    if (!isNumber(value))
        return value;
    const auto types = Protocol::EntryId::typeInfo(entryId);
    const auto type = value.userType();
    // A value that already has one of the entry's types must stay as it is, or a type earlier in
    // the list could claim it.
    if (std::any_of(types.cbegin(), types.cend(), [type](const auto &info) { return info.typeId == type; }))
        return value;
    const auto number = value.toDouble();
    for (const auto &info : types) {
        // The order of the list decides: an integer type listed before Double is tried first, and
        // once Double is reached no later type is considered.
        if (info.typeId == QMetaType::Double)
            return number;
        if (const auto range = integerRange(info.typeId); range && holds(*range, number)) {
            auto converted = QVariant{number};
            converted.convert(info.typeId);
            return converted;
        }
    }
    return value;
}

// Whether the raw-data model stores the value under the entry (asked without its warning).
bool isStored(Protocol::EntryId::Value entryId, const QVariant &value)
{
    // A null variant passes whatever the entry id is.
    if (value.isNull())
        return true;
    const auto types = Protocol::EntryId::typeInfo(entryId);
    const auto type = value.userType();
    return std::any_of(types.cbegin(), types.cend(), [&](const auto &info) {
        return info.typeId == type && (!info.validate || info.validate(value, info.closure));
    });
}

QString entryName(Protocol::EntryId::Value entryId)
{
    // An id without an enumerator key is shown as hexadecimal, for example 0x1a.
    if (const auto key = ValkornMobile::valueToKey(entryId))
        return QStringLiteral("EntryId.") + QLatin1String{key};
    return QStringLiteral("0x") + QString::number(static_cast<quint32>(entryId), 16);
}

} // namespace

DtsEntry::DtsEntry(QObject *parent)
    : DemoValue{parent}
{}

void DtsEntry::setEntryId(Protocol::EntryId::Value entryId)
{
    if (entryId == m_entry.entryId())
        return;
    // The entry is rebuilt to change its id, with the value and unit carried over. The signal
    // follows the assignment, so a slot reads the new id.
    m_entry = RawDataEntry{entryId, m_entry.variant(), m_entry.unit()};
    emit entryIdChanged(static_cast<int>(entryId));
}

void DtsEntry::setValue(const QVariant &value)
{
    const auto watcher = watchPropertyChanges(this, &DtsEntry::value, &DtsEntry::valueChanged);
    m_entry.update(value, m_entry.unit());
}

void DtsEntry::setUnit(const QString &unit)
{
    const auto watcher = watchPropertyChanges(this, &DtsEntry::unit, &DtsEntry::unitChanged);
    m_entry.update(m_entry.variant(), unit);
}

RawDataEntry DtsEntry::entry() const
{
    return {m_entry.entryId(), asEntryType(m_entry.entryId(), m_entry.variant()), m_entry.unit()};
}

// Returns an empty string when there is nothing to report, which includes an entry whose id is
// still None.
QString DtsEntry::fault() const
{
    const auto id = entryId();
    const auto value = entry().variant();
    if (id == Protocol::EntryId::None || isStored(id, value))
        return {};

    const auto types = Protocol::EntryId::typeInfo(id);
    // For a number the message gives the limits of the first integer type of the entry: 300 under
    // a uchar entry is answered with 0 to 255. Without an integer type it falls through to the
    // list of type names.
    if (isNumber(value)) {
        for (const auto &info : types) {
            if (const auto range = integerRange(info.typeId)) {
                const QLocale c{QLocale::c()};
                return tr("%1 is no reading of %2: the unit holds a whole number from %3 to %4 there")
                        .arg(value.toString(), entryName(id),
                             c.toString(range->lowest, 'f', 0), c.toString(range->highest, 'f', 0));
            }
        }
    }
    QStringList names;
    // A type id of 0 is Qt's unknown type, which is listed as "null".
    for (const auto &info : types)
        names.append(QString::fromLatin1(info.typeId ? QMetaType::typeName(info.typeId) : "null"));
    return tr("a value of the type %1 is no reading of %2: the unit holds %3 there")
            .arg(QString::fromLatin1(value.typeName()), entryName(id), names.join(QStringLiteral(", ")));
}

QVariant DtsEntry::createString(const QString &text)
{
    return typed(CustomEntry::createString(text));
}

QVariant DtsEntry::createInt16BE(short value)
{
    return typed(CustomEntry::createInt16BE(value));
}

QVariant DtsEntry::createUInt32LE(uint value)
{
    return typed(CustomEntry::createUInt32LE(value));
}

QVariant DtsEntry::createRaw(const QByteArray &bytes)
{
    return typed(CustomEntry::createRaw(bytes));
}

QVariant DtsEntry::createRaw(const uchar *bytes, int length)
{
    return typed(CustomEntry::createRaw(bytes, length));
}

QVariant DtsEntry::createSensorEntry(bool value)
{
    return typed(SensorEntry{SensorEntry::DigitalPlus, value});
}

QVariant DtsEntry::createSensorEntry(double value)
{
    return typed(SensorEntry{SensorEntry::Analog, value});
}

// For configurations other than the two above. The cast accepts any int, so config has to be the
// value of a SensorEntry::Config enumerator.
QVariant DtsEntry::createSensorEntry(int config, const QVariant &value)
{
    return typed(SensorEntry{static_cast<SensorEntry::Config>(config), value});
}

QVariant DtsEntry::createConnectedDevicesEntry(int deviceIds)
{
    return typed(Protocol::ConnectedDevicesEntry::fromNumber(deviceIds));
}

QVariant DtsEntry::createCanState(int moduleId, int error, int receiveErrorCount, int transmitErrorCount)
{
    return typed(Protocol::CANStateEntry{moduleId, error, receiveErrorCount, transmitErrorCount});
}

// The id is captured by value, so the predicate can outlive this call. It dereferences its
// argument, which must not be null.
std::function<bool(const DtsEntry *)> sameId(Protocol::EntryId::Value entryId)
{
    return [entryId](const DtsEntry *entry) { return entry->entryId() == entryId; };
}

} // namespace OrvoControl::Demo
