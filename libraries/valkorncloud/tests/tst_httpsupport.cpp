// The HTTP helpers every network client uses: path encoding, HTTP dates, the reply trace
// and the stored replies of the developer option.
#include "developerservice.h"
#include "httpsupport.h"
#include "platformservice.h"
#include "support/loopbackserver.h"
#include "support/messagecapture.h"

#include <QDirIterator>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

using namespace ValkornCloud;

namespace {

// A category of the test's own lets traceLine() compare the category name of a captured message
// and switch the category off without touching other logging.
Q_LOGGING_CATEGORY(lcTrace, "valkorn.test.trace")

LoopbackServer::Answer answerFor(const LoopbackServer::Request &request)
{
    // Both headers reappear in the output under test: the trace line quotes them as
    // content-type="text/plain" and server="Loopback", and the stored reply lists "Server:
    // Loopback".
    const QList<QPair<QByteArray, QByteArray>> headers{{"Content-Type", "text/plain"}, {"Server", "Loopback"}};
    // A success code other than 200 shows that the trace takes the status from the reply. The body
    // stays empty.
    if (request.path() == "/created")
        return {201, {}, headers};
    // The body matters here: readAllOnFailure() has to return exactly "gone" for this path.
    if (request.path() == "/missing")
        return {404, "gone", headers};
    return {200, "fine", headers};
}

// True once the reply is complete, which includes HTTP errors and refused connections, so callers
// still have to check the outcome. False after ten seconds without an end.
bool finished(QNetworkReply *reply)
{
    // The order of the two conditions counts. A reply emits finished once, so a spy made after
    // that moment would wait the full ten seconds and report a failure.
    return reply->isFinished() || QSignalSpy(reply, &QNetworkReply::finished).wait(10000);
}

} // namespace

// Qt Test runs initTestCase() first and then the private slots in the order of their declaration;
// a slot ending in _data supplies the rows for the slot of the same name. The tests share one
// server, whose answer depends on the path alone, so no test relies on the requests of another.
class TestHttpSupport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void encodedSegments_data();
    void encodedSegments();
    void encodedUrlIsRelative();
    void operationNames_data();
    void operationNames();

    void httpDatesRoundTrip();
    void httpDatesRejectOtherForms_data();
    void httpDatesRejectOtherForms();
    void httpDatesMatchPython();

    void readAllOnFailure();

    void traceLine_data();
    void traceLine();
    void traceRedactsCredentials();
    void storedReplies();

private:
    // The start time is optional because the trace has to cope with requests that lack it. The
    // reply becomes a child of the test object, so callers keep a plain pointer and delete
    // nothing.
    QNetworkReply *send(QNetworkAccessManager::Operation operation, const QUrl &url, bool withStartTime,
                        const QByteArray &authorization = {});

    LoopbackServer m_server{&answerFor};
    QNetworkAccessManager m_manager;
};

void TestHttpSupport::initTestCase()
{
    // QSettings and QStandardPaths build their locations from these names, so they are set before
    // the first service is used.
    QCoreApplication::setOrganizationName(QStringLiteral("Q.V.Valkorn"));
    QCoreApplication::setApplicationName(QStringLiteral("tst_httpsupport"));
    // An option left on would make every traced reply leave a file, and storedReplies() begins by
    // checking that none is written.
    ValkornMobile::DeveloperService::get()->setStoreCloudResponses(false);
}

void TestHttpSupport::encodedSegments_data()
{
    // Each expected value ends in a slash because encodedSegments() passes '/' as the character to
    // append.
    QTest::addColumn<QString>("component");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("space") << QStringLiteral("a b") << QByteArray{"a%20b/"};
    // Left as it is, the inner slash would split one folder name into two path segments.
    QTest::newRow("slash inside") << QStringLiteral("a/b") << QByteArray{"a%2Fb/"};
    // A null component still yields the separator, not an empty result.
    QTest::newRow("empty") << QString{} << QByteArray{"/"};
    // Escapes stand for UTF-8 bytes, not characters: U+00E4 is the two bytes C3 A4 and so becomes
    // %C3%A4.
    QTest::newRow("a with diaeresis") << QStringLiteral("\u00e4") << QByteArray{"%C3%A4/"};
    QTest::newRow("unreserved") << QStringLiteral("Az09-._~") << QByteArray{"Az09-._~/"};
    // The percent sign is escaped too, as %25. Text that is already encoded would therefore be
    // encoded a second time, so callers pass plain names.
    QTest::newRow("delimiters") << QStringLiteral("?#&=+:%") << QByteArray{"%3F%23%26%3D%2B%3A%25/"};
}

