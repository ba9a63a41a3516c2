// The service's three encrypted local caches: parameter sets, parameter-set histories and
// the latest cloud copy of the parameter definitions.
#include "vehicleparameterservice.h"
#include "vehicleparameterservice_p.h"

#include "dtsclient.h"
#include "localfile.h"
#include "platformservice.h"
#include "settingsfile.h"
#include "softassert.h"
#include "sqlsupport.h"
#include "staticparametermodel.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

namespace OrvoControl {

namespace {

using ValkornMobile::DatabaseOpenMode;

// Ties together what openCache needs for one database file. The parts belong to each other: a
// schema or key setting paired with another file would leave that file unreadable.
struct CacheDatabase
{
    // A reference to the record that LocalFile::keep gives back. It carries the file name for
    // cacheFilePath and the notices for tell, tellKeyLost and moveAside.
    const ValkornMobile::KeptFile &file;
    // The Qt connection name used when the caller gives none of its own.
    const char *connectionName;
    // Path of an SQL script in the program's resources, passed on when the database is opened.
    const char *schema;
    // Each database below names a different setting, so a key lost for one of them leaves the
    // others readable.
    const char *keySetting;
};

// Has to match the context written out in the QT_TRANSLATE_NOOP marks below, or a translated
// notice is not found. The marks repeat the text because lupdate reads literals, not constants.
constexpr char NoticeContext[] = "OrvoControl::VehicleParameterService";

// What the user is told when a file no longer opens: %1 the file, %2 the copy kept.
const CacheDatabase ParametersCache{
        ValkornMobile::LocalFile::keep(
                {"vehicle-parameters.db", ValkornMobile::KeptFile::Cache, NoticeContext,
                 QT_TRANSLATE_NOOP("OrvoControl::VehicleParameterService", "the local copy of the vehicles' parameter sets"),
                 QT_TRANSLATE_NOOP("OrvoControl::VehicleParameterService",
                                   "The local copy of the vehicles' parameter sets (%1) could not be read. The damaged "
                                   "file has been kept as %2; the sets are read again from the web service when it can "
                                   "be reached.")}),
        "Valkorn::OrvoControl::VehicleParameterService::cache", ":/com.valkorn.orvocontrol/sql/vehicleparameters.sql",
        "ParameterCache/ParametersKey"};
// Kept apart from the parameter sets with its own file, connection and key, so a damaged history
// does not take the sets with it. recentlyUsedEquipmentIds reads this file too.
const CacheDatabase HistoryCache{
        ValkornMobile::LocalFile::keep(
                {"vehicle-parameters-history.db", ValkornMobile::KeptFile::Cache, NoticeContext,
                 QT_TRANSLATE_NOOP("OrvoControl::VehicleParameterService", "the local copy of the parameter history"),
                 QT_TRANSLATE_NOOP("OrvoControl::VehicleParameterService",
                                   "The local copy of the parameter history (%1) could not be read. The damaged file "
                                   "has been kept as %2; the history is read again from the web service when it can be "
                                   "reached.")}),
        "Valkorn::OrvoControl::VehicleParameterSetHistory::cache",
        ":/com.valkorn.orvocontrol/sql/vehicleparameterhistory.sql", "ParameterCache/HistoryKey"};
// Losing this file costs one download: updateStaticParameterModel finds no cached version then and
// fetches the cloud copy, provided that copy is newer than the built-in one.
const CacheDatabase DefinitionsCache{
        ValkornMobile::LocalFile::keep(
                {"parameter-model.db", ValkornMobile::KeptFile::Cache, NoticeContext,
                 QT_TRANSLATE_NOOP("OrvoControl::VehicleParameterService", "the local copy of the parameter definitions"),
                 QT_TRANSLATE_NOOP("OrvoControl::VehicleParameterService",
                                   "The local copy of the parameter definitions (%1) could not be read. The damaged "
                                   "file has been kept as %2; the definitions built into the program apply until a "
                                   "newer copy is downloaded.")}),
        "Valkorn::OrvoControl::StaticParameterModel::cache", ":/com.valkorn.orvocontrol/sql/staticparametermodel.sql",
        "ParameterCache/DefinitionsKey"};
// The record cannot say which unit its lost change was for once it cannot be read.
const CacheDatabase WritesJournal{
        ValkornMobile::LocalFile::keep(
                {"parameter-writes.db", ValkornMobile::KeptFile::Cache, NoticeContext,
                 QT_TRANSLATE_NOOP("OrvoControl::VehicleParameterService",
                                   "the record of parameter changes begun on a control unit"),
                 QT_TRANSLATE_NOOP("OrvoControl::VehicleParameterService",
                                   "The record of parameter changes begun on a control unit (%1) could not be read. A "
                                   "change that was begun and not finished may have been recorded in it; which unit it "
                                   "was for cannot be known any more, so it cannot be offered again. Check the "
                                   "parameters of the unit you last changed. The damaged file has been kept as %2.")}),
        "Valkorn::OrvoControl::ParameterWriteJournal", ":/com.valkorn.orvocontrol/sql/parameterwrites.sql",
        "ParameterCache/WritesKey"};
// A recorded approval no build writes counts as not known: its request goes again.
[[maybe_unused]] const auto &s_approval = ValkornMobile::LocalFile::grant(
        {"the approval of a parameter change", "parameter-writes.db", "UnfinishedWrite.approval"});

// The key lives in the settings, not in the program: the first start of an installation
// makes one of its own. A key that cannot be kept would make the cache unreadable at the
// next start, so none is used then.
QUuid cacheKey(const CacheDatabase &cache, ValkornMobile::FileFault *fault)
{
    // The default constructor takes the organization and application names set for the program, so
    // these have to be set before the first cache is opened.
    QSettings settings;
    const auto name = QLatin1String{cache.keySetting};
    // A missing entry and a text that is no UUID both parse to the null id and count as no key.
    // The new key made below cannot open a file written under the old one; openCache deals with
    // that.
    if (const QUuid stored{settings.value(name).toString()}; !stored.isNull())
        return stored;
    // Asked before a key is made, so that no file is ever encrypted with a key that exists in
    // memory alone.
    if (!ValkornMobile::settingsUsable()) {
        qCWarning(lcParameterService, "No key in the setting %s, and none can be saved", cache.keySetting);
        *fault = ValkornMobile::settingsUnsavedCause();
        return {};
    }
    const auto created = QUuid::createUuid();
    settings.setValue(name, created.toString());
    // setValue changes the settings in memory; sync writes them out now, so that status() on the
    // next line tells whether the key really got stored.
    settings.sync();
    if (settings.status() != QSettings::NoError) {
        qCWarning(lcParameterService, "Could not store a new key in the setting %s", cache.keySetting);
        // Other QSettings objects of the process share the unsaved values. Left in place, the key
        // would be found by the next call here and used for a file that the next start could not
        // open.
        settings.remove(name);
        *fault = ValkornMobile::LocalFile::whyNotWritable(ValkornMobile::settingsFileName());
        return {};
    }
    return created;
}

// The location comes from the platform and the name from the kept file's record, so readers and
// writers of one cache arrive at the same path.
QString cacheFilePath(const CacheDatabase &cache)
{
    return ValkornMobile::PlatformService::cacheLocation().filePath(QLatin1String{cache.file.name});
}

// The one way into all four databases. It looks at the file, fetches the key, opens, and on damage
// sets the file aside and tries once more. An invalid QSqlDatabase is the answer to every failure,
// so callers test isValid() before they query.
QSqlDatabase openCache(const CacheDatabase &cache, const QString &connectionName, const QString &fileName,
                       DatabaseOpenMode openMode)
{
    // A reader that finds no file is the normal case before the first store. It leaves here
    // without a notice and before cacheKey, so reading alone does not create a key for a file that
    // does not exist.
    if (openMode != DatabaseOpenMode::CreateIfNeeded && !QFileInfo::exists(fileName))
        return {};
    // SQLite creates a missing file but not the folders above it.
    if (openMode == DatabaseOpenMode::CreateIfNeeded)
        QDir{}.mkpath(QFileInfo{fileName}.absolutePath());
    // Carries the cause from one step to the next: check sets it, cacheKey and the opening may
    // overwrite it, and the branches below choose the notice and the treatment of the file by it.
    auto fault = ValkornMobile::FileFault::None;
    // A folder or a pipe in the file's place is told as what it is, whatever the key.
    if (fault = ValkornMobile::LocalFile::check(fileName); fault == ValkornMobile::FileFault::NotRegularFile) {
        // The object in the file's place is reported and left alone. It is not set aside, since
        // that is done for damaged databases.
        ValkornMobile::LocalFile::tell(lcParameterService(), cache.file, fileName, ValkornMobile::LocalFile::Writing,
                                       fault);
        return {};
    }
    // Comes before the opening because the database is opened encrypted with this key. Each cache
    // has a key of its own, taken from its own setting.
    const auto key = cacheKey(cache, &fault);
    if (key.isNull()) {
        // Without a key nothing can be said about the content of an existing file, so it stays
        // where it is and may be opened again once the settings can be used.
        ValkornMobile::LocalFile::tellKeyLost(lcParameterService(), cache.file, fileName, fault);
        return {};
    }
    // A lambda because the same opening is done twice: on the file as found, and on a new one
    // after the damaged file was moved. It captures fault by reference, so the check after the
    // first try sees that try's cause.
    const auto open = [&] {
        return ValkornMobile::database(lcParameterService(), connectionName, fileName, QLatin1String{cache.schema}, key,
                                       openMode, ValkornMobile::DatabaseEncryptionMode::ForceEncryption, &fault);
    };
    // Tested with isValid(), the same test the callers apply to what they get back from here.
    if (auto database = open(); database.isValid())
        return database;
    // A cache whose key was lost from the settings, or whose file is damaged, is read by
    // nothing any more: it is kept aside for a look and started anew. One that could not be
    // made or opened for another cause (a full disk, a read-only home) is not damaged and
    // stays as it is.
    if (fault != ValkornMobile::FileFault::Damaged) {
        // A file reported as missing leaves nothing to tell the user; the caller just gets the
        // invalid database. Any other cause is told.
        if (fault != ValkornMobile::FileFault::Missing)
            ValkornMobile::LocalFile::tell(lcParameterService(), cache.file, fileName, ValkornMobile::LocalFile::Writing,
                                           fault);
        return {};
    }
    // If the damaged file cannot be moved, a second opening would meet the same file again, so the
    // attempt ends here.
    if (!ValkornMobile::LocalFile::moveAside(lcParameterService(), cache.file, fileName))
        return {};
    // A reader gains nothing from a new, empty database. The next store opens with CreateIfNeeded
    // and makes it.
    if (openMode != DatabaseOpenMode::CreateIfNeeded)
        return {};
    // The second and last try; its failure is not followed by another move, so this cannot loop
    // over the file.
    return open();
}

// Fixed-width fields from year to millisecond make the text sort in time order, which the ORDER BY
// timestamp in recentlyUsedEquipmentIds relies on. On one day 09:07:02.045Z comes before
// 10:00:00.000Z; without the leading zero, 9 would sort after 10. UTC keeps the order across
// changes of zone or summer time.
QString utcNow()
{
    return QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyy-MM-ddThh:mm:ss.zzz")) + QLatin1Char('Z');
}

// A document without data is bound as a typed NULL, not as empty text. On reading, NULL turns into
// an empty byte array and from there into a null document.
QVariant jsonBytes(const QJsonDocument &document)
{
    return document.isEmpty() ? QVariant{QVariant::ByteArray} : QVariant{document.toJson(QJsonDocument::Indented)};
}

} // namespace

// The overloads without a name and path fill in the standard ones and hand over to the longer
// overloads, which do the opening.
QSqlDatabase VehicleParameterService::parametersCacheDatabase(DatabaseOpenMode openMode)
{
    return parametersCacheDatabase(QLatin1String{ParametersCache.connectionName}, cacheFilePath(ParametersCache), openMode);
}

QSqlDatabase VehicleParameterService::parameterHistoryCacheDatabase(DatabaseOpenMode openMode)
{
    return parameterHistoryCacheDatabase(QLatin1String{HistoryCache.connectionName}, cacheFilePath(HistoryCache),
                                         openMode);
}

QSqlDatabase VehicleParameterService::staticParameterModelCacheDatabase(DatabaseOpenMode openMode)
{
    return staticParameterModelCacheDatabase(QLatin1String{DefinitionsCache.connectionName},
                                             cacheFilePath(DefinitionsCache), openMode);
}

// For callers that need a connection or file of their own. Qt allows a connection to be used only
// in the thread that created it, so work in another thread has to bring a different connection
// name.
QSqlDatabase VehicleParameterService::parametersCacheDatabase(const QString &connectionName, const QString &fileName,
                                                              DatabaseOpenMode openMode)
{
    return openCache(ParametersCache, connectionName, fileName, openMode);
}

QSqlDatabase VehicleParameterService::parameterHistoryCacheDatabase(const QString &connectionName,
                                                                    const QString &fileName, DatabaseOpenMode openMode)
{
    return openCache(HistoryCache, connectionName, fileName, openMode);
}

// Takes the same route through openCache as the other two, so a copy opened under another name or
// path is encrypted with the same key from the settings.
QSqlDatabase VehicleParameterService::staticParameterModelCacheDatabase(const QString &connectionName,
                                                                        const QString &fileName,
                                                                        DatabaseOpenMode openMode)
{
    return openCache(DefinitionsCache, connectionName, fileName, openMode);
}

// Stores one parameter set under the equipment id found in the model's own document and the set id
// given by the caller. parametersFromCache needs the same pair to find it again. False means that
// nothing was stored.
bool VehicleParameterService::cacheParameters(const ParameterModel &model, const QString &parameterSetId)
{
    const auto database = parametersCacheDatabase(DatabaseOpenMode::CreateIfNeeded);
    // SOFT_ASSERT is true when its condition does not hold, so the branch below is the failure.
    if (SOFT_ASSERT(lcParameterService(), database.isValid()))
        return false;
    QSqlQuery query{database};
    // REPLACE removes a row that clashes with the new one on a unique key of the table and then
    // inserts, so a repeated store needs no separate update.
    if (!query.prepare(QStringLiteral("REPLACE INTO VehicleParameters(equipmentId, parameterSetId, timestamp, jsonData) "
                                      "VALUES(:equipmentId, :parameterSetId, :timestamp, :jsonData)")))
        return false;
    // Taken from the document because the signature has no equipment id. A missing key gives an
    // undefined value, which is no string and is therefore bound as NULL.
    const auto equipmentId = model.document().object().value(QLatin1String{"equipmentId"});
    query.bindValue(QStringLiteral(":equipmentId"),
                    equipmentId.isString() ? QVariant{equipmentId.toString()} : QVariant{QVariant::String});
    query.bindValue(QStringLiteral(":parameterSetId"), parameterSetId);
    // The time of storing, not the time the set was made or changed.
    query.bindValue(QStringLiteral(":timestamp"), utcNow());
    query.bindValue(QStringLiteral(":jsonData"), jsonBytes(model.document()));
    if (!query.exec()) {
        qCWarning(lcParameterService, "Could not write into vehicle parameter database: %ls",
                  qUtf16Printable(query.lastError().text()));
        return false;
    }
    return true;
}

// A default-made model stands for no cached set, whatever the reason: no file, no key, a failed
// query or no matching row.
VehicleParameterService::ParameterModel VehicleParameterService::parametersFromCache(const QString &equipmentId,
                                                                                      const QString &parameterSetId)
{
    // DoNotCreate keeps a lookup from leaving an empty database behind.
    const auto database = parametersCacheDatabase(DatabaseOpenMode::DoNotCreate);
    if (!database.isValid())
        return {};
    QSqlQuery query{database};
    if (!query.prepare(QStringLiteral("SELECT jsonData FROM VehicleParameters "
                                      "WHERE equipmentId = :equipmentId AND parameterSetId = :parameterSetId"))) {
        qCWarning(lcParameterService, "Could not prepare parameter query: %ls", qUtf16Printable(query.lastError().text()));
        return {};
    }
    query.bindValue(QStringLiteral(":equipmentId"), equipmentId);
    query.bindValue(QStringLiteral(":parameterSetId"), parameterSetId);
    // next() has to succeed before value(0) may be read, as a query stands before its first row
    // after exec. A set not cached yet ends here too, and then lastError carries no text.
    if (!query.exec() || !query.next()) {
        qCWarning(lcParameterService, "Could not read from the vehicle parameter database: %ls",
                  qUtf16Printable(query.lastError().text()));
        return {};
    }
    // A row that was found is reported with NoError even if its bytes hold no JSON; fromJson then
    // gives a null document, so look at the document as well as the status.
    return ParameterModel{NoError, QJsonDocument::fromJson(query.value(0).toByteArray())};
}

// Stores the history under the id given by the caller, unlike cacheParameters, which reads it from
// the document. The timestamp written here is what recentlyUsedEquipmentIds sorts by, so each
// store moves the unit to the front of that list.
bool VehicleParameterService::cacheParameterHistory(const HistoryModel &model, const QString &equipmentId)
{
    // The macro states the relation that must hold and is true when it does not. The default id is
    // refused here, and recentlyUsedEquipmentIds filters it out again when it reads.
    if (SOFT_ASSERT_COMPARE(lcParameterService(), equipmentId, !=, DtsClient::defaultEquipmentId()))
        return false;
    const auto database = parameterHistoryCacheDatabase(DatabaseOpenMode::CreateIfNeeded);
    if (SOFT_ASSERT(lcParameterService(), database.isValid()))
        return false;
    QSqlQuery query{database};
    if (!query.prepare(QStringLiteral("REPLACE INTO VehicleParameterHistory(equipmentId, timestamp, jsonData) "
                                      "VALUES(:equipmentId, :timestamp, :jsonData)"))) {
        qCWarning(lcParameterService, "Could not prepare history insert: %ls", qUtf16Printable(query.lastError().text()));
        return false;
    }
    query.bindValue(QStringLiteral(":equipmentId"), equipmentId);
    query.bindValue(QStringLiteral(":timestamp"), utcNow());
    query.bindValue(QStringLiteral(":jsonData"), jsonBytes(model.document()));
    if (!query.exec()) {
        qCWarning(lcParameterService, "Could not write into vehicle parameter history database: %ls",
                  qUtf16Printable(query.lastError().text()));
        return false;
    }
    return true;
}

// The counterpart of cacheParameterHistory, with the same rule as parametersFromCache: a
// default-made model for anything that cannot be read, NoError for a row that was found.
VehicleParameterService::HistoryModel VehicleParameterService::parameterHistoryFromCache(const QString &equipmentId)
{
    const auto database = parameterHistoryCacheDatabase(DatabaseOpenMode::DoNotCreate);
    if (!database.isValid())
        return {};
    QSqlQuery query{database};
    if (!query.prepare(QStringLiteral("SELECT jsonData FROM VehicleParameterHistory WHERE equipmentId = :equipmentId"))) {
        qCWarning(lcParameterService, "Could not prepare parameter history query: %ls",
                  qUtf16Printable(query.lastError().text()));
        return {};
    }
    query.bindValue(QStringLiteral(":equipmentId"), equipmentId);
    if (!query.exec() || !query.next()) {
        qCWarning(lcParameterService, "Could not read from the vehicle parameter history database: %ls",
                  qUtf16Printable(query.lastError().text()));
        return {};
    }
    return HistoryModel{NoError, QJsonDocument::fromJson(query.value(0).toByteArray())};
}

// Replaces the stored copy for one location. Nothing is returned because the caller does not
// depend on the outcome: updateStaticParameterModel puts the downloaded model in use either way.
void VehicleParameterService::cacheStaticParameterModel(StorageLocation location, const QString &versionId,
                                                        const StaticParameterModel &model)
{
    // Not const, as the three transaction calls below change the connection.
    auto database = staticParameterModelCacheDatabase(DatabaseOpenMode::CreateIfNeeded);
    if (!database.isValid())
        return;
    // The table declares no key: the earlier copies of the file go in the same transaction.
    database.transaction();
    // Prepared before the insert but run after both are ready, so a failing insert statement is
    // noticed before anything has been deleted.
    QSqlQuery remove{database};
    remove.prepare(QStringLiteral("DELETE FROM StaticParameterModel WHERE fileName = :fileName"));
    // blobName differs for Production and Staging, so storing one leaves the copy of the other in
    // place.
    remove.bindValue(QStringLiteral(":fileName"), blobName(location));
    QSqlQuery query{database};
    if (!query.prepare(QStringLiteral("REPLACE INTO StaticParameterModel(fileName, versionId, json) "
                                      "VALUES(:fileName, :versionId, :json)"))) {
        qCWarning(lcParameterService, "Could not prepare query to cache latest static parameter model: %ls",
                  qUtf16Printable(query.lastError().text()));
        // The connection stays registered with Qt after this method, so the transaction has to be
        // closed on the failure paths as well.
        database.rollback();
        return;
    }
    query.bindValue(QStringLiteral(":fileName"), blobName(location));
    query.bindValue(QStringLiteral(":versionId"), versionId);
    query.bindValue(QStringLiteral(":json"), model.document().toJson(QJsonDocument::Indented));
    // The order matters: run after the insert, the deletion would take the new row too. If the
    // deletion fails, the short circuit skips the insert, and the rollback keeps the earlier copy.
    if (!remove.exec() || !query.exec()) {
        // If the insert has no error of its own, it was not run and the deletion is what failed;
        // its text is logged then.
        qCWarning(lcParameterService, "Could not cache latest static parameter model: %ls",
                  qUtf16Printable((query.lastError().isValid() ? query : remove).lastError().text()));
        database.rollback();
        return;
    }
    database.commit();
}

// Returns the version id and the raw JSON, not a model; parsing and validating are left to the
// caller, which first decides by the version whether it wants the copy. Both parts are empty if
// nothing is cached.
std::pair<QString, QByteArray> VehicleParameterService::staticParameterModelFromCache(StorageLocation location)
{
    const auto database = staticParameterModelCacheDatabase(DatabaseOpenMode::DoNotCreate);
    if (!database.isValid())
        return {};
    QSqlQuery query{database};
    if (!query.prepare(QStringLiteral("SELECT versionId, json FROM StaticParameterModel WHERE fileName = :fileName "
                                      "ORDER BY rowid"))) {
        qCWarning(lcParameterService, "Could not prepare query for latest static parameter model in cache: %ls",
                  qUtf16Printable(query.lastError().text()));
        return {};
    }
    query.bindValue(QStringLiteral(":fileName"), blobName(location));
    if (!query.exec()) {
        qCWarning(lcParameterService, "Could not read version of latest static parameter model from cache: %ls",
                  qUtf16Printable(query.lastError().text()));
        return {};
    }
    // Should several rows exist for one file, the loop ends with the highest row id: of rows 3 and
    // 7, row 7 is returned. No row at all leaves the pair empty and is not logged.
    std::pair<QString, QByteArray> latest;
    while (query.next())
        latest = {query.value(0).toString(), query.value(1).toByteArray()};
    return latest;
}

// Lists equipment ids by the time their history was last stored, newest first. An empty prefix
// means no filter, and a limit of 0 or less means no limit.
QStringList VehicleParameterService::recentlyUsedEquipmentIds(const QString &prefix, int limit) const
{
    const auto database = parameterHistoryCacheDatabase(DatabaseOpenMode::DoNotCreate);
    if (!database.isValid())
        return {};
    // The statement grows with the arguments, and the bindings below repeat the same conditions.
    // Change both together, as a placeholder without a value, or a value without a placeholder,
    // makes the query fail. SUBSTR compares the prefix literally, where LIKE would treat % and _
    // as wildcards: with prefix AB the first 2 characters must be AB.
    auto statement = QStringLiteral("SELECT equipmentId FROM VehicleParameterHistory WHERE equipmentId <> :defaultEquipmentId");
    if (!prefix.isEmpty())
        statement += QStringLiteral(" AND SUBSTR(equipmentId, 1, :prefixLength) = :prefix");
    // Stores within one millisecond keep their order through the row id.
    statement += QStringLiteral(" ORDER BY timestamp DESC, id DESC");
    // Has to come last, as SQL allows LIMIT only after ORDER BY.
    if (limit > 0)
        statement += QStringLiteral(" LIMIT :limit");
    QSqlQuery query{database};
    if (!query.prepare(statement)) {
        qCWarning(lcParameterService, "Could not prepare equipment id query: %ls", qUtf16Printable(query.lastError().text()));
        qCWarning(lcParameterService, "Could not query recently used equipment ids: %ls",
                  qUtf16Printable(query.lastError().text()));
        return {};
    }
    query.bindValue(QStringLiteral(":defaultEquipmentId"), DtsClient::defaultEquipmentId());
    if (!prefix.isEmpty()) {
        query.bindValue(QStringLiteral(":prefixLength"), prefix.size());
        query.bindValue(QStringLiteral(":prefix"), prefix);
    }
    if (limit > 0)
        query.bindValue(QStringLiteral(":limit"), limit);
    if (!query.exec()) {
        qCWarning(lcParameterService, "Could not query recently used equipment ids: %ls",
                  qUtf16Printable(query.lastError().text()));
        return {};
    }
    QStringList equipmentIds;
    while (query.next())
        equipmentIds.append(query.value(0).toString());
    return equipmentIds;
}

// A free function, not a member of the service, but with the same opening as the caches: encrypted
// with its own key, and set aside with its own notice when damaged.
QSqlDatabase parameterWriteJournalDatabase(DatabaseOpenMode openMode)
{
    return openCache(WritesJournal, QLatin1String{WritesJournal.connectionName}, cacheFilePath(WritesJournal), openMode);
}

} // namespace OrvoControl
