/*
 * Turns named parameters into an XML document, posts it to the chosen service and turns the XML
 * answer back into a variant map. The parameters are filled first; start() then checks, serializes
 * and sends them, networkRequestFinished() sorts out failures, and parseResponse() stores the
 * result or reports an error. Both ends of a run go through setRunning(), which emits the signals,
 * tracks privacy, drops the reply and schedules the object's own deletion. The JSON helpers share
 * the base URL, credentials and timeout with the requests but bypass this cycle.
 */
#include "abstractwebservicerequest.h"

#include "globalaccessors.h"
#include "httpsupport.h"
#include "logredaction.h"
#include "networkservice.h"
#include "postponedrequestprocessor_p.h"
#include "privacygate_p.h"
#include "replysizelimit.h"
#include "requestfailure.h"
#include "toldwarnings.h"
#include "webservicesettings_p.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDomDocument>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSysInfo>
#include <QXmlStreamWriter>

#include <algorithm>

namespace OrvoControl {

using WebService::lcServiceRequest;

namespace {

constexpr auto DefaultApplicationVersion = "2025.5.26.1";

// One base URL for all requests of the process. Empty means not chosen yet: baseUrl() then fills
// it from the profile.
QUrl s_baseUrl;

struct Endpoint
{
    ProfileService::WebServiceId id;
    const char *url;
};

// Each URL must end in a slash. Service names are resolved against it, so /rest/ and report give
// /rest/report, where /rest without the slash would give /report. A name that starts with a slash
// replaces the whole path.
const Endpoint s_endpoints[] = {
    {ProfileService::WebServiceAzure, "https://diagnostics.valkorn.com/rest/"},
    {ProfileService::WebServiceTesting, "https://diagnostics-test.valkorn.com/rest/"},
    {ProfileService::WebServiceAppSpot, "https://valkorn-diagnostics.appspot.com/rest/"},
    {ProfileService::WebServiceYelmar, "http://yelmar.local:4699/rest/"},
    {ProfileService::WebServiceMockup, "https://127.0.0.1:49151/Services/"},
};

// The first child node that is not a comment.
QDomNode firstContentNode(const QDomElement &element)
{
    auto node = element.firstChild();
    while (node.isComment())
        node = node.nextSibling();
    return node;
}

bool isList(const QVariant &value)
{
    return value.userType() == QMetaType::QVariantList || value.userType() == QMetaType::QStringList;
}

QVariantList createResultListFromResponse(const QDomElement &element)
{
    QVariantList list;
    for (auto child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        if (firstContentNode(child).isElement())
            list.append(createResultFromResponse(child));
        else
            list.append(child.text());
    }
    return list;
}

// A group base shares its value with the group's first member; the log names the member,
// which is the code actually raised.
const char *keyText(AbstractWebServiceRequest::ErrorCode code)
{
    const auto metaEnum = QMetaEnum::fromType<AbstractWebServiceRequest::ErrorCode>();
    const char *key = "?";
    // Runs through all keys without stopping at a match, so that the last key of a shared value
    // wins.
    for (int i = 0; i < metaEnum.keyCount(); ++i) {
        if (metaEnum.value(i) == code)
            key = metaEnum.key(i);
    }
    return key;
}

// The base URL follows the profile's web-service choice from the first use on, also when a
// URL was set directly before.
void followWebServiceChoice()
{
    // The initializer runs once in the process, which prevents double connections; the profile
    // service must therefore exist by the first call.
    static const bool connected = [] {
        const auto profile = ProfileService::get();
        if (!profile)
            return false;
        QObject::connect(profile, &ProfileService::webServiceIdChanged, profile,
                         [profile] { AbstractWebServiceRequest::setBaseUrl(profile->webServiceId()); });
        return true;
    }();
    Q_UNUSED(connected)
}

// A vehicle section names a vehicle when it holds what a control unit told of itself:
// its equipment number, a firmware version or a component.
bool namesVehicle(const QString &equipmentNumber, const QVariantMap &firmware, const QVariantMap &ecuComponents)
{
    // One value is enough. A boolean counts only when true, since false would otherwise count by
    // its non-empty text; a number counts even when it is 0.
    const auto holdsReading = [](const QVariantMap &values) {
        return std::any_of(values.cbegin(), values.cend(), [](const QVariant &value) {
            return value.userType() == QMetaType::Bool ? value.toBool() : !value.toString().isEmpty();
        });
    };
    return !equipmentNumber.isEmpty() || holdsReading(firmware) || holdsReading(ecuComponents);
}

} // namespace

// Only the first content node of a child decides its form. A child that repeats its own name
// inside, or parameters around parameter, becomes a list under the inner name; any other element
// inside makes a nested map; the rest is decoded base64 or text. So item holding item a and item b
// gives item = [a, b]. These are the shapes that writeElementFromVariant writes.
QVariantMap createResultFromResponse(const QDomElement &element)
{
    QMultiMap<QString, QVariant> result;
    for (auto child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        const auto name = child.tagName();
        const auto first = firstContentNode(child);
        const auto innerName = first.isElement() ? first.toElement().tagName() : QString{};

        if (name == innerName || (name == QLatin1String("parameters") && innerName == QLatin1String("parameter")))
            result.insert(innerName, createResultListFromResponse(child));
        else if (!innerName.isEmpty())
            result.insert(name, createResultFromResponse(child));
        else if (child.attribute(QStringLiteral("encoding")) == QLatin1String("base64"))
            result.insert(name, QByteArray::fromBase64(child.text().toLatin1()));
        else
            result.insert(name, child.text());
    }
    return result;
}

// A null root name falls back to the service name, while an empty but non-null one is kept. The
// timestamp is the time of creation, not of start, and goes out with the XML services. Registering
// the enum lets queued connections carry the error code.
AbstractWebServiceRequest::AbstractWebServiceRequest(const QString &serviceName, const QString &xmlRootNodeName,
                                                     QObject *parent)
    : QObject{parent}
    , m_serviceName{serviceName}
    , m_xmlRootNodeName{xmlRootNodeName.isNull() ? serviceName : xmlRootNodeName}
    , m_timestamp{QDateTime::currentDateTimeUtc()}
{
    static const int errorCodeType = qRegisterMetaType<ErrorCode>();
    Q_UNUSED(errorCodeType)
    SOFT_ASSERT(lcServiceRequest, !m_serviceName.isEmpty());
    if (const auto processor = PostponedRequestProcessor::get())
        processor->start();
}

AbstractWebServiceRequest::AbstractWebServiceRequest(const ValkornMobile::WebRequest &kind, const QString &serviceName,
                                                     const QString &xmlRootNodeName, QObject *parent)
    : AbstractWebServiceRequest{serviceName, xmlRootNodeName, parent}
{
    // Only the address is kept, so the kind must outlive the request.
    m_kind = &kind;
}

AbstractWebServiceRequest::~AbstractWebServiceRequest()
{
    if (m_reply) {
        // Disconnected first, because abort() emits finished at once and would call into this
        // object during its destruction.
        disconnect(m_reply, nullptr, this, nullptr);
        m_reply->abort();
        m_reply->deleteLater();
    }
}

// The level only rises: replacing a sensitive value by a harmless one leaves the request sensitive
// until clearParameters() resets it.
void AbstractWebServiceRequest::setParameter(const QString &name, const QVariant &value, PrivacyLevel level)
{
    m_parameters.insert(name, value);
    m_privacyLevel = qMax(m_privacyLevel, level);
}

void AbstractWebServiceRequest::clearParameters()
{
    m_parameters.clear();
    m_privacyLevel = PrivacyHarmless;
}

void AbstractWebServiceRequest::addApplicationInfo(const QString &device, const QString &os, const QString &version)
{
    setParameter(QStringLiteral("application"),
                 QVariantMap{{QStringLiteral("device"), device}, {QStringLiteral("os"), os}, {QStringLiteral("version"), version}});
}

void AbstractWebServiceRequest::addDefaultApplicationInfo()
{
    auto version = QCoreApplication::applicationVersion();
    if (version.isEmpty())
        version = QLatin1String{DefaultApplicationVersion};
    addApplicationInfo(QSysInfo::prettyProductName(), QSysInfo::productVersion(), version);
}

// Without a customer id the anonymous id and its password are used and the password argument is
// ignored. Email and phone are left out when empty, whereas name and customer id are always
// entered, which is what verifyUserInfo looks for.
void AbstractWebServiceRequest::addUserInfo(const QString &name, const QString &customerId, const QString &emailAddress,
                                            const QString &phoneNumber, const QString &password)
{
    QVariantMap user{{QStringLiteral("name"), name}, {QStringLiteral("customerId"), customerId}};
    if (customerId.isEmpty()) {
        user[QStringLiteral("customerId")] = ProfileService::anonymousUserId();
        // Without its base the anonymous password cannot be made; the missing entry then
        // fails the parameter check instead of sending a sign-in that cannot succeed.
        if (const auto anonymous = WebService::anonymousPassword(ProfileService::anonymousUserId()); !anonymous.isEmpty())
            user[QStringLiteral("password")] = anonymous;
    } else {
        user[QStringLiteral("password")] = password;
    }
    if (!emailAddress.isEmpty())
        user[QStringLiteral("email")] = emailAddress;
    if (!phoneNumber.isEmpty())
        user[QStringLiteral("phone")] = phoneNumber;
    // The anonymous user with neither name nor contact data is nobody's personal data.
    const bool anonymous = customerId.isEmpty() && name.isEmpty() && emailAddress.isEmpty() && phoneNumber.isEmpty();
    setParameter(QStringLiteral("user"), user, anonymous ? PrivacyHarmless : PrivacySensitive);
}

// All five entries are written even when empty, because verifyVehicleInfo tells a missing entry
// from an empty one. The truck and superstructure types alone do not make the section sensitive.
void AbstractWebServiceRequest::addVehicleInfo(const QString &equipmentNumber, const QVariantMap &firmware,
                                               int truckType, int superstructureType, const QVariantMap &ecuComponents)
{
    setParameter(QStringLiteral("vehicle"),
                 QVariantMap{{QStringLiteral("equipmentNumber"), equipmentNumber},
                             {QStringLiteral("firmware"), firmware},
                             {QStringLiteral("truckType"), truckType},
                             {QStringLiteral("superstructureType"), superstructureType},
                             {QStringLiteral("ecuComponents"), ecuComponents}},
                 // Without a vehicle the section holds the empty readings of none.
                 namesVehicle(equipmentNumber, firmware, ecuComponents) ? PrivacySensitive : PrivacyHarmless);
}

AbstractWebServiceRequest::ErrorCode AbstractWebServiceRequest::verifyAppInfo() const
{
    const auto application = parameter(QStringLiteral("application")).toMap();
    if (application.value(QStringLiteral("device")).toString().isEmpty())
        return NoDeviceName;
    if (application.value(QStringLiteral("os")).toString().isEmpty())
        return NoOperatingSystem;
    if (application.value(QStringLiteral("version")).toString().isEmpty())
        return NoVersionString;
    return NoError;
}

// Tests presence, not content: an empty name passes, while a missing anonymous password gives
// BadPassword.
AbstractWebServiceRequest::ErrorCode AbstractWebServiceRequest::verifyUserInfo() const
{
    const auto user = parameter(QStringLiteral("user")).toMap();
    if (!user.contains(QStringLiteral("name")))
        return BadCustomerName;
    if (!user.contains(QStringLiteral("customerId")))
        return BadCustomerId;
    if (!user.contains(QStringLiteral("password")))
        return BadPassword;
    return NoError;
}

// With no vehicle expected, the equipment number entry has to exist and nothing else is required.
// Otherwise the ltp firmware version must also have text, while truck type, superstructure type
// and components need only be present.
AbstractWebServiceRequest::ErrorCode AbstractWebServiceRequest::verifyVehicleInfo(VehicleState state) const
{
    const auto vehicle = parameter(QStringLiteral("vehicle")).toMap();
    if (!vehicle.contains(QStringLiteral("equipmentNumber")))
        return BadEquipmentNumber;

    const auto equipmentNumber = vehicle.value(QStringLiteral("equipmentNumber")).toString();
    if (state == VehicleMissingState) {
        if (!equipmentNumber.isEmpty())
            qCWarning(lcServiceRequest, "Non-empty equipment number must be reported as error with VKT-27 implemented");
        return NoError;
    }

    if (equipmentNumber.isEmpty())
        qCWarning(lcServiceRequest, "Empty equipment number must be reported as error with VKT-27 implemented");
    if (vehicle.value(QStringLiteral("firmware")).toMap().value(QStringLiteral("ltp")).toString().isEmpty())
        return BadFirmwareVersion;
    if (!vehicle.contains(QStringLiteral("truckType")))
        return BadTruckType;
    if (!vehicle.contains(QStringLiteral("superstructureType")))
        return BadStructureType;
    if (!vehicle.contains(QStringLiteral("ecuComponents")))
        return BadEcuComponents;
    return NoError;
}

// Usable from verifyResult(), since parseResponse() stores the result before calling it. Numbers
// missing on both sides compare as equal.
bool AbstractWebServiceRequest::verifyResponseEquipmentNumber() const
{
    const auto key = QStringLiteral("equipmentNumber");
    return m_result.value(QStringLiteral("vehicle")).toMap().value(key).toString()
           == parameter(QStringLiteral("vehicle")).toMap().value(key).toString();
}

AbstractWebServiceRequest::ErrorCode AbstractWebServiceRequest::writeCustomXml(QXmlStreamWriter *writer) const
{
    Q_UNUSED(writer)
    return NoError;
}

// A list becomes a wrapper of the same name around its items, except that parameter is wrapped in
// parameters: parameter = [a, b] gives parameters holding two parameter elements. Maps nest by
// key, and values of other types are written as their text. createResultFromResponse reads these
// shapes back.
void AbstractWebServiceRequest::writeElementFromVariant(QXmlStreamWriter *writer, const QString &name, const QVariant &value)
{
    if (name == QLatin1String("parameter") && isList(value))
        writer->writeStartElement(QStringLiteral("parameters"));
    else
        writer->writeStartElement(name);

    if (isList(value)) {
        for (const auto &item : value.toList())
            writeElementFromVariant(writer, name, item);
    } else if (value.userType() == QMetaType::QByteArray) {
        writer->writeAttribute(QStringLiteral("encoding"), QStringLiteral("base64"));
        writer->writeCharacters(QString::fromLatin1(value.toByteArray().toBase64()));
    } else if (value.userType() == QMetaType::QVariantMap) {
        const auto map = value.toMap();
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            writeElementFromVariant(writer, it.key(), it.value());
    } else {
        writer->writeCharacters(value.toString());
    }

    writer->writeEndElement();
}

// Returns either the document or an error code, and start() tells them apart by the type held. The
// root element is the root name plus Request; parseResponse() expects the same name plus Response.
AbstractWebServiceRequest::Document AbstractWebServiceRequest::createRequestXmlDocument(SerializationFlags flags) const
{
    QByteArray document;
    QXmlStreamWriter writer{&document};
    if (flags.testFlag(AutoFormatting)) {
        writer.setAutoFormatting(true);
        writer.setAutoFormattingIndent(2);
    }

    writer.writeStartDocument(QStringLiteral("1.0"), true);
    writer.writeStartElement(m_xmlRootNodeName + QLatin1String("Request"));
    for (auto it = m_parameters.cbegin(); it != m_parameters.cend(); ++it)
        writeElementFromVariant(&writer, it.key(), it.value());

    if (const auto code = writeCustomXml(&writer); code != NoError && !flags.testFlag(Strict))
        return code;

    writer.writeEndElement();
    writer.writeEndDocument();
    if (writer.hasError())
        return SerializationError;
    return document;
}

// Returns false when nothing was sent; errorOccured and finished have then been emitted already
// and the object is due for deletion. What an earlier run left in the result and error fields is
// reset first.
bool AbstractWebServiceRequest::start(SerializationFlags flags)
{
    m_errorCode = NoError;
    m_errorString.clear();
    m_result.clear();
    m_httpStatus = 0;
    m_failure = {};
    m_answerTooLarge = false;
    // Running starts before the checks, because setRunning(false) in reportError does nothing
    // unless the request is running. A failed check thus still emits started, the error and
    // finished.
    setRunning(true);

    if (const auto code = verifyParameters(); code != NoError) {
        reportError(code, tr("Invalid request parameters"));
        return false;
    }

    const auto document = createRequestXmlDocument(flags);
    if (const auto code = std::get_if<ErrorCode>(&document)) {
        reportError(*code, tr("Request creation failed"));
        return false;
    }

    const auto profile = ProfileService::get();
    const auto credentials = profile ? basicCredentials(profile->customerId(), profile->password()) : QByteArray{};
    const auto reply = startRequest(m_kind, m_serviceName, m_timestamp, std::get<QByteArray>(document), baseUrl(),
                                    credentials, privacyLevel());
    if (!reply) {
        reportError(NetworkError, tr("Network error: %1").arg(tr("No network access")));
        return false;
    }

    // A reply is left here when start() is called during a run, as setRunning(true) then returns
    // early. It is disconnected so that its end is not taken for that of the new one.
    if (m_reply) {
        disconnect(m_reply, nullptr, this, nullptr);
        m_reply->deleteLater();
    }
    m_reply = reply;
    connect(reply, &QNetworkReply::finished, this, &AbstractWebServiceRequest::networkRequestFinished);
    return true;
}

// Ends the run without an error: setRunning(false) disconnects the reply before aborting it, so
// networkRequestFinished() is not called. Does nothing when not running.
void AbstractWebServiceRequest::stop()
{
    setRunning(false);
}

// Works from its arguments and touches no state of the request. Names under /api/ go out as JSON
// with a Basic header; any other name is lower-cased and sent as XML with the creation time in a
// header instead. Returns null when sending gives no reply.
QNetworkReply *AbstractWebServiceRequest::startRequest(const ValkornMobile::WebRequest *kind, const QString &serviceName,
                                                       const QDateTime &timestamp, const QByteArray &data,
                                                       const QUrl &endpoint, const QByteArray &credentials,
                                                       PrivacyLevel level)
{
    QNetworkRequest request;
    if (kind)
        kind->mark(request);
    if (serviceName.startsWith(QLatin1String("/api/"))) {
        request.setUrl(endpoint.resolved(QUrl::fromEncoded(serviceName.toUtf8())));
        request.setRawHeader("Authorization", "Basic " + credentials.toBase64());
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    } else {
        request.setUrl(endpoint.resolved(QUrl{serviceName.toLower()}));
        request.setRawHeader("X-Diagnostic-Report-Created", ValkornCloud::toHttpDate(timestamp));
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/xml"));
    }
    request.setAttribute(ValkornCloud::RequestStartTimeAttribute, QDateTime::currentDateTime());
    request.setTransferTimeout(static_cast<int>(transferTimeout().count()));

    // The user section holds the password.
    qCDebug(lcServiceRequest, "calling %ls with %s", qUtf16Printable(request.url().toDisplayString()),
            qPrintable(ValkornMobile::redactSecrets(QString::fromUtf8(data))));

    const auto reply = WebService::sendWhenPermitted(request, QNetworkAccessManager::PostOperation, data, level);
    if (!reply) {
        qCWarning(lcServiceRequest, "No network access manager for the %ls request", qUtf16Printable(serviceName));
        return nullptr;
    }
    ValkornCloud::limitReplySize(reply);
    return reply;
}

// The text before base64 encoding: customer id, colon and the SHA-512 digest of the password as
// 128 upper-case hex digits.
QByteArray AbstractWebServiceRequest::basicCredentials(const QString &customerId, const QString &password)
{
    const auto digest = QCryptographicHash::hash(password.toUtf8(), QCryptographicHash::Sha512).toHex().toUpper();
    return customerId.toUtf8() + ':' + digest;
}

bool AbstractWebServiceRequest::canSendJsonRequests()
{
    const auto profile = ProfileService::get();
    return profile && !profile->customerId().isEmpty();
}

QNetworkRequest AbstractWebServiceRequest::createJsonRequest(const QUrl &servicePath)
{
    const auto profile = ProfileService::get();
    const auto credentials = profile ? basicCredentials(profile->customerId(), profile->password()) : QByteArray{};

    QNetworkRequest request{baseUrl().resolved(servicePath)};
    request.setAttribute(ValkornCloud::RequestStartTimeAttribute, QDateTime::currentDateTime());
    request.setRawHeader("Authorization", "Basic " + credentials.toBase64());
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    request.setTransferTimeout(static_cast<int>(transferTimeout().count()));
    return request;
}

// Sent as sensitive whatever the body holds; the header carries the profile's customer id in any
// case. The reply may be null, which startRequest checks for after the same call.
QNetworkReply *AbstractWebServiceRequest::sendJsonRequest(const ValkornMobile::WebRequest &kind, const QUrl &servicePath,
                                                          QNetworkAccessManager::Operation operation, const QByteArray &body)
{
    auto request = createJsonRequest(servicePath);
    kind.mark(request);
    return WebService::sendWhenPermitted(request, operation, body, PrivacySensitive);
}

QUrl AbstractWebServiceRequest::endpointUrl(ProfileService::WebServiceId id)
{
    for (const auto &endpoint : s_endpoints) {
        if (endpoint.id == id)
            return QUrl{QLatin1String{endpoint.url}};
    }
    // An unknown id falls back through a second call, which ends because WebServiceAppSpot is in
    // the table; without that entry it would recurse without end.
    qCWarning(lcServiceRequest, "Unknown web service id: 0x%x", static_cast<unsigned int>(id));
    return endpointUrl(ProfileService::WebServiceAppSpot);
}

// Filled on first need. Without a profile the URL stays empty and the next call tries again.
QUrl AbstractWebServiceRequest::baseUrl()
{
    if (s_baseUrl.isEmpty()) {
        followWebServiceChoice();
        if (const auto profile = ProfileService::get())
            s_baseUrl = endpointUrl(profile->webServiceId());
    }
    return s_baseUrl;
}

void AbstractWebServiceRequest::setBaseUrl(ProfileService::WebServiceId id)
{
    setBaseUrl(endpointUrl(id));
}

// A URL set directly holds until the profile's choice changes. Setting an empty one makes
// baseUrl() read the profile again. Requests already sent keep the URL they were built with.
void AbstractWebServiceRequest::setBaseUrl(const QUrl &url)
{
    followWebServiceChoice();
    if (url == s_baseUrl)
        return;
    qCInfo(lcServiceRequest, "changing base URL to %ls", qUtf16Printable(url.toDisplayString()));
    s_baseUrl = url;
}

std::chrono::milliseconds AbstractWebServiceRequest::transferTimeout()
{
    return ValkornMobile::transferTimeout();
}

void AbstractWebServiceRequest::setTransferTimeout(std::chrono::milliseconds timeout)
{
    ValkornMobile::setTransferTimeout(timeout);
}

void AbstractWebServiceRequest::networkRequestFinished()
{
    // The raw pointer stays usable through the whole method: setRunning(false) clears m_reply but
    // deletes the reply only later, from the event loop.
    const auto reply = m_reply.data();
    if (!reply)
        return;

    m_httpStatus = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    m_failure = ValkornMobile::RequestFailure::of(reply, ValkornMobile::RequestFailure::ProfileCredentials);
    // The limit's abort comes too late when the whole answer arrived at once (the reply has
    // then already finished): an answer past the limit is refused either way, unread.
    if (m_failure.cause() == ValkornMobile::RequestFailure::AnswerTooLarge) {
        m_answerTooLarge = true;
        m_failure.log(lcServiceRequest());
        reportError(NetworkError, m_failure.text());
        return;
    }

    // An aborted reply is closed and has nothing left to read.
    const auto data = reply->isOpen() ? reply->readAll() : QByteArray{};
    TRACE_NETWORK_REPLY(lcServiceRequest, reply, data, "%ls request", qUtf16Printable(m_serviceName));

    if (m_failure.failed()) {
        m_failure.log(lcServiceRequest());
        reportError(NetworkError, ValkornMobile::redactSecrets(m_failure.text()));
        return;
    }

    parseResponse(reply, data);
    // Ends a successful run. After an error inside parseResponse() the request is no longer
    // running and this call does nothing.
    setRunning(false);
}

// Turns the body into the result in a fixed order: well-formed XML, expected root, at least one
// entry, then verifyResult(). Success leaves the result in place and the run open for the caller
// to end; a failure goes through reportError, which clears the result.
void AbstractWebServiceRequest::parseResponse(const QNetworkReply *reply, const QByteArray &data)
{
    qCDebug(lcServiceRequest, "%ls response: %s", qUtf16Printable(m_serviceName),
            qPrintable(ValkornMobile::redactSecrets(QString::fromUtf8(data))));

    // An answer that is not the service's own (a proxy's page, a cut document) is told as
    // such, in the words of the request, never as a verdict of the service.
    const auto unreadable = [this, reply](ErrorCode code, const QString &why) {
        m_failure = ValkornMobile::RequestFailure::malformed(reply, why);
        m_failure.log(lcServiceRequest());
        reportError(code, m_failure.text());
    };
    QDomDocument document;
    QString message;
    if (!document.setContent(data, &message)) {
        unreadable(XmlParseError, message);
        return;
    }

    const auto root = document.documentElement();
    if (root.tagName() != m_xmlRootNodeName + QLatin1String("Response")) {
        unreadable(BadRootElement, tr("The request result is invalid."));
        return;
    }

    m_result = createResultFromResponse(root);
    const auto code = m_result.isEmpty() ? EmptyResult : verifyResult();
    if (code != NoError) {
        reportError(code, tr("The request result is invalid"));
        return;
    }
    ValkornMobile::ToldWarnings::forget(toldSubject(NetworkError));
}

void AbstractWebServiceRequest::reportError(ErrorCode code, const QString &text, const ValkornMobile::SourceLocation &location)
{
    announceError(code, text, location);
    setRunning(false);
}

// A service out of reach is news again once it answers; its refusal of a request (a unit's
// report it finds wrong) is not, when it accepts another unit's.
QString AbstractWebServiceRequest::toldSubject(ErrorCode code) const
{
    // The class is that of the actual subclass, so the kinds of request are told apart, each with
    // two subjects of its own. All codes other than NetworkError share the second.
    return QLatin1String(metaObject()->className()) + QLatin1String(code == NetworkError ? " unanswered" : " refused");
}

// Records, logs and emits the error but leaves the run open; reportError ends it. The result is
// cleared before the signal, so that no receiver reads an answer that failed its check.
void AbstractWebServiceRequest::announceError(ErrorCode code, const QString &text, const ValkornMobile::SourceLocation &location)
{
    m_errorCode = code;
    m_errorString = text;
    m_result.clear();
    // Every request of a kind meets the same refusal or the same unreachable service until it
    // answers again: told once.
    const QMessageLogger logger{location.fileName(), static_cast<int>(location.line()), location.functionName(),
                                lcServiceRequest().categoryName()};
    const auto message = QStringLiteral("%1: An error occurred (%2): %3")
                                 .arg(QLatin1String(metaObject()->className()), QLatin1String(keyText(code)), text);
    if (ValkornMobile::ToldWarnings::isNews(toldSubject(code), message))
        logger.warning("%ls", qUtf16Printable(message));
    else
        logger.debug("%ls", qUtf16Printable(message));
    emit errorOccured(code, text);
}

// A call with the present state returns at once, so the signals and the privacy tracking happen
// only on a real change.
void AbstractWebServiceRequest::setRunning(bool running)
{
    if (m_running == running)
        return;

    // Start and stop match only if the privacy level does not change between harmless and higher
    // during a run, so parameters are to be set before start().
    if (privacyLevel() > PrivacyHarmless) {
        if (const auto network = ValkornMobile::NetworkService::get()) {
            if (running)
                network->startPrivacyTracking(this);
            else
                network->stopPrivacyTracking(this);
        }
    }

    if (m_reply) {
        // Ended before its deferred deletion: a reply still in flight, or one that waits for
        // the privacy statement, must not go after all.
        disconnect(m_reply, nullptr, this, nullptr);
        m_reply->abort();
        m_reply->deleteLater();
        m_reply = nullptr;
    }

    // The state is changed and the reply dropped before the signals, so a receiver sees the new
    // state. runningChanged comes before started or finished.
    m_running = running;
    emit runningChanged(running);
    if (running) {
        emit started();
    } else {
        emit finished();
        // Deferred, so direct receivers of finished can still read the result. Once control is
        // back in the event loop the object is deleted, and pointers to it must not be kept.
        deleteLater();
    }
}

} // namespace OrvoControl
