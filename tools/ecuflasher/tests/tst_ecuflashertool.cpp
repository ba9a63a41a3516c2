/*
 * Runs the flasher tool as a separate process against simulated bootloader units and judges a run
 * from three sides: its exit code, its printed text and the events the units report. One virtual
 * CAN channel is reserved for the whole class, and a new simulator process is started on it before
 * a test and dropped afterwards, so faults, keys and stored sectors do not leak from one test to
 * the next. A typical test prepares the unit with commands, syncs with the simulator, starts the
 * tool through flash() and then waits for the event that proves what reached the unit. Two tests
 * start the tool as a plain QProcess, because they have to act while it is still running. The
 * serial test swaps the CAN channel for a pseudo-terminal.
 */
#include "bootloaderprocess.h"
#include "ecuflasherrun.h"

#include <canlibvirtual.h>

#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <csignal>

namespace {

// Stored little-endian by container(), so a file starts with the bytes BE BE DA DA.
constexpr quint32 MagicA = 0xDADABEBE;
// Exit code for a run that ends on a reported error, such as a bad argument, a refusal by the unit
// or a differing checksum.
constexpr int ToolFailure = 1;
// Exit code the tests expect for a missing target and for an image above the size limit, as
// distinct from ToolFailure.
constexpr int ToolFatal = 255;

// Builds repeatable test data in which misplaced blocks show up. The step of 7 runs through all
// 256 byte values before repeating, and i / 256 shifts each following 256-byte page by one more.
// With seed 1, byte 0 is 13 and byte 1 is 20, while byte 256 is 14 instead of 13 again. A swapped
// or doubled transfer block therefore breaks a comparison.
QByteArray pattern(int size, int seed)
{
    // The buffer starts uninitialised, which is fine because the loop writes each of its bytes.
    QByteArray data(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        data[i] = char((i * 7 + seed * 13 + i / 256) & 0xFF);
    return data;
}

// A container as the firmware files carry it: magic, vector, the plain image's CRC and
// size, then the encrypted data.
QByteArray container(const QByteArray &payload, quint32 unencryptedCrc, quint32 unencryptedSize,
                     const QByteArray &iv = pattern(16, 99))
{
    // The header takes 28 bytes: magic at 0, vector at 4 to 19, CRC at 20 and size at 24. Tests
    // that strip it from a download use mid(28), so a change of layout has to reach them too.
    QByteArray file(28, '\0');
    qToLittleEndian(MagicA, file.data());
    // The vector has to be exactly 16 bytes long. replace() puts in whatever length it gets, so
    // another length would change the header's size and move the start of the payload.
    file.replace(4, 16, iv);
    // CRC and size are written as given and not computed from the payload, which lets tests build
    // headers that contradict their data.
    qToLittleEndian(unencryptedCrc, file.data() + 20);
    qToLittleEndian(unencryptedSize, file.data() + 24);
    return file + payload;
}

} // namespace

// Qt Test runs the private slots in the order they are declared here. A slot ending in _data fills
// the table for the test of the same name, and init() and cleanup() surround each row of such a
// table, so a row also gets its own simulator.
class EcuFlasherToolTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void commandLine_data();
    void commandLine();
    void version_data();
    void version();
    void parameterUntilAccepted();
    void parameterRefusedOnce();
    void parameterInStartWindow();
    void erase_data();
    void erase();
    void uploadVerifyDownloadRoundTrip();
    void uploadSurvivesNaks();
    void uploadGivesUpOnNaks();
    void silentUnit();
    void authorisationOpensProtectedSectors();
    void uploadThenAuthorise();
    void impossibleContainerIsRefused_data();
    void impossibleContainerIsRefused();
    void downloadedSectorWithItsPaddingUploads();
    void imageSizeLimit();
    void downloadFailures_data();
    void downloadFailures();
    void damagedBlockIsRequested();
    void rebootAndApplicationReset();
    void otherUnitsRepliesStayOut();
    void channelOption();
    void signalEndsRunAsFailure();
    void serialChannel();

private:
    EcuFlasherRun flash(const QStringList &arguments, const QByteArray &input = {});
    // Waits for an event of the given name from the given unit. The tests read an empty object as
    // "no such event came", which is why checks for silence pass a short timeout of 100 ms instead
    // of waiting the full 5 seconds.
    QJsonObject waitForUnit(const QString &event, const QString &unit = QStringLiteral("ecu"), int timeoutMs = 5000);
    void setFaults(const QString &unit, const QJsonObject &faults);
    // Asks the unit for its current state, dropping the events recorded so far.
    QJsonObject state(const QString &unit);

    // Stays -1 until initTestCase() has reserved a channel; flash() and init() depend on it.
    int m_channel = -1;
    // Owned here, replaced in init() and destroyed in cleanup(), so no test may keep a reference
    // into it beyond its own end.
    std::unique_ptr<BootloaderProcess> m_bootloader;
    // Lives as long as the test object, not just for one test. Files written by one test are still
    // there for the next, so the tests use file names of their own.
    QTemporaryDir m_folder;
};

// If one of these checks fails, Qt Test runs none of the test functions, so they can take a valid
// folder and channel for granted.
void EcuFlasherToolTest::initTestCase()
{
    QVERIFY(m_folder.isValid());
    m_channel = vbusReserveChannel(60000);
    // A negative number means that no channel could be reserved.
    QVERIFY2(m_channel >= 0, "no free virtual CAN channel");
}

void EcuFlasherToolTest::init()
{
    // Every test meets units fresh from the factory.
    m_bootloader = std::make_unique<BootloaderProcess>();
    // An empty object means the simulator did not come up; its error output then becomes the
    // failure message. CANLIB_PATH has to be a macro that expands to a string literal, or
    // QStringLiteral would not compile.
    QVERIFY2(!m_bootloader->startOnCan(m_channel, QStringLiteral(CANLIB_PATH)).isEmpty(),
             qPrintable(m_bootloader->errorOutput()));
}

void EcuFlasherToolTest::cleanup()
{
    // Destroys the simulator before the next init() starts another one on the same channel.
    m_bootloader.reset();
}

