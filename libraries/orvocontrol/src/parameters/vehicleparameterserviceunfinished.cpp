// Parameter changes that a crash, a lost link or a refusal left unfinished. At the start of
// the program, at each connection of their unit and when the user selects the connected
// unit again, the record is set against what the unit holds: a change the unit holds whole
// is done, any other is offered with what the unit holds of it. Whatever the user decides,
// the web service is left knowing the values the unit holds.
#include "vehicleparameterservice.h"
#include "vehicleparameterservice_p.h"

#include "numberparameter.h"
#include "optionparameter.h"
#include "parameter.h"
#include "parameterrequest.h"
#include "parametervalidation_p.h"
#include "parameterwritejournal.h"
#include "staticparametermodel.h"

#include "abstractwebservicerequest.h"
#include "customentry.h"
#include "dtsclient.h"
#include "entryid.h"
#include "localnumbers.h"
#include "profileservice.h"
#include "rawdatamodel.h"
#include "vehiclemodel.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QSet>
#include <QTimer>
#include <QtEndian>

namespace OrvoControl {

namespace {

using Journal = ParameterWriteJournal;
using Protocol::CustomEntry;
using Protocol::EntryId;
using Protocol::MessageId;

// Stands for an entry the unit computes itself. Read as a signed word it is -1, so comparisons
// with it mask the number to 16 bits first.
constexpr int DefaultMarker = 0xFFFF;
// Entry ids from here on are used whole as parameter identifiers in a submission; smaller
// identifiers are message numbers that still need shifting by 8 bits.
constexpr int FirstBlockEntry = 0x101100;

// The holds the parameter changes give their requests for approval.
QLatin1String holdPrefix()
{
    return QLatin1String{"parameter-write-"};
}


bool isCustomEntry(const QVariant &value)
{
    return value.userType() == qMetaTypeId<CustomEntry>();
}

QString textOf(const QVariant &value)
{
    return unitText(isCustomEntry(value) ? value.value<CustomEntry>().toString() : value.toString());
}

// The number a value stands for; an Orvo2 unit keeps its entries as 16-bit words.
std::optional<qint64> numberOf(const QVariant &value)
{
    if (!isCustomEntry(value))
        return entryNumber(value);
    const auto bytes = value.value<CustomEntry>().rawData();
    // Raw data of another length has no number, and so equals no other number in sameValue.
    if (bytes.size() != 2)
        return {};
    // High byte first and signed: the bytes FF FE give -2.
    return qint64{qFromBigEndian<qint16>(bytes.constData())};
}

// The same value for the unit: texts without their padding, numbers as the 16-bit words the
// unit keeps.
bool sameValue(const QVariant &left, const QVariant &right)
{
    // One text is enough to compare both sides as texts, as a unit may return as a CustomEntry
    // what the request holds as a string.
    if (left.userType() == QMetaType::QString || right.userType() == QMetaType::QString)
        return textOf(left) == textOf(right);
    const auto a = numberOf(left);
    const auto b = numberOf(right);
    // Masking makes the signed and unsigned readings of a word equal: -1 and 65535 both become
    // 0xFFFF. Two values without a number do not count as the same.
    return a && b && (*a & 0xFFFF) == (*b & 0xFFFF);
}

bool isBlockEntry(EntryId::Value entryId)
{
    // Clearing the low byte compares whole messages, so that the last message counts with its
    // entries up to 0xFF. The entry 0x1011FF becomes 0x101100 and is inside the range.
    return (entryId & ~0xFF) >= FirstBlockEntry && (entryId & ~0xFF) <= (MessageId::ParameterLast << 8);
}

// What a write of the request leaves in the unit.
QVariant expectedValue(const ParameterRequest &request)
{
    // For a block entry the unit computes, the requested number is not what will be read back.
    // Comparing with it would leave a successful write looking unfinished for ever.
    if (isBlockEntry(request.readId()) && isComputedByUnit(request.readId()))
        return DefaultMarker;
    return request.newValue();
}

// Looks for a title in the vehicle model, then in the static definitions, then among the two
// identity entries, and falls back to the entry id in hex. Blank titles and names are passed over,
// so that a row does not end up without a label.
QString titleOf(const ParameterRequest &request, const StaticParameterModel *definitions)
{
    const auto profile = ProfileService::get(ProfileService::CheckForDestruction);
    const auto model = profile ? profile->vehicleModel() : nullptr;
    // The write id is tried first; the read id serves where the model knows the parameter by that
    // alone.
    for (const auto id : {request.writeId(), request.readId()}) {
        const auto item = model ? model->parameterById(id) : nullptr;
        if (item && !item->title().trimmed().isEmpty())
            return item->title().trimmed();
    }
    if (definitions) {
        if (const auto definition = definitions->parameter(request.readId()); !definition.isEmpty()
            && !definition.name().trimmed().isEmpty())
            return definition.name().trimmed();
    }
    switch (messageOfEntry(request.readId())) {
    case MessageId::ConfigGetEquipmentId:
        return VehicleParameterService::tr("Equipment Id");
    case MessageId::ConfigGetNumberPlate:
        return VehicleParameterService::tr("License Plate");
    default:
        return QStringLiteral("0x") + QString::number(request.readId(), 16);
    }
}

// A raw value as the parameter screen would show it.
QString valueText(const QVariant &value, bool text, const ParameterRequest &request,
                  const StaticParameterModel *definitions)
{
    // Tested before the text case, which would otherwise show a missing text as a pair of empty
    // quotes.
    if (!value.isValid() || value.isNull())
        return VehicleParameterService::tr("not recorded");
    if (text)
        return QStringLiteral("\"%1\"").arg(textOf(value));
    const auto number = numberOf(value);
    if (!number)
        return textOf(value);
    // Has to come before the scaling below, which would present the marker as an ordinary
    // quantity. The bytes FF FF read as -1, and masked they match.
    if ((*number & 0xFFFF) == DefaultMarker)
        return VehicleParameterService::tr("the control unit's default");
    const auto profile = ProfileService::get(ProfileService::CheckForDestruction);
    const auto model = profile ? profile->vehicleModel() : nullptr;
    const auto item = model ? model->parameterById(request.writeId()) : nullptr;
    // The item takes the raw number through its scale first, so the text matches the units of the
    // parameter screen.
    if (const auto numberItem = qobject_cast<const NumberParameter *>(item))
        return numberItem->displayValue(numberItem->scale(int(*number)));
    if (qobject_cast<const OptionParameter *>(item))
        return item->displayValue(*number != 0);
    // Without a fitting item in the vehicle model the number is shown unscaled, with the
    // definition's unit if there is one.
    const auto definition = definitions ? definitions->parameter(request.readId()) : StaticParameter{};
    return ValkornMobile::formatQuantity(double(*number), definition.isEmpty() ? QString{} : definition.unit());
}

// The value of a unit's entry as a request carries it to the web service.
QVariant requestValue(const QVariant &unitValue, bool text)
{
    if (text)
        return textOf(unitValue);
    const auto number = numberOf(unitValue);
    // The cast brings the number into the signed range: 65535 becomes -1. A value without a number
    // gives an invalid variant rather than 0, which would pass for a real reading.
    return number ? QVariant{int(qint16(*number))} : QVariant{};
}

// A change set against the values the unit holds now.
struct Review
{
    // One row for each changed value, with texts ready for display.
    QVariantList rows;
    // The changed values the unit holds, as requested.
    QVariantList held;
    // Those it holds otherwise, with the unit's value as their new value.
    QVariantList notHeld;
    // Changed values for which the data model has no reading.
    int unknown = 0;
    // Titles of values that were approved but that the unit does not hold, so that the user can be
    // told where the two differ.
    QStringList approvedNotHeld;

