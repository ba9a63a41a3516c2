#pragma once

#include "valkornmobile_global.h"

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QLatin1String>
#include <QLocale>
#include <QString>
#include <QStringRef>
#include <QStringView>

#include <optional>

namespace ValkornMobile {

// A negative length means "up to the terminating NUL".
VALKORNMOBILE_EXPORT bool hasPrefix(const char *text, const char *prefix, qsizetype prefixLength = -1);
VALKORNMOBILE_EXPORT const char *skipPrefix(const char *text, const char *prefix, qsizetype prefixLength = -1);
VALKORNMOBILE_EXPORT bool hasSuffix(const char *text, const char *suffix, qsizetype suffixLength = -1);
VALKORNMOBILE_EXPORT bool hasSuffix(const char *text, qsizetype textLength, const char *suffix,
                                    qsizetype suffixLength = -1);

// Without leading and trailing control and white-space characters (bytes taken as Latin-1).
VALKORNMOBILE_EXPORT QByteArray trimmed(const QByteArray &text);
VALKORNMOBILE_EXPORT QLatin1String trimmed(QLatin1String text);
VALKORNMOBILE_EXPORT QString trimmed(const QString &text);
VALKORNMOBILE_EXPORT QStringView trimmed(QStringView text);

// The text before the first line feed without trailing control and space characters;
// the whole text, unchanged, when it holds no line feed.
VALKORNMOBILE_EXPORT QByteArray readLine(const QByteArray &text, char lineFeed = '\n');
VALKORNMOBILE_EXPORT QLatin1String readLine(QLatin1String text, QChar lineFeed = QLatin1Char('\n'));
VALKORNMOBILE_EXPORT QString readLine(const QString &text, QChar lineFeed = QLatin1Char('\n'));
VALKORNMOBILE_EXPORT QStringView readLine(QStringView text, QChar lineFeed = QLatin1Char('\n'));

// Exactly `length` characters: cut, or filled at the end.
VALKORNMOBILE_EXPORT QByteArray padded(const QByteArray &text, int length, char fill);
VALKORNMOBILE_EXPORT QString padded(const QString &text, int length, QChar fill);

VALKORNMOBILE_EXPORT std::optional<int> toInt(const QByteArray &text, int base = 10);
VALKORNMOBILE_EXPORT std::optional<int> toInt(const QStringRef &text, int base = 10);
VALKORNMOBILE_EXPORT std::optional<int> toInt(QStringView text, int base = 10);
VALKORNMOBILE_EXPORT std::optional<int> toInt(const QString &text, int base = 10);

// de_DE gives "de-de" and "de".
VALKORNMOBILE_EXPORT QString fullLanguageId(const QLocale &locale);
VALKORNMOBILE_EXPORT QString shortLanguageId(const QLocale &locale);

// The value of a translatable object (keys are language ids, full or short) for the
// locale, else for the fallback locale (German when the fallback is the C locale).
VALKORNMOBILE_EXPORT QJsonValue lookupTranslation(const QJsonObject &translatable, const QLocale &fallback);
VALKORNMOBILE_EXPORT QJsonValue lookupTranslation(const QLocale &locale, const QJsonObject &translatable,
                                                  const QLocale &fallback);

} // namespace ValkornMobile