void EcuFlasherToolTest::cleanupTestCase()
{
    // Runs after the last test, when cleanup() has already taken the simulator off the channel.
    vbusReleaseChannel(m_channel);
}

// Puts the reserved channel in front of the given arguments, runs the tool to its end and hands
// over the input, which tests read back through /dev/stdin as the file name. Tests that need
// another channel, a serial port or no argument at all call EcuFlasherRun::run() directly.
EcuFlasherRun EcuFlasherToolTest::flash(const QStringList &arguments, const QByteArray &input)
{
    return EcuFlasherRun::run(QStringList{QStringLiteral("--channel=%1").arg(m_channel)} + arguments, input);
}

QJsonObject EcuFlasherToolTest::waitForUnit(const QString &event, const QString &unit, int timeoutMs)
{
    // Event name and unit both have to match, since the control unit and the remote control report
    // through the same simulator. The strings are captured by value, so the predicate does not
    // depend on the caller's arguments.
    return m_bootloader->waitFor([event, unit](const QJsonObject &candidate) {
        return candidate.value(QLatin1String("event")).toString() == event
               && candidate.value(QLatin1String("unit")).toString() == unit;
    }, timeoutMs);
}

// Switches on misbehaviour in one unit. The faults last until the simulator is replaced, so they
// also affect later tool runs within the same test.
void EcuFlasherToolTest::setFaults(const QString &unit, const QJsonObject &faults)
{
    m_bootloader->command({{QStringLiteral("cmd"), QStringLiteral("fault")}, {QStringLiteral("unit"), unit},
                           {QStringLiteral("faults"), faults}});
    // The simulator is another process, so the sync has to come before the tool starts, or the run
    // could meet a unit without the fault. A failure here marks the test as failed but returns
    // from this helper alone; the caller goes on.
    QVERIFY(m_bootloader->sync());
}

QJsonObject EcuFlasherToolTest::state(const QString &unit)
{
    // Without clearing first, the reply to an earlier request could be taken for the answer to
    // this one.
    m_bootloader->clearEvents();
    m_bootloader->command({{QStringLiteral("cmd"), QStringLiteral("state")}, {QStringLiteral("unit"), unit}});
    return waitForUnit(QStringLiteral("state"), unit);
}

// The expected text is matched as a part of the output, not as the whole of it. The rows fall into
// refusals with ToolFailure, one fatal end without a target, and runs that finish with "Done"
// because they contain nothing to carry out.
void EcuFlasherToolTest::commandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("expected");

    const QByteArray help = "EcuFlasher (V1.0 - 25.01.2019)\n\r";
    QTest::newRow("no argument") << QStringList{} << ToolFailure << help;
    QTest::newRow("-h") << QStringList{"-cCAN", "-ecu", "-h"} << ToolFailure << help;
    QTest::newRow("/?") << QStringList{"/?"} << ToolFailure << help;
    QTest::newRow("two file names") << QStringList{"-cCAN", "-ecu", "one.bin", "two.bin"} << ToolFailure
                                    << QByteArray("Got 2 Filenames?\n\r" + help);
    // 12 lies between the accepted values 8 and 16, so a mere range check would let it through.
    QTest::newRow("hardware version outside the table")
        << QStringList{"-cCAN", "-ecu", "-pHW_VERSION,12"} << ToolFailure
        << QByteArray("ERROR: Unallowed Value for HARDWAREVERSION! Should be 4, 8 or 16!\n\r\n\r" + help);
    // The value "10" begins with a valid 1; the row fails if the tool looks at the first character
    // alone.
    QTest::newRow("switch value with trailing digits")
        << QStringList{"-cCAN", "-ecu", "-pINIT_BT,10"} << ToolFailure
        << QByteArray("ERROR: Unallowed Value for INIT_BT! Should be 0 or 1!");
    // flash() has already put a valid --channel in front, so this second one has to be refused
    // although a usable number came before it.
    QTest::newRow("channel that is no number") << QStringList{"--channel=one", "-ecu"} << ToolFailure
                                               << QByteArray("ERROR: Invalid CAN channel 'one'!");
    QTest::newRow("serial option without a device") << QStringList{"-s", "-ecu", "-V"} << ToolFailure
                                                    << QByteArray("ERROR: No serial device given with -s!");
    // -V needs a unit to talk to. Without -ecu or -remotecontrol the run ends with 255 rather than
    // 1.
    QTest::newRow("version without a target") << QStringList{"-cCAN", "-V"} << ToolFatal
                                              << QByteArray("ERROR: External Send Address not configured. Exiting...\n\r");
    QTest::newRow("target without a command") << QStringList{"-cCAN", "-ecu"} << 0 << QByteArray("): Done\n");
    // -e6 gives a start but no end sector. The run erases nothing and still counts as successful,
    // which the check for command events in commandLine() confirms.
    QTest::newRow("erase without an end sector") << QStringList{"-cCAN", "-ecu", "-e6"} << 0 << QByteArray("): Done\n");
    // A path is a path, whatever letters follow its dashes.
    QTest::newRow("file path with -h and -v in it")
        << QStringList{"-cCAN", "-ecu", "/tmp/build-host/fw-v6.bin"} << 0 << QByteArray("): Done\n");
    QTest::newRow("unknown channel choice is a file name")
        << QStringList{"-cBT", "-ecu"} << 0 << QByteArray("): Done\n");
}

void EcuFlasherToolTest::commandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, expected);

    // The row without arguments bypasses flash(), which would add --channel and so turn it into a
    // run with one argument.
    const auto result = arguments.isEmpty() ? EcuFlasherRun::run({}) : flash(arguments);
    QCOMPARE(result.exitCode, exitCode);
    QVERIFY2(result.output.contains(expected), result.output.constData());
    // Holds for the refused rows and the successful ones alike: whatever the tool printed, no
    // command may have arrived at the control unit.
    QVERIFY2(waitForUnit(QStringLiteral("command"), QStringLiteral("ecu"), 100).isEmpty(),
             "a run without a command reached the unit");
}

