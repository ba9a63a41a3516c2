#include "fileutils.h"

#include "jsonparsing.h"

#include <QCryptographicHash>
#include <QFile>
#include <QJsonParseError>
#include <QRegularExpression>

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

} // namespace

QByteArray readBytes(const QLoggingCategory &category, const QString &fileName)
{
    return readFile(category, fileName, QFile::ReadOnly);
}

QByteArray readText(const QLoggingCategory &category, const QString &fileName)
{
    return readFile(category, fileName, QFile::ReadOnly | QFile::Text);
}

QString readString(const QLoggingCategory &category, const QString &fileName)
{
    const auto bytes = readFile(category, fileName, QFile::ReadOnly);
    if (bytes.isNull())
        return {};
    const auto end = bytes.indexOf('\0');
    return QString::fromUtf8(end < 0 ? bytes : bytes.left(end));
}

QJsonDocument readJson(const QLoggingCategory &category, const QString &fileName)
{
    const auto bytes = readFile(category, fileName, QFile::ReadOnly);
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
    if (!file.open(QFile::WriteOnly)) {
        qCWarning(category, "Cannot read %ls: %ls", qUtf16Printable(fileName), qUtf16Printable(file.errorString()));
        return false;
    }
    return file.write(bytes) == bytes.size();
}

QByteArray md5sum(const QString &fileName)
{
    QFile file{fileName};
    if (!file.open(QFile::ReadOnly))
        return {};

    QCryptographicHash hash{QCryptographicHash::Md5};
    if (!hash.addData(&file) || file.error() != QFile::NoError)
        return {};
    return hash.result();
}

QString fileSafeString(const QString &text)
{
    static const QRegularExpression unsafe{QStringLiteral(R"([<>(){}\[\]/\\;,.:?!@#"'-])")};
    auto result = QString{text}.replace(unsafe, QStringLiteral(" ")).simplified();
    return result.replace(QLatin1Char(' '), QLatin1Char('-')).toLower();
}

} // namespace ValkornMobile
