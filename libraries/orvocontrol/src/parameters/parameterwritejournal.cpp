#include "parameterwritejournal.h"
#include "vehicleparameterservice_p.h"

#include "sqlsupport.h"
#include "storagefull_p.h"

#include <QDataStream>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

namespace OrvoControl {

namespace {

using ValkornMobile::DatabaseOpenMode;

constexpr auto StreamVersion = QDataStream::Qt_5_15;

// Values of Qt's own types stream as they are; a value of one of the program's types (a
// reading's raw entry as an old value, say) has no stream form and is kept as its text.
QVariant streamable(const QVariant &value)
{
    if (value.userType() < QMetaType::User)
        return value;
    if (value.userType() == qMetaTypeId<Protocol::CustomEntry>())
        return value.value<Protocol::CustomEntry>().toString();
    return value.canConvert<QString>() ? QVariant{value.toString()} : QVariant{};
}

// The change list as the caller gave it: a JSON text would bring its numbers back as
// doubles, which the writes encode otherwise than integers.
QByteArray packParameters(const QVariantList &parameters)
{
    QVariantList kept;
    for (const auto &element : parameters) {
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

QVariantList unpackParameters(const QByteArray &bytes)
{
    QVariantList parameters;
    QDataStream stream{bytes};
    stream.setVersion(StreamVersion);
    stream >> parameters;
    return stream.status() == QDataStream::Ok ? parameters : QVariantList{};
}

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

QVector<WriteRequest> unpackPlan(const QByteArray &bytes)
{
    QDataStream stream{bytes};
    stream.setVersion(StreamVersion);
    qint32 count = 0;
    stream >> count;
    QVector<WriteRequest> plan;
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

QString writeFailure(const QSqlError &error)
{
    return writeFailureText(error, ParameterWriteJournal::tr("The record of parameter changes could not be written: %1"));
}

QString openFailure()
{
    return openFailureText(ParameterWriteJournal::tr("The record of parameter changes could not be opened."));
}

bool run(QSqlQuery &query, const char *what)
{
    if (query.exec())
        return true;
    qCWarning(lcParameterService, "Could not %s the record of parameter changes: %ls", what,
              qUtf16Printable(query.lastError().text()));
    return false;
}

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

ParameterWriteJournal::Entry entryAt(const QSqlQuery &query)
{
    ParameterWriteJournal::Entry entry;
    entry.id = query.value(0).toLongLong();
    entry.equipmentId = query.value(1).toString();
    entry.begun = query.value(2).toDateTime();
    entry.begun.setTimeSpec(Qt::UTC);
    entry.parameters = unpackParameters(query.value(3).toByteArray());
    entry.approval = static_cast<ParameterWriteJournal::Approval>(query.value(4).toInt());
    entry.hold = query.value(5).toString();
    entry.plan = unpackPlan(query.value(6).toByteArray());
    entry.written = query.value(7).toInt();
    return entry;
}

const auto Columns = QStringLiteral("id, equipmentId, begun, parameters, approval, hold, plan, written");

} // namespace

ParameterWriteJournal::Entry ParameterWriteJournal::begin(const QString &equipmentId, const QVariantList &parameters,
                                                          QString *failure, qint64 replacing)
{
    auto database = parameterWriteJournalDatabase(DatabaseOpenMode::CreateIfNeeded);
    if (!database.isValid()) {
        if (failure)
            *failure = openFailure();
        return {};
    }

    Entry entry;
    entry.equipmentId = equipmentId;
    entry.begun = QDateTime::currentDateTimeUtc();
    entry.parameters = parameters;
    // A name of its own: an id may come back after its row has gone.
    entry.hold = QStringLiteral("parameter-write-") + QUuid::createUuid().toString(QUuid::WithoutBraces);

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
    query.bindValue(QStringLiteral(":equipmentId"), equipmentId.isNull() ? QStringLiteral("") : equipmentId);
    query.bindValue(QStringLiteral(":begun"), entry.begun);
    query.bindValue(QStringLiteral(":parameters"), packParameters(parameters));
    query.bindValue(QStringLiteral(":hold"), entry.hold);
    if (!run(query, "write")) {
        if (failure)
            *failure = writeFailure(query.lastError());
        return {};
    }
    if (replacing > 0 && query.numRowsAffected() != 1) {
        qCWarning(lcParameterService, "The unfinished parameter change %lld is gone", replacing);
        if (failure)
            *failure = tr("The unfinished change is no longer recorded.");
        return {};
    }
    entry.id = replacing > 0 ? replacing : query.lastInsertId().toLongLong();
    qCInfo(lcParameterService, "Recorded the parameter change %lld for %ls until the control unit has it", entry.id,
           qUtf16Printable(equipmentId));
    return entry;
}

void ParameterWriteJournal::setApproval(qint64 id, Approval approval)
{
    update(id, QStringLiteral("approval"), int{approval});
}

void ParameterWriteJournal::setPlan(qint64 id, const QVector<WriteRequest> &plan)
{
    update(id, QStringLiteral("plan"), packPlan(plan));
}

void ParameterWriteJournal::setWritten(qint64 id, int written)
{
    update(id, QStringLiteral("written"), written);
}

bool ParameterWriteJournal::remove(qint64 id, QString *failure)
{
    auto database = parameterWriteJournalDatabase(DatabaseOpenMode::DoNotCreate);
    if (!database.isValid()) {
        if (failure)
            *failure = openFailure();
        return false;
    }
    QSqlQuery query{database};
    query.prepare(QStringLiteral("DELETE FROM UnfinishedWrite WHERE id = :id"));
    query.bindValue(QStringLiteral(":id"), id);
    if (!run(query, "delete from")) {
        if (failure)
            *failure = writeFailure(query.lastError());
        return false;
    }
    qCInfo(lcParameterService, "The parameter change %lld is no longer recorded", id);
    return true;
}

std::optional<ParameterWriteJournal::Entry> ParameterWriteJournal::entry(qint64 id)
{
    auto database = parameterWriteJournalDatabase(DatabaseOpenMode::DoNotCreate);
    if (!database.isValid())
        return {};
    QSqlQuery query{database};
    query.prepare(QStringLiteral("SELECT %1 FROM UnfinishedWrite WHERE id = :id").arg(Columns));
    query.bindValue(QStringLiteral(":id"), id);
    if (!run(query, "read") || !query.next())
        return {};
    return entryAt(query);
}

QList<ParameterWriteJournal::Entry> ParameterWriteJournal::entries(const QString &equipmentId)
{
    auto database = parameterWriteJournalDatabase(DatabaseOpenMode::DoNotCreate);
    if (!database.isValid())
        return {};
    QSqlQuery query{database};
    query.prepare(QStringLiteral("SELECT %1 FROM UnfinishedWrite WHERE equipmentId = :equipmentId ORDER BY id").arg(Columns));
    query.bindValue(QStringLiteral(":equipmentId"), equipmentId);
    QList<Entry> entries;
    if (!run(query, "read"))
        return entries;
    while (query.next())
        entries.append(entryAt(query));
    return entries;
}

} // namespace OrvoControl
