#include "settingsfile.h"

#include "fileutils.h"

#include <QDateTime>
#include <QFile>
#include <QCoreApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <atomic>
#include <cerrno>

#include <unistd.h>

namespace ValkornMobile {

namespace {

// Far beyond any settings file of the program; what lies past it is not read.
constexpr qint64 MaximumSize = 16 * 1024 * 1024;

std::atomic<bool> s_settingsUsable{true};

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

// Where the settings of a run go whose own file cannot be read: every later QSettings of the
// program reads and writes there, never a pipe or device at the file's place, and nothing
// is written over the user's file.
void keepSettingsAsideForThisRun()
{
    static QTemporaryDir folder;
    if (folder.isValid())
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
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
    for (const char c : line) {
        if (static_cast<uchar>(c) < 0x20 && c != '\t')
            return false;
    }
    if (QString::fromUtf8(line).contains(QChar::ReplacementCharacter))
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
    // An oversized file is read up to the bound and kept aside as a damaged one.
    auto fault = LocalFile::check(fileName);
    const auto encoded = QFile::encodeName(fileName);
    if (fault == FileFault::None && ::access(encoded.constData(), R_OK | W_OK) != 0)
        fault = LocalFile::faultOfErrno(errno);
    if (fault == FileFault::None && LocalFile::whyNotWritable(fileName) == FileFault::ReadOnlyFileSystem)
        fault = FileFault::ReadOnlyFileSystem;
    if (fault == FileFault::None || fault == FileFault::Missing)
        return FileFault::None;
    s_settingsUsable = false;
    if (fault == FileFault::ReadOnlyFileSystem) {
        LocalFile::tell(category, settingsKeptFile(), fileName, LocalFile::Writing, fault, ReadOnlyConsequence);
        return fault;
    }
    if (fileName == defaultSettingsFileName())
        keepSettingsAsideForThisRun();
    LocalFile::tell(category, settingsKeptFile(), fileName, LocalFile::Reading, fault, UnusableConsequence);
    return fault;
}

bool settingsUsable()
{
    return s_settingsUsable;
}

std::optional<DamagedSettings> recoverDamagedSettings(const QLoggingCategory &category)
{
    return recoverDamagedSettings(category, QSettings{}.fileName());
}

std::optional<DamagedSettings> recoverDamagedSettings(const QLoggingCategory &category, const QString &fileName)
{
    QFile file{fileName};
    if (!file.exists())
        return {};
    if (!file.open(QFile::ReadOnly)) {
        qCWarning(category, "Cannot check the settings file %ls: %ls", qUtf16Printable(fileName),
                  qUtf16Printable(file.errorString()));
        return {};
    }
    const auto bytes = file.read(MaximumSize);
    const bool cut = !file.atEnd();
    file.close();

    QByteArrayList intact;
    bool damaged = cut;
    bool trusted = true;
    for (int start = 0; start < bytes.size();) {
        auto end = bytes.indexOf('\n', start);
        // QSettings ends every line it writes: a last line without its end, like the line that
        // the limit cuts off, was cut short and is not read at all.
        if (end < 0) {
            damaged = true;
            break;
        }
        auto line = bytes.mid(start, end - start);
        start = end + 1;
        if (line.endsWith('\r'))
            line.chop(1);
        if (!isIntactLine(line)) {
            damaged = true;
            trusted = false;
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
    result.keptAs = fileName + QStringLiteral(".unreadable-")
                  + QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMddThhmmsszzz"));
    if (!QFile::rename(fileName, result.keptAs)) {
        qCCritical(category, "The settings file %ls is damaged and cannot be moved aside", qUtf16Printable(fileName));
        return {};
    }

    const auto text = intact.isEmpty() ? QByteArray{} : intact.join('\n') + '\n';
    if (QString error; !saveWhole(fileName, text, {}, &error)) {
        qCWarning(category, "Could not write the readable part of the damaged settings to %ls: %ls",
                  qUtf16Printable(fileName), qUtf16Printable(error));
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
