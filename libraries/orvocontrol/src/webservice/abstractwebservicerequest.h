#pragma once

#include "orvocontrol_global.h"

#include "profileservice.h"
#include "requestfailure.h"
#include "softassert.h"
#include "sqlsupport.h"

#include <QDateTime>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QVariantMap>

#include <chrono>
#include <variant>

class QDomElement;
class QNetworkReply;
class QXmlStreamWriter;

namespace OrvoControl {

// One XML request to the maker's web service: named parameters (application, user and
// vehicle sections and whatever a subclass adds) become the request document, which is
// posted to the service; the XML reply becomes a variant map that the subclass judges.
// Created with new by its user; deletes itself after finished(). Lives in the GUI thread.
class ORVOCONTROL_EXPORT AbstractWebServiceRequest : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool running READ isRunning NOTIFY runningChanged)
    Q_PROPERTY(int errorCode READ errorCodeValue NOTIFY errorOccured)
    Q_PROPERTY(QString errorString READ errorString NOTIFY errorOccured)

public:
    // The names ending in "Error" from 256 on are group bases sharing their first member's value.
    enum ErrorCode {
        NoError = 0,
        EmptyResult = 1,
        BadResultState = 2,
        NetworkError = 3,
        XmlParseError = 4,
        BadRootElement = 5,
        SerializationError = 6,

        AppInfoError = 256,
        NoDeviceName = 256,
        NoOperatingSystem = 257,
        NoVersionString = 258,

        VehicleInfoError = 512,
        BadEquipmentNumber = 512,
        BadFirmwareVersion = 513,
        BadTruckType = 514,
        BadStructureType = 515,
        BadResultEquipmentNumber = 516,
        BadEcuComponents = 517,

        UserInfoError = 768,
        BadCustomerName = 768,
        BadCustomerId = 769,
        BadPassword = 770,

        ActivationRequestError = 1024,
        BadActivationMode = 1024,

        ParametrisationRequestError = 1280,
        NoParameterList = 1280,
        BadParameterEntryId = 1281,
        BadOldParameterValue = 1282,
        BadNewParameterValue = 1283,

        DiagnosticsRequestError = 1536,
        NoDiagnostics = 1536,

        SoftwareUpdateRequestError = 1792,
        NoNewVersionString = 1792,
        NoNewVersionIndex = 1793,
        NoNewVersionDescription = 1794,
        NoIndex = 1795,
        NoFile = 1796,
    };
    Q_ENUM(ErrorCode)

    enum VehicleState {
        VehicleAvailableState = 0, // a control unit is connected: its data must be complete
        VehicleMissingState = 1,   // the vehicle section may be empty
    };
    Q_ENUM(VehicleState)

    enum PrivacyLevel {
        PrivacyHarmless = 0,
        PrivacySensitive = 1,
    };
    Q_ENUM(PrivacyLevel)

    enum SerializationFlag {
        Strict = 1,         // a failing writeCustomXml() does not stop the document
        AutoFormatting = 2, // indented by 2 spaces instead of one line
    };
    Q_DECLARE_FLAGS(SerializationFlags, SerializationFlag)
    Q_FLAG(SerializationFlags)

    using Document = std::variant<QByteArray, ErrorCode>;

    AbstractWebServiceRequest(const QString &serviceName, const QString &xmlRootNodeName, QObject *parent = nullptr);
    // A request of a declared kind, whose failure is told in that kind's words.
    AbstractWebServiceRequest(const ValkornMobile::WebRequest &kind, const QString &serviceName,
                              const QString &xmlRootNodeName, QObject *parent = nullptr);
    ~AbstractWebServiceRequest() override;

    void setParameter(const QString &name, const QVariant &value, PrivacyLevel level = PrivacyHarmless);
    void clearParameters();
    bool hasParameter(const QString &name) const { return m_parameters.contains(name); }
    QVariant parameter(const QString &name) const { return m_parameters.value(name); }

    void addApplicationInfo(const QString &device, const QString &os, const QString &version);
    void addDefaultApplicationInfo();
    // An empty customer id signs in anonymously, with the password derived for that id.
    void addUserInfo(const QString &name, const QString &customerId, const QString &emailAddress,
                     const QString &phoneNumber, const QString &password);
    void addVehicleInfo(const QString &equipmentNumber, const QVariantMap &firmware, int truckType,
                        int superstructureType, const QVariantMap &ecuComponents);

    static void writeElementFromVariant(QXmlStreamWriter *writer, const QString &name, const QVariant &value);
    Document createRequestXmlDocument(SerializationFlags flags = {}) const;

    // False when the request failed before anything was sent; the error is then reported.
    bool start(SerializationFlags flags = {});
    // Finishes at once; the reply in flight is dropped unread.
    void stop();

    // Stores the request document for a later resend by the queue of postponed requests.
    // False when it could not be queued, with the reason for the user in `failure`; the
    // document is then kept in memory and queued again at the queue's next pass.
    bool retryLater(SerializationFlags flags = {}, QString *failure = nullptr);
    // False when the request could not be kept; `failure` then says why, for the user (the
    // disk is full, the queue's file cannot be written).
    static bool queueFailedRequest(const QString &serviceName, const QDateTime &timestamp, const QByteArray &data,
                                   QString *failure = nullptr);
    // For a request that documents something not done yet: it waits in the queue, unsent,
    // until its hold is released, and leaves the queue when the hold is dropped. One hold may
    // name several requests.
    static bool queueHeldRequest(const QString &hold, const QString &serviceName, const QDateTime &timestamp,
                                 const QByteArray &data, QString *failure = nullptr);
    // Requests that could be neither sent nor queued (a full disk), kept in memory until the
    // queue takes them.
    static int unqueuedRequestCount();
    static bool releaseHeldRequests(const QString &hold, QString *failure = nullptr);
    static bool dropHeldRequests(const QString &hold, QString *failure = nullptr);
    // Every request that waits held: its hold, service name and body.
    struct HeldRequest
    {
        QString hold;
        QString serviceName;
        QByteArray data;
    };
    static QList<HeldRequest> heldRequests();
    // A request whose resend the service refused (or that never got through): it waits,
    // unsent, until the user sends it again or drops it. `status` is the answer's HTTP
    // status (0: none came), `answer` the service's words.
    struct RefusedRequest
    {
        qint64 id = 0;
        QString serviceName;
        QDateTime created;
        int status = 0;
        QString answer;
        QString description; // what it carries, in the user's words
    };
    static QList<RefusedRequest> refusedRequests();
    static bool resendRefusedRequest(qint64 id, QString *failure = nullptr);
    static bool dropRefusedRequest(qint64 id, QString *failure = nullptr);
    // What a queued request carries (the body, the values, the report), for the user.
    static QString describeQueued(const QString &serviceName, const QByteArray &data);
    // A pass over the queue as soon as the event loop turns, or right after the one under
    // way: what was just queued or released goes without waiting for the next wake-up.
    static void sendPostponedRequestsSoon();
    // An invalid database with the cause in `fault` when the queue cannot be opened or made;
    // only a damaged one is moved aside and started anew.
    static QSqlDatabase postponedRequestDatabase(const QString &connectionName, const QString &fileName,
                                                 ValkornMobile::DatabaseOpenMode openMode,
                                                 ValkornMobile::FileFault *fault = nullptr);

    QVariantMap result() const { return m_result; }
    bool isRunning() const { return m_running; }
    ErrorCode errorCode() const { return m_errorCode; }
    QString errorString() const { return m_errorString; }
    QString serviceName() const { return m_serviceName; }
    // The HTTP status of the reply, 0 when none came (the service was not reached). Both end
    // in NetworkError; callers that fall back to stored data or queue a request for later
    // act only on the second.
    int httpStatus() const { return m_httpStatus; }
    // The service's answer passed the size limit and was refused unread (a NetworkError).
    bool answerTooLarge() const { return m_answerTooLarge; }
    // Why the request failed on its way (a NetworkError) or its answer could not be read
    // (XmlParseError, BadRootElement); NoFailure otherwise.
    ValkornMobile::RequestFailure failure() const { return m_failure; }
    // No answer of the service itself: nothing came back, or a server error (5xx), which a
    // gateway in front of the service gives when it cannot reach it and the service when it
    // fails on its own. Such a request is worth another try; one the service answered and
    // refused (4xx, or a refusal in its answer) is not.
    bool serviceUnreachable() const { return m_errorCode == NetworkError && isUnreachableStatus(m_httpStatus); }
    static bool isUnreachableStatus(int httpStatus)
    {
        return httpStatus == 0 || (httpStatus >= 500 && httpStatus <= 599);
    }

    // The parameter web API knows a user only by the profile's customer id: without one (the
    // anonymous sign-in) a JSON request could only be refused, and none is sent.
    static bool canSendJsonRequests();
    // The request prepared for the parameter web API, with the profile's Basic credentials.
    static QNetworkRequest createJsonRequest(const QUrl &servicePath);
    // Sends that request, marked as of its kind (a GET, or a POST of `body`). It names a
    // vehicle and carries the user's credentials, so it waits for the acceptance of the
    // privacy statement: until then the reply stands in for the one to come. Null without a
    // network access manager.
    static QNetworkReply *sendJsonRequest(const ValkornMobile::WebRequest &kind, const QUrl &servicePath,
                                          QNetworkAccessManager::Operation operation, const QByteArray &body = {});

    static QUrl baseUrl();
    static void setBaseUrl(ProfileService::WebServiceId id);
    static void setBaseUrl(const QUrl &url);

    // Every request ends with a network error when no byte moved for this long; Qt itself
    // would wait for ever on a server that accepted the connection and went silent.
    static std::chrono::milliseconds transferTimeout();
    static void setTransferTimeout(std::chrono::milliseconds timeout);
    // The address of an endpoint, whether or not it is the one in use.
    static QUrl endpointUrl(ProfileService::WebServiceId id);

    virtual PrivacyLevel privacyLevel() const { return m_privacyLevel; }

