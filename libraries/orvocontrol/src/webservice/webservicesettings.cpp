/*
 * Supplies the secrets the web requests depend on and puts a password into a stored request
 * document. The password base and the queue's key come from QSettings and are validated at each
 * call, with an empty optional for an unusable value. anonymousPassword() derives its result from
 * that base and the customer id, while withUserPassword() rewrites XML token by token without
 * touching the settings.
 */
#include "webservicesettings_p.h"

#include "settingsfile.h"

#include <QSettings>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace OrvoControl::WebService {

Q_LOGGING_CATEGORY(lcServiceRequest, "valkorn.servicerequest", QtInfoMsg)

namespace {

const auto AnonymousPasswordBaseKey = QStringLiteral("WebService/AnonymousPasswordBase");
const auto PendingRequestsKeyKey = QStringLiteral("WebService/PendingRequestsKey");
constexpr int AnonymousPasswordBaseSize = 16;
// The program's own base, used while the setting is absent; a site may give its own.
constexpr char DefaultAnonymousPasswordBase[] = "3704400c130707513c09171050414260";

} // namespace

std::optional<QByteArray> anonymousPasswordBase()
{
    const auto text = QSettings{}.value(AnonymousPasswordBaseKey, QLatin1String{DefaultAnonymousPasswordBase}).toString().toLatin1();
    const auto bytes = QByteArray::fromHex(text);
    // fromHex() silently skips characters that are not hexadecimal, so the bytes are turned back
    // into text and compared. Two stray letters among the 32 characters would leave 15 bytes,
    // whose text no longer matches.
    if (text.size() != 2 * AnonymousPasswordBaseSize || bytes.toHex() != text.toLower()) {
        qCWarning(lcServiceRequest, "The setting %ls does not hold %d hexadecimal bytes",
                  qUtf16Printable(AnonymousPasswordBaseKey), AnonymousPasswordBaseSize);
        return {};
    }
    return bytes;
}

// The fault pointer may be null and is written on failure only; a caller must not read it after
// success.
std::optional<QUuid> pendingRequestsKey(ValkornMobile::FileFault *fault)
{
    using ValkornMobile::FileFault;
    const auto failed = [fault](FileFault cause) {
        if (fault)
            *fault = cause;
        return std::optional<QUuid>{};
    };
    QSettings settings;
    // A first start makes a key of its own for this installation, so that failed reports
    // are queued from the start instead of being lost for want of a provisioned key. A key
    // the settings cannot keep would leave the queue unreadable at the next start.
    if (!settings.contains(PendingRequestsKeyKey)) {
        if (!ValkornMobile::settingsUsable()) {
            qCWarning(lcServiceRequest, "No key in the setting %ls, and none can be saved",
                      qUtf16Printable(PendingRequestsKeyKey));
            return failed(ValkornMobile::settingsUnsavedCause());
        }
        const auto created = QUuid::createUuid();
        settings.setValue(PendingRequestsKeyKey, created.toString());
        // Written out now, because status() can report a failed write only after the attempt.
        settings.sync();
        if (settings.status() == QSettings::NoError)
            return created;
        qCWarning(lcServiceRequest, "Could not store a new key in the setting %ls",
                  qUtf16Printable(PendingRequestsKeyKey));
        // QSettings would still hold the unsaved value in memory, and a later call would take it
        // for a stored key.
        settings.remove(PendingRequestsKeyKey);
        return failed(ValkornMobile::LocalFile::whyNotWritable(ValkornMobile::settingsFileName()));
    }
    const auto key = QUuid::fromString(settings.value(PendingRequestsKeyKey).toString());
    // An unreadable value is reported and left in place; a new key is made only where the setting
    // is absent.
    if (key.isNull()) {
        qCWarning(lcServiceRequest, "The setting %ls does not hold a UUID", qUtf16Printable(PendingRequestsKeyKey));
        return failed(FileFault::Damaged);
    }
    return key;
}

// Each base byte is XORed with its index and with a byte of the id, which repeats when shorter
// than the base: for a six-character id, index 7 uses the id's byte 1. An empty id leaves that
// step out. Without a usable base the result is a null string.
QString anonymousPassword(const QString &customerId)
{
    const auto base = anonymousPasswordBase();
    if (!base)
        return {};

    const auto id = customerId.toLatin1();
    QByteArray password;
    for (int i = 0; i < base->size(); ++i) {
        auto byte = static_cast<char>(base->at(i) ^ i);
        if (!id.isEmpty())
            byte = static_cast<char>(byte ^ id.at(i % id.size()));
        // A zero byte ends the password, so it can be shorter than the base.
        if (byte == 0)
            break;
        password.append(byte);
    }
    return QString::fromLatin1(password);
}

// Matches by depth and name: the second level must be "user" and the third "password", whatever
// the root is called. A document without that element gets none added. The customerId pointer may
// be null; otherwise the id found is appended to the string, which is not cleared first.
QByteArray withUserPassword(const QByteArray &document, const QString &password, QString *customerId)
{
    QXmlStreamReader reader{document};
    QByteArray output;
    QXmlStreamWriter writer{&output};
    QStringList path;
    bool replacing = false;

    while (!reader.atEnd()) {
        reader.readNext();
        switch (reader.tokenType()) {
        case QXmlStreamReader::StartDocument:
            // writeCurrentToken() would drop the standalone flag.
            writer.writeStartDocument(reader.documentVersion().toString(), reader.isStandaloneDocument());
            break;
        case QXmlStreamReader::StartElement:
            path.append(reader.name().toString());
            writer.writeCurrentToken(reader);
            if (path.size() == 3 && path.at(1) == QLatin1String("user") && path.at(2) == QLatin1String("password")) {
                // Written right after the start tag; the old text is then skipped until the next
                // end tag. An element that was empty gets the password too.
                writer.writeCharacters(password);
                replacing = true;
            }
            break;
        case QXmlStreamReader::EndElement:
            path.removeLast();
            replacing = false;
            writer.writeCurrentToken(reader);
            break;
        case QXmlStreamReader::Characters:
            if (customerId && path.size() == 3 && path.at(1) == QLatin1String("user")
                && path.at(2) == QLatin1String("customerId")) {
                *customerId += reader.text();
            }
            if (!replacing)
                writer.writeCurrentToken(reader);
            break;
        default:
            writer.writeCurrentToken(reader);
            break;
        }
    }
    // Malformed input gives a null array instead of the part written so far; the customer id may
    // already have been filled in by then.
    if (reader.hasError())
        return {};
    return output;
}

} // namespace OrvoControl::WebService
