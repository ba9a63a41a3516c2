// The toolkit's QML components, driven in a real window through Qt Quick Test: every
// test file gets an engine set up the way the framework sets up a program's engine.
#include "initialization.h"
#include "service.h"
#include "toolkit/abstractscreennavigator.h"
#include "qmlanimations.h"
#include "qmlwarnings.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest/quicktest.h>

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

// The script library's cases as Node.js runs them with its own functions: the oracle.
QVariant nodeResults()
{
    const QString cases = QString::fromUtf8(VALKORN_QMLTOOLKIT_DIR) + QStringLiteral("/ecma262cases.js");
    const auto script = QStringLiteral("const fs = require('fs'); eval(fs.readFileSync(%1, 'utf8'));"
                                       "process.stdout.write(JSON.stringify(run(Object.assign, Object.values)));")
                                .arg(QString::fromUtf8(QJsonDocument{QJsonArray{QJsonValue{cases}}}.toJson(QJsonDocument::Compact)) + QStringLiteral("[0]"));
    QProcess node;
    node.start(QStringLiteral("node"), QStringList{QStringLiteral("-e"), script});
    if (!node.waitForFinished(30000) || node.exitCode() != 0) {
        qWarning("Node.js did not run the script cases: %s", node.readAllStandardError().constData());
        return QVariantList{};
    }
    return QJsonDocument::fromJson(node.readAllStandardOutput()).toVariant();
}

// Lets a test take a step while an animation runs, however busy the machine is.
class Animations : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    Q_INVOKABLE void slowDown(qreal factor) { QmlAnimations::slowDown(factor); }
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
        QmlWarnings::install();
        if (!initialize(engine))
            qFatal("The framework did not initialise");
        // The key bindings of the test files need the debug bindings.
        engine->rootContext()->setContextProperty(QStringLiteral("_debugMode"), true);
        engine->addImportPath(QStringLiteral(":/imports"));
        // Where the gallery leaves its screenshots: the toolkit's visual record.
        const auto gallery = QDir::current().absoluteFilePath(QStringLiteral("gallery"));
        QDir{}.mkpath(gallery);
        engine->rootContext()->setContextProperty(QStringLiteral("galleryFolder"), gallery);
        engine->rootContext()->setContextProperty(QStringLiteral("nodeResults"), nodeResults());
        engine->rootContext()->setContextProperty(QStringLiteral("animations"), new Animations{engine});
    }
};

QUICK_TEST_MAIN_WITH_SETUP(tst_toolkitqml, Setup)
#include "tst_toolkitqml.moc"
