/*
 * Lists the firmware files of a device target, from an encrypted SQL archive and, for staff, also
 * from local folders, and hands out their bytes. A change of target, language or roles goes
 * through reloadWhenLoaded() to reload(), which empties the list, enters UpdatingState and asks
 * for the archive. readArchive() opens an archive file, lets readRows() fill m_rows and returns
 * the state to IdleState. The connection stays open afterwards, because firmwareData() fetches an
 * image only on request. A change that arrives during a load waits in m_pendingReload.
 */
#include "firmwarelistmodel.h"
#include "firmwarelistmodel_p.h"

#include "fileutils.h"
#include "localfile.h"
#include "modelhelper.h"
#include "platformservice.h"
#include "profileservice.h"
#include "softassert.h"
#include "sqlsupport.h"
#include "translationsmodel.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimer>

#include <algorithm>

namespace OrvoControl {

Q_LOGGING_CATEGORY(lcFirmwareModel, "valkorn.firmware.model", QtInfoMsg)

namespace {

using Target = FirmwareListModel::FirmwareTarget;
using ValkornDevices::DeviceInfo;

// The archives before this feature level and schema lack columns that are read; they are
// still read, with a warning, so that old build tools do not stop the list.
constexpr int CurrentFeatureLevel = 2019050801;
// From this schema on readRows() joins the Notes table. Between FlagsSchemaVersion and this one it
// reads flags only, and below that it puts constants in place of both.
constexpr int NotesSchemaVersion = 2025051301;
constexpr int FlagsSchemaVersion = 2019050801;

// The value the maker's build service encrypts every archive with.
constexpr auto DefaultArchiveKey = "{5b0e2c71-9d3a-4f6e-8a1b-c47d2e9f0a36}";

// The table of targets is static, so it names folders by kind; readRows() turns the kind into a
// directory on each load.
enum class LocalFolder { Firmware, Development, Downloads };

struct LocalSource
{
    LocalFolder folder;
    // Untranslated source text. readRows() passes it to tr() while loading, so the shown name
    // follows the current language.
    const char *productName;
};

// One row per target, in the order in which a file name is matched against the patterns.
struct TargetDescription
{
    Target target;
    // Stem of the archive's file name. Both ORVO3 devices share one stem and so do both safety
    // monitors, so an archive can hold files of two targets and readRows() has to filter them.
    const char *basename;
    QVector<const char *> patterns;
    QVector<LocalSource> localSources;
};

const QVector<TargetDescription> &targetDescriptions()
{
    // Built on first use and kept until the program ends, so the pointers that describe() returns
    // into it stay valid.
    static const QVector<TargetDescription> descriptions{
        {DeviceInfo::Orvo2ControlUnit, "orvo2", {"*.hex"},
         {{LocalFolder::Firmware, QT_TRANSLATE_NOOP("OrvoControl::FirmwareListModel", "ORVO2 Control Unit (from local folder)")}}},
        {DeviceInfo::Orvo2p5ControlUnit, "orvo2p5", {"*_Rev[0-9]*.encrypted"},
         {{LocalFolder::Firmware, QT_TRANSLATE_NOOP("OrvoControl::FirmwareListModel", "ORVO2.5 Control Unit (from local folder)")}}},
        {DeviceInfo::Orvo2p5MunicipalControlUnit, "orvo2p5ms", {"*.o2Rev[0-9]*.encrypted"},
         {{LocalFolder::Firmware,
           QT_TRANSLATE_NOOP("OrvoControl::FirmwareListModel", "ORVO2.5 Municipal Control Unit (from local folder)")}}},
        {DeviceInfo::Orvo3ControlUnit, "orvo3", {"ECU_*.encrypted", "*_ECU.bin.encrypted"},
         {{LocalFolder::Firmware, QT_TRANSLATE_NOOP("OrvoControl::FirmwareListModel", "ORVO3 Control Unit (from local folder)")},
          {LocalFolder::Development,
           QT_TRANSLATE_NOOP("OrvoControl::FirmwareListModel", "ORVO3 Control Unit (from development folder)")},
          {LocalFolder::Downloads,
           QT_TRANSLATE_NOOP("OrvoControl::FirmwareListModel", "ORVO3 Control Unit (from download folder)")}}},
        {DeviceInfo::Orvo3RemoteControl, "orvo3", {"FFS_*.encrypted", "*_RemoteControl.bin.encrypted"},
         {{LocalFolder::Firmware, QT_TRANSLATE_NOOP("OrvoControl::FirmwareListModel", "ORVO3 Remote Control (from local folder)")},
          {LocalFolder::Development,
           QT_TRANSLATE_NOOP("OrvoControl::FirmwareListModel", "ORVO3 Remote Control (from development folder)")},
          {LocalFolder::Downloads,
           QT_TRANSLATE_NOOP("OrvoControl::FirmwareListModel", "ORVO3 Remote Control (from download folder)")}}},
        {DeviceInfo::Orvo3SafetyMonitorA, "orvo3scu", {"orvo*_ECU_Safety_A_*.bin"},
         {{LocalFolder::Firmware, QT_TRANSLATE_NOOP("OrvoControl::FirmwareListModel", "ORVO3 safety monitor A (from local folder)")}}},
        {DeviceInfo::Orvo3SafetyMonitorB, "orvo3scu", {"orvo*_ECU_Safety_B_*.bin"},
         {{LocalFolder::Firmware, QT_TRANSLATE_NOOP("OrvoControl::FirmwareListModel", "ORVO3 safety monitor B (from local folder)")}}},
    };
    return descriptions;
}

// Null for a target without a row in the table, such as UnknownController or AnyController. Such a
// target has neither an archive name nor local folders.
const TargetDescription *describe(Target target)
{
    const auto &descriptions = targetDescriptions();
    const auto it = std::find_if(descriptions.cbegin(), descriptions.cend(),
                                 [target](const TargetDescription &description) { return description.target == target; });
    return it == descriptions.cend() ? nullptr : &*it;
}

QStringList patternsOf(const TargetDescription &description)
{
    QStringList patterns;
    for (const auto pattern : description.patterns)
        patterns.append(QLatin1String{pattern});
    return patterns;
}

bool patternMatches(const QString &fileName, const QStringList &patterns)
{
    return std::any_of(patterns.cbegin(), patterns.cend(), [&fileName](const QString &pattern) {
        // The converted wildcard is anchored and case-sensitive: "*.hex" matches "a.hex" but
        // neither "a.hex.bak" nor "a.HEX".
        const QRegularExpression expression{QRegularExpression::wildcardToRegularExpression(pattern)};
        return expression.match(fileName).hasMatch();
    });
}

// Archive product names shown under the names of the list.
struct ProductName
{
    const char *archiveName;
    const char *shownName;
};

constexpr ProductName ProductNames[] = {
    {"ECU_orvo3", QT_TRANSLATE_NOOP("OrvoControl::FirmwareListModel", "ORVO3 Control Unit")},
    {"FSS_orvo3", QT_TRANSLATE_NOOP("OrvoControl::FirmwareListModel", "ORVO3 Remote Control")},
    {"SCUA_orvo3", QT_TRANSLATE_NOOP("OrvoControl::FirmwareListModel", "ORVO3 safety monitor A")},
    {"SCUB_orvo3", QT_TRANSLATE_NOOP("OrvoControl::FirmwareListModel", "ORVO3 safety monitor B")},
};

// Exact names go first, then the municipal prefix. A product known to neither keeps its archive
// name, so it still appears in the list.
QString shownProductName(const QString &archiveName)
{
    for (const auto &name : ProductNames) {
        if (archiveName == QLatin1String{name.archiveName})
            return FirmwareListModel::tr(name.shownName);
    }
    if (archiveName.startsWith(QLatin1String("0040_0913_027")))
        return FirmwareListModel::tr("Municipal Equipment");
    return archiveName;
}

QList<QLocale::Language> languageCandidates()
{
    // Order of preference for release notes. When English is also the current language it occurs
    // twice, which only repeats a failed look-up. QLocale::C stands for notes without a language.
    return {QLocale{}.language(), QLocale::English, QLocale::C};
}

bool isStaff()
{
    const auto profile = ProfileService::get(ValkornMobile::ServiceBase::CheckForDestruction);
    // Without a profile service the user counts as non-staff: no local rows, and the plain archive
    // name.
    return profile && profile->hasRoles(ProfileService::ValkornRole);
}

} // namespace

QString FirmwareListModel::RowData::translatedNotes() const
{
    // The first language that has notes wins. With notes in German and English, a French user gets
    // the English ones; with German alone, an empty string.
    for (const auto language : languageCandidates()) {
        const auto it = notes.constFind(language);
        if (it != notes.cend())
            return *it;
    }
    return {};
}

FirmwareListModel::FirmwareListModel(QObject *parent)
    : QAbstractListModel{parent}
{
    // Queued and spied-on signals carry these.
    qRegisterMetaType<State>();
    qRegisterMetaType<FirmwareTarget>();
    if (const auto translations = ValkornMobile::TranslationsModel::get(ValkornMobile::ServiceBase::CheckForDestruction)) {
        // Product names are translated while the rows are read, so a new language needs a new
        // load.
        connect(translations, &ValkornMobile::TranslationsModel::selectedLanguageCodeChanged, this,
                [this] { reloadWhenLoaded(ImplicitReloadMode); });
    }
    // A target set right after construction is in place when the model starts.
    QTimer::singleShot(0, this, &FirmwareListModel::initializeModel);
}

FirmwareListModel::~FirmwareListModel()
{
    // Qt keeps named connections in a global registry, where this one would outlive the model if
    // it were not removed.
    closeDatabase();
}

void FirmwareListModel::initializeModel()
{
    if (const auto profile = ProfileService::get(ValkornMobile::ServiceBase::CheckForDestruction)) {
        // The roles decide the archive's name and whether local rows are shown.
        connect(profile, &ProfileService::rolesChanged, this, [this] { reloadWhenLoaded(ExplicitReloadMode); });
    }

    // Must be set before the first load, as readRows() lists this folder and localFirmwareData()
    // resolves relative names against it.
    m_firmwareFolder = QDir{ValkornMobile::PlatformService::documentsLocation().filePath(QStringLiteral("Valkorn/Firmware"))};
    if (!m_firmwareFolder.exists() && !m_firmwareFolder.mkpath(QStringLiteral(".")))
        qCWarning(lcFirmwareModel, "Could not create %ls", qUtf16Printable(m_firmwareFolder.path()));
    // Until now setTarget() has only stored the target, which the code below picks up; from here
    // on it starts the load itself.
    m_initialized = true;

    if (m_target == DeviceInfo::UnknownController)
        prefetchDatabaseUpdates();
    else
        reload(ImplicitReloadMode);
}

void FirmwareListModel::setTarget(FirmwareTarget target)
{
    if (target == m_target)
        return;
    m_target = target;
    // m_target has to hold the new value by now, because reload() reads it.
    if (m_initialized)
        reloadWhenLoaded(ExplicitReloadMode);
    emit targetChanged(m_target);
}

void FirmwareListModel::reload(ReloadMode mode)
{
    // The soft-assert macros yield true when their check fails, hence the return. A second load on
    // top of a running one is refused; code that may be called during a load goes through
    // reloadWhenLoaded().
    if (SOFT_ASSERT_COMPARE_TEXT(lcFirmwareModel, m_state, !=, UpdatingState, "state() != UpdatingState"))
        return;

    qCInfo(lcFirmwareModel, "Reloading firmware list model (%s, %s)", firmwareTargetKey(m_target),
           QMetaEnum::fromType<ReloadMode>().valueToKey(mode));
    // The rows go before the archive is asked for, so files of the previous target are not offered
    // while the new list loads.
    beginResetModel();
    m_rows.clear();
    endResetModel();

    if (m_target == DeviceInfo::UnknownController)
        return;

    setState(UpdatingState);
    verifyLatestFirmwareArchive(m_target, mode);
}

// A language, target or roles that change while the list loads are read once the list is in,
// by one more load; a load the user asked for reports its failures.
void FirmwareListModel::reloadWhenLoaded(ReloadMode mode)
{
    if (m_state != UpdatingState) {
        reload(mode);
        return;
    }
    // One slot is enough, since the later load reads target, language and roles as they are then:
    // three changes during a load cost one more load. An implicit request does not replace an
    // explicit one that is already waiting.
    if (!m_pendingReload || mode == ExplicitReloadMode)
        m_pendingReload = mode;
}

void FirmwareListModel::setState(State state)
{
    if (state == m_state)
        return;
    m_state = state;
    // Reset before stateChanged, so that listeners to the new state do not read the progress of
    // the old one.
    setProgress(0);
    emit stateChanged(m_state);
    if (m_state != UpdatingState && m_pendingReload) {
        // Deferred to the event loop because the caller may not be done: reportError() still has
        // errorStringChanged to emit, and a reload started right here would change the state under
        // it.
        QTimer::singleShot(0, this, [this] {
            // Things may have moved on before the timer fires. If a load is running again, its end
            // schedules another timer; if an earlier timer has taken the request, nothing is left
            // to do.
            if (m_state == UpdatingState || !m_pendingReload)
                return;
            const auto mode = *m_pendingReload;
            m_pendingReload.reset();
            reload(mode);
        });
    }
}

void FirmwareListModel::setProgress(double progress)
{
    // With 0 on one side this holds only if both are exactly 0, so a reset to 0 always gets
    // through.
    if (qFuzzyCompare(progress, m_progress))
        return;
    m_progress = progress;
    emit progressChanged(m_progress);
}

void FirmwareListModel::reportError(const QString &errorString)
{
    // Stored before the state changes, so a slot on stateChanged already reads the new text. A
    // second error in a row changes no state but still emits errorStringChanged.
    m_errorString = errorString;
    setState(ErrorState);
    emit errorStringChanged(m_errorString);
}

void FirmwareListModel::resetError()
{
    // Only ErrorState can be left this way; a running load is not cut short.
    if (m_state != ErrorState)
        return;
    m_errorString.clear();
    setState(IdleState);
    emit errorStringChanged(m_errorString);
}

int FirmwareListModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: rows have no children.
    return parent.isValid() ? 0 : m_rows.size();
}

