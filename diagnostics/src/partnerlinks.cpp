#include "partnerlinks.h"

#include <QDesktopServices>
#include <QLoggingCategory>
#include <QRegularExpression>

namespace Diagnostics {

namespace {

Q_LOGGING_CATEGORY(lcPartnerLinks, "valkorn.models.partners.links")

QUrl refused(const QString &text, const char *action)
{
    qCWarning(lcPartnerLinks) << "Refusing to open" << text << "as" << action;
    return {};
}

// A contact text is a bare number or address that becomes the path of the action's scheme,
// where a query or fragment cannot ride along; a text that already names a scheme keeps it
// and must name the action's own.
QUrl contactLink(const QString &text, const QString &scheme, const char *action)
{
    static const QRegularExpression hasScheme{QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*:")};
    const auto trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return {};
    if (hasScheme.match(trimmed).hasMatch()) {
        const QUrl url{trimmed};
        return url.isValid() && url.scheme() == scheme && !url.path().isEmpty() ? url : refused(trimmed, action);
    }
    QUrl url;
    url.setScheme(scheme);
    url.setPath(trimmed);
    return url.isValid() ? url : refused(trimmed, action);
}

// The links the actions open; empty where they are refused.
QUrl websiteLink(const QUrl &url)
{
    if (url.isEmpty())
        return {};
    const auto scheme = url.scheme();
    if (!url.isValid() || url.host().isEmpty() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return refused(url.toString(), "web site");
    return url;
}

QUrl phoneLink(const QString &number)
{
    // Blanks only group the digits for the eye; a tel link holds none (RFC 3966).
    auto digits = number;
    digits.remove(QRegularExpression{QStringLiteral("\\s")});
    return contactLink(digits, QStringLiteral("tel"), "call");
}

QUrl emailLink(const QString &address)
{
    return contactLink(address, QStringLiteral("mailto"), "e-mail");
}

bool open(const QUrl &url)
{
    return !url.isEmpty() && QDesktopServices::openUrl(url);
}

} // namespace

bool PartnerLinks::openWebsite(const QUrl &url)
{
    return open(websiteLink(url));
}

bool PartnerLinks::call(const QString &number)
{
    return open(phoneLink(number));
}

bool PartnerLinks::sendEmail(const QString &address)
{
    return open(emailLink(address));
}

} // namespace Diagnostics
