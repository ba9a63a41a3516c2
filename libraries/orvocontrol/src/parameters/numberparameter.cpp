/*
 * Converts between the raw integers a unit stores and the numbers the screens show, checks raw
 * values against bounds and names, and turns numbers into text. Incoming values pass through
 * setValue(), which scales and stores them; edited ones go back through unscale(). Both directions
 * share the offset and the two scale factors, so a change of these has to derive the shown bounds
 * again from the raw ones kept beside them. Up to three other items can replace the declared
 * bounds; their shown values are read at each call, not copied.
 */
#include "numberparameter.h"

#include "customentry.h"

#include "localnumbers.h"
#include "modelhelper.h"

#include <QCoreApplication>
#include <QQmlInfo>

#include <algorithm>
#include <cmath>

namespace OrvoControl {

namespace {

using ValkornMobile::ModelHelper::watchPropertyChanges;

// Halves go upwards, also below zero: nearest(−2.5) is −2.
int nearest(double value)
{
    return static_cast<int>(std::floor(value + 0.5));
}

QString translated(const char *text)
{
    // The context is fixed here, so callers mark their texts with QT_TRANSLATE_NOOP under the same
    // context for the translation tools to find them.
    return QCoreApplication::translate("OrvoControl::NumberParameter", text);
}

} // namespace

NumberParameter::NumberParameter(QObject *parent)
    : Parameter{parent}
{
    // Queued, so the bounds are derived once control is back in the event loop, when factors set
    // one after the other are all in place. Until then the shown bounds still follow the old
    // factors.
    connect(this, &NumberParameter::offsetValueChanged, this, &NumberParameter::updateRange, Qt::QueuedConnection);
    connect(this, &NumberParameter::outerScaleValueChanged, this, &NumberParameter::updateRange, Qt::QueuedConnection);
    connect(this, &NumberParameter::innerScaleValueChanged, this, &NumberParameter::updateRange, Qt::QueuedConnection);
}

NumberParameter::~NumberParameter() = default;

int NumberParameter::scale(int value) const
{
    // With inner scale 0.5, offset 10 and outer scale 2, raw 50 gives (25 − 10) × 2 = 30.
    return nearest((value * m_innerScaleValue - m_offsetValue) * m_outerScaleValue);
}

int NumberParameter::rawFromShown(int shown) const
{
    // Undoes scale() step by step: with the same factors, shown 30 gives (15 + 10) / 0.5 = 50.
    // Neither scale factor may be 0 here, as both are divisors.
    return nearest((shown / m_outerScaleValue + m_offsetValue) / m_innerScaleValue);
}

void NumberParameter::setValue(const QVariant &value)
{
    if (!value.isValid())
        return;
    // An entry holds raw bytes. It is reduced to the marker or to a number and handed to this
    // method again, so that scaling and storing happen in one place below.
    if (value.userType() == qMetaTypeId<Protocol::CustomEntry>()) {
        const auto entry = value.value<Protocol::CustomEntry>();
        // FF FF is the unit's default marker here as everywhere, not the number −1.
        if (entry.rawData() == QByteArray::fromHex("ffff")) {
            setValue(DefaultMarker);
            return;
        }
        if (const auto number = entry.toInt()) {
            setValue(*number);
            return;
        }
        qmlWarning(this) << idStr().constData() << " Unexpected value for number parameter: " << value;
        return;
    }
    auto ok = false;
    const auto raw = value.toInt(&ok);
    if (!ok) {
        qmlWarning(this) << idStr().constData() << " Unexpected value for number parameter: " << value;
        return;
    }

    // Lives to the end of the method, so valueChanged comes after the default flag is set and its
    // receivers see both parts in step.
    const auto watcher = watchPropertyChanges(static_cast<Parameter *>(this), &Parameter::value, &Parameter::valueChanged);
    if (raw == DefaultMarker) {
        // The default is already a shown value, as unscale() also takes it, and must not be scaled
        // again.
        storeValue(defaultValue());
        setIsDefaultValue(true);
    } else {
        storeValue(scale(raw));
        setIsDefaultValue(false);
    }
}

QVariant NumberParameter::unscale(const QVariant &value) const
{
    const auto shown = value.toInt();
    // A number equal to the default goes back as the marker only if the item stood at its default
    // or the number was picked from the popup. With default 20, a 20 that arrived another way is
    // sent as a plain number.
    if ((isDefaultValue() || lastChange() == SelectedFromPopup) && defaultValue().isValid()
        && shown == defaultValue().toInt())
        return DefaultMarker;

    auto raw = rawFromShown(shown);
    // Rounding must not push a value inside the shown range out of the raw one; a value
    // already outside keeps its raw equivalent, so that the check after can refuse it.
    if (raw < m_minimumRawValue && shown >= m_minimumValue)
        raw = m_minimumRawValue;
    // With an outer scale of 0.1, a raw maximum of 15 shows as 2, and 2 leads back to raw 20,
    // which is lowered to 15. Likewise a raw minimum of 14 shows as 1, and the resulting 10 is
    // raised to 14.
    if (raw > m_maximumRawValue && shown <= m_maximumValue)
        raw = m_maximumRawValue;
    return raw;
}

QString NumberParameter::displayValue(const QVariant &value) const
{
    const auto number = value.toInt();
    if (m_combineValues) {
        QStringList names;
        auto mask = 0;
        for (const auto &known : m_knownValues) {
            const auto flag = known.value().toInt();
            if ((number & flag) == flag) {
                names.append(known.name());
                mask |= flag;
            }
        }
        // Bits without a name bring in the whole number in hex, not just the remainder: with flags
        // 1 and 4 named, 13 lists both names and then 0xd.
        if (number != mask)
            names.append(QStringLiteral("0x") + QString::number(number, 16));
        // Still empty for 0 when no name matched; the texts below then take over.
        if (!names.isEmpty())
            return names.join(QLatin1Char('\n'));
    } else {
        for (const auto &known : m_knownValues) {
            if (known.value() == QVariant{number})
                return known.name();
        }
    }

    // Reached only when no name fitted. Where names exist, a bare number would mislead, so it is
    // shown as unknown, or as not configured for 0.
    if (!m_knownValues.isEmpty()) {
        if (number) {
            return translated(QT_TRANSLATE_NOOP("OrvoControl::NumberParameter", "unknown value (%1)"))
                    .arg(ValkornMobile::formatNumber(number));
        }
        return translated(QT_TRANSLATE_NOOP("OrvoControl::NumberParameter", "not configured"));
    }

    return ValkornMobile::formatQuantity(number, m_unit);
}

void NumberParameter::setCombineValues(bool combineValues)
{
    const auto watcher = watchPropertyChanges(this, &NumberParameter::combineValues,
                                              &NumberParameter::combineValuesChanged);
    m_combineValues = combineValues;
}

std::optional<int> NumberParameter::attachedBound(const QPointer<NumberParameter> &distance, int sign) const
{
    // The pointers turn null when their items are destroyed, which brings the declared bound back.
    if (!m_attachedRange.defaultValue || !distance)
        return {};
    auto centreOk = false;
    auto distanceOk = false;
    const auto centre = m_attachedRange.defaultValue->value().toInt(&centreOk);
    const auto span = distance->value().toInt(&distanceOk);
    // A centre of 0 or a marker in either item gives no usable range, and neither does a value
    // that is not a number.
    if (!centreOk || !distanceOk || centre == 0 || centre == DefaultMarker || span == DefaultMarker)
        return {};
    // Centre and distance are shown values, and so is the result: centre 20 and distance 5 give 15
    // with sign −1 and 25 with sign 1.
    return centre + sign * span;
}

int NumberParameter::minimumValue() const
{
    return attachedBound(m_attachedRange.negativeRange, -1).value_or(m_minimumValue);
}

int NumberParameter::maximumValue() const
{
    return attachedBound(m_attachedRange.positiveRange, 1).value_or(m_maximumValue);
}

bool NumberParameter::isInRange(int rawValue) const
{
    // Attached bounds are in shown units, declared ones are compared raw, so both forms of the
    // value are needed.
    const auto shown = scale(rawValue);
    const auto low = attachedBound(m_attachedRange.negativeRange, -1);
    const auto high = attachedBound(m_attachedRange.positiveRange, 1);
    if ((low && shown < *low) || (high && shown > *high))
        return false;
    // Comes after the attached check, so an item without declared bounds still keeps to its
    // attached ones. Below, an attached bound replaces the declared one on its own side only.
    if (m_minimumRawValue == 0 && m_maximumRawValue == 0)
        return true;
    // The raw bounds, not the shown ones: rounding may show a raw value past them as the bound.
    return (low || rawValue >= m_minimumRawValue) && (high || rawValue <= m_maximumRawValue);
}

bool NumberParameter::isNamedValue(int rawValue) const
{
    if (m_knownValues.isEmpty())
        return true;
    const auto shown = scale(rawValue);
    if (m_combineValues) {
        auto flags = 0;
        for (const auto &known : m_knownValues)
            flags |= known.value().toInt();
        // No bit may lie outside the named ones: with flags 1 and 4, the values 0, 4 and 5 pass
        // and 8 does not.
        return (shown & ~flags) == 0;
    }
    // 0 is a setting not made yet, which the item shows as such.
    return shown == 0 || std::any_of(m_knownValues.cbegin(), m_knownValues.cend(), [shown](const KnownValue &known) {
               return known.value().toInt() == shown;
           });
}

void NumberParameter::setMinimumValue(int rawValue)
{
    const auto shown = scale(rawValue);
    // Both forms are compared, because different raw bounds can look alike: at an outer scale of
    // 0.1, raw 10 and 14 both show as 1, yet isInRange() tells them apart.
    if (shown == m_minimumValue && rawValue == m_minimumRawValue)
        return;
    m_minimumValue = shown;
    m_minimumRawValue = rawValue;
    emit minimumValueChanged(shown);
}

void NumberParameter::setMaximumValue(int rawValue)
{
    const auto shown = scale(rawValue);
    if (shown == m_maximumValue && rawValue == m_maximumRawValue)
        return;
    m_maximumValue = shown;
    m_maximumRawValue = rawValue;
    emit maximumValueChanged(shown);
}

void NumberParameter::updateRange()
{
    // The raw bound stays the same, so the setter signals only if its shown form has moved.
    setMinimumValue(m_minimumRawValue);
    setMaximumValue(m_maximumRawValue);
}

// Any difference counts, NaN included, which plain comparison gives.
void NumberParameter::setOffsetValue(double offsetValue)
{
    if (offsetValue == m_offsetValue)
        return;
    m_offsetValue = offsetValue;
    // The signal carries a whole number, 2.5 as 2; updateRange() takes no argument and reads the
    // full offset from the member.
    emit offsetValueChanged(static_cast<int>(offsetValue));
}

void NumberParameter::setOuterScaleValue(double scaleValue)
{
    if (scaleValue == m_outerScaleValue)
        return;
    m_outerScaleValue = scaleValue;
    emit outerScaleValueChanged(scaleValue);
}

void NumberParameter::setInnerScaleValue(double scaleValue)
{
    if (scaleValue == m_innerScaleValue)
        return;
    m_innerScaleValue = scaleValue;
    emit innerScaleValueChanged(scaleValue);
}

void NumberParameter::setKnownValues(const QVector<KnownValue> &values)
{
    if (values == m_knownValues)
        return;
    m_knownValues = values;
    emit knownValuesChanged(m_knownValues);
}

void NumberParameter::setKnownValuesFromQml(const QVariantList &values)
{
    QVector<KnownValue> kept;
    for (const auto &element : values) {
        // An element of another type, such as a plain string, is dropped with a warning and the
        // others keep their order. makeKnownValue() builds fitting elements in QML.
        if (element.userType() == qMetaTypeId<KnownValue>())
            kept.append(element.value<KnownValue>());
        else
            qmlWarning(this) << idStr().constData() << " Unexpected value in known values list: " << element;
    }
    setKnownValues(kept);
}

void NumberParameter::setUnit(const QString &unit)
{
    const auto watcher = watchPropertyChanges(this, &NumberParameter::unit, &NumberParameter::unitChanged);
    m_unit = unit;
}

void NumberParameter::setupRange(NumberParameter *defaultValue, NumberParameter *negativeRange,
                                 NumberParameter *positiveRange)
{
    // Without this, items of an earlier range would go on triggering bound signals here.
    for (const auto &item : {m_attachedRange.defaultValue, m_attachedRange.negativeRange, m_attachedRange.positiveRange}) {
        if (item)
            disconnect(item, nullptr, this, nullptr);
    }
    m_attachedRange = {defaultValue, negativeRange, positiveRange};

    // The handlers work out the bound afresh instead of using the value signalled, since it
    // depends on two items.
    const auto minimumChanged = [this] { emit minimumValueChanged(minimumValue()); };
    const auto maximumChanged = [this] { emit maximumValueChanged(maximumValue()); };
    // The centre moves both bounds, each distance only its own.
    if (defaultValue) {
        connect(defaultValue, &Parameter::valueChanged, this, minimumChanged);
        connect(defaultValue, &Parameter::valueChanged, this, maximumChanged);
    }
    if (negativeRange)
        connect(negativeRange, &Parameter::valueChanged, this, minimumChanged);
    if (positiveRange)
        connect(positiveRange, &Parameter::valueChanged, this, maximumChanged);
    // Sent even if the numbers are the same, and also when all three items are null and the
    // declared bounds apply again.
    emit minimumValueChanged(minimumValue());
    emit maximumValueChanged(maximumValue());
}

bool NumberParameter::describesRange(int entryId) const
{
    for (const auto &item : {m_attachedRange.defaultValue, m_attachedRange.negativeRange, m_attachedRange.positiveRange}) {
        // Matches by reading id, so another item object for the same entry is recognised too.
        if (item && item->readingId() == entryId)
            return true;
    }
    return false;
}

} // namespace OrvoControl
