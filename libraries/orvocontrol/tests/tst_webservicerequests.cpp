// The XML web-service requests against the stand-in web service over https: the sign-in,
// the configuration update, every failure of the request's error table, a stalled server,
// the request document and the Basic credential of the JSON requests.
#include "developerservice.h"
#include "httpsupport.h"
#include "profileservice.h"
#include "platformservice.h"
#include "softwareactivationservicerequest.h"
#include "vehicleconfigurationservicerequest.h"
#include "webservicetesting.h"

#include <QDirIterator>
#include <QNetworkReply>
#include <QScopeGuard>
#include <QSslSocket>
#include <QTcpServer>
#include <QTemporaryFile>
#include <QTest>

#include <algorithm>
#include <memory>

using namespace OrvoControl;
using namespace WebServiceTesting;

namespace {

using Request = AbstractWebServiceRequest;

// Global because a Qt message handler is a plain function and cannot carry an object of the test.
QList<QString> s_messages;

// While this handler is installed, messages go into the list and are not printed.
void recordMessage(QtMsgType, const QMessageLogContext &, const QString &message)
{
    s_messages.append(message);
}

// Prepares a complete sign-in without starting it. The default equipment number is the one the
// replies in the failure table repeat, since the request compares the number in the answer with
// its own. Two arguments of the user section stay empty here, which the document test relies on
// when it looks for an absent email element.
SoftwareActivationServiceRequest *signInRequest(const QString &customerId, const QString &password,
                                                const QString &equipmentNumber = QStringLiteral("EQ-4711"))
{
    const auto request = new SoftwareActivationServiceRequest{Request::VehicleAvailableState};
    request->addDefaultApplicationInfo();
    request->addUserInfo(QStringLiteral("Müller Kipper GmbH"), customerId, {}, {}, password);
    request->addVehicleInfo(equipmentNumber, {{QStringLiteral("ltp"), QStringLiteral("3.12.0")}}, 2, 5,
                            {{QStringLiteral("ecu"), QStringLiteral("Orvo3")}});
    return request;
}

// Tells whether a parser outside this program finds the document well-formed; no schema is
// involved. A missing xmllint also gives false, because QProcess::execute then returns a negative
// number instead of the exit code 0.
bool xmllintAccepts(const QByteArray &document)
{
    QTemporaryFile file;
    if (!file.open())
        return false;
    file.write(document);
    // The other process reads the file by its name, so the bytes must have left this process's
    // buffer first.
    file.flush();
    return QProcess::execute(QStringLiteral("xmllint"), {QStringLiteral("--noout"), file.fileName()}) == 0;
}

} // namespace

class TestWebServiceRequests : public QObject
{
    Q_OBJECT

private slots:
    // Starts the service and gives it its accounts before the base URL points there. If a check
    // fails here, Qt Test skips the test functions.
    void initTestCase()
    {
        prepareProcess();
        installNetworkAccessManager();
        QVERIFY2(m_service.start(), qPrintable(m_service.errorOutput()));
        // Three roles in one account: the main one and two more, one of them in capitals. The
        // sign-in table expects them together as 7.
        m_service.command(account(QStringLiteral("1001"), QStringLiteral("Geheim!1"), QStringLiteral("Expert"),
                                  {QStringLiteral("customer"), QStringLiteral("SERVICE")},
                                  QStringLiteral("https://models.example/skx7.qml")));
        m_service.command(account(QStringLiteral("2002"), QStringLiteral("Staff%2"), QStringLiteral("valkorn")));
        // Neither role name is known to the request, so this account serves the failure in which
        // the password is right but no role can be granted.
        m_service.command(account(QStringLiteral("3003"), QStringLiteral("x"), QStringLiteral("driver"),
                                  {QStringLiteral("mechanic")}));
        m_service.command(account(ProfileService::anonymousUserId(), QVariant{}, QStringLiteral("customer")));
        // Waits until the service has taken the commands above, so that no request can overtake
        // its account.
        QVERIFY(m_service.sync());
        Request::setBaseUrl(m_service.baseUrl());
        // A user who has accepted the privacy statement; the gate's own cases take it back.
        ProfileService::get()->acceptPrivacyStatement();
    }

    // Qt Test calls this before every data row, not just before every function. The tests can
    // therefore take the first recorded request as their own.
    void init() { m_service.clearEvents(); }

    void signInGivesRolesCustomerAndModel_data()
    {
        // An empty customer number is an anonymous sign-in, which goes out under the number
        // "anonymous"; hence separate columns for the number given and the number sent. The roles
        // are bits of one number: the anonymous account has just the customer role and gives 1,
        // while the expert, who has that role and two more, gives 7.
        QTest::addColumn<QString>("customerId");
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("roles");
        QTest::addColumn<QString>("sentCustomerId");
        QTest::addColumn<QUrl>("model");

        QTest::newRow("expert with two more roles and a model")
                << "1001" << "Geheim!1" << 7 << "1001" << QUrl{QStringLiteral("https://models.example/skx7.qml")};
        QTest::newRow("staff without a model") << "2002" << "Staff%2" << 16 << "2002" << QUrl{};
        QTest::newRow("anonymous") << "" << "ignored" << 1 << "anonymous" << QUrl{};
        // A fresh installation has no setting: the program's own base serves.
        QTest::newRow("anonymous without the setting") << "" << "ignored" << 1 << "anonymous" << QUrl{};
    }

