// The vehicle list of the desktop program in a real window, with an emulated USB CAN
// interface plugged into the virtual bus: the interface itself, then what the stand-in
// identification tool answers for it and the remote control whose frames are on its bus.
// The program runs as a child (this test started again), from a folder of its own with the
// stand-in tool, the CAN-monitor tool and the CAN library beside it.
#include "programrun.h"
#include "childhome.h"
#include "qmlwarnings.h"

#include "kvaserdiscoveryplugin.h"
#include "simecuprocess.h"

#include "canlibvirtual.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QtPlugin>

// Each data row becomes one run of a child process, and the rows share one virtual CAN channel
// that is reserved and plugged once before the first of them. A row writes its identification
// answer to a JSON file beside the executable and, if asked, puts periodic frames on the channel.
// It then starts this same executable with "--run", which main() hands to runProgram() instead of
// the test. The child is judged from outside, by its exit code, the screenshot it leaves and the
// texts on its standard output.
Q_IMPORT_PLUGIN(QSqlcryptDriverPlugin)

namespace {

// The expected caption in the data function spells this number out as text, so the two must change
// together.
constexpr quint64 Serial = 12345;

// Needs a live QCoreApplication, so it is called from the test methods and not from static
// initialisers.
QString folder()
{
    return QCoreApplication::applicationDirPath();
}

} // namespace

class KvaserVehiclesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void listsInterfaceAndUnits_data();
    void listsInterfaceAndUnits();

private:
    // Negative means that no channel is reserved.
    int m_channel = -1;
    // Holds one home folder per data row and is deleted together with the test object.
    QTemporaryDir m_homes;
};

void KvaserVehiclesTest::initTestCase()
{
    QVERIFY(m_homes.isValid());
    m_channel = vbusReserveChannel(60000);
    QVERIFY2(m_channel >= 0, "no free virtual CAN channel");
    QCOMPARE(vbusPlugInterface(m_channel, OrvoControl::KvaserDiscoveryPlugin::SupportedEan, Serial, 8, 27, 0), canOK);
}

void KvaserVehiclesTest::cleanupTestCase()
{
    vbusUnplugInterface(m_channel);
    vbusReleaseChannel(m_channel);
    // The file lies beside the executable, not in m_homes, so it has to be removed by hand.
    QFile::remove(QDir{folder()}.filePath(QStringLiteral("ecuinfo-state.json")));
}

void KvaserVehiclesTest::listsInterfaceAndUnits_data()
{
    QTest::addColumn<QByteArray>("identification");
    QTest::addColumn<bool>("remoteControlOnBus");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<int>("rows"); // the devices of the interface

    const QString interface = QStringLiteral("USB interface (S/N: 12345)");
    // The answer holds no remote control: its row is expected from the bus frames alone. With the
    // interface, the truck and the waiting safety monitor that makes 4.
    QTest::newRow("identified") << QByteArray{R"({"ecu": {"body-type": 4, "hardware-variant": "ORVO3",
        "equipment-id": "1234", "license-plate": "AB-123", "firmware-version": "3.1"},
        "safety-monitor-a": {"state": "waiting", "firmware-version": "1.0"}})"}
                                << true
                                << QStringList{interface, QStringLiteral("| AB-123 | Tipper | 1234"),
                                               QStringLiteral("O.R.V.O. Remote Control"),
                                               QStringLiteral("Waiting for firmware update")}
                                << 4;
    // Body types 101 under "ecu" and 102 under "fss" stand for the two boot loaders. Nothing sends
    // on the bus here, so the count is 1 interface + 2 units = 3.
    QTest::newRow("bootloaders") << QByteArray{R"({"ecu": {"body-type": 101, "hardware-variant": "ORVO3"},
        "fss": {"body-type": 102}})"} << false
                                 << QStringList{interface, QStringLiteral("O.R.V.O. Control in boot loader mode"),
                                                QStringLiteral("O.R.V.O. Remote Control in boot loader mode")}
                                 << 3;
    QTest::newRow("time-locked") << QByteArray{R"({"ecu": {"hardware-variant": "ORVO3",
        "error": {"code": "TimeWindowExceeded"}}})"} << false
                                 << QStringList{interface, QStringLiteral("O.R.V.O. Control with connection interval expired")}
                                 << 2;
}

