// The wrappers of the identification tool and the safety-CPU programming tool against
// scripted tools beside the test: the command lines, what the tools' output and exit give
// the caller, the safety flasher's states and progress, and its programming limit.
#include "ecuinfo.h"
#include "safetyflasher.h"
#include "toolfolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

using OrvoControl::Tools::EcuInfo;
using OrvoControl::Tools::SafetyFlasher;

namespace {

// A tool that records its arguments (and, for the flasher, its standard input) beside
// itself, prints output.txt and ends as end.txt says: an exit code, "crash" (killed by
// SIGSEGV) or "hang".
void installScriptedTool(const QString &name, const QByteArray &output, const QByteArray &end)
{
    // The script is written as a new file rather than over the old one, which a shell from an
    // earlier run might still be reading.
    QFile::remove(besideUs(name));
    // The identification tool is started without input: reading it would wait for ever.
    const QByteArray readInput = name == QLatin1String("valkorn-scuflasher") ? "/bin/cat > \"$here/stdin.bin\"\n" : "";
    // The script finds its files through $0, so the working directory it is started in does not
    // matter, and it calls its helpers by absolute path, so PATH does not either. Arguments are
    // recorded one per line. "crash" makes the shell signal itself, so the caller sees a killed
    // process and not an exit code. "hang" uses exec so that the sleep takes over the shell's
    // process: ending the tool then ends the sleep too, with no child left holding the output
    // pipe.
    writeFile(name, "#!/bin/sh\n"
                    "here=$(/usr/bin/dirname \"$0\")\n"
                    "printf '%s\\n' \"$@\" > \"$here/args.txt\"\n"
                    + readInput +
                    "/bin/cat \"$here/output.txt\"\n"
                    "end=$(/bin/cat \"$here/end.txt\")\n"
                    "case \"$end\" in\n"
                    "crash) kill -SEGV $$;;\n"
                    "hang) exec /bin/sleep 60;;\n"
                    "esac\n"
                    "exit \"$end\"\n");
    QFile tool{besideUs(name)};
    // QVERIFY in a helper records the failure and returns from the helper only.
    QVERIFY(tool.setPermissions(tool.permissions() | QFile::ExeOwner));
    writeFile(QStringLiteral("output.txt"), output);
    writeFile(QStringLiteral("end.txt"), end);
    // Recordings of an earlier run must go, or a tool that never started could pass with the
    // arguments or image of the run before.
    QFile::remove(besideUs(QStringLiteral("args.txt")));
    QFile::remove(besideUs(QStringLiteral("stdin.bin")));
}

QStringList recordedArguments()
{
    // Each argument ends with a newline, so "-p\n2\n" would split into "-p", "2" and an empty
    // part, which is skipped. An empty argument would vanish the same way.
    return QString::fromLocal8Bit(readFile(QStringLiteral("args.txt"))).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

const auto EcuInfoTool = QStringLiteral("valkorn-ecuinfo");
const auto FlasherTool = QStringLiteral("valkorn-scuflasher");

} // namespace

class ToolWrappersTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this after every test function and every data row, also after a failed one. The
    // tests for a missing tool install nothing and rely on the scripts having been removed here.
    void cleanup();

    void identificationArguments_data();
    void identificationArguments();
    void identificationOutcome_data();
    void identificationOutcome();
    void missingIdentificationToolAnswersLater();

    void programmingFollowsTheToolsLines();
    void programmingOutcome_data();
    void programmingOutcome();
    void missingFlasherFails();
    void programmingLimitEndsTheTool();
};

void ToolWrappersTest::cleanup()
{
    QFile::remove(besideUs(EcuInfoTool));
    QFile::remove(besideUs(FlasherTool));
}

// Each row gives a channel, a set of device flags and the exact command line expected. Combined
// flags stay in one argument, joined with "|": channel 3 with two flags gives "--channel=3" and
// "--devices=OrvoControlUnit|SafetyMonitors".
void ToolWrappersTest::identificationArguments_data()
{
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("devices");
    QTest::addColumn<QStringList>("arguments");

    QTest::newRow("default") << 0 << int(EcuInfo::Default) << QStringList{"--channel=0", "--devices=Default"};
    QTest::newRow("all") << 0 << int(EcuInfo::All) << QStringList{"--channel=0", "--devices=All"};
    QTest::newRow("two flags") << 3 << int(EcuInfo::OrvoControlUnit | EcuInfo::SafetyMonitors)
                               << QStringList{"--channel=3", "--devices=OrvoControlUnit|SafetyMonitors"};
    QTest::newRow("one flag") << 12 << int(EcuInfo::SafetyMonitors)
                              << QStringList{"--channel=12", "--devices=SafetyMonitors"};
}

