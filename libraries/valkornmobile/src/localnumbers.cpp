/*
 * Reads numbers typed in the notation of a locale and formats numbers in it, refusing input that
 * could mean two things instead of guessing. readNumber() trims the text and hands it to check(),
 * which has split() take it apart, tests the parts against the NumberForm and converts them;
 * reasonFor() then words the problem for the user. The formatting functions also supply the
 * examples and bounds in those messages. No state is kept between calls.
 */
#include "localnumbers.h"

#include <QVector>

#include <cmath>

namespace ValkornMobile {

namespace {

// Doubles hold every whole number of up to 15 digits exactly; a longer one would reach the
// caller as another number.
constexpr int MaximumDigits = 15;

bool isSpaceLike(QChar c)
{
    return c == QLatin1Char(' ') || c == QChar{0x00A0} || c == QChar{0x2007} || c == QChar{0x2009}
           || c == QChar{0x202F};
}

bool isApostropheLike(QChar c)
{
    return c == QLatin1Char('\'') || c == QChar{0x2019};
}

// A space typed where the locale groups with a no-break space is the same separator; the
// keyboard offers no other.
bool sameSeparator(QChar typed, QChar separator)
{
    return typed == separator || (isSpaceLike(separator) && isSpaceLike(typed))
           || (isApostropheLike(separator) && isApostropheLike(typed));
}

// A character some language separates digits with.
bool isSomeSeparator(QChar c)
{
    return c == QLatin1Char('.') || c == QLatin1Char(',') || isSpaceLike(c) || isApostropheLike(c)
           || c == QChar{0x066B} || c == QChar{0x066C} || c == QChar{0x00B7};
}

bool isMinus(QChar c, const QLocale &locale)
{
    return c == QLatin1Char('-') || c == QChar{0x2212} || c == locale.negativeSign();
}

bool isPlus(QChar c, const QLocale &locale)
{
    return c == QLatin1Char('+') || c == locale.positiveSign();
}

// The digits of a typed number, taken apart: the sign, the whole part with the sizes of its
// groups, and the decimals.
struct Parts
{
    bool negative = false;
    // ASCII digits only, without separators, whatever script was typed; empty for input such as
    // ".5".
    QString whole;
    QString decimals;
    bool hasDecimalSeparator = false;
    bool grouped = false;
    // Digits between group separators, left to right: "1,234,567" in an English locale gives 1, 3,
    // 3. Without a group separator it has one entry, which is not checked.
    QVector<int> groupSizes;
};

// Takes `text` apart into `parts` without judging its size or range. `text` must not be empty,
// since its first character is read at once; check() sees to that. After a problem is returned,
// `parts` is only partly filled.
NumberReading::Problem split(const QString &text, const QLocale &locale, Parts &parts)
{
    auto position = 0;
    if (isMinus(text.at(0), locale)) {
        parts.negative = true;
        ++position;
    } else if (isPlus(text.at(0), locale)) {
        ++position;
    }
    const auto decimalSeparator = locale.decimalPoint();
    const auto groupSeparator = locale.groupSeparator();
    auto groupSize = 0;
    for (; position < text.size(); ++position) {
        const auto c = text.at(position);
        if (c.isDigit()) {
            // isDigit() also accepts the decimal digits of other scripts, so each is rewritten as
            // its ASCII digit for the later conversion in the C locale.
            const auto digit = QChar{QLatin1Char(char('0' + c.digitValue()))};
            if (parts.hasDecimalSeparator) {
                parts.decimals.append(digit);
            } else {
                parts.whole.append(digit);
                ++groupSize;
            }
        } else if (sameSeparator(c, decimalSeparator)) {
            if (parts.hasDecimalSeparator)
                return NumberReading::SecondDecimalSeparator;
            parts.hasDecimalSeparator = true;
        } else if (sameSeparator(c, groupSeparator)) {
            // "1.234,5" in an English locale ends here: the point was taken as the decimal
            // separator, so a comma after it suggests the notation of another language.
            if (parts.hasDecimalSeparator)
                return NumberReading::Ambiguous;
            parts.grouped = true;
            parts.groupSizes.append(groupSize);
            groupSize = 0;
        } else if (isSomeSeparator(c)) {
            // A separator this locale does not use, such as the apostrophe of "1'234" in an
            // English locale: a number was meant, but which one is not certain.
            return NumberReading::Ambiguous;
        } else {
            return NumberReading::NotANumber;
        }
    }
    // The loop stores a group only when a separator ends it, so the last one is added here; "1,23"
    // yields 1 and 2 and is refused below.
    parts.groupSizes.append(groupSize);

    if (parts.whole.isEmpty() && parts.decimals.isEmpty())
        return NumberReading::NotANumber;
    // "12," is a number not finished yet, which must not stand for 12.
    if (parts.hasDecimalSeparator && parts.decimals.isEmpty())
        return NumberReading::NotANumber;
    if (parts.grouped) {
        const auto &sizes = parts.groupSizes;
        // The first group has one to three digits and each later one exactly three. In an English
        // locale "1,5" gives sizes 1 and 1 and is therefore ambiguous, not 15, while "1,234"
        // passes as 1234.
        if (sizes.first() < 1 || sizes.first() > 3)
            return NumberReading::Ambiguous;
        for (int i = 1; i < sizes.size(); ++i) {
            if (sizes.at(i) != 3)
                return NumberReading::Ambiguous;
        }
    }
    return NumberReading::NoProblem;
}

// Counts the digits after the leading zeros, so that "007" counts as 1 and padding does not make a
// number too large; only zeros give 0.
int significantDigits(const QString &digits)
{
    int first = 0;
    while (first < digits.size() && digits.at(first) == QLatin1Char('0'))
        ++first;
    return digits.size() - first;
}

QString reasonFor(NumberReading::Problem problem, const QString &typed, const NumberForm &form, const QLocale &locale)
{
    switch (problem) {
    case NumberReading::NoProblem:
        return {};
    case NumberReading::Empty:
        return LocalNumbers::tr("Enter a number.");
    case NumberReading::NotANumber:
        return LocalNumbers::tr("\"%1\" is not a number.").arg(typed);
    case NumberReading::SecondDecimalSeparator:
        return LocalNumbers::tr("%1 has more than one decimal separator.").arg(typed);
    case NumberReading::Ambiguous: {
        // The example shows the locale's own separators, with a decimal part only where the form
        // allows decimals.
        const auto example = form.decimals > 0 ? formatNumber(1234.5, 1, locale) : formatNumber(1234, 0, locale);
        return LocalNumbers::tr("%1 is ambiguous: write numbers as in %2.").arg(typed, example);
    }
    case NumberReading::NotWhole:
        return LocalNumbers::tr("%1 has decimals, but only whole numbers are allowed here.").arg(typed);
    case NumberReading::TooManyDecimals:
        // Both values go into one arg() call, which replaces them in a single pass; chained calls
        // could put the second into a "%2" within the typed text.
        return LocalNumbers::tr("%1 has more than %2 decimal places.").arg(typed, formatNumber(form.decimals, 0, locale));
    case NumberReading::TooLarge:
        return LocalNumbers::tr("%1 is too large.").arg(typed);
    case NumberReading::OutOfRange:
        return LocalNumbers::tr("%1 lies outside %2 to %3.")
                .arg(typed, formatNumber(form.minimum, QLocale::FloatingPointShortest, locale),
                     formatNumber(form.maximum, QLocale::FloatingPointShortest, locale));
    }
    return {};
}

// Runs the tests from the notation to the range and returns the first problem. `value` is
// meaningful only for NoProblem and OutOfRange; the latter is found after the conversion.
NumberReading::Problem check(const QString &typed, const NumberForm &form, const QLocale &locale, double &value)
{
    if (typed.isEmpty())
        return NumberReading::Empty;
    Parts parts;
    if (const auto problem = split(typed, locale, parts); problem != NumberReading::NoProblem)
        return problem;
    // Tested before the count of decimals, so that "1.5" in a whole-number field is told as not
    // whole rather than as having too many decimals. "1.0" is refused as well.
    if (parts.hasDecimalSeparator && form.decimals <= 0)
        return NumberReading::NotWhole;
    if (parts.decimals.size() > form.decimals)
        return NumberReading::TooManyDecimals;
    if (significantDigits(parts.whole) > MaximumDigits)
        return NumberReading::TooLarge;

    // Rebuilt in the notation of the C locale, independent of the typed one: "-1.234,5" in a
    // German locale becomes "-1234.5", and ".5" in an English one becomes "0.5".
    const QString plain = (parts.negative ? QStringLiteral("-") : QString{}) + (parts.whole.isEmpty() ? QStringLiteral("0") : parts.whole)
                       + (parts.decimals.isEmpty() ? QString{} : QLatin1Char('.') + parts.decimals);
    auto ok = false;
    value = QLocale::c().toDouble(plain, &ok);
    if (!ok)
        return NumberReading::NotANumber;
    // "-0" is 0, not a negative zero that shows as "-0".
    if (value == 0)
        value = 0;
    if (value < form.minimum || value > form.maximum)
        return NumberReading::OutOfRange;
    return NumberReading::NoProblem;
}

} // namespace

NumberReading readNumber(const QString &text, const NumberForm &form, const QLocale &locale)
{
    const auto typed = text.trimmed();
    NumberReading reading;
    double value = std::numeric_limits<double>::quiet_NaN();
    reading.problem = check(typed, form, locale, value);
    // A number out of range is still passed on, beside its problem; after any other problem
    // reading.value keeps its initial value.
    if (reading.problem == NumberReading::NoProblem || reading.problem == NumberReading::OutOfRange)
        reading.value = value;
    reading.reason = reasonFor(reading.problem, typed, form, locale);
    return reading;
}

QString formatNumber(double value, int decimals, const QLocale &locale)
{
    // Infinity and NaN give an empty text.
    if (!std::isfinite(value))
        return {};
    // Negative zero equals 0, so this drops its sign before it can be shown.
    if (value == 0)
        value = 0;
    // Whole numbers exactly as the integer they are, never through a rounding of their own.
    if (decimals == 0 && std::trunc(value) == value && std::abs(value) < 0x1p53)
        return formatWholeNumber(static_cast<qint64>(value), locale);
    // A negative `decimals` asks for the fewest digits that still identify the value, as
    // reasonFor() uses for the bounds: 0.5 stays 0.5 and is not padded.
    return locale.toString(value, 'f', decimals < 0 ? QLocale::FloatingPointShortest : decimals);
}

QString formatWholeNumber(qint64 value, const QLocale &locale)
{
    return locale.toString(value);
}

QString formatQuantity(double value, const QString &unit, int decimals, const QLocale &locale)
{
    const auto number = formatNumber(value, decimals, locale);
    // The no-break space keeps a line break from parting the number from its unit.
    return unit.isEmpty() ? number : number + QChar{0x00A0} + unit;
}

QString LocalNumbers::format(double value, int decimals) const
{
    return formatNumber(value, decimals);
}

QString LocalNumbers::formatQuantity(double value, const QString &unit, int decimals) const
{
    // Qualified because the member of the same name hides the free function here.
    return ValkornMobile::formatQuantity(value, unit, decimals);
}

} // namespace ValkornMobile
