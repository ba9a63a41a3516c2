/*
 * Reports a failed soft assertion as a critical log message and lets the program go on, except in
 * a Qt Test run, which it aborts. softAssert() streams the text into a SoftAssertLogger, whose
 * destructor sends it.
 */
#include "softassert.h"

#include <QMetaType>

#include <cstdlib>

namespace ValkornMobile {

namespace {

Q_LOGGING_CATEGORY(lcSoftAssert, "valkorn.softassert")

bool isTestRun()
{
    // Qt Test sets this variable; it is read once per process.
    static const bool testRun = qEnvironmentVariableIsSet("QT_QTESTLIB_RUNNING");
    return testRun;
}

// Null when the category has critical messages off. The caller owns the stream.
QDebug *makeDebugStream(const char *file, int line, const char *function, const QLoggingCategory &category)
{
    if (!category.isCriticalEnabled())
        return nullptr;

    const auto stream = new QDebug{QMessageLogger{file, line, function, category.categoryName()}.critical()};
    stream->nospace();
    return stream;
}

} // namespace

SoftAssertLogger::SoftAssertLogger(const char *file, int line, const char *function, CategoryFunction category)
    : SoftAssertLogger{file, line, function, category ? category() : lcSoftAssert()}
{}

SoftAssertLogger::SoftAssertLogger(const char *file, int line, const char *function, const QLoggingCategory &category)
    : m_debugStream{makeDebugStream(file, line, function, category)}
{}

SoftAssertLogger::~SoftAssertLogger()
{
    // Deleting the QDebug sends its text, so this must precede fatal(), which ends the process. A
    // silenced category still aborts a test run.
    delete m_debugStream;

    if (isTestRun())
        QMessageLogger{}.fatal("Aborting this test suite.");
}

QByteArray SoftAssertLogger::descibeTypeError(const char *expression, int expectedTypeId)
{
    return QByteArray{expression} + " is a QVariant of type " + QMetaType::typeName(expectedTypeId);
}

bool softAssert(const char *file, int line, const char *function, CategoryFunction category, const char *expression)
{
    return softAssert(file, line, function, category ? category() : lcSoftAssert(), expression);
}

bool softAssert(const char *file, int line, const char *function, const QLoggingCategory &category,
                const char *expression)
{
    const SoftAssertLogger logger{file, line, function, category};
    if (const auto stream = logger.stream())
        *stream << "Assertion failed in " << function << ": " << expression;
    // True even when nothing was logged; in a test run the logger's destructor aborts before the
    // caller gets it.
    return true;
}

} // namespace ValkornMobile
