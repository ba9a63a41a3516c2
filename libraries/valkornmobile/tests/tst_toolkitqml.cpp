// The toolkit's QML components, driven in a real window through Qt Quick Test: every
// test file gets an engine set up the way the framework sets up a program's engine.
#include "initialization.h"
#include "service.h"
#include "toolkit/abstractscreennavigator.h"

#include <QDir>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest>

using namespace ValkornMobile;

namespace {

// Three screens; the first is where the program starts and where going back ends.
class GalleryNavigator : public AbstractScreenNavigator, public Service<GalleryNavigator>
{
    Q_OBJECT

public:
    explicit GalleryNavigator(QObject *parent = nullptr)
        : AbstractScreenNavigator{{1, {}}, parent}
    {}

    bool backButtonRequired() const override { return currentScreen() != 1; }
    bool accessPermitted(int) const override { return true; }
    int mainScreenId(int screenId) const override { return screenId; }
};

} // namespace

class Setup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        AbstractScreenNavigator::registerImplementation<GalleryNavigator>();
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        if (!initialize(engine))
            qFatal("The framework did not initialise");
        // The key bindings of the test files need the debug bindings.
        engine->rootContext()->setContextProperty(QStringLiteral("_debugMode"), true);
        engine->addImportPath(QStringLiteral(":/imports"));
        // Where the gallery leaves its screenshots: the toolkit's visual record.
        const auto gallery = QDir::current().absoluteFilePath(QStringLiteral("gallery"));
        QDir{}.mkpath(gallery);
        engine->rootContext()->setContextProperty(QStringLiteral("galleryFolder"), gallery);
    }
};

QUICK_TEST_MAIN_WITH_SETUP(tst_toolkitqml, Setup)
#include "tst_toolkitqml.moc"
