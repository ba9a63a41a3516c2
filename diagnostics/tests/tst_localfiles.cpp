// The program's own files as a workshop PC meets them, in the program's real window under
// Xvfb: a settings file with random bytes in it and unreadable local databases (the queue
// of postponed requests, the parameter history) are kept beside new ones,
// and the window says once what was kept and what was lost; a demo file that does not
// parse, names a value the program does not know or holds a truck whose body the list
// cannot show is named in the vehicle list; and a second start on the same home brings the
// running window to the front instead of running beside it. Children of this test run the
// program as it starts (homes of their own under a temporary folder); screenshots land in
// "localfiles" beside the test.
#include "programrun.h"
#include "localfiletesting.h"
#include "childhome.h"
#include "programwindow.h"

#include "abstractwebservicerequest.h"
#include "demoservice.h"
#include "localfilenotices.h"
#include "platformservice.h"
#include "profileservice.h"
#include "vehicleparameterservice.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>
#include <QtPlugin>

#include <memory>

Q_IMPORT_PLUGIN(QSqlcryptDriverPlugin)

using Desktop = Diagnostics::Desktop::Application;
using namespace WindowTesting;

namespace {

constexpr int WaitMs = 15000;

// The files beside `path` that keep a damaged copy of it.
QStringList keptCopies(const QString &path)
{
    const QFileInfo info{path};
    QStringList copies;
    for (const auto &name : info.dir().entryList({info.fileName() + QStringLiteral(".unreadable-*")}, QDir::Files))
        copies.append(info.dir().filePath(name));
    return copies;
}

// The settings as a user's program leaves them, with random bytes over the stored profile:
// what comes before the damage and the later sections can still be read.
QByteArray damagedSettings(const QString &path)
{
    {
        QSettings settings;
        settings.clear();
        pointCloudAtClosedPort(settings);
        settings.setValue(QStringLiteral("InterfaceStyle"), QStringLiteral("dark"));
        settings.setValue(QStringLiteral("WebServiceId"), 0x8134158Fu);
        settings.setValue(QStringLiteral("language"), QStringLiteral("en_US"));
        settings.setValue(QStringLiteral("temporaryProfile"), QByteArray{"the profile of a signed-in user"});
        settings.setValue(QStringLiteral("WebService/PendingRequestsKey"), QUuid::createUuid().toString());
        for (const char *key : {"ParametersKey", "HistoryKey", "DefinitionsKey"})
            settings.setValue(QStringLiteral("ParameterCache/") + QLatin1String{key}, QUuid::createUuid().toString());
        settings.sync();
    }
    auto bytes = readFile(path);
    const auto start = bytes.indexOf("temporaryProfile=") + int(qstrlen("temporaryProfile="));
    const auto end = bytes.indexOf('\n', start);
    bytes.replace(start, end - start, randomBytes(300, 83));
    return bytes;
}

// Child: the program as it starts, until it is asked for its window by a second start;
// prints "ready" once its window shows and "raised" once it came to the front.
int runFirstStart(int argc, char *argv[])
{
    Diagnostics::Application::prepare();
    Desktop application{argc, argv};
    QTextStream out{stdout};
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &application, [&] {
        const auto window = qobject_cast<QQuickWindow *>(application.userInterface());
        if (window && window->isExposed()) {
            poll.stop();
            out << "ready" << Qt::endl;
        }
    });
    poll.start(50);
    QObject::connect(&application, &Desktop::windowRaised, &application, [&] {
        const auto window = qobject_cast<QQuickWindow *>(application.userInterface());
        out << "raised " << (window && window->isVisible()) << Qt::endl;
        QCoreApplication::quit();
    });
    QTimer::singleShot(ProgramRunLimitMs, &application, &QCoreApplication::quit);
    return application.run(QUrl{QLatin1String{Desktop::RootQml}});
}

} // namespace

class LocalFilesTest : public QObject
{
    Q_OBJECT

public:
    explicit LocalFilesTest(Desktop *application)
        : m_application{application}
    {}

private slots:
    void initTestCase();

    void damagedFilesAreKeptAndToldOnce();
    void unknownDemoValueIsNamed();
    void demoFilesTheListCannotShowAreNamed_data();
    void demoFilesTheListCannotShowAreNamed();
    void secondStartRaisesTheRunningWindow();
    void startAfterACrashedCopyRuns();
    void fullHomeDrawsTheWindow();

private:
    QQuickWindow *window() const { return ProgramWindow::window(m_application); }
    QQuickItem *rootItem(const char *name) const { return itemProperty(window(), name); }
    QProcessEnvironment childHome(const QString &name) const;
    bool startFirstCopy(QProcess *first, const QProcessEnvironment &environment, QByteArray *output) const;
    void screenshot(const QString &name) const { ProgramWindow::screenshot(window(), m_shots, name); }

