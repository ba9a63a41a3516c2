/*
 * Keeps the control unit's readings in one list sorted by entry id, which serves as a list model,
 * a lookup table and the source of an XML dump. An update is validated, stored, announced through
 * entryChanged and, if it is one part of a sensor or motor bridge, merged into the entry that
 * joins those parts. Lookups and insertions share a binary search, so the order by id must survive
 * every change. Rows follow from that order and shift when an entry is inserted before them, so
 * ids, not row numbers, are what to hold on to.
 */
#include "rawdatamodel.h"
#include "rawdatamodel_p.h"

#include "canstateentry.h"
#include "connecteddevicesentry.h"
#include "customentry.h"
#include "modelhelper.h"
#include "motorbridgeentry.h"
#include "profilingentry.h"
#include "protocol.h"
#include "readingsxml_p.h"
#include "sensorentry.h"
#include "softassert.h"

#include <QElapsedTimer>
#include <QStringList>
#include <QXmlStreamWriter>

#include <algorithm>
#include <iterator>

namespace OrvoControl {

using Protocol::EntryId;
using Protocol::MessageId;

namespace {

// The QtInfoMsg threshold leaves debug messages off by default, so the notes about skipped entries
// appear only once the category is enabled for debug. The category itself is local to this unit;
// lcRawData() hands it out.
Q_LOGGING_CATEGORY(lcRawDataCategory, "valkorn.models.rawData", QtInfoMsg)

constexpr int InitialCapacity = 256;

// Turns a constant into a function that the constexpr table below can point to. The type of the
// argument becomes the type in the variant: constant<0> stores an int, constant<0u> a uint and
// constant<false> a bool, so the suffix in the table matters.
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

// An invalid variant, which isNull() reports as null: the sensor value exists as a row but has no
// reading yet.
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

// The three parts match the neutral values that the table gives to the separate config, status and
// current entries, so parts and whole agree at the start.
QVariant unconfiguredMotorBridge()
{
    return QVariant::fromValue(Protocol::MotorBridgeEntry{Protocol::MotorBridgeConfig{}, Protocol::MotorBridgeEntry::Disabled, 0});
}

// A run of ids from first to last, both included, that start with the same value and unit. The
// value is a function because a QVariant can't be part of a constexpr table; reset() calls it once
// per id. A null unit becomes a null string.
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

// Compares an entry with a bare id, in the argument order std::lower_bound uses, so that a search
// needs no dummy entry.
bool lessById(const RawDataEntry &entry, EntryId::Value entryId)
{
    return entry.entryId() < entryId;
}

// Tells for which protocol generation a group is written; Any stands for both.
enum class Generation {
    Any,
    Orvo2,
    Orvo3,
};

using Mode = RawDataModel::SerializeMode;
using Range = RawDataModel::EntryRange;

// One child element of "dts" and the id ranges that fill it. Only the first rangeCount elements of
// ranges count; the rest of the array is padding and must not be read. Two groups may share a
// name, as "sensors" and "parameters" do, as long as their generations exclude each other, since
// otherwise the element would appear twice.
struct Group
{
    const char *name;
    Generation generation;
    Mode mode;
    Range ranges[6];
    int rangeCount;
};

// The groups of the "dts" element in the order they are written.
constexpr Group Groups[] = {
    {"general", Generation::Any, Mode::RequireAll, {{EntryId::TruckStateFirst, EntryId::TruckStateLast}}, 1},
    {"operationStatus", Generation::Any, Mode::RequireAll, {{EntryId::OperatingFirst, EntryId::OperatingLast}}, 1},
    {"hsouts", Generation::Orvo2, Mode::RequireAll, {{EntryId::HSOutFirst, EntryId::HSOutLast}}, 1},
    {"sensors", Generation::Orvo2, Mode::RequireAll, {{EntryId::SensorFirst, EntryId::SensorLast}}, 1},
    {"motorbridges", Generation::Orvo2, Mode::RequireAll, {{EntryId::MotorBridgeFirst, EntryId::MotorBridgeLast}}, 1},
    {"parameters", Generation::Orvo2, Mode::RequireAll, {{EntryId::ConfigFirst, EntryId::ConfigLast}}, 1},
    {"states", Generation::Orvo3, Mode::RequireAll,
     {{EntryId::StateSummaryApplicationFirst, EntryId::StateSummaryApplicationLast},
      {EntryId::StateSummaryVehicleFirst, EntryId::StateSummaryVehicleLast}}, 2},
    {"gpio", Generation::Orvo3, Mode::RequireAll,
     {{EntryId::DigitalInputOutputFirst, EntryId::DigitalInputOutputLast}, {EntryId::DigitalOutputFirst, EntryId::DigitalOutputLast}}, 2},
    {"sensors", Generation::Orvo3, Mode::RequireAll, {{EntryId::SensorFirst, EntryId::SensorLast}}, 1},
    {"powerports", Generation::Orvo3, Mode::RequireAll, {{EntryId::PowerPortFirst, EntryId::PowerPortLast}}, 1},
    {"parameters", Generation::Orvo3, Mode::RequireAll, {{EntryId::ParameterFirst, EntryId::ParameterLast}}, 1},
    {"safety", Generation::Orvo3, Mode::RequireAll, {{EntryId::SafetyStatusFirst, EntryId::SafetyStatusLast}}, 1},
    {"validation", Generation::Orvo3, Mode::RequireAll, {{EntryId::ZntValidationFirst, EntryId::ZntValidationLast}}, 1},
    {"appdata", Generation::Any, Mode::RequireAll, {{EntryId::ApplicationDataFirst, EntryId::ApplicationDataLast}}, 1},
    {"flashstate", Generation::Any, Mode::RequireAll, {{EntryId::FlashStateFirst, EntryId::FlashStateLast}}, 1},
    {"profiling", Generation::Any, Mode::RequireAll, {{EntryId::ProfilingFirst, EntryId::ProfilingLast}}, 1},
    {"ecuinfo", Generation::Any, Mode::SkipEmpty,
     {{EntryId::VersionInfoFirst, EntryId::VersionInfoLast},
      {EntryId::SafetyMonitorVersionFirst, EntryId::SafetyMonitorVersionLast},
      Range{EntryId::Orvo3IdentifiersSupported},
      Range{EntryId::ControlUnitType},
      Range{EntryId::HardwareSerial},
      Range{EntryId::ParameterizationTimestamp}}, 6},
};

// Units up to this value speak the Orvo2 protocol.
constexpr int LastOrvo2Identifiers = 2;

} // namespace

const QLoggingCategory &lcRawData()
{
    return lcRawDataCategory();
}

RawDataModel::RawDataModel(QObject *parent)
    : QAbstractListModel{parent}
{
    Protocol::registerValueTypes();
    // For queued connections and signal spies on entryChanged.
    qRegisterMetaType<RawDataEntry>();
    // Fills in the neutral values at once, so a view or a lookup finds the initial readings before
    // the control unit has answered.
    reset();
}

int RawDataModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_data.size());
}

