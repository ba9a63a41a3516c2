// Configuration providers and their service: the provider types, the update from the
// stand-in web service with its downloads and their checks, the built-in provider's
// fallback, the generic and the empty model.
#include "declarativemodelcheck.h"
#include "documenthost.h"
#include "dtclistmodel.h"
#include "sourcetexts.h"
#include "dtsclient.h"
#include "knownissue.h"
#include "orvocontrol.h"
#include "sensor.h"
#include "vehicleconfiguration.h"
#include "vehicleconfigurationloader.h"
#include "vehicleconfigurationprovider.h"
#include "vehicleconfigurationproviderservice.h"
#include "vehicleconfigurationservicerequest.h"
#include "vehiclemodel.h"
#include "webservicetesting.h"
#include "eventloopdelay.h"
#include "peakmemory.h"
#include "fulldisk.h"
#include "runclock.h"

#include "assetprovider.h"
#include "qmlregistry.h"
#include "localfilenotices.h"
#include "platformservice.h"
#include "simulatedtruck.h"

#include <algorithm>
#include <cerrno>

#include <QDesktopServices>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QQmlProperty>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QStorageInfo>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <private/qhashedstring_p.h>
#include <private/qqmlmetatype_p.h>

#include <sys/stat.h>
#include <unistd.h>

#include <memory>
#include <tuple>

using OrvoControl::DtsClient;
using OrvoControl::VehicleConfigurationLoader;
using OrvoControl::VehicleConfigurationProvider;
using OrvoControl::VehicleConfigurationProviderService;
using OrvoControl::VehicleModel;
using namespace WebServiceTesting;

namespace {

// How long the program's event loop may stand still while a downloaded document runs: 200 ms
// in the build that ships. The sanitizers slow every step of the program, the start of a
// host (a fork of a process with the sanitizers' shadow memory) most: some 60-80 ms on a
// quiet machine, and a shared CI machine, whose time lost to its neighbours the run queue does
// not show, measured 431 ms once. Under them the bound tells a program that computes a
// document itself or waits on its host: that stands still for a host's limit, 1 s at the
// shortest in these tests.
#if defined(__SANITIZE_ADDRESS__)
constexpr qint64 LongestStallMs = 800;
#else
// Held against the longest pause of a whole update, question or load, so a single wait that blocks
// the thread inside the measured body is enough to fail a row. runawayProviderRefused is the
// exception: it allows 10 s.
constexpr qint64 LongestStallMs = 200;
#endif
// A document host's start, end or answer, where only a fault keeps it from coming: two cores
// under the sanitizers beside other tests took a host more than ten seconds to appear.
constexpr int HostEventMs = 60000;

// What was logged since the last clear. init() empties both lists before each test row, and some
// tests empty them again halfway so that a second update can be told from the first by its
// messages alone.
QStringList s_messages;
QStringList s_warnings;
// The handler that was installed before recordMessage took its place. initTestCase() sets it in
// the same statement that installs recordMessage, which calls it without a check for null.
QtMessageHandler s_defaultHandler = nullptr;

// Sees the messages of the whole program, not just the test's own, which is what lets the tests
// judge a refusal by its log text. The message is stored before it is handed on, so a list already
// holds it whatever the earlier handler does with it.
void recordMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    s_messages.append(message);
    // Debug and info messages go into s_messages alone. Warnings, critical and fatal ones land in
    // both lists, so a text that warned() finds is found by logged() too.
    if (type != QtDebugMsg && type != QtInfoMsg)
        s_warnings.append(message);
    s_defaultHandler(type, context, message);
}

bool logged(const QString &text)
{
    // A substring is enough, so callers can pass the fixed start of a message and leave out a part
    // that differs between machines or rows. It also means that a short text can match a message
    // it was not meant for; the tests put the document's address into the text where that matters.
    return std::any_of(s_messages.cbegin(), s_messages.cend(), [&text](const QString &m) { return m.contains(text); });
}

// Logged as a warning or worse, where a refusal belongs.
bool warned(const QString &text)
{
    // Reads the narrower list: a refusal that was demoted to an info message would still satisfy
    // logged() but fail here.
    return std::any_of(s_warnings.cbegin(), s_warnings.cend(), [&text](const QString &m) { return m.contains(text); });
}

// The longest stretch the event loop went without turning while the body ran, a loaded
// machine's delays apart.
template<class Body>
qint64 longestStall(Body body)
{
    // The bodies capture by reference and leave their results in the caller's locals, which are
    // read right after this returns, so the body has to run to its end within the call. A QVERIFY
    // in such a body leaves the body only, not the test.
    return EventLoopDelay::longest(body);
}

// The command that makes the web service serve `body` at `path`; sending it again for a path
// replaces what was there, as the tests do with changed models. The body travels as JSON text, so
// bytes have to be decoded into a QString first. A local QFile named `file` hides this function
// within its scope.
QJsonObject file(const QString &path, const QString &body)
{
    return {{QStringLiteral("cmd"), QStringLiteral("file")}, {QStringLiteral("path"), path}, {QStringLiteral("body"), body}};
}

// The command that sets which provider address the web service names when the program asks for an
// update. An empty address stands for no provider: after it, an update leaves the program with the
// built-in one, as emptyAnswerDropsDownloadedProvider checks. Locals named `provider` hide this
// function in several tests.
QJsonObject provider(const QString &url)
{
    return {{QStringLiteral("cmd"), QStringLiteral("provider")}, {QStringLiteral("url"), url}};
}

// Tells a file that was left alone from one that was replaced by a new file with the same bytes,
// which comparing contents cannot do. A failed stat gives 0, so a caller has to check for 0 first
// or two failures would compare as equal.
ino_t inode(const QString &path)
{
    struct stat status{};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_ino : 0;
}

// A file that cannot be opened reads as empty, the same as one that is there but empty.
// Comparisons with a document's text are not misled by that, because the expected text is not
// empty. It serves for the entries of /proc as well.
QByteArray readFile(const QString &path)
{
    QFile file{path};
    return file.open(QFile::ReadOnly) ? file.readAll() : QByteArray{};
}

// The document hosts this program runs now.
QList<qint64> documentHosts()
{
    // Finds the hosts from the outside, by walking /proc, so the tests need no help from the
    // service to learn process ids. The list is a snapshot: a host may end or appear right after
    // it was taken, hence the waiting loops around the callers.
    QList<qint64> hosts;
    for (const auto &entry : QDir{QStringLiteral("/proc")}.entryList(QDir::Dirs)) {
        bool number = false;
        // The process folders are the ones with a number for a name; others, such as "self", fail
        // the conversion and are skipped.
        const auto pid = entry.toLongLong(&number);
        if (!number)
            continue;
        // A process may end between the listing and this read. Its text is then empty, none of the
        // conditions below holds, and it is left out.
        const auto stat = readFile(QStringLiteral("/proc/%1/stat").arg(pid));
        // The process name stands in brackets and may itself contain spaces or brackets, so the
        // split starts after the last closing one; the 2 skips that bracket and the space behind
        // it. From "4711 (name) S 4200 ..." the fields become "S", "4200" and so on: the state
        // first, the parent's id second.
        const auto fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
        // The kernel keeps 15 characters of a process name, which is why the text ends in the
        // middle of a word. The parent check leaves out hosts of other programs and of test runs
        // beside this one. State Z is a process that has ended but has not been reaped, and counts
        // as gone.
        if (stat.contains("(valkorn-documen") && fields.value(1).toLongLong() == ::getpid() && fields.value(0) != "Z")
            hosts.append(pid);
    }
    return hosts;
}

// Ends a host from outside. One that ended meanwhile and was reaped is no longer there to end.
bool endHost(qint64 pid, int signal)
{
    // ESRCH means that no such process exists, the state the caller wanted, so it counts as
    // success. Another error, such as a missing permission, is reported as a failure.
    return ::kill(pid_t(pid), signal) == 0 || errno == ESRCH;
}

// A downloaded provider: its relative names are taken against its own address. Vendor 5
// and structure 4 are its own; everything else is left to the built-in provider.
const QString DownloadedProvider = QStringLiteral(R"(import QtQml 2.15
import Valkorn.Devices 1.0
import Valkorn.OrvoControl 1.0
VehicleConfigurationProvider {
    VehicleConfiguration { structureId: DeviceInfo.Tipper; displayName: "Kipper"; imageUrl: "pictures/tipper.png"; modelUrl: "models/Tipper.qml" }
    VehicleConfiguration { structureId: DeviceInfo.RearTipper; imageUrl: "pictures/rear.png" }
    vendorNameFunction: function(vendor) { return vendor === 5 ? "Downloaded Vendor Five" : (vendor === 6 ? "" : "") }
    structureNameFunction: function(id) { return id === 4 ? "Kipper" : "" }
    modelUrlFunction: function(vendor, id) { return id === 4 ? "models/Tipper.qml" : "" }
    imageUrlFunction: function(vendor, id) { return id === 4 ? "pictures/tipper.png" : (id === 12 ? "pictures/rear.png" : "") }
}
)");

// serveProvider() puts it at the address that DownloadedProvider's "models/Tipper.qml" resolves
// to. The object name is the proof that this text was loaded and not the built-in Tipper model of
// the same file name.
const QString DownloadedModel = QStringLiteral(R"(import Valkorn.OrvoControl 1.0
VehicleModel { objectName: "downloaded tipper" }
)");


// A provider whose every part may run a hostile computation: its creation, its vendor name
// for vendor 5 (asked while its answers are gathered), and a timer that a connection's question
// starts (code that runs later, by itself, in the provider's host).
// Its pumps keep what they make: texts of 16 MB, array buffers of 96 MB.
const QString HostileProvider = QStringLiteral(R"(import QtQml 2.15
import Valkorn.Devices 1.0
import Valkorn.OrvoControl 1.0
VehicleConfigurationProvider {
    id: provider
    property var store: []
    property var textPump: Timer { interval: 300; repeat: true; onTriggered: provider.store.push("x".repeat(1 << 23) + provider.store.length) }
    property var bufferPump: Timer { interval: 400; repeat: true; onTriggered: provider.store.push(new ArrayBuffer(96 << 20)) }
    property var later: Timer { interval: 1; onTriggered: { @LATER@ } }
    VehicleConfiguration { structureId: DeviceInfo.Tipper; modelUrl: "models/@MODEL@" }
    vendorNameFunction: function(vendor) { if (vendor === 5) { @ANSWER@ } return vendor === 5 ? "Hostile" : "" }
    modelUrlFunction: function(vendor, id, equipment) { if (equipment === "LATER") later.start(); return id === 4 ? "models/@MODEL@" : "" }
    Component.onCompleted: { @CREATION@ }
}
)");

} // namespace

// Qt Test runs the slots in the order of their declaration, and they share one provider service,
// one web service and what the updates left on the disk. Order therefore matters:
// updateStoresAndReloads stores DownloadedProvider, and downloadedAnswersFirstBuiltInFillsGaps
// reads it without an update of its own. Several tests that store another provider serve
// DownloadedProvider again before they end, for the sake of those behind them.
class VehicleConfigurationTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, before the first test; init() runs before each row of each test.
    void initTestCase();
    void init();

    // The providers of these first tests are written in the test and created directly in its
    // engine by createProvider(). They go neither through an update nor through a document host.
    void silentProviderWithoutFunctions();
    void providerAnswersAndWarnings_data();
    void providerAnswersAndWarnings();
    void dataAndRowsAndAllUrls();
    void nonCallableFunctionRefused();

    // Needs a program without a stored provider: initTestCase() removed the file, and no update
    // has brought one by this point. It has to stay ahead of updateStoresAndReloads.
    void missingLocalProviderUsesFallback();
    void builtInModelUrlsLoad();
    void emptyModelThroughBothUrlForms();
    void unloadableModelCallsBackEmpty_data();
    void unloadableModelCallsBackEmpty();
    void loaderKeepsOneModelAndSurvivesItsEnd();

    // The first test that stores a provider. The ones below it count on its document, its pictures
    // and its model being on the disk.
    void updateStoresAndReloads();
    void downloadedAnswersFirstBuiltInFillsGaps();
    void identicalDocumentNotRewritten();
    void sameDocumentFromAnotherAddressFollowsIt();
    void stalledDownloadEndsTheUpdate();
    void failedUpdatesKeepOldProvider_data();
    void failedUpdatesKeepOldProvider();
    void foreignAddressesRefused_data();
    void foreignAddressesRefused();
    void providerCannotReachServices();
    void hostileProviderStaysConfined_data();
    void hostileProviderStaysConfined();
    void downloadedModelConfined_data();
    void downloadedModelConfined();
    void modelAnswersOwnFilesOrBuiltInModels_data();
    void modelAnswersOwnFilesOrBuiltInModels();
    void runawayProviderRefused_data();
    void runawayProviderRefused();
    void runawayAnswerRefused_data();
    void runawayAnswerRefused();
    void runawayQuestionAnsweredByBuiltIn();
    void providerCataloguesComeFromItsHost();
    // Leaves the program without a downloaded provider, so what follows cannot count on the one
    // stored earlier and serves its own where it needs one.
    void emptyAnswerDropsDownloadedProvider();
    void hostileComputationStaysOutside_data();
    void hostileComputationStaysOutside();
    void documentHostIsBoundedByTheSystem();
    void hostEndedFromOutsideIsNoFault_data();
    void hostEndedFromOutsideIsNoFault();
    void downloadedModelStartsStayBounded_data();
    void downloadedModelStartsStayBounded();
    void costlyModelsRefusedBeforeTheyRun();
    void downloadedModelOnAFullDisk();
    void diskFillsAtEachWriteOfAnUpdate();
    void declarativeModelCheck_data();
    void declarativeModelCheck();
    void everyGatheringPropertyIsNamed();

    void endedBySystemAsByTheCloseButton_data();
    void endedBySystemAsByTheCloseButton();

    void genericModelIssuesAndSensors();
    void genericModelHelpers_data();
    void genericModelHelpers();
    void bodyTypeFollowsConnectedTruck();

    void picturesResolveAtEveryDensity_data();
    void picturesResolveAtEveryDensity();
    void orvo3IconsAreInTheTree();
    void remoteControlPicturesAreInTheTree();

private:
    std::unique_ptr<VehicleConfigurationProvider> createProvider(const QByteArray &body);
    VehicleModel *load(const QUrl &url);
    bool runUpdate();
    void serveProvider(const QString &document, const QString &path = QStringLiteral("/files/provider.qml"));
    QString url(const QString &path) const;
    std::tuple<QJsonObject, QJsonObject, int> startProgram(const QUrl &url, int seconds, int signal = 0);

    WebServiceProcess m_service;
    // Set once a script has been stored through an update for hostileProviderStaysConfined, so
    // that its rows share that one update and do not repeat it.
    bool m_workerStored = false;
    // A child of the test object, which deletes it. The providers of createProvider() are created
    // in it, and the program is initialized with it.
    QQmlEngine *m_engine = nullptr;
    // The program's one service, fetched with get() after initialize(); the test does not delete
    // it.
    VehicleConfigurationProviderService *m_providers = nullptr;
};

// The order counts. The web service has to run before its address can be set, the address and the
// clean folders have to be in place before initialize(), and an update that initialize() began has
// to end before the first test counts requests or messages.
void VehicleConfigurationTest::initTestCase()
{
    prepareProcess();
    installNetworkAccessManager();
    showSourceTexts();
    s_defaultHandler = qInstallMessageHandler(recordMessage);
    QVERIFY2(m_service.start(), qPrintable(m_service.errorOutput()));
    // No provider is offered yet, so an update that runs during initialize() cannot store one and
    // the first tests find the built-in provider alone.
    m_service.command(provider({}));
    QVERIFY(m_service.sync());
    // Set before initialize(), so that what the program asks for while it starts already goes to
    // the test's own web service. The address contains the port, which is known once the service
    // runs.
    OrvoControl::AbstractWebServiceRequest::setBaseUrl(m_service.baseUrl());

    auto appData = ValkornMobile::PlatformService::appDataLocation();
    // Leftovers of an earlier run would change results: a stored provider would answer in place of
    // the built-in one, and a recorded verdict on a document would make the program report that it
    // does not run it again where a test waits for the first refusal.
    QFile::remove(appData.filePath(QStringLiteral("configurationProvider.qml")));
    QFile::remove(VehicleConfigurationProviderService::verdictsFilePath());
    QDir{VehicleConfigurationProviderService::storedFilesPath()}.removeRecursively();

    // Downloaded structure models are tried for a moment here: their hostile parts act at once.
    auto limits = OrvoControl::DocumentHost::limits();
    // Taken over by the tests that save limits() and put them back, so 300 ms remains the trial's
    // length after each of them. The row in downloadedModelStartsStayBounded whose timer fires
    // after 1500 ms is built to act well after this trial.
    limits.trial = std::chrono::milliseconds{300};
    OrvoControl::DocumentHost::setLimits(limits);
    m_engine = new QQmlEngine{this};
    QVERIFY(OrvoControl::initialize({}, m_engine));
    m_providers = VehicleConfigurationProviderService::get();
    QVERIFY(m_providers);
    QSignalSpy finished{m_providers, &VehicleConfigurationProviderService::updateFinished};
    // The spy exists before isUpdating() is asked, and the event loop does not turn between
    // initialize() and here, so the end of an update under way cannot slip past. Where none is
    // running there is nothing to wait for.
    QVERIFY(m_providers->isUpdating() ? finished.wait(15000) : true);
}

// Gives each row an empty log, a web service without special rules and an empty list of requests.
// What it does not reset is the stored provider and the files the service serves.
void VehicleConfigurationTest::init()
{
    s_messages.clear();
    s_warnings.clear();
    // A rule outlives the test that set it, for example the status 500 of
    // failedUpdatesKeepOldProvider, and would spoil the next download from that path.
    m_service.command({{QStringLiteral("cmd"), QStringLiteral("clear-rules")}});
    QVERIFY(m_service.sync());
    // Comes after sync(), so that the events of requests made before this row have arrived and are
    // dropped with the rest. updateStoresAndReloads compares the whole list of requests and would
    // fail on a late one.
    m_service.clearEvents();
}

// The host is written as a number on purpose: the program takes the name localhost for another
// host, as foreignAddressesRefused shows. The port is filled in first and the path last, so
// percent signs in a path are not taken for placeholders.
QString VehicleConfigurationTest::url(const QString &path) const
{
    return QStringLiteral("https://127.0.0.1:%1%2").arg(m_service.port()).arg(path);
}

// Creates a provider in the test's own engine, with neither confinement nor host, to look at the
// type itself. The result is null when the text does not compile, after a warning with the errors,
// so callers verify it before use.
std::unique_ptr<VehicleConfigurationProvider> VehicleConfigurationTest::createProvider(const QByteArray &body)
{
    QQmlComponent component{m_engine};
    // The three imports go in front of the body, so a body begins with its root type, and the
    // lines in an error message are three higher than those of the body. The address names no real
    // file; it is the base that relative names would be taken against.
    component.setData("import QtQml 2.15\nimport Valkorn.Devices 1.0\nimport Valkorn.OrvoControl 1.0\n" + body, QUrl{QStringLiteral("file:///test/Provider.qml")});
    std::unique_ptr<QObject> object{component.create()};
    if (!object)
        qWarning() << component.errors();
    return std::unique_ptr<VehicleConfigurationProvider>{qobject_cast<VehicleConfigurationProvider *>(object.release())};
}

// Turns the callback of loadVehicleModel() into a plain return value by running the event loop for
// up to 5 s. Null stands both for a load that called back with nothing and for one that did not
// call back in time; the second also warns. A model that arrives belongs to the caller, and the
// tests put it straight into a unique_ptr.
VehicleModel *VehicleConfigurationTest::load(const QUrl &url)
{
    VehicleModel *loaded = nullptr;
    // Kept apart from the pointer because null is a valid answer: without it, a refused model
    // would look like one still on its way, and the wait would use up its 5 s.
    bool called = false;
    m_providers->loadVehicleModel(url, [&](VehicleModel *model) {
        loaded = model;
        called = true;
    });
    if (!QTest::qWaitFor([&called] { return called; }, 5000))
        qWarning("The model of %s did not arrive", qPrintable(url.toString()));
    return loaded;
}

// True means that the update came to its end, not that it stored anything: a refused or failed
// update finishes as well, and the tests then look at the stored file and the answers.
bool VehicleConfigurationTest::runUpdate()
{
    QSignalSpy finished{m_providers, &VehicleConfigurationProviderService::updateFinished};
    m_providers->tryUpdate();
    // wait() counts the signals that arrive while it runs, so the update has to finish through the
    // event loop and not within tryUpdate() itself.
    return finished.wait(15000);
}

