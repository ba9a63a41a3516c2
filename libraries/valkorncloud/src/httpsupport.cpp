/*
 * Turns finished network replies into log lines and, if the developer service asks for it, into
 * files, and converts HTTP dates, method names and path segments. traceNetworkReply() ties most
 * helpers together: it formats the subject, has storeCloudResponse() write the exchange, then logs
 * the result with its details. Reply addresses, error texts, header dumps and bodies pass through
 * redactSecrets() on the way, and credential headers are replaced whole. ToldWarnings carries the
 * state from one call to the next and decides whether a failure is logged as a warning or as debug
 * output.
 */
#include "httpsupport.h"

#include "developerservice.h"
#include "fileutils.h"
#include "logredaction.h"
#include "platformservice.h"
#include "replysizelimit.h"
#include "softassert.h"
#include "toldwarnings.h"

#include <QFile>
#include <QLocale>
#include <QNetworkReply>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTextStream>

#include <cstdarg>

namespace ValkornCloud {

namespace {

Q_LOGGING_CATEGORY(lcHttpSupport, "valkorn.cloud.httpsupport")

constexpr auto HttpDateFormat = "ddd, dd MMM yyyy hh:mm:ss 'GMT'";
const auto Redacted = QByteArrayLiteral("<redacted>");

// Headers whose whole value is a credential, whatever its scheme.
bool isCredentialHeader(const QByteArray &name)
{
    // Kept in lower case, because header names are case-insensitive and the name is lowered before
    // the lookup: "Set-Cookie" is found as "set-cookie".
    static const QList<QByteArray> headers{"authorization", "proxy-authorization", "cookie", "set-cookie"};
    return headers.contains(name.toLower());
}

QByteArray headerValueForTrace(const QByteArray &name, const QByteArray &value)
{
    return isCredentialHeader(name) ? Redacted : value;
}

QString hexDigest(const QByteArray &digest)
{
    // Colons separate the bytes: 0x0a 0xff becomes "0a:ff".
    return QString::fromLatin1(digest.toHex(':'));
}

QString certificateDetails(const QSslConfiguration &configuration)
{
    const auto certificate = configuration.peerCertificate();
    // The usual case for a reply without TLS, so the trace states it instead of printing empty
    // fields.
    if (certificate.isNull())
        return QStringLiteral(", certificate(MISSING)");

    // The names come from the server's certificate. Passing them in one arg() call keeps a "%2"
    // inside a subject from being taken for a placeholder.
    return QStringLiteral(", certificate(subject=\"%1\", fingerprint=%2, issuer=\"%3\")")
            .arg(certificate.subjectDisplayName(), hexDigest(certificate.digest(QCryptographicHash::Md5)),
                 certificate.issuerDisplayName());
}

QString resultText(const QNetworkReply *reply)
{
    const auto error = reply->error();
    if (error == QNetworkReply::NoError)
        return QStringLiteral("Succeeded");
    // Qt's error texts name the whole address, signature included.
    const auto errorText = ValkornMobile::redactSecrets(reply->errorString());
    // Qt numbers its errors by layer: those below the proxy errors, such as a refused connection
    // or an unknown host, come from the network itself and get the prefix. Proxy, content and
    // server errors, such as a missing page, are returned as their text alone.
    if (error < QNetworkReply::ProxyConnectionRefusedError)
        return QStringLiteral("Network error (%1)").arg(errorText);
    return errorText;
}

QString traceDetails(QNetworkReply *reply)
{
    QString details;

    const auto startTime = reply->request().attribute(RequestStartTimeAttribute);
    // Present only if the client stored its start time in the request; otherwise the duration is
    // left out.
    if (startTime.canConvert<QDateTime>()) {
        const auto milliseconds = startTime.toDateTime().msecsTo(QDateTime::currentDateTime());
        // Seconds with up to six significant digits: 1234 ms gives "1.234", 1234567 ms gives
        // "1234.57".
        details += QStringLiteral("duration=%1s, ").arg(QString::number(milliseconds / 1000.0, 'g', 6));
    }

    // All five values must go into one arg() call. An encoded address may contain "%3A" or "%20",
    // and a chain of single calls would take the digits after the percent sign for placeholders.
    // The status is 0 when no HTTP answer arrived.
    details += QStringLiteral("request(method=\"%1\", url=<%2>), reply(status=%3, content-type=\"%4\", server=\"%5\")")
                       .arg(QString::fromLatin1(httpOpName(reply->operation())), ValkornMobile::redactSecrets(reply->url().toString()),
                            QString::number(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt()),
                            QString::fromUtf8(reply->rawHeader("Content-Type")),
                            QString::fromUtf8(reply->rawHeader("Server")));

    details += certificateDetails(reply->sslConfiguration());
    return details;
}

void writeHeaders(QTextStream &stream, const QList<QPair<QByteArray, QByteArray>> &headers)
{
    // Credential headers are dropped by name first; the remaining values are still searched for
    // secrets, since a signature can also stand in an address, such as that of a redirect.
    for (const auto &[name, value] : headers)
        stream << QString::fromUtf8(name) << ": " << ValkornMobile::redactSecrets(QString::fromUtf8(headerValueForTrace(name, value)))
               << '\n';
    // The empty line ends the header block, as in HTTP itself.
    stream << '\n';
}

QList<QPair<QByteArray, QByteArray>> requestHeaders(const QNetworkRequest &request)
{
    QList<QPair<QByteArray, QByteArray>> headers;
    // Lists the headers set on the request object; those that Qt adds while sending do not appear
    // here.
    for (const auto &name : request.rawHeaderList())
        headers.append({name, request.rawHeader(name)});
    return headers;
}

void writeTlsInformation(QTextStream &stream, QNetworkReply *reply)
{
    const auto configuration = reply->sslConfiguration();
    if (configuration.isNull()) {
        stream << "SSL INFORMATION IS MISSING\n";
        return;
    }

    const auto chain = configuration.peerCertificateChain();
    if (chain.isEmpty()) {
        stream << "PEER CERTIFICATE CHAIN IS EMPTY\n";
    } else {
        stream << "Certificate chain:\n";
        for (const auto &certificate : chain) {
            stream << "- " << hexDigest(certificate.digest(QCryptographicHash::Md5)) << '\n';
            stream << "  - Subject: " << certificate.subjectDisplayName() << '\n';
            // Only DNS names are listed, and just one of them per certificate, even if it is
            // issued for several.
            stream << "  - SubjectAlt: " << certificate.subjectAlternativeNames().value(QSsl::DnsEntry) << '\n';
            stream << "  - Issuer:" << certificate.issuerDisplayName() << '\n';
        }
    }

    const auto host = reply->url().host();
    // Checks the chain once more, for the written text only; the outcome has no influence on the
    // reply.
    const auto errors = QSslCertificate::verify(chain, host);
    if (errors.isEmpty()) {
        stream << "- the certificate chain is valid for " << host << '\n';
        return;
    }
    stream << "- THE CERTIFICATE CHAIN IS NOT VALID for " << host << ":\n";
    for (const auto &error : errors)
        stream << "  - " << error.errorString() << '\n';
}

void writeExchange(QTextStream &stream, QNetworkReply *reply, const QByteArray &data)
{
    // storeCloudResponse() may be called without a reply; the file then holds the body alone.
    if (reply) {
        stream << QString::fromLatin1(httpOpName(reply->operation())) << ' '
               << ValkornMobile::redactSecrets(reply->url().toDisplayString()) << '\n';
        writeHeaders(stream, requestHeaders(reply->request()));
        writeTlsInformation(stream, reply);
        stream << '\n';
        stream << reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() << ' '
               << QString::fromUtf8(reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toByteArray()) << '\n';
        writeHeaders(stream, reply->rawHeaderPairs());
    }
    // The body is treated as UTF-8 text so that it can be searched for secrets; binary data is not
    // kept byte for byte.
    stream << ValkornMobile::redactSecrets(QString::fromUtf8(data));
}

} // namespace

// Formats the subject in printf style, stores the exchange if wanted, and logs one line. The order
// matters little to the reply, which is only inspected: the body comes from the caller in `data`
// and is not read from the reply here.
void Detail::traceNetworkReply(const char *file, int line, const char *function, QMessageLogger::CategoryFunction category,
                               QNetworkReply *reply, const QByteArray &data, const char *subject, ...)
{
    if (SOFT_ASSERT(category, reply != nullptr))
        return;

    va_list arguments;
    va_start(arguments, subject);
    const auto subjectText = QString::vasprintf(subject, arguments);
    va_end(arguments);

    // Independent of the log: successes and repeated failures are stored as well.
    if (ValkornMobile::DeveloperService::get()->storeCloudResponses())
        storeCloudResponse(subjectText, reply, data);

    const auto result = resultText(reply);
    const auto details = traceDetails(reply);
    // Carries the caller's file, line and function, so the message appears to come from the place
    // that used the macro.
    const QMessageLogger logger{file, line, function, category().categoryName()};
    // The details differ at every reply (its duration): the same result for the same subject
    // is no news.
    const QString told = QLatin1String(category().categoryName()) + QLatin1Char(' ') + subjectText;
    if (reply->error() == QNetworkReply::NoError) {
        // A success clears the memory, so the next failure is a warning again even if its text is
        // the same as before. For failure A, A, success, A the levels are warning, debug, debug,
        // warning.
        ValkornMobile::ToldWarnings::forget(told);
        logger.debug("%ls: %ls (%ls)", qUtf16Printable(subjectText), qUtf16Printable(result), qUtf16Printable(details));
    } else if (!ValkornMobile::ToldWarnings::isNews(told, result)) {
        logger.debug("%ls: %ls (%ls)", qUtf16Printable(subjectText), qUtf16Printable(result), qUtf16Printable(details));
    } else {
        logger.warning("%ls: %ls (%ls)", qUtf16Printable(subjectText), qUtf16Printable(result),
                       qUtf16Printable(details));
    }
}

bool storeCloudResponse(const QString &subject, QNetworkReply *reply, const QByteArray &data)
{
    const QDir folder{ValkornMobile::PlatformService::appDataLocation().filePath(QStringLiteral("cloud"))};
    // Time first, to the millisecond, so that sorting by name sorts by time, as in
    // "20240315T142501123-" followed by the subject. The subject is free text and has to be made
    // fit for a file name.
    const auto fileName = QStringLiteral("%1-%2.txt")
                                  .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddTHHmmsszzz")),
                                       ValkornMobile::fileSafeString(subject));

