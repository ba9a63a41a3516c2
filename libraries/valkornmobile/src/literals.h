/*
 * Literal suffixes that build Qt values, and a few typographic spaces; the literal's length is
 * passed along, so a NUL inside does not cut it short.
 */
#pragma once

#include <QByteArray>
#include <QChar>
#include <QRegularExpression>
#include <QUrl>
#include <QUuid>

namespace ValkornMobile::Literals {

// The text is read as Latin-1, one character per byte, so a UTF-8 literal beyond ASCII would come
// out garbled.
inline QRegularExpression operator""_re(const char *text, size_t size)
{
    return QRegularExpression{QString::fromLatin1(text, static_cast<int>(size))};
}

// fromHex() skips what is no hex digit: "01 ff"_hex equals "01ff"_hex.
inline QByteArray operator""_hex(const char *text, size_t size)
{
    return QByteArray::fromHex(QByteArray{text, static_cast<int>(size)});
}

inline QUrl operator""_url(const char *text, size_t size)
{
    return QUrl{QString::fromLatin1(text, static_cast<int>(size)), QUrl::TolerantMode};
}

// Accepts the UUID with or without braces.
inline QUuid operator""_uuid(const char *text, size_t size)
{
    return QUuid::fromString(QLatin1String{text, static_cast<int>(size)});
}

inline QByteArray operator""_b(const char *text, size_t size)
{
    return QByteArray{text, static_cast<int>(size)};
}

constexpr QChar PunctuationSpace{0x2008};
constexpr QChar ThinSpace{0x2009};
constexpr QChar HairSpace{0x200A};
constexpr QChar NarrowNoBreakSpace{0x202F};

} // namespace ValkornMobile::Literals
