/*
 * Stores each parameter change as a row in UnfinishedWrite, with the unit it belongs to in
 * UnfinishedWriteUnit, the two tied by the change's id. begin() writes both rows in one
 * transaction and returns the id that the setters, entry() and remove() take. The change list and
 * the write plan are kept as binary streams, packed and unpacked by the helpers at the top.
 * Nothing is cached: every read goes through the Columns text and entryAt(), which must agree on
 * the order of columns. Only begin() may create the database; the other methods open an existing
 * one or give up.
 */
#include "parameterwritejournal.h"
#include "vehicleparameterservice_p.h"

#include "entryid.h"
#include "messageid.h"
#include "protocolenums.h"
#include "sqlsupport.h"
#include "storagefull_p.h"

#include <QDataStream>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

#include <algorithm>

namespace OrvoControl {

namespace {

using ValkornMobile::DatabaseOpenMode;

// Packing and unpacking must use the same version, as the bytes outlive the run that wrote them.
// Another value here could make records already stored unreadable.
constexpr auto StreamVersion = QDataStream::Qt_5_15;

// Values of Qt's own types stream as they are; a value of one of the program's types (a
// reading's raw entry as an old value, say) has no stream form and is kept as its text.
QVariant streamable(const QVariant &value)
{
    if (value.userType() < QMetaType::User)
        return value;
    if (value.userType() == qMetaTypeId<Protocol::CustomEntry>())
        return value.value<Protocol::CustomEntry>().toString();
    // A value without a text form becomes an invalid QVariant: its key stays in the map, its
    // content is lost.
    return value.canConvert<QString>() ? QVariant{value.toString()} : QVariant{};
}

// The change list as the caller gave it: a JSON text would bring its numbers back as
// doubles, which the writes encode otherwise than integers.
QByteArray packParameters(const QVariantList &parameters)
{
    QVariantList kept;
    for (const auto &element : parameters) {
        // An element that is not a map turns into an empty one, so the list keeps its length and
        // order.
        auto map = element.toMap();
        for (auto it = map.begin(); it != map.end(); ++it)
            it.value() = streamable(it.value());
        kept.append(map);
    }
    QByteArray bytes;
    QDataStream stream{&bytes, QIODevice::WriteOnly};
    stream.setVersion(StreamVersion);
    stream << kept;
    return bytes;
}

// All or nothing: bytes that end early or do not parse give an empty list, never the first part of
// a change.
QVariantList unpackParameters(const QByteArray &bytes)
{
    QVariantList parameters;
    QDataStream stream{bytes};
    stream.setVersion(StreamVersion);
    stream >> parameters;
    return stream.status() == QDataStream::Ok ? parameters : QVariantList{};
}

// The number of writes comes first, then for each the two message ids and the raw value. The ids
// are cast to qint32 to fix their width in the stream. Two writes with 2-byte values take 4 + 2 *
// (4 + 4 + 4 + 2) = 32 bytes, the third 4 being the length QDataStream puts before a byte array.
QByteArray packPlan(const QVector<WriteRequest> &plan)
{
    QByteArray bytes;
    QDataStream stream{&bytes, QIODevice::WriteOnly};
    stream.setVersion(StreamVersion);
    stream << qint32(plan.size());
    for (const auto &write : plan)
        stream << qint32(write.readMessage) << qint32(write.writeMessage) << write.value.rawData();
    return bytes;
}

// A change whose plan is still NULL gives empty bytes here: reading the count fails, count is 0
// and the plan comes back empty.
QVector<WriteRequest> unpackPlan(const QByteArray &bytes)
{
    QDataStream stream{bytes};
    stream.setVersion(StreamVersion);
    qint32 count = 0;
    stream >> count;
    QVector<WriteRequest> plan;
    // The status is tested along with the count, so a damaged count cannot keep the loop running
    // past the end of the bytes.
    for (qint32 i = 0; i < count && stream.status() == QDataStream::Ok; ++i) {
        qint32 read = 0;
        qint32 write = 0;
        QByteArray value;
        stream >> read >> write >> value;
        if (stream.status() != QDataStream::Ok)
            break;
        plan.append({static_cast<Protocol::MessageId::Value>(read), static_cast<Protocol::MessageId::Value>(write),
                     Protocol::CustomEntry::createRaw(value)});
    }
    return plan;
}

// The text is translated through the class's tr(), since a free function has no translation
// context of its own.
QString writeFailure(const QSqlError &error)
{
    return writeFailureText(error, ParameterWriteJournal::tr("The record of parameter changes could not be written: %1"));
}

QString openFailure()
{
    return openFailureText(ParameterWriteJournal::tr("The record of parameter changes could not be opened."));
}

// `what` is the verb phrase for the log line, such as "read" or "delete from". The caller still
// has the query and can take its lastError() for the user.
bool run(QSqlQuery &query, const char *what)
{
    if (query.exec())
        return true;
    qCWarning(lcParameterService, "Could not %s the record of parameter changes: %ls", what,
              qUtf16Printable(query.lastError().text()));
    return false;
}

// The column name becomes part of the SQL text because a placeholder can only stand for a value;
// pass fixed names only. An id with no row changes nothing and logs nothing.
void update(qint64 id, const QString &column, const QVariant &value)
{
    auto database = parameterWriteJournalDatabase(DatabaseOpenMode::DoNotCreate);
    if (!database.isValid())
        return;
    QSqlQuery query{database};
    query.prepare(QStringLiteral("UPDATE UnfinishedWrite SET %1 = :value WHERE id = :id").arg(column));
    query.bindValue(QStringLiteral(":value"), value);
    query.bindValue(QStringLiteral(":id"), id);
    run(query, "update");
}

// The generation a record of an older build was written for, as far as its plan shows.
int kindOfPlan(const QVector<WriteRequest> &plan)
{
    // The first write that is specific to a generation decides. An empty plan, or one without such
    // a write, gives Unknown, which belongsTo() accepts for a unit of any generation.
    for (const auto &write : plan) {
        if (write.writeMessage == Protocol::MessageId::ParameterSet
            || write.writeMessage == Protocol::MessageId::SetParameterizationTimestamp)
            return Protocol::DiagnosticsProtocol::Orvo3;
        if (write.writeMessage == Protocol::MessageId::ConfigSetSyncRamToStaticFlash)
            return Protocol::DiagnosticsProtocol::Orvo2;
    }
    return Protocol::DiagnosticsProtocol::Unknown;
}

// An approval as the program records it. Any other value (no build wrote it) counts as not
// known: the request for approval is then sent again rather than taken as received.
ParameterWriteJournal::Approval approvalOf(const QVariant &value, qint64 id)
{
    using Journal = ParameterWriteJournal;
    // The stored type is checked before converting, as toLongLong() would turn the text "1" into
    // Approved. Such a text becomes -1 here, matches no enumerator and ends as ApprovalUnknown.
    const bool integer = value.userType() == QMetaType::LongLong || value.userType() == QMetaType::Int;
    const auto number = integer ? value.toLongLong() : -1;
    for (const auto approval : {Journal::ApprovalUnknown, Journal::Approved, Journal::ApprovalHeld}) {
        if (number == approval)
            return approval;
    }
    qCWarning(lcParameterService, "The approval of the parameter change %lld is recorded as \"%ls\", which no build "
                                  "writes: whether it was approved is not known",
              id, qUtf16Printable(value.toString().left(40)));
    return Journal::ApprovalUnknown;
}

// The query must stand on a row. The numbers are positions in Columns, so a column added or moved
// there has to be followed here.
ParameterWriteJournal::Entry entryAt(const QSqlQuery &query)
{
    ParameterWriteJournal::Entry entry;
    entry.id = query.value(0).toLongLong();
    entry.unit.equipmentId = query.value(1).toString();
    entry.begun = query.value(2).toDateTime();
    // begin() stores UTC. This only labels the clock time as UTC without shifting it: 10:00 stays
    // 10:00.
    entry.begun.setTimeSpec(Qt::UTC);
    entry.parameters = unpackParameters(query.value(3).toByteArray());
    entry.approval = approvalOf(query.value(4), entry.id);
    entry.hold = query.value(5).toString();
    entry.plan = unpackPlan(query.value(6).toByteArray());
    entry.written = query.value(7).toInt();
    // The LEFT JOIN yields NULL for a change that has no unit row. The kind is then derived from
    // the plan, which therefore has to be unpacked first.
    entry.unitUnnamed = query.value(8).isNull();
    entry.unit.kind = entry.unitUnnamed ? kindOfPlan(entry.plan) : query.value(8).toInt();
    entry.unit.serial = query.value(9).toString();
    entry.readBackFailed = query.value(10).toBool();
    return entry;
}

// The text runs from the column list through the join, so callers add just "SELECT" and their
// WHERE or ORDER BY. A plain JOIN would drop the changes that have no unit row.
const auto Columns = QStringLiteral("id, equipmentId, begun, parameters, approval, hold, plan, written, kind, serial, "
                                    "readBackFailed FROM UnfinishedWrite LEFT JOIN UnfinishedWriteUnit "
                                    "ON UnfinishedWriteUnit.entry = UnfinishedWrite.id");

} // namespace

// With `replacing` the row keeps its id while its approval, plan, count and read-back flag start
// over. Its hold is overwritten too: a caller whose request already waits under the old hold must
// pass that hold, or a new one is made.
ParameterWriteJournal::Entry ParameterWriteJournal::begin(const Unit &unit, const QVariantList &parameters,
                                                          QString *failure, qint64 replacing, const QString &hold)
{
    auto database = parameterWriteJournalDatabase(DatabaseOpenMode::CreateIfNeeded);
    if (!database.isValid()) {
        if (failure)
            *failure = openFailure();
        return {};
    }

    Entry entry;
    entry.unit = unit;
    entry.begun = QDateTime::currentDateTimeUtc();
    entry.parameters = parameters;
    // A name of its own: an id may come back after its row has gone.
    entry.hold = hold.isEmpty() ? QStringLiteral("parameter-write-") + QUuid::createUuid().toString(QUuid::WithoutBraces)
                                : hold;

    const auto fail = [&database, failure](const QSqlError &error) {
        qCWarning(lcParameterService, "Could not write the record of parameter changes: %ls", qUtf16Printable(error.text()));
        database.rollback();
        if (failure)
            *failure = writeFailure(error);
        return Entry{};
    };
    // The change and its unit, or neither.
    database.transaction();
    QSqlQuery query{database};
    if (replacing > 0) {
        query.prepare(QStringLiteral("UPDATE UnfinishedWrite SET equipmentId = :equipmentId, begun = :begun, "
                                     "parameters = :parameters, approval = 0, hold = :hold, plan = NULL, written = 0 "
                                     "WHERE id = :id"));
        query.bindValue(QStringLiteral(":id"), replacing);
    } else {
        query.prepare(QStringLiteral("INSERT INTO UnfinishedWrite(equipmentId, begun, parameters, approval, hold, written) "
                                     "VALUES(:equipmentId, :begun, :parameters, 0, :hold, 0)"));
    }
    // A unit that has told none yet has the empty one.
    query.bindValue(QStringLiteral(":equipmentId"), unit.equipmentId.isNull() ? QStringLiteral("") : unit.equipmentId);
    query.bindValue(QStringLiteral(":begun"), entry.begun);
    query.bindValue(QStringLiteral(":parameters"), packParameters(parameters));
    query.bindValue(QStringLiteral(":hold"), entry.hold);
    if (!query.exec())
        return fail(query.lastError());
    // An UPDATE that matches no row still succeeds, so only the row count shows that the change
    // was removed in the meantime. Going on would record a unit for a change that does not exist.
    if (replacing > 0 && query.numRowsAffected() != 1) {
        database.rollback();
        qCWarning(lcParameterService, "The unfinished parameter change %lld is gone", replacing);
        if (failure)
            *failure = tr("The unfinished change is no longer recorded.");
        return {};
    }
    // The new id is taken before the next insert, which would become the connection's last one.
    entry.id = replacing > 0 ? replacing : query.lastInsertId().toLongLong();

    QSqlQuery owner{database};
    // One statement serves a new change and a replaced one, whether or not it has a unit row yet.
    // It also clears readBackFailed from the earlier attempt.
    owner.prepare(QStringLiteral("INSERT OR REPLACE INTO UnfinishedWriteUnit(entry, kind, serial, readBackFailed) "
                                 "VALUES(:entry, :kind, :serial, 0)"));
    owner.bindValue(QStringLiteral(":entry"), entry.id);
    owner.bindValue(QStringLiteral(":kind"), unit.kind);
    owner.bindValue(QStringLiteral(":serial"), unit.serial.isNull() ? QStringLiteral("") : unit.serial);
    if (!owner.exec())
        return fail(owner.lastError());
    if (!database.commit())
        return fail(database.lastError());
    qCInfo(lcParameterService, "Recorded the parameter change %lld for %ls (serial number \"%ls\") until the control "
                               "unit has it",
           entry.id, qUtf16Printable(unit.equipmentId), qUtf16Printable(unit.serial));
    return entry;
}

void ParameterWriteJournal::setApproval(qint64 id, Approval approval)
{
    // Stored as a plain integer, the only form approvalOf() recognises.
    update(id, QStringLiteral("approval"), int{approval});
}

void ParameterWriteJournal::setPlan(qint64 id, const QVector<WriteRequest> &plan)
{
    update(id, QStringLiteral("plan"), packPlan(plan));
}

// An absolute count, not an increment. With a plan of 3 writes, 2 leaves confirmedWhole() false; 3
// makes it true unless a read-back failed.
void ParameterWriteJournal::setWritten(qint64 id, int written)
{
    update(id, QStringLiteral("written"), written);
}

// The flag lives in the unit table, out of reach of update(). It is only ever set here; begin()
// clears it when the change starts anew.
void ParameterWriteJournal::setReadBackFailed(qint64 id)
{
    auto database = parameterWriteJournalDatabase(DatabaseOpenMode::DoNotCreate);
    if (!database.isValid())
        return;
    QSqlQuery query{database};
    query.prepare(QStringLiteral("UPDATE UnfinishedWriteUnit SET readBackFailed = 1 WHERE entry = :id"));
    query.bindValue(QStringLiteral(":id"), id);
    run(query, "update");
}

// Both rows go in one transaction, so a failure leaves the change recorded as it was. An id that
// has no row counts as removed and returns true.
bool ParameterWriteJournal::remove(qint64 id, QString *failure)
{
    auto database = parameterWriteJournalDatabase(DatabaseOpenMode::DoNotCreate);
    if (!database.isValid()) {
        if (failure)
            *failure = openFailure();
        return false;
    }
    database.transaction();
    for (const auto statement : {"DELETE FROM UnfinishedWrite WHERE id = :id",
                                 "DELETE FROM UnfinishedWriteUnit WHERE entry = :id"}) {
        QSqlQuery query{database};
        query.prepare(QLatin1String{statement});
        query.bindValue(QStringLiteral(":id"), id);
        if (!run(query, "delete from")) {
            database.rollback();
            if (failure)
                *failure = writeFailure(query.lastError());
            return false;
        }
    }
    if (!database.commit()) {
        if (failure)
            *failure = writeFailure(database.lastError());
        return false;
    }
    qCInfo(lcParameterService, "The parameter change %lld is no longer recorded", id);
    return true;
}

// Empty for a missing database, a failed query and an unknown id alike; the caller cannot tell
// these apart.
std::optional<ParameterWriteJournal::Entry> ParameterWriteJournal::entry(qint64 id)
{
    auto database = parameterWriteJournalDatabase(DatabaseOpenMode::DoNotCreate);
    if (!database.isValid())
        return {};
    QSqlQuery query{database};
    query.prepare(QStringLiteral("SELECT %1 WHERE id = :id").arg(Columns));
    query.bindValue(QStringLiteral(":id"), id);
    if (!run(query, "read") || !query.next())
        return {};
    return entryAt(query);
}

QList<ParameterWriteJournal::Entry> ParameterWriteJournal::entries()
{
    auto database = parameterWriteJournalDatabase(DatabaseOpenMode::DoNotCreate);
    if (!database.isValid())
        return {};
    QSqlQuery query{database};
    // Ids stand for age here. A change started anew keeps its id and so its place, although its
    // begun time is newer.
    query.prepare(QStringLiteral("SELECT %1 ORDER BY id").arg(Columns));
    QList<Entry> entries;
    if (!run(query, "read"))
        return entries;
    while (query.next())
        entries.append(entryAt(query));
    return entries;
}

// The filter runs on the unpacked entries rather than in SQL, because belongsTo() may need the
// plan and the parameters, which the database holds as binary streams.
QList<ParameterWriteJournal::Entry> ParameterWriteJournal::entries(const Unit &unit)
{
    auto all = entries();
    all.erase(std::remove_if(all.begin(), all.end(), [&unit](const Entry &entry) { return !belongsTo(entry, unit); }),
              all.end());
    return all;
}

bool ParameterWriteJournal::belongsTo(const Entry &entry, const Unit &unit)
{
    // Only an unknown kind on the recorded side is let through; a unit of unknown kind does not
    // match a change recorded for a known one.
    if (entry.unit.kind != Protocol::DiagnosticsProtocol::Unknown && entry.unit.kind != unit.kind)
        return false;
    if (!entry.unitUnnamed) {
        // Differing serial numbers settle it, also when just one side has none. Equal ones that
        // are not empty settle it too, whatever the equipment ids say; two empty ones fall through
        // to the ids.
        if (entry.unit.serial != unit.serial)
            return false;
        if (!unit.serial.isEmpty())
            return true;
    }
    // Without a serial number only the equipment id tells the unit: the one the change was
    // begun under, or the one it wrote, should the unit have taken that write.
    const auto equipmentId = unitText(unit.equipmentId);
    // Both sides pass through unitText(), as does the id from writtenEquipmentId(), so that like
    // is compared with like. A change begun under "7" that writes "8" matches a unit reporting
    // either.
    if (equipmentId == unitText(entry.unit.equipmentId))
        return true;
    const auto written = writtenEquipmentId(entry.parameters);
    // Null means that the change writes no id. QString treats null and empty as equal, so without
    // this test a unit with an empty id could match every such change.
    return !written.isNull() && equipmentId == written;
}

// The first request whose readEntry is the equipment id decides; later ones are not looked at. A
// request without a readEntry counts as entry 0.
QString ParameterWriteJournal::writtenEquipmentId(const QVariantList &parameters)
{
    for (const auto &element : parameters) {
        const auto request = element.toMap();
        const auto readEntry = request.value(QStringLiteral("readEntry")).toInt();
        if (readEntry == Protocol::EntryId::ConfigGetEquipmentId)
            return unitText(request.value(QStringLiteral("newValue")).toString());
    }
    return {};
}

} // namespace OrvoControl
