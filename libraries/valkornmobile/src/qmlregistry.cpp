#include "qmlregistry.h"

#include "globalaccessors.h"

#include <QDir>
#include <QHash>
#include <QJSEngine>
#include <QJSValue>
#include <QLoggingCategory>
#include <QMutex>
#include <QMutexLocker>
#include <QQmlComponent>
#include <QSet>
#include <QUrl>
#include <QVector>

#include <private/qjsvalue_p.h>
#include <private/qqmlcomponent_p.h>
#include <private/qqmlmetatype_p.h>
#include <private/qqmltype_p.h>
#include <private/qv4engine_p.h>
#include <private/qv4executablecompilationunit_p.h>
#include <private/qv4functionobject_p.h>
#include <private/qv4object_p.h>
#include <private/qv4scopedvalue_p.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <iterator>
#include <mutex>
#include <utility>

namespace ValkornMobile::QmlRegistry {

namespace {

Q_LOGGING_CATEGORY(lcConfined, "valkorn.mobile.confined")

constexpr char ConfinedProperty[] = "valkornConfined";
constexpr char DocumentsProperty[] = "valkornConfinedDocuments";
constexpr char RefusalsProperty[] = "valkornConfinedRefusals";

// The modules a confined provider may import: the provider types, the vehicle-model types,
// the enumerations they take, the translations, and Qt's QML core.
const QLatin1String ProviderModules[] = {
    QLatin1String{"QtQml"},
    QLatin1String{"QtQuick"},
    QLatin1String{"Valkorn.Devices"},
    QLatin1String{"Valkorn.Mobile"},
    QLatin1String{"Valkorn.OrvoControl"},
    QLatin1String{"Valkorn.OrvoControl.Protocol"},
};
// A structure model imports the vehicle-model types, their enumerations and Qt's QML core.
const QLatin1String StructureModelModules[] = {
    QLatin1String{"QtQml"},
    QLatin1String{"Valkorn.OrvoControl"},
    QLatin1String{"Valkorn.OrvoControl.Protocol"},
};
constexpr int QtQuickMajorVersion = 2;

// Qt's types a confined provider may declare: objects, components and the means to react
// to its own changes. Everything else of Qt's modules (pictures, fonts, text that loads
// pictures, worker scripts, loaders, windows) reads or runs what the document names, and a
// type Qt adds later is refused until it is named here.
const QLatin1String AllowedQtTypes[] = {
    QLatin1String{"Binding"},
    QLatin1String{"Component"},
    QLatin1String{"Connections"},
    QLatin1String{"LoggingCategory"},
    QLatin1String{"QtObject"},
    QLatin1String{"Timer"},
};
// A structure model declares objects and nothing that acts by itself: a timer keeps the
// program's thread turning with no script of it to interrupt.
const QLatin1String AllowedQtModelTypes[] = {
    QLatin1String{"QtObject"},
};

// The functions of the Qt object that compile further documents or hand an address to the
// desktop: a confined document uses none of them.
const char *const RefusedQtFunctions[] = {"createComponent", "createQmlObject", "include", "openUrlExternally"};

// The longest text the functions that make a text of a length they are given (repeat,
// padStart, padEnd) make in a confined engine. Longer ones end in an allocation the program
// cannot survive (more than 2^30 characters), and no document of ours needs a tenth of this.
constexpr int MaxMadeTextLength = 1 << 24;

// Wraps each function, given the original, so that it refuses to make a text longer than the
// limit. The text and the numbers are taken once and handed to the original as plain values,
// so that nothing the document supplies can answer differently the second time.
const char TextLimitScript[] = R"((function (limit) {
    "use strict";
    var apply = Reflect.apply;
    function refuse(name) { throw new RangeError(name + ": a text that long is not made here"); }
    function length(value) {
        var number = Math.trunc(Number(value));
        return number !== number || number < 0 ? 0 : number;
    }
    return {
        repeat: function (original) {
            return function repeat(count) {
                if (this === null || this === undefined)
                    return apply(original, this, arguments);
                var text = String(this), times = Math.trunc(Number(count));
                if (times === times && times > 0 && text.length > 0 && text.length * times > limit)
                    refuse("repeat");
                return apply(original, text, [times]);
            };
        },
        pad: function (original, name) {
            return function (maxLength, fillString) {
                if (this === null || this === undefined)
                    return apply(original, this, arguments);
                var text = String(this), wanted = length(maxLength);
                if (wanted > limit && wanted > text.length)
                    refuse(name);
                return apply(original, text, [wanted, fillString]);
            };
        }
    };
}))";

// A resource folder whose documents structure models may build on.
struct OfferedFolder
{
    QString path;
    QStringList except;
};

