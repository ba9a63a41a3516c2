#include "settingsfile.h"

#include "fileutils.h"

#include <QDateTime>
#include <QFile>
#include <QSettings>

namespace ValkornMobile {

namespace {

// Far beyond any settings file of the program; what lies past it is not read.
constexpr qint64 MaximumSize = 16 * 1024 * 1024;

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
    return trimmed.indexOf('=') > 0;
}

bool isSectionHeader(const QByteArray &line)
{
    return line.trimmed().startsWith('[');
}

} // namespace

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
        // The line that the limit cuts off is not read at all.
        if (end < 0 && cut)
            break;
        if (end < 0)
            end = bytes.size();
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
