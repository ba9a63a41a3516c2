// The firmware list model with archives made by scripts/makefirmwarearchive.py (written from
// the archive layout, not from the reader), served by the storage emulator's "firmware"
// container, and by a server of the test's own for the failures the emulator cannot show.

#include "abstractwebservicerequest.h"
#include "closedcloud.h"
#include "firmwarelistmodel.h"
#include "firmwarearchives.h"
#include "sourcetexts.h"

#include "support/cloudpeers.h"
#include "globalaccessors.h"
#include "localfilenotices.h"
#include "networkaccessibility.h"
#include "onlinestatus.h"
#include "platformservice.h"
#include "profileservice.h"
#include "translationsmodel.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QtPlugin>

#include <memory>

#include <sys/stat.h>

// The program links the encrypted driver the same way.
Q_IMPORT_PLUGIN(QSqlcryptDriverPlugin)

using namespace OrvoControl;
using ValkornDevices::DeviceInfo;

namespace {

// Drives a FirmwareListModel against HTTP servers and a temporary home folder, and judges it by
// the rows it lists, the requests it sends, its state and its error text. The environment is built
// once; before each case the container address, network switch, roles and request log are reset,
// and after it the archive and firmware files are deleted. A typical case uploads or places an
// archive, lets startModel wait for the first load, compares, then changes something and waits for
// another load. The waits run the event loop in the test's own thread, so the servers answer while
// a case is waiting. The limit here is in milliseconds and bounds those waits.
constexpr int Timeout = 20000;

// A computer whose connection the system cannot tell: the online monitor leaves the
// manager's switch as the test set it.
class UntoldOnlineStatus : public ValkornMobile::OnlineStatus
{
public:
    State state() override { return State::Unknown; }
};

// Every request the model sends, as "HEAD orvo3.db".
class RecordingNetworkAccessManager : public QNetworkAccessManager
{
public:
    // In the order of sending. Cases compare the whole list, so one request too many fails them
    // just as a missing one does.
    QStringList operations;

protected:
    QNetworkReply *createRequest(Operation operation, const QNetworkRequest &request, QIODevice *data) override
    {
        // Only the last part of the address is kept, so the same expectations hold for the
        // emulator and for CuttingServer, whose ports differ from run to run.
        static const QHash<Operation, QString> names{{HeadOperation, QStringLiteral("HEAD")},
                                                     {GetOperation, QStringLiteral("GET")}};
        operations.append(names.value(operation, QStringLiteral("OTHER")) + QLatin1Char(' ')
                          + request.url().fileName());
        // Logged before it is passed on, so a request that later fails is in the list too.
        return QNetworkAccessManager::createRequest(operation, request, data);
    }
};

// Answers HEAD with the digest of `announced` (or none), and GET either with a body cut off
// half-way or with the whole `body` under that digest.
class CuttingServer : public QTcpServer
{
public:
    // Kept apart from `body`, so that a case can announce a digest which the delivered bytes do
    // not have.
    QByteArray announced;
    QByteArray body;
    bool cutOff = false;
    bool withDigest = true;