void TestHttpSupport::encodedSegments()
{
    QFETCH(QString, component);
    QFETCH(QByteArray, expected);
    QCOMPARE(encoded(component, '/'), expected);
}

void TestHttpSupport::encodedUrlIsRelative()
{
    const auto url = encodedUrl(QStringLiteral("my folder"));
    QVERIFY(url.isRelative());
    QCOMPARE(url.toEncoded(), QByteArray{"my%20folder/"});
    QCOMPARE(QUrl{QStringLiteral("https://host/base/")}.resolved(url).toEncoded(), QByteArray{"https://host/base/my%20folder/"});
}

void TestHttpSupport::operationNames_data()
{
    // The operation travels as int so that a row can hold a number outside the enumeration, such
    // as 42.
    QTest::addColumn<int>("operation");
    QTest::addColumn<QByteArray>("name");

    QTest::newRow("head") << int{QNetworkAccessManager::HeadOperation} << QByteArray{"HEAD"};
    QTest::newRow("get") << int{QNetworkAccessManager::GetOperation} << QByteArray{"GET"};
    QTest::newRow("put") << int{QNetworkAccessManager::PutOperation} << QByteArray{"PUT"};
    QTest::newRow("post") << int{QNetworkAccessManager::PostOperation} << QByteArray{"POST"};
    QTest::newRow("delete") << int{QNetworkAccessManager::DeleteOperation} << QByteArray{"DELETE"};
    // The verb of a custom request is an attribute of the request, which a function given just the
    // operation cannot see; hence a general word instead of a verb.
    QTest::newRow("custom") << int{QNetworkAccessManager::CustomOperation} << QByteArray{"Custom"};
    // Unknown operations carry their number in the text: UnknownOperation is 0, and 42 is printed
    // the same way.
    QTest::newRow("unknown") << int{QNetworkAccessManager::UnknownOperation} << QByteArray{"Unknown (0)"};
    QTest::newRow("out of range") << 42 << QByteArray{"Unknown (42)"};
}

void TestHttpSupport::operationNames()
{
    QFETCH(int, operation);
    QFETCH(QByteArray, name);
    QCOMPARE(httpOpName(static_cast<QNetworkAccessManager::Operation>(operation)), name);
}

void TestHttpSupport::httpDatesRoundTrip()
{
    const QDateTime expected{{2024, 3, 15}, {14, 25, 1}, Qt::UTC};
    const auto parsed = fromHttpDate(QStringLiteral("Fri, 15 Mar 2024 14:25:01 GMT"));
    QCOMPARE(parsed, expected);
    // Comparing two QDateTime values compares the moments and ignores the time zone, so the UTC
    // specification needs a check of its own.
    QCOMPARE(parsed.timeSpec(), Qt::UTC);
    QCOMPARE(toHttpDate(parsed), QByteArray{"Fri, 15 Mar 2024 14:25:01 GMT"});

    // A local time is written as the same moment in UTC.
    QCOMPARE(toHttpDate(expected.toOffsetFromUtc(3600)), QByteArray{"Fri, 15 Mar 2024 14:25:01 GMT"});
    // The overload for bytes takes a raw header value and must agree with the one for strings.
    QCOMPARE(fromHttpDate(QByteArray{"Fri, 15 Mar 2024 14:25:01 GMT"}), expected);
}

void TestHttpSupport::httpDatesRejectOtherForms_data()
{
    QTest::addColumn<QString>("text");

    // The zone is required: without it the text could mean a local time, so it gives no date at
    // all.
    QTest::newRow("without GMT") << QStringLiteral("Fri, 15 Mar 2024 14:25:01");
    // This form and the asctime one below are older date forms known to HTTP. The helper reads
    // neither and answers with an invalid date, as it does for an empty text.
    QTest::newRow("RFC 850") << QStringLiteral("Friday, 15-Mar-24 14:25:01 GMT");
    QTest::newRow("asctime") << QStringLiteral("Fri Mar 15 14:25:01 2024");
    QTest::newRow("empty") << QString{};
}