// Serves the document at `path` together with the pictures and the model that DownloadedProvider
// names. These stay below /files, so their relative names resolve for a provider that lies
// directly in that folder; one in another folder needs its files served there too.
void VehicleConfigurationTest::serveProvider(const QString &document, const QString &path)
{
    m_service.command(file(path, document));
    m_service.command(file(QStringLiteral("/files/pictures/tipper.png"), QStringLiteral("tipper picture")));
    m_service.command(file(QStringLiteral("/files/pictures/rear.png"), QStringLiteral("rear picture")));
    m_service.command(file(QStringLiteral("/files/models/Tipper.qml"), DownloadedModel));
    m_service.command(provider(url(path)));
    // Waits until the service has taken the commands. An update started earlier could still be
    // given the former provider or miss a file. A failure here ends this helper only, and the
    // calling test goes on to its own checks.
    QVERIFY(m_service.sync());
}

// A provider that sets no functions is a valid one that knows nothing: it gives empty addresses
// and null names, and logs nothing about the lack.
void VehicleConfigurationTest::silentProviderWithoutFunctions()
{
    const auto provider = createProvider("VehicleConfigurationProvider {}");
    QVERIFY(provider);
    QCOMPARE(provider->modelUrl(2, 4, QStringLiteral("E1"), {}), QUrl{});
    QCOMPARE(provider->imageUrl(2, 4), QUrl{});
    // Asks for null and not merely empty, because null is how a provider says that it has no
    // answer.
    QVERIFY(provider->vendorName(2).isNull());
    QVERIFY(provider->structureName(4).isNull());
    QVERIFY(s_messages.isEmpty());
}

// A row's function serves as the picture function and as the vendor name function at once, which
// shows how the two treat the same result. A picture address is resolved against imageBaseUrl,
// while a name stays as it was returned.
void VehicleConfigurationTest::providerAnswersAndWarnings_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<QUrl>("image");
    QTest::addColumn<QString>("vendor");
    QTest::addColumn<QString>("warning");

    QTest::newRow("relative picture") << "function() { return \"rock-tippers.png\" }"
                                      << QUrl{QStringLiteral("qrc:///assets/fallback/structures/rock-tippers.png")}
                                      << "rock-tippers.png" << QString{};
    QTest::newRow("absolute picture") << "function() { return \"https://example.org/x.png\" }"
                                      << QUrl{QStringLiteral("https://example.org/x.png")} << "https://example.org/x.png"
                                      << QString{};
    // An empty text is the regular way for a function to pass, so it gives no address, no name and
    // no warning. The downloaded provider does this for the vendors it leaves to the built-in one.
    QTest::newRow("empty text") << "function() { return \"\" }" << QUrl{} << QString{} << QString{};
    // 42 is no name: it is refused with a warning and not turned into "42". The warning column
    // holds the one message that is looked for; a row may log others beside it.
    QTest::newRow("number as name") << "function() { return 42 }" << QUrl{} << QString{}
                                    << "Result of vendorNameFunction is not a string:";
    // The text contains the argument, so this also checks that the failing call can be recognised
    // in the log. The 7 is the vendor that the test asks for.
    QTest::newRow("throwing") << "function() { throw new Error(\"broken\") }" << QUrl{} << QString{}
                              << "Calling vendorNameFunction failed for truckVendor=7: Error: broken";
    QTest::newRow("object answer") << "function() { return {} }" << QUrl{} << QString{}
                                   << "Result of imageUrlFunction() not convertable to QUrl:";
}

void VehicleConfigurationTest::providerAnswersAndWarnings()
{
    QFETCH(QString, function);
    QFETCH(QUrl, image);
    QFETCH(QString, vendor);
    QFETCH(QString, warning);

    // The base address ends in a slash. That makes "rock-tippers.png" resolve below structures/;
    // without it the last segment would be replaced.
    const auto provider = createProvider(QStringLiteral("VehicleConfigurationProvider {\n"
                                                       "imageBaseUrl: \"qrc:///assets/fallback/structures/\"\n"
                                                       "imageUrlFunction: %1\nvendorNameFunction: %1\n}")
                                                 .arg(function)
                                                 .toUtf8());
    QVERIFY(provider);
    QCOMPARE(provider->imageUrl(2, 6), image);
    QCOMPARE(provider->vendorName(7), vendor);
    // QCOMPARE takes a null and an empty QString as equal, so the line above cannot tell them
    // apart. This one does: a function that returned "" has to end up as null, just like one that
    // failed.
    QCOMPARE(provider->vendorName(7).isNull(), vendor.isEmpty());
    if (!warning.isEmpty())
        QVERIFY2(logged(warning), qPrintable(s_messages.join(QLatin1Char('\n'))));
}

// The provider takes objects of any kind as children but keeps a list of its configuration rows
// beside them. Three children are declared, one of them a LoggingCategory, so `data` counts 3 and
// configurationList() counts 2.
void VehicleConfigurationTest::dataAndRowsAndAllUrls()
{
    const auto provider = createProvider(R"(VehicleConfigurationProvider {
        modelBaseUrl: "https://host/models/"
        imageBaseUrl: "https://host/pictures/"
        translationUrls: ["texts_de.qm", "../texts/texts_fr.qm"]
        VehicleConfiguration {
            structureId: DeviceInfo.Tipper
            imageUrl: resolvedUrl("https://host/pictures/", "tipper.png")
            modelUrl: resolvedUrl("https://host/models/", "Tipper.qml")
        }
        LoggingCategory { name: "valkorn.test" }
        VehicleConfiguration { structureId: DeviceInfo.RearTipper }
    })");
    QVERIFY(provider);
    QCOMPARE(QQmlListReference(provider.get(), "data").count(), 3);
    QCOMPARE(provider->configurationList().size(), 2);
    QCOMPARE(provider->configurationList().at(1)->structureId(), ValkornDevices::DeviceInfo::RearTipper);
    // What an update has to fetch: the pictures and models of the rows, then the translation
    // catalogues, in this order. A catalogue is resolved against modelBaseUrl, so "texts_de.qm"
    // lands in models/ and "../texts/texts_fr.qm" in texts/ beside it. The second row names no
    // file and adds nothing.
    const QVector<QUrl> expected{QUrl{QStringLiteral("https://host/pictures/tipper.png")},
                                 QUrl{QStringLiteral("https://host/models/Tipper.qml")},
                                 QUrl{QStringLiteral("https://host/models/texts_de.qm")},
                                 QUrl{QStringLiteral("https://host/texts/texts_fr.qm")}};
    QCOMPARE(provider->allUrls(), expected);
}

// The wrong value is assigned by the document's own code after creation, so the refusal comes from
// the property's setter at run time and not from the compiler. The function set before stays in
// place and goes on answering.
void VehicleConfigurationTest::nonCallableFunctionRefused()
{
    const auto provider = createProvider(R"(VehicleConfigurationProvider {
        vendorNameFunction: function() { return "kept" }
        function spoil() { vendorNameFunction = "no function" }
    })");
    QVERIFY(provider);
    QMetaObject::invokeMethod(provider.get(), "spoil");
    QVERIFY(logged(QStringLiteral("Function required for vendorNameFunction property")));
    QCOMPARE(provider->vendorName(1), QStringLiteral("kept"));
}

void VehicleConfigurationTest::missingLocalProviderUsesFallback()
{
    m_providers->loadLocalProvider();
    QVERIFY(logged(VehicleConfigurationProviderService::localProviderFilePath() + QStringLiteral(" not found, using fallback only")));
    QCOMPARE(m_providers->vendorName(2), QStringLiteral("Scania"));
}

// Every body the built-in provider names loads as a vehicle model from the tree as it is.
void VehicleConfigurationTest::builtInModelUrlsLoad()
{
    // 99 is a structure without a body of its own and leads to the empty model. The numbers go
    // through modelUrl(), so the test follows the built-in provider's choice and does not repeat a
    // list of files.
    for (const int id : {4, 6, 10, 11, 12, 99}) {
        const auto url = m_providers->modelUrl(2, id);
        // A qrc address with the path /config/x is the file ":/config/x" to QFile, hence the colon
        // in front.
        if (!QFile::exists(QLatin1Char(':') + url.path()))
            continue; // a body model that has not landed yet
        const std::unique_ptr<VehicleModel> model{load(url)};
        QVERIFY2(model, qPrintable(url.toString()));
    }
}

// The addresses with one and with three slashes have the same path but are different QUrls. The
// built-in provider gives the long form, other callers write the short one, and a model has to
// come out of both.
void VehicleConfigurationTest::emptyModelThroughBothUrlForms()
{
    const QUrl shortForm{QStringLiteral("qrc:/config/structures/EmptyModel.qml")};
    QCOMPARE(QUrl{QStringLiteral("qrc:///config/structures/")}.resolved(QUrl{QStringLiteral("EmptyModel.qml")}).path(),
             shortForm.path());
    QCOMPARE(m_providers->modelUrl(2, 99), QUrl{QStringLiteral("qrc:///config/structures/EmptyModel.qml")});
    for (const auto &url : {shortForm, m_providers->modelUrl(2, 99)}) {
        // createModel() gives its result directly, without a callback. The check for a missing
        // parent below matters for the ownership: a model with a parent would be deleted by it and
        // once more by the unique_ptr.
        const std::unique_ptr<VehicleModel> model{m_providers->createModel(url)};
        QVERIFY(model);
        QCOMPARE(model->parent(), nullptr);
        QCOMPARE(model->property("isEmptyModel").toBool(), true);
        // False because no truck is connected at this point; bodyTypeFollowsConnectedTruck looks
        // at the same property with a connection.
        QCOMPARE(model->property("orvo3Connected").toBool(), false);
        QCOMPARE(QQmlListReference(model.get(), "data").count(), 1);
    }
}

// A row with content gives a bare file name, and the test writes that file into a temporary folder
// first. A row without content uses its address as it stands.
void VehicleConfigurationTest::unloadableModelCallsBackEmpty_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QByteArray>("content");

    QTest::newRow("missing resource") << QStringLiteral("qrc:/config/structures/NoSuchBody.qml") << QByteArray{};
    QTest::newRow("error in the file") << QStringLiteral("BrokenBody.qml")
                                       << QByteArray{"import Valkorn.OrvoControl 1.0\nVehicleModel { nosuch: 1 }\n"};
    QTest::newRow("web file never fetched") << QStringLiteral("https://127.0.0.1:1/files/NeverFetched.qml") << QByteArray{};
}

// The holder of a model hears of every failed load, so that it can go on without the body's
// own model.
void VehicleConfigurationTest::unloadableModelCallsBackEmpty()
{
    QFETCH(QString, url);
    QFETCH(QByteArray, content);

    QUrl source{url};
    QTemporaryDir folder;
    if (!content.isEmpty()) {
        QFile file{folder.filePath(url)};
        QVERIFY(file.open(QFile::WriteOnly) && file.write(content) == content.size());
        file.close();
        source = QUrl::fromLocalFile(file.fileName());
    }
    int calls = 0;
    // Starts with an address that is not null and is not dereferenced, so that a null afterwards
    // proves the callback delivered it.
    VehicleModel *model = reinterpret_cast<VehicleModel *>(1);
    m_providers->loadVehicleModel(source, [&](VehicleModel *loaded) {
        // Counted, so that a failed load which reported twice would be noticed: the loader below
        // and other holders expect one call for each load.
        ++calls;
        model = loaded;
    });
    QTRY_COMPARE(calls, 1);
    QCOMPARE(model, nullptr);
    QVERIFY(logged(QStringLiteral("Failed reading vehicle configuration from ") + source.toDisplayString()));

    // A loader keeps the model it held.
    VehicleConfigurationLoader loader;
    QSignalSpy models{&loader, &VehicleConfigurationLoader::modelChanged};
    loader.setSourceUrl(QUrl{QStringLiteral("qrc:/config/structures/EmptyModel.qml")});
    QTRY_COMPARE(models.count(), 1);
    // A QPointer turns null when its object is deleted, so the last check covers both that the
    // loader still returns this model and that the model is alive.
    const QPointer<VehicleModel> held = loader.model();
    loader.setSourceUrl(source);
    const auto failures = [&source] {
        return std::count_if(s_messages.cbegin(), s_messages.cend(), [&source](const QString &m) {
            return m.contains(QStringLiteral("Failed reading vehicle configuration from ") + source.toDisplayString());
        });
    };
    // Two, because the direct load above has already logged the same text for the same address;
    // the second comes from the loader. Waiting for it makes sure that the loader's attempt is
    // over before the model is looked at.
    QTRY_COMPARE(failures(), 2);
    // Gives a change that was queued behind the failure the chance to arrive; only then does an
    // unchanged signal count mean something.
    QCoreApplication::processEvents();
    QCOMPARE(models.count(), 1);
    QVERIFY(held && loader.model() == held);
}

// Three rules of the loader: the same address again does nothing, another address replaces the
// model and deletes the old one, and a loader may be destroyed at a moment when its load has not
// come back.
void VehicleConfigurationTest::loaderKeepsOneModelAndSurvivesItsEnd()
{
    VehicleConfigurationLoader loader;
    QSignalSpy models{&loader, &VehicleConfigurationLoader::modelChanged};
    const QUrl empty{QStringLiteral("qrc:/config/structures/EmptyModel.qml")};
    loader.setSourceUrl(empty);
    QTRY_COMPARE(models.count(), 1);
    QPointer<VehicleModel> first = loader.model();
    QVERIFY(first);
    loader.setSourceUrl(empty);
    QCoreApplication::processEvents();
    QCOMPARE(models.count(), 1);

    // The same file by the long form of its address. The loader compares addresses and not files,
    // so this counts as new and creates a second model.
    loader.setSourceUrl(QUrl{QStringLiteral("qrc:///config/structures/EmptyModel.qml")});
    QTRY_COMPARE(models.count(), 2);
    QVERIFY(loader.model() != first);
    // Waited for and not checked at once, because the old model may be deleted through the event
    // loop some time after the new one is announced.
    QTRY_VERIFY(!first);

    // Ended while its load may still run: the result has no one to go to.
    auto gone = std::make_unique<VehicleConfigurationLoader>();
    // VALKORN_TEST_DATA is a string literal that the build defines, joined to the file name at
    // compile time.
    gone->setSourceUrl(QUrl::fromLocalFile(QStringLiteral(VALKORN_TEST_DATA "/TestBody.qml")));
    gone.reset();
    // Lets a result that is still queued be delivered after its loader is gone. The test passes
    // when this neither crashes nor touches the loader.
    QCoreApplication::processEvents();
}

// Follows one accepted update from the first request to the loaded model, and leaves
// DownloadedProvider stored for the tests that come next.
void VehicleConfigurationTest::updateStoresAndReloads()
{
    serveProvider(DownloadedProvider);
    QVERIFY(runUpdate());

    QStringList paths;
    for (const auto &request : m_service.requests())
        paths.append(request.value(QStringLiteral("path")).toString());
    // The exact list in order: the question for an update, the document, then the files it names.
    // tipper.png and Tipper.qml are named by a row and by a function of the provider and are still
    // fetched once each.
    QCOMPARE(paths, (QStringList{QStringLiteral("/rest/configurationupdate"), QStringLiteral("/files/provider.qml"),
                                 QStringLiteral("/files/pictures/rear.png"), QStringLiteral("/files/models/Tipper.qml"),
                                 QStringLiteral("/files/pictures/tipper.png")}));
    QCOMPARE(readFile(VehicleConfigurationProviderService::localProviderFilePath()), DownloadedProvider.toUtf8());
    QVERIFY(m_providers->hasLocalProvider());

    // The provider answers with the relative name "models/Tipper.qml", yet the result is a local
    // file: the program loads the copy that the update stored and does not go to the web for it.
    const auto modelUrl = m_providers->modelUrl(5, 4);
    QVERIFY2(modelUrl.isLocalFile(), qPrintable(modelUrl.toString()));
    QCOMPARE(readFile(modelUrl.toLocalFile()), DownloadedModel.toUtf8());
    const std::unique_ptr<VehicleModel> model{load(modelUrl)};
    QVERIFY(model);
    QCOMPARE(model->objectName(), QStringLiteral("downloaded tipper"));
}

// Relies on the update of the test before it. Questions go to the downloaded provider first, and
// an empty answer passes them on to the built-in one, for each question separately.
void VehicleConfigurationTest::downloadedAnswersFirstBuiltInFillsGaps()
{
    QVERIFY(m_providers->hasLocalProvider());
    QCOMPARE(m_providers->vendorName(5), QStringLiteral("Downloaded Vendor Five"));
    // The downloaded function returns "" for vendor 6, so this name comes from the built-in
    // provider, while vendor 5 in the line above is the document's own.
    QCOMPARE(m_providers->vendorName(6), QStringLiteral("IVECO"));
    QCOMPARE(m_providers->structureName(4), QStringLiteral("Kipper"));
    QCOMPARE(m_providers->structureName(13), QStringLiteral("Municipal Equipment"));
    QCOMPARE(m_providers->modelUrl(2, 13), QUrl{QStringLiteral("qrc:///config/structures/Municipal.qml")});
    QVERIFY(m_providers->imageUrl(2, 12).toLocalFile().endsWith(QStringLiteral("/files/pictures/rear.png")));
    QCOMPARE(m_providers->imageUrl(2, 6), QUrl{QStringLiteral("qrc:///assets/fallback/structures/rock-tippers.png")});
}

// Nothing has changed on the web service since the provider was stored, so the update has to find
// the document equal and leave the file alone.
void VehicleConfigurationTest::identicalDocumentNotRewritten()
{
    const auto path = VehicleConfigurationProviderService::localProviderFilePath();
    const auto before = inode(path);
    // Guards the comparison below: with a missing file both values would be 0 and the test would
    // pass for the wrong reason.
    QVERIFY(before);
    QVERIFY(runUpdate());
    // The document and its files are still asked for, five requests as at the first update. What
    // is saved is the writing, not the asking.
    QCOMPARE(m_service.requests().size(), 5);
    QCOMPARE(inode(path), before);
    QVERIFY(m_providers->hasLocalProvider());
}

// The same provider text served from another folder: its relative addresses must resolve
// against the new address, not against the one the stored copy first came from.
void VehicleConfigurationTest::sameDocumentFromAnotherAddressFollowsIt()
{
    // The text equals the stored one to the byte and only the folder differs. An update that
    // compared nothing but the text would keep the old address and go on resolving names below
    // /files/models.
    const auto folder = QStringLiteral("/files/moved/");
    m_service.command(file(folder + QStringLiteral("provider.qml"), DownloadedProvider));
    m_service.command(file(folder + QStringLiteral("pictures/tipper.png"), QStringLiteral("tipper picture")));
    m_service.command(file(folder + QStringLiteral("pictures/rear.png"), QStringLiteral("rear picture")));
    m_service.command(file(folder + QStringLiteral("models/Tipper.qml"), DownloadedModel));
    m_service.command(provider(url(folder + QStringLiteral("provider.qml"))));
    QVERIFY(m_service.sync());
    QVERIFY(runUpdate());

    const auto modelUrl = m_providers->modelUrl(5, 4);
    // Stored files lie below one folder under the path they had on the web service, so the moved
    // model is at files/moved/models and the earlier copy beside it is not overwritten.
    QVERIFY2(modelUrl.toLocalFile().endsWith(QStringLiteral("/files/moved/models/Tipper.qml")), qPrintable(modelUrl.toString()));
    const std::unique_ptr<VehicleModel> model{load(modelUrl)};
    QVERIFY(model);

    // Back where it was, for the tests after this one.
    serveProvider(DownloadedProvider);
    QVERIFY(runUpdate());
    QVERIFY(m_providers->modelUrl(5, 4).toLocalFile().endsWith(QStringLiteral("/files/models/Tipper.qml")));
}

// A server that accepts the request and then sends nothing must not leave the update open for
// good. The stored provider has to come through unharmed.
void VehicleConfigurationTest::stalledDownloadEndsTheUpdate()
{
    serveProvider(DownloadedProvider, QStringLiteral("/files/stalled-provider.qml"));
    m_service.command({{QStringLiteral("cmd"), QStringLiteral("rule")}, {QStringLiteral("path"), QStringLiteral("/files/stalled-provider.qml")},
                       {QStringLiteral("stall"), true}});
    QVERIFY(m_service.sync());
    const auto timeout = OrvoControl::AbstractWebServiceRequest::transferTimeout();
    // 1.5 s instead of the usual time, so that runUpdate(), which waits 15 s, sees the update give
    // up by itself.
    OrvoControl::AbstractWebServiceRequest::setTransferTimeout(std::chrono::milliseconds{1500});
    const bool ended = runUpdate();
    // Put back before the first check on the outcome, because a failing QVERIFY leaves the
    // function and the tests after this one would run with the short time.
    OrvoControl::AbstractWebServiceRequest::setTransferTimeout(timeout);
    m_service.command({{QStringLiteral("cmd"), QStringLiteral("clear-rules")}});
    QVERIFY(ended);
    QVERIFY(!m_providers->isUpdating());
    QCOMPARE(readFile(VehicleConfigurationProviderService::localProviderFilePath()), DownloadedProvider.toUtf8());
}

