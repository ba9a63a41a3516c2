#include "settingsfile.h"

#include "fileutils.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QCoreApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <algorithm>
#include <atomic>
#include <cerrno>

#include <cstdio>

#include <unistd.h>

namespace ValkornMobile {

namespace {

// Far beyond any settings file of the program (a few KiB); what lies past it is not read.
// A file of that size, of as many keys as fit, opens in about half a second on two busy
// cores (bench_settingsfile); twice as much took up to 2.7 s there.
constexpr qint64 MaximumSize = 8 * 1024 * 1024;

std::atomic<bool> s_settingsUsable{true};
std::atomic<FileFault> s_unsavedCause{FileFault::None};

const char *const UnusableConsequence = QT_TRANSLATE_NOOP(
        "ValkornMobile::SettingsFile",
        "It has been left as it is. The program starts without your settings and can save none of the choices made "
        "until the file can be read and written again.");
const char *const ReadOnlyConsequence = QT_TRANSLATE_NOOP(
        "ValkornMobile::SettingsFile",
        "Your settings are read from it, but none of the choices made can be saved until it can be written again.");

// Where QSettings keeps the application's settings, found without a QSettings object, which
// reads the file at once: a pipe there would hold the start, a device fill the memory.
QString defaultSettingsFileName()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/')
         + QCoreApplication::organizationName() + QLatin1Char('/') + QCoreApplication::applicationName()
         + QStringLiteral(".conf");
}

void markUnusable(FileFault cause)
{
    s_settingsUsable = false;
    s_unsavedCause = cause;
}

// Where the settings of a run go whose own file cannot be used: every later QSettings of the
// program reads and writes there, never a pipe or device at the file's place, and nothing
// is written over the user's file. It starts with `bytes`; false when they could not be put
// there.
bool keepSettingsAsideForThisRun(const QByteArray &bytes = {})
{
    static QTemporaryDir folder;
    if (!folder.isValid())
        return false;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
    if (bytes.isEmpty())
        return true;
    const QString copy = folder.path() + QLatin1Char('/') + QCoreApplication::organizationName() + QLatin1Char('/')
                       + QCoreApplication::applicationName() + QStringLiteral(".conf");
    QDir{}.mkpath(QFileInfo{copy}.absolutePath());
    return saveWhole(copy, bytes) && QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
}

// The keys a settings text holds, as QSettings reads them.
QStringList keysOf(const QByteArray &text)
{
    QTemporaryFile file;
    if (text.isEmpty() || !file.open() || file.write(text) != text.size() || !file.flush())
        return {};
    return QSettings{file.fileName(), QSettings::IniFormat}.allKeys();
}

// A value as QSettings writes it ends what it opens: a UUID's brace, a quoted text, the
// parenthesis of "@ByteArray(…)" and its kind. One cut short ("{8da3e8e9") would be read as
// a value that is not the one stored.
bool isWholeValue(const QByteArray &value)
{
    if (value.startsWith('{'))
        return value.endsWith('}');
    if (value.startsWith('@') && value.contains('('))
        return value.endsWith(')');
    if (value.startsWith('"')) {
        bool open = false;
        for (int i = 0; i < value.size(); ++i) {
            if (value.at(i) == '\\')
                ++i;
            else if (value.at(i) == '"')
                open = !open;
        }
        return !open;
    }
    return true;
}

// A line as QSettings writes it: a section header or "key=value", in printable ASCII with
// escapes for everything else. A hand edit may add comments and UTF-8.
bool isIntactLine(const QByteArray &line)
{
    bool ascii = true;
    for (const char c : line) {
        if (static_cast<uchar>(c) < 0x20 && c != '\t')
            return false;
        ascii = ascii && static_cast<uchar>(c) < 0x80;
    }
    if (!ascii && QString::fromUtf8(line).contains(QChar::ReplacementCharacter))
        return false;
    const auto trimmed = line.trimmed();
    if (trimmed.isEmpty() || trimmed.startsWith(';') || trimmed.startsWith('#'))
        return true;
    if (trimmed.startsWith('['))
        return trimmed.endsWith(']');
    const auto equals = trimmed.indexOf('=');
    return equals > 0 && isWholeValue(trimmed.mid(equals + 1).trimmed());
}

bool isSectionHeader(const QByteArray &line)
{
    return line.trimmed().startsWith('[');
}

// The key a line names, under the last section header before it, where it is still legible:
// a damaged value leaves its key to tell what was lost.
QString namedKey(const QByteArray &line, const QString &section)
{
    const auto equals = line.indexOf('=');
    if (equals <= 0)
        return {};
    const auto key = line.left(equals).trimmed();
    const bool legible = !key.isEmpty() && std::all_of(key.cbegin(), key.cend(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '.'
            || c == '%';
    });
    if (!legible)
        return {};
    const auto name = QString::fromLatin1(key);
    return section.isEmpty() || section == QLatin1String{"General"} ? name : section + QLatin1Char('/') + name;
}

QString sectionOf(const QByteArray &line)
{
    const auto trimmed = line.trimmed();
    return trimmed.startsWith('[') && trimmed.endsWith(']') ? QString::fromLatin1(trimmed.mid(1, trimmed.size() - 2))
                                                            : QString{};
}

// The group of a section's keys as QSettings merges them: the lines of a section named twice
// are one group, and "General" is none.
QByteArray groupOf(const QString &section)
{
    return section == QLatin1String{"General"} ? QByteArray{} : section.toUtf8();
}

// The key a line sets, with its group.
QByteArray setKey(const QByteArray &line, const QByteArray &group)
{
    const auto trimmed = line.trimmed();
    const auto equals = trimmed.indexOf('=');
    if (equals <= 0 || trimmed.startsWith(';') || trimmed.startsWith('#') || trimmed.startsWith('['))
        return {};
    return group + '/' + trimmed.left(equals).trimmed();
}

// Whether anything of the file is damaged: a last line cut short, a line not as QSettings
// writes it, a key set twice. One pass that copies no line, for the usual file, which is
// whole: a file of the largest size accepted holds some 300,000 keys.
bool holdsDamage(const QByteArray &bytes)
{
    QSet<QByteArray> keys;
    QByteArray group;
    for (int start = 0; start < bytes.size();) {
        const auto end = bytes.indexOf('\n', start);
        if (end < 0)
            return true;
        auto length = end - start;
        if (length > 0 && bytes.at(end - 1) == '\r')
            --length;
        const auto line = QByteArray::fromRawData(bytes.constData() + start, length);
        start = end + 1;
        if (!isIntactLine(line))
            return true;
        if (const auto section = sectionOf(line); !section.isEmpty())
            group = groupOf(section);
        const auto key = setKey(line, group);
        if (key.isEmpty())
            continue;
        if (keys.contains(key))
            return true;
        keys.insert(key);
    }
    return false;
}

// How often each key is set. QSettings keeps the last of a key set twice and never says so;
// the program writes each once, so which of them was meant cannot be told.
QHash<QByteArray, int> keyCounts(const QByteArray &bytes)
{
    QHash<QByteArray, int> counts;
    QByteArray group;
    for (const auto &line : bytes.split('\n')) {
        if (const auto section = sectionOf(line); !section.isEmpty())
            group = groupOf(section);
        if (const auto key = setKey(line, group); !key.isEmpty())
            ++counts[key];
    }
    return counts;
}

} // namespace