    if (!folder.exists()) {
        // mkpath(".") creates the folder itself together with missing parents.
        if (!folder.mkpath(QStringLiteral("."))) {
            qCWarning(lcHttpSupport, "Could not create workdir %ls for %ls", qUtf16Printable(folder.path()),
                      qUtf16Printable(fileName));
            return false;
        }
        // Done only for a folder created here; an existing one keeps its permissions.
        QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    QFile file{folder.filePath(fileName)};
    if (!file.open(QFile::WriteOnly | QFile::Truncate)) {
        qCWarning(lcHttpSupport, "Could not open %ls for writing: %ls", qUtf16Printable(file.fileName()),
                  qUtf16Printable(file.errorString()));
        return false;
    }
    // Before the first byte: the exchange may hold personal data.
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);

    QTextStream stream{&file};
    writeExchange(stream, reply, data);
    return true;
}

QByteArray httpOpName(QNetworkAccessManager::Operation operation)
{
    switch (operation) {
    case QNetworkAccessManager::HeadOperation:
        return "HEAD";
    case QNetworkAccessManager::GetOperation:
        return "GET";
    case QNetworkAccessManager::PutOperation:
        return "PUT";
    case QNetworkAccessManager::PostOperation:
        return "POST";
    case QNetworkAccessManager::DeleteOperation:
        return "DELETE";
    case QNetworkAccessManager::CustomOperation:
        return "Custom";
    case QNetworkAccessManager::UnknownOperation:
        break;
    }
    // Reached by UnknownOperation and by values outside the enumeration; the number tells them
    // apart in the log.
    return "Unknown (" + QByteArray::number(static_cast<int>(operation)) + ")";
}