QVariant FirmwareListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};

    const auto &row = m_rows.at(index.row());
    switch (role) {
    case DisplayNameRole:
    case FileNameRole:
        return row.fileName;
    case ProductNameRole:
        return row.productName;
    case FilePathRole:
        return row.filePath;
    case LastModifiedRole:
        return row.lastModified;
    case FlagsRole:
        return static_cast<int>(row.flags);
    case IsArchivedRole:
        return row.flags.testFlag(IsArchived);
    case IsPreviewRole:
        return row.flags.testFlag(IsPreview);
    case IsLocalRole:
        return row.flags.testFlag(IsLocal);
    case HasNotesRole:
        return row.flags.testFlag(HasNotes);
    case NotesRole:
        return row.translatedNotes();
    case LanguagesRole: {
        // The languages go to QML as their QLocale::Language numbers.
        QVariantList languages;
        for (const auto language : row.notes.keys())
            languages.append(static_cast<int>(language));
        return languages;
    }
    default:
        return {};
    }
}

QHash<int, QByteArray> FirmwareListModel::roleNames() const
{
    return ValkornMobile::ModelHelper::roleNamesFromEnum<Roles>({});
}

QByteArray FirmwareListModel::firmwareData(int row) const
{
    // Both bounds are checked before at(), which requires a valid index. An empty list fails the
    // second check for every row, as the limit is then -1.
    if (SOFT_ASSERT_COMPARE_TEXT(lcFirmwareModel, row, >=, 0, "index >= 0"))
        return {};
    if (SOFT_ASSERT_COMPARE_TEXT(lcFirmwareModel, row, <=, m_rows.size() - 1, "index <= sizeOf(m_rows) - 1"))
        return {};

    const auto &data = m_rows.at(row);
    // A local row carries an absolute path to a file on disk, while an archive row is looked up by
    // name in the open archive.
    if (data.flags.testFlag(IsLocal))
        return localFirmwareData(data.filePath);
    return firmwareData(data.fileName);
}

