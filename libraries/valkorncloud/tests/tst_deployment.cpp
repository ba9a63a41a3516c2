// The deployment and feedback services against Azurite with the signature-service stand-in:
// the update check, the crash reports of crashing child processes, and feedback reports.
#include "applicationlog.h"
#include "blobstorage.h"
#include "crashlog.h"
#include "deploymentservice.h"
#include "feedbackservice.h"
#include "platformservice.h"
#include "support/cloudpeers.h"
#include "support/messagecapture.h"
#include "valkorncloud.h"

#include <QBuffer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <optional>

#include <csignal>

using namespace ValkornCloud;
using namespace ValkornCloud::Azure;

namespace {

// Milliseconds, for each single wait on the storage or a report, not for a whole test.
constexpr int Timeout = 20000;
const auto ApplicationId = QStringLiteral("vavudurovavavadoze-windows-32bit");

// The crashing children get this program's organization and application name as arguments, so
// their files land in the folder that is read here.
QDir crashDir()
{
    return QDir{ValkornMobile::PlatformService::cacheLocation().filePath(QStringLiteral("crashes"))};
}

QByteArray releaseFile(const QJsonArray &entries)
{
    return QJsonDocument{entries}.toJson();
}

// Keeps order and duplicates, so one comparison of string lists checks which versions were found
// and how they are sorted.
QStringList versionStrings(const QList<VersionInfo> &versions)
{
    QStringList strings;
    for (const auto &version : versions)
        strings.append(version.versionString());
    return strings;
}

// A file that cannot be opened reads as empty. Where the difference matters, the caller has to
// check for existence first, as runCrashingChild() does.
QByteArray readFile(const QString &path)
{
    QFile file{path};
    return file.open(QFile::ReadOnly) ? file.readAll() : QByteArray{};
}

// What one crashing child left in the crash folder.
struct Crash
{
    // The dump's file name without its extension. The other files of the same crash share it.
    QString id;
    int signal = 0;
    QMap<QString, QByteArray> files; // by extension
    // Noted right after the crash, since the upload removes the dump, and the uploaded description
    // carries this time.
    QDateTime dumpModified;
};

} // namespace

// Qt Test runs the slots in the order of their declaration, and some build on that: the crash
// files must be examined before their upload is, and the attachment that one feedback test leaves
// pending is used by the next two.
class TestDeployment : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void versionInfoProperties();
    void releaseNotes_data();
    void releaseNotes();
    void updateCheckFollowsReleaseGroups();
    void installUrlIsHttpsOnly();
    void updateCheckFailures();

    void crashFilesWritten();
    void crashFilesUploadedAtNextStart();

    void feedbackWithLogsAndAttachment();
    void feedbackWithoutLogs();
    void feedbackMissingAttachment();
    void feedbackReportsSideBySide();
    void feedbackUploadFails();

private:
    Crash runCrashingChild(const QString &mode, int logBytes, int signal = SIGSEGV);
    void putReleaseFile(const QByteArray &content);
    void checkForUpdates();
    std::pair<QString, FeedbackService::Error> sendFeedback(const QJsonObject &report);
    QStringList feedbackBlobs(const QString &feedbackId);

    CloudPeers m_peers;
    // Holds the attachments. It lives as long as the test object because pending attachments are
    // carried from one test function to the next.
    QTemporaryDir m_files;
    // The position tells the kind of crash: 0 in a QML function, 1 in a worker thread, 2 in the
    // heap, the last one missing in a sanitizer build.
    QList<Crash> m_crashes;
};

void TestDeployment::initTestCase()
{
    // Set before the first use of the log files and the crash folder, whose places depend on these
    // names. The version is what the update check compares the release file with, and it appears
    // in the crash descriptions.
    QCoreApplication::setOrganizationName(QStringLiteral("Q.V.Valkorn"));
    QCoreApplication::setApplicationName(QStringLiteral("tst_deployment"));
    QCoreApplication::setApplicationVersion(QStringLiteral("1.2.0"));
    // Fixes the user's language, so that the release notes tests pick "en-us" and "en" on every
    // machine.
    QLocale::setDefault(QLocale{QLocale::English, QLocale::UnitedStates});

    // A short application log, which does not rotate while the test sends it.
    for (int generation = 0; generation < 10; ++generation)
        QFile::remove(ValkornMobile::applicationLogFile(generation));

    // The crashes of an earlier run, then this start, which uploads them.
    QVERIFY(crashDir().removeRecursively());
    m_crashes.append(runCrashingChild(QStringLiteral("qml"), 100));
    // 40000 bytes are more than the crash log's buffer holds, while the 100 bytes of the first
    // child fit in. The two cases are told apart in crashFilesWritten().
    m_crashes.append(runCrashingChild(QStringLiteral("thread"), 40000));
#ifndef __SANITIZE_ADDRESS__
    // The sanitizer's allocator reports a double free itself and ends the process.
    m_crashes.append(runCrashingChild(QStringLiteral("heap"), 100, SIGABRT));
#endif

    // The release file is read without a signature.
    QVERIFY2(m_peers.start({QStringLiteral("releases:public"), QStringLiteral("crashes"), QStringLiteral("feedback")}),
             qPrintable(m_peers.errorString()));
    // The settings must be in place before initialize(). The children before this ran with a
    // configuration folder of their own and did not see them.
    QSettings settings;
    settings.setValue(QStringLiteral("Cloud/BlobStorage/AccountName"), QLatin1String{CloudPeers::AccountName});
    settings.setValue(QStringLiteral("Cloud/BlobStorage/Endpoint"), m_peers.endpointUrl());
    settings.setValue(QStringLiteral("Cloud/BlobStorage/SignatureService"), m_peers.signatureServiceUrl());
    // The address that installUrlIsHttpsOnly() expects whenever a version has no usable download
    // address.
    settings.setValue(QStringLiteral("Cloud/WebSite"), QUrl{QStringLiteral("https://www.valkorn.example/")});

    // This start finds the children's files and sends them, so it has to come after the crashes,
    // after the storage is up and after its address is set.
    QVERIFY(ValkornCloud::initialize(ApplicationId, nullptr));
    QVERIFY(DeploymentService::get()->isAvailable());
}

