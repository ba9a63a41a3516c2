// How the core library runs its console tools: lookup in the application folder only, the
// bare environment (the logging switch and the virtual CAN bus), standard input and exit
// codes, the tools' log records on standard error, and a hanging tool at the end of its
// wrapper. The tools are the real valkorn-canmonitor and this program itself started as a
// child (see main).
#include "externaltool.h"

#include "canlibvirtual.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <cstdio>
#include <iostream>
#include <optional>

using OrvoControl::Tools::ExternalTool;

namespace {

const auto Monitor = QStringLiteral("valkorn-canmonitor");
// Separates the fields of a record that a tool writes to standard error: type, file, line,
// function, category and message, in this order. It is the ASCII unit separator.
constexpr char Sep = 0x1F;

// A copy of one log message. The strings are copied because the pointers in a QMessageLogContext
// need not outlive the call of the handler.
struct Logged
{
    QtMsgType type;
    QByteArray category;
    QByteArray file;
    int line;
    QByteArray function;
    QString message;
};

// Filled by recordMessage() and emptied by init() before each test. It has no lock, so messages
// have to be logged from one thread.
QList<Logged> s_logged;

// Stores the message and does not pass it on to the earlier handler, so nothing logged during the
// tests is printed.
void recordMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    s_logged.append({type, context.category, context.file, context.line, context.function, message});
}

// Keeps the order of logging, which lets tests compare records by position.
QList<Logged> loggedIn(const QByteArray &category)
{
    QList<Logged> found;
    for (const Logged &entry : std::as_const(s_logged)) {
        if (entry.category == category)
            found.append(entry);
    }
    return found;
}

// Makes protected parts of ExternalTool callable from the tests and changes none of its behaviour.
class Tool : public ExternalTool
{
public:
    Tool(const QString &name, const QStringList &arguments = {})
        : ExternalTool{name, arguments, nullptr}
    {}

    using ExternalTool::hasExitedNormally;
    using ExternalTool::process;
    using ExternalTool::run;
    using ExternalTool::setFinalDelay;
};

// This program as a tool: what it does is named by its first argument.
int runAsChild(const QByteArray &role)
{
    if (role == "--child-stderr") {
        // Four records and two lines that are none. The second record has a separator inside its
        // message, the third is fatal, and the fourth has a line field that is not a number. Of
        // the last two lines, one has no separator and the other has too few fields.
        const QByteArray lines[] = {
            QByteArray("info") + Sep + "a.cpp" + Sep + "7" + Sep + "f()" + Sep + "valkorn.child" + Sep + "plain",
            QByteArray("warning") + Sep + "b.cpp" + Sep + "8" + Sep + "g()" + Sep + "valkorn.child" + Sep + "one"
                + Sep + "two",
            QByteArray("fatal") + Sep + "c.cpp" + Sep + "12" + Sep + "h()" + Sep + "valkorn.child" + Sep + "gone",
            QByteArray("debug") + Sep + "d.cpp" + Sep + "x" + Sep + "k()" + Sep + "valkorn.child" + Sep + "no line",
            QByteArray("a line of no record"),
            QByteArray("critical") + Sep + "short",
        };
        for (const QByteArray &line : lines)
            std::cerr << line.constData() << '\n';
        return 0;
    }
    if (role == "--child-stdin") {
        // Ends only when its input does: the byte count proves the data and the end came.
        qint64 count = 0;
        while (std::getchar() != EOF)
            ++count;
        std::cout << count << std::endl;
        return 0;
    }
    // The prefix is 13 characters long, so "--child-exit=3" leaves "3" and the child exits with 3.
    if (role.startsWith("--child-exit="))
        return role.mid(13).toInt();
    // An unknown role ends as a failure, so a misspelt argument can't pass for success.
    return 99;
}

} // namespace

class ExternalToolTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void onlyTheApplicationFolderCounts();
    void childSeesOnlyItsVariablesAndArgumentsInOrder();
    void standardInputIsWrittenAndClosed();
    void exitCodeDecides_data();
    void exitCodeDecides();
    void recordsAreLoggedAtTheirLevels();
    void monitorRecordsReachOurLog();
    void hangingToolIsKilledWithItsWrapper();

