#pragma once

#include "entryid.h"
#include "messageid.h"
#include "parameterwritejournal.h"

#include <QByteArray>
#include <QString>
#include <QLoggingCategory>
#include <QSqlDatabase>
#include <QVariantList>

namespace ValkornMobile {
enum class DatabaseOpenMode;
}

// Shared by the service's sources: its web API, caches, read-ahead and definitions.
Q_DECLARE_LOGGING_CATEGORY(lcParameterService)

namespace OrvoControl {

class DtsClient;

// The parameter web API below the web service's base address; also the name under which a
// submission waits in the queue of postponed requests.
inline QByteArray parameterServiceAddress()
{
    return QByteArrayLiteral("/api/Parameter/");
}

// The database of parameter changes not finished yet (ParameterWriteJournal), opened as the
// service's caches are, with a key of its own.
QSqlDatabase parameterWriteJournalDatabase(ValkornMobile::DatabaseOpenMode openMode);

// The message through which a request's entry is read or written: Orvo2 structure files
// name some parameters by their message.
inline Protocol::MessageId::Value messageOfEntry(Protocol::EntryId::Value entryId)
{
    if (entryId < 0x1000)
        return static_cast<Protocol::MessageId::Value>(entryId);
    return Protocol::toMessageId(entryId);
}

// The unit computes the working-speed ranges itself: every write gives them 0xFFFF, whatever
// the request asks, since a stored value would pin them.
inline bool isComputedByUnit(Protocol::EntryId::Value entryId)
{
    return entryId >= Protocol::EntryId::ParameterCommonEngineSpeedWorkingSpeedDefault
            && entryId <= Protocol::EntryId::ParameterCommonEngineSpeedMaxWorkingSpeedRangeNegative;
}

// Puts a submission of the values (parameter requests) for the equipment id into the queue
// of postponed requests: held under `hold` until the unit has them, or, without a hold,
// for the next pass. False, with the reason for the user, when it could not be kept.
bool queueParameterSubmission(const QString &hold, const QString &equipmentId, const QVariantList &values,
                              QString *failure);

// A text as the unit means it: texts read from a unit come padded with blanks or zeros.
inline QString unitText(QString text)
{
    while (!text.isEmpty() && (text.back().isSpace() || text.back() == QChar{0}))
        text.chop(1);
    return text.trimmed();
}

// The connected unit as the record of a change names it.
ParameterWriteJournal::Unit connectedUnit(const DtsClient &client);

// The requests of a change that go to the web service: a value left to the unit (0xFFFF)
// documents nothing.
QVariantList submittedValues(const QVariantList &parameters);

} // namespace OrvoControl