void TestHttpSupport::httpDatesRejectOtherForms()
{
    QFETCH(QString, text);
    QVERIFY(!fromHttpDate(text).isValid());
}

void TestHttpSupport::httpDatesMatchPython()
{
    // Seconds since 1970, chosen at edges: the epoch itself, the leap day 29 February 2000, the
    // moment used in httpDatesRoundTrip(), the last second of 2024, the largest signed 32-bit
    // value and the first second of 2100, which no longer fits into 32 bits.
    const QList<qint64> moments{0, 951782400, 1710512701, 1735689599, 2147483647, 4102444800};

    // With usegmt=True Python ends the date in "GMT", the form HTTP wants, instead of a numeric
    // offset. Each moment is an argument and gives one line, in the same order.
    QStringList arguments{QStringLiteral("-c"),
                          QStringLiteral("import email.utils, sys\n"
                                         "for t in sys.argv[1:]: print(email.utils.formatdate(int(t), usegmt=True))")};
    for (const auto moment : moments)
        arguments.append(QString::number(moment));

    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), arguments);
    // This also fails when the interpreter cannot be started.
    QVERIFY(python.waitForFinished(30000));
    // Without trimming, the last newline would add an empty element, and six moments would face
    // seven lines.
    const auto lines = python.readAllStandardOutput().trimmed().split('\n');
    QCOMPARE(lines.size(), moments.size());

    for (int i = 0; i < moments.size(); ++i) {
        const auto moment = QDateTime::fromSecsSinceEpoch(moments.at(i), Qt::UTC);
        // The moment is handed over in local time, so the helper has to convert it to UTC before
        // writing "GMT".
        QCOMPARE(toHttpDate(moment.toLocalTime()), lines.at(i));
        QCOMPARE(fromHttpDate(lines.at(i)), moment);
    }
}

QNetworkReply *TestHttpSupport::send(QNetworkAccessManager::Operation operation, const QUrl &url, bool withStartTime,
                                     const QByteArray &authorization)
{
    QNetworkRequest request{url};
    // The trace computes its duration from this attribute and leaves the duration out when it is
    // missing.
    if (withStartTime)
        request.setAttribute(RequestStartTimeAttribute, QDateTime::currentDateTime());
    if (!authorization.isEmpty())
        request.setRawHeader("Authorization", authorization);
    // PUT is the one operation told apart; any other value is sent as GET. A row with another
    // operation needs a branch here.
    const auto reply = operation == QNetworkAccessManager::PutOperation ? m_manager.put(request, QByteArray{"data"})
                                                                        : m_manager.get(request);
    reply->setParent(this);
    return reply;
}

void TestHttpSupport::readAllOnFailure()
{
    const auto success = send(QNetworkAccessManager::GetOperation, m_server.url(QStringLiteral("/ok")), false);
    QVERIFY(finished(success));
    // The slot of the same name hides the helper inside this class, hence the namespace. On
    // success the result is null and the body stays unread, which the next line proves by still
    // reading "fine".
    QVERIFY(ValkornCloud::readAllOnFailure(success).isNull());
    QCOMPARE(success->readAll(), QByteArray{"fine"});

    const auto failure = send(QNetworkAccessManager::GetOperation, m_server.url(QStringLiteral("/missing")), false);
    QVERIFY(finished(failure));
    QCOMPARE(ValkornCloud::readAllOnFailure(failure), QByteArray{"gone"});
}

