/*
 * Computes the two kinds of signature used for blob access, without any network traffic or state.
 * Both start from a resource path and a permission text, join their values with line feeds and run
 * HMAC-SHA256 over the UTF-8 bytes. The shared-secret digest proves a request to the signature
 * service, while the user-delegation signature yields a complete query that grants access by
 * itself. The receiver rebuilds the same text, so a changed order, separator or encoding makes the
 * signature fail.
 */
#include "blobsignature.h"

#include <QMessageAuthenticationCode>
#include <QStringList>
#include <QUrl>

namespace ValkornCloud::Azure {

QString permissionText(AccessModes modes)
{
    // The letters come out in table order, however the flags were combined: Write | Read gives
    // "rw". No flags give an empty text.
    static const QList<QPair<AccessMode, QChar>> Letters{
            {Read, u'r'}, {Write, u'w'}, {Create, u'c'}, {Delete, u'd'}, {List, u'l'},
    };

    QString text;
    for (const auto &[mode, letter] : Letters) {
        if (modes.testFlag(mode))
            text += letter;
    }
    return text;
}

QString canonicalResourcePath(const QString &accountName, const QString &containerName, const QString &blobName)
{
    QString path = QStringLiteral("/blob/") + accountName + QLatin1Char('/') + containerName;
    // Without a blob name the path stands for the container and has no trailing slash, as in
    // "/blob/acc/box".
    if (!blobName.isEmpty())
        path += QLatin1Char('/') + blobName;
    return path;
}

QString encodedResourcePath(const QString &accountName, const QString &containerName, const QString &blobName)
{
    // Encoding each name before joining keeps the separators apart from slashes in names: the blob
    // "a/b c" becomes "a%2Fb%20c" as one segment.
    const auto encoded = [](const QString &name) { return QString::fromLatin1(QUrl::toPercentEncoding(name)); };
    return canonicalResourcePath(encoded(accountName), encoded(containerName), encoded(blobName));
}

QByteArray sharedSecretDigest(const QString &timestamp, const QString &resourcePath, AccessModes permissions,
                              const QString &sharedSecret)
{
    const auto text = QStringList{timestamp, resourcePath, permissionText(permissions)}.join(QLatin1Char('\n'));
    // The secret's characters are the key as they stand; the delegation key below is Base64 text
    // and is decoded first.
    return QMessageAuthenticationCode::hash(text.toUtf8(), sharedSecret.toUtf8(), QCryptographicHash::Sha256).toBase64();
}

QString userDelegationSignature(const AzureResponse::UserDelegationKey &key, const QString &resourcePath,
                                SignedResource resource, const QString &correlationId, AccessModes permissions)
{
    const QString signedResource = resource == SignedResource::Blob ? QStringLiteral("b") : QStringLiteral("c");
    // The string to sign is every value in this order; the query carries those with a key
    // and a value.
    const QList<QPair<QString, QString>> fields{
            {QStringLiteral("sp"), permissionText(permissions)},
            {QStringLiteral("st"), key.signedStart},
            {QStringLiteral("se"), key.signedExpiry},
            {{}, resourcePath},
            {QStringLiteral("skoid"), key.signedObjectId},
            {QStringLiteral("sktid"), key.signedTenantId},
            {QStringLiteral("skt"), key.signedStart},
            {QStringLiteral("ske"), key.signedExpiry},
            {QStringLiteral("sks"), key.signedService},
            {QStringLiteral("skv"), key.signedVersion},
            {QStringLiteral("saoid"), {}},
            {QStringLiteral("suoid"), {}},
            {QStringLiteral("scid"), correlationId},
            {QStringLiteral("sip"), {}},
            {QStringLiteral("spr"), QStringLiteral("https")},
            {QStringLiteral("sv"), key.signedVersion},
            {QStringLiteral("sr"), signedResource},
            {{}, {}},
            {QStringLiteral("ses"), {}},
            {QStringLiteral("rscc"), {}},
            {QStringLiteral("rscd"), {}},
            {QStringLiteral("rsce"), {}},
            {QStringLiteral("rscl"), {}},
            {QStringLiteral("rsct"), {}},
    };

    QStringList values;
    QByteArray signature;
    // An empty value still adds its line to the text to sign, so the 24 fields give 23 line feeds
    // whatever is filled in. The values are signed plain and percent-encoded just for the query.
    for (const auto &[name, value] : fields) {
        values.append(value);
        if (!name.isEmpty() && !value.isEmpty())
            signature += name.toUtf8() + '=' + QUrl::toPercentEncoding(value) + '&';
    }

    const auto digest = QMessageAuthenticationCode::hash(values.join(QLatin1Char('\n')).toUtf8(),
                                                         QByteArray::fromBase64(key.value.toLatin1()),
                                                         QCryptographicHash::Sha256);
    // Base64 can contain "+", "/" and "=", which would be misread in a query unless encoded. The
    // signature itself is not among the signed values.
    signature += "sig=" + QUrl::toPercentEncoding(QString::fromLatin1(digest.toBase64()));
    return QString::fromLatin1(signature);
}

} // namespace ValkornCloud::Azure
