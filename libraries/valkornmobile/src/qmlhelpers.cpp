#include "qmlhelpers.h"

#include <QDir>
#include <QJSEngine>
#include <QQmlContext>
#include <QQmlEngine>
#include <QUrl>

namespace ValkornMobile {

bool refuseConfinedService(const QJSEngine *engine, const char *className)
{
    if (!engine)
        return false;
    const auto allowed = engine->property(ConfinedServicesProperty);
    if (!allowed.isValid() || allowed.toStringList().contains(QLatin1String{className}))
        return false;
    qWarning("A confined QML document cannot use %s", className);
    return true;
}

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