    CuttingServer()
    {
        // Without a port number the system picks a free one, which url() reads back; the address
        // is therefore known only after this call.
        listen(QHostAddress::LocalHost);
        connect(this, &QTcpServer::newConnection, this, [this] {
            // One signal may stand for several waiting connections, hence the loop until none is
            // left.
            while (const auto socket = nextPendingConnection()) {
                // With the socket as the context object, the connection ends when the socket is
                // deleted, and the lambda cannot run with a dead pointer.
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { answer(socket); });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }

    QUrl url() const { return QUrl{QStringLiteral("http://127.0.0.1:%1/firmware/").arg(serverPort())}; }

private:
    // A request may arrive in pieces. The bytes are collected per socket until the blank line that
    // ends the HTTP header; until then nothing is answered.
    void answer(QTcpSocket *socket)
    {
        m_pending[socket] += socket->readAll();
        if (!m_pending[socket].contains("\r\n\r\n"))
            return;
        const bool head = m_pending[socket].startsWith("HEAD ");
        // Further requests can come over the same connection. Without this the next one would be
        // appended to the old text and judged by the old first word.
        m_pending.remove(socket);
        // Content-MD5 carries the 16 raw digest bytes in Base64, not the usual hexadecimal text.
        const QByteArray digest = QCryptographicHash::hash(announced, QCryptographicHash::Md5).toBase64();
        QByteArray reply = "HTTP/1.1 200 OK\r\n";
        if (withDigest)
            reply += "Content-MD5: " + digest + "\r\n";
        // When cut off, twice the real size is promised: a body of 65536 bytes is announced as
        // 131072, so the client still waits for the other half when the connection closes. HEAD
        // gets the same headers and no body.
        reply += "Content-Length: " + QByteArray::number(cutOff ? body.size() * 2 : body.size()) + "\r\n\r\n";
        if (!head)
            reply += body;
        socket->write(reply);
        // disconnectFromHost() sends what is still buffered before it closes, so the first half
        // does arrive. HEAD is left whole, otherwise the model would have no digest and the case
        // would not reach the download.
        if (cutOff && !head)
            socket->disconnectFromHost();
    }

    QHash<QTcpSocket *, QByteArray> m_pending;
};

// One row copied out of the model, so that a later load cannot change what a case is comparing.
struct Row
{
    QString productName;
    QString fileName;
    int flags;
    QVariantList languages;
};

// Reads through index() and data() as a view does, so the order of the rows is tested along with
// the values of the roles.
QList<Row> rowsOf(const FirmwareListModel &model)
{
    QList<Row> rows;
    for (int i = 0; i < model.rowCount(); ++i) {
        const auto index = model.index(i);
        rows.append({index.data(FirmwareListModel::ProductNameRole).toString(),
                     index.data(FirmwareListModel::FileNameRole).toString(),
                     index.data(FirmwareListModel::FlagsRole).toInt(),
                     index.data(FirmwareListModel::LanguagesRole).toList()});
    }
    return rows;
}

QStringList fileNamesOf(const FirmwareListModel &model)
{
    QStringList names;
    for (const auto &row : rowsOf(model))
        names.append(row.fileName);
    return names;
}

QJsonObject firmwareRow(const char *product, const char *file, qint64 lastModified, QJsonValue flags)
{
    return {{QStringLiteral("productName"), QLatin1String{product}},
            {QStringLiteral("fileName"), QLatin1String{file}},
            {QStringLiteral("lastModified"), lastModified},
            {QStringLiteral("flags"), flags},
            {QStringLiteral("data"), QString{QStringLiteral("image of ") + QLatin1String{file}}}};
}

// A note belongs to a firmware row through product and file name together; the language is a
// locale name, with or without a country.
QJsonObject note(const char *product, const char *file, const char *text, const char *language)
{
    return {{QStringLiteral("productName"), QLatin1String{product}},
            {QStringLiteral("fileName"), QLatin1String{file}},
            {QStringLiteral("text"), QLatin1String{text}},
            {QStringLiteral("language"), QLatin1String{language}}};
}

// The rows of the generation-3 archive, out of the order the list shows them in.
QJsonObject orvo3Archive(int schemaVersion)
{
    // Of the eight rows the control unit's list shows six: the FFS file belongs to the remote
    // control and readme.txt is no firmware name. Flag 1 marks an archived row and 2 a preview;
    // the null on Rev20 is listed as 0 but keeps that row out of the latest revisions.
    return {{QStringLiteral("schemaVersion"), schemaVersion},
            {QStringLiteral("userVersion"), 2019050801},
            {QStringLiteral("firmware"),
             QJsonArray{firmwareRow("ECU_orvo3", "ECU_A.Rev9.encrypted", 500, 1),
                        firmwareRow("ECU_orvo3", "ECU_A.Rev12.encrypted", 3000, 2),
                        firmwareRow("ECU_orvo3", "ECU_A.Rev10.encrypted", 1000, 0),
                        firmwareRow("ECU_orvo3", "ECU_A.Rev11.encrypted", 2000, 0),
                        firmwareRow("ECU_orvo3", "ECU_N.Rev20.encrypted", 100, QJsonValue::Null),
                        firmwareRow("FSS_orvo3", "FFS_B.Rev5.encrypted", 100, 0),
                        firmwareRow("0040_0913_027_k", "ECU_M.Rev3.encrypted", 100, 0),
                        firmwareRow("ECU_orvo3", "readme.txt", 100, 0)}},
            {QStringLiteral("notes"),
             QJsonArray{note("ECU_orvo3", "ECU_A.Rev11.encrypted", "Neue Bremse", "de"),
                        note("ECU_orvo3", "ECU_A.Rev11.encrypted", "New brake", "en_US")}}};
}

// A single unflagged row and no notes, for cases in which only the source of the list matters: the
// file name tells which archive was read.
QJsonObject smallArchive(const char *product, const char *file)
{
    return {{QStringLiteral("schemaVersion"), 2025051301},
            {QStringLiteral("userVersion"), 2019050801},
            {QStringLiteral("firmware"), QJsonArray{firmwareRow(product, file, 100, 0)}}};
}

// A file that cannot be opened gives the same empty array as an empty one.
QByteArray fileContent(const QString &fileName)
{
    QFile file{fileName};
    return file.open(QFile::ReadOnly) ? file.readAll() : QByteArray{};
}

} // namespace

// Qt Test runs the private slots in the order of their declaration and feeds a case once for each
// row of the slot with the same name and "_data". The helpers under the plain `private:` are no
// slots, so they are not run as cases.
class TestFirmwareListModel : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the cases; if a check fails here, none of them runs. The order matters:
    // first the folders and the environment, then the application names, then the first use of
    // QSettings.
    void initTestCase()
    {
        // The preconditions are checked here: a failed soft assertion must log, not abort.
        qunsetenv("QT_QTESTLIB_RUNNING");
        QVERIFY(m_home.isValid());
        showSourceTexts();
        QVERIFY(QDir{m_home.path()}.mkpath(QStringLiteral("config")));
        QVERIFY(QDir{m_home.path()}.mkpath(QStringLiteral("Documents")));
        QVERIFY(QDir{m_home.path()}.mkpath(QStringLiteral("Downloads")));
        // writeFile() creates no folders, so the development folder, like Downloads above, must
        // exist before staffSeeLocalRowsFirst puts a file there.
        QVERIFY(QDir{m_home.path()}.mkpath(QStringLiteral("orvo3/20_src/orvo3_Bootloader/Bootloader.host/Scripte-Service/data")));
        // On Linux both QSettings and QStandardPaths look here, so the settings and the user
        // folders of the test lie in the temporary home and not in those of whoever runs it. It
        // must be set before the first QSettings object, which fixes the path for the process.
        qputenv("XDG_CONFIG_HOME", m_home.filePath(QStringLiteral("config")).toUtf8());
        QFile userDirs{m_home.filePath(QStringLiteral("config/user-dirs.dirs"))};
        QVERIFY(userDirs.open(QFile::WriteOnly));
        userDirs.write("XDG_DOCUMENTS_DIR=\"" + m_home.filePath(QStringLiteral("Documents")).toUtf8() + "\"\n"
                       "XDG_DOWNLOAD_DIR=\"" + m_home.filePath(QStringLiteral("Downloads")).toUtf8() + "\"\n");
        // Closing brings the buffered text to the disk. Until then a lookup of Documents or
        // Downloads could find an empty file and fall back to the default folders.
        userDirs.close();
        // A QSettings object made without arguments finds its storage by these two names; each
        // `QSettings{}` in the cases relies on them.
        QCoreApplication::setOrganizationName(QStringLiteral("Valkorn Tests"));
        QCoreApplication::setApplicationName(QStringLiteral("tst_firmwarelistmodel"));
        QSettings{}.setValue(QStringLiteral("Orvo3SourcePath"), m_home.filePath(QStringLiteral("orvo3")));

        ValkornMobile::Detail::setGlobalNetworkAccessManager(&m_manager);
        // Otherwise the monitor's next poll turns an offline case back online with this
        // machine's own network, half-way through the case.
        ValkornMobile::PlatformService::get()->setOnlineStatus(std::make_unique<UntoldOnlineStatus>());
        QVERIFY2(m_peers.start({QStringLiteral("firmware:public")}), qPrintable(m_peers.errorString()));
        // The slash at the end matters: names resolved against this address are added below
        // "firmware/" instead of replacing it.
        m_container = m_peers.endpointUrl().resolved(QUrl{QStringLiteral("firmware/")});
        // Where the model keeps its local copy. It is not created here, so cases that put
        // something into it before the model has run call mkpath() first.
        m_firmwareFolder = QDir{m_home.filePath(QStringLiteral("Documents/Valkorn/Firmware"))};
        // The offline copy's activation is asked of the web service: none runs here.
        OrvoControl::AbstractWebServiceRequest::setBaseUrl(closedPortUrl());
    }

    // Takes back what the case before may have left: a container address pointing at a server that
    // is gone, a network switched off, a staff role, and logged requests.
    void init()
    {
        QSettings{}.setValue(QStringLiteral("Cloud/Endpoints/FirmwareContainer"), m_container);
        ValkornMobile::setNetworkAccessible(&m_manager, true);
        ProfileService::get()->setRoles({});
        m_manager.operations.clear();
    }

