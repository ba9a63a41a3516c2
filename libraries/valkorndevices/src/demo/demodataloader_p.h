#pragma once

#include "valkorndevices_global.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QJSEngine;

namespace ValkornMobile {
struct KeptFile;
}

namespace ValkornDevices::Demo {

// Far above the example's few kilobytes; a larger file is refused unread.
constexpr qint64 DemoDataSizeBound = 1024 * 1024;

// The user's demo file and the example beside it, among the files the program keeps.
VALKORNDEVICES_EXPORT const ValkornMobile::KeptFile &demoDataFile();
VALKORNDEVICES_EXPORT const ValkornMobile::KeptFile &demoExampleFile();

class DemoData;

// Evaluates a user's demo data file, which anyone who can write the user's documents
// folder can change. The file runs in an engine of its own with no context data, no
// network, no other files and no service singletons, and it must be plain data: imports
// of the demo types only, object declarations and expressions without calls.
// Owned by the demo service; GUI thread.
class VALKORNDEVICES_EXPORT DemoDataLoader
{
public:
    DemoDataLoader();
    ~DemoDataLoader();

    DemoDataLoader(const DemoDataLoader &) = delete;
    DemoDataLoader &operator=(const DemoDataLoader &) = delete;

    // The root object, without parent; null with the reasons in `errors` (each
    // "line:column: text") when the file is refused or does not load. Every load has an
    // engine of its own, which lives as long as the loader.
    DemoData *load(const QString &filePath, QStringList *errors);

    // What the document itself is refused for; empty when it may be evaluated.
    static QStringList checkDocument(const QString &source);

    static bool isDemoDataEngine(const QJSEngine *engine);
    // For the providers of service singletons: true, with a warning, when the engine is
    // the one that evaluates demo data, which must not reach any service.
    static bool refuseService(const QJSEngine *engine, const char *serviceName);

private:
    class Sandbox;

    std::vector<std::unique_ptr<Sandbox>> m_sandboxes;
};

} // namespace ValkornDevices::Demo
