// valkorn-scuflasher against the simulated safety CPUs on a virtual CAN channel: programming
// from standard input (padding, one frame per acknowledgement, the checksum), the CPU's
// error frames and host time-outs, the checksum comparison, the inputs refused before the
// bus is touched, the command line and the overall time limit.
#include "safetycpuprocess.h"

#include <canlibvirtual.h>

#include <QCoreApplication>
#include <QDir>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <QTest>
#include <QtEndian>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

namespace {

// A process that ends with -1 is seen by its parent as 255, because only the low eight bits of the
// exit status are passed on.
constexpr int ToolFailure = 255;

// The result of one tool run. The exit code starts at -1000, which no process can return, so a
// tool that never started cannot be mistaken for one that succeeded or failed.
struct Run
{
    int exitCode = -1000;
    QByteArray output;
};

// Builds a test image whose byte 0 names the target CPU. The factor 31 alone would repeat every
// 256 bytes; adding i / 256 shifts each block by one, so byte 1 is 31 but byte 257 is 32, and a
// block that is lost, doubled or swapped shows up in the comparison.
QByteArray pattern(char target, int size)
{
    QByteArray data(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        data[i] = char((i * 31 + i / 256) & 0xFF);
    // An empty image has no byte 0 to set, and the row for empty input asks for exactly that.
    if (size > 0)
        data[0] = target;
    return data;
}

// The sum of the little-endian words of the image padded with 0xBB to 8 bytes.
quint32 wordSum(QByteArray image)
{
    // The outer modulo keeps an image that already fits from growing: 10 bytes get 6 more, while
    // 16 bytes get (8 - 0) % 8 = 0. The parameter is a copy, so the caller's image stays unpadded.
    image.append(QByteArray((8 - image.size() % 8) % 8, char(0xBB)));
    // Unsigned, so the sum wraps modulo 2^32 on overflow.
    quint32 sum = 0;
    for (int i = 0; i < image.size(); i += 4)
        sum += qFromLittleEndian<quint32>(image.constData() + i);
    return sum;
}

} // namespace

// Runs the real tool as a child process against simulated CPUs. Qt Test calls init() before and
// cleanup() after every data row, so each row has its own channel and fresh CPUs, and faults or
// modes set by one row do not reach the next. A test usually prepares the CPUs with command(),
// runs the tool to its end with flash(), and then checks the exit code, the printed text and the
// events the CPUs reported.
class ScuFlasherTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void programsFromStandardInput_data();
    void programsFromStandardInput();
    void programsFromFileInBootloader();
    void cpuFailures_data();
    void cpuFailures();
    void inputsRefusedBeforeTheBus_data();
    void inputsRefusedBeforeTheBus();
    void commandLine_data();
    void commandLine();
    void terminalInputPrintsUsage();
    void checksumComparison();
    void silentCpuEndsAtTheLimit();
    void listsChannels();

private:
    Run flash(const QStringList &arguments, const QByteArray &input, int limitSeconds = 0);
    QJsonObject waitForCpu(const QString &event, int timeoutMs = 10000);

    // Negative while no channel is reserved; cleanup() releases only a channel that was obtained.
    int m_channel = -1;
    // Owned by the test: created in init(), deleted in cleanup(), and null in between, so deleting
    // it is harmless when init() stopped before creating it.
    SafetyCpuProcess *m_cpus = nullptr;
};

// A failed check leaves the function at once, so the CPUs are started only on a channel that was
// really reserved.
void ScuFlasherTest::init()
{
    m_channel = vbusReserveChannel(60000);
    QVERIFY2(m_channel >= 0, "no free virtual CAN channel");
    m_cpus = new SafetyCpuProcess;
    QVERIFY(!m_cpus->startOnCan(m_channel, QStringLiteral(CANLIB_PATH)).isEmpty());
}

void ScuFlasherTest::cleanup()
{
    // The CPUs go before the channel they were started on is given back.
    delete m_cpus;
    m_cpus = nullptr;
    if (m_channel >= 0)
        vbusReleaseChannel(m_channel);
}