    void cleanup()
    {
        // A copy left here would change the next case: with a matching digest the model sends no
        // GET, and offline it lists the copy instead of reporting an error.
        for (const auto &folder : {m_firmwareFolder, QDir{m_home.filePath(QStringLiteral("Downloads"))},
                                   FirmwareListModel::developmentFirmwareFolder()}) {
            for (const auto &name : folder.entryList(QDir::Files))
                QVERIFY(QFile::remove(folder.filePath(name)));
        }
        const QDir programFolder{QCoreApplication::applicationDirPath()};
        for (const auto &name : programFolder.entryList({QStringLiteral("firmware-*.db")}, QDir::Files))
            QVERIFY(QFile::remove(programFolder.filePath(name)));
    }

    void archiveFromTheCloud()
    {
        QVERIFY(upload(QStringLiteral("orvo3.db"), orvo3Archive(2025051301), true));
        // German is in force while the list loads. Even so the languages are expected as English
        // before German, the reverse of their order in the archive.
        QLocale::setDefault(QLocale{QLocale::German, QLocale::Germany});
        const auto model = startModel(DeviceInfo::Orvo3ControlUnit);
        QLocale::setDefault(QLocale::c());
        QCOMPARE(model->state(), FirmwareListModel::IdleState);
        // With no local copy there is nothing to compare the digest from HEAD with, so the
        // download must follow.
        QCOMPARE(m_manager.operations, (QStringList{QStringLiteral("HEAD orvo3.db"), QStringLiteral("GET orvo3.db")}));

        const QVariantList noNotes;
        const QVariantList twoLanguages{int(QLocale::English), int(QLocale::German)};
        const auto rows = rowsOf(*model);
        // Within the control unit the unflagged rows come first by falling revision, 20, 11, 10,
        // although Rev20 has the oldest time, 100. The preview Rev12 and then the archived Rev9
        // follow, so flags outweigh both revision and time.
        const QList<Row> expected{
                {QStringLiteral("Municipal Equipment"), QStringLiteral("ECU_M.Rev3.encrypted"), 0, noNotes},
                {QStringLiteral("ORVO3 Control Unit"), QStringLiteral("ECU_N.Rev20.encrypted"), 0, noNotes},
                {QStringLiteral("ORVO3 Control Unit"), QStringLiteral("ECU_A.Rev11.encrypted"), 0, twoLanguages},
                {QStringLiteral("ORVO3 Control Unit"), QStringLiteral("ECU_A.Rev10.encrypted"), 0, noNotes},
                {QStringLiteral("ORVO3 Control Unit"), QStringLiteral("ECU_A.Rev12.encrypted"), 2, noNotes},
                {QStringLiteral("ORVO3 Control Unit"), QStringLiteral("ECU_A.Rev9.encrypted"), 1, noNotes},
        };
        // Must come before the loop: QCOMPARE leaves the function on failure, so at(i) cannot run
        // past the end of the shorter list.
        QCOMPARE(rows.size(), expected.size());
        for (int i = 0; i < rows.size(); ++i) {
            QCOMPARE(rows.at(i).productName, expected.at(i).productName);
            QCOMPARE(rows.at(i).fileName, expected.at(i).fileName);
            QCOMPARE(rows.at(i).flags, expected.at(i).flags);
            QCOMPARE(rows.at(i).languages, expected.at(i).languages);
        }
        // Row 2 is Rev11, stored with 2000; the archive counts in milliseconds since the epoch.
        QCOMPARE(model->index(2).data(FirmwareListModel::LastModifiedRole).toDateTime(),
                 QDateTime::fromMSecsSinceEpoch(2000));
        QCOMPARE(model->index(4).data(FirmwareListModel::IsPreviewRole).toBool(), true);
        QCOMPARE(model->index(5).data(FirmwareListModel::IsArchivedRole).toBool(), true);
        QCOMPARE(model->firmwareData(2), QByteArray("image of ECU_A.Rev11.encrypted"));
        QCOMPARE(model->roleNames().value(FirmwareListModel::IsArchivedRole), QByteArray("isArchived"));

        // The notes follow the computer's language, English after it.
        QLocale::setDefault(QLocale{QLocale::German, QLocale::Germany});
        QCOMPARE(model->index(2).data(FirmwareListModel::NotesRole).toString(), QStringLiteral("Neue Bremse"));
        QLocale::setDefault(QLocale{QLocale::French, QLocale::France});
        QCOMPARE(model->index(2).data(FirmwareListModel::NotesRole).toString(), QStringLiteral("New brake"));
        QLocale::setDefault(QLocale::c());

        // Unchanged in the cloud: one HEAD, no download.
        m_manager.operations.clear();
        // Created after the first load, so it counts the report of the reload alone.
        QSignalSpy revisions{model.get(), &FirmwareListModel::latestRevisionsFound};
        QVERIFY(reloadAndWait(*model));
        QCOMPARE(m_manager.operations, QStringList{QStringLiteral("HEAD orvo3.db")});
        QCOMPARE(model->rowCount(), 6);
        // Revisions are reported for a list read from the unchanged local copy too, once for the
        // load. For the control unit 20, 12 and 9 drop out, which leaves 11 as the highest.
        QCOMPARE(revisions.count(), 1);
        // Preview, archived and NULL-flag rows do not count; the remote control's do.
        QCOMPARE(revisions.first().first().toMap(), (QVariantMap{{QStringLiteral("2"), 11}, {QStringLiteral("4"), 5}}));
    }

    void changeWhileLoading_data()
    {
        QTest::addColumn<bool>("targetGone");
        QTest::addColumn<QStringList>("operations");
        QTest::addColumn<QStringList>("files");
        // startModel() has already fetched the archive, so a load here costs one HEAD and no GET.
        // A new language needs a second load and thus a second HEAD; without a target there is
        // nothing more to ask for.
        const auto head = QStringLiteral("HEAD orvo3.db");
        QTest::newRow("language chosen") << false << QStringList{head, head} << QStringList{QStringLiteral("ECU_One.Rev1.encrypted")};
        QTest::newRow("unit disconnected") << true << QStringList{head} << QStringList{};
    }

    // A language or target that changes while the list loads is neither lost nor taken for a
    // second load at once: the list loads once more when the running load is in.
    void changeWhileLoading()
    {
        QFETCH(bool, targetGone);
        QFETCH(QStringList, operations);
        QFETCH(QStringList, files);
        QVERIFY(upload(QStringLiteral("orvo3.db"), smallArchive("ECU_orvo3", "ECU_One.Rev1.encrypted"), true));
        const auto translations = ValkornMobile::TranslationsModel::get();
        QVERIFY(translations);
        const auto model = startModel(DeviceInfo::Orvo3ControlUnit);
        QCOMPARE(model->state(), FirmwareListModel::IdleState);

        // The model must not take the change for a second load on top of the running one.
        static int refused = 0;
        // Qt takes a plain function pointer as message handler, so the lambda cannot capture
        // anything and its data must be static. Statics outlive a data row, which is why both are
        // set again below.
        static QtMessageHandler previous = nullptr;
        refused = 0;
        // Each message is handed on to the handler that was there before, so the test log stays
        // complete while failed assertions are counted.
        previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &message) {
            refused += message.contains(QLatin1String("Assertion failed")) ? 1 : 0;
            previous(type, context, message);
        });
        // A failed check returns early; the guard makes sure the counting handler does not stay
        // installed for the cases after this one.
        const auto restore = qScopeGuard([] { qInstallMessageHandler(previous); });

