#include "logredaction.h"

#include <QRegularExpression>

namespace ValkornMobile {

namespace {

const QString s_redacted = QStringLiteral("<redacted>");

// Names of values that must never be written down.
// "key", "hexkey" and "textkey" (and their "rekey" forms) are the database key parameters
// that a database file name may carry.
#define VALKORN_SECRET_NAMES                                                                            \
    "(?:sig|signature|password|passwd|pwd|passphrase|secret|client_secret|\\w*token|(?:hex|text)?(?:re)?key)"

struct Redaction
{
    QRegularExpression pattern;
    QString replacement;
};

const std::vector<Redaction> &redactions()
{
    static const auto options = QRegularExpression::CaseInsensitiveOption;
    static const std::vector<Redaction> table = {
        // An already redacted value stays as it is: redacting twice changes nothing.
        {QRegularExpression{QStringLiteral("(?<![\\w-])(" VALKORN_SECRET_NAMES ")=(?!<redacted>)[^&\\s\"'<>;,]*"), options},
         QStringLiteral("\\1=") + s_redacted},
        {QRegularExpression{QStringLiteral("(\"" VALKORN_SECRET_NAMES "\"\\s*:\\s*)\"(?:[^\"\\\\]|\\\\.)*\""), options},
         QStringLiteral("\\1\"") + s_redacted + QLatin1Char('"')},
        {QRegularExpression{QStringLiteral("(<(" VALKORN_SECRET_NAMES ")(?:\\s[^>]*)?>)[^<]*(</\\2>)"), options},
         QStringLiteral("\\1") + s_redacted + QStringLiteral("\\3")},
        {QRegularExpression{QStringLiteral("(\\b[a-z][a-z0-9+.-]*://[^/\\s:@]*:)[^@\\s/]*@"), options},
         QStringLiteral("\\1") + s_redacted + QLatin1Char('@')},
        {QRegularExpression{QStringLiteral("\\b(Bearer|Basic)\\s+[A-Za-z0-9._~+/=-]+"), options},
         QStringLiteral("\\1 ") + s_redacted},
    };
    return table;
}

#undef VALKORN_SECRET_NAMES

// Most messages hold none of these; they skip the expressions.
bool maybeHoldsSecret(const QString &text)
{
    static const QLatin1String hints[] = {QLatin1String("sig"), QLatin1String("pass"), QLatin1String("pwd"),
                                          QLatin1String("secret"), QLatin1String("token"), QLatin1String("bearer"),
                                          QLatin1String("basic"), QLatin1String("key"), QLatin1String("://")};
    return std::any_of(std::begin(hints), std::end(hints),
                       [&text](QLatin1String hint) { return text.contains(hint, Qt::CaseInsensitive); });
}

} // namespace

QString redactSecrets(const QString &text)
{
    if (!maybeHoldsSecret(text))
        return text;

    auto redacted = text;
    for (const auto &redaction : redactions())
        redacted.replace(redaction.pattern, redaction.replacement);
    return redacted;
}

} // namespace ValkornMobile
