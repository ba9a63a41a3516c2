// The flashing tool's wrapper: the command line of every operation, its standard input,
// the progress of a firmware write, the version query and the reboot's delay, against a
// scripted tool beside the test; and the real tool against the simulated bootloaders.
#include "ecuflasher.h"

#include "bootloaderprocess.h"
#include "canlibvirtual.h"
#include "toolfolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QtEndian>
#include <QTest>

#include <optional>

using OrvoControl::Tools::EcuFlasher;

namespace {

// The scripted tool and the link to the real one both go under this name, so each test has to put
// its own tool in place before it starts a flasher.
const auto ToolName = QStringLiteral("valkorn-ecuflasher");

// A tool that records its arguments and standard input beside itself, prints what the
// test left in output.txt and ends with the code in exit.txt. It gets no PATH.
void installScriptedTool(const QByteArray &output, int exitCode)
{
    // An aborted run may have left the link to the real tool under this name, and writing through
    // a link would change its target.
    QFile::remove(besideUs(ToolName));
    // Commands are called by absolute path because there is no PATH to search. The blanks around
    // $* let /dev/stdin match as a whole word even as the last argument, and standard input is
    // read only then.
    writeFile(ToolName, "#!/bin/sh\n"
                        "here=$(/usr/bin/dirname \"$0\")\n"
                        "printf '%s\\n' \"$@\" > \"$here/args.txt\"\n"
                        "case \" $* \" in *\" /dev/stdin \"*) /bin/cat > \"$here/stdin.bin\";; esac\n"
                        "/bin/cat \"$here/output.txt\"\n"
                        "exit $(/bin/cat \"$here/exit.txt\")\n");
    QFile tool{besideUs(ToolName)};
    QVERIFY(tool.setPermissions(tool.permissions() | QFile::ExeOwner));
    writeFile(QStringLiteral("output.txt"), output);
    writeFile(QStringLiteral("exit.txt"), QByteArray::number(exitCode));
    // Records of an earlier run must go, because tests take a missing args.txt as proof that no
    // tool ran and an empty stdin.bin as proof that nothing was piped in.
    QFile::remove(besideUs(QStringLiteral("args.txt")));
    QFile::remove(besideUs(QStringLiteral("stdin.bin")));
}

// The script writes one argument per line. Skipping empty parts drops the piece after the last
// line break, but it would also hide an empty argument.
QStringList recordedArguments()
{
    return QString::fromLocal8Bit(readFile(QStringLiteral("args.txt"))).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Builds a 28-byte header with the payload's size as a little-endian number at offset 24, zeros in
// between, and the payload behind it. "image bytes" has 11 bytes, so its container has 39.
QByteArray container(const QByteArray &payload)
{
    QByteArray file(28, '\0');
    qToLittleEndian(quint32(0xDADABEBE), file.data());
    qToLittleEndian(quint32(payload.size()), file.data() + 24);
    return file + payload;
}

} // namespace

class EcuFlasherTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void operationArguments_data();
    void operationArguments();
    void progressFromRemainingSizes();
    void versionText_data();
    void versionText();
    void rebootResultWaitsForTheUnit();
    void unreadableImageStartsNothing();
    void realToolAgainstBootloader();

private:
    // Set in initTestCase, which Qt Test runs before the data functions that copy it into their
    // rows. The scripted tool only records this path and does not open the file.
    QString m_keyFile;
};

void EcuFlasherTest::initTestCase()
{
    // The tests feed failures on purpose.
    qunsetenv("QT_QTESTLIB_RUNNING");
    m_keyFile = besideUs(QStringLiteral("dynflash.erase.access.key.encrypted"));
}

void EcuFlasherTest::cleanupTestCase()
{
    QFile::remove(besideUs(ToolName));
}

