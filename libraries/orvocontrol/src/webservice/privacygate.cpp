/*
 * Puts a web request on the network at once or parks it behind a substitute reply, depending on
 * its privacy level and the profile's acceptance. sendWhenPermitted() asks privacyPermits(); a
 * refusal yields a HeldReply that listens for the acceptance signal. From there control runs
 * through release(), which sends the real request, takeOver(), which copies the finished reply,
 * and finish(), which announces the end. The caller deals with one QNetworkReply throughout and
 * gets a delayed body in one piece, once the real reply has finished.
 */
#include "privacygate_p.h"

#include "globalaccessors.h"
#include "httpsupport.h"
#include "profileservice.h"
#include "webservicesettings_p.h"

#include <QDateTime>
#include <QNetworkReply>
#include <QPointer>

#include <cstring>

namespace OrvoControl::WebService {

namespace {

// Anything but a POST goes out as a GET, and the body is then ignored.
QNetworkReply *send(QNetworkAccessManager *manager, const QNetworkRequest &request,
                    QNetworkAccessManager::Operation operation, const QByteArray &body)
{
    return operation == QNetworkAccessManager::PostOperation ? manager->post(request, body) : manager->get(request);
}

// Stands in for a request that waits for the acceptance of the privacy statement: sends it
// then and passes on what its reply brings. Owned like the manager's own replies (the
// manager is its parent, its user deletes it); the real reply goes with it.
class HeldReply : public QNetworkReply
{
public:
    // The base class is filled in by hand, since no manager created this reply: release() reads
    // request() and operation() back from it, and reading needs an open device. The privacy level
    // is not kept, because privacyPermits() treats all levels above PrivacyHarmless alike.
    HeldReply(const QNetworkRequest &request, QNetworkAccessManager::Operation operation, const QByteArray &body,
              QObject *parent)
        : QNetworkReply{parent}
        , m_body{body}
    {
        setRequest(request);
        setUrl(request.url());
        setOperation(operation);
        open(QIODevice::ReadOnly);
        if (const auto profile = ProfileService::get()) {
            m_waiting = connect(profile, &ProfileService::privacyStatementAcceptedChanged, this, [this] {
                if (privacyPermits(AbstractWebServiceRequest::PrivacySensitive))
                    release();
            });
        }
    }

    ~HeldReply() override
    {
        if (!m_reply)
            return;
        // Deleted, the reply in flight ends unread.
        disconnect(m_reply, nullptr, this, nullptr);
        m_reply->deleteLater();
    }

    // With the request in flight, the real reply is aborted and its finished signal brings the
    // cancellation here through takeOver(). Once finished, nothing happens. While still waiting,
    // the connection is dropped, so that a later acceptance sends nothing, and the reply finishes
    // itself.
    void abort() override
    {
        if (m_reply) {
            m_reply->abort();
            return;
        }
        if (isFinished())
            return;
        disconnect(m_waiting);
        finish(OperationCanceledError, QStringLiteral("Operation canceled"));
    }

