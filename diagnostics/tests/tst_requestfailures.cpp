// Every kind of request the program sends, as the program declares them, meets every way a
// request fails: a refused port, a name no name service knows, a server that goes silent,
// answers 401, 403, 404, 500 and 504, and an answer that is no answer (neither XML nor JSON
// nor of the shape asked for). Each is told in the words of its own request, by its true
// cause, in what the window shows (or, for a request the program makes on its own, in the
// log), and the log names the answer's real HTTP status. A kind declared without a way here
// to send it fails the table; so does a request sent as no declared kind.
#include "dataupdatehistory.h"
#include "diagnosticsservicerequest.h"
#include "partnermodel.h"

#include "abstractwebservicerequest.h"
#include "dtsclient.h"
#include "firmwarelistmodel.h"
#include "parameterrequest.h"
#include "parametersetmodel.h"
#include "profileservice.h"
#include "vehicleconfigurationproviderservice.h"
#include "vehicleconfigurationservicerequest.h"
#include "vehicleparameterservice.h"

#include "blobstorage.h"
#include "deploymentservice.h"
#include "feedbackservice.h"

#include "globalaccessors.h"
#include "metaenum.h"
#include "networkservice.h"
#include "platformservice.h"
#include "requestfailure.h"
#include "translationsmodel.h"

#include "failingserver.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QtPlugin>

#include <functional>
#include <memory>

Q_IMPORT_PLUGIN(QSqlcryptDriverPlugin)

using OrvoControl::AbstractWebServiceRequest;
using OrvoControl::FirmwareListModel;
using OrvoControl::ProfileService;
using OrvoControl::VehicleParameterService;
using ValkornMobile::RequestFailure;
using ValkornMobile::WebRequest;

namespace {

constexpr int Timeout = 20000;
// How long a request waits for a byte: briefly where the server is made silent, so that the
// time-out rows end soon, and as long as a loaded machine may need where it answers.
constexpr std::chrono::milliseconds TransferTimeout{300};
constexpr std::chrono::milliseconds AnswerTimeout{Timeout / 2};
const auto EquipmentId = QStringLiteral("4711");

enum class Target { RefusingPort, UnresolvableName, Server };

// One way of failing, and the cause every request must be told by.
struct Failure
{
    const char *name;
    Target target;
    FailingServer::Behaviour behaviour;
    int status;
    RequestFailure::Cause cause;
};

const Failure Failures[] = {
        {"refused connection", Target::RefusingPort, FailingServer::AnswerStatus, 0, RequestFailure::ConnectionRefused},
        {"unknown host", Target::UnresolvableName, FailingServer::AnswerStatus, 0, RequestFailure::HostNotFound},
        {"time-out", Target::Server, FailingServer::StaySilent, 0, RequestFailure::TimedOut},
        {"401", Target::Server, FailingServer::AnswerStatus, 401, RequestFailure::SignInRefused},
        {"403", Target::Server, FailingServer::AnswerStatus, 403, RequestFailure::PermissionDenied},
        {"404", Target::Server, FailingServer::AnswerStatus, 404, RequestFailure::NotFound},
        {"500", Target::Server, FailingServer::AnswerStatus, 500, RequestFailure::ServiceFailed},
        {"504", Target::Server, FailingServer::AnswerStatus, 504, RequestFailure::ServiceUnavailable},
        {"malformed answer", Target::Server, FailingServer::AnswerMalformed, 200, RequestFailure::MalformedAnswer},
};

QStringList s_warnings;
QtMessageHandler s_previousHandler = nullptr;

void recordWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg)
        s_warnings.append(message);
    s_previousHandler(type, context, message);
}

// The log line of the one judge for a failed request of that kind.
QString judgedLine(const char *kind)
{
    const QString start = QString::fromLatin1(kind) + QStringLiteral(" failed: ");
    for (const auto &line : qAsConst(s_warnings)) {
        if (line.contains(start))
            return line;
    }
    return {};
}

