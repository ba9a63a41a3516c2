/*
 * Reads, writes and checks whole files. The read functions share readFile, which logs a file that
 * cannot be opened, and differ in how they treat the bytes: line ends, a cut at a zero byte, or
 * JSON parsing. writeBytes works in place, while saveWhole puts the new content in place only once
 * it is complete. saveWhole and probeWriteRoom both rely on isDiskFull to tell a full disk from
 * other errors.
 */
#include "fileutils.h"

#include "jsonparsing.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QJsonParseError>
#include <QSaveFile>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>

#include <sys/resource.h>

namespace ValkornMobile {

namespace {

QByteArray readFile(const QLoggingCategory &category, const QString &fileName, QIODevice::OpenMode mode)
{
    QFile file{fileName};
    if (!file.open(mode)) {
        qCWarning(category, "Cannot read %ls: %ls", qUtf16Printable(fileName), qUtf16Printable(file.errorString()));
        return {};
    }
    return file.readAll();
}

// Why a write of `size` bytes failed where Qt knows no words for it (a short write, then
// EFBIG): the limit on the size of files the program may write (ulimit -f), when it is below.
QString fileSizeLimitText(qint64 size)
{
    struct rlimit limit{};
    // The text is empty when the limit cannot be read, is unlimited or is not exceeded: with a
    // limit of 4096, 4096 bytes still fit and 4097 do not.
    if (::getrlimit(RLIMIT_FSIZE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY
        || static_cast<rlim_t>(size) <= limit.rlim_cur)
        return {};
    return QStringLiteral("it would be larger than the limit on the size of files the program may write (%1 bytes, "
                          "as ulimit -f set it)")
            .arg(static_cast<qulonglong>(limit.rlim_cur));
}

} // namespace

QByteArray readBytes(const QLoggingCategory &category, const QString &fileName)
{
    return readFile(category, fileName, QFile::ReadOnly);
}

// Text mode turns the line ends CR LF into a single LF; readBytes leaves them as they are.
QByteArray readText(const QLoggingCategory &category, const QString &fileName)
{
    return readFile(category, fileName, QFile::ReadOnly | QFile::Text);
}

QString readString(const QLoggingCategory &category, const QString &fileName)
{
    const auto bytes = readFile(category, fileName, QFile::ReadOnly);
    if (bytes.isNull())
        return {};
    // The string ends at the first zero byte, so ab, a zero byte and cd give ab.
    const auto end = bytes.indexOf('\0');
    return QString::fromUtf8(end < 0 ? bytes : bytes.left(end));
}

QJsonDocument readJson(const QLoggingCategory &category, const QString &fileName)
{
    const auto bytes = readFile(category, fileName, QFile::ReadOnly);
    // An unreadable file was already logged by readFile, and an empty one gives a null document
    // without a parse warning.
    if (bytes.isEmpty())
        return {};

    QJsonParseError error;
    auto document = parseJson(bytes, &error);
    if (error.error != QJsonParseError::NoError) {
        qCWarning(category, "%ls: %ls", qUtf16Printable(fileName), qUtf16Printable(error.errorString()));
        return {};
    }
    return document;
}

bool writeBytes(const QLoggingCategory &category, const QString &fileName, const QByteArray &bytes)
{
    QFile file{fileName};
    // Opening empties an existing file before the first new byte is written; saveWhole keeps the
    // old content until its commit.
    if (!file.open(QFile::WriteOnly)) {
        qCWarning(category, "Cannot read %ls: %ls", qUtf16Printable(fileName), qUtf16Printable(file.errorString()));
        return false;
    }
    return file.write(bytes) == bytes.size();
}

bool saveWhole(const QString &fileName, const QByteArray &bytes, QIODevice::OpenMode extraMode, QString *error)
{
    QSaveFile file{fileName};
    // Its commit takes a file whose buffered bytes found no room for a whole one: every byte
    // is flushed, and checked, first.
    if (file.open(QIODevice::WriteOnly | extraMode) && file.write(bytes) == bytes.size() && file.flush()
        && file.commit())
        return true;
    // The caller may pass null for no text. A full disk is named first, then the size limit, and
    // Qt's own text is the fallback.
    if (error) {
        const auto limit = fileSizeLimitText(bytes.size());
        *error = isDiskFull(file) ? QStringLiteral("the disk is full") : !limit.isEmpty() ? limit : file.errorString();
    }
    // Comes after the error is read, because cancelling sets an error of its own on the file.
    file.cancelWriting();
    return false;
}

bool isDiskFull(const QFileDevice &file)
{
    if (file.error() == QFileDevice::NoError)
        return false;
    // Qt reports a write that found no room as a resource error; a full quota only by its text.
    const auto text = file.errorString();
    // Comparing the text also finds a full disk that was reported under another error code, such
    // as a failed open.
    return file.error() == QFileDevice::ResourceError || text == qt_error_string(ENOSPC)
           || text == qt_error_string(EDQUOT);
}

WriteRoom probeWriteRoom(const QString &filePath, qint64 bytes, QString *error)
{
    // The error text is set only for Refused; for DiskFull the result itself says enough and the
    // string stays untouched.
    const auto refused = [error](const QFileDevice &file) {
        if (isDiskFull(file))
            return WriteRoom::DiskFull;
        if (error)
            *error = file.errorString();
        return WriteRoom::Refused;
    };

    // The probe lies in the target's own directory, so it meets the same permissions and normally
    // the same file system. It is removed when it goes out of scope.
    QTemporaryFile probe{QFileInfo{filePath}.absolutePath() + QStringLiteral("/.write-probe-XXXXXX")};
    if (!probe.open())
        return refused(probe);
    const QByteArray chunk(64 * 1024, '\0');
    for (qint64 left = bytes; left > 0;) {
        // 150000 bytes are written as 65536, 65536 and 18928. With 0 bytes the loop is skipped and
        // only creating the file is tested.
        const auto size = std::min<qint64>(left, chunk.size());
        if (probe.write(chunk.constData(), size) != size)
            return refused(probe);
        left -= size;
    }
    // Some bytes may still be buffered, so a lack of room can first show here.
    if (!probe.flush())
        return refused(probe);
    return WriteRoom::Available;
}

QByteArray md5sum(const QString &fileName)
{
    QFile file{fileName};
    if (!file.open(QFile::ReadOnly))
        return {};

    QCryptographicHash hash{QCryptographicHash::Md5};
    // The second test keeps a read error from passing as a digest of part of the file. The result
    // is the 16 raw bytes, not hex text.
    if (!hash.addData(&file) || file.error() != QFile::NoError)
        return {};
    return hash.result();
}

QString fileSafeString(const QString &text)
{
    static const QRegularExpression unsafe{QStringLiteral(R"([<>(){}\[\]/\\;,.:?!@#"'-])")};
    // Spaces stand in first so that simplified() can merge runs and trim the ends: "My: Photo
    // (1).JPG" becomes "my-photo-1-jpg". Text made only of these characters gives an empty string.
    auto result = QString{text}.replace(unsafe, QStringLiteral(" ")).simplified();
    return result.replace(QLatin1Char(' '), QLatin1Char('-')).toLower();
}

} // namespace ValkornMobile