        m_manager.operations.clear();
        QSignalSpy states{model.get(), &FirmwareListModel::stateChanged};
        model->reload();
        // reload() enters this state before it returns, so the change made next is certain to fall
        // into a running load.
        QCOMPARE(model->state(), FirmwareListModel::UpdatingState);
        if (targetGone)
            model->setTarget(DeviceInfo::UnknownController);
        else
            emit translations->selectedLanguageCodeChanged();
        // Each load changes the state twice, in and out: two loads give 4 changes, one gives 2.
        // Waiting for the state alone would not do, because it is idle for a moment between the
        // first load and the second.
        QTRY_COMPARE_WITH_TIMEOUT(states.count(), 2 * operations.size(), Timeout);
        QTRY_COMPARE_WITH_TIMEOUT(fileNamesOf(*model), files, Timeout);
        QCOMPARE(model->state(), FirmwareListModel::IdleState);
        QCOMPARE(m_manager.operations, operations);
        QCOMPARE(refused, 0);
    }

    void changedArchiveIsDownloaded()
    {
        QVERIFY(upload(QStringLiteral("orvo3.db"), smallArchive("ECU_orvo3", "ECU_Old.Rev1.encrypted"), true));
        const auto model = startModel(DeviceInfo::Orvo3ControlUnit);
        QCOMPARE(fileNamesOf(*model), QStringList{QStringLiteral("ECU_Old.Rev1.encrypted")});

        // Replaces the blob under the same name, so only the digest tells the model that its copy
        // is out of date. m_uploaded now holds the bytes of this second archive.
        QVERIFY(upload(QStringLiteral("orvo3.db"), smallArchive("ECU_orvo3", "ECU_New.Rev2.encrypted"), true));
        m_manager.operations.clear();
        QVERIFY(reloadAndWait(*model));
        QCOMPARE(m_manager.operations, (QStringList{QStringLiteral("HEAD orvo3.db"), QStringLiteral("GET orvo3.db")}));
        QCOMPARE(fileNamesOf(*model), QStringList{QStringLiteral("ECU_New.Rev2.encrypted")});
        // The new copy has taken the place of the old one and no temporary file of the download is
        // left beside it.
        QCOMPARE(m_firmwareFolder.entryList(QDir::Files), QStringList{QStringLiteral("firmware-orvo3.db")});
        QCOMPARE(fileContent(m_firmwareFolder.filePath(QStringLiteral("firmware-orvo3.db"))), m_uploaded);
    }

    // Each row takes one feature from the archive. Without notes the noted file has no languages;
    // without flags the preview shows 0 and nothing is held back from the latest revision, so
    // Rev20 wins over 12 and 11.
    void schemaVersions_data()
    {
        QTest::addColumn<int>("schemaVersion");
        QTest::addColumn<int>("flagsOfPreview");
        QTest::addColumn<int>("languagesOfNotedFile");
        QTest::addColumn<int>("latestControlUnitRevision");
        QTest::newRow("notes") << 2025051301 << 2 << 2 << 11;
        QTest::newRow("flags without notes") << 2025051300 << 2 << 0 << 11;
        QTest::newRow("without flags") << 2019050800 << 0 << 0 << 20;
    }

    void schemaVersions()
    {
        QFETCH(int, schemaVersion);
        QFETCH(int, flagsOfPreview);
        QFETCH(int, languagesOfNotedFile);
        QFETCH(int, latestControlUnitRevision);

        // Uploaded unencrypted, so these rows also show that a plain archive is read.
        QVERIFY(upload(QStringLiteral("orvo3.db"), orvo3Archive(schemaVersion), false));
        // The spy needs a model, and must exist before setTarget() starts the load whose report it
        // is to count. startModel() therefore calls back between the two steps.
        std::unique_ptr<QSignalSpy> revisions;
        const auto model = startModel(DeviceInfo::Orvo3ControlUnit, [&revisions](FirmwareListModel *created) {
            revisions = std::make_unique<QSignalSpy>(created, &FirmwareListModel::latestRevisionsFound);
        });
        const auto rows = rowsOf(*model);
        QCOMPARE(rows.size(), 6);
        // Looked up by name: the flags take part in the order, so without them the row need not
        // stand in the same place.
        const auto preview = std::find_if(rows.cbegin(), rows.cend(),
                                          [](const Row &row) { return row.fileName == QLatin1String("ECU_A.Rev12.encrypted"); });
        QVERIFY(preview != rows.cend());
        QCOMPARE(preview->flags, flagsOfPreview);
        const auto noted = std::find_if(rows.cbegin(), rows.cend(),
                                        [](const Row &row) { return row.fileName == QLatin1String("ECU_A.Rev11.encrypted"); });
        QCOMPARE(noted->languages.size(), languagesOfNotedFile);
        QCOMPARE(revisions->count(), 1);
        QCOMPARE(revisions->first().first().toMap().value(QStringLiteral("2")).toInt(), latestControlUnitRevision);
    }

    void staffSeeLocalRowsFirst()
    {
        // Set before the model is made, because the role decides which archive the first load asks
        // for.
        ProfileService::get()->setRoles(ProfileService::ValkornRole);
        // The two archives hold different file names, so the list shows which one was read: the
        // staff archive with the role, the public one after it is taken away.
        QVERIFY(upload(QStringLiteral("orvo3-valkorn.db"), smallArchive("ECU_orvo3", "ECU_Staff.Rev4.encrypted"), true));
        QVERIFY(upload(QStringLiteral("orvo3.db"), smallArchive("ECU_orvo3", "ECU_Public.Rev4.encrypted"), true));
        QVERIFY(m_firmwareFolder.mkpath(QStringLiteral(".")));
        const auto now = QDateTime::currentDateTime();
        QVERIFY(writeFile(m_firmwareFolder.filePath(QStringLiteral("ECU_L2.encrypted")), "second", now.addSecs(-60)));
        // Paired with ECU_L2.encrypted by name. It gives that row its notes and the HasNotes flag,
        // and gets no row of its own.
        QVERIFY(writeFile(m_firmwareFolder.filePath(QStringLiteral("ECU_L2-en.md")), "notes of L2", now));
        QVERIFY(writeFile(m_firmwareFolder.filePath(QStringLiteral("ECU_L1.encrypted")), "first", now.addSecs(-120)));
        QVERIFY(writeFile(m_firmwareFolder.filePath(QStringLiteral("other.txt")), "not firmware", now));
        const QString development = FirmwareListModel::developmentFirmwareFolder().filePath(QStringLiteral("ECU_Dev.encrypted"));
        QVERIFY(writeFile(development, "development", now));
        QVERIFY(writeFile(m_home.filePath(QStringLiteral("Downloads/ECU_D.encrypted")), "downloaded", now));

        const auto model = startModel(DeviceInfo::Orvo3ControlUnit);
        QCOMPARE(m_manager.operations.first(), QStringLiteral("HEAD orvo3-valkorn.db"));
        // Local folder, development folder and download folder come in this order, all before the
        // archive. L1 stands before L2 although it was written later; other.txt is left out.
        QCOMPARE(fileNamesOf(*model),
                 (QStringList{QStringLiteral("ECU_L1.encrypted"), QStringLiteral("ECU_L2.encrypted"),
                              QStringLiteral("ECU_Dev.encrypted"), QStringLiteral("ECU_D.encrypted"),
                              QStringLiteral("ECU_Staff.Rev4.encrypted")}));
        const auto rows = rowsOf(*model);
        QCOMPARE(rows.at(0).productName, QStringLiteral("ORVO3 Control Unit (from local folder)"));
        QCOMPARE(rows.at(2).productName, QStringLiteral("ORVO3 Control Unit (from development folder)"));
        QCOMPARE(rows.at(3).productName, QStringLiteral("ORVO3 Control Unit (from download folder)"));
        QCOMPARE(rows.at(0).flags, FirmwareListModel::IsPreview | FirmwareListModel::IsLocal);
        QCOMPARE(rows.at(1).flags, FirmwareListModel::IsPreview | FirmwareListModel::IsLocal | FirmwareListModel::HasNotes);
        QCOMPARE(model->index(1).data(FirmwareListModel::NotesRole).toString(), QStringLiteral("notes of L2"));
        // The same call serves both kinds of row: 0 and 2 are read from files on the disk, 4 from
        // the archive.
        QCOMPARE(model->firmwareData(0), QByteArray("first"));
        QCOMPARE(model->firmwareData(2), QByteArray("development"));
        QCOMPARE(model->firmwareData(4), QByteArray("image of ECU_Staff.Rev4.encrypted"));
        QCOMPARE(model->localFirmwareData(QStringLiteral("ECU_L2.encrypted")), QByteArray("second"));

        // Callable from QML with any path: files the list does not show stay unread.
        QCOMPARE(model->localFirmwareData(QStringLiteral("other.txt")), QByteArray{});
        QCOMPARE(model->localFirmwareData(m_firmwareFolder.filePath(QStringLiteral("ECU_L2-en.md"))), QByteArray{});
        // Three steps up from Documents/Valkorn/Firmware is the home folder, so this path leads to
        // the file of row 3. It is answered because the list shows that file; the paths around it
        // lead to files without a row.
        QCOMPARE(model->localFirmwareData(QStringLiteral("../../../Downloads/ECU_D.encrypted")), QByteArray("downloaded"));
        QCOMPARE(model->localFirmwareData(QStringLiteral("/etc/passwd")), QByteArray{});

        // Without the role: the public archive alone, and no local file is read.
        QSignalSpy states{model.get(), &FirmwareListModel::stateChanged};
        // The change of role is enough to start a load; reload() is not called.
        ProfileService::get()->setRoles({});
        QTRY_VERIFY_WITH_TIMEOUT(!states.isEmpty() && model->state() != FirmwareListModel::UpdatingState, Timeout);
        QCOMPARE(fileNamesOf(*model), QStringList{QStringLiteral("ECU_Public.Rev4.encrypted")});
        QCOMPARE(model->localFirmwareData(QStringLiteral("ECU_L2.encrypted")), QByteArray{});
    }

    void offlineDeliveredCopy()
    {
        // Nothing is in the firmware folder here, so the model has only this copy beside the
        // program to fall back on. It is made unencrypted.
        QVERIFY(FirmwareArchives::makeArchive(
                smallArchive("ECU_orvo3", "ECU_Delivered.Rev1.encrypted"),
                QDir{QCoreApplication::applicationDirPath()}.filePath(QStringLiteral("firmware-orvo3.db")), false));
        ValkornMobile::setNetworkAccessible(&m_manager, false);

        const auto model = startModel(DeviceInfo::Orvo3ControlUnit);
        QCOMPARE(fileNamesOf(*model), QStringList{QStringLiteral("ECU_Delivered.Rev1.encrypted")});
        QCOMPARE(model->state(), FirmwareListModel::IdleState);
        // A load the user did not ask for stays quiet when it can list something.
        // offlineWithoutCopy shows the other side: after reload() the error is reported although a
        // copy is listed.
        QCOMPARE(model->errorString(), QString{});
        QVERIFY(m_manager.operations.isEmpty());

        // Each retry finds the list filled and only schedules the next one.
        const auto first = retryTimer(*model);
        QVERIFY(first);
        QCOMPARE(first->interval(), 60000);
        // Restarts the same timer with no delay, so the retry comes at the next turn of the event
        // loop and the case does not wait the full minute. It also sets this timer's interval to
        // 0, so the 60000 checked below can only be that of its successor.
        first->start(0);
        // The pointer is compared as well: an active timer alone could still be the one just
        // started.
        QTRY_VERIFY_WITH_TIMEOUT(retryTimer(*model) && retryTimer(*model) != first, Timeout);
        QCOMPARE(retryTimer(*model)->interval(), 60000);
        QCOMPARE(model->errorString(), QString{});
        QCOMPARE(model->rowCount(), 1);

        // Back online, the retry fetches the cloud copy.
        QVERIFY(upload(QStringLiteral("orvo3.db"), smallArchive("ECU_orvo3", "ECU_Cloud.Rev2.encrypted"), true));
        ValkornMobile::setNetworkAccessible(&m_manager, true);
        retryTimer(*model)->start(0);
        QTRY_COMPARE_WITH_TIMEOUT(fileNamesOf(*model), QStringList{QStringLiteral("ECU_Cloud.Rev2.encrypted")}, Timeout);
    }

    void offlineWithoutCopy()
    {
        ValkornMobile::setNetworkAccessible(&m_manager, false);
        const auto model = startModel(DeviceInfo::Orvo3ControlUnit);
        QCOMPARE(model->rowCount(), 0);
        const auto offline = QStringLiteral("Download of firmware archive failed. This computer is not connected to a "
                                            "network. Connect it and try again.");
        // After an implicit start the text is set but the state stays idle. Only the reload below,
        // asked for by the user, leads to ErrorState.
        QCOMPARE(model->errorString(), offline);
        QCOMPARE(model->state(), FirmwareListModel::IdleState);
        QVERIFY(retryTimer(*model));

        // Asked for by the user: the local copy is listed and the error still shown.
        QVERIFY(FirmwareArchives::makeArchive(smallArchive("ECU_orvo3", "ECU_Local.Rev1.encrypted"),
                                              m_firmwareFolder.filePath(QStringLiteral("firmware-orvo3.db")), true));
        QVERIFY(reloadAndWait(*model));
        QCOMPARE(fileNamesOf(*model), QStringList{QStringLiteral("ECU_Local.Rev1.encrypted")});
        QCOMPARE(model->state(), FirmwareListModel::ErrorState);
        QCOMPARE(model->errorString(), offline);

        // Clears state and text together. The second call finds no error and must leave the idle
        // model as it is.
        model->resetError();
        QCOMPARE(model->state(), FirmwareListModel::IdleState);
        QCOMPARE(model->errorString(), QString{});
        model->resetError();
        QCOMPARE(model->state(), FirmwareListModel::IdleState);
    }

    // The causes are only beginnings of the message. In the first one the port follows, which the
    // system chooses anew for each server.
    void failedDownloadKeepsLocalCopy_data()
    {
        QTest::addColumn<bool>("cutOff");
        QTest::addColumn<bool>("withDigest");
        QTest::addColumn<QString>("cause");
        QTest::newRow("cut off half-way") << true << true << "The connection to 127.0.0.1:";
        QTest::newRow("content not matching its Content-MD5") << false << true << "The archive arrived incomplete or damaged";
        QTest::newRow("whole content without Content-MD5") << false << false << "The cloud gave no checksum for the archive";
    }

    void failedDownloadKeepsLocalCopy()
    {
        QFETCH(bool, cutOff);
        QFETCH(bool, withDigest);
        QFETCH(QString, cause);
        const QString local = m_firmwareFolder.filePath(QStringLiteral("firmware-orvo3.db"));
        QVERIFY(m_firmwareFolder.mkpath(QStringLiteral(".")));
        QVERIFY(FirmwareArchives::makeArchive(smallArchive("ECU_orvo3", "ECU_Local.Rev1.encrypted"), local, true));
        // The bytes and not just the name are kept, to show that a failed download did not write
        // into the copy.
        const auto before = fileContent(local);

        CuttingServer server;
        QVERIFY(server.isListening());
        server.cutOff = cutOff;
        server.withDigest = withDigest;
        server.body = QByteArray(64 * 1024, 'x');
        // In the cut-off row the digest fits the body, so only the missing half can be at fault.
        // In the others it is the digest of different bytes, or is not sent at all, and in no row
        // does it match the local copy, so the model goes on to GET.
        server.announced = cutOff ? server.body : QByteArray{"another archive"};
        QSettings{}.setValue(QStringLiteral("Cloud/Endpoints/FirmwareContainer"), server.url());

        // Started implicitly: the local copy is listed, no error, a retry follows.
        const auto model = startModel(DeviceInfo::Orvo3ControlUnit);
        QCOMPARE(m_manager.operations, (QStringList{QStringLiteral("HEAD orvo3.db"), QStringLiteral("GET orvo3.db")}));
        QCOMPARE(fileNamesOf(*model), QStringList{QStringLiteral("ECU_Local.Rev1.encrypted")});
        QCOMPARE(model->errorString(), QString{});
        QVERIFY(retryTimer(*model));
        QCOMPARE(fileContent(local), before);
        // What had arrived of the download is not left behind as a second file.
        QCOMPARE(m_firmwareFolder.entryList(QDir::Files), QStringList{QStringLiteral("firmware-orvo3.db")});

        // Asked for by the user: reported.
        QVERIFY(reloadAndWait(*model));
        QCOMPARE(model->state(), FirmwareListModel::ErrorState);
        QVERIFY2(model->errorString().startsWith(QLatin1String("Download of firmware archive failed. ") + cause),
                 qPrintable(model->errorString()));
        QCOMPARE(fileNamesOf(*model), QStringList{QStringLiteral("ECU_Local.Rev1.encrypted")});
        QCOMPARE(fileContent(local), before);
        QCOMPARE(m_firmwareFolder.entryList(QDir::Files), QStringList{QStringLiteral("firmware-orvo3.db")});
    }

    // A pipe where the local copy goes would hold the digest's read, and the new copy would
    // take the pipe's place (through a link, a device's): neither is read nor written.
    void archiveThatIsNoFileIsLeftAsItIs()
    {
        const QString local = m_firmwareFolder.filePath(QStringLiteral("firmware-orvo3.db"));
        QVERIFY(m_firmwareFolder.mkpath(QStringLiteral(".")));
        QVERIFY(::mkfifo(QFile::encodeName(local).constData(), 0600) == 0);

        CuttingServer server;
        QVERIFY(server.isListening());
        // Body and digest fit each other, so a download would succeed if it were tried. That no
        // GET is sent is then due to the pipe alone.
        server.body = QByteArray(1024, 'x');
        server.announced = server.body;
        QSettings{}.setValue(QStringLiteral("Cloud/Endpoints/FirmwareContainer"), server.url());

        const auto model = startModel(DeviceInfo::Orvo3ControlUnit);
        QVERIFY(reloadAndWait(*model));
        // cleanup() lists with QDir::Files, which leaves pipes out, so the case has to remove its
        // own.
        const auto remove = qScopeGuard([&local] { QFile::remove(local); });
        QVERIFY2(model->errorString().startsWith(QStringLiteral("Could not create local copy of firmware archive.\n")
                                                 + copyUnreadable(local, QStringLiteral("it is not a file"))),
                 qPrintable(model->errorString()));
        QVERIFY(!m_manager.operations.contains(QStringLiteral("GET orvo3.db")));
        // Still there and still no regular file: the pipe was not replaced by a downloaded copy.
        QVERIFY(QFileInfo{local}.exists() && !QFileInfo{local}.isFile());
    }

    // A local copy that is there and cannot be read is named with its cause, on the firmware
    // screen and in the window's notices, whatever else failed or stands in.
    void unreadableCopyIsNamed_data()
    {
        QTest::addColumn<QString>("copy");
        QTest::addColumn<bool>("online");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("cause");
        // Ends with a line break because the message about the copy follows on a line of its own.
        // With the cloud within reach this first part is empty.
        const auto offline = QStringLiteral("Download of firmware archive failed. This computer is not connected to a "
                                            "network. Connect it and try again.\n");
        QTest::newRow("damaged, offline") << "damaged" << false << offline << "it is damaged";
        QTest::newRow("a pipe, offline") << "pipe" << false << offline << "it is not a file but a folder, a pipe or a device";
        // The cloud's copy is that very file, which the program cannot read.
        QTest::newRow("damaged, the cloud's own") << "damaged" << true << "" << "it is damaged";
    }

    void unreadableCopyIsNamed()
    {
        QFETCH(QString, copy);
        QFETCH(bool, online);
        QFETCH(QString, before);
        QFETCH(QString, cause);
        const QString local = m_firmwareFolder.filePath(QStringLiteral("firmware-orvo3.db"));
        QVERIFY(m_firmwareFolder.mkpath(QStringLiteral(".")));
        // 15 characters of the SQLite header, then 4096 filler bytes. The zero byte that ends the
        // real header is missing, so the file looks like a database at its start and cannot be
        // opened as one.
        const QByteArray damaged = "SQLite format 3" + QByteArray(4096, '\x5a');
        if (copy == QLatin1String("pipe")) {
            QVERIFY(::mkfifo(QFile::encodeName(local).constData(), 0600) == 0);
        } else {
            QFile file{local};
            QVERIFY(file.open(QFile::WriteOnly) && file.write(damaged) == damaged.size());
        }
        const auto remove = qScopeGuard([&local] { QFile::remove(local); });
        CuttingServer server;
        // The digest of the damaged bytes themselves. Online, the model finds its copy up to date,
        // downloads nothing and fails only when it reads it; the body of the server stays empty
        // because it is not needed.
        server.announced = damaged;
        QSettings{}.setValue(QStringLiteral("Cloud/Endpoints/FirmwareContainer"), server.url());
        ValkornMobile::setNetworkAccessible(&m_manager, online);

        const auto model = startModel(DeviceInfo::Orvo3ControlUnit);
        QVERIFY(reloadAndWait(*model));
        QCOMPARE(model->state(), FirmwareListModel::ErrorState);
        // The whole text is compared, so nothing may come between the two parts or after the full
        // stop.
        QCOMPARE(model->errorString(), before + copyUnreadable(local, cause) + QLatin1Char('.'));
        // The notices belong to the whole program and may hold more than this one, so the path and
        // the cause are searched for in the joined text.
        const auto notices = ValkornMobile::LocalFileNotices::get()->texts().join(QLatin1Char('\n'));
        QVERIFY2(notices.contains(local) && notices.contains(cause), qPrintable(notices));
        // Left as it was; a pipe is not opened, it would hold the read.
        QVERIFY(QFileInfo{local}.exists());
        if (copy != QLatin1String("pipe"))
            QCOMPARE(fileContent(local), damaged);
    }

    void prefetchVisitsEveryTarget()
    {
        QVERIFY(upload(QStringLiteral("orvo3.db"), orvo3Archive(2025051301), true));
        QVERIFY(upload(QStringLiteral("orvo3scu.db"), smallArchive("SCUA_orvo3", "orvo3_ECU_Safety_A_x.Rev7.bin"), true));

        // No target is set, so startModel() is not used. A model left like this starts a child
        // that goes through the targets in its stead.
        FirmwareListModel model;
        QSignalSpy revisions{&model, &FirmwareListModel::latestRevisionsFound};
        // The child has to be seen first. Before it is created it is absent too, and the next
        // line, which waits for it to go, would pass at once.
        QTRY_VERIFY_WITH_TIMEOUT(model.findChild<FirmwareListModel *>(QStringLiteral("prefetchModel")), Timeout);
        QTRY_VERIFY_WITH_TIMEOUT(!model.findChild<FirmwareListModel *>(QStringLiteral("prefetchModel")), Timeout);
        // What the child loads does not reach the list or the state of its parent; only the
        // revisions are passed on.
        QCOMPARE(model.state(), FirmwareListModel::IdleState);
        QCOMPARE(model.rowCount(), 0);

        QStringList heads;
        for (const auto &operation : qAsConst(m_manager.operations)) {
            // GET is left out because it depends on which copies are already there. mid(5) cuts
            // off "HEAD " with its space.
            if (operation.startsWith(QLatin1String("HEAD ")))
                heads.append(operation.mid(5));
        }
        // Two names come twice because two targets share the archive: control unit and remote
        // control in orvo3.db, the two safety monitors in orvo3scu.db.
        QCOMPARE(heads, (QStringList{QStringLiteral("orvo2.db"), QStringLiteral("orvo3.db"), QStringLiteral("orvo3.db"),
                                     QStringLiteral("orvo3scu.db"), QStringLiteral("orvo3scu.db"),
                                     QStringLiteral("orvo2p5.db"), QStringLiteral("orvo2p5ms.db")}));
        // The revisions come spread over several signals. They are merged into one map, in which a
        // later value for the same key replaces the earlier one.
        QVariantMap found;
        for (const auto &arguments : qAsConst(revisions))
            found.insert(arguments.first().toMap());
        QCOMPARE(found, (QVariantMap{{QStringLiteral("2"), 11}, {QStringLiteral("4"), 5}, {QStringLiteral("8"), 7}}));
    }

    // -1 stands for no revision, which keeps it apart from a real Rev0. Only a number after ".Rev"
    // counts: app.Rev3.hex gives 3, while body_Rev12 and body.o2Rev4 give none. Endings are
    // compared with their case, so x.HEX has no target.
    void fileNames_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<int>("target");
        QTest::addColumn<int>("revision");
        QTest::newRow("hex") << QStringLiteral("app.Rev3.hex") << int(DeviceInfo::Orvo2ControlUnit) << 3;
        QTest::newRow("HEX in capitals") << QStringLiteral("x.HEX") << int(DeviceInfo::UnknownController) << -1;
        QTest::newRow("generation 2.5") << QStringLiteral("body_Rev12.encrypted") << int(DeviceInfo::Orvo2p5ControlUnit) << -1;
        QTest::newRow("municipal") << QStringLiteral("body.o2Rev4.encrypted") << int(DeviceInfo::Orvo2p5MunicipalControlUnit)
                                   << -1;
        QTest::newRow("control unit, bin") << QStringLiteral("orvo3_ECU.bin.encrypted") << int(DeviceInfo::Orvo3ControlUnit) << -1;
        QTest::newRow("remote control") << QStringLiteral("FFS_x.Rev0.encrypted") << int(DeviceInfo::Orvo3RemoteControl) << 0;
        QTest::newRow("safety monitor B") << QStringLiteral("orvo3_ECU_Safety_B_1.bin") << int(DeviceInfo::Orvo3SafetyMonitorB)
                                          << -1;
    }

    void fileNames()
    {
        QFETCH(QString, fileName);
        QFETCH(int, target);
        QFETCH(int, revision);
        QCOMPARE(int(FirmwareListModel::firmwareTargetFromFileName(fileName)), target);
        QCOMPARE(FirmwareListModel::firmwareRevisionFromFileName(fileName).value_or(-1), revision);
    }

    void releaseNotesLookup()
    {
        QTemporaryDir folder;
        // The firmware file itself is not created. The lookup needs only its folder and its name
        // without the ending.
        const QFileInfo firmware{folder.filePath(QStringLiteral("ECU_X_Rev12.encrypted"))};
        QVERIFY(writeFile(folder.filePath(QStringLiteral("ECU_X_Rev12.md")), "plain", QDateTime::currentDateTime()));
        // Notes without a language in their name are not offered to a German reader as if they
        // were German: the result has no value, which is different from an empty text.
        QCOMPARE(FirmwareListModel::releaseNotesForFirmwareFile(firmware, QLocale{QLocale::German, QLocale::Germany}),
                 std::optional<QString>{});
        QCOMPARE(FirmwareListModel::releaseNotesForFirmwareFile(firmware, QLocale::c()), QStringLiteral("plain"));
        // The files add up instead of replacing each other, so each step shows that the more exact
        // name wins: "-de" is found first, then "-de_DE" is preferred to it.
        QVERIFY(writeFile(folder.filePath(QStringLiteral("ECU_X_Rev12-de.md")), "deutsch", QDateTime::currentDateTime()));
        QCOMPARE(FirmwareListModel::releaseNotesForFirmwareFile(firmware, QLocale{QLocale::German, QLocale::Germany}),
                 QStringLiteral("deutsch"));
        QVERIFY(writeFile(folder.filePath(QStringLiteral("ECU_X_Rev12-de_DE.md")), "Deutschland", QDateTime::currentDateTime()));
        QCOMPARE(FirmwareListModel::releaseNotesForFirmwareFile(firmware, QLocale{QLocale::German, QLocale::Germany}),
                 QStringLiteral("Deutschland"));
    }

    void preconditions()
    {
        QVERIFY(upload(QStringLiteral("orvo3.db"), smallArchive("ECU_orvo3", "ECU_One.Rev1.encrypted"), true));
        const auto model = startModel(DeviceInfo::Orvo3ControlUnit);
        QCOMPARE(model->rowCount(), 1);
        QCOMPARE(model->firmwareData(-1), QByteArray{});
        // The list has one row, number 0, so 1 is the first number past the end. Both bounds are
        // answered with empty data.
        QCOMPARE(model->firmwareData(1), QByteArray{});
        QCOMPARE(model->data(model->index(1), FirmwareListModel::FileNameRole), QVariant{});
        QCOMPARE(model->firmwareData(QStringLiteral("ECU_Missing.encrypted")), QByteArray{});

        // A changed key setting: the archive can no longer be read.
        QSettings{}.setValue(QStringLiteral("Firmware/ArchiveKey"), QUuid::createUuid().toString());
        // The random key is not the one the archive was written with, so opening the same file
        // must fail and be reported by the return value.
        QVERIFY(!model->readDatabase(m_firmwareFolder.filePath(QStringLiteral("firmware-orvo3.db"))));
        // With the setting gone the usual key applies again. The next lines show that the file is
        // unharmed and that the model recovers from the failed read.
        QSettings{}.remove(QStringLiteral("Firmware/ArchiveKey"));
        QVERIFY(model->readDatabase(m_firmwareFolder.filePath(QStringLiteral("firmware-orvo3.db"))));
        QCOMPARE(model->firmwareData(0), QByteArray("image of ECU_One.Rev1.encrypted"));
    }