    // A single unread value prevents completion, since the change might be missing there. A record
    // in which no value differs from its old one yields no rows and counts as complete.
    bool complete() const { return notHeld.isEmpty() && unknown == 0; }
};

// Sorts the changed values of a record into held, not held and unknown by comparing them with the
// readings. Without a data model the changed values are all unknown, which dropUnfinishedWrite
// relies on for a unit that is not connected.
Review review(const Journal::Entry &entry, const RawDataModel *dataModel, const StaticParameterModel *definitions)
{
    Review result;
    for (const auto &element : entry.parameters) {
        // A copy, because the new value may be replaced in it further down while the held list
        // takes the element as recorded.
        auto map = element.toMap();
        const ParameterRequest request{map};
        const auto oldValue = map.value(QStringLiteral("oldValue"));
        // Without a recorded old value there is nothing to compare, so the parameter is treated as
        // changed.
        const auto newValue = request.newValue();
        // An Orvo3 write carries every value along; only those changed tell.
        if (oldValue.isValid() && sameValue(oldValue, newValue))
            continue;
        const bool text = newValue.userType() == QMetaType::QString;
        const auto title = titleOf(request, definitions);
        const auto unitEntry = dataModel ? dataModel->entry(request.readId()) : RawDataEntry{};
        const auto unitValue = unitEntry.isNull() ? QVariant{} : unitEntry.variant();
        QString holding;
        if (!unitValue.isValid()) {
            holding = QStringLiteral("unknown");
            ++result.unknown;
        } else if (sameValue(unitValue, expectedValue(request))) {
            // Compared with what the write should leave behind, not with the requested value, as
            // the two differ for entries the unit computes.
            holding = QStringLiteral("new");
            result.held.append(element);
        } else {
            // With an old value of 10 and a new one of 20, a reading of 20 is "new", 10 is "old"
            // and 15 is "other". If no old value was recorded, a differing reading is "other".
            holding = oldValue.isValid() && sameValue(unitValue, oldValue) ? QStringLiteral("old") : QStringLiteral("other");
            // The request now carries the unit's own value, so that submitting this list documents
            // what is really in the unit.
            map.insert(QStringLiteral("newValue"), requestValue(unitValue, text));
            result.notHeld.append(map);
            if (entry.approval == Journal::Approved)
                result.approvedNotHeld.append(title);
        }
        result.rows.append(QVariantMap{
                {QStringLiteral("readEntry"), static_cast<int>(request.readId())},
                {QStringLiteral("title"), title},
                {QStringLiteral("oldValue"), valueText(oldValue, text, request, definitions)},
                {QStringLiteral("newValue"), valueText(newValue, text, request, definitions)},
                {QStringLiteral("unitValue"), unitValue.isValid() ? valueText(unitValue, text, request, definitions) : QString{}},
                {QStringLiteral("holding"), holding}});
    }
    return result;
}

// What the web service is to learn when the change is dropped: the values the unit holds,
// where the service does not know them already.
QVariantList valuesToDocument(const Journal::Entry &entry, const Review &result)
{
    // Take a change of A and B of which the unit took A alone. If approved, the service expects
    // both, so B is sent with the unit's value. If the request was held back, the service has
    // heard of neither, so A is sent. If that is unknown, both go. Values that could not be read
    // are in neither list and are not sent.
    switch (entry.approval) {
    case Journal::Approved:
        return submittedValues(result.notHeld);
    case Journal::ApprovalHeld:
        return submittedValues(result.held);
    case Journal::ApprovalUnknown:
        break;
    }
    return submittedValues(result.held + result.notHeld);
}

// The common part of what unfinishedWrites lists and of what reviewUnfinishedWrites offers; the
// latter adds the comparison with the unit.
QVariantMap describe(const Journal::Entry &entry)
{
    return {{QStringLiteral("id"), entry.id},
            {QStringLiteral("equipmentId"), entry.unit.equipmentId},
            {QStringLiteral("begun"), entry.begun},
            {QStringLiteral("parameters"), entry.parameters},
            {QStringLiteral("approval"), int{entry.approval}},
            {QStringLiteral("written"), entry.written},
            {QStringLiteral("planned"), entry.plan.size()}};
}

// The first entry that gives the generation away decides. Writes of the equipment id and number
// plate tell nothing, so a change made up of those alone stays Unknown and is not ruled out for
// either generation.
int generationOfValues(const QVariantList &parameters)
{
    for (const auto &element : parameters) {
        const ParameterRequest request{element.toMap()};
        if (isBlockEntry(request.readId()))
            return Protocol::DiagnosticsProtocol::Orvo3;
        const auto message = messageOfEntry(request.writeId());
        if (message < 0x1000 && message != MessageId::ConfigSetEquipmentId && message != MessageId::ConfigSetNumberPlate)
            return Protocol::DiagnosticsProtocol::Orvo2;
    }
    return Protocol::DiagnosticsProtocol::Unknown;
}

// The change a held submission documents, as far as its body tells: the identifiers are the
// write entries (Orvo2 ones by their message), the values 16-bit words or texts.
QVariantList requestsOfSubmission(const QByteArray &body, QString *equipmentId)
{
    // A body that is not a JSON object yields an empty id and no requests, which the caller passes
    // over.
    const auto document = QJsonDocument::fromJson(body).object();
    *equipmentId = document.value(QLatin1String{"equipmentId"}).toString();
    const auto profile = ProfileService::get(ProfileService::CheckForDestruction);
    const auto model = profile ? profile->vehicleModel() : nullptr;
    QVariantList requests;
    for (const auto &element : document.value(QLatin1String{"values"}).toArray()) {
        const auto value = element.toObject();
        const auto identifier = value.value(QLatin1String{"parameterIdentifier"}).toInt();
        const auto data = QByteArray::fromBase64(value.value(QLatin1String{"data"}).toString().toLatin1());
        // Undoes the shortening for the web service: 0x101105 is already an entry id, while a
        // message such as 0x200 becomes the entry 0x20000.
        auto writeEntry = static_cast<EntryId::Value>(identifier >= FirstBlockEntry ? identifier : identifier << 8);
        auto readEntry = writeEntry;
        QVariant newValue;
        // The identity is written through one entry and read back through another. Without this
        // mapping the review would look for the reading under the write entry.
        if (identifier == MessageId::ConfigSetEquipmentId || identifier == MessageId::ConfigSetNumberPlate) {
            readEntry = identifier == MessageId::ConfigSetEquipmentId ? EntryId::ConfigGetEquipmentId
                                                                      : EntryId::ConfigGetNumberPlate;
            newValue = QString::fromUtf8(data);
        } else if (data.size() == 2) {
            // Where the vehicle model names no reading for the parameter, the write entry also
            // serves as the read entry.
            if (const auto item = model ? model->parameterById(writeEntry) : nullptr; item && item->readingId() > 0)
                readEntry = static_cast<EntryId::Value>(item->readingId());
            newValue = int{qFromBigEndian<qint16>(data.constData())};
        } else {
            // A value that is neither an identity text nor a 16-bit word cannot be compared with
            // the unit, so it is left out of the rebuilt change.
            continue;
        }
        requests.append(QVariant{ParameterRequest{Parameter::ModifiedByUser, readEntry, writeEntry, newValue}});
    }
    return requests;
}

} // namespace

ParameterWriteJournal::Unit connectedUnit(const DtsClient &client)
{
    Journal::Unit unit;
    unit.kind = client.diagnosticsProtocol();
    // What the unit told on this connection; the discovery's idea of it before that.
    const auto equipmentId = client.dataModel()->entry(EntryId::ConfigGetEquipmentId);
    // The id the unit reported may be a raw entry, hence textOf. Until a serial number has been
    // read, the serial stays empty.
    unit.equipmentId = equipmentId.isNull() ? client.equipmentNumber() : textOf(equipmentId.variant());
    if (const auto serial = client.dataModel()->entry(EntryId::HardwareSerial); !serial.isNull())
        unit.serial = unitText(serial.variant().toString());
    return unit;
}

// Lists the records of all units in the journal, not just those of the connected one.
QVariantList VehicleParameterService::unfinishedWrites() const
{
    QVariantList writes;
    for (const auto &entry : Journal::entries())
        writes.append(describe(entry));
    return writes;
}

// Works without a connection, as it relies on the journal's own note that the unit confirmed the
// whole change. A record that cannot be completed stays and is tried again at the next call.
void VehicleParameterService::completeConfirmedWrites()
{
    for (const auto &entry : Journal::entries()) {
        if (entry.confirmedWhole())
            completeUnfinishedWrite(entry.id);
    }
    // Requests a run before this one queued go now, whichever request of this run comes first.
    AbstractWebServiceRequest::sendPostponedRequestsSoon();
}

// Settles the web service's side first and removes the record last, so that a failure in between
// leaves the record for another try. Returns true once the record is gone, which includes an id
// that has none.
bool VehicleParameterService::completeUnfinishedWrite(qint64 id)
{
    const auto entry = Journal::entry(id);
    if (!entry)
        return true;
    QString failure;
    auto released = true;
    switch (entry->approval) {
    case Journal::ApprovalHeld:
        released = AbstractWebServiceRequest::releaseHeldRequests(entry->hold, &failure);
        break;
    case Journal::ApprovalUnknown:
        // The unit has the values; whether the service had the request is not known, so it
        // is told again.
        released = queueParameterSubmission({}, entry->unit.equipmentId, submittedValues(entry->parameters), &failure);
        if (released)
            AbstractWebServiceRequest::sendPostponedRequestsSoon();
        break;
    // The service has approved these values already, so just the record has to go.
    case Journal::Approved:
        break;
    }
    if (!released) {
        qCWarning(lcParameterService, "The control unit holds the parameter change %lld, but its request for approval "
                                      "cannot be let go: %ls", id, qUtf16Printable(failure));
        return false;
    }
    if (!Journal::remove(id, &failure))
        return false;
    qCInfo(lcParameterService, "The control unit holds the parameter change %lld begun on %ls: it is done", id,
           qUtf16Printable(entry->begun.toString(Qt::ISODate)));
    return true;
}

// A held request is released or dropped through the hold named in its journal record. Without a
// record it would stay held for good, so one is rebuilt here from the body of the request,
// provided it fits the connected unit.
void VehicleParameterService::adoptOrphanedApprovals()
{
    const auto client = DtsClient::get(DtsClient::CheckForDestruction);
    if (!client)
        return;
    const auto unit = connectedUnit(*client);
    QSet<QString> holds;
    for (const auto &entry : Journal::entries())
        holds.insert(entry.hold);
    for (const auto &held : AbstractWebServiceRequest::heldRequests()) {
        // Holds with another prefix belong to other parts of the program; those already in the
        // journal need no new record.
        if (!held.hold.startsWith(holdPrefix()) || holds.contains(held.hold))
            continue;
        QString equipmentId;
        const auto parameters = requestsOfSubmission(held.data, &equipmentId);
        const auto generation = generationOfValues(parameters);
        const auto current = unitText(unit.equipmentId);
        // The equipment id may match in two ways, because the change may itself write a new one. A
        // request for unit A that sets the id B fits a unit that still reports A as well as one
        // that already reports B.
        if (parameters.isEmpty() || (generation != Protocol::DiagnosticsProtocol::Unknown && generation != unit.kind)
            || (unitText(equipmentId) != current && Journal::writtenEquipmentId(parameters) != current))
            continue;
        QString failure;
        // The kind and serial number come from the connected unit, as the body does not give them.
        // The existing hold is passed on, so that the request can later be released or dropped
        // through this record.
        const auto entry = Journal::begin({unit.kind, unit.serial, equipmentId}, parameters, &failure, 0, held.hold);
        if (entry.id == 0) {
            qCWarning(lcParameterService, "Could not record the change of the request for approval held as %ls: %ls",
                      qUtf16Printable(held.hold), qUtf16Printable(failure));
            continue;
        }
        // Marks the request as not sent yet, so that completing the change releases it instead of
        // submitting the values a second time.
        Journal::setApproval(entry.id, Journal::ApprovalHeld);
        // Keeps a second held request under the same hold from getting a record of its own.
        holds.insert(held.hold);
        qCWarning(lcParameterService, "The request for approval held as %ls had lost the record of its change; the "
                                      "change %lld is set against the connected unit",
                  qUtf16Printable(held.hold), entry.id);
    }
}

void VehicleParameterService::checkUnfinishedWrites()
{
    checkUnfinishedWritesOfUnit(false);
}

// identityAsked is true on the second pass, after the equipment id was queried. It keeps a unit
// that does not answer that query from being asked again without end.
void VehicleParameterService::checkUnfinishedWritesOfUnit(bool identityAsked)
{
    const auto client = DtsClient::get(DtsClient::CheckForDestruction);
    // Leaves without emitting unfinishedWritesChecked, so a caller cannot count on that signal for
    // each call. A check already under way is not disturbed.
    if (!client || !m_unitRead || m_unfinishedCheck || !client->acceptsQueries()) {
        qCDebug(lcParameterService, "Not checking unfinished changes now (unit read: %d, check running: %d)", m_unitRead,
                !m_unfinishedCheck.isNull());
        return;
    }
    // Who the unit is comes first: a unit on a serial link tells its equipment id only when
    // asked, and without it another unit's change could pass for its own.
    if (!identityAsked && client->dataModel()->entry(EntryId::ConfigGetEquipmentId).isNull()) {
        readThenCheck(client, {MessageId::ConfigGetEquipmentId}, [this] { checkUnfinishedWritesOfUnit(true); });
        return;
    }
    // Comes before the journal is read for this unit, so that adopted changes take part in this
    // same check.
    adoptOrphanedApprovals();
    const auto unit = connectedUnit(*client);
    // Read what the changes name and this connection has not read yet; what the unit's
    // generation has no message for stays unknown.
    QVector<MessageId::Value> reads;
    for (const auto &entry : Journal::entries(unit)) {
        for (const auto &element : entry.parameters) {
            const ParameterRequest request{element.toMap()};
            if (!client->dataModel()->entry(request.readId()).isNull())
                continue;
            const auto message = messageOfEntry(request.readId());
            const auto readable = unit.kind == Protocol::DiagnosticsProtocol::Orvo3
                    ? isBlockEntry(request.readId()) || message == MessageId::ConfigGetEquipmentId
                            || message == MessageId::ConfigGetNumberPlate
                    : message < 0x1000;
            // Entries that share a message are read with one query. An entry without a readable
            // message is not asked for and later counts as unknown.
            if (readable && !reads.contains(message))
                reads.append(message);
        }
    }
    qCDebug(lcParameterService, "Checking the unfinished changes of the connected unit (generation %d, serial number "
                                "\"%ls\", equipment id \"%ls\"), %d value(s) to read first",
            unit.kind, qUtf16Printable(unit.serial), qUtf16Printable(unit.equipmentId), int(reads.size()));
    // With nothing to query there may be no queryAllDone to wait for, so the review starts
    // directly.
    if (reads.isEmpty()) {
        reviewUnfinishedWrites();
        return;
    }
    readThenCheck(client, reads, [this] { reviewUnfinishedWrites(); });
}

// Sends the queries and runs next once the client reports its queue done, or ends the check if the
// connection goes first. The context object ties both connections to this one check, and deleting
// it removes them.
void VehicleParameterService::readThenCheck(DtsClient *client, const QVector<Protocol::MessageId::Value> &reads,
                                            std::function<void()> next)
{
    const auto context = new QObject{this};
    m_unfinishedCheck = context;
    const auto end = [this, context] {
        // Whichever signal comes first takes the check over. A later one finds another value in
        // m_unfinishedCheck and does nothing, even if the context is not deleted yet.
        if (m_unfinishedCheck != context)
            return false;
        // Cleared before next runs: the second pass of checkUnfinishedWritesOfUnit would otherwise
        // take this check for a running one and return.
        m_unfinishedCheck = nullptr;
        context->deleteLater();
        return true;
    };
    connect(client, &DtsClient::queryAllDone, context, [end, next] {
        if (end())
            next();
    });
    connect(client, &DtsClient::stateChanged, context, [this, end](DtsClient::State state) {
        // The readings are incomplete here, so nothing is reviewed; the signal still goes out to
        // let those waiting go on.
        if ((state == DtsClient::StateInitial || state == DtsClient::StateDisconnecting) && end())
            emit unfinishedWritesChecked();
    });
    // Sent after both connections are in place, so that an early end of the queries is not missed.
    for (const auto message : reads)
        client->queryCustom(message);
}

// Completes the changes the unit holds whole and offers the first of the others. Ends with
// unfinishedWritesChecked whether or not something was found, also when the client is gone.
void VehicleParameterService::reviewUnfinishedWrites()
{
    const auto client = DtsClient::get(DtsClient::CheckForDestruction);
    if (!client) {
        emit unfinishedWritesChecked();
        return;
    }
    const auto unit = connectedUnit(*client);
    QVariantMap offered;
    for (const auto &entry : Journal::entries(unit)) {
        // A change of this run still on its way is no unfinished one.
        if (entry.id == m_uploadingChange || entry.id == m_acceptedChange || entry.id == m_recordInWrite)
            continue;
        const auto result = review(entry, client->dataModel(), m_staticParameterModel.get());
        if (result.complete()) {
            // A complete change whose request or record could not be settled falls through and is
            // offered like an unfinished one.
            if (completeUnfinishedWrite(entry.id)) {
                emit unfinishedWriteCompleted({{QStringLiteral("id"), entry.id},
                                               {QStringLiteral("begun"), entry.begun},
                                               {QStringLiteral("approval"), int{entry.approval}}});
                continue;
            }
        }
        // One change is offered at a time, but the loop goes on so that complete ones further down
        // are still settled.
        if (!offered.isEmpty())
            continue;
        offered = describe(entry);
        offered.insert(QStringLiteral("values"), result.rows);
        offered.insert(QStringLiteral("held"), result.held.size());
        offered.insert(QStringLiteral("notHeld"), result.notHeld.size());
        offered.insert(QStringLiteral("unknown"), result.unknown);
        offered.insert(QStringLiteral("approvedNotHeld"), result.approvedNotHeld);
        // The record may come from a unit of the other generation, whose entries this one cannot
        // take.
        offered.insert(QStringLiteral("canFinish"), entry.unit.kind == unit.kind);
    }
    if (!offered.isEmpty()) {
        qCWarning(lcParameterService, "The parameter change %lld of the connected unit is not finished",
                  offered.value(QStringLiteral("id")).toLongLong());
        emit unfinishedWriteFound(offered);
    }
    emit unfinishedWritesChecked();
}

// Writes the recorded change once more through uploadChange. True means that the upload was begun,
// not that it succeeded; its outcome is reported elsewhere.
bool VehicleParameterService::finishUnfinishedWrite(int id)
{
    const auto entry = Journal::entry(id);
    const auto client = DtsClient::get(DtsClient::CheckForDestruction);
    // The unit may have been swapped since the change was offered, so the record is matched
    // against the connected unit again.
    if (!entry || !client || !Journal::belongsTo(*entry, connectedUnit(*client))) {
        qCWarning(lcParameterService, "The unfinished parameter change %d is not one of the connected unit", id);
        return false;
    }
    // Submitted anew: a request for approval still held from before goes.
    QString failure;
    // If the old request cannot be removed, nothing is written and the record stays as it was.
    if (!AbstractWebServiceRequest::dropHeldRequests(entry->hold, &failure)) {
        reportParametersRejected(GenericError, tr("The unfinished change cannot be taken up again: %1").arg(failure), {}, {});
        return false;
    }
    qCInfo(lcParameterService, "Finishing the parameter change %d begun on %ls", id,
           qUtf16Printable(entry->begun.toString(Qt::ISODate)));
    // Passes the whole recorded list, including values the unit already holds, along with the
    // record's id and the equipment id it was begun for.
    uploadChange(entry->parameters, id, {}, entry->unit.equipmentId);
    return true;
}

// Gives up a change after telling the web service what the unit holds of it. With untold set, the
// caller accepts that the service may miss values, and neither unread values nor a failed
// submission stops the drop.
QVariantMap VehicleParameterService::dropUnfinishedWrite(int id, bool untold)
{
    // If ask is true, the text is a question, and calling again with untold set goes past it. If
    // it is false, the text reports a plain failure.
    const auto dropped = [](bool done, const QString &text = {}, bool ask = false) {
        return QVariantMap{{QStringLiteral("dropped"), done}, {QStringLiteral("text"), text}, {QStringLiteral("ask"), ask}};
    };
    const auto entry = Journal::entry(id);
    if (!entry)
        return dropped(true);
    const auto client = DtsClient::get(DtsClient::CheckForDestruction);
    // For another unit, or before the unit has been read, the data model would be misleading.
    // Passing none makes the changed values unknown, so the user is asked first.
    const auto connected = client && m_unitRead && Journal::belongsTo(*entry, connectedUnit(*client));
    auto result = review(*entry, connected ? client->dataModel() : nullptr, m_staticParameterModel.get());
    if (result.unknown > 0 && !untold) {
        return dropped(false,
                       tr("What the control unit holds of the change could not be read. Dropped, the change leaves "
                          "VALKORN without the values the control unit may hold of it."),
                       true);
    }
    if (const auto documented = valuesToDocument(*entry, result); !documented.isEmpty()) {
        QString failure;
        if (queueParameterSubmission({}, entry->unit.equipmentId, documented, &failure)) {
            qCInfo(lcParameterService, "VALKORN is told the %d value(s) the control unit holds of the change %d",
                   int(documented.size()), id);
            AbstractWebServiceRequest::sendPostponedRequestsSoon();
        } else if (!untold) {
            // Nothing has been removed up to here, so the user can still decide to keep the
            // change.
            return dropped(false,
                           tr("VALKORN cannot be told which values of the change the control unit holds: %1\n"
                              "Dropped, the change leaves VALKORN without them.").arg(failure),
                           true);
        }
    }
    QString failure;
    // The held request goes before the record, since the record alone names its hold. If dropping
    // the request fails, the record is not touched and the drop can be repeated.
    if (!AbstractWebServiceRequest::dropHeldRequests(entry->hold, &failure) || !Journal::remove(id, &failure))
        return dropped(false, tr("The unfinished change could not be dropped: %1").arg(failure));
    qCInfo(lcParameterService, "Dropped the unfinished parameter change %d for %ls", id,
           qUtf16Printable(entry->unit.equipmentId));
    // The next change of the unit, if any, is offered in turn.
    QTimer::singleShot(0, this, &VehicleParameterService::checkUnfinishedWrites);
    return dropped(true);
}

} // namespace OrvoControl