void ToolWrappersTest::identificationArguments()
{
    QFETCH(int, channel);
    QFETCH(int, devices);
    QFETCH(QStringList, arguments);

    installScriptedTool(EcuInfoTool, "{}", "0");
    EcuInfo tool{channel};
    int calls = 0;
    // The table carries the flags as an int, which is turned back into EcuInfo::Devices here.
    QVERIFY(tool.identifyDevice(EcuInfo::Devices(devices), [&calls](const QJsonObject &) { ++calls; }));
    // The script writes args.txt before it prints and exits, so once the callback has run the
    // recording is complete.
    QTRY_COMPARE_WITH_TIMEOUT(calls, 1, 10000);
    QCOMPARE(recordedArguments(), arguments);
}

// An empty warning means that the row expects none. Every row except "object" expects an empty
// object, whatever went wrong.
void ToolWrappersTest::identificationOutcome_data()
{
    QTest::addColumn<QByteArray>("output");
    QTest::addColumn<QByteArray>("end");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<QString>("warning");

    const QByteArray found = R"({"safety-monitor-a": {"firmware-version": "1.2.3.a", "state": "ready"}})";
    QTest::newRow("object") << found + '\n' << QByteArray("0") << found << QString();
    QTest::newRow("empty object") << QByteArray("{}\n\n") << QByteArray("0") << QByteArray("{}") << QString();
    QTest::newRow("array") << QByteArray("[1, 2]\n") << QByteArray("0") << QByteArray("{}")
                           << QStringLiteral("^Invalid output from ecuinfo tool: Object expected$");
    // The parser's own error text is left open by ".+"; only the prefix is fixed.
    QTest::newRow("not json") << QByteArray("{\"ecu\": \n") << QByteArray("0") << QByteArray("{}")
                              << QStringLiteral("^Invalid output from ecuinfo tool: .+$");
    // The output is a valid object here, yet the answer is empty: a non-zero exit code discards
    // what the tool printed.
    QTest::newRow("exit code 1") << found << QByteArray("1") << QByteArray("{}") << QString();
    // The warning has to quote the partial output, so the brace is escaped in the pattern.
    QTest::newRow("crash") << QByteArray("{\"ecu\"") << QByteArray("crash") << QByteArray("{}")
                           << QStringLiteral("^The ecuinfo tool failed fatally: \\{\"ecu\"$");
}

void ToolWrappersTest::identificationOutcome()
{
    QFETCH(QByteArray, output);
    QFETCH(QByteArray, end);
    QFETCH(QByteArray, expected);
    QFETCH(QString, warning);

    installScriptedTool(EcuInfoTool, output, end);
    // This must be set up before the tool starts. It also acts as a check, because Qt Test fails
    // the test when an announced message never arrives.
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression{warning});
    EcuInfo tool{0};
    QList<QJsonObject> answers;
    QVERIFY(tool.identifyDevice(EcuInfo::Default, [&answers](const QJsonObject &object) { answers.append(object); }));
    QTRY_COMPARE_WITH_TIMEOUT(answers.size(), 1, 10000);
    // Comparing parsed objects keeps whitespace and line ends in the output from mattering.
    QCOMPARE(answers.first(), QJsonDocument::fromJson(expected).object());
}

void ToolWrappersTest::missingIdentificationToolAnswersLater()
{
    EcuInfo tool{0};
    QTest::ignoreMessage(QtWarningMsg, "Could not start ECU info tool");
    QList<QJsonObject> answers;
    // A failed start returns false but still owes the caller exactly one answer, an empty object.
    // It is delivered later from the event loop, so callers are not re-entered from within their
    // own call.
    QVERIFY(!tool.identifyDevice(EcuInfo::Default, [&answers](const QJsonObject &object) { answers.append(object); }));
    QVERIFY2(answers.isEmpty(), "the callback ran before identifyDevice returned");
    QTRY_COMPARE_WITH_TIMEOUT(answers.size(), 1, 5000);
    QVERIFY(answers.first().isEmpty());
}

