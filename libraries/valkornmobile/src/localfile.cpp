/*
 * Reads and writes the program's own files and reduces what goes wrong to one FileFault, which can
 * be logged in plain English or shown to the user in a translatable notice. The cause comes from
 * errno, from what Qt or SQLite report, or, where those say too little, from asking the system
 * about the file and its folder. read() and save() log and hand the fault back; a notice is posted
 * by tell() and tellKeyLost(), and by moveAside() for a file it sets aside. A registry shared
 * between threads holds the descriptions of the files.
 */
#include "localfile.h"

#include "localfilenotices.h"
#include "settingsfile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSqlError>

#include <cerrno>
#include <deque>
#include <mutex>

#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace ValkornMobile {

namespace {

constexpr char Context[] = "ValkornMobile::LocalFile";

// One mutex guards both lists. enter() and listed() take it themselves, so their callers must not
// hold it already.
struct Registry
{
    std::mutex mutex;
    // A deque keeps every registered file where it is while more are added.
    std::deque<KeptFile> files;
    std::deque<GrantingValue> granting;
};

// Made at the first call, so that static initializers of other files can register entries whatever
// their order, and never deleted, so that references to entries stay valid while the program shuts
// down.
Registry &registry()
{
    static const auto kept = new Registry;
    return *kept;
}

// An entry of the registry, once by its name: a later one of that name is the first.
template<class Entry>
const Entry &enter(std::deque<Entry> &entries, const Entry &entry)
{
    // Held over the search and the insertion together, or two threads could both miss a name and
    // both add it.
    const std::lock_guard<std::mutex> lock{registry().mutex};
    for (const auto &entered : entries) {
        if (qstrcmp(entered.name, entry.name) == 0)
            return entered;
    }
    entries.push_back(entry);
    return entries.back();
}

// The pointers stay valid after the lock is released: entries are not removed, and a deque does
// not move its elements when more are appended. The list itself is a snapshot and does not show
// later entries.
template<class Entry>
QList<const Entry *> listed(const std::deque<Entry> &entries)
{
    const std::lock_guard<std::mutex> lock{registry().mutex};
    QList<const Entry *> list;
    for (const auto &entry : entries)
        list.append(&entry);
    return list;
}

struct FaultText
{
    FileFault fault;
    const char *text;
};

// What each cause is called; the size bound is put in for %1, in MiB.
const FaultText FaultTexts[] = {
        {FileFault::Missing, QT_TRANSLATE_NOOP("ValkornMobile::LocalFile", "it is not there")},
        {FileFault::NotRegularFile,
         QT_TRANSLATE_NOOP("ValkornMobile::LocalFile", "it is not a file but a folder, a pipe or a device")},
        {FileFault::TooLarge,
         QT_TRANSLATE_NOOP("ValkornMobile::LocalFile", "it is larger than %1 MiB, far more than the program writes")},
        {FileFault::NotText, QT_TRANSLATE_NOOP("ValkornMobile::LocalFile", "it is not text in UTF-8")},
        {FileFault::DiskFull, QT_TRANSLATE_NOOP("ValkornMobile::LocalFile", "the disk is full")},
        {FileFault::PermissionRefused,
         QT_TRANSLATE_NOOP("ValkornMobile::LocalFile", "the user has no permission to read or write it there")},
        {FileFault::ReadOnlyFileSystem,
         QT_TRANSLATE_NOOP("ValkornMobile::LocalFile", "the drive it lies on is read-only")},
        {FileFault::Damaged, QT_TRANSLATE_NOOP("ValkornMobile::LocalFile", "it is damaged")},
        {FileFault::Other,
         QT_TRANSLATE_NOOP("ValkornMobile::LocalFile", "the system refused it (the program's log has its words)")},
};

// Gives the untranslated source text. A fault without a row of its own, such as None, gets the
// last row, so the row for Other has to stay last.
const char *faultSource(FileFault fault)
{
    for (const auto &row : FaultTexts) {
        if (row.fault == fault)
            return row.text;
    }
    return FaultTexts[std::size(FaultTexts) - 1].text;
}

// Rounds up, so that a small bound is not shown as 0: 1 byte gives 1, 1048576 bytes give 1, and
// 1048577 bytes give 2.
QString mebibytes(qint64 bytes)
{
    return QString::number((bytes + 1024 * 1024 - 1) / (1024 * 1024));
}

// In both notices %1 is the path, %2 what the file holds, %3 the cause and %4 the consequence.
// tell() supplies them in this order, first the file and then the texts, so the numbers and that
// order have to change together.
struct ActionText
{
    const char *notice;
    const char *consequence;
};

const ActionText ReadingTexts{
        QT_TRANSLATE_NOOP("ValkornMobile::LocalFile", "The file %1, which holds %2, could not be read: %3. %4"),
        QT_TRANSLATE_NOOP("ValkornMobile::LocalFile",
                          "It has been left as it is, and the program goes on without what it holds.")};
const ActionText WritingTexts{
        QT_TRANSLATE_NOOP("ValkornMobile::LocalFile", "The file %1, which holds %2, could not be written: %3. %4"),
        QT_TRANSLATE_NOOP("ValkornMobile::LocalFile",
                          "What was to be written to it is kept only while the program runs.")};
// An encrypted file whose key the settings cannot give: %1 the file, %2 the settings file,
// %3 what the file holds, then the cause and what follows.
const char *const KeyUnreadableText = QT_TRANSLATE_NOOP(
        "ValkornMobile::LocalFile", "The file %1, which holds %3, cannot be used: its key in the settings file %2 "
                                   "cannot be read. %4");
// Unlike the text before it, this one has a place for the cause, at %4, which moves what follows
// to %5; tellKeyLost() adds the cause just for this text.
const char *const KeyNotSavedText = QT_TRANSLATE_NOOP(
        "ValkornMobile::LocalFile", "The file %1, which holds %3, cannot be used: its key is not in the settings file "
                                   "%2, and a new one cannot be saved there: %4. %5");

// Whether a new one could be made is told apart, where it could not.
const char *const DamagedText = QT_TRANSLATE_NOOP("ValkornMobile::LocalFile",
                                                  "The file %1, which holds %3, was damaged. It has been kept as %2.");

// The nearest folder on the way to `path` that exists.
QString existingFolder(const QString &path)
{
    // Climbs one folder at a time and stops at the root at the latest. For /data/a/b/c.db with
    // neither a nor b there, the result is /data.
    QFileInfo folder{QFileInfo{path}.absolutePath()};
    while (!folder.exists() && !folder.isRoot())
        folder = QFileInfo{folder.absolutePath()};
    return folder.absoluteFilePath();
}

} // namespace

