// The toolkit's screens that talk to the cloud services (the issue report, the update
// notice, the settings screen), driven through Qt Quick Test against Azurite with the
// signature-service stand-in. Addresses that the screens open go to a recording handler.
#include "blobstorage.h"
#include "deploymentservice.h"
#include "initialization.h"
#include "service.h"
#include "support/cloudpeers.h"
#include "toolkit/abstractscreennavigator.h"
#include "valkorncloud.h"
#include "qmlanimations.h"
#include "qmlwarnings.h"

#include <QBuffer>
#include <QDesktopServices>
#include <QDir>
#include <QJsonDocument>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSettings>
#include <QTcpServer>
#include <QTest>
#include <QtQuickTest/quicktest.h>

#include <optional>

using namespace ValkornCloud;
using namespace ValkornCloud::Azure;

namespace {

// Drives the cloud-facing QML screens from Qt Quick Test while the services behind them run
// locally. Setup first names the application, starts the peers and writes their addresses into the
// settings; after that each QML engine gets both libraries initialised and the fixture as the
// context property cloudFixture. Through it the QML tests seed a release file, read back uploaded
// reports, cut off the signing service and see which addresses were opened. The settings have to
// be written before the libraries are initialised, and the address handlers point at the one
// fixture shared by all engines.
constexpr int Timeout = 20000;
const auto ApplicationId = QStringLiteral("toolkitcloudqml-linux-64bit");

// The least a navigator can be: it starts on screen 1, permits every screen and treats each one as
// its own main screen.
class SettingsNavigator : public ValkornMobile::AbstractScreenNavigator, public ValkornMobile::Service<SettingsNavigator>
{
    Q_OBJECT

public:
    explicit SettingsNavigator(QObject *parent = nullptr)
        : AbstractScreenNavigator{{1, {}}, parent}
    {}

    bool backButtonRequired() const override { return false; }
    bool accessPermitted(int) const override { return true; }
    int mainScreenId(int screenId) const override { return screenId; }
};

} // namespace

// What the QML tests ask of the peers, and the addresses the screens opened.
class CloudFixture : public QObject
{
    Q_OBJECT

public:
    explicit CloudFixture(CloudPeers *peers, QObject *parent = nullptr)
        : QObject{parent}
        , m_peers{peers}
    {}

    // Makes the asynchronous sign-then-put sequence look like one blocking call for QML. Returns
    // false when storage reports an error and also when no result arrives within Timeout, 20
    // seconds.
    Q_INVOKABLE bool putReleaseFile(const QString &json)
    {
        const auto storage = BlobStorage::shared();
        // Stays empty until the put has answered, which keeps "no answer yet" apart from NoError.
        std::optional<BlobStorage::Error> result;
        QBuffer buffer;
        buffer.setData(json.toUtf8());
        buffer.open(QIODevice::ReadOnly);
        storage->sign(BlobStorageSignRequest{{QStringLiteral("releases"), ApplicationId + QStringLiteral(".json")}, Write, {}},
                      [&](BlobStorageRequest request) {
                          storage->put(request, &buffer, [&](BlobStorage::Error error) { result = error; });
                      });
        // qWaitFor keeps the event loop turning so that the callbacks can run. The && reads the
        // result after it is known to be there.
        return QTest::qWaitFor([&result] { return result.has_value(); }, Timeout) && *result == BlobStorage::NoError;
    }

    // Every report in the "feedback" container, with its metadata and the names of the
    // files sent with it.
    Q_INVOKABLE QVariantList feedbackReports() const
    {
        const auto names = m_peers->blobNames(QStringLiteral("feedback"));
        QVariantList reports;
        for (const auto &name : names) {
            // The container holds reports and their attachments side by side; the .json blobs are
            // the reports.
            if (!name.endsWith(QLatin1String{".json"}))
                continue;
            const auto stored = m_peers->inspectBlob(QStringLiteral("feedback"), name);
            // The body travels as Base64 text inside a JSON object, so it is decoded before it is
            // parsed.
            const auto body = QJsonDocument::fromJson(QByteArray::fromBase64(stored.value(QStringLiteral("body")).toString().toLatin1()));
            // Cuts off the five characters of ".json": "abc.json" gives "abc", the prefix that its
            // attachments share.
            const auto feedbackId = name.chopped(5);
            QStringList files;
            for (const auto &other : names) {
                // The extra 1 skips the separator after the prefix: "abc/log.txt" is listed as
                // "log.txt".
                if (other != name && other.startsWith(feedbackId))
                    files.append(other.mid(feedbackId.size() + 1));
            }
            reports.append(QVariantMap{{QStringLiteral("name"), name},
                                       {QStringLiteral("body"), body.object().toVariantMap()},
                                       {QStringLiteral("metadata"), stored.value(QStringLiteral("metadata")).toObject().toVariantMap()},
                                       {QStringLiteral("files"), files}});
        }
        return reports;
    }