bool waitFor(const std::function<bool()> &condition)
{
    return QTest::qWaitFor(condition, Timeout);
}

bool waitForJudgement(const char *kind)
{
    return waitFor([kind] { return !judgedLine(kind).isEmpty(); });
}

// A request that follows one which failed (an upload after its signature was refused) ends
// within its row, which waits for the log line of the last step.
bool waitForLine(const QString &text)
{
    return waitFor([&text] { return !s_warnings.filter(text).isEmpty(); });
}

// What one request showed: the window's words, or nothing for a request only the log tells.
struct Told
{
    bool ended = false;
    QString text;
};

// Where a row's request goes, and the server that fails it.
struct Row
{
    const Failure &failure;
    FailingServer &server;
    QUrl base; // the web service, the storage, the container: every address of the row

    QUrl at(const QString &path) const { return base.resolved(QUrl{path}); }
};

// How the test makes the program send one kind of request.
struct Sender
{
    const char *kind;
    std::function<Told(const Row &)> send;
    // Only the web service's own host is ever asked (after a first request there passed).
    bool sameHostOnly = false;
    // The answer of an upload is not read: any 2xx answer is success.
    bool answerUnread = false;
    // Sent only over https.
    bool secure = false;
    // Uploaded only with the signature asked for first: a failed signature sends nothing more.
    bool signedOnly = false;
};

// What each cause is called in the user's words, written apart from the program's texts.
QString causeWords(const Failure &failure, const WebRequest &kind)
{
    const bool profile = kind.credentials == RequestFailure::ProfileCredentials;
    switch (failure.cause) {
    case RequestFailure::ConnectionRefused:
        return QStringLiteral("refused the connection");
    case RequestFailure::HostNotFound:
        return QStringLiteral("was not found. Check the network connection and its name service (DNS)");
    case RequestFailure::TimedOut:
        return QStringLiteral("did not answer in time");
    case RequestFailure::SignInRefused:
        return profile ? QStringLiteral("VALKORN refused the sign-in. Enter the customer id and password")
                       : QStringLiteral("asks for a sign-in the program does not have");
    case RequestFailure::PermissionDenied:
        return profile ? QStringLiteral("Your profile is not permitted to do this.") : QStringLiteral("refused access");
    case RequestFailure::NotFound:
        // Every address of the parameter web API names a body.
        if (QStringList{"current parameters", "parameter set", "parameter history", "parameter submission"}.contains(
                    QLatin1String{kind.name}))
            return QStringLiteral("No such VALKORN body found, please verify the equipment id used.");
        return QStringLiteral("does not know what was asked for (HTTP 404)");
    case RequestFailure::ServiceFailed:
        return QStringLiteral("failed (HTTP 500)");
    case RequestFailure::ServiceUnavailable:
        return QStringLiteral("cannot be reached at the moment (HTTP 504)");
    case RequestFailure::MalformedAnswer:
        // An archive whose content cannot be checked is not kept.
        if (qstrcmp(kind.name, "firmware archive") == 0)
            return QStringLiteral("gave no checksum for the archive");
        return QStringLiteral("could not be read");
    default:
        return QStringLiteral("?");
    }
}

QString queueFile()
{
    return ValkornMobile::PlatformService::cacheLocation().filePath(QStringLiteral("pending-requests.db"));
}

// The queue emptied from a connection of its own: every row starts with none left over.
void clearQueue()
{
    const auto connection = QStringLiteral("test.clear");
    {
        const auto database = AbstractWebServiceRequest::postponedRequestDatabase(
                connection, queueFile(), ValkornMobile::DatabaseOpenMode::DoNotCreate);
        for (const auto table : {"PendingRequest", "PendingRequestOrigin", "PendingRequestAttempt", "PendingRequestHold",
                                 "PendingRequestRefusal"}) {
            QSqlQuery query{database};
            query.exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String{table}));
        }
    }
    QSqlDatabase::removeDatabase(connection);
}

