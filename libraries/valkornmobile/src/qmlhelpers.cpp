#include "qmlhelpers.h"

#include <QDir>
#include <QQmlContext>
#include <QQmlEngine>
#include <QUrl>

namespace ValkornMobile {

void registerQmlDir(const QString &path, const char *uri, int major, int minor)
{
    const QDir folder{path};
    const auto files = folder.entryInfoList({QStringLiteral("*.qml")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const auto &file : files) {
        const auto typeName = file.fileName().chopped(4).toLatin1();
        const auto filePath = file.filePath();
        const QUrl url = filePath.startsWith(QLatin1Char(':')) ? QUrl{QLatin1String("qrc") + filePath}
                                                               : QUrl::fromLocalFile(file.absoluteFilePath());
        qmlRegisterType(url, uri, major, minor, typeName.constData());
    }
}

QString qmlId(const QObject *object)
{
    if (!object)
        return {};
    const auto context = QQmlEngine::contextForObject(object);
    if (!context)
        return {};
    return context->nameForObject(const_cast<QObject *>(object));
}

} // namespace ValkornMobile
