#include "demodtsentry.h"

#include "canstateentry.h"
#include "connecteddevicesentry.h"
#include "customentry.h"
#include "protocol.h"
#include "sensorentry.h"

#include "modelhelper.h"

namespace OrvoControl::Demo {

using Protocol::CustomEntry;
using Protocol::SensorEntry;
using ValkornMobile::ModelHelper::watchPropertyChanges;

namespace {

template<class T>
QVariant typed(const T &value)
{
    // For variants of the type to compare by value.
    Protocol::registerValueTypes();
    return QVariant::fromValue(value);
}

} // namespace

DtsEntry::DtsEntry(QObject *parent)
    : DemoValue{parent}
{}

void DtsEntry::setEntryId(Protocol::EntryId::Value entryId)
{
    if (entryId == m_entry.entryId())
        return;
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

std::function<bool(const DtsEntry *)> sameId(Protocol::EntryId::Value entryId)
{
    return [entryId](const DtsEntry *entry) { return entry->entryId() == entryId; };
}

} // namespace OrvoControl::Demo