void ToolWrappersTest::programmingFollowsTheToolsLines()
{
    installScriptedTool(FlasherTool,
                        "orvo3_ECU_safety_programmer started (compiled Jan  1 2026, 12:00:00)\n"
                        "read in 4096 x u8 words\n"
                        "Programming ECU A on CAN channel 2, entry address: 0x3000\n"
                        "Sending Request (Magic 0x12345678)\n"
                        "***\n"
                        "Connected. Sending Data\n"
                        "512 / 4096 Bytes written, 12.5 % written\n"
                        "4096 / 4096 Bytes written, 100.00 % written\n"
                        "\n"
                        "Checksum 0x0badf00d sent, awaiting acknowledge\n"
                        "\n"
                        "Received Checksum Acknowledge,- all done, client will reboot \n",
                        "0");
    SafetyFlasher flasher{2};
    QCOMPARE(flasher.state(), SafetyFlasher::Idle);
    // The spies are connected before start(), as state changes may be emitted before it returns.
    QSignalSpy states{&flasher, &SafetyFlasher::stateChanged};
    QSignalSpy progress{&flasher, &SafetyFlasher::progressChanged};
    QSignalSpy finished{&flasher, &SafetyFlasher::finished};
    QByteArray image(4096, '\0');
    // 7 is odd, so i * 7 cut to a byte runs through all 256 values, zero and newline included. A
    // transfer that treated the image as text would show up in the comparison below.
    for (int i = 0; i < image.size(); ++i)
        image[i] = char(i * 7);
    image[0] = 'A';

    // The script's cat returns only at end of input, so no output appears until the flasher has
    // sent the image and closed the tool's standard input.
    QVERIFY(flasher.start(image));
    QVERIFY(finished.wait(10000));
    QCOMPARE(flasher.state(), SafetyFlasher::Succeded);
    QList<SafetyFlasher::State> seen;
    for (const auto &arguments : std::as_const(states))
        seen.append(arguments.at(0).value<SafetyFlasher::State>());
    // The list is exact: the banner, checksum and blank lines must not cause further state
    // changes.
    QCOMPARE(seen, (QList<SafetyFlasher::State>{SafetyFlasher::Starting, SafetyFlasher::Connecting,
                                                SafetyFlasher::Writing, SafetyFlasher::Succeded}));
    QCOMPARE(progress.size(), 2);
    // Progress is a fraction, not a percentage: 512 of 4096 bytes, printed as 12.5 %, is reported
    // as 0.125.
    QCOMPARE(progress.at(0).at(0).toDouble(), 0.125);
    QCOMPARE(progress.at(1).at(0).toDouble(), 1.0);
    QCOMPARE(recordedArguments(), (QStringList{"-p", "2"}));
    QCOMPARE(readFile(QStringLiteral("stdin.bin")), image);
}

void ToolWrappersTest::programmingOutcome_data()
{
    QTest::addColumn<QByteArray>("output");
    QTest::addColumn<QByteArray>("end");
    QTest::addColumn<int>("state");

    const QByteArray acknowledged = "Received Checksum Acknowledge,- all done, client will reboot \n";
    // Success needs the acknowledge line; exit code 0 alone is not enough.
    QTest::newRow("exit 0 without acknowledge")
        << QByteArray("Sending Request (Magic 0x12345678)\nConnected. Sending Data\n") << QByteArray("0")
        << int(SafetyFlasher::Failed);
    QTest::newRow("acknowledge only") << acknowledged << QByteArray("0") << int(SafetyFlasher::Succeded);
    // trimmed() removes the trailing space and newline, so the last line has to be evaluated even
    // though nothing terminates it.
    QTest::newRow("acknowledge without newline")
        << acknowledged.trimmed() << QByteArray("0") << int(SafetyFlasher::Succeded);
    QTest::newRow("CPU error") << QByteArray("Connected. Sending Data\n\nReceived Client Error, client reboots\n"
                                             "ERROR_CHECKSUM\n")
                               << QByteArray("255") << int(SafetyFlasher::Failed);
    QTest::newRow("crash") << QByteArray("Connected. Sending Data\n") << QByteArray("crash")
                           << int(SafetyFlasher::Failed);
}

void ToolWrappersTest::programmingOutcome()
{
    QFETCH(QByteArray, output);
    QFETCH(QByteArray, end);
    QFETCH(int, state);

    installScriptedTool(FlasherTool, output, end);
    SafetyFlasher flasher{0};
    QSignalSpy finished{&flasher, &SafetyFlasher::finished};
    QVERIFY(flasher.start("B1234567"));
    // wait() only counts a signal emitted while it waits, so finished has to come after start()
    // has returned.
    QVERIFY(finished.wait(10000));
    QCOMPARE(int(flasher.state()), state);
}

void ToolWrappersTest::missingFlasherFails()
{
    SafetyFlasher flasher{0};
    QSignalSpy states{&flasher, &SafetyFlasher::stateChanged};
    QTest::ignoreMessage(QtWarningMsg, "Could not start safety flasher");
    QVERIFY(!flasher.start("A"));
    QCOMPARE(flasher.state(), SafetyFlasher::Failed);
    // Both state changes have been reported by the time start() returns, so no event loop is
    // needed to learn of the failure.
    QCOMPARE(states.size(), 2);
}

// A CPU that never answers keeps the tool requesting: past the limit the run fails.
void ToolWrappersTest::programmingLimitEndsTheTool()
{
    // The script sleeps for 60 seconds, far beyond the 10 second wait below, so the run can only
    // finish in time through the limit.
    installScriptedTool(FlasherTool, "Sending Request (Magic 0x12345678)\n*\n", "hang");
    SafetyFlasher flasher{0};
    flasher.setProgrammingLimit(SafetyFlasher::Duration{500});
    QSignalSpy finished{&flasher, &SafetyFlasher::finished};
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression{"^The safety CPU was not programmed within"});
    QVERIFY(flasher.start("A"));
    QVERIFY(finished.wait(10000));
    QCOMPARE(flasher.state(), SafetyFlasher::Failed);
    // By the time the caller has seen finished, the hanging tool must no longer count as running.
    QVERIFY(!flasher.isRunning());
}

// This main creates a QCoreApplication, which supplies the event loop the waits need without
// requiring a display.
QTEST_GUILESS_MAIN(ToolWrappersTest)
#include "tst_toolwrappers.moc"
