// Every kind of request the program makes tells each cause of a failure as what it is: the
// web service's sign-in, the parameter web API, a firmware archive, a blob of the cloud
// storage (the update check, the parameter definitions) and the partner list, each sent to
// a refused port, a name no name service knows, a server that goes silent, one that answers
// 401, 403, 404 or 500, and one whose certificate nobody trusts. A refusal is never told as
// a network fault, nor a missing network as a refusal.
#include "partnermodel.h"

#include "abstractwebservicerequest.h"
#include "firmwarelistmodel.h"
#include "profileservice.h"
#include "softwareactivationservicerequest.h"
#include "vehicleparameterservice.h"

#include "blobstorage.h"

#include "globalaccessors.h"
#include "metaenum.h"
#include "networkservice.h"
#include "requestfailure.h"

#include "failingserver.h"

#include <QIODevice>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <optional>

using OrvoControl::AbstractWebServiceRequest;
using OrvoControl::FirmwareListModel;
using OrvoControl::ProfileService;
using OrvoControl::VehicleParameterService;
using ValkornMobile::RequestFailure;

namespace {

constexpr int Timeout = 20000;
constexpr std::chrono::milliseconds TransferTimeout{400};

enum class Target { RefusingPort, UnresolvableName, Server, TlsServer };

QStringList s_warnings;
QtMessageHandler s_previousHandler = nullptr;

void recordWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg)
        s_warnings.append(message);
    s_previousHandler(type, context, message);
}

// What one kind of request showed, or for a request whose failure only the log tells, what
// it logged.
struct Told
{
    bool ended = false;
    QString text;
    int code = 0;
};

template<class Condition>
bool waitFor(Condition condition)
{
    return QTest::qWaitFor(condition, Timeout);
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
        profile->acceptPrivacyStatement(); // the parameter web API waits for it
        s_previousHandler = qInstallMessageHandler(recordWarnings);
    }

    void cleanupTestCase() { qInstallMessageHandler(s_previousHandler); }

    void everyKindTellsTheCause_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("target");
        QTest::addColumn<int>("behaviour");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("cause");

        struct Case
        {
            const char *name;
            Target target;
            FailingServer::Behaviour behaviour;
            int status;
            RequestFailure::Cause cause;
        };
        const Case cases[] = {
                {"refused port", Target::RefusingPort, FailingServer::AnswerStatus, 0, RequestFailure::ConnectionRefused},
                {"unresolvable name", Target::UnresolvableName, FailingServer::AnswerStatus, 0, RequestFailure::HostNotFound},
                {"silent server", Target::Server, FailingServer::StaySilent, 0, RequestFailure::TimedOut},
                {"401", Target::Server, FailingServer::AnswerStatus, 401, RequestFailure::SignInRefused},
                {"403", Target::Server, FailingServer::AnswerStatus, 403, RequestFailure::PermissionDenied},
                {"404", Target::Server, FailingServer::AnswerStatus, 404, RequestFailure::NotFound},
                {"500", Target::Server, FailingServer::AnswerStatus, 500, RequestFailure::ServiceFailed},
                {"untrusted certificate", Target::TlsServer, FailingServer::AnswerStatus, 200,
                 RequestFailure::SecureConnectionFailed},
        };
        for (const char *kind : {"sign-in", "parameter history", "firmware archive", "cloud blob", "partner list"}) {
            for (const auto &row : cases) {
                QTest::addRow("%s, %s", kind, row.name) << QString::fromLatin1(kind) << int(row.target)
                                                         << int(row.behaviour) << row.status << int(row.cause);
            }
        }
    }

    void everyKindTellsTheCause()
    {
        QFETCH(QString, kind);
        QFETCH(int, target);
        QFETCH(int, behaviour);
        QFETCH(int, status);
        QFETCH(int, cause);

        FailingServer server;
        if (Target(target) == Target::TlsServer) {
            QVERIFY(server.useTls(QStringLiteral(VALKORN_LOOPBACK_CERTIFICATE), QStringLiteral(VALKORN_LOOPBACK_KEY)));
        }
        server.fail(FailingServer::Behaviour(behaviour), status);
        const auto base = Target(target) == Target::RefusingPort       ? refusingUrl()
                          : Target(target) == Target::UnresolvableName ? unresolvableUrl()
                                                                       : server.url();

        s_warnings.clear();
        const auto told = tell(kind, base);
        QVERIFY2(told.ended, "the request never ended");
        QVERIFY2(!told.text.isEmpty(), "the failure was told as nothing");

        const bool profileSigned = kind == QLatin1String("sign-in") || kind == QLatin1String("parameter history");
        const auto expected = kind == QLatin1String("partner list")
                                      ? QString::fromLatin1(ValkornMobile::valueToKey(RequestFailure::Cause(cause)))
                                      : expectedText(kind, RequestFailure::Cause(cause), profileSigned);
        QVERIFY2(told.text.contains(expected), qPrintable(QStringLiteral("%1 does not hold \"%2\"").arg(told.text, expected)));
        // The host is named where the fault may lie with it, not where the user is refused.
        if (!profileSigned || (cause != RequestFailure::SignInRefused && cause != RequestFailure::PermissionDenied
                               && cause != RequestFailure::NotFound))
            QVERIFY2(told.text.contains(base.host()), qPrintable(told.text));
        if (kind == QLatin1String("parameter history")) {
            // A refusal is never a network fault: the upload would queue it and count it accepted.
            const bool unreached = cause == RequestFailure::ConnectionRefused || cause == RequestFailure::HostNotFound
                                   || cause == RequestFailure::TimedOut || cause == RequestFailure::SecureConnectionFailed;
            QCOMPARE(told.code == VehicleParameterService::NetworkError, unreached);
        }
    }

