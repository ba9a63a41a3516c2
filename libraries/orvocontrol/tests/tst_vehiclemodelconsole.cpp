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

QString guidedFixture(const char *name)
{
    return QDir{QStringLiteral(GUIDED_DATA)}.filePath(QLatin1String(name));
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

// Line by line, so that a failure names the first line that differs.
void compareLines(const QString &output, const QString &expectedText)
{
    const auto expected = expectedText.split(QLatin1Char('\n'));
    const auto actual = output.split(QLatin1Char('\n'));
    for (int line = 0; line < qMin(expected.size(), actual.size()); ++line)
        QVERIFY2(actual.at(line) == expected.at(line),
                 qPrintable(QStringLiteral("line %1:\n  got      %2\n  expected %3")
                                    .arg(line + 1)
                                    .arg(actual.at(line), expected.at(line))));
    QCOMPARE(actual.size(), expected.size());
}

} // namespace

class VehicleModelConsoleTest : public QObject
{
    Q_OBJECT

private slots:
    void recordedCycle();
    void mockedUnit();
    void unreadableRecording();
    void guidedScenario();
    void guidedScenarioRepeated();
};

void VehicleModelConsoleTest::recordedCycle()
{
    const auto run = runConsole({QStringLiteral("--recording"), fixture("cycle.txt"), fixture("Structure.qml")});
    QVERIFY2(run.exitCode == 0, qPrintable(run.errors));
    compareLines(run.output, readText(fixture("expected.txt")));
    if (QTest::currentTestFailed())
        return;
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

// Two features, four functions and six conditions follow readings and trouble-code lists
// step by step: inactive rows and other modules, any module, a code kept off the list, an
// issue going from Notify to Warning, and a function with an instruction text of its own.
void VehicleModelConsoleTest::guidedScenario()
{
    const auto run = runConsole({QStringLiteral("--recording"), guidedFixture("scenario.txt"), guidedFixture("Guided.qml")});
    QVERIFY2(run.exitCode == 0, qPrintable(run.errors));
    compareLines(run.output, readText(guidedFixture("expected.txt")));
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(!run.errors.contains(QLatin1String("must not be empty")), qPrintable(run.errors));
    QVERIFY2(!run.errors.contains(QLatin1String("No manual tests")), qPrintable(run.errors));
}

// Over a thousand blocking changes end where one round ends, with each object collected
// once and no heap left behind per round.
void VehicleModelConsoleTest::guidedScenarioRepeated()
{
    const auto rounds = 200;
    const auto run = runConsole({QStringLiteral("--recording"), guidedFixture("scenario.txt"), QStringLiteral("--repeat"),
                                 QString::number(rounds), guidedFixture("Guided.qml")});
    QVERIFY2(run.exitCode == 0, qPrintable(run.errors));
    const auto expected = readText(guidedFixture("expected.txt"));
    const auto lastStep = expected.section(QStringLiteral("reading(s), 0 trouble code(s)\n"), 1);
    QVERIFY(!lastStep.isEmpty());
    QCOMPARE(run.output.section(QStringLiteral(" rounds\n"), 1), lastStep);

    const auto growthText = run.errors.section(QStringLiteral("heap growth after the first round: "), 1).section(QLatin1Char(' '), 0, 0);
    bool ok = false;
    const auto growth = growthText.toLongLong(&ok);
    QVERIFY2(ok, qPrintable(run.errors));
    // A healthy run leaves nothing; collected lists that kept every entry left over 40 KiB.
    QVERIFY2(growth < 16 * 1024, qPrintable(QStringLiteral("heap grew by %1 bytes").arg(growth)));
}

QTEST_GUILESS_MAIN(VehicleModelConsoleTest)
#include "tst_vehiclemodelconsole.moc"
