#pragma once

#include <QByteArray>
#include <QLoggingCategory>
#include <QSqlDatabase>

namespace ValkornMobile {
enum class DatabaseOpenMode;
}

// Shared by the service's sources: its web API, caches, read-ahead and definitions.
Q_DECLARE_LOGGING_CATEGORY(lcParameterService)

namespace OrvoControl {

// The parameter web API below the web service's base address; also the name under which a
// submission waits in the queue of postponed requests.
inline QByteArray parameterServiceAddress()
{
    return QByteArrayLiteral("/api/Parameter/");
}

// The database of parameter changes not finished yet (ParameterWriteJournal), opened as the
// service's caches are, with a key of its own.
QSqlDatabase parameterWriteJournalDatabase(ValkornMobile::DatabaseOpenMode openMode);

} // namespace OrvoControl