// The version word carries the hardware in its top byte and the software version in the bits
// below. 16u << 24 | 1234 is 0x100004D2, shown as version 1234 on ORVO 3. The casts to qint64
// match the column's type, as Qt Test requires.
void EcuFlasherToolTest::version_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<qint64>("word");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("Orvo3 control unit") << "ecu" << qint64(16u << 24 | 1234) << 0
                                        << QByteArray("OK! Bootloader SW Version: 1234  HW Version: -ORVO 3-\n");
    QTest::newRow("Orvo2.5 remote control") << "remotecontrol" << qint64(8u << 24 | 7) << 0
                                            << QByteArray("OK! Bootloader SW Version: 7  HW Version: -ORVO 2.5-\n");
    // With nothing in the top byte the hardware counts as not yet parameterized; the run succeeds
    // all the same.
    QTest::newRow("not parameterized") << "ecu" << qint64(99) << 0
                                       << QByteArray("OK! Bootloader SW Version: 99  HW Version: -not parameterized-\n");
    QTest::newRow("unknown hardware") << "ecu" << qint64(2u << 24 | 5) << 0
                                      << QByteArray("OK! Bootloader SW Version: 5  HW Version: -not supported-\n");
    // The word 1 is an error report, not software version 1 on unparameterized hardware, so the
    // run has to fail.
    QTest::newRow("error word") << "ecu" << qint64(1) << ToolFailure
                                << QByteArray("ERROR unable to get software version 0x1\n");
}

void EcuFlasherToolTest::version()
{
    QFETCH(QString, unit);
    QFETCH(qint64, word);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, expected);

    setFaults(unit, {{QStringLiteral("version"), word}});
    const auto result = flash({"-cCAN", unit == QLatin1String("ecu") ? "-ecu" : "-remotecontrol", "-V"});
    QCOMPARE(result.exitCode, exitCode);
    QVERIFY2(result.output.contains(expected), result.output.constData());
}

// With -C the tool repeats the parameter until the unit takes it. Two refusals are set up, so the
// third attempt succeeds and the exit code is 0. The printed combination holds the parameter's
// number in the upper 16 bits and the value in the lower ones: 2 and 0 give 0x20000.
void EcuFlasherToolTest::parameterUntilAccepted()
{
    setFaults(QStringLiteral("ecu"), {{QStringLiteral("refuse_config"), 2}});
    const auto result = flash({"-cCAN", "-ecu", "-C", "-pBOOTLOADER_ACTIVE,0"});
    QCOMPARE(result.exitCode, 0);
    QVERIFY2(result.output.startsWith(
                 "Transfering BOOTLOADER_ACTIVE Parameter name|Parameter value combination: 0x20000\n\r"),
             result.output.constData());
    // Exactly two error lines are expected, one for each refusal; a third would mean the tool went
    // on after being accepted.
    QVERIFY2(result.output.contains("unable to set param name to param value !\n.")
                 && result.output.count("ERROR unable to set param name") == 2,
             result.output.constData());
    const auto configured = waitForUnit(QStringLiteral("configured"));
    // The name is checked before the value because toInt() also yields 0 for a missing entry, so
    // the value of 0 alone would not prove that the event came.
    QCOMPARE(configured.value(QLatin1String("parameter")).toString(), QStringLiteral("BOOTLOADER_ACTIVE"));
    QCOMPARE(configured.value(QLatin1String("value")).toInt(), 0);
}

// Counterpart to the run with -C: a single refusal ends this one as a failure. It also uses up the
// fault, so the next run is accepted without resetting anything. Its combination is parameter 4
// with value 16, hence 0x40010.
void EcuFlasherToolTest::parameterRefusedOnce()
{
    setFaults(QStringLiteral("ecu"), {{QStringLiteral("refuse_config"), 1}});
    const auto refused = flash({"-cCAN", "-ecu", "-pCANLOG_ACTIVE,1"});
    QCOMPARE(refused.exitCode, ToolFailure);
    QVERIFY2(refused.output.contains("Unable to send bootloader command: COMMAND_CONFIGURE"), refused.output.constData());

    const auto accepted = flash({"-cCAN", "-ecu", "-pHW_VERSION,16"});
    QCOMPARE(accepted.exitCode, 0);
    QVERIFY(accepted.output.contains("Transfering HARDWAREVERSION Parameter name|Parameter value combination: 0x40010"));
    QVERIFY(accepted.output.contains("OK! Parameter set."));
    // The unit's own state is read back, so the check does not rest on the tool's report of
    // success.
    QCOMPARE(state(QStringLiteral("ecu")).value(QLatin1String("parameters")).toObject().value(QLatin1String("HW_VERSION")).toInt(), 16);
}

// The way into the bootloader of a unit that runs its application: repeat the parameter
// while the unit is switched on; it listens for the first two seconds.
void EcuFlasherToolTest::parameterInStartWindow()
{
    // The remote control runs its application and has parameter 2 set to 0 beforehand. A value of
    // 1 at the end can therefore have come from the tool alone.
    m_bootloader->command({{"cmd", "mode"}, {"unit", "remotecontrol"}, {"mode", "application"}});
    m_bootloader->command({{"cmd", "parameter"}, {"unit", "remotecontrol"}, {"id", 2}, {"value", 0}});
    QVERIFY(m_bootloader->sync());

    // flash() would not return before the tool ends, but this tool cannot succeed until the unit
    // is switched on further down. The test has to read along and act in between.
    QProcess tool;
    tool.start(EcuFlasherRun::program(), {QStringLiteral("--channel=%1").arg(m_channel), "-cCAN", "-remotecontrol",
                                          "-C", "-pBOOTLOADER_ACTIVE,1"});
    QVERIFY(tool.waitForStarted());
    QByteArray output;
    // One deadline covers the whole loop. A read gets just the time that is left, so output
    // arriving in small pieces cannot stretch the wait beyond 20 seconds.
    QDeadlineTimer deadline(20000);
    while (!output.contains('.') && !deadline.hasExpired() && tool.waitForReadyRead(int(deadline.remainingTime())))
        output += tool.readAllStandardOutput();
    QVERIFY2(output.contains("Transfering BOOTLOADER_ACTIVE Parameter name|Parameter value combination: 0x20001\n\r"),
             output.constData());
    // The dot follows a failed attempt. Seeing it before power-on proves that the tool was already
    // repeating while the unit could not answer.
    QVERIFY2(output.contains('.'), "no failed attempt reported");

    // Opens the start window in which one of the repeated attempts has to get through.
    m_bootloader->command({{"cmd", "power-on"}, {"unit", "remotecontrol"}});
    QVERIFY(tool.waitForFinished(20000));
    QCOMPARE(tool.exitCode(), 0);
    const auto configured = waitForUnit(QStringLiteral("configured"), QStringLiteral("remotecontrol"));
    QCOMPARE(configured.value(QLatin1String("value")).toInt(), 1);
}