    void signInGivesRolesCustomerAndModel()
    {
        QFETCH(QString, customerId);
        QFETCH(QString, password);
        QFETCH(int, roles);
        QFETCH(QString, sentCustomerId);
        QFETCH(QUrl, model);

        QSettings settings;
        // The tag is compared as a QByteArray, because two plain character pointers would be
        // compared by address.
        if (QTest::currentDataTag() == QByteArray{"anonymous without the setting"})
            settings.remove(QStringLiteral("WebService/AnonymousPasswordBase"));
        // Puts the setting back even when a failed check leaves the function early. The guard
        // holds a reference to the settings object, so it must be declared after it: locals are
        // destroyed in reverse order, and the guard then runs while the object still exists.
        const auto restore = qScopeGuard(
                [&settings] { settings.setValue(QStringLiteral("WebService/AnonymousPasswordBase"), AnonymousPasswordBase); });

        // Must watch before the request starts, or the first change would be missed.
        QSignalSpy tracking{ValkornMobile::NetworkService::get(), &ValkornMobile::NetworkService::privacyTasksRunningChanged};
        int grantedRoles = -1;
        QString recognisedId;
        QUrl modelUrl;
        // The callback copies the results into locals while it has the finished request at hand,
        // and the checks below use the copies alone. The start value -1 is no valid set of roles,
        // so a callback that did not run cannot look like a result.
        const auto outcome = run(signInRequest(customerId, password), [&](SoftwareActivationServiceRequest *request) {
            grantedRoles = int(request->activationRoles());
            recognisedId = request->customerId();
            modelUrl = request->vehicleConfigUrl();
        });
        QVERIFY(outcome.finished);
        QCOMPARE(outcome.code, Request::NoError);
        QCOMPARE(grantedRoles, roles);
        QCOMPARE(recognisedId, sentCustomerId);
        QCOMPARE(modelUrl, model);
        // The user section makes the sign-in a privacy task while it runs.
        QCOMPARE(tracking.count(), 2);
        // Two changes mean on and off again; this confirms that the last one was off.
        QVERIFY(!ValkornMobile::NetworkService::get()->privacyTasksRunning());

        // value(0) gives an empty object when nothing was recorded, so the path comparison fails
        // with a readable message instead of an access beyond the list.
        const auto sent = m_service.requests().value(0);
        QCOMPARE(sent.value("path").toString(), QStringLiteral("/rest/activation"));
        const auto body = sent.value("body").toString().toUtf8();
        QVERIFY2(xmllintAccepts(body), body.constData());
        QVERIFY(body.contains("<customerId>" + sentCustomerId.toUtf8() + "</customerId>"));
        // Each byte of the base is combined by XOR with its index and with a letter of
        // "anonymous", which starts again after nine letters. A first byte of 0x29 would give 0x29
        // ^ 0 ^ 0x61 = 0x48, the letter H. A result of zero ends the password, whatever follows in
        // the base. Computing it in another language keeps the expectation independent of the code
        // under test.
        if (customerId.isEmpty()) {
            // The anonymous password, derived as the shell's Python derives it from the setting.
            const auto expected = shell(QStringLiteral("/usr/bin/python3 -c 'import sys\n"
                                                       "b = bytes.fromhex(sys.argv[1]); n = b\"anonymous\"\n"
                                                       "out = bytearray()\n"
                                                       "for i, x in enumerate(b):\n"
                                                       "    y = x ^ i ^ n[i % len(n)]\n"
                                                       "    if y == 0: break\n"
                                                       "    out.append(y)\n"
                                                       "print(out.decode(\"latin-1\"))' \"$1\""),
                                        {AnonymousPasswordBase});
            // Had the script printed nothing, the next check would look for an empty password
            // element and no longer for the derived password.
            QVERIFY(!expected.isEmpty());
            QVERIFY2(body.contains("<password>" + expected + "</password>"), body.constData());
            // The row passes a password of its own, which must have no influence on an anonymous
            // sign-in.
            QVERIFY(!body.contains("ignored"));
        }
    }

