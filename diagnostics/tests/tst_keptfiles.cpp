// Every file the program keeps, against every fault that befalls such files on a workshop PC:
// random bytes, a file cut inside a value, an empty file, a folder, a pipe or a link to a
// device in its place, a file far too large or unreadable, a full disk when it is made and
// when it grows, a read-only home, and a second start with another runtime folder. Each row
// runs the program's start-up as a child (a home of its own, German as the user's language,
// no window) that touches every kept file through the code that owns it and prints what it
// would show; the test checks from outside that the child ends in time, that whatever held
// data is still there byte for byte (in place or kept aside), that nothing empty was kept,
// and that the notice of each faulted file names it and its cause in German. A last check
// reads the sources: a kept file is named only by the code that registers it with the door.
#include "childhome.h"
#include "localfiletesting.h"
#include "programrun.h"
#include "singleinstance.h"

#include "abstractwebservicerequest.h"
#include "demoservice.h"
#include "localfile.h"
#include "localfilenotices.h"
#include "parameterwritejournal.h"
#include "profileservice.h"
#include "vehicleparameterservice.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QtPlugin>

#include <functional>

#include <sys/stat.h>
#include <unistd.h>

Q_IMPORT_PLUGIN(QSqlcryptDriverPlugin)

using Desktop = Diagnostics::Desktop::Application;
using Diagnostics::Desktop::SingleInstance;
using ValkornMobile::KeptFile;
using ValkornMobile::LocalFile;