int queuedCount()
{
    const auto connection = QStringLiteral("test.count");
    int count = 0;
    {
        const auto database = AbstractWebServiceRequest::postponedRequestDatabase(
                connection, queueFile(), ValkornMobile::DatabaseOpenMode::DoNotCreate);
        QSqlQuery query{QStringLiteral("SELECT COUNT(*) FROM PendingRequest"), database};
        if (query.next())
            count = query.value(0).toInt();
    }
    QSqlDatabase::removeDatabase(connection);
    return count;
}

// A request the window waits for, ended by its callback.
template<class Start>
Told answerOf(Start start)
{
    const auto told = std::make_shared<Told>();
    start([told](const QString &text) { *told = {true, text}; });
    waitFor([told] { return told->ended; });
    return *told;
}

// An XML request the program makes on its own: the log tells its failure.
Told finish(AbstractWebServiceRequest *request)
{
    const auto ended = std::make_shared<bool>(false);
    QObject::connect(request, &AbstractWebServiceRequest::finished, [ended] { *ended = true; });
    request->start();
    waitFor([ended] { return *ended; });
    return {*ended, {}};
}

// A queued request resent by the queue's pass: an answer that counts as delivery empties
// the queue, any other is judged in the log.
Told resend(const Row &row, const QString &service, const QByteArray &body, const char *kind)
{
    clearQueue();
    AbstractWebServiceRequest::setBaseUrl(row.at(QStringLiteral("/rest/")));
    if (!AbstractWebServiceRequest::queueFailedRequest(service, QDateTime::currentDateTime(), body))
        return {};
    AbstractWebServiceRequest::sendPostponedRequestsSoon();
    // Whatever the failure, the request stays queued.
    return {waitForJudgement(kind) && queuedCount() == 1, {}};
}

// The blob storage of the update check, the crash reports, the reports of issues and the
// parameter definitions, and the service that signs its requests.
void useStorage(const Row &row)
{
    const auto storage = ValkornCloud::Azure::BlobStorage::shared();
    storage->setEndpointUrl(row.at(QStringLiteral("/storage/")));
    storage->setSignatureServiceUrl(row.at(QStringLiteral("/sign")));
}

QString crashDump()
{
    return ValkornMobile::PlatformService::cacheLocation().filePath(QStringLiteral("crashes/0badc0de.dmp"));
}