    // The sections and the elements inside each come in alphabetical order, as the list below
    // shows: customerId, name and password within the user, for example.
    void signInDocumentOrdersSections()
    {
        run(signInRequest(QStringLiteral("1001"), QStringLiteral("Geheim!1")));
        const auto body = m_service.requests().value(0).value("body").toString();
        const QStringList order{"<application>", "<device>", "<os>", "<version>", "<user>", "<customerId>", "<name>",
                                "<password>", "<vehicle>", "<ecuComponents>", "<ecu>", "<equipmentNumber>",
                                "<firmware>", "<ltp>", "<superstructureType>", "<truckType>"};
        int position = 0;
        for (const auto &tag : order) {
            // The search starts at the previous tag, so a tag that stands only earlier in the
            // document gives -1 and fails just like one that is absent. With a search from the
            // start, the error text could not tell order from absence either, so the document is
            // printed along.
            const auto found = body.indexOf(tag, position);
            QVERIFY2(found >= position, qPrintable(tag + QStringLiteral(" out of order in ") + body));
            position = found;
        }
        QVERIFY(body.startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?><activationRequest>")));
        // An empty value leaves no element behind, not even an empty one.
        QVERIFY(!body.contains(QStringLiteral("<email>")));
    }

    void failuresGiveTheirCodeAndText_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("reply");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("httpStatus");

        // Fragments of a good answer. A row changes one part and keeps the others valid, so that
        // just the intended check can fail.
        const auto ok = QStringLiteral("<resultState>ok</resultState><activationMode>expert</activationMode>");
        const auto user = QStringLiteral("<user><customerId>1001</customerId></user>");
        const auto vehicle = QStringLiteral("<vehicle><equipmentNumber>EQ-4711</equipmentNumber></vehicle>");
        const auto reply = [](const QString &inner) -> QString { return "<activationResponse>" + inner + "</activationResponse>"; };

        // This row and the next two fail before anything is sent; the test also confirms that the
        // service saw no request.
        QTest::newRow("parameters incomplete") << "no application" << 0 << "" << int(Request::NoDeviceName)
                                               << "Invalid request parameters" << 0;
        QTest::newRow("anonymous with a malformed password base")
                << "malformed anonymous base" << 0 << "" << int(Request::BadPassword) << "Invalid request parameters" << 0;
        QTest::newRow("serialisation fails") << "failing body" << 0 << "" << int(Request::NoDiagnostics)
                                             << "Request creation failed" << 0;
        // A failure on the way or of the answer is told in the words of the sign-in.
        const auto failed = QStringLiteral("The sign-in at VALKORN failed. ");
        QTest::newRow("closed port") << "closed port" << 0 << "" << int(Request::NetworkError)
                                     << failed + "The server 127.0.0.1:" << 0;
        QTest::newRow("401") << "" << 401 << "" << int(Request::NetworkError) << failed + "VALKORN refused the sign-in."
                             << 401;
        // The body would be a complete, successful sign-in. The expected network error shows that
        // the status decides before the content is looked at.
        QTest::newRow("500 with an XML body is not parsed") << "" << 500 << reply(ok + user + vehicle)
                                                            << int(Request::NetworkError)
                                                            << failed + "The service at 127.0.0.1:" << 500;
        // The resultState element is not closed before the end of its parent, so the parser stops
        // although the transfer itself went well with 200.
        QTest::newRow("malformed XML") << "" << 200 << "<activationResponse><resultState>ok</activationResponse>"
                                       << int(Request::XmlParseError) << failed + "The answer of 127.0.0.1:" << 200;
        // The content is good and only the outer element belongs to another request, so the name
        // of the root has to be compared.
        QTest::newRow("wrong root") << "" << 200 << "<configurationUpdateResponse>" + ok + "</configurationUpdateResponse>"
                                    << int(Request::BadRootElement) << failed + "The answer of 127.0.0.1:" << 200;
        QTest::newRow("empty root") << "" << 200 << "<activationResponse/>" << int(Request::EmptyResult)
                                    << "The request result is invalid" << 200;
        // The service refuses a wrong password with HTTP 200 and a result state in the body, so
        // this ends as a bad result state, unlike the 401 above, which is a network error.
        QTest::newRow("wrong password") << "wrong password" << 0 << "" << int(Request::BadResultState)
                                        << "The request result is invalid" << 200;
        // Both the number and the customer are wrong here. The expected code fixes the order of
        // the checks: the equipment number comes first.
        QTest::newRow("another equipment number before another customer")
                << "" << 200
                << reply(ok + "<user><customerId>9999</customerId></user>"
                         "<vehicle><equipmentNumber>EQ-0815</equipmentNumber></vehicle>")
                << int(Request::BadResultEquipmentNumber) << "The request result is invalid" << 200;
        // The equipment number now matches, so the check of the customer is reached.
        QTest::newRow("another customer") << "" << 200
                                          << reply(ok + "<user><customerId>9999</customerId></user>" + vehicle)
                                          << int(Request::BadCustomerId) << "The request result is invalid" << 200;
        QTest::newRow("only unknown roles") << "unknown roles" << 0 << "" << int(Request::BadActivationMode)
                                            << "The request result is invalid" << 200;
    }

