// A full disk as a workshop PC meets it, in the program's real window under Xvfb: small
// file systems of their own (tmpfs, mounted by tests/fullfilesystem.sh in a mount namespace)
// lie over the folders of the program's settings, log and demo files, and the test fills
// them to the last byte. The log that can no longer be written and the profile that cannot
// be saved are told once in the window, and both go on once there is room again; the
// program's `--write-demo-example` writes the example whole or ends with an error that names
// its cause (a full disk, a limit on the size of files), leaving the one that was there. Screenshots land in "fullfilesystem" beside the test.
#include "programwindow.h"
#include "childhome.h"
#include "localfiletesting.h"

#include "abstractwebservicerequest.h"
#include "applicationlog.h"
#include "demoservice.h"
#include "localfilenotices.h"
#include "platformservice.h"
#include "profileservice.h"

#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QTest>
#include <QtPlugin>

#include <memory>

Q_IMPORT_PLUGIN(QSqlcryptDriverPlugin)

using Desktop = Diagnostics::Desktop::Application;
using OrvoControl::ProfileService;
using namespace WindowTesting;

namespace {

Q_LOGGING_CATEGORY(lcFullDisk, "valkorn.test.fulldisk")

constexpr int ProgramLimitMs = 120000;

// The folders that tests/fullfilesystem.sh mounted a file system of their own over.
QString settingsFolder()
{
    return QDir{QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)}.filePath(
            QStringLiteral("Q.V.Valkorn"));
}

QString dataFolder()
{
    return QDir{QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)}.filePath(
            QStringLiteral("Q.V.Valkorn"));
}

QString demoFolder()
{
    return QDir::home().filePath(QStringLiteral("Documents/Valkorn"));
}

bool isOwnFileSystem(const QString &folder)
{
    return QStorageInfo{folder}.rootPath() == QDir{folder}.absolutePath();
}

QString fillerPath(const QString &folder)
{
    return QDir{folder}.filePath(QStringLiteral("filler"));
}

// The file system of `folder` to its last byte, as a full disk is.
bool fill(const QString &folder)
{
    return fillFileSystem(folder) && QStorageInfo{folder}.bytesAvailable() == 0;
}

bool makeRoom(const QString &folder)
{
    return QFile::remove(fillerPath(folder));
}

bool noticed(const QString &text)
{
    const auto texts = ValkornMobile::LocalFileNotices::get()->texts();
    return std::any_of(texts.cbegin(), texts.cend(), [&text](const QString &notice) { return notice.contains(text); });
}

} // namespace

class FullFileSystemTest : public QObject
{
    Q_OBJECT

public:
    explicit FullFileSystemTest(Desktop *application)
        : m_application{application}
    {}

private slots:
    void initTestCase();

    void fullDiskIsToldOnceAndWritingGoesOn();
    void demoExampleIsWrittenWholeOrNotAtAll();

private:
    QQuickWindow *window() const { return ProgramWindow::window(m_application); }
    QQuickItem *rootItem(const char *name) const { return itemProperty(window(), name); }

    Desktop *m_application;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QDir m_shots;
};

void FullFileSystemTest::initTestCase()
{
    qunsetenv("QT_QTESTLIB_RUNNING");
    qputenv("QVV_BLUETOOTH_DISABLED", "");
    ProgramWindow::useProgramNames();
    for (const auto &folder : {settingsFolder(), dataFolder(), demoFolder()})
        QVERIFY2(isOwnFileSystem(folder), qPrintable(folder + QStringLiteral(" is not a file system of its own")));
    m_shots = ProgramWindow::screenshotFolder(QStringLiteral("fullfilesystem"));

    QSettings settings;
    settings.clear();
    pointCloudAtClosedPort(settings);
    settings.setValue(QStringLiteral("language"), QStringLiteral("en_US"));
    settings.sync();

    m_engine = std::make_unique<QQmlApplicationEngine>();
    QVERIFY(ProgramWindow::open(m_application, m_engine.get(),
                                [] { OrvoControl::AbstractWebServiceRequest::setBaseUrl(closedPortUrl()); }));
    ProgramWindow::hideLanguageDialog(window());
    ProfileService::get()->acceptPrivacyStatement();
    QTRY_VERIFY(!rootItem("privacyStatementDialog")->isEnabled());
}

