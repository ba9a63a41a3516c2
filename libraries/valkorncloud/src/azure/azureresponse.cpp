/*
 * Reads an XML body into one of two records, chosen by the name of the root element. The
 * constructor opens the root, and readFields copies its child elements into the record through a
 * table that pairs element names with member pointers, so another field takes one member and one
 * row. The result starts as an empty Error, and stays so when the body is empty, has another root
 * or breaks off within a key.
 */
#include "azureresponse_p.h"

#include <QCoreApplication>
#include <QDebug>
#include <QLoggingCategory>
#include <QNetworkReply>
#include <QXmlStreamReader>

namespace ValkornCloud::Azure {

namespace {

Q_LOGGING_CATEGORY(lcAzureResponse, "valkorn.cloud.blobstorage.response")

using ErrorField = QString AzureResponse::Error::*;
using KeyField = QString AzureResponse::UserDelegationKey::*;

// The views point at string literals, which live as long as the program.
const QList<QPair<QStringView, ErrorField>> ErrorFields{
        {u"Code", &AzureResponse::Error::code},
        {u"Message", &AzureResponse::Error::message},
        {u"Detail", &AzureResponse::Error::detail},
        {u"AuthenticationErrorDetail", &AzureResponse::Error::authDetail},
};

const QList<QPair<QStringView, KeyField>> KeyFields{
        {u"SignedOid", &AzureResponse::UserDelegationKey::signedObjectId},
        {u"SignedTid", &AzureResponse::UserDelegationKey::signedTenantId},
        {u"SignedStart", &AzureResponse::UserDelegationKey::signedStart},
        {u"SignedExpiry", &AzureResponse::UserDelegationKey::signedExpiry},
        {u"SignedService", &AzureResponse::UserDelegationKey::signedService},
        {u"SignedVersion", &AzureResponse::UserDelegationKey::signedVersion},
        {u"Value", &AzureResponse::UserDelegationKey::value},
};

// Expects the reader on the start of the record's element and reads to its end or to the first XML
// error. The message is a printf format with one %ls for the element's name.
template<class Record>
void readFields(QXmlStreamReader &reader, Record &record, const QList<QPair<QStringView, QString Record::*>> &fields,
                const char *unexpectedMessage)
{
    while (reader.readNextStartElement()) {
        const auto name = reader.name();
        const auto field = std::find_if(fields.cbegin(), fields.cend(), [name](const auto &entry) { return entry.first == name; });
        if (field == fields.cend()) {
            qCWarning(lcAzureResponse, unexpectedMessage, qUtf16Printable(name.toString()));
            // Without the skip the next round would step into the unknown element and could take a
            // nested Code for the record's own.
            reader.skipCurrentElement();
            continue;
        }
        // Nested markup adds its text instead of raising an error: a<b>c</b> reads as "ac". A
        // repeated element keeps its last value.
        record.*field->second = reader.readElementText(QXmlStreamReader::IncludeChildElements);
    }
}

} // namespace

QString AzureResponse::Error::toString() const
{
    // An empty record therefore reads "<unknown error> - <no message>".
    QString text = (code.isEmpty() ? QStringLiteral("<unknown error>") : code) + QStringLiteral(" - ")
            + (message.isEmpty() ? QStringLiteral("<no message>") : message);
    if (!detail.isEmpty())
        text += QStringLiteral(" (") + detail + QLatin1Char(')');
    if (!authDetail.isEmpty())
        text += QStringLiteral(" (auth: ") + authDetail + QLatin1Char(')');
    return text;
}

AzureResponse::AzureResponse(const QByteArray &body, const QNetworkReply *reply)
{
    QXmlStreamReader reader{body};
    if (reader.readNextStartElement()) {
        if (reader.name() == QLatin1String{"Error"}) {
            auto error = Error{};
            readFields(reader, error, ErrorFields, "Unexpected element in Azure response: %ls");
            // When the message only points to the header, the header's text becomes the detail,
            // but a detail from the body is kept. The reply may be null.
            if (error.detail.isEmpty() && error.message.contains(QLatin1String{"www-authenticate"}) && reply)
                error.detail = QString::fromUtf8(reply->rawHeader("www-authenticate"));
            // Stored even after an XML error, unlike a key: the fields read so far still help to
            // explain the failure.
            m_record = error;
        } else if (reader.name() == QLatin1String{"UserDelegationKey"}) {
            auto key = UserDelegationKey{};
            readFields(reader, key, KeyFields, "Unexpected delegation key value: %ls");
            // A key cut short would only make signatures that the service refuses.
            if (!reader.hasError())
                m_record = key;
        } else {
            // Raised on the reader so that the check at the end logs it like any XML error.
            reader.raiseError(QCoreApplication::translate("ValkornCloud::Azure::BlobStorage",
                                                          "Unexpected delegation key response: %1")
                                      .arg(reader.name()));
        }
    }

    if (reader.hasError())
        qCWarning(lcAzureResponse, "Invalid user delegation key response : %ls", qUtf16Printable(reader.errorString()));
}

QDebug operator<<(QDebug debug, const AzureResponse::Error &error)
{
    const QDebugStateSaver saver{debug};
    debug.noquote() << error.toString();
    return debug;
}

} // namespace ValkornCloud::Azure