signals:
    void runningChanged(bool running);
    void errorOccured(OrvoControl::AbstractWebServiceRequest::ErrorCode errorCode, const QString &errorString);
    void started();
    void finished();

protected:
    virtual ErrorCode verifyParameters() const = 0;
    virtual ErrorCode verifyResult() const = 0;
    virtual ErrorCode writeCustomXml(QXmlStreamWriter *writer) const;

    ErrorCode verifyAppInfo() const;
    ErrorCode verifyUserInfo() const;
    ErrorCode verifyVehicleInfo(VehicleState state) const;
    bool verifyResponseEquipmentNumber() const;

    void reportError(ErrorCode code, const QString &text,
                     const ValkornMobile::SourceLocation &location = ValkornMobile::SourceLocation::current());

private:
    friend class PostponedRequestProcessor;

    // The shared transport of first sends and resends: XML services go below `endpoint`,
    // "/api/" paths as JSON with the Basic credentials given. A request above
    // PrivacyHarmless waits for the acceptance of the privacy statement.
    static QNetworkReply *startRequest(const ValkornMobile::WebRequest *kind, const QString &serviceName,
                                       const QDateTime &timestamp, const QByteArray &data, const QUrl &endpoint,
                                       const QByteArray &credentials, PrivacyLevel level = PrivacySensitive);
    static QByteArray basicCredentials(const QString &customerId, const QString &password);

    // reportError() without finishing the request.
    void announceError(ErrorCode code, const QString &text,
                       const ValkornMobile::SourceLocation &location = ValkornMobile::SourceLocation::current());
    int errorCodeValue() const { return m_errorCode; }
    // What the log's memory of told warnings (ToldWarnings) knows this kind of error by.
    QString toldSubject(ErrorCode code) const;
    void setRunning(bool running);
    void networkRequestFinished();
    void parseResponse(const QNetworkReply *reply, const QByteArray &data);

    const ValkornMobile::WebRequest *m_kind = nullptr;
    QString m_serviceName;
    QString m_xmlRootNodeName;
    QDateTime m_timestamp;
    bool m_running = false;
    ErrorCode m_errorCode = NoError;
    QString m_errorString;
    QVariantMap m_parameters;
    QVariantMap m_result;
    PrivacyLevel m_privacyLevel = PrivacyHarmless;
    QPointer<QNetworkReply> m_reply;
    int m_httpStatus = 0;
    ValkornMobile::RequestFailure m_failure;
    bool m_answerTooLarge = false;
};

// Tells what became of postponed requests, so that the program can tell the user. GUI
// thread.
class ORVOCONTROL_EXPORT PostponedRequestEvents : public QObject
{
    Q_OBJECT

public:
    static PostponedRequestEvents *instance();

signals:
    // The service answered a resend and refused it, or it was given up: the request waits,
    // held, for the user's decision (AbstractWebServiceRequest::resendRefusedRequest,
    // dropRefusedRequest).
    void requestRefused(const OrvoControl::AbstractWebServiceRequest::RefusedRequest &request);
    // Requests wait in the queue because the profile's password is missing; `reason` says
    // why it is.
    void requestsWaitForPassword(int count, const QString &reason);
};

// The reply document as a map: repeated element names give several entries under one key
// (QVariantMap::values), an element holding elements a map, a list holder a list.
ORVOCONTROL_EXPORT QVariantMap createResultFromResponse(const QDomElement &element);

} // namespace OrvoControl

Q_DECLARE_OPERATORS_FOR_FLAGS(OrvoControl::AbstractWebServiceRequest::SerializationFlags)
Q_DECLARE_METATYPE(OrvoControl::AbstractWebServiceRequest::RefusedRequest)