// Sectors 6 to 21 can be erased without a key, 22 and 23 cannot. The auth_error row makes the unit
// refuse even the open range, and the slow row makes the tool wait for a late answer without
// giving up.
void EcuFlasherToolTest::erase_data()
{
    QTest::addColumn<QString>("range");
    QTest::addColumn<QJsonObject>("faults");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("application") << "-e6,21" << QJsonObject{} << 0 << QByteArray("ERASE sector 6 - 21 done\n");
    QTest::newRow("slow erase") << "-e6,21" << QJsonObject{{"erase_delay", 3}} << 0
                                << QByteArray("ERASE sector 6 - 21 done\n");
    QTest::newRow("protected without key")
        << "-e22,23" << QJsonObject{} << ToolFailure
        << QByteArray("ERROR ERASING sectorIdx: 22-23. Authentication ERROR! You are not allowed to erase this sector(s).\n");
    QTest::newRow("authentication error") << "-e6,21" << QJsonObject{{"auth_error", true}} << ToolFailure
                                          << QByteArray("Authentication ERROR!");
}

void EcuFlasherToolTest::erase()
{
    QFETCH(QString, range);
    QFETCH(QJsonObject, faults);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, expected);

    setFaults(QStringLiteral("ecu"), faults);
    const auto result = flash({"-cCAN", "-ecu", range});
    QCOMPARE(result.exitCode, exitCode);
    QVERIFY2(result.output.contains(expected), result.output.constData());
    // Both successful rows erase 6 to 21, so the numbers are fixed here. A new successful row with
    // another range would need them as columns.
    if (exitCode == 0) {
        const auto erased = waitForUnit(QStringLiteral("erased"));
        QCOMPARE(erased.value(QLatin1String("start")).toInt(), 6);
        QCOMPARE(erased.value(QLatin1String("end")).toInt(), 21);
    }
}

void EcuFlasherToolTest::uploadVerifyDownloadRoundTrip()
{
    // An image of 3,000 bytes encrypted: 188 cipher blocks.
    const QByteArray payload = pattern(3008, 1);
    const QByteArray iv = pattern(16, 5);
    const QByteArray image = container(payload, 0x12345678, 3000, iv);

    // The image travels through standard input, and the tool repeats /dev/stdin in its messages as
    // the file's name.
    const auto upload = flash({"-cCAN", "-ecu", "-u6", "/dev/stdin"}, image);
    QCOMPARE(upload.exitCode, 0);
    // The remaining size counts the payload without the header and falls by 1024 for a block:
    // 0xbc0 is 3008 and 0x7c0 is 1984. The carriage return lets a terminal overwrite the line.
    QVERIFY2(upload.output.contains(" ---> TX Remaining size 0xbc0         \r ---> TX Remaining size 0x7c0         \r"),
             upload.output.constData());
    QVERIFY(upload.output.contains("Upload '/dev/stdin (3008 Bytes, org size: 3000 Bytes)' to sector 6  eraseFlash 0\n"));
    QVERIFY(upload.output.contains("Upload file '/dev/stdin' to ECU sector 6 successfully done\n"));

    const auto stored = waitForUnit(QStringLiteral("stored"));
    QCOMPARE(stored.value(QLatin1String("sector")).toInt(), 6);
    QCOMPARE(QByteArray::fromHex(stored.value(QLatin1String("data")).toString().toLatin1()), payload);
    QCOMPARE(stored.value(QLatin1String("unencrypted_size")).toInt(), 3000);
    // Read as a double because a CRC uses the full unsigned 32 bits. Values from 0x80000000
    // upwards do not fit toInt(), while a double holds them exactly.
    QCOMPARE(qint64(stored.value(QLatin1String("unencrypted_crc")).toDouble()), qint64(0x12345678));
    QCOMPARE(QByteArray::fromHex(stored.value(QLatin1String("iv")).toString().toLatin1()), iv);
    // This is the checksum of the data as transferred. The CRC in the header is an invented number
    // that belongs to the plain image and would not match these bytes.
    QVERIFY2(stored.value(QLatin1String("crc_matches")).toBool(), "the unit computes another CRC-32 of the data");
    QCOMPARE(stored.value(QLatin1String("erase")).toInt(), 0);

    const QString containerFile = m_folder.filePath(QStringLiteral("firmware.bin"));
    QFile file(containerFile);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(image);
    file.close();
    const auto same = flash({"-cCAN", "-ecu", "-v6", containerFile});
    QCOMPARE(same.exitCode, 0);
    QVERIFY2(same.output.contains("OK! Checksums are identical.\n"), same.output.constData());
    // The payload is the same as before, but the header's CRC is one higher and the vector is the
    // default one. Equal data alone must not be enough for a match.
    const auto other = flash({"-cCAN", "-ecu", "-v6", "/dev/stdin"}, container(payload, 0x12345679, 3000));
    QCOMPARE(other.exitCode, ToolFailure);
    QVERIFY(other.output.contains("ERROR checksums differ!\n"));

    const QString downloaded = m_folder.filePath(QStringLiteral("sector6.bin"));
    // The folder is shared by the whole class; removing the file first makes sure that what is
    // read below was written by this download.
    QFile::remove(downloaded);
    const auto download = flash({"-cCAN", "-ecu", "-d6", downloaded});
    QCOMPARE(download.exitCode, 0);
    QVERIFY2(download.output.contains("Done. Successfully received a file with 0xbc0 Bytes\n"), download.output.constData());
    QVERIFY(download.output.contains("Statistics: Transferred 3008 Bytes, Time needed: "));
    QFile result(downloaded);
    QVERIFY(result.open(QIODevice::ReadOnly));
    // The download has to rebuild the header as well as the data. As 3008 is no multiple of 128,
    // padding left over from the last transfer block would also show up here.
    QCOMPARE(result.readAll(), image);

    // Drops the first upload's "stored" event, which would otherwise satisfy the wait below with
    // the same payload.
    m_bootloader->clearEvents();
    const auto again = flash({"-cCAN", "-ecu", "-u6", downloaded});
    QCOMPARE(again.exitCode, 0);
    QCOMPARE(QByteArray::fromHex(waitForUnit(QStringLiteral("stored")).value(QLatin1String("data")).toString().toLatin1()),
             payload);
}

