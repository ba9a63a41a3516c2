// valkorn-ecuinfo on a virtual CAN channel: the control unit read over UDS in its
// application (Orvo3, and Orvo2 after the refused Orvo3 identifier) and asked in its
// bootloader, the remote control and both safety monitors, each printout compared with
// what Python's json module makes of the expected object; no answer at all, and the
// command-line errors.
#include "bootloaderprocess.h"
#include "safetycpuprocess.h"
#include "simecuprocess.h"

#include <canlibvirtual.h>

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>

#include <memory>

namespace {

struct Run
{
    // Stays at -1000 when the tool could not be started and becomes -2000 when it crashed or was
    // killed, so neither can pass for a real exit code.
    int exitCode = -1000;
    QByteArray output;
    QByteArray errors;
};

// Runs the tool found beside the test binary to its end and collects both output streams
// separately, since the tests compare standard output byte by byte and look for messages in
// standard error.
Run identify(const QStringList &arguments)
{
    Run result;
    QProcess tool;
    tool.start(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("valkorn-ecuinfo")), arguments);
    if (!tool.waitForStarted(10000))
        return result;
    // A tool that hangs is killed after 90 seconds. It then counts as crashed, so the result
    // carries -2000 together with whatever it had printed until then.
    if (!tool.waitForFinished(90000)) {
        tool.kill();
        tool.waitForFinished(5000);
    }
    result.exitCode = tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -2000;
    result.output = tool.readAllStandardOutput();
    result.errors = tool.readAllStandardError();
    return result;
}

// The layout the tool promises: Python's json.dumps(indent=4, sort_keys=True), then an
// empty line.
QByteArray pythonLayout(const QByteArray &json)
{
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"), QStringLiteral("import json, sys; sys.stdout.write(json.dumps(json.load(sys.stdin), "
                                                       "indent=4, sort_keys=True) + '\\n\\n')")});
    python.write(json);
    // json.load() reads up to the end of its input; without closing the channel Python would go on
    // waiting and the layout would come back empty.
    python.closeWriteChannel();
    python.waitForFinished(30000);
    return python.readAllStandardOutput();
}

// Text that is not valid JSON gives an empty object here, so a malformed printout shows up as a
// difference from a filled expectation.
QJsonObject object(const QByteArray &json)
{
    return QJsonDocument::fromJson(json).object();
}

} // namespace

// Runs the real tool as a separate process against simulated devices, which are processes too, all
// meeting on one virtual CAN channel. Qt Test calls init() and cleanup() around each data row, so
// every row gets a channel reservation and fresh devices. A test starts the devices it needs, sets
// them up by command, runs the tool through identify() and compares the printout with the expected
// JSON. Devices that a test does not start stay silent, and their members are then missing from
// the expectation.
class EcuInfoToolTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void controlUnitInApplication_data();
    void controlUnitInApplication();
    void controlUnitInBootloader_data();
    void controlUnitInBootloader();
    void safetyMonitorsAlone();
    void nothingAnswers();
    void commandLineErrors_data();
    void commandLineErrors();

private:
    QStringList arguments(const QString &devices) const
    {
        return {QStringLiteral("--channel=") + QString::number(m_channel), QStringLiteral("--devices=") + devices};
    }
    void startSafetyCpus();

    // Negative while no channel is reserved; cleanup() releases only a reserved one.
    int m_channel = -1;
    std::unique_ptr<SimEcuProcess> m_unit;
    std::unique_ptr<BootloaderProcess> m_bootloader;
    std::unique_ptr<SafetyCpuProcess> m_safetyCpus;
};

void EcuInfoToolTest::init()
{
    m_channel = vbusReserveChannel(60000);
    QVERIFY2(m_channel >= 0, "no free virtual CAN channel");
}

void EcuInfoToolTest::cleanup()
{
    // The device processes go before the channel is released, so that none is still using it when
    // the number becomes free for another reservation.
    m_unit.reset();
    m_bootloader.reset();
    m_safetyCpus.reset();
    if (m_channel >= 0)
        vbusReleaseChannel(m_channel);
}

// CPU A in its application, CPU B waiting in its bootloader.
void EcuInfoToolTest::startSafetyCpus()
{
    m_safetyCpus = std::make_unique<SafetyCpuProcess>();
    QVERIFY(!m_safetyCpus->startOnCan(m_channel, QStringLiteral(CANLIB_PATH)).isEmpty());
    // The four numbers are expected back as "1.2.-3.x": the third keeps its sign and the fourth,
    // 120, is shown as the character it codes.
    m_safetyCpus->command({{"cmd", "version"}, {"cpu", "A"}, {"version", QJsonArray{1, 2, -3, int('x')}}});
    m_safetyCpus->command({{"cmd", "mode"}, {"cpu", "B"}, {"mode", "bootloader"}});
    QVERIFY(m_safetyCpus->sync());
}

