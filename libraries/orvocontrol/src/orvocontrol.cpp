#include "orvocontrol.h"

#include "blockingcondition.h"
#include "bodytype.h"
#include "canmessagedecoder.h"
#include "canmessagemodel.h"
#include "canmonitorservice.h"
#include "canstateentry.h"
#include "connecteddevicesentry.h"
#include "customentry.h"
#include "datadescriptiontypes.h"
#include "decodedcansignal.h"
#include "decodedcansignalmodel.h"
#include "demodtcentry.h"
#include "demodtsentry.h"
#include "diagnostictroublecode.h"
#include "digitalinputoutputentry.h"
#include "dtclistmodel.h"
#include "dtsclient.h"
#include "entryid.h"
#include "eventdatabase.h"
#include "eventloggerservice.h"
#include "eventmodel.h"
#include "historyeventmodel.h"
#include "mockevent.h"
#include "mockeventcategory.h"
#include "mockeventmodel.h"
#include "mockhistoryeventmodel.h"
#include "feature.h"
#include "filteredcanmessagemodel.h"
#include "filtereddecodedcansignalmodel.h"
#include "firmwarelistmodel.h"
#include "firmwareupdateservice.h"
#include "function.h"
#include "instructions.h"
#include "knownissue.h"
#include "kvaserdiscoveryplugin.h"
#include "manualtest.h"
#include "messageid.h"
#include "motorbridgeentry.h"
#include "numberparameter.h"
#include "optionparameter.h"
#include "parameter.h"
#include "parametergroup.h"
#include "parameterprefetchprogress.h"
#include "parametersetmodel.h"
#include "validationerror.h"
#include "vehicleparameterset.h"
#include "textparameter.h"
#include "powerportentry.h"
#include "profileservice.h"
#include "profilingentry.h"
#include "protocol.h"
#include "protocolenums.h"
#include "rawdataentry.h"
#include "remotecontrol.h"
#include "remotecontrolorvo3.h"
#include "safetystatus.h"
#include "sensor.h"
#include "sensorentry.h"
#include "sensorgroup.h"
#include "sequencecontrolstep.h"
#include "stateenums.h"
#include "suggestion.h"
#include "vehicleconfiguration.h"
#include "vehicleconfigurationloader.h"
#include "vehicleconfigurationprovider.h"
#include "vehicleconfigurationproviderservice.h"
#include "vehicleinfo.h"
#include "vehiclemodel.h"
#include "vehicleparameterservice.h"

#include "bluetoothdiscoveryplugin.h"
#include "discoveryservice.h"
#include "valkorndevices.h"

#include "valkorncloud.h"

#include "qmlhelpers.h"
#include "status.h"

#include <QAbstractItemModel>
#include <QBluetoothDeviceInfo>
#include <QQmlEngine>
#include <QQmlPropertyMap>

// Outside of any namespace, as the resource's own functions are.
static void initializeCoreResources()
{
    Q_INIT_RESOURCE(configurations);
    Q_INIT_RESOURCE(orvocontrol);
}

static void cleanupCoreResources()
{
    Q_CLEANUP_RESOURCE(configurations);
    Q_CLEANUP_RESOURCE(orvocontrol);
}

// The built-in configurations and the core's own tree are there from the library's load
// on, so that a structure file opens before the core's start-up has run. The start-up
// registers them once more; the resource system ignores a tree it already holds.
static const struct ConfigurationResources
{
    ConfigurationResources() { initializeCoreResources(); }
    ~ConfigurationResources() { cleanupCoreResources(); }
} s_configurationResources;

// The accessors of the core's services, instantiated here once for every user of the library.
template class ValkornMobile::Service<OrvoControl::DtsClient>;
template class ValkornMobile::Service<OrvoControl::EventLogger::Service>;

