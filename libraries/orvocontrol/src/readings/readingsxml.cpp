/*
 * Turns a reading into the text of an XML report: an element name or parameter identifier from the
 * entry identifier, and element content from the value held in a QVariant. writeValue() looks for
 * a writer by the value's meta-type, then tries the key of an enumeration, then the plain string
 * conversion, and stops at the first that applies. The writers append only child elements or
 * characters, so the caller has to open the enclosing element first and close it afterwards. The
 * only lasting state is the table of writers, filled on first use.
 */
#include "readingsxml_p.h"
#include "rawdatamodel_p.h"

#include "canstateentry.h"
#include "connecteddevicesentry.h"
#include "digitalinputoutputentry.h"
#include "metaenum.h"
#include "motorbridgeentry.h"
#include "powerportentry.h"
#include "profilingentry.h"
#include "sensorentry.h"

#include <QBluetoothAddress>
#include <QHash>
#include <QMetaEnum>
#include <QStringList>
#include <QXmlStreamWriter>

namespace OrvoControl {

using Protocol::EntryId;

namespace {

using ValueWriter = void (*)(QXmlStreamWriter *writer, const QVariant &value);

QString number(double value)
{
    // Six significant digits, not six decimals: 0.5 gives "0.5" and 1234567 gives "1.23457e+06".
    return QString::number(value, 'g', 6);
}

QString boolean(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

// E must be registered with Q_ENUM or Q_FLAG for fromType() to compile. A value without an
// enumerator has no key, which gives a null string and so an empty element rather than a number.
template<class E>
QString key(E value)
{
    return QString::fromLatin1(QMetaEnum::fromType<E>().valueToKey(static_cast<int>(value)));
}

void writeValues(QXmlStreamWriter *writer, const QStringList &texts)
{
    // An empty list writes no element at all, yet writeValue() still reports success for it.
    for (const auto &text : texts)
        writer->writeTextElement(QStringLiteral("value"), text);
}

void writeTextList(QXmlStreamWriter *writer, const QVariant &value)
{
    writeValues(writer, value.toStringList());
}

void writeNumberList(QXmlStreamWriter *writer, const QVariant &value)
{
    QStringList texts;
    for (const auto number : value.value<QVector<uint>>())
        texts.append(QString::number(number));
    writeValues(writer, texts);
}

void writeCanState(QXmlStreamWriter *writer, const QVariant &value)
{
    const auto state = value.value<Protocol::CANStateEntry>();
    writer->writeTextElement(QStringLiteral("module"), QString::number(state.moduleId()));
    writer->writeTextElement(QStringLiteral("error"), QString::number(state.error()));
    writer->writeTextElement(QStringLiteral("rxErrors"), QString::number(state.receiveErrorCount()));
    writer->writeTextElement(QStringLiteral("txErrors"), QString::number(state.transmitErrorCount()));
}

void writeSensor(QXmlStreamWriter *writer, const QVariant &value)
{
    const auto sensor = value.value<Protocol::SensorEntry>();
    writer->writeTextElement(QStringLiteral("config"), key(sensor.config()));
    const auto reading = sensor.value();
    // A sensor without a valid reading gets the word "invalid", so that it can be told from a
    // reading whose text is empty.
    writer->writeTextElement(QStringLiteral("value"), reading.isValid() ? reading.toString() : QStringLiteral("invalid"));
}

void writeMotorBridgeConfig(QXmlStreamWriter *writer, const QVariant &value)
{
    // A configuration on its own goes under "value"; inside a merged motor bridge the same number
    // goes under "config".
    writer->writeTextElement(QStringLiteral("value"), QString::number(value.value<Protocol::MotorBridgeConfig>().value()));
}

void writeMotorBridge(QXmlStreamWriter *writer, const QVariant &value)
{
    const auto bridge = value.value<Protocol::MotorBridgeEntry>();
    writer->writeTextElement(QStringLiteral("config"), QString::number(bridge.config().value()));
    writer->writeTextElement(QStringLiteral("status"), key(bridge.powerStatus()));
    writer->writeTextElement(QStringLiteral("current"), QString::number(bridge.current()));
}

void writePowerPort(QXmlStreamWriter *writer, const QVariant &value)
{
    const auto port = value.value<Protocol::PowerPortEntry>();
    writer->writeTextElement(QStringLiteral("current"), number(port.current()));
    writer->writeTextElement(QStringLiteral("powerCycle"), number(port.powerCycle()));
    writer->writeTextElement(QStringLiteral("lowSideEnabled"), boolean(port.lowSideEnabled()));
    writer->writeTextElement(QStringLiteral("highSideEnabled"), boolean(port.highSideEnabled()));
}

void writeDigitalInputOutput(QXmlStreamWriter *writer, const QVariant &value)
{
    const auto port = value.value<Protocol::DigitalInputOutputEntry>();
    writer->writeTextElement(QStringLiteral("status"), key(port.status()));
    writer->writeTextElement(QStringLiteral("voltage"), number(port.voltage()));
}

void writeConnectedDevices(QXmlStreamWriter *writer, const QVariant &value)
{
    const auto devices = value.value<Protocol::ConnectedDevicesEntry>().deviceIds();
    // The flags share one element with '|' between their names, unlike the lists above, which
    // repeat the element for each item.
    writer->writeTextElement(QStringLiteral("deviceIds"), ValkornMobile::flagsToStrings(devices).join(QLatin1Char('|')));
}

void writeProfiling(QXmlStreamWriter *writer, const QVariant &value)
{
    const auto profiling = value.value<Protocol::ProfilingEntry>();
    // The cast settles which integer overload of QString::number is used, whatever integer type
    // last() has.
    writer->writeTextElement(QStringLiteral("last"), QString::number(static_cast<qint64>(profiling.last())));
    writer->writeTextElement(QStringLiteral("average"), number(profiling.meanDuration()));
}

void writeBluetoothAddress(QXmlStreamWriter *writer, const QVariant &value)
{
    // The address is the direct text of the entry's element, with no child element around it.
    writer->writeCharacters(value.value<QBluetoothAddress>().toString());
}

const QHash<int, ValueWriter> &valueWriters()
{
    // Meta-type identifiers are known only at run time, so the table is a local static filled on
    // the first call. A type missing here yields a null pointer from QHash::value(), which sends
    // writeValue() on to its next attempt; a new structured type therefore needs a writer and a
    // row here.
    static const QHash<int, ValueWriter> writers{
        {qMetaTypeId<QStringList>(), &writeTextList},
        {qMetaTypeId<QVector<uint>>(), &writeNumberList},
        {qMetaTypeId<Protocol::CANStateEntry>(), &writeCanState},
        {qMetaTypeId<Protocol::SensorEntry>(), &writeSensor},
        {qMetaTypeId<Protocol::MotorBridgeConfig>(), &writeMotorBridgeConfig},
        {qMetaTypeId<Protocol::MotorBridgeEntry>(), &writeMotorBridge},
        {qMetaTypeId<Protocol::PowerPortEntry>(), &writePowerPort},
        {qMetaTypeId<Protocol::DigitalInputOutputEntry>(), &writeDigitalInputOutput},
        {qMetaTypeId<Protocol::ConnectedDevicesEntry>(), &writeConnectedDevices},
        {qMetaTypeId<Protocol::ProfilingEntry>(), &writeProfiling},
        {qMetaTypeId<QBluetoothAddress>(), &writeBluetoothAddress},
    };
    return writers;
}

// A registered enumeration as its key; an unnamed value as an empty text.
std::optional<QString> enumerationText(const QVariant &value)
{
    // Nothing returned means "not an enumeration, try the next conversion", whereas an empty text
    // counts as written. The two must stay distinct for writeValue().
    if (!(QMetaType::typeFlags(value.userType()) & QMetaType::IsEnumeration))
        return {};
    const auto metaEnum = ValkornMobile::metaEnumForTypeId(value.userType());
    if (!metaEnum.isValid())
        return {};
    // The stored enumerations are 32 bits wide, some of them unsigned.
    return QString::fromLatin1(metaEnum.valueToKey(*static_cast<const int *>(value.constData())));
}

// A block of identifiers that share a name prefix; both bounds belong to the block.
struct ProfilingRange
{
    quint32 first;
    quint32 last;
    const char *prefix;
};

constexpr ProfilingRange ProfilingNames[] = {
    {EntryId::ProfilingReadDataFirst, EntryId::ProfilingReadDataLast, "ProfilingReadData"},
    {EntryId::ProfilingWriteDataFirst, EntryId::ProfilingWriteDataLast, "ProfilingWriteData"},
};

} // namespace

QString ReadingsXml::elementName(EntryId::Value entryId)
{
    // An identifier with an enumerator of its own takes that key, even if it lies in one of the
    // profiling ranges.
    if (const auto key = QMetaEnum::fromType<EntryId::Value>().valueToKey(static_cast<int>(entryId)))
        return QString::fromLatin1(key);
    for (const auto &range : ProfilingNames) {
        // The offset within the range is appended in lowercase hexadecimal without padding:
        // ProfilingReadDataFirst + 31 becomes "ProfilingReadData1f", provided it has no key of its
        // own.
        if (entryId >= range.first && entryId <= range.last)
            return QLatin1String(range.prefix) + QString::number(entryId - range.first, 16);
    }
    return {};
}

QString ReadingsXml::dataIdentifier(EntryId::Value entryId)
{
    // Configuration entries are given by their message identifier in decimal, not by the entry
    // identifier. Others keep the entry identifier in hexadecimal, so 255 would read "0xff".
    if (entryId >= EntryId::ConfigFirst && entryId <= EntryId::ConfigLast)
        return QString::number(static_cast<int>(Protocol::toMessageId(entryId)));
    return QLatin1String("0x") + QString::number(entryId, 16);
}

bool ReadingsXml::writeValue(QXmlStreamWriter *writer, const QVariant &value)
{
    // The table has to come before the string conversion: QStringList, for one, also counts as
    // convertible to QString, but would lose its separate items there.
    if (const auto writeContent = valueWriters().value(value.userType())) {
        writeContent(writer, value);
        return true;
    }
    if (const auto text = enumerationText(value)) {
        writer->writeCharacters(*text);
        return true;
    }
    // A valid variant holding a null QString passes this test: it is written as empty text and
    // counts as success.
    if (value.isValid() && value.canConvert<QString>()) {
        writer->writeCharacters(value.toString());
        return true;
    }

    // Reached only when nothing was written. An invalid variant is null too and has no type name
    // worth logging, hence the separate message.
    if (value.isNull())
        qCWarning(lcRawData, "Cannot serialize empty data");
    else
        qCWarning(lcRawData, "Missing serialization for data type: %s", value.typeName());
    return false;
}

} // namespace OrvoControl