struct Registry
{
    QMutex mutex;
    QSet<QString> modules;
    // Every name a module of the program registers.
    QHash<QString, QSet<QString>> names;
    QSet<QString> allowed;
    QSet<QString> structureModels;
    QSet<QString> throughModels;
    QVector<OfferedFolder> offeredFolders;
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

QV4::ReturnedValue refuseEval(const QV4::FunctionObject *function, const QV4::Value *, const QV4::Value *, int)
{
    QV4::Scope scope{function};
    qCWarning(lcConfined, "A confined QML document cannot use eval");
    if (const auto engine = scope.engine->jsEngine())
        recordRefusal(engine, QStringLiteral("eval"));
    return scope.engine->throwError(QStringLiteral("eval is not available here"));
}

// The path of a document or folder of the program's resources, as offered folders name it;
// null for any other address.
QString resourcePath(const QUrl &url)
{
    if (url.scheme() != QLatin1String("qrc") || !url.host().isEmpty() || url.hasQuery() || url.hasFragment())
        return {};
    return QDir::cleanPath(url.path(QUrl::FullyDecoded));
}

// Whether the path is an offered folder itself (folder) or a document in one that is not
// excepted.
bool isOffered(const QString &path, bool folder)
{
    if (path.isNull())
        return false;
    auto &instance = registry();
    QMutexLocker lock{&instance.mutex};
    return std::any_of(instance.offeredFolders.cbegin(), instance.offeredFolders.cend(), [&](const OfferedFolder &offered) {
        if (folder)
            return path + QLatin1Char('/') == offered.path;
        return path.startsWith(offered.path) && path.indexOf(QLatin1Char('/'), offered.path.size()) < 0
            && !offered.except.contains(path.mid(offered.path.size()));
    });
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

// What the engine may create when a document asks: what its documents may name, and for a
// structure model the services the program's own documents reach through it.
bool isReachableConfined(const QString &uri, const QString &name, ConfinedDocuments documents)
{
    if (isAllowedConfined(uri, name, documents))
        return true;
    auto &instance = registry();
    QMutexLocker lock{&instance.mutex};
    return documents == ConfinedDocuments::StructureModels && instance.throughModels.contains(typeKey(uri, name));
}

std::atomic<QtMessageHandler> s_forwardedMessages{nullptr};

// Qt notes when a service that is already a singleton of the program's engine becomes one of
// a confined engine: the service rightly stays with the program's engine.
void dropSecondEngineNote(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message == QLatin1String("QQmlEngine::setContextForObject(): Object already has a QQmlContext"))
        return;
    if (const auto forward = s_forwardedMessages.load())
        forward(type, context, message);
    else
        std::fputs(qPrintable(qFormatLogMessage(type, context, message) + QLatin1Char('\n')), stderr);
}

ConfinedDocuments documentsOf(const QJSEngine *engine)
{
    return static_cast<ConfinedDocuments>(engine->property(DocumentsProperty).toInt());
}

template<std::size_t Size>
bool isListed(const QLatin1String (&list)[Size], const QString &name)
{
    return std::any_of(std::begin(list), std::end(list), [&name](const QLatin1String &listed) { return name == listed; });
}

bool isAllowedImport(const QString &uri, int majorVersion, ConfinedDocuments documents)
{
    const bool listed = documents == ConfinedDocuments::StructureModels ? isListed(StructureModelModules, uri)
                                                                        : isListed(ProviderModules, uri);
    return listed && (!isQtModule(uri) || majorVersion == QtQuickMajorVersion);
}

// Replaces a function of a built-in prototype by the wrapper the script makes of it. The
// prototypes' own members cannot be written by a document, so the original stays out of its
// reach.
void wrapBuiltIn(QJSEngine *engine, QV4::Object *prototype, const QJSValue &maker, const QString &name,
                 const QJSValueList &extraArguments = {})
{
    const auto v4 = engine->handle();
    QV4::Scope scope{v4};
    QV4::ScopedString key{scope, v4->newString(name)};
    QV4::ScopedValue original{scope, prototype->get(key)};
    QJSValue originalValue;
    QJSValuePrivate::setValue(&originalValue, v4, original->asReturnedValue());
    QJSValueList arguments{originalValue};
    arguments.append(extraArguments);
    auto wrapper = maker;
    const auto wrapped = wrapper.call(arguments);
    QV4::ScopedValue value{scope, QJSValuePrivate::convertedToValue(v4, wrapped)};
    if (!value->as<QV4::FunctionObject>()) {
        qCCritical(lcConfined, "Could not limit String.prototype.%ls in a confined engine", qUtf16Printable(name));
        return;
    }
    prototype->defineDefaultProperty(key, value, QV4::Attr_ReadOnly);
}

void limitMadeTexts(QJSEngine *engine)
{
    auto script = engine->evaluate(QString::fromLatin1(TextLimitScript));
    const auto makers = script.call({MaxMadeTextLength});
    const auto prototype = engine->handle()->stringPrototype();
    wrapBuiltIn(engine, prototype, makers.property(QStringLiteral("repeat")), QStringLiteral("repeat"));
    for (const auto &name : {QStringLiteral("padStart"), QStringLiteral("padEnd")})
        wrapBuiltIn(engine, prototype, makers.property(QStringLiteral("pad")), name, {name});
}

bool isAllowedQtType(const QQmlType &type, ConfinedDocuments documents)
{
    const auto name = type.elementName();
    return !type.isComposite()
        && (documents == ConfinedDocuments::StructureModels ? isListed(AllowedQtModelTypes, name) : isListed(AllowedQtTypes, name));
}

// A structure model's object may be read from the program's engine by any of its names: a
// function or var property there would hand that engine a value of this one.
void collectOwnScriptMembers(const QV4::ExecutableCompilationUnit &unit, QStringList *refusals)
{
    for (int index = 0; index < unit.objectCount(); ++index) {
        const auto object = unit.objectAt(index);
        for (int function = 0; function < object->functionCount(); ++function) {
            const auto name = unit.stringAt(unit.data->functionAt(object->functionOffsetTable()[function])->nameIndex);
            refusals->append(QStringLiteral("the function %1").arg(name));
        }
        for (auto property = object->propertiesBegin(); property != object->propertiesEnd(); ++property) {
            const auto type = property->builtinType();
            if (type == QV4::CompiledData::BuiltinType::Var || type == QV4::CompiledData::BuiltinType::Variant)
                refusals->append(QStringLiteral("the var property %1").arg(unit.stringAt(property->nameIndex)));
        }
    }
}

// The names of the program's modules that the document imports and may not use: a service
// that the program's documents reach in its engine must not be named by the document
// itself (qualified imports and eval, which would name it in other ways, are refused).
void collectRefusedNames(const QV4::ExecutableCompilationUnit &unit, QStringList *refusals)
{
    QHash<QString, QString> refused;
    {
        auto &instance = registry();
        QMutexLocker lock{&instance.mutex};
        for (int index = 0; index < unit.importCount(); ++index) {
            const auto import = unit.importAt(index);
            if (import->type != QV4::CompiledData::Import::ImportLibrary)
                continue;
            const auto module = unit.stringAt(import->uriIndex);
            for (const auto &name : instance.names.value(module)) {
                const auto key = typeKey(module, name);
                if (!instance.allowed.contains(key) && !instance.structureModels.contains(key))
                    refused.insert(name, module);
            }
        }
    }
    for (uint index = 0; index < unit.data->stringTableSize; ++index) {
        const auto name = unit.stringAt(int(index));
        const auto module = refused.constFind(name);
        if (module == refused.constEnd())
            continue;
        const auto refusal = QStringLiteral("the name %1 of %2").arg(name, *module);
        if (!refusals->contains(refusal))
            refusals->append(refusal);
    }
}

QString describeType(const QQmlType &type)
{
    const auto name = type.elementName().isEmpty() ? type.qmlTypeName() : type.elementName();
    return type.module().isEmpty() ? QStringLiteral("the type %1").arg(name)
                                   : QStringLiteral("the type %1 of %2").arg(name, type.module());
}

// The types a compiled document names, those of the inline components it declares included.
void collectRefusedTypes(const QV4::ExecutableCompilationUnit *unit, ConfinedDocuments documents,
                         QSet<const QV4::ExecutableCompilationUnit *> *seen, QStringList *refusals)
{
    if (!unit || seen->contains(unit))
        return;
    seen->insert(unit);
    for (const auto reference : unit->resolvedTypes) {
        auto type = reference->type;
        if (type.isInlineComponentType()) {
            collectRefusedTypes(reference->compilationUnit().data(), documents, seen, refusals);
            continue;
        }
        // A type written in QML is known by its document; the registry by its name.
        QUrl document;
        if (!type.isValid() && reference->compilationUnit())
            document = reference->compilationUnit()->finalUrl();
        else if (type.isComposite())
            document = type.sourceUrl();
        if (!document.isEmpty()) {
            if (documents == ConfinedDocuments::StructureModels && isOffered(resourcePath(document), false))
                continue;
            if (type.module().isEmpty())
                type = QQmlMetaType::qmlType(document, true);
            if (!type.isValid() || type.module().isEmpty()) {
                const auto refusal = QStringLiteral("the document %1").arg(document.toDisplayString());
                if (!refusals->contains(refusal))
                    refusals->append(refusal);
                continue;
            }
        }
        const auto module = type.module();
        const bool allowed = isOwnModule(module) ? isAllowedConfined(module, type.elementName(), documents)
                                                 : isQtModule(module) && isAllowedQtType(type, documents);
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
    instance.names[module].insert(QString::fromLatin1(name));
    const auto key = typeKey(module, QString::fromLatin1(name));
    if (confinement == Confinement::Allowed)
        instance.allowed.insert(key);
    else if (confinement == Confinement::StructureModels)
        instance.structureModels.insert(key);
    else if (confinement == Confinement::ThroughModels)
        instance.throughModels.insert(key);
}

void claimForProgram(QQmlEngine *engine, int typeId)
{
    const auto program = qmlEngine();
    if (!isConfined(engine) || !program || program == engine || typeId < 0)
        return;
    program->singletonInstance<QObject *>(typeId);
    static std::once_flag filter;
    std::call_once(filter, [] { s_forwardedMessages = qInstallMessageHandler(dropSecondEngineNote); });
}

void offerDocuments(const QString &folder, const QStringList &except)
{
    auto path = resourcePath(QUrl{folder});
    if (path.isNull())
        return;
    if (!path.endsWith(QLatin1Char('/')))
        path.append(QLatin1Char('/'));
    auto &instance = registry();
    QMutexLocker lock{&instance.mutex};
    instance.offeredFolders.append({path, except});
}

bool isAllowedConfined(const QString &uri, const QString &name, ConfinedDocuments documents)
{
    auto &instance = registry();
    QMutexLocker lock{&instance.mutex};
    const auto key = typeKey(uri, name);
    return instance.allowed.contains(key)
        || (documents == ConfinedDocuments::StructureModels && instance.structureModels.contains(key));
}

void confine(QQmlEngine *engine, ConfinedDocuments documents)
{
    engine->setProperty(ConfinedProperty, true);
    engine->setProperty(DocumentsProperty, static_cast<int>(documents));
    limitMadeTexts(engine);
    if (documents == ConfinedDocuments::StructureModels)
        engine->handle()->globalObject->defineDefaultProperty(QStringLiteral("eval"), refuseEval);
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

    const auto documents = documentsOf(QQmlComponentPrivate::get(&component)->engine);
    QStringList refusals;
    const bool structureModel = documents == ConfinedDocuments::StructureModels;
    for (int index = 0; index < unit->importCount(); ++index) {
        const auto import = unit->importAt(index);
        const auto uri = unit->stringAt(import->uriIndex);
        const auto qualifier = unit->stringAt(import->qualifierIndex);
        if (structureModel && !qualifier.isEmpty())
            refusals.append(QStringLiteral("the import of %1 as %2").arg(uri, qualifier));
        else if (import->type == QV4::CompiledData::Import::ImportLibrary && !isAllowedImport(uri, import->majorVersion, documents))
            refusals.append(QStringLiteral("the module %1").arg(uri));
        else if (import->type != QV4::CompiledData::Import::ImportLibrary
                 && !(structureModel && import->type == QV4::CompiledData::Import::ImportFile
                      && isOffered(resourcePath(unit->finalUrl().resolved(QUrl{uri})), true)))
            refusals.append(QStringLiteral("the import of %1").arg(uri));
    }
    QSet<const QV4::ExecutableCompilationUnit *> seen;
    collectRefusedTypes(unit.data(), documents, &seen, &refusals);
    if (structureModel) {
        collectRefusedNames(*unit, &refusals);
        collectOwnScriptMembers(*unit, &refusals);
    }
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
    if (!isConfined(engine) || isReachableConfined(QString::fromLatin1(uri), QString::fromLatin1(name), documentsOf(engine)))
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

void registerQmlDir(const QString &path, const char *uri, int major, int minor, const QStringList &structureModelTypes)
{
    const QDir folder{path};
    const auto files = folder.entryInfoList({QStringLiteral("*.qml")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const auto &file : files) {
        const auto typeName = file.fileName().chopped(4).toLatin1();
        const auto filePath = file.filePath();
        const QUrl url = filePath.startsWith(QLatin1Char(':')) ? QUrl{QLatin1String("qrc") + filePath}
                                                               : QUrl::fromLocalFile(file.absoluteFilePath());
        noteType(uri, typeName.constData(),
                 structureModelTypes.contains(QString::fromLatin1(typeName)) ? Confinement::StructureModels
                                                                              : Confinement::Refused);
        qmlRegisterType(url, uri, major, minor, typeName.constData());
    }
}

} // namespace ValkornMobile::QmlRegistry
