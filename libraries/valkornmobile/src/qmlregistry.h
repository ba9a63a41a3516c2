#pragma once

#include "qmlhelpers.h"
#include "valkornmobile_global.h"

#include <QByteArray>
#include <QQmlEngine>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QJSEngine;
class QQmlComponent;

namespace ValkornMobile {

// Whether a confined engine, which evaluates documents from outside the program (a
// downloaded configuration provider or structure model), offers a type. Every registration
// says it; a type not marked for the engine's documents is refused there, and so is every
// module but the few that such documents import. Allowed types are offered to every
// confined document; StructureModels ones (the vehicle model, its parameters and parts,
// which reach a unit only through the program) to downloaded structure models alone;
// ThroughModels services are never named by a downloaded structure model itself, but the
// program's own documents it builds on (the generic model, the module's sensor types) reach
// them in its engine.
enum class Confinement { Refused, Allowed, StructureModels, ThroughModels };

// The documents a confined engine evaluates: configuration providers, or a structure model,
// whose modules are fewer, which names no service, and which declares no functions or var
// properties of its own (the program reads its model from another engine, which must never
// be handed one of this engine's script values).
enum class ConfinedDocuments { Providers, StructureModels };

// Every QML type of the program is registered here, so that the confined engines see only
// what is marked for them. Registration runs on the GUI thread at start-up (the data
// description types may register from any thread, once).
namespace QmlRegistry {

using SingletonFactory = std::function<QObject *(QQmlEngine *, QJSEngine *)>;

VALKORNMOBILE_EXPORT void noteType(const char *uri, const char *name, Confinement confinement);
VALKORNMOBILE_EXPORT bool isAllowedConfined(const QString &uri, const QString &name,
                                            ConfinedDocuments documents = ConfinedDocuments::Providers);

// The QML files of a resource folder (as "qrc:/config/structures/") as types that downloaded
// structure models may import as a folder and build on, but those named in except.
VALKORNMOBILE_EXPORT void offerDocuments(const QString &folder, const QStringList &except);

// Makes the engine a confined one: it offers only what is allowed for its documents, and
// they can neither compile further documents nor open addresses on the desktop, nor make a
// text of a length that no allocation holds; structure models cannot evaluate texts as code.
VALKORNMOBILE_EXPORT void confine(QQmlEngine *engine, ConfinedDocuments documents = ConfinedDocuments::Providers);
VALKORNMOBILE_EXPORT bool isConfined(const QJSEngine *engine);
// What a compiled (ready) component of a confined engine imports or uses and may not,
// each named; empty when it may be created.
VALKORNMOBILE_EXPORT QStringList refusedParts(QQmlComponent &component);
// What the engine's documents reached for and were refused since the last call.
VALKORNMOBILE_EXPORT QStringList takeRefusals(QQmlEngine *engine);
// True, with a warning, when the engine is confined and the type is not allowed there.
VALKORNMOBILE_EXPORT bool refuseConfined(const QJSEngine *engine, const char *uri, const char *name);

template<class T>
void registerType(const char *uri, const char *name, Confinement confinement, int major = 1, int minor = 0)
{
    noteType(uri, name, confinement);
    qmlRegisterType<T>(uri, major, minor, name);
}

template<class T>
void registerUncreatableType(const char *uri, const char *name, const QString &reason, Confinement confinement)
{
    noteType(uri, name, confinement);
    qmlRegisterUncreatableType<T>(uri, 1, 0, name, reason);
}

VALKORNMOBILE_EXPORT void registerUncreatableMetaObject(const QMetaObject &metaObject, const char *uri, const char *name,
                                                        const QString &reason, Confinement confinement);

// A type that QML reaches only through properties: no document can name it.
template<class T>
void registerAnonymousType(const char *uri)
{
    qmlRegisterAnonymousType<T>(uri, 1);
}

// Before a confined engine gets a service of the program as its singleton, the program's
// engine gets it, so that the service stays with the program's engine.
VALKORNMOBILE_EXPORT void claimForProgram(QQmlEngine *engine, int typeId);

template<class T>
void registerSingleton(const char *uri, const char *name, SingletonFactory factory, Confinement confinement)
{
    noteType(uri, name, confinement);
    const auto typeId = std::make_shared<int>(-1);
    *typeId = qmlRegisterSingletonType<T>(
            uri, 1, 0, name,
            [uri = QByteArray{uri}, name = QByteArray{name}, factory = std::move(factory), typeId](
                    QQmlEngine *engine, QJSEngine *scriptEngine) -> QObject * {
                if (refuseConfined(engine, uri.constData(), name.constData()))
                    return nullptr;
                claimForProgram(engine, *typeId);
                return factory(engine, scriptEngine);
            });
}

// A service of the program as a singleton (see registerSingleton in qmlhelpers.h).
template<class T>
void registerService(const char *uri, const char *name, Confinement confinement)
{
    registerSingleton<T>(uri, name, &ValkornMobile::registerSingleton<T>, confinement);
}

// Every QML file of a (resource) folder as a type of the module: Y.qml in :/x becomes
// type Y with the URL qrc:/x/Y.qml. Those named in structureModelTypes are offered to
// downloaded structure models, the others to no confined engine.
VALKORNMOBILE_EXPORT void registerQmlDir(const QString &path, const char *uri, int major, int minor,
                                         const QStringList &structureModelTypes = {});

} // namespace QmlRegistry

} // namespace ValkornMobile