// Finds the new crash by comparing the dumps in the folder before and after the child ran. Trouble
// ends the program with qFatal(), because the QVERIFY macros return without a value and cannot be
// used in a function that returns one.
Crash TestDeployment::runCrashingChild(const QString &mode, int logBytes, int signal)
{
    const auto before = crashDir().entryList({QStringLiteral("*.dmp")}, QDir::Files);

    QTemporaryDir config;
    QProcess child;
    auto environment = QProcessEnvironment::systemEnvironment();
    // An empty configuration folder keeps the user's settings away from the child. The cache
    // folder is left as it is, because parent and child must share it.
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(QStringLiteral(VALKORN_CRASH_CHILD), {mode, ApplicationId, QCoreApplication::organizationName(),
                                                      QCoreApplication::applicationName(), QString::number(logBytes)});
    if (!child.waitForFinished(60000))
        qFatal("the crashing child did not end");
    // Ended by its crash, not by the deadline for a report that hangs.
    if (child.exitStatus() != QProcess::CrashExit || child.exitCode() != signal)
        qFatal("the child ended with status %d, code %d", child.exitStatus(), child.exitCode());

    // If no dump is new, the id stays empty, and crashFilesWritten() then reports it as an invalid
    // UUID.
    const auto dumps = crashDir().entryList({QStringLiteral("*.dmp")}, QDir::Files);
    Crash crash;
    crash.signal = signal;
    for (const auto &dump : dumps) {
        if (!before.contains(dump))
            crash.id = dump.chopped(4);
    }
    // A file that was not written gets no entry at all, so that a missing script stack can be told
    // from an empty one.
    for (const auto &extension : {"dmp", "dsc", "log", "qst"}) {
        const auto path = crashDir().filePath(crash.id + QLatin1Char('.') + QLatin1String{extension});
        if (QFileInfo::exists(path))
            crash.files.insert(QLatin1String{extension}, readFile(path));
    }
    crash.dumpModified = QFileInfo{crashDir().filePath(crash.id + QStringLiteral(".dmp"))}.lastModified();
    return crash;
}

