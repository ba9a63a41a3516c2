/*
 * Reads and writes one parameter definition directly in its JSON object, so an accessor looks up
 * its key at call time and a setter takes effect at once. Texts go through the language lookup of
 * the base class, with the parameter's id as translation context. Limits, defaults and known
 * values exist as plain keys and as history entries; the overloads with a revision ask
 * historyValue first and fall back to the plain key. adjustedValue builds on those overloads to
 * fit a value to a unit, and validate checks that id, type and role are usable.
 */
#include "staticparameter.h"

#include "metaenum.h"
#include "protocol.h"
#include "staticparametermodel_p.h"

#include <QCoreApplication>

#include <algorithm>
#include <optional>
#include <vector>

namespace OrvoControl {

namespace {

// "int" gives "Int": the spelling of the enumeration keys.
QByteArray titleCased(const QString &text)
{
    // Lowering everything first makes "BITMASK" and "bitmask" both end up as "Bitmask". Only an
    // ASCII first letter is raised; empty text stays empty.
    auto latin1 = text.toLatin1().toLower();
    if (!latin1.isEmpty() && latin1[0] >= 'a' && latin1[0] <= 'z')
        latin1[0] = static_cast<char>(latin1[0] - 'a' + 'A');
    return latin1;
}

// Turns the access text into a role, or into no value when the text is empty or names none. The
// two prefixes are tested before the enumeration lookup, so whatever follows them is ignored.
std::optional<ProfileService::Role> parseAccess(const QString &text)
{
    const auto lowerCase = text.toLower();
    if (lowerCase.isEmpty())
        return {};
    if (lowerCase.startsWith(QLatin1String("experte")))
        return ProfileService::ExpertPlusRole;
    if (lowerCase.startsWith(QLatin1String("valkorn")))
        return ProfileService::ValkornRole;
    // The keys carry the suffix "Role", which the file leaves out. Case must not matter here:
    // titleCased makes "Expertplus" out of "expertplus", while the key has a capital P inside.
    return ValkornMobile::textToValue<ProfileService::Role>(titleCased(text) + "Role", Qt::CaseInsensitive);
}

// Returns the bytes by value; in the warnings below the temporary lives until the end of the
// logging statement, so its constData() stays valid there.
QByteArray identifierText(const StaticParameter &parameter)
{
    return Protocol::idStr(parameter.entryId());
}

} // namespace

QString StaticParameter::lookupString(const QString &key, const QString &langId) const
{
    return StaticModel::lookupString(idStr().toUtf8(), key, langId);
}

QString StaticParameter::translate(const QString &text) const
{
    // With no matching catalogue entry Qt returns the source text itself, so the caller still gets
    // something to show.
    return QCoreApplication::translate(idStr().toUtf8().constData(), text.toUtf8().constData());
}

QString StaticParameter::name() const
{
    // Two steps: the German text is looked up first, then used as the source text for the
    // installed catalogues.
    return translate(lookupString(keyName(), fallbackLangId()));
}

QString StaticParameter::name(const QString &langId) const
{
    // Skips translate: the text comes from the lookup for langId, without a second pass through
    // the application's translators.
    return lookupString(keyName(), langId);
}

void StaticParameter::setName(const QString &text, const QString &langId)
{
    updateString(keyName(), langId, text);
}

QString StaticParameter::fullName() const
{
    return translate(lookupString(keyFullName(), fallbackLangId()));
}

QString StaticParameter::fullName(const QString &langId) const
{
    return lookupString(keyFullName(), langId);
}

void StaticParameter::setFullName(const QString &text, const QString &langId)
{
    updateString(keyFullName(), langId, text);
}

QString StaticParameter::description() const
{
    return translate(lookupString(keyDescription(), fallbackLangId()));
}

QString StaticParameter::description(const QString &langId) const
{
    return lookupString(keyDescription(), langId);
}

void StaticParameter::setDescription(const QString &text, const QString &langId)
{
    updateString(keyDescription(), langId, text);
}

QString StaticParameter::unit() const
{
    // Unlike name(), the unit is not passed on to translate; the German entry is returned as
    // found.
    return lookupString(keyUnit(), fallbackLangId());
}

QString StaticParameter::unit(const QString &langId) const
{
    return lookupString(keyUnit(), langId);
}

void StaticParameter::setUnit(const QString &text, const QString &langId)
{
    updateString(keyUnit(), langId, text);
}

QString StaticParameter::idStr() const
{
    return m_object.value(keyIdStr()).toString();
}

void StaticParameter::setIdStr(const QString &id)
{
    m_object.insert(keyIdStr(), id);
}

QString StaticParameter::idSap() const
{
    return m_object.value(keyIdSap()).toString();
}

void StaticParameter::setIdSap(const QString &idSap)
{
    m_object.insert(keyIdSap(), idSap);
}

StaticParameter::Type StaticParameter::type() const
{
    // Unknown or missing text gives Invalid, which validate rejects and adjustedValue leaves
    // alone.
    return ValkornMobile::textToValue<Type>(titleCased(typeStr()), Qt::CaseInsensitive).value_or(Invalid);
}

QString StaticParameter::typeStr() const
{
    return m_object.value(keyType()).toString();
}

void StaticParameter::setType(Type type)
{
    // valueToKey gives null for a number outside the enumeration; the stored type then stays as it
    // was.
    const auto key = QMetaEnum::fromType<Type>().valueToKey(type);
    if (!key) {
        qCWarning(lcStaticParameterModel, "Ignoring unsupported type: %d", type);
        return;
    }
    m_object.insert(keyType(), QString::fromLatin1(key).toLower());
}

ProfileService::Role StaticParameter::access() const
{
    // Missing text counts as unknown here too and asks for ValkornRole.
    return parseAccess(accessStr()).value_or(ProfileService::ValkornRole);
}

QString StaticParameter::accessStr() const
{
    return m_object.value(keyAccess()).toString();
}

void StaticParameter::setAccess(ProfileService::Role role)
{
    const QByteArray key = QMetaEnum::fromType<ProfileService::Role>().valueToKey(role);
    if (key.isEmpty()) {
        qCWarning(lcStaticParameterModel, "Ignoring unsupported role: %d", role);
        return;
    }
    // Cuts the four letters of "Role" and lowers the rest, the form that parseAccess reads back:
    // ExpertPlusRole is stored as "expertplus".
    m_object.insert(keyAccess(), QString::fromLatin1(key.chopped(4)).toLower());
}

Protocol::EntryId::Value StaticParameter::entryId() const
{
    return static_cast<Protocol::EntryId::Value>(m_object.value(keyEntryId()).toInt());
}

void StaticParameter::setEntryId(Protocol::EntryId::Value entryId)
{
    m_object.insert(keyEntryId(), static_cast<qint64>(entryId));
    // Both keys are written together because offset() reads its own key and does not derive it
    // from the entry id.
    m_object.insert(keyOffset(), Protocol::entryOffset(entryId) - 1);
}

int StaticParameter::offset() const
{
    return m_object.value(keyOffset()).toInt();
}

void StaticParameter::setOffset(int offset)
{
    // Replaces only the low byte of the entry id: offset 4 turns 0x1203 into 0x1205. The mask
    // keeps a large offset from spilling into the upper bytes. setEntryId then writes both keys.
    const auto entryId = (static_cast<quint32>(this->entryId()) & ~0xFFu) | static_cast<quint32>((offset + 1) & 0xFF);
    setEntryId(static_cast<Protocol::EntryId::Value>(entryId));
}

int StaticParameter::priority() const
{
    return m_object.value(keyPriority()).toInt();
}

void StaticParameter::setPriority(int priority)
{
    m_object.insert(keyPriority(), priority);
}

bool StaticParameter::visible() const
{
    // A definition without this key counts as hidden.
    return m_object.value(keyVisible()).toBool();
}

void StaticParameter::setVisible(bool visible)
{
    m_object.insert(keyVisible(), visible);
}

int StaticParameter::minimumRevision() const
{
    return m_object.value(keyMinimumRevision()).toInt();
}

int StaticParameter::minimumValue() const
{
    return m_object.value(keyMinimumValue()).toInt();
}

int StaticParameter::maximumValue() const
{
    return m_object.value(keyMaximumValue()).toInt();
}

QJsonValue StaticParameter::defaultValue() const
{
    return m_object.value(keyDefaultValue());
}

QJsonObject StaticParameter::knownValues() const
{
    return m_object.value(keyKnownValues()).toObject();
}

// Changes the plain key only. Where a history entry covers a revision, the overload with that
// revision keeps answering from the history.
void StaticParameter::setMinimumValue(int value)
{
    m_object.insert(keyMinimumValue(), value);
}

void StaticParameter::setMaximumValue(int value)
{
    m_object.insert(keyMaximumValue(), value);
}

void StaticParameter::setDefaultValue(int value)
{
    m_object.insert(keyDefaultValue(), value);
}

void StaticParameter::setKnownValues(const QJsonValue &values)
{
    m_object.insert(keyKnownValues(), values);
}

int StaticParameter::minimumValue(int revision) const
{
    // Only a number in the history counts; null or another JSON type falls through to the plain
    // key.
    if (const auto value = historyValue(keyMinimumValue(), revision); value.isDouble())
        return value.toInt();
    return minimumValue();
}

int StaticParameter::maximumValue(int revision) const
{
    if (const auto value = historyValue(keyMaximumValue(), revision); value.isDouble())
        return value.toInt();
    return maximumValue();
}

QJsonValue StaticParameter::defaultValue(int revision) const
{
    // A default may have any JSON type, so only null means that the history has no answer.
    if (const auto value = historyValue(keyDefaultValue(), revision); !value.isNull())
        return value;
    return defaultValue();
}

QJsonObject StaticParameter::knownValues(int revision) const
{
    if (const auto value = historyValue(keyKnownValues(), revision); value.isObject())
        return value.toObject();
    return knownValues();
}

// For history keys 909 and 1269, revision 900 gets the entry of 909, 1000 also gets that of 909,
// 1269 gets its own, and 1300 gets null. A key without history gives null as well.
QJsonValue StaticParameter::historyValue(const QString &key, int revision) const
{
    const auto history = m_object.value(keyHistory()).toObject().value(key).toObject();
    if (history.isEmpty())
        return QJsonValue::Null;

    // The keys are revision numbers; as text "909" would sort after "1269".
    std::vector<std::pair<int, QJsonValue>> entries;
    for (auto it = history.begin(); it != history.end(); ++it)
        entries.emplace_back(it.key().toInt(), it.value());
    std::sort(entries.begin(), entries.end(), [](const auto &lhs, const auto &rhs) { return lhs.first < rhs.first; });

    for (std::size_t i = 0; i < entries.size(); ++i) {
        // The list is ascending, so the first larger key ends the search and the entry before it
        // applies. At index 0 there is none before it, and the first entry is used.
        if (revision < entries[i].first)
            return entries[i == 0 ? 0 : i - 1].second;
        if (revision == entries[i].first)
            return entries[i].second;
    }
    return QJsonValue::Null;
}

// An invalid QVariant means "keep the value", so callers must test isValid() before using the
// result; a returned 0 is a real replacement.
QVariant StaticParameter::adjustedValue(const QVariant &value, int revision) const
{
    const auto number = value.toInt();
    switch (type()) {
    case Int:
        // With limits 10 and 50, 5 becomes 10, 60 becomes 50 and 30 needs no change. An absent
        // limit reads as 0.
        if (const auto minimum = minimumValue(revision); number < minimum)
            return minimum;
        if (const auto maximum = maximumValue(revision); number > maximum)
            return maximum;
        return {};

    case Enum:
        // The known values are keyed by the number as decimal text, so the number is converted
        // before the search.
        if (knownValues(revision).contains(QString::number(number)))
            return {};
        return defaultValue(revision).toInt();

    case Bitmask: {
        // A combination is valid when each of its bits is a known one.
        const auto values = knownValues(revision);
        quint32 knownBits = 0;
        for (auto it = values.begin(); it != values.end(); ++it)
            knownBits |= static_cast<quint32>(it.key().toInt());
        // Known keys 1, 2 and 8 give the mask 11: 9 passes, while 4 has an unknown bit and is
        // replaced by the default. 0 passes with any mask because it sets no bit.
        if ((static_cast<quint32>(number) & ~knownBits) == 0)
            return {};
        return defaultValue(revision).toInt();
    }

    case Bool:
    case Invalid:
        break;
    }
    return {};
}

// Stops at the first fault, so a definition logs at most one warning per call.
bool StaticParameter::validate() const
{
    if (idStr().isEmpty()) {
        qCWarning(lcStaticParameterModel, "Empty id for parameter \"%ls\" (%s)", qUtf16Printable(name()),
                  identifierText(*this).constData());
        return false;
    }
    if (type() == Invalid) {
        qCWarning(lcStaticParameterModel, "Unsupported value type \"%ls\" for parameter \"%ls\" (%s)",
                  qUtf16Printable(typeStr()), qUtf16Printable(name()), identifierText(*this).constData());
        return false;
    }
    // Tests whether a role was found, not its number. access() cannot serve here, since its
    // fallback hides a faulty text.
    if (!parseAccess(accessStr())) {
        qCWarning(lcStaticParameterModel, "Unsupported access role \"%ls\" for parameter \"%ls\" (%s)",
                  qUtf16Printable(accessStr()), qUtf16Printable(name()), identifierText(*this).constData());
        return false;
    }
    return true;
}

} // namespace OrvoControl
