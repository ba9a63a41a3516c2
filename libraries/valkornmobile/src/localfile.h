#pragma once

#include "localfilenotices.h"
#include "valkornmobile_global.h"

#include <QByteArray>
#include <QList>
#include <QLoggingCategory>
#include <QString>

class QFileDevice;
class QSqlError;

namespace ValkornMobile {

// Why a file of the program could not be read, made or written, by its cause: a full disk
// and a refused permission are the user's to mend, damage is not, and neither is told as
// the other.
enum class FileFault {
    None = 0,
    Missing,
    NotRegularFile, // a folder, a pipe, a device: nothing the program ever made there
    TooLarge,       // beyond the file's size bound, which is not read
    NotText,        // a text file whose bytes are not UTF-8
    DiskFull,       // the disk, or the user's share of it
    PermissionRefused,
    ReadOnlyFileSystem,
    Damaged, // there and readable, but not what the program wrote
    Other,
};

// A file the program keeps on this computer, as the user is told of it. Its texts are marked
// with QT_TRANSLATE_NOOP in `context` and translated when shown.
struct KeptFile
{
    // The file's name, also where a test makes it: "pending-requests.db".
    const char *name;
    // Where the file lies, for the table of every kept file: a folder of PlatformService.
    enum Folder { Settings, Data, Cache, Documents } folder; // Data: with the log
    const char *context;
    // What it holds, as a noun phrase: "the queue of requests waiting to be sent".
    const char *holds;
    // Told when a damaged file was kept aside: %1 the file, %2 the copy kept. It claims
    // nothing of a new file, which a full disk may refuse (that is told apart). Null for a
    // file that is never moved aside.
    const char *damagedNotice = nullptr;
    // Larger files are refused unread; 0 for no bound.
    qint64 sizeBound = 0;
};

// A value read from a kept file that grants something (the acceptance of the privacy
// statement, a role, developer mode, where the user's data are sent): declared once, beside
// the code that reads it, which counts it as not given wherever it cannot be read whole (damaged,
// named twice, of a kind or an id the program never writes) and tells why.
struct GrantingValue
{
    // What it grants, as a noun phrase: "the acceptance of the privacy statement".
    const char *name;
    // The kept file that holds it, by its name: "settings".
    const char *file;
    // Where in that file: a key of the settings, a member or a column.
    const char *where;
};

// The one door through which the program opens, creates and writes the files it keeps:
// each is registered once (keep), checked for its kind and size before it is read, and
// every failure is told by its cause, once per file and cause, in the window
// (LocalFileNotices) and in the caller's log category. A file that could not be made is
// never taken for a damaged one, and nothing that holds nothing is moved aside.
// Any thread; the notices reach the window through the GUI thread.
class VALKORNMOBILE_EXPORT LocalFile
{
public:
    // Registers a file the program keeps, at the load of the library that owns it; the
    // result lives for the process.
    static const KeptFile &keep(const KeptFile &file);
    static QList<const KeptFile *> keptFiles();
    static const KeptFile *keptFile(const QString &name);
    // Declares a value that grants something, at the load of the library that reads it.
    static const GrantingValue &grant(const GrantingValue &value);
    static QList<const GrantingValue *> grantingValues();

    // The kind and size of what lies at `path`: None for a regular file within the bound
    // (links followed), Missing when nothing is there.
    static FileFault check(const QString &path, qint64 sizeBound = 0);
    // The cause of the last failed operation of the file.
    static FileFault faultOf(const QFileDevice &file);
    static FileFault faultOfErrno(int error);
    // Why a file at `path` cannot be made or written: the nearest folder that exists on the
    // way to it decides (a read-only mount, a folder of another user, a full disk). Other
    // where none of these holds.
    static FileFault whyNotWritable(const QString &path);
    // The cause of a failed SQLite operation on the database at `path`.
    static FileFault faultOf(const QSqlError &error, const QString &path);

    // The cause for the user, translated: "the disk is full".
    static QString reason(FileFault fault, qint64 sizeBound = 0);
    // The cause as an argument of a notice, translated when the notice is shown.
    static LocalFileNotices::Notice::Text reasonText(FileFault fault, qint64 sizeBound = 0);
    // The same in English, for the log.
    static QString logReason(FileFault fault, qint64 sizeBound = 0);

    // The whole file, checked first: null with the cause in `fault` when it is missing,
    // not a regular file, over its bound or cannot be opened. Logs the failure, tells
    // nothing (the caller knows what follows from it).
    static QByteArray read(const QLoggingCategory &category, const KeptFile &file, const QString &path,
                           FileFault *fault = nullptr);
    // Written whole or not at all (saveWhole); false with the cause in `fault`.
    static bool save(const QLoggingCategory &category, const KeptFile &file, const QString &path,
                     const QByteArray &bytes, FileFault *fault = nullptr);

    enum Action { Reading, Writing };
    // Tells the user, once per file, action and cause, that the file could not be read or
    // written; what follows is said by `consequence` (a text of the file's context, null
    // for the general one). Returns whether it was told now.
    static bool tell(const QLoggingCategory &category, const KeptFile &file, const QString &path, Action action,
                     FileFault fault, const char *consequence = nullptr);

    // Tells, once per file, that an encrypted file cannot be used because its key in the
    // settings cannot be had: `fault` Damaged where the stored key cannot be read, else why no
    // new key can be saved there. The file itself is not at fault and is not named as such.
    // `consequence` as for tell().
    static bool tellKeyLost(const QLoggingCategory &category, const KeptFile &file, const QString &path,
                            FileFault fault, const char *consequence = nullptr);

    // Where a damaged file is kept beside its place: "<file>.unreadable-<UTC time>".
    static QString asidePath(const QString &path);

    // Renames a damaged file to "<file>.unreadable-<UTC time>" and tells the file's
    // damagedNotice; an empty file, which holds nothing, is removed instead and nothing is
    // told. False when the file is still there.
    static bool moveAside(const QLoggingCategory &category, const KeptFile &file, const QString &path);
};

} // namespace ValkornMobile