    Desktop *m_application;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QTemporaryDir m_homes;
    QDir m_shots;
    QString m_settingsPath;
    QByteArray m_damagedSettings;
    QMap<QString, QByteArray> m_damagedDatabases;
};

void LocalFilesTest::initTestCase()
{
    QVERIFY(m_homes.isValid());
    qunsetenv("QT_QTESTLIB_RUNNING");
    qputenv("QVV_BLUETOOTH_DISABLED", "");
    ProgramWindow::useProgramNames();
    m_shots = ProgramWindow::screenshotFolder(QStringLiteral("localfiles"));

    m_settingsPath = QSettings{}.fileName();
    const auto cache = ValkornMobile::PlatformService::cacheLocation();
    // What an earlier run kept.
    for (const auto &path : {m_settingsPath, cache.filePath(QStringLiteral("pending-requests.db")),
                             cache.filePath(QStringLiteral("vehicle-parameters-history.db"))}) {
        for (const auto &copy : keptCopies(path))
            QVERIFY(QFile::remove(copy));
    }
    m_damagedSettings = damagedSettings(m_settingsPath);
    QVERIFY(writeFile(m_settingsPath, m_damagedSettings));
    for (const char *name : {"pending-requests.db", "vehicle-parameters-history.db"}) {
        const auto path = cache.filePath(QLatin1String{name});
        m_damagedDatabases.insert(path, randomBytes(8192, qHash(QByteArray{name})));
        QVERIFY(writeFile(path, m_damagedDatabases.value(path)));
    }
    // A truck whose body is written wrongly.
    const auto demo = QByteArray{"import Valkorn.Devices 1.0\nimport Valkorn.Devices.Demo 1.0\n\nDemoData {\n"
                                 "    SimulatedTruck {\n        address: \"f2:0b:ad:03:22:01\"\n"
                                 "        licensePlate: \"M-QV 1850\"\n"
                                 "        structureId: DeviceInfo.SkipHandlerX\n    }\n}\n"};
    QVERIFY(writeFile(ValkornMobile::PlatformService::externalDataLocation().filePath(QStringLiteral("DemoData.qml")),
                      demo));

    m_engine = std::make_unique<QQmlApplicationEngine>();
    QVERIFY(ProgramWindow::open(m_application, m_engine.get(),
                                [] { OrvoControl::AbstractWebServiceRequest::setBaseUrl(closedPortUrl()); }));
}