void KvaserVehiclesTest::listsInterfaceAndUnits()
{
    QFETCH(QByteArray, identification);
    QFETCH(bool, remoteControlOnBus);
    QFETCH(QStringList, expected);
    QFETCH(int, rows);
    const auto tag = QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-'));

    QFile state{QDir{folder()}.filePath(QStringLiteral("ecuinfo-state.json"))};
    QVERIFY(state.open(QIODevice::WriteOnly | QIODevice::Truncate));
    state.write(QJsonDocument{QJsonObject{{"identification", QJsonDocument::fromJson(identification).object()}}}.toJson());
    // Closing flushes the buffered JSON, so the file is complete before the child starts.
    state.close();

    SimEcuProcess unit;
    QTimer remoteControl;
    if (remoteControlOnBus) {
        QVERIFY2(!unit.start({QStringLiteral("--can"), QString::number(m_channel), QStringLiteral("--canlib"),
                              QDir{folder()}.filePath(QStringLiteral("libcanlib.so"))})
                          .isEmpty(),
                 qPrintable(unit.errorOutput()));
        // A frame that only a remote control sends.
        connect(&remoteControl, &QTimer::timeout, this, [&unit] {
            // The identifier is above 0x7FF, the largest an 11-bit frame can carry, hence the
            // extended flag.
            unit.command({{"cmd", "send-frame"}, {"id", 0x18FFC4CB}, {"data", "0000000000000000"}, {"extended", true}});
        });
        // Repeating the frame means the child need not be listening at one particular moment.
        remoteControl.start(200);
    }

    const QDir home{m_homes.filePath(tag)};
    auto environment = childHomeEnvironment(home);
    environment.insert(QStringLiteral("QVV_BLUETOOTH_DISABLED"), QStringLiteral("1"));
    const auto screenshot = QDir{folder()}.filePath(QStringLiteral("kvaservehicles-%1.png").arg(tag));
    // A picture left by an earlier run would otherwise satisfy the existence check below.
    QFile::remove(screenshot);
    environment.insert(QStringLiteral("VALKORN_SCREENSHOT"), screenshot);
    environment.insert(QStringLiteral("VALKORN_EXPECT_VEHICLES"), QString::number(rows));
    environment.insert(QStringLiteral("VALKORN_LIST_VEHICLES"), QStringLiteral("1"));

    QProcess child;
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--run"), QLatin1String{Diagnostics::Desktop::Application::RootQml}});
    QVERIFY(child.waitForStarted());
    // qWaitFor keeps processing events, which the 200 ms timer needs in order to fire;
    // QProcess::waitForFinished would block it and the remote control would fall silent.
    QVERIFY(QTest::qWaitFor([&] { return child.state() == QProcess::NotRunning; }, ProgramChildLimitMs));
    const auto output = QString::fromUtf8(child.readAllStandardOutput());
    const auto errors = child.readAllStandardError();
    // The timer stops first, so that no further frame command goes to a unit that has been
    // stopped.
    remoteControl.stop();
    unit.stop();
    // An exit code is only meaningful after a normal exit, so both are checked; a failure shows
    // the last 3000 bytes of the error output.
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, errors.right(3000).constData());
    QVERIFY(QFile::exists(screenshot));
    // Each text may stand anywhere in the output; their order is not checked.
    for (const auto &text : std::as_const(expected))
        QVERIFY2(output.contains(text), qPrintable(text + QStringLiteral(" not in:\n") + output));
}

int main(int argc, char *argv[])
{
    // Decided before the QCoreApplication below exists, since a process can have only one
    // application object. The count check keeps argv[2], the root QML address, within bounds.
    if (argc >= 3 && qstrcmp(argv[1], "--run") == 0)
        return runProgram(argc, argv, QUrl{QString::fromLocal8Bit(argv[2])});

    QCoreApplication application{argc, argv};
    KvaserVehiclesTest test;
    return QmlWarnings::exec(&test, argc, argv);
}

#include "tst_kvaservehicles.moc"
