// libFuzzer target: answers of the maker's web service, through the requests that read
// them: the sign-in and the configuration update (XML), and the parameter web API's current
// and historical sets, its history and a submission (JSON). A stand-in network access
// manager, the only one the program's requests use, gives every request the answer made
// from the input:
//   byte 0: the request (below), byte 1: the HTTP status (or no answer at all),
//   byte 2: the length of the "Date" header's value that follows (0: no header), the rest: the body.
#include "abstractwebservicerequest.h"
#include "fuzzsupport.h"
#include "globalaccessors.h"
#include "parameterrequest.h"
#include "profileservice.h"
#include "softwareactivationservicerequest.h"
#include "vehicleconfigurationservicerequest.h"
#include "vehicleparameterservice.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdint>
#include <iterator>

using namespace OrvoControl;

namespace {

// Only a request that never ends waits this long.
constexpr int AnswerLimitMs = 20000;
const auto EquipmentId = QStringLiteral("1234567");

// One input's answer, as AnswerNetwork hands it to the reply it creates. A null date means the
// reply carries no "Date" header at all.
struct Answer
{
    int status = 0; // 0: the service was not reached
    QByteArray date;
    QByteArray body;
};

// What a real reply reports for the status, as Qt's HTTP backend maps it.
struct StatusRow
{
    int status;
    QNetworkReply::NetworkError error;
};

// The input's second byte picks a row modulo the table's 11 rows: 13 gives row 2, status 400, and
// 10 or 21 gives the last row, no answer. Adding or moving a row therefore changes what saved
// inputs mean.
const StatusRow Statuses[] = {
    {200, QNetworkReply::NoError},
    {204, QNetworkReply::NoError},
    {400, QNetworkReply::ProtocolInvalidOperationError},
    {401, QNetworkReply::AuthenticationRequiredError},
    {403, QNetworkReply::ContentAccessDenied},
    {404, QNetworkReply::ContentNotFoundError},
    {409, QNetworkReply::ContentConflictError},
    {500, QNetworkReply::InternalServerError},
    {502, QNetworkReply::UnknownServerError},
    {503, QNetworkReply::ServiceUnavailableError},
    {0, QNetworkReply::ConnectionRefusedError},
};

class AnswerReply : public QNetworkReply
{
public:
    // Sets up the whole reply at once, but announces it only from the event loop. The body is
    // copied, so a later change of the network's answer does not reach this reply.
    AnswerReply(QNetworkAccessManager::Operation operation, const QNetworkRequest &request, const Answer &answer,
                QObject *parent)
        : QNetworkReply{parent}
        , m_body{answer.body}
    {
        setRequest(request);
        setUrl(request.url());
        setOperation(operation);
        const auto row = std::find_if(std::begin(Statuses), std::end(Statuses),
                                      [&answer](const StatusRow &row) { return row.status == answer.status; });
        // Every status taken from the table finds its row; the fallback serves only a status set
        // by other means.
        const auto error = row == std::end(Statuses) ? QNetworkReply::UnknownServerError : row->error;
        if (answer.status != 0) {
            setAttribute(QNetworkRequest::HttpStatusCodeAttribute, answer.status);
            setHeader(QNetworkRequest::ContentLengthHeader, m_body.size());
            if (!answer.date.isNull())
                setRawHeader("Date", answer.date);
        } else {
            // Without a connection there is no status attribute, no header and no body, whatever
            // the input held.
            m_body.clear();
        }
        // setError() only stores the error; the signal for it is emitted by the queued call below.
        if (error != NoError)
            setError(error, QStringLiteral("stand-in error"));
        open(ReadOnly | Unbuffered);
        // Queued, because the caller gets the reply only after createRequest() returns and
        // connects to its signals then; emitted here, they would be lost. With the reply as
        // context, the call is dropped if the reply is deleted first.
        QMetaObject::invokeMethod(
                this,
                [this, error] {
                    emit metaDataChanged();
                    emit downloadProgress(m_body.size(), m_body.size());
                    if (!m_body.isEmpty())
                        emit readyRead();
                    if (error != NoError)
                        emit errorOccurred(error);
                    // Before the signal, so that a slot of finished() already sees isFinished() as
                    // true.
                    setFinished(true);
                    emit finished();
                },
                Qt::QueuedConnection);
    }

    void abort() override { close(); }
    bool isSequential() const override { return true; }
    // The unread rest of the body, plus what QIODevice itself holds back, for example after a
    // peek.
    qint64 bytesAvailable() const override { return m_body.size() - m_read + QIODevice::bytesAvailable(); }

protected:
    // Hands out the body from m_read on and returns 0 once it is used up. With a body of 10 bytes,
    // 8 of them read, a request for 4 bytes copies 2.
    qint64 readData(char *data, qint64 maxSize) override
    {
        const auto length = std::min<qint64>(maxSize, m_body.size() - m_read);
        std::copy_n(m_body.constData() + m_read, length, data);
        m_read += length;
        return length;
    }

private:
    QByteArray m_body;
    qint64 m_read = 0;
};

class AnswerNetwork : public QNetworkAccessManager
{
public:
    using QNetworkAccessManager::QNetworkAccessManager;