// The first registration of a name wins: a later one with other contents gets the first entry
// back. The reference is to the registry's copy, not to the argument, and can be kept.
const KeptFile &LocalFile::keep(const KeptFile &file)
{
    return enter(registry().files, file);
}

QList<const KeptFile *> LocalFile::keptFiles()
{
    return listed(registry().files);
}

// Gives null for a name that was never registered. The pointer found stays valid after the
// temporary list is gone, since it points into the registry.
const KeptFile *LocalFile::keptFile(const QString &name)
{
    for (const auto file : keptFiles()) {
        if (name == QLatin1String{file->name})
            return file;
    }
    return nullptr;
}

const GrantingValue &LocalFile::grant(const GrantingValue &value)
{
    return enter(registry().granting, value);
}

QList<const GrantingValue *> LocalFile::grantingValues()
{
    return listed(registry().granting);
}

// Looks at the file without opening it, so a pipe or a device cannot block the caller. A size
// equal to the bound still passes, and a bound of 0 or less turns the size check off. The answer
// holds for this moment only, which is why read() checks the size again.
FileFault LocalFile::check(const QString &path, qint64 sizeBound)
{
    struct stat status{};
    // Links are followed: one to /dev/zero is a device.
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return faultOfErrno(errno);
    if (!S_ISREG(status.st_mode))
        return FileFault::NotRegularFile;
    if (sizeBound > 0 && status.st_size > sizeBound)
        return FileFault::TooLarge;
    return FileFault::None;
}

// Groups system errors by what the user can do about them: a used-up quota (EDQUOT) counts as a
// full disk, and a path that leads through something other than a folder (ENOTDIR) counts as a
// missing file.
FileFault LocalFile::faultOfErrno(int error)
{
    switch (error) {
    case 0:
        return FileFault::None;
    case ENOENT:
    case ENOTDIR:
        return FileFault::Missing;
    case ENOSPC:
    case EDQUOT:
        return FileFault::DiskFull;
    case EACCES:
    case EPERM:
        return FileFault::PermissionRefused;
    case EROFS:
        return FileFault::ReadOnlyFileSystem;
    case EISDIR:
    case ENXIO:
    case ENODEV:
        return FileFault::NotRegularFile;
    case EFBIG:
        return FileFault::TooLarge;
    default:
        return FileFault::Other;
    }
}