void FullFileSystemTest::fullDiskIsToldOnceAndWritingGoesOn()
{
    const auto profile = ProfileService::get();
    QSignalSpy stored{profile, &ProfileService::settingsStored};
    profile->setCustomerName(QStringLiteral("before the disk fills"));
    QVERIFY(stored.wait(ProgramLimitMs));
    QVERIFY(fill(settingsFolder()));
    QVERIFY(fill(dataFolder()));

    // The log: records until one does not fit in what its last block leaves.
    const auto logPath = ValkornMobile::applicationLogFile(0);
    const QByteArray padding(100, '-');
    for (int i = 0; i < 200 && !noticed(QStringLiteral("could not be written")); ++i)
        qCInfo(lcFullDisk, "record %d of a log on a full disk %s", i, padding.constData());
    QVERIFY(noticed(QDir::toNativeSeparators(logPath) + QStringLiteral(" could not be written: the disk is full")));
    const auto sizeWhenFull = QFileInfo{logPath}.size();

    // The profile: its change is kept in memory, the user hears that it is not saved.
    profile->setCustomerId(QStringLiteral("full disk user"));
    QTRY_VERIFY(noticed(QStringLiteral("Your profile could not be saved")));
    QVERIFY(noticed(QDir::toNativeSeparators(QSettings{}.fileName()) + QStringLiteral(": the disk is full")));
    QCOMPARE(stored.count(), 1);
    QCOMPARE(profile->customerId(), QStringLiteral("full disk user"));

    const auto dialog = rootItem("localFileNoticeDialog");
    QTRY_VERIFY(dialog->isEnabled());
    QTRY_COMPARE(dialog->opacity(), 1.0);
    // Both in one dialog, however they came.
    QTRY_COMPARE(dialog->property("message").toString().count(QStringLiteral("the disk is full")), 2);
    const auto message = dialog->property("message").toString();
    QVERIFY2(message.contains(QStringLiteral("The program's log")) && message.contains(QStringLiteral("Your profile")),
             qPrintable(message));
    ProgramWindow::screenshot(window(), m_shots, QStringLiteral("disk-full-told"));
    QTest::keyClick(window(), Qt::Key_Escape);
    QTRY_VERIFY(!dialog->isEnabled());

    // Told once: more of both on the full disk adds nothing.
    qCInfo(lcFullDisk, "one more record on the full disk %s", padding.constData());
    profile->setCustomerName(QStringLiteral("still full"));
    QTRY_VERIFY(!profile->isSyncPending());
    QCOMPARE(ValkornMobile::LocalFileNotices::get()->pendingCount(), 0);
    QCOMPARE(QFileInfo{logPath}.size(), sizeWhenFull);

    // Room again: the log goes on from the start of a line and counts what it lost; the
    // profile's next change saves it.
    QVERIFY(makeRoom(dataFolder()));
    QVERIFY(makeRoom(settingsFolder()));
    qCInfo(lcFullDisk, "room again");
    const auto log = readFile(logPath);
    const auto lost = log.lastIndexOf("\n*** ");
    QVERIFY2(lost > 0 && log.indexOf(" message(s) could not be written ***\n", lost) > 0, log.right(600).constData());
    QVERIFY2(log.indexOf("room again\n", lost) > 0, log.right(600).constData());
    profile->setCustomerName(QStringLiteral("room again"));
    QVERIFY(stored.wait(ProgramLimitMs));
    QSettings settings;
    QVERIFY(settings.value(QStringLiteral("temporaryProfile")).isValid());
}

// Written to a temporary file and put in place whole, or not at all.
void FullFileSystemTest::demoExampleIsWrittenWholeOrNotAtAll()
{
    const auto example = ValkornDevices::Demo::DemoService::exampleDataPath();
    // `blocks`: under a limit on the size of files it may write, in blocks of 512 bytes, as
    // ulimit -f sets one; the signal that comes with it is the program's to take.
    const auto run = [](QByteArray *output, QByteArray *errors, int blocks = -1) {
        QProcess program;
        if (blocks >= 0) {
            program.start(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("ulimit -f %1; exec \"$0\" \"$1\"").arg(blocks),
                                                 QStringLiteral(VALKORN_PROGRAM), QStringLiteral("--write-demo-example")});
        } else {
            program.start(QStringLiteral(VALKORN_PROGRAM), {QStringLiteral("--write-demo-example")});
        }
        if (!program.waitForFinished(ProgramLimitMs))
            return -1;
        *output = program.readAllStandardOutput();
        *errors = program.readAllStandardError();
        return program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
    };
    QByteArray output;
    QByteArray errors;

    // No example yet, and no room for one.
    QVERIFY(QFile::remove(example));
    QVERIFY(fill(demoFolder()));
    QCOMPARE(run(&output, &errors), 1);
    QVERIFY2(errors.contains("could not be written") && errors.contains("the disk is full"), errors.constData());
    QVERIFY2(output.isEmpty(), output.constData());
    QVERIFY(!QFile::exists(example));

    // An older example stays as it was.
    QVERIFY(makeRoom(demoFolder()));
    const QByteArray older{"// the example of an older version\n"};
    QFile file{example};
    QVERIFY(file.open(QFile::WriteOnly) && file.write(older) == older.size());
    file.close();
    QVERIFY(fill(demoFolder()));
    QCOMPARE(run(&output, &errors), 1);
    QCOMPARE(readFile(example), older);

    // A limit on the size of files, from none at all to one just under the example's size, is
    // named as the cause, the older example kept.
    QVERIFY(makeRoom(demoFolder()));
    constexpr int LargestLimit = 11;
    for (int blocks = 0; blocks <= LargestLimit; ++blocks) {
        QCOMPARE(run(&output, &errors, blocks), 1);
        QVERIFY2(errors.contains("ulimit -f") && !errors.contains("Unknown error"), errors.constData());
        QCOMPARE(readFile(example), older);
    }
    QVERIFY(fill(demoFolder()));

    // With room, the whole example.
    QVERIFY(makeRoom(demoFolder()));
    QCOMPARE(run(&output, &errors), 0);
    QCOMPARE(output.trimmed(), QDir::toNativeSeparators(example).toUtf8());
    const auto written = readFile(example);
    QVERIFY(written.contains("SimulatedTruck"));
    QVERIFY(written.trimmed().endsWith('}'));
    // Each limit above was one the example did not fit in.
    QVERIFY(written.size() > LargestLimit * 512);
}

int main(int argc, char *argv[])
{
    return ProgramWindow::run<FullFileSystemTest>(argc, argv);
}

#include "tst_fullfilesystem.moc"