FirmwareListModel::FirmwareTarget FirmwareListModel::firmwareTarget(int row) const
{
    // A row out of range is an ordinary case here and raises no assertion, unlike in
    // firmwareData().
    return row >= 0 && row < m_rows.size() ? m_rows.at(row).target : FirmwareTarget::UnknownController;
}

QByteArray FirmwareListModel::firmwareData(const QString &fileName) const
{
    if (SOFT_ASSERT(lcFirmwareModel, !fileName.isEmpty()))
        return {};
    // Relies on the connection that readArchive() has left open; before the first archive is read
    // there is none.
    if (SOFT_ASSERT(lcFirmwareModel, m_database.isOpen()))
        return {};

    QSqlQuery query{m_database};
    if (!query.prepare(QStringLiteral("SELECT data FROM Firmware WHERE fileName = :fileName"))) {
        qCWarning(lcFirmwareModel, "Could not retrieve firmware data: %ls", qUtf16Printable(query.lastError().text()));
        return {};
    }
    query.bindValue(QStringLiteral(":fileName"), fileName);
    if (!query.exec() || !query.next()) {
        qCWarning(lcFirmwareModel, "Could not retrieve firmware data: %ls", qUtf16Printable(query.lastError().text()));
        return {};
    }
    // Images are stored in the format of qCompress(). Data that cannot be unpacked gives an empty
    // array, the same result as for an unknown name or a failed query.
    return qUncompress(query.value(0).toByteArray());
}