namespace {

constexpr int ChildLimitMs = 120000;

const QString DataFolder = QStringLiteral("data/Q.V.Valkorn/Vavudurovav Avadoze");
const QString CacheFolder = QStringLiteral("cache/Q.V.Valkorn/Vavudurovav Avadoze");

// Where a kept file lies in a child's home.
QString keptPath(const QDir &home, const KeptFile &file)
{
    switch (file.folder) {
    case KeptFile::Settings:
        return childSettingsFile(home);
    case KeptFile::Data:
        return home.filePath(DataFolder + QLatin1Char('/') + QLatin1String{file.name});
    case KeptFile::Cache:
        return home.filePath(CacheFolder + QLatin1Char('/') + QLatin1String{file.name});
    case KeptFile::Documents:
        return home.filePath(QStringLiteral("Documents/Valkorn/Vavudurovav Avadoze/") + QLatin1String{file.name});
    }
    return {};
}

// Child: the program's start-up without its window, then each kept file through its owner:
// a request queued, the parameter caches and the record of begun changes opened, the demo
// file read, the profile saved. Prints what the window would show.
int runChild(int argc, char *argv[])
{
    Diagnostics::Application::prepare();
    Desktop application{argc, argv};
    QTextStream out{stdout};
    QCoreApplication::setApplicationName(QLatin1String{Desktop::ApplicationName});
    QCoreApplication::setOrganizationName(QLatin1String{Desktop::OrganizationName});
    SingleInstance instance;
    const auto role = instance.claim(ChildLimitMs / 4);
    out << "instance " << role << Qt::endl;
    if (role != SingleInstance::First)
        return 0;
    if (qEnvironmentVariableIsSet("VALKORN_HOLD")) {
        QObject::connect(&instance, &SingleInstance::raiseRequested, &application, [&out] {
            out << "raised" << Qt::endl;
            QCoreApplication::quit();
        });
        QTimer::singleShot(ChildLimitMs, &application, &QCoreApplication::quit);
        return application.exec();
    }

    QQmlApplicationEngine engine;
    if (!application.initialize(&engine, QLatin1String{Desktop::PlatformId}, QLatin1String{Desktop::ApplicationName}))
        return 1;
    using OrvoControl::AbstractWebServiceRequest;
    // The queue is made on a full disk.
    const auto fillFolder = qEnvironmentVariable("VALKORN_FILL");
    const bool fillFirst = qEnvironmentVariableIsSet("VALKORN_FILL_FIRST");
    if (fillFirst && !fillFileSystem(fillFolder))
        return 2;
    QString failure;
    const auto queued = AbstractWebServiceRequest::queueFailedRequest(QStringLiteral("/api/Diagnostics"),
                                                                      QDateTime::currentDateTime(), "{}", &failure);
    out << "queued " << queued << ' ' << failure << Qt::endl;
    // The queue grows on a disk that has just filled.
    if (!fillFirst && !fillFolder.isEmpty() && fillFileSystem(fillFolder)) {
        const auto grown = AbstractWebServiceRequest::queueFailedRequest(
                QStringLiteral("/api/Diagnostics"), QDateTime::currentDateTime(), QByteArray(256 * 1024, 'r'), &failure);
        out << "grown " << grown << ' ' << failure << Qt::endl;
    }
    out << "unqueued " << AbstractWebServiceRequest::unqueuedRequestCount() << Qt::endl;

    const auto parameters = OrvoControl::VehicleParameterService::get();
    parameters->parametersFromCache(QStringLiteral("1234567"), QStringLiteral("1"));
    parameters->parameterHistoryFromCache(QStringLiteral("1234567"));
    parameters->staticParameterModelFromCache(OrvoControl::VehicleParameterService::Production);
    OrvoControl::ParameterWriteJournal::entries();

    if (const auto demo = ValkornDevices::Demo::DemoService::get()) {
        demo->data();
        out << "demo notice: " << demo->notice().replace(QLatin1Char('\n'), QLatin1String(" | ")) << Qt::endl;
    }
    const auto profile = OrvoControl::ProfileService::get();
    profile->setCustomerName(QStringLiteral("kept files"));
    (void)QTest::qWaitFor([profile] { return !profile->isSyncPending(); }, ChildLimitMs / 4);

    for (auto text : ValkornMobile::LocalFileNotices::get()->texts())
        out << "file notice: " << text.replace(QLatin1Char('\n'), QLatin1String(" | ")) << Qt::endl;
    // A file system of the child's own goes with it: what it holds is told here.
    if (!fillFolder.isEmpty()) {
        for (const auto &file : QDir{fillFolder}.entryInfoList(QDir::Files))
            out << "left: " << file.fileName() << ' ' << file.size() << Qt::endl;
    }
    out << "done" << Qt::endl;
    return 0;
}

// What a row does to one file before the start, and what the start must then show of it.
struct Fault
{
    // Makes the fault at the path; false when it cannot be made here.
    std::function<bool(const QString &path)> make;
    // The cause that the file's notice names, in German; empty when none is told.
    QString told;
};

struct Row
{
    // The files the row faults, by name, and how.
    QMap<QString, Fault> files;
    // A wrapper that runs the child (a mount namespace), and the home's folders it takes.
    QString wrapper;
    QString wrapperSize = QStringLiteral("192k");
    QStringList wrapperFolders;
    QMap<QString, QString> environment;
    // Lines the child must print, and texts its notices must hold.
    QStringList output;
    QStringList told;
    // Files, by name, that must not be there after the start: what a failed creation left.
    QStringList absent;
};

// What stood there before (the settings a home starts with) goes first.
bool clear(const QString &path)
{
    QDir{}.mkpath(QFileInfo{path}.absolutePath());
    return !QFileInfo::exists(path) || QFile::remove(path);
}

bool makeFolder(const QString &path)
{
    if (!clear(path))
        return false;
    return QDir{}.mkpath(path) && QDir{}.mkpath(path + QStringLiteral("/inside"));
}

bool makePipe(const QString &path)
{
    if (!clear(path))
        return false;
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

bool makeDeviceLink(const QString &path)
{
    if (!clear(path))
        return false;
    return QFile::link(QStringLiteral("/dev/zero"), path);
}

bool makeSparse(const QString &path, qint64 size)
{
    QDir{}.mkpath(QFileInfo{path}.absolutePath());
    QFile file{path};
    return file.open(QFile::WriteOnly) && file.write("[General]\n") == 10 && file.resize(size);
}

const QString Databases[] = {QStringLiteral("pending-requests.db"), QStringLiteral("vehicle-parameters.db"),
                             QStringLiteral("vehicle-parameters-history.db"), QStringLiteral("parameter-model.db"),
                             QStringLiteral("parameter-writes.db")};

const QString NotAFile = QStringLiteral("keine Datei, sondern ein Ordner, eine Pipe oder ein Gerät");
const QString DiskFull = QStringLiteral("der Datenträger ist voll");
const QString ReadOnly = QStringLiteral("schreibgeschützt");
const QString Refused = QStringLiteral("darf sie dort nicht lesen oder schreiben");
// Told with the path of the copy kept aside.
const QString Kept = QStringLiteral("kept aside");

} // namespace

Q_DECLARE_METATYPE(Row)

class KeptFilesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyFileMeetsEveryFault_data();
    void everyFileMeetsEveryFault();
    void secondStartWithAnotherRuntimeFolderMeetsTheFirst();
    void keptFilesAreNamedOnlyWhereTheyAreRegistered();

private:
    QProcessEnvironment childHome(const QString &name) const;
    ChildResult runChildIn(const QProcessEnvironment &environment, const Row &row) const;