QByteArray toHttpDate(const QDateTime &dateTime)
{
    // The C locale gives English day and month names whatever the user's language is. "GMT" is a
    // fixed text in the format, so the conversion to UTC has to come first: 15:25:01 at UTC+1 is
    // written as "14:25:01 GMT".
    return QLocale::c().toString(dateTime.toUTC(), QLatin1String{HttpDateFormat}).toLatin1();
}

QDateTime fromHttpDate(const QString &text)
{
    auto dateTime = QLocale::c().toDateTime(text, QLatin1String{HttpDateFormat});
    // The format matches "GMT" as plain text, so the parser does not learn the zone from it. This
    // sets the zone and keeps the clock reading, where toUTC() would shift it by the local offset.
    dateTime.setTimeSpec(Qt::UTC);
    return dateTime;
}

QDateTime fromHttpDate(const QByteArray &text)
{
    return fromHttpDate(QString::fromLatin1(text));
}

QDateTime fromHttpDate(QNetworkReply *reply, const QByteArray &headerName)
{
    if (SOFT_ASSERT(lcHttpSupport, reply != nullptr))
        return {};
    // A missing header and an unreadable date both give an invalid QDateTime, so callers need only
    // one check.
    if (!reply->hasRawHeader(headerName))
        return {};
    return fromHttpDate(reply->rawHeader(headerName));
}

void limitReplySize(QNetworkReply *reply)
{
    ValkornMobile::limitReplySize(reply, MaximumReplySize);
}

QByteArray readAllOnFailure(QNetworkReply *reply)
{
    if (SOFT_ASSERT(lcHttpSupport, reply != nullptr))
        return {};
    if (reply->error() == QNetworkReply::NoError)
        return {};
    // Consumes the body: a second call finds only what has arrived since.
    return reply->readAll();
}

QByteArray encoded(const QString &component, char separator)
{
    // The separator is added after encoding and so stays literal, while one inside the component
    // is escaped: "a b/c" with '/' gives "a%20b%2Fc/".
    return QUrl::toPercentEncoding(component) + separator;
}

QUrl encodedUrl(const QString &component)
{
    // The text is already encoded, hence fromEncoded(). The trailing slash makes the result a
    // folder: resolving a relative address against it appends to the segment instead of replacing
    // it.
    return QUrl::fromEncoded(encoded(component, '/'), QUrl::TolerantMode);
}

} // namespace ValkornCloud