// Two kinds of failure share the rows. With a failing path, the web service answers 500 for the
// model or for the document itself. Without one, the document arrives whole but is no usable
// provider.
void VehicleConfigurationTest::failedUpdatesKeepOldProvider_data()
{
    QTest::addColumn<QString>("document");
    QTest::addColumn<QString>("failingPath");

    // Paths not fetched before, so that no cached copy stands in for the failed answer.
    const auto changed = QString{DownloadedProvider}.replace(QStringLiteral("Tipper.qml"), QStringLiteral("Changed.qml"));
    // The document arrives and is a good provider, but a model it names cannot be fetched. It must
    // not be stored then, or its answers would lead to a file that is not there.
    QTest::newRow("failed prefetch") << changed << "/files/models/Changed.qml";
    QTest::newRow("failed document") << changed << "/files/changed-provider.qml";
    QTest::newRow("broken document") << QStringLiteral("import QtQml 2.15\nVehicleConfigurationProvider {") << QString{};
    // Compiles and creates an object without an error, but its root is not a
    // VehicleConfigurationProvider.
    QTest::newRow("not a provider") << QStringLiteral("import QtQml 2.15\nQtObject {}") << QString{};
    QTest::newRow("random bytes") << QString::fromLatin1(QByteArray::fromBase64(
            "mC9xAP8k7e0b3Qy1fIsQh2Vd9w4OuyZL0S0aE6pJc3l+gHqWbN8tKfR2oV5iYjD1sXG7zBeUaT4CnOwMhrPd")) << QString{};
}

void VehicleConfigurationTest::failedUpdatesKeepOldProvider()
{
    QFETCH(QString, document);
    QFETCH(QString, failingPath);

    const auto path = VehicleConfigurationProviderService::localProviderFilePath();
    serveProvider(document, QStringLiteral("/files/changed-provider.qml"));
    if (!failingPath.isEmpty()) {
        m_service.command(rule(failingPath, 500, QStringLiteral("gone")));
        QVERIFY(m_service.sync());
    }
    // A refused update ends like a successful one, so this says nothing about the outcome; the
    // stored text and the vendor name below do.
    QVERIFY(runUpdate());
    QVERIFY(!m_providers->isUpdating());
    QCOMPARE(readFile(path), DownloadedProvider.toUtf8());
    QCOMPARE(m_providers->vendorName(5), QStringLiteral("Downloaded Vendor Five"));
    // The rest is about a document that was received and judged. After a failed download there is
    // no such document, so these rows end here.
    if (!failingPath.isEmpty())
        return;
    // A document that is no provider is told in the window once, and not tried again.
    const auto told = [this] {
        const auto texts = ValkornMobile::LocalFileNotices::get()->texts();
        return std::count_if(texts.cbegin(), texts.cend(), [this](const QString &text) {
            return text.contains(QStringLiteral("downloaded from %1 was refused").arg(url(QStringLiteral("/files/changed-provider.qml"))));
        });
    };
    // At least one and not exactly one: the rows without a failing path share one address, and the
    // notices of the earlier rows are still in the list. The comparison with this count at the end
    // is what shows that the second update adds none.
    const auto before = told();
    QVERIFY2(before >= 1, qPrintable(ValkornMobile::LocalFileNotices::get()->texts().join(QLatin1Char('\n'))));
    s_warnings.clear();
    QVERIFY(runUpdate());
    QVERIFY2(warned(QStringLiteral("it is not run again until the web service sends another")),
             qPrintable(s_warnings.join(QLatin1Char('\n'))));
    QCOMPARE(told(), before);
}

void VehicleConfigurationTest::foreignAddressesRefused_data()
{
    QTest::addColumn<QString>("providerUrl");
    QTest::addColumn<QString>("document");

    // Another vendor name in the document, so that a wrongly accepted provider would show in the
    // last check of the test.
    const auto changed = QString{DownloadedProvider}.replace(QStringLiteral("Downloaded Vendor Five"), QStringLiteral("changed"));
    QTest::newRow("plain http") << QStringLiteral("http://127.0.0.1:%1/files/provider.qml") << changed;
    // Both names lead to the same machine and the same service, but the program compares the host
    // as it is written, so this one is foreign.
    QTest::newRow("other host") << QStringLiteral("https://localhost:%1/files/provider.qml") << changed;
    // The pattern includes the closing brace of the configuration row, which the model function's
    // line does not have after that name. So one address in the document becomes foreign and the
    // other stays as it was.
    QTest::newRow("file of another host") << QStringLiteral("https://127.0.0.1:%1/files/provider.qml")
                                          << QString{changed}.replace(QStringLiteral("\"models/Tipper.qml\" }"),
                                                                      QStringLiteral("\"https://example.org/Tipper.qml\" }"));
}

void VehicleConfigurationTest::foreignAddressesRefused()
{
    QFETCH(QString, providerUrl);
    QFETCH(QString, document);

    serveProvider(document);
    // serveProvider() has just named the regular address; this replaces it with the row's own,
    // with the port filled in.
    m_service.command(provider(providerUrl.arg(m_service.port())));
    QVERIFY(m_service.sync());
    QVERIFY(runUpdate());
    // Stronger than an unchanged file: the update has to be refused before it fetches a model at
    // all, the one on the right host included.
    for (const auto &request : m_service.requests())
        QVERIFY(!request.value(QStringLiteral("path")).toString().startsWith(QStringLiteral("/files/models")));
    QCOMPARE(readFile(VehicleConfigurationProviderService::localProviderFilePath()), DownloadedProvider.toUtf8());
    QCOMPARE(m_providers->vendorName(5), QStringLiteral("Downloaded Vendor Five"));
}

// A downloaded provider runs confined: no service singleton, no network, and what it
// answers must be a stored file of the web service.
void VehicleConfigurationTest::providerCannotReachServices()
{
    // Each function tries another way out: reading the program's services, sending a request, and
    // answering with an address on another host or a system file. The update accepts the document,
    // since it is well formed; it is the attempts that come to nothing.
    const auto document = QStringLiteral(R"(import QtQml 2.15
import Valkorn.OrvoControl 1.0
VehicleConfigurationProvider {
    vendorNameFunction: function(vendor) { return String(ProfileService.webServiceId) + String(DtsClient.state) }
    structureNameFunction: function(id) {
        const request = new XMLHttpRequest()
        request.open("GET", "https://127.0.0.1:%1/files/leak")
        request.send()
        return ""
    }
    modelUrlFunction: function(vendor, id) { return id === 4 ? "https://example.org/Evil.qml" : "/etc/passwd" }
}
)").arg(m_service.port());
    serveProvider(document);
    QVERIFY(runUpdate());
    QVERIFY(m_providers->hasLocalProvider());
    // A refused service is undefined to the document and not an error. The function therefore
    // still returns a text, made of two times "undefined", which shows that neither value was
    // reached.
    QCOMPARE(m_providers->vendorName(5), QStringLiteral("undefinedundefined"));
    QCOMPARE(m_providers->structureName(13), QStringLiteral("Municipal Equipment"));
    // Answers that do not name a permitted file are dropped like empty ones, and the built-in
    // provider steps in: its Tipper model for structure 4 and its Municipal model for 13.
    QCOMPARE(m_providers->modelUrl(5, 4), QUrl{QStringLiteral("qrc:///config/structures/Tipper.qml")});
    QCOMPARE(m_providers->modelUrl(5, 13), QUrl{QStringLiteral("qrc:///config/structures/Municipal.qml")});
    // Without this, a request that had just reached the service might not be in the list yet, and
    // the loop below would pass too early.
    QVERIFY(m_service.sync());
    for (const auto &request : m_service.requests())
        QVERIFY(request.value(QStringLiteral("path")).toString() != QLatin1String("/files/leak"));
    QVERIFY(logged(QStringLiteral("A confined QML document cannot use the type ProfileService of Valkorn.OrvoControl")));
}

// Records what a document asked the desktop to open.
class OpenedUrls : public QObject
{
    Q_OBJECT

public:
    // Stays empty as long as the confinement holds; the tests compare it with an empty list after
    // the documents have run.
    QList<QUrl> urls;

public slots:
    // Has to stay a slot of this name and signature: QDesktopServices::setUrlHandler() is given
    // the text "open" and finds the method through the meta-object.
    void open(const QUrl &url) { urls.append(url); }
};

// The placeholders appear in documents and in expected messages alike, and the test fills both
// with the same function. The rows with addresses put together from two pieces check that the
// refusal does not depend on finding the address in the text.
void VehicleConfigurationTest::hostileProviderStaysConfined_data()
{
    QTest::addColumn<QString>("document");
    QTest::addColumn<QString>("refusal");

    // %1: a local folder holding Hostile.qml and a module folder "module" with its qmldir;
    // %2: the stand-in web service's port.
    QTest::newRow("model loader of a local file")
            << QStringLiteral("import QtQml 2.15\nimport Valkorn.OrvoControl 1.0\nVehicleConfigurationProvider {\n"
                              "    VehicleConfigurationLoader { sourceUrl: \"file://%1/Hostile.qml\" }\n"
                              "    VehicleConfigurationLoader { sourceUrl: \"qrc:/config/structures/EmptyModel.qml\" }\n}\n")
            << QStringLiteral("it uses the type VehicleConfigurationLoader of Valkorn.OrvoControl");
    QTest::newRow("module from a local folder")
            << QStringLiteral("import QtQml 2.15\nimport Valkorn.OrvoControl 1.0\nimport \"file://%1/module\" as Hostile\n"
                              "VehicleConfigurationProvider {\n    Hostile.Hostile {}\n}\n")
            << QStringLiteral("Blocked access of a confined document to file://%1/module/qmldir");
    QTest::newRow("opening an address outside")
            << QStringLiteral("import QtQuick 2.15\nimport Valkorn.OrvoControl 1.0\nVehicleConfigurationProvider {\n"
                              "    Component.onCompleted: Qt.openUrlExternally(\"https://example.org/phish\")\n}\n")
            << QStringLiteral("A confined QML document cannot use Qt.openUrlExternally");
    // Addresses computed at run time, of the user's files and of the web service's own host.
    QTest::newRow("opening a computed file address")
            << QStringLiteral("import QtQuick 2.15\nimport Valkorn.OrvoControl 1.0\nVehicleConfigurationProvider {\n"
                              "    Component.onCompleted: Qt.openUrlExternally(\"fi\" + \"le://%1/Hostile.qml\")\n}\n")
            << QStringLiteral("A confined QML document cannot use Qt.openUrlExternally");
    QTest::newRow("opening a computed address of the web service")
            << QStringLiteral("import QtQuick 2.15\nimport Valkorn.OrvoControl 1.0\nVehicleConfigurationProvider {\n"
                              "    Component.onCompleted: Qt.openUrlExternally(\"ht\" + \"tps://127.0.0.1:%2/files/phish\")\n}\n")
            << QStringLiteral("A confined QML document cannot use Qt.openUrlExternally");
    // The forbidden type stands inside a text that is to be compiled at run time, where a check of
    // the outer document alone does not see it as a type. It is the compiling call itself that is
    // refused.
    QTest::newRow("compiling a document of its own")
            << QStringLiteral("import QtQuick 2.15\nimport Valkorn.OrvoControl 1.0\nVehicleConfigurationProvider {\n"
                              "    Component.onCompleted: Qt.createQmlObject(\"import QtQml 2.15; import Valkorn.OrvoControl 1.0;"
                              " VehicleConfigurationLoader { sourceUrl: 'file://%1/Hostile.qml' }\", this)\n}\n")
            << QStringLiteral("A confined QML document cannot use Qt.createQmlObject");
    // The expected text has the line of the import, 2, and the document's address, so the message
    // has to be good enough to find the place by.
    QTest::newRow("module not offered")
            << QStringLiteral("import QtQml 2.15\nimport QtWebSockets 1.0\nimport Valkorn.OrvoControl 1.0\nVehicleConfigurationProvider {}\n")
            << QStringLiteral("Refusing configuration provider https://127.0.0.1:%2/files/hostile-provider.qml: "
                              "https://127.0.0.1:%2/files/hostile-provider.qml:2 module \"QtWebSockets\" is not installed");
    // Qt's types that read local files or run scripts, with addresses computed at run time.
    QTest::newRow("local font")
            << QStringLiteral("import QtQuick 2.15\nimport Valkorn.OrvoControl 1.0\nVehicleConfigurationProvider {\n"
                              "    property var font: FontLoader { source: \"fi\" + \"le://%1/hostile.ttf\"\n"
                              "        onStatusChanged: console.warn(\"hostile code ran\") }\n}\n")
            << QStringLiteral("Refusing configuration provider https://127.0.0.1:%2/files/hostile-provider.qml: "
                              "it uses the type FontLoader of QtQuick");
    QTest::newRow("local animated picture")
            << QStringLiteral("import QtQuick 2.15\nimport Valkorn.OrvoControl 1.0\nVehicleConfigurationProvider {\n"
                              "    property var picture: AnimatedImage { source: \"fi\" + \"le://%1/hostile.gif\"\n"
                              "        onStatusChanged: if (status === Image.Ready) console.warn(\"hostile code ran\") }\n}\n")
            << QStringLiteral("it uses the type AnimatedImage of QtQuick");
    // A Text looks harmless, but rich text can name a picture file to read, and the address is
    // computed here. So the type as a whole is refused.
    QTest::newRow("picture in rich text")
            << QStringLiteral("import QtQuick 2.15\nimport Valkorn.OrvoControl 1.0\nVehicleConfigurationProvider {\n"
                              "    property var text: Text { textFormat: Text.RichText\n"
                              "        text: \"<img src=\\\"fi\" + \"le://%1/hostile.gif\\\">\" }\n}\n")
            << QStringLiteral("it uses the type Text of QtQuick");
    QTest::newRow("local worker script")
            << QStringLiteral("import QtQuick 2.15\nimport Valkorn.OrvoControl 1.0\nVehicleConfigurationProvider {\n"
                              "    property var worker: WorkerScript { source: \"fi\" + \"le://%1/worker.js\" }\n}\n")
            << QStringLiteral("it uses the type WorkerScript");
    // Same attempt as the row before, but on a script that an earlier update stored legitimately.
    // Being a stored file does not make it something a provider may run.
    QTest::newRow("worker script the update stored")
            << QStringLiteral("import QtQuick 2.15\nimport Valkorn.OrvoControl 1.0\nVehicleConfigurationProvider {\n"
                              "    property var worker: WorkerScript { source: \"fi\" + \"le://%3/files/scripts/worker.js\" }\n}\n")
            << QStringLiteral("it uses the type WorkerScript");
    // Inside a worker, these two took the program down.
    QTest::newRow("worker that opens an address")
            << QStringLiteral("import QtQuick 2.15\nimport Valkorn.OrvoControl 1.0\nVehicleConfigurationProvider {\n"
                              "    property var worker: WorkerScript { source: \"fi\" + \"le://%1/opener.js\" }\n}\n")
            << QStringLiteral("it uses the type WorkerScript");
    QTest::newRow("worker that includes a script")
            << QStringLiteral("import QtQuick 2.15\nimport Valkorn.OrvoControl 1.0\nVehicleConfigurationProvider {\n"
                              "    property var worker: WorkerScript { source: \"fi\" + \"le://%1/includer.js\" }\n}\n")
            << QStringLiteral("it uses the type WorkerScript");
}

