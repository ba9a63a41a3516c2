/*
 * Keeps a text value free of padding at both ends. setValue() turns the incoming variant into a
 * string, trims it with cleaned() and passes it to storeValue(); paddedText() goes the other way
 * and brings a text to the configured length without touching the stored value.
 */
#include "textparameter.h"

#include "customentry.h"
#include "entryid.h"
#include "profileservice.h"
#include "vehicleparameterservice.h"

#include "modelhelper.h"
#include "textutils.h"

#include <QQmlInfo>

namespace OrvoControl {

namespace {

using ValkornMobile::ModelHelper::watchPropertyChanges;

constexpr int RecentEquipmentIds = 8;

bool isPadding(QChar character)
{
    // isSpace() is false for a NUL character, which the control category catches.
    return character.isSpace() || character.category() == QChar::Other_Control;
}

} // namespace

TextParameter::TextParameter(QObject *parent)
    : Parameter{parent}
{}

TextParameter::~TextParameter() = default;

QString TextParameter::cleaned(const QString &text)
{
    // Only the ends are trimmed: " AB 12" followed by NULs gives "AB 12", and a text of nothing
    // but padding gives an empty one. Comparing the bounds first keeps at() inside the text.
    auto first = 0;
    auto last = text.size();
    while (first < last && isPadding(text.at(first)))
        ++first;
    while (last > first && isPadding(text.at(last - 1)))
        --last;
    return text.mid(first, last - first);
}

void TextParameter::setValue(const QVariant &value)
{
    // An invalid variant leaves the stored text as it is, without a warning.
    if (!value.isValid())
        return;
    QString text;
    if (value.userType() == qMetaTypeId<Protocol::CustomEntry>()) {
        text = value.value<Protocol::CustomEntry>().toString();
    } else if (value.canConvert<QString>()) {
        text = value.toString();
    } else {
        qmlWarning(this) << idStr().constData() << " Unexpected value for string parameter: " << value;
        return;
    }
    // Has to stand before storeValue(), while value() still gives the old text.
    const auto watcher = watchPropertyChanges(static_cast<Parameter *>(this), &Parameter::value, &Parameter::valueChanged);
    storeValue(cleaned(text));
}

QVector<KnownValue> TextParameter::knownValues() const
{
    if (readingId() != Protocol::EntryId::ConfigGetEquipmentId)
        return {};
    const auto required = ProfileService::Roles{requiredRoles()};
    if (!ProfileService::get()->hasRoles(required))
        return {};
    QVector<KnownValue> values;
    for (const auto &id : VehicleParameterService::get()->recentlyUsedEquipmentIds({}, RecentEquipmentIds))
        values.append({id, id});
    return values;
}

void TextParameter::setMaximumLength(int maximumLength)
{
    const auto watcher = watchPropertyChanges(this, &TextParameter::maximumLength, &TextParameter::maximumLengthChanged);
    m_maximumLength = maximumLength;
}

void TextParameter::setFillCharacter(QChar fillCharacter)
{
    const auto watcher = watchPropertyChanges(this, &TextParameter::fillCharacter, &TextParameter::fillCharacterChanged);
    m_fillCharacter = fillCharacter;
}

QString TextParameter::paddedText(const QString &text) const
{
    return ValkornMobile::padded(text, m_maximumLength, m_fillCharacter);
}

} // namespace OrvoControl
