// The short keys that sensors are shown and sorted by, and the attached sensor through
// which QML components that hide a sensor property keep the sensor's own reachable.
#include "sensor.h"

#include "powerportentry.h"
#include "vehiclemodel.h"

#include <QVariant>

namespace OrvoControl {

namespace {

using Protocol::EntryId;

// Readings whose key follows their place in a range of entries rather than their message.
struct KeyRange
{
    quint32 first;
    quint32 last;
    char letter;
    const char *fixedKey; // the key of a range of one entry, else null
    bool powerPort;       // the side in use goes into the key
};

constexpr KeyRange KeyRanges[] = {
    {EntryId::MotorBridgeStatus1, EntryId::MotorBridgeStatus1 + 27, 'M', nullptr, false},
    {EntryId::MotorBridgeCurrent1And2, EntryId::MotorBridgeCurrent1And2 + 20, 'M', nullptr, false},
    {EntryId::Sensor1, EntryId::Sensor26, 'S', nullptr, false},
    {EntryId::MotorBridge1, EntryId::MotorBridge1 + 27, 'M', nullptr, false},
    {EntryId::PowerPortSensors, EntryId::PowerPortSensors, 0, "MS", true},
    {EntryId::PowerPort1, EntryId::PowerPort1 + 28, 'M', nullptr, true},
    {EntryId::PowerPortEmergency, EntryId::PowerPortEmergency, 0, "ME", true},
    {EntryId::DigitalOutput1, EntryId::DigitalOutput1 + 11, 'O', nullptr, false},
    {EntryId::DigitalInputOutput1, EntryId::DigitalInputOutput1 + 5, 'F', nullptr, false},
    {EntryId::ZntValidationFirst, EntryId::ZntValidationLast, 'V', nullptr, false},
};

static_assert(EntryId::Sensor26 - EntryId::Sensor1 == 25);
static_assert(EntryId::PowerPortEmergency == EntryId::PowerPort1 + 29);
static_assert(EntryId::DigitalInputOutput1 == EntryId::DigitalOutput1 + 12);

struct MessageKey
{
    quint32 message;
    char letter;
};

constexpr MessageKey MessageKeys[] = {
    {Protocol::MessageId::GeneralState, 'G'},
    {Protocol::MessageId::CANState, 'C'},
    {Protocol::MessageId::GetSensorConfiguration, 'S'},
    {Protocol::MessageId::GetSensorValues, 'S'},
    {Protocol::MessageId::GetMotorbridgeConfiguration, 'M'},
    {Protocol::MessageId::GetHSOutValues, 'O'},
    {Protocol::MessageId::GetStateSummary, 'G'},
};

// The configuration messages: every entry of one message shares the message's key.
struct MessageRange
{
    quint32 first;
    quint32 last;
};

constexpr MessageRange ConfigurationMessages[] = {
    {0x501, 0x542},
    {0x550, 0x550},
    {0x601, 0x62E},
    {0x631, 0x640},
    {0x900, 0x900},
};

QString powerPortKey(const QString &key, const QVariant &usage)
{
    switch (usage.isValid() ? usage.toInt() : 0) {
    case Protocol::PowerPortUsage::HighSide:
        return key.left(1) + QLatin1Char('H') + key.mid(1);
    case Protocol::PowerPortUsage::LowSide:
        return key.left(1) + QLatin1Char('L') + key.mid(1);
    default:
        return key;
    }
}

QString messageKey(quint32 entryId)
{
    const auto message = entryId >> 8;
    const auto offset = static_cast<int>(entryId & 0xFF);
    for (const auto &key : MessageKeys) {
        if (key.message == message)
            return keyForMessageId(QLatin1Char(key.letter), offset);
    }
    for (const auto &range : ConfigurationMessages) {
        if (message >= range.first && message <= range.last)
            return QStringLiteral("P%1").arg(message - 0x500, 0, 16);
    }
    return {};
}

// Copies one of the bound properties: the flag travels with the value, so an explicit
// value on either side becomes explicit on the other.
template<class Getter, class Setter>
void copyProperty(Sensor *source, Sensor *target, Sensor::Change flag, Getter getter, Setter setter)
{
    auto type = Sensor::Implicit;
    if (source->changeType(flag) == Sensor::Explicit)
        type = Sensor::Explicit;
    else if (target->changeType(flag) == Sensor::Explicit)
        type = Sensor::Reset;
    (target->*setter)((source->*getter)(), type);
}

// Both ways; the copies end because setters notify only on a change.
template<class Getter, class Setter, class Signal>
void bindProperty(Sensor *sensor, Sensor *shadow, Sensor::Change flag, Getter getter, Setter setter, Signal notify)
{
    QObject::connect(sensor, notify, shadow, [=] { copyProperty(sensor, shadow, flag, getter, setter); });
    QObject::connect(shadow, notify, sensor, [=] { copyProperty(shadow, sensor, flag, getter, setter); });
    copyProperty(sensor, shadow, flag, getter, setter);
}

} // namespace

QString Sensor::defaultKey() const
{
    const auto id = static_cast<quint32>(m_entryId);
    for (const auto &range : KeyRanges) {
        if (id < range.first || id > range.last)
            continue;
        const auto key = range.fixedKey ? QString::fromLatin1(range.fixedKey)
                                        : keyForMessageId(QLatin1Char(range.letter), static_cast<int>(id - range.first));
        return range.powerPort ? powerPortKey(key, property("powerPortUsage")) : key;
    }

    if (const auto key = messageKey(id); !key.isEmpty())
        return key;
    if (id > 0)
        return QStringLiteral("X%1").arg(id, 0, 16);
    if (m_index >= 0)
        return QString::number(m_index + 1);
    return {};
}

Sensor *Sensor::qmlAttachedProperties(QObject *object)
{
    const auto sensor = qobject_cast<Sensor *>(object);
    if (!sensor)
        return nullptr;

    const auto shadow = new Sensor{sensor};
    const auto updateName = [sensor, shadow] {
        shadow->setObjectName(QStringLiteral("__qmlShadow_") + objectIdWithFallback(sensor, QStringLiteral("sensor")));
    };
    updateName();
    connect(sensor, &QObject::objectNameChanged, shadow, updateName);

    bindProperty(sensor, shadow, EntryIdChanged, &Sensor::entryId, &Sensor::setEntryIdInternal, &Sensor::entryIdChanged);
    bindProperty(sensor, shadow, AvailableChanged, &Sensor::available, &Sensor::setAvailableInternal,
                 &Sensor::availableChanged);
    bindProperty(sensor, shadow, ValueChanged, &Sensor::value, &Sensor::setValueInternal, &Sensor::valueChanged);
    bindProperty(sensor, shadow, ValueTextChanged, &Sensor::valueText, &Sensor::setValueTextInternal,
                 &Sensor::valueTextChanged);
    return shadow;
}

} // namespace OrvoControl