    QTemporaryDir m_homes;
};

void KeptFilesTest::initTestCase()
{
    QVERIFY(m_homes.isValid());
}

void KeptFilesTest::everyFileMeetsEveryFault_data()
{
    QTest::addColumn<Row>("row");
    const auto demoPath = QStringLiteral("DemoData.qml");

    Row damaged;
    for (const auto &name : Databases) {
        damaged.files.insert(name, {[name](const QString &path) { return writeFile(path, randomBytes(8192, qHash(name))); },
                                    Kept});
    }
    // The damage takes the key of the record of begun parameter changes with it.
    damaged.files.insert(QStringLiteral("settings"),
                         {[](const QString &path) {
                              const QByteArray bytes = readFile(path) + "[ParameterCache]\n" + randomBytes(300, 86)
                                         + "\nWritesKey={0f0e0d0c-0b0a-0908-0706-050403020100}\n";
                              return writeFile(path, bytes);
                          },
                          Kept});
    // The record's own notice says what may be lost with it.
    damaged.told = QStringList{QStringLiteral("der Schlüssel der Aufzeichnung der an einem Steuergerät begonnenen "
                                              "Parameteränderungen"),
                               QStringLiteral("für welches Steuergerät, lässt sich nicht mehr feststellen")};
    damaged.files.insert(demoPath, {[](const QString &path) { return writeFile(path, randomBytes(4000, 88)); },
                                    QStringLiteral("UTF-8")});
    QTest::newRow("random bytes") << damaged;

    Row cut;
    cut.files.insert(QStringLiteral("settings"),
                     {[](const QString &path) {
                          auto bytes = readFile(path);
                          bytes += "[WebService]\nPendingRequestsKey={8da3e8e9";
                          return writeFile(path, bytes);
                      },
                      Kept});
    cut.files.insert(demoPath, {[](const QString &path) {
                                    return writeFile(path, "import Valkorn.Devices.Demo 1.0\nDemoData {\n    SimulatedTruck {\n"
                                                           "        licensePlate: \"M-QV");
                                },
                                QStringLiteral("Zeile")});
    QTest::newRow("cut inside a value") << cut;

    Row empty;
    for (const auto &name : Databases)
        empty.files.insert(name, {[](const QString &path) { return writeFile(path, {}); }, {}});
    empty.files.insert(demoPath, {[](const QString &path) { return writeFile(path, {}); }, QStringLiteral("Demodatei")});
    QTest::newRow("empty") << empty;

    // A folder, a pipe, a link to a device: nothing the program made, at every path it keeps.
    const std::pair<const char *, std::function<bool(const QString &)>> kinds[] = {
            {"a folder", makeFolder}, {"a pipe", makePipe}, {"a link to /dev/zero", makeDeviceLink}};
    for (const auto &[name, make] : kinds) {
        Row row;
        for (const auto file : LocalFile::keptFiles())
            row.files.insert(QLatin1String{file->name}, {make, NotAFile});
        // As the user the program runs as: root could replace the device a link points to
        // were a write ever to follow the link.
        row.wrapper = QStringLiteral("unshare");
        QTest::newRow(name) << row;
    }

    Row large;
    large.files.insert(QStringLiteral("settings"),
                       {[](const QString &path) { return makeSparse(path, 64 * 1024 * 1024); }, Kept});
    large.files.insert(demoPath, {[](const QString &path) { return makeSparse(path, 2LL * 1024 * 1024 * 1024); },
                                  QStringLiteral("größer als 1 MiB")});
    QTest::newRow("far too large") << large;

    // Beside the settings, every file the user may not read; the child runs as an ordinary
    // user, for whom the permissions hold.
    Row unreadable;
    for (const auto file : LocalFile::keptFiles()) {
        const QString name = QLatin1String{file->name};
        // The lock and its note are made anew at every start, as the example is: the
        // program's own, never the user's.
        if (name == QLatin1String{"settings"} || name == QLatin1String{"instance.lock"}
            || name == QLatin1String{"instance.socket"} || name == QLatin1String{"DemoData.qml.example"})
            continue;
        unreadable.files.insert(name, {[](const QString &path) {
                                           return writeFile(path, "held") && QFile::setPermissions(path, {});
                                       },
                                       name == demoPath ? QStringLiteral("Demodatei") : Refused});
    }
    unreadable.wrapper = QStringLiteral("unshare");
    QTest::newRow("unreadable") << unreadable;

    Row unreadableSettings;
    unreadableSettings.files.insert(
            QStringLiteral("settings"),
            {[](const QString &path) { return QFile::setPermissions(path, {}); }, Refused});
    unreadableSettings.wrapper = QStringLiteral("unshare");
    QTest::newRow("unreadable settings") << unreadableSettings;

    Row created;
    created.wrapper = QStringLiteral(VALKORN_SOURCE_DIR "/tests/fullfilesystem.sh");
    created.wrapperFolders = QStringList{CacheFolder};
    created.environment.insert(QStringLiteral("VALKORN_FILL"), CacheFolder);
    created.environment.insert(QStringLiteral("VALKORN_FILL_FIRST"), QStringLiteral("1"));
    created.output = QStringList{QStringLiteral("queued 0 Die Warteschlange"), QStringLiteral("unqueued 1")};
    created.files.insert(QStringLiteral("pending-requests.db"), {[](const QString &) { return true; }, DiskFull});
    created.absent = QStringList{QStringLiteral("pending-requests.db")};
    QTest::newRow("full disk when the queue is made") << created;

    Row grown = created;
    grown.environment.remove(QStringLiteral("VALKORN_FILL_FIRST"));
    grown.absent.clear();
    grown.output = QStringList{QStringLiteral("queued 1"), QStringLiteral("grown 0"), QStringLiteral("unqueued 1")};
    QTest::newRow("full disk when the queue grows") << grown;

    Row readOnly;
    readOnly.wrapper = QStringLiteral(VALKORN_SOURCE_DIR "/tests/fullfilesystem.sh");
    readOnly.wrapperSize = QStringLiteral("ro");
    readOnly.wrapperFolders = QStringList{QString{}};
    readOnly.output = QStringList{QStringLiteral("queued 0 Die Warteschlange"), QStringLiteral("unqueued 1")};
    for (const auto name : {"application.log", "instance.lock", "pending-requests.db"})
        readOnly.files.insert(QLatin1String{name}, {[](const QString &) { return true; }, ReadOnly});
    readOnly.files.insert(QStringLiteral("settings"), {[](const QString &) { return true; }, ReadOnly});
    QTest::newRow("read-only home") << readOnly;
}