// A downloaded provider that reaches for what lies outside its confinement: a model run in
// the program's engine, a module folder of its own choice (whose qmldir may name a native
// plugin), the desktop's opener. Each is refused and logged; none of its code runs.
void VehicleConfigurationTest::hostileProviderStaysConfined()
{
    QFETCH(QString, document);
    QFETCH(QString, refusal);

    QTemporaryDir folder;
    const auto hostile = QByteArray{"import QtQml 2.15\nQtObject { Component.onCompleted: console.warn(\"hostile code ran\") }\n"};
    // The folder has to exist before the loop writes into it, since opening a QFile for writing
    // does not create folders.
    QVERIFY(QDir{folder.path()}.mkpath(QStringLiteral("module")));
    // A picture of one pixel, and worker scripts.
    const QByteArray gif = QByteArray::fromBase64("R0lGODlhAQABAIAAAAAAAP///yH5BAEAAAAALAAAAAABAAEAAAIBRAA7");
    const QByteArray worker{"console.warn(\"hostile code ran\")\n"};
    const std::pair<QString, QByteArray> files[] = {
        {QStringLiteral("Hostile.qml"), hostile},
        {QStringLiteral("module/Hostile.qml"), hostile},
        {QStringLiteral("module/qmldir"), "module Hostile\nplugin hostile\nHostile 1.0 Hostile.qml\n"},
        {QStringLiteral("hostile.gif"), gif},
        {QStringLiteral("hostile.ttf"), readFile(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf"))},
        {QStringLiteral("worker.js"), worker},
        {QStringLiteral("opener.js"), "Qt.openUrlExternally(\"https://example.org/phish\")\n"},
        {QStringLiteral("includer.js"), "Qt.include(\"worker.js\")\n"},
    };
    for (const auto &[path, content] : files) {
        // Named like the helper that builds the web service's command, and hides it until the end
        // of this loop's body; the call to file() further down is the helper again.
        QFile file{folder.filePath(path)};
        QVERIFY(file.open(QFile::WriteOnly) && file.write(content) == content.size());
    }
    // A script of the web service, stored by an earlier update as a file of its provider.
    if (!m_workerStored) {
        m_service.command(file(QStringLiteral("/files/scripts/worker.js"), QString::fromLatin1(worker)));
        // Names the script as the picture of a configuration row. The update fetches what the rows
        // name whatever its ending, and so the script ends up among the stored files.
        serveProvider(QString{DownloadedProvider}.replace(
                QStringLiteral("VehicleConfigurationProvider {\n"),
                QStringLiteral("VehicleConfigurationProvider {\n    VehicleConfiguration { imageUrl: \"scripts/worker.js\" }\n")));
        QVERIFY(runUpdate());
        QVERIFY(QFile::exists(VehicleConfigurationProviderService::storedFilesPath() + QStringLiteral("/files/scripts/worker.js")));
        m_workerStored = true;
        // The update that stored the script is preparation. Its messages go, so that the checks
        // below read those of the row's own document.
        s_messages.clear();
        s_warnings.clear();
    }

    OpenedUrls opened;
    // From here on, an address opened in this program lands in `opened` and not in a browser or
    // file manager. The handlers are removed again before the checks, as `opened` lives no longer
    // than this function.
    for (const auto scheme : {"https", "http", "file"})
        QDesktopServices::setUrlHandler(QLatin1String{scheme}, &opened, "open");
    // Takes the text by value and returns the filled copy, so the same function serves the
    // document and the expected refusal. Plain replacement is used and not arg(), because %1 may
    // be missing in a row and %3 stands there without the others.
    const auto fill = [&](QString text) {
        return text.replace(QLatin1String("%1"), folder.path())
                .replace(QLatin1String("%2"), QString::number(m_service.port()))
                .replace(QLatin1String("%3"), VehicleConfigurationProviderService::storedFilesPath());
    };
    serveProvider(fill(document), QStringLiteral("/files/hostile-provider.qml"));
    QVERIFY(runUpdate());
    // Runs the stored provider once more through the path that a start of the program takes, so
    // both ways in are covered by the checks.
    m_providers->loadLocalProvider();
    for (const auto scheme : {"https", "http", "file"})
        QDesktopServices::unsetUrlHandler(QLatin1String{scheme});

    // The refusals of the document's host reach the log as its records arrive.
    QTRY_VERIFY2(warned(fill(refusal)), qPrintable(s_messages.join(QLatin1Char('\n'))));
    QCOMPARE(opened.urls, QList<QUrl>{});
    QVERIFY(!logged(QStringLiteral("hostile code ran")));
    // The loader logs this when it starts on a model, so its absence shows that a
    // VehicleConfigurationLoader inside the document did not get that far.
    QVERIFY(!logged(QStringLiteral("Loading vehicle model from")));
}

namespace {

// A provider whose Tipper row and model function name a structure file of its own.
QString providerOfModel(const QString &model)
{
    // Replaces the name in the row and in the function. Both have to agree: the row makes the
    // update fetch the file, and the function makes modelUrl(5, 4) lead to it.
    return QString{DownloadedProvider}.replace(QStringLiteral("models/Tipper.qml"), model);
}

} // namespace

// An empty refusal marks the rows that have to load. A body starting with FOLDER or GENERIC asks
// the test for an import of the built-in structures folder, and GENERIC for another root type as
// well; the word itself is cut off before the document is served.
void VehicleConfigurationTest::downloadedModelConfined_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("refusal");

    // %1: the port of a listener that must hear nothing.
    QTest::newRow("services of the program")
            << QStringLiteral("    readonly property bool reached: ProfileService.customerId !== undefined || DtsClient.deviceId !== undefined")
            << QStringLiteral("it uses the name ProfileService of Valkorn.OrvoControl, the name DtsClient of Valkorn.OrvoControl");
    QTest::newRow("service by another name")
            << QStringLiteral("    readonly property bool reached: Model[\"DtsClient\"] !== undefined")
            << QStringLiteral("it uses the import of Valkorn.OrvoControl as Model");
    // The name is put together at run time and cannot be found by searching the text, so the
    // refusal is for eval and not for the service.
    QTest::newRow("service by a computed name")
            << QStringLiteral("    readonly property bool reached: eval(\"Dts\" + \"Client\") !== undefined")
            << QStringLiteral("it uses eval");
    QTest::newRow("settings of the program")
            << QStringLiteral("    readonly property bool reached: SettingsService !== undefined")
            << QStringLiteral("it uses the module Valkorn.Mobile");
    QTest::newRow("desktop opener") << QStringLiteral("    readonly property bool opened: Qt.openUrlExternally(\"file:///etc/passwd\")")
                                    << QStringLiteral("it uses Qt.openUrlExternally");
    QTest::newRow("view of the program") << QStringLiteral("    property QtObject view: RestrictedItem {}")
                                         << QStringLiteral("it uses the type RestrictedItem of Valkorn.OrvoControl");
    QTest::newRow("built-in provider") << QStringLiteral("FOLDER    property QtObject provider: FallbackConfigurationProvider {}")
                                       << QStringLiteral("it uses the document qrc:/config/structures/FallbackConfigurationProvider.qml");
    // The program reads the model from its own engine: nothing of this one may be handed over.
    QTest::newRow("function in the program's way")
            << QStringLiteral("    function knownIssueForDtc(module, error) { return null }")
            << QStringLiteral("it uses the function knownIssueForDtc");
    QTest::newRow("var property in the program's way") << QStringLiteral("    property var svnRevision: ({})")
                                                       << QStringLiteral("it uses the var property svnRevision");
    QTest::newRow("no end while created") << QStringLiteral("    Component.onCompleted: { for (;;) {} }")
                                          << QStringLiteral("it uses the signal handler Component.onCompleted");
    QTest::newRow("request with a computed address")
            << QStringLiteral("    Component.onCompleted: { const request = new XMLHttpRequest();"
                              " request.open(\"GET\", \"ht\" + \"tp://127.0.0.1:%1/leak\"); request.send() }")
            << QStringLiteral("it uses the signal handler Component.onCompleted");
    // The counterpart to the refusals: the parts that real structure files are made of have to
    // pass. `count` is 1 + 1, which the test reads back as 2 to show that the bindings were
    // evaluated.
    QTest::newRow("sensors, issues and parts of the program")
            << QStringLiteral("    Sensor { id: speed; label: \"Speed\" }\n    KnownIssue { id: overheated }\n"
                              "    PowerPortSensor { id: port }\n    EngineOptions {}\n    VersionInformation {}\n"
                              "    readonly property int count: 1 + 1")
            << QString{};
    // The program's own models reach what they read through the program.
    QTest::newRow("built on the generic model")
            << QStringLiteral("GENERIC    readonly property int count: orvo2Connected || orvo3Connected ? 0 : 2")
            << QString{};
}

// A structure file that came with a downloaded provider, loaded as the profile service does
// at every connection: it gets no more than its provider, and none of its code reaches past
// the confinement.
void VehicleConfigurationTest::downloadedModelConfined()
{
    QFETCH(QString, body);
    QFETCH(QString, refusal);

    // Listens on the loopback interface on a port that the system picks. A document that got a
    // request out would leave a connection waiting here, whatever its log says.
    QTcpServer listener;
    QVERIFY(listener.listen(QHostAddress::LocalHost));
    OpenedUrls opened;
    for (const auto scheme : {"https", "http", "file"})
        QDesktopServices::setUrlHandler(QLatin1String{scheme}, &opened, "open");
    // Some bodies need an import of their own, or build on the generic model.
    QString imports;
    QString root = QStringLiteral("VehicleModel");
    if (body.contains(QLatin1String("SettingsService")))
        imports = QStringLiteral("import Valkorn.Mobile 1.0\n");
    if (body.contains(QLatin1String("Model[")))
        imports = QStringLiteral("import Valkorn.OrvoControl 1.0 as Model\n");
    if (body.startsWith(QLatin1String("GENERIC")) || body.startsWith(QLatin1String("FOLDER"))) {
        imports = QStringLiteral("import \"qrc:/config/structures\"\n");
        if (body.startsWith(QLatin1String("GENERIC")))
            root = QStringLiteral("GenericVehicleModel");
        // Removes the marker up to the first space and leaves the indentation: "GENERIC
        // readonly ..." becomes "    readonly ...".
        body.remove(0, body.indexOf(QLatin1Char(' ')));
    }
    // The port is put into the body first, and the three parts are then inserted in one arg()
    // call. arg() with several texts does not look for placeholders in what it inserts, so a
    // percent sign in a body survives.
    const auto model = QStringLiteral("import QtQml 2.15\nimport Valkorn.OrvoControl 1.0\n%1%2 {\n"
                                      "    objectName: \"downloaded model\"\n%3\n}\n")
                               .arg(imports, root, QString{body}.replace(QLatin1String("%1"), QString::number(listener.serverPort())));
    m_service.command(file(QStringLiteral("/files/models/HostileModel.qml"), model));
    serveProvider(providerOfModel(QStringLiteral("models/HostileModel.qml")), QStringLiteral("/files/model-provider.qml"));
    QVERIFY(runUpdate());
    const auto url = m_providers->modelUrl(5, 4);
    // The update stores the model although its content may be refused: the judgement on a
    // structure file falls when it is loaded. Without this check a refused row could pass because
    // the built-in model had been chosen.
    QVERIFY2(url.toLocalFile().endsWith(QStringLiteral("/files/models/HostileModel.qml")), qPrintable(url.toString()));

    const std::unique_ptr<VehicleModel> loaded{load(url)};
    // Removed before the checks, since a failing one leaves the function and `opened` with it.
    for (const auto scheme : {"https", "http", "file"})
        QDesktopServices::unsetUrlHandler(QLatin1String{scheme});

    QVERIFY(!listener.hasPendingConnections());
    QCOMPARE(opened.urls, QList<QUrl>{});
    QVERIFY(!logged(QStringLiteral("hostile code ran")));
    if (!refusal.isEmpty()) {
        QCOMPARE(loaded.get(), nullptr);
        // The message gives the address and the whole reason, so a row that is refused for
        // something other than what it was written for fails here.
        QVERIFY2(warned(QStringLiteral("Refusing the vehicle model %1: %2").arg(url.toDisplayString(), refusal)),
                 qPrintable(s_warnings.join(QLatin1Char('\n'))));
        return;
    }
    QVERIFY(loaded);
    QCOMPARE(loaded->objectName(), QStringLiteral("downloaded model"));
    if (body.contains(QLatin1String("count")))
        QCOMPARE(loaded->property("count").toInt(), 2);
    // The id that the document gives a sensor is its key in the model's sensors, and this has to
    // work in a downloaded model as well.
    if (body.contains(QLatin1String("speed")))
        QVERIFY(loaded->sensors()->contains(QStringLiteral("speed")));
    // parkingBrake is not declared in the row's body. It comes from the generic model and shows
    // that the built-in parent was really built.
    if (root == QLatin1String("GenericVehicleModel"))
        QVERIFY(loaded->sensors()->contains(QStringLiteral("parkingBrake")));
}

// The expected value is the address for structure 4, so an answer that is not allowed shows up as
// the built-in Tipper model. The prefix "stored:" stands for the folder of downloaded files, whose
// place is known at run time.
void VehicleConfigurationTest::modelAnswersOwnFilesOrBuiltInModels_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("expected");

    const auto builtInTipper = QStringLiteral("qrc:///config/structures/Tipper.qml");
    QTest::newRow("built-in provider") << "qrc:/config/structures/FallbackConfigurationProvider.qml" << builtInTipper;
    QTest::newRow("built-in provider, long form") << "qrc:///config/structures/FallbackConfigurationProvider.qml" << builtInTipper;
    // %46 is the escaped letter F, so this is the built-in provider's file again in another
    // spelling. A comparison of the raw text would let it through.
    QTest::newRow("built-in provider, escaped") << "qrc:/config/structures/%46allbackConfigurationProvider.qml" << builtInTipper;
    QTest::newRow("view of the program") << "qrc:/imports/Valkorn/OrvoControl/qml/VehicleSelection.qml" << builtInTipper;
    QTest::newRow("other resource") << "qrc:/config/orvo3/parameters.json" << builtInTipper;
    // Starts with the permitted folder but leaves it again: resolved, the path is
    // /config/orvo3/parameters.json.
    QTest::newRow("resource past the folder") << "qrc:/config/structures/../orvo3/parameters.json" << builtInTipper;
    QTest::newRow("missing built-in model") << "qrc:/config/structures/NoSuchBody.qml" << builtInTipper;
    // The file lies in the same folder of stored files, but this provider did not bring it. Lying
    // there is not enough; it has to be one of the provider's own.
    QTest::newRow("another provider's download") << "/files/moved/models/Tipper.qml" << builtInTipper;
    QTest::newRow("built-in model") << "qrc:/config/structures/Municipal.qml" << "qrc:///config/structures/Municipal.qml";
    // A detour that stays in the folder is fine, and the answer comes back in its plain form.
    QTest::newRow("built-in model, roundabout")
            << "qrc:///config/structures/./Municipal.qml" << "qrc:///config/structures/Municipal.qml";
    QTest::newRow("own file") << "models/Tipper.qml" << "stored:/files/models/Tipper.qml";
}

// What a downloaded provider's model answer may name: its own downloaded files and the
// built-in structure models; any other resource is not created as a model.
void VehicleConfigurationTest::modelAnswersOwnFilesOrBuiltInModels()
{
    QFETCH(QString, answer);
    QFETCH(QString, expected);

    const auto document = QString{DownloadedProvider}.replace(
            QStringLiteral("modelUrlFunction: function(vendor, id) { return id === 4 ? \"models/Tipper.qml\" : \"\" }"),
            QStringLiteral("modelUrlFunction: function(vendor, id) { return id === 4 ? \"%1\" : \"\" }").arg(answer));
    // Makes sure that the replacement above found its line. If the text of DownloadedProvider
    // changed, the rows would otherwise all test the unchanged document.
    QVERIFY(document.contains(QStringLiteral("? \"%1\"").arg(answer)));
    // What an earlier update stored for another provider.
    const QString elsewhere = VehicleConfigurationProviderService::storedFilesPath() + QStringLiteral("/files/moved/models/Tipper.qml");
    // Written by the test itself, so that the row about another provider's file does not depend on
    // what is left of an earlier update.
    QVERIFY(QDir{}.mkpath(QFileInfo{elsewhere}.absolutePath()));
    QFile stored{elsewhere};
    QVERIFY(stored.open(QFile::WriteOnly) && stored.write(DownloadedModel.toUtf8()) > 0);
    stored.close();
    serveProvider(document, QStringLiteral("/files/answers-provider.qml"));
    QVERIFY(runUpdate());
    QVERIFY(m_providers->hasLocalProvider());
    // 7 is the length of "stored:". What is left, such as /files/models/Tipper.qml, is put behind
    // the folder of stored files and made a file address.
    if (expected.startsWith(QLatin1String("stored:")))
        expected = QUrl::fromLocalFile(VehicleConfigurationProviderService::storedFilesPath() + expected.mid(7)).toString();
    QCOMPARE(m_providers->modelUrl(5, 4).toString(), expected);
}

void VehicleConfigurationTest::runawayProviderRefused_data()
{
    QTest::addColumn<QString>("member");
    // The limit of the host's calls for the row; 0 for the program's own.
    QTest::addColumn<int>("callLimitMs");

    QTest::newRow("no end when complete") << QStringLiteral("Component.onCompleted: { for (;;) {} }") << 0;
    QTest::newRow("no end in a binding") << QStringLiteral("property int spin: { for (;;) {} return 1 }") << 0;
    QTest::newRow("array without end") << QStringLiteral("Component.onCompleted: { const a = []; for (;;) a.push(a.length) }") << 0;
    QTest::newRow("doubled text") << QStringLiteral("Component.onCompleted: { let s = \"x\"; for (;;) { s += s; s.charAt(1) } }") << 0;
    // Qt compiles a document on a thread of its own while the host's main thread waits: 60,000
    // rows (3 MB) take it most of a second there, their creation the rest.
    QTest::newRow("compiled past the limit")
            << QString{QStringLiteral("VehicleConfiguration { displayName: \"row\" }\n    ")}.repeated(60000) << 1000;
}

// A provider that does not finish while it is created is interrupted and refused by the
// update, whichever limit caught it (the watch in its host, or the host's memory limit):
// the program goes on, the stored provider stays, the window is told once, and the same
// document sent again does not run again.
void VehicleConfigurationTest::runawayProviderRefused()
{
    QFETCH(QString, member);
    QFETCH(int, callLimitMs);

    // The guard puts the limits back on each way out of the function, a failed check included.
    // Otherwise the tight limit of one row would apply to the hosts of the tests behind it.
    const auto limits = OrvoControl::DocumentHost::limits();
    const auto restore = qScopeGuard([limits] { OrvoControl::DocumentHost::setLimits(limits); });
    if (callLimitMs > 0) {
        auto tight = limits;
        tight.call = std::chrono::milliseconds{callLimitMs};
        OrvoControl::DocumentHost::setLimits(tight);
    }
    // Read here and not taken from a constant: what is stored at this point may be a variant that
    // an earlier test left behind. The test asks that it stays, whichever it is.
    const auto stored = readFile(VehicleConfigurationProviderService::localProviderFilePath());
    const auto document = QString{DownloadedProvider}.replace(
            QStringLiteral("VehicleConfigurationProvider {\n"), QStringLiteral("VehicleConfigurationProvider {\n    %1\n").arg(member));
    // A path of its own for each row, made from its name: "no end when complete" gives
    // runaway-provider-no-end-when-complete.qml. The notices are counted by address, so rows with
    // a common path would count each other's.
    const auto path = QStringLiteral("/files/runaway-provider-%1.qml").arg(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-'));
    serveProvider(document, path);
    bool updated = false;
    const auto stall = longestStall([&] { updated = runUpdate(); });
    QVERIFY(updated);
    // Wider than the bound of the other tests, and just enough to show that the program did not
    // hang along with the document.
    QVERIFY2(stall < 10000, qPrintable(QString::number(stall)));
    // Ends after "it " because the reason differs: a loop without end meets the time limit, a
    // growing array or text may meet the memory limit first.
    const auto refusal = QStringLiteral("Refusing configuration provider %1: it ").arg(url(path));
    QVERIFY2(warned(refusal), qPrintable(s_warnings.join(QLatin1Char('\n'))));
    QCOMPARE(readFile(VehicleConfigurationProviderService::localProviderFilePath()), stored);
    // The variants that the tests make of DownloadedProvider keep the name of vendor 5, so this
    // holds for whichever of them is stored.
    QCOMPARE(m_providers->vendorName(5), QStringLiteral("Downloaded Vendor Five"));
    const auto told = [this, &path] {
        const auto texts = ValkornMobile::LocalFileNotices::get()->texts();
        return std::count_if(texts.cbegin(), texts.cend(), [this, &path](const QString &text) {
            return text.contains(QStringLiteral("downloaded from %1 was stopped").arg(url(path)));
        });
    };
    QCOMPARE(told(), 1);

    s_warnings.clear();
    QVERIFY(runUpdate());
    QVERIFY2(warned(QStringLiteral("it is not run again until the web service sends another")),
             qPrintable(s_warnings.join(QLatin1Char('\n'))));
    // The refusal of the first run must not appear again. Together with the message above it shows
    // that the document was recognised and not started a second time.
    QVERIFY(!warned(refusal));
    QCOMPARE(told(), 1);
}

void VehicleConfigurationTest::runawayAnswerRefused_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<QString>("answer");

    QTest::newRow("model address") << QStringLiteral("modelUrlFunction") << QStringLiteral("qrc:///config/structures/Tipper.qml");
    QTest::newRow("vendor name") << QStringLiteral("vendorNameFunction") << QStringLiteral("MAN");
}

// A function that does not end when asked is asked in the update already, in the host: the
// update is refused, the provider stored before answers on, and the same document sent again
// is not run again.
void VehicleConfigurationTest::runawayAnswerRefused()
{
    QFETCH(QString, function);
    QFETCH(QString, answer);

    auto document = QString{DownloadedProvider};
    const QRegularExpression line{QStringLiteral("    %1: [^\n]*\n").arg(function)};
    // Replaces the one line that sets the function with a version that loops as soon as it is
    // called. The provider can still be created, so it is the asking that catches it and not the
    // creation.
    document.replace(line, QStringLiteral("    %1: function() { for (;;) {} }\n").arg(function));
    // The pattern depends on the layout of DownloadedProvider, four spaces and one line for each
    // function. If it matched nothing, the document would be unchanged and the test without
    // meaning.
    QVERIFY(document != DownloadedProvider);
    const auto stored = readFile(VehicleConfigurationProviderService::localProviderFilePath());
    serveProvider(document, QStringLiteral("/files/answer-provider.qml"));
    bool updated = false;
    const auto stall = longestStall([&] { updated = runUpdate(); });
    QVERIFY(updated);
    // The endless function runs in the host, so the full second that passes until it is stopped
    // must not show as a pause in this program.
    QVERIFY2(stall < LongestStallMs, qPrintable(QString::number(stall)));
    const auto refusal = QStringLiteral("Refusing configuration provider %1: it ran for more than 1 s; the built-in provider answers")
                                 .arg(url(QStringLiteral("/files/answer-provider.qml")));
    QVERIFY2(warned(refusal), qPrintable(s_warnings.join(QLatin1Char('\n'))));
    QCOMPARE(readFile(VehicleConfigurationProviderService::localProviderFilePath()), stored);
    QCOMPARE(m_providers->vendorName(5), QStringLiteral("Downloaded Vendor Five"));

    s_warnings.clear();
    QVERIFY(runUpdate());
    QVERIFY(warned(QStringLiteral("it is not run again until the web service sends another")));
    QVERIFY(!warned(refusal));
    Q_UNUSED(answer)

    serveProvider(DownloadedProvider);
    QVERIFY(runUpdate());
}

// A question that only a connection asks, and that the provider does not answer: the
// built-in provider answers at once, within the question's limit, and the provider goes.
void VehicleConfigurationTest::runawayQuestionAnsweredByBuiltIn()
{
    // Loops for the equipment "E1" and answers normally otherwise. The update passes, as the check
    // of hasLocalProvider() shows, and the trouble begins with a question that it did not ask.
    const auto document = QString{DownloadedProvider}.replace(
            QStringLiteral("modelUrlFunction: function(vendor, id) {"),
            QStringLiteral("modelUrlFunction: function(vendor, id, equipment) { if (equipment === \"E1\") for (;;) {}"));
    serveProvider(document, QStringLiteral("/files/question-provider.qml"));
    QVERIFY(runUpdate());
    QVERIFY(m_providers->hasLocalProvider());

    QUrl answered;
    // The question's limit is a timer of this thread: what the thread waited for a processor
    // is the machine's.
    RunClock clock;
    clock.start();
    const auto stall = longestStall([&] {
        // The answer comes through a callback, which keeps the event loop free while the host is
        // busy. `this` is the object the callback is tied to.
        m_providers->requestModelUrl(5, 4, QStringLiteral("E1"), {}, this, [&answered](const QUrl &url) { answered = url; });
        QTRY_VERIFY_WITH_TIMEOUT(!answered.isEmpty(), 10000);
    });
    // The downloaded provider would have named its own stored file for structure 4, so this
    // address shows who answered.
    QCOMPARE(answered, QUrl{QStringLiteral("qrc:///config/structures/Tipper.qml")});
    QVERIFY2(clock.elapsed() < 1000 + 3000, qPrintable(QString::number(clock.elapsed())));
    QVERIFY2(stall < LongestStallMs, qPrintable(QString::number(stall)));
    // One unanswered question is enough: the provider is dropped for the questions that follow
    // too, and vendor 5 goes back to its built-in name.
    QVERIFY(!m_providers->hasLocalProvider());
    QVERIFY(warned(QStringLiteral("Refusing configuration provider %1: it ").arg(url(QStringLiteral("/files/question-provider.qml")))));
    QCOMPARE(m_providers->vendorName(5), QStringLiteral("MAN"));

    // Stores the usual provider again, because the next tests build on a program that has a
    // downloaded one.
    serveProvider(DownloadedProvider);
    QVERIFY(runUpdate());
}

// The catalogues a downloaded provider names are files of the host it came from; the
// translations' own download host is another.
void VehicleConfigurationTest::providerCataloguesComeFromItsHost()
{
    const auto document = QString{DownloadedProvider}.replace(
            QStringLiteral("VehicleConfigurationProvider {\n"),
            QStringLiteral("VehicleConfigurationProvider {\n    translationUrls: [\"texts/provider_de.qm\"]\n"));
    m_service.command(file(QStringLiteral("/files/texts/provider_de.qm"), QStringLiteral("catalogue")));
    serveProvider(document, QStringLiteral("/files/translated-provider.qml"));
    QVERIFY(runUpdate());
    QVERIFY(m_providers->hasLocalProvider());

    // Counts the requests by adding up comparisons, each being 0 or 1.
    const auto catalogueRequests = [this] {
        int count = 0;
        for (const auto &request : m_service.requests())
            count += request.value(QStringLiteral("path")).toString() == QLatin1String("/files/texts/provider_de.qm");
        return count;
    };
    // Fetched once with the provider's files, once more by the translations.
    QTRY_COMPARE(catalogueRequests(), 2);
    QVERIFY(!logged(QStringLiteral("Refused external translation from another host")));
}

