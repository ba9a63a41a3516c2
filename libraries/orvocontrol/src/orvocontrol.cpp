/*
 * Makes the library's types, services and resources known to Qt and QML and starts the libraries
 * it builds on. registerQmlTypes() only registers, while initialize() starts the cloud and device
 * parts, registers the core types and then adds the discovery plugins. Both meet in
 * registerCoreTypes(), whose static flag lets the work run once, whichever is called first. Each
 * type registered by name carries a confinement value that decides which restricted documents may
 * use it. The flags have no lock, so the two entry points must not run at the same time in
 * different threads.
 */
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

#include "initialization.h"
#include "qmlregistry.h"
#include "status.h"

#include <QAbstractItemModel>
#include <QBluetoothDeviceInfo>
#include <QQmlEngine>
#include <QQmlPropertyMap>

// Outside of any namespace, as the resource's own functions are.
static void initializeCoreResources()
{
    // The argument is the resource's base name. Qt needs the explicit call where a linker could
    // drop the resource initialiser of a static library.
    Q_INIT_RESOURCE(configurations);
    Q_INIT_RESOURCE(orvocontrol);
}

// Counterpart of initializeCoreResources(), run when the static object below is destroyed.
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
    // Runs during static initialisation, where the order between source files is not fixed, so it
    // must not depend on static objects of other files.
    ConfigurationResources() { initializeCoreResources(); }
    ~ConfigurationResources() { cleanupCoreResources(); }
} s_configurationResources;

// The accessors of the core's services, instantiated here once for every user of the library.
template class ValkornMobile::Service<OrvoControl::DtsClient>;
template class ValkornMobile::Service<OrvoControl::EventLogger::Service>;

