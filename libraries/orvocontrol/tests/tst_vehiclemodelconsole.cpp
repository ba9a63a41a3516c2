// The vehicle-model console against its expected print: a structure file fed a recorded
// query cycle step by step, and the same file on the real client with a mocked unit.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr auto MockedAddress = "mock:f2:0b:ad:0b:22:01";

QString fixture(const char *name)
{
    return QDir{QStringLiteral(VALKORN_TEST_DATA)}.filePath(QLatin1String(name));
}

struct Run
{
    int exitCode = -1;
    QString output;
    QString errors;
};

Run runConsole(const QStringList &arguments)
{
    QProcess console;
    console.start(QStringLiteral(CONSOLE), arguments);
    Run run;
    if (!console.waitForFinished(60000)) {
        console.kill();
        console.waitForFinished();
        return run;
    }
    run.exitCode = console.exitStatus() == QProcess::NormalExit ? console.exitCode() : -1;
    run.output = QString::fromUtf8(console.readAllStandardOutput());
    run.errors = QString::fromUtf8(console.readAllStandardError());
    return run;
}

QString readText(const QString &path)
{
    QFile file{path};
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(file.readAll());
}

} // namespace

class VehicleModelConsoleTest : public QObject
{
    Q_OBJECT

private slots:
    void recordedCycle();
    void mockedUnit();
    void unreadableRecording();
};

void VehicleModelConsoleTest::recordedCycle()
{
    const auto run = runConsole({QStringLiteral("--recording"), fixture("cycle.txt"), fixture("Structure.qml")});
    QVERIFY2(run.exitCode == 0, qPrintable(run.errors));
    const auto expected = readText(fixture("expected.txt")).split(QLatin1Char('\n'));
    const auto actual = run.output.split(QLatin1Char('\n'));
    for (int line = 0; line < qMin(expected.size(), actual.size()); ++line)
        QVERIFY2(actual.at(line) == expected.at(line),
                 qPrintable(QStringLiteral("line %1:\n  got      %2\n  expected %3")
                                    .arg(line + 1)
                                    .arg(actual.at(line), expected.at(line))));
    QCOMPARE(actual.size(), expected.size());
    QVERIFY2(!run.errors.contains(QLatin1String("Duplicate")), qPrintable(run.errors));
}

// The real client fills the raw-data model itself; the objects follow it, and a recording
// of its cycle reads back.
void VehicleModelConsoleTest::mockedUnit()
{
    QTemporaryDir folder;
    const auto recording = folder.filePath(QStringLiteral("cycle.txt"));
    const auto run = runConsole({QStringLiteral("--device"), QLatin1String(MockedAddress), QStringLiteral("--cycles"),
                                 QStringLiteral("2"), QStringLiteral("--record"), recording, fixture("Structure.qml")});
    QVERIFY2(run.exitCode == 0, qPrintable(run.errors));
    QVERIFY2(run.output.contains(QLatin1String("cycle 2\n")), qPrintable(run.output));
    const auto cycles = run.output.split(QStringLiteral("cycle "));
    QCOMPARE(cycles.size(), 3);
    const auto objects = cycles.at(0).count(QLatin1String("\n  "));
    QCOMPARE(cycles.at(1).count(QLatin1String("\n  ")), objects);
    QVERIFY2(cycles.at(2).contains(QLatin1String("[S1] Arm down")), qPrintable(cycles.at(2)));

    const auto replay = runConsole({QStringLiteral("--recording"), recording, fixture("Structure.qml")});
    QVERIFY2(replay.exitCode == 0, qPrintable(replay.errors));
    const auto replayed = replay.output.section(QStringLiteral("reading(s)\n"), 1);
    QCOMPARE(replayed, cycles.at(2).section(QLatin1Char('\n'), 1));
}

void VehicleModelConsoleTest::unreadableRecording()
{
    QTemporaryDir folder;
    QFile recording{folder.filePath(QStringLiteral("bad.txt"))};
    QVERIFY(recording.open(QIODevice::WriteOnly));
    recording.write("step one\n10205\tint\t3\n10206\tpowerport\t0x100:1\n");
    recording.close();
    const auto run = runConsole({QStringLiteral("--recording"), recording.fileName(), fixture("Structure.qml")});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.errors.contains(QLatin1String(":3: cannot read")), qPrintable(run.errors));
    QVERIFY(!run.output.contains(QLatin1String("step one")));
}

QTEST_GUILESS_MAIN(VehicleModelConsoleTest)
#include "tst_vehiclemodelconsole.moc"
