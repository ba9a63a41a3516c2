#include "rawdatamodel.h"
#include "rawdatamodel_p.h"

#include "canstateentry.h"
#include "connecteddevicesentry.h"
#include "customentry.h"
#include "modelhelper.h"
#include "motorbridgeentry.h"
#include "profilingentry.h"
#include "protocol.h"
#include "sensorentry.h"
#include "softassert.h"

#include <QElapsedTimer>
#include <QStringList>

#include <algorithm>
#include <iterator>

namespace OrvoControl {

using Protocol::EntryId;
using Protocol::MessageId;

namespace {

Q_LOGGING_CATEGORY(lcRawDataCategory, "valkorn.models.rawData")

constexpr int InitialCapacity = 256;

template<auto Value>
QVariant constant()
{
    return QVariant::fromValue(Value);
}

// Apart, since clang before version 18 takes no floating-point template argument.
QVariant zeroVolts()
{
    return 0.0;
}

QVariant nullText()
{
    return QVariant{QString{}};
}

QVariant noDevices()
{
    return QVariant::fromValue(Protocol::ConnectedDevicesEntry{});
}

QVariant idleCanController()
{
    return QVariant::fromValue(Protocol::CANStateEntry{});
}

QVariant emptyTextList()
{
    return QVariant{QStringList{}};
}

QVariant unknown()
{
    return {};
}

QVariant unconfiguredSensor()
{
    return QVariant::fromValue(Protocol::SensorEntry{});
}

QVariant unconfiguredMotorBridgeConfig()
{
    return QVariant::fromValue(Protocol::MotorBridgeConfig{});
}

QVariant unconfiguredMotorBridge()
{
    return QVariant::fromValue(Protocol::MotorBridgeEntry{Protocol::MotorBridgeConfig{}, Protocol::MotorBridgeEntry::Disabled, 0});
}

struct InitialRange
{
    EntryId::Value first;
    EntryId::Value last;
    QVariant (*value)();
    const char *unit;
};

// The readings that exist before the first answer, with neutral values; single entries
// first, then the numbered families.
constexpr InitialRange InitialEntries[] = {
    {EntryId::VersionInfoLTP, EntryId::VersionInfoLTP, &nullText, nullptr},
    {EntryId::VersionInfoZP, EntryId::VersionInfoZP, &nullText, nullptr},
    {EntryId::StateConnectedDevices, EntryId::StateConnectedDevices, &noDevices, nullptr},
    {EntryId::StateMeanVoltageKl15LTP, EntryId::StateMeanVoltageKl30ZP, &zeroVolts, "V"},
    {EntryId::StateTruckType, EntryId::StateTruckType, &constant<0>, nullptr},
    {EntryId::StateFlashMemoryFailing, EntryId::StateFlashMemoryFailing, &constant<false>, nullptr},
    {EntryId::CANStateErrorLTP1, EntryId::CANStateErrorZP2, &idleCanController, nullptr},
    {EntryId::DetectedTruckTypes, EntryId::DetectedTruckTypes, &emptyTextList, nullptr},
    {EntryId::TruckPowerTakeOff, EntryId::TruckParkingBrake, &constant<false>, nullptr},
    {EntryId::TruckGear, EntryId::TruckGear, &constant<0>, nullptr},
    {EntryId::OperatingMinutes, EntryId::OperatingTimeEngineRunning, &constant<0u>, nullptr},
    {EntryId::RemoteControlProtocolVersion, EntryId::RemoteControlButtonMask, &constant<0>, nullptr},
    {EntryId::RemoteControlProtocolVersionExtended, EntryId::RemoteControlPtoActive, &constant<false>, nullptr},
    {EntryId::RemoteControlSequenceControlStateColor, EntryId::RemoteControlErrorCode, &constant<0>, nullptr},
    {EntryId::RemoteControlWorkingLight, EntryId::RemoteControlMultiFlag8, &constant<false>, nullptr},
    {EntryId::SignalStrength, EntryId::SignalStrength, &constant<-1>, nullptr},
    {EntryId::HSOutFirst, EntryId::HSOutLast, &constant<false>, nullptr},
    {EntryId::SensorConfigFirst, EntryId::SensorConfigLast, &constant<Protocol::SensorEntry::NotInitialized>, nullptr},
    {EntryId::SensorValueFirst, EntryId::SensorValueLast, &unknown, nullptr},
    {EntryId::SensorFirst, EntryId::SensorLast, &unconfiguredSensor, nullptr},
    {EntryId::MotorBridgeConfigFirst, EntryId::MotorBridgeConfigLast, &unconfiguredMotorBridgeConfig, nullptr},
    {EntryId::MotorBridgeStatusFirst, EntryId::MotorBridgeStatusLast, &constant<false>, nullptr},
    {EntryId::MotorBridgeCurrentFirst, EntryId::MotorBridgeCurrentLast, &constant<0>, nullptr},
    {EntryId::MotorBridgeFirst, EntryId::MotorBridgeLast, &unconfiguredMotorBridge, nullptr},
};

bool lessById(const RawDataEntry &entry, EntryId::Value entryId)
{
    return entry.entryId() < entryId;
}

EntryId::Value shifted(EntryId::Value base, quint32 from, quint32 first)
{
    return static_cast<EntryId::Value>(base + (from - first));
}

} // namespace

const QLoggingCategory &lcRawData()
{
    return lcRawDataCategory();
}

RawDataModel::RawDataModel(QObject *parent)
    : QAbstractListModel{parent}
{
    Protocol::registerValueTypes();
    reset();
}

int RawDataModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_data.size());
}