    // Sets up one way to fail, runs the request, restores the shared state and only then checks
    // the outcome.
    void failuresGiveTheirCodeAndText()
    {
        QFETCH(QString, setup);
        QFETCH(int, status);
        QFETCH(QString, reply);
        QFETCH(int, code);
        QFETCH(QString, text);
        QFETCH(int, httpStatus);

        if (status != 0)
            m_service.command(rule(QStringLiteral("/rest/activation"), status, reply));
        // The rule must be in force before the request goes out.
        QVERIFY(m_service.sync());

        // Listening briefly lets the system pick a free port, and closing it again leaves an
        // address that refuses connections. The port has to be read before close(), since a server
        // that does not listen reports 0.
        QTcpServer closed;
        if (setup == QLatin1String("closed port")) {
            QVERIFY(closed.listen(QHostAddress::LocalHost));
            const auto port = closed.serverPort();
            closed.close();
            Request::setBaseUrl(QUrl{QStringLiteral("https://127.0.0.1:%1/rest/").arg(port)});
        }

        QSettings settings;
        // An anonymous sign-in derives its password from this setting, and text that is not
        // hexadecimal cannot be turned into bytes.
        if (setup == QLatin1String("malformed anonymous base"))
            settings.setValue(QStringLiteral("WebService/AnonymousPasswordBase"), QStringLiteral("not hexadecimal"));

        Request *request = nullptr;
        if (setup == QLatin1String("malformed anonymous base")) {
            request = signInRequest({}, {});
        } else if (setup == QLatin1String("failing body")) {
            request = new ReportRequest{QStringLiteral("diagnostic"), Request::NoDiagnostics};
        } else {
            // Each special setup departs from the good credentials in one respect: "wrong
            // password" keeps the known customer, and "unknown roles" takes the account 3003 with
            // its right password, so that the sign-in gets as far as the roles.
            const auto customer = setup == QLatin1String("unknown roles") ? QStringLiteral("3003") : QStringLiteral("1001");
            const auto password = setup == QLatin1String("wrong password") ? QStringLiteral("falsch")
                                  : setup == QLatin1String("unknown roles") ? QStringLiteral("x")
                                                                            : QStringLiteral("Geheim!1");
            const auto signIn = signInRequest(customer, password);
            if (setup == QLatin1String("no application")) {
                // Drops what signInRequest() filled in and gives back just the user, so the
                // application section is missing when the request checks its parameters.
                signIn->clearParameters();
                signIn->addUserInfo({}, customer, {}, {}, password);
            }
            request = signIn;
        }

        // Connected before the run, so that an error reported as early as the start is counted
        // too.
        QSignalSpy errors{request, &Request::errorOccured};
        const auto outcome = run(request);
        // The base URL and the setting are put back before the first check, because a failing
        // check returns at once and would leave them changed for the next row.
        Request::setBaseUrl(m_service.baseUrl());
        settings.setValue(QStringLiteral("WebService/AnonymousPasswordBase"), AnonymousPasswordBase);

        QVERIFY(outcome.finished);
        QCOMPARE(int(outcome.code), code);
        QVERIFY2(outcome.text.startsWith(text), qPrintable(outcome.text));
        QCOMPARE(outcome.httpStatus, httpStatus);
        // A failed request hands out no data, even where the answer could be read in part, and it
        // reports its error exactly once.
        QVERIFY(outcome.result.isEmpty());
        QCOMPARE(errors.count(), 1);
        // Status 0 covers two cases: the request failed its own checks, or no answer came. The
        // closed port is the second case, so it is excluded here.
        if (httpStatus == 0 && setup != QLatin1String("closed port"))
            QVERIFY2(m_service.requests().isEmpty(), "a request that failed its checks was sent");
    }

    void configurationUpdateNamesTheProvider_data()
    {
        QTest::addColumn<QString>("provider");
        QTest::addColumn<QString>("reply");
        QTest::addColumn<int>("code");
        QTest::addColumn<QUrl>("url");

        const auto url = QStringLiteral("https://configurations.example/provider-2026.qml");
        QTest::newRow("newer provider") << url << "" << int(Request::NoError) << QUrl{url};
        // No newer provider is a normal answer: the request succeeds and its address stays empty.
        QTest::newRow("none") << "" << "" << int(Request::NoError) << QUrl{};
        // The state is compared with regard to case: "OK" is not "ok". The answer does name an
        // address, but a refused result must not pass it on.
        QTest::newRow("OK in capitals")
                << url
                << "<configurationUpdateResponse><resultState>OK</resultState><configuration>" + url
                           + "</configuration></configurationUpdateResponse>"
                << int(Request::BadResultState) << QUrl{};
    }

    void configurationUpdateNamesTheProvider()
    {
        QFETCH(QString, provider);
        QFETCH(QString, reply);
        QFETCH(int, code);
        QFETCH(QUrl, url);

        // Sent for every row, also with an empty address, so that a row does not depend on the
        // provider of the one before.
        m_service.command({{"cmd", "provider"}, {"url", provider}});
        if (!reply.isEmpty())
            m_service.command(rule(QStringLiteral("/rest/configurationupdate"), 200, reply));
        QVERIFY(m_service.sync());

        const auto request = new VehicleConfigurationServiceRequest;
        request->addDefaultApplicationInfo();
        QUrl providerUrl;
        const auto outcome = run(request, [&providerUrl](VehicleConfigurationServiceRequest *finished) {
            providerUrl = finished->configProvider();
        });
        QCOMPARE(int(outcome.code), code);
        QCOMPARE(providerUrl, url);

        const auto sent = m_service.requests().value(0);
        QCOMPARE(sent.value("path").toString(), QStringLiteral("/rest/configurationupdate"));
        const auto body = sent.value("body").toString();
        QVERIFY(body.contains(QStringLiteral("<configurationUpdateRequest><application>")));
        // The update check tells about the application alone. Without a user section it counts as
        // harmless and need not wait for the privacy statement.
        QVERIFY(!body.contains(QStringLiteral("<user>")));
    }