const Sender Senders[] = {
        {"sign-in",
         [](const Row &row) {
             AbstractWebServiceRequest::setBaseUrl(row.at(QStringLiteral("/rest/")));
             const auto profile = ProfileService::get();
             profile->authenticate();
             const bool ended = waitFor([profile] { return !profile->authenticationErrorString().isEmpty(); });
             return Told{ended, profile->authenticationErrorString()};
         }},
        {"configuration update",
         [](const Row &row) {
             AbstractWebServiceRequest::setBaseUrl(row.at(QStringLiteral("/rest/")));
             const auto request = new OrvoControl::VehicleConfigurationServiceRequest;
             request->addDefaultApplicationInfo();
             return finish(request);
         }},
        {"diagnostics report",
         [](const Row &row) {
             AbstractWebServiceRequest::setBaseUrl(row.at(QStringLiteral("/rest/")));
             const auto client = OrvoControl::DtsClient::get();
             static Diagnostics::DataUpdateHistory history;
             const auto request = new Diagnostics::DiagnosticsServiceRequest{
                     OrvoControl::Protocol::DiagnosticsProtocol::Orvo3};
             request->addDefaultApplicationInfo();
             request->addUserInfo({}, QStringLiteral("1001"), {}, {}, QStringLiteral("Kipper#4"));
             request->addVehicleInfo(EquipmentId, {{QStringLiteral("ltp"), QStringLiteral("3.1")}}, 1, 1,
                                     {{QStringLiteral("ecu"), QStringLiteral("1")}});
             request->setDataModel(client->dataModel());
             request->setDtcModel(client->dtcList());
             request->setDataHistory(&history);
             return finish(request);
         }},
        {"parameter approval",
         [](const Row &row) {
             return resend(row, QStringLiteral("/api/Parameter/"), "{\"equipmentId\": \"4711\", \"values\": []}",
                           "parameter approval");
         }},
        {"postponed report",
         [](const Row &row) {
             return resend(row, QStringLiteral("diagnostic"), "<diagnosticRequest><vehicle/></diagnosticRequest>",
                           "postponed report");
         }},
        {"current parameters",
         [](const Row &row) {
             AbstractWebServiceRequest::setBaseUrl(row.at(QStringLiteral("/rest/")));
             return answerOf([](auto tell) {
                 VehicleParameterService::get()->fetchParameters(
                         EquipmentId, {}, [tell](VehicleParameterService::ParameterModel model) { tell(model.errorString()); });
             });
         }},
        {"parameter set",
         [](const Row &row) {
             AbstractWebServiceRequest::setBaseUrl(row.at(QStringLiteral("/rest/")));
             return answerOf([](auto tell) {
                 VehicleParameterService::get()->fetchParameters(
                         EquipmentId, QStringLiteral("S1"),
                         [tell](VehicleParameterService::ParameterModel model) { tell(model.errorString()); });
             });
         }},
        // As the dialog of parametrizations shows them: its message, with no sets listed.
        {"parameter history",
         [](const Row &row) {
             AbstractWebServiceRequest::setBaseUrl(row.at(QStringLiteral("/rest/")));
             const auto model = VehicleParameterService::get()->parameterSetModel();
             model->load(EquipmentId);
             const bool ended = waitFor([model] { return model->state() != OrvoControl::ParameterSetModel::LoadingState; });
             if (model->state() == OrvoControl::ParameterSetModel::ErrorState)
                 return Told{ended, model->errorString()};
             return Told{ended, model->rowCount() == 0 ? QStringLiteral("No parametrization available for %1.").arg(EquipmentId)
                                                       : QStringLiteral("%1 sets").arg(model->rowCount())};
         }},
        {"parameter submission",
         [](const Row &row) {
             AbstractWebServiceRequest::setBaseUrl(row.at(QStringLiteral("/rest/")));
             const OrvoControl::ParameterRequest change{OrvoControl::Parameter::ModifiedByUser,
                                                        OrvoControl::Protocol::EntryId::ConfigGetNumberPlate,
                                                        OrvoControl::Protocol::EntryId::ConfigSetNumberPlate,
                                                        QStringLiteral("M-QV 42")};
             return answerOf([change](auto tell) {
                 VehicleParameterService::get()->submitParameters(
                         EquipmentId, {change.toMap()},
                         [tell](VehicleParameterService::ResponseModel model) { tell(model.errorString()); });
             });
         }},
        // Asked for by the user on the firmware screen.
        {"firmware archive",
         [](const Row &row) {
             QSettings{}.setValue(QStringLiteral("Cloud/Endpoints/FirmwareContainer"), row.at(QStringLiteral("/firmware/")));
             FirmwareListModel model;
             QSignalSpy states{&model, &FirmwareListModel::stateChanged};
             model.setTarget(ValkornDevices::DeviceInfo::Orvo3ControlUnit);
             waitFor([&] { return !states.isEmpty() && model.state() != FirmwareListModel::UpdatingState; });
             states.clear();
             model.reload();
             const bool ended = waitFor([&] { return !states.isEmpty() && model.state() != FirmwareListModel::UpdatingState; });
             return Told{ended, model.errorString()};
         }},
        // Named by a configuration update that passed, on the web service's own host.
        {"configuration provider",
         [](const Row &row) {
             const auto provider = row.at(QStringLiteral("/files/provider.qml")).toString().toUtf8();
             row.server.pass("configurationupdate", 200,
                             "<configurationUpdateResponse><resultState>ok</resultState><configuration>" + provider
                                     + "</configuration></configurationUpdateResponse>",
                             row.failure.cause == RequestFailure::ConnectionRefused);
             AbstractWebServiceRequest::setBaseUrl(row.at(QStringLiteral("/rest/")));
             const auto service = OrvoControl::VehicleConfigurationProviderService::get();
             QSignalSpy finished{service, &OrvoControl::VehicleConfigurationProviderService::updateFinished};
             service->tryUpdate();
             return Told{waitForJudgement("configuration provider") && (!finished.isEmpty() || finished.wait(Timeout)), {}};
         },
         true, false, true},
        {"update check",
         [](const Row &row) {
             useStorage(row);
             ValkornCloud::DeploymentService::get()->findNewVersions();
             return Told{waitForJudgement("update check"), {}};
         }},
        {"crash report",
         [](const Row &row) {
             useStorage(row);
             QDir{}.mkpath(QFileInfo{crashDump()}.absolutePath());
             QFile dump{crashDump()};
             if (!dump.open(QFile::WriteOnly) || dump.write("MDMP") != 4)
                 return Told{};
             dump.close();
             ValkornCloud::DeploymentService::get()->uploadCrashDumps();
             if (row.failure.cause == RequestFailure::MalformedAnswer)
                 return Told{waitFor([] { return !QFile::exists(crashDump()); }), {}};
             const bool ended = waitForLine(QStringLiteral("Upload of metadata failed"));
             QFile::remove(crashDump());
             return Told{ended, {}};
         },
         false, true},
        {"issue report",
         [](const Row &row) {
             useStorage(row);
             return answerOf([](auto tell) {
                 ValkornCloud::FeedbackService::get()->sendReport(
                         {{QStringLiteral("description"), QStringLiteral("The tipper will not tip")}},
                         [tell](const QString &message, ValkornCloud::FeedbackService::Error) { tell(message); });
             });
         },
         false, true, false, true},
        // Sent after its report, which passed, to the same storage.
        {"issue report attachment",
         [](const Row &row) {
             useStorage(row);
             row.server.pass("GET /sign", 200, "sv=1");
             row.server.pass(".json", 201, {}, row.failure.cause == RequestFailure::ConnectionRefused);
             const auto feedback = ValkornCloud::FeedbackService::get();
             static const auto attachment = [] {
                 const auto path = ValkornMobile::PlatformService::cacheLocation().filePath(QStringLiteral("photo.txt"));
                 QFile file{path};
                 return file.open(QFile::WriteOnly) && file.write("the tipper's hydraulics") > 0 ? path : QString{};
             }();
             feedback->attachFile(attachment, QStringLiteral("text/plain"));
             return answerOf([feedback](auto tell) {
                 feedback->sendReport({{QStringLiteral("description"), QStringLiteral("See the attachment")},
                                       {QStringLiteral("submitLogFile"), true}},
                                      [tell](const QString &message, ValkornCloud::FeedbackService::Error) { tell(message); });
             });
         },
         true, true},
        {"parameter definitions",
         [](const Row &row) {
             useStorage(row);
             VehicleParameterService::get()->updateStaticParameterModel();
             if (row.failure.cause == RequestFailure::MalformedAnswer)
                 return Told{waitForJudgement("parameter definitions"), {}};
             return Told{waitForLine(QStringLiteral("Could not read latest static parameter model from cloud")), {}};
         }},
        {"partner list",
         [](const Row &row) {
             AbstractWebServiceRequest::setBaseUrl(row.at(QStringLiteral("/rest/")));
             Diagnostics::PartnerModel model;
             return Told{waitForJudgement("partner list"), {}};
         }},
        // Named by a downloaded provider: https, and only from where the provider came.
        {"translation catalogue",
         [](const Row &row) {
             ValkornMobile::TranslationsModel translations;
             const auto catalogue = row.at(QStringLiteral("/files/valkorn_de.qm"));
             translations.loadExternalTranslators({catalogue}, catalogue);
             return Told{waitForJudgement("translation catalogue"), {}};
         },
         false, false, true},
};

