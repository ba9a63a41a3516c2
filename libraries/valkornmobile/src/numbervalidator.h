#pragma once

#include "localnumbers.h"
#include "valkornmobile_global.h"

#include <QValidator>
#include <QVariantMap>

namespace ValkornMobile {

// The validator of every field where a number is typed (QML type "NumberValidator"): it
// reads the text through readNumber in the forms of the language shown at that moment.
// It never refuses a keystroke, so that nothing typed is dropped or cut without a word: a
// text that is no number of the field's form is only not acceptable, and read() says why.
// The bounds are not called bottom and top, so that the toolkit's field derives no length
// limit from them.
// Threads: GUI thread.
class VALKORNMOBILE_EXPORT NumberValidator : public QValidator
{
    Q_OBJECT
    Q_PROPERTY(int decimals READ decimals WRITE setDecimals NOTIFY decimalsChanged)
    Q_PROPERTY(double minimum READ minimum WRITE setMinimum NOTIFY minimumChanged)
    Q_PROPERTY(double maximum READ maximum WRITE setMaximum NOTIFY maximumChanged)

public:
    using QValidator::QValidator;

    State validate(QString &input, int &position) const override;

    // {"valid": bool, "value": number (NaN when the text reads as none), "reason": text}.
    Q_INVOKABLE QVariantMap read(const QString &text) const;
    NumberReading reading(const QString &text) const;

    int decimals() const { return m_form.decimals; }
    void setDecimals(int decimals);
    double minimum() const { return m_form.minimum; }
    void setMinimum(double minimum);
    double maximum() const { return m_form.maximum; }
    void setMaximum(double maximum);

signals:
    void decimalsChanged();
    void minimumChanged();
    void maximumChanged();

private:
    NumberForm m_form;
};

} // namespace ValkornMobile