void KeptFilesTest::everyFileMeetsEveryFault()
{
    QFETCH(Row, row);
    auto environment = childHome(QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-')));
    const QDir home{environment.value(QStringLiteral("HOME"))};
    if (row.wrapper == QLatin1String{"unshare"} && ::geteuid() == 0
        && QProcess::execute(QStringLiteral("unshare"), {QStringLiteral("--map-user=1000"), QStringLiteral("true")}) != 0)
        QSKIP("no user namespace for an ordinary user can be made here");

    // What each file held before the start; absent files hold nothing.
    QMap<QString, QByteArray> held;
    for (auto it = row.files.cbegin(); it != row.files.cend(); ++it) {
        const auto file = LocalFile::keptFile(it.key());
        QVERIFY2(file, qPrintable(it.key()));
        const auto path = keptPath(home, *file);
        QVERIFY2(it.value().make(path), qPrintable(path));
        if (LocalFile::check(path) == ValkornMobile::FileFault::None)
            held.insert(path, readFile(path));
    }
    // The files that hold data and may not be read are checked as they were written.
    for (const auto &path : held.keys()) {
        if (readFile(path).isEmpty() && QFileInfo{path}.size() > 0)
            held[path] = "held";
    }

    const auto result = runChildIn(environment, row);
    if (result.exitCode == 77 && !row.wrapperFolders.isEmpty())
        QSKIP("no mount namespace can be made here");
    QVERIFY2(result.exitCode == 0, QByteArray{result.output + result.errors.right(3000)}.constData());
    const auto output = QString::fromUtf8(result.output);
    QVERIFY2(output.contains(QStringLiteral("\ndone\n")), qPrintable(output));
    for (const auto &line : row.output)
        QVERIFY2(output.contains(line), qPrintable(line + QStringLiteral(" not in:\n") + output));
    QVERIFY2(!result.errors.contains("SOFT_ASSERT") && !result.errors.contains("ASSERT:"), result.errors.right(3000).constData());

    // Nothing that held data is lost: in place or in one copy kept aside, byte for byte;
    // nothing empty is kept.
    QDirIterator copies{home.path(), {QStringLiteral("*.unreadable-*")}, QDir::Files, QDirIterator::Subdirectories};
    QStringList kept;
    while (copies.hasNext())
        kept.append(copies.next());
    for (const auto &copy : std::as_const(kept))
        QVERIFY2(QFileInfo{copy}.size() > 0, qPrintable(copy + QStringLiteral(" holds nothing")));
    for (auto it = held.cbegin(); it != held.cend(); ++it) {
        QFile::setPermissions(it.key(), QFile::ReadOwner | QFile::WriteOwner);
        if (it.value().isEmpty() || it.value() == "held")
            continue;
        const auto copy = std::find_if(kept.cbegin(), kept.cend(), [&](const QString &path) {
            return path.startsWith(it.key() + QStringLiteral(".unreadable-"));
        });
        const auto now = copy == kept.cend() ? readFile(it.key()) : readFile(*copy);
        QVERIFY2(now == it.value(), qPrintable(it.key() + QStringLiteral(" lost what it held")));
    }

    // On a file system of the child's own, the child tells what it left.
    const auto left = output.split(QLatin1Char('\n')).filter(QRegularExpression{QStringLiteral("^left: ")});
    for (const auto &line : left) {
        QVERIFY2(!line.contains(QLatin1String{".unreadable-"}) || !line.endsWith(QLatin1String{" 0"}),
                 qPrintable(line + QStringLiteral(": kept aside, holding nothing")));
    }
    for (const auto &name : row.absent) {
        const auto path = keptPath(home, *LocalFile::keptFile(name));
        QVERIFY2(!QFileInfo::exists(path), qPrintable(path + QStringLiteral(" was left behind")));
        QVERIFY2(left.filter(QStringLiteral("left: %1 ").arg(name)).isEmpty(), qPrintable(name + QStringLiteral(" was left behind")));
    }

    // The window names each faulted file and its cause, in the user's language.
    const auto notices = output.split(QLatin1Char('\n')).filter(QRegularExpression{QStringLiteral("^(file|demo) notice: ")});
    for (const auto &text : row.told)
        QVERIFY2(notices.join(QLatin1Char('\n')).contains(text), qPrintable(text + QStringLiteral(" not in:\n") + output));
    for (auto it = row.files.cbegin(); it != row.files.cend(); ++it) {
        const auto file = LocalFile::keptFile(it.key());
        const auto path = QDir::toNativeSeparators(keptPath(home, *file));
        const auto told = it.value().told;
        const auto fileNotices = notices.filter(path);
        if (told.isEmpty()) {
            QVERIFY2(fileNotices.isEmpty(), qPrintable(fileNotices.join(QLatin1Char('\n'))));
            continue;
        }
        QVERIFY2(!fileNotices.isEmpty(), qPrintable(path + QStringLiteral(" is not told in:\n") + notices.join(QLatin1Char('\n'))));
        // A damaged file is told with the copy it was kept as.
        auto expected = told;
        if (told == Kept) {
            const auto copy = std::find_if(kept.cbegin(), kept.cend(), [&](const QString &candidate) {
                return QDir::toNativeSeparators(candidate).startsWith(path + QStringLiteral(".unreadable-"));
            });
            QVERIFY2(copy != kept.cend(), qPrintable(path + QStringLiteral(" was not kept aside")));
            expected = QDir::toNativeSeparators(*copy);
        }
        QVERIFY2(fileNotices.join(QLatin1Char('\n')).contains(expected),
                 qPrintable(expected + QStringLiteral(" not in:\n") + fileNotices.join(QLatin1Char('\n'))));
    }
}

// su and ssh give a start another runtime folder; the home's own lock meets it all the same.
void KeptFilesTest::secondStartWithAnotherRuntimeFolderMeetsTheFirst()
{
    auto environment = childHome(QStringLiteral("twice"));
    environment.insert(QStringLiteral("VALKORN_HOLD"), QStringLiteral("1"));
    QProcess first;
    first.setProcessEnvironment(environment);
    first.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child")});
    QByteArray firstOutput;
    QVERIFY(QTest::qWaitFor([&] {
        firstOutput += first.readAllStandardOutput();
        return firstOutput.contains("instance 0\n") || first.state() == QProcess::NotRunning;
    }, ChildLimitMs));
    QVERIFY2(firstOutput.contains("instance 0\n"), firstOutput.constData());

    const auto otherRuntime = m_homes.filePath(QStringLiteral("twice-other-runtime"));
    QVERIFY(QDir{}.mkpath(otherRuntime));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), otherRuntime);
    // Run as a first start, it ends at once and says so.
    environment.remove(QStringLiteral("VALKORN_HOLD"));
    const auto second = runChildIn(environment, {});
    QVERIFY2(second.output.contains("instance 1\n"), QByteArray{second.output + second.errors.right(2000)}.constData());

    QVERIFY(QTest::qWaitFor([&] { return first.state() == QProcess::NotRunning; }, ChildLimitMs));
    firstOutput += first.readAllStandardOutput();
    QVERIFY2(firstOutput.contains("raised\n"), firstOutput.constData());
}