QByteArray FirmwareListModel::localFirmwareData(const QString &fileName) const
{
    // Asked again at reading time, because the roles can have changed since the local rows were
    // added.
    if (SOFT_ASSERT_TEXT(lcFirmwareModel, isStaff(), "ProfileService::get()->hasRoles(ProfileService::ValkornRole)"))
        return {};

    // An absolute path passes through unchanged, which lets rows from the development and download
    // folders work too. A relative one is taken from the firmware folder.
    const QString filePath = m_firmwareFolder.absoluteFilePath(fileName);
    // Callable from QML with any text: only the files the list shows may be read.
    if (!isListedLocalFile(filePath)) {
        qCWarning(lcFirmwareModel, "Refusing to read %ls: not a local firmware file of the list", qUtf16Printable(fileName));
        return {};
    }

    QFile file{filePath};
    if (!file.open(QFile::ReadOnly)) {
        qCWarning(lcFirmwareModel, "Could not read %ls: %ls", qUtf16Printable(fileName), qUtf16Printable(file.errorString()));
        return {};
    }
    return file.readAll();
}

bool FirmwareListModel::isListedLocalFile(const QString &filePath) const
{
    // Canonical paths resolve links and ".." parts, so different spellings of one file compare
    // equal. A file that does not exist gives an empty path and has to be turned away before the
    // comparison, where it would equal a listed file that has since been deleted.
    const QString canonical = QFileInfo{filePath}.canonicalFilePath();
    if (canonical.isEmpty())
        return false;
    return std::any_of(m_rows.cbegin(), m_rows.cend(), [&canonical](const RowData &row) {
        return row.flags.testFlag(IsLocal) && QFileInfo{row.filePath}.canonicalFilePath() == canonical;
    });
}

