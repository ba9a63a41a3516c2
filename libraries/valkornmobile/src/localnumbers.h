#pragma once

#include "valkornmobile_global.h"

#include <QLocale>
#include <QObject>
#include <QString>

#include <limits>

namespace ValkornMobile {

// What a field takes: whole numbers (no decimals) or numbers of at most `decimals` places,
// between the bounds (both included).
struct NumberForm
{
    int decimals = 0;
    double minimum = -std::numeric_limits<double>::infinity();
    double maximum = std::numeric_limits<double>::infinity();
};

// A typed number as read: its value, or why it is refused. The value is also kept for a
// number that lies outside the bounds, so that an editor can name it.
struct NumberReading
{
    enum Problem {
        NoProblem,
        Empty,
        NotANumber,
        SecondDecimalSeparator,
        // Separators used as another language uses them: a group not of three digits, a
        // group after the decimals, or a separator this language does not write.
        Ambiguous,
        NotWhole,
        TooManyDecimals,
        TooLarge,
        OutOfRange,
    };

    Problem problem = Empty;
    double value = std::numeric_limits<double>::quiet_NaN();
    // For the user, in the language shown.
    QString reason;

    bool isValid() const { return problem == NoProblem; }
};

// Every number a user types is read here, in the forms of the language shown (the default
// locale): the locale's decimal separator, its group separator between groups of three
// digits (any space stands for a space-like one), a leading sign. Nothing is guessed,
// rounded or cut: a text that does not read as exactly one number of the form is refused
// with the reason.
VALKORNMOBILE_EXPORT NumberReading readNumber(const QString &text, const NumberForm &form = {},
                                              const QLocale &locale = QLocale{});

// Formats with the locale's separators, groups included, so that readNumber reads the text
// back. decimals: the places shown; QLocale::FloatingPointShortest for as many as the value
// needs. A value that is not finite gives the empty text.
VALKORNMOBILE_EXPORT QString formatNumber(double value, int decimals = 0, const QLocale &locale = QLocale{});
// A whole number of any size, exactly.
VALKORNMOBILE_EXPORT QString formatWholeNumber(qint64 value, const QLocale &locale = QLocale{});
// The number, a no-break space and the unit; the number alone without a unit.
VALKORNMOBILE_EXPORT QString formatQuantity(double value, const QString &unit, int decimals = 0,
                                            const QLocale &locale = QLocale{});

// The formatter for QML (singleton "LocalNumbers"): numbers shown beside a typed one, in its
// form. A negative count of decimals shows as many as the value needs.
// Threads: GUI thread.
class VALKORNMOBILE_EXPORT LocalNumbers : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    Q_INVOKABLE QString format(double value, int decimals = 0) const;
    Q_INVOKABLE QString formatQuantity(double value, const QString &unit, int decimals = 0) const;
};

} // namespace ValkornMobile