// The door's registration is where a kept file is named: code that names one elsewhere opens
// it beside the door, unchecked and untold.
void KeptFilesTest::keptFilesAreNamedOnlyWhereTheyAreRegistered()
{
    // The code of each source, read once; comments may name a file, code that does opens it.
    QMap<QString, QByteArray> sources;
    for (const auto folder : {"libraries", "diagnostics", "tools"}) {
        QDirIterator it{QStringLiteral(VALKORN_SOURCE_DIR "/") + QLatin1String{folder}, {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                        QDir::Files, QDirIterator::Subdirectories};
        while (it.hasNext()) {
            const auto path = it.next();
            if (path.contains(QLatin1String{"/tests/"}))
                continue;
            QByteArray code;
            for (const auto &line : readFile(path).split('\n')) {
                if (!line.trimmed().startsWith("//"))
                    code += line + '\n';
            }
            sources.insert(path, code);
        }
    }
    QVERIFY(sources.size() > 100);
    for (const auto file : LocalFile::keptFiles()) {
        if (file->folder == KeptFile::Settings)
            continue;
        const QByteArray literal = QByteArray{"\""} + file->name + '"';
        QStringList naming;
        for (auto it = sources.cbegin(); it != sources.cend(); ++it) {
            if (it.value().contains(literal))
                naming.append(it.key());
        }
        QVERIFY2(naming.size() == 1, qPrintable(QLatin1String{file->name} + QStringLiteral(" is named in: ") + naming.join(QStringLiteral(", "))));
        QVERIFY2(sources.value(naming.first()).contains("LocalFile::keep("), qPrintable(naming.first()));
    }
}

QProcessEnvironment KeptFilesTest::childHome(const QString &name) const
{
    const QDir home{m_homes.filePath(name)};
    auto environment = childHomeEnvironment(home);
    {
        QSettings settings{childSettingsFile(home), QSettings::IniFormat};
        settings.setValue(QStringLiteral("language"), QStringLiteral("de_DE"));
    }
    QFile::setPermissions(childSettingsFile(home), QFile::ReadOwner | QFile::WriteOwner);
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("de_DE.UTF-8"));
    environment.insert(QStringLiteral("LANG"), QStringLiteral("de_DE.UTF-8"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("QVV_BLUETOOTH_DISABLED"), QString{});
    return environment;
}

ChildResult KeptFilesTest::runChildIn(const QProcessEnvironment &environment, const Row &row) const
{
    const QDir home{environment.value(QStringLiteral("HOME"))};
    QString program = QCoreApplication::applicationFilePath();
    QStringList arguments{QStringLiteral("--child")};
    auto childEnvironment = environment;
    for (auto it = row.environment.cbegin(); it != row.environment.cend(); ++it)
        childEnvironment.insert(it.key(), home.filePath(it.value()));
    // An ordinary user is one already; root becomes one in a user namespace of its own.
    if (row.wrapper == QLatin1String{"unshare"} && ::geteuid() == 0) {
        arguments = QStringList{QStringLiteral("--map-user=1000"), QStringLiteral("--map-group=1000"), program} + arguments;
        program = QStringLiteral("unshare");
    } else if (!row.wrapper.isEmpty() && row.wrapper != QLatin1String{"unshare"}) {
        QStringList wrapped{row.wrapperSize};
        for (const auto &folder : row.wrapperFolders)
            wrapped.append(home.filePath(folder));
        arguments = wrapped + QStringList{QStringLiteral("--"), program} + arguments;
        program = row.wrapper;
    }
    QProcess child;
    child.setProcessEnvironment(childEnvironment);
    child.start(program, arguments);
    ChildResult result;
    if (!child.waitForFinished(ChildLimitMs)) {
        child.kill();
        child.waitForFinished();
        result.errors = "the child did not end in time";
        return result;
    }
    result.exitCode = child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1;
    result.output = child.readAllStandardOutput();
    result.errors = child.readAllStandardError();
    return result;
}

int main(int argc, char *argv[])
{
    if (argc >= 2 && qstrcmp(argv[1], "--child") == 0)
        return runChild(argc, argv);
    QCoreApplication application{argc, argv};
    KeptFilesTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_keptfiles.moc"