// Starts the tool from the test program's own directory, feeds it the input, and waits for its
// end. The exit code is the tool's own, -1000 if it did not start, or -2000 if it crashed or had
// to be killed. Only standard output is collected, so the messages the tests compare must be
// printed there.
Run ScuFlasherTest::flash(const QStringList &arguments, const QByteArray &input, int limitSeconds)
{
    Run result;
    QProcess tool;
    // With 0 the tool simply inherits the environment. Otherwise the copy of the system
    // environment is needed, because setProcessEnvironment() replaces the whole set rather than
    // adding to it.
    if (limitSeconds > 0) {
        auto environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("VALKORN_SCUFLASHER_LIMIT_S"), QString::number(limitSeconds));
        tool.setProcessEnvironment(environment);
    }
    tool.start(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("valkorn-scuflasher")), arguments);
    if (!tool.waitForStarted(10000))
        return result;
    tool.write(input);
    // Gives the tool its end of input once the buffered data has been written. With an empty
    // input, standard input is a pipe that ends at once, not a terminal.
    tool.closeWriteChannel();
    // A hanging tool is killed after two minutes, which makes the exit status abnormal and so
    // yields -2000.
    if (!tool.waitForFinished(120000)) {
        tool.kill();
        tool.waitForFinished(5000);
    }
    result.exitCode = tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -2000;
    result.output = tool.readAllStandardOutput();
    return result;
}

QJsonObject ScuFlasherTest::waitForCpu(const QString &event, int timeoutMs)
{
    return m_cpus->waitFor(event, timeoutMs);
}

void ScuFlasherTest::programsFromStandardInput_data()
{
    QTest::addColumn<QByteArray>("image");
    QTest::addColumn<int>("progressLines");
    QTest::addColumn<QByteArrayList>("lastProgress");

    // A progress line every 2048 bytes and one at the end.
    QTest::newRow("ten bytes for A") << pattern('A', 10) << 1 << QByteArrayList{"10 / 10 Bytes written, 100.00 % written\n"};
    QTest::newRow("4100 bytes for B") << pattern('B', 4100) << 3
                                      << QByteArrayList{"2048 / 4100 Bytes written, 49.95 % written\n",
                                                        "4096 / 4100 Bytes written, 99.90 % written\n",
                                                        "4100 / 4100 Bytes written, 100.00 % written\n"};
    // 53248 is 26 * 2048, so the last regular progress line is also the closing one: 26 lines, not
    // 27. By contrast, 4100 bytes give lines at 2048 and 4096 and a third at the end.
    QTest::newRow("largest image") << pattern('A', 53248) << 26
                                   << QByteArrayList{"51200 / 53248 Bytes written, 96.15 % written\n",
                                                     "53248 / 53248 Bytes written, 100.00 % written\n"};
}

void ScuFlasherTest::programsFromStandardInput()
{
    QFETCH(QByteArray, image);
    QFETCH(int, progressLines);
    QFETCH(QByteArrayList, lastProgress);

    const auto run = flash({QStringLiteral("-p"), QString::number(m_channel)}, image);
    QVERIFY2(run.exitCode == 0, run.output.right(600).constData());
    const auto programmed = waitForCpu(QStringLiteral("programmed"));
    QCOMPARE(programmed.value(QLatin1String("cpu")).toString(), QString(QLatin1Char(image.at(0))));
    // The CPU must have received the padding too, so 10 bytes sent are compared as 16. The
    // progress lines, however, count the unpadded size.
    auto padded = image;
    padded.append(QByteArray((8 - image.size() % 8) % 8, char(0xBB)));
    QCOMPARE(QByteArray::fromHex(programmed.value(QLatin1String("data")).toString().toLatin1()), padded);
    // JSON numbers are doubles, which hold every 32-bit value exactly; toInt() would fall back to
    // its default for sums above the int range.
    QCOMPARE(quint32(programmed.value(QLatin1String("checksum")).toDouble()), wordSum(image));

    QVERIFY(run.output.contains("Sending Request (Magic 0x"));
    QVERIFY(run.output.contains("\nConnected. Sending Data\n"));
    QVERIFY(run.output.contains(QByteArray("\nChecksum 0x") + QByteArray::number(wordSum(image), 16).rightJustified(8, '0')
                                + " sent, awaiting acknowledge\n"));
    QVERIFY(run.output.endsWith("\nReceived Checksum Acknowledge,- all done, client will reboot \n"));
    QByteArrayList lines;
    for (const auto &line : run.output.split('\n')) {
        if (line.contains("% written"))
            lines.append(line + '\n');
    }
    QCOMPARE(lines.size(), progressLines);
    // Only the tail is compared, so a row with many progress lines need list just its last ones;
    // the count above covers the rest.
    QCOMPARE(lines.mid(lines.size() - lastProgress.size()), lastProgress);
}

