// The vehicle-selection components in a real window, fed by plug-ins the test controls.
#include "abstractvehicleinfoprovider.h"
#include "deviceinfo.h"
#include "discoveryservice.h"
#include "discoveryserviceplugin.h"
#include "initialization.h"
#include "productaddress.h"
#include "service.h"
#include "toolkit/abstractscreennavigator.h"
#include "valkorndevices.h"
#include "vehiclelistbasemodel.h"
#include "qmlwarnings.h"

#include <QDateTime>
#include <QDir>
#include <QHash>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSettings>
#include <QtQuickTest/quicktest.h>

using namespace ValkornDevices;

namespace {

// Takes navigation rules out of the tests: no screen asks for a back button, every screen id is
// permitted, and each id counts as its own main screen.
class SelectionNavigator : public ValkornMobile::AbstractScreenNavigator, public ValkornMobile::Service<SelectionNavigator>
{
    Q_OBJECT

public:
    explicit SelectionNavigator(QObject *parent = nullptr)
        : AbstractScreenNavigator{{1, {}}, parent}
    {}

    bool backButtonRequired() const override { return false; }
    bool accessPermitted(int) const override { return true; }
    int mainScreenId(int screenId) const override { return screenId; }
};

// Its state is whatever the test sets; it never scans on its own, so that only the test
// decides what the screen sees.
class ScriptedPlugin : public DiscoveryServicePlugin
{
    Q_OBJECT

public:
    ScriptedPlugin(const QString &shortId, QObject *parent)
        : DiscoveryServicePlugin{parent}
        , m_shortId{shortId}
    {
        // Set in the constructor, so the plug-in is already available when Bench installs it in
        // the service.
        setState(Available);
    }

    QString shortId() const override { return m_shortId; }
    void requestEnable() override { ++enableRequests; }
    bool startDiscovery() override
    {
        // The call is counted before it is turned down, so a test can see that a scan was asked
        // for although none ever starts.
        ++scanRequests;
        return false;
    }
    void stopDiscovery() override {}
    bool requestPairing(const DeviceInfo &) override { return false; }

    // Opens setState to Bench, which is how a test moves the plug-in from one state to another.
    void change(State state) { setState(state); }

    int enableRequests = 0;
    // Nothing resets this count, so a test should compare the values before and after a step
    // rather than expect an absolute number.
    int scanRequests = 0;

private:
    QString m_shortId;
};

// Bodies and makers by id, with the body-family drawings of the library as pictures.
class Provider : public AbstractVehicleInfoProvider
{
public:
    QUrl imageUrl(int, int structureId) const override
    {
        const auto picture = pictures.value(structureId);
        // A body without a picture must give an empty URL; otherwise the result would be the bare
        // folder path. SkipHandler gives qrc:/assets/fallback/structures/skip-handlers.png. The
        // first argument plays no part.
        return picture.isEmpty() ? QUrl{} : QUrl{QLatin1String("qrc:/assets/fallback/structures/") + picture};
    }
    // An id missing from the table yields a null string, and the same goes for vendorName below.
    QString structureName(int structureId) const override { return names.value(structureId); }
    QString vendorName(int vendorId) const override { return vendors.value(vendorId); }

    const QHash<int, QString> pictures{{DeviceInfo::SkipHandler, QStringLiteral("skip-handlers.png")},
                                       {DeviceInfo::RollTipper, QStringLiteral("roll-off-tippers.png")},
                                       {DeviceInfo::Tipper, QStringLiteral("three-way-tippers.png")},
                                       {DeviceInfo::MunicipalEquipment, QStringLiteral("municipal-equipment.png")}};
    const QHash<int, QString> names{{DeviceInfo::SkipHandler, QStringLiteral("Skip handler")},
                                    {DeviceInfo::RollTipper, QStringLiteral("Roll-off tipper")},
                                    {DeviceInfo::Tipper, QStringLiteral("Three-way tipper")},
                                    {DeviceInfo::MunicipalEquipment, QStringLiteral("Municipal body")}};
    const QHash<int, QString> vendors{{DeviceInfo::ScaniaVendor, QStringLiteral("Scania")},
                                      {DeviceInfo::DaimlerVendor, QStringLiteral("Mercedes-Benz|Daimler")},
                                      {DeviceInfo::DAFVendor, QStringLiteral("DAF")}};
};

} // namespace