namespace OrvoControl {

namespace {

// QML documents spell these names out in their imports, so changing one breaks each document that
// imports it.
constexpr auto Uri = "Valkorn.OrvoControl";
constexpr auto ProtocolUri = "Valkorn.OrvoControl.Protocol";
constexpr auto DemoUri = "Valkorn.OrvoControl.Demo";
constexpr auto EventLoggerUri = "Valkorn.OrvoControl.EventLogger";
constexpr auto EventLoggerTestUri = "Valkorn.OrvoControl.EventLogger.Test";

// The message QML reports when a document tries to create one of the types registered with it.
const QString EnumsOnly = QStringLiteral("For enums and properties only");

// The module's own QML types that a downloaded structure model may declare: the model's root
// and its sensors, groups, issues and options, whose readings of the services stay in them.
// The views (the vehicle selection, the remote control, the role-restricted item) are not
// parts of a model.
const QStringList StructureModelTypes = {
    QStringLiteral("ArmStatusGroup"),      QStringLiteral("CalibrationStatusGroup"), QStringLiteral("ComfortFunctionGroup"),
    QStringLiteral("CommunicationStatus"), QStringLiteral("ControlUnitSensors"),     QStringLiteral("CurrentSensor"),
    QStringLiteral("DigitalSensor"),       QStringLiteral("EngineControlGroup"),     QStringLiteral("EngineOptions"),
    QStringLiteral("FeedbackStatusGroup"), QStringLiteral("FlashStateSensorGroup"),  QStringLiteral("GeneralOptions"),
    QStringLiteral("OperatingHours"),      QStringLiteral("Orvo3Sensors"),           QStringLiteral("PowerPortSensor"),
    QStringLiteral("PowerSupplySensors"),  QStringLiteral("ProfilingSensor"),        QStringLiteral("ProfilingSensorGroup"),
    QStringLiteral("SafetyMonitorIssue"),  QStringLiteral("TeachingTimeoutSensor"),  QStringLiteral("TiltSensor"),
    QStringLiteral("VehicleModel"),        QStringLiteral("VersionInformation"),
};

using namespace ValkornMobile::QmlRegistry;
using ValkornMobile::Confinement;
// A confined document may name the type itself.
constexpr auto Allowed = Confinement::Allowed;
// Confined documents, downloaded structure models included, may not name the type.
constexpr auto Refused = Confinement::Refused;
// Open to downloaded structure models but not to other confined documents.
constexpr auto StructureModels = Confinement::StructureModels;
// A downloaded model may not name the type, but the program's own documents that it builds on
// reach it in the same engine.
constexpr auto ThroughModels = Confinement::ThroughModels;

// Every service reaches a unit, the web service or the user's data: none is named by a
// confined document. Those the program's own model documents read (the protocol, the
// roles, the latest firmware and parameter set, the vendor's name) they reach in a
// downloaded structure model's engine.
void registerSingletons()
{
    registerService<CanMonitorService>(Uri, "CanMonitorService", Refused);
    registerService<DtsClient>(Uri, "DtsClient", ThroughModels);
    registerService<FirmwareUpdateService>(Uri, "FirmwareUpdateService", ThroughModels);
    // The class is called just Service inside its namespace, so the QML name has to say which
    // service it is.
    registerService<EventLogger::Service>(Uri, "EventLoggerService", Refused);
    registerService<ProfileService>(Uri, "ProfileService", ThroughModels);
    registerService<VehicleParameterService>(Uri, "VehicleParameterService", ThroughModels);
    // QML knows this one by a shorter name than its class, so a search for the class name misses
    // its uses in documents.
    registerService<VehicleConfigurationProviderService>(Uri, "VehicleService", ThroughModels);
}

// Driven by a table, because only the meta object and the name differ from one type to the next. A
// new protocol type needs one more row and the header that declares it.
void registerProtocolTypes()
{
    struct Holder
    {
        // Points to a static object, so the table itself can be local and vanish after the loop.
        const QMetaObject *metaObject;
        const char *name;
    };
    // The names match the classes except for CANStateEntry, which QML sees as CANState.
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
    // Each row gets the same confinement, so a type that confined documents must not name cannot
    // go into this table.
    for (const auto &holder : holders)
        registerUncreatableMetaObject(*holder.metaObject, ProtocolUri, holder.name, EnumsOnly, Allowed);
}

// Registers types that QML can refer to but not create. The text given with each one is what a
// document gets to see when it tries, and for some it names the place that hands out instances.
void registerUncreatableTypes()
{
    registerProtocolTypes();
    // Seen from QML as SignalType, in the main module rather than the protocol one.
    registerUncreatableMetaObject(DecodedCanSignalType::staticMetaObject, Uri, "SignalType", EnumsOnly, Refused);
    DataDescriptionFormat::registerTypes();
    registerUncreatableType<DtcListModel>(Uri, "DtcListModel", QStringLiteral("See DiscoveryService.dtcList"), Refused);
    registerUncreatableMetaObject(ValkornMobile::Status::staticMetaObject, Uri, "Status", EnumsOnly, Allowed);
    // Has the same confinement as NumberParameter, OptionParameter and TextParameter, so a
    // structure model that may create those can also name this type.
    registerUncreatableType<Parameter>(Uri, "Parameter", QStringLiteral("Abstract base class"), StructureModels);
    registerUncreatableMetaObject(ValidationError::staticMetaObject, Uri, "ValidationError", EnumsOnly, Refused);
    registerUncreatableType<VehicleParameterSet>(Uri, "VehicleParameterSet", QStringLiteral("Cannot create gadget from QML"),
                                                 Refused);
    // Another name that differs from the class: QML sees PrefetchProgress.
    registerUncreatableType<ParameterPrefetchProgress>(Uri, "PrefetchProgress",
                                                       QStringLiteral("See VehicleParameterService.prefetchStatus"), Refused);
    registerUncreatableType<KnownValue>(Uri, "KnownValue", QStringLiteral("See NumberParameter"), Refused);
    registerUncreatableType<CanMessageDecoder>(Uri, "CanMessageDecoder", QStringLiteral("Abstract base class"), Refused);
}

void registerCanTypes()
{
    // An anonymous type has no name in QML: documents can use the instances they are given but
    // cannot create or name one.
    registerAnonymousType<DecodedCanSignal>("");
    registerType<DecodedCanSignalModel>(Uri, "DecodedCanSignalModel", Refused);
    registerType<FilteredDecodedCanSignalModel>(Uri, "FilteredDecodedCanSignalModel", Refused);
    registerType<CanMessageModel>(Uri, "CanMessageModel", Refused);
    registerType<FilteredCanMessageModel>(Uri, "FilteredCanMessageModel", Refused);
}

// A provider declares its rows; a structure model its sensors, issues, functions and
// guidance, which only read what the program already holds. The vehicle model itself and its
// parameters, which reach the unit and the parameter service only through the program, are
// offered to downloaded structure models alone; the lists that fetch or write reach a unit or
// the web service on their own: refused to confined documents.
void registerCreatableTypes()
{
    registerType<BlockingCondition>(Uri, "BlockingCondition", Allowed);
    registerType<Feature>(Uri, "Feature", Allowed);
    registerType<FirmwareListModel>(Uri, "FirmwareListModel", Refused);
    registerType<Function>(Uri, "Function", Allowed);
    registerType<Instructable>(Uri, "Instructable", Allowed);
    registerType<Instructions>(Uri, "Instructions", Allowed);
    registerType<KnownIssue>(Uri, "KnownIssue", Allowed);
    registerType<ManualTest>(Uri, "ManualTest", Allowed);
    registerType<NumberParameter>(Uri, "NumberParameter", StructureModels);
    registerType<OptionParameter>(Uri, "OptionParameter", StructureModels);
    registerType<ParameterGroup>(Uri, "ParameterGroup", StructureModels);
    registerType<ParameterSetModel>(Uri, "ParameterSetModel", Refused);
    registerType<TextParameter>(Uri, "TextParameter", StructureModels);
    registerType<SensorGroup>(Uri, "SensorGroup", Allowed);
    registerType<Sensor>(Uri, "Sensor", Allowed);
    registerType<SequenceControlStep>(Uri, "SequenceControlStep", Allowed);
    registerType<Suggestion>(Uri, "Suggestion", Allowed);
    // The Base suffix leaves the name VehicleModel to the QML type of this module that
    // StructureModelTypes lists.
    registerType<VehicleModel>(Uri, "VehicleModelBase", StructureModels);
    registerType<VehicleConfiguration>(Uri, "VehicleConfiguration", Allowed);
    // Unlike the configuration and the provider around it, the loader stays closed to confined
    // documents.
    registerType<VehicleConfigurationLoader>(Uri, "VehicleConfigurationLoader", Refused);
    registerType<VehicleConfigurationProvider>(Uri, "VehicleConfigurationProvider", Allowed);
    // The demo entries have a module of their own, so a document gets them only when it imports
    // that module.
    registerType<Demo::DtcEntry>(DemoUri, "DtcEntry", Refused);
    registerType<Demo::DtsEntry>(DemoUri, "DtsEntry", Refused);
}

void registerEventLoggerTypes()
{
    using namespace EventLogger;
    // Same table scheme as in registerProtocolTypes(), but the rows below are refused to confined
    // documents.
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
        registerUncreatableMetaObject(*holder.metaObject, EventLoggerUri, holder.name, EnumsOnly, Refused);
    registerType<EventModel>(EventLoggerUri, "EventModel", Refused);
    registerType<HistoryEventModel>(EventLoggerUri, "HistoryEventModel", Refused);
    // Asking by name gives 0 for an unknown type, so the key is registered only if nothing has
    // done so before. The name is spelled out in full because Qt finds types by their exact text.
    if (!QMetaType::type("OrvoControl::EventLogger::EventKey"))
        qRegisterMetaType<EventKey>("OrvoControl::EventLogger::EventKey");

    // The mock types go to the test module, apart from the real models registered above.
    registerType<Test::MockEvent>(EventLoggerTestUri, "MockEvent", Refused);
    registerType<Test::MockEventCategory>(EventLoggerTestUri, "MockEventCategory", Refused);
    registerType<Test::MockEventDefinition>(EventLoggerTestUri, "MockEventDefinition", Refused);
    registerType<Test::MockEventModel>(EventLoggerTestUri, "MockEventModel", Refused);
    registerType<Test::MockHistoryEvent>(EventLoggerTestUri, "MockHistoryEvent", Refused);
    registerType<Test::MockHistoryEventModel>(EventLoggerTestUri, "MockHistoryEventModel", Refused);
}

// Announces types that C++ and QML exchange as values, pointers or lists. Qt must know them at run
// time before it can copy them into queued signals or look them up by name.
void registerMetaTypes()
{
    registerAnonymousType<RawDataEntry>("");
    // Base types from Qt itself: properties declared with them can then hand objects to QML.
    registerAnonymousType<QAbstractItemModel>("");
    registerAnonymousType<QQmlPropertyMap>("");

    qRegisterMetaType<DtsClient::State>();
    qRegisterMetaType<SensorGroup::SortOrder>();
    qRegisterMetaType<KnownValue>();
    // A list is a type of its own for Qt; registering the element on the line above does not cover
    // it.
    qRegisterMetaType<QVector<KnownValue>>();
    qRegisterMetaType<Parameter::Origin>();
    qRegisterMetaType<QBluetoothDeviceInfo>();
    qRegisterMetaType<QVector<Protocol::EntryId::Value>>();
    qRegisterMetaType<QVector<Protocol::MessageId::Value>>();
    // The vehicle model's lists of its own objects: QML reads them as arrays only once their
    // types are known.
    qRegisterMetaType<QList<Sensor *>>();
    // Lists of different pointer types are unrelated to Qt, so each needs its own line even where
    // the classes share a base.
    qRegisterMetaType<QList<KnownIssue *>>();
    qRegisterMetaType<QList<BlockingCondition *>>();
    qRegisterMetaType<QList<Feature *>>();
}

// Qt gives some enumerations their comparators on its own; a second registration is refused
// with a warning.
template<class T>
void registerOrdering()
{
    // T needs the operators == and <. Without registered comparators Qt compares two variants of
    // such a type by address, so equal values would count as different.
    if (!QMetaType::hasRegisteredComparators<T>())
        QMetaType::registerComparators<T>();
}

void registerConvertersAndComparators()
{
    // Lets a variant that holds a bool be read as a power status, with true giving On and false
    // giving Off. Qt refuses a second converter for the same pair of types, so this relies on the
    // single run that registerCoreTypes() ensures.
    QMetaType::registerConverter<bool, Protocol::MotorBridgeEntry::PowerStatus>([](bool on) {
        return on ? Protocol::MotorBridgeEntry::On : Protocol::MotorBridgeEntry::Off;
    });

    // The entry value types, QBluetoothAddress and QVector<uint> get their comparators
    // there, at start-up of the application object.
    Protocol::registerValueTypes();
    // Registers equality only, which asks no more of the type than an operator ==; variants of it
    // can be compared but get no order.
    QMetaType::registerEqualsComparator<QBluetoothDeviceInfo>();
    QMetaType::registerEqualsComparator<Protocol::VehicleInfo>();
    // The check keeps a registration that was made earlier under this name.
    if (!QMetaType::type("OrvoControl::RawDataEntry"))
        qRegisterMetaType<RawDataEntry>("OrvoControl::RawDataEntry");
    QMetaType::registerEqualsComparator<RawDataEntry>();

    // registerOrdering() passes over a type that already has comparators, so this list may overlap
    // with what Qt or registerValueTypes() has covered.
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

// Adds the ways of finding devices to the discovery service, which the device library must have
// set up before. It reports nothing back, so initialize() succeeds with or without the plugins.
void installDiscoveryPlugins()
{
    const auto discovery = ValkornDevices::DiscoveryService::get(ValkornMobile::ServiceBase::CheckForDestruction);
    // Without a service there is nothing to attach a plugin to, and start-up simply goes on.
    if (!discovery)
        return;
    // Only the presence of the variable counts, not its value: setting it to 0 turns Bluetooth off
    // as well.
    if (!qEnvironmentVariableIsSet("QVV_BLUETOOTH_DISABLED"))
        discovery->installDiscoveryPlugin(new ValkornDevices::BluetoothDiscoveryPlugin{discovery});
    // Installed whether or not the variable above is set.
    discovery->installDiscoveryPlugin(new KvaserDiscoveryPlugin{discovery});
}

// Runs the registration steps in their required order; new registrations belong between the
// resources at the start and the protection at the end.
void registerCoreTypes()
{
    static bool registered = false;
    if (registered)
        return;
    // Set before the work starts, so a call that comes back here from one of the steps returns at
    // once instead of registering twice.
    registered = true;

    // Resources come first, because registerQmlDir() below is given a resource path.
    initializeCoreResources();
    registerSingletons();
    registerUncreatableTypes();
    registerCanTypes();
    registerCreatableTypes();
    registerEventLoggerTypes();
    registerMetaTypes();
    // Publishes the QML documents of that directory as version 1.0 of the main module; the list
    // names those that a downloaded structure model may declare.
    registerQmlDir(QStringLiteral(":/imports/Valkorn/OrvoControl/qml/"), Uri, 1, 0, StructureModelTypes);
    // A downloaded structure model may build on the built-in ones (the generic model above all).
    offerDocuments(QStringLiteral("qrc:/config/structures/"), {QStringLiteral("FallbackConfigurationProvider.qml")});
    registerConvertersAndComparators();

    // Has to stay last: once a module is protected, Qt refuses further registrations into it. The
    // number is the major version.
    qmlProtectModule(Uri, 1);
    qmlProtectModule(DemoUri, 1);
    qmlProtectModule(EventLoggerUri, 1);
    qmlProtectModule(EventLoggerTestUri, 1);
}

} // namespace

// Registration alone, for callers that have no platform id or engine: no library is initialised
// and no plugin installed.
void registerQmlTypes()
{
    ValkornMobile::registerQmlTypes();
    ValkornCloud::registerQmlTypes();
    ValkornDevices::registerQmlTypes();
    // Does nothing if initialize() has already registered the core types.
    registerCoreTypes();
}

// Starts the libraries in turn and gives up at the first that fails. True means that everything is
// running, whether through this call or an earlier one.
bool initialize(const QString &platformId, QQmlEngine *engine)
{
    static bool initialized = false;
    // Later calls succeed without looking at their arguments, so a different platform id or engine
    // has no effect.
    if (initialized)
        return true;

    if (!ValkornCloud::initialize(platformId, engine))
        return false;
    // If this step fails, the flag is still unset and a new attempt begins with the cloud part
    // again, which must therefore accept a second call.
    if (!ValkornDevices::initialize(engine))
        return false;

    registerCoreTypes();

    // Set only after both libraries have started, so a failed start can be repeated.
    initialized = true;
    // Comes after ValkornDevices::initialize() and behind the flag check, so the plugins are
    // installed once.
    installDiscoveryPlugins();
    return true;
}

} // namespace OrvoControl
