#pragma once

// Shared set-up of the web-request tests: the settings that hold the request secrets, trust
// in the loopback certificate, the shared network access manager and small helpers that
// run a request to its end.
#include "abstractwebservicerequest.h"
#include "globalaccessors.h"
#include "networkservice.h"
#include "onlinestatus.h"
#include "platformservice.h"
#include "vehicleconfigurationservicerequest.h"
#include "webserviceprocess.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QTest>
#include <QLoggingCategory>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>
#include <QSslConfiguration>
#include <QXmlStreamWriter>

namespace WebServiceTesting {

// The values the program is deployed with.
inline const QString AnonymousPasswordBase = QStringLiteral("3704400c130707513c09171050414260");
inline const QString PendingRequestsKey = QStringLiteral("{6f3c2a1e-9b4d-4e7a-8c15-2d0b7e9f4a36}");

inline void prepareProcess()
{
    qunsetenv("QT_QTESTLIB_RUNNING"); // bad input is fed on purpose
    QCoreApplication::setOrganizationName(QStringLiteral("Valkorn Tests"));
    QCoreApplication::setApplicationName(QStringLiteral("webservice"));

    QSettings settings;
    settings.setValue(QStringLiteral("WebService/AnonymousPasswordBase"), AnonymousPasswordBase);
    settings.setValue(QStringLiteral("WebService/PendingRequestsKey"), PendingRequestsKey);

    auto tls = QSslConfiguration::defaultConfiguration();
    tls.addCaCertificates(WebServiceProcess::caCertificate());
    QSslConfiguration::setDefaultConfiguration(tls);
}

inline QNetworkAccessManager *installNetworkAccessManager()
{
    const auto manager = ValkornMobile::NetworkService::get()->networkAccessManagerFactory()->create(QCoreApplication::instance());
    ValkornMobile::Detail::setGlobalNetworkAccessManager(manager);
    return manager;
}

inline QJsonObject account(const QString &id, const QVariant &password, const QString &mode,
                           const QStringList &roles = {}, const QString &model = {})
{
    return {{QStringLiteral("cmd"), QStringLiteral("account")}, {QStringLiteral("id"), id},
            {QStringLiteral("password"), QJsonValue::fromVariant(password)}, {QStringLiteral("mode"), mode},
            {QStringLiteral("roles"), QJsonArray::fromStringList(roles)}, {QStringLiteral("model"), model}};
}

inline QJsonObject rule(const QString &path, int status, const QString &body, int times = 1)
{
    return {{QStringLiteral("cmd"), QStringLiteral("rule")}, {QStringLiteral("path"), path},
            {QStringLiteral("status"), status}, {QStringLiteral("body"), body}, {QStringLiteral("times"), times}};
}

// A network whose state the test chooses, so that the queue of postponed requests runs
// or waits as the test needs.
class FixedOnlineStatus : public ValkornMobile::OnlineStatus
{
public:
    explicit FixedOnlineStatus(State state)
        : m_state{state}
    {}
    State state() override { return m_state; }

private:
    State m_state;
};

// The queue of postponed requests: the end of each of its passes shows only in the debug
// line that it goes to sleep, which this counts once installed.
inline int &queuePassesEnded()
{
    static int passes = 0;
    return passes;
}

inline void countQueuePasses()
{
    static QtMessageHandler previous = nullptr;
    QLoggingCategory::setFilterRules(QStringLiteral("valkorn.servicerequest.debug=true"));
    previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &message) {
        if (message == QLatin1String("no postponed requests remaining; sleeping now"))
            ++queuePassesEnded();
        previous(type, context, message);
    });
}

