// The demo-mode screens of the device library in a real window, with demo data of two
// trucks as the user writes them.
#include "demoservice.h"
#include "initialization.h"
#include "platformservice.h"
#include "service.h"
#include "toolkit/abstractscreennavigator.h"
#include "valkorndevices.h"
#include "qmlwarnings.h"

#include <QDir>
#include <QFile>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest/quicktest.h>

namespace {

// The first screen stands for the vehicle screen the demo options are opened from.
class DemoNavigator : public ValkornMobile::AbstractScreenNavigator, public ValkornMobile::Service<DemoNavigator>
{
    Q_OBJECT

public:
    explicit DemoNavigator(QObject *parent = nullptr)
        : AbstractScreenNavigator{{1, {}}, parent}
    {}

    // Screen 1, handed to the base constructor, is the root, so a back button is asked for only
    // once another screen is current.
    bool backButtonRequired() const override { return currentScreen() != 1; }
    bool accessPermitted(int) const override { return true; }
    int mainScreenId(int screenId) const override { return screenId; }
};

// The first truck covers a start state chosen by its id and states nested inside another; the
// second has no states at all.
const char demoData[] = R"(import Valkorn.Devices 1.0
import Valkorn.Devices.Demo 1.0

DemoData {
    SimulatedTruck {
        address: "f2:0b:ad:03:22:01"
        licensePlate: "M-QV 1850"
        currentState: standard
        DemoState { id: standard }
        DemoState {
            name: "Hydraulics"
            DemoState { name: "Hot oil" }
            DemoState { name: "Low pressure" }
        }
        DemoState { name: "Battery break-down" }
    }
    SimulatedTruck {
        address: "f2:0b:ad:07:22:02"
        licensePlate: "M-QV 2019"
    }
}
)";

} // namespace

class Setup : public QObject
{
    Q_OBJECT

public slots:
    // Quick Test calls this once the application object exists and before it creates an engine, so
    // the data file is in place when QML loads.
    void applicationAvailable()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("Q.V.Valkorn"));
        QCoreApplication::setApplicationName(QStringLiteral("tst_demoqml"));
        ValkornMobile::AbstractScreenNavigator::registerImplementation<DemoNavigator>();

        const auto folder = ValkornMobile::PlatformService::externalDataLocation();
        folder.mkpath(QStringLiteral("."));
        QFile file{ValkornDevices::Demo::DemoService::demoDataPath()};
        // The array size counts the terminating zero, which write() does not send, hence the minus
        // one. A short write aborts the run, so no test works on half a file.
        if (!file.open(QFile::WriteOnly | QFile::Truncate) || file.write(demoData) != qint64(sizeof demoData - 1))
            qFatal("Could not write the demo data");
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        QmlWarnings::install();
        // The core library goes first; if it fails, the device library is not initialised at all.
        if (!ValkornMobile::initialize(engine) || !ValkornDevices::initialize(engine))
            qFatal("The libraries did not initialise");
        engine->addImportPath(QStringLiteral(":/imports"));
        // The path is made absolute here, so the QML side can use galleryFolder whatever the
        // working directory is later.
        const auto gallery = QDir::current().absoluteFilePath(QStringLiteral("gallery"));
        QDir{}.mkpath(gallery);
        engine->rootContext()->setContextProperty(QStringLiteral("galleryFolder"), gallery);
    }
};

QUICK_TEST_MAIN_WITH_SETUP(tst_demoqml, Setup)
#include "tst_demoqml.moc"