QVariant RawDataModel::data(const QModelIndex &index, int role) const
{
    if (!hasIndex(index.row(), index.column(), index.parent()))
        return {};

    const auto &entry = m_data.at(static_cast<std::size_t>(index.row()));
    switch (role) {
    case EntryIdRole:
        return entry.id();
    case ValueRole:
        return entry.variant();
    case UnitRole:
        return entry.unit();
    case DescriptionRole:
        return EntryId::description(entry.entryId());
    default:
        return {};
    }
}

QHash<int, QByteArray> RawDataModel::roleNames() const
{
    return ValkornMobile::ModelHelper::roleNamesFromEnum<Roles>({});
}

RawDataModel *RawDataModel::updateEntries(const QVector<RawDataEntry> &entries)
{
    for (const auto &entry : entries)
        updateEntry(entry);
    return this;
}

RawDataModel *RawDataModel::updateEntry(const RawDataEntry &entry)
{
    if (!EntryId::validate(entry.entryId(), entry.variant())) {
        qCWarning(lcRawData) << "Rejecting invalid data entry:" << entry;
        return this;
    }
    if (!store(entry))
        return this;

    emit entryChanged(entry);
    updateStructuredEntries(entry);
    return this;
}

// Inserts or changes the entry; false when the stored one already equals it.
bool RawDataModel::store(const RawDataEntry &entry)
{
    const auto row = insertionRow(entry.entryId());
    const auto it = m_data.begin() + row;
    if (it == m_data.end() || it->entryId() != entry.entryId()) {
        beginInsertRows({}, row, row);
        m_data.insert(it, entry);
        endInsertRows();
        return true;
    }

    QVector<int> roles;
    if (it->variant() != entry.variant())
        roles.append(ValueRole);
    if (it->unit() != entry.unit())
        roles.append(UnitRole);

    if (roles.isEmpty()) {
        SOFT_ASSERT_COMPARE(lcRawData(), *it, ==, entry);
        return false;
    }

    it->update(entry.variant(), entry.unit());
    const auto changed = index(row, 0);
    emit dataChanged(changed, changed, roles);
    return true;
}