void TestDeployment::crashFilesWritten()
{
    // The heap crash is the third and depends on the build, so two is the least there must be.
    QVERIFY(m_crashes.size() >= 2);
    for (const auto &crash : std::as_const(m_crashes)) {
        QVERIFY2(!QUuid::fromString(crash.id).isNull(), qPrintable(crash.id));
        QVERIFY(crash.files.value(QStringLiteral("dmp")).startsWith("VALKORN-CRASH-DUMP 1\nsignal: "
                                                                    + QByteArray::number(crash.signal) + '\n'));

        const auto description = crash.files.value(QStringLiteral("dsc"));
        // value() gives an empty array for a line that is not there, so a description cut short
        // fails a comparison instead of stopping the test with an assertion.
        const auto lines = description.split('\n');
        QCOMPARE(lines.value(0), QByteArray{"Package: tst_deployment"});
        QCOMPARE(lines.value(1), QByteArray{"Version Code: 0"});
        QCOMPARE(lines.value(2), QByteArray{"Version Name: 1.2.0"});
        QVERIFY(lines.value(3).startsWith("OS Version: "));
        QVERIFY(lines.value(4).startsWith("OS Build: "));
        QCOMPARE(lines.value(5), QByteArray{"Manufacturer: "});
        QCOMPARE(lines.value(6), QByteArray{"Model: "});
        // The time differs from run to run, so what follows the first 12 characters must merely
        // parse as an RFC 2822 date.
        QVERIFY(QDateTime::fromString(QString::fromUtf8(lines.value(7).mid(12)), Qt::RFC2822Date).isValid());
        // The two placeholders are still unfilled on disk and are replaced in the upload. The
        // empty last element comes from splitting after the final newline, so it also shows that
        // the file ends with one.
        QCOMPARE(lines.mid(8), (QList<QByteArray>{"Date: @@MINIDUMP_TIMESTAMP@@", "CrashReporter Key: @@CRASHID@@", "",
                                                   "MinidumpContainer", ""}));
    }

    // Crashed in a QML function: the script stack is saved. The log keeps what came last.
    const auto &qmlCrash = m_crashes.at(0);
    // The innermost function comes first, then its caller, each with file and line.
    const auto trace = qmlCrash.files.value(QStringLiteral("qst"));
    QCOMPARE(trace, QByteArray{"crashNow@file:///crashing.qml:4\nonCompleted@file:///crashing.qml:6\n"});
    QVERIFY(qmlCrash.files.value(QStringLiteral("log")).endsWith("[W] default: about to crash\n"));
    // The crash log holds what the log file would: secrets replaced.
    QVERIFY(qmlCrash.files.value(QStringLiteral("log")).contains("parameters.db?hexkey=<redacted>\n"));
    QVERIFY(!qmlCrash.files.value(QStringLiteral("log")).contains("00112233445566778899aabbccddeeff"));
    // Staying below the buffer size shows that this short log was not cut, unlike the one of the
    // thread crash.
    QVERIFY(qmlCrash.files.value(QStringLiteral("log")).size() < int{Detail::CrashLog::BufferSize});

    // Crashed in a worker thread while the GUI thread ran a script: the QML engine is not
    // asked from there. The log is cut to its end.
    const auto &threadCrash = m_crashes.at(1);
    QVERIFY(!threadCrash.files.contains(QStringLiteral("qst")));
    const auto log = threadCrash.files.value(QStringLiteral("log"));
    QCOMPARE(log.size(), int{Detail::CrashLog::BufferSize});
    QVERIFY(log.endsWith(" of the crashing child\n[W] default: opening file:parameters.db?hexkey=<redacted>\n"
                         "[W] default: about to crash\n"));
    QVERIFY(!log.contains("log line 00000 "));

    // Stopped by the allocator with its lock held, in a QML function: the whole report is
    // written all the same, the script stack with it, and the process ends.
    if (m_crashes.size() > 2) {
        // The same checks as for the first crash, but here the report had to be written without
        // the allocator's help.
        const auto &heapCrash = m_crashes.at(2);
        QCOMPARE(heapCrash.files.value(QStringLiteral("qst")),
                 QByteArray{"crashInHeap@file:///crashing.qml:7\nonCompleted@file:///crashing.qml:6\n"});
        QVERIFY(heapCrash.files.value(QStringLiteral("log")).endsWith("[W] default: about to crash\n"));
        QVERIFY(heapCrash.files.value(QStringLiteral("dsc")).startsWith("Package: tst_deployment\n"));
    }
}

void TestDeployment::crashFilesUploadedAtNextStart()
{
    // An empty folder is the sign that the upload is done. Looking at the storage before that
    // could miss files still on their way.
    QTRY_VERIFY_WITH_TIMEOUT(crashDir().entryList(QDir::Files).isEmpty(), Timeout);

    const auto blobs = m_peers.blobNames(QStringLiteral("crashes"));
    for (const auto &crash : std::as_const(m_crashes)) {
        for (auto it = crash.files.cbegin(); it != crash.files.cend(); ++it) {
            // Blobs are grouped by application: the application id, a slash, then the file's own
            // name, such as the crash id with .dmp.
            const QString name = ApplicationId + QLatin1Char('/') + crash.id + QLatin1Char('.') + it.key();
            QVERIFY2(blobs.contains(name), qPrintable(name));
            // The stored content arrives as Base64 text inside JSON and has to be decoded before
            // it is compared.
            const auto body = QByteArray::fromBase64(
                    m_peers.inspectBlob(QStringLiteral("crashes"), name).value(QStringLiteral("body")).toString().toLatin1());
            // Dump, log and script stack must arrive byte for byte. The description is the
            // exception, as its placeholders are filled in on the way.
            if (it.key() != QLatin1String{"dsc"}) {
                QCOMPARE(body, it.value());
                continue;
            }
            auto expected = it.value();
            expected.replace("@@CRASHID@@", crash.id.toUtf8());
            // The time of the crash is taken from the dump's modification time, not from the
            // moment of the upload.
            expected.replace("@@MINIDUMP_TIMESTAMP@@", crash.dumpModified.toString(Qt::RFC2822Date).toLatin1());
            QCOMPARE(body, expected);
            QVERIFY(body.contains("\nCrashReporter Key: " + crash.id.toUtf8() + '\n'));
        }
    }
    int files = 0;
    for (const auto &crash : std::as_const(m_crashes))
        files += crash.files.size();
    // With the names checked above, equal numbers mean there is no blob too many. Four files for
    // the QML crash, three for the thread crash without a script stack and four for the heap crash
    // make 11, or 7 without the heap crash.
    QCOMPARE(blobs.size(), files);
}