// Recovers the cause by comparing the device's text with the system's text for each likely error:
// after a write refused for quota, the text equals that of EDQUOT and the result is DiskFull. A
// text that matches none falls back on Qt's own error kind.
FileFault LocalFile::faultOf(const QFileDevice &file)
{
    if (file.error() == QFileDevice::NoError)
        return FileFault::None;
    // Qt keeps only the system's text of the cause.
    const auto text = file.errorString();
    for (const int error : {ENOSPC, EDQUOT, EACCES, EPERM, EROFS, ENOENT, EISDIR, ENXIO, EFBIG}) {
        if (text == qt_error_string(error))
            return faultOfErrno(error);
    }
    if (file.error() == QFileDevice::ResourceError)
        return FileFault::DiskFull;
    return FileFault::Other;
}

// Finds the cause after the fact by testing one possible obstacle after another, the first found
// being the answer. It tells how things stand now, so an obstacle that has since gone away ends as
// Other.
FileFault LocalFile::whyNotWritable(const QString &path)
{
    // The folder meant for the file may never have been made, and the system answers only for one
    // that exists.
    const auto folder = QFile::encodeName(existingFolder(path));
    struct statvfs storage{};
    if (::statvfs(folder.constData(), &storage) == 0 && (storage.f_flag & ST_RDONLY))
        return FileFault::ReadOnlyFileSystem;
    // Replacing a file through a temporary one needs the right to create entries in the folder,
    // which takes both write and search permission.
    if (::access(folder.constData(), W_OK | X_OK) != 0)
        return faultOfErrno(errno);
    // A file that does not exist yet is no obstacle, so its own permission counts only where it is
    // there.
    const auto file = QFile::encodeName(path);
    if (::access(file.constData(), F_OK) == 0 && ::access(file.constData(), W_OK) != 0)
        return faultOfErrno(errno);
    if (const auto kind = check(path); kind == FileFault::NotRegularFile)
        return kind;
    // Less than 16 KiB counts as full: 3 free blocks of 4096 bytes are 12288 bytes and too few, 4
    // blocks are 16384 and enough.
    if (::statvfs(folder.constData(), &storage) == 0 && storage.f_bavail * storage.f_frsize < 16 * 1024)
        return FileFault::DiskFull;
    return FileFault::Other;
}

// Goes by SQLite's code where the driver gives one, then by the message, and last by the state of
// the file itself.
FileFault LocalFile::faultOf(const QSqlError &error, const QString &path)
{
    if (error.type() == QSqlError::NoError)
        return FileFault::None;
    bool numeric = false;
    // SQLite's extended codes carry the primary code in their low byte: 267 & 0xFF is 11, a
    // corrupt database. Without a number in the text `numeric` is false, and the code is then
    // ignored.
    const auto code = error.nativeErrorCode().toInt(&numeric) & 0xFF;
    const auto text = error.databaseText();
    constexpr int Permission = 3, Corrupt = 11, Full = 13, NotADatabase = 26;
    if ((numeric && code == Full) || text.contains(QLatin1String("database or disk is full")))
        return FileFault::DiskFull;
    if ((numeric && (code == Corrupt || code == NotADatabase)) || text.contains(QLatin1String("not a database")))
        return FileFault::Damaged;
    if (numeric && code == Permission)
        return FileFault::PermissionRefused;
    if (const auto kind = check(path); kind == FileFault::NotRegularFile)
        return kind;
    // The driver does not always keep SQLite's code ("unable to open database file"): the
    // file and its folder tell a read-only drive, a refused permission or a full disk.
    return whyNotWritable(path);
}

// The size is filled in for TooLarge alone, the one text with a %1. The result is in the language
// of the moment, while reasonText() gives the same parts untranslated for a notice.
QString LocalFile::reason(FileFault fault, qint64 sizeBound)
{
    const auto text = QCoreApplication::translate(Context, faultSource(fault));
    return fault == FileFault::TooLarge ? text.arg(mebibytes(sizeBound)) : text;
}

LocalFileNotices::Notice::Text LocalFile::reasonText(FileFault fault, qint64 sizeBound)
{
    return {Context, faultSource(fault), fault == FileFault::TooLarge ? mebibytes(sizeBound) : QString{}};
}

// Stays in the source language, so the log reads the same whatever language the user has chosen.
QString LocalFile::logReason(FileFault fault, qint64 sizeBound)
{
    const auto text = QString::fromLatin1(faultSource(fault));
    return fault == FileFault::TooLarge ? text.arg(mebibytes(sizeBound)) : text;
}