void TestHttpSupport::traceLine_data()
{
    // The duration changes with every run, so a row gives the start of the message and a part of
    // its reply section instead of the whole text.
    QTest::addColumn<int>("operation");
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("withStartTime");
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("begin");
    QTest::addColumn<QString>("status");

    QTest::newRow("created") << int{QNetworkAccessManager::PutOperation} << QStringLiteral("/created") << true
                             << int{QtDebugMsg} << QStringLiteral("Upload blob data: Succeeded (duration=")
                             << QStringLiteral("status=201, content-type=\"text/plain\", server=\"Loopback\"");
    // A failure is logged as a warning. The expected start stops before the address that Qt's
    // error text goes on with.
    QTest::newRow("not found") << int{QNetworkAccessManager::GetOperation} << QStringLiteral("/missing") << true
                               << int{QtWarningMsg} << QStringLiteral("Upload blob data: Error transferring ")
                               << QStringLiteral("status=404,");
    // The text goes straight from "Succeeded (" to the request, with no duration in between.
    QTest::newRow("without start time") << int{QNetworkAccessManager::GetOperation} << QStringLiteral("/ok") << false
                                        << int{QtDebugMsg} << QStringLiteral("Upload blob data: Succeeded (request(")
                                        << QStringLiteral("status=200,");
    // The empty path tells traceLine() to aim at a closed port. No HTTP reply exists then, so the
    // status is 0 and the error text comes from the connection.
    QTest::newRow("refused") << int{QNetworkAccessManager::GetOperation} << QString{} << true << int{QtWarningMsg}
                             << QStringLiteral("Upload blob data: Network error (Connection refused) (duration=")
                             << QStringLiteral("status=0,");
}

void TestHttpSupport::traceLine()
{
    QFETCH(int, operation);
    QFETCH(QString, path);
    QFETCH(bool, withStartTime);
    QFETCH(int, level);
    QFETCH(QString, begin);
    QFETCH(QString, status);

    // A port that was free a moment ago refuses the connection.
    auto url = m_server.url(path);
    // listen() without a port lets the system pick a free one. The server is destroyed at the end
    // of the block, so the port is closed again before the request is sent.
    if (path.isEmpty()) {
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        url = QUrl{QStringLiteral("http://127.0.0.1:%1/").arg(closed.serverPort())};
    }

    const auto reply = send(static_cast<QNetworkAccessManager::Operation>(operation), url, withStartTime);
    QVERIFY(finished(reply));

    // Capturing starts after the reply has finished, so the trace should be the one message
    // recorded.
    const MessageCapture capture;
    // The trace is written even though the caller's category is switched off.
    QLoggingCategory::setFilterRules(QStringLiteral("valkorn.test.trace.debug=false\nvalkorn.test.trace.warning=false"));
    TRACE_NETWORK_REPLY(lcTrace, reply, QByteArray{}, "Upload %s data", "blob");
    // Filter rules hold for the whole process; resetting them keeps them out of later tests.
    QLoggingCategory::setFilterRules({});

    const auto messages = capture.messages();
    QCOMPARE(messages.size(), 1);
    const auto message = messages.first();
    QCOMPARE(int{message.type}, level);
    QCOMPARE(message.category, QStringLiteral("valkorn.test.trace"));
    QVERIFY2(message.text.startsWith(begin), qPrintable(message.text));
    const auto method = operation == QNetworkAccessManager::PutOperation ? "PUT" : "GET";
    QVERIFY2(message.text.contains(QStringLiteral("request(method=\"%1\", url=<%2>), reply(").arg(QLatin1String{method}, url.toString())),
             qPrintable(message.text));
    QVERIFY2(message.text.contains(status), qPrintable(message.text));
    // The loopback server speaks plain HTTP, so there is no certificate to describe.
    QVERIFY2(message.text.endsWith(QStringLiteral(", certificate(MISSING))")), qPrintable(message.text));
}

void TestHttpSupport::traceRedactsCredentials()
{
    // A failure, whose error text names the address again.
    auto url = m_server.url(QStringLiteral("/missing"));
    // Two parameters are secret and two are not. Both secrets share the prefix SECRET, so one
    // search finds either, and the escapes in the signature check that the value is replaced up to
    // the next "&".
    url.setQuery(QStringLiteral("sv=2021-12-02&sig=SECRETSIG%2B%3D&sp=r&access_token=SECRETTOKEN"));
    const auto reply = send(QNetworkAccessManager::GetOperation, url, true);
    QVERIFY(finished(reply));

    const MessageCapture capture;
    TRACE_NETWORK_REPLY(lcTrace, reply, QByteArray{}, "Download blob data");
    const auto messages = capture.messages();
    QCOMPARE(messages.size(), 1);
    const auto text = messages.first().text;
    QVERIFY2(!text.contains(QStringLiteral("SECRET")), qPrintable(text));
    // The second ">" at the end closes the url=<...> part of the trace line.
    QVERIFY2(text.contains(QStringLiteral("?sv=2021-12-02&sig=<redacted>&sp=r&access_token=<redacted>>")), qPrintable(text));
}