// Takes the image from a named file while CPU B is already in its bootloader. The 64 bytes are a
// multiple of 8, so the programmed data equals the image without padding.
void ScuFlasherTest::programsFromFileInBootloader()
{
    m_cpus->command({{"cmd", "mode"}, {"cpu", "B"}, {"mode", "bootloader"}});
    QTemporaryFile file;
    QVERIFY(file.open());
    const auto image = pattern('B', 64);
    file.write(image);
    // Closing writes the buffered bytes out before the tool reads the file; the file itself stays
    // until the object is destroyed.
    file.close();

    const auto run = flash({QStringLiteral("-p"), QString::number(m_channel), file.fileName(), QStringLiteral("d")}, {});
    QVERIFY2(run.exitCode == 0, run.output.right(600).constData());
    QVERIFY(run.output.contains("Debug on\n"));
    QVERIFY(run.output.contains("Opening " + file.fileName().toLocal8Bit() + "\n"));
    QVERIFY(run.output.contains("Programming file for Controller B\n"));
    QVERIFY(run.output.contains("Programming ECU B on CAN channel " + QByteArray::number(m_channel)
                                + ", entry address: 0x3000\n"));
    QCOMPARE(QByteArray::fromHex(waitForCpu(QStringLiteral("programmed")).value(QLatin1String("data")).toString().toLatin1()),
             image);
}

void ScuFlasherTest::cpuFailures_data()
{
    QTest::addColumn<QJsonObject>("faults");
    QTest::addColumn<QByteArray>("ending");

    QTest::newRow("checksum error during data") << QJsonObject{{"error_after_frames", 2}, {"error_number", 5}}
                                                << QByteArray("\nReceived Client Error, client reboots\nERROR_CHECKSUM\n");
    // 5 is printed by name in the row above, while 42 has no name and must appear as a number.
    QTest::newRow("unknown error number") << QJsonObject{{"error_after_frames", 0}, {"error_number", 42}}
                                          << QByteArray("\nReceived Client Error, client reboots\nUnknown errnum: 42\n");
    // This row and the next stop the acknowledgements in the same way and differ only in whether
    // the CPU answers the host's time-out message, which decides the last line printed.
    QTest::newRow("host time-out acknowledged")
        << QJsonObject{{"ack_frames", 3}} << QByteArray("\nHost Timeout Error occurred\nReceived ACK -->client reboots\n");
    QTest::newRow("host time-out unanswered")
        << QJsonObject{{"ack_frames", 3}, {"ignore_host_timeout", true}}
        << QByteArray("\nHost Timeout Error occurred\nReceived NO ACK -->client state unknown\n");
}

void ScuFlasherTest::cpuFailures()
{
    QFETCH(QJsonObject, faults);
    QFETCH(QByteArray, ending);

    // The fault has to be in place before the tool starts, as flash() returns only after the run
    // is over.
    m_cpus->command({{"cmd", "fault"}, {"faults", faults}});
    const auto run = flash({QStringLiteral("-p"), QString::number(m_channel)}, pattern('A', 100));
    QCOMPARE(run.exitCode, ToolFailure);
    QVERIFY2(run.output.endsWith(ending), run.output.constData());
    QVERIFY(!run.output.contains("Received Checksum Acknowledge"));
}