// Offline, then online again: the queue wakes and is walked once.
inline void runQueuePass(QNetworkAccessManager *manager, int timeoutMs)
{
    const auto platform = ValkornMobile::PlatformService::get();
    platform->setOnlineStatus(std::make_unique<FixedOnlineStatus>(ValkornMobile::OnlineStatus::State::Offline));
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    QTRY_COMPARE_WITH_TIMEOUT(manager->networkAccessible(), QNetworkAccessManager::NotAccessible, 5000);
    const auto passes = queuePassesEnded();
    platform->setOnlineStatus(std::make_unique<FixedOnlineStatus>(ValkornMobile::OnlineStatus::State::Online));
    QTRY_COMPARE_WITH_TIMEOUT(manager->networkAccessible(), QNetworkAccessManager::Accessible, 5000);
    QT_WARNING_POP
    QTRY_VERIFY_WITH_TIMEOUT(queuePassesEnded() > passes, timeoutMs);
}

// What a finished request reported, copied in its finished() handler.
struct Outcome
{
    bool finished = false;
    OrvoControl::AbstractWebServiceRequest::ErrorCode code = OrvoControl::AbstractWebServiceRequest::NoError;
    QString text;
    int httpStatus = 0;
    QVariantMap result;
};

// Starts the request and waits for its end; `inspect` runs in the finished handler.
template<class Request, class Inspect>
Outcome run(Request *request, Inspect inspect, int timeoutMs = 15000)
{
    Outcome outcome;
    QObject::connect(request, &OrvoControl::AbstractWebServiceRequest::finished, [&outcome, request, inspect] {
        outcome.finished = true;
        outcome.code = request->errorCode();
        outcome.text = request->errorString();
        outcome.httpStatus = request->httpStatus();
        outcome.result = request->result();
        inspect(request);
    });
    QSignalSpy destroyed{request, &QObject::destroyed};
    request->start();
    destroyed.wait(timeoutMs);
    return outcome;
}

template<class Request>
Outcome run(Request *request)
{
    return run(request, [](Request *) {});
}

// A report-like request: it sends what its sections hold and wants the result state "ok";
// `customXmlError` makes its own body fail.
class ReportRequest : public OrvoControl::AbstractWebServiceRequest
{
public:
    explicit ReportRequest(const QString &service, ErrorCode customXmlError = NoError)
        : AbstractWebServiceRequest{service, service}
        , m_customXmlError{customXmlError}
    {}

protected:
    ErrorCode verifyParameters() const override { return NoError; }
    ErrorCode verifyResult() const override
    {
        return result().value(QStringLiteral("resultState")).toString() == QLatin1String("ok") ? NoError : BadResultState;
    }
    ErrorCode writeCustomXml(QXmlStreamWriter *writer) const override
    {
        writer->writeTextElement(QStringLiteral("zReport"), QStringLiteral("custom"));
        return m_customXmlError;
    }

private:
    ErrorCode m_customXmlError;
};

// The start-up's configuration update: it names neither the user nor a vehicle, so it goes
// whether or not the privacy statement is accepted.
inline OrvoControl::VehicleConfigurationServiceRequest *configurationUpdate()
{
    const auto request = new OrvoControl::VehicleConfigurationServiceRequest;
    request->addDefaultApplicationInfo();
    return request;
}

// Runs a shell command line and returns its standard output, stripped.
inline QByteArray shell(const QString &commandLine, const QStringList &arguments = {})
{
    QProcess process;
    process.start(QStringLiteral("/bin/sh"), QStringList{QStringLiteral("-c"), commandLine, QStringLiteral("sh")} + arguments);
    process.waitForFinished(10000);
    return process.readAllStandardOutput().trimmed();
}

// The Basic credential of the parameter web API as the shell computes it.
inline QByteArray shellBasicCredential(const QString &customerId, const QString &password)
{
    return shell(QStringLiteral("printf '%s:%s' \"$1\" \"$(printf '%s' \"$2\" | sha512sum | cut -d' ' -f1 | tr a-f A-F)\""
                                " | base64 -w0"),
                 {customerId, password});
}

} // namespace WebServiceTesting