void EcuFlasherTest::operationArguments_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("channel");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QStringList>("arguments");

    // The enum values travel as int, so the mode column needs no metatype of its own; the test
    // casts them back.
    const auto rc = int(EcuFlasher::RemoteControl);
    const auto ecu = int(EcuFlasher::ControlUnit);
    QTest::newRow("select bootloader of the remote control")
        << rc << 3 << "selectBootloader" << QStringList{"-cCAN", "-remotecontrol", "--channel=3", "-C", "-pBOOTLOADER_ACTIVE,1"};
    QTest::newRow("select application") << ecu << 0 << "selectApplication"
                                         << QStringList{"-cCAN", "-ecu", "--channel=0", "-C", "-pBOOTLOADER_ACTIVE,0"};
    QTest::newRow("authenticate") << ecu << 1 << "authenticate"
                                  << QStringList{"-cCAN", "-ecu", "--channel=1", "-a", m_keyFile};
    QTest::newRow("reset application") << ecu << 1 << "resetApplication" << QStringList{"-cCAN", "-ecu", "--channel=1", "-applReset"};
    QTest::newRow("erase application") << ecu << 1 << "eraseApplication" << QStringList{"-cCAN", "-ecu", "--channel=1", "-e6,21"};
    QTest::newRow("erase static storage") << ecu << 1 << "eraseStaticStorage" << QStringList{"-cCAN", "-ecu", "--channel=1", "-e1,1"};
    QTest::newRow("erase dynamic storage") << ecu << 1 << "eraseDynamicStorage"
                                           << QStringList{"-cCAN", "-ecu", "--channel=1", "-e22,23"};
    // Both verify rows expect the same command line: whether the image comes as bytes or as a
    // file, the tool gets it through standard input and never sees the file's path.
    QTest::newRow("verify firmware") << rc << 2 << "verifyFirmware"
                                     << QStringList{"-cCAN", "-remotecontrol", "--channel=2", "-v6", "/dev/stdin"};
    QTest::newRow("verify firmware file") << rc << 2 << "verifyFirmwareFile"
                                          << QStringList{"-cCAN", "-remotecontrol", "--channel=2", "-v6", "/dev/stdin"};
    // A negative channel leaves out the --channel argument altogether instead of passing -1.
    QTest::newRow("unit of no CAN channel") << ecu << -1 << "eraseApplication" << QStringList{"-cCAN", "-ecu", "-e6,21"};
}

void EcuFlasherTest::operationArguments()
{
    QFETCH(int, mode);
    QFETCH(int, channel);
    QFETCH(QString, operation);
    QFETCH(QStringList, arguments);

    installScriptedTool({}, 0);
    const QByteArray image = container("image bytes");
    writeFile(QStringLiteral("firmware.bin"), image);
    EcuFlasher flasher{EcuFlasher::Mode(mode), channel};
    // Stays empty until the callback runs, which keeps "not called yet" apart from "called with
    // false".
    std::optional<bool> outcome;
    const auto callback = [&outcome](bool succeeded) { outcome = succeeded; };
    // Every operation named in a data row needs an entry here: value() returns an empty function
    // for an unknown name, and calling that throws.
    const QHash<QString, std::function<bool()>> operations{
        {"selectBootloader", [&] { return flasher.selectBootloader(callback); }},
        {"selectApplication", [&] { return flasher.selectApplication(callback); }},
        {"authenticate", [&] { return flasher.authenticate(m_keyFile, callback); }},
        {"resetApplication", [&] { return flasher.resetApplication(callback); }},
        {"eraseApplication", [&] { return flasher.eraseApplication(callback); }},
        {"eraseStaticStorage", [&] { return flasher.eraseStaticStorage(callback); }},
        {"eraseDynamicStorage", [&] { return flasher.eraseDynamicStorage(callback); }},
        {"verifyFirmware", [&] { return flasher.verifyFirmware(image, callback); }},
        {"verifyFirmwareFile", [&] { return flasher.verifyFirmware(besideUs(QStringLiteral("firmware.bin")), callback); }},
    };
    // The returned bool only tells that the operation was started. The outcome comes later through
    // the callback, while the next line runs the event loop.
    QVERIFY(operations.value(operation)());
    QTRY_VERIFY_WITH_TIMEOUT(outcome.has_value(), 10000);
    QVERIFY(*outcome);
    QCOMPARE(recordedArguments(), arguments);
    // For the other operations the script leaves stdin.bin unwritten, so the read has to come back
    // empty.
    QCOMPARE(readFile(QStringLiteral("stdin.bin")), operation.startsWith(QLatin1String("verify")) ? image : QByteArray{});
}