    // The server takes the request and gives no answer, so the transfer timeout of the request
    // itself has to end it. It is cut to 1.5 seconds for this test.
    void stalledServerEndsInNetworkError()
    {
        const auto timeout = Request::transferTimeout();
        Request::setTransferTimeout(std::chrono::milliseconds{1500});
        QJsonObject stall{{"cmd", "rule"}, {"path", "/rest/activation"}, {"stall", true}, {"times", 1}};
        m_service.command(stall);
        QVERIFY(m_service.sync());

        const auto outcome = run(signInRequest(QStringLiteral("1001"), QStringLiteral("Geheim!1")), [](auto *) {}, 20000);
        // The timeout and the rules are put back before the checks, so that a failure here does
        // not slow or stall the tests that follow.
        Request::setTransferTimeout(timeout);
        m_service.command({{"cmd", "clear-rules"}});

        QVERIFY2(outcome.finished, "a stalled server left the request waiting");
        QCOMPARE(outcome.code, Request::NetworkError);
        // No status line arrived, so there is no HTTP status to report, although the connection
        // was made.
        QCOMPARE(outcome.httpStatus, 0);
        QVERIFY2(outcome.text.contains(QLatin1String("did not answer in time")), qPrintable(outcome.text));
    }

    // Parameters are written sorted by character code, not in the order they were set: capitals,
    // then the underscore, then small letters. Hence Zulu, _under, alpha. Setting a name twice
    // keeps the later value, as zeta shows.
    void requestDocumentFollowsTheWritingRules()
    {
        ReportRequest request{QStringLiteral("sample")};
        request.setParameter(QStringLiteral("zeta"), QStringLiteral("first"));
        request.setParameter(QStringLiteral("alpha"), QVariantMap{{"b", 2}, {"a", "1 < 2"}});
        // A list under the name "parameter" is wrapped in a "parameters" element, while another
        // list, such as "list", uses its own name for the wrapper and for the items.
        request.setParameter(QStringLiteral("parameter"), QVariantList{"p1", QVariantMap{{"id", 7}}});
        request.setParameter(QStringLiteral("list"), QVariantList{"x", "y"});
        // The length is given because the first byte is zero and would otherwise end the text. The
        // five bytes 00 01 72 61 77 become "AAFyYXc=" in Base64.
        request.setParameter(QStringLiteral("blob"), QByteArray{"\x00\x01raw", 5});
        request.setParameter(QStringLiteral("Zulu"), true);
        request.setParameter(QStringLiteral("_under"), 1.5);
        request.setParameter(QStringLiteral("zeta"), QStringLiteral("second"));
        // None of these parameters describes a user or a vehicle, so the request need not wait for
        // consent.
        QCOMPARE(request.privacyLevel(), Request::PrivacyHarmless);

        const auto document = request.createRequestXmlDocument();
        QVERIFY(std::holds_alternative<QByteArray>(document));
        const auto bytes = std::get<QByteArray>(document);
        // The element zReport stands behind zeta although a capital R sorts before a small e: it
        // is not sorted in among the parameters that were set.
        QCOMPARE(bytes.trimmed(),
                 QByteArray{"<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?><sampleRequest>"
                            "<Zulu>true</Zulu><_under>1.5</_under><alpha><a>1 &lt; 2</a><b>2</b></alpha>"
                            "<blob encoding=\"base64\">AAFyYXc=</blob><list><list>x</list><list>y</list></list>"
                            "<parameters><parameter>p1</parameter><parameter><id>7</id></parameter></parameters>"
                            "<zeta>second</zeta><zReport>custom</zReport></sampleRequest>"});
        QVERIFY(xmllintAccepts(bytes));

        const auto indented = std::get<QByteArray>(request.createRequestXmlDocument(Request::AutoFormatting));
        QVERIFY2(indented.contains("\n  <Zulu>true</Zulu>\n"), indented.constData());
        QVERIFY(xmllintAccepts(indented));

        // The same request gives its error code by default, but a document with the Strict option.
        // std::get throws if the variant holds the other kind, so each line also checks which kind
        // came back.
        ReportRequest failing{QStringLiteral("sample"), Request::NoDiagnostics};
        QCOMPARE(std::get<Request::ErrorCode>(failing.createRequestXmlDocument()), Request::NoDiagnostics);
        QVERIFY(xmllintAccepts(std::get<QByteArray>(failing.createRequestXmlDocument(Request::Strict))));
    }

    // Covers the way back from XML to values. Repeated elements stay separate entries under one
    // key, marked Base64 text becomes bytes, and the "parameters" wrapper turns into a list under
    // "parameter".
    void replyMapKeepsRepeatsBytesAndLists()
    {
        m_service.command(rule(QStringLiteral("/rest/sample"), 200,
                               QStringLiteral("<sampleResponse><!-- note --><resultState>ok</resultState>"
                                              "<item>one</item><item>two</item>"
                                              "<blob encoding=\"base64\">AAFyYXc=</blob>"
                                              "<parameters><parameter><id>1</id></parameter>"
                                              "<parameter encoding=\"base64\">AAE=</parameter></parameters>"
                                              "<nested><!-- before --><inner>x</inner></nested></sampleResponse>")));
        QVERIFY(m_service.sync());
        const auto outcome = run(new ReportRequest{QStringLiteral("sample")});
        QCOMPARE(outcome.code, Request::NoError);
        // A plain lookup in the map gives one value per key; the conversion makes both items
        // countable.
        const QMultiMap<QString, QVariant> result{outcome.result};
        QCOMPARE(result.values(QStringLiteral("item")).size(), 2);
        QCOMPARE(outcome.result.value(QStringLiteral("blob")).toByteArray(), (QByteArray{"\x00\x01raw", 5}));
        const auto list = outcome.result.value(QStringLiteral("parameter")).toList();
        QCOMPARE(list.size(), 2);
        QCOMPARE(list.at(0).toMap().value(QStringLiteral("id")).toString(), QStringLiteral("1"));
        // Inside the list the encoding mark has no effect: the text stays "AAE=" and is not
        // decoded, unlike the blob above.
        QCOMPARE(list.at(1).toString(), QStringLiteral("AAE="));
        // The comment in front of the inner element must not keep the nested element from being
        // read as a map.
        QCOMPARE(outcome.result.value(QStringLiteral("nested")).toMap().value(QStringLiteral("inner")).toString(),
                 QStringLiteral("x"));
    }