void EcuInfoToolTest::controlUnitInApplication_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QJsonArray>("commands");
    QTest::addColumn<QByteArray>("expected");

    // Shared by all rows, as startSafetyCpus() sets up the same two monitors each time. Monitor B
    // has no firmware version in the expectation because it waits in its bootloader.
    const QByteArray monitors = R"("safety-monitor-a": {"firmware-version": "1.2.-3.x", "state": "ready"},
                                   "safety-monitor-b": {"state": "waiting"})";
    // The explicit length of 20 keeps the two NUL bytes at the end, which a plain literal would
    // lose. The expected version has neither these nor the two leading blanks, so the row checks
    // that both ends are trimmed.
    QTest::newRow("orvo3") << "orvo3.json"
                           << QJsonArray{QJsonObject{{"cmd", "set-did"}, {"did", 0x1009},
                                                     {"data", QString::fromLatin1(QByteArray("  ECU_Sim.REV.1100\0\0", 20).toHex())}}}
                           << R"({"ecu": {"body-type": 4, "equipment-id": "orvo3 sim", "firmware-version": "ECU_Sim.REV.1100",
                                  "hardware-serial": "QVV-ECU-orvo3-b-0011223344aa", "hardware-variant": "ORVO3",
                                  "license-plate": "M-QV 2019"}, )" + monitors + "}";
    // Identifier 0x100A is refused with code 0x12, and the expectation merely lacks the serial
    // number: no error member appears and the other members are still there. Compare the row
    // "refused identifier", where a refusal does end up in the printout.
    QTest::newRow("orvo3 municipal without serial number")
        << "orvo3.json"
        << QJsonArray{QJsonObject{{"cmd", "set-did"}, {"did", 0x1009}, {"data", QString::fromLatin1(QByteArray("CIVRA_7").toHex())}},
                      QJsonObject{{"cmd", "set-did"}, {"did", 0x1002}, {"data", "2a00"}},
                      QJsonObject{{"cmd", "rule"}, {"service", 0x22}, {"did", 0x100A}, {"action", "nrc"}, {"nrc", 0x12}}}
        << R"({"ecu": {"body-type": 99, "equipment-id": "orvo3 sim", "firmware-version": "CIVRA_7",
               "hardware-variant": "MunicipalEquipment", "license-plate": "M-QV 2019"}, )" + monitors + "}";
    // The version text holds line breaks, written as \n in the JSON, so this row also checks that
    // the tool escapes them in its output.
    QTest::newRow("orvo2") << "orvo2.json" << QJsonArray{}
                           << R"({"ecu": {"body-type": 4, "equipment-id": "orvo2 sim",
                                  "firmware-version": "LTP\nSW\nRev\n2.1.0\n/\n0P\nHW\nRev\n3.2\nTipper\nCom:4\nRR:11",
                                  "hardware-variant": "ORVO2", "license-plate": "M-QV 1850"}, )" + monitors + "}";
    // Refusing 0x1008 with code 0x31 yields an error object naming code, identifier and service.
    // Only the firmware version is expected beside it, without the plate, body type or variant of
    // the other rows, while the monitors are reported in full.
    QTest::newRow("refused identifier")
        << "orvo3.json"
        << QJsonArray{QJsonObject{{"cmd", "rule"}, {"service", 0x22}, {"did", 0x1008}, {"action", "nrc"}, {"nrc", 0x31}}}
        << R"({"ecu": {"error": {"code": "RequestOutOfRange", "identifier": "GetEquipmentId", "service": "ReadDataByIdentifier"},
               "firmware-version": "ECU.Sim.REV.1100.APP.2024.1.30.1"}, )" + monitors + "}";
}

void EcuInfoToolTest::controlUnitInApplication()
{
    QFETCH(QString, unit);
    QFETCH(QJsonArray, commands);
    QFETCH(QByteArray, expected);

    m_unit = std::make_unique<SimEcuProcess>();
    QVERIFY(!m_unit->start({QStringLiteral("--can"), QString::number(m_channel), QStringLiteral("--canlib"),
                            QStringLiteral(CANLIB_PATH), QStringLiteral("--unit"),
                            QStringLiteral(VALKORN_PEERS "/simecu/units/") + unit})
                     .isEmpty());
    for (const auto &command : std::as_const(commands))
        m_unit->command(command.toObject());
    // The unit has to be set up before the tool runs, so sync() follows the last command and its
    // result is checked.
    QVERIFY(m_unit->sync());
    startSafetyCpus();

    const auto run = identify(arguments(QStringLiteral("All")));
    QVERIFY2(run.exitCode == 0, run.errors.constData());
    // The parsed objects are compared first, so that a wrong value fails here; a failure of the
    // byte comparison below then points to the layout, such as order, indentation or the closing
    // empty line.
    QCOMPARE(object(run.output), object(expected));
    QCOMPARE(run.output, pythonLayout(expected));
}

