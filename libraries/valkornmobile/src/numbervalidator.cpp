/*
 * Judges typed text against one shared number form. The validator state and the reason shown in
 * QML both come from reading(), so they cannot disagree about the same text.
 */
#include "numbervalidator.h"

namespace ValkornMobile {

QValidator::State NumberValidator::validate(QString &input, int &position) const
{
    Q_UNUSED(position)
    return reading(input).isValid() ? Acceptable : Intermediate;
}

NumberReading NumberValidator::reading(const QString &text) const
{
    return readNumber(text, m_form);
}

QVariantMap NumberValidator::read(const QString &text) const
{
    const auto result = reading(text);
    return {{QStringLiteral("valid"), result.isValid()},
            {QStringLiteral("value"), result.value},
            {QStringLiteral("reason"), result.reason}};
}

void NumberValidator::setDecimals(int decimals)
{
    // An unchanged value stops here, so a binding that writes the same number back raises no
    // further signals.
    if (decimals == m_form.decimals)
        return;
    m_form.decimals = decimals;
    emit decimalsChanged();
    // QValidator's own signal: text judged under the old form may now be judged differently.
    emit changed();
}

void NumberValidator::setMinimum(double minimum)
{
    if (minimum == m_form.minimum)
        return;
    m_form.minimum = minimum;
    emit minimumChanged();
    emit changed();
}

void NumberValidator::setMaximum(double maximum)
{
    if (maximum == m_form.maximum)
        return;
    m_form.maximum = maximum;
    emit maximumChanged();
    emit changed();
}

} // namespace ValkornMobile