    void creationHeaderIsTheHttpDateOfCreation()
    {
        // An HTTP date has whole seconds only. A request created at 10:00:00.700 carries 10:00:00,
        // which is earlier than a start taken at 10:00:00.690, so the lower bound is moved back by
        // one second.
        const auto before = QDateTime::currentDateTimeUtc().addMSecs(-1000);
        const auto request = new ReportRequest{QStringLiteral("sample")};
        // Taken before the request runs, since the header is to give the time of creation and not
        // that of sending.
        const auto after = QDateTime::currentDateTimeUtc();
        QTest::qWait(0);
        run(request);
        const auto header = m_service.requests().value(0).value("headers").toObject()
                                    .value("X-Diagnostic-Report-Created").toString();
        const auto created = ValkornCloud::fromHttpDate(header);
        QVERIFY2(created.isValid() && created >= before && created <= after, qPrintable(header));
    }

    // The password has a letter outside ASCII, spaces, a hash and quotes, so a wrong encoding or
    // quoting would show. The expected credential comes from a helper and not from the request
    // under test.
    void jsonRequestCarriesTheBasicCredential()
    {
        const auto profile = ProfileService::get();
        profile->setCustomerId(QStringLiteral("1001"));
        profile->setPassword(QStringLiteral("Pässwort #1 \"quoted\""));

        const auto request = Request::createJsonRequest(QUrl{QStringLiteral("/api/Parameter/")});
        // The given address starts with a slash, so it replaces the whole path of the base URL:
        // host and port remain and "/rest/" is gone.
        QCOMPARE(request.url(), QUrl{QStringLiteral("https://127.0.0.1:%1/api/Parameter/").arg(m_service.port())});
        QCOMPARE(request.rawHeader("Authorization"),
                 "Basic " + shellBasicCredential(profile->customerId(), profile->password()));
        QCOMPARE(request.header(QNetworkRequest::ContentTypeHeader).toString(), QStringLiteral("application/json"));
        QVERIFY(request.transferTimeout() > 0);
    }

    // Turns on both places where a request leaves traces, the debug log and the stored replies,
    // and looks for the password in each.
    void secretsStayOutOfLogAndStoredReplies()
    {
        const auto developer = ValkornMobile::DeveloperService::get();
        developer->setStoreCloudResponses(true);
        QLoggingCategory::setFilterRules(QStringLiteral("valkorn.servicerequest.debug=true"));
        s_messages.clear();
        // The handler is installed just for the run and removed before the checks, so that Qt
        // Test's own messages are printed as usual.
        const auto previous = qInstallMessageHandler(recordMessage);
        const auto outcome = run(signInRequest(QStringLiteral("1001"), QStringLiteral("Geheim!1")));
        qInstallMessageHandler(previous);
        developer->setStoreCloudResponses(false);
        QLoggingCategory::setFilterRules({});
        QCOMPARE(outcome.code, Request::NoError);

        // Proves that the debug output was recorded at all; without it, the loop below would also
        // pass on an empty list.
        QVERIFY(std::any_of(s_messages.cbegin(), s_messages.cend(),
                            [](const QString &message) { return message.startsWith(QStringLiteral("calling ")); }));
        for (const auto &message : qAsConst(s_messages))
            QVERIFY2(!message.contains(QStringLiteral("Geheim!1")), qPrintable(message));

        int stored = 0;
        QDirIterator files{ValkornMobile::PlatformService::appDataLocation().filePath(QStringLiteral("cloud")), QDir::Files};
        while (files.hasNext()) {
            QFile file{files.next()};
            QVERIFY(file.open(QFile::ReadOnly));
            QVERIFY2(!file.readAll().contains("Geheim!1"), qPrintable(file.fileName()));
            ++stored;
        }
        // Likewise, a folder without files would pass the loop unnoticed, so at least one stored
        // reply is required.
        QVERIFY(stored > 0);
    }

    // Choosing a service in the profile replaces the base URL that initTestCase() had set. The
    // test therefore compares addresses and sends nothing.
    void baseUrlFollowsTheWebServiceChoice()
    {
        const auto profile = ProfileService::get();
        profile->setWebServiceId(ProfileService::WebServiceTesting);
        QCOMPARE(Request::baseUrl().path(), QStringLiteral("/rest/"));
        QVERIFY(Request::baseUrl() != m_service.baseUrl());
        const auto testing = Request::baseUrl();

        // Must be announced before the call that causes the warning. Qt Test then also fails the
        // function if the warning does not come.
        QTest::ignoreMessage(QtWarningMsg, "Unknown web service id: 0x1234");
        profile->setWebServiceId(0x1234);
        QVERIFY(Request::baseUrl() != testing);
        // An unknown id falls back to the same address as WebServiceAppSpot, which the comparison
        // below shows without writing that address out.
        const auto fallback = Request::baseUrl();
        profile->setWebServiceId(ProfileService::WebServiceAppSpot);
        QCOMPARE(Request::baseUrl(), fallback);

        profile->setWebServiceId(ProfileService::WebServiceMockup);
        QCOMPARE(Request::baseUrl().port(), 49151);
        QCOMPARE(Request::baseUrl().path(), QStringLiteral("/Services/"));
        Request::setBaseUrl(m_service.baseUrl());
    }