const KeptFile &settingsKeptFile()
{
    static const auto &file = LocalFile::keep(
            {"settings", KeptFile::Settings, "ValkornMobile::SettingsFile",
             QT_TRANSLATE_NOOP("ValkornMobile::SettingsFile",
                               "your settings: your profile, the language, the web service chosen and the keys of "
                               "the program's local files"),
             nullptr, MaximumSize});
    return file;
}

namespace {
// Among the kept files from the library's load on, as every other one is.
[[maybe_unused]] const auto &s_settingsFile = settingsKeptFile();
} // namespace

FileFault checkSettingsFile(const QLoggingCategory &category)
{
    return checkSettingsFile(category, defaultSettingsFileName());
}

FileFault checkSettingsFile(const QLoggingCategory &category, const QString &fileName)
{
    // Nothing of a file over the bound is read: none of it is taken for the user's settings,
    // and nothing cut from it is written.
    auto fault = LocalFile::check(fileName, MaximumSize);
    const auto encoded = QFile::encodeName(fileName);
    if (fault == FileFault::None && ::access(encoded.constData(), R_OK) != 0)
        fault = LocalFile::faultOfErrno(errno);
    if (fault == FileFault::Missing)
        return FileFault::None;
    if (fault == FileFault::None) {
        // Read, but not written: neither in place nor beside it, where QSettings saves first.
        const auto unwritable = LocalFile::whyNotWritable(fileName);
        if (unwritable != FileFault::ReadOnlyFileSystem && unwritable != FileFault::PermissionRefused)
            return FileFault::None;
        markUnusable(unwritable);
        LocalFile::tell(category, settingsKeptFile(), fileName, LocalFile::Writing, unwritable, ReadOnlyConsequence);
        return FileFault::None;
    }
    markUnusable(fault);
    if (fileName == defaultSettingsFileName())
        keepSettingsAsideForThisRun();
    LocalFile::tell(category, settingsKeptFile(), fileName, LocalFile::Reading, fault, UnusableConsequence);
    return fault;
}

bool settingsUsable()
{
    return s_settingsUsable;
}

FileFault settingsUnsavedCause()
{
    return s_unsavedCause;
}

QString settingsFileName()
{
    return defaultSettingsFileName();
}

std::optional<DamagedSettings> recoverDamagedSettings(const QLoggingCategory &category)
{
    return recoverDamagedSettings(category, defaultSettingsFileName());
}