void ScuFlasherTest::inputsRefusedBeforeTheBus_data()
{
    QTest::addColumn<QByteArray>("image");
    QTest::addColumn<QByteArray>("message");

    QTest::newRow("byte 0 is C") << pattern('C', 16) << QByteArray("Error: Byte 0 of inputfile stdin is not A or B\n");
    QTest::newRow("empty") << QByteArray() << QByteArray("empty file\n");
    // One byte above the largest image that programsFromStandardInput() expects to succeed, so the
    // two rows pin the limit from both sides.
    QTest::newRow("one byte too long") << pattern('A', 53249)
                                       << QByteArray("Datasize 53249 exceeds available memory size 53248\n");
    // Longer than the tool's whole buffer: it must stop reading, not write past it.
    QTest::newRow("beyond the buffer") << pattern('A', 70000)
                                       << QByteArray("Datasize 53249 exceeds available memory size 53248\n");
}

void ScuFlasherTest::inputsRefusedBeforeTheBus()
{
    QFETCH(QByteArray, image);
    QFETCH(QByteArray, message);

    // A CPU in its bootloader reports any request that reaches it.
    m_cpus->command({{"cmd", "mode"}, {"mode", "bootloader"}});
    const auto run = flash({QStringLiteral("-p"), QString::number(m_channel)}, image);
    QCOMPARE(run.exitCode, ToolFailure);
    QVERIFY2(run.output.endsWith(message), run.output.constData());
    QVERIFY(!run.output.contains("Sending Request"));
    // The check below is for the absence of an event, so it must not run before the CPUs' reports
    // have arrived, or a late one would go unnoticed.
    QVERIFY(m_cpus->sync());
    for (const auto &event : m_cpus->events())
        QVERIFY2(event.value(QLatin1String("event")) != QLatin1String("connected"), "the tool reached the CPU");
}

void ScuFlasherTest::commandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("ending");

    const QByteArray usageEnd = "-x development switch\n";
    QTest::newRow("no arguments") << QStringList{} << 0 << usageEnd;
    QTest::newRow("unknown mode") << QStringList{"-q"} << 0 << QByteArray(")\n");
    QTest::newRow("no channel") << QStringList{"-p"} << ToolFailure << usageEnd;
    QTest::newRow("channel not a number") << QStringList{"-p", "x"} << ToolFailure << usageEnd;
    // Standard input is empty in these rows, so ending with the channel message rather than "empty
    // file" also shows that the channel is refused before the image is looked at.
    QTest::newRow("channel beyond the interfaces")
        << QStringList{"-p", "9999"} << ToolFailure << QByteArray("CAN Channel 9999 does not exit, try -l\n");
    QTest::newRow("negative channel") << QStringList{"-c", "-1"} << ToolFailure
                                      << QByteArray("CAN Channel -1 does not exit, try -l\n");
    QTest::newRow("missing file") << QStringList{"-p", "0", "/nonexistent/image.bin"} << ToolFailure
                                  << QByteArray("Error opening /nonexistent/image.bin\n");
    QTest::newRow("development switch")
        << QStringList{"-x"} << ToolFailure
        << QByteArray("Exit -1 now\n\nReceived Client Error, client reboots\nERROR_CLIENT_TIMEOUT\n");
}

void ScuFlasherTest::commandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, ending);

    const auto run = flash(arguments, {});
    QCOMPARE(run.exitCode, exitCode);
    // Only the start is compared, because the text after it depends on the build.
    QVERIFY(run.output.startsWith("orvo3_ECU_safety_programmer started (compiled "));
    QVERIFY2(run.output.endsWith(ending), run.output.constData());
}

// Without a file name the tool reads standard input, and on a terminal it must print its usage
// instead of waiting for typing. flash() always supplies a pipe, so this test starts the tool
// itself on a pseudo-terminal. Nothing is ever typed there, so a tool that tried to read would run
// into the 30-second wait. The master side stays open until the tool has ended, since closing it
// would hang up the terminal.
void ScuFlasherTest::terminalInputPrintsUsage()
{
    // O_NOCTTY keeps the new terminal from becoming the test program's controlling terminal.
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    QVERIFY(master >= 0);
    // Both calls must succeed before the other side of the terminal can be opened by name.
    QVERIFY(grantpt(master) == 0 && unlockpt(master) == 0);
    const QString terminal = QString::fromLocal8Bit(ptsname(master));

    QProcess tool;
    tool.setStandardInputFile(terminal);
    tool.start(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("valkorn-scuflasher")),
               {QStringLiteral("-p"), QString::number(m_channel)});
    QVERIFY(tool.waitForFinished(30000));
    ::close(master);
    QCOMPARE(tool.exitCode(), ToolFailure);
    const auto output = tool.readAllStandardOutput();
    QVERIFY2(output.contains("Options: \n") && output.endsWith("-x development switch\n"), output.constData());
}