private:
    using Created = std::function<void(FirmwareListModel *)>;

    // A new model for the target, once its first check has ended.
    std::unique_ptr<FirmwareListModel> startModel(FirmwareListModel::FirmwareTarget target, const Created &created = {})
    {
        auto model = std::make_unique<FirmwareListModel>();
        // Called before setTarget(), so that a spy made in it misses no signal of the first load.
        if (created)
            created(model.get());
        model->setTarget(target);
        QSignalSpy states{model.get(), &FirmwareListModel::stateChanged};
        // Both halves are needed: a model whose load has not begun is not updating either, so the
        // state alone could end the wait too early.
        const bool ended = QTest::qWaitFor(
                [&] { return !states.isEmpty() && model->state() != FirmwareListModel::UpdatingState; }, Timeout);
        // QVERIFY cannot be used in a function that returns a value. The model is handed back all
        // the same, and the comparisons of the case will fail on it.
        if (!ended)
            qWarning("The model's first check did not end");
        return model;
    }

    // The spy is made before reload(), which changes the state at once. True means that the load
    // has ended, not that it succeeded: ErrorState counts as ended too.
    bool reloadAndWait(FirmwareListModel &model)
    {
        QSignalSpy states{&model, &FirmwareListModel::stateChanged};
        model.reload();
        return QTest::qWaitFor([&] { return !states.isEmpty() && model.state() != FirmwareListModel::UpdatingState; },
                               Timeout);
    }

    static QString copyUnreadable(const QString &path, const QString &cause)
    {
        // Both values are filled in by one arg() call, so a percent sign in the path is not taken
        // for a place marker. The full stop is left off because one case compares only the
        // beginning of the cause.
        return QStringLiteral("The local copy %1 of the firmware archive could not be read: %2").arg(path, cause);
    }

    static QTimer *retryTimer(const FirmwareListModel &model)
    {
        for (const auto timer : model.findChildren<QTimer *>(QStringLiteral("firmwareRetryTimer"))) {
            // A timer that has fired may still hang on the model as a child, so only a running one
            // counts. Null means that no retry is planned.
            if (timer->isActive())
                return timer;
        }
        return nullptr;
    }

    static bool writeFile(const QString &fileName, const QByteArray &content, const QDateTime &modified)
    {
        QFile file{fileName};
        // flush() has to come before the time is set: bytes written out later would move the
        // modification time to the present again.
        if (!file.open(QFile::WriteOnly) || file.write(content) != content.size() || !file.flush())
            return false;
        return file.setFileTime(modified, QFileDevice::FileModificationTime);
    }

    // Also leaves the bytes of the uploaded archive in m_uploaded, against which a case can
    // compare the downloaded copy.
    bool upload(const QString &blob, const QJsonObject &contents, bool encrypted)
    {
        return FirmwareArchives::upload(m_peers, m_container, blob, contents, encrypted, &m_uploaded);
    }

    // Declared first and so destroyed last: the folder is deleted only after the servers and the
    // network manager are gone.
    QTemporaryDir m_home;
    CloudPeers m_peers;
    RecordingNetworkAccessManager m_manager;
    QUrl m_container;
    QDir m_firmwareFolder;
    QByteArray m_uploaded;
};

// Creates a QCoreApplication without a GUI, so the test runs without a display and still has the
// event loop that the network and the timers need.
QTEST_GUILESS_MAIN(TestFirmwareListModel)

#include "tst_firmwarelistmodel.moc"