// The unit rejects three blocks and the tool has to repeat them until the data arrives whole. The
// 1000 bytes of the image round up to 63 cipher blocks, 1008 bytes, which stays below one block of
// 1024.
void EcuFlasherToolTest::uploadSurvivesNaks()
{
    setFaults(QStringLiteral("remotecontrol"), {{QStringLiteral("nak"), 3}});
    const QByteArray payload = pattern(1008, 2);
    const auto result = flash({"-cCAN", "-remotecontrol", "-u6", "/dev/stdin"}, container(payload, 1, 1000));
    QCOMPARE(result.exitCode, 0);
    QVERIFY2(!result.output.contains("TX Remaining"), "a transfer below one STX block prints no progress");
    QCOMPARE(QByteArray::fromHex(waitForUnit(QStringLiteral("stored"), QStringLiteral("remotecontrol"))
                                     .value(QLatin1String("data")).toString().toLatin1()),
             payload);
    // The events are counted next, so the simulator's reports have to be in before the loop.
    QVERIFY(m_bootloader->sync());
    int naks = 0;
    for (const auto &event : m_bootloader->events())
        naks += event.value(QLatin1String("event")) == QLatin1String("nak");
    // Exactly three: with fewer the fault did not take effect, with more the tool sent something
    // the unit refused for another reason.
    QCOMPARE(naks, 3);
    QVERIFY2(waitForUnit(QStringLiteral("stored"), QStringLiteral("ecu"), 100).isEmpty(), "the other unit took the data");
}

// With far more refusals set up than the tool will sit through, the run has to end by itself.
void EcuFlasherToolTest::uploadGivesUpOnNaks()
{
    setFaults(QStringLiteral("ecu"), {{QStringLiteral("nak"), 1000}});
    const auto result = flash({"-cCAN", "-ecu", "-u6", "/dev/stdin"}, container(pattern(256, 3), 1, 256));
    QCOMPARE(result.exitCode, ToolFailure);
    QVERIFY2(result.output.contains("Transmitting Y-Modem file done returnCode: a\n"), result.output.constData());
    QVERIFY(result.output.contains("Unable to send file."));
    QVERIFY(m_bootloader->sync());
    int naks = 0;
    for (const auto &event : m_bootloader->events())
        naks += event.value(QLatin1String("event")) == QLatin1String("nak");
    // Pins the retry limit: the transfer is given up after the tenth refusal.
    QCOMPARE(naks, 10);
}

// A unit that does not answer must not hang the tool. The version request and the erase go through
// different error messages, so both are run.
void EcuFlasherToolTest::silentUnit()
{
    setFaults(QStringLiteral("ecu"), {{QStringLiteral("silent"), true}});
    const auto version = flash({"-cCAN", "-ecu", "-V"});
    QCOMPARE(version.exitCode, ToolFailure);
    QVERIFY(version.output.contains("ERROR unable to get response from control unit\n"));
    const auto erase = flash({"-cCAN", "-ecu", "-e6,21"});
    QCOMPARE(erase.exitCode, ToolFailure);
    QVERIFY(erase.output.contains("ERROR switching to bootloader command mode: COMMAND_ERASE\n"));
    // The command byte went out twice before the tool gave up.
    QVERIFY(m_bootloader->sync());
    int ignored = 0;
    for (const auto &event : m_bootloader->events())
        ignored += event.value(QLatin1String("event")) == QLatin1String("ignored");
    // Two runs, -V and -e, with two command bytes each.
    QCOMPARE(ignored, 4);
}

void EcuFlasherToolTest::authorisationOpensProtectedSectors()
{
    // A key of 500 bytes fills 32 cipher blocks of 16, which makes 512 bytes.
    const QByteArray key = pattern(512, 7);
    m_bootloader->command({{"cmd", "key"}, {"unit", "ecu"}, {"data", QString::fromLatin1(key.toHex())}});
    QVERIFY(m_bootloader->sync());

    const auto wrongKey = flash({"-cCAN", "-ecu", "-a", "/dev/stdin"}, container(pattern(512, 8), 0, 500));
    // The exit code reports the transfer, not the verdict: sending a wrong key succeeds, and the
    // unit's event tells that it was rejected.
    QCOMPARE(wrongKey.exitCode, 0);
    QCOMPARE(waitForUnit(QStringLiteral("authorisation")).value(QLatin1String("accepted")).toBool(), false);
    QCOMPARE(flash({"-cCAN", "-ecu", "-e22,23"}).exitCode, ToolFailure);

    // Without this, the wait below could find the rejection of the first key.
    m_bootloader->clearEvents();
    const auto rightKey = flash({"-cCAN", "-ecu", "-a", "/dev/stdin"}, container(key, 0, 500));
    QCOMPARE(rightKey.exitCode, 0);
    QVERIFY(rightKey.output.contains("--Sending Authorization file--\n"));
    // The authorisation file takes the same path as an upload, with 98 in place of a flash sector.
    QVERIFY(rightKey.output.contains("to sector 98  eraseFlash 0\n"));
    QCOMPARE(waitForUnit(QStringLiteral("authorisation")).value(QLatin1String("accepted")).toBool(), true);
    // This is a new run of the tool. The sectors are open because the unit remembers the accepted
    // key, not because the tool does.
    const auto erase = flash({"-cCAN", "-ecu", "-e22,23"});
    QCOMPARE(erase.exitCode, 0);
    QVERIFY(erase.output.contains("ERASE sector 22 - 23 done\n"));
}

