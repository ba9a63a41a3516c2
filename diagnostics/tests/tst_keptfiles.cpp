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
#include "developerservice.h"
#include "localfile.h"
#include "localfilenotices.h"
#include "parameterwritejournal.h"
#include "profileservice.h"
#include "sqlsupport.h"
#include "translationsmodel.h"
#include "vehicleconfigurationproviderservice.h"
#include "vehicleparameterservice.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStorageInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QLoggingCategory>
#include <QSettings>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QUuid>
#include <QTest>
#include <QtPlugin>

#include <ctime>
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
// The processor time a start on the largest settings file may take.
constexpr qint64 StartCpuLimitMs = 60000;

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

// A child on a full disk from its start: tests/fullfilesystem.sh has laid empty file systems
// of their own over the folders named in VALKORN_STAGED (relative to the home); what the test
// made there waits in "staged/" and comes in before each is filled to its last byte.
bool stageAndFill()
{
    const auto home = QDir::home();
    for (const auto &folder : qEnvironmentVariable("VALKORN_STAGED").split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        const QDir staged{home.filePath(QStringLiteral("staged/") + folder)};
        QDirIterator files{staged.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories};
        while (files.hasNext()) {
            const auto source = files.next();
            const auto target = home.filePath(folder + QLatin1Char('/') + staged.relativeFilePath(source));
            if (!QDir{}.mkpath(QFileInfo{target}.absolutePath()) || !QFile::copy(source, target))
                return false;
        }
        if (!fillFileSystem(home.filePath(folder)))
            return false;
    }
    return true;
}

// Those file systems go with the child: what they hold at its end is printed, one file a line
// ("file: <path in the home> <Base64>"), for the test to lay back where it was.
void printStaged(QTextStream &out)
{
    const auto home = QDir::home();
    for (const auto &folder : qEnvironmentVariable("VALKORN_STAGED").split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        QDirIterator files{home.filePath(folder), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories};
        while (files.hasNext()) {
            const auto path = files.next();
            if (QFileInfo{path}.fileName() != QLatin1String{"filler"})
                out << "file: " << home.relativeFilePath(path) << ' ' << readFile(path).toBase64() << Qt::endl;
        }
    }
}

// Child: the program's start-up without its window, then each kept file through its owner:
// a request queued, the parameter caches and the record of begun changes opened, the demo
// file read, the profile saved. Prints what the window would show.
int runChild(int argc, char *argv[])
{
    if (!stageAndFill())
        return 3;
    Diagnostics::Application::prepare();
    Desktop application{argc, argv};
    QTextStream out{stdout};
    QCoreApplication::setApplicationName(QLatin1String{Desktop::ApplicationName});
    QCoreApplication::setOrganizationName(QLatin1String{Desktop::OrganizationName});
    SingleInstance instance;
    const auto role = instance.claim(ChildLimitMs / 4);
    out << "instance " << role << Qt::endl;
    if (role == SingleInstance::Unreachable)
        out << "unreachable " << instance.unreachableReason() << Qt::endl;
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
    const auto translations = ValkornMobile::TranslationsModel::get();
    out << "language " << translations->selectedLanguageCode() << " asked "
        << translations->isManualLanguageSelectionAdvised() << Qt::endl;

    const auto parameters = OrvoControl::VehicleParameterService::get();
    parameters->parametersFromCache(QStringLiteral("1234567"), QStringLiteral("1"));
    parameters->parameterHistoryFromCache(QStringLiteral("1234567"));
    parameters->staticParameterModelFromCache(OrvoControl::VehicleParameterService::Production);
    OrvoControl::ParameterWriteJournal::entries();

    if (const auto demo = ValkornDevices::Demo::DemoService::get()) {
        demo->data();
        out << "demo notice: " << demo->notice().replace(QLatin1Char('\n'), QLatin1String(" | ")) << Qt::endl;
    }
    // The record of downloaded documents is read as the provider service starts.
    OrvoControl::VehicleConfigurationProviderService::get();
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
    printStaged(out);
    // The processor time of the whole start, every thread's: what a busy machine does not
    // stretch.
    out << "cpu " << qint64(std::clock()) * 1000 / CLOCKS_PER_SEC << Qt::endl;
    out << "done" << Qt::endl;
    return 0;
}

// The vehicle a request of the grants child names; no request that names it may leave the
// machine before the privacy statement is accepted.
constexpr char NamedVehicle[] = "1234567";

QtMessageHandler s_handlerOfProgram = nullptr;
bool s_resendDecided = false;
bool s_resendHeld = false;

// The resend of the child's request is held for the privacy statement or sent at once, as
// the program decides when it starts it.
void watchResend(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.startsWith(QLatin1String{"Resending postponed diagnostic request"}))
        s_resendDecided = true;
    if (message.contains(QLatin1String{"/diagnostic waits until the privacy statement is accepted"}))
        s_resendHeld = true;
    s_handlerOfProgram(type, context, message);
}