QVariant RawDataModel::data(const QModelIndex &index, int role) const
{
    // Rejects a row outside the list, which would otherwise be read past the end by the access
    // below.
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

// Handles the entries one by one, each with its own signals, so a rejected entry does not hold up
// those after it. A slot called for an early entry still sees the old values of the later ones.
// Returns the model itself so that calls can be chained.
RawDataModel *RawDataModel::updateEntries(const QVector<RawDataEntry> &entries)
{
    for (const auto &entry : entries)
        updateEntry(entry);
    return this;
}

RawDataModel *RawDataModel::updateEntry(const RawDataEntry &entry)
{
    // An entry whose value does not suit its id is logged and dropped before it can touch the
    // list; the stored reading stays as it was.
    if (!EntryId::validate(entry.entryId(), entry.variant())) {
        qCWarning(lcRawData) << "Rejecting invalid data entry:" << entry;
        return this;
    }
    // A repeated, equal reading ends here: it causes neither entryChanged nor a merge.
    if (!store(entry))
        return this;

    // The order is visible to slots: the part is already stored when entryChanged reports it,
    // while the sensor or motor bridge entry built from it still has its old content and gets an
    // entryChanged of its own from merge().
    emit entryChanged(entry);
    updateStructuredEntries(entry);
    return this;
}

// Inserts or changes the entry; false when the stored one already equals it.
bool RawDataModel::store(const RawDataEntry &entry)
{
    // The row is either that of the stored entry or the place where a new one keeps the list
    // sorted; the comparison of ids below tells the two apart. Appending at the end instead would
    // break the binary search.
    const auto row = insertionRow(entry.entryId());
    const auto it = m_data.begin() + row;
    if (it == m_data.end() || it->entryId() != entry.entryId()) {
        beginInsertRows({}, row, row);
        m_data.insert(it, entry);
        endInsertRows();
        return true;
    }

    // Collects just the roles that differ, so views refresh no more than needed. A new value with
    // the same unit reports ValueRole alone.
    QVector<int> roles;
    if (it->variant() != entry.variant())
        roles.append(ValueRole);
    if (it->unit() != entry.unit())
        roles.append(UnitRole);

    if (roles.isEmpty()) {
        // With value and unit equal and the id matched above, the entries as a whole must be equal
        // too. The assertion would show a further field of RawDataEntry that this comparison does
        // not cover.
        SOFT_ASSERT_COMPARE(lcRawData(), *it, ==, entry);
        return false;
    }

    it->update(entry.variant(), entry.unit());
    const auto changed = index(row, 0);
    emit dataChanged(changed, changed, roles);
    return true;
}

// Maps a part to its joined entry by its distance from the start of its family: the config at
// SensorConfigFirst + 3 belongs to the sensor at SensorFirst + 3. The families must therefore keep
// the same numbering. The path leads only from part to whole; storing a joined entry directly
// leaves its parts alone. Ids outside these families do nothing here.
void RawDataModel::updateStructuredEntries(const RawDataEntry &source)
{
    using Protocol::MotorBridgeConfig;
    using Protocol::MotorBridgeEntry;
    using Protocol::SensorEntry;

    const auto id = source.entryId();
    if (id >= EntryId::SensorConfigFirst && id <= EntryId::SensorConfigLast) {
        merge<SensorEntry>(Protocol::entryAt(EntryId::SensorFirst, static_cast<int>(id - EntryId::SensorConfigFirst)), source,
                           [](const SensorEntry &sensor, const QVariant &value) {
                               // The joined entry is rebuilt from the new part and the parts it
                               // already had, so config and value may arrive in either order.
                               return SensorEntry{static_cast<SensorEntry::Config>(value.toInt()), sensor.value()};
                           });
    } else if (id >= EntryId::SensorValueFirst && id <= EntryId::SensorValueLast) {
        merge<SensorEntry>(Protocol::entryAt(EntryId::SensorFirst, static_cast<int>(id - EntryId::SensorValueFirst)), source,
                           [](const SensorEntry &sensor, const QVariant &value) {
                               return SensorEntry{sensor.config(), value};
                           });
    } else if (id >= EntryId::MotorBridgeConfigFirst && id <= EntryId::MotorBridgeConfigLast) {
        merge<MotorBridgeEntry>(Protocol::entryAt(EntryId::MotorBridgeFirst, static_cast<int>(id - EntryId::MotorBridgeConfigFirst)), source,
                                [](const MotorBridgeEntry &bridge, const QVariant &value) {
                                    return MotorBridgeEntry{value.value<MotorBridgeConfig>(), bridge.powerStatus(),
                                                            bridge.current()};
                                });
    } else if (id >= EntryId::MotorBridgeStatusFirst && id <= EntryId::MotorBridgeStatusLast) {
        merge<MotorBridgeEntry>(Protocol::entryAt(EntryId::MotorBridgeFirst, static_cast<int>(id - EntryId::MotorBridgeStatusFirst)), source,
                                [](const MotorBridgeEntry &bridge, const QVariant &value) {
                                    // The status parts start out as bool, and toInt() turns false
                                    // into 0 and true into 1 before the cast to the power status.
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
        // A shared current at distance 3 sets the bridges at distances 6 and 7, and the last
        // shared one, at 6, sets 12 and 13. From MotorBridgeCurrent15 on each current has a bridge
        // of its own, starting at distance 14, right after the last pair.
        if (id < EntryId::MotorBridgeCurrent15) {
            merge<MotorBridgeEntry>(Protocol::entryAt(EntryId::MotorBridgeFirst, static_cast<int>(2 * number)), source, setCurrent);
            merge<MotorBridgeEntry>(Protocol::entryAt(EntryId::MotorBridgeFirst, static_cast<int>(2 * number + 1)), source, setCurrent);
        } else {
            merge<MotorBridgeEntry>(Protocol::entryAt(EntryId::MotorBridgeFirst, static_cast<int>(id - EntryId::MotorBridgeCurrent15) + 14), source,
                                    setCurrent);
        }
    }
}

// Replaces one part of a structured entry. Every change of a part signals its target,
// also when the merged value stays the same.
template<class Structured, class Apply>
void RawDataModel::merge(EntryId::Value targetId, const RawDataEntry &source, Apply apply)
{
    // Works on the list directly and not through updateEntry(), so the joined entry is neither
    // validated nor compared with its old value. A target that is not stored starts from a
    // default-constructed Structured, into which the one known part is set.
    auto row = rowOf(targetId);
    const auto present = row >= 0;
    Structured structured;
    if (present) {
        structured = m_data[static_cast<std::size_t>(row)].value<Structured>();
    } else {
        // The target takes its sorted place, first with an empty value that the update below fills
        // before the insertion is announced as finished.
        row = insertionRow(targetId);
        beginInsertRows({}, row, row);
        m_data.insert(m_data.begin() + row, RawDataEntry{targetId, QVariant{}, QString{}});
    }

    auto &target = m_data[static_cast<std::size_t>(row)];
    // The unit is taken over from the part, so the joined entry carries the unit of whichever part
    // was merged last.
    target.update(QVariant::fromValue(apply(structured, source.variant())), source.unit());
    // A copy, because a slot of entryChanged may update the model in turn; an insertion can move
    // the stored entries in memory and leave the target reference dangling.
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

// Records how long a request took. The start time must come from profilingTime(), as both readings
// have to be from the same clock; 0 means that none was taken, which is logged and leaves the
// statistics unchanged.
void RawDataModel::updateProfilingData(MessageId::Value type, MessageId::Value detail, qint64 startTime)
{
    if (SOFT_ASSERT_COMPARE(lcRawData(), startTime, !=, 0)) {
        qCWarning(lcRawData) << "Failed profiling type and detail:" << type << detail;
        return;
    }

    // The id packs the type above the low eight bits and the detail into them: type 2 and detail 5
    // give 2 * 256 + 5 = 517. A detail above 255 would run into the type. resetProfilingData() has
    // to build the id in the same way to reach the same entry.
    const auto entryId = static_cast<EntryId::Value>(static_cast<quint32>(detail) + (static_cast<quint32>(type) << 8));
    // Continues from the stored statistics; without an entry for this id the conversion yields a
    // default ProfilingEntry, so the first measurement needs no preparation.
    auto profiling = entry(entryId).value<Protocol::ProfilingEntry>();
    // With a start at 1000 and the clock now at 1250, 250 ms are passed on.
    profiling.update(profilingTime() - startTime);
    updateEntry({entryId, profiling, QStringLiteral("ms")});
}

// Overwrites the statistics with a fresh entry instead of removing the row, so the row and its id
// remain in the model.
void RawDataModel::resetProfilingData(MessageId::Value type, MessageId::Value detail)
{
    const auto entryId = static_cast<EntryId::Value>(static_cast<quint32>(detail) + (static_cast<quint32>(type) << 8));
    updateEntry({entryId, Protocol::ProfilingEntry{}, QStringLiteral("ms")});
}

// Replaces the whole list with the neutral values, dropping readings that have none, such as
// parameters received earlier. Listeners get a model reset only; entryChanged is not emitted for
// the new values.
void RawDataModel::reset()
{
    beginResetModel();

    Entries initial;
    initial.reserve(InitialCapacity);
    for (const auto &range : InitialEntries) {
        const auto unit = range.unit ? QString::fromLatin1(range.unit) : QString{};
        // Counts through the numeric ids, both ends included, so each number in between gets an
        // entry whether or not it has a name. Ranges in the table must not overlap, as an id would
        // then be stored twice.
        for (auto id = static_cast<quint32>(range.first); id <= range.last; ++id)
            initial.emplace_back(static_cast<EntryId::Value>(id), range.value(), unit);
    }
    // Only a hint to raise InitialCapacity: the list has simply grown beyond the reserved space
    // and is complete.
    if (initial.size() > InitialCapacity) {
        qCWarning(lcRawData) << "Didn't preallocate enough initial raw data entries; expected size: " << InitialCapacity
                             << ", actual required size: " << initial.size();
    }
    // The table is arranged by kind, not by id, so the list has to be sorted before lowerBound()
    // may search it.
    std::sort(initial.begin(), initial.end(),
              [](const RawDataEntry &lhs, const RawDataEntry &rhs) { return lhs.entryId() < rhs.entryId(); });
    m_data = std::move(initial);

    endResetModel();
}

// Leaves no rows at all, in contrast to reset(). Until new readings arrive, entry() returns null
// entries even for ids that normally have a neutral value.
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

// Gives the row of the first entry whose id is not smaller. With ids 10, 20 and 30 stored, 20
// gives row 1, 25 gives row 2 and 40 gives row 3, one past the end. The result alone does not say
// whether the id is present; rowOf() checks that.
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

// Returns a copy, so it stays valid when the list changes. For an id that is not stored the result
// has the id None and a null value; a stored reading that is still unknown also has a null value
// but keeps its own id.
RawDataEntry RawDataModel::entry(EntryId::Value entryId) const
{
    const auto row = rowOf(entryId);
    return row < 0 ? RawDataEntry{} : m_data[static_cast<std::size_t>(row)];
}

RawDataEntry RawDataModel::entry(int entryId) const
{
    return entry(static_cast<EntryId::Value>(entryId));
}

// Gives a null string when the id is not stored or its value can't be converted to a CustomEntry.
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

// Gives 0 while the revision is not stored or can't be read as a number.
int RawDataModel::firmwareRevision() const
{
    return entry(EntryId::VersionInfoSvnRevision).variant().toInt();
}

bool RawDataModel::serialize(QXmlStreamWriter *writer) const
{
    // Without a stored value toInt() gives 0, so a unit that has not reported its identifiers is
    // written in the Orvo2 layout. A value of 2 is still Orvo2, 3 is Orvo3.
    const auto orvo3 = entry(EntryId::Orvo3IdentifiersSupported).variant().toInt() > LastOrvo2Identifiers;
    const auto generation = orvo3 ? Generation::Orvo3 : Generation::Orvo2;

    writer->writeStartElement(QStringLiteral("dts"));
    auto result = true;
    for (const auto &group : Groups) {
        if (group.generation != Generation::Any && group.generation != generation)
            continue;
        const QList<EntryRange> ranges{std::begin(group.ranges), std::begin(group.ranges) + group.rangeCount};
        // The call stands before "&& result" on purpose: the other way round, the first failure
        // would short-circuit the expression and the remaining groups would be missing from the
        // output.
        result = serializeRanges(writer, QLatin1String(group.name), ranges, group.mode) && result;
    }
    writer->writeEndElement();
    return result;
}

bool RawDataModel::serializeRange(QXmlStreamWriter *writer, const QString &elementName, EntryRange range, SerializeMode mode) const
{
    return serializeRanges(writer, elementName, {range}, mode);
}

// Writes one element with the stored entries of all given ranges, range after range and by
// ascending id within each. An entry that fails is logged and makes the result false, but the
// others are still written and the element is closed.
bool RawDataModel::serializeRanges(QXmlStreamWriter *writer, const QString &elementName, const QList<EntryRange> &ranges,
                                   SerializeMode mode) const
{
    writer->writeStartElement(elementName);
    auto result = true;
    for (const auto &range : ranges) {
        // Starts at the first stored id in or after the range and visits only what is stored: for
        // a range from 10 to 20 with the ids 12 and 25 stored, it writes 12 and stops. Ids without
        // an entry pass without a message in both modes.
        for (auto it = lowerBound(range.first); it != m_data.cend() && it->entryId() <= range.last; ++it) {
            // SkipEmpty leaves null values out before serializeEntry() can reject them; otherwise
            // they take the normal path and are judged there.
            if (mode == SerializeMode::SkipEmpty && it->isNull())
                continue;
            if (!serializeEntry(writer, *it)) {
                qCWarning(lcRawData, "Serialization of %s failed", Protocol::idStr(it->entryId()).constData());
                result = false;
            }
        }
    }
    writer->writeEndElement();

    if (!result) {
        auto warning = qWarning(lcRawData).nospace() << "Serialization of ranges failed:";
        for (const auto &range : ranges)
            warning << ' ' << range.first << ".." << range.last;
    }
    return result;
}

// Returns true also for an entry that is left out on purpose; false means that a value could not
// be written. The order of the checks matters, as parameters are handled before the rules for
// skipped and null entries.
bool RawDataModel::serializeEntry(QXmlStreamWriter *writer, const RawDataEntry &entry)
{
    const auto id = entry.entryId();
    const auto value = entry.variant();
    // Checked here as well, because neutral values from reset() and joined entries from merge()
    // enter the list without passing through updateEntry().
    if (!EntryId::validate(id, value)) {
        qCWarning(lcRawData, "Unexpected value of type %s for %s", value.typeName(), Protocol::idStr(id).constData());
        return false;
    }

    if (EntryId::isParameter(id)) {
        writer->writeStartElement(QStringLiteral("parameter"));
        writer->writeTextElement(QStringLiteral("dataIdentifier"), ReadingsXml::dataIdentifier(id));
        writer->writeStartElement(QStringLiteral("newValue"));
        auto result = true;
        if (value.userType() == qMetaTypeId<Protocol::CustomEntry>()) {
            // The attribute has to follow the start element directly; QXmlStreamWriter accepts
            // none once characters have been written. The base64 text lets arbitrary bytes pass
            // through XML: 01 02 03 becomes "AQID".
            writer->writeAttribute(QStringLiteral("encoding"), QStringLiteral("base64"));
            writer->writeCharacters(QString::fromLatin1(value.value<Protocol::CustomEntry>().rawData().toBase64()));
        } else {
            result = ReadingsXml::writeValue(writer, value);
        }
        // Both open elements, newValue and parameter, are closed even if the value failed, so the
        // rest of the document keeps its nesting.
        writer->writeEndElement();
        writer->writeEndElement();
        return result;
    }

    if (isSkippedEntry(id)) {
        qCDebug(lcRawData, "Deliberately skipping entry for %s", Protocol::idStr(id).constData());
        return true;
    }
    // Limited to built-in types, whose ids lie below QMetaType::User; an invalid variant has type
    // 0 and is covered too. Registered types go on to the writer.
    if (value.userType() < QMetaType::User && value.isNull()) {
        qCDebug(lcRawData, "Skipping empty entry for %s", Protocol::idStr(id).constData());
        return true;
    }

    const auto name = ReadingsXml::elementName(id);
    // An id without an element name can't be written, and a CustomEntry is accepted only as a
    // parameter, where the base64 form exists.
    if (name.isNull() || value.userType() == qMetaTypeId<Protocol::CustomEntry>()) {
        qCWarning(lcRawData, "Unexpected value of type %s for %s", value.typeName(), Protocol::idStr(id).constData());
        return false;
    }

    writer->writeStartElement(name);
    const auto result = ReadingsXml::writeValue(writer, value);
    writer->writeEndElement();
    return result;
}

// Names the entries that are passed over without counting as a failure: the None id and the single
// parts of sensors and motor bridges, whose content is also in the joined entries.
bool RawDataModel::isSkippedEntry(EntryId::Value entryId)
{
    // Clearing bit 8 folds two blocks of ids that lie 0x100 apart into one, so a single range
    // check covers both: 0x1310 and 0x1210 both become 0x1210.
    const auto sensorPart = entryId & ~0x100u;
    return entryId == EntryId::None || (sensorPart >= EntryId::SensorConfigFirst && sensorPart <= EntryId::SensorConfigLast)
            || (entryId >= EntryId::MotorBridgeConfigFirst && entryId <= EntryId::MotorBridgeConfigLast)
            || (entryId >= EntryId::MotorBridgeStatusFirst && entryId <= EntryId::MotorBridgeCurrentLast);
}

} // namespace OrvoControl
