/*
 * Derives what a reading of the unit shows (value, text, unit, label, status, blocking) from the
 * raw-data entry with its id, and lets a writer override these. Their getters look at the flags in
 * m_changes: where the flag is set the stored member answers, otherwise the entry, the group or
 * another getter does. Writers take watchers on the dependent getters before they touch flag and
 * member, and the watchers signal what differs when the method ends. Changes of the model, the
 * language or the group arrive through slots, which signal without comparing because no former
 * value is kept.
 */
#include "sensor.h"

#include "canstateentry.h"
#include "connecteddevicesentry.h"
#include "customentry.h"
#include "digitalinputoutputentry.h"
#include "dtsclient.h"
#include "motorbridgeentry.h"
#include "powerportentry.h"
#include "rawdatamodel.h"
#include "sensorentry.h"
#include "sensorgroup.h"

#include "modelhelper.h"
#include "qmlhelpers.h"
#include "translationsmodel.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace OrvoControl {

using ValkornMobile::ModelHelper::watchPropertyChanges;
using ValkornMobile::Status;

namespace {

bool isEnumeration(int typeId)
{
    return QMetaType::typeFlags(typeId).testFlag(QMetaType::IsEnumeration);
}

// Enumerations of the protocol have several underlying types; the variant's bytes are
// read with the type's own size.
int enumerationValue(const QVariant &value)
{
    // The variant must hold an enumeration or integer: its bytes are read without a type check,
    // and an 8-byte value is cut down to int.
    const auto data = value.constData();
    switch (QMetaType::sizeOf(value.userType())) {
    case 1:
        return *static_cast<const qint8 *>(data);
    case 2:
        return *static_cast<const qint16 *>(data);
    case 8:
        return static_cast<int>(*static_cast<const qint64 *>(data));
    default:
        return *static_cast<const qint32 *>(data);
    }
}

// The protocol's gadgets and enumeration holders describe their values themselves:
// "name()" on a gadget, or the static "name(Class::Value)" of an enumeration holder.
QMetaMethod describingMethod(const QMetaObject *metaObject, const char *name)
{
    // For the name "status" this looks up "status()" first and then, in a class Foo,
    // "status(Foo::Value)". The strings must match the normalized signature of the meta-object
    // exactly. With neither present the method returned is invalid, so callers test isValid()
    // before they use it.
    auto index = metaObject->indexOfMethod(QByteArray{QByteArray{name} + "()"}.constData());
    if (index < 0) {
        const QByteArray signature = QByteArray{name} + '(' + metaObject->className() + "::Value)";
        index = metaObject->indexOfMethod(signature.constData());
    }
    return index < 0 ? QMetaMethod{} : metaObject->method(index);
}

// Calls a method found by describingMethod() on the variant's data and writes what it returns to
// result. It returns false when Qt refuses the call, for instance because resultType is not the
// name of the method's return type; the callers then fall back to another answer.
template<class Result>
bool describe(const QMetaMethod &method, const QVariant &rawValue, Result *result, const char *resultType)
{
    // invokeOnGadget() takes a non-const pointer, though the describing methods are only meant to
    // read the variant's data.
    const auto gadget = const_cast<void *>(rawValue.constData());
    QGenericReturnArgument returnArgument{resultType, result};
    if (method.parameterCount() == 0)
        return method.invokeOnGadget(gadget, returnArgument);
    const auto argument = enumerationValue(rawValue);
    // The argument is passed under the parameter's own type name, since Qt compares names. The
    // temporary list that holds this name lives until the end of the full expression, which covers
    // the call.
    return method.invokeOnGadget(gadget, returnArgument, QGenericArgument{method.parameterTypes().constFirst(), &argument});
}

// The attached sensor copies the properties it shares with its sensor when they are
// announced. A write that makes a property explicit without changing its value must reach
// it too, or the two disagree about which side decides: such a write is announced once,
// after the watchers (which stay silent, the value being the same).
template<class Value, class Argument>
class FlagChangeAnnouncer
{
public:
    using Getter = Value (Sensor::*)() const;
    using Notify = void (Sensor::*)(Argument);