// A null array means failure and an empty one that is not null means an empty file, so callers can
// tell them apart without `fault`. A file larger than its bound yields nothing rather than its
// beginning.
QByteArray LocalFile::read(const QLoggingCategory &category, const KeptFile &file, const QString &path,
                           FileFault *fault)
{
    // A missing file is reported through `fault` but not logged, since it can be quite normal, as
    // before the first save.
    const auto failed = [&](FileFault cause, const QString &detail) {
        if (cause != FileFault::Missing) {
            qCWarning(category, "Cannot read %ls: %ls (%ls)", qUtf16Printable(path),
                      qUtf16Printable(logReason(cause, file.sizeBound)), qUtf16Printable(detail));
        }
        if (fault)
            *fault = cause;
        return QByteArray{};
    };
    // A pipe would hang the read, a device or a huge file fill the memory: neither is opened.
    if (const auto kind = check(path, file.sizeBound); kind != FileFault::None)
        return failed(kind, QStringLiteral("checked before opening"));
    QFile device{path};
    if (!device.open(QFile::ReadOnly))
        return failed(faultOf(device), device.errorString());
    // Read no further than the bound, should the file have grown since.
    auto bytes = file.sizeBound > 0 ? device.read(file.sizeBound + 1) : device.readAll();
    // The read itself can fail after a successful open and may then have returned part of the
    // file, which must not pass for the whole.
    if (device.error() != QFileDevice::NoError)
        return failed(faultOf(device), device.errorString());
    // The one byte asked for beyond the bound shows the excess: with a bound of 100, a file that
    // has grown to 150 yields 101 bytes and is refused, while one of exactly 100 is accepted.
    if (file.sizeBound > 0 && bytes.size() > file.sizeBound)
        return failed(FileFault::TooLarge, QStringLiteral("grew while read"));
    if (fault)
        *fault = FileFault::None;
    // Keeps null for failures: a successful read of nothing becomes an empty array that is not
    // null.
    if (bytes.isNull())
        bytes = QByteArray{""};
    return bytes;
}

// Puts the new contents in place as a whole, through a temporary file that replaces the old one at
// commit(); until then the old file is untouched. On failure it logs, sets `fault` and returns
// false, without telling the user.
bool LocalFile::save(const QLoggingCategory &category, const KeptFile &file, const QString &path,
                     const QByteArray &bytes, FileFault *fault)
{
    const auto failed = [&](FileFault cause, const QString &detail) {
        qCWarning(category, "Cannot write %ls, which holds %s: %ls (%ls)", qUtf16Printable(path), file.holds,
                  qUtf16Printable(logReason(cause)), qUtf16Printable(detail));
        if (fault)
            *fault = cause;
        return false;
    };
    // Of what check() finds, just a folder, pipe or device stops the save; a file that is missing
    // is about to be created.
    if (const auto kind = check(path); kind == FileFault::NotRegularFile)
        return failed(kind, QStringLiteral("left as it is"));
    // The result is not looked at here: without the folder, the open below fails and the cause is
    // worked out there.
    QDir{}.mkpath(QFileInfo{path}.absolutePath());
    QSaveFile device{path};
    // Its commit takes a file whose buffered bytes found no room for a whole one: every
    // byte is flushed, and checked, first.
    if (device.open(QIODevice::WriteOnly) && device.write(bytes) == bytes.size() && device.flush() && device.commit()) {
        if (fault)
            *fault = FileFault::None;
        return true;
    }
    // The cause and the text are taken before cancelWriting(), so that they describe the step that
    // failed.
    auto cause = faultOf(device);
    // Missing says little about a file that was to be created, and Other nothing at all, so the
    // folder and the file are examined for a better answer.
    if (cause == FileFault::Other || cause == FileFault::Missing)
        cause = whyNotWritable(path);
    const auto detail = device.errorString();
    device.cancelWriting();
    return failed(cause, detail);
}