// One dialog says what was kept where and what was lost; the damaged files stay as they were.
void LocalFilesTest::damagedFilesAreKeptAndToldOnce()
{
    // The settings are read anew from what could still be read of them.
    const auto keptSettings = keptCopies(m_settingsPath);
    QCOMPARE(keptSettings.size(), 1);
    QCOMPARE(readFile(keptSettings.first()), m_damagedSettings);
    QSettings settings;
    QCOMPARE(settings.value(QStringLiteral("language")).toString(), QStringLiteral("en_US"));
    QCOMPARE(settings.value(QStringLiteral("Cloud/WebSite")).toString(), QLatin1String{ClosedPortUrl});
    QVERIFY(!settings.contains(QStringLiteral("temporaryProfile")));

    // The history is opened when the identification asks for equipment ids it knew.
    OrvoControl::VehicleParameterService::get()->recentlyUsedEquipmentIds({}, 5);
    for (auto it = m_damagedDatabases.cbegin(); it != m_damagedDatabases.cend(); ++it) {
        QTRY_VERIFY2_WITH_TIMEOUT(keptCopies(it.key()).size() == 1, qPrintable(it.key()), WaitMs);
        QCOMPARE(readFile(keptCopies(it.key()).first()), it.value());
    }

    // The profile was lost with the damage: the privacy statement is asked for again first.
    const auto privacy = rootItem("privacyStatementDialog");
    QTRY_VERIFY(privacy->isEnabled());
    const auto accept = findItem(privacy, [](QQuickItem *item) {
        const auto action = item->property("action").value<QObject *>();
        return action && action->objectName() == QLatin1String{"acceptAction"};
    });
    QVERIFY(accept);
    QTest::mouseClick(window(), Qt::LeftButton, {}, stillPoint(accept));
    QTRY_VERIFY(!privacy->isEnabled());

    const auto dialog = rootItem("localFileNoticeDialog");
    QTRY_VERIFY(dialog->isEnabled());
    QTRY_COMPARE(dialog->opacity(), 1.0);
    const auto message = dialog->property("message").toString();
    const auto mentions = [&message](const QString &text) { return message.contains(text); };
    QVERIFY2(mentions(QDir::toNativeSeparators(keptSettings.first())), qPrintable(message));
    QVERIFY2(mentions(QStringLiteral("your profile (customer id, roles and the acceptance of the privacy statement)")),
             qPrintable(message));
    QVERIFY2(!mentions(QStringLiteral("the language")), qPrintable(message));
    QVERIFY2(mentions(QStringLiteral("The queue of requests waiting to be sent")), qPrintable(message));
    QVERIFY2(mentions(QStringLiteral("how many there were cannot be known")), qPrintable(message));
    QVERIFY2(mentions(QStringLiteral("parameter history")), qPrintable(message));
    for (auto it = m_damagedDatabases.cbegin(); it != m_damagedDatabases.cend(); ++it)
        QVERIFY2(mentions(QDir::toNativeSeparators(keptCopies(it.key()).first())), qPrintable(message));
    screenshot(QStringLiteral("damaged-files-told"));

    QTest::keyClick(window(), Qt::Key_Escape);
    QTRY_VERIFY(!dialog->isEnabled());
    // The new files open: nothing more is moved aside, and nothing is told again.
    OrvoControl::VehicleParameterService::get()->recentlyUsedEquipmentIds({}, 5);
    for (auto it = m_damagedDatabases.cbegin(); it != m_damagedDatabases.cend(); ++it)
        QCOMPARE(keptCopies(it.key()).size(), 1);
    QCOMPARE(ValkornMobile::LocalFileNotices::get()->pendingCount(), 0);
}

// A value the program does not know leaves no truck half made: the list names it.
void LocalFilesTest::unknownDemoValueIsNamed()
{
    const auto selection = rootItem("vehicleSelection");
    const auto notice = findItem(selection, QStringLiteral("demoNoticeText"));
    QVERIFY(notice);
    QTRY_VERIFY(notice->isVisible());
    const auto text = notice->property("text").toString();
    QVERIFY2(text.contains(QDir::toNativeSeparators(ValkornDevices::Demo::DemoService::demoDataPath())), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("Line 8, column")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("DeviceInfo.SkipHandlerX is not a value the program knows")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("DemoData.qml.example")), qPrintable(text));
    QCOMPARE(selection->property("count").toInt(), 0);
    screenshot(QStringLiteral("demo-unknown-value"));
}

void LocalFilesTest::demoFilesTheListCannotShowAreNamed_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("vehicles");
    QTest::addColumn<QStringList>("notice");

    const QByteArray header{"import Valkorn.Devices 1.0\nimport Valkorn.Devices.Demo 1.0\n\n"};
    QTest::newRow("syntax error") << header + "DemoData {\n    SimulatedTruck {\n        address: \"f2:0b:ad:03:22:01\"\n"
                                              "        licensePlate: \"M-QV 1850\"\n        structureId: DeviceInfo.Tipper\n"
                                              "        DemoState { manualTests: [\"pumpTest\" \"valveTest\"] }\n    }\n}\n"
                                  << 0
                                  << QStringList{QStringLiteral("could not be read, so no demo trucks are shown"),
                                                 QStringLiteral("Line 9, column 46: "),
                                                 QStringLiteral("DemoData.qml.example")};
    QTest::newRow("body the list cannot show")
            << header + "DemoData {\n    SimulatedTruck {\n        address: \"f2:0b:ad:03:22:01\"\n"
                        "        licensePlate: \"M-QV 1850\"\n        structureId: DeviceInfo.Tipper\n    }\n"
                        "    SimulatedTruck {\n        address: \"f2:0b:ad:03:22:08\"\n"
                        "        licensePlate: \"Bench 8\"\n        structureId: DeviceInfo.VehicleInterfaceTester\n"
                        "    }\n"
                        "    SimulatedTruck {\n        address: \"f2:0b:ad:03:22:09\"\n"
                        "        licensePlate: \"Bench 9\"\n        structureId: DeviceInfo.Tipper\n"
                        "        controllerType: DeviceInfo.Orvo2p5ControlUnit\n    }\n}\n"
            << 2
            << QStringList{QStringLiteral("DemoData.qml, line 10: The demo truck Bench 8 is not shown"),
                           QStringLiteral("DeviceInfo.VehicleInterfaceTester"),
                           QStringLiteral("DemoData.qml, line 15: The demo truck Bench 9 is simulated as an Orvo2 unit"),
                           QStringLiteral("not DeviceInfo.Orvo2p5ControlUnit")};
}

