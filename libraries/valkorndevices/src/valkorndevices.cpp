/*
 * Registers the library's resources, meta types and QML modules with Qt. initialize() starts the
 * framework first and then calls registerQmlTypes(), which can also be called by itself; each has
 * a flag of its own, so the registration runs once whichever is called first. QML obtains the two
 * service singletons through serviceSingleton(), which asks the demo data loader about the engine
 * before it hands one out.
 */
#include "valkorndevices.h"

#include "demodata.h"
#include "demodataloader_p.h"
#include "demoservice.h"
#include "demostate.h"
#include "demovalue.h"
#include "deviceinfo.h"
#include "discoveryservice.h"
#include "discoveryserviceplugin.h"
#include "productaddress.h"
#include "simulatedtruck.h"
#include "socketaddress.h"
#include "vehiclelistbasemodel.h"
#include "vehiclelistmodel.h"

#include "initialization.h"
#include "qmlhelpers.h"
#include "qmlregistry.h"

#include <QBluetoothAddress>
#include <QQmlEngine>

// Outside of any namespace, as the resource's own functions are.
static void initializeDevicesResources()
{
    // In a static build the linker may drop resources that nothing refers to; these calls keep
    // them in and register them.
    Q_INIT_RESOURCE(valkorndevices);
    Q_INIT_RESOURCE(valkorndevices_pictures);
}

namespace ValkornDevices {

namespace {

constexpr auto Uri = "Valkorn.Devices";
constexpr auto DemoUri = "Valkorn.Devices.Demo";

bool s_initialized = false;

// The service singletons of this library, for every engine but the one that evaluates
// the user's demo data.
template<class T>
QObject *serviceSingleton(QQmlEngine *engine, QJSEngine *scriptEngine)
{
    // The check comes before registerSingleton(), so a refused engine gets a null object and the
    // service is not requested for it.
    if (Demo::DemoDataLoader::refuseService(engine, T::staticMetaObject.className()))
        return nullptr;
    return ValkornMobile::registerSingleton<T>(engine, scriptEngine);
}

void registerMetaTypes()
{
    qRegisterMetaType<DeviceInfo>();
    // Without a registered comparator Qt 5 does not compare custom values in a QVariant by their
    // content, and two equal descriptors would count as different.
    QMetaType::registerEqualsComparator<DeviceInfo>();
    // Lets QDataStream save and load a QVariant that holds a descriptor. The type name is written
    // with the data, so changing it makes stored values unreadable.
    qRegisterMetaTypeStreamOperators<DeviceInfo>("ValkornDevices::DeviceInfo");

    qRegisterMetaType<ProductAddress>();
    QMetaType::registerEqualsComparator<ProductAddress>();
    qRegisterMetaType<SocketAddress>();
    QMetaType::registerEqualsComparator<SocketAddress>();

    qRegisterMetaType<DiscoveryService::ServiceState>();
    qRegisterMetaType<DiscoveryServicePlugin::State>();
    qRegisterMetaType<ConnectionInfo>();

    qRegisterMetaType<QBluetoothAddress>();
    // With this converter a QVariant holding a Bluetooth address can be read as text.
    QMetaType::registerConverter<QBluetoothAddress, QString>(&QBluetoothAddress::toString);
}

void registerModules()
{
    using namespace ValkornMobile::QmlRegistry;
    using ValkornMobile::Confinement;
    // The link's signal a structure model's communication status shows.
    registerSingleton<DiscoveryService>(Uri, "DiscoveryService", serviceSingleton<DiscoveryService>, Confinement::ThroughModels);
    registerType<VehicleListModel>(Uri, "VehicleListModel", Confinement::Refused);
    // Its enumerations name the structures a provider describes.
    registerUncreatableMetaObject(DeviceInfo::staticMetaObject, Uri, "DeviceInfo", QStringLiteral("See DiscoveryService"),
                                  Confinement::Allowed);
    // QML can name an uncreatable type and use its enumerations; trying to create one fails with
    // the text given here.
    registerUncreatableType<DiscoveryServicePlugin>(Uri, "DiscoveryServicePlugin",
                                                    QStringLiteral("See DiscoveryService.plugins"), Confinement::Refused);
    registerUncreatableType<VehicleListBaseModel>(Uri, "VehicleListBaseModel",
                                                  QStringLiteral("See DiscoveryService.vehicleList"), Confinement::Refused);

    registerType<Demo::DemoData>(DemoUri, "DemoData", Confinement::Refused);
    registerType<Demo::DemoState>(DemoUri, "DemoState", Confinement::Refused);
    registerType<Demo::SimulatedTruck>(DemoUri, "SimulatedTruck", Confinement::Refused);
    registerUncreatableType<Demo::DemoValue>(DemoUri, "DemoValue", QStringLiteral("Use child classes"), Confinement::Refused);
    registerSingleton<Demo::DemoService>(DemoUri, "DemoService", serviceSingleton<Demo::DemoService>, Confinement::Refused);

    registerQmlDir(QStringLiteral(":/imports/Valkorn/Devices/qml/"), Uri, 1, 0);

    // The demo module stays open: other libraries add their demo values to it.
    qmlProtectModule(Uri, 1);
}

} // namespace

void registerQmlTypes()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    initializeDevicesResources();
    registerMetaTypes();
    registerModules();
}

bool initialize(QQmlEngine *engine)
{
    // Once a call has succeeded, later calls return true without looking at their engine.
    if (s_initialized)
        return true;

    if (!ValkornMobile::initialize(engine))
        return false;

    registerQmlTypes();

    s_initialized = true;
    return true;
}

} // namespace ValkornDevices