void EcuFlasherTest::progressFromRemainingSizes()
{
    // The progress lines end in a carriage return, not a line feed. The first size, 0x400 or 1024,
    // counts as the whole, so 0x200 gives (1024 - 512) / 1024 = 0.5 and 0x0 gives 1. The
    // unreadable 0xZZ0 must yield no signal, which leaves three.
    installScriptedTool(" ---> TX Remaining size 0x400         \r"
                        " ---> TX Remaining size 0x200         \r"
                        " ---> TX Remaining size 0xZZ0         \r"
                        " ---> TX Remaining size 0x0         \r"
                        "I EcuFlasher  12345    flashercommands.c(300): Upload file done\n",
                        0);
    EcuFlasher flasher{EcuFlasher::ControlUnit, 0};
    QSignalSpy progress{&flasher, &EcuFlasher::progressChanged};
    // The 3000 bytes deliberately differ from the sizes the script prints: the expected shares
    // follow the tool's output, not the image's length.
    const QByteArray image = container(QByteArray(3000, 'x'));
    // This call blocks and returns the outcome itself, so all progress signals have been recorded
    // by the next line.
    QVERIFY(flasher.writeFirmware(image));
    QCOMPARE(progress.size(), 3);
    QCOMPARE(progress.at(0).first().toDouble(), 0.0);
    QCOMPARE(progress.at(1).first().toDouble(), 0.5);
    QCOMPARE(progress.at(2).first().toDouble(), 1.0);
    QCOMPARE(recordedArguments(), (QStringList{"-cCAN", "-ecu", "--channel=0", "-u6", "/dev/stdin"}));
    QCOMPARE(readFile(QStringLiteral("stdin.bin")), image);

    // Same image, but the tool now ends with code 1, which alone must turn the result into a
    // failure.
    installScriptedTool({}, 1);
    EcuFlasher failing{EcuFlasher::ControlUnit, 0};
    QVERIFY(!failing.writeFirmware(image));
}

void EcuFlasherTest::versionText_data()
{
    QTest::addColumn<QByteArray>("output");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("expected");

    // The first line also speaks of a bootloader version but holds no answer; the expected text is
    // what follows "OK! " in the second.
    QTest::newRow("Orvo2.5 bootloader")
        << QByteArray("I EcuFlasher  1234    flashercommands.c(201): Request Bootloader Version\n"
                      "I EcuFlasher  1240    flashercommands.c(222): OK! Bootloader SW Version: 7  HW Version: -ORVO 2.5-\n")
        << 0 << "Bootloader SW Version: 7  HW Version: -ORVO 2.5-";
    QTest::newRow("no answer") << QByteArray("ERROR unable to get response from control unit\n") << 1 << QString();
    // An exit code of 0 is not enough: without a version line the callback still gets an empty
    // text.
    QTest::newRow("no version line") << QByteArray("Done\n") << 0 << QString();
}

void EcuFlasherTest::versionText()
{
    QFETCH(QByteArray, output);
    QFETCH(int, exitCode);
    QFETCH(QString, expected);

    installScriptedTool(output, exitCode);
    EcuFlasher flasher{EcuFlasher::ControlUnit, 4};
    // An empty text is a valid answer here, so only the optional can show that the callback ran at
    // all.
    std::optional<QString> version;
    QVERIFY(flasher.queryVersionInfo([&version](const QString &text) { version = text; }));
    QTRY_VERIFY_WITH_TIMEOUT(version.has_value(), 10000);
    QCOMPARE(*version, expected);
    QCOMPARE(recordedArguments(), (QStringList{"-cCAN", "-ecu", "--channel=4", "-V"}));
}

void EcuFlasherTest::rebootResultWaitsForTheUnit()
{
    installScriptedTool({}, 0);
    EcuFlasher flasher{EcuFlasher::ControlUnit, 0};
    QElapsedTimer sinceEnd;
    // Starts the clock when the flasher reports its end, so that the callback below can measure
    // how much later it is called.
    connect(&flasher, &EcuFlasher::finished, this, [&sinceEnd] { sinceEnd.start(); });
    std::optional<bool> outcome;
    qint64 delay = -1;
    QVERIFY(flasher.reboot([&](bool succeeded) {
        outcome = succeeded;
        // A callback that comes before the finished signal finds the timer invalid and leaves -1,
        // which fails the check on the delay.
        delay = sinceEnd.isValid() ? sinceEnd.elapsed() : -1;
    }));
    QTRY_VERIFY_WITH_TIMEOUT(outcome.has_value(), 15000);
    QVERIFY(*outcome);
    // The result is held back for about five seconds after the tool has ended; the 10 ms below
    // that allow for timer inaccuracy.
    QVERIFY2(delay >= 4990, qPrintable(QString::number(delay)));
    QCOMPARE(recordedArguments(), (QStringList{"-cCAN", "-ecu", "--channel=0", "-R"}));
}

