/*
 * Finds the display label and the permitted value types of an entry id, and checks a QVariant
 * against those types. One table, EntryRows, drives it all: findRow() searches it by id, and the
 * row found supplies both the label pattern and a function that returns the types. description()
 * hands the row to rowLabel(), typeInfo() calls the row's function, and validate() builds on
 * typeInfo(). An id that has no row gets a label and a type by rule instead. The table is constant
 * and checked at compile time, while labels are translated anew on each call and parameter names
 * come from VehicleParameterService.
 */
#include "entryid.h"

#include "bodytype.h"
#include "canstateentry.h"
#include "connecteddevicesentry.h"
#include "customentry.h"
#include "digitalinputoutputentry.h"
#include "motorbridgeentry.h"
#include "powerportentry.h"
#include "profilingentry.h"
#include "protocol.h"
#include "protocolenums.h"
#include "sensorentry.h"
#include "stateenums.h"
#include "staticparametermodel.h"
#include "vehicleparameterservice.h"

#include <QBluetoothAddress>
#include <QCoreApplication>
#include <QDateTime>

#include <algorithm>
#include <iterator>

namespace OrvoControl::Protocol {

namespace {

// Must be the same text as the context spelled out in the QT_TRANSLATE_NOOP calls below, since Qt
// looks a translation up by context and source text together. With a different string here the
// labels would stay untranslated. The macro calls repeat the literal because lupdate reads the
// source text and does not evaluate constants.
constexpr auto Context = "OrvoControl::Protocol::EntryId";

using TypeList = QVector<EntryId::TypeInfo> (*)();

// Gives the list for an entry with a single permitted type. It is a function, not a stored list,
// because a QVector can't be part of the constexpr table; each row keeps a pointer to an
// instantiation such as &types<int>, and the list is built when typeInfo() asks for it.
template<class T>
QVector<EntryId::TypeInfo> types()
{
    return {simpleTypeInfo<T>()};
}

// A sensor reads as a switch, a measurement, or not at all.
QVector<EntryId::TypeInfo> sensorValueTypes()
{
    // With three types listed, validate() accepts either a bool or a double for the same sensor.
    // An empty QVariant never gets as far as this list, as validate() accepts it beforehand.
    return {simpleTypeInfo<bool>(), simpleTypeInfo<double>(), simpleTypeInfo<void>()};
}

// The content check for a complete parameter block. The type CustomEntry alone says nothing about
// the amount of data, so this compares the size of the raw data as well.
bool isWholeParameterBlock(const CustomEntry &entry)
{
    // The size must match exactly: a block that is one element short is refused, and so is one
    // with an element too many.
    return entry.rawData().size() == 2 * ParameterBlockSize;
}

// Used by the rows of the ParameterGet entries. typeInfo() would give CustomEntry for a block
// header without a row too, but without this size check, so dropping such a row would make
// validate() accept a block of any length.
QVector<EntryId::TypeInfo> parameterBlockTypes()
{
    return {extendedTypeInfo<CustomEntry>(&isWholeParameterBlock)};
}

// How the number of a label pattern is made.
enum class Number {
    // Offset and word are ignored here, and the label is shown as translated, with no marker
    // replaced.
    None,            // a fixed label
    Index,           // %1 = the entry's low byte + offset
    // A pair is counted from 0, unlike the numbers of Index: pair 0 is bridges 1 and 2, pair 6 is
    // bridges 13 and 14.
    MotorBridgePair, // %1/%2 = the two bridges of the pair numbered by low byte + offset
    Word,            // %1 = a separately translated word
    // Counted from the first id of the row's range, so the range must start at the id that belongs
    // to data identifier 0.
    ProfilingHex,    // %1 = the data identifier of a profiling range, four hexadecimal digits
    Parameter,       // the label comes from the parameter definitions
    FlashState,      // the generic label of the flash-state answer
};

// One row of the table: a range of ids that share a label pattern and a type. It is a plain
// aggregate so that the table can be a compile-time constant. Which of label, offset and word are
// used depends on number; the helpers below fill in the others with null or 0, so it is best to
// add rows through them.
struct EntryRow
{
    // The search key: findRow() compares ids with this field alone, which is why the table has to
    // be sorted by it.
    quint32 first;
    // Belongs to the range itself, so a row for a single entry has the same id in first and last.
    quint32 last;
    // The untranslated source text, turned into the user's language only when a label is
    // requested, because the table exists before a translator can be installed. It is null for
    // Parameter and FlashState, whose labels are made elsewhere.
    const char *label;
    Number number;
    // Added to the low byte of the id to get the printed number. It is negative where a series
    // begins at a low byte above its first number: -0x30 turns 0x31 into 1.
    int offset;
    // Set for Number::Word and null otherwise. Like the label it is source text that still has to
    // be translated.
    const char *word;
    // Must not be null: typeInfo() calls it without a test.
    TypeList types;
};

// Makes the row of a single entry whose label is fixed text. A marker such as %1 in the label
// would be shown to the user as it stands.
constexpr EntryRow entry(EntryId::Value entryId, const char *label, TypeList types)
{
    // The id fills both ends of the range, so the row matches this one id and no neighbour.
    return {entryId, entryId, label, Number::None, 0, nullptr, types};
}

// Makes the row of a numbered series. The offset is the first number wanted minus the low byte of
// the first id: with -0x30, the low bytes 0x31 to 0x4A print as 1 to 26. As only the low byte
// counts, a series must not run across a multiple of 0x100, or its numbers would start over in the
// middle.
constexpr EntryRow numbered(EntryId::Value first, EntryId::Value last, const char *label, int offset, TypeList types)
{
    // The ids in between need no rows of their own; rowLabel() works out each number from the id
    // it is given.
    return {first, last, label, Number::Index, offset, nullptr, types};
}

// Makes the row of a single entry that shares its pattern with a numbered series but shows a word
// in place of the number, as in "Power Port Sensors" beside "Power Port 1". The pattern is thus
// translated once for both.
constexpr EntryRow withWord(EntryId::Value entryId, const char *label, const char *word, TypeList types)
{
    // The word is stored apart from the label and not merged into it, since the two are looked up
    // as separate source texts.
    return {entryId, entryId, label, Number::Word, 0, word, types};
}

// Makes the row of a run of parameters, whose values are all int. The bounds are inclusive and
// should leave out the id of the block header, which has a row and a type of its own; a run that
// included it would overlap that row and stop the build.
constexpr EntryRow parameters(quint32 first, quint32 last)
{
    // The label can be null because rowLabel() does not read it for Number::Parameter and asks
    // parameterLabel() for the name.
    return {first, last, nullptr, Number::Parameter, 0, nullptr, &types<int>};
}

// Every entry with a label or a type of its own, in ascending order. Values between the
// rows fall back to the generic labels and types of the algorithms below.
constexpr EntryRow EntryRows[] = {
    entry(EntryId::VersionInfoLTP, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "LTP Version"), &types<QString>),
    entry(EntryId::VersionInfoSvnRevision, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "SVN Revision"), &types<int>),
    entry(EntryId::VersionInfoZP, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "ZP Version"), &types<QString>),
    entry(EntryId::StateConnectedDevices, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Connected devices"), &types<ConnectedDevicesEntry>),
    entry(EntryId::StateMeanVoltageKl15LTP, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Mean voltage Kl15 LTP"), &types<double>),
    entry(EntryId::StateMeanVoltageKl30LTP, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Mean voltage Kl30 LTP"), &types<double>),
    entry(EntryId::StateMeanVoltageKl15ZP, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Mean voltage Kl15 ZP"), &types<double>),
    entry(EntryId::StateMeanVoltageKl30ZP, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Mean voltage Kl30 ZP"), &types<double>),
    entry(EntryId::StateTruckType, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Truck Type"), &types<int>),
    entry(EntryId::StateFlashMemoryFailing, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Flash memory failing"), &types<bool>),
    entry(EntryId::StateMeanCurrentKl30LTP, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Mean current Kl30 LTP"), &types<double>),
    entry(EntryId::CANStateErrorLTP1, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "CAN status LTP1"), &types<CANStateEntry>),
    entry(EntryId::CANStateErrorLTP2, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "CAN status LTP2"), &types<CANStateEntry>),
    entry(EntryId::CANStateErrorZP1, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "CAN status ZP1"), &types<CANStateEntry>),
    entry(EntryId::CANStateErrorZP2, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "CAN status ZP2"), &types<CANStateEntry>),
    entry(EntryId::DetectedTruckTypes, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Detected truck types"), &types<QStringList>),
    entry(EntryId::TruckPowerTakeOff, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Auxiliary Drive enabled"), &types<bool>),
    entry(EntryId::TruckParkingBrake, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Parking Brake enabled"), &types<bool>),
    entry(EntryId::TruckGear, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Current gear"), &types<int>),
    entry(EntryId::OperatingMinutes, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Operating time"), &types<uint>),
    numbered(EntryId::OperatingMainCount1, EntryId::OperatingMainCount2, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Main function %1"), 0, &types<uint>),
    numbered(EntryId::OperatingAuxCount1, EntryId::OperatingAuxCount6, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Auxiliary function %1"), -2, &types<uint>),
    entry(EntryId::OperatingTimePTOActive, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Duration PTO active"), &types<uint>),
    entry(EntryId::OperatingTimeEngineRunning, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Duration engine running"), &types<uint>),
    entry(EntryId::FlashStateLeftSectorStatus, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Left sector status"), &types<FlashSectorStatus::Value>),
    entry(EntryId::FlashStateRightSectorStatus, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Right sector status"), &types<FlashSectorStatus::Value>),
    entry(EntryId::FlashStateCurrentSectorUsage, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Current sector usage"), &types<int>),
    entry(EntryId::FlashStateWriteErrorCount, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Write error count"), &types<int>),
    entry(EntryId::FlashStateInconsistencyCount, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Inconsistency count"), &types<int>),
    entry(EntryId::FlashStateTransferCount, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Succeeded write count"), &types<int>),
    entry(EntryId::FlashStateOperatingStatus, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Operating status"), &types<int>),
    entry(EntryId::FlashStateAlmostFullIndicator, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Almost full indicator"), &types<int>),
    entry(EntryId::FlashStateStartupFlag, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Startup flag"), &types<int>),
    entry(EntryId::FlashStateApiTest, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "API test"), &types<int>),
    entry(EntryId::FlashStateApplicationData1, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Application data 1"), &types<int>),
    entry(EntryId::FlashStateApplicationData2, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Application data 2"), &types<int>),
    entry(EntryId::FlashStateApplicationData3, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Application data 3"), &types<int>),
    entry(EntryId::FlashStateApplicationTest, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Application test"), &types<int>),
    entry(EntryId::FlashStateEngineSpeedIdle, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Engine: idle speed"), &types<int>),
    entry(EntryId::FlashStateEngineSpeedWorking, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Engine: working speed"), &types<int>),
    entry(EntryId::FlashStateEngineSpeedWorkingMaximum, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Engine: maximum working speed"), &types<int>),
    entry(EntryId::FlashStateEngineSpeedMaximum, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Engine: maximum speed"), &types<int>),
    entry(EntryId::FlashStateHlwAngleDeactivateFastSettingDown, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "HLW: angle to deactivate fast setting down"), &types<int>),
    entry(EntryId::FlashStateHlwAngleFinalPositionFastCollect, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "HLW: angle for final position of fast collect"), &types<int>),
    entry(EntryId::FlashStateHlwAngleFinalPositionFastSink, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "HLW: angle for final position of fast sink"), &types<int>),
    entry(EntryId::FlashStateHlwAngleActivationSlowerSpeedFastCollect, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "HLW: angle for activation of slower speed for fast collect"), &types<int>),
    entry(EntryId::FlashStateHlwAngleActivationSlowerSpeedFastSink, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "HLW: angle for activation of slower speed for fast sink"), &types<int>),
    entry(EntryId::FlashStateHlwAngleHigherSpeedFastCollect, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "HLW: angle for higher speed of fast collect"), &types<int>),
    entry(EntryId::FlashStateHlwAddonLockMounted, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "HLW: addon lock mounted"), &types<int>),
    entry(EntryId::FlashStateHlwAxleSupportMounted, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "HLW: axle support mounted"), &types<int>),
    entry(EntryId::FlashStateHlwUnderrunProtectionMounted, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "HLW: underrun protection mounted"), &types<int>),
    entry(EntryId::FlashStateHlwReserve1Mounted, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "HLW: reserve 1 mounted"), &types<int>),
    entry(EntryId::FlashStateHlwReserve2Mounted, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "HLW: reserve 2 mounted"), &types<int>),
    entry(EntryId::FlashStateHlwOilVolumeLowPlatformTrailer, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "HLW: oil volume of low platform trailer"), &types<int>),
    entry(EntryId::FlashStateHlwPropValueUnderrunProtection, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "HLW: underrun protection"), &types<int>),
    entry(EntryId::FlashStateHlwTimeCatchActive, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "HLW: time catch active"), &types<int>),
    entry(EntryId::FlashStateHlwTsMounted, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "HLW: TS mounted"), &types<int>),
    entry(EntryId::FlashStateHlwCurrentLoweredSpeed, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "HLW: current lowered speed"), &types<int>),
    entry(EntryId::FlashStateHlwCurrentFinalPosition, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "HLW: current final position"), &types<int>),
    entry(EntryId::FlashStateRemoteControlPluggedIn, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Remote control plugged in"), &types<int>),
    entry(EntryId::FlashStateLsActivationIncluded, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "LS: activation included"), &types<int>),
    entry(EntryId::FlashStateActivateTelematicDiagnostic, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Activate telematic diagnostic"), &types<int>),
    entry(EntryId::FlashStateModeThumbwheel, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Thumbwheel mode"), &types<int>),
    entry(EntryId::FlashStateTwParamImin, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Thumbwheel: Imin"), &types<int>),
    entry(EntryId::FlashStateTwParamImax, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Thumbwheel: Imax"), &types<int>),
    entry(EntryId::FlashStateTwParamIknick, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Thumbwheel: Iknick"), &types<int>),
    entry(EntryId::FlashStateTwParamTwknick, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Thumbwheel: Twknick"), &types<int>),
    entry(EntryId::FlashStateTwParamGrade1, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Thumbwheel: Grade1"), &types<int>),
    entry(EntryId::FlashStateTwParamGrade2, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Thumbwheel: Grade2"), &types<int>),
    entry(EntryId::FlashStateSequenceControlEnable, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Sequence control enabled"), &types<int>),
    entry(EntryId::FlashStateInternationalIntegration, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "International integration"), &types<int>),
    entry(EntryId::FlashStateBlockTipperFireDepartment, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Block Tipper: Fire Department"), &types<int>),
    entry(EntryId::FlashStateContainerLockInOut, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Container Lock: In/Out"), &types<int>),
    entry(EntryId::FlashStateCurrentFinalPositionSettingDown, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Current final position setting \"down\""), &types<int>),
    entry(EntryId::FlashStateWeighingDevice, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Weighing Device"), &types<int>),
    entry(EntryId::FlashStateSkxScPressureMode, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "SKX/SC: Pressure mode"), &types<int>),
    entry(EntryId::FlashStateSkxScCirculatingPressure, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "SKX/SC: Circulating pressure"), &types<int>),
    entry(EntryId::FlashStateSkxScJacksInCutOffPressure, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "SKX/SC, Jacks: inward cut off pressure"), &types<int>),
    entry(EntryId::FlashStateAutomaticHooks, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Automatic Hooks"), &types<int>),
    entry(EntryId::FlashStateSkxScJacksOutCutOffPressure, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "SKX/SC, Jacks: outward cut-off pressure"), &types<int>),
    entry(EntryId::FlashStateSkxScJacksPressureGrade, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "SKX/SC, Jacks: pressure grade"), &types<int>),
    entry(EntryId::FlashStateSkxScBkeCvCutOffPressure, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "SKX/SC, BKE CV: cut-off pressure"), &types<int>),
    entry(EntryId::FlashStateSkxScBkeCvMaxCutOffPressure, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "SKX/SC, BKE CV: max. cut-off pressure"), &types<int>),
    entry(EntryId::FlashStateCanvasEquipment, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Canvas Equipment"), &types<int>),
    entry(EntryId::FlashStateCanvasMovementTimeWallglide, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Canvas Movement Time: Wallglide"), &types<int>),
    entry(EntryId::FlashStateCanvasMovementTimeBackPanel, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Canvas Movement Time: Back Panel"), &types<int>),
    entry(EntryId::FlashStateCanvasMovementTimeAutomatic, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Canvas Movement Time: Automatic"), &types<int>),
    entry(EntryId::FlashStateCanvasSequenceControlMovementTime, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Canvas Sequence Control: Movement time"), &types<int>),
    entry(EntryId::FlashStateUnderrunProtectionLowerBorder, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Underrun Protection: Lower border"), &types<int>),
    entry(EntryId::FlashStateUnderrunProtectionUpperBorder, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Underrun Protection: Upper border"), &types<int>),
    entry(EntryId::FlashStateBorderPressureTipper, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Border Pressure: Tipper"), &types<int>),
    entry(EntryId::FlashStateMovementTimeUnderRunProtection, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Underrun protection: Movement time"), &types<int>),
    entry(EntryId::FlashStateActivationEndCushioning, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "End cushioning activated"), &types<int>),
    entry(EntryId::FlashStatePressureFastSink, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Pressure fo fast sink"), &types<int>),
    entry(EntryId::FlashStatePressureFastCollect, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Pressure for fast collect"), &types<int>),
    entry(EntryId::FlashStateDeactivateFastSinkOrFastCollect, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Fast sink or fast collect deactivated"), &types<int>),
    entry(EntryId::FlashStateTrailerBackPanelMounted, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Trailer: Back panel mounted"), &types<int>),
    entry(EntryId::FlashStateTrailerWallglideLeftMounted, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Trailer: Left wallglide mounted"), &types<int>),
    entry(EntryId::FlashStateTrailerWallglideRightMounted, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Trailer: Right wallglide mounted"), &types<int>),
    entry(EntryId::FlashStateCurrentSlowLifting, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Current for slow lifting"), &types<int>),
    {EntryId::FlashStateUnknownExtension, EntryId::FlashStateUnknownExtension, nullptr, Number::FlashState, 0, nullptr, &types<int>},
    entry(EntryId::FlashStateSelectedPage, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Selected page"), &types<FlashSelectedPage::Value>),
    entry(EntryId::FlashStateInitialized, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Initialized"), &types<FlashInitializationState::Value>),
    entry(EntryId::FlashStateVariableSyncCount, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Number of variable synchronizations"), &types<uint>),
    entry(EntryId::FlashStateBluetoothAddressSelf, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Bluetooth address"), &types<QBluetoothAddress>),
    entry(EntryId::FlashStateBluetoothAddressPeer, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Remote control address"), &types<QBluetoothAddress>),
    numbered(EntryId::SensorConfig1, EntryId::SensorConfig26, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Sensor %1, configuration"), 1, &types<SensorEntry::Config>),
    numbered(EntryId::SensorValue1, EntryId::SensorValue26, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Sensor %1, data"), 1, &sensorValueTypes),
    numbered(EntryId::MotorBridgeConfig1, EntryId::MotorBridgeConfig28, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Motor Bridge %1, configuration"), 1, &types<MotorBridgeConfig>),
    numbered(EntryId::HSOut1, EntryId::HSOut8, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "HS Out %1, LTP"), 1, &types<bool>),
    numbered(EntryId::HSOut9, EntryId::HSOut16, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "HS Out %1, ZP"), -7, &types<bool>),
    numbered(EntryId::MotorBridgeStatus1, EntryId::MotorBridgeStatus28, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Motor Bridge %1, status"), 1, &types<bool>),
    {EntryId::MotorBridgeCurrent1And2, EntryId::MotorBridgeCurrent13And14, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Motor Bridge %1/%2, current"), Number::MotorBridgePair, -0x1C, nullptr,
     &types<int>},
    numbered(EntryId::MotorBridgeCurrent15, EntryId::MotorBridgeCurrent28, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Motor Bridge %1, current"), -0x14, &types<int>),
    numbered(EntryId::Sensor1, EntryId::Sensor26, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Sensor %1"), -0x30, &types<SensorEntry>),
    numbered(EntryId::MotorBridge1, EntryId::MotorBridge28, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Motor Bridge %1"), -0x4A, &types<MotorBridgeEntry>),
    entry(EntryId::Orvo3IdentifiersSupported, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "ORVO3 Support"), &types<int>),
    entry(EntryId::ControlUnitType, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Control Unit Type"), &types<ControlUnitType::Value>),
    withWord(EntryId::PowerPortSensors, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Power Port %1"), QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Sensors"), &types<PowerPortEntry>),
    numbered(EntryId::PowerPort1, EntryId::PowerPort29, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Power Port %1"), -1, &types<PowerPortEntry>),
    withWord(EntryId::PowerPortEmergency, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Power Port %1"), QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Emergency Stop"), &types<PowerPortEntry>),
    numbered(EntryId::DigitalOutput1, EntryId::DigitalOutput12, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Digital Output Port %1"), -0x1F, &types<DigitalOutputStatus::Value>),
    numbered(EntryId::DigitalInputOutput1, EntryId::DigitalInputOutput6, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Freely Configurable Port %1"), -0x2B,
     &types<DigitalInputOutputEntry>),
    entry(EntryId::ZntValidationOilTemperature, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Oil Temperature"), &types<int>),
    entry(EntryId::ZntValidationOilLevel, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Oil Level"), &types<int>),
    entry(EntryId::ZntValidationOilPressure, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Oil Pressure"), &types<int>),
    entry(EntryId::ZntValidationAngle, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Tipping Bridge Angle"), &types<int>),
    entry(EntryId::BodyType, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Body Type"), &types<BodyType::Value>),
    entry(EntryId::EmergencyState, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Emergency Stop"), &types<EmergencyState::Value>),
    entry(EntryId::ActivatedAction, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Activated action"), &types<SequenceControlAction::Value>),
    entry(EntryId::InclinationArmMounted, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Inclination arm mounted"), &types<bool>),
    entry(EntryId::InclinationTelescopeMounted, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Inclination telescope mounted"), &types<bool>),
    entry(EntryId::InclinationValueArm, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Inclination sensor value (arm)"), &types<int>),
    entry(EntryId::InclinationValueTelescope, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Inclination sensor value (telescope)"), &types<int>),
    entry(EntryId::InclinationValueCombined, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Combined Inclination (arm and telescope)"), &types<int>),
    entry(EntryId::InclinationBaseArm, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Inclination value zeroed (arm)"), &types<int>),
    entry(EntryId::InclinationBaseTelescope, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Inclination value zeroed (telescope)"), &types<int>),
    entry(EntryId::FastLoweringActive, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Fast lowering active"), &types<bool>),
    entry(EntryId::FastCollectActive, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Fast collect active"), &types<bool>),
    entry(EntryId::EngineSpeedRequest, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Engine speed request"), &types<EngineSpeedRequest::Value>),
    entry(EntryId::SequenceControlActive, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Sequence control active"), &types<bool>),
    entry(EntryId::RegulatedCurrentMainArm, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Regulated current (main arm)"), &types<int>),
    entry(EntryId::HlwTsInclinationLow, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Learned lower limit (telescope inclination)"), &types<int>),
    entry(EntryId::HlwTsInclinationHigh, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Learned upper limit (telescope inclination)"), &types<int>),
    entry(EntryId::HlwTsInclinationRange, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Learned range (telescope inclination)"), &types<int>),
    entry(EntryId::HlwUfsInclinationLow, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Learned lower limit (underrun protection)"), &types<double>),
    entry(EntryId::HlwUfsInclinationHigh, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Learned upper limit (underrun protection)"), &types<double>),
    entry(EntryId::HlwUfsInclinationRange, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Learned range (underrun protection)"), &types<double>),
    numbered(EntryId::OilPressureSensor1, EntryId::OilPressureSensor2, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Oil pressure %1"), -0x14, &types<int>),
    entry(EntryId::TwxRearWallInclinationLow, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Learned lower limit (rear wall)"), &types<double>),
    entry(EntryId::TwxRearWallInclinationHigh, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Learned upper limit (rear wall)"), &types<double>),
    entry(EntryId::TruckCurrentVehicleSpeed, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Current vehicle speed"), &types<int>),
    entry(EntryId::TruckCurrentEngineSpeed, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Current engine speed"), &types<int>),
    entry(EntryId::TruckRequestedEngineSpeed, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Requested engine speed"), &types<int>),
    entry(EntryId::TruckEngineActive, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Engine active"), &types<bool>),
    entry(EntryId::TruckMotorStartActive, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Motor start active"), &types<bool>),
    entry(EntryId::TruckMotorStopActive, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Motor stop active"), &types<bool>),
    entry(EntryId::TwxLedTipping, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Tipping LED"), &types<bool>),
    entry(EntryId::TwxLedUnderrunProtection, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Underrun Protection LED"), &types<bool>),
    entry(EntryId::TwxLedRearWall, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Rear Wall LED"), &types<bool>),
    entry(EntryId::TwxLedWallglidy, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Wallglyde LED"), &types<bool>),
    entry(EntryId::HlwLedUnderrunProtection, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Underrun Protection LED"), &types<bool>),
    entry(EntryId::HlwLedAddonLock, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Addon Lock LED"), &types<bool>),
    entry(EntryId::HlwLedAxleSupport, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Axle Support LED"), &types<bool>),
    entry(EntryId::HlwLedBoom, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Boom LED"), &types<bool>),
    entry(EntryId::HlwLedWeighingDevice, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Weighing Device LED"), &types<bool>),
    entry(EntryId::HlwLedFireDepartment, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Fire Department LED"), &types<bool>),
    entry(EntryId::HlwLedCrane, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Crane LED"), &types<bool>),
    entry(EntryId::SkxLedAxleSupport, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Jacks LED"), &types<bool>),
    entry(EntryId::SkxLedBke, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "BKE LED"), &types<bool>),
    entry(EntryId::SkxLedBoom, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Boom LED"), &types<bool>),
    entry(EntryId::SkxLedTrailerTippingUnit, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Trailer Tipping Unit LED"), &types<bool>),
    entry(EntryId::SafetyStatusA, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Status of safety monitor A"), &types<uint>),
    entry(EntryId::SafetyStatusB, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Status of safety monitor B"), &types<uint>),
    entry(EntryId::SafetyStatusHistoryA, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Status history of safety monitor A"), &types<QVector<uint>>),
    entry(EntryId::SafetyStatusHistoryB, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Status history of safety monitor B"), &types<QVector<uint>>),
    entry(EntryId::HardwareSerial, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Serial Number"), &types<QString>),
    entry(EntryId::ParameterGetCommon, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Generic parameters"), &parameterBlockTypes),
    parameters(EntryId::ParameterLayoutRevision, EntryId::ParameterCommonPtoDetection),
    entry(EntryId::ParameterGetEquipmentSKX, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Equipment parameters (SKX)"), &parameterBlockTypes),
    parameters(EntryId::ParameterSkxTeleskope, EntryId::ParameterSkxWeigherPermissibleWeight),
    entry(EntryId::ParameterGetEquipmentHLQ, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Equipment parameters (HLQ)"), &parameterBlockTypes),
    parameters(EntryId::ParameterHlwEndlagendaempfung, EntryId::ParameterHlwSk),
    entry(EntryId::ParameterGetEquipmentTWX, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Equipment parameters (TWX)"), &parameterBlockTypes),
    parameters(EntryId::ParameterTwxRueckwandType, EntryId::ParameterTwxWorkingLight),
    entry(EntryId::ParameterGetApplicationHLQ, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Application parameters (HLQ)"), &parameterBlockTypes),
    parameters(EntryId::ParameterHlqModeThumbwheel, EntryId::ParameterHlqCurrentFinalPositionSettingDown),
    entry(EntryId::ParameterGetApplicationHLW, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Application parameters (HLW)"), &parameterBlockTypes),
    parameters(EntryId::ParameterHlwModeThumbwheel, EntryId::ParameterHlwKippWinkelBegrenzungWinkelUfsOut),
    entry(EntryId::ParameterGetApplicationSKX, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Application parameters (SKX)"), &parameterBlockTypes),
    entry(EntryId::ParameterGetApplicationSKX_FL, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Application parameters (SKX 12/16)"), &parameterBlockTypes),
    parameters(EntryId::ParameterSkxFlModeThumbwheel, EntryId::ParameterSkxFlMovementTimeUnderrunProtection),
    entry(EntryId::ParameterGetApplicationSKX710, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Application parameters (SKX 7/10)"), &parameterBlockTypes),
    parameters(EntryId::ParameterSkx710ModeThumbwheel, EntryId::ParameterSkx710SequenceControl),
    entry(EntryId::ParameterGetApplicationTWX, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Application parameters (TWX)"), &parameterBlockTypes),
    parameters(EntryId::ParameterTwxModeThumbwheel, EntryId::ParameterTwxWallglydyOpenTime),
    parameters(EntryId::ParameterLast, EntryId::ParameterLast),
    entry(EntryId::ParameterizationTimestamp, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Last parameterization"), &types<QDateTime>),
    entry(EntryId::RemoteControlProtocolVersion, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Remote control protocol"), &types<int>),
    entry(EntryId::RemoteControlMainFunction, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Selected main function"), &types<int>),
    entry(EntryId::RemoteControlAuxiliaryFunction, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Selected auxiliary function"), &types<int>),
    entry(EntryId::RemoteControlButtonMask, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Current button mask"), &types<int>),
    entry(EntryId::RemoteControlProtocolVersionExtended, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Extended protocol version"), &types<bool>),
    entry(EntryId::RemoteControlSwitchStatus, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Control switch status"), &types<bool>),
    entry(EntryId::RemoteControlNotausActive, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Emergency button active"), &types<bool>),
    entry(EntryId::RemoteControlPtoActive, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "PTO active"), &types<bool>),
    entry(EntryId::RemoteControlSequenceControlStateColor, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Sequence control state color"), &types<int>),
    entry(EntryId::RemoteControlSequenceControlState, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Sequence control state"), &types<int>),
    entry(EntryId::RemoteControlErrorCode, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Error code"), &types<int>),
    entry(EntryId::RemoteControlWorkingLight, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Working light"), &types<bool>),
    entry(EntryId::RemoteControlOilTempNiO, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Oil temperature not OK"), &types<bool>),
    entry(EntryId::RemoteControlOilLevelNiO, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Oil level not OK"), &types<bool>),
    entry(EntryId::RemoteControlMultiFlag0, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Multi flag 0"), &types<bool>),
    entry(EntryId::RemoteControlMultiFlag1, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Multi flag 1"), &types<bool>),
    entry(EntryId::RemoteControlMultiFlag2, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Multi flag 2"), &types<bool>),
    entry(EntryId::RemoteControlMultiFlag3, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Multi flag 3"), &types<bool>),
    entry(EntryId::RemoteControlMultiFlag4, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Multi flag 4"), &types<bool>),
    entry(EntryId::RemoteControlMultiFlag5, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Multi flag 5"), &types<bool>),
    entry(EntryId::RemoteControlMultiFlag6, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Multi flag 6"), &types<bool>),
    entry(EntryId::RemoteControlMultiFlag7, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Multi flag 7"), &types<bool>),
    entry(EntryId::RemoteControlMultiFlag8, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Multi flag 8"), &types<bool>),
    entry(EntryId::RemoteControlTippingDirection, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Tipping direction"), &types<int>),
    entry(EntryId::SafetyMonitorVersionA, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Safety monitor A"), &types<QString>),
    entry(EntryId::SafetyMonitorVersionB, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Safety monitor B"), &types<QString>),
    entry(EntryId::SignalStrength, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Signal Strength LTP"), &types<int>),
    numbered(EntryId::TeachingTimeoutFirst, EntryId::TeachingTimeoutLast, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Calibration Timeout #%1"), 0, &types<qint64>),
    entry(EntryId::SapPumpDefined, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Pump parameters available"), &types<bool>),
    entry(EntryId::SapTransmissionRatio, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Transmission ratio of oil pump"), &types<double>),
    entry(EntryId::SapEngineMinimumRpm, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Minimum engine speed"), &types<int>),
    entry(EntryId::SapPumpCapacity, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Pump capacity"), &types<int>),
    entry(EntryId::SapPumpMaximumRpm, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Maximum pump speed"), &types<int>),
    entry(EntryId::SapLowerOilLimit, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Lower oil limit"), &types<int>),
    entry(EntryId::SapUpperOilLimit, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Upper oil limit"), &types<int>),
    {EntryId::ProfilingReadDataFirst, EntryId::ProfilingReadDataLast, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Read identifier 0x%1"), Number::ProfilingHex, 0, nullptr,
     &types<ProfilingEntry>},
    {EntryId::ProfilingWriteDataFirst, EntryId::ProfilingWriteDataLast, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Write identifier 0x%1"), Number::ProfilingHex, 0, nullptr,
     &types<ProfilingEntry>},
    entry(EntryId::ProfilingFullCycle, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Full query cycle"), &types<ProfilingEntry>),
};

// Checks the order on which findRow() relies: no row is reversed, and each row starts after the
// end of the one before it. Gaps are allowed. A row 0x10 to 0x1F may be followed by one that
// starts at 0x20 or at 0x30, but not by one that starts at 0x1F.
constexpr bool isAscending()
{
    for (std::size_t i = 0; i < std::size(EntryRows); ++i) {
        // A reversed range would match no id at all, as no number is at least first and at most
        // last, and its entries would silently fall back to the generic label.
        if (EntryRows[i].first > EntryRows[i].last)
            return false;
        // The test for i > 0 has to come first, because the first row has no predecessor and the
        // unsigned i - 1 would wrap around. Equality counts as an overlap, since both ends belong
        // to their ranges and the shared id would have two rows.
        if (i > 0 && EntryRows[i - 1].last >= EntryRows[i].first)
            return false;
    }
    return true;
}
// Makes a misplaced row a build error. Without it the binary search could miss rows at run time,
// and nothing but a wrong label or a refused value would show it. A new entry therefore goes where
// its numeric id belongs, not next to entries of a similar meaning, and renumbering an id may
// require its row to move.
static_assert(isAscending(), "the entry rows must ascend without overlapping");

// Finds the row whose range contains the id by binary search, or returns null when the id lies
// before the first row, after the last one or in a gap. The pointer refers to the constant table
// and stays valid for the life of the program.
const EntryRow *findRow(quint32 entryId)
{
    // Finds the first row that starts after the id, so the only row that can contain the id is the
    // one before it. Take rows 0x10 to 0x12 and 0x20 to 0x20: for 0x11 the search stops at the
    // second row and the candidate is the first, which contains it; for 0x15 the candidate is the
    // same, but it ends too early.
    const auto it = std::upper_bound(std::begin(EntryRows), std::end(EntryRows), entryId,
                                     [](quint32 value, const EntryRow &row) { return value < row.first; });
    // The id is smaller than the start of the table. There is no row before this one, and stepping
    // back from the beginning would be undefined.
    if (it == std::begin(EntryRows))
        return nullptr;
    // This also covers a search that ran to the end of the table: the candidate is then the last
    // row.
    const auto row = std::prev(it);
    // The search looked only at where rows start, so the upper end still has to be tested. This is
    // what turns an id in a gap into null.
    return entryId <= row->last ? row : nullptr;
}

// Looks a source text up at the time of the call, so a label follows a change of language the next
// time it is requested. Qt returns the source text itself when it has no translation, which leaves
// the English label.
QString translated(const char *text)
{
    return QCoreApplication::translate(Context, text);
}

// Formats a number in lower-case hexadecimal without a prefix; the 0x is part of the label
// patterns. A shorter number is filled with zeros to the minimum number of digits and a longer one
// is not cut: 0x2A gives "2a" by default and "002a" with a minimum of 4.
QString hexadecimal(quint32 value, int minimumDigits = 0)
{
    // The arguments after the value are field width, base and fill character. Without the explicit
    // fill the padding would be spaces.
    return QStringLiteral("%1").arg(value, minimumDigits, 16, QLatin1Char('0'));
}

// The last resort for an id that nothing else names. The label shows the whole id, not just its
// low byte, so that two unnamed entries can be told apart.
QString genericLabel(quint32 entryId)
{
    // QT_TRANSLATE_NOOP only marks the text for lupdate and yields it unchanged; the lookup itself
    // happens in translated(). The number is formatted beforehand because a plain arg() would
    // print it in decimal.
    return translated(QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Entry 0x%1")).arg(hexadecimal(entryId));
}

// The name of the parameter's definition, when the vehicle-parameter service has
// definitions that know it; during shutdown the service is gone.
QString parameterLabel(EntryId::Value entryId)
{
    // The service is asked for on each call and not remembered, so a label requested after it has
    // gone away takes the fallback below.
    if (const auto service = ValkornMobile::Service<VehicleParameterService>::get()) {
        // The service can exist without a model, so the model gets a test of its own before it is
        // used.
        if (const auto model = service->staticParameterModel()) {
            // An empty name counts as no name. Returning it would leave the entry with a blank
            // label, so the code carries on to the numbered one.
            if (const auto name = model->parameter(entryId).name(); !name.isEmpty())
                return name;
        }
    }
    // Reached in three cases: no service, no model, or no name for this id. The label still says
    // that the entry is a parameter, which the generic "Entry 0x%1" would not.
    return translated(QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Parameter 0x%1")).arg(hexadecimal(entryId));
}

// Labels a flash-state entry by its position behind FlashStateFirst. rowLabel() uses it for the
// row marked Number::FlashState, and description() for flash-state ids that have no row.
QString flashStateLabel(quint32 entryId)
{
    // The number goes up by 2 with each id and starts at -7: an id 3 above FlashStateFirst gives
    // -1, one 4 above gives 1, one 10 above gives 13. The distance is cast to int before the
    // arithmetic because in unsigned numbers the small distances would wrap around to huge values
    // and not turn negative.
    const auto number = 2 * static_cast<int>(entryId - EntryId::FlashStateFirst) - 7;
    return translated(QT_TRANSLATE_NOOP("OrvoControl::Protocol::EntryId", "Flash State @%1")).arg(number);
}

// Builds the label of an id from the row that findRow() returned for it. The id must lie within
// that row's range, because the number is worked out from the id and the row is not checked
// against it again.
QString rowLabel(const EntryRow &row, quint32 entryId)
{
    // Only Index and MotorBridgePair use this value. The low byte is cast to int first, so that a
    // negative offset is plain signed arithmetic: a low byte of 8 with the offset -7 gives 1,
    // which lets a second group within a page count from 1 again.
    const auto index = static_cast<int>(entryId & 0xFF) + row.offset;
    // There is no default case on purpose of the check it would hide: without one, compilers can
    // warn when an enumerator added to Number is not handled here.
    switch (row.number) {
    case Number::None:
        return translated(row.label);
    case Number::Index:
        // Takes the index as it is. Offset 1 suits a series that starts at low byte 0, and offset
        // 0 one whose low bytes already equal the printed numbers.
        return translated(row.label).arg(index);
    case Number::MotorBridgePair:
        // Turns a pair index counted from 0 into its two bridges: index 0 gives 1/2 and index 6
        // gives 13/14. With the row's offset of -0x1C these are the low bytes 0x1C and 0x22. Each
        // arg() call replaces the lowest marker still present, so the order of the two calls
        // decides which number comes first.
        return translated(row.label).arg(2 * index + 1).arg(2 * index + 2);
    case Number::Word:
        // Pattern and word are translated separately and then joined, so a translation of the
        // pattern has to keep its %1 or the word is lost.
        return translated(row.label).arg(translated(row.word));
    case Number::ProfilingHex:
        // Uses the distance from the start of the range, not the low byte, because a profiling
        // range may span more than 256 ids. A distance of 0x12 prints as 0012.
        return translated(row.label).arg(hexadecimal(entryId - row.first, 4));
    case Number::Parameter:
        // The row covers a whole run of parameters, so it is the id itself, and not the row, that
        // selects the name.
        return parameterLabel(static_cast<EntryId::Value>(entryId));
    case Number::FlashState:
        // Gives this row the same form of label as flash-state ids without a row; what the row
        // adds is the type int for its value.
        return flashStateLabel(entryId);
    }
    // Not reached for any enumerator, since each case above returns. It gives the function a
    // result on every path, even if number held some other value.
    return genericLabel(entryId);
}

// Tells the id of a parameter block from the ids of the parameters in it. A block id has a low
// byte of 0, so its parameters can use the low bytes 0x01 to 0xFF.
bool isParameterBlockHeader(quint32 entryId)
{
    // The low byte alone is not enough, as ids outside the parameter range can end in 00 as well.
    // Both bounds belong to the range.
    return (entryId & 0xFF) == 0 && entryId >= EntryId::ParameterFirst && entryId <= EntryId::ParameterLast;
}

} // namespace

// Returns the translated label of an entry, trying the most specific source first: the table, then
// the rule for flash-state ids, then the generic label. An unknown id is no error and still gets a
// label that contains its number.
QString EntryId::description(Value entryId)
{
    // None is sorted out first, because it would otherwise be labelled as if it were an unknown
    // entry. The empty string tells a caller that there is nothing to show.
    if (entryId == None)
        return {};
    // The table must come before the flash-state rule below. Many flash-state entries have names
    // of their own, and with the order reversed they would all be shown by number.
    if (const auto row = findRow(entryId))
        return rowLabel(*row, entryId);
    // Only flash-state ids that have no row get here. They are recognised by the message they
    // belong to, not by a range of ids.
    if (toMessageId(entryId) == MessageId::GetFlashState)
        return flashStateLabel(entryId);
    return genericLabel(entryId);
}

// Returns the types that a value of this entry may have. Ids without a row are typed by rule: int
// for a parameter, CustomEntry for anything else. The list is a new one on each call, so a caller
// may keep or change it.
QVector<EntryId::TypeInfo> EntryId::typeInfo(Value entryId)
{
    // An empty list means that no type is permitted, so validate() refuses any value for None that
    // is not null.
    if (entryId == None)
        return {};
    // The row's function builds the list here. The row's range is all that counts, so each member
    // of a series has the same types.
    if (const auto row = findRow(entryId))
        return row->types();
    // Covers parameter ids in the gaps between the rows, so a parameter that has no row can still
    // carry an int. Its label does not follow this rule: description() calls it "Entry 0x..."
    // because only a row leads to parameterLabel(). ParameterFirst is left out by the strict
    // comparison, and block headers by the last test.
    if (entryId > ParameterFirst && entryId <= ParameterLast && !isParameterBlockHeader(entryId))
        return types<int>();
    // The raw form for entries about which nothing more is known. A block header without a row
    // ends up here as well, and then its size is not checked.
    return types<CustomEntry>();
}

// Tells whether a value fits its entry. The type has to be one of those from typeInfo() and, if
// that type comes with a content check, the content has to pass too. Nothing is converted: a
// double is refused for an entry of type int, even though QVariant could convert it, and so is a
// plain int where an enumeration type is expected.
bool EntryId::validate(Value entryId, const QVariant &value)
{
    // A missing value is acceptable for any entry, None included, so callers can pass an empty
    // QVariant for a reading that is not available. The test has to precede the type comparison,
    // where an empty value would fail for most entries.
    if (value.isNull())
        return true;

    // userType() returns a separate id for each registered type, so entries such as SensorEntry
    // and PowerPortEntry can be told apart. A general "user type" id would be the same for them
    // all.
    const auto userType = value.userType();
    // The list is a temporary, but a range-based for loop keeps it alive until the loop ends, so
    // the reference to its element remains valid.
    for (const auto &info : typeInfo(entryId)) {
        if (info.typeId != userType)
            continue;
        // The first entry with a matching type decides, and later ones are not tried. A type
        // without a content check is accepted at once; otherwise the check is given the value
        // together with the closure stored beside it. For a parameter block this is where a wrong
        // size leads to false.
        return !info.validate || info.validate(value, info.closure);
    }

    // Logged only when no listed type matched, which includes every value given for None. A value
    // that fails its content check returns above without a message. The result of idStr() is a
    // temporary that lives to the end of the logging statement, long enough for the pointer taken
    // from it.
    qCWarning(lcProtocol, "Value type %s is not supported for %s", value.typeName(), idStr(entryId).constData());
    return false;
}

} // namespace OrvoControl::Protocol