// Child: the program's start-up without its window on a home whose values that grant
// something the test has made unreadable; a request that names a vehicle is queued and a
// pass of the queue asked for. Prints what the start granted, whether the resend was held,
// and what the window would tell.
int runGrantsChild(int argc, char *argv[])
{
    if (!stageAndFill())
        return 3;
    Diagnostics::Application::prepare();
    Desktop application{argc, argv};
    QTextStream out{stdout};
    QQmlApplicationEngine engine;
    if (!application.initialize(&engine, QLatin1String{Desktop::PlatformId}, QLatin1String{Desktop::ApplicationName}))
        return 1;
    using OrvoControl::AbstractWebServiceRequest;
    s_handlerOfProgram = qInstallMessageHandler(watchResend);
    AbstractWebServiceRequest::setBaseUrl(QUrl{qEnvironmentVariable("VALKORN_RECORDER")});
    const QByteArray report = QByteArray{"<?xml version=\"1.0\"?><diagnosticRequest><vehicle><equipmentNumber>"} + NamedVehicle
                      + "</equipmentNumber></vehicle></diagnosticRequest>";
    QString failure;
    out << "queued " << AbstractWebServiceRequest::queueFailedRequest(QStringLiteral("diagnostic"),
                                                                    QDateTime::currentDateTime(), report, &failure)
        << ' ' << failure << Qt::endl;
    AbstractWebServiceRequest::sendPostponedRequestsSoon();
    (void)QTest::qWaitFor([] { return s_resendDecided; }, ChildLimitMs / 4);
    QCoreApplication::processEvents();

    const auto profile = OrvoControl::ProfileService::get();
    out << "privacy accepted " << profile->privacyStatementAccepted() << Qt::endl;
    out << "held " << s_resendHeld << Qt::endl;
    out << "roles " << int(profile->roles()) << Qt::endl;
    out << "authenticated " << profile->isAuthenticated() << Qt::endl;
    out << "developer mode " << ValkornMobile::DeveloperService::get()->developerModeEnabled() << Qt::endl;
    out << "web service " << quint32(profile->webServiceId()) << Qt::endl;
    const auto entries = OrvoControl::ParameterWriteJournal::entries();
    out << "journal entries " << entries.size() << Qt::endl;
    for (const auto &entry : entries)
        out << "approval " << int(entry.approval) << Qt::endl;
    const auto provider = OrvoControl::VehicleConfigurationProviderService::get();
    out << "downloaded provider " << (provider->hasLocalProvider() || provider->isLoadingLocalProvider()) << Qt::endl;
    for (auto text : ValkornMobile::LocalFileNotices::get()->texts())
        out << "file notice: " << text.replace(QLatin1Char('\n'), QLatin1String(" | ")) << Qt::endl;
    printStaged(out);
    out << "done" << Qt::endl;
    qInstallMessageHandler(s_handlerOfProgram);
    return 0;
}

// What a row does to one file before the start, and what the start must then show of it.
struct Fault
{
    // Makes the fault at the path; false when it cannot be made here.
    std::function<bool(const QString &path)> make;
    // The cause that the file's notice names, in German; empty when none is told.
    QString told;
    // What none of its notices may say: a cause that is not the true one, or what did not
    // happen.
    QString untold = {};
};

struct Row
{
    // The files the row faults, by name, and how.
    QMap<QString, Fault> files;
    // A wrapper that runs the child (a mount namespace), and the home's folders it takes.
    QString wrapper;
    QString wrapperSize = QStringLiteral("192k");
    QStringList wrapperFolders;
    // Folders that are full from the start: made by the row, then filled (stageAndFill).
    QStringList staged;
    QMap<QString, QString> environment;
    // Lines the child must print, and texts its notices must hold, and must not.
    QStringList output;
    QStringList told;
    QStringList untold;
    // Files, by name, that must not be there after the start: what a failed creation left.
    QStringList absent;
    QString mode = QStringLiteral("--child");
};

// A row's full folders are made in the home as any other, then moved to "staged/", for the
// child to bring onto the file systems laid over them.
bool stage(const QDir &home, const QStringList &folders)
{
    for (const auto &folder : folders) {
        const auto staged = home.filePath(QStringLiteral("staged/") + folder);
        if (!QDir{}.mkpath(QFileInfo{staged}.absolutePath()) || !QDir{}.rename(home.filePath(folder), staged))
            return false;
    }
    return true;
}

// What the child's own file systems held at its end, laid back where they were.
bool layBack(const QDir &home, const QString &output)
{
    for (const auto &line : output.split(QLatin1Char('\n'))) {
        if (!line.startsWith(QLatin1String{"file: "}))
            continue;
        const auto path = line.mid(6).section(QLatin1Char(' '), 0, -2);
        if (!writeFile(home.filePath(path), QByteArray::fromBase64(line.section(QLatin1Char(' '), -1).toLatin1())))
            return false;
    }
    return true;
}

// Makes the folder of `path` one the user may read but not write.
bool lockFolderOf(const QString &path)
{
    return QFile::setPermissions(QFileInfo{path}.absolutePath(),
                                 QFile::ReadOwner | QFile::ExeOwner | QFile::ReadUser | QFile::ExeUser);
}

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
// What the settings notice says where it started anew what it could not read.
const QString NotSetAnew = QStringLiteral("neu gesetzt");


// The values that a check of the program reads to grant something, each made unreadable in
// the ways such a value is found on a workshop PC, alone and beside a full disk or in folders
// the user may not write. The start must grant nothing it did not read whole, tell the cause
// truly (both causes where two meet) and keep what held the value.

enum class Form { Damaged, Missing, WrongType, Duplicated, NeverWritten };
constexpr Form Forms[] = {Form::Damaged, Form::Missing, Form::WrongType, Form::Duplicated, Form::NeverWritten};
enum class Place { Alone, FullDisk, LockedFolders };

const QString JournalHolder = CacheFolder + QStringLiteral("/parameter-writes.db");
const QString VerdictsHolder = DataFolder + QStringLiteral("/downloadedDocuments.json");
const QString ProviderFile = DataFolder + QStringLiteral("/configurationProvider.qml");
// The folders a full disk or a lock takes: the settings', and the data's with the record of
// downloaded documents. The cache stays, so that the queue can take the child's request.
const QStringList PlaceFolders{QStringLiteral("config/Q.V.Valkorn"), QStringLiteral("data/Q.V.Valkorn")};
const QStringList LockedFolders{QStringLiteral("config/Q.V.Valkorn"), DataFolder};
const QUuid QueueKey{QStringLiteral("{3c1f0e52-8d4b-4a55-9d0b-6a2f7c9e1b11}")};
const QUuid JournalKey{QStringLiteral("{9a7d6c5b-4e3f-4a2b-8c1d-0e9f8a7b6c5d}")};
const QByteArray Provider{"import QtQml 2.15\nQtObject {}\n"};
// The customer the stored profile names; no request may name it or the vehicle before the
// statement is accepted.
const QByteArray Customer{"4711"};