void EcuFlasherTest::unreadableImageStartsNothing()
{
    installScriptedTool({}, 0);
    EcuFlasher flasher{EcuFlasher::ControlUnit, 0};
    bool called = false;
    // An expected message that never arrives fails the test, so this also checks that the warning
    // names the file.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Could not read firmware file .*missing.bin: ")));
    QVERIFY(!flasher.verifyFirmware(besideUs(QStringLiteral("missing.bin")), [&called](bool) { called = true; }));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Could not read firmware file ")));
    QVERIFY(!flasher.writeFirmware(besideUs(QStringLiteral("missing.bin"))));
    // Gives a callback that was merely queued the chance to run before the test claims that there
    // was none.
    QCoreApplication::processEvents();
    QVERIFY(!called);
    QVERIFY(!flasher.isRunning());
    QVERIFY(!QFile::exists(besideUs(QStringLiteral("args.txt"))));
}

// The wrapper over the real tool, on a channel of its own with the simulated bootloaders:
// the version line and a firmware write with its progress.
void EcuFlasherTest::realToolAgainstBootloader()
{
    // QFile::link does not replace an existing file, so the scripted tool of the tests before has
    // to go first.
    QFile::remove(besideUs(ToolName));
    // The relative target is resolved from the folder of the link, so the real tool is expected
    // one folder above it.
    QVERIFY(QFile::link(QStringLiteral("../valkorn-ecuflasher"), besideUs(ToolName)));
    const int channel = vbusReserveChannel(60000);
    QVERIFY(channel >= 0);
    BootloaderProcess bootloader;
    QVERIFY(!bootloader.startOnCan(channel, besideUs(QStringLiteral("../libcanlib.so"))).isEmpty());

    EcuFlasher query{EcuFlasher::RemoteControl, channel};
    std::optional<QString> version;
    QVERIFY(query.queryVersionInfo([&version](const QString &text) { version = text; }));
    QTRY_VERIFY_WITH_TIMEOUT(version.has_value(), 30000);
    QCOMPARE(*version, QStringLiteral("Bootloader SW Version: 1234  HW Version: -ORVO 3-"));

    EcuFlasher writer{EcuFlasher::RemoteControl, channel};
    QSignalSpy progress{&writer, &EcuFlasher::progressChanged};
    // 3328 bytes make three full steps of 1024 and a remainder of 256, so the last block is a
    // short one. The factor 13 is odd, so each run of 256 bytes holds every byte value once and a
    // shifted block would show.
    QByteArray payload(3 * 1024 + 256, Qt::Uninitialized);
    for (int i = 0; i < payload.size(); ++i)
        payload[i] = char(i * 13);
    QVERIFY(writer.writeFirmware(container(payload)));
    QList<double> shares;
    for (const auto &arguments : progress)
        shares << arguments.first().toDouble();
    // The shares are the bytes already sent over 3328: 0, about 0.31 and about 0.62. No closing
    // 1.0 is expected from the real tool for this size.
    QCOMPARE(shares, (QList<double>{0.0, 1024.0 / 3328.0, 2048.0 / 3328.0}));
    const auto stored = bootloader.waitFor(QStringLiteral("stored"));
    QCOMPARE(stored.value(QLatin1String("unit")).toString(), QStringLiteral("remotecontrol"));
    // The unit stores the payload alone, without the 28 header bytes that container() put before
    // it.
    QCOMPARE(QByteArray::fromHex(stored.value(QLatin1String("data")).toString().toLatin1()), payload);

    // The simulated units go first, since they use the channel until they are stopped.
    bootloader.stop();
    vbusReleaseChannel(channel);
}

// The main function creates a QCoreApplication, whose event loop the callbacks need, and asks for
// no display.
QTEST_GUILESS_MAIN(EcuFlasherTest)
#include "tst_ecuflasher.moc"