QString FirmwareListModel::firmwareBasename(FirmwareTarget target)
{
    const auto description = describe(target);
    if (!description)
        return {};
    // Staff read an archive of their own: "orvo3" becomes "orvo3-valkorn", which archivePath()
    // turns into "firmware-orvo3-valkorn.db".
    QString basename = QLatin1String{description->basename};
    if (isStaff())
        basename += QLatin1String("-valkorn");
    return basename;
}

std::optional<QString> FirmwareListModel::archivePath(const QDir &folder, FirmwareTarget target)
{
    const QString basename = firmwareBasename(target);
    // A target without a table row has no archive, which the caller sees as an empty optional and
    // not as a path with a gap in it.
    if (basename.isEmpty())
        return {};
    return folder.filePath(QStringLiteral("firmware-%1.db").arg(basename));
}

QUuid FirmwareListModel::archiveKey()
{
    const QSettings settings;
    // A setting whose text is not a UUID parses to a null one, and the default then takes its
    // place.
    const QUuid key{settings.value(QStringLiteral("Firmware/ArchiveKey"), QLatin1String{DefaultArchiveKey}).toString()};
    return key.isNull() ? QUuid{QLatin1String{DefaultArchiveKey}} : key;
}

QSqlDatabase FirmwareListModel::openDatabase(const QString &fileName, const QString &connectionName,
                                             ValkornMobile::FileFault *fault)
{
    return ValkornMobile::database(lcFirmwareModel(), connectionName, fileName, {}, archiveKey(),
                                   ValkornMobile::DatabaseOpenMode::DoNotCreate,
                                   ValkornMobile::DatabaseEncryptionMode::PreserveEncryption, fault);
}

void FirmwareListModel::closeDatabase()
{
    // The order counts. The name is read while m_database still refers to the connection, and that
    // reference is dropped before removeDatabase(), since Qt warns about a connection that is
    // still in use when it is removed.
    const QString connectionName = m_database.connectionName();
    if (m_database.isOpen())
        m_database.close();
    m_database = QSqlDatabase{};
    if (!connectionName.isEmpty())
        QSqlDatabase::removeDatabase(connectionName);
}

QVariant FirmwareListModel::selectValue(const QString &statement) const
{
    // An error and an empty result both give an invalid variant, which toInt() turns into 0.
    QSqlQuery query{m_database};
    if (!query.exec(statement) || !query.next())
        return {};
    return query.value(0);
}

bool FirmwareListModel::readDatabase(const QString &fileName)
{
    return readArchive(fileName, nullptr);
}