std::optional<DamagedSettings> recoverDamagedSettings(const QLoggingCategory &category, const QString &fileName)
{
    QFile file{fileName};
    if (!file.exists())
        return {};
    if (LocalFile::check(fileName, MaximumSize) == FileFault::TooLarge) {
        qCWarning(category, "The settings file %ls is larger than any the program writes: it is not read",
                  qUtf16Printable(fileName));
        return {};
    }
    if (!file.open(QFile::ReadOnly)) {
        qCWarning(category, "Cannot check the settings file %ls: %ls", qUtf16Printable(fileName),
                  qUtf16Printable(file.errorString()));
        return {};
    }
    const auto bytes = file.read(MaximumSize + 1);
    file.close();
    if (bytes.size() > MaximumSize) {
        qCWarning(category, "The settings file %ls grew past any the program writes while it was read",
                  qUtf16Printable(fileName));
        return {};
    }

    if (!holdsDamage(bytes))
        return {};
    const auto counts = keyCounts(bytes);
    QByteArrayList intact;
    QStringList named;
    QSet<QString> seen;
    QString section;
    bool damaged = false;
    bool trusted = true;
    for (int start = 0; start < bytes.size();) {
        auto end = bytes.indexOf('\n', start);
        // QSettings ends every line it writes: a last line without its end was cut short and
        // is not read at all.
        if (end < 0)
            end = bytes.size();
        auto line = bytes.mid(start, end - start);
        const bool cut = end == bytes.size();
        start = end + 1;
        if (line.endsWith('\r'))
            line.chop(1);
        if (isSectionHeader(line) && !sectionOf(line).isEmpty())
            section = sectionOf(line);
        if (const auto key = namedKey(line, section); !key.isEmpty() && !seen.contains(key)) {
            seen.insert(key);
            named.append(key);
        }
        if (cut) {
            damaged = true;
            break;
        }
        if (!isIntactLine(line)) {
            damaged = true;
            trusted = false;
            continue;
        }
        // Neither value of a key set twice is kept; the lines around them are whole.
        if (counts.value(setKey(line, groupOf(section))) > 1) {
            damaged = true;
            continue;
        }
        trusted = trusted || isSectionHeader(line);
        if (trusted && !line.trimmed().isEmpty())
            intact.append(line);
    }
    if (!damaged)
        return {};

    DamagedSettings result;
    result.fileName = fileName;
    result.namedKeys = named;
    const auto text = intact.isEmpty() ? QByteArray{} : intact.join('\n') + '\n';
    const auto aside = LocalFile::asidePath(fileName);
    // Kept aside and replaced, or left as it is: a file put back where the new one could not
    // be written loses nothing.
    if (::rename(QFile::encodeName(fileName).constData(), QFile::encodeName(aside).constData()) != 0) {
        const auto error = errno;
        result.notReplaced = LocalFile::faultOfErrno(error);
        if (result.notReplaced == FileFault::Other || result.notReplaced == FileFault::Missing)
            result.notReplaced = LocalFile::whyNotWritable(aside);
    } else if (auto fault = FileFault::None; !LocalFile::save(category, settingsKeptFile(), fileName, text, &fault)) {
        result.notReplaced = fault == FileFault::None ? FileFault::Other : fault;
        if (::rename(QFile::encodeName(aside).constData(), QFile::encodeName(fileName).constData()) != 0) {
            qCCritical(category, "The damaged settings file %ls cannot be put back from %ls",
                       qUtf16Printable(fileName), qUtf16Printable(aside));
            result.keptAs = aside;
        }
    } else {
        result.keptAs = aside;
    }

    if (result.notReplaced != FileFault::None) {
        qCWarning(category, "The settings file %ls is damaged and cannot be kept aside and replaced: %ls; this run uses "
                            "what can still be read of it and saves nothing",
                  qUtf16Printable(fileName), qUtf16Printable(LocalFile::logReason(result.notReplaced)));
        markUnusable(result.notReplaced);
        const bool redirected = fileName == defaultSettingsFileName() && keepSettingsAsideForThisRun(text);
        result.readableKeys = redirected || fileName != defaultSettingsFileName() ? keysOf(text) : QStringList{};
        return result;
    }
    // The settings hold the user's customer id and database keys: for the user alone.
    QFile::setPermissions(fileName, QFile::ReadOwner | QFile::WriteOwner);
    QFile::setPermissions(result.keptAs, QFile::ReadOwner | QFile::WriteOwner);

    result.readableKeys = QSettings{fileName, QSettings::IniFormat}.allKeys();
    qCWarning(category, "The settings file %ls is damaged; kept it as %ls and starting with the %d settings that "
                        "could still be read",
              qUtf16Printable(fileName), qUtf16Printable(result.keptAs), int(result.readableKeys.size()));
    return result;
}

} // namespace ValkornMobile