// What the QML tests reach of the discovery side: the plug-ins' states, devices appearing
// and going, and the service's reports.
class Bench : public QObject
{
    Q_OBJECT

public:
    explicit Bench(QObject *parent = nullptr)
        : QObject{parent}
    {
        const auto service = DiscoveryService::get();
        // The model is handed the address of a member of this object, so the destructor has to
        // take it back.
        service->vehicleModel()->setVehicleInfoProvider(&m_provider);
        for (const auto id : {"Bluetooth", "Kvaser"}) {
            // The service is passed as parent, not the bench, so m_plugins only refers to the
            // plug-ins and does not own them.
            const auto plugin = new ScriptedPlugin{QString::fromLatin1(id), service};
            service->installDiscoveryPlugin(plugin);
            // Keys are lower case: the plug-in "Kvaser" is found under "kvaser", and the lookups
            // below depend on that.
            m_plugins.insert(plugin->shortId().toLower(), plugin);
        }
    }

    // The body runs before m_provider is destroyed, so the model lets go of the pointer while it
    // is still valid.
    ~Bench() override { DiscoveryService::get()->vehicleModel()->setVehicleInfoProvider(nullptr); }

    Q_INVOKABLE void setPluginState(const QString &shortId, int state)
    {
        // The lookup is case-sensitive and an unknown id is silently ignored, so "Kvaser" changes
        // nothing while "kvaser" works. The number is cast unchecked and must be a valid State.
        if (const auto plugin = m_plugins.value(shortId))
            plugin->change(static_cast<DiscoveryServicePlugin::State>(state));
    }

    // Every scan request of the service reaches each plug-in once.
    Q_INVOKABLE int scanRequests() const { return m_plugins.value(QStringLiteral("kvaser"))->scanRequests; }

    // A control unit on a CAN channel; "known" records a connection first. Returns its id.
    Q_INVOKABLE QString discover(const QVariantMap &vehicle)
    {
        // A missing serial becomes 0, so two vehicles described without one share the same
        // address. Tests that need distinct vehicles must give each a serial.
        const ProductAddress address{7330130000001ULL, vehicle.value(QStringLiteral("serial")).toULongLong(), 0};
        auto device = DeviceInfo::forCanChannel(
                address, DeviceInfo::Orvo3ControlUnit,
                DeviceInfo::ApplicationProtocols(vehicle.value(QStringLiteral("protocols"), 1).toInt()),
                vehicle.value(QStringLiteral("structureId"), int(DeviceInfo::SkipHandler)).toInt(),
                vehicle.value(QStringLiteral("vendorId"), int(DeviceInfo::ScaniaVendor)).toInt(),
                vehicle.value(QStringLiteral("equipmentNumber")).toString(),
                vehicle.value(QStringLiteral("name")).toString(),
                vehicle.value(QStringLiteral("firmwareVersion")).toString());
        // The default of -1 applies when the test gives no signal.
        device.setSignalStrength(vehicle.value(QStringLiteral("signal"), -1).toInt());

        const auto service = DiscoveryService::get();
        if (vehicle.contains(QStringLiteral("connectedMinutesAgo"))) {
            // As an earlier run of the program left it.
            const auto minutes = vehicle.value(QStringLiteral("connectedMinutesAgo")).toInt();
            // Takes precedence over "known". The time is stored as UTC seconds since the epoch, so
            // 5 minutes ago means the current time minus 300 seconds. It is written before the
            // device is announced, so the record is there when listeners react.
            QSettings{}.setValue(QLatin1String("Connections/") + device.id() + QLatin1String("/LastConnected"),
                                 QDateTime::currentDateTimeUtc().addSecs(-60 * minutes).toSecsSinceEpoch());
        } else if (vehicle.value(QStringLiteral("known")).toBool()) {
            service->updateLastTimeConnected(device);
        }
        // Kept so that later calls can find the device by id. The same vehicle discovered twice is
        // listed twice, and reconnect and lose then act on both copies.
        m_devices.append(device);
        emit m_plugins.value(QStringLiteral("kvaser"))->deviceDiscovered(device);
        return device.id();
    }