bool FirmwareListModel::readArchive(const QString &fileName, ValkornMobile::FileFault *fault)
{
    using ValkornMobile::FileFault;
    if (SOFT_ASSERT(lcFirmwareModel, !fileName.isEmpty()))
        return false;

    closeDatabase();
    // Used once each: a connection name of a closed archive may still be referenced by a
    // query that has not gone yet.
    static int connectionCounter = 0;
    // For example "OrvoControl::FirmwareListModel3" for the third archive opened. All models share
    // the counter, so two of them do not take over each other's connection.
    const QString connectionName = QString::fromLatin1(metaObject()->className()) + QString::number(++connectionCounter);
    auto cause = FileFault::None;
    m_database = openDatabase(fileName, connectionName, &cause);

    // Short-circuits: the rows are read only through an open connection, and a failure of either
    // step counts as an unreadable archive.
    const bool result = m_database.isOpen() && readRows();
    // A file that is there and is read as nothing the archive's key opens is not an archive.
    if (!result && (cause == FileFault::None || cause == FileFault::Other)
        && ValkornMobile::LocalFile::check(fileName) == FileFault::None)
        cause = FileFault::Damaged;
    if (fault)
        *fault = result ? FileFault::None : cause;
    // Comes last and also after a failure, because leaving UpdatingState is what lets a waiting
    // reload start. What went wrong reaches the caller through the result and fault, not through
    // the state.
    setState(IdleState);
    return result;
}

QString FirmwareListModel::tellUnreadableCopy(const QString &fileName, ValkornMobile::FileFault fault)
{
    // Not among the files the program keeps for good: a copy of the cloud's, which the next
    // download replaces.
    static const ValkornMobile::KeptFile archive{
            "firmware archive", ValkornMobile::KeptFile::Documents, "OrvoControl::FirmwareListModel",
            QT_TRANSLATE_NOOP("OrvoControl::FirmwareListModel", "the local copy of a firmware archive"), nullptr};
    // The same fault is told here and worded into the returned sentence, so both name the same
    // cause.
    ValkornMobile::LocalFile::tell(lcFirmwareModel(), archive, fileName, ValkornMobile::LocalFile::Reading, fault,
                                   QT_TRANSLATE_NOOP("OrvoControl::FirmwareListModel",
                                                     "It is left as it is; the next download of the archive replaces it."));
    return tr("The local copy %1 of the firmware archive could not be read: %2.")
            .arg(QDir::toNativeSeparators(fileName), ValkornMobile::LocalFile::reason(fault));
}

