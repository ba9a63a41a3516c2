#pragma once

#include "orvocontrol_global.h"
#include "qmlregistry.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

class QQmlEngine;

namespace ValkornMobile {
class RunawayWatch;
} // namespace ValkornMobile

namespace OrvoControl {

// Provider documents and downloaded structure models are code from outside the program: an
// engine of this kind runs them with no network, no file but their own, and only the modules
// and types the registry marks for their kind of document. A watched engine is interrupted
// when its scripts run away (a structure model's also when its bindings hold the thread for
// longer than a stretch may last); it then runs none again. The program keeps one for the built-in
// provider and one per downloaded structure model; the document host runs downloaded
// documents in the same kind of engine, in a process of its own.
class ORVOCONTROL_EXPORT ConfinedEngine
{
public:
    // isAllowedFile: the files besides the program's resources that a document may name as
    // values (its answers, its pictures).
    ConfinedEngine(ValkornMobile::ConfinedDocuments documents, std::function<bool(const QUrl &)> isAllowedFile,
                   bool watched);
    ~ConfinedEngine();

    ConfinedEngine(const ConfinedEngine &) = delete;
    ConfinedEngine &operator=(const ConfinedEngine &) = delete;

    QQmlEngine *engine();
    ValkornMobile::RunawayWatch *watch() const;
    // What the engine's scripts overran, looking at its heap too; empty while they did not.
    QString overrun() const;
    // Compiles the document and creates its object, or names what it was refused for.
    std::unique_ptr<QObject> create(const QByteArray &document, const QUrl &url, QString *refusal);

    // What an address a confined document may not name becomes.
    static QUrl blockedUrl();
    // The built-in structure models' folder in the resources.
    static QString structureModelsFolder();

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace OrvoControl