void TestDeployment::versionInfoProperties()
{
    const VersionInfo info{QJsonDocument::fromJson(R"({
        "version": "1.2.3-beta4", "mandatory": true, "timestamp": "2024-03-15T14:25:01Z",
        "size": 12345678.9, "groups": ["public", 7, "beta"], "url": "https://host/a b",
        "feedbackUrl": "https://host/feedback"
    })").object()};
    // The number drops the suffix "-beta4", while the string on the next line keeps it.
    QCOMPARE(info.version(), (QVersionNumber{1, 2, 3}));
    QCOMPARE(info.versionString(), QStringLiteral("1.2.3-beta4"));
    QVERIFY(info.isMandatory());
    QCOMPARE(info.releaseDate(), (QDateTime{{2024, 3, 15}, {14, 25, 1}, Qt::UTC}));
    // The fraction is cut off, not rounded: 12345678.9 gives 12345678.
    QCOMPARE(info.downloadSize(), 12345678);
    // The 7 is no string and becomes an empty group, which keeps its place in the list.
    QCOMPARE(info.groups(), (QStringList{"public", "", "beta"}));
    QCOMPARE(info.url(), QUrl{QStringLiteral("https://host/a%20b")});
    QCOMPARE(info.feedbackUrl(), QUrl{QStringLiteral("https://host/feedback")});

    // Values of the wrong JSON type count as absent: 7 is no version, "yes" is not true and a
    // single string is no list of groups.
    const VersionInfo wrongTypes{QJsonDocument::fromJson(R"({"version": 7, "mandatory": "yes", "groups": "public"})").object()};
    QVERIFY(wrongTypes.version().isNull());
    QVERIFY(!wrongTypes.isMandatory());
    QVERIFY(wrongTypes.groups().isEmpty());
    QVERIFY(!wrongTypes.releaseDate().isValid());
    QCOMPARE(wrongTypes.downloadSize(), 0);
}

// The rows go down the order of preference: the full language id, the short one, German, the plain
// notes, and finally nothing.
void TestDeployment::releaseNotes_data()
{
    QTest::addColumn<QByteArray>("entry");
    QTest::addColumn<QString>("notes");

    // A list of changes becomes an HTML list. The texts go in as they are, so both the bold tag
    // and the bare ampersand survive.
    QTest::newRow("list in the user's language")
            << QByteArray{R"({"changes": {"en-us": ["Faster <b>start</b>", "A & B"], "de": "Deutsch"}})"}
            << QStringLiteral("<ul><li>Faster <b>start</b></li><li>A & B</li></ul>");
    QTest::newRow("short language id") << QByteArray{R"({"changes": {"en": "English <i>"}})"}
                                       << QStringLiteral("English <i>");
    // German wins over the plain notes, even though the user's language is English.
    QTest::newRow("German fallback") << QByteArray{R"({"changes": {"de": "Nur Deutsch"}, "releaseNotes": "plain"})"}
                                     << QStringLiteral("Nur Deutsch");
    // French is neither the user's language nor the fallback, so the entry is passed over for the
    // plain notes.
    QTest::newRow("plain notes") << QByteArray{R"({"changes": {"fr": "Français"}, "releaseNotes": "<script>x</script>"})"}
                                 << QStringLiteral("<script>x</script>");
    // A number is no text, so "en" is found but gives no notes.
    QTest::newRow("nothing") << QByteArray{R"({"changes": {"en": 5}})"} << QString{};
}

void TestDeployment::releaseNotes()
{
    QFETCH(QByteArray, entry);
    QFETCH(QString, notes);
    QCOMPARE(VersionInfo{QJsonDocument::fromJson(entry).object()}.releaseNotes(), notes);
}

// Replaces the one release file of this application in the storage, so each test of the update
// check starts by writing its own.
void TestDeployment::putReleaseFile(const QByteArray &content)
{
    const auto storage = BlobStorage::shared();
    std::optional<BlobStorage::Error> result;
    QBuffer buffer;
    buffer.setData(content);
    buffer.open(QIODevice::ReadOnly);
    // Two steps, each with a callback: the signature service first turns the blob's name into a
    // signed request, and only with that is the content sent.
    storage->sign(BlobStorageSignRequest{{QStringLiteral("releases"), ApplicationId + QStringLiteral(".json")}, Write, {}},
                  [&](BlobStorageRequest request) { storage->put(request, &buffer, [&](BlobStorage::Error error) { result = error; }); });
    QTRY_VERIFY_WITH_TIMEOUT(result.has_value(), Timeout);
    QCOMPARE(*result, BlobStorage::NoError);
}

// Waits for a line in the log and not for a signal of the service, so it also works for a check
// that fails, as updateCheckFailures() needs.
void TestDeployment::checkForUpdates()
{
    // The reply's trace comes right before the service reads it, in the same call.
    const MessageCapture capture;
    DeploymentService::get()->findNewVersions();
    QTRY_VERIFY_WITH_TIMEOUT(!capture.matching(QStringLiteral("Download blob data: ")).isEmpty(), Timeout);
}