// One file name serves several commands in a single run: the container is uploaded to sector 6 and
// then sent again as the authorisation.
void EcuFlasherToolTest::uploadThenAuthorise()
{
    const QString keyFile = m_folder.filePath(QStringLiteral("both.bin"));
    QFile file(keyFile);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(container(pattern(640, 9), 3, 640));
    file.close();
    const auto result = flash({"-cCAN", "-ecu", "-u6", "-a", "-v6", keyFile});
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(waitForUnit(QStringLiteral("stored")).value(QLatin1String("sector")).toInt(), 6);
    QCOMPARE(waitForUnit(QStringLiteral("authorisation")).isEmpty(), false);
    // The run ends with the authorisation: no verify follows.
    QVERIFY(!result.output.contains("Verifying ECU sector"));

    // The 100 bytes are longer than a header but start with 13, 20, 27 instead of the magic, so
    // the file type is what gets refused. This message goes to standard error, unlike the others
    // checked here.
    const auto plain = flash({"-cCAN", "-ecu", "-u6", "/dev/stdin"}, pattern(100, 1));
    QCOMPARE(plain.exitCode, ToolFailure);
    QVERIFY2(plain.errors.contains("ERROR: wrong file type! This file seems not to be a valkorn encrypted container!"),
             plain.errors.constData());
}

// The rows cover the rules for an upload: a complete header, an announced size above 0, some data,
// whole blocks of 16 bytes, no less data than announced, and no more than the announced size
// rounded up to the next 128.
void EcuFlasherToolTest::impossibleContainerIsRefused_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("reason");

    QTest::newRow("size 0 with a cipher block") << container(pattern(16, 1), 7, 0)
                                                << QByteArray("the container's header announces an image of 0 bytes");
    // One byte also breaks the rule of whole cipher blocks. Expecting the reason about size 0
    // fixes the order of the two checks.
    QTest::newRow("size 0 with one byte") << container(pattern(1, 1), 7, 0)
                                          << QByteArray("the container's header announces an image of 0 bytes");
    QTest::newRow("one byte of data")
        << container(pattern(1, 2), 7, 1)
        << QByteArray("the container's data is no whole number of 16-byte cipher blocks: 1 bytes");
    QTest::newRow("17 bytes of data")
        << container(pattern(17, 3), 7, 17)
        << QByteArray("the container's data is no whole number of 16-byte cipher blocks: 17 bytes");
    // 4000 bytes are 250 whole cipher blocks, so the limit is the one rule broken: 32 rounds up to
    // 128.
    QTest::newRow("far longer than announced")
        << container(pattern(4000, 4), 7, 32)
        << QByteArray("the container holds 4000 bytes of data for an image of 32 bytes, at most 128 are possible");
    QTest::newRow("shorter than announced")
        << container(pattern(16, 5), 7, 100000)
        << QByteArray("the container holds 16 bytes of data for an image of 100000 bytes");
    // No data at all would pass as a multiple of 16, so it has a reason of its own.
    QTest::newRow("header only") << container({}, 7, 15) << QByteArray("the container holds its header only, no data");
    // Cutting at 20 leaves magic and vector intact and removes CRC and size.
    QTest::newRow("cut within the header") << container(pattern(32, 6), 7, 32).left(20)
                                           << QByteArray("the file ends within the container's header: 20 of 28 bytes");
}

// A container that cannot hold what it announces reaches no unit: with an erase in the
// same run, the unit is not even erased, and its sector keeps what it held.
void EcuFlasherToolTest::impossibleContainerIsRefused()
{
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, reason);

    // Gives sector 6 known contents, so the test can tell afterwards whether the erase or the
    // upload touched it.
    const auto application = QString::fromLatin1(pattern(64, 9).toHex());
    m_bootloader->command({{"cmd", "sector"}, {"unit", "ecu"}, {"sector", 6}, {"data", application},
                           {"unencrypted_size", 60}, {"unencrypted_crc", 1}, {"iv", QString(32, QLatin1Char('0'))}});
    QVERIFY(m_bootloader->sync());

    const auto result = flash({"-cCAN", "-ecu", "-e6,21", "-u6", "/dev/stdin"}, file);
    QCOMPARE(result.exitCode, ToolFailure);
    QVERIFY2(result.output.contains("ERROR: refusing to upload /dev/stdin: " + reason + "\n"), result.output.constData());
    QVERIFY(m_bootloader->sync());
    for (const auto &event : m_bootloader->events())
        QVERIFY2(event.value(QLatin1String("event")) != QLatin1String("command"), "the unit was sent a command");
    // Has to come after the loop, because state() clears the recorded events that the loop
    // examines.
    QCOMPARE(state(QStringLiteral("ecu")).value(QLatin1String("sectors")).toObject().value(QLatin1String("6")).toObject()
                 .value(QLatin1String("data")).toString(),
             application);
}

// A sector's file as a download lays it out keeps the last transfer block's padding (0x1A up
// to the next 128 bytes), beyond the data the image's size announces: it uploads again.
void EcuFlasherToolTest::downloadedSectorWithItsPaddingUploads()
{
    // Exactly at the limit: 1008 bytes of data plus 16 of padding make 1024, and the announced
    // 1000 rounds up to the same 1024.
    const QByteArray sector = pattern(1008, 10);
    const QByteArray downloaded = sector + QByteArray(1024 - sector.size(), '\x1A');
    const auto result = flash({"-cCAN", "-ecu", "-e6,21", "-u6", "/dev/stdin"}, container(downloaded, 3, 1000));
    QVERIFY2(result.exitCode == 0, result.output.constData());
    QCOMPARE(QByteArray::fromHex(waitForUnit(QStringLiteral("stored")).value(QLatin1String("data")).toString().toLatin1()),
             downloaded);
}

