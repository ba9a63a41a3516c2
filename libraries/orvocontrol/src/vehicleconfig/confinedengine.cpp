#include "confinedengine.h"

#include "declarativemodelcheck.h"
#include "runawaywatch.h"

#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QQmlAbstractUrlInterceptor>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlNetworkAccessManagerFactory>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace OrvoControl {

namespace {

Q_LOGGING_CATEGORY(lcConfigProvider, "valkorn.config.provider")

QString structureModelsFolder()
{
    return ConfinedEngine::structureModelsFolder();
}

class BlockedNetworkAccessManager : public QNetworkAccessManager
{
public:
    using QNetworkAccessManager::QNetworkAccessManager;

protected:
    QNetworkReply *createRequest(Operation operation, const QNetworkRequest &request, QIODevice *data) override
    {
        qCWarning(lcConfigProvider, "Blocked network access of a confined document: %ls",
                  qUtf16Printable(request.url().toDisplayString()));
        return QNetworkAccessManager::createRequest(operation, QNetworkRequest{ConfinedEngine::blockedUrl()}, data);
    }
};

class BlockedNetworkFactory : public QQmlNetworkAccessManagerFactory
{
public:
    QNetworkAccessManager *create(QObject *parent) override { return new BlockedNetworkAccessManager{parent}; }
};

// Qt's modules a provider document may import; every other module folder stays closed, so
// that no module of Qt reaches the network or the desktop on its own.
const QLatin1String AllowedQtModules[] = {
    QLatin1String{"QtQml"},
    QLatin1String{"QtQml.Models"},
    QLatin1String{"QtQml.WorkerScript"},
    QLatin1String{"QtQuick"},
};

// A confined document loads nothing but the document it is created from, while it is
// compiled, and the allowed modules of Qt; a structure model also the program's own types
// that it may declare.
class UrlInterceptor : public QQmlAbstractUrlInterceptor
{
public:
    QSet<QUrl> allowedDocuments;
    // Files besides the program's resources that a document may name as values.
    std::function<bool(const QUrl &)> isAllowedFile;
    bool allowsProgramTypes = false;

    QUrl intercept(const QUrl &url, DataType type) override
    {
        // Addresses a document holds as values (its answers, its pictures) may name the
        // program's resources and the web service's files only.
        if (type == UrlString) {
            if (url.scheme() == QLatin1String("qrc") || (isAllowedFile && isAllowedFile(url)))
                return url;
            qCWarning(lcConfigProvider, "Blocked address in a confined document: %ls", qUtf16Printable(url.toDisplayString()));
            return ConfinedEngine::blockedUrl();
        }
        if (type == QmlFile && allowedDocuments.contains(url.adjusted(QUrl::RemoveFragment)))
            return url;
        // The types of the program's modules and the built-in structure models, and the
        // engine's look for a qmldir beside them; which of them a document may declare is
        // checked once it is compiled.
        if (allowsProgramTypes && isProgramTypeFile(url))
            return url;
        // The engine looks for a qmldir beside every document; a provider needs none.
        if (type == QmldirFile && isBesideAllowedDocument(url))
            return ConfinedEngine::blockedUrl();
        // Modules, their qmldir files (which may name native plugins) included, come only from
        // Qt's own module folder (the engine's import path).
        if (isAllowedQtModuleFile(url))
            return url;
        // Probes for module folders that are not there (a module of the program is registered
        // in code) find nothing either way.
        if (type == QmldirFile && isMissingQtModuleFile(url))
            return ConfinedEngine::blockedUrl();
        qCWarning(lcConfigProvider, "Blocked access of a confined document to %ls", qUtf16Printable(url.toDisplayString()));
        return ConfinedEngine::blockedUrl();
    }

private:
    static bool isProgramTypeFile(const QUrl &url)
    {
        if (url.scheme() != QLatin1String("qrc"))
            return false;
        const auto path = QDir::cleanPath(url.path());
        return path.startsWith(QLatin1String("/imports/Valkorn/")) || path.startsWith(structureModelsFolder());
    }

    bool isBesideAllowedDocument(const QUrl &url) const
    {
        const auto folder = url.adjusted(QUrl::RemoveFilename);
        return std::any_of(allowedDocuments.cbegin(), allowedDocuments.cend(), [&folder](const QUrl &document) {
            return document.adjusted(QUrl::RemoveFilename) == folder;
        });
    }

    // The path below Qt's module folder; null outside it.
    static QString pathInQtModules(const QUrl &url)
    {
        if (url.scheme() == QLatin1String("qrc")) {
            const auto path = QDir::cleanPath(url.path());
            const QLatin1String base{"/qt-project.org/imports/"};
            return path.startsWith(base) ? path.mid(base.size()) : QString{};
        }
        if (!url.isLocalFile())
            return {};
        const QString modules = QDir::cleanPath(QLibraryInfo::location(QLibraryInfo::Qml2ImportsPath)) + QLatin1Char('/');
        const auto path = QDir::cleanPath(url.toLocalFile());
        return path.startsWith(modules) ? path.mid(modules.size()) : QString{};
    }