    // Takes the flag and the value as they are now, so it must be created before the writer
    // changes either.
    FlagChangeAnnouncer(Sensor *sensor, Sensor::Change flag, Getter getter, Notify notify)
        : m_sensor{sensor}
        , m_flag{flag}
        , m_getter{getter}
        , m_notify{notify}
        , m_wasExplicit{sensor->changeType(flag) == Sensor::Explicit}
        , m_before{(sensor->*getter)()}
    {}

    ~FlagChangeAnnouncer()
    {
        // Runs when the writer's scope ends, by which time flag and member are new. If the value
        // differs as well, its watcher has already announced it and a second signal here would be
        // a duplicate.
        const auto isExplicit = m_sensor->changeType(m_flag) == Sensor::Explicit;
        const Value after = (m_sensor->*m_getter)();
        if (isExplicit != m_wasExplicit && ValkornMobile::ModelHelper::strictlyEquals(after, m_before))
            (m_sensor->*m_notify)(after);
    }

    // A copy would run the destructor twice and announce the same change twice.
    FlagChangeAnnouncer(const FlagChangeAnnouncer &) = delete;
    FlagChangeAnnouncer &operator=(const FlagChangeAnnouncer &) = delete;

private:
    Sensor *m_sensor;
    Sensor::Change m_flag;
    Getter m_getter;
    Notify m_notify;
    bool m_wasExplicit;
    Value m_before;
};

// Deduces the template arguments from getter and signal. The result must be kept in a named
// variable: a dropped temporary would be destroyed before the writer changes anything and announce
// nothing. The braces build it directly in the caller's variable, which the deleted copy
// constructor requires.
template<class Value, class Argument>
[[nodiscard]] FlagChangeAnnouncer<Value, Argument> announceFlagChange(Sensor *sensor, Sensor::Change flag,
                                                                      Value (Sensor::*getter)() const,
                                                                      void (Sensor::*notify)(Argument))
{
    return {sensor, flag, getter, notify};
}

// Two lowercase digits per byte, joined by a hair space (U+200A): the bytes 0x0a 0xff give "0a"
// and "ff". The cast to quint8 keeps bytes from 0x80 up from being sign-extended where char is
// signed.
QString hexText(const QByteArray &bytes)
{
    QStringList pairs;
    pairs.reserve(bytes.size());
    for (const auto byte : bytes)
        pairs.append(QStringLiteral("%1").arg(static_cast<quint8>(byte), 2, 16, QLatin1Char('0')));
    return pairs.join(QChar{0x200A});
}

// A structure file writes an invalid value as the unit sends it, often in hexadecimal
// (0xffffffff for an engine speed the truck does not report); the reading may be a signed
// type of the same width, so integers are compared as the raw bits of the reading's width.
bool sameRawInteger(const QVariant &value, const QVariant &invalid)
{
    static constexpr int SignedTypes[] = {QMetaType::Char, QMetaType::SChar, QMetaType::Short, QMetaType::Int,
                                          QMetaType::LongLong};
    static constexpr int UnsignedTypes[] = {QMetaType::UChar, QMetaType::UShort, QMetaType::UInt, QMetaType::ULongLong};
    // Only the listed integer types are compared by bits; a bool, floating-point or text reading
    // leaves here with false and has just the plain equality of isInvalidValue().
    const auto type = value.userType();
    const auto isUnsigned = std::find(std::begin(UnsignedTypes), std::end(UnsignedTypes), type) != std::end(UnsignedTypes);
    if (!isUnsigned && std::find(std::begin(SignedTypes), std::end(SignedTypes), type) == std::end(SignedTypes))
        return false;
    const auto bits = 8 * QMetaType::sizeOf(type);
    bool isNumber = false;
    // An unset invalid value does not convert to a number, and one with a fraction cannot be a raw
    // integer, so neither matches.
    const auto number = invalid.toDouble(&isNumber);
    if (!isNumber || !std::isfinite(number) || number != std::trunc(number))
        return false;
    // Beyond the width's unsigned range, or below its signed one, no raw value matches.
    const auto span = std::ldexp(1.0, bits);
    // For a 32-bit reading the span is 4294967296: 0xffffffff (4294967295) and -1 pass, 4294967296
    // and -2147483649 do not. Without this limit the mask below would cut a number that is too
    // wide down to one that seems to match.
    if (number >= span || number < -span / 2)
        return false;
    // Shifting a 64-bit number by 64 is undefined, hence the separate mask for that width.
    const auto mask = bits == 64 ? ~quint64{0} : (quint64{1} << bits) - 1;
    // An int reading of -1 widens to 64 set bits and the mask leaves 0xffffffff, which equals an
    // invalid value written as 4294967295. An unsigned reading of 4294967295 matches an invalid
    // value of -1 in the same way.
    const auto raw = isUnsigned ? value.toULongLong() : static_cast<quint64>(value.toLongLong());
    const auto invalidRaw = number >= 0 ? invalid.toULongLong() : static_cast<quint64>(invalid.toLongLong());
    return (raw & mask) == (invalidRaw & mask);
}

// The finest step a reading of the unit carries (millivolts, milliamperes); a value is shown
// with the decimals it has up to that, never in exponent notation.
constexpr int MostDecimals = 3;

QString decimalText(const QLocale &locale, double value)
{
    // Infinity and NaN have no decimals to round, so the locale writes them.
    if (!std::isfinite(value))
        return locale.toString(value);
    const auto scale = std::pow(10.0, MostDecimals);
    const auto rounded = std::round(value * scale) / scale;
    // A small negative value such as -0.0002 rounds to negative zero; replacing it with 0.0 avoids
    // a "-0".
    return locale.toString(rounded == 0 ? 0.0 : rounded, 'f', QLocale::FloatingPointShortest);
}

} // namespace