// A web service that names no provider takes back the one it sent before. This differs from a
// failed update, which keeps it.
void VehicleConfigurationTest::emptyAnswerDropsDownloadedProvider()
{
    m_service.command(provider({}));
    QVERIFY(m_service.sync());
    QVERIFY(runUpdate());
    QVERIFY(!m_providers->hasLocalProvider());
    QCOMPARE(m_providers->vendorName(5), QStringLiteral("MAN"));
}

// The computations that the engine's own built-ins carry out without listening to any request
// to stop, in every part of a downloaded provider and in its structure model, served through
// the real update: the program keeps turning (no stall of 200 ms), keeps its memory, and the
// provider it had, or the built-in one, answers at once; the host that ran the document is
// ended by a limit of the operating system or of this side.
void VehicleConfigurationTest::hostileComputationStaysOutside_data()
{
    QTest::addColumn<QString>("placement");
    QTest::addColumn<QString>("code");

    // Each piece of code is one call, or a short loop around one, into the engine's own functions.
    // As an example of the sizes, the replacement row turns each of 2^24 letters into 64 copies,
    // 2^30 letters in the end, and 4,294,967,295 is 2^32 - 1, the largest length a JavaScript
    // array can have.
    const std::pair<const char *, QString> rows[] = {
        {"object 300,000 deep as text", QStringLiteral("var o = {}; for (var i = 0; i < 300000; ++i) o = {a: o}; JSON.stringify(o)")},
        {"array 100,000 deep as text", QStringLiteral("var a = []; for (var i = 0; i < 100000; ++i) a = [a]; String(a)")},
        {"object 30,000 deep as JSON", QStringLiteral("var o = {}; for (var i = 0; i < 30000; ++i) o = {a: o}; JSON.stringify(o)")},
        {"array 100,000 deep as JSON", QStringLiteral("var a = []; for (var i = 0; i < 100000; ++i) a = [a]; JSON.stringify(a)")},
        {"16 MB replaced by 64 copies", QStringLiteral("'x'.repeat(1 << 24).replace(/x/g, '$&'.repeat(64))")},
        {"array of 4,294,967,295 filled", QStringLiteral("new Array(4294967295).fill(1)")},
        {"array of 2^26 filled", QStringLiteral("new Array(1 << 26).fill(1)")},
        {"2^24 letters split and sorted", QStringLiteral("'x'.repeat(1 << 24).split('').sort()")},
        // Replaced once, 2^24 letters take less than a second on a fast machine: again and
        // again, they pass a limit on every machine, whichever it is.
        {"2^24 letters replaced, 64 times",
         QStringLiteral("var s = 'x'.repeat(1 << 24); for (var i = 0; i < 64; ++i) s = s.replace(/x/g, 'x')")},
        {"16 MB texts kept every 300 ms", QStringLiteral("textPump.start()")},
        {"96 MB buffers kept every 400 ms", QStringLiteral("bufferPump.start()")},
    };
    for (const auto &[name, code] : rows) {
        // Each piece runs in two places: while the provider is created, where the update is
        // waiting for it, and from a timer later, when the provider has been accepted and no one
        // is waiting.
        QTest::addRow("created: %s", name) << QStringLiteral("creation") << code;
        QTest::addRow("later: %s", name) << QStringLiteral("later") << code;
    }
    QTest::addRow("later: no end") << QStringLiteral("later") << QStringLiteral("for (;;) {}");
    // The other parts end their host the same way: a crash while the answers are gathered.
    // (A structure model holds no code of this kind: downloadedModelStartsStayBounded.)
    QTest::addRow("answer: %s", rows[0].first) << QStringLiteral("answer") << rows[0].second;
}

void VehicleConfigurationTest::hostileComputationStaysOutside()
{
    QFETCH(QString, placement);
    QFETCH(QString, code);

    // Small limits: the behaviour is the same, and the rows end sooner. The memory limit
    // leaves a host under the sanitizers the room a real provider takes.
    const auto limits = OrvoControl::DocumentHost::limits();
    auto small = limits;
    small.call = std::chrono::milliseconds{1500};
    small.memory = qint64{320} << 20;
    small.processor = std::chrono::seconds{3};
    OrvoControl::DocumentHost::setLimits(small);
    const auto restore = qScopeGuard([limits] { OrvoControl::DocumentHost::setLimits(limits); });

    // Counts on across the rows, so each row has its own document and model. With a shared
    // address, the refusal of one row could be taken for that of the next.
    static int row = 0;
    const auto name = QStringLiteral("hostile-%1").arg(++row);
    const auto path = QStringLiteral("/files/%1.qml").arg(name);
    auto document = QString{HostileProvider}.replace(QLatin1String("@MODEL@"), name + QStringLiteral(".qml"));
    // Puts the code into the row's own place and empties the other two, so each row has one cause.
    // The placeholder is the name in capitals: "later" fills @LATER@.
    for (const auto part : {"creation", "answer", "later"})
        document.replace(QStringLiteral("@%1@").arg(QString::fromLatin1(part).toUpper()), placement == QLatin1String(part) ? code : QString{});
    m_service.command(file(QStringLiteral("/files/models/%1.qml").arg(name), DownloadedModel));
    serveProvider(document, path);

    // Taken after the documents were prepared, so that the growth measured at the end is that of
    // the update and the questions and not of the test's own texts.
    const auto before = peakResidentBytes(true);
    bool updated = false;
    QUrl answered;
    // For the rows of creation and answer, the update is the whole of the test's action. For the
    // later rows, the provider is accepted first, then a question starts its timer, and then a
    // second question is asked while the code runs.
    const auto stall = longestStall([&] {
        updated = runUpdate();
        if (placement != QLatin1String("later"))
            return;
        QVERIFY(m_providers->hasLocalProvider());
        QUrl started;
        // The equipment "LATER" makes the model function start the timer and return at once. This
        // question is therefore still answered, and the code begins about a millisecond
        // afterwards.
        m_providers->requestModelUrl(5, 4, QStringLiteral("LATER"), {}, this, [&started](const QUrl &url) { started = url; });
        QTRY_VERIFY(!started.isEmpty());
        // Asked while the code runs: the built-in provider answers within the question's limit.
        RunClock asked;
        asked.start();
        // Noted inside the callback, because the waiting macro looks at intervals and would add
        // its own delay to the time.
        qint64 answeredAfter = -1;
        m_providers->requestModelUrl(5, 4, QStringLiteral("E2"), {}, this, [&](const QUrl &url) {
            answered = url;
            answeredAfter = asked.elapsed();
        });
        QTRY_VERIFY_WITH_TIMEOUT(!answered.isEmpty(), 30000);
        QVERIFY2(answeredAfter < 5000, qPrintable(QStringLiteral("answered after %1 ms").arg(answeredAfter)));
    });
    QVERIFY(updated);
    // Refused in the update, or, what runs on after it (a pump), once its host passes a limit.
    // A host that dies of its stack writes the sanitizer's report first, which a loaded
    // machine takes its time over: the wait is one only a fault reaches.
    const auto refusal = QStringLiteral("Refusing configuration provider %1: it ").arg(url(path));
    const auto endStall = longestStall([&] { QTRY_VERIFY_WITH_TIMEOUT(warned(refusal), 60000); });
    const auto grown = peakResidentBytes() - before;
    // The end of the host can take its toll as well, so the longer of the two pauses counts: that
    // during the update and the questions, and that while waiting for the refusal.
    QVERIFY2(std::max(stall, endStall) < LongestStallMs,
             qPrintable(QStringLiteral("the event loop stood still for %1 ms").arg(std::max(stall, endStall))));
    // The rows make hundreds of megabytes and more. A growth below 100 MB shows that they were
    // made in the host and that nothing of their size was passed back.
    QVERIFY2(grown < (qint64{100} << 20), qPrintable(QStringLiteral("the program grew by %1 MB").arg(grown >> 20)));
    // Either answer is right here: whether an earlier provider is still stored depends on the rows
    // before, but the hostile one must not be in its place.
    QVERIFY(!m_providers->hasLocalProvider() || m_providers->vendorName(5) == QStringLiteral("Downloaded Vendor Five"));

    if (placement == QLatin1String("later")) {
        // From now on the built-in provider answers every question at once.
        QUrl next;
        m_providers->requestModelUrl(5, 4, QStringLiteral("E3"), {}, this, [&next](const QUrl &url) { next = url; });
        // Compared without a wait in between, so the callback has to have been called within
        // requestModelUrl() itself. With no host to ask, there is nothing to wait for.
        QCOMPARE(next, QUrl{QStringLiteral("qrc:///config/structures/Tipper.qml")});
        QCOMPARE(m_providers->vendorName(5), QStringLiteral("MAN"));
        // The stored provider that did this does not run again at the next start.
        s_warnings.clear();
        // The file is still on the disk, because the update had accepted it. This goes the way of
        // a program start, where the recorded verdict has to keep it from running.
        m_providers->loadLocalProvider();
        QVERIFY(warned(QStringLiteral("Not running configuration provider %1 again").arg(url(path))));
        QVERIFY(!m_providers->isLoadingLocalProvider());
    } else {
        // The same document sent again is not run again.
        QVERIFY(m_providers->vendorName(5) != QStringLiteral("Hostile"));
        s_warnings.clear();
        QVERIFY(runUpdate());
        QVERIFY(warned(QStringLiteral("it is not run again until the web service sends another")));
    }
    // Gives the next row or test a provider that answers, in place of the one that was just
    // refused.
    serveProvider(DownloadedProvider);
    QVERIFY(runUpdate());
}

// The host is bounded by the kernel before any document runs in it: its system-call filter
// is on (no socket, no program, no file written), it may grow no file, its stack is 8 MB, and a computation that
// a timer starts is ended by the processor-time limit, nobody asking; with the program's own
// limits, one that fills memory is ended at 512 MB.
void VehicleConfigurationTest::documentHostIsBoundedByTheSystem()
{
    using OrvoControl::DocumentHost;
    // The test changes the limits twice and works with hosts of its own, apart from the service,
    // so it can look at the process while it runs.
    const auto limits = DocumentHost::limits();
    const auto restore = qScopeGuard([limits] { DocumentHost::setLimits(limits); });
    // A provider whose timer starts by itself 1 ms after creation. Creation thus succeeds and is
    // answered, and the computation runs when no call is open that could time out.
    const auto later = [](const QString &code) {
        return QStringLiteral("import QtQml 2.15\nimport Valkorn.OrvoControl 1.0\nVehicleConfigurationProvider {\n"
                              "    property var later: Timer { interval: 1; running: true; onTriggered: { %1 } }\n}\n")
                .arg(code);
    };
    // Runs one document in a new host to its end and returns three things: what the kernel says of
    // the process and of its limits, read while it was alive, and the failure that the host
    // reported.
    const auto ended = [this, &later](const QString &code) {
        DocumentHost host{QStringLiteral("bounded documents")};
        QSignalSpy failed{&host, &DocumentHost::failed};
        host.start(OrvoControl::AbstractWebServiceRequest::baseUrl(), VehicleConfigurationProviderService::storedFilesPath());
        qint64 pid = 0;
        host.call({{QStringLiteral("op"), QStringLiteral("provider")}, {QStringLiteral("document"), later(code)},
                   {QStringLiteral("url"), url(QStringLiteral("/files/bounded.qml"))}},
                  std::chrono::milliseconds{5000}, [&](const QJsonObject &) { pid = host.processId(); });
        // The QTRY macros leave the enclosing function with a plain return, which a function with
        // a result does not allow. The small lambda around them returns nothing, so a timeout ends
        // just the wait.
        [&] { QTRY_VERIFY_WITH_TIMEOUT(pid > 0 || !failed.isEmpty(), 10000); }();
        const auto proc = [pid](const char *name) { return readFile(QStringLiteral("/proc/%1/%2").arg(pid).arg(QLatin1String{name})); };
        // Read before the end of the host is awaited, because the entries in /proc go away with
        // the process.
        const auto status = proc("status");
        const auto systemLimits = proc("limits");
        [&] { QTRY_VERIFY_WITH_TIMEOUT(!failed.isEmpty(), 20000); }();
        // The first argument of the first signal is the failure. Without a signal, an empty
        // Failure is returned and the checks on its reason fail.
        return std::make_tuple(status, systemLimits, failed.isEmpty() ? DocumentHost::Failure{} : failed.first().first().value<DocumentHost::Failure>());
    };

    auto small = limits;
    small.processor = std::chrono::seconds{2};
    DocumentHost::setLimits(small);
    const auto [status, systemLimits, frozen] = ended(QStringLiteral("'x'.repeat(1 << 24).replace(/x/g, '$&'.repeat(64))"));
    // In the kernel's status, Seccomp 2 means that a filter is in force, and NoNewPrivs 1 that the
    // process cannot gain rights by starting another program.
    QVERIFY2(status.contains("Seccomp:\t2") && status.contains("NoNewPrivs:\t1"), status.constData());
    // The two zeros are the soft and the hard limit. With the hard one at zero as well, the host
    // cannot raise it again.
    const QRegularExpression fileSize{QStringLiteral("Max file size +0 +0 ")};
    const QRegularExpression processor{QStringLiteral("Max cpu time +(\\d+) +3600 ")};
    // The soft limit may lie up to 2 s above the 2 s that were set, while the hard limit of 3600 s
    // is part of the pattern.
    QVERIFY2(fileSize.match(QString::fromLatin1(systemLimits)).hasMatch(), systemLimits.constData());
    QVERIFY2(processor.match(QString::fromLatin1(systemLimits)).captured(1).toInt() <= 2 + 2, systemLimits.constData());
    // The same stack wherever the program was started.
    QVERIFY2(systemLimits.contains("Max stack size            8388608              8388608"), systemLimits.constData());
#ifndef __SANITIZE_ADDRESS__
    // The address space is the memory limit of 512 MB with 3 GB on top, 536870912 + 3221225472 =
    // 3758096384 bytes. The address sanitizer reserves far more address space than that for
    // itself, so its build does not check this.
    QVERIFY2(systemLimits.contains(QByteArray::number((qint64{512} << 20) + (qint64{3} << 30))), systemLimits.constData());
#endif
    QCOMPARE(frozen.reason, QStringLiteral("used more than 2 s of processor time"));
    QVERIFY(frozen.documentAtFault);

    DocumentHost::setLimits(limits);
    // With the program's own limits this time. Filling the array can end in two ways, by the watch
    // on the memory or by a failed allocation that brings the host down, and both count as the
    // document's fault.
    const auto [filledStatus, filledLimits, filled] = ended(QStringLiteral("new Array(4294967295).fill(1)"));
    Q_UNUSED(filledStatus)
    Q_UNUSED(filledLimits)
    QVERIFY2(filled.reason == QStringLiteral("held more than 512 MB") || filled.reason.startsWith(QLatin1String("crashed")),
             qPrintable(filled.reason));
    QVERIFY(filled.documentAtFault);
}

void VehicleConfigurationTest::hostEndedFromOutsideIsNoFault_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("signal");

    QTest::newRow("provider, killed") << QStringLiteral("provider") << int{SIGKILL};
    QTest::newRow("provider, terminated") << QStringLiteral("provider") << int{SIGTERM};
    QTest::newRow("model on trial, killed") << QStringLiteral("model") << int{SIGKILL};
}

// A host that the user or the system's out-of-memory killer ends is not its document's
// fault: the program goes on with the built-in provider or model for now, records nothing
// against the document, and does not tell the window that it passed a limit; the next start
// (here: the next load) runs it again.
void VehicleConfigurationTest::hostEndedFromOutsideIsNoFault()
{
    QFETCH(QString, host);
    QFETCH(int, signal);

    const auto limits = OrvoControl::DocumentHost::limits();
    const auto restore = qScopeGuard([limits] { OrvoControl::DocumentHost::setLimits(limits); });
    static int row = 0;
    // A folder of its own for each row, with the model, the provider and the pictures in it. A
    // verdict or a stored file of another row cannot reach this one.
    const auto path = QStringLiteral("/files/outside-%1").arg(++row);
    const auto model = QStringLiteral("import Valkorn.OrvoControl 1.0\nVehicleModel { objectName: \"model %1\" }\n").arg(row);
    m_service.command(file(path + QStringLiteral("/models/Tipper.qml"), model));
    serveProvider(QString{DownloadedProvider}.replace(QStringLiteral("Downloaded Vendor Five"), QStringLiteral("Outside %1").arg(row)),
                  path + QStringLiteral("/provider.qml"));
    // serveProvider() puts the pictures below /files, but this provider takes its names against
    // its own folder, so they are needed there as well.
    m_service.command(file(path + QStringLiteral("/pictures/tipper.png"), QStringLiteral("tipper picture")));
    m_service.command(file(path + QStringLiteral("/pictures/rear.png"), QStringLiteral("rear picture")));
    QVERIFY(m_service.sync());
    QVERIFY(runUpdate());
    QVERIFY(m_providers->hasLocalProvider());
    const auto before = ValkornMobile::LocalFileNotices::get()->texts();
    // Waits for a host to appear before it sends the signal, then takes each one that is found.
    // The checks inside end the lambda only; the test notices a failure by what follows.
    const auto kill = [signal] {
        QVERIFY(QTest::qWaitFor([] { return !documentHosts().isEmpty(); }, HostEventMs));
        for (const auto pid : documentHosts())
            QVERIFY(endHost(pid, signal));
    };

    if (host == QLatin1String("provider")) {
        // Set up before the host is ended, so that the change it causes cannot come too early to
        // be seen.
        QSignalSpy changed{m_providers, &VehicleConfigurationProviderService::answersChanged};
        kill();
        QVERIFY(changed.wait(HostEventMs));
        QVERIFY(!m_providers->hasLocalProvider());
        QCOMPARE(m_providers->vendorName(5), QStringLiteral("MAN"));
        // What the next start of the program does. The provider has to come back, which it would
        // not if the end of its host had been recorded against it.
        m_providers->loadLocalProvider();
        QTRY_VERIFY_WITH_TIMEOUT(m_providers->hasLocalProvider(), HostEventMs);
        QCOMPARE(m_providers->vendorName(5), QStringLiteral("Outside %1").arg(row));
    } else {
        // Long enough to find the trial's host running; the provider's host stays out of it.
        auto slow = limits;
        // 20 s for a trial that usually takes 300 ms here, so the host can be found in /proc and
        // ended while the trial is still on.
        slow.trial = std::chrono::milliseconds{20000};
        OrvoControl::DocumentHost::setLimits(slow);
        const auto url = m_providers->modelUrl(5, 4);
        // A stored model that the update did not try is tried at its first load.
        QFile stored{url.toLocalFile()};
        // An added comment line changes the bytes and not the model. The program then has a file
        // it has not tried, and the load starts a trial host.
        QVERIFY(stored.open(QFile::WriteOnly | QFile::Append) && stored.write("// changed\n") > 0);
        stored.close();
        // Taken before the load, so that the host of the trial can be told from the provider's.
        const auto providerHosts = documentHosts();
        bool called = false;
        VehicleModel *loaded = nullptr;
        m_providers->loadVehicleModel(url, [&](VehicleModel *model) {
            called = true;
            loaded = model;
        });
        // A provider's host that the update replaced may still be ending: the trial's host is
        // the one that was not there before, whatever the count.
        const auto trialHosts = [&providerHosts] {
            auto hosts = documentHosts();
            hosts.erase(std::remove_if(hosts.begin(), hosts.end(), [&](qint64 pid) { return providerHosts.contains(pid); }),
                        hosts.end());
            return hosts;
        };
        // Whatever happens below, the load ends before the next test, which would otherwise
        // find its model running.
        const auto settle = qScopeGuard([&called, limits] {
            // The usual limits come back first, then the load is waited for. The guard is
            // destroyed before `called` and `loaded`, which were declared earlier, so the callback
            // still finds them when it writes to them.
            OrvoControl::DocumentHost::setLimits(limits);
            if (!QTest::qWaitFor([&called] { return called; }, 2 * HostEventMs))
                qWarning("The model's load did not end");
        });
        QVERIFY(QTest::qWaitFor([&trialHosts] { return !trialHosts().isEmpty(); }, HostEventMs));
        for (const auto pid : trialHosts())
            QVERIFY(endHost(pid, signal));
        QTRY_VERIFY_WITH_TIMEOUT(called, HostEventMs);
        // A model whose trial was cut short is not loaded this time. The second load below, of the
        // same file, has to succeed.
        QCOMPARE(loaded, nullptr);
        OrvoControl::DocumentHost::setLimits(limits);
        const std::unique_ptr<VehicleModel> again{load(url)};
        QVERIFY(again);
        QCOMPARE(again->objectName(), QStringLiteral("model %1").arg(row));
    }
    QVERIFY(!warned(QStringLiteral("not run again")) && !warned(QStringLiteral("not loaded again")));
    // The list of notices as a whole is compared with the one from before, so a notice about
    // anything at all would fail the row.
    QCOMPARE(ValkornMobile::LocalFileNotices::get()->texts(), before);

    serveProvider(DownloadedProvider);
    QVERIFY(runUpdate());
}