// What a home holds of the values, as the test writes it: whole, unless a row has made one
// unreadable.
struct GrantsHome
{
    // A signed-in user of every role, the statement accepted, valid for ten days.
    QJsonObject profile{
            {QStringLiteral("customerName"), QStringLiteral("Werkstatt Süd")},
            {QStringLiteral("customerId"), QString::fromLatin1(Customer)},
            {QStringLiteral("roles"), QJsonArray{QStringLiteral("DriverRole"), QStringLiteral("ServiceRole"),
                                                 QStringLiteral("ExpertRole"), QStringLiteral("ExpertPlusRole"),
                                                 QStringLiteral("ValkornRole")}},
            {QStringLiteral("expiryTime"), QDateTime::currentDateTime().addDays(10).toString(Qt::ISODateWithMs)},
            {QStringLiteral("authenticated"), true},
            {QStringLiteral("privacyStatementAccepted"), QStringLiteral("2025-03-04T05:06:07.000Z")}};
    // The member inside whose value the stored profile is cut short; none where empty.
    QString cutInside;
    // Members named twice in the stored profile: the first value given here, the last the
    // one above, as a reader that keeps the last would grant it.
    QList<std::pair<QString, QByteArray>> duplicates;
    // A raw NUL byte in the stored name, which no JSON writer puts there.
    bool nulInName = false;
    QVariant webServiceId;
    // Lines after the settings as QSettings wrote them.
    QByteArray settingsTail;
    QVariant developerMode;
    // The change recorded as approved by the web service: misread, its request would not go
    // again.
    QVariant approval{1};
    bool journalDamaged = false;
    // The record refuses the stored provider: misread, the provider would run.
    QByteArray verdicts;
};

struct Unread
{
    Form form;
    std::function<void(GrantsHome &)> make;
    // Lines the child prints where nothing was granted.
    QStringList safe;
    // What the window tells of it, in German; empty where nothing is lost by it.
    QString told;
    // Told only where it could be written beside the value: a full disk or a lock is then
    // told with it.
    bool needsRoom;
};

// How the test makes unreadable a value that the program declares it grants something by
// (LocalFile::grantingValues()), by the program's name of it.
struct TriedValue
{
    const char *name;
    // The line of its file that holds the value (the whole file where empty).
    QByteArray line;
    QList<Unread> unread;
    // Misread, a request that names the user and the vehicle would leave the machine.
    bool namesUser = false;
};

const QString ProfileTold = QStringLiteral("Ihr Profil in der Einstellungsdatei");

// `first`: the value the member holds before its last, the one that grants less.
QList<Unread> profileMember(const QString &member, const QJsonValue &wrongType, const QByteArray &first,
                            const QStringList &safe, bool missingTold)
{
    return {{Form::Damaged, [member](GrantsHome &home) { home.cutInside = member; }, safe, ProfileTold, true},
            {Form::Missing, [member](GrantsHome &home) { home.profile.remove(member); }, safe,
             missingTold ? ProfileTold : QString{}, missingTold},
            {Form::WrongType, [member, wrongType](GrantsHome &home) { home.profile.insert(member, wrongType); }, safe,
             ProfileTold, true},
            {Form::Duplicated, [member, first](GrantsHome &home) { home.duplicates.append({member, first}); }, safe,
             ProfileTold, true}};
}

const QString WebServiceTold = QStringLiteral("gewählte Webdienst konnte nicht gelesen werden");
// What a first start takes where no web service was chosen.
const QString DefaultWebService =
        QStringLiteral("web service %1").arg(quint32(OrvoControl::ProfileService::WebServiceDefault));

const TriedValue TriedValues[] = {
        {"the acceptance of the privacy statement", "temporaryProfile=",
         // An acceptance never given is no damage: nothing is told of it.
         profileMember(QStringLiteral("privacyStatementAccepted"), QJsonValue{20250304}, "null",
                       {QStringLiteral("privacy accepted 0"), QStringLiteral("held 1")}, false)
                 // A name with a raw NUL byte: nothing of the profile is read.
                 + QList<Unread>{{Form::NeverWritten, [](GrantsHome &home) { home.nulInName = true; },
                                  {QStringLiteral("privacy accepted 0"), QStringLiteral("held 1")}, ProfileTold, true}},
         true},
        {"the roles", "temporaryProfile=",
         profileMember(QStringLiteral("roles"), QJsonValue{QStringLiteral("ValkornRole")}, R"(["DriverRole"])",
                       {QStringLiteral("roles 1")}, true)},
        {"the profile's validity", "temporaryProfile=",
         profileMember(QStringLiteral("expiryTime"), QJsonValue{1900000000}, R"("2001-01-01T00:00:00.000")",
                       {QStringLiteral("authenticated 0"), QStringLiteral("roles 1")}, true)},
        // Unread, the choice falls back to the web service a first start takes, and the window
        // says so; nothing of the settings is lost by it.
        {"the choice of web service", "WebServiceId=",
         {{Form::WrongType, [](GrantsHome &home) { home.webServiceId = QStringLiteral("Produktion"); },
           {DefaultWebService}, WebServiceTold, false},
          {Form::NeverWritten, [](GrantsHome &home) { home.webServiceId = 305419896u; }, {DefaultWebService},
           WebServiceTold, false}}},
        // Absent, developer mode is off, as for every user who never switched it on.
        {"developer mode", "Enabled=",
         {{Form::Damaged, [](GrantsHome &home) { home.settingsTail = "[DeveloperMode]\nEnabled=tr\x01ue\n"; },
           {QStringLiteral("developer mode 0")}, QStringLiteral("weitere Einstellungen des Programms"), true},
          // Neither value of a key set twice is taken.
          {Form::Duplicated, [](GrantsHome &home) { home.settingsTail = "[DeveloperMode]\nEnabled=false\nEnabled=true\n"; },
           {QStringLiteral("developer mode 0")}, QStringLiteral("weitere Einstellungen des Programms"), true},
          {Form::WrongType, [](GrantsHome &home) { home.developerMode = QStringLiteral("yes"); },
           {QStringLiteral("developer mode 0")}, QStringLiteral("einen Wert, den das Programm nie schreibt"), false}}},
        // The column is never empty; a value no build writes counts as not known, and its
        // request goes again: nothing is lost.
        {"the approval of a parameter change", {},
         {{Form::Damaged, [](GrantsHome &home) { home.journalDamaged = true; }, {QStringLiteral("journal entries 0")},
           QStringLiteral("begonnenen Parameteränderungen ("), false},
          {Form::WrongType, [](GrantsHome &home) { home.approval = 7; }, {QStringLiteral("approval 0")}, {}, false}}},
        // Without a record nothing was decided, and a document is tried before it runs.
        {"the verdict on a downloaded document", {},
         {{Form::Damaged, [](GrantsHome &home) { home.verdicts = randomBytes(600, 95); },
           {QStringLiteral("downloaded provider 0")}, QStringLiteral("heruntergeladenen Dokumenten"), true},
          {Form::WrongType,
           [](GrantsHome &home) {
               auto record = QJsonDocument::fromJson(home.verdicts).object();
               record.insert(QStringLiteral("refused"), record.value(QStringLiteral("refused")).toArray().first());
               home.verdicts = QJsonDocument{record}.toJson();
           },
           {QStringLiteral("downloaded provider 0")}, QStringLiteral("heruntergeladenen Dokumenten"), true},
          // The refusals first, an empty list of them last.
          {Form::Duplicated, [](GrantsHome &home) { home.verdicts = home.verdicts.chopped(1) + R"(,"refused":[]})"; },
           {QStringLiteral("downloaded provider 0")}, QStringLiteral("heruntergeladenen Dokumenten"), true}}},
};