    static bool isMissingQtModuleFile(const QUrl &url)
    {
        if (pathInQtModules(url).isNull())
            return false;
        return !QFileInfo::exists(url.isLocalFile() ? url.toLocalFile() : QString{QLatin1Char(':') + url.path()});
    }

    // A file of a module folder: QtQuick.2/qmldir or QtQml/Models.2/qmldir name the modules
    // QtQuick and QtQml.Models.
    static bool isAllowedQtModuleFile(const QUrl &url)
    {
        const auto path = pathInQtModules(url);
        if (path.isEmpty())
            return false;
        static const QRegularExpression version{QStringLiteral("(\\.\\d+)+$")};
        auto folders = path.split(QLatin1Char('/'));
        folders.removeLast();
        for (auto &folder : folders)
            folder.remove(version);
        const auto module = folders.join(QLatin1Char('.'));
        return std::any_of(std::begin(AllowedQtModules), std::end(AllowedQtModules),
                           [&module](const QLatin1String &allowed) { return module == allowed; });
    }
};

} // namespace

struct ConfinedEngine::Private
{
    ValkornMobile::ConfinedDocuments documents = ValkornMobile::ConfinedDocuments::Providers;
    BlockedNetworkFactory networkFactory;
    UrlInterceptor urlInterceptor;
    QQmlEngine engine;
    std::unique_ptr<ValkornMobile::RunawayWatch> watch;

    // The document may be loaded while it is compiled, and never again: nothing a document
    // does later reaches another one.
    void allow(const QUrl &url) { urlInterceptor.allowedDocuments.insert(url.adjusted(QUrl::RemoveFragment)); }
    void closeDocuments() { urlInterceptor.allowedDocuments.clear(); }
};

ConfinedEngine::ConfinedEngine(ValkornMobile::ConfinedDocuments documents, std::function<bool(const QUrl &)> isAllowedFile,
                               bool watched)
    : d{std::make_unique<Private>()}
{
    d->documents = documents;
    d->urlInterceptor.isAllowedFile = std::move(isAllowedFile);
    d->urlInterceptor.allowsProgramTypes = documents == ValkornMobile::ConfinedDocuments::StructureModels;
    ValkornMobile::QmlRegistry::confine(&d->engine, documents);
    d->engine.setNetworkAccessManagerFactory(&d->networkFactory);
    d->engine.setUrlInterceptor(&d->urlInterceptor);
    d->engine.setImportPathList({QLibraryInfo::location(QLibraryInfo::Qml2ImportsPath)});
    d->engine.setOfflineStoragePath(QString{});
    if (!watched)
        return;
    d->watch = std::make_unique<ValkornMobile::RunawayWatch>(&d->engine);
    // A structure model's bindings run in the window's thread, one set off by another.
    if (documents == ValkornMobile::ConfinedDocuments::StructureModels)
        d->watch->limitStretch(ValkornMobile::RunawayWatch::StretchLimit);
}

ConfinedEngine::~ConfinedEngine() = default;

QQmlEngine *ConfinedEngine::engine()
{
    return &d->engine;
}

ValkornMobile::RunawayWatch *ConfinedEngine::watch() const
{
    return d->watch.get();
}

QString ConfinedEngine::overrun() const
{
    if (!d->watch)
        return {};
    d->watch->checkHeap();
    return d->watch->overrun();
}

std::unique_ptr<QObject> ConfinedEngine::create(const QByteArray &document, const QUrl &url, QString *refusal)
{
    // A structure model is only declarations, checked before any of it is compiled.
    if (d->documents == ValkornMobile::ConfinedDocuments::StructureModels) {
        if (auto refused = DeclarativeModelCheck::refusal(document); !refused.isEmpty()) {
            *refusal = std::move(refused);
            return {};
        }
    }
    d->allow(url);
    QQmlComponent component{&d->engine};
    component.setData(document, url);
    d->closeDocuments();
    if (!component.isReady()) {
        *refusal = component.errorString().trimmed();
        return {};
    }
    if (const auto refused = ValkornMobile::QmlRegistry::refusedParts(component); !refused.isEmpty()) {
        *refusal = QStringLiteral("it uses %1").arg(refused.join(QLatin1String(", ")));
        return {};
    }
    ValkornMobile::QmlRegistry::takeRefusals(&d->engine);
    std::unique_ptr<QObject> object{component.create()};
    // What the document reached for while it was created (a service, a desktop opener).
    if (const auto refused = ValkornMobile::QmlRegistry::takeRefusals(&d->engine); !refused.isEmpty()) {
        *refusal = QStringLiteral("it uses %1").arg(refused.join(QLatin1String(", ")));
        return {};
    }
    if (const auto overrun = this->overrun(); !overrun.isEmpty()) {
        *refusal = QStringLiteral("it %1 while it was created").arg(overrun);
        return {};
    }
    if (!object)
        *refusal = component.errorString().trimmed();
    return object;
}

QUrl ConfinedEngine::blockedUrl()
{
    return QUrl{QStringLiteral("qrc:/valkorn/config-provider/blocked")};
}

QString ConfinedEngine::structureModelsFolder()
{
    return QStringLiteral("/config/structures/");
}

} // namespace OrvoControl