void TestDeployment::updateCheckFollowsReleaseGroups()
{
    putReleaseFile(releaseFile(QJsonDocument::fromJson(R"([
        {"version": "1.1.0", "groups": ["public"]},
        {"version": "1.2", "groups": ["public"]},
        {"version": "1.2.0.1", "groups": ["Public"], "url": "https://download.valkorn.example/1.2.0.1"},
        "not a version",
        {"version": "1.5.0", "groups": ["public"], "mandatory": true, "feedbackUrl": "https://feedback.example/1.5"},
        {"version": "2.0.0", "groups": ["beta"], "url": "https://download.valkorn.example/2.0.0-first"},
        {"version": "2.0.0", "groups": ["beta"], "url": "https://download.valkorn.example/2.0.0-second"},
        {"version": "3.0.0"},
        {"version": 7, "groups": ["public"]}
    ])").array()));

    const auto service = DeploymentService::get();
    const auto feedback = FeedbackService::get();
    QStringList order;
    QStringList newVersionsAtLatest;
    // Context of the two connections below. It is declared after the lists that their lambdas
    // write to, so it is destroyed first and takes the connections with it before those lists go.
    const QObject listener;
    connect(service, &DeploymentService::newVersionsChanged, &listener, [&order] { order.append(QStringLiteral("new")); });
    // Reads the new versions from inside the handler, to show that the list is already up to date
    // when the latest version is announced.
    connect(service, &DeploymentService::latestVersionChanged, &listener, [&, service] {
        order.append(QStringLiteral("latest"));
        newVersionsAtLatest = versionStrings(service->newVersions());
    });

    QCOMPARE(service->releaseGroups(), QStringList{QStringLiteral("public")});
    checkForUpdates();
    QCOMPARE(versionStrings(service->newVersions()), (QStringList{"1.2.0.1", "1.5.0"}));
    QCOMPARE(service->latestVersion().versionString(), QStringLiteral("1.5.0"));
    QCOMPARE(order, (QStringList{"new", "latest"}));
    QCOMPARE(newVersionsAtLatest, (QStringList{"1.2.0.1", "1.5.0"}));
    QCOMPARE(service->installUrl(), QUrl{QStringLiteral("https://download.valkorn.example/1.2.0.1")});
    QCOMPARE(feedback->feedbackUrl(), QUrl{QStringLiteral("https://feedback.example/1.5")});

    QSignalSpy groupsChanged{service, &DeploymentService::releaseGroupsChanged};
    service->setReleaseGroups({QStringLiteral("public"), QStringLiteral("beta")});
    // Setting the same groups again must not signal a change, hence the count of one.
    service->setReleaseGroups({QStringLiteral("public"), QStringLiteral("beta")});
    QCOMPARE(groupsChanged.count(), 1);
    QSignalSpy feedbackUrlChanged{feedback, &FeedbackService::feedbackUrlChanged};
    // The release file is still the same. Only the groups differ, and this check applies them.
    checkForUpdates();
    // Both entries for 2.0.0 stay in the list. Between equal versions the first one in the file is
    // the latest.
    QCOMPARE(versionStrings(service->newVersions()), (QStringList{"1.2.0.1", "1.5.0", "2.0.0", "2.0.0"}));
    QCOMPARE(service->latestVersion().url(), QUrl{QStringLiteral("https://download.valkorn.example/2.0.0-first")});
    QCOMPARE(feedbackUrlChanged.count(), 1);
    // 2.0.0 has no feedback address, and the one of 1.5.0 must not linger.
    QVERIFY(feedback->feedbackUrl().isEmpty());

    // Back to the public group: the beta version is no longer the latest.
    service->setReleaseGroups({QStringLiteral("public")});
    // The latest version may also go down: it follows the last successful check and is not the
    // highest ever seen.
    checkForUpdates();
    QCOMPARE(service->latestVersion().versionString(), QStringLiteral("1.5.0"));
    QCOMPARE(feedback->feedbackUrl(), QUrl{QStringLiteral("https://feedback.example/1.5")});
}

void TestDeployment::installUrlIsHttpsOnly()
{
    const auto service = DeploymentService::get();
    // Pairs of the address in the release file and the one to be offered. Anything but https gives
    // way to the web site from the settings, and so does a missing address.
    const QList<QPair<QString, QString>> cases{
            {QStringLiteral("https://download.valkorn.example/9"), QStringLiteral("https://download.valkorn.example/9")},
            {QStringLiteral("http://download.valkorn.example/9"), QStringLiteral("https://www.valkorn.example/")},
            {QStringLiteral("file:///C:/Windows/System32/cmd.exe"), QStringLiteral("https://www.valkorn.example/")},
            {QString{}, QStringLiteral("https://www.valkorn.example/")},
    };
    for (const auto &[url, expected] : cases) {
        QJsonObject entry{{"version", "9.0"}, {"groups", QJsonArray{"public"}}};
        // For the last case the key is left out altogether, instead of being present with an empty
        // value.
        if (!url.isEmpty())
            entry.insert(QStringLiteral("url"), url);
        putReleaseFile(releaseFile(QJsonArray{entry}));
        checkForUpdates();
        // A refused address does not hide the version. It is still reported as new.
        QCOMPARE(versionStrings(service->newVersions()), QStringList{QStringLiteral("9.0")});
        QCOMPARE(service->installUrl(), QUrl{expected});
    }
}

void TestDeployment::updateCheckFailures()
{
    const auto service = DeploymentService::get();
    // A successful check first, so that there is a latest version for the failures below to leave
    // alone.
    putReleaseFile(R"([{"version": "9.1", "groups": ["public"]}])");
    checkForUpdates();
    const auto latest = service->latestVersion();
    QCOMPARE(latest.versionString(), QStringLiteral("9.1"));

    putReleaseFile("[{ this is not JSON");
    // Stays in place for the rest of the test, while checkForUpdates() opens a capture of its own
    // inside it. The messages must reach both.
    MessageCapture capture;
    checkForUpdates();
    // A failed check empties the list of new versions but keeps the latest version known so far.
    QVERIFY(service->newVersions().isEmpty());
    QCOMPARE(service->latestVersion(), latest);
    QCOMPARE(capture.matching(QStringLiteral("Could not parse update information: ")).size(), 1);
    // The check names what it fetches, in words a reader of the log searches for.
    QCOMPARE(capture.matching(QStringLiteral("Retrieving update information from ")).size(), 1);

    // Fills the list again, as otherwise it would already be empty before the second failure and
    // the check for that would show nothing.
    putReleaseFile(R"([{"version": "9.1", "groups": ["public"]}])");
    checkForUpdates();
    QCOMPARE(versionStrings(service->newVersions()), QStringList{QStringLiteral("9.1")});

    // A storage that cannot be reached.
    QTcpServer closed;
    // Listening gets a free port from the system. Once the server is closed, connections to that
    // port are refused. The port has to be read before closing, as it is gone afterwards.
    QVERIFY(closed.listen(QHostAddress::LocalHost));
    const auto storage = BlobStorage::shared();
    const auto endpoint = storage->endpointUrl();
    storage->setEndpointUrl(QUrl{QStringLiteral("http://127.0.0.1:%1/account/").arg(closed.serverPort())});
    closed.close();
    checkForUpdates();
    // Restored before the checks, because a failing one leaves the function at once and the
    // following tests need the real storage.
    storage->setEndpointUrl(endpoint);
    QVERIFY(service->newVersions().isEmpty());
    QCOMPARE(service->latestVersion(), latest);
    QCOMPARE(capture.matching(QStringLiteral("Could not retrieve update information: ")).size(), 1);
}

// Turns the callback into a return value by running the event loop until it has been called. The
// callback writes to a local variable, so a timeout ends the program instead of returning while
// the report is still under way.
std::pair<QString, FeedbackService::Error> TestDeployment::sendFeedback(const QJsonObject &report)
{
    std::optional<std::pair<QString, FeedbackService::Error>> result;
    FeedbackService::get()->sendReport(report, [&result](QString message, FeedbackService::Error error) {
        result.emplace(message, error);
    });
    if (!QTest::qWaitFor([&result] { return result.has_value(); }, Timeout))
        qFatal("the feedback report did not end");
    return *result;
}

// Goes by the beginning of the name. The tests use different customer ids, so they do not see each
// other's blobs in the shared container.
QStringList TestDeployment::feedbackBlobs(const QString &feedbackId)
{
    QStringList names;
    for (const auto &name : m_peers.blobNames(QStringLiteral("feedback"))) {
        if (name.startsWith(feedbackId))
            names.append(name);
    }
    return names;
}

void TestDeployment::feedbackWithLogsAndAttachment()
{
    // Generations 0 and 1 are sent; 3 is not, since 2 is missing.
    qInfo("this line is in the application log");
    QVERIFY(QFileInfo::exists(ValkornMobile::applicationLogFile(0)));
    // Makes the gap on purpose: the log files are followed upwards from 0 until one is missing.
    QFile::remove(ValkornMobile::applicationLogFile(2));
    for (const auto generation : {1, 3}) {
        QFile file{ValkornMobile::applicationLogFile(generation)};
        QVERIFY(file.open(QFile::WriteOnly));
        file.write("older log " + QByteArray::number(generation) + '\n');
    }
    const auto tracePath = m_files.filePath(QStringLiteral("canmonitor-trace.log"));
    QFile trace{tracePath};
    QVERIFY(trace.open(QFile::WriteOnly));
    trace.write("0.001 1 18FEF100x Rx d 8 00 11 22 33 44 55 66 77\n");
    trace.close();

    const auto feedback = FeedbackService::get();
    // A file attached in a handler of this signal must still go with the very upload that is
    // starting.
    QSignalSpy uploadStarting{feedback, &FeedbackService::uploadStarting};
    // The CAN monitor attaches its trace when an upload starts.
    auto attaching = std::make_shared<QMetaObject::Connection>();
    *attaching = connect(feedback, &FeedbackService::uploadStarting, this, [feedback, tracePath, attaching] {
        // Works once. Without the disconnect the connection would last as long as the test object
        // and attach the trace to the reports of later tests too.
        feedback->attachFile(tracePath, QStringLiteral("text/plain"));
        disconnect(*attaching);
    });

    // The customer id holds a space, slashes and dots, which must not reach the blob name, and the
    // equipment id is a number rather than text.
    const QJsonObject report{{"subject", "Tipper does not lift"}, {"customerId", "ACME 42/../x"},
                             {"customerName", "Acme Haulage"}, {"description", "It makes a noise."},
                             {"equipmentId", 4711}, {"submitLogFile", true}};
    const auto [message, error] = sendFeedback(report);
    QCOMPARE(error, FeedbackService::NoError);
    QCOMPARE(message, QStringLiteral("Your issue report has been submitted.\nThank you for helping to improve VALKORN tst_deployment."));
    QCOMPARE(uploadStarting.count(), 1);
    // What was sent successfully is no longer pending.
    QVERIFY(feedback->pendingAttachments().isEmpty());

    // In "ACME 42/../x" the space and the four characters "/../" each become an underscore, which
    // gives ACME_42____x.
    const auto blobs = feedbackBlobs(QStringLiteral("ACME_42____x-"));
    QCOMPARE(blobs.size(), 4);
    // The 32 hexadecimal digits differ with each report, so the name is found by its pattern. If
    // nothing matches, value(0) is empty and the next check shows the names that are there.
    const auto reportBlob = blobs.filter(QRegularExpression{QStringLiteral("^ACME_42____x-[0-9a-f]{32}\\.json$")}).value(0);
    QVERIFY2(!reportBlob.isEmpty(), qPrintable(blobs.join(QLatin1Char(' '))));
    // Cutting off ".json" leaves the id that the names of the logs and the attachment start with.
    const auto feedbackId = reportBlob.chopped(5);
    // The names are expected in sorted order. The hyphen sorts before the dot, so the report
    // itself comes last.
    QCOMPARE(blobs, (QStringList{feedbackId + "-application.log", feedbackId + "-application.log.1",
                                 feedbackId + "-canmonitor-trace.log", reportBlob}));

    const auto stored = m_peers.inspectBlob(QStringLiteral("feedback"), reportBlob);
    const auto body = QJsonDocument::fromJson(QByteArray::fromBase64(stored.value(QStringLiteral("body")).toString().toLatin1()));
    // The body is the complete report, including the description, which the metadata leaves out.
    QCOMPARE(body.object(), report);
    const auto metaData = stored.value(QStringLiteral("metadata")).toObject();
    // Metadata values travel percent-encoded, and the storage keeps them so.
    QCOMPARE(metaData.value(QStringLiteral("metadata_content_type")).toString(), QStringLiteral("application%2Fjson"));
    QCOMPARE(metaData.value(QStringLiteral("feedbackId")).toString(), feedbackId);
    QCOMPARE(metaData.value(QStringLiteral("subject")).toString(), QStringLiteral("Tipper%20does%20not%20lift"));
    // The metadata keeps the customer id as it was entered. Only the blob name uses the version
    // with underscores.
    QCOMPARE(metaData.value(QStringLiteral("customerId")).toString(), QStringLiteral("ACME%2042%2F..%2Fx"));
    // Asked separately, since the value of a missing key would be an empty string as well. The
    // number 4711 has a key in the metadata but no text.
    QVERIFY(metaData.contains(QStringLiteral("equipmentId")));
    QCOMPARE(metaData.value(QStringLiteral("equipmentId")).toString(), QString{});
    QCOMPARE(metaData.value(QStringLiteral("submitLogFile")).toString(), QString{});
    QVERIFY(!metaData.contains(QStringLiteral("description")));

    const auto attachment = m_peers.inspectBlob(QStringLiteral("feedback"), feedbackId + "-canmonitor-trace.log");
    QCOMPARE(QByteArray::fromBase64(attachment.value(QStringLiteral("body")).toString().toLatin1()), readFile(tracePath));
    QCOMPARE(attachment.value(QStringLiteral("metadata")).toObject().value(QStringLiteral("metadata_content_type")).toString(),
             QStringLiteral("text%2Fplain"));
    const auto olderLog = m_peers.inspectBlob(QStringLiteral("feedback"), feedbackId + "-application.log.1");
    QCOMPARE(QByteArray::fromBase64(olderLog.value(QStringLiteral("body")).toString().toLatin1()), QByteArray{"older log 1\n"});
}

void TestDeployment::feedbackWithoutLogs()
{
    const auto feedback = FeedbackService::get();
    // The file does not exist, and attaching it is accepted all the same. It is looked for when it
    // is to be sent.
    feedback->attachFile(m_files.filePath(QStringLiteral("kept.txt")), QStringLiteral("text/plain"));

    // Without submitLogFile neither logs nor attachments go along, so the attachment stays pending
    // for the next test.
    const auto [message, error] = sendFeedback({{"subject", "Only the report"}, {"customerId", ""}});
    QCOMPARE(error, FeedbackService::NoError);
    QCOMPARE(feedback->pendingAttachments().size(), 1);
    // An empty customer id leaves out the prefix together with its hyphen, so the name starts
    // directly with the hexadecimal digits. The anchor at the start keeps out the reports with a
    // prefix.
    const auto reports = m_peers.blobNames(QStringLiteral("feedback"))
                                 .filter(QRegularExpression{QStringLiteral("^[0-9a-f]{32}\\.json$")});
    QCOMPARE(reports.size(), 1);
    QCOMPARE(feedbackBlobs(reports.first().chopped(5)).size(), 1);
}

void TestDeployment::feedbackMissingAttachment()
{
    const auto feedback = FeedbackService::get();
    // Pending from the test before: a file that was never there.
    const auto missing = m_files.filePath(QStringLiteral("kept.txt"));
    const auto present = m_files.filePath(QStringLiteral("present.txt"));
    // An empty file is enough. It can be read, which is all that sets it apart from the missing
    // one.
    QFile file{present};
    QVERIFY(file.open(QFile::WriteOnly));
    file.close();
    feedback->attachFile(present, QStringLiteral("text/plain"));
    // Kept for comparison after the failure, when the list must be the same as before.
    const auto pending = feedback->pendingAttachments();
    QCOMPARE(pending.size(), 2);

    MessageCapture capture;
    const auto [message, error] = sendFeedback({{"customerId", "missing"}, {"submitLogFile", true}});
    // The report itself did arrive, as the message says. The error concerns just the attachment.
    QCOMPARE(error, FeedbackService::ApplicationLogNotFound);
    QCOMPARE(message, QStringLiteral("Your issue report has been submitted,\nbut the attached file kept.txt could not be read.\n"
                                     "Thank you for helping to improve VALKORN tst_deployment."));
    QCOMPARE(capture.matching(QStringLiteral("Could not read attachment %1: ").arg(missing)).size(), 1);
    // Nothing is dropped from the list, so both files can go with a later report.
    QCOMPARE(feedback->pendingAttachments(), pending);

    const auto blobs = feedbackBlobs(QStringLiteral("missing-"));
    // The readable file comes after the missing one and is not sent either.
    QVERIFY(blobs.filter(QStringLiteral("present.txt")).isEmpty());
    // The filter matches both application.log and application.log.1, so two means the current and
    // the older log. The latter is left from the first feedback test, and generation 2 is still
    // missing.
    QCOMPARE(blobs.filter(QStringLiteral("application.log")).size(), 2);
}

void TestDeployment::feedbackReportsSideBySide()
{
    const auto feedback = FeedbackService::get();
    // Both pending attachments exist now.
    QVERIFY(QFile::copy(m_files.filePath(QStringLiteral("present.txt")), m_files.filePath(QStringLiteral("kept.txt"))));
    QCOMPARE(feedback->pendingAttachments().size(), 2);

    // A report without log files starts while the first one is between its attachments.
    std::optional<FeedbackService::Error> first;
    std::optional<FeedbackService::Error> second;
    bool secondStarted = false;
    // Uses the log to catch the moment when kept.txt of the first report is stored and present.txt
    // is still to come. The question mark in the searched text is where the blob's name ends and
    // the query of the address begins.
    const ValkornMobile::ScopedMessageHandler watcher{[&](QtMsgType, const QMessageLogContext &, const QString &text) {
        if (!secondStarted && text.startsWith(QStringLiteral("Upload blob data: Succeeded")) && text.contains(QStringLiteral("/first-"))
            && text.contains(QStringLiteral("-kept.txt?"))) {
            // Set before the report is scheduled, so that no further message can start another
            // one.
            secondStarted = true;
            // Deferred to the event loop, because this code runs inside a message handler, in the
            // middle of the first report's own work.
            QTimer::singleShot(0, feedback, [&second, feedback] {
                feedback->sendReport({{"customerId", "second"}},
                                     [&second](QString, FeedbackService::Error error) { second = error; });
            });
        }
    }};
    feedback->sendReport({{"customerId", "first"}, {"submitLogFile", true}},
                         [&first](QString, FeedbackService::Error error) { first = error; });
    QTRY_VERIFY_WITH_TIMEOUT(first && second, Timeout);
    QCOMPARE(*first, FeedbackService::NoError);
    QCOMPARE(*second, FeedbackService::NoError);

    // The first report took everything it sent off the pending list.
    QVERIFY(feedback->pendingAttachments().isEmpty());
    const auto blobs = feedbackBlobs(QStringLiteral("first-"));
    // Once each: the second report neither took an attachment away from the first nor made it send
    // one again.
    QCOMPARE(blobs.filter(QStringLiteral("kept.txt")).size(), 1);
    QCOMPARE(blobs.filter(QStringLiteral("present.txt")).size(), 1);
    // Just the report, although attachments were pending when it started.
    QCOMPARE(feedbackBlobs(QStringLiteral("second-")).size(), 1);
}

void TestDeployment::feedbackUploadFails()
{
    const auto storage = BlobStorage::shared();
    const auto signatureService = storage->signatureServiceUrl();
    // The same server at a path it does not know, so the request is answered with a 404 instead of
    // failing to connect.
    storage->setSignatureServiceUrl(signatureService.resolved(QUrl{QStringLiteral("/nothing-here")}));
    MessageCapture capture;
    const auto [message, error] = sendFeedback({{"customerId", "refused"}, {"submitLogFile", true}});
    // Restored before the checks, so that one that fails does not leave the wrong address behind.
    storage->setSignatureServiceUrl(signatureService);

    QCOMPARE(error, FeedbackService::UploadFailed);
    // Told by what kept the signature away, not by the unsigned upload's refusal.
    QVERIFY2(message.startsWith(QStringLiteral("Failed to submit your issue report. The server 127.0.0.1:")), qPrintable(message));
    // The HTTP status of the signature service must come through to the text that the user reads.
    QVERIFY2(message.contains(QStringLiteral("(HTTP 404)")), qPrintable(message));
    QVERIFY(feedbackBlobs(QStringLiteral("refused-")).isEmpty());
    // Nothing unsigned was tried, and the log says once why nothing went.
    QCOMPARE(capture.matching(QStringLiteral("Not uploading refused-")).size(), 1);
    QVERIFY(capture.matching(QStringLiteral("Failed to upload refused-")).isEmpty());
}

// A main() with a QCoreApplication: the network requests and timers need an event loop, but
// nothing in this process needs a window system.
QTEST_GUILESS_MAIN(TestDeployment)
#include "tst_deployment.moc"