    Q_INVOKABLE void reconnect(const QString &deviceId)
    {
        for (const auto &device : qAsConst(m_devices)) {
            if (device.id() == deviceId)
                DiscoveryService::get()->updateLastTimeConnected(device);
        }
    }

    // The device stays in m_devices, so it can still be reconnected or lost again afterwards.
    Q_INVOKABLE void lose(const QString &deviceId)
    {
        for (const auto &device : qAsConst(m_devices)) {
            if (device.id() == deviceId)
                emit m_plugins.value(QStringLiteral("kvaser"))->deviceLost(device);
        }
    }

    Q_INVOKABLE void loseAll()
    {
        for (const auto &device : qAsConst(m_devices))
            emit m_plugins.value(QStringLiteral("kvaser"))->deviceLost(device);
        m_devices.clear();
        // Drops the stored connection times too, so the next test does not start with vehicles
        // known from this one.
        QSettings{}.remove(QStringLiteral("Connections"));
    }

    // Reports on the first device discovered since the last loseAll, or on a default-constructed
    // DeviceInfo if there is none. No pairing request has to come first.
    Q_INVOKABLE void succeedPairing() { emit m_plugins.value(QStringLiteral("kvaser"))->pairingSucceeded(m_devices.value(0)); }
    Q_INVOKABLE void failPairing() { emit m_plugins.value(QStringLiteral("kvaser"))->pairingFailed(m_devices.value(0)); }
    Q_INVOKABLE void missDriver(const QString &message, const QUrl &url)
    {
        emit m_plugins.value(QStringLiteral("kvaser"))->supportedDriverMissing(message, url);
    }

private:
    Provider m_provider;
    QHash<QString, ScriptedPlugin *> m_plugins;
    QList<DeviceInfo> m_devices;
};

class Setup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        // Both names must be set before the first default-constructed QSettings, which uses them
        // to choose its storage. Leftover connections from an earlier run are then removed from
        // that same place.
        QCoreApplication::setOrganizationName(QStringLiteral("Q.V.Valkorn"));
        QCoreApplication::setApplicationName(QStringLiteral("tst_vehicleselection"));
        QSettings{}.remove(QStringLiteral("Connections"));
        ValkornMobile::AbstractScreenNavigator::registerImplementation<SelectionNavigator>();
    }

    // Qt Quick Test calls this for each QML test file, as each has its own engine, and before the
    // file is loaded, so the context properties are in place for its first bindings.
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        QmlWarnings::install();
        // The second library is initialised only if the first succeeded; a failure of either
        // aborts the whole run.
        if (!ValkornMobile::initialize(engine) || !ValkornDevices::initialize(engine))
            qFatal("The libraries did not initialise");
        // Resolved against the working directory of the run; mkpath also succeeds when the folder
        // already exists.
        const auto gallery = QDir::current().absoluteFilePath(QStringLiteral("gallery"));
        QDir{}.mkpath(gallery);
        const auto context = engine->rootContext();
        context->setContextProperty(QStringLiteral("galleryFolder"), gallery);
        // Owned by the engine, so each bench goes away with its engine and detaches its provider
        // then.
        context->setContextProperty(QStringLiteral("bench"), new Bench{engine});
        // What the main window offers its screens.
        context->setContextProperty(QStringLiteral("filterBarText"), QString{});
        context->setContextProperty(QStringLiteral("statusMargin"), 0);
    }
};

// The classes with Q_OBJECT are defined in this source file, so the generated moc code has to be
// included after them.
QUICK_TEST_MAIN_WITH_SETUP(tst_vehicleselection, Setup)
#include "tst_vehicleselection.moc"