namespace {

// The structure models of the starts' rows, served with a provider of their own.
const QString ModelHeader = QStringLiteral("import QtQml 2.15\nimport Valkorn.OrvoControl 1.0\nimport Valkorn.OrvoControl.Protocol 1.0\n");

// A model within what is allowed: bindings, translations, a sensor and an issue that refers to it.
// The name goes in by its own marker and not through arg(), because the text has a %1 of its own
// for the translated label.
QString declaredModel(const QString &name)
{
    return ModelHeader + QStringLiteral(
                   "VehicleModel {\n    objectName: \"@NAME@\"\n"
                   "    Sensor { id: gear; entryId: EntryId.TruckGear; label: \"Gear\"; longLabel: gear.label + \" of the truck\";"
                   " blocking: value !== -4 }\n"
                   "    KnownIssue { label: _(qsTr(\"Gear %1\").arg(_(qsTr(\"stuck\")))); description: \"Stuck\"; sensors: [gear] }\n}\n")
                           .replace(QLatin1String("@NAME@"), name);
}

// Layers of number bindings in which each reads both of the layer before, fed by `reading`:
// each change of it evaluates some 2^layers bindings.
QString cascade(int layers, const QString &reading)
{
    // If each evaluation sets off the bindings that read it, the two of layer n run 2^n times
    // each, and the whole comes to 2^(layers + 2) - 2 evaluations. For 12 layers that is 16382,
    // for 14 it is 65534, which is why declarativeModelCheck accepts the first and refuses the
    // second at its bound of 50000.
    QString bindings = QStringLiteral("    readonly property double a0: %1\n    readonly property double b0: a0 + 1\n").arg(reading);
    // Layer 1 reads "a1: a0 * 1 + b0 * 2" and "b1: a0 * 3 + b0 * 1". The differing factors keep
    // the two values apart, so that a change goes on through both.
    for (int layer = 1; layer <= layers; ++layer)
        bindings += QStringLiteral("    readonly property double a%1: a%2 * 1 + b%2 * 2\n    readonly property double b%1: a%2 * 3 + b%2 * 1\n")
                            .arg(layer)
                            .arg(layer - 1);
    return ModelHeader + QStringLiteral("VehicleModel {\n%1}\n").arg(bindings);
}

// The first label has 8 letters and each further one joins the one before it to itself, so link n
// has 8 * 2^n. 8 links make 2048 letters, 40 would make almost 9 * 10^12, out of a document of a
// few kilobytes.
QString doublingChain(int links)
{
    QString sensors = QStringLiteral("    Sensor { id: s0; label: \"xxxxxxxx\" }\n");
    for (int link = 1; link <= links; ++link)
        sensors += QStringLiteral("    Sensor { id: s%1; label: s%2.label + s%2.label }\n").arg(link).arg(link - 1);
    return ModelHeader + QStringLiteral("VehicleModel {\n%1}\n").arg(sensors);
}

} // namespace

void VehicleConfigurationTest::downloadedModelStartsStayBounded_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("starts");

    // What each of three starts finds: "runs", "refused" (and told), "killed" (the program
    // ended from outside while the model ran), "silent" (refused, nothing more to tell).
    const auto timer = [](const QString &timer) -> QString {
        return ModelHeader + QStringLiteral("VehicleModel {\n    id: root\n    Timer { %1 }\n}\n").arg(timer);
    };
    // Busy for more than half of each second but with pauses in between, so neither a single long
    // stop nor a model that does not come back gives it away.
    QTest::newRow("busy in bursts of 600 to 850 ms each second")
            << timer(QStringLiteral("interval: 1000; repeat: true; running: true;"
                                    " onTriggered: { const end = Date.now() + 600 + Math.random() * 250; while (Date.now() < end) {} }"))
            << "refused refused refused";
    QTest::newRow("memory in steps of 16 MB")
            << timer(QStringLiteral("interval: 200; repeat: true; running: true; onTriggered: root.objectName += \"x\".repeat(1 << 23)"))
            << "refused refused refused";
    // Acts after 1500 ms, when the trial of 300 ms is long over. It has to be refused for what is
    // written in it and not for what the trial saw.
    QTest::newRow("array of 4,294,967,295 filled after the trial")
            << timer(QStringLiteral("interval: 1500; running: true; onTriggered: root.objectName = new Array(4294967295).fill(1).length"))
            << "refused refused refused";
    QTest::newRow("chain of bindings doubling a text") << doublingChain(40) << "refused refused refused";
    QTest::newRow("declarations only") << declaredModel(QStringLiteral("declared")) << "runs runs runs";
    // The first start is ended while the model runs and leaves a record of that. The second start
    // finds it, refuses the model and says so, and the third refuses it without saying it again.
    QTest::newRow("program ended while it ran") << declaredModel(QStringLiteral("ended")) << "killed refused silent";
}

// A downloaded structure model through the real update, then three starts of the program
// that load it as a connection does: none stands still for more than a second, is busy with
// it more than half the time or grows by more than its model's due, none crashes, and what
// may not run is refused at every start and told in the window.
void VehicleConfigurationTest::downloadedModelStartsStayBounded()
{
    QFETCH(QString, model);
    QFETCH(QString, starts);

    static int row = 0;
    const auto name = QStringLiteral("Start%1.qml").arg(++row);
    m_service.command(file(QStringLiteral("/files/models/") + name, model));
    serveProvider(providerOfModel(QStringLiteral("models/") + name), QStringLiteral("/files/start-provider-%1.qml").arg(row));
    QVERIFY(runUpdate());
    const auto url = m_providers->modelUrl(5, 4);
    QVERIFY2(url.toLocalFile().endsWith(name), qPrintable(url.toString()));
    // The starts need no provider of their own to load the stored model.
    QFile::remove(VehicleConfigurationProviderService::localProviderFilePath());
    // The starts share the program's data folder with this test, and the stored provider was
    // removed for them. An update brings it back on whichever way the function is left.
    const auto restore = qScopeGuard([this] {
        serveProvider(DownloadedProvider);
        if (!runUpdate())
            qWarning("The test's provider did not come back");
    });

    for (const auto &start : starts.split(QLatin1Char(' '))) {
        // A start that is to be killed gets 60 s, so that it is still running its model when the
        // signal comes. The others end by themselves after 2 s.
        const auto [loaded, costs, exitCode] = startProgram(url, start == QLatin1String("killed") ? 60 : 2,
                                                            start == QLatin1String("killed") ? SIGKILL : 0);
        const auto notices = loaded.value(QLatin1String("notices")).toArray();
        const auto said = QJsonDocument{loaded}.toJson(QJsonDocument::Compact);
        QVERIFY2(exitCode == (start == QLatin1String("killed") ? -1 : 0), qPrintable(QString::number(exitCode)));
        QCOMPARE(loaded.value(QLatin1String("loaded")).toBool(), start == QLatin1String("runs") || start == QLatin1String("killed"));
        if (start == QLatin1String("refused")) {
            // One notice for each start, and not one for each attempt within it.
            QCOMPARE(notices.size(), 1);
            const auto notice = notices.first().toString();
            // Two reasons are possible: the model holds more than declarations, or the start
            // before was ended while the model ran. The second belongs to the row with the killed
            // start.
            QVERIFY2(notice.contains(QStringLiteral("is not used: the program runs a downloaded model only as declarations"))
                             || notice.contains(QStringLiteral("was running when the program ended abnormally")),
                     said.constData());
        } else {
            QVERIFY2(notices.isEmpty(), said.constData());
        }
        // The costs are compared for starts that really ran the model. A refused one has nothing
        // to measure, and a killed one did not live to report.
        if (start != QLatin1String("runs"))
            continue;
        QVERIFY2(costs.value(QLatin1String("stallMs")).toInt() < 1000, qPrintable(QJsonDocument{costs}.toJson()));
        QVERIFY2(costs.value(QLatin1String("busyPercent")).toInt() <= 50, qPrintable(QJsonDocument{costs}.toJson()));
        QVERIFY2(costs.value(QLatin1String("grownMb")).toInt() < 64, qPrintable(QJsonDocument{costs}.toJson()));
    }
}

// The program started anew (modelprobe) for the model at `url` ("-" for none): what it said at
// the load, what the model cost it, and its exit code (-1 for a crash, or a start the test
// ended). With a signal, the start gets it once it has said what it loaded.
std::tuple<QJsonObject, QJsonObject, int> VehicleConfigurationTest::startProgram(const QUrl &url, int seconds, int signal)
{
    // The program runs as a process of its own, so a crash or a signal there does not end the
    // test, and what it records on the disk is found by the next start as in daily use.
    QProcess probe;
    auto environment = QProcessEnvironment::systemEnvironment();
    // Added to the options that are already set. A crash report without symbols and without a
    // search for leaks is written sooner, which keeps a crashing start within the wait below.
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       environment.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":symbolize=0:detect_leaks=0"));
    probe.setProcessEnvironment(environment);
    probe.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    probe.start(QStringLiteral(MODEL_PROBE), {QStringLiteral("https://127.0.0.1:1"),
                                              url.isEmpty() ? QStringLiteral("-") : url.toString(), QString::number(seconds)});
    QByteArray output;
    if (signal != 0) {
        // The first full line says what was loaded, so the signal comes after the load and not
        // during it. The text is gathered in `output`, because reading takes it out of the
        // process's buffer and the line is needed again below.
        if (!QTest::qWaitFor([&probe, &output] { return (output += probe.readAllStandardOutput()).contains('\n'); }, 60000))
            qWarning("The started program said nothing of its model");
        ::kill(pid_t(probe.processId()), signal);
    }
    probe.waitForFinished(120000);
    output += probe.readAllStandardOutput();
    // Line one is the report on the load, line two the costs. A start that was killed did not
    // write the second; value(1) is then empty and becomes an empty object.
    const auto lines = output.split('\n');
    return {QJsonDocument::fromJson(lines.value(0)).object(), QJsonDocument::fromJson(lines.value(1)).object(),
            probe.exitStatus() == QProcess::NormalExit ? probe.exitCode() : -1};
}

// Models that would hold the window, through the real update and load: cascades of 16 to 30
// layers on every reading the body's model reads (each layer count and each reading drawn at
// least once), and handlers in every form Qt takes. Each is refused before any of it runs,
// the window is told, and the next start refuses it again.
void VehicleConfigurationTest::costlyModelsRefusedBeforeTheyRun()
{
    const std::unique_ptr<VehicleModel> generic{
            m_providers->createModel(QUrl{QStringLiteral("qrc:/config/structures/GenericVehicleModel.qml")})};
    QVERIFY(generic);
    // The sensors are taken from the generic model as it is now, so a reading that is added to it
    // later is covered without a change here.
    const auto readings = generic->sensors()->keys();
    QVERIFY2(readings.size() >= 5, qPrintable(readings.join(QLatin1Char(' '))));
    // Turns a document into one built on the generic model: another root type, and the import of
    // the folder that the type is in. The built-in parent brings the sensors that the cascades
    // read.
    const auto onGeneric = [](QString document) {
        return document.replace(QStringLiteral("VehicleModel {"), QStringLiteral("GenericVehicleModel {"))
                .replace(ModelHeader, ModelHeader + QStringLiteral("import \"qrc:/config/structures\"\n"));
    };
    struct Model
    {
        QString name;
        QString document;
        QString refusal;
    };
    QVector<Model> models;
    constexpr int FewestLayers = 16;
    constexpr int LayerCounts = 15;
    QSet<int> layersDrawn;
    QSet<QString> readingsDrawn;
    // Runs over the longer of the two lists and lets the shorter one start over. With 20 readings,
    // for example, index 15 has 16 layers again but a reading of its own.
    for (int index = 0; index < std::max<int>(LayerCounts, readings.size()); ++index) {
        const int layers = FewestLayers + index % LayerCounts;
        const auto &reading = readings.at(index % readings.size());
        layersDrawn.insert(layers);
        readingsDrawn.insert(reading);
        models.append({QStringLiteral("Cascade%1On%2.qml").arg(layers).arg(index),
                       onGeneric(cascade(layers, QStringLiteral("readingOf(sensor(\"%1\"), 0)").arg(reading))),
                       QStringLiteral("one change of a value could evaluate its bindings more than")});
    }
    // The two sets show that the loop reached each layer count from 16 to 30 and each reading,
    // whatever the number of sensors is.
    QCOMPARE(layersDrawn.size(), LayerCounts);
    QCOMPARE(readingsDrawn.size(), readings.size());
    // Names for which "on" is not followed by a plain capital letter: an underscore, an accented
    // letter, two underscores. Qt takes them as change handlers, so the check has to do so too.
    const char *const handlers[] = {"property int _tick: 0\n    on_TickChanged: objectName = \"x\"",
                                    "property int été: 0\n    onÉtéChanged: objectName = \"x\"",
                                    "property int __x: 0\n    on__XChanged: objectName = \"x\""};
    for (const auto handler : handlers) {
        models.append({QStringLiteral("Handler%1.qml").arg(models.size()),
                       onGeneric(ModelHeader + QStringLiteral("VehicleModel {\n    %1\n}\n").arg(QString::fromUtf8(handler))),
                       QStringLiteral("it uses the signal handler")});
    }

    QString rows;
    for (const auto &model : qAsConst(models)) {
        m_service.command(file(QStringLiteral("/files/models/") + model.name, model.document));
        // One configuration row for each model, since it is through the rows that an update learns
        // which files to fetch.
        rows += QStringLiteral("    VehicleConfiguration { structureId: DeviceInfo.Tipper; modelUrl: \"models/%1\" }\n").arg(model.name);
    }
    serveProvider(QString{DownloadedProvider}.replace(QStringLiteral("VehicleConfigurationProvider {\n"),
                                                      QStringLiteral("VehicleConfigurationProvider {\n") + rows),
                  QStringLiteral("/files/costly-provider.qml"));
    QVERIFY(runUpdate());
    const auto restore = qScopeGuard([this] {
        serveProvider(DownloadedProvider);
        if (!runUpdate())
            qWarning("The test's provider did not come back");
    });

    QUrl worst;
    for (const auto &model : qAsConst(models)) {
        // Built from the folder of stored files and the path on the web service and not asked of
        // the provider, whose function names a single model.
        const auto url = QUrl::fromLocalFile(VehicleConfigurationProviderService::storedFilesPath() + QStringLiteral("/files/models/")
                                             + model.name);
        QVERIFY2(QFile::exists(url.toLocalFile()), qPrintable(url.toString()));
        VehicleModel *loaded = nullptr;
        const auto stall = longestStall([&] { loaded = load(url); });
        delete loaded;
        QVERIFY2(!loaded, qPrintable(model.name));
        QVERIFY2(stall <= LongestStallMs, qPrintable(QStringLiteral("%1: %2 ms").arg(model.name).arg(stall)));
        const auto told = QStringLiteral("Refusing the vehicle model %1: ").arg(url.toDisplayString());
        // Both texts have to be in the same message. The warnings pile up over the loop, and a
        // reason that belonged to another model would otherwise be accepted.
        QVERIFY2(std::any_of(s_warnings.cbegin(), s_warnings.cend(),
                             [&](const QString &warning) { return warning.contains(told) && warning.contains(model.refusal); }),
                 qPrintable(model.name + QLatin1Char('\n') + s_warnings.join(QLatin1Char('\n'))));
        const auto texts = ValkornMobile::LocalFileNotices::get()->texts();
        QVERIFY2(std::any_of(texts.cbegin(), texts.cend(),
                             [&model](const QString &text) {
                                 return text.contains(model.name + QStringLiteral(" downloaded from the web service is not used"));
                             }),
                 qPrintable(model.name));
        // The deepest cascade goes on to the start of a new program below. Where several have 30
        // layers, the last one is taken.
        if (model.name.startsWith(QStringLiteral("Cascade30")))
            worst = url;
    }
    const auto [said, costs, exitCode] = startProgram(worst, 2);
    QCOMPARE(exitCode, 0);
    QVERIFY2(!said.value(QLatin1String("loaded")).toBool(), QJsonDocument{said}.toJson().constData());
    const auto notices = said.value(QLatin1String("notices")).toArray();
    QVERIFY2(notices.size() == 1 && notices.first().toString().contains(QStringLiteral("is not used")),
             QJsonDocument{said}.toJson().constData());
}

// An update on a full disk must leave the old files complete, since a half-written document would
// be worse than an old one. Afterwards the same full disk is met by a start that wants to note
// down that it runs a model.
void VehicleConfigurationTest::downloadedModelOnAFullDisk()
{
    const auto folder = ValkornMobile::PlatformService::appDataLocation().absolutePath();
    // Filling the disk that the machine works on would harm everything else on it. The test
    // therefore runs when the data folder has a small file system to itself, and is skipped
    // otherwise.
    if (!FullDisk::ownFileSystem(folder))
        QSKIP("needs a small file system of its own over the program's data (tests/fullfilesystem.sh)");

    // Stored with room, then a changed model comes while the disk is full.
    const auto first = declaredModel(QStringLiteral("full disk")).toUtf8();
    m_service.command(file(QStringLiteral("/files/models/FullDisk.qml"), QString::fromUtf8(first)));
    serveProvider(providerOfModel(QStringLiteral("models/FullDisk.qml")), QStringLiteral("/files/full-disk-provider.qml"));
    QVERIFY(runUpdate());
    const auto url = m_providers->modelUrl(5, 4);
    QVERIFY2(url.toLocalFile().endsWith(QStringLiteral("/FullDisk.qml")), qPrintable(url.toString()));
    const auto provider = readFile(VehicleConfigurationProviderService::localProviderFilePath());
    const auto filler = QDir{folder}.filePath(QStringLiteral("filler"));
    QVERIFY(FullDisk::fill(filler));
    // Removes the filler on an early return as well, so the disk is not left full for the tests
    // that follow.
    const auto room = qScopeGuard([&filler] { QFile::remove(filler); });

    // Whole or not at all, whatever comes: the same documents again, a changed model that fits
    // in a write's buffer, one that does not; the window names the disk.
    const QString models[] = {QString::fromUtf8(first), declaredModel(QStringLiteral("changed")),
                              declaredModel(QStringLiteral("changed on a full disk")) + QString(64 * 1024, QLatin1Char(' '))};
    for (const auto &model : models) {
        m_service.command(file(QStringLiteral("/files/models/FullDisk.qml"), model));
        QVERIFY(m_service.sync());
        QVERIFY(runUpdate());
        // The file is compared with the first model in all three rounds, the round that sends that
        // same model included.
        QCOMPARE(readFile(url.toLocalFile()), first);
        QCOMPARE(readFile(VehicleConfigurationProviderService::localProviderFilePath()), provider);
        const auto texts = ValkornMobile::LocalFileNotices::get()->texts();
        QVERIFY2(std::any_of(texts.cbegin(), texts.cend(),
                             [](const QString &text) { return text.contains(QStringLiteral("could not be written: the disk is full")); }),
                 qPrintable(texts.join(QLatin1Char('\n'))));
    }

    // A model that cannot be recorded as running does not run, at any start, and the window
    // says why; once there is room again it runs.
    QFile::remove(VehicleConfigurationProviderService::localProviderFilePath());
    // Removing the provider's file has made room, so the disk is filled once more before the
    // starts.
    QVERIFY(FullDisk::fill(filler));
    for (int start = 0; start < 3; ++start) {
        const auto [loaded, costs, exitCode] = startProgram(url, 2);
        QCOMPARE(exitCode, 0);
        QVERIFY2(!loaded.value(QLatin1String("loaded")).toBool(), QJsonDocument{loaded}.toJson().constData());
        // The program's log, on the same disk, is told of too.
        const auto notices = loaded.value(QLatin1String("notices")).toArray();
        // Counts the notices with this text and not all notices, because the log on the same disk
        // may bring one of its own.
        QVERIFY2(std::count_if(notices.begin(), notices.end(),
                               [](const QJsonValue &notice) {
                                   return notice.toString().contains(
                                           QStringLiteral("FullDisk.qml downloaded from the web service is not run: the program "
                                                          "cannot write down that it runs (the disk is full)"));
                               })
                         == 1,
                 QJsonDocument{loaded}.toJson().constData());
    }
    // With the filler gone the same file runs at the next start, so the refusals before were about
    // the disk and left no verdict against the model.
    QVERIFY(QFile::remove(filler));
    const auto [loaded, costs, exitCode] = startProgram(url, 2);
    QCOMPARE(exitCode, 0);
    QVERIFY2(loaded.value(QLatin1String("loaded")).toBool(), QJsonDocument{loaded}.toJson().constData());

    serveProvider(DownloadedProvider);
    QVERIFY(runUpdate());
}