void ScuFlasherTest::checksumComparison()
{
    const auto image = pattern('A', 40);
    auto stored = image;
    // The 40 bytes need no padding: 8 - 40 % 8 is 8, which the condition turns into 0. They make
    // the 10 words expected in the tool's output.
    stored.append(QByteArray(8 - image.size() % 8 == 8 ? 0 : 8 - image.size() % 8, char(0xBB)));
    m_cpus->command({{"cmd", "image"}, {"data", QString::fromLatin1(stored.toHex())}});
    m_cpus->command({{"cmd", "mode"}, {"mode", "bootloader"}});
    QTemporaryFile file;
    QVERIFY(file.open());
    file.write(image);
    file.close();

    auto run = flash({QStringLiteral("-c"), QString::number(m_channel), file.fileName()}, {});
    QVERIFY2(run.exitCode == 0, run.output.right(600).constData());
    QVERIFY(run.output.contains("\nSending request to check for checksum 0x"
                                + QByteArray::number(wordSum(image), 16).rightJustified(8, '0') + " over 10 words\n"));
    QVERIFY(run.output.endsWith("\nReceived Checksum Acknowledge,- all done, client will reboot \n"));
    QCOMPARE(waitForCpu(QStringLiteral("compared")).value(QLatin1String("matches")).toBool(), true);

    auto other = image;
    // Flipping the lowest bit turns byte 5 from 155 into 154. It is the second byte of its
    // little-endian word, so the sum drops by 256 and must mismatch, while byte 0 still selects
    // CPU A.
    other[5] = char(other.at(5) ^ 1);
    run = flash({QStringLiteral("-c"), QString::number(m_channel)}, other);
    QCOMPARE(run.exitCode, ToolFailure);
    QVERIFY2(run.output.endsWith("ERROR_CHECKSUM\n"), run.output.constData());
}

void ScuFlasherTest::silentCpuEndsAtTheLimit()
{
    m_cpus->command({{"cmd", "fault"}, {"faults", QJsonObject{{"silent", true}}}});
    // The limit of one second reaches the tool through the environment variable set in flash() and
    // keeps the test short.
    const auto run = flash({QStringLiteral("-p"), QString::number(m_channel)}, pattern('A', 16), 1);
    QCOMPARE(run.exitCode, ToolFailure);
    // The printed number repeats SCU_REQUEST_MAGIC as lower-case text, so a change of that value
    // must be made here as well.
    QVERIFY(run.output.contains("Sending Request (Magic 0x5afeb007)\n**"));
    QVERIFY2(run.output.endsWith("\nNo result within the time limit, giving up\n"), run.output.constData());
}

void ScuFlasherTest::listsChannels()
{
    const auto run = flash({QStringLiteral("-l")}, {});
    QCOMPARE(run.exitCode, 0);
    const QRegularExpression count{QStringLiteral("\nFound (\\d+) channels\n")};
    const auto match = count.match(QString::fromLocal8Bit(run.output));
    QVERIFY2(match.hasMatch(), run.output.constData());
    // Channels count from 0, so channel 3 exists only if at least 4 are found.
    QVERIFY(match.captured(1).toInt() > m_channel);
    // The trailing space keeps channel 1 from matching the line of channel 12.
    QVERIFY(run.output.contains("Found channel: " + QByteArray::number(m_channel) + " "));
}

// Creates a QCoreApplication, which applicationDirPath() relies on, without needing a display.
QTEST_GUILESS_MAIN(ScuFlasherTest)
#include "tst_scuflasher.moc"
