#pragma once

#include "orvocontrol_global.h"

#include "parameter.h"

#include <QChar>

namespace OrvoControl {

// A text such as the equipment id or the number plate, kept without the blanks and
// control characters the unit pads it with.
// Threads: GUI thread only.
class ORVOCONTROL_EXPORT TextParameter : public Parameter
{
    Q_OBJECT
    Q_PROPERTY(int maximumLength READ maximumLength WRITE setMaximumLength NOTIFY maximumLengthChanged)
    Q_PROPERTY(QChar fillCharacter READ fillCharacter WRITE setFillCharacter NOTIFY fillCharacterChanged)

public:
    explicit TextParameter(QObject *parent = nullptr);
    ~TextParameter() override;

    Type type() const override { return Text; }
    // The recently used equipment ids, for the equipment-id item and a user allowed to change it.
    QVector<KnownValue> knownValues() const override;
    QString displayValue(const QVariant &value) const override { return value.toString(); }
    void setValue(const QVariant &value) override;

    int maximumLength() const { return m_maximumLength; }
    void setMaximumLength(int maximumLength);
    QChar fillCharacter() const { return m_fillCharacter; }
    void setFillCharacter(QChar fillCharacter);

    // Cut or filled up to maximumLength.
    Q_INVOKABLE QString paddedText(const QString &text) const;

    static QString cleaned(const QString &text);

signals:
    void maximumLengthChanged(int maximumLength);
    void fillCharacterChanged(QChar fillCharacter);

private:
    int m_maximumLength = 64;
    QChar m_fillCharacter = QLatin1Char(' ');
};

} // namespace OrvoControl