bool FirmwareListModel::readRows()
{
    using ValkornMobile::Database::Field;

    // A version that cannot be read counts as 0, which brings both warnings and the oldest set of
    // columns below.
    const int featureLevel = selectValue(QStringLiteral("PRAGMA user_version")).toInt();
    const int schemaVersion = selectValue(QStringLiteral("PRAGMA schema_version")).toInt();
    if (featureLevel < CurrentFeatureLevel) {
        qCWarning(lcFirmwareModel, "Reading firmware archive with obsolete feature level %d. Does the CI have recent firmware tools?",
                  featureLevel);
    }
    if (schemaVersion < NotesSchemaVersion) {
        qCWarning(lcFirmwareModel, "Reading firmware archive with obsolete database schema %d. Does the CI have recent firmware tools?",
                  schemaVersion);
    }

    QString columns;
    QString join;
    // Each branch gives the same column names, so the loop below need not know the schema. The
    // LEFT JOIN returns a file once per language of its notes, and once with NULLs if it has none.
    if (schemaVersion >= NotesSchemaVersion) {
        columns = QStringLiteral("f.flags AS flags, n.text AS notes, n.language AS language");
        join = QStringLiteral(" LEFT JOIN Notes n ON n.productName = f.productName AND n.fileName = f.fileName");
    } else if (schemaVersion >= FlagsSchemaVersion) {
        columns = QStringLiteral("f.flags AS flags, NULL AS notes, NULL AS language");
    } else {
        columns = QStringLiteral("0 AS flags, NULL AS notes, NULL AS language");
    }
    // Within a product: rows without flags first (the logical AND sorts any flag last),
    // then the newest.
    const QString statement = QStringLiteral("SELECT f.productName, f.fileName, f.lastModified, ") + columns
                              + QStringLiteral(" FROM Firmware f") + join
                              + QStringLiteral(" ORDER BY f.productName ASC, (flags AND 1) ASC, f.lastModified DESC,"
                                               " f.fileName DESC");
    qCDebug(lcFirmwareModel, "%ls", qUtf16Printable(statement));

    QSqlQuery query{m_database};
    if (!query.exec(statement)) {
        qCWarning(lcFirmwareModel, "Could not query firmware files: %ls", qUtf16Printable(m_database.lastError().text()));
        return false;
    }

    // Reached only after the query has succeeded; a failed one returns above without touching the
    // rows.
    setState(UpdatingState);
    beginResetModel();
    m_rows.clear();

    if (isStaff()) {
        // Local files go in ahead of the archive's rows. AnyController has no description and
        // therefore gets archive rows only.
        if (const auto description = describe(m_target)) {
            for (const auto &source : description->localSources) {
                QDir folder;
                switch (source.folder) {
                case LocalFolder::Firmware:
                    folder = m_firmwareFolder;
                    break;
                case LocalFolder::Development:
                    folder = developmentFirmwareFolder();
                    break;
                case LocalFolder::Downloads:
                    folder = ValkornMobile::PlatformService::downloadsLocation();
                    break;
                }
                collectLocalFiles(folder, patternsOf(*description), tr(source.productName), description->target);
            }
        }
    }

    const Field<QString> productNameField{query, QStringLiteral("productName")};
    const Field<QString> fileNameField{query, QStringLiteral("fileName")};
    const Field<QDateTime> lastModifiedField{query, QStringLiteral("lastModified")};
    const Field<int> flagsField{query, QStringLiteral("flags")};
    const Field<QString> notesField{query, QStringLiteral("notes")};
    const Field<QLocale::Language> languageField{query, QStringLiteral("language")};

    // Highest released revision per target. The target's number serves as key in text form, since
    // a QVariantMap is keyed by strings.
    QVariantMap latestRevisions;
    while (query.next()) {
        const auto productName = productNameField.value(query);
        const auto fileName = fileNameField.value(query);
        const auto lastModified = lastModifiedField.value(query);
        // A record without product, name or date is left out, because the row built below needs
        // all three.
        if (!productName || !fileName || !lastModified)
            continue;

        const auto rowTarget = firmwareTargetFromFileName(*fileName);
        if (rowTarget == DeviceInfo::UnknownController) {
            qCWarning(lcFirmwareModel, "%s: Unexpected file in firmware database: %ls", firmwareTargetKey(m_target),
                      qUtf16Printable(*fileName));
            continue;
        }

        const auto flags = flagsField.value(query);
        // Done before the filter on m_target, so loading the ORVO3 control unit also finds the
        // newest remote control revision in their common archive. Files flagged as archived,
        // preview or local do not count.
        if (flags && (*flags & (IsArchived | IsPreview | IsLocal)) == 0) {
            const auto revision = firmwareRevisionFromFileName(*fileName);
            const QString key = QString::number(static_cast<int>(rowTarget));
            // Revisions 7, 12 and 9 leave 12. A target without an entry compares as 0, so a
            // revision 0 is not recorded.
            if (revision && latestRevisions.value(key, 0).toInt() < *revision)
                latestRevisions.insert(key, *revision);
        }

        // AnyController keeps the files of every known target; any other target keeps its own.
        if (rowTarget != m_target && m_target != DeviceInfo::AnyController)
            continue;

        const QString shownName = shownProductName(*productName);
        const auto notes = notesField.value(query);
        const auto language = languageField.value(query);
        // The ORDER BY places the joined records of one file next to each other, so comparing with
        // the last row is enough: a file with notes in three languages becomes one row holding
        // three notes. Changing the sort order can break this merge.
        if (!m_rows.isEmpty() && m_rows.last().productName == shownName && m_rows.last().fileName == *fileName) {
            if (notes && language)
                m_rows.last().notes.insert(*language, *notes);
            continue;
        }

        // The file name also fills the path, since an archive file has no place on disk. Flags
        // that are NULL become 0.
        RowData row{shownName, *fileName, *fileName, *lastModified, {}, Flags{flags.value_or(0)}, rowTarget};
        if (notes && language)
            row.notes.insert(*language, *notes);
        m_rows.append(row);
    }
    endResetModel();

    // Emitted after the reset is complete, so a listener that looks at the model finds the new
    // rows. The state is still UpdatingState at this point.
    if (!latestRevisions.isEmpty())
        emit latestRevisionsFound(latestRevisions);
    return true;
}