private:
    // Virtual CAN channel held from initTestCase() to cleanupTestCase(); -1 until one is reserved.
    int m_channel = -1;
    QtMessageHandler m_previousHandler = nullptr;
};

void ExternalToolTest::initTestCase()
{
    // Checked first, because the tests that start the monitor would otherwise fail later with less
    // telling messages.
    QVERIFY2(!ExternalTool::findExecutable(Monitor).isEmpty(), "valkorn-canmonitor is not beside the test");
    m_channel = vbusReserveChannel(60000);
    QVERIFY2(m_channel >= 0, "no free virtual CAN channel");
    m_previousHandler = qInstallMessageHandler(recordMessage);
}

void ExternalToolTest::cleanupTestCase()
{
    qInstallMessageHandler(m_previousHandler);
    vbusReleaseChannel(m_channel);
}

void ExternalToolTest::init()
{
    // Tests compare exact numbers of records, so those of an earlier test must not remain.
    s_logged.clear();
}

void ExternalToolTest::onlyTheApplicationFolderCounts()
{
    // An executable script is put in a folder at the front of PATH. An ordinary search would find
    // it, so a failed start shows that PATH was not consulted.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("valkorn-pathonly"));
    QFile script{path};
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\nexit 0\n");
    script.close();
    QVERIFY(script.setPermissions(script.permissions() | QFile::ExeOwner));
    const QByteArray oldPath = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(folder.path()) + ':' + oldPath);

    Tool tool{QStringLiteral("valkorn-pathonly")};
    bool called = false;
    const bool started = tool.run({}, {}, [&called](bool) { called = true; });
    // Restored before the first check, since a failing check returns from the function at once and
    // would leave PATH changed for later tests.
    qputenv("PATH", oldPath);
    QVERIFY(!started);
    QVERIFY(ExternalTool::findExecutable(QStringLiteral("valkorn-pathonly")).isEmpty());
    // Gives a callback that was merely queued the chance to run before the check that there was
    // none.
    QCoreApplication::processEvents();
    QVERIFY(!called);
    QVERIFY(tool.errorString().startsWith(QLatin1String("valkorn-pathonly is not in ")));
    QVERIFY(!tool.isRunning());
    // Nothing was started, so even a wait of no length succeeds.
    QVERIFY(tool.waitForFinished(ExternalTool::Duration{0}));
    const auto warnings = loggedIn("valkorn.tools");
    // Exactly one warning: run() reports the missing tool, while the direct findExecutable() call
    // above adds nothing to the log.
    QCOMPARE(warnings.size(), 1);
    QCOMPARE(warnings.first().message, QStringLiteral("Could not find external tool \"valkorn-pathonly\""));
}

void ExternalToolTest::childSeesOnlyItsVariablesAndArgumentsInOrder()
{
    // Set in this process just before the start. An inherited environment would carry it into the
    // child and break the comparison below.
    qputenv("VALKORN_PARENT_ONLY", "secret");
    Tool tool{Monitor, {QStringLiteral("--channel=%1").arg(m_channel)}};
    QVERIFY(tool.arguments() == QStringList{QStringLiteral("--channel=%1").arg(m_channel)});
    QSignalSpy finished{&tool, &ExternalTool::finished};
    // Starts as true so that the false expected at the end can come only from the callback.
    bool success = true;
    QVERIFY(tool.run({QStringLiteral("--no-watchdog")}, {}, [&success](bool result) { success = result; }));
    qunsetenv("VALKORN_PARENT_ONLY");
    QVERIFY(tool.isRunning());
    // The arguments given to run() follow those given to the constructor.
    QCOMPARE(tool.arguments(), (QStringList{QStringLiteral("--channel=%1").arg(m_channel),
                                            QStringLiteral("--no-watchdog")}));

    // Linux shows here the environment the process was started with, each entry ended by a null
    // byte.
    QFile environ{QStringLiteral("/proc/%1/environ").arg(tool.process()->processId())};
    QVERIFY(environ.open(QIODevice::ReadOnly));
    // Only the logging switch, and the virtual CAN bus this test runs on.
    QCOMPARE(environ.readAll(), QByteArray("QT_FORCE_STDERR_LOGGING=1", 26) + "VALKORN_CANBUS=" + qgetenv("VALKORN_CANBUS") + '\0');

    tool.kill();
    QVERIFY(finished.wait(5000));
    // A killed tool counts as having exited normally, yet its callback reports false. The callback
    // may come after finished(), hence the timed check.
    QVERIFY(tool.hasExitedNormally());
    QTRY_VERIFY_WITH_TIMEOUT(!success, 1000);
}