    // Before the user accepts the privacy statement, a request that names the user or a
    // vehicle waits: it neither goes nor ends, while a harmless one goes to its end. Once the
    // statement is accepted, it goes and ends with its answer.
    void personalDataWaitsForThePrivacyStatement_data()
    {
        QTest::addColumn<QString>("customerId");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("equipmentNumber");
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<bool>("component");
        QTest::addColumn<bool>("waits");

        // This row has empty texts, components that are all false and the type numbers 0 and 99,
        // and still counts as harmless. The rows after it add one detail each, and a single one is
        // enough to make the request wait.
        QTest::newRow("anonymous without a vehicle") << "" << "" << "" << "" << false << false;
        QTest::newRow("anonymous naming a vehicle") << "" << "" << "EQ-4711" << "" << false << true;
        QTest::newRow("anonymous with a firmware version") << "" << "" << "" << "3.12.0" << false << true;
        QTest::newRow("anonymous with a component") << "" << "" << "" << "" << true << true;
        QTest::newRow("anonymous with a name") << "" << "Müller Kipper GmbH" << "" << "" << false << true;
        QTest::newRow("customer without a vehicle") << "1001" << "" << "" << "" << false << true;
    }

    void personalDataWaitsForThePrivacyStatement()
    {
        QFETCH(QString, customerId);
        QFETCH(QString, name);
        QFETCH(QString, equipmentNumber);
        QFETCH(QString, firmware);
        QFETCH(bool, component);
        QFETCH(bool, waits);

        const auto profile = ProfileService::get();
        // Takes back the consent given in initTestCase(). The guard below gives it again however
        // the function ends, because other tests send sign-ins that would otherwise wait.
        profile->reset();
        QVERIFY(!profile->privacyStatementAccepted());
        const auto accept = qScopeGuard([profile] { profile->acceptPrivacyStatement(); });

        // As the profile service fills it, with nothing read from a vehicle where none is.
        const auto request = new SoftwareActivationServiceRequest{Request::VehicleMissingState};
        request->addDefaultApplicationInfo();
        request->addUserInfo(name, customerId, {}, {}, QStringLiteral("Geheim!1"));
        request->addVehicleInfo(equipmentNumber, {{QStringLiteral("ltp"), firmware}, {QStringLiteral("zp"), QString{}}}, 0,
                                99, {{QStringLiteral("ecu"), component}, {QStringLiteral("rc"), false}});
        QCOMPARE(request->privacyLevel(), waits ? Request::PrivacySensitive : Request::PrivacyHarmless);
        QSignalSpy finished{request, &Request::finished};
        Request::ErrorCode code = Request::NoError;
        // The error code is read while the signal is delivered, so the request need not be asked
        // again after its end.
        connect(request, &Request::finished, this, [request, &code] { code = request->errorCode(); });
        // Starting succeeds also for a request that has to wait: it counts as running, though
        // nothing has been sent.
        QVERIFY(request->start());

        // A request that may go, sent after it, goes to its end meanwhile.
        QCOMPARE(run(configurationUpdate()).code, Request::NoError);
        QVERIFY(m_service.sync());
        // Fetches the list anew at each call, since it is asked before and after the consent. The
        // path filter leaves out the configuration update.
        const auto signIns = [this] {
            const auto requests = m_service.requests();
            return std::count_if(requests.cbegin(), requests.cend(), [](const QJsonObject &sent) {
                return sent.value(QLatin1String("path")).toString() == QLatin1String("/rest/activation");
            });
        };
        if (waits) {
            QCOMPARE(signIns(), 0);
            QCOMPARE(finished.count(), 0);
            QVERIFY(request->isRunning());
            profile->acceptPrivacyStatement();
        }
        // The harmless request may already have ended during the update above. QSignalSpy::wait()
        // waits for a further signal, so it would run into its time limit; the count is looked at
        // first.
        QVERIFY(finished.count() > 0 || finished.wait(15000));
        QCOMPARE(code, Request::NoError);
        QVERIFY(m_service.sync());
        // Exactly one: accepting the statement must not send the waiting request twice.
        QCOMPARE(signIns(), 1);
    }