Sensor::Sensor(QObject *parent)
    : QObject{parent}
{
    // The client may be gone while the application shuts down. The sensor then has no model, and
    // its getters answer with stored or empty values.
    if (const auto client = DtsClient::get(ValkornMobile::ServiceBase::CheckForDestruction))
        m_dataModel = client->dataModel();
    if (const auto model = m_dataModel.data()) {
        connect(model, &QAbstractItemModel::modelReset, this, &Sensor::notifyModelReset, Qt::UniqueConnection);
        connect(model, &QAbstractItemModel::rowsInserted, this, &Sensor::notifyRowsChanged, Qt::UniqueConnection);
        // Listens before the removal, because emitNotificationsForRows() reads the entry ids from
        // the rows, which must still exist for that.
        connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, this, &Sensor::notifyRowsChanged,
                Qt::UniqueConnection);
        connect(model, &QAbstractItemModel::dataChanged, this, &Sensor::notifyDataChanged, Qt::UniqueConnection);
    }
    if (const auto translations = ValkornMobile::TranslationsModel::get())
        connect(translations, &ValkornMobile::TranslationsModel::selectedLanguageCodeChanged, this, &Sensor::onLanguageChanged);
    // Connects a group that is already the parent at this point; UniqueConnection keeps a repeated
    // connection of the same pair from doubling the signals.
    if (const auto group = qobject_cast<SensorGroup *>(parent))
        connect(group, &SensorGroup::availableChanged, this, &Sensor::onGroupAvailableChanged, Qt::UniqueConnection);
}

Sensor::~Sensor() = default;

// Null when there was no client at construction or when the model has been destroyed since, as the
// QPointer clears itself. Callers must test it on each use.
RawDataModel *Sensor::dataModel() const
{
    return m_dataModel.data();
}

SensorGroup *Sensor::sensorGroup() const
{
    return qobject_cast<SensorGroup *>(parent());
}

// An empty stored key counts as none, so setKey() with an empty string goes back to the default
// key.
QString Sensor::key() const
{
    return m_key.isEmpty() ? defaultKey() : m_key;
}

// An explicit setting wins over the group, so a sensor can be available in a group that is not.
// Without either it is available.
bool Sensor::available() const
{
    if (m_changes.testFlag(AvailableChanged))
        return m_available;
    if (const auto group = sensorGroup())
        return group->available();
    return true;
}

// An entry's description yields only to an explicit label. A label stored as Implicit therefore
// shows only while there is no entry id, and an empty label, even an explicit one, gives way to
// the QML id.
QString Sensor::label() const
{
    if (!m_changes.testFlag(LabelChanged) && m_entryId > 0)
        return Protocol::EntryId::description(m_entryId);
    if (!m_label.isEmpty())
        return m_label;
    return ValkornMobile::qmlId(this);
}