// Logs the trouble and posts a notice about it, returning what post() returns. Without a
// `consequence` of its own the file gets the general sentence for the action.
bool LocalFile::tell(const QLoggingCategory &category, const KeptFile &file, const QString &path, Action action,
                     FileFault fault, const char *consequence)
{
    const auto &texts = action == Reading ? ReadingTexts : WritingTexts;
    // Made of file, action and fault, so the same trouble met again has the same key, while
    // another cause for the same file has a different one.
    const auto key = QStringLiteral("%1 %2 %3").arg(QLatin1String{file.name}).arg(int(action)).arg(int(fault));
    qCWarning(category, "%ls could not be %s: %ls", qUtf16Printable(path), action == Reading ? "read" : "written",
              qUtf16Printable(logReason(fault, file.sizeBound)));
    LocalFileNotices::Notice notice{key, Context, texts.notice, {QDir::toNativeSeparators(path)}};
    // Each text carries the context it is translated in: the file's own for what the caller's side
    // worded, this class's for the general sentences.
    notice.texts = {{file.context, file.holds, {}}, reasonText(fault, file.sizeBound),
                    consequence ? LocalFileNotices::Notice::Text{file.context, consequence, {}}
                                : LocalFileNotices::Notice::Text{Context, texts.consequence, {}}};
    return LocalFileNotices::post(notice);
}

// Damaged means here that the key is in the settings but cannot be read; any other fault means
// that there was no key and a new one could not be saved, the fault being the reason.
bool LocalFile::tellKeyLost(const QLoggingCategory &category, const KeptFile &file, const QString &path,
                            FileFault fault, const char *consequence)
{
    const auto settings = settingsFileName();
    const auto why = fault == FileFault::Damaged ? QStringLiteral("cannot be read")
                                                 : QStringLiteral("cannot be saved: ") + logReason(fault);
    qCWarning(category, "%ls cannot be used: its key in %ls %ls", qUtf16Printable(path), qUtf16Printable(settings),
              qUtf16Printable(why));
    const LocalFileNotices::Notice::Text follows =
            consequence ? LocalFileNotices::Notice::Text{file.context, consequence, {}}
                        : LocalFileNotices::Notice::Text{Context, ReadingTexts.consequence, {}};
    // Unlike in tell(), the fault is not part of the key, so a file has one key for this trouble
    // whatever the cause.
    LocalFileNotices::Notice notice{QStringLiteral("%1 key").arg(QLatin1String{file.name}), Context,
                                    fault == FileFault::Damaged ? KeyUnreadableText : KeyNotSavedText,
                                    {QDir::toNativeSeparators(path), QDir::toNativeSeparators(settings)}};
    notice.texts = {{file.context, file.holds, {}}};
    if (fault != FileFault::Damaged)
        notice.texts.append(reasonText(fault));
    notice.texts.append(follows);
    return LocalFileNotices::post(notice);
}

// The UTC time down to the millisecond keeps files set aside at different moments apart, and its
// fixed width makes their names sort by age. The folder stays the same, so the move is a plain
// rename.
QString LocalFile::asidePath(const QString &path)
{
    return path + QStringLiteral(".unreadable-")
         + QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMddThhmmsszzz"));
}

// True means that the path is free for a new file, false that the old one still stands there and
// must not be written over.
bool LocalFile::moveAside(const QLoggingCategory &category, const KeptFile &file, const QString &path)
{
    // What a failed creation leaves, or a crash before the first byte: nothing to keep.
    if (QFileInfo{path}.isFile() && QFileInfo{path}.size() == 0) {
        if (!QFile::remove(path)) {
            qCCritical(category, "The empty file %ls cannot be removed", qUtf16Printable(path));
            return false;
        }
        qCInfo(category, "Removed the empty file %ls", qUtf16Printable(path));
        return true;
    }
    const auto aside = asidePath(path);
    // QFile::rename() does not replace an existing file, so an earlier file set aside cannot be
    // lost here.
    if (!QFile::rename(path, aside)) {
        qCCritical(category, "The file %ls cannot be read, nor moved aside", qUtf16Printable(path));
        tell(category, file, path, Reading, FileFault::Damaged);
        return false;
    }
    qCWarning(category, "The file %ls could not be read; moved it to %ls and starting a new one",
              qUtf16Printable(path), qUtf16Printable(aside));
    const QStringList files{QDir::toNativeSeparators(path), QDir::toNativeSeparators(aside)};
    // A file's own wording is given the old and the new path alone and is translated in the file's
    // context; the general text also needs to be told what the file holds.
    if (file.damagedNotice) {
        // The new path is part of the key, so each file set aside has a notice of its own.
        LocalFileNotices::post({QStringLiteral("moved aside: ") + aside, file.context, file.damagedNotice, files});
    } else {
        LocalFileNotices::Notice notice{QStringLiteral("moved aside: ") + aside, Context, DamagedText, files};
        notice.texts = {{file.context, file.holds, {}}};
        LocalFileNotices::post(notice);
    }
    return true;
}

} // namespace ValkornMobile