    // A waiting request given up never goes, also once the statement is accepted.
    void requestStoppedWhileWaitingNeverGoes()
    {
        const auto profile = ProfileService::get();
        profile->reset();
        const auto accept = qScopeGuard([profile] { profile->acceptPrivacyStatement(); });
        const auto request = signInRequest(QStringLiteral("1001"), QStringLiteral("Geheim!1"));
        QSignalSpy finished{request, &Request::finished};
        QVERIFY(request->start());
        request->stop();
        // The end is reported within stop() itself, as no event loop runs between the two lines.
        QCOMPARE(finished.count(), 1);
        profile->acceptPrivacyStatement();

        // By the time this later request has its answer, a stopped one that still went out would
        // be on the list as well.
        QCOMPARE(run(configurationUpdate()).code, Request::NoError);
        QVERIFY(m_service.sync());
        const auto requests = m_service.requests();
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.first().value(QLatin1String("path")).toString(), QStringLiteral("/rest/configurationupdate"));
    }

    // A request of the parameter web API names a vehicle and carries the credentials: it
    // waits for the privacy statement, and its reply then brings what the service answered,
    // its status, headers, body and error alike.
    void parameterRequestWaitsAndBringsItsAnswer_data()
    {
        QTest::addColumn<bool>("post");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("error");

        // The rows cover a read, an error status and a submission. For 404 the reply must carry
        // Qt's matching error code, and 201 counts as success just like 200.
        QTest::newRow("history read") << false << 200 << int(QNetworkReply::NoError);
        QTest::newRow("unknown body") << false << 404 << int(QNetworkReply::ContentNotFoundError);
        QTest::newRow("changes submitted") << true << 201 << int(QNetworkReply::NoError);
    }

    void parameterRequestWaitsAndBringsItsAnswer()
    {
        QFETCH(bool, post);
        QFETCH(int, status);
        QFETCH(int, error);

        const auto profile = ProfileService::get();
        profile->reset();
        const auto accept = qScopeGuard([profile] { profile->acceptPrivacyStatement(); });
        // The space stays encoded as %20 in the path, and the same text serves for the rule, for
        // the request and for the comparison with what arrived. The body names the number with a
        // plain space.
        const auto path = QStringLiteral("/api/Parameter/history/EQ%204711");
        const auto answer = QStringLiteral("[{\"id\": \"S1\"}]");
        m_service.command(rule(path, status, answer));
        QVERIFY(m_service.sync());

        const auto body = QByteArrayLiteral("{\"equipmentId\": \"EQ 4711\"}");
        // Static, so the kind is declared once although the function runs for each row.
        static const auto &kind = ValkornMobile::WebRequest::declare({"parameter request of the test", "Test", "It failed."});
        // The caller owns the reply. It is handed out at once, before anything is sent, so signals
        // can be connected while the request still waits.
        const std::unique_ptr<QNetworkReply> reply{
                Request::sendJsonRequest(kind, QUrl::fromEncoded(path.toUtf8()),
                                         post ? QNetworkAccessManager::PostOperation : QNetworkAccessManager::GetOperation,
                                         post ? body : QByteArray{})};
        QVERIFY(reply);
        QSignalSpy finished{reply.get(), &QNetworkReply::finished};
        QCOMPARE(run(configurationUpdate()).code, Request::NoError);
        QVERIFY(m_service.sync());
        QCOMPARE(m_service.requests().size(), 1); // the configuration update alone
        QCOMPARE(finished.count(), 0);
        QVERIFY(!reply->isFinished());

        profile->acceptPrivacyStatement();
        // A plain wait is enough here, because the count of 0 above shows that the signal has not
        // come yet.
        QVERIFY(finished.wait(15000));
        QCOMPARE(int(reply->error()), error);
        QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), status);
        QVERIFY(ValkornCloud::fromHttpDate(reply.get(), "Date").isValid());
        // The body is JSON and the type still says XML: the header comes through as the service
        // sent it.
        QCOMPARE(reply->header(QNetworkRequest::ContentTypeHeader).toString(), QStringLiteral("application/xml"));
        QCOMPARE(QString::fromUtf8(reply->readAll()), answer);
        QVERIFY(m_service.sync());
        // The last entry, since the configuration update was recorded first.
        const auto sent = m_service.requests().last();
        QCOMPARE(sent.value(QLatin1String("method")).toString(), QLatin1String(post ? "POST" : "GET"));
        QCOMPARE(sent.value(QLatin1String("path")).toString(), path);
        // A read must arrive without a body.
        QCOMPARE(sent.value(QLatin1String("body")).toString().toUtf8(), post ? body : QByteArray{});
    }

    // The stand-in reports a request before it answers it, but its report comes through a
    // pipe that this process reads only when its event loop turns: a request whose answer
    // is already here is among the requests all the same.
    void answeredRequestIsAmongTheRequests()
    {
        QSslSocket socket;
        // The connection goes to the numeric address, while the certificate is checked against the
        // name localhost.
        socket.setPeerVerifyName(QStringLiteral("localhost"));
        socket.connectToHostEncrypted(QStringLiteral("127.0.0.1"), quint16(m_service.port()));
        QVERIFY2(socket.waitForEncrypted(10000), qPrintable(socket.errorString()));
        socket.write("GET /rest/answered HTTP/1.0\r\nHost: localhost\r\n\r\n");
        // Reads up to the blank line that ends the headers, or until nothing more comes. The
        // status does not matter, only that an answer is here.
        QByteArray answer;
        while (!answer.contains("\r\n\r\n") && socket.waitForReadyRead(10000))
            answer += socket.readAll();
        QVERIFY2(answer.startsWith("HTTP/1."), answer.constData());

        const auto requests = m_service.requests();
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.first().value(QLatin1String("path")).toString(), QStringLiteral("/rest/answered"));
    }

    void cleanupTestCase() { m_service.stop(); }

private:
    WebServiceProcess m_service;
};

// The requests need an event loop but no windows, so the program runs without a display.
QTEST_GUILESS_MAIN(TestWebServiceRequests)

#include "tst_webservicerequests.moc"
