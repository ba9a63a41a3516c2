#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

// The blob service of a storage emulator (Azurite, started on 127.0.0.1 with a free port
// and its data in memory) and the signature-service stand-in in front of it, which runs
// the emulator. Both are stopped when the object goes, and by themselves when the test
// process dies.
class CloudPeers
{
public:
    static constexpr auto AccountName = "devstoreaccount1";

    CloudPeers() = default;
    ~CloudPeers();

    // The containers are created before this returns. A shared secret makes the stand-in
    // insist on the digest that proves it.
    bool start(const QStringList &containers, const QString &sharedSecret = {});
    // Another stand-in for the same emulator; an empty result when it cannot start.
    bool startSignatureService(QProcess &process, const QString &sharedSecret, QUrl *url) const;
    QString errorString() const { return m_error; }

    // The account's endpoint, path style, ending with "/".
    QUrl endpointUrl() const;
    QUrl signatureServiceUrl() const { return m_signatureServiceUrl; }

    // Independent looks at the emulator's content, made by the stand-in.
    QJsonObject inspectBlob(const QString &container, const QString &blob) const;
    QStringList blobNames(const QString &container) const;

    // Every signature-service request so far: its query items as [key, value] pairs.
    QList<QJsonArray> signatureRequests();

private:
    QByteArray fetch(const QUrl &url, int *status) const;

    QProcess m_signatureService;
    quint16 m_azuritePort = 0;
    QUrl m_signatureServiceUrl;
    QString m_error;
    QByteArray m_signatureOutput;
};