void TestHttpSupport::storedReplies()
{
    QDir folder{ValkornMobile::PlatformService::appDataLocation().filePath(QStringLiteral("cloud"))};
    // Files from an earlier run would break both the check that nothing is stored and the count of
    // one file.
    QVERIFY(folder.removeRecursively());

    auto url = m_server.url(QStringLiteral("/ok"));
    url.setQuery(QStringLiteral("sig=SECRETSIG&comp=list"));
    const auto reply = send(QNetworkAccessManager::GetOperation, url, true, "Bearer SECRETBEARER");
    QVERIFY(finished(reply));
    // The body hides a secret in two notations, a query-like pair and a JSON member. With the
    // signature in the address and the bearer token, four places must be redacted.
    const auto body = QByteArray{"sv=1&sig=SECRETBODY\r\n{\"access_token\": \"SECRETJSON\", \"expires_in\": 3600}"};

    TRACE_NETWORK_REPLY(lcTrace, reply, body, "Retrieve identity from Azure");
    QVERIFY2(!folder.exists(), "nothing is stored while the developer option is off");

    // The option is on for exactly one trace, so exactly one file may appear.
    ValkornMobile::DeveloperService::get()->setStoreCloudResponses(true);
    TRACE_NETWORK_REPLY(lcTrace, reply, body, "Retrieve identity from Azure");
    ValkornMobile::DeveloperService::get()->setStoreCloudResponses(false);

    const auto files = folder.entryInfoList(QDir::Files);
    QCOMPARE(files.size(), 1);
    const auto file = files.first();
    // The name is a time stamp followed by the trace message in lower case with hyphens for
    // blanks: "Retrieve identity from Azure" ends as "-retrieve-identity-from-azure.txt".
    QVERIFY2(QRegularExpression{QStringLiteral("^\\d{8}T\\d{9}-retrieve-identity-from-azure\\.txt$")}.match(file.fileName()).hasMatch(),
             qPrintable(file.fileName()));
    // No right for the group or others may remain; the owner's own rights are left out of the
    // comparison.
    QCOMPARE(file.permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
             QFile::Permissions{});

    QFile stored{file.filePath()};
    QVERIFY(stored.open(QFile::ReadOnly));
    const auto content = stored.readAll();
    QVERIFY2(!content.contains("SECRET"), content.constData());

    // contains() on the list compares whole lines, so a stray carriage return or extra text would
    // make the checks below fail.
    const auto lines = content.split('\n');
    QCOMPARE(lines.value(0), "GET " + url.toString().replace(QStringLiteral("SECRETSIG"), QStringLiteral("<redacted>")).toUtf8());
    QVERIFY2(lines.contains("Authorization: <redacted>"), content.constData());
    // Either line will do for a reply that came without TLS.
    QVERIFY2(lines.contains("SSL INFORMATION IS MISSING") || lines.contains("PEER CERTIFICATE CHAIN IS EMPTY"),
             content.constData());
    QVERIFY2(lines.contains("200 Status"), content.constData());
    QVERIFY2(lines.contains("Server: Loopback"), content.constData());
    // The body closes the file with its line break unchanged. Redaction replaces the values alone:
    // names, quotes and the number 3600 stay.
    QVERIFY2(content.endsWith("sv=1&sig=<redacted>\r\n{\"access_token\": \"<redacted>\", \"expires_in\": 3600}"),
             content.constData());
}

// No window is needed, so this main function creates a core application and the test runs without
// a display.
QTEST_GUILESS_MAIN(TestHttpSupport)
#include "tst_httpsupport.moc"