// As the program starts with such a file: the notice is there before any vehicle is.
void LocalFilesTest::demoFilesTheListCannotShowAreNamed()
{
    QFETCH(QByteArray, file);
    QFETCH(int, vehicles);
    QFETCH(QStringList, notice);

    auto environment = childHome(QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-')));
    const QDir home{environment.value(QStringLiteral("HOME"))};
    QVERIFY(writeFile(home.filePath(QStringLiteral("Documents/Valkorn/Vavudurovav Avadoze/DemoData.qml")), file));
    const auto shot = m_shots.filePath(QStringLiteral("demo-%1.png").arg(environment.value(QStringLiteral("VALKORN_HOME_NAME"))));
    environment.insert(QStringLiteral("VALKORN_EXPECT_VEHICLES"), QString::number(vehicles));
    environment.insert(QStringLiteral("VALKORN_REPORT_NOTICES"), QStringLiteral("1"));
    environment.insert(QStringLiteral("VALKORN_SCREENSHOT"), shot);

    const auto result = runChild({QStringLiteral("--run"), QLatin1String{Desktop::RootQml}}, environment);
    QVERIFY2(result.exitCode == 0, result.errors.right(3000).constData());
    const auto output = QString::fromUtf8(result.output);
    QVERIFY2(output.contains(QStringLiteral("vehicles %1\n").arg(vehicles)), qPrintable(output));
    const auto line = output.section(QStringLiteral("demo notice: "), 1).section(QLatin1Char('\n'), 0, 0);
    for (const auto &text : notice)
        QVERIFY2(line.contains(text), qPrintable(output));
    // Under the list, the reason the demo trucks are missing, not another one.
    const auto status = output.section(QStringLiteral("vehicle status: "), 1).section(QLatin1Char('\n'), 0, 0);
    QVERIFY2(!status.isEmpty(), qPrintable(output));
    if (vehicles == 0)
        QVERIFY2(status.contains(QStringLiteral("demo file")), qPrintable(output));
    // The user's file stays as it was, the example beside it.
    QCOMPARE(readFile(home.filePath(QStringLiteral("Documents/Valkorn/Vavudurovav Avadoze/DemoData.qml"))), file);
    QVERIFY(QFile::exists(home.filePath(QStringLiteral("Documents/Valkorn/Vavudurovav Avadoze/DemoData.qml.example"))));
}

// The second start says so on its console and ends without a window; the first one's window
// comes to the front.
void LocalFilesTest::secondStartRaisesTheRunningWindow()
{
    auto environment = childHome(QStringLiteral("twice"));
    // Folders too deep for a local socket's name, wherever the build lies.
    const auto deep = m_homes.filePath(QStringLiteral("twice/") + QString{120, QLatin1Char{'t'}});
    QVERIFY(QDir{}.mkpath(deep));
    environment.insert(QStringLiteral("TMPDIR"), deep);
    QProcess first;
    QByteArray firstOutput;
    QVERIFY2(startFirstCopy(&first, environment, &firstOutput), first.readAllStandardError().right(3000).constData());

    const auto second = runChild({QStringLiteral("--run"), QLatin1String{Desktop::RootQml}}, environment);
    QVERIFY2(second.exitCode == 0, second.errors.right(3000).constData());
    QVERIFY2(second.errors.contains("already runs on this home; its window has been brought to the front"),
             second.errors.right(3000).constData());
    QVERIFY2(!second.output.contains("vehicles"), second.output.constData());

    QVERIFY(QTest::qWaitFor([&] { return first.state() == QProcess::NotRunning; }, ProgramChildLimitMs));
    firstOutput += first.readAllStandardOutput();
    QVERIFY2(first.exitStatus() == QProcess::NormalExit && first.exitCode() == 0,
             first.readAllStandardError().right(3000).constData());
    QVERIFY2(firstOutput.contains("raised 1\n"), firstOutput.constData());
}

// A copy that was killed leaves its lock and socket behind; the next start runs all the same.
void LocalFilesTest::startAfterACrashedCopyRuns()
{
    auto environment = childHome(QStringLiteral("crashed"));
    QProcess first;
    QByteArray firstOutput;
    QVERIFY2(startFirstCopy(&first, environment, &firstOutput), first.readAllStandardError().right(3000).constData());
    first.kill();
    QVERIFY(first.waitForFinished(ProgramChildLimitMs));

    environment.insert(QStringLiteral("VALKORN_EXPECT_VEHICLES"), QStringLiteral("0"));
    const auto next = runChild({QStringLiteral("--run"), QLatin1String{Desktop::RootQml}}, environment);
    QVERIFY2(next.exitCode == 0, next.errors.right(3000).constData());
    QVERIFY2(next.output.contains("vehicles 0\n"), next.output.constData());
}

// A home on a full disk from the start: the window is drawn, and nothing the program loads
// dies for want of room there (the graphics library would map its shader cache in the home).
void LocalFilesTest::fullHomeDrawsTheWindow()
{
    auto environment = childHome(QStringLiteral("full"));
    const QDir staged{environment.value(QStringLiteral("HOME"))};
    const QDir home{m_homes.filePath(QStringLiteral("full-home"))};
    QVERIFY(home.mkpath(QStringLiteral(".")));
    for (const auto &variable : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"}) {
        const auto name = QLatin1String{variable};
        environment.insert(name, home.filePath(staged.relativeFilePath(environment.value(name))));
    }
    environment.insert(QStringLiteral("VALKORN_EXPECT_VEHICLES"), QStringLiteral("0"));
    const auto shot = m_shots.filePath(QStringLiteral("full-home.png"));
    QFile::remove(shot);
    environment.insert(QStringLiteral("VALKORN_SCREENSHOT"), shot);

    // A file system of its own over the home, the staged home copied in, then filled to its
    // last byte before the program starts.
    QProcess child;
    child.setProcessEnvironment(environment);
    child.start(QStringLiteral(VALKORN_SOURCE_DIR "/tests/fullfilesystem.sh"),
                {QStringLiteral("16m"), home.path(), QStringLiteral("--"), QStringLiteral("sh"), QStringLiteral("-c"),
                 QStringLiteral("cp -a \"$1\"/. \"$HOME\"/ && { cat /dev/zero > \"$HOME/filler\"; } 2>/dev/null; "
                                "[ \"$(df --output=avail \"$HOME\" | tail -n 1)\" -eq 0 ] && exec \"$0\" --run \"$2\""),
                 QCoreApplication::applicationFilePath(), staged.path(), QLatin1String{Desktop::RootQml}});
    QVERIFY(child.waitForFinished(ProgramChildLimitMs));
    const auto errors = child.readAllStandardError();
    if (child.exitStatus() == QProcess::NormalExit && child.exitCode() == 77)
        QSKIP("no mount namespace can be made here");
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, errors.right(3000).constData());
    QVERIFY2(child.readAllStandardOutput().contains("vehicles 0\n"), errors.right(3000).constData());
    const QImage frame{shot};
    QVERIFY2(!frame.isNull() && frame.width() > 100, qPrintable(shot));
}