    // The base class adds what QIODevice has already pulled into its own buffer; those bytes lie
    // before m_position and would otherwise go uncounted.
    qint64 bytesAvailable() const override { return qint64(m_data.size()) - m_position + QNetworkReply::bytesAvailable(); }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        // With 10 bytes of data, position 8 and maxSize 4, two bytes are copied and the position
        // becomes 10; the next call returns -1 for the end. Before the reply has finished, an
        // empty buffer gives 0, meaning that more may come.
        const auto count = qMin(maxSize, qint64(m_data.size()) - m_position);
        if (count <= 0)
            return isFinished() ? -1 : 0;
        std::memcpy(data, m_data.constData() + m_position, size_t(count));
        m_position += count;
        return count;
    }

private:
    void release()
    {
        // Dropped first, so that a further change of the acceptance cannot send the request a
        // second time.
        disconnect(m_waiting);
        const auto manager = ValkornMobile::networkAccessManager();
        if (!manager) {
            finish(UnknownNetworkError, QStringLiteral("No network access manager"));
            return;
        }
        // The duration in the reply's trace counts from here, not from the wait's start.
        auto request = this->request();
        request.setAttribute(ValkornCloud::RequestStartTimeAttribute, QDateTime::currentDateTime());
        qCInfo(lcServiceRequest, "The privacy statement is accepted: sending %ls",
               qUtf16Printable(request.url().toDisplayString(QUrl::FullyEncoded)));
        m_reply = send(manager, request, operation(), m_body);
        m_body.clear();
        connect(m_reply, &QNetworkReply::downloadProgress, this, &QNetworkReply::downloadProgress);
        connect(m_reply, &QNetworkReply::uploadProgress, this, &QNetworkReply::uploadProgress);
        connect(m_reply, &QNetworkReply::finished, this, [this] { takeOver(); });
    }

    void takeOver()
    {
        const auto reply = m_reply.data();
        for (const auto attribute : {QNetworkRequest::HttpStatusCodeAttribute, QNetworkRequest::HttpReasonPhraseAttribute,
                                     QNetworkRequest::RedirectionTargetAttribute,
                                     QNetworkRequest::ConnectionEncryptedAttribute,
                                     QNetworkRequest::SourceIsFromCacheAttribute})
            setAttribute(attribute, reply->attribute(attribute));
        for (const auto &header : reply->rawHeaderPairs())
            setRawHeader(header.first, header.second);
        setUrl(reply->url());
        // An aborted reply may already be closed, and a closed device cannot be read.
        m_data = reply->isOpen() ? reply->readAll() : QByteArray{};
        const auto error = reply->error();
        const auto text = reply->errorString();
        // Cleared before finish() emits anything: a slot that calls abort() then finds a finished
        // reply and no real one to act on. The real reply is still emitting its own signal here,
        // hence deleteLater() below.
        m_reply = nullptr;
        disconnect(reply, nullptr, this, nullptr);
        reply->deleteLater();
        finish(error, text);
    }

    void finish(NetworkError error, const QString &text)
    {
        if (error != NoError)
            setError(error, text);
        // Error and finished state are set before the first signal, so that slots see the final
        // state and a read past the body reports its end.
        setFinished(true);
        emit metaDataChanged();
        if (error != NoError)
            emit errorOccurred(error);
        if (!m_data.isEmpty())
            emit readyRead();
        emit readChannelFinished();
        emit finished();
    }

    QByteArray m_body;
    QByteArray m_data;
    qint64 m_position = 0;
    // Set between release() and takeOver(). The real reply belongs to the manager, so the guarded
    // pointer turns null if the manager is destroyed first.
    QPointer<QNetworkReply> m_reply;
    QMetaObject::Connection m_waiting;
};

} // namespace

bool privacyPermits(AbstractWebServiceRequest::PrivacyLevel level)
{
    if (level <= AbstractWebServiceRequest::PrivacyHarmless)
        return true;
    const auto profile = ProfileService::get();
    return profile && profile->privacyStatementAccepted();
}

QNetworkReply *sendWhenPermitted(const QNetworkRequest &request, QNetworkAccessManager::Operation operation,
                                 const QByteArray &body, AbstractWebServiceRequest::PrivacyLevel level)
{
    const auto manager = ValkornMobile::networkAccessManager();
    if (privacyPermits(level))
        return manager ? send(manager, request, operation, body) : nullptr;
    qCInfo(lcServiceRequest, "%ls waits until the privacy statement is accepted",
           qUtf16Printable(request.url().toDisplayString(QUrl::FullyEncoded)));
    // Not null even without a manager: the reply then has no parent, and release() looks the
    // manager up again.
    return new HeldReply{request, operation, body, manager};
}

} // namespace OrvoControl::WebService