private:
    static QString expectedText(const QString &kind, RequestFailure::Cause cause, bool profileSigned)
    {
        switch (cause) {
        case RequestFailure::ConnectionRefused:
            return QStringLiteral("refused the connection");
        case RequestFailure::HostNotFound:
            return QStringLiteral("was not found. Check the network connection and its name service (DNS)");
        case RequestFailure::TimedOut:
            return QStringLiteral("did not answer in time");
        case RequestFailure::SignInRefused:
            return profileSigned ? QStringLiteral("VALKORN refused the sign-in. Enter the customer id and password")
                                 : QStringLiteral("asks for a sign-in the program does not have");
        case RequestFailure::PermissionDenied:
            if (kind == QLatin1String("parameter history"))
                return QStringLiteral("Authorization failed while requesting documented body parameters.");
            return profileSigned ? QStringLiteral("Your profile is not permitted to do this.")
                                 : QStringLiteral("refused access");
        case RequestFailure::NotFound:
            if (kind == QLatin1String("parameter history"))
                return QStringLiteral("No such VALKORN body found");
            return QStringLiteral("does not know what was asked for (HTTP 404)");
        case RequestFailure::ServiceFailed:
            return QStringLiteral("failed (HTTP 500)");
        case RequestFailure::SecureConnectionFailed:
            return QStringLiteral("No secure connection to");
        default:
            return QStringLiteral("?");
        }
    }

    Told tell(const QString &kind, const QUrl &base)
    {
        if (kind == QLatin1String("sign-in"))
            return signIn(base);
        if (kind == QLatin1String("parameter history"))
            return parameterHistory(base);
        if (kind == QLatin1String("firmware archive"))
            return firmwareArchive(base);
        if (kind == QLatin1String("cloud blob"))
            return cloudBlob(base);
        return partnerList(base);
    }

    static Told signIn(const QUrl &base)
    {
        AbstractWebServiceRequest::setBaseUrl(base.resolved(QUrl{QStringLiteral("/rest/")}));
        const auto request = new OrvoControl::SoftwareActivationServiceRequest{AbstractWebServiceRequest::VehicleMissingState};
        request->addDefaultApplicationInfo();
        request->addUserInfo({}, QStringLiteral("1001"), {}, {}, QStringLiteral("Kipper#4"));
        request->addVehicleInfo({}, {}, 0, 0, {});
        // Shared with the handler: a request that outlives the wait must not write into a
        // frame that is gone.
        const auto told = std::make_shared<Told>();
        QObject::connect(request, &AbstractWebServiceRequest::finished, [told, request] {
            *told = {true, request->errorString(), int(request->errorCode())};
        });
        request->start();
        waitFor([told] { return told->ended; });
        return *told;
    }

    static Told parameterHistory(const QUrl &base)
    {
        AbstractWebServiceRequest::setBaseUrl(base.resolved(QUrl{QStringLiteral("/rest/")}));
        const auto told = std::make_shared<Told>();
        VehicleParameterService::get()->fetchParameterHistory(QStringLiteral("4711"), [told](VehicleParameterService::HistoryModel model) {
            *told = {true, model.errorString(), int(model.errorCode())};
        });
        waitFor([told] { return told->ended; });
        return *told;
    }

    Told firmwareArchive(const QUrl &base)
    {
        QSettings{}.setValue(QStringLiteral("Cloud/Endpoints/FirmwareContainer"), base.resolved(QUrl{QStringLiteral("/firmware/")}));
        FirmwareListModel model;
        QSignalSpy states{&model, &FirmwareListModel::stateChanged};
        model.setTarget(ValkornDevices::DeviceInfo::Orvo3ControlUnit);
        const bool ended = waitFor([&] { return !states.isEmpty() && model.state() != FirmwareListModel::UpdatingState; });
        // Asked for by the user, the failure is told whatever copy is listed.
        states.clear();
        model.reload();
        const bool reloaded = waitFor([&] { return !states.isEmpty() && model.state() != FirmwareListModel::UpdatingState; });
        return {ended && reloaded, model.errorString(), int(model.state())};
    }

    static Told cloudBlob(const QUrl &base)
    {
        ValkornCloud::Azure::BlobStorage storage;
        storage.setAccountName(QStringLiteral("valkorndeployment"));
        storage.setEndpointUrl(base.resolved(QUrl{QStringLiteral("/valkorndeployment/")}));
        const auto told = std::make_shared<Told>();
        storage.get(ValkornCloud::Azure::BlobStorageRequest{QStringLiteral("releases"), QStringLiteral("program.json")},
                    [told](QIODevice *device, const QString &errorText) { *told = {true, errorText, device ? 1 : 0}; });
        waitFor([told] { return told->ended; });
        return *told;
    }

    // The partner list tells nobody: the cached or built-in list stands in, and the log says why.
    static Told partnerList(const QUrl &base)
    {
        AbstractWebServiceRequest::setBaseUrl(base.resolved(QUrl{QStringLiteral("/rest/")}));
        Diagnostics::PartnerModel model;
        const auto logged = [] {
            for (const auto &warning : s_warnings) {
                if (warning.startsWith(QLatin1String("Could not download the partner list")))
                    return std::optional<QString>{warning};
            }
            return std::optional<QString>{};
        };
        const bool ended = waitFor([&] { return logged().has_value(); });
        if (!ended)
            return {};
        // The log line is the failure's own, which names its cause; the text is its user form.
        const auto line = *logged();
        return {true, line, 0};
    }
};

QTEST_MAIN(TestRequestFailures)
#include "tst_requestfailures.moc"