// The program as a child that waits to be asked for its window, once its window shows.
bool LocalFilesTest::startFirstCopy(QProcess *first, const QProcessEnvironment &environment, QByteArray *output) const
{
    first->setProcessEnvironment(environment);
    first->start(QCoreApplication::applicationFilePath(), {QStringLiteral("--first-start")});
    const auto ready = QTest::qWaitFor([&] {
        *output += first->readAllStandardOutput();
        return output->contains("ready\n") || first->state() == QProcess::NotRunning;
    }, ProgramChildLimitMs);
    return ready && output->contains("ready\n");
}

QProcessEnvironment LocalFilesTest::childHome(const QString &name) const
{
    auto environment = childHomeEnvironment(QDir{m_homes.filePath(name)});
    environment.insert(QStringLiteral("VALKORN_HOME_NAME"), name);
    environment.insert(QStringLiteral("QVV_BLUETOOTH_DISABLED"), QString{});
    return environment;
}

int main(int argc, char *argv[])
{
    if (argc >= 3 && qstrcmp(argv[1], "--run") == 0)
        return runProgram(argc, argv, QUrl{QString::fromLocal8Bit(argv[2])});
    if (argc >= 2 && qstrcmp(argv[1], "--first-start") == 0)
        return runFirstStart(argc, argv);
    return ProgramWindow::run<LocalFilesTest>(argc, argv);
}

#include "tst_localfiles.moc"
