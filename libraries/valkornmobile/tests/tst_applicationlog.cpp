// The application log: records, repeats, headers, rotation, threads and secrets, and two
// runs of a program that keep their logging switch and interface style between them.
#include "applicationlog.h"
#include "developerservice.h"
#include "logredaction.h"
#include "platformservice.h"
#include "settingsservice.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QLoggingCategory>
#include <QMutex>
#include <QSettings>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <atomic>

using namespace ValkornMobile;

namespace {

Q_LOGGING_CATEGORY(lcTest, "valkorn.test.log")

std::atomic<qint64> s_now{0};

// The previous handler, beneath the log: what reaches the console.
QMutex s_consoleMutex;
QStringList s_console;
QtMessageHandler s_testHandler = nullptr;

void consoleHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (qstrcmp(context.category, "valkorn.test.log") == 0 || qstrcmp(context.category, "valkorn.mobile") == 0) {
        const QMutexLocker locker{&s_consoleMutex};
        s_console.append(message);
    }
    s_testHandler(type, context, message);
}

QByteArray logText(int generation = 0)
{
    QFile file{applicationLogFile(generation)};
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray{};
}

// Two runs of the same program under one home, each a child process of the test.
void startRun()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Q.V.Valkorn"));
    QCoreApplication::setApplicationName(QStringLiteral("Vavudurovav Avadoze"));
    QCoreApplication::setApplicationVersion(QStringLiteral("3.1.4"));
    Detail::setApplicationLogClock([] { return s_now.load(); });
    installApplicationLog();
    DeveloperService::get()->installLoggingFilter();
}

int firstRun()
{
    startRun();
    s_now = 100;
    for (int i = 0; i < 3; ++i)
        qCInfo(lcTest, "burst 1 message %d", i);
    for (int i = 0; i < 3; ++i)
        qCWarning(lcTest, "pressure low");
    qCInfo(lcTest, "burst 1 end");

    s_now = 6000;
    qCInfo(lcTest, "burst 2 message");
    s_now = 9000;
    qCInfo(lcTest, "burst 2 end");

    s_now = 12000;
    const QString filler{1000, QLatin1Char('x')};
    for (int i = 0; i < 2200; ++i)
        qCInfo(lcTest, "filler %d %ls", i, qUtf16Printable(filler));
    for (int generation = 1; generation <= 7; ++generation) {
        forceLogRotation();
        qCInfo(lcTest, "marker %d", generation);
    }

    static QLoggingCategory lcSwitch{"valkorn.test.switch", QtInfoMsg};
    Q_UNUSED(lcSwitch)
    DeveloperService::get()->enableDebugCategory(QStringLiteral("valkorn.test.switch"), true);
    SettingsService::get()->setInterfaceStyleId(QStringLiteral("dark"));
    const QDeadlineTimer deadline{5000};
    while (QSettings{}.value(QStringLiteral("InterfaceStyle")).toString() != QLatin1String("dark") && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    return QSettings{}.contains(QStringLiteral("InterfaceStyle")) ? 0 : 1;
}

int secondRun()
{
    startRun();
    forceLogRotation();
    // As the program does at start: its default yields to the user's earlier choice.
    DeveloperService::get()->enableDebugCategory(QStringLiteral("valkorn.test.switch"), false);
    static QLoggingCategory lcSwitch{"valkorn.test.switch", QtInfoMsg};
    qCDebug(lcSwitch, "switch honoured");
    qCInfo(lcTest, "interface style: %ls", qUtf16Printable(SettingsService::get()->interfaceStyleId()));
    return 0;
}

class Logger : public QThread
{
public:
    explicit Logger(int id)
        : m_id{id}
    {}

protected:
    void run() override
    {
        for (int i = 0; i < 300; ++i)
            qCInfo(lcTest, "thread %d message %d", m_id, i);
    }

private:
    int m_id;
};

} // namespace

class ApplicationLogTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("Q.V.Valkorn"));
        QCoreApplication::setApplicationName(QStringLiteral("tst_applicationlog"));
        s_testHandler = qInstallMessageHandler(consoleHandler);
        Detail::setApplicationLogClock([] { return s_now.load(); });
        installApplicationLog();
    }

    void init()
    {
        s_now = 0;
        forceLogRotation();
        s_console.clear();
    }

    void repeatsAreCollapsed()
    {
        s_now = 4230; // within the header interval: no header line
        for (int i = 0; i < 3; ++i)
            qCWarning(lcTest, "pressure low");
        // The same text from another place is another message.
        QMessageLogger{"valve.cpp", 12, "open", "valkorn.test.log"}.warning("pressure low");
        qCInfo(lcTest, "done");
        QCOMPARE(logText(),
                 QByteArray{"W:4230:valkorn.test.log: pressure low\n"
                            "W:4230:valkorn.test.log: *** this last message has been repeated 3 times\n"
                            "W:4230:valkorn.test.log#12: pressure low\n"
                            "I:4230:valkorn.test.log: done\n"});
        QCOMPARE(s_console.size(), 5);
    }

    void headersSeparateBursts()
    {
        s_now = 40000;
        qCInfo(lcTest, "first");
        s_now = 44999;
        qCInfo(lcTest, "second");
        s_now = 45000;
        qCInfo(lcTest, "third");
        auto text = QString::fromUtf8(logText());
        text.replace(QRegularExpression{"\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d"}, QStringLiteral("<now>"));
        QCOMPARE(text, QStringLiteral("\n===== <now> () =====\n"
                                      "I:40000:valkorn.test.log: first\n"
                                      "I:44999:valkorn.test.log: second\n"
                                      "\n===== <now> () =====\n"
                                      "I:45000:valkorn.test.log: third\n"));
    }

    void fileRotatesOnlyPastOneMebibyte()
    {
        s_now = 1000;
        const QByteArray preamble{"I:1000:valkorn.test.log: "};
        const auto text = QString{int(1024 * 1024 - preamble.size() - 1), QLatin1Char('y')};
        qCInfo(lcTest, "%ls", qUtf16Printable(text));
        QCOMPARE(QFileInfo{applicationLogFile(0)}.size(), 1024 * 1024);

        qCInfo(lcTest, "z");
        QVERIFY2(!QFile::exists(applicationLogFile(0)), "one byte past the limit must rotate");
        QCOMPARE(QFileInfo{applicationLogFile(1)}.size(), 1024 * 1024 + preamble.size() + 2);
    }

    void rotationRequestNeedsDebugOutput()
    {
        qCInfo(lcTest, "kept");
        QLoggingCategory::setFilterRules(QStringLiteral("valkorn.mobile.debug=false"));
        forceLogRotation();
        QCOMPARE(logText(), QByteArray{"I:0:valkorn.test.log: kept\n"});
        QLoggingCategory::setFilterRules({});
        forceLogRotation();
        QVERIFY(!QFile::exists(applicationLogFile(0)));
        QCOMPARE(logText(1), QByteArray{"I:0:valkorn.test.log: kept\n"});
        QCOMPARE(s_console, QStringList{"kept"});
    }

    void messagesOfOtherThreadsAreKept()
    {
        std::vector<std::unique_ptr<Logger>> loggers;
        for (int id = 0; id < 4; ++id)
            loggers.push_back(std::make_unique<Logger>(id));
        for (auto &logger : loggers)
            logger->start();
        for (int i = 0; i < 300; ++i)
            qCInfo(lcTest, "main message %d", i);
        for (auto &logger : loggers)
            QVERIFY(logger->wait(10000));

        const auto text = logText();
        QCOMPARE(text.count('\n'), 5 * 300);
        for (int id = 0; id < 4; ++id)
            QVERIFY(text.contains("thread " + QByteArray::number(id) + " message 299\n"));
        QCOMPARE(s_console.size(), 5 * 300);
    }

    void scopedHandlerLeavesOtherThreadsAlone()
    {
        QStringList seen;
        {
            ScopedMessageHandler scoped{[&seen](QtMsgType, const QMessageLogContext &, const QString &message) { seen.append(message); }};
            qCInfo(lcTest, "from the main thread");
            Logger other{7};
            other.start();
            QVERIFY(other.wait(10000));
        }
        qCInfo(lcTest, "after the scope");

        QCOMPARE(seen, QStringList{"from the main thread"});
        const auto text = logText();
        QVERIFY(text.contains("from the main thread\n"));
        QVERIFY2(text.contains("thread 7 message 299\n"), "another thread's messages must still reach the log");
        QVERIFY(text.contains("after the scope\n"));
        QCOMPARE(s_console.size(), 302);
    }

    void secretsStayOutOfTheFile_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("secret");
        QTest::newRow("signature query item")
            << "PUT https://acct.blob.core.windows.net/feedback/a.zip?sv=2021-08-06&se=2030&sig=Zm9vYmFy%2Bx%3D&sp=cw"
            << "Zm9vYmFy";
        QTest::newRow("token query item") << "GET https://login.example.com/cb?code=1&access_token=eyJabc.def" << "eyJabc";
        QTest::newRow("password pair") << "sign-in customerId=4711 password=hunter2" << "hunter2";
        QTest::newRow("JSON member") << "reply {\"refresh_token\": \"r3fr3sh\\\"x\", \"expires_in\": 3600}" << "r3fr3sh";
        QTest::newRow("XML element") << "<activation><customer>4711</customer><password>s3cr3t</password></activation>" << "s3cr3t";
        QTest::newRow("URL password") << "proxy http://user:pa55word@proxy.local:8080/" << "pa55word";
        QTest::newRow("bearer header") << "Authorization: Bearer eyJhbGciOiJIUzI1NiJ9.e30.sig" << "eyJhbGci";
        QTest::newRow("database key in a file name") << "opening file:cache.db?hexkey=00112233445566778899aabbccddeeff"
                                                     << "00112233";
        QTest::newRow("text key pair") << "attach textkey=correct horse" << "correct";
        QTest::newRow("key pair") << "open key=0x5ecre7&mode=rw" << "5ecre7";
    }

    // Redacted where the message enters the framework: the handlers beneath, here the
    // console, get the same text as the file.
    void secretsStayOutOfTheFile()
    {
        QFETCH(QString, message);
        QFETCH(QString, secret);
        qCDebug(lcTest, "%ls", qUtf16Printable(message));
        const auto text = QString::fromUtf8(logText());
        QVERIFY2(!text.contains(secret), qPrintable(text));
        QVERIFY(text.contains(QLatin1String("<redacted>")));
        QCOMPARE(s_console.size(), 1);
        QVERIFY2(!s_console.first().contains(secret), qPrintable(s_console.first()));
        QVERIFY(text.contains(s_console.first()));
        QCOMPARE(redactSecrets(QStringLiteral("sensor 12: pressure 180 bar")), QStringLiteral("sensor 12: pressure 180 bar"));
    }

    void twoRunsKeepSwitchAndStyle()
    {
        QTemporaryDir home;
        QVERIFY(home.isValid());
        auto environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), home.path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath("config"));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath("data"));
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath("cache"));
        const auto logFolder = QDir{home.filePath("data/Q.V.Valkorn/Vavudurovav Avadoze")};
        const auto generation = [&logFolder](int n) {
            QFile file{logFolder.filePath(n ? QStringLiteral("application.log.%1").arg(n) : QStringLiteral("application.log"))};
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray{};
        };

        const auto run = [&](const QString &phase) {
            QProcess process;
            process.setProcessEnvironment(environment);
            process.setStandardErrorFile(home.filePath(phase + ".stderr"));
            process.start(QCoreApplication::applicationFilePath(), {phase});
            return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
        };

        QVERIFY(run(QStringLiteral("--first-run")));
        for (int n = 1; n <= 9; ++n)
            QVERIFY2(logFolder.exists(QStringLiteral("application.log.%1").arg(n)), qPrintable(QString::number(n)));
        QVERIFY(!logFolder.exists(QStringLiteral("application.log.10")));

        const auto oldest = generation(9);
        QVERIFY2(oldest.startsWith("I:100:valkorn.test.log: burst 1 message 0\n"), "no header within 5 s of start");
        QVERIFY(oldest.contains("W:100:valkorn.test.log: pressure low\n"
                                "W:100:valkorn.test.log: *** this last message has been repeated 3 times\n"
                                "I:100:valkorn.test.log: burst 1 end\n\n===== "));
        QVERIFY(oldest.contains(" (3.1.4) =====\nI:6000:valkorn.test.log: burst 2 message\n"
                                "I:9000:valkorn.test.log: burst 2 end\n\n===== "));
        QVERIFY(QFileInfo{logFolder.filePath("application.log.9")}.size() > 1024 * 1024);
        QVERIFY(QFileInfo{logFolder.filePath("application.log.8")}.size() > 1024 * 1024);
        QVERIFY(generation(1).startsWith("I:12000:valkorn.test.log: marker 6\n"));
        QVERIFY(generation(0).startsWith("I:12000:valkorn.test.log: marker 7\n"));

        QVERIFY(run(QStringLiteral("--second-run")));
        for (int n = 0; n <= 9; ++n)
            QVERIFY2(!generation(n).contains("burst 1"), "the tenth rotation must delete the oldest file");
        QVERIFY(generation(1).startsWith("I:12000:valkorn.test.log: marker 7\n"));
        const auto second = generation(0);
        QVERIFY2(second.contains("D:0:valkorn.test.switch: switch honoured\n"), second.constData());
        QVERIFY2(second.contains("I:0:valkorn.test.log: interface style: dark\n"), second.constData());
    }
};

int main(int argc, char *argv[])
{
    if (argc == 2 && (qstrcmp(argv[1], "--first-run") == 0 || qstrcmp(argv[1], "--second-run") == 0)) {
        QCoreApplication application{argc, argv};
        return qstrcmp(argv[1], "--first-run") == 0 ? firstRun() : secondRun();
    }
    QCoreApplication application{argc, argv};
    ApplicationLogTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_applicationlog.moc"