    // The signature service out of reach (a port where nothing listens), or back.
    Q_INVOKABLE void breakSigning(bool broken)
    {
        if (broken) {
            // Listening without a port number lets the system pick a free one. The probe closes at
            // the end of this block, which leaves an address that refuses connections.
            QTcpServer probe;
            probe.listen(QHostAddress::LocalHost);
            BlobStorage::shared()->setSignatureServiceUrl(
                    QUrl{QStringLiteral("http://127.0.0.1:%1/sign").arg(probe.serverPort())});
        } else {
            BlobStorage::shared()->setSignatureServiceUrl(m_peers->signatureServiceUrl());
        }
    }

    // Builds a fresh QSettings for each call and so depends on the organisation and application
    // names that Setup has set.
    Q_INVOKABLE QVariant storedSetting(const QString &key) const { return QSettings{}.value(key); }
    Q_INVOKABLE QStringList openedUrls() const { return m_openedUrls; }
    Q_INVOKABLE void clearOpenedUrls() { m_openedUrls.clear(); }
    Q_INVOKABLE void slowAnimationsDown(qreal factor) { QmlAnimations::slowDown(factor); }

public slots:
    // QDesktopServices calls this by its name, given as a string in Setup, so renaming it breaks
    // the handlers without a compile error.
    void openUrl(const QUrl &url) { m_openedUrls.append(url.toString()); }

private:
    // Not owned; the peers are a member of Setup.
    CloudPeers *m_peers;
    QStringList m_openedUrls;
};

class Setup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        // A default-constructed QSettings finds its store through these names, so they come before
        // the first one is created below.
        QCoreApplication::setOrganizationName(QStringLiteral("Q.V.Valkorn"));
        QCoreApplication::setApplicationName(QStringLiteral("tst_toolkitcloudqml"));
        QCoreApplication::setApplicationVersion(QStringLiteral("1.2.0"));
        ValkornMobile::AbstractScreenNavigator::registerImplementation<SettingsNavigator>();

        // Nothing here can be tested without the peers, so a failed start ends the program with
        // their error text.
        if (!m_peers.start({QStringLiteral("releases:public"), QStringLiteral("crashes"), QStringLiteral("feedback")}))
            qFatal("The cloud peers did not start: %s", qPrintable(m_peers.errorString()));
        QSettings settings;
        settings.setValue(QStringLiteral("Cloud/BlobStorage/AccountName"), QLatin1String{CloudPeers::AccountName});
        settings.setValue(QStringLiteral("Cloud/BlobStorage/Endpoint"), m_peers.endpointUrl());
        settings.setValue(QStringLiteral("Cloud/BlobStorage/SignatureService"), m_peers.signatureServiceUrl());
        settings.setValue(QStringLiteral("Cloud/WebSite"), QUrl{QStringLiteral("https://www.valkorn.example/")});

        m_fixture = new CloudFixture{&m_peers, this};
        // Without these handlers a screen that opens an address would launch the desktop's real
        // browser or file viewer.
        for (const auto &scheme : {"https", "http", "file"})
            QDesktopServices::setUrlHandler(QLatin1String{scheme}, m_fixture, "openUrl");
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        QmlWarnings::install();
        // The cloud library is initialised second, and not at all if the first call fails.
        if (!ValkornMobile::initialize(engine) || !ValkornCloud::initialize(ApplicationId, engine))
            qFatal("The libraries did not initialise");
        engine->addImportPath(QStringLiteral(":/imports"));
        engine->rootContext()->setContextProperty(QStringLiteral("cloudFixture"), m_fixture);
        const auto gallery = QDir::current().absoluteFilePath(QStringLiteral("gallery"));
        QDir{}.mkpath(gallery);
        engine->rootContext()->setContextProperty(QStringLiteral("galleryFolder"), gallery);
    }

    void cleanupTestCase()
    {
        // The handlers refer to the fixture, so they are withdrawn while it still exists.
        for (const auto &scheme : {"https", "http", "file"})
            QDesktopServices::unsetUrlHandler(QLatin1String{scheme});
    }

private:
    CloudPeers m_peers;
    CloudFixture *m_fixture = nullptr;
};

QUICK_TEST_MAIN_WITH_SETUP(tst_toolkitcloudqml, Setup)
#include "tst_toolkitcloudqml.moc"
