#include "qmlregistry.h"

#include <QDir>
#include <QJSEngine>
#include <QLoggingCategory>
#include <QMutex>
#include <QMutexLocker>
#include <QQmlComponent>
#include <QSet>
#include <QUrl>

#include <private/qqmlcomponent_p.h>
#include <private/qqmltype_p.h>
#include <private/qv4engine_p.h>
#include <private/qv4executablecompilationunit_p.h>
#include <private/qv4functionobject_p.h>
#include <private/qv4object_p.h>
#include <private/qv4scopedvalue_p.h>

#include <algorithm>
#include <iterator>
#include <utility>

namespace ValkornMobile::QmlRegistry {

namespace {

Q_LOGGING_CATEGORY(lcConfined, "valkorn.mobile.confined")

constexpr char ConfinedProperty[] = "valkornConfined";
constexpr char RefusalsProperty[] = "valkornConfinedRefusals";

// The modules a confined document may import: the provider types, the vehicle-model types,
// the enumerations they take, the translations, and Qt's QML core.
const QLatin1String AllowedModules[] = {
    QLatin1String{"QtQml"},
    QLatin1String{"QtQuick"},
    QLatin1String{"Valkorn.Devices"},
    QLatin1String{"Valkorn.Mobile"},
    QLatin1String{"Valkorn.OrvoControl"},
    QLatin1String{"Valkorn.OrvoControl.Protocol"},
};
constexpr int QtQuickMajorVersion = 2;

// The functions of the Qt object that compile further documents or hand an address to the
// desktop: a confined document uses none of them.
const char *const RefusedQtFunctions[] = {"createComponent", "createQmlObject", "include", "openUrlExternally"};

struct Registry
{
    QMutex mutex;
    QSet<QString> modules;
    QSet<QString> allowed;
};

Registry &registry()
{
    static Registry instance;
    return instance;
}

QString typeKey(const QString &uri, const QString &name)
{
    return uri + QLatin1Char('/') + name;
}

bool isQtModule(const QString &uri)
{
    return uri == QLatin1String("QtQml") || uri.startsWith(QLatin1String("QtQml.")) || uri == QLatin1String("QtQuick");
}

bool isOwnModule(const QString &uri)
{
    auto &instance = registry();
    QMutexLocker lock{&instance.mutex};
    return instance.modules.contains(uri);
}

void recordRefusal(const QJSEngine *engine, const QString &refusal)
{
    auto mutableEngine = const_cast<QJSEngine *>(engine);
    auto refusals = mutableEngine->property(RefusalsProperty).toStringList();
    refusals.append(refusal);
    mutableEngine->setProperty(RefusalsProperty, refusals);
}

template<int Index>
QV4::ReturnedValue refuseQtFunction(const QV4::FunctionObject *function, const QV4::Value *, const QV4::Value *, int)
{
    QV4::Scope scope{function};
    const auto name = QStringLiteral("Qt.%1").arg(QLatin1String{RefusedQtFunctions[Index]});
    qCWarning(lcConfined, "A confined QML document cannot use %ls", qUtf16Printable(name));
    if (const auto engine = scope.engine->jsEngine())
        recordRefusal(engine, name);
    return scope.engine->throwError(QStringLiteral("%1 is not available here").arg(name));
}

template<int... Indices>
void replaceQtFunctions(QV4::Object *qtObject, std::integer_sequence<int, Indices...>)
{
    (qtObject->defineDefaultProperty(QLatin1String{RefusedQtFunctions[Indices]}, refuseQtFunction<Indices>), ...);
}

bool isAllowedImport(const QString &uri, int majorVersion)
{
    if (!std::any_of(std::begin(AllowedModules), std::end(AllowedModules),
                     [&uri](const QLatin1String &allowed) { return uri == allowed; }))
        return false;
    return !isQtModule(uri) || majorVersion == QtQuickMajorVersion;
}

QString describeType(const QQmlType &type)
{
    const auto name = type.elementName().isEmpty() ? type.qmlTypeName() : type.elementName();
    return type.module().isEmpty() ? QStringLiteral("the type %1").arg(name)
                                   : QStringLiteral("the type %1 of %2").arg(name, type.module());
}

// The types a compiled document names, those of the inline components it declares included.
void collectRefusedTypes(const QV4::ExecutableCompilationUnit *unit, QSet<const QV4::ExecutableCompilationUnit *> *seen,
                         QStringList *refusals)
{
    if (!unit || seen->contains(unit))
        return;
    seen->insert(unit);
    for (const auto reference : unit->resolvedTypes) {
        const auto &type = reference->type;
        if (type.isInlineComponentType()) {
            collectRefusedTypes(reference->compilationUnit().data(), seen, refusals);
            continue;
        }
        const auto module = type.module();
        const bool allowed = isOwnModule(module) ? isAllowedConfined(module, type.elementName())
                                                 : isQtModule(module) && !type.isComposite();
        if (!allowed && !refusals->contains(describeType(type)))
            refusals->append(describeType(type));
    }
}

} // namespace

void noteType(const char *uri, const char *name, Confinement confinement)
{
    auto &instance = registry();
    QMutexLocker lock{&instance.mutex};
    const auto module = QString::fromLatin1(uri);
    instance.modules.insert(module);
    if (confinement == Confinement::Allowed)
        instance.allowed.insert(typeKey(module, QString::fromLatin1(name)));
}

bool isAllowedConfined(const QString &uri, const QString &name)
{
    auto &instance = registry();
    QMutexLocker lock{&instance.mutex};
    return instance.allowed.contains(typeKey(uri, name));
}

void confine(QQmlEngine *engine)
{
    engine->setProperty(ConfinedProperty, true);
    const auto v4 = engine->handle();
    QV4::Scope scope{v4};
    QV4::ScopedString name{scope, v4->newString(QStringLiteral("Qt"))};
    QV4::ScopedObject qtObject{scope, v4->globalObject->get(name)};
    if (qtObject)
        replaceQtFunctions(qtObject.getPointer(), std::make_integer_sequence<int, int(std::size(RefusedQtFunctions))>{});
}

bool isConfined(const QJSEngine *engine)
{
    return engine && engine->property(ConfinedProperty).toBool();
}

QStringList refusedParts(QQmlComponent &component)
{
    const auto unit = QQmlComponentPrivate::get(&component)->compilationUnit;
    if (!unit)
        return {QStringLiteral("a document that did not compile")};

    QStringList refusals;
    for (int index = 0; index < unit->importCount(); ++index) {
        const auto import = unit->importAt(index);
        const auto uri = unit->stringAt(import->uriIndex);
        if (import->type != QV4::CompiledData::Import::ImportLibrary)
            refusals.append(QStringLiteral("the import of %1").arg(uri));
        else if (!isAllowedImport(uri, import->majorVersion))
            refusals.append(QStringLiteral("the module %1").arg(uri));
    }
    QSet<const QV4::ExecutableCompilationUnit *> seen;
    collectRefusedTypes(unit.data(), &seen, &refusals);
    return refusals;
}

QStringList takeRefusals(QQmlEngine *engine)
{
    const auto refusals = engine->property(RefusalsProperty).toStringList();
    engine->setProperty(RefusalsProperty, QVariant{});
    return refusals;
}

bool refuseConfined(const QJSEngine *engine, const char *uri, const char *name)
{
    if (!isConfined(engine) || isAllowedConfined(QString::fromLatin1(uri), QString::fromLatin1(name)))
        return false;
    const auto type = QStringLiteral("the type %1 of %2").arg(QLatin1String{name}, QLatin1String{uri});
    qCWarning(lcConfined, "A confined QML document cannot use %ls", qUtf16Printable(type));
    recordRefusal(engine, type);
    return true;
}

void registerUncreatableMetaObject(const QMetaObject &metaObject, const char *uri, const char *name,
                                   const QString &reason, Confinement confinement)
{
    noteType(uri, name, confinement);
    qmlRegisterUncreatableMetaObject(metaObject, uri, 1, 0, name, reason);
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
        noteType(uri, typeName.constData(), Confinement::Refused);
        qmlRegisterType(url, uri, major, minor, typeName.constData());
    }
}

} // namespace ValkornMobile::QmlRegistry