void EcuInfoToolTest::controlUnitInBootloader_data()
{
    QTest::addColumn<QJsonValue>("version");
    QTest::addColumn<QByteArray>("ecu");

    // A null version means that no fault command is sent, so the bootloader answers with the
    // version it has by itself.
    QTest::newRow("orvo3") << QJsonValue() << QByteArray(R"({"body-type": 101, "firmware-version": 1234, "hardware-variant": "ORVO3"})");
    // The top byte is the variant and the lower three are the version: 0x08FF0090 splits into 8,
    // Orvo2p5, and 0xFF0090, which is 16711824. The set bit 23 must not turn the number negative.
    QTest::newRow("top bit of the version")
        << QJsonValue(0x08FF0090) << QByteArray(R"({"body-type": 101, "firmware-version": 16711824, "hardware-variant": "ORVO2.5"})");
    // Top byte 7 matches no HardwareVariant, so the variant is printed as "unexpected" while the
    // version, 3, is still reported.
    QTest::newRow("unexpected variant") << QJsonValue(0x07000003)
                                        << QByteArray(R"({"body-type": 101, "firmware-version": 3, "hardware-variant": "unexpected"})");
}

void EcuInfoToolTest::controlUnitInBootloader()
{
    QFETCH(QJsonValue, version);
    QFETCH(QByteArray, ecu);

    m_bootloader = std::make_unique<BootloaderProcess>();
    QVERIFY(!m_bootloader->startOnCan(m_channel, QStringLiteral(CANLIB_PATH)).isEmpty());
    if (!version.isNull())
        m_bootloader->command({{"cmd", "fault"}, {"unit", "ecu"}, {"faults", QJsonObject{{"version", version}}}});
    QVERIFY(m_bootloader->sync());
    startSafetyCpus();

    const auto run = identify(arguments(QStringLiteral("All")));
    QVERIFY2(run.exitCode == 0, run.errors.constData());
    // The remote control's "fss" member appears in this test and not in the application rows,
    // because the bootloader process is started only here.
    const QByteArray expected = R"({"ecu": )" + ecu + R"(, "fss": {"body-type": 102},
        "safety-monitor-a": {"firmware-version": "1.2.-3.x", "state": "ready"}, "safety-monitor-b": {"state": "waiting"}})";
    QCOMPARE(object(run.output), object(expected));
    QCOMPARE(run.output, pythonLayout(expected));
}

// No UDS reading at all, and only the monitors' members.
void EcuInfoToolTest::safetyMonitorsAlone()
{
    startSafetyCpus();
    // startSafetyCpus() leaves CPU A in its application; moving it to the bootloader as well makes
    // both monitors "waiting", with no firmware version for either.
    m_safetyCpus->command({{"cmd", "mode"}, {"cpu", "A"}, {"mode", "bootloader"}});

    const auto run = identify(arguments(QStringLiteral("SafetyMonitors")));
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.errors.contains("Skipping identification of ORVO hardware"), run.errors.constData());
    const QByteArray expected = R"({"safety-monitor-a": {"state": "waiting"}, "safety-monitor-b": {"state": "waiting"}})";
    QCOMPARE(run.output, pythonLayout(expected));
}

void EcuInfoToolTest::nothingAnswers()
{
    // No device is started, so every query goes unanswered. That is not a failure of the tool: it
    // exits with 0 and prints an empty object followed by the usual empty line.
    const auto run = identify(arguments(QStringLiteral("OrvoControlUnit|RemoteControl|SafetyMonitors")));
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.output, QByteArray("{}\n\n"));
}

void EcuInfoToolTest::commandLineErrors_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("message");

    // Both rows must fail while the arguments are parsed. The second message quotes the whole list
    // although only one of its names is unknown.
    QTest::newRow("channel x") << QStringList{"--channel=x"} << QByteArray("Not a CAN channel number: x");
    QTest::newRow("unknown device") << QStringList{"--channel=0", "--devices=OrvoControlUnit|Toaster"}
                                    << QByteArray("Not a valid device list: OrvoControlUnit|Toaster");
}

void EcuInfoToolTest::commandLineErrors()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, message);

    const auto run = identify(arguments);
    QCOMPARE(run.exitCode, 1);
    // Scripts read standard output as JSON, so an error must leave it empty and appear on standard
    // error alone.
    QVERIFY(run.output.isEmpty());
    QVERIFY2(run.errors.contains(message), run.errors.constData());
}

// Creates a QCoreApplication, which applicationDirPath() in identify() needs, and does without a
// display.
QTEST_GUILESS_MAIN(EcuInfoToolTest)
#include "tst_ecuinfotool.moc"
