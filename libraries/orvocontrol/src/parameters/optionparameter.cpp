/*
 * Keeps an on/off setting as a value with two states beside it, undefined and default. setValue()
 * sorts its input into a two-byte entry, the default marker or a plain value, and stores all three
 * parts together; unscale() uses the default state and the origin of the last change to choose
 * between marker and value.
 */
#include "optionparameter.h"

#include "customentry.h"

#include "modelhelper.h"

#include <QCoreApplication>
#include <QQmlInfo>

namespace OrvoControl {

using ValkornMobile::ModelHelper::watchPropertyChanges;

OptionParameter::OptionParameter(QObject *parent)
    : Parameter{parent}
{}

OptionParameter::~OptionParameter() = default;

void OptionParameter::setValue(const QVariant &value)
{
    if (!value.isValid())
        return;
    const auto isEntry = value.userType() == qMetaTypeId<Protocol::CustomEntry>();
    const auto bytes = isEntry ? value.value<Protocol::CustomEntry>().rawData() : QByteArray{};
    if ((isEntry && bytes.size() != 2) || (!isEntry && !value.canConvert<bool>())) {
        qmlWarning(this) << idStr().constData() << " Unexpected value for option parameter: " << value;
        return;
    }

    // The value watcher is made first so that its notification comes last.
    const auto valueWatcher = watchPropertyChanges(static_cast<Parameter *>(this), &Parameter::value, &Parameter::valueChanged);
    const auto undefinedWatcher = watchPropertyChanges(this, &OptionParameter::isUndefined,
                                                       &OptionParameter::isUndefinedChanged);
    if (isEntry) {
        // Only the word 0001 counts as on; 0000 gives off.
        storeValue(bytes == QByteArray::fromHex("0001"));
        setIsUndefined(bytes == QByteArray::fromHex("fffe"));
        setIsDefaultValue(bytes == QByteArray::fromHex("ffff"));
    } else if (value.toInt() == DefaultMarker) {
        storeValue(defaultValue());
        setIsUndefined(false);
        setIsDefaultValue(true);
    } else {
        storeValue(value);
        setIsUndefined(false);
        setIsDefaultValue(false);
    }
}

QVariant OptionParameter::unscale(const QVariant &value) const
{
    // With a default of on, picking yes from the popup returns the marker; the same yes from
    // elsewhere stays a plain value unless the item already stood at its default.
    if ((isDefaultValue() || lastChange() == SelectedFromPopup) && defaultValue().isValid()
        && value.toBool() == defaultValue().toBool())
        return DefaultMarker;
    return value;
}

QString OptionParameter::displayValue(const QVariant &value) const
{
    return value.toBool() ? QCoreApplication::translate("OrvoControl::OptionParameter", "yes")
                          : QCoreApplication::translate("OrvoControl::OptionParameter", "no");
}

void OptionParameter::setIsUndefined(bool isUndefined)
{
    // Signals nothing itself: setValue() holds the watcher, so the change is announced after all
    // parts are stored.
    m_isUndefined = isUndefined;
}

} // namespace OrvoControl