// The tool holds at most 4,194,302 bytes of an image; one more ends the run at once.
void EcuFlasherToolTest::imageSizeLimit()
{
    // The limit counts the whole file, so the 28 bytes of header are taken off the payload. The
    // data is no multiple of 16 and far longer than the announced 2 bytes, yet -v reads it, as
    // those rules guard uploads.
    const QByteArray largest = container(QByteArray(4194302 - 28, '\x5A'), 1, 2);
    const auto tooLarge = flash({"-cCAN", "-ecu", "-v6", "/dev/stdin"}, largest + 'x');
    QCOMPARE(tooLarge.exitCode, ToolFatal);
    QVERIFY2(tooLarge.output.contains("File is too large! Max Filesize is 4194304\n"), tooLarge.output.constData());

    const auto fits = flash({"-cCAN", "-ecu", "-v6", "/dev/stdin"}, largest);
    QVERIFY2(fits.output.contains("Read 4194302 Bytes of data from /dev/stdin\n"), fits.output.constData());
    // The largest file still ends in a failure, but an ordinary one: it was read completely and
    // then differed from the sector.
    QCOMPARE(fits.exitCode, ToolFailure);
    QVERIFY(fits.output.contains("ERROR checksums differ!\n"));
}

// The first two rows break a transfer from sector 6, which holds data. The other two meet a unit
// that has nothing to send: sector 22 needs a key, and sector 7 is empty.
void EcuFlasherToolTest::downloadFailures_data()
{
    QTest::addColumn<QJsonObject>("faults");
    QTest::addColumn<int>("sector");
    QTest::addColumn<QByteArray>("expected");

    // An announced length of 0 is reported as 0xffffffff, the 32-bit pattern of -1, and must not
    // count as an empty but successful download.
    QTest::newRow("announced size 0") << QJsonObject{{"download_size", 0}} << 6
                                      << QByteArray("WARNING! Received a file with 0xffffffff Bytes (invalid file length)");
    QTest::newRow("aborted by the unit") << QJsonObject{{"abort_after_blocks", 1}} << 6
                                         << QByteArray("Y-Modem: the sender aborted the transfer");
    QTest::newRow("protected sector") << QJsonObject{} << 22
                                      << QByteArray("ERROR bootloader: Operation not allowed! Please provide appropriate "
                                                    "authentication credentials...");
    QTest::newRow("empty sector") << QJsonObject{} << 7 << QByteArray("ERROR bootloader returned an error");
}

void EcuFlasherToolTest::downloadFailures()
{
    QFETCH(QJsonObject, faults);
    QFETCH(int, sector);
    QFETCH(QByteArray, expected);

    // Sector 6 is filled for each row, whichever sector the row asks for. Its 2048 bytes make two
    // blocks of 1024, so an abort after the first one falls in the middle of the transfer.
    m_bootloader->command({{"cmd", "sector"}, {"unit", "ecu"}, {"sector", 6}, {"data", QString::fromLatin1(pattern(2048, 4).toHex())},
                           {"unencrypted_size", 4096}, {"unencrypted_crc", 77}, {"iv", QString(32, QLatin1Char('0'))}});
    setFaults(QStringLiteral("ecu"), faults);
    const auto result = flash({"-cCAN", "-ecu", QStringLiteral("-d%1").arg(sector), m_folder.filePath(QStringLiteral("failed.bin"))});
    QCOMPARE(result.exitCode, ToolFailure);
    QVERIFY2(result.output.contains(expected), result.output.constData());
    QVERIFY(result.output.contains("Unable to receive file."));
}

// One block is corrupted on its way to the tool, which has to notice it, ask for it again and
// still write the right file. The data is one block of 1024 bytes and one of 128.
void EcuFlasherToolTest::damagedBlockIsRequested()
{
    const QByteArray data = pattern(1024 + 128, 6);
    m_bootloader->command({{"cmd", "sector"}, {"unit", "ecu"}, {"sector", 6}, {"data", QString::fromLatin1(data.toHex())},
                           {"unencrypted_size", 1}, {"unencrypted_crc", 2}, {"iv", QString::fromLatin1(pattern(16, 1).toHex())}});
    setFaults(QStringLiteral("ecu"), {{QStringLiteral("corrupt_blocks"), 1}});

    const QString downloaded = m_folder.filePath(QStringLiteral("damaged.bin"));
    const auto result = flash({"-cCAN", "-ecu", "-d6", downloaded});
    QCOMPARE(result.exitCode, 0);
    QVERIFY2(result.output.contains("arrived damaged"), result.output.constData());
    const auto repeated = waitForUnit(QStringLiteral("block-repeated"));
    // 0x15 is the ASCII character NAK, the receiver's request to send the block again.
    QCOMPARE(repeated.value(QLatin1String("answer")).toInt(), 0x15);
    QFile file(downloaded);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll().mid(28), data);
}

void EcuFlasherToolTest::rebootAndApplicationReset()
{
    const auto reboot = flash({"-cCAN", "-ecu", "-R"});
    QCOMPARE(reboot.exitCode, 0);
    QVERIFY(reboot.output.contains("OK, the control unit should rebooted right now\n"));
    QCOMPARE(waitForUnit(QStringLiteral("restarted")).value(QLatin1String("reason")).toString(), QStringLiteral("reboot"));

    // The application of the remote control takes the reset frame and, with the
    // bootloader selected, comes back in its bootloader.
    m_bootloader->command({{"cmd", "mode"}, {"unit", "remotecontrol"}, {"mode", "application"}});
    QVERIFY(m_bootloader->sync());
    const auto reset = flash({"-cCAN", "-remotecontrol", "-applReset"});
    QCOMPARE(reset.exitCode, 0);
    QVERIFY(reset.output.contains("Send RESET CAN Command to application running on ECU..\n\r"));
    const auto restarted = waitForUnit(QStringLiteral("restarted"), QStringLiteral("remotecontrol"));
    QCOMPARE(restarted.value(QLatin1String("mode")).toString(), QStringLiteral("bootloader"));
    // The units share the bus, so the reset frame passes the control unit as well and must leave
    // it alone.
    QVERIFY2(waitForUnit(QStringLiteral("reset"), QStringLiteral("ecu"), 100).isEmpty(), "the control unit was reset too");
}

