// The core library's start-up as QML sees it: the modules, singletons and types that
// OrvoControl::initialize registers, and what a second call and a late registration do.
#include "discoveryservice.h"
#include "discoveryserviceplugin.h"
#include "motorbridgeentry.h"
#include "orvocontrol.h"
#include "qmlwarnings.h"

#include <QDir>
#include <QFileInfo>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest/quicktest.h>

namespace {

// A type that nothing offers; registering it shows whether a module is still open.
class LateType : public QObject
{
    Q_OBJECT
};

} // namespace

class Setup : public QObject
{
    Q_OBJECT

public slots:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        QmlWarnings::install();
        // The uncreatable types are created on purpose; their errors must not end the run.
        qunsetenv("QT_QTESTLIB_RUNNING");
        // No Bluetooth radio here; the variable is read only for it.
        qputenv("QVV_BLUETOOTH_DISABLED", "");

        // The core's tree is there from the library's load on; taken away, the start-up
        // brings it back.
        // Each test file has an engine of its own; the tree is taken away before the first
        // one only, and what that start-up did is what every file is told.
        const auto sqlScript = QStringLiteral(":/com.valkorn.orvocontrol/sql/vehicleparameters.sql");
        const bool firstEngine = m_start.isEmpty();
        QVariantMap start;
        start.insert(QStringLiteral("treeAtLoad"), QFileInfo::exists(sqlScript));
        if (firstEngine)
            Q_CLEANUP_RESOURCE(orvocontrol);
        start.insert(QStringLiteral("treeAfterCleanup"), QFileInfo::exists(sqlScript));
        start.insert(QStringLiteral("first"), OrvoControl::initialize(QStringLiteral("test"), engine));
        const auto discovery = ValkornDevices::DiscoveryService::get();
        const auto plugins = discovery->plugins().size();
        start.insert(QStringLiteral("second"), OrvoControl::initialize(QStringLiteral("other"), engine));
        start.insert(QStringLiteral("pluginsAdded"), discovery->plugins().size() - plugins);
        QStringList pluginNames;
        for (const auto plugin : discovery->plugins())
            pluginNames.append(QString::fromLatin1(plugin->metaObject()->className()));
        start.insert(QStringLiteral("plugins"), pluginNames);
        start.insert(QStringLiteral("lateCoreType"), qmlRegisterType<LateType>("Valkorn.OrvoControl", 1, 0, "LateType") >= 0);
        start.insert(QStringLiteral("lateProtocolType"),
                     qmlRegisterType<LateType>("Valkorn.OrvoControl.Protocol", 1, 0, "LateType") >= 0);
        const QVariant on = QVariant::fromValue(true);
        start.insert(QStringLiteral("powerStatusOfTrue"),
                     on.value<OrvoControl::Protocol::MotorBridgeEntry::PowerStatus>() == OrvoControl::Protocol::MotorBridgeEntry::On);
        if (firstEngine)
            m_start = start;
        engine->rootContext()->setContextProperty(QStringLiteral("start"), m_start);

        const QDir module{QStringLiteral(":/imports/Valkorn/OrvoControl/qml/")};
        engine->rootContext()->setContextProperty(QStringLiteral("moduleFiles"),
                                                  module.entryList({QStringLiteral("*.qml")}, QDir::Files));
        // One of each kind of file that the core's resource tree carries.
        QVariantMap tree;
        for (const auto &path : {":/com.valkorn.orvocontrol/sql/vehicleparameters.sql",
                                 ":/com.valkorn.orvocontrol/sql/vehicleparameterhistory.sql",
                                 ":/com.valkorn.orvocontrol/sql/staticparametermodel.sql",
                                 ":/com.valkorn.orvocontrol/sql/pendingrequests.sql",
                                 ":/assets/fallback/icons/remotes/GEN_background.png",
                                 ":/assets/fallback/icons/o3remotes/Truck_In.svg",
                                 ":/assets/fallback/truckid.png"})
            tree.insert(QString::fromLatin1(path), QFileInfo{QString::fromLatin1(path)}.size() > 0);
        engine->rootContext()->setContextProperty(QStringLiteral("treeFiles"), tree);
    }

private:
    QVariantMap m_start;
};

QUICK_TEST_MAIN_WITH_SETUP(tst_orvocontrolqml, Setup)
#include "tst_orvocontrolqml.moc"