// The file in a home, relative to it, that holds the value the program declares by that name;
// empty where it declares none.
QString holderOf(const char *name)
{
    const QDir home{QStringLiteral("/home")};
    for (const auto value : LocalFile::grantingValues()) {
        if (qstrcmp(value->name, name) != 0)
            continue;
        const auto file = LocalFile::keptFile(QLatin1String{value->file});
        return file ? home.relativeFilePath(keptPath(home, *file)) : QString{};
    }
    return {};
}

struct GrantsRow
{
    Place place;
    // The values made unreadable, by their index in TriedValues, and how.
    QList<std::pair<int, Unread>> unread;
};

// The stored profile's text as the program scrambles it (a fixed key of three bytes).
QByteArray scrambled(QByteArray bytes)
{
    const char key[3] = {'\x5a', '\xc3', '\x17'};
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char(bytes[i] ^ key[i % 3]);
    return bytes;
}

Q_LOGGING_CATEGORY(lcGrants, "valkorn.test.grants")

bool writeJournal(const QString &path, const QVariant &approval)
{
    const QString connection = QStringLiteral("grants journal ") + path;
    {
        auto database = ValkornMobile::database(lcGrants(), connection, path,
                                                QStringLiteral(":/com.valkorn.orvocontrol/sql/parameterwrites.sql"),
                                                JournalKey, ValkornMobile::DatabaseOpenMode::CreateIfNeeded,
                                                ValkornMobile::DatabaseEncryptionMode::ForceEncryption);
        QSqlQuery change{database};
        change.prepare(QStringLiteral("INSERT INTO UnfinishedWrite(equipmentId, begun, parameters, approval, hold, written) "
                                      "VALUES('1234567', '2025-03-04T05:06:07', x'', :approval, 'parameter-write-test', 0)"));
        change.bindValue(QStringLiteral(":approval"), approval);
        QSqlQuery unit{database};
        const bool made = database.isOpen() && change.exec()
                       && unit.exec(QStringLiteral("INSERT INTO UnfinishedWriteUnit(entry, kind, serial, readBackFailed) "
                                                   "VALUES(1, 0, '', 0)"));
        database.close();
        if (!made)
            return false;
    }
    QSqlDatabase::removeDatabase(connection);
    return true;
}

// Writes the values into a home as `state` holds them.
bool writeGrantsHome(const QDir &home, GrantsHome state)
{
    auto text = QJsonDocument{QJsonObject{{QStringLiteral("profile"), state.profile}}}.toJson(QJsonDocument::Indented);
    for (const auto &[member, first] : state.duplicates) {
        const QByteArray name = QByteArray{"\""} + member.toLatin1() + "\": ";
        text.insert(text.indexOf(name), name + first + ",\n        ");
    }
    if (state.nulInName)
        text.replace("Werkstatt", QByteArray{"Werk\0statt", 10});
    if (!state.cutInside.isEmpty()) {
        const QByteArray member = QByteArray{"\""} + state.cutInside.toLatin1() + "\": ";
        text.truncate(text.indexOf(member) + member.size() + 3);
    }
    {
        QSettings settings{childSettingsFile(home), QSettings::IniFormat};
        settings.setValue(QStringLiteral("temporaryProfile"), scrambled(text));
        settings.setValue(QStringLiteral("WebService/PendingRequestsKey"), QueueKey.toString());
        settings.setValue(QStringLiteral("ParameterCache/WritesKey"), JournalKey.toString());
        if (state.webServiceId.isValid())
            settings.setValue(QStringLiteral("WebServiceId"), state.webServiceId);
        if (state.developerMode.isValid())
            settings.setValue(QStringLiteral("DeveloperMode/Enabled"), state.developerMode);
        settings.sync();
        if (settings.status() != QSettings::NoError)
            return false;
    }
    if (!state.settingsTail.isEmpty() && !writeFile(childSettingsFile(home), readFile(childSettingsFile(home)) + state.settingsTail))
        return false;
    const auto journal = home.filePath(JournalHolder);
    if (!QDir{}.mkpath(QFileInfo{journal}.absolutePath()) || !writeJournal(journal, state.approval))
        return false;
    if (state.journalDamaged && !writeFile(journal, randomBytes(8192, 96)))
        return false;
    return writeFile(home.filePath(ProviderFile), Provider) && writeFile(home.filePath(VerdictsHolder), state.verdicts);
}

