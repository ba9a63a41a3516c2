#pragma once

#include "orvocontrol_global.h"

#include "parameter.h"

#include <QPointer>

#include <optional>

namespace OrvoControl {

// A number: the unit stores a raw integer, the screens show
// round((raw × innerScale − offset) × outerScale), with bounds, a unit, named values (or
// named bit flags) and optionally bounds taken from three other items (a centre and the
// distances below and above it).
// Threads: GUI thread only.
class ORVOCONTROL_EXPORT NumberParameter : public Parameter
{
    Q_OBJECT
    Q_PROPERTY(bool combineValues READ combineValues WRITE setCombineValues NOTIFY combineValuesChanged)
    Q_PROPERTY(int minimumValue READ minimumValue WRITE setMinimumValue NOTIFY minimumValueChanged)
    Q_PROPERTY(int maximumValue READ maximumValue WRITE setMaximumValue NOTIFY maximumValueChanged)
    Q_PROPERTY(double offsetValue READ offsetValue WRITE setOffsetValue NOTIFY offsetValueChanged)
    Q_PROPERTY(double outerScaleValue READ outerScaleValue WRITE setOuterScaleValue NOTIFY outerScaleValueChanged)
    Q_PROPERTY(double innerScaleValue READ innerScaleValue WRITE setInnerScaleValue NOTIFY innerScaleValueChanged)
    Q_PROPERTY(QString unit READ unit WRITE setUnit NOTIFY unitChanged)

public:
    struct AttachedRange
    {
        QPointer<NumberParameter> defaultValue;
        QPointer<NumberParameter> negativeRange;
        QPointer<NumberParameter> positiveRange;
    };

    explicit NumberParameter(QObject *parent = nullptr);
    ~NumberParameter() override;

    Type type() const override { return Number; }
    QVector<KnownValue> knownValues() const override { return m_knownValues; }
    QString displayValue(const QVariant &value) const override;
    QVariant unscale(const QVariant &value) const override;
    void setValue(const QVariant &value) override;

    Q_INVOKABLE int scale(int value) const;
    Q_INVOKABLE bool describesRange(int entryId) const;
    Q_INVOKABLE OrvoControl::KnownValue makeKnownValue(int value, const QString &name) const { return {value, name}; }

    bool combineValues() const { return m_combineValues; }
    void setCombineValues(bool combineValues);
    // Shown values; the attached range wins while its items hold usable values.
    int minimumValue() const;
    int maximumValue() const;
    // Raw values.
    void setMinimumValue(int rawValue);
    void setMaximumValue(int rawValue);
    double offsetValue() const { return m_offsetValue; }
    void setOffsetValue(double offsetValue);
    double outerScaleValue() const { return m_outerScaleValue; }
    void setOuterScaleValue(double scaleValue);
    double innerScaleValue() const { return m_innerScaleValue; }
    void setInnerScaleValue(double scaleValue);
    void setKnownValues(const QVector<KnownValue> &values);
    void setKnownValuesFromQml(const QVariantList &values) override;
    QString unit() const { return m_unit; }
    void setUnit(const QString &unit);

    // Whether the unit may be given the raw value: inside the bounds the item shows (the
    // attached range's while its items hold usable values, the declared ones otherwise; an
    // item that declares 0 to 0 keeps none), and one of the values or a combination of the
    // flags the item names, where it names any.
    bool isInRange(int rawValue) const;
    bool isNamedValue(int rawValue) const;

    // Any of the three may be null; earlier items are let go first.
    void setupRange(NumberParameter *defaultValue, NumberParameter *negativeRange, NumberParameter *positiveRange);
    const AttachedRange &attachedRange() const { return m_attachedRange; }
    // Derives the shown bounds again from the raw ones after a change of scale.
    void updateRange();

signals:
    void combineValuesChanged(bool combineValues);
    void maximumValueChanged(int maximumValue);
    void minimumValueChanged(int minimumValue);
    void offsetValueChanged(int offsetValue);
    void outerScaleValueChanged(double scaleValue);
    void innerScaleValueChanged(double scaleValue);
    void unitChanged(const QString &unit);

private:
    int rawFromShown(int shown) const;
    // The bound from the attached centre and the distance, or nothing.
    std::optional<int> attachedBound(const QPointer<NumberParameter> &distance, int sign) const;

    bool m_combineValues = false;
    double m_offsetValue = 0;
    double m_outerScaleValue = 1;
    double m_innerScaleValue = 1;
    QString m_unit;
    QVector<KnownValue> m_knownValues;
    AttachedRange m_attachedRange;
    int m_minimumValue = 0;
    int m_maximumValue = 0;
    int m_minimumRawValue = 0;
    int m_maximumRawValue = 0;
};

} // namespace OrvoControl