void ExternalToolTest::standardInputIsWrittenAndClosed()
{
    // The application name defaults to the name of the executable, so the tool found in the
    // application folder is this very program.
    Tool tool{QCoreApplication::applicationName()};
    // Without a callback run() returns once the tool has ended, so its output can be read right
    // away. The input is larger than the usual 64 KiB of a Linux pipe and can't be handed over in
    // one go.
    QVERIFY(tool.run({QStringLiteral("--child-stdin")}, QByteArray(100000, 'x'), {}));
    QCOMPARE(tool.process()->readAllStandardOutput().trimmed(), QByteArray("100000"));
}

void ExternalToolTest::exitCodeDecides_data()
{
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<bool>("withCallback");
    QTest::addColumn<bool>("expected");
    QTest::newRow("success, waited for") << 0 << false << true;
    QTest::newRow("failure, waited for") << 3 << false << false;
    QTest::newRow("success, called back") << 0 << true << true;
    QTest::newRow("failure, called back") << 3 << true << false;
}

void ExternalToolTest::exitCodeDecides()
{
    QFETCH(int, exitCode);
    QFETCH(bool, withCallback);
    QFETCH(bool, expected);
    constexpr ExternalTool::Duration FinalDelay{300};
    Tool tool{QCoreApplication::applicationName()};
    tool.setFinalDelay(FinalDelay);
    const QStringList arguments{QStringLiteral("--child-exit=%1").arg(exitCode)};
    QElapsedTimer clock;
    clock.start();
    // Without a callback the return value is the tool's result, and a success is returned no
    // sooner than the final delay. The failing case makes no claim about time.
    if (!withCallback) {
        QCOMPARE(tool.run(arguments, {}, {}), expected);
        if (expected)
            QVERIFY(clock.elapsed() >= FinalDelay.count());
        return;
    }
    std::optional<bool> result;
    // -1 means that the moment has not come yet; the check below thereby also proves that
    // finished() was emitted.
    qint64 finishedAt = -1;
    qint64 calledAt = -1;
    connect(&tool, &ExternalTool::finished, this, [&] { finishedAt = clock.elapsed(); });
    // With a callback run() only tells that the tool started, so it is true even for exit code 3;
    // the result arrives through the callback.
    QVERIFY(tool.run(arguments, {}, [&](bool success) {
        result = success;
        calledAt = clock.elapsed();
    }));
    QTRY_VERIFY_WITH_TIMEOUT(result.has_value(), 10000);
    QCOMPARE(*result, expected);
    QVERIFY(finishedAt >= 0);
    // The delay counts from finished(): if that came at 40 ms, the callback may come at 340 ms at
    // the earliest. This holds for failures too.
    QVERIFY2(calledAt - finishedAt >= FinalDelay.count(), "the result came before the final delay");
}