    Answer answer;
    // Set to zero before each input and compared with 1 after it, so a repeated request or one
    // from elsewhere in the program is noticed.
    int requests = 0;

protected:
    // Opens no connection and ignores the data to be sent. The manager is the reply's parent and
    // so deletes it at the latest with itself.
    QNetworkReply *createRequest(Operation operation, const QNetworkRequest &request, QIODevice *) override
    {
        ++requests;
        return new AnswerReply{operation, request, answer, this};
    }
};

AnswerNetwork *s_network = nullptr;

// Runs the event loop until done() holds, and aborts once the limit has passed. The wait blocks
// until some event arrives, so the deadline is looked at only because the timer started in
// LLVMFuzzerInitialize keeps waking the loop.
template<class Done>
void waitFor(const Done &done)
{
    const QDeadlineTimer deadline{AnswerLimitMs};
    while (!done()) {
        check(!deadline.hasExpired());
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

// Signs in with fixed data, so only the answer varies. The connected lambda refers to local
// variables, which is why the function must not return before the request has finished.
void signIn()
{
    auto *request = new SoftwareActivationServiceRequest{AbstractWebServiceRequest::VehicleMissingState};
    request->addDefaultApplicationInfo();
    request->addUserInfo(QStringLiteral("Fuzz"), QStringLiteral("1001"), {}, {}, QStringLiteral("secret"));
    request->addVehicleInfo({}, {}, 0, 0, {});
    int finished = 0;
    QObject::connect(request, &AbstractWebServiceRequest::finished, [&] {
        ++finished;
        const auto code = request->errorCode();
        // The error text is empty exactly when there is no error.
        check((code == AbstractWebServiceRequest::NoError) == request->errorString().isEmpty());
        const auto roles = request->activationRoles();
        const auto model = request->vehicleConfigUrl();
        // A sign-in may count as successful only if it grants at least one role and belongs to the
        // customer number sent above. The getters are called before this, so they run on failed
        // answers too.
        if (code == AbstractWebServiceRequest::NoError)
            check(roles != 0 && request->customerId() == QLatin1String("1001"));
        (void)model;
    });
    check(request->start());
    waitFor([&] { return finished > 0; });
    // Delivers what is still queued, so that a second finished() would be counted before the check
    // below.
    QCoreApplication::processEvents();
    check(finished == 1);
}

// Works as signIn() does, with one condition on success: the result state that was read must be
// "ok". The provider is also fetched after a failure.
void updateConfiguration()
{
    auto *request = new VehicleConfigurationServiceRequest;
    request->addDefaultApplicationInfo();
    int finished = 0;
    QObject::connect(request, &AbstractWebServiceRequest::finished, [&] {
        ++finished;
        const auto provider = request->configProvider();
        if (request->errorCode() == AbstractWebServiceRequest::NoError)
            check(request->result().value(QStringLiteral("resultState")) == QLatin1String("ok"));
        (void)provider;
    });
    check(request->start());
    waitFor([&] { return finished > 0; });
    QCoreApplication::processEvents();
    check(finished == 1);
}

// Checks a parameter set inside the service's callback. A model with an error is left alone; one
// without must name the unit that was asked for.
void readParameters(const VehicleParameterService::ParameterModel &model)
{
    if (model.errorCode() != VehicleParameterService::NoError)
        return;
    check(model.equipmentId() == EquipmentId);
    for (const auto &parameter : model.parameters()) {
        // A number only from the two number types, and then one the unit can hold.
        const auto value = parameter.value();
        const auto type = parameter.dataType();
        if (value.userType() == QMetaType::Int)
            check((type == QLatin1String("uint16") || type == QLatin1String("bool")) && value.toInt() >= 0
                  && value.toInt() <= 0xFFFF);
        // The volatile sum keeps the compiler from dropping these calls, so the getters run for
        // every parameter.
        volatile auto sink = parameter.readerId() + parameter.writerId() + parameter.description().size();
        (void)sink;
    }
}

// The callback must come exactly once, whether the answer could be read or not; the extra round of
// events gives a second call the chance to show.
void fetchParameters(const QString &setId)
{
    int calls = 0;
    VehicleParameterService::get()->fetchParameters(EquipmentId, setId,
                                                    [&calls](const VehicleParameterService::ParameterModel &model) {
                                                        ++calls;
                                                        readParameters(model);
                                                    });
    waitFor([&] { return calls > 0; });
    QCoreApplication::processEvents();
    check(calls == 1);
}

void fetchHistory()
{
    int calls = 0;
    VehicleParameterService::get()->fetchParameterHistory(
            EquipmentId, [&calls](const VehicleParameterService::HistoryModel &model) {
                ++calls;
                if (model.errorCode() != VehicleParameterService::NoError)
                    return;
                auto sets = model.history();
                // A set with this id must not reach the caller, whatever the answer lists.
                for (const auto &set : sets)
                    check(set.id() != QLatin1String("f79248e6-37ae-45ae-8e6c-4a2f05abbcc8"));
                // As the set model orders them.
                std::sort(sets.begin(), sets.end());
                // Neighbours may be equal, but none may compare less than the one before it, which
                // tests operator< on ids and times made from the input.
                for (int i = 1; i < sets.size(); ++i)
                    check(!(sets.at(i) < sets.at(i - 1)));
            });
    waitFor([&] { return calls > 0; });
    QCoreApplication::processEvents();
    check(calls == 1);
}

// Submits one parameter, read and written through the same entry, with the new value 1500. Any
// response is accepted, an error included; only the number of callbacks is checked.
void submit()
{
    const auto entry = static_cast<Protocol::EntryId::Value>(0x50B00);
    const QVariantList parameters{QVariant{ParameterRequest{Parameter::ModifiedByUser, entry, entry, 1500}.toMap()}};
    int calls = 0;
    VehicleParameterService::get()->submitParameters(EquipmentId, parameters,
                                                     [&calls](const VehicleParameterService::ResponseModel &) { ++calls; });
    waitFor([&] { return calls > 0; });
    QCoreApplication::processEvents();
    check(calls == 1);
}

} // namespace

// Runs once, before the first input. The order matters: the environment and the application's
// names decide where QSettings stores its file, so they come before the settings and the services,
// and the network must be replaced before a request starts.
extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // The services keep their settings and databases in a home of their own.
    static QTemporaryDir home;
    check(home.isValid());
    for (const char *variable : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        qputenv(variable, home.path().toUtf8());
    qunsetenv("QT_QTESTLIB_RUNNING");
    // Never deleted, as it has to outlast all inputs; it also owns the network and the timer.
    new QCoreApplication{*argc, *argv};
    QCoreApplication::setOrganizationName(QStringLiteral("Valkorn Fuzz"));
    QCoreApplication::setApplicationName(QStringLiteral("webservice"));
    QSettings settings;
    settings.setValue(QStringLiteral("WebService/AnonymousPasswordBase"), QStringLiteral("00112233445566778899aabbccddeeff"));
    settings.setValue(QStringLiteral("WebService/PendingRequestsKey"), QStringLiteral("{6f0c1e1a-9d36-4a8e-a1b5-0c8c2a6f4d11}"));
    silenceLogging();
    // The user has accepted the privacy statement: requests that name the vehicle go at once.
    ProfileService::get()->acceptPrivacyStatement();
    // The parameter web API is asked only for a customer who signs in.
    ProfileService::get()->setCustomerId(QStringLiteral("1001"));
    ProfileService::get()->setPassword(QStringLiteral("Fuzz#1"));

    s_network = new AnswerNetwork{QCoreApplication::instance()};
    ValkornMobile::Detail::setGlobalNetworkAccessManager(s_network);
    AbstractWebServiceRequest::setBaseUrl(QUrl{QStringLiteral("https://127.0.0.1:9/rest/")});
    // The event loop of a waiting input wakes at least this often.
    auto *tick = new QTimer{QCoreApplication::instance()};
    tick->start(50);
    return 0;
}

// Example: the bytes 3, 13, 2, "ab", "{}" fetch the historical set (3 % 6) and answer with status
// 400 (row 13 % 11), the date "ab" and the body "{}".
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 3)
        return 0;
    const int request = data[0];
    const int status = Statuses[data[1] % std::size(Statuses)].status;
    // Limited to what is there: a length byte of 200 in an input of 10 bytes makes the remaining 7
    // the date and leaves the body empty.
    const size_t dateLength = std::min<size_t>(data[2], size - 3);
    s_network->answer.status = status;
    s_network->answer.date = dateLength ? QByteArray(reinterpret_cast<const char *>(data + 3), int(dateLength)) : QByteArray{};
    s_network->answer.body = QByteArray(reinterpret_cast<const char *>(data + 3 + dateLength), int(size - 3 - dateLength));
    s_network->requests = 0;

    switch (request % 6) {
    case 0:
        signIn();
        break;
    case 1:
        updateConfiguration();
        break;
    case 2:
        fetchParameters({});
        break;
    case 3:
        fetchParameters(QStringLiteral("0c6f1e9a-3b1d-4f8e-9a55-2f0e7d8c1b22"));
        break;
    case 4:
        fetchHistory();
        break;
    default:
        submit();
    }
    // Nothing else of the program asked the service while the input ran.
    check(s_network->requests == 1);
    return 0;
}