// An explicit long label is used even when empty; one stored without the flag is not read, and
// label() answers.
QString Sensor::longLabel() const
{
    return m_changes.testFlag(LongLabelChanged) ? m_longLabel : label();
}

// Without an entry id the stored unit answers even if it was not set explicitly.
QString Sensor::unit() const
{
    if (m_changes.testFlag(UnitChanged) || m_entryId <= 0)
        return m_unit;
    const auto model = dataModel();
    return model ? model->entry(m_entryId).unit() : QString{};
}

QVariant Sensor::entry() const
{
    return rawValue();
}

// An invalid variant stands for "no reading": no entry id, or no model. status() and
// derivedValueText() test for null before they look at the type.
QVariant Sensor::rawValue() const
{
    if (m_entryId <= 0)
        return {};
    const auto model = dataModel();
    return model ? model->entry(m_entryId).variant() : QVariant{};
}

// Reduces the raw entry to a plain bool, number or text that QML can compare. As with the unit,
// the stored value answers when it is explicit or when there is no entry id.
QVariant Sensor::value() const
{
    if (m_changes.testFlag(ValueChanged) || m_entryId <= 0)
        return m_value;

    const auto raw = rawValue();
    const auto type = raw.userType();
    // Narrow integers widen to int or uint with their sign kept, so a short of -5 reads as the int
    // -5.
    switch (type) {
    case QMetaType::Bool:
        return raw.toBool();
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::Char:
    case QMetaType::SChar:
        return raw.toInt();
    case QMetaType::UInt:
    case QMetaType::UShort:
    case QMetaType::UChar:
        return raw.toUInt();
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::QString:
        return raw;
    default:
        break;
    }

    if (type == qMetaTypeId<Protocol::SensorEntry>()) {
        // The configuration of the input decides the type: an analog one reads as a double, a
        // digital one as the bool level it reports. Any other configuration has no value, which is
        // an invalid variant.
        const auto sensor = raw.value<Protocol::SensorEntry>();
        switch (sensor.config()) {
        case Protocol::SensorEntry::Analog:
            return sensor.value().toDouble();
        case Protocol::SensorEntry::DigitalPlus:
        case Protocol::SensorEntry::DigitalMinus:
            return sensor.value().toBool();
        default:
            return {};
        }
    }
    if (type == qMetaTypeId<Protocol::MotorBridgeEntry>())
        return raw.value<Protocol::MotorBridgeEntry>().current();
    if (type == qMetaTypeId<Protocol::CANStateEntry>())
        return raw.value<Protocol::CANStateEntry>().error();
    if (type == qMetaTypeId<Protocol::ConnectedDevicesEntry>())
        return static_cast<uint>(raw.value<Protocol::ConnectedDevicesEntry>().deviceIds());
    if (type == qMetaTypeId<Protocol::DigitalInputOutputEntry>())
        return raw.value<Protocol::DigitalInputOutputEntry>().voltage();
    if (type == qMetaTypeId<Protocol::PowerPortEntry>())
        return raw.value<Protocol::PowerPortEntry>().current();
    // Becomes a plain int here; the name of the state is found later by derivedValueText(), from
    // the raw entry.
    if (isEnumeration(type))
        return enumerationValue(raw);
    // Other types pass unchanged, among them CustomEntry, whose bytes derivedValueText() writes in
    // hexadecimal.
    return raw;
}

QString Sensor::valueText() const
{
    if (m_changes.testFlag(ValueTextChanged))
        return m_valueText;
    return derivedValueText();
}

// With no invalid value set, the empty variant of a sensor without a reading still equals it, so
// such a sensor reads "n/a" too. The null test keeps an empty variant out of the comparison of
// bits.
bool Sensor::isInvalidValue(const QVariant &value) const
{
    return value == m_invalidValue || (!value.isNull() && sameRawInteger(value, m_invalidValue));
}

QString Sensor::missingValueText() const
{
    return tr("n/a");
}

