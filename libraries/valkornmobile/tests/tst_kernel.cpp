// Service singletons, the task queue and soft assertions.
#include "service.h"
#include "softassert.h"
#include "taskqueue.h"

#include <QProcess>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <memory>

using namespace ValkornMobile;


// Collects the messages of one category while alive.
class MessageCollector
{
public:
    // Sets s_current before installing the handler, which is a plain function and reaches the
    // collector only through that static. Just one collector may live at a time: a second would
    // replace the pointer, and its destructor would leave the first with null.
    explicit MessageCollector(QByteArray category)
        : m_category{std::move(category)}
    {
        s_current = this;
        m_previous = qInstallMessageHandler(&MessageCollector::handle);
    }
    ~MessageCollector()
    {
        qInstallMessageHandler(m_previous);
        s_current = nullptr;
    }

    QList<QPair<QtMsgType, QString>> messages;

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (s_current && s_current->m_category == context.category)
            s_current->messages.append({type, message});
        else if (s_current)
            s_current->m_previous(type, context, message);
    }

    static inline MessageCollector *s_current = nullptr;
    QByteArray m_category;
    QtMessageHandler m_previous = nullptr;
};

class CounterService : public QObject, public Service<CounterService>
{
    Q_OBJECT

public:
    explicit CounterService(QObject *parent)
        : QObject{parent}
    {}
};

class ServiceTest : public QObject
{
    Q_OBJECT

private slots:
    void createdOnceAndGoneAfterApplication()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("valkorn.service.debug=true"));
        int argc = 1;
        char name[] = "tst_kernel";
        char *argv[] = {name, nullptr};
        auto application = std::make_unique<QCoreApplication>(argc, argv);

        CounterService *first = nullptr;
        {
            MessageCollector log{"valkorn.service"};
            first = CounterService::get();
            QVERIFY(first);
            QCOMPARE(first->parent(), application.get());
            QCOMPARE(Service<CounterService>::get(), first);
            // Two calls to get() leave one message, so the second found the existing instance. The
            // end of the text varies between runs, hence only its start is compared.
            QCOMPARE(log.messages.size(), 1);
            QVERIFY2(log.messages[0].second.startsWith(QLatin1String("Singleton instance of CounterService created: ")),
                     qPrintable(log.messages[0].second));
        }

        // The service is a child of the application and dies with it here, so first dangles from
        // now on and must not be used.
        application.reset();

        {
            MessageCollector log{"valkorn.service"};
            // Both this call and the one with CheckForDestruction return null; the argument only
            // decides whether the access is logged as a critical error.
            QCOMPARE(CounterService::get(ServiceBase::IgnoreDestruction), nullptr);
            QCOMPARE(log.messages.size(), 0);

            QCOMPARE(CounterService::get(ServiceBase::CheckForDestruction), nullptr);
            QCOMPARE(log.messages.size(), 1);
            QCOMPARE(log.messages[0].first, QtCriticalMsg);
            QCOMPARE(log.messages[0].second,
                     QStringLiteral("Attempting to access CounterService singleton after destruction"));
        }

        // A new application object does not bring the service back.
        application = std::make_unique<QCoreApplication>(argc, argv);
        QCOMPARE(CounterService::get(ServiceBase::IgnoreDestruction), nullptr);
        QLoggingCategory::setFilterRules({});
    }
};

class Recorder : public QObject
{
    Q_OBJECT

public:
    // Appends without a lock, which holds as long as the queue runs the tasks in one thread; the
    // stored thread lets the tests verify that.
    void record(int value) { calls.append({value, QThread::currentThread()}); }
    QString describe(int value, const QString &prefix)
    {
        record(value);
        return prefix + QString::number(value);
    }

    QList<QPair<int, QThread *>> calls;
};

class TaskQueueTest : public QObject
{
    Q_OBJECT

private slots:
    void blockingCallFromWorkerRunsInQueueThread()
    {
        TaskQueue queue;
        Recorder recorder;
        QString result;

        std::unique_ptr<QThread> worker{QThread::create([&] {
            result = queue.inOurThreadBlocking(&recorder, &Recorder::describe, 7, QStringLiteral("value "));
        })};
        worker->start();
        // The waiting has to run the event loop here: the worker sleeps until this thread has
        // executed its task, so a plain worker->wait() would block both.
        QTRY_VERIFY_WITH_TIMEOUT(worker->isFinished(), 5000);

        QCOMPARE(result, QStringLiteral("value 7"));
        QCOMPARE(recorder.calls.size(), 1);
        QCOMPARE(recorder.calls[0].second, QThread::currentThread());
    }