// Two units on one bus: the other's answers must not mix into the stream of the unit the
// tool talks to.
void EcuFlasherToolTest::otherUnitsRepliesStayOut()
{
    // The crosstalk has to be in place before the runs below, which cover a short reply, an upload
    // and a download in turn.
    setFaults(QStringLiteral("ecu"), {{QStringLiteral("crosstalk"), true}});
    const auto version = flash({"-cCAN", "-ecu", "-V"});
    QCOMPARE(version.exitCode, 0);
    QVERIFY2(version.output.contains("OK! Bootloader SW Version: 1234  HW Version: -ORVO 3-\n"), version.output.constData());

    // 2304 bytes take several transfer blocks, which gives foreign frames more than one place to
    // slip into.
    const QByteArray payload = pattern(2048 + 256, 11);
    QCOMPARE(flash({"-cCAN", "-ecu", "-u6", "/dev/stdin"}, container(payload, 5, 2300)).exitCode, 0);
    const QString downloaded = m_folder.filePath(QStringLiteral("crosstalk.bin"));
    QCOMPARE(flash({"-cCAN", "-ecu", "-d6", downloaded}).exitCode, 0);
    QFile file(downloaded);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll().mid(28), payload);
}

// The unit being flashed may sit on any channel; the one given is the one used, by both
// the sending and the receiving side.
void EcuFlasherToolTest::channelOption()
{
    const int other = vbusReserveChannel(60000);
    QVERIFY(other >= 0);
    BootloaderProcess second;
    QVERIFY(!second.startOnCan(other, QStringLiteral(CANLIB_PATH)).isEmpty());
    // Version 42 differs from the 1234 that a unit reports without faults, so the output shows
    // which of the two simulators answered.
    second.command({{"cmd", "fault"}, {"unit", "ecu"}, {"faults", QJsonObject{{"version", qint64(16u << 24 | 42)}}}});
    QVERIFY(second.sync());

    // Calls run() directly, since flash() would add the class's own channel.
    const auto result = EcuFlasherRun::run({"-cCAN", "-ecu", QStringLiteral("--channel=%1").arg(other), "-V"});
    // The simulator leaves the channel before it is released, and both happen ahead of the checks:
    // a failing check returns from the test at once and would skip them.
    second.stop();
    vbusReleaseChannel(other);
    QCOMPARE(result.exitCode, 0);
    QVERIFY2(result.output.contains("OK! Bootloader SW Version: 42  HW Version: -ORVO 3-\n"), result.output.constData());
    QVERIFY2(waitForUnit(QStringLiteral("command"), QStringLiteral("ecu"), 100).isEmpty(),
             "the unit on the other channel was addressed");
}

void EcuFlasherToolTest::signalEndsRunAsFailure()
{
    // A silent unit together with -C keeps the tool repeating, so the signal is what ends the run.
    setFaults(QStringLiteral("ecu"), {{QStringLiteral("silent"), true}});
    QProcess tool;
    tool.start(EcuFlasherRun::program(), {QStringLiteral("--channel=%1").arg(m_channel), "-cCAN", "-ecu", "-C",
                                          "-pBOOTLOADER_ACTIVE,1"});
    QVERIFY(tool.waitForStarted());
    // Waits until a byte from the tool has reached the unit, so the signal hits a run in progress
    // and not a process that is still starting. toInt() is compared with the character's code, 53.
    QVERIFY(waitForUnit(QStringLiteral("ignored"), QStringLiteral("ecu"), 10000).value(QLatin1String("byte")).toInt() == '5');
    ::kill(pid_t(tool.processId()), SIGINT);
    QVERIFY(tool.waitForFinished(10000));
    // NormalExit shows that the tool handled the signal and left by itself; a process killed by it
    // would be reported as CrashExit.
    QCOMPARE(tool.exitStatus(), QProcess::NormalExit);
    QCOMPARE(tool.exitCode(), 1);
    QVERIFY(tool.readAllStandardOutput().endsWith("ERROR got signal 2...\n"));
}

// The same commands over the serial port, on a pseudo-terminal with the control unit's
// bootloader on its far side.
void EcuFlasherToolTest::serialChannel()
{
    // A second simulator beside the one from init(); the tool reaches it through the path of the
    // pseudo-terminal and gets no --channel.
    BootloaderProcess serial;
    const auto ready = serial.startOnSerial();
    const QString path = ready.value(QLatin1String("path")).toString();
    QVERIFY2(!path.isEmpty(), qPrintable(serial.errorOutput()));

    const auto version = EcuFlasherRun::run({"-s" + path, "-ecu", "-V"});
    QCOMPARE(version.exitCode, 0);
    QVERIFY2(version.output.contains(QByteArray("COM Port " + path.toLocal8Bit() + " opened!\n")), version.output.constData());
    QVERIFY(version.output.contains("OK! Bootloader SW Version: 1234  HW Version: -ORVO 3-\n"));

    const QByteArray payload = pattern(2512, 12);
    // 2500 bytes round up to 157 cipher blocks, 2512 bytes or 0x9d0; one block of 1024 later 0x5d0
    // remain. In this run with -P the progress lines end in a line feed, not in the carriage
    // return seen in the round trip over CAN.
    const auto upload = EcuFlasherRun::run({"-s" + path, "-ecu", "-P", "-u6", "/dev/stdin"}, container(payload, 8, 2500));
    QVERIFY2(upload.exitCode == 0, upload.output.constData());
    QVERIFY2(upload.output.contains(" ---> TX Remaining size 0x9d0         \n ---> TX Remaining size 0x5d0         \n"),
             upload.output.constData());
    const auto stored = serial.waitFor(QStringLiteral("stored"));
    QCOMPARE(QByteArray::fromHex(stored.value(QLatin1String("data")).toString().toLatin1()), payload);
    QVERIFY(stored.value(QLatin1String("crc_matches")).toBool());

    // The path lies in the test's own folder, where no such file is created, so opening the port
    // has to fail on any machine.
    const auto missing = EcuFlasherRun::run({"-s" + m_folder.filePath(QStringLiteral("no-such-port")), "-ecu", "-V"});
    QCOMPARE(missing.exitCode, ToolFailure);
    QVERIFY(missing.output.contains("qvvOpenPort: Unable to open '"));
    QVERIFY(missing.output.contains("Fehler bei der Uart Initialisierung "));
}

// Supplies main() with a QCoreApplication, so the tests run without a display. The .moc file is
// included because the class with Q_OBJECT is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(EcuFlasherToolTest)
#include "tst_ecuflashertool.moc"