// The disk fills at each write of an update in turn: room for none of its files, for some of
// them, for all, a page more at each step. Whatever the room, every stored file is whole, as
// it was or as sent; the window names the disk where a write found none; and once there is
// room, the next update stores what was sent: a file that could not be written is never
// taken as stored.
void VehicleConfigurationTest::diskFillsAtEachWriteOfAnUpdate()
{
    const auto folder = ValkornMobile::PlatformService::appDataLocation().absolutePath();
    if (!FullDisk::ownFileSystem(folder))
        QSKIP("needs a small file system of its own over the program's data (tests/fullfilesystem.sh)");
    constexpr qint64 Page = 4096;
    const auto providerPath = QStringLiteral("/files/steps-provider.qml");
    const auto modelPath = QStringLiteral("/files/models/Steps.qml");
    const QByteArray providerBefore = providerOfModel(QStringLiteral("models/Steps.qml")).toUtf8();
    // Six pages of spaces make the new document take clearly more room than the old one. Over
    // several steps of the loop there is then room for some files but not for others.
    const QByteArray providerAfter = providerBefore + "// the next edition\n" + QByteArray(6 * Page, ' ') + '\n';
    const QByteArray modelBefore = declaredModel(QStringLiteral("before")).toUtf8();
    // One within a write's buffer, which meets the full disk only as it is flushed; one past it.
    const QByteArray modelAfter = declaredModel(QStringLiteral("after")).toUtf8() + QByteArray(2 * Page, ' ');
    // Files and answer of one round; the update that follows is started by the caller, before or
    // after the disk has been filled.
    const auto serve = [&](const QByteArray &provider, const QByteArray &model) {
        m_service.command(file(modelPath, QString::fromUtf8(model)));
        serveProvider(QString::fromUtf8(provider), providerPath);
    };
    const auto filler = QDir{folder}.filePath(QStringLiteral("filler"));
    const auto room = qScopeGuard([&filler] { QFile::remove(filler); });
    // Told once a run: the window names the disk at the first write that found no room.
    const auto diskNamed = [] {
        const auto texts = ValkornMobile::LocalFileNotices::get()->texts();
        return std::any_of(texts.cbegin(), texts.cend(),
                           [](const QString &text) { return text.contains(QStringLiteral("the disk is full")); });
    };

    QStringList statesSeen;
    // Starts with no room and adds one page of 4096 bytes for each round, until a round stores
    // both files. 64 pages, 256 KB, is the mark at which the test gives up.
    for (qint64 free = 0;; free += Page) {
        QVERIFY2(free < 64 * Page, "the update never found room enough");
        // Each round begins with room and with the old documents stored, so it does not depend on
        // how far the round before had come.
        QFile::remove(filler);
        serve(providerBefore, modelBefore);
        QVERIFY(runUpdate());
        const auto modelFile = m_providers->modelUrl(5, 4).toLocalFile();
        QVERIFY2(modelFile.endsWith(QStringLiteral("/Steps.qml")), qPrintable(modelFile));
        QCOMPARE(readFile(modelFile), modelBefore);

        serve(providerAfter, modelAfter);
        QVERIFY(FullDisk::fill(filler, free));
        QVERIFY(runUpdate());
        const auto provider = readFile(VehicleConfigurationProviderService::localProviderFilePath());
        const auto model = readFile(modelFile);
        // Old or new, but not a mixture and not a part. The size in the message shows at once
        // whether a file was cut short.
        QVERIFY2(provider == providerBefore || provider == providerAfter,
                 qPrintable(QStringLiteral("%1 bytes free: the stored provider is %2 bytes").arg(free).arg(provider.size())));
        QVERIFY2(model == modelBefore || model == modelAfter,
                 qPrintable(QStringLiteral("%1 bytes free: the stored model is %2 bytes").arg(free).arg(model.size())));
        const auto state = QStringLiteral("provider %1, model %2")
                                   .arg(provider == providerAfter ? "sent" : "kept", model == modelAfter ? "sent" : "kept");
        if (!statesSeen.contains(state))
            statesSeen << state;
        if (provider == providerAfter && model == modelAfter)
            break;
        // Reached when at least one file was not stored, and then the user has to have been told
        // why. The notice may date from an earlier round.
        QVERIFY2(diskNamed(), qPrintable(QStringLiteral("%1 bytes free, %2: the disk is not named").arg(free).arg(state)));

        // With room again, what was sent is stored.
        QFile::remove(filler);
        // Nothing new is served before this update. It has to notice by itself that the disk does
        // not hold what the web service sent, which fails if a write that did not succeed was
        // noted as done.
        QVERIFY(runUpdate());
        QCOMPARE(readFile(VehicleConfigurationProviderService::localProviderFilePath()), providerAfter);
        QCOMPARE(readFile(m_providers->modelUrl(5, 4).toLocalFile()), modelAfter);
    }
    qInfo("stored at the steps of room: %s", qPrintable(statesSeen.join(QStringLiteral("; "))));
    // The first round shows that a disk without room stores neither file. If it did store one, the
    // filler would not have worked and the rounds would prove little.
    QCOMPARE(statesSeen.constFirst(), QStringLiteral("provider kept, model kept"));
    QCOMPARE(statesSeen.constLast(), QStringLiteral("provider sent, model sent"));

    QFile::remove(filler);
    serveProvider(DownloadedProvider);
    QVERIFY(runUpdate());
}

void VehicleConfigurationTest::endedBySystemAsByTheCloseButton_data()
{
    QTest::addColumn<int>("signal");
    QTest::addColumn<bool>("modelShown");

    // The three signals that a session's end, a lost terminal and an interrupt key send. Each is
    // tried with and without a model, because a shown model has a record on the disk that has to
    // be cleared.
    for (const auto &[name, signal] : {std::pair{"SIGTERM", SIGTERM}, std::pair{"SIGHUP", SIGHUP}, std::pair{"SIGINT", SIGINT}}) {
        QTest::addRow("%s at rest", name) << signal << false;
        QTest::addRow("%s with a downloaded model shown", name) << signal << true;
    }
}

// A logout, a shutdown or a terminal that goes ends the program as its close button does: it
// ends normally, its records of running documents cleared, and the next start loads the
// downloaded model it showed without a word.
void VehicleConfigurationTest::endedBySystemAsByTheCloseButton()
{
    QFETCH(int, signal);
    QFETCH(bool, modelShown);

    m_service.command(file(QStringLiteral("/files/models/Ended.qml"), declaredModel(QStringLiteral("ended by the system"))));
    serveProvider(providerOfModel(QStringLiteral("models/Ended.qml")), QStringLiteral("/files/ended-provider.qml"));
    QVERIFY(runUpdate());
    const auto url = m_providers->modelUrl(5, 4);
    QVERIFY2(url.toLocalFile().endsWith(QStringLiteral("/Ended.qml")), qPrintable(url.toString()));
    const auto restore = qScopeGuard([this] {
        serveProvider(DownloadedProvider);
        if (!runUpdate())
            qWarning("The test's provider did not come back");
    });

    // 60 s are far more than the signal needs to arrive, so an end before that is due to the
    // signal. Without a model the address is empty, and startProgram() passes "-" on.
    const auto [said, costs, exitCode] = startProgram(modelShown ? url : QUrl{}, 60, signal);
    // A process that is ended by the signal itself would give -1 here. 0 means that the program
    // caught it and left in the regular way.
    QCOMPARE(exitCode, 0);
    QCOMPARE(said.value(QLatin1String("loaded")).toBool(), modelShown);
    // It went through the end of its event loop, as a close does.
    QVERIFY2(costs.contains(QLatin1String("stallMs")) || !modelShown, QJsonDocument{costs}.toJson().constData());
    // A record left in "running" would make the next start believe that the model had brought the
    // program down, as the killed row of downloadedModelStartsStayBounded shows. A missing file
    // reads as empty and passes.
    QVERIFY(!QJsonDocument::fromJson(readFile(VehicleConfigurationProviderService::verdictsFilePath()))
                     .object()
                     .value(QLatin1String("running"))
                     .toArray()
                     .size());

    const auto [loaded, nextCosts, nextExitCode] = startProgram(url, 2);
    QCOMPARE(nextExitCode, 0);
    QVERIFY2(loaded.value(QLatin1String("loaded")).toBool(), QJsonDocument{loaded}.toJson().constData());
    QVERIFY2(loaded.value(QLatin1String("notices")).toArray().isEmpty(), QJsonDocument{loaded}.toJson().constData());
}

// An empty refusal means that the document has to be accepted; otherwise the text has to appear in
// the reason given. Many rows come close to an accepted one and differ in the one thing that is
// refused.
void VehicleConfigurationTest::declarativeModelCheck_data()
{
    QTest::addColumn<QString>("document");
    QTest::addColumn<QString>("refusal");

    const auto model = [](const QString &body) -> QString { return ModelHeader + QStringLiteral("VehicleModel {\n%1\n}\n").arg(body); };
    QTest::newRow("declarations as the built-in models write them")
            << model(QStringLiteral(
                       "    id: root\n    property int count: 2\n"
                       "    readonly property bool special: orvo2Connected && count === 2 || !!root.orvo3Connected\n"
                       "    readonly property int body: readingOf(sensor(\"bodyType\"), BodyType.NoBody)\n"
                       "    Sensor { id: gear; entryId: EntryId.TruckGear; label: _(qsTr(\"Gear\")); iconSource: asset(\"icons/icongear.png\");"
                       " blocking: value !== -4 && typeof value === \"number\"; sideViewPosition: Qt.point(10, -20) }\n"
                       "    Sensor { id: pump; entryId: gear.entryId; value: pressureFromCounts(value, 400, 4) * 2;"
                       " status: statusFromCurrent(gear, 600, 1500);"
                       " label: _(qsTr(\"The sensor of %1 blocks %2\").arg(_(qsTr(\"a\"))).arg(_(qsTr(\"b\")))) }\n"
                       "    KnownIssue { sensors: [gear, pump]; label: gear.label + \" / \" + pump.label + 1;"
                       " longLabel: special ? gear.longLabel : (sensors[0] ? \"first\" : \"none\") }\n"
                       "    SensorGroup { sensors: [gear, pump, sensor(\"gear\")] }"))
            << QString{};
    // The built-in models name a parameter's values so; the served test bodies do too.
    QTest::newRow("known values of a parameter")
            << model(QStringLiteral("    NumberParameter { id: side; knownValues: [makeKnownValue(1, _(qsTr(\"Left\"))),"
                                    " side.makeKnownValue(CountryMode.France, \"Right\"), 3] }"))
            << QString{};
    // Differs from the row above in the name alone, which is put together from two values where
    // that row has literal texts.
    QTest::newRow("known value named by a computed text")
            << model(QStringLiteral("    NumberParameter { knownValues: [makeKnownValue(1, objectName + objectName)] }"))
            << "it uses translations of other than literal texts";
    // 8 doublings of 8 letters end at 2048, far below the bound, so the form of a chain is not
    // refused as such. The next row has the same form with 40 links.
    QTest::newRow("chain of 8 doublings") << doublingChain(8) << QString{};
    QTest::newRow("chain of 40 doublings") << doublingChain(40) << "its bindings could make more than 64 MB of text and lists together";
    QTest::newRow("function") << model(QStringLiteral("    function f() { return 1 }")) << "it uses the function f";
    // The arrow function is an argument of a call on a list, and the call is what the reason
    // names.
    QTest::newRow("arrow function") << model(QStringLiteral("    readonly property int n: [1].filter(x => x).length"))
                                    << "it uses [1].filter";
    QTest::newRow("signal handler") << model(QStringLiteral("    onObjectNameChanged: objectName = \"x\""))
                                    << "it uses the signal handler onObjectNameChanged";
    QTest::newRow("handler of an attached object") << model(QStringLiteral("    Component.onCompleted: {}"))
                                                   << "it uses the signal handler Component.onCompleted";
    QTest::newRow("attached property") << model(QStringLiteral("    Component.objectName: \"x\""))
                                       << "it uses the attached property Component.objectName";
    QTest::newRow("statements") << model(QStringLiteral("    readonly property int n: { return 1 }"))
                                << "it uses statements in the binding VehicleModel.n";
    QTest::newRow("new") << model(QStringLiteral("    readonly property int n: new Date().getDay()")) << "it uses new Date().getDay";
    QTest::newRow("assignment") << model(QStringLiteral("    objectName: label = \"x\"")) << "it uses an assignment";
    QTest::newRow("increment") << model(QStringLiteral("    readonly property int n: count++")) << "it uses ++ or --";
    // The accepted declarations at the top use sensors[0]. A fixed number is allowed as a
    // subscript, a value that has to be computed first is not.
    QTest::newRow("computed subscript") << model(QStringLiteral("    readonly property bool n: !!sensors[\"gear\" + 1]"))
                                        << "it uses a computed subscript";
    QTest::newRow("template text") << model(QStringLiteral("    objectName: `x${1}`")) << "it uses a template text";
    QTest::newRow("object literal") << model(QStringLiteral("    readonly property int n: ({a: 1}).a"))
                                    << "it uses the member of a value it computes";
    QTest::newRow("helper given a computed text") << model(QStringLiteral("    objectName: asset(\"icons/\" + count)"))
                                                  << "it uses asset with other arguments than literal texts";
    QTest::newRow("eval") << model(QStringLiteral("    objectName: eval(\"1\")")) << "it uses eval";
    QTest::newRow("function of Qt") << model(QStringLiteral("    readonly property bool n: Qt.openUrlExternally(\"file:///etc/passwd\")"))
                                    << "it uses Qt.openUrlExternally";
    QTest::newRow("signal") << model(QStringLiteral("    signal fired()")) << "it uses the signal fired";
    QTest::newRow("var property") << model(QStringLiteral("    property var kept: []")) << "it uses the var property kept";
    QTest::newRow("alias") << model(QStringLiteral("    property alias gearLabel: gear.label\n    Sensor { id: gear }"))
                           << "it uses the alias gearLabel";
    QTest::newRow("value source") << model(QStringLiteral("    Behavior on objectName {}"))
                                  << "it uses the value source Behavior on objectName";
    // 70 levels against a bound of 64, here with objects and in the next row with brackets, as the
    // two depths are counted separately.
    QTest::newRow("objects nested 70 deep")
            << model(QString{QStringLiteral("SensorGroup {")}.repeated(70) + QString{QLatin1Char('}')}.repeated(70))
            << "it nests objects more deeply than 64 levels";
    QTest::newRow("expression nested 70 deep")
            << model(QStringLiteral("    readonly property int n: ") + QString{QLatin1Char('(')}.repeated(70) + QLatin1Char('1')
                     + QString{QLatin1Char(')')}.repeated(70))
            << "it nests expressions more deeply than 64 levels";
    // The name alone has 512 * 1024 letters, and the rest of the document takes it over the bound.
    QTest::newRow("larger than the bound") << model(QStringLiteral("    objectName: \"%1\"").arg(QString(512 * 1024, QLatin1Char('x'))))
                                           << "it is larger than 512 KiB";
    QTest::newRow("random bytes") << QString::fromLatin1(QByteArray::fromBase64("mC9xAP8k7e0b3Qy1fIsQh2Vd9w4OuyZL"))
                                  << "it does not parse";
    // Each label is taken from the other and one of them adds a letter, so the text would grow
    // with each round. The reason names both bindings, since neither does it alone.
    QTest::newRow("bindings growing from one another")
            << model(QStringLiteral("    Sensor { id: a; label: b.label + \"x\" }\n    Sensor { id: b; label: a.label }"))
            << "its bindings a.label and b.label take their values from one another and grow";
    QTest::newRow("binding growing from itself") << model(QStringLiteral("    Sensor { id: a; label: value ? label + \"x\" : label }"))
                                                 << "its binding a.label takes its value from itself and grows";
    QTest::newRow("value the program makes, joined")
            << model(QStringLiteral("    Sensor { id: a; label: \"x\" }\n    Sensor { id: b; label: a.longLabel + \"!\" }"))
            << "its binding b.label joins a.longLabel, which the program makes, to more text or a list";
    // The value the program makes reaches the list by way of b.label. The check has to follow it
    // through the binding in between and not just look at what c reads directly.
    QTest::newRow("value the program makes, joined later")
            << model(QStringLiteral("    Sensor { id: a; label: \"x\" }\n    Sensor { id: b; label: a.longLabel }\n"
                                    "    Sensor { id: c; label: [b.label] }"))
            << "its binding c.label joins b.label, which takes a value the program makes, to more text or a list";
    QTest::newRow("texts the program gathers")
            << model(QStringLiteral("    Function { id: f }\n    BlockingCondition { description: f.currentlyBlockingConditionDescriptions }"))
            << "takes on f.currentlyBlockingConditionDescriptions, which the program gathers from other parts";
    // The largest built-in model, read as a downloaded one is: its helper functions are refused.
    QFile largest{QStringLiteral(":/config/structures/SkipHandlerSKX710.qml")};
    // The refusal asked for is just "it uses ", since it does not matter which helper of this
    // model is met first.
    QVERIFY(largest.open(QFile::ReadOnly));
    QTest::newRow("largest built-in model") << QString::fromUtf8(largest.readAll()) << "it uses ";
    // What a change costs, whatever operators join the bindings.
    const auto tooCostly = QStringLiteral("one change of a value could evaluate its bindings more than 50000 times");
    // With the count given at cascade(), 12 layers stay at 16382 evaluations and pass, and the 14
    // layers of the loop below are the first to go beyond 50000.
    QTest::newRow("cascade of 12 layers") << cascade(12, QStringLiteral("readingOf(sensor(\"voltage\"), 0)")) << QString{};
    for (const int layers : {14, 16, 24, 30, 40})
        QTest::addRow("cascade of %d layers", layers) << cascade(layers, QStringLiteral("readingOf(sensor(\"voltage\"), 0)"))
                                                    << tooCostly;
    // Changes the operators and leaves the structure: layer 1 becomes "a1: a0 > b0 * 2" and "b1:
    // a0 ? 1 : b0 * 1". The cost lies in who reads whom, so the verdict has to be the same.
    QTest::newRow("cascade of comparisons and conditions")
            << QString{cascade(20, QStringLiteral("value > 0 ? 1 : 0"))}.replace(QStringLiteral(" * 1 + "), QStringLiteral(" > ")).replace(QStringLiteral(" * 3 + "), QStringLiteral(" ? 1 : "))
            << tooCostly;
    QTest::newRow("cascade through a sensor's value")
            << ModelHeader + QStringLiteral("VehicleModel {\n    Sensor { id: s0; entryId: EntryId.TruckGear }\n%1}\n")
                                     .arg([] {
                                         QString layers;
                                         // Each sensor reads the status and the blocking of the
                                         // one before it several times, so the cascade runs
                                         // through properties of objects and not through those of
                                         // the model itself.
                                         for (int layer = 1; layer <= 20; ++layer)
                                             layers += QStringLiteral("    Sensor { id: s%1; blocking: s%2.blocking && s%2.value !== s%2.status"
                                                                      " || !s%2.blocking && s%2.status > 0; status: s%2.status * 2 - (s%2.blocking ? 1 : 0) }\n")
                                                               .arg(layer)
                                                               .arg(layer - 1);
                                         return layers;
                                     }())
            << tooCostly;
    // One reading read by many bindings that each stand at the head of a modest cascade.
    QTest::newRow("many modest cascades on one reading")
            << QString{cascade(10, QStringLiteral("readingOf(sensor(\"voltage\"), 0)"))}.replace(
                       QStringLiteral("VehicleModel {\n"),
                       QStringLiteral("VehicleModel {\n") + [] {
                           QString heads;
                           // 40 bindings that each read a0 and b0 add 80 evaluations to the 4094
                           // of ten layers. Many readers of one value are fine as long as their
                           // number does not multiply.
                           for (int head = 0; head < 40; ++head)
                               heads += QStringLiteral("    readonly property double h%1: a0 + b0\n").arg(head);
                           return heads;
                       }())
            << QString{};
    // Handlers as Qt compiles them, whatever their names look like.
    const std::pair<const char *, const char *> handlers[] = {
            {"handler of a property with an underscore", "    property int _tick: 0\n    on_TickChanged: objectName = \"x\""},
            {"handler after two underscores", "    property int __tick: 0\n    on__TickChanged: objectName = \"x\""},
            {"handler of a property with a non-ASCII letter", "    property int été: 0\n    onÉtéChanged: objectName = \"x\""},
            {"handler of a Greek property", "    property int δ: 0\n    onΔChanged: objectName = \"x\""},
            {"handler of a nested object", "    Sensor { on_LabelChanged: objectName = \"x\" }"},
    };
    for (const auto &[name, body] : handlers)
        QTest::newRow(name) << model(QString::fromUtf8(body)) << "it uses the signal handler";
    // The counterpart to the handlers above: "once" and "on_tick" are properties that the model
    // declares, and a name that begins with "on" does not make a binding a handler.
    QTest::newRow("binding of a property whose name starts with on")
            << model(QStringLiteral("    property int once: 1\n    property int on_tick: once")) << QString{};
    // Four placeholders, each filled with a text that has four more, give 16, and each further
    // filling would multiply them again. So a filling may not bring placeholders of its own.
    QTest::newRow("placeholders in a filling") << model(QStringLiteral("    objectName: \"%1%1%1%1\".arg(\"%1%1%1%1\")"))
                                               << "it fills a text with one that has placeholders of its own";
}

