/*
 * Reports a condition that should have held and hands back true, so that a check can stand inside
 * an if. The macros test the condition in place and, when it is false, call a softAssert()
 * overload picked by the number of arguments: the text alone, the text with the actual value, or
 * the text with actual and expected value. The two templates stream these into a SoftAssertLogger,
 * whose destructor does the writing. SourceLocation stands apart from that path and holds a
 * position as two borrowed strings and a number.
 */
#pragma once

#include "valkornmobile_global.h"

#include <QDebug>
#include <QLoggingCategory>

#include <source_location>

namespace ValkornMobile {

using CategoryFunction = QMessageLogger::CategoryFunction;

// Writes one critical line for a failed check when it goes out of scope; the line is made
// of whatever was streamed into it. In a test run (QT_QTESTLIB_RUNNING set) the process
// ends after the line.
class VALKORNMOBILE_EXPORT SoftAssertLogger
{
public:
    SoftAssertLogger(const char *file, int line, const char *function, CategoryFunction category);
    SoftAssertLogger(const char *file, int line, const char *function, const QLoggingCategory &category);
    ~SoftAssertLogger();

    // A copy would hold the same stream pointer, and its destructor would report the same failure
    // again.
    SoftAssertLogger(const SoftAssertLogger &) = delete;
    SoftAssertLogger &operator=(const SoftAssertLogger &) = delete;

    // Can be null, so the templates test it before they stream; the values are then not formatted
    // at all.
    QDebug *stream() const { return m_debugStream; }

    static QByteArray descibeTypeError(const char *expression, int expectedTypeId);

private:
    QDebug *m_debugStream = nullptr;
};

// SOFT_ASSERT yields this result, so it has to be true for the caller to take its early return.
VALKORNMOBILE_EXPORT bool softAssert(const char *file, int line, const char *function,
                                     CategoryFunction category, const char *expression);
VALKORNMOBILE_EXPORT bool softAssert(const char *file, int line, const char *function,
                                     const QLoggingCategory &category, const char *expression);

// Category is deduced, so a category function and a QLoggingCategory object both work: the
// matching logger constructor is chosen when the logger is made. Actual needs a QDebug stream
// operator.
template<class Category, class Actual>
bool softAssert(const char *file, int line, const char *function, const Category &category,
                const Actual &actual, const char *expression)
{
    // Must stay a named local: a temporary would be destroyed, and its line written, before the
    // values are streamed.
    const SoftAssertLogger logger{file, line, function, category};
    if (const auto stream = logger.stream())
        *stream << "Assertion failed in " << function << ": " << expression << " (actual value: " << actual << ")";
    return true;
}

template<class Category, class Actual, class Expected>
bool softAssert(const char *file, int line, const char *function, const Category &category,
                const Actual &actual, const Expected &expected, const char *expression)
{
    const SoftAssertLogger logger{file, line, function, category};
    if (const auto stream = logger.stream()) {
        *stream << "Assertion failed in " << function << ": " << expression << " (actual value: " << actual
                << ", expected value: " << expected << ")";
    }
    return true;
}

// Carries a caller's position to an error reporter.
class VALKORNMOBILE_EXPORT SourceLocation
{
public:
    // Not explicit, so a std::source_location can be passed where a SourceLocation is expected.
    constexpr SourceLocation(const std::source_location &location) noexcept
        : m_functionName{location.function_name()}
        , m_fileName{location.file_name()}
        , m_line{location.line()}
    {}
    constexpr SourceLocation(const char *fileName, const char *functionName, unsigned int line) noexcept
        : m_functionName{functionName}
        , m_fileName{fileName}
        , m_line{line}
    {}
    // Leaves the file name null, so a user of fileName() has to allow for that.
    constexpr SourceLocation(const char *functionName, unsigned int line) noexcept
        : m_functionName{functionName}
        , m_line{line}
    {}

    // The default argument is evaluated where current() is called, which is what makes it the
    // caller's position. Used as the default argument of another function, it gives the position
    // of that function's caller.
    static constexpr SourceLocation current(const std::source_location &location = std::source_location::current()) noexcept
    {
        return SourceLocation{location};
    }

    constexpr const char *fileName() const noexcept { return m_fileName; }
    constexpr const char *functionName() const noexcept { return m_functionName; }
    constexpr unsigned int line() const noexcept { return m_line; }

private:
    // The strings are borrowed, not copied: they have to outlive this object, as literals and the
    // names from std::source_location do.
    const char *m_functionName = nullptr;
    const char *m_fileName = nullptr;
    unsigned int m_line = 0;
};

} // namespace ValkornMobile

// The calling convention: the check costs nothing while the condition holds; on failure
// the assertion logs and yields true, so the caller returns its neutral result:
//     if (SOFT_ASSERT(lcParser, size >= 4)) return {};
//     if (SOFT_ASSERT_COMPARE(lcParser, first, <, last)) return {};
#define SOFT_ASSERT(category, condition)                                                                     \
    (Q_UNLIKELY(!(condition))                                                                                \
     && ::ValkornMobile::softAssert(QT_MESSAGELOG_FILE, QT_MESSAGELOG_LINE, Q_FUNC_INFO, category, #condition))

// The actual value is evaluated after the condition has failed, in addition to whatever the
// condition itself evaluated, so it should have no side effects.
#define SOFT_ASSERT_VALUE(category, condition, actual)                                                       \
    (Q_UNLIKELY(!(condition))                                                                                \
     && ::ValkornMobile::softAssert(QT_MESSAGELOG_FILE, QT_MESSAGELOG_LINE, Q_FUNC_INFO, category, (actual), \
                                    #condition))

// Both operands are evaluated for the comparison and once more for the log when it fails, so
// neither may have side effects. With first = 7 and last = 5, the check first < last logs the text
// "first < last", the actual value 7 and the expected value 5.
#define SOFT_ASSERT_COMPARE(category, actual, op, expected)                                                  \
    (Q_UNLIKELY(!((actual) op (expected)))                                                                   \
     && ::ValkornMobile::softAssert(QT_MESSAGELOG_FILE, QT_MESSAGELOG_LINE, Q_FUNC_INFO, category, (actual), \
                                    (expected), #actual " " #op " " #expected))

// The same with the text the log names the check by, where a documented text differs from
// the code's own expression:
//     if (SOFT_ASSERT_COMPARE_TEXT(lcClient, m_state, ==, StateReady, "state() == StateReady")) return;
#define SOFT_ASSERT_TEXT(category, condition, text)                                                          \
    (Q_UNLIKELY(!(condition))                                                                                \
     && ::ValkornMobile::softAssert(QT_MESSAGELOG_FILE, QT_MESSAGELOG_LINE, Q_FUNC_INFO, category, text))

#define SOFT_ASSERT_VALUE_TEXT(category, condition, actual, text)                                            \
    (Q_UNLIKELY(!(condition))                                                                                \
     && ::ValkornMobile::softAssert(QT_MESSAGELOG_FILE, QT_MESSAGELOG_LINE, Q_FUNC_INFO, category, (actual), \
                                    text))

// The operator still decides the check but no longer appears in the log unless the text names it.
#define SOFT_ASSERT_COMPARE_TEXT(category, actual, op, expected, text)                                       \
    (Q_UNLIKELY(!((actual) op (expected)))                                                                   \
     && ::ValkornMobile::softAssert(QT_MESSAGELOG_FILE, QT_MESSAGELOG_LINE, Q_FUNC_INFO, category, (actual), \
                                    (expected), text))