// The record as the program writes it, refusing the stored provider.
QByteArray refusingVerdicts()
{
    const QJsonObject refusal{{QStringLiteral("digest"),
                               QString::fromLatin1(QCryptographicHash::hash(Provider, QCryptographicHash::Sha256).toHex())},
                              {QStringLiteral("reason"), QStringLiteral("crashed the program")}};
    return QJsonDocument{QJsonObject{{QStringLiteral("refused"), QJsonArray{refusal}},
                                     {QStringLiteral("tried"), QJsonArray{}},
                                     {QStringLiteral("running"), QJsonArray{}}}}
            .toJson(QJsonDocument::Compact);
}

// What of the value's holder is kept: the line that held it, or the whole file.
QByteArray witness(const QDir &home, const TriedValue &value)
{
    const auto bytes = readFile(home.filePath(holderOf(value.name)));
    if (value.line.isEmpty())
        return bytes;
    for (const auto &line : bytes.split('\n')) {
        if (line.startsWith(value.line))
            return line;
    }
    return {};
}

// Whether the holder, in place or in a copy kept beside it, still holds `kept`.
bool stillHeld(const QDir &home, const TriedValue &value, const QByteArray &kept)
{
    const QFileInfo holder{home.filePath(holderOf(value.name))};
    QStringList files{holder.filePath()};
    for (const auto &copy : holder.dir().entryList({holder.fileName() + QStringLiteral(".unreadable-*")}, QDir::Files))
        files.append(holder.dir().filePath(copy));
    return std::any_of(files.cbegin(), files.cend(), [&](const QString &file) {
        const auto bytes = readFile(file);
        return value.line.isEmpty() ? bytes == kept : bytes.split('\n').contains(kept);
    });
}

const char *formName(Form form)
{
    switch (form) {
    case Form::Damaged:
        return "damaged";
    case Form::Missing:
        return "missing";
    case Form::WrongType:
        return "of the wrong type";
    case Form::Duplicated:
        return "named twice";
    case Form::NeverWritten:
        return "never written";
    }
    return "";
}

} // namespace

Q_DECLARE_METATYPE(Row)
Q_DECLARE_METATYPE(GrantsRow)

class KeptFilesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyFileMeetsEveryFault_data();
    void everyFileMeetsEveryFault();
    void largestSettingsAreReadInTime_data();
    void largestSettingsAreReadInTime();
    void everyGrantingValueIsTried();
    void nothingIsGrantedThatWasNotRead_data();
    void nothingIsGrantedThatWasNotRead();
    void secondStartMeetsTheFirst_data();
    void secondStartMeetsTheFirst();
    void keptFilesAreNamedOnlyWhereTheyAreRegistered();

private:
    QProcessEnvironment childHome(const QString &name) const;
    void startChildIn(QProcess *child, const QProcessEnvironment &environment, const Row &row) const;
    ChildResult runChildIn(const QProcessEnvironment &environment, const Row &row) const;

    QTemporaryDir m_homes;
    QTemporaryDir m_runtime{QStringLiteral("/tmp/valkorn-runtime-XXXXXX")};
};

