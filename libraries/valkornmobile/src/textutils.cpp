/*
 * Text helpers for raw C strings, Qt strings and views, plus the lookup of translated JSON values.
 * The overloads for each text type share the templates in the unnamed namespace: they find
 * positions, and the public functions only cut at them. The language functions build on one
 * another: lookupTranslation() tries a locale and then a fallback, each by its full and then its
 * short id. Nothing is kept between calls.
 */
#include "textutils.h"

#include <cstring>

namespace ValkornMobile {

namespace {

bool isControlOrSpace(QChar c)
{
    return c.category() == QChar::Other_Control || c.isSpace();
}

// In Latin-1 the bytes 0x80 to 0x9F are control characters and 0xA0 is a no-break space, so they
// count here as well.
bool isControlOrSpace(char c)
{
    return isControlOrSpace(QChar::fromLatin1(c));
}

// A length of zero or more is taken as it is, so such a text needs no terminating NUL.
qsizetype lengthOf(const char *text, qsizetype length)
{
    return length < 0 ? static_cast<qsizetype>(std::strlen(text)) : length;
}

// Where the trimmed part begins and ends, for any indexable text.
template<class Text>
auto trimmedBounds(const Text &text)
{
    decltype(text.size()) begin = 0;
    auto end = text.size();
    // For " ab\n" the bounds are 1 and 3. In a text of nothing but spaces this loop runs to the
    // end, the next one stops at once, and the part is empty.
    while (begin < end && isControlOrSpace(text[begin]))
        ++begin;
    while (end > begin && isControlOrSpace(text[end - 1]))
        --end;
    return std::pair{begin, end};
}

template<class Text>
auto lineEnd(const Text &text, decltype(text.size()) lineFeedPosition)
{
    // In "ab \r\ncd" the line feed is at 4; stepping back over the carriage return and the space
    // gives 2, hence "ab".
    auto end = lineFeedPosition;
    while (end > 0 && isControlOrSpace(text[end - 1]))
        --end;
    return end;
}

template<class Result>
std::optional<int> checked(Result value, bool ok)
{
    return ok ? std::optional<int>{value} : std::nullopt;
}

QJsonValue lookupWithoutFallback(const QLocale &locale, const QJsonObject &translatable)
{
    // A JSON null under the full id is a value too and ends the search; only a missing key
    // (undefined) leads on to the short id.
    if (const auto value = translatable.value(fullLanguageId(locale)); !value.isUndefined())
        return value;
    return translatable.value(shortLanguageId(locale));
}

} // namespace

bool hasPrefix(const char *text, const char *prefix, qsizetype prefixLength)
{
    // Two null pointers match each other; a null and a text do not.
    if (!text || !prefix)
        return !text && !prefix;
    // The comparison ends at the NUL of a text shorter than the prefix, so nothing behind it is
    // read. An empty prefix matches every text.
    return std::strncmp(text, prefix, static_cast<size_t>(lengthOf(prefix, prefixLength))) == 0;
}

const char *skipPrefix(const char *text, const char *prefix, qsizetype prefixLength)
{
    // Null means "no match", so two null pointers give null here although hasPrefix() accepts
    // them. A text equal to its prefix gives a pointer to its NUL, not null. The result points
    // into `text` and lives no longer than it.
    if (!text || !prefix || !hasPrefix(text, prefix, prefixLength))
        return nullptr;
    return text + lengthOf(prefix, prefixLength);
}

bool hasSuffix(const char *text, const char *suffix, qsizetype suffixLength)
{
    return hasSuffix(text, -1, suffix, suffixLength);
}

bool hasSuffix(const char *text, qsizetype textLength, const char *suffix, qsizetype suffixLength)
{
    // Two null pointers match unless a positive suffix length asks for bytes that are not there.
    if (!text || !suffix)
        return !text && !suffix && suffixLength <= 0;

    const auto length = lengthOf(text, textLength);
    const auto suffixSize = lengthOf(suffix, suffixLength);
    // Without this check the comparison would begin before the text. For "a.txt" and ".txt" it
    // begins at 5 - 4 = 1.
    if (length < suffixSize)
        return false;
    return std::memcmp(text + length - suffixSize, suffix, static_cast<size_t>(suffixSize)) == 0;
}

QByteArray trimmed(const QByteArray &text)
{
    const auto [begin, end] = trimmedBounds(text);
    // With nothing to cut, the result shares the data of `text` instead of copying it.
    if (begin == 0 && end == text.size())
        return text;
    return text.mid(static_cast<int>(begin), static_cast<int>(end - begin));
}

QLatin1String trimmed(QLatin1String text)
{
    // The result is a view of the caller's characters, which have to outlive it.
    const auto [begin, end] = trimmedBounds(text);
    return text.mid(static_cast<int>(begin), static_cast<int>(end - begin));
}

QString trimmed(const QString &text)
{
    const auto [begin, end] = trimmedBounds(text);
    if (begin == 0 && end == text.size())
        return text;
    return text.mid(static_cast<int>(begin), static_cast<int>(end - begin));
}

QStringView trimmed(QStringView text)
{
    const auto [begin, end] = trimmedBounds(text);
    return text.mid(begin, end - begin);
}

QByteArray readLine(const QByteArray &text, char lineFeed)
{
    const auto position = text.indexOf(lineFeed);
    // Without a line feed even trailing spaces stay: "ab " is returned whole, while "ab \n" gives
    // "ab".
    if (position < 0)
        return text;
    return text.left(static_cast<int>(lineEnd(text, position)));
}

QLatin1String readLine(QLatin1String text, QChar lineFeed)
{
    const auto position = text.indexOf(lineFeed);
    if (position < 0)
        return text;
    return text.left(static_cast<int>(lineEnd(text, position)));
}

QString readLine(const QString &text, QChar lineFeed)
{
    const auto position = text.indexOf(lineFeed);
    if (position < 0)
        return text;
    return text.left(static_cast<int>(lineEnd(text, position)));
}

QStringView readLine(QStringView text, QChar lineFeed)
{
    const auto position = text.indexOf(lineFeed);
    if (position < 0)
        return text;
    return text.left(lineEnd(text, position));
}

QByteArray padded(const QByteArray &text, int length, char fill)
{
    if (text.size() >= length)
        return text.left(length);
    // "ab" padded to 5 gets 5 - 2 = 3 fill characters; the check above keeps this count positive.
    return text + QByteArray(length - text.size(), fill);
}

QString padded(const QString &text, int length, QChar fill)
{
    if (text.size() >= length)
        return text.left(length);
    return text + QString(length - text.size(), fill);
}

std::optional<int> toInt(const QByteArray &text, int base)
{
    bool ok = false;
    // Qt answers 0 for a text that is no number or does not fit an int; `ok` tells this from a
    // real "0".
    const auto value = text.toInt(&ok, base);
    return checked(value, ok);
}

std::optional<int> toInt(const QStringRef &text, int base)
{
    bool ok = false;
    const auto value = text.toInt(&ok, base);
    return checked(value, ok);
}

std::optional<int> toInt(QStringView text, int base)
{
    bool ok = false;
    const auto value = text.toInt(&ok, base);
    return checked(value, ok);
}

std::optional<int> toInt(const QString &text, int base)
{
    bool ok = false;
    const auto value = text.toInt(&ok, base);
    return checked(value, ok);
}

QString fullLanguageId(const QLocale &locale)
{
    return locale.name().replace(QLatin1Char('_'), QLatin1Char('-')).toLower();
}

QString shortLanguageId(const QLocale &locale)
{
    const auto name = locale.name();
    // A name without an underscore, such as "C", gives position -1, for which left() returns the
    // whole name.
    return name.left(name.indexOf(QLatin1Char('_'))).toLower();
}

QJsonValue lookupTranslation(const QJsonObject &translatable, const QLocale &fallback)
{
    return lookupTranslation(QLocale{}, translatable, fallback);
}

QJsonValue lookupTranslation(const QLocale &locale, const QJsonObject &translatable, const QLocale &fallback)
{
    // The C locale names no language that a translation could be stored under, so German takes its
    // place.
    const auto effectiveFallback = fallback.language() == QLocale::C ? QLocale{QLocale::German} : fallback;
    // For de_AT with the fallback en_US the keys are tried in the order "de-at", "de", "en-us",
    // "en". With none of them present the result is undefined.
    if (const auto value = lookupWithoutFallback(locale, translatable); !value.isUndefined())
        return value;
    return lookupWithoutFallback(effectiveFallback, translatable);
}

} // namespace ValkornMobile