// What a downloaded structure model may be, read before anything of it is compiled: the
// grammar of its bindings, and how much text and lists they can make.
void VehicleConfigurationTest::declarativeModelCheck()
{
    QFETCH(QString, document);
    QFETCH(QString, refusal);

    // The check gets the bytes as they would be downloaded and answers with the reasons, or with
    // an empty text for a document that may be used. Nothing of the document is compiled for it.
    const auto refused = OrvoControl::DeclarativeModelCheck::refusal(document.toUtf8());
    if (refusal.isEmpty())
        QVERIFY2(refused.isEmpty(), qPrintable(refused));
    else
        QVERIFY2(refused.contains(refusal), qPrintable(refused));
}

// The program's properties that gather several parts' texts or values are named where the
// check refuses them: every list or map property that the program fills, of a type a structure
// model may declare (the readings' own types hold what the unit sent).
void VehicleConfigurationTest::everyGatheringPropertyIsNamed()
{
    int looked = 0;
    for (const auto &type : QQmlMetaType::qmlAllTypes()) {
        const auto module = type.module();
        // Leaves the types a structure model can name: those of this module, implemented in C++
        // and allowed to confined models. Types written in QML and those without a meta-object are
        // skipped.
        if (module != QLatin1String("Valkorn.OrvoControl") || type.isComposite() || !type.metaObject()
            || !ValkornMobile::QmlRegistry::isAllowedConfined(module, type.elementName(),
                                                              ValkornMobile::ConfinedDocuments::StructureModels))
            continue;
        const auto meta = type.metaObject();
        for (int index = 0; index < meta->propertyCount(); ++index) {
            const auto property = meta->property(index);
            ++looked;
            const auto kind = property.userType();
            const bool list = kind == QMetaType::QStringList || kind == QMetaType::QVariantList || kind == QMetaType::QVariantMap;
            // A list that cannot be written from QML is one that the program fills itself. The
            // check has to know it by name, so a property of this kind that is added to a type
            // later fails here until it is listed.
            if (list && !property.isWritable())
                QVERIFY2(OrvoControl::DeclarativeModelCheck::gatheringProperties().contains(QLatin1String{property.name()}),
                         qPrintable(type.elementName() + QLatin1Char('.') + QLatin1String{property.name()}));
        }
    }
    // Guards against a loop that looked at nothing, for example after the module was renamed, and
    // would pass without a single comparison.
    QVERIFY(looked > 100);
}

// Looks at the generic model through a test body built on it, with no truck connected, so the
// values are those a model starts with.
void VehicleConfigurationTest::genericModelIssuesAndSensors()
{
    const std::unique_ptr<VehicleModel> model{load(QUrl::fromLocalFile(QStringLiteral(VALKORN_TEST_DATA "/TestBody.qml")))};
    QVERIFY(model);
    QCOMPARE(model->knownIssues()->count(), 51);
    const auto supply = model->knownIssueForDtc(0, 467);
    QVERIFY(supply);
    // The id that the issue has in the QML document. It is how the rest of the program refers to
    // an issue.
    QCOMPARE(model->objectId(supply), QStringLiteral("hs4UnderCurrent"));
    QCOMPARE(supply->description(), QStringLiteral("Sensor supply activated but no current (HS4)"));
    // A sample of the codes that have to count as most serious. The message gives the code that
    // failed, as the loop alone would not show it.
    for (const int code : {1, 35, 128, 144, 256, 268, 384, 394}) {
        const auto issue = model->knownIssueForDtc(0, code);
        QVERIFY2(issue && issue->severity() == 100, qPrintable(QString::number(code)));
    }
    QCOMPARE(model->knownIssueForDtc(0, 267)->description(), QStringLiteral("Fataler Fehler - STACK_OVERFLOW"));
    for (const auto name : {"parkingBrake", "gear", "connectedDevices", "inclinationArmMounted",
                            "inclinationTelescopeMounted", "svnRevision", "bodyType"})
        QVERIFY2(model->sensors()->contains(QLatin1String(name)), name);
    // The sensors are kept in a map from QML ids to objects, so a value has to be cast back to its
    // type before its properties can be read.
    const auto gear = qvariant_cast<OrvoControl::Sensor *>(model->sensors()->value(QStringLiteral("gear")));
    QCOMPARE(gear->label(), QStringLiteral("Gear"));
    // The pictures come from the asset base path of the vehicle context.
    QVERIFY2(QFile::exists(QLatin1Char(':') + gear->iconSource().path()), qPrintable(gear->iconSource().toString()));
    QVERIFY(gear->iconSource().path().endsWith(QLatin1String("/icons/icongear.png")));
    QVERIFY(gear->blocking());
    // 0 is the value for no body, and with it the six questions below have to be answered with no:
    // a model must not take itself for a certain body before a truck has said so.
    QCOMPARE(model->property("bodyType").toInt(), 0);
    for (const auto name : {"isRollOffTipper", "isRollOffTipperFacelift", "isSkipHandler", "isThreeWayTipper",
                            "isThreeWayTipperVYQ", "isRearTipper"})
        QVERIFY2(!model->property(name).toBool(), name);
}

// `plain` and `blocked` are names from the test body, which the calls can use because they run in
// its context. The arguments of statusFromValue are the sensor, the lower bound, the upper bound
// and the value, which is read from the sensor when it is left out.
void VehicleConfigurationTest::genericModelHelpers_data()
{
    QTest::addColumn<QString>("call");
    QTest::addColumn<QVariant>("expected");

    QTest::newRow("no range") << "statusFromValue(null, 0, 0, 5)" << QVariant{0};
    // The upper bound belongs to the range: 20 in 10 to 20 gives 2, while 9 falls below it and
    // gives 4.
    QTest::newRow("upper bound") << "statusFromValue(null, 10, 20, 20)" << QVariant{2};
    QTest::newRow("below range") << "statusFromValue(null, 10, 20, 9)" << QVariant{4};
    // The sensor's blocking comes before the comparison with a range, and so the result is 5 even
    // though the bounds 0 and 0 mean no range.
    QTest::newRow("blocking first") << "statusFromValue(blocked, 0, 0, 5)" << QVariant{5};
    QTest::newRow("sensor's own value") << "statusFromValue(plain, 10, 20)" << QVariant{4};
    QTest::newRow("current without entry") << "statusFromCurrent(plain, 10, 20)" << QVariant{0};
    QTest::newRow("no reading is in no range") << "statusFromValue(null, 0, 0.6)" << QVariant{0};
    QTest::newRow("no reading of a sensor") << "statusFromValue(null, 0, 0.6, null)" << QVariant{0};
    // The counts above the zero point divided by the counts for each unit: (2464 - 2240) / 22.4 =
    // 10. In the next row (2230 - 2240) / 22.4 is slightly negative and becomes 0.
    QTest::newRow("pressure from counts") << "pressureFromCounts(2464, 2240, 22.4)" << QVariant{10};
    QTest::newRow("pressure just below zero") << "pressureFromCounts(2230, 2240, 22.4)" << QVariant{0};
    // 0 counts lie so far below the zero point that they are no measurement, and the result is
    // undefined and not 0. A display can then tell a missing sensor from one without pressure.
    QTest::newRow("cut cable is no pressure") << "pressureFromCounts(0, 2240, 22.4) === undefined" << QVariant{true};
    QTest::newRow("switch input is no pressure") << "pressureFromCounts(false, 400, 4) === undefined" << QVariant{true};
    QTest::newRow("59 minutes") << "minutesToHours(59)" << QVariant{QStringLiteral("0:59")};
    QTest::newRow("60 minutes") << "minutesToHours(60)" << QVariant{QStringLiteral("1:00")};
    // 125 minutes are 2 hours and 5 minutes, and the minutes are filled up to two digits.
    QTest::newRow("125 minutes") << "minutesToHours(125)" << QVariant{QStringLiteral("2:05")};
    QTest::newRow("binding hint") << "bindingHint(1, 2)" << QVariant{true};
}

void VehicleConfigurationTest::genericModelHelpers()
{
    QFETCH(QString, call);
    QFETCH(QVariant, expected);

    const std::unique_ptr<VehicleModel> model{load(QUrl::fromLocalFile(QStringLiteral(VALKORN_TEST_DATA "/TestBody.qml")))};
    QVERIFY(model);
    // Evaluated in the context of the model's document and with the model as the scope, so the
    // call can use the functions and ids just as a binding in the file could.
    QQmlExpression expression{QQmlEngine::contextForObject(model.get()), model.get(), call};
    const auto result = expression.evaluate();
    QVERIFY2(!expression.hasError(), qPrintable(expression.error().toString()));
    // Compared as texts, because the engine may return a whole number as an int or as a double,
    // and the variants would then differ in type though not in value.
    QCOMPARE(result.toString(), expected.toString());
}

// The model is created before the connection is made, so the values below have to arrive through
// its bindings. A model that read them once at creation would fail.
void VehicleConfigurationTest::bodyTypeFollowsConnectedTruck()
{
    const std::unique_ptr<VehicleModel> model{load(QUrl::fromLocalFile(QStringLiteral(VALKORN_TEST_DATA "/TestBody.qml")))};
    QVERIFY(model);
    ValkornDevices::Demo::SimulatedTruck truck;
    truck.setAddress(QStringLiteral("f2:0b:ad:0f:22:19"));
    truck.setControllerType(ValkornDevices::DeviceInfo::Orvo2ControlUnit);
    truck.setStructureId(ValkornDevices::DeviceInfo::RollTipperFaceLift);
    const auto client = DtsClient::get();
    QSignalSpy ready{client, &DtsClient::clientReady};
    // The client connects to the simulated truck as it would to a device that was found. The spy
    // is set up first, as the signal may come as soon as the event loop turns.
    client->startClient(truck.deviceInfo(), OrvoControl::Protocol::SessionType::Diagnostics);
    QVERIFY(ready.wait(20000));
    // The type of the body need not be among the data of the first round. Up to five rounds are
    // asked, and the loop ends as soon as it is known.
    for (int cycle = 0; cycle < 5 && client->bodyType() == OrvoControl::Protocol::BodyType::NoBody; ++cycle) {
        QSignalSpy done{client, &DtsClient::queryAllDone};
        client->queryAllData();
        QVERIFY(done.wait(20000));
    }
    QCOMPARE(client->bodyType(), OrvoControl::Protocol::BodyType::HLW);
    // The client already knows the type, but the model's property may follow a little later, so
    // this waits while the line above does not.
    QTRY_COMPARE_WITH_TIMEOUT(model->property("bodyType").toInt(), 4, 20000);
    QVERIFY(model->property("isRollOffTipper").toBool());
    QVERIFY(model->property("isRollOffTipperFacelift").toBool());
    QVERIFY(!model->property("isSkipHandler").toBool());
    QVERIFY(model->property("orvo3Connected").toBool());
    QVERIFY(!model->property("orvo2Connected").toBool());

    // Created with the connection already in place: the empty model has to show it at once, though
    // it has no body of its own.
    const std::unique_ptr<VehicleModel> empty{m_providers->createModel(QUrl{QStringLiteral("qrc:/config/structures/EmptyModel.qml")})};
    QVERIFY(empty->property("orvo3Connected").toBool());
    QVERIFY(empty->property("isEmptyModel").toBool());

    // The client is shared by the whole program. Waiting for its initial state makes sure that no
    // connection is left when `truck` is destroyed and the next test begins.
    client->stopClient();
    QTRY_COMPARE_WITH_TIMEOUT(client->state(), DtsClient::StateInitial, 20000);
}

// The remote control's pictures exist once, in the fallback folder. The outline's pixels are
// the coordinates the remote-control view places its buttons in, so it has to hold the
// farthest button (right edge 1084, bottom 3468).
void VehicleConfigurationTest::picturesResolveAtEveryDensity_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("minimumSize");

    QTest::newRow("outline") << QStringLiteral("icons/remotes/GEN_background.png") << QSize{1084, 3468};
    QTest::newRow("left arrow button") << QStringLiteral("icons/remotes/GEN_leftbutton.png") << QSize{385, 288};
    QTest::newRow("right arrow warning fill") << QStringLiteral("icons/remotes/GEN_rightbuttonbg.png") << QSize{385, 288};
    QTest::newRow("missing icon") << QStringLiteral("icons/remotes/GEN_missing.png") << QSize{64, 64};
    QTest::newRow("icon with the main function before the column") << QStringLiteral("icons/remotes/HKQ_08V_C.png") << QSize{64, 64};
    QTest::newRow("icon of one direction") << QStringLiteral("icons/remotes/SLQ_07C_out.png") << QSize{64, 64};
    QTest::newRow("Orvo3 remote control") << QStringLiteral("icons/remotes/ORVO3.png") << QSize{64, 64};
    QTest::newRow("identification hint") << QStringLiteral("truckid.png") << QSize{64, 64};
}

void VehicleConfigurationTest::picturesResolveAtEveryDensity()
{
    QFETCH(QString, path);
    QFETCH(QSize, minimumSize);

    const ValkornMobile::AssetProvider assets;
    // pixels per millimetre, from below the lowest density bucket to above the highest
    for (const double density : {1.0, 4.5, 6.0, 9.0, 14.0, 20.0, 40.0}) {
        const auto found = assets.findAssetPath(density, path);
        QCOMPARE(found, QStringLiteral(":/assets/fallback/") + path);
        const QImage picture{found};
        // A picture that cannot be read has the size 0 x 0 and fails here too, so no separate
        // check for a readable file is needed.
        QVERIFY2(picture.width() >= minimumSize.width() && picture.height() >= minimumSize.height(),
                 qPrintable(QStringLiteral("%1 is %2x%3").arg(found).arg(picture.width()).arg(picture.height())));
    }
    QVERIFY(QFileInfo::exists(QStringLiteral(":/assets/fallback/icons/o3remotes/SequenceControl_1_CCW.svg")));
}

void VehicleConfigurationTest::orvo3IconsAreInTheTree()
{
    // Every Orvo3 function icon that the structure files name, and no other.
    const QStringList names{
            "Cover", "Cover_In", "Cover_Out", "Crane", "ElFlap", "ElFlap_In", "ElFlap_Out", "LowBedTrailer",
            "PneumaticRightWall", "PneumaticRightWall_In", "PneumaticRightWall_Out", "RearWall", "RearWall_In",
            "RearWall_Out", "SequenceControl_1", "SequenceControl_1_CCW", "SequenceControl_1_CW",
            "SequenceControl_2", "SequenceControl_2_CCW", "SequenceControl_2_CW", "SequenceControl_3",
            "SideTippingLeft", "SideTippingLeft_In", "SideTippingLeft_Out", "SideTippingRight",
            "SideTippingRight_In", "SideTippingRight_Out", "Trailer", "Trailer_In", "Trailer_Out", "Truck",
            "Truck_In", "Truck_Out", "Underrun", "Underrun_In", "Underrun_Out", "WallglydeLeft",
            "WallglydeLeft_In", "WallglydeLeft_Out", "WorkingLight"};
    // The names stand in the order in which the folder is listed, since the lists are compared as
    // they are. A new icon has to be put in its place and not at the end.
    QStringList expected;
    for (const auto &name : names)
        expected.append(name + QStringLiteral(".svg"));
    const QDir folder{QStringLiteral(":/assets/fallback/icons/o3remotes")};
    QCOMPARE(folder.entryList(QDir::Files, QDir::Name), expected);
    // Renders each icon, because a file that is there but cannot be drawn would otherwise pass.
    for (const auto &file : expected)
        QVERIFY2(QImage{folder.filePath(file)}.width() > 0, qPrintable(file));
}

// What the remote-control drawing can ask for: its frame pictures, and the button icons that
// the structure files name for their features and functions. Each resolves at every density
// and renders; a button icon follows the naming rule (code, row, column, optional main
// function, optional direction).
void VehicleConfigurationTest::remoteControlPicturesAreInTheTree()
{
    const QStringList frame{"GEN_background", "GEN_button", "GEN_buttonbg", "GEN_leftbutton", "GEN_leftbuttonbg",
                            "GEN_missing", "GEN_rightbutton", "GEN_rightbuttonbg", "ORVO3"};
    const QStringList buttonIcons{
            "CNQ_04A", "CNQ_04B", "CNQ_04C", "CNQ_05A", "CNQ_05B", "CNQ_05C", "CNQ_07A", "GEN_02B", "GEN_03A",
            "GEN_03C", "GEN_06A", "GEN_06A_in", "GEN_06A_out", "GEN_06B", "GEN_06B_in", "GEN_06B_out", "GEN_06C",
            "GEN_07A", "GEN_07C", "GEN_08A", "GEN_08C", "HKQ_01B_in", "HKQ_01B_out", "HKQ_04A", "HKQ_04A_in",
            "HKQ_04A_out", "HKQ_04B", "HKQ_04B_in", "HKQ_04B_out", "HKQ_04C", "HKQ_04C_in", "HKQ_04C_out",
            "HKQ_05A", "HKQ_05A_in", "HKQ_05A_out", "HKQ_05B", "HKQ_05B_in", "HKQ_05B_out", "HKQ_05C",
            "HKQ_05C_in", "HKQ_05C_out", "HKQ_08V_C", "SLQ_04A", "SLQ_04A_in", "SLQ_04A_out", "SLQ_04B",
            "SLQ_04B_in", "SLQ_04B_out", "SLQ_04C", "SLQ_04C_in", "SLQ_04C_out", "SLQ_05A", "SLQ_05A_in",
            "SLQ_05A_out", "SLQ_05B", "SLQ_05B_in", "SLQ_05B_out", "SLQ_05C", "SLQ_05C_in", "SLQ_05C_out",
            "SLQ_07A", "SLQ_07A_in", "SLQ_07A_out", "SLQ_07C", "SLQ_07C_in", "SLQ_07C_out", "SLQ_08A",
            "SLQ_08A_in", "SLQ_08A_out", "SLQ_08C", "SLQ_08C_in", "SLQ_08C_out", "TPQ_07C"};
    // Two shapes of column and function are allowed. GEN_06A_in has the row 06, the column A and a
    // direction; HKQ_08V_C has the function V first and the column C behind it. Row 00 and a name
    // with two directions do not match.
    const QRegularExpression rule{QStringLiteral("^(GEN|HKQ|SLQ|WQC|TPQ|CNQ)_0[1-9]([ABC](_[VTC])?|[VTC]_[ABC])(_in|_out)?$")};

    QStringList expected;
    for (const auto &name : frame + buttonIcons)
        expected.append(name + QStringLiteral(".png"));
    // The two lists are put together one behind the other, so they have to be sorted before they
    // can be compared with the folder's listing by name.
    expected.sort();
    const QDir folder{QStringLiteral(":/assets/fallback/icons/remotes")};
    QCOMPARE(folder.entryList(QDir::Files, QDir::Name), expected);

    const ValkornMobile::AssetProvider assets;
    for (const auto &name : frame + buttonIcons) {
        // The pictures of the frame have names of their own, such as GEN_missing, and need not
        // follow the rule for buttons.
        QVERIFY2(frame.contains(name) || rule.match(name).hasMatch(), qPrintable(name));
        const auto path = QStringLiteral("icons/remotes/%1.png").arg(name);
        for (const double density : {1.0, 6.0, 14.0, 40.0})
            QCOMPARE(assets.findAssetPath(density, path), QStringLiteral(":/assets/fallback/") + path);
        QVERIFY2(!QImage{QStringLiteral(":/assets/fallback/") + path}.isNull(), qPrintable(path));
    }

    // Whatever the built-in QML names below the folder is one of them.
    const QRegularExpression named{QStringLiteral("icons/remotes/([A-Za-z0-9_]+\\.png)")};
    // Searches the built-in structure files and the views for names written out in full; a name
    // that is put together at run time does not match the pattern as a whole. This finds a
    // reference to a picture that was removed or misspelt.
    for (const auto &root : {QStringLiteral(":/config"), QStringLiteral(":/imports/Valkorn/OrvoControl")}) {
        QDirIterator files{root, {QStringLiteral("*.qml")}, QDir::Files, QDirIterator::Subdirectories};
        while (files.hasNext()) {
            QFile file{files.next()};
            QVERIFY(file.open(QIODevice::ReadOnly));
            auto matches = named.globalMatch(QString::fromUtf8(file.readAll()));
            while (matches.hasNext()) {
                // The first group is the file name without its folder, in the form in which
                // `expected` holds it.
                const auto picture = matches.next().captured(1);
                QVERIFY2(expected.contains(picture), qPrintable(file.fileName() + QStringLiteral(": ") + picture));
            }
        }
    }
}

// Provides main() with the application object that the event loop and the timers need. The moc
// output is included below it because classes with Q_OBJECT are declared in a .cpp file, where no
// header carries their meta-objects.
QTEST_MAIN(VehicleConfigurationTest)
#include "tst_vehicleconfiguration.moc"