// Tries in turn the missing text, the raw entry's own valueText(), the name of its enumeration
// value, and last the plain value written in the locale.
QString Sensor::derivedValueText() const
{
    const auto current = value();
    // Comes first, so an invalid reading is not described as if it were a state or a number.
    if (isInvalidValue(current))
        return missingValueText();

    // The raw entry is described, not value(), which has already reduced gadgets and enumerations
    // to plain numbers.
    const auto raw = rawValue();
    if (!raw.isNull()) {
        if (const auto metaObject = QMetaType::metaObjectForType(raw.userType())) {
            // If the method exists but the call fails, the code goes on to the plain value below
            // instead of returning an empty text.
            if (const auto method = describingMethod(metaObject, "valueText"); method.isValid()) {
                QString text;
                if (describe(method, raw, &text, "QString"))
                    return text;
            } else if (const auto index = metaObject->indexOfEnumerator("Value"); index >= 0) {
                const auto number = enumerationValue(raw);
                // valueToKey() returns null for a number the enumeration does not name, such as a
                // state 7 where only 0 to 3 exist; the text is then "unknown state: 7".
                if (const auto key = metaObject->enumerator(index).valueToKey(number))
                    return QString::fromLatin1(key);
                return tr("unknown state: %1").arg(number);
            }
        }
    }

    const QLocale locale;
    // value() widens derived integers, but a value stored by a writer keeps its type, so the
    // narrow types need their cases here too.
    switch (current.userType()) {
    case QMetaType::Bool:
        return current.toBool() ? tr("on") : tr("off");
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::Char:
    case QMetaType::SChar:
        return locale.toString(current.toInt());
    case QMetaType::UInt:
    case QMetaType::UShort:
    case QMetaType::UChar:
        return locale.toString(current.toUInt());
    case QMetaType::LongLong:
        return locale.toString(current.toLongLong());
    case QMetaType::ULongLong:
        return locale.toString(current.toULongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        return decimalText(locale, current.toDouble());
    default:
        break;
    }
    if (current.userType() == qMetaTypeId<Protocol::CustomEntry>())
        return hexText(current.value<Protocol::CustomEntry>().rawData());
    return current.toString();
}

// Asks the raw entry, not value(). Without a reading, a meta-object or a describing method, or
// when the call fails, the status is Unknown.
Status::Value Sensor::status() const
{
    if (m_changes.testFlag(StatusChanged))
        return m_status;

    const auto raw = rawValue();
    if (raw.isNull())
        return Status::Unknown;
    const auto metaObject = QMetaType::metaObjectForType(raw.userType());
    if (!metaObject)
        return Status::Unknown;
    const auto method = describingMethod(metaObject, "status");
    if (!method.isValid())
        return Status::Unknown;
    auto status = Status::Unknown;
    // The type name must be spelled with its full scope as the method declares it, because Qt
    // compares the return type by name.
    if (!describe(method, raw, &status, "ValkornMobile::Status::Value"))
        return Status::Unknown;
    return status;
}

// An unavailable sensor does not block, even when blocking was set explicitly. Otherwise the
// explicit state wins; without one a bool value decides, and a number or text does not block.
bool Sensor::blocking() const
{
    if (!available())
        return false;
    if (m_changes.testFlag(BlockingChanged))
        return m_blocking;

    const auto current = value();
    if (current.userType() == qMetaTypeId<Protocol::SensorEntry>()) {
        const auto sensor = current.value<Protocol::SensorEntry>();
        switch (sensor.config()) {
        case Protocol::SensorEntry::DigitalPlus:
            return sensor.value() == QVariant{true};
        case Protocol::SensorEntry::DigitalMinus:
            return sensor.value() == QVariant{false};
        default:
            return false;
        }
    }
    if (current.userType() == QMetaType::Bool)
        return current.toBool();
    return false;
}

void Sensor::updateChanges(Change change, ChangeType type)
{
    if (type == Explicit)
        m_changes |= change;
    else if (type == Reset)
        m_changes &= ~Changes{change};
}

// Never answers Reset: a cleared flag reads as Implicit. Passing that on to one of the Internal
// writers leaves the target's flag as it was; clearing it takes Reset.
Sensor::ChangeType Sensor::changeType(Change change) const
{
    return m_changes.testFlag(change) ? Explicit : Implicit;
}

// Writing a key equal to the default leaves key() the same but turns hasExplicitKey() true, so the
// two are watched separately.
void Sensor::setKey(const QString &key)
{
    const auto keyWatcher = watchPropertyChanges(this, &Sensor::key, &Sensor::keyChanged);
    const auto explicitWatcher = watchPropertyChanges(this, &Sensor::hasExplicitKey, &Sensor::hasExplicitKeyChanged);
    m_key = key;
}

void Sensor::setAvailable(bool available)
{
    setAvailableInternal(available, Explicit);
}

void Sensor::setEntryId(Protocol::EntryId::Value entryId)
{
    setEntryIdInternal(entryId, Explicit);
}

void Sensor::setLabel(const QString &label)
{
    setLabelInternal(label, Explicit);
}

void Sensor::setLongLabel(const QString &longLabel)
{
    setLongLabelInternal(longLabel, Explicit);
}

void Sensor::setUnit(const QString &unit)
{
    setUnitInternal(unit, Explicit);
}

void Sensor::setValue(const QVariant &value)
{
    setValueInternal(value, Explicit);
}

void Sensor::setValueText(const QString &valueText)
{
    setValueTextInternal(valueText, Explicit);
}

void Sensor::setStatus(Status::Value status)
{
    setStatusInternal(status, Explicit);
}

void Sensor::setBlocking(bool blocking)
{
    setBlockingInternal(blocking, Explicit);
}

// Watches the text as well, since a new invalid value can turn a shown number into "n/a" or back
// while the value stays the same.
void Sensor::setInvalidValue(const QVariant &invalidValue)
{
    const auto invalidWatcher = watchPropertyChanges(this, &Sensor::invalidValue, &Sensor::invalidValueChanged);
    const auto textWatcher = watchPropertyChanges(this, &Sensor::valueText, &Sensor::valueTextChanged);
    m_invalidValue = invalidValue;
}

void Sensor::setIconSource(const QUrl &iconSource)
{
    const auto watcher = watchPropertyChanges(this, &Sensor::iconSource, &Sensor::iconSourceChanged);
    m_iconSource = iconSource;
}

void Sensor::setSideViewPosition(const QPointF &position)
{
    const auto watcher = watchPropertyChanges(this, &Sensor::sideViewPosition, &Sensor::sideViewPositionChanged);
    m_sideViewPosition = position;
}

void Sensor::setRearViewPosition(const QPointF &position)
{
    const auto watcher = watchPropertyChanges(this, &Sensor::rearViewPosition, &Sensor::rearViewPositionChanged);
    m_rearViewPosition = position;
}

// Watchers emit in the reverse order of their creation: the last one created speaks first.

void Sensor::setEntryIdInternal(Protocol::EntryId::Value entryId, ChangeType type)
{
    // An unchanged id returns before updateChanges(), so the flag stays as it was too.
    if (entryId == m_entryId)
        return;

    // These getters all read the entry through m_entryId, directly or through each other. The
    // watchers must exist before it changes, as they compare with the value at their creation.
    const auto keyWatcher = watchPropertyChanges(this, &Sensor::key, &Sensor::keyChanged);
    const auto defaultKeyWatcher = watchPropertyChanges(this, &Sensor::defaultKey, &Sensor::defaultKeyChanged);
    const auto labelWatcher = watchPropertyChanges(this, &Sensor::label, &Sensor::labelChanged);
    const auto longLabelWatcher = watchPropertyChanges(this, &Sensor::longLabel, &Sensor::longLabelChanged);
    const auto unitWatcher = watchPropertyChanges(this, &Sensor::unit, &Sensor::unitChanged);
    const auto valueWatcher = watchPropertyChanges(this, &Sensor::value, &Sensor::valueChanged);
    const auto textWatcher = watchPropertyChanges(this, &Sensor::valueText, &Sensor::valueTextChanged);
    const auto entryWatcher = watchPropertyChanges(this, &Sensor::entry, &Sensor::entryChanged);
    const auto statusWatcher = watchPropertyChanges(this, &Sensor::status, &Sensor::statusChanged);
    const auto blockingWatcher = watchPropertyChanges(this, &Sensor::blocking, &Sensor::blockingChanged);

    updateChanges(EntryIdChanged, type);
    m_entryId = entryId;
    // Emitted while the watchers are still alive, so listeners hear of the new id first and of
    // blocking, status, entry, text and the rest after it. The getters already answer for the new
    // id.
    emit entryIdChanged(static_cast<int>(entryId));
}

void Sensor::setAvailableInternal(bool available, ChangeType type)
{
    // Created first and so destroyed last, after the watchers. With an available group,
    // setAvailable(true) changes only the flag: the watchers stay silent and this announces
    // availableChanged(true) once.
    const auto announcer = announceFlagChange(this, AvailableChanged, &Sensor::available, &Sensor::availableChanged);
    const auto availableWatcher = watchPropertyChanges(this, &Sensor::available, &Sensor::availableChanged);
    // blocking() depends on availability, so it can change here without its own flag being
    // touched.
    const auto blockingWatcher = watchPropertyChanges(this, &Sensor::blocking, &Sensor::blockingChanged);
    updateChanges(AvailableChanged, type);
    m_available = available;
}

void Sensor::setLabelInternal(const QString &label, ChangeType type)
{
    const auto watcher = watchPropertyChanges(this, &Sensor::label, &Sensor::labelChanged);
    updateChanges(LabelChanged, type);
    m_label = label;
}

void Sensor::setLongLabelInternal(const QString &longLabel, ChangeType type)
{
    const auto watcher = watchPropertyChanges(this, &Sensor::longLabel, &Sensor::longLabelChanged);
    updateChanges(LongLabelChanged, type);
    m_longLabel = longLabel;
}

void Sensor::setUnitInternal(const QString &unit, ChangeType type)
{
    const auto watcher = watchPropertyChanges(this, &Sensor::unit, &Sensor::unitChanged);
    updateChanges(UnitChanged, type);
    m_unit = unit;
}

void Sensor::setValueInternal(const QVariant &value, ChangeType type)
{
    // Must stay the first local: a watcher created before it would emit after it. The signals come
    // in the order status, blocking, text, value, and then the announcement of a flag that changed
    // alone.
    const auto announcer = announceFlagChange(this, ValueChanged, &Sensor::value, &Sensor::valueChanged);
    const auto valueWatcher = watchPropertyChanges(this, &Sensor::value, &Sensor::valueChanged);
    const auto textWatcher = watchPropertyChanges(this, &Sensor::valueText, &Sensor::valueTextChanged);
    const auto blockingWatcher = watchPropertyChanges(this, &Sensor::blocking, &Sensor::blockingChanged);
    const auto statusWatcher = watchPropertyChanges(this, &Sensor::status, &Sensor::statusChanged);
    updateChanges(ValueChanged, type);
    m_value = value;
}

void Sensor::setValueTextInternal(const QString &valueText, ChangeType type)
{
    const auto announcer = announceFlagChange(this, ValueTextChanged, &Sensor::valueText, &Sensor::valueTextChanged);
    const auto watcher = watchPropertyChanges(this, &Sensor::valueText, &Sensor::valueTextChanged);
    updateChanges(ValueTextChanged, type);
    m_valueText = valueText;
}

void Sensor::setStatusInternal(Status::Value status, ChangeType type)
{
    const auto watcher = watchPropertyChanges(this, &Sensor::status, &Sensor::statusChanged);
    updateChanges(StatusChanged, type);
    m_status = status;
}

void Sensor::setBlockingInternal(bool blocking, ChangeType type)
{
    const auto watcher = watchPropertyChanges(this, &Sensor::blocking, &Sensor::blockingChanged);
    updateChanges(BlockingChanged, type);
    m_blocking = blocking;
}

// The true is stored but not read while the flag is clear; available() asks the group again.
void Sensor::resetAvailable()
{
    setAvailableInternal(true, Reset);
}

// Clears flag and text before the signal, so a listener finds the derived label and an Implicit
// change type. The signal is sent even when the text stays the same, as in the resets of long
// label, unit and value text.
void Sensor::resetLabel()
{
    m_changes &= ~Changes{LabelChanged};
    m_label.clear();
    emit labelChanged(label());
}

void Sensor::resetLongLabel()
{
    m_changes &= ~Changes{LongLabelChanged};
    m_longLabel.clear();
    emit longLabelChanged(longLabel());
}

void Sensor::resetUnit()
{
    m_changes &= ~Changes{UnitChanged};
    m_unit.clear();
    emit unitChanged(unit());
}

// After this the entry answers again; without an entry id the value is an invalid variant, as the
// stored one is replaced too.
void Sensor::resetValue()
{
    setValueInternal({}, Reset);
}

void Sensor::resetValueText()
{
    m_changes &= ~Changes{ValueTextChanged};
    m_valueText.clear();
    emit valueTextChanged(valueText());
}

void Sensor::resetStatus()
{
    setStatusInternal(Status::Unknown, Reset);
}

void Sensor::resetBlocking()
{
    setBlockingInternal(false, Reset);
}

// An empty role list means every role, so all derived properties are announced; this also happens
// for a sensor without an entry id.
void Sensor::notifyModelReset()
{
    emitNotifications({});
}

void Sensor::notifyRowsChanged(const QModelIndex &parent, int first, int last)
{
    emitNotificationsForRows(parent, first, last, {});
}

void Sensor::notifyDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight, const QVector<int> &roles)
{
    emitNotificationsForRows(topLeft.parent(), topLeft.row(), bottomRight.row(), roles);
}

