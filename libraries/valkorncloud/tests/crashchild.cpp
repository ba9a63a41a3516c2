// A program that starts the cloud library and then crashes on purpose, for the crash-report
// tests: "qml" crashes in a QML function in the GUI thread; "thread" crashes in a worker
// thread while the GUI thread waits for it inside a QML function; "heap" is stopped by the
// allocator inside a QML function, holding the allocator's lock (a block freed twice).
// Arguments: mode, application id, organisation, application name, bytes of log to write.
#include "deploymentservice.h"
#include "valkorncloud.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSettings>
#include <QQmlContext>
#include <QThread>

#include <cstdlib>

namespace {

class Crasher : public QObject
{
    Q_OBJECT

public:
    Q_INVOKABLE void crashInWorkerThread()
    {
        const auto thread = QThread::create([] { ValkornCloud::DeploymentService::get()->triggerCrash(); });
        thread->start();
        thread->wait();
    }

    Q_INVOKABLE void crashInAllocator()
    {
        // Too large for the allocator's per-thread cache: the second free is checked, and
        // the process aborted, with the heap's lock held. The block after it keeps the
        // first free from merging with the heap's end.
        const auto block = static_cast<char *>(std::malloc(4000));
        const auto after = static_cast<char *>(std::malloc(4000));
        block[0] = after[0] = 1;
        std::free(block);
        freeAgain(block);
    }

private:
    // Out of line, so that the compiler does not refuse the double free it would see.
    Q_NEVER_INLINE static void freeAgain(void *block) { std::free(block); }
};

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication application{argc, argv};
    const auto arguments = QCoreApplication::arguments();
    if (arguments.size() != 6)
        return 2;
    const auto mode = arguments.at(1);
    QCoreApplication::setOrganizationName(arguments.at(3));
    QCoreApplication::setApplicationName(arguments.at(4));
    QCoreApplication::setApplicationVersion(QStringLiteral("1.2.0"));

    // Uploads of earlier dumps, which the start begins, must go nowhere.
    QSettings settings;
    settings.setValue(QStringLiteral("Cloud/BlobStorage/Endpoint"), QStringLiteral("http://127.0.0.1:1/account/"));
    settings.setValue(QStringLiteral("Cloud/BlobStorage/SignatureService"), QStringLiteral("http://127.0.0.1:1/sign"));

    QQmlEngine engine;
    if (!ValkornCloud::initialize(arguments.at(2), &engine))
        return 3;

    const auto logBytes = arguments.at(5).toInt();
    for (int written = 0, line = 0; written < logBytes; ++line) {
        const auto text = QStringLiteral("log line %1 of the crashing child").arg(line, 5, 10, QLatin1Char('0'));
        qWarning("%ls", qUtf16Printable(text));
        written += text.size() + 14; // with the prefix "[W] default: " and the line end
    }
    // A database key in a file name, as the database helper may log it.
    qWarning("opening file:parameters.db?hexkey=00112233445566778899aabbccddeeff");
    qWarning("about to crash");

    Crasher crasher;
    engine.rootContext()->setContextProperty(QStringLiteral("crasher"), &crasher);
    const QByteArray crash = mode == QLatin1String{"qml"}    ? "crashNow()"
                             : mode == QLatin1String{"heap"} ? "crashInHeap()"
                                                             : "crashInWorker()";
    QQmlComponent component{&engine};
    component.setData("import QtQml 2.15\nimport Valkorn.Cloud 1.0\n"
                      "QtObject {\n"
                      "    function crashNow() { DeploymentService.triggerCrash() }\n"
                      "    function crashInWorker() { crasher.crashInWorkerThread() }\n"
                      "    Component.onCompleted: " + crash + "\n"
                      "    function crashInHeap() { crasher.crashInAllocator() }\n"
                      "}\n",
                      QUrl{QStringLiteral("file:///crashing.qml")});
    delete component.create();
    qWarning("%ls", qUtf16Printable(component.errorString()));
    return 4;
}

#include "crashchild.moc"