    void blockingCallInOwnThreadRunsAtOnce()
    {
        TaskQueue queue;
        Recorder recorder;
        // The caller is the queue's own thread. A call posted and waited for here would never end,
        // so it must run directly.
        QCOMPARE(queue.inOurThreadBlocking(&recorder, &Recorder::describe, 3, QStringLiteral("n")), QStringLiteral("n3"));
    }

    void postedTasksRunInOrder()
    {
        TaskQueue queue;
        Recorder recorder;
        std::unique_ptr<QThread> worker{QThread::create([&] {
            for (int i = 0; i < 50; ++i)
                queue.inOurThread(&recorder, &Recorder::record, i);
        })};
        worker->start();
        // Here wait() is fine, because posting does not block the worker. The tasks only run
        // afterwards, when the macro on the next line turns the event loop.
        QVERIFY(worker->wait(5000));
        QTRY_COMPARE(recorder.calls.size(), 50);
        for (int i = 0; i < 50; ++i) {
            QCOMPARE(recorder.calls[i].first, i);
            QCOMPARE(recorder.calls[i].second, QThread::currentThread());
        }
    }

    // A thread waiting for a result must wake up when the queue goes away with its task.
    void destroyedQueueWakesBlockedCaller()
    {
        auto queue = std::make_unique<TaskQueue>();
        Recorder recorder;
        QSemaphore posted;
        // The direct connection runs the lambda in the worker as it posts. A queued one would need
        // this thread's event loop, which stands still in tryAcquire(), and the semaphore would
        // never be released.
        connect(queue.get(), &TaskQueue::taskQueued, queue.get(), [&posted] { posted.release(); },
                Qt::DirectConnection);

        QString result = QStringLiteral("untouched");
        std::unique_ptr<QThread> worker{QThread::create([&] {
            result = queue->inOurThreadBlocking(&recorder, &Recorder::describe, 1, QStringLiteral("x"));
        })};
        worker->start();
        // Waits without running events, so the task is queued but cannot have run when the queue
        // is destroyed.
        QVERIFY(posted.tryAcquire(1, 5000));

        QTest::ignoreMessage(QtWarningMsg, "A blocking task was dropped before it ran");
        queue.reset();
        QVERIFY(worker->wait(5000));
        // The caller gets a default-made value: the text untouched is overwritten with an empty
        // string, and the recorder shows that the task never ran.
        QCOMPARE(result, QString{});
        QVERIFY(recorder.calls.isEmpty());
    }
};

// The second category starts at fatal messages, so the critical ones that a failed assertion logs
// are off.
Q_LOGGING_CATEGORY(lcEnabled, "test.softassert.enabled")
Q_LOGGING_CATEGORY(lcSilent, "test.softassert.silent", QtFatalMsg)

static int checkOrder(int first, int last)
{
    // The macro is true when the comparison fails, so the guard returns early: 5 and 3 give -1,
    // while 1 and 4 give 3. The logged text contains this function's signature and the compared
    // names, so renaming either changes an expected message.
    if (SOFT_ASSERT_COMPARE(lcEnabled, first, <, last))
        return -1;
    return last - first;
}

static int checkOrderNamed(int first, int last)
{
    if (SOFT_ASSERT_COMPARE_TEXT(lcEnabled, first, <, last, "first() < last()"))
        return -1;
    return last - first;
}

static bool checkName(const QString &name)
{
    if (SOFT_ASSERT_VALUE(lcEnabled, name.isEmpty(), name))
        return false;
    return true;
}

static bool checkWithoutCategory(bool condition)
{
    // The cast gives the null pointer the type of a category function; the message then goes to
    // valkorn.softassert, as nullCategoryUsesDefault() checks.
    if (SOFT_ASSERT(static_cast<CategoryFunction>(nullptr), condition))
        return false;
    return true;
}

class SoftAssertTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Test runs abort on the first failed check; these tests fail checks on purpose.
        qunsetenv("QT_QTESTLIB_RUNNING");
    }

    void comparisonNamesBothValues()
    {
        MessageCollector log{"test.softassert.enabled"};
        QCOMPARE(checkOrder(1, 4), 3);
        QVERIFY(log.messages.isEmpty());

        QCOMPARE(checkOrder(5, 3), -1);
        QCOMPARE(log.messages.size(), 1);
        QCOMPARE(log.messages[0].first, QtCriticalMsg);
        QCOMPARE(log.messages[0].second,
                 QStringLiteral("Assertion failed in int checkOrder(int, int): first < last "
                                "(actual value: 5, expected value: 3)"));

        // A documented text stands for the expression.
        QCOMPARE(checkOrderNamed(5, 3), -1);
        QCOMPARE(log.messages.size(), 2);
        QCOMPARE(log.messages[1].second,
                 QStringLiteral("Assertion failed in int checkOrderNamed(int, int): first() < last() "
                                "(actual value: 5, expected value: 3)"));
    }

    void textValueIsQuoted()
    {
        MessageCollector log{"test.softassert.enabled"};
        QVERIFY(!checkName(QStringLiteral("abc")));
        QCOMPARE(log.messages.size(), 1);
        QVERIFY2(log.messages[0].second.endsWith(QLatin1String(": name.isEmpty() (actual value: \"abc\")")),
                 qPrintable(log.messages[0].second));
    }

    void nullCategoryUsesDefault()
    {
        MessageCollector log{"valkorn.softassert"};
        QVERIFY(!checkWithoutCategory(false));
        QCOMPARE(log.messages.size(), 1);
        QVERIFY(log.messages[0].second.endsWith(QLatin1String(": condition")));
    }

    void disabledCategoryIsSilent()
    {
        MessageCollector log{"test.softassert.silent"};
        // Still returns true with its category off: the logging may be silenced, but a guard built
        // on the result must take its early exit all the same.
        QVERIFY(ValkornMobile::softAssert(nullptr, 0, "f", lcSilent(), "x"));
        QVERIFY(log.messages.isEmpty());
    }

    void typeErrorText()
    {
        QCOMPARE(SoftAssertLogger::descibeTypeError("m_address", QMetaType::QString),
                 QByteArray{"m_address is a QVariant of type QString"});
    }

    void testRunAborts_data()
    {
        // The rows show that being set is what counts, not the value: an empty variable aborts the
        // child too.
        QTest::addColumn<QByteArray>("value");
        QTest::newRow("set to 1") << QByteArray{"1"};
        QTest::newRow("set but empty") << QByteArray{};
    }

    void testRunAborts()
    {
        QFETCH(QByteArray, value);
        QProcess child;
        auto environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QTESTLIB_RUNNING"), QString::fromLatin1(value));
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--fail-assertion")});
        QVERIFY(child.waitForFinished(10000));
        const auto output = child.readAllStandardError();
        QVERIFY2(child.exitStatus() == QProcess::CrashExit || child.exitCode() != 0, output.constData());
        QVERIFY2(output.contains("Assertion failed in"), output.constData());
        QVERIFY2(output.contains("Aborting this test suite."), output.constData());
        QVERIFY2(!output.contains("still running"), output.constData());
    }
};

int main(int argc, char **argv)
{
    // Comes before all tests and any application object. The child gets as far as printing its
    // text only if the failed check did not abort it, which testRunAborts() looks for.
    if (argc > 1 && qstrcmp(argv[1], "--fail-assertion") == 0) {
        checkOrder(2, 1);
        fputs("still running\n", stderr);
        return 0;
    }

    int status = 0;
    {
        ServiceTest test;
        // qExec() returns non-zero on failure, and or-ing the results keeps a failure from an
        // earlier class when later ones pass: 2, 0 and 0 give 2.
        status |= QTest::qExec(&test, argc, argv);
    }

    // Can be made only now that ServiceTest has destroyed its own, as that test needs a process
    // without one. The queue tests need it for event delivery and testRunAborts() for the path of
    // the executable.
    QCoreApplication application{argc, argv};
    {
        TaskQueueTest test;
        status |= QTest::qExec(&test, argc, argv);
    }
    {
        SoftAssertTest test;
        status |= QTest::qExec(&test, argc, argv);
    }
    return status;
}

#include "tst_kernel.moc"
