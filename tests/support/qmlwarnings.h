#pragma once

// A QML warning or error that the test did not announce (QTest::ignoreMessage in C++,
// TestCase.ignoreWarning in QML) fails the test that was running, so binding errors,
// ReferenceErrors and failed image loads cannot pass unseen.
//
// Qt Test swallows announced messages in its own message handler; ours sits in front of
// it and learns from Qt Test's list of announced messages whether this one was on it.
// Window tests run through QmlWarnings::exec (or QMLWARNINGS_TEST_MAIN) instead of
// QTest::qExec; Qt Quick Test programs call QmlWarnings::install() from their setup's
// qmlEngineAvailable. A warning after the last test function (while the windows close)
// makes the program end with a failure.

#include <QtTest/private/qtestlog_p.h>
#include <QtTest/private/qtestresult_p.h>

#include <QCoreApplication>
#include <QMutex>
#include <QRegularExpression>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace QmlWarnings {

namespace Detail {

inline QtMessageHandler previous = nullptr;
inline QList<QRegularExpression> allowed;
inline QList<QRegularExpression> alsoFaults;
inline bool testsRunning = false;
inline int lateWarnings = 0;

inline QRecursiveMutex &mutex()
{
    static QRecursiveMutex instance;
    return instance;
}

// What the QML engine reports: a location in a QML or script file, or one of the engine's
// own classes, in the engine's categories. What the program logs in a category of its own
// (a structure file it could not load, say) is its business, not the engine's.
inline bool isQmlWarning(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtWarningMsg && type != QtCriticalMsg)
        return false;
    if (std::any_of(alsoFaults.cbegin(), alsoFaults.cend(),
                    [&message](const QRegularExpression &pattern) { return pattern.match(message).hasMatch(); }))
        return true;
    const QLatin1String category{context.category ? context.category : "default"};
    if (category != QLatin1String("default") && category != QLatin1String("qml") && category != QLatin1String("js"))
        return false;
    static const QRegularExpression pattern{
        QStringLiteral(R"(^(?:(?:qrc|file):[^\n]*?\.(?:qml|js)(?::\d+)*: |<Unknown File>|QQml\w*:|QML \w+:))")};
    // A console.warn of a document in no category of the program's own: a fault the
    // document noticed itself.
    static const QRegularExpression document{QStringLiteral(R"(\.(?:qml|js)$)")};
    return pattern.match(message).hasMatch() || (context.file && document.match(QLatin1String(context.file)).hasMatch());
}

inline void handler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    QMutexLocker lock{&mutex()};
    const auto forward = [&] {
        if (previous)
            previous(type, context, message);
        else
            fprintf(stderr, "%s\n", qPrintable(message));
    };
    const auto isAllowed = [&message] {
        return std::any_of(allowed.cbegin(), allowed.cend(),
                           [&message](const QRegularExpression &pattern) { return pattern.match(message).hasMatch(); });
    };
    if (!isQmlWarning(type, context, message) || isAllowed()) {
        forward();
        return;
    }
    const int announced = testsRunning ? QTestLog::unhandledIgnoreMessages() : 0;
    forward();
    if (testsRunning && QTestLog::unhandledIgnoreMessages() < announced)
        return;
    if (testsRunning) {
        QTestResult::addFailure(qPrintable(QStringLiteral("Unexpected QML warning: ") + message), "", 0);
    } else {
        ++lateWarnings;
        fprintf(stderr, "FAIL!  : unexpected QML warning after the last test: %s\n", qPrintable(message));
    }
}

inline void endWithFailureAfterLateWarnings()
{
    QMutexLocker lock{&mutex()};
    if (lateWarnings > 0) {
        fflush(stdout);
        fflush(stderr);
        _exit(EXIT_FAILURE);
    }
}

} // namespace Detail

// A warning that the whole program expects, however often it comes (for instance one a
// fixture causes on purpose each time it is loaded); QTest::ignoreMessage is for a warning
// expected once at a known point.
inline void allow(const QRegularExpression &pattern)
{
    QMutexLocker lock{&Detail::mutex()};
    Detail::allowed.append(pattern);
}

// A warning from outside the engine's own code that counts as one of its faults for this
// program too (a property of a type the engine cannot read, say).
inline void failOn(const QRegularExpression &pattern)
{
    QMutexLocker lock{&Detail::mutex()};
    Detail::alsoFaults.append(pattern);
}

// Puts the check in front of the message handler in place; again is harmless.
inline void install()
{
    QMutexLocker lock{&Detail::mutex()};
    const auto current = qInstallMessageHandler(Detail::handler);
    if (current != Detail::handler)
        Detail::previous = current;
    Detail::testsRunning = QTestLog::loggerCount() > 0;
}

// QTest::qExec with the check: failures inside the test functions count as usual; a
// warning once they are over ends the program with a failure at its exit.
inline int exec(QObject *test, int argc, char **argv)
{
    QTest::qInit(test, argc, argv);
    install();
    const int result = QTest::qRun();
    {
        QMutexLocker lock{&Detail::mutex()};
        Detail::testsRunning = false;
    }
    QTest::qCleanup();
    install();
    std::atexit(Detail::endWithFailureAfterLateWarnings);
    return result;
}

} // namespace QmlWarnings

#ifdef QT_WIDGETS_LIB
#include <QApplication>
#define QMLWARNINGS_APPLICATION QApplication
#else
#include <QGuiApplication>
#define QMLWARNINGS_APPLICATION QGuiApplication
#endif

// QTEST_MAIN with the check.
#define QMLWARNINGS_TEST_MAIN(TestObject)                                                          \
    int main(int argc, char *argv[])                                                               \
    {                                                                                              \
        QMLWARNINGS_APPLICATION application{argc, argv};                                           \
        application.setAttribute(Qt::AA_Use96Dpi, true);                                           \
        TestObject test;                                                                           \
        return QmlWarnings::exec(&test, argc, argv);                                               \
    }