const Sender *senderOf(const QString &kind)
{
    for (const auto &sender : Senders) {
        if (kind == QLatin1String{sender.kind})
            return &sender;
    }
    return nullptr;
}

} // namespace

class TestRequestFailures : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        qunsetenv("QT_QTESTLIB_RUNNING"); // failures are what this test is made of
        QCoreApplication::setOrganizationName(QStringLiteral("Valkorn Tests"));
        QCoreApplication::setApplicationName(QStringLiteral("tst_requestfailures"));
        // The caches and queue of an earlier run are keyed by settings that start anew.
        QDir{ValkornMobile::PlatformService::cacheLocation().path()}.removeRecursively();
        QSettings settings;
        settings.clear();
        settings.setValue(QStringLiteral("WebService/AnonymousPasswordBase"), QStringLiteral("3704400c130707513c09171050414260"));
        settings.setValue(QStringLiteral("WebService/PendingRequestsKey"), QStringLiteral("{6f3c2a1e-9b4d-4e7a-8c15-2d0b7e9f4a36}"));

        const auto manager = ValkornMobile::NetworkService::get()->networkAccessManagerFactory()->create(qApp);
        ValkornMobile::Detail::setGlobalNetworkAccessManager(manager);
        ValkornMobile::setTransferTimeout(TransferTimeout);
        Diagnostics::PartnerModel::setTransferTimeout(TransferTimeout);

        const auto profile = ProfileService::get();
        profile->setCustomerId(QStringLiteral("1001"));
        profile->setPassword(QStringLiteral("Kipper#4"));
        profile->acceptPrivacyStatement(); // the requests that name the user wait for it
        QVERIFY(ValkornCloud::DeploymentService::get()->initialize(QStringLiteral("tst_requestfailures")));
        // A copy of the history that holds no sets, as a body without parametrizations leaves
        // one: it stands in for nothing when the service cannot be reached.
        QVERIFY(VehicleParameterService::get()->cacheParameterHistory(
                VehicleParameterService::HistoryModel{QJsonDocument{QJsonArray{}}, QDateTime::currentDateTimeUtc()},
                EquipmentId));
        s_previousHandler = qInstallMessageHandler(recordWarnings);
    }

    void cleanupTestCase() { qInstallMessageHandler(s_previousHandler); }

    void everyRequestTellsEveryFailure_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("failure");
        const auto declared = WebRequest::declared();
        QVERIFY(declared.size() >= 10);
        for (const auto kind : declared) {
            for (int failure = 0; failure < int(std::size(Failures)); ++failure)
                QTest::addRow("%s, %s", kind->name, Failures[failure].name) << QString::fromLatin1(kind->name) << failure;
        }
    }

    void everyRequestTellsEveryFailure()
    {
        QFETCH(QString, kind);
        QFETCH(int, failure);
        const auto request = WebRequest::named(kind);
        QVERIFY(request);
        const auto sender = senderOf(kind);
        QVERIFY2(sender, qPrintable(QStringLiteral("The program sends \"%1\" requests, which this test cannot send").arg(kind)));
        const auto &way = Failures[failure];
        if (sender->sameHostOnly && way.target == Target::UnresolvableName)
            QSKIP("sent only to the host whose previous request passed");

        FailingServer server;
        if (sender->secure) {
            QVERIFY(server.useTls(QStringLiteral(VALKORN_LOOPBACK_CERTIFICATE), QStringLiteral(VALKORN_LOOPBACK_KEY)));
            QFile certificate{QStringLiteral(VALKORN_LOOPBACK_CERTIFICATE)};
            QVERIFY(certificate.open(QFile::ReadOnly));
            ValkornMobile::NetworkService::get()->trustEndpoint(QStringLiteral("127.0.0.1"), server.serverPort(),
                                                                QSslCertificate::fromData(certificate.readAll()));
        }
        server.fail(way.behaviour, way.status);
        auto base = server.url();
        if (way.target == Target::RefusingPort && !sender->sameHostOnly)
            base = refusingUrl();
        else if (way.target == Target::UnresolvableName)
            base = unresolvableUrl();
        if (way.target == Target::RefusingPort && sender->sameHostOnly)
            server.fail(FailingServer::StaySilent); // refused once what it follows has passed
        if (sender->secure)
            base.setScheme(QStringLiteral("https"));

        // Only a server made silent is waited for as briefly as its rows need; an answer, and
        // a request before the silent one, may take longer than that on a loaded machine.
        const bool silent = way.behaviour == FailingServer::StaySilent
                            || (way.target == Target::RefusingPort && sender->sameHostOnly);
        const auto transfer = silent ? TransferTimeout : AnswerTimeout;
        ValkornMobile::setTransferTimeout(transfer);
        Diagnostics::PartnerModel::setTransferTimeout(transfer);

        s_warnings.clear();
        const auto told = sender->send(Row{way, server, base});
        QVERIFY2(told.ended, qPrintable(QStringLiteral("the request never ended, or its failure was never judged:\n")
                                        + s_warnings.join(QLatin1Char('\n'))));

        if (sender->signedOnly && way.cause != RequestFailure::MalformedAnswer)
            QVERIFY2(server.requests <= 1,
                     qPrintable(QStringLiteral("%1 requests after the signature failed").arg(server.requests)));
        const auto undeclared = s_warnings.filter(QStringLiteral("no declared kind of request"));
        QVERIFY2(undeclared.isEmpty(), qPrintable(undeclared.join(QLatin1Char('\n'))));
        // Never the status of another answer (a cached one) for this one's.
        if (way.status != 200) {
            const auto ok = s_warnings.filter(QStringLiteral("(HTTP 200)"));
            QVERIFY2(ok.isEmpty(), qPrintable(ok.join(QLatin1Char('\n'))));
        }

        // An upload whose answer is not read is done with any 2xx answer: nothing is told.
        if (sender->answerUnread && way.cause == RequestFailure::MalformedAnswer) {
            QVERIFY2(judgedLine(request->name).isEmpty(), qPrintable(judgedLine(request->name)));
            QVERIFY2(!told.text.contains(request->failedText()), qPrintable(told.text));
            return;
        }

        const auto line = judgedLine(request->name);
        const auto cause = QString::fromLatin1(ValkornMobile::valueToKey(way.cause));
        QVERIFY2(line.contains(QStringLiteral(" failed: ") + cause),
                 qPrintable(QStringLiteral("no %1 in the log:\n").arg(cause) + s_warnings.join(QLatin1Char('\n'))));
        if (way.status != 0)
            QVERIFY2(line.contains(QStringLiteral("%1 (HTTP %2) at ").arg(cause).arg(way.status)), qPrintable(line));
        else
            QVERIFY2(!line.contains(QStringLiteral("(HTTP ")), qPrintable(line));

        if (request->told == WebRequest::Log)
            return;
        QVERIFY2(told.text.startsWith(request->failedText()),
                 qPrintable(QStringLiteral("\"%1\" is not told as a failure of \"%2\"").arg(told.text, request->failedText())));
        const auto words = causeWords(way, *request);
        QVERIFY2(told.text.contains(words), qPrintable(QStringLiteral("%1\ndoes not hold \"%2\"").arg(told.text, words)));
        // The host is named where the fault may lie with it, not where the user is refused.
        const bool usersOwn = request->credentials == RequestFailure::ProfileCredentials
                              && (way.status == 401 || way.status == 403 || way.status == 404);
        if (!usersOwn && way.cause != RequestFailure::MalformedAnswer)
            QVERIFY2(told.text.contains(base.host()), qPrintable(told.text));
        for (const auto other : WebRequest::declared()) {
            if (other != request && !QString{other->failedText()}.isEmpty())
                QVERIFY2(!told.text.contains(other->failedText()), qPrintable(told.text));
        }
    }
};

QTEST_MAIN(TestRequestFailures)
#include "tst_requestfailures.moc"