void RawDataModel::updateStructuredEntries(const RawDataEntry &source)
{
    using Protocol::MotorBridgeConfig;
    using Protocol::MotorBridgeEntry;
    using Protocol::SensorEntry;

    const auto id = source.entryId();
    if (id >= EntryId::SensorConfigFirst && id <= EntryId::SensorConfigLast) {
        merge<SensorEntry>(shifted(EntryId::SensorFirst, id, EntryId::SensorConfigFirst), source,
                           [](const SensorEntry &sensor, const QVariant &value) {
                               return SensorEntry{static_cast<SensorEntry::Config>(value.toInt()), sensor.value()};
                           });
    } else if (id >= EntryId::SensorValueFirst && id <= EntryId::SensorValueLast) {
        merge<SensorEntry>(shifted(EntryId::SensorFirst, id, EntryId::SensorValueFirst), source,
                           [](const SensorEntry &sensor, const QVariant &value) {
                               return SensorEntry{sensor.config(), value};
                           });
    } else if (id >= EntryId::MotorBridgeConfigFirst && id <= EntryId::MotorBridgeConfigLast) {
        merge<MotorBridgeEntry>(shifted(EntryId::MotorBridgeFirst, id, EntryId::MotorBridgeConfigFirst), source,
                                [](const MotorBridgeEntry &bridge, const QVariant &value) {
                                    return MotorBridgeEntry{value.value<MotorBridgeConfig>(), bridge.powerStatus(),
                                                            bridge.current()};
                                });
    } else if (id >= EntryId::MotorBridgeStatusFirst && id <= EntryId::MotorBridgeStatusLast) {
        merge<MotorBridgeEntry>(shifted(EntryId::MotorBridgeFirst, id, EntryId::MotorBridgeStatusFirst), source,
                                [](const MotorBridgeEntry &bridge, const QVariant &value) {
                                    return MotorBridgeEntry{bridge.config(),
                                                            static_cast<MotorBridgeEntry::PowerStatus>(value.toInt()),
                                                            bridge.current()};
                                });
    } else if (id >= EntryId::MotorBridgeCurrentFirst && id <= EntryId::MotorBridgeCurrentLast) {
        const auto setCurrent = [](const MotorBridgeEntry &bridge, const QVariant &value) {
            return MotorBridgeEntry{bridge.config(), bridge.powerStatus(), value.toInt()};
        };
        // The first seven currents are each shared by a pair of bridges.
        const auto number = id - EntryId::MotorBridgeCurrentFirst;
        if (id < EntryId::MotorBridgeCurrent15) {
            merge<MotorBridgeEntry>(shifted(EntryId::MotorBridgeFirst, 2 * number, 0), source, setCurrent);
            merge<MotorBridgeEntry>(shifted(EntryId::MotorBridgeFirst, 2 * number + 1, 0), source, setCurrent);
        } else {
            merge<MotorBridgeEntry>(shifted(EntryId::MotorBridgeFirst, id, EntryId::MotorBridgeCurrent15 - 14), source,
                                    setCurrent);
        }
    }
}

// Replaces one part of a structured entry. Every change of a part signals its target,
// also when the merged value stays the same.
template<class Structured, class Apply>
void RawDataModel::merge(EntryId::Value targetId, const RawDataEntry &source, Apply apply)
{
    auto row = rowOf(targetId);
    const auto present = row >= 0;
    Structured structured;
    if (present) {
        structured = m_data[static_cast<std::size_t>(row)].value<Structured>();
    } else {
        row = insertionRow(targetId);
        beginInsertRows({}, row, row);
        m_data.insert(m_data.begin() + row, RawDataEntry{targetId, QVariant{}, QString{}});
    }

    auto &target = m_data[static_cast<std::size_t>(row)];
    target.update(QVariant::fromValue(apply(structured, source.variant())), source.unit());
    const auto merged = target;
    emit entryChanged(merged);

    if (!present) {
        endInsertRows();
        return;
    }
    // A slot of entryChanged may have inserted rows above the target.
    const auto changed = index(rowOf(targetId), 0);
    emit dataChanged(changed, changed);
}

