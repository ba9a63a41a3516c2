/*
 * Runs a signature service and Azurite as local processes for tests and asks them what was stored.
 * start() launches the Python program and keeps the two ports it prints; the other methods build
 * their addresses from these or read that process's output, so start() has to succeed first.
 * inspectBlob() and blobNames() ask over HTTP through fetch(), while signatureRequests() parses
 * what the service printed.
 */
#include "cloudpeers.h"

#include "processes.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QTimer>
#include <QUrlQuery>

namespace {

// Azurite is a Node program: at the start of a busy run on a fresh machine (nothing of it
// cached yet, a dozen sanitizer tests starting beside it) it has taken more than 30 s.
constexpr int StartTimeout = 90000;

// Reads the process's output until a line matches; the captured group, or empty.
QString waitForLine(QProcess &process, const QRegularExpression &pattern, QByteArray *seen)
{
    QByteArray output;
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < StartTimeout && process.state() != QProcess::NotRunning) {
        // Lines already buffered are read without waiting. Otherwise the wait lasts only for what
        // is left of StartTimeout, so that output trickling in cannot extend the limit.
        if (!process.canReadLine() && !process.waitForReadyRead(StartTimeout - static_cast<int>(timer.elapsed())))
            break;
        while (process.canReadLine()) {
            const auto line = process.readLine();
            output += line;
            const auto match = pattern.match(QString::fromUtf8(line));
            if (match.hasMatch())
                return match.captured(1);
        }
    }
    // Reached when the process ends or the time runs out. The unfinished last line is added too,
    // so the caller can report all that was printed; a match returns earlier and leaves seen
    // untouched.
    output += process.readAll();
    if (seen)
        *seen = output;
    return {};
}

} // namespace

CloudPeers::~CloudPeers()
{
    // Stops only the process that start() launched; one passed to startSignatureService() stays
    // with its caller.
    stopProcess(m_signatureService);
}

bool CloudPeers::start(const QStringList &containers, const QString &sharedSecret)
{
    if (!QFileInfo::exists(QStringLiteral(VALKORN_AZURITE))) {
        m_error = QStringLiteral("Azurite is not installed at %1; run scripts/setup.sh").arg(QStringLiteral(VALKORN_AZURITE));
        return false;
    }

    QStringList arguments{QStringLiteral(VALKORN_BLOB_PEER), QStringLiteral("--azurite-binary"), QStringLiteral(VALKORN_AZURITE),
                          QStringLiteral("--containers"), containers.join(QLatin1Char(','))};
    if (!sharedSecret.isEmpty())
        arguments << QStringLiteral("--secret") << sharedSecret;
    // Error output goes straight to the test's own, so the pipe carries only standard output,
    // where the READY line is looked for.
    m_signatureService.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_signatureService.start(QStringLiteral("/usr/bin/python3"), arguments);
    QByteArray output;
    const auto ports = waitForLine(m_signatureService, QRegularExpression{QStringLiteral("^READY (\\d+ \\d+)")}, &output);
    if (ports.isEmpty()) {
        m_error = QStringLiteral("The signature service and Azurite did not start: ") + QString::fromUtf8(output);
        return false;
    }
    // The captured text holds both ports: of "40001 40002", section 0 is the signature service's
    // and section 1 Azurite's.
    m_signatureServiceUrl = QUrl{QStringLiteral("http://127.0.0.1:%1/api/createsignature").arg(ports.section(QLatin1Char(' '), 0, 0))};
    m_azuritePort = static_cast<quint16>(ports.section(QLatin1Char(' '), 1, 1).toUInt());
    return true;
}

// Starts a further signature service in front of the Azurite that start() launched, with a secret
// of its own. On failure url is left as it was.
bool CloudPeers::startSignatureService(QProcess &process, const QString &sharedSecret, QUrl *url) const
{
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(VALKORN_BLOB_PEER), QStringLiteral("--azurite"),
                                                        endpointUrl().toString(), QStringLiteral("--secret"), sharedSecret});
    // Only the first port is captured, as Azurite's is already known.
    const auto port = waitForLine(process, QRegularExpression{QStringLiteral("^READY (\\d+) ")}, nullptr);
    if (port.isEmpty())
        return false;
    *url = QUrl{QStringLiteral("http://127.0.0.1:%1/api/createsignature").arg(port)};
    return true;
}

QUrl CloudPeers::endpointUrl() const
{
    return QUrl{QStringLiteral("http://127.0.0.1:%1/%2/").arg(m_azuritePort).arg(QLatin1String{AccountName})};
}

QByteArray CloudPeers::fetch(const QUrl &url, int *status) const
{
    QNetworkAccessManager manager;
    QNetworkRequest request{url};
    // Asks the server on every call, so that a test sees the present state.
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    const auto reply = manager.get(request);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // Ends the wait if the reply does not finish. With no HTTP answer the status attribute is
    // missing and becomes 0.
    QTimer::singleShot(StartTimeout, &loop, &QEventLoop::quit);
    loop.exec();
    *status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const auto body = reply->readAll();
    delete reply;
    return body;
}

QJsonObject CloudPeers::inspectBlob(const QString &container, const QString &blob) const
{
    // The leading slash replaces the whole path, so /api/createsignature becomes /inspect on the
    // same host and port.
    auto url = m_signatureServiceUrl.resolved(QUrl{QStringLiteral("/inspect")});
    QUrlQuery query;
    // Encoded before it is added, so that a & in a name arrives as %26 and does not start another
    // parameter.
    query.addQueryItem(QStringLiteral("container"), QString::fromLatin1(QUrl::toPercentEncoding(container)));
    query.addQueryItem(QStringLiteral("blob"), QString::fromLatin1(QUrl::toPercentEncoding(blob)));
    url.setQuery(query);
    int status = 0;
    const auto body = fetch(url, &status);
    // With any status but 200 the caller gets an empty object.
    return status == 200 ? QJsonDocument::fromJson(body).object() : QJsonObject{};
}

QStringList CloudPeers::blobNames(const QString &container) const
{
    auto url = m_signatureServiceUrl.resolved(QUrl{QStringLiteral("/inspect")});
    url.setQuery(QStringLiteral("container=") + QString::fromLatin1(QUrl::toPercentEncoding(container)));
    int status = 0;
    const auto body = fetch(url, &status);
    QStringList names;
    // The status is not consulted: a body without a "blobs" array gives an empty list, as an empty
    // container does.
    for (const auto &name : QJsonDocument::fromJson(body).object().value(QStringLiteral("blobs")).toArray())
        names.append(name.toString());
    return names;
}

QList<QJsonArray> CloudPeers::signatureRequests()
{
    // The stand-in prints each request before it answers, so the line is in the pipe by now.
    m_signatureService.waitForReadyRead(0);
    // The output is kept from call to call and parsed anew as a whole, so each result holds all
    // requests since the READY line, not just the new ones.
    m_signatureOutput += m_signatureService.readAllStandardOutput();
    QList<QJsonArray> requests;
    for (const auto &line : m_signatureOutput.split('\n')) {
        // A line that is no JSON object parses to an empty one and is passed over.
        const auto object = QJsonDocument::fromJson(line).object();
        if (object.contains(QStringLiteral("query")))
            requests.append(object.value(QStringLiteral("query")).toArray());
    }
    return requests;
}