void FirmwareListModel::collectLocalFiles(const QDir &folder, const QStringList &patterns, const QString &productName,
                                          FirmwareTarget target)
{
    // A folder that does not exist gives an empty list, so a source without its directory adds no
    // rows.
    auto files = folder.entryInfoList(patterns, QDir::Files);
    // Oldest first; the name decides between files of the same time, which keeps the order the
    // same from load to load.
    std::stable_sort(files.begin(), files.end(), [](const QFileInfo &a, const QFileInfo &b) {
        const auto aTime = a.lastModified();
        const auto bTime = b.lastModified();
        return aTime != bTime ? aTime < bTime : a.fileName() < b.fileName();
    });

    for (const auto &file : qAsConst(files)) {
        // Local files are marked as previews whatever their name says.
        RowData row{productName, file.fileName(), file.absoluteFilePath(), file.lastModified(), {}, Flags{IsPreview | IsLocal},
                    target};
        if (const auto notes = releaseNotesForFirmwareFile(file)) {
            // Only the best matching language is stored, so a local row has notes in one language
            // at most.
            row.notes.insert(notes->first, notes->second);
            row.flags |= HasNotes;
        }
        m_rows.append(row);
    }
}

FirmwareListModel::FirmwareTarget FirmwareListModel::firmwareTargetFromFileName(const QString &fileName)
{
    // The first match in table order wins. "ECU_5_Rev2.encrypted" fits both
    // "*_Rev[0-9]*.encrypted" and "ECU_*.encrypted" and counts as the ORVO2.5 control unit, whose
    // row comes earlier. Moving rows or widening a pattern can therefore reassign files.
    for (const auto &description : targetDescriptions()) {
        if (patternMatches(fileName, patternsOf(description)))
            return description.target;
    }
    return DeviceInfo::UnknownController;
}

std::optional<int> FirmwareListModel::firmwareRevisionFromFileName(const QString &fileName)
{
    // The digits need ".Rev" directly before them and a dot directly behind: "a.Rev12.bin" gives
    // 12, "a.Rev12b.bin" nothing.
    static const QRegularExpression revision{QStringLiteral("\\.Rev(\\d+)\\.")};
    const auto match = revision.match(fileName);
    if (!match.hasMatch())
        return {};
    bool ok = false;
    // Digits beyond the range of int make the conversion fail, and the name then counts as having
    // no revision.
    const int value = match.captured(1).toInt(&ok);
    return ok ? std::optional<int>{value} : std::nullopt;
}

std::optional<QString> FirmwareListModel::releaseNotesForFirmwareFile(const QFileInfo &file, const QLocale &locale)
{
    QStringList suffixes;
    // The C locale looks for notes without a language suffix. Others try the full name before the
    // bare language: de_DE gives "-de_DE", then "-de".
    if (locale.language() == QLocale::C) {
        suffixes.append(QString{});
    } else {
        const QString name = locale.name();
        suffixes.append(QLatin1Char('-') + name);
        suffixes.append(QLatin1Char('-') + name.section(QLatin1Char('_'), 0, 0));
    }

    for (const auto &suffix : qAsConst(suffixes)) {
        // Only the last extension is dropped: for "ECU_1.bin.encrypted" and German the candidates
        // are "ECU_1.bin-de_DE.md" and "ECU_1.bin-de.md", in the same folder. The first one that
        // exists is used.
        const QString candidate = file.dir().filePath(file.completeBaseName() + suffix + QLatin1String(".md"));
        if (QFileInfo::exists(candidate))
            return ValkornMobile::readString(lcFirmwareModel(), candidate);
    }
    return {};
}

std::optional<QPair<QLocale::Language, QString>> FirmwareListModel::releaseNotesForFirmwareFile(const QFileInfo &file)
{
    // The language is returned with the text because collectLocalFiles() stores the notes under
    // it. Notes found for the C locale are filed under QLocale::C, which translatedNotes() tries
    // last.
    for (const auto language : languageCandidates()) {
        if (const auto notes = releaseNotesForFirmwareFile(file, QLocale{language}))
            return qMakePair(language, *notes);
    }
    return {};
}

// The developer's firmware working copy, as the profile service keeps it.
static QDir orvo3SourcePath()
{
    return QDir{ProfileService::orvo3SourcePath()};
}

QDir FirmwareListModel::developmentFirmwareFolder()
{
    // Read by readRows() for both ORVO3 devices. The path is put together on each call, so a
    // changed source path takes effect with the next load.
    return QDir{orvo3SourcePath().filePath(QStringLiteral("20_src/orvo3_Bootloader/Bootloader.host/Scripte-Service/data"))};
}

QDir FirmwareListModel::developmentKeyFolder()
{
    // Lies in the same working copy as the firmware folder, but under Scripte-Dev and not
    // Scripte-Service.
    return QDir{orvo3SourcePath().filePath(QStringLiteral("20_src/orvo3_Bootloader/Bootloader.host/Scripte-Dev/data.authorization"))};
}

} // namespace OrvoControl