qint64 RawDataModel::profilingTime()
{
    // The reference of the monotonic clock lies far in the past, so its readings are not 0.
    QElapsedTimer timer;
    timer.start();
    return timer.msecsSinceReference();
}

void RawDataModel::updateProfilingData(MessageId::Value type, MessageId::Value detail, qint64 startTime)
{
    if (SOFT_ASSERT_COMPARE(lcRawData(), startTime, !=, 0)) {
        qCWarning(lcRawData) << "Failed profiling type and detail:" << type << detail;
        return;
    }

    const auto entryId = static_cast<EntryId::Value>(static_cast<quint32>(detail) + (static_cast<quint32>(type) << 8));
    auto profiling = entry(entryId).value<Protocol::ProfilingEntry>();
    profiling.update(profilingTime() - startTime);
    updateEntry({entryId, profiling, QStringLiteral("ms")});
}

void RawDataModel::resetProfilingData(MessageId::Value type, MessageId::Value detail)
{
    const auto entryId = static_cast<EntryId::Value>(static_cast<quint32>(detail) + (static_cast<quint32>(type) << 8));
    updateEntry({entryId, Protocol::ProfilingEntry{}, QStringLiteral("ms")});
}

void RawDataModel::reset()
{
    beginResetModel();

    Entries initial;
    initial.reserve(InitialCapacity);
    for (const auto &range : InitialEntries) {
        const auto unit = range.unit ? QString::fromLatin1(range.unit) : QString{};
        for (auto id = static_cast<quint32>(range.first); id <= range.last; ++id)
            initial.emplace_back(static_cast<EntryId::Value>(id), range.value(), unit);
    }
    if (initial.size() > InitialCapacity) {
        qCWarning(lcRawData) << "Didn't preallocate enough initial raw data entries; expected size: " << InitialCapacity
                             << ", actual required size: " << initial.size();
    }
    std::sort(initial.begin(), initial.end(),
              [](const RawDataEntry &lhs, const RawDataEntry &rhs) { return lhs.entryId() < rhs.entryId(); });
    m_data = std::move(initial);

    endResetModel();
}

void RawDataModel::clear()
{
    beginResetModel();
    m_data.clear();
    endResetModel();
}

RawDataModel::Entries::const_iterator RawDataModel::lowerBound(EntryId::Value entryId) const
{
    return std::lower_bound(m_data.cbegin(), m_data.cend(), entryId, lessById);
}

int RawDataModel::insertionRow(EntryId::Value entryId) const
{
    return static_cast<int>(lowerBound(entryId) - m_data.cbegin());
}

int RawDataModel::rowOf(EntryId::Value entryId) const
{
    const auto it = lowerBound(entryId);
    if (it == m_data.cend() || it->entryId() != entryId)
        return -1;
    return static_cast<int>(it - m_data.cbegin());
}

QModelIndex RawDataModel::indexOf(EntryId::Value entryId) const
{
    const auto row = rowOf(entryId);
    return row < 0 ? QModelIndex{} : index(row, 0);
}

RawDataEntry RawDataModel::entry(EntryId::Value entryId) const
{
    const auto row = rowOf(entryId);
    return row < 0 ? RawDataEntry{} : m_data[static_cast<std::size_t>(row)];
}

RawDataEntry RawDataModel::entry(int entryId) const
{
    return entry(static_cast<EntryId::Value>(entryId));
}

QString RawDataModel::textValue(EntryId::Value entryId) const
{
    const auto value = entry(entryId).variant();
    if (!value.canConvert<Protocol::CustomEntry>())
        return {};
    return value.value<Protocol::CustomEntry>().toString();
}

QString RawDataModel::textValue(int entryId) const
{
    return textValue(static_cast<EntryId::Value>(entryId));
}

int RawDataModel::firmwareRevision() const
{
    return entry(EntryId::VersionInfoSvnRevision).variant().toInt();
}

} // namespace OrvoControl