// Filters model changes down to the sensor's own entry. A sensor without an id has nothing in the
// model to follow.
void Sensor::emitNotificationsForRows(const QModelIndex &parent, int first, int last, const QVector<int> &roles)
{
    if (m_entryId <= 0)
        return;
    const auto model = dataModel();
    if (!model)
        return;
    for (auto row = first; row <= last; ++row) {
        // Data that is no number converts to 0, which cannot match because the id is above 0 here.
        const auto id = model->index(row, 0, parent).data(RawDataModel::EntryIdRole).toUInt();
        if (id == m_entryId) {
            // One round of signals is enough for a range, so the search stops at the first
            // matching row.
            emitNotifications(roles);
            return;
        }
    }
}

// Announces the derived properties that the changed roles can affect; an empty list stands for all
// roles, as in Qt's dataChanged(). Properties with their flag set are left out, since the model
// does not alter them.
void Sensor::emitNotifications(const QVector<int> &roles)
{
    const auto all = roles.isEmpty();
    if (all || roles.contains(RawDataModel::DescriptionRole)) {
        if (!m_changes.testFlag(LabelChanged))
            emit labelChanged(label());
        if (!m_changes.testFlag(LongLabelChanged))
            emit longLabelChanged(longLabel());
    }
    if ((all || roles.contains(RawDataModel::UnitRole)) && !m_changes.testFlag(UnitChanged))
        emit unitChanged(unit());
    if (all || roles.contains(RawDataModel::ValueRole)) {
        // The raw entry cannot be overridden, so it is announced whatever flags are set.
        emit entryChanged(entry());
        if (!m_changes.testFlag(StatusChanged))
            emit statusChanged(status());
        if (!m_changes.testFlag(ValueChanged))
            emit valueChanged(value());
        if (!m_changes.testFlag(ValueTextChanged))
            emit valueTextChanged(valueText());
        // A blocking state that follows the value changes with it; conditions and
        // functions listen for it.
        if (!m_changes.testFlag(BlockingChanged))
            emit blockingChanged(blocking());
    }
}

// Announces what may contain translated words or numbers in the locale's form; texts set
// explicitly stay as the writer gave them.
void Sensor::onLanguageChanged()
{
    if (!m_changes.testFlag(LabelChanged))
        emit labelChanged(label());
    if (!m_changes.testFlag(LongLabelChanged))
        emit longLabelChanged(longLabel());
    if (!m_changes.testFlag(ValueTextChanged))
        emit valueTextChanged(valueText());
    if (!m_changes.testFlag(BlockingChanged))
        emit blockingChanged(blocking());
}

void Sensor::onGroupAvailableChanged()
{
    // With an explicit availability the group has no say, so nothing changed for this sensor.
    if (m_changes.testFlag(AvailableChanged) || !sensorGroup())
        return;
    emit availableChanged(available());
    // Sent even when blocking was set explicitly, because blocking() returns false for an
    // unavailable sensor before it looks at that flag.
    emit blockingChanged(blocking());
}

} // namespace OrvoControl