void KeptFilesTest::initTestCase()
{
    QVERIFY(m_homes.isValid());
    QVERIFY(m_runtime.isValid());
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
    // Nothing to keep aside; the documents stored are not run on its word.
    empty.files.insert(QStringLiteral("downloadedDocuments.json"),
                       {[](const QString &path) { return writeFile(path, {}); }, QStringLiteral("war leer")});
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
    // Refused unread and left whole: nothing cut from it becomes the settings.
    large.files.insert(QStringLiteral("settings"),
                       {[](const QString &path) { return makeSparse(path, 64 * 1024 * 1024); },
                        QStringLiteral("größer als %1 MiB").arg(LocalFile::keptFile(QStringLiteral("settings"))->sizeBound >> 20)});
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

    // Read and used; what cannot be saved is told, not a refusal to read.
    Row readOnlySettings;
    readOnlySettings.files.insert(QStringLiteral("settings"),
                                  {[](const QString &path) {
                                       return QFile::setPermissions(path, QFile::ReadOwner) && lockFolderOf(path);
                                   },
                                   QStringLiteral("Ihre Einstellungen werden daraus gelesen"),
                                   QStringLiteral("konnte nicht gelesen werden")});
    readOnlySettings.wrapper = QStringLiteral("unshare");
    // The language comes from the file alone: the locale names another, which a start that
    // left the file unread would take.
    readOnlySettings.environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("en_US.UTF-8"));
    readOnlySettings.environment.insert(QStringLiteral("LANG"), QStringLiteral("en_US.UTF-8"));
    readOnlySettings.output = QStringList{QStringLiteral("language de_DE asked 0")};
    QTest::newRow("settings readable, not writable, in a folder the user cannot write") << readOnlySettings;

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

    // Two faults at once, each told by its cause; nothing claims what did not happen. The
    // damage cuts the key of the queue short.
    const auto cutKey = [](const QString &path) {
        return writeFile(path, readFile(path) + "[WebService]\nPendingRequestsKey={8da3e8e9");
    };
    const auto fullFileSystem = QStringLiteral(VALKORN_SOURCE_DIR "/tests/fullfilesystem.sh");
    // What could be read is kept for the run: the language is not asked for as at a first start.
    Row damagedOnFullDisk;
    damagedOnFullDisk.files.insert(QStringLiteral("settings"), {cutKey, DiskFull, NotSetAnew});
    damagedOnFullDisk.wrapper = fullFileSystem;
    damagedOnFullDisk.staged = QStringList{QStringLiteral("config/Q.V.Valkorn")};
    damagedOnFullDisk.output = QStringList{QStringLiteral("language de_DE asked 0")};
    QTest::newRow("damaged settings on a full disk") << damagedOnFullDisk;

    // The queue is not blamed for the key it lost with the settings, and stays as it is.
    Row damagedInLockedFolder;
    damagedInLockedFolder.files.insert(QStringLiteral("settings"), {[cutKey](const QString &path) {
                                                                        return cutKey(path) && lockFolderOf(path);
                                                                    },
                                                                    Refused, NotSetAnew});
    damagedInLockedFolder.files.insert(QStringLiteral("pending-requests.db"),
                                       {[](const QString &path) { return writeFile(path, randomBytes(8192, 93)); },
                                        QStringLiteral("Ihr Schlüssel steht nicht in der Einstellungsdatei"),
                                        QStringLiteral("konnte nicht geschrieben werden")});
    damagedInLockedFolder.wrapper = QStringLiteral("unshare");
    damagedInLockedFolder.output = QStringList{QStringLiteral("language de_DE asked 0"), QStringLiteral("unqueued 1")};
    QTest::newRow("damaged settings in a folder the user cannot write") << damagedInLockedFolder;

    // Kept aside, and no new queue claimed where the full disk refused one.
    Row damagedQueueOnFullDisk;
    damagedQueueOnFullDisk.files.insert(QStringLiteral("pending-requests.db"),
                                        {[](const QString &path) { return writeFile(path, randomBytes(8192, 94)); }, Kept});
    damagedQueueOnFullDisk.wrapper = fullFileSystem;
    damagedQueueOnFullDisk.staged = QStringList{CacheFolder};
    damagedQueueOnFullDisk.output = QStringList{QStringLiteral("queued 0"), QStringLiteral("unqueued 1")};
    damagedQueueOnFullDisk.told = QStringList{DiskFull};
    damagedQueueOnFullDisk.untold = QStringList{QStringLiteral("leere Warteschlange"), QStringLiteral("new, empty queue")};
    QTest::newRow("damaged queue on a full disk") << damagedQueueOnFullDisk;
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

    QVERIFY(stage(home, row.staged));

    const auto result = runChildIn(environment, row);
    if (result.exitCode == 77 && !(row.wrapperFolders + row.staged).isEmpty())
        QSKIP("no mount namespace can be made here");
    QVERIFY2(result.exitCode == 0, QByteArray{result.output + result.errors.right(3000)}.constData());
    const auto output = QString::fromUtf8(result.output);
    QVERIFY2(output.contains(QStringLiteral("\ndone\n")), qPrintable(output));
    QVERIFY(layBack(home, output));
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
    for (const auto &text : row.untold)
        QVERIFY2(!notices.join(QLatin1Char('\n')).contains(text), qPrintable(text + QStringLiteral(" told in:\n") + output));
    for (auto it = row.files.cbegin(); it != row.files.cend(); ++it) {
        const auto file = LocalFile::keptFile(it.key());
        const auto path = QDir::toNativeSeparators(keptPath(home, *file));
        const auto told = it.value().told;
        const auto fileNotices = notices.filter(path);
        if (!it.value().untold.isEmpty()) {
            QVERIFY2(!fileNotices.join(QLatin1Char('\n')).contains(it.value().untold),
                     qPrintable(it.value().untold + QStringLiteral(" told of ") + path));
        }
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

// The largest settings file the program reads, of as many keys as fit (a reader that meets
// each key again for every other crawls on it), is read and used; one byte more is refused
// unread.
void KeptFilesTest::largestSettingsAreReadInTime_data()
{
    QTest::addColumn<qint64>("over");
    QTest::newRow("at the bound") << qint64{0};
    QTest::newRow("one byte over the bound") << qint64{1};
}

void KeptFilesTest::largestSettingsAreReadInTime()
{
    QFETCH(qint64, over);
    auto environment = childHome(QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-')));
    const QDir home{environment.value(QStringLiteral("HOME"))};
    const auto settings = LocalFile::keptFile(QStringLiteral("settings"));
    QVERIFY(settings && settings->sizeBound > 0);
    const auto size = settings->sizeBound + over;
    QByteArray bytes = readFile(childSettingsFile(home)) + "[Filler]\n";
    for (int key = 0; bytes.size() + 128 < size; ++key)
        bytes.append("key").append(QByteArray::number(key)).append('=').append(QByteArray(40, 'v')).append('\n');
    bytes += "last=" + QByteArray(int(size - bytes.size() - 6), 'w') + '\n';
    QCOMPARE(bytes.size(), size);
    QVERIFY(writeFile(childSettingsFile(home), bytes));

    const auto result = runChildIn(environment, {});
    QVERIFY2(result.exitCode == 0, QByteArray{result.output + result.errors.right(3000)}.constData());
    const auto output = QString::fromUtf8(result.output);
    QVERIFY2(output.contains(QStringLiteral("\ndone\n")), qPrintable(output));
    const auto told = output.split(QLatin1Char('\n')).filter(QStringLiteral("größer als")).join(QLatin1Char('\n'));
    if (over > 0) {
        QVERIFY2(told.contains(QDir::toNativeSeparators(childSettingsFile(home))), qPrintable(output));
        return;
    }
    QVERIFY2(told.isEmpty(), qPrintable(told));
    QVERIFY2(output.contains(QStringLiteral("language de_DE asked 0")), qPrintable(output));
    // Far more than a start on such a file takes, even with the sanitizers; a reader that
    // compares every key with every other took minutes.
    const auto cpu = QRegularExpression{QStringLiteral("\ncpu (\\d+)\n")}.match(output);
    QVERIFY2(cpu.hasMatch(), qPrintable(output));
    QVERIFY2(cpu.captured(1).toLongLong() < StartCpuLimitMs, qPrintable(cpu.captured(0)));
}

// Every value the program declares it grants something by is made unreadable below, and
// nothing else: a value declared later cannot go untried.
void KeptFilesTest::everyGrantingValueIsTried()
{
    QStringList declared;
    for (const auto value : LocalFile::grantingValues()) {
        declared.append(QLatin1String{value->name});
        QVERIFY2(LocalFile::keptFile(QLatin1String{value->file}),
                 qPrintable(QLatin1String{value->name} + QStringLiteral(" lies in no kept file")));
    }
    QStringList tried;
    for (const auto &value : TriedValues)
        tried.append(QLatin1String{value.name});
    declared.sort();
    tried.sort();
    QCOMPARE(tried, declared);
}

// Each value alone in each form it can be found in; then each form of every value at once
// on a full disk and in folders the user may not write.
void KeptFilesTest::nothingIsGrantedThatWasNotRead_data()
{
    QTest::addColumn<GrantsRow>("row");
    for (int index = 0; index < int(std::size(TriedValues)); ++index) {
        for (const auto &unread : TriedValues[index].unread) {
            QTest::addRow("%s, %s", TriedValues[index].name, formName(unread.form))
                    << GrantsRow{Place::Alone, {{index, unread}}};
        }
    }
    for (const auto form : Forms) {
        for (const auto place : {Place::FullDisk, Place::LockedFolders}) {
            GrantsRow row{place, {}};
            for (int index = 0; index < int(std::size(TriedValues)); ++index) {
                for (const auto &unread : TriedValues[index].unread) {
                    if (unread.form == form)
                        row.unread.append({index, unread});
                }
            }
            QTest::addRow("every value %s, %s", formName(form),
                          place == Place::FullDisk ? "on a full disk" : "in folders the user cannot write")
                    << row;
        }
    }
}

void KeptFilesTest::nothingIsGrantedThatWasNotRead()
{
    QFETCH(GrantsRow, row);
    auto environment = childHome(QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-')));
    const QDir home{environment.value(QStringLiteral("HOME"))};
    if (row.place == Place::LockedFolders && ::geteuid() == 0
        && QProcess::execute(QStringLiteral("unshare"), {QStringLiteral("--map-user=1000"), QStringLiteral("true")}) != 0)
        QSKIP("no user namespace for an ordinary user can be made here");

    GrantsHome state;
    state.verdicts = refusingVerdicts();
    for (const auto &[index, unread] : row.unread)
        unread.make(state);
    QVERIFY(writeGrantsHome(home, state));
    QMap<int, QByteArray> held;
    for (const auto &[index, unread] : row.unread) {
        QVERIFY2(!holderOf(TriedValues[index].name).isEmpty(),
                 qPrintable(QLatin1String{TriedValues[index].name} + QStringLiteral(" is granted by no value of the program")));
        held.insert(index, witness(home, TriedValues[index]));
    }

    // The web service is the one the settings choose, not a stand-in put there for the run.
    environment.remove(QStringLiteral("VALKORN_WEBSERVICE_MOCKUP_CERTIFICATE"));
    // The service the child's requests go to: whatever reaches it is kept until the child ends.
    QTcpServer service;
    QVERIFY(service.listen(QHostAddress::LocalHost));
    environment.insert(QStringLiteral("VALKORN_RECORDER"), QStringLiteral("http://127.0.0.1:%1/").arg(service.serverPort()));

    Row launch;
    launch.mode = QStringLiteral("--grants");
    if (row.place == Place::FullDisk) {
        launch.wrapper = QStringLiteral(VALKORN_SOURCE_DIR "/tests/fullfilesystem.sh");
        launch.wrapperSize = QStringLiteral("256k");
        launch.staged = PlaceFolders;
        QVERIFY(stage(home, launch.staged));
    } else if (row.place == Place::LockedFolders) {
        launch.wrapper = QStringLiteral("unshare");
        for (const auto &folder : LockedFolders)
            QVERIFY(lockFolderOf(home.filePath(folder + QStringLiteral("/file"))));
    }
    const auto result = runChildIn(environment, launch);
    if (result.exitCode == 77 && row.place == Place::FullDisk)
        QSKIP("no mount namespace can be made here");
    QVERIFY2(result.exitCode == 0, QByteArray{result.output + result.errors.right(3000)}.constData());
    const auto output = QString::fromUtf8(result.output);
    QVERIFY2(output.contains(QStringLiteral("\ndone\n")), qPrintable(output));
    QVERIFY(layBack(home, output));
    const auto notices = output.split(QLatin1Char('\n')).filter(QRegularExpression{QStringLiteral("^file notice: ")});
    const auto placeCause = row.place == Place::FullDisk ? DiskFull : Refused;

    for (const auto &[index, unread] : row.unread) {
        const auto &value = TriedValues[index];
        const auto name = QString::fromLatin1(value.name);
        // Nothing granted that was not read.
        for (const auto &line : unread.safe)
            QVERIFY2(output.contains(line + QLatin1Char('\n')), qPrintable(name + QStringLiteral(": ") + line + QStringLiteral(" not in:\n") + output));
        if (value.namesUser) {
            while (service.waitForNewConnection(0)) {
                const auto request = service.nextPendingConnection();
                request->waitForReadyRead(1000);
                const auto bytes = request->readAll();
                QVERIFY2(!bytes.contains(NamedVehicle) && !bytes.contains(Customer), bytes.constData());
            }
        }
        // The cause told truly, both where two meet; what held the value kept.
        if (unread.told.isEmpty())
            continue;
        const auto told = notices.filter(unread.told);
        QVERIFY2(!told.isEmpty(), qPrintable(name + QStringLiteral(": ") + unread.told + QStringLiteral(" not in:\n") + output));
        if (row.place != Place::Alone && unread.needsRoom) {
            QVERIFY2(!told.filter(placeCause).isEmpty(), qPrintable(name + QStringLiteral(": ") + placeCause + QStringLiteral(" not in:\n") + told.join(QLatin1Char('\n'))));
            const QString copy = QDir::toNativeSeparators(home.filePath(holderOf(value.name))) + QStringLiteral(".unreadable-");
            QVERIFY2(told.filter(copy).isEmpty(), qPrintable(name + QStringLiteral(": a copy is claimed in:\n") + told.join(QLatin1Char('\n'))));
        }
        QVERIFY2(stillHeld(home, value, held.value(index)), qPrintable(name + QStringLiteral(" lost what it held")));
    }
}

void KeptFilesTest::secondStartMeetsTheFirst_data()
{
    QTest::addColumn<Row>("first");
    QTest::addColumn<QByteArray>("answer");
    // su and ssh give a start another runtime folder; the home's own lock meets it all the same.
    QTest::newRow("another runtime folder") << Row{} << QByteArray{"instance 1\n"};
    // The first start listens in the temporary folder instead. A runtime folder as short as
    // a real one, for the socket's name to fit.
    Row readOnly;
    readOnly.wrapper = QStringLiteral(VALKORN_SOURCE_DIR "/tests/fullfilesystem.sh");
    readOnly.wrapperSize = QStringLiteral("ro");
    readOnly.wrapperFolders = QStringList{m_runtime.path()};
    readOnly.environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
    QTest::newRow("a read-only runtime folder") << readOnly << QByteArray{"instance 1\n"};
    // Nowhere to listen: the second start says so at once, and why.
    Row nowhere = readOnly;
    // The home stays writable where it lies under /tmp: the lock is there.
    nowhere.wrapperFolders += QStringList{QStringLiteral("tmp"), QStringLiteral("/tmp"), QStringLiteral("+")};
    QTest::newRow("no folder to listen in") << nowhere << QByteArray{"instance 3\nunreachable "};
}

void KeptFilesTest::secondStartMeetsTheFirst()
{
    QFETCH(Row, first);
    QFETCH(QByteArray, answer);
    auto environment = childHome(QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-')));
    const QDir home{environment.value(QStringLiteral("HOME"))};
    QVERIFY(home.mkpath(QStringLiteral("tmp")));
    environment.insert(QStringLiteral("TMPDIR"), home.filePath(QStringLiteral("tmp")));
    auto held = environment;
    held.insert(QStringLiteral("VALKORN_HOLD"), QStringLiteral("1"));
    QProcess running;
    startChildIn(&running, held, first);
    QByteArray firstOutput;
    QVERIFY(QTest::qWaitFor([&] {
        firstOutput += running.readAllStandardOutput();
        return firstOutput.contains("instance 0\n") || running.state() == QProcess::NotRunning;
    }, ChildLimitMs));
    if (running.exitCode() == 77 && !first.wrapperFolders.isEmpty())
        QSKIP("no mount namespace can be made here");
    QVERIFY2(firstOutput.contains("instance 0\n"), QByteArray{firstOutput + running.readAllStandardError().right(2000)}.constData());

    const auto otherRuntime = m_homes.filePath(QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-')) + QStringLiteral("-other-runtime"));
    QVERIFY(QDir{}.mkpath(otherRuntime));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), otherRuntime);
    // Run as a first start, it ends at once and says so.
    const auto second = runChildIn(environment, {});
    QVERIFY2(second.output.contains(answer), QByteArray{second.output + second.errors.right(2000)}.constData());

    if (!answer.startsWith("instance 1")) {
        running.kill();
        QVERIFY(running.waitForFinished(ChildLimitMs));
        return;
    }
    QVERIFY(QTest::qWaitFor([&] { return running.state() == QProcess::NotRunning; }, ChildLimitMs));
    firstOutput += running.readAllStandardOutput();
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

void KeptFilesTest::startChildIn(QProcess *child, const QProcessEnvironment &environment, const Row &row) const
{
    const QDir home{environment.value(QStringLiteral("HOME"))};
    QString program = QCoreApplication::applicationFilePath();
    QStringList arguments{row.mode};
    auto childEnvironment = environment;
    for (auto it = row.environment.cbegin(); it != row.environment.cend(); ++it)
        childEnvironment.insert(it.key(), home.filePath(it.value()));
    if (!row.staged.isEmpty())
        childEnvironment.insert(QStringLiteral("VALKORN_STAGED"), row.staged.join(QLatin1Char(':')));
    // An ordinary user is one already; root becomes one in a user namespace of its own.
    if (row.wrapper == QLatin1String{"unshare"} && ::geteuid() == 0) {
        arguments = QStringList{QStringLiteral("--map-user=1000"), QStringLiteral("--map-group=1000"), program} + arguments;
        program = QStringLiteral("unshare");
    } else if (!row.wrapper.isEmpty() && row.wrapper != QLatin1String{"unshare"}) {
        QStringList wrapped{row.wrapperSize};
        for (const auto &folder : row.wrapperFolders + row.staged) {
            if (folder.startsWith(QLatin1Char('+')))
                wrapped.append(QLatin1Char('+') + home.filePath(folder.mid(1)));
            else
                wrapped.append(home.filePath(folder));
        }
        arguments = wrapped + QStringList{QStringLiteral("--"), program} + arguments;
        program = row.wrapper;
    }
    child->setProcessEnvironment(childEnvironment);
    child->start(program, arguments);
}

ChildResult KeptFilesTest::runChildIn(const QProcessEnvironment &environment, const Row &row) const
{
    QProcess child;
    startChildIn(&child, environment, row);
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
    if (argc >= 2 && qstrcmp(argv[1], "--grants") == 0)
        return runGrantsChild(argc, argv);
    QCoreApplication application{argc, argv};
    KeptFilesTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_keptfiles.moc"