void ExternalToolTest::recordsAreLoggedAtTheirLevels()
{
    Tool tool{QCoreApplication::applicationName()};
    QVERIFY(tool.run({QStringLiteral("--child-stderr")}, {}, {}));

    const auto records = loggedIn("valkorn.child");
    QCOMPARE(records.size(), 4);
    // A fatal record is logged as critical, since a fatal message would end this process as well.
    // A line field that is no number becomes 0, and separators after the fifth stay in the
    // message.
    const struct
    {
        QtMsgType type;
        const char *file;
        int line;
        const char *function;
        QString message;
    } expected[] = {
        {QtInfoMsg, "a.cpp", 7, "f()", QStringLiteral("plain")},
        {QtWarningMsg, "b.cpp", 8, "g()", QStringLiteral("one\x1Ftwo")},
        {QtCriticalMsg, "c.cpp", 12, "h()", QStringLiteral("gone")},
        {QtDebugMsg, "d.cpp", 0, "k()", QStringLiteral("no line")},
    };
    for (int i = 0; i < records.size(); ++i) {
        QCOMPARE(records.at(i).type, expected[i].type);
        QCOMPARE(records.at(i).file, QByteArray(expected[i].file));
        QCOMPARE(records.at(i).line, expected[i].line);
        QCOMPARE(records.at(i).function, QByteArray(expected[i].function));
        QCOMPARE(records.at(i).message, expected[i].message);
    }
    // Lines that are no full records are kept under the library's own category, with their text
    // unchanged, separator included.
    const auto unprefixed = loggedIn("valkorn.tools");
    QCOMPARE(unprefixed.size(), 2);
    QCOMPARE(unprefixed.at(0).type, QtWarningMsg);
    QCOMPARE(unprefixed.at(0).message, QStringLiteral("a line of no record"));
    QCOMPARE(unprefixed.at(1).message, QStringLiteral("critical\x1Fshort"));
}

void ExternalToolTest::monitorRecordsReachOurLog()
{
    Tool tool{Monitor, {QStringLiteral("--channel=99")}};
    // The monitor can't open this channel and ends with a failure, which run() returns because
    // there is no callback.
    QVERIFY(!tool.run({}, {}, {}));
    const auto records = loggedIn("valkorn.can.monitor");
    QCOMPARE(records.size(), 1);
    QCOMPARE(records.first().type, QtCriticalMsg);
    QVERIFY2(records.first().message.startsWith(QLatin1String("Could not open CAN channel 99: ")),
             qPrintable(records.first().message));
    // File and line are those in the monitor's own source, not of the place in the library that
    // passes the record on.
    QVERIFY(records.first().file.endsWith("canmonitortool.cpp"));
    QVERIFY(records.first().line > 0);
}

void ExternalToolTest::hangingToolIsKilledWithItsWrapper()
{
    // On the heap, so that the wrapper can be destroyed at a chosen moment while the tool still
    // runs.
    auto *tool = new Tool{Monitor, {QStringLiteral("--channel=%1").arg(m_channel), QStringLiteral("--no-watchdog")}};
    QVERIFY(tool->run({}, {}, [](bool) { QFAIL("no callback after the wrapper went"); }));
    const qint64 pid = tool->process()->processId();
    // Shows that the process was there, without which its absence at the end would prove nothing.
    QVERIFY(QFile::exists(QStringLiteral("/proc/%1").arg(pid)));

    QElapsedTimer clock;
    clock.start();
    // The destructor blocks here: it warns three times while it waits and returns only when the
    // process is gone.
    delete tool;
    const auto warnings = loggedIn("valkorn.tools");
    QCOMPARE(warnings.size(), 3);
    for (const Logged &warning : warnings)
        QCOMPARE(warning.message, QStringLiteral("still waiting for valkorn-canmonitor tool to finish"));
    QVERIFY(clock.elapsed() >= 2900);
    // The entry lasts until an ended process has been reaped, so this also rules out a leftover
    // zombie.
    QVERIFY(!QFile::exists(QStringLiteral("/proc/%1").arg(pid)));
    // A callback still queued for the destroyed tool would run here and hit the QFAIL above.
    QCoreApplication::processEvents();
}

int main(int argc, char *argv[])
{
    // Has to come before the application and Qt Test, which would treat the role as an unknown
    // option. The role is recognised only as the first argument.
    if (argc > 1 && QByteArray(argv[1]).startsWith("--child"))
        return runAsChild(argv[1]);
    QCoreApplication application{argc, argv};
    ExternalToolTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_externaltool.moc"