namespace OrvoControl {

namespace {

constexpr auto Uri = "Valkorn.OrvoControl";
constexpr auto ProtocolUri = "Valkorn.OrvoControl.Protocol";
constexpr auto DemoUri = "Valkorn.OrvoControl.Demo";
constexpr auto EventLoggerUri = "Valkorn.OrvoControl.EventLogger";
constexpr auto EventLoggerTestUri = "Valkorn.OrvoControl.EventLogger.Test";

const QString EnumsOnly = QStringLiteral("For enums and properties only");

template<class T>
void registerSingleton(const char *name)
{
    qmlRegisterSingletonType<T>(Uri, 1, 0, name, ValkornMobile::registerSingleton<T>);
}

void registerSingletons()
{
    registerSingleton<CanMonitorService>("CanMonitorService");
    registerSingleton<DtsClient>("DtsClient");
    registerSingleton<FirmwareUpdateService>("FirmwareUpdateService");
    registerSingleton<EventLogger::Service>("EventLoggerService");
    registerSingleton<ProfileService>("ProfileService");
    registerSingleton<VehicleParameterService>("VehicleParameterService");
    registerSingleton<VehicleConfigurationProviderService>("VehicleService");
}

void registerProtocolTypes()
{
    struct Holder
    {
        const QMetaObject *metaObject;
        const char *name;
    };
    const Holder holders[] = {
        {&Protocol::BodyType::staticMetaObject, "BodyType"},
        {&Protocol::CANStateEntry::staticMetaObject, "CANState"},
        {&Protocol::ConnectedDevicesEntry::staticMetaObject, "ConnectedDevicesEntry"},
        {&Protocol::ControlUnitType::staticMetaObject, "ControlUnitType"},
        {&Protocol::CountryMode::staticMetaObject, "CountryMode"},
        {&Protocol::DiagnosticsProtocol::staticMetaObject, "DiagnosticsProtocol"},
        {&Protocol::DiagnosticTroubleCode::staticMetaObject, "DiagnosticTroubleCode"},
        {&Protocol::DigitalOutputStatus::staticMetaObject, "DigitalOutputStatus"},
        {&Protocol::EmergencyState::staticMetaObject, "EmergencyState"},
        {&Protocol::EngineSpeedRequest::staticMetaObject, "EngineSpeedRequest"},
        {&Protocol::EntryId::staticMetaObject, "EntryId"},
        {&Protocol::FlashSectorStatus::staticMetaObject, "FlashSectorStatus"},
        {&Protocol::FlashOperatingStatus::staticMetaObject, "FlashOperatingStatus"},
        {&Protocol::MessageId::staticMetaObject, "MessageId"},
        {&Protocol::MotorBridgeConfig::staticMetaObject, "MotorBridgeConfig"},
        {&Protocol::MotorBridgeEntry::staticMetaObject, "MotorBridgeEntry"},
        {&Protocol::PowerPortEntry::staticMetaObject, "PowerPortEntry"},
        {&Protocol::PowerPortUsage::staticMetaObject, "PowerPortUsage"},
        {&Protocol::RemoteControl::staticMetaObject, "RemoteControl"},
        {&Protocol::RemoteControlOrvo3::staticMetaObject, "RemoteControlOrvo3"},
        {&Protocol::SafetyStatus::staticMetaObject, "SafetyStatus"},
        {&Protocol::SensorEntry::staticMetaObject, "SensorEntry"},
        {&Protocol::SequenceControlAction::staticMetaObject, "SequenceControlAction"},
        {&Protocol::SessionType::staticMetaObject, "SessionType"},
        {&Protocol::TeachableTopic::staticMetaObject, "TeachableTopic"},
        {&Protocol::VehicleInfo::staticMetaObject, "VehicleInfo"},
    };
    for (const auto &holder : holders)
        qmlRegisterUncreatableMetaObject(*holder.metaObject, ProtocolUri, 1, 0, holder.name, EnumsOnly);
}

void registerUncreatableTypes()
{
    registerProtocolTypes();
    qmlRegisterUncreatableMetaObject(DecodedCanSignalType::staticMetaObject, Uri, 1, 0, "SignalType", EnumsOnly);
    DataDescriptionFormat::registerTypes();
    qmlRegisterUncreatableType<DtcListModel>(Uri, 1, 0, "DtcListModel", QStringLiteral("See DiscoveryService.dtcList"));
    qmlRegisterUncreatableMetaObject(ValkornMobile::Status::staticMetaObject, Uri, 1, 0, "Status", EnumsOnly);
    qmlRegisterUncreatableType<Parameter>(Uri, 1, 0, "Parameter", QStringLiteral("Abstract base class"));
    qmlRegisterUncreatableMetaObject(ValidationError::staticMetaObject, Uri, 1, 0, "ValidationError", EnumsOnly);
    qmlRegisterUncreatableType<VehicleParameterSet>(Uri, 1, 0, "VehicleParameterSet",
                                                    QStringLiteral("Cannot create gadget from QML"));
    qmlRegisterUncreatableType<ParameterPrefetchProgress>(Uri, 1, 0, "PrefetchProgress",
                                                          QStringLiteral("See VehicleParameterService.prefetchStatus"));
    qmlRegisterUncreatableType<KnownValue>(Uri, 1, 0, "KnownValue", QStringLiteral("See NumberParameter"));
    qmlRegisterUncreatableType<CanMessageDecoder>(Uri, 1, 0, "CanMessageDecoder", QStringLiteral("Abstract base class"));
}

void registerCanTypes()
{
    qmlRegisterAnonymousType<DecodedCanSignal>("", 1);
    qmlRegisterType<DecodedCanSignalModel>(Uri, 1, 0, "DecodedCanSignalModel");
    qmlRegisterType<FilteredDecodedCanSignalModel>(Uri, 1, 0, "FilteredDecodedCanSignalModel");
    qmlRegisterType<CanMessageModel>(Uri, 1, 0, "CanMessageModel");
    qmlRegisterType<FilteredCanMessageModel>(Uri, 1, 0, "FilteredCanMessageModel");
}

void registerCreatableTypes()
{
    qmlRegisterType<BlockingCondition>(Uri, 1, 0, "BlockingCondition");
    qmlRegisterType<Feature>(Uri, 1, 0, "Feature");
    qmlRegisterType<FirmwareListModel>(Uri, 1, 0, "FirmwareListModel");
    qmlRegisterType<Function>(Uri, 1, 0, "Function");
    qmlRegisterType<Instructable>(Uri, 1, 0, "Instructable");
    qmlRegisterType<Instructions>(Uri, 1, 0, "Instructions");
    qmlRegisterType<KnownIssue>(Uri, 1, 0, "KnownIssue");
    qmlRegisterType<ManualTest>(Uri, 1, 0, "ManualTest");
    qmlRegisterType<NumberParameter>(Uri, 1, 0, "NumberParameter");
    qmlRegisterType<OptionParameter>(Uri, 1, 0, "OptionParameter");
    qmlRegisterType<ParameterGroup>(Uri, 1, 0, "ParameterGroup");
    qmlRegisterType<ParameterSetModel>(Uri, 1, 0, "ParameterSetModel");
    qmlRegisterType<TextParameter>(Uri, 1, 0, "TextParameter");
    qmlRegisterType<SensorGroup>(Uri, 1, 0, "SensorGroup");
    qmlRegisterType<Sensor>(Uri, 1, 0, "Sensor");
    qmlRegisterType<SequenceControlStep>(Uri, 1, 0, "SequenceControlStep");
    qmlRegisterType<Suggestion>(Uri, 1, 0, "Suggestion");
    qmlRegisterType<VehicleModel>(Uri, 1, 0, "VehicleModelBase");
    qmlRegisterType<VehicleConfiguration>(Uri, 1, 0, "VehicleConfiguration");
    qmlRegisterType<VehicleConfigurationLoader>(Uri, 1, 0, "VehicleConfigurationLoader");
    qmlRegisterType<VehicleConfigurationProvider>(Uri, 1, 0, "VehicleConfigurationProvider");
    qmlRegisterType<Demo::DtcEntry>(DemoUri, 1, 0, "DtcEntry");
    qmlRegisterType<Demo::DtsEntry>(DemoUri, 1, 0, "DtsEntry");
}

void registerEventLoggerTypes()
{
    using namespace EventLogger;
    struct Holder
    {
        const QMetaObject *metaObject;
        const char *name;
    };
    const Holder holders[] = {
        {&CrcType::staticMetaObject, "CrcType"},
        {&EventId::staticMetaObject, "EventId"},
        {&ProtocolVersion::staticMetaObject, "ProtocolVersion"},
        {&ServiceState::staticMetaObject, "ServiceState"},
        {&SourceEventStatus::staticMetaObject, "SourceEventStatus"},
        {&TimestampType::staticMetaObject, "TimestampType"},
    };
    for (const auto &holder : holders)
        qmlRegisterUncreatableMetaObject(*holder.metaObject, EventLoggerUri, 1, 0, holder.name, EnumsOnly);
    qmlRegisterType<EventModel>(EventLoggerUri, 1, 0, "EventModel");
    qmlRegisterType<HistoryEventModel>(EventLoggerUri, 1, 0, "HistoryEventModel");
    if (!QMetaType::type("OrvoControl::EventLogger::EventKey"))
        qRegisterMetaType<EventKey>("OrvoControl::EventLogger::EventKey");

    qmlRegisterType<Test::MockEvent>(EventLoggerTestUri, 1, 0, "MockEvent");
    qmlRegisterType<Test::MockEventCategory>(EventLoggerTestUri, 1, 0, "MockEventCategory");
    qmlRegisterType<Test::MockEventDefinition>(EventLoggerTestUri, 1, 0, "MockEventDefinition");
    qmlRegisterType<Test::MockEventModel>(EventLoggerTestUri, 1, 0, "MockEventModel");
    qmlRegisterType<Test::MockHistoryEvent>(EventLoggerTestUri, 1, 0, "MockHistoryEvent");
    qmlRegisterType<Test::MockHistoryEventModel>(EventLoggerTestUri, 1, 0, "MockHistoryEventModel");
}

void registerMetaTypes()
{
    qmlRegisterAnonymousType<RawDataEntry>("", 1);
    qmlRegisterAnonymousType<QAbstractItemModel>("", 1);
    qmlRegisterAnonymousType<QQmlPropertyMap>("", 1);

    qRegisterMetaType<DtsClient::State>();
    qRegisterMetaType<SensorGroup::SortOrder>();
    qRegisterMetaType<KnownValue>();
    qRegisterMetaType<QVector<KnownValue>>();
    qRegisterMetaType<Parameter::Origin>();
    qRegisterMetaType<QBluetoothDeviceInfo>();
    qRegisterMetaType<QVector<Protocol::EntryId::Value>>();
    qRegisterMetaType<QVector<Protocol::MessageId::Value>>();
    // The vehicle model's lists of its own objects: QML reads them as arrays only once their
    // types are known.
    qRegisterMetaType<QList<Sensor *>>();
    qRegisterMetaType<QList<KnownIssue *>>();
    qRegisterMetaType<QList<BlockingCondition *>>();
    qRegisterMetaType<QList<Feature *>>();
}

// Qt gives some enumerations their comparators on its own; a second registration is refused
// with a warning.
template<class T>
void registerOrdering()
{
    if (!QMetaType::hasRegisteredComparators<T>())
        QMetaType::registerComparators<T>();
}

void registerConvertersAndComparators()
{
    QMetaType::registerConverter<bool, Protocol::MotorBridgeEntry::PowerStatus>([](bool on) {
        return on ? Protocol::MotorBridgeEntry::On : Protocol::MotorBridgeEntry::Off;
    });

    // The entry value types, QBluetoothAddress and QVector<uint> get their comparators
    // there, at start-up of the application object.
    Protocol::registerValueTypes();
    QMetaType::registerEqualsComparator<QBluetoothDeviceInfo>();
    QMetaType::registerEqualsComparator<Protocol::VehicleInfo>();
    if (!QMetaType::type("OrvoControl::RawDataEntry"))
        qRegisterMetaType<RawDataEntry>("OrvoControl::RawDataEntry");
    QMetaType::registerEqualsComparator<RawDataEntry>();

    registerOrdering<Protocol::BodyType::Value>();
    registerOrdering<Protocol::ControlUnitType::Value>();
    registerOrdering<Protocol::CountryMode::Value>();
    registerOrdering<Protocol::DigitalOutputStatus::Value>();
    registerOrdering<Protocol::EmergencyState::Value>();
    registerOrdering<Protocol::EngineSpeedRequest::Value>();
    registerOrdering<Protocol::FlashInitializationState::Value>();
    registerOrdering<Protocol::FlashSectorStatus::Value>();
    registerOrdering<Protocol::FlashSelectedPage::Value>();
    registerOrdering<Protocol::SensorEntry::Config>();
    registerOrdering<Protocol::SequenceControlAction::Value>();
}

void installDiscoveryPlugins()
{
    const auto discovery = ValkornDevices::DiscoveryService::get(ValkornMobile::ServiceBase::CheckForDestruction);
    if (!discovery)
        return;
    if (!qEnvironmentVariableIsSet("QVV_BLUETOOTH_DISABLED"))
        discovery->installDiscoveryPlugin(new ValkornDevices::BluetoothDiscoveryPlugin{discovery});
    discovery->installDiscoveryPlugin(new KvaserDiscoveryPlugin{discovery});
}

} // namespace

bool initialize(const QString &platformId, QQmlEngine *engine)
{
    static bool initialized = false;
    if (initialized)
        return true;

    if (!ValkornCloud::initialize(platformId, engine))
        return false;
    if (!ValkornDevices::initialize(engine))
        return false;

    initializeCoreResources();
    registerSingletons();
    registerUncreatableTypes();
    registerCanTypes();
    registerCreatableTypes();
    registerEventLoggerTypes();
    registerMetaTypes();
    ValkornMobile::registerQmlDir(QStringLiteral(":/imports/Valkorn/OrvoControl/qml/"), Uri, 1, 0);
    registerConvertersAndComparators();

    qmlProtectModule(Uri, 1);
    qmlProtectModule(DemoUri, 1);
    qmlProtectModule(EventLoggerUri, 1);
    qmlProtectModule(EventLoggerTestUri, 1);

    initialized = true;
    installDiscoveryPlugins();
    return true;
}

} // namespace OrvoControl
