// A program that starts the cloud library and then crashes on purpose, for the crash-report
// tests: "qml" crashes from a QML function in the GUI thread, "thread" from a worker thread.
// Arguments: mode, application id, organisation, application name, bytes of log to write.
#include "deploymentservice.h"
#include "valkorncloud.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSettings>
#include <QThread>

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
    qWarning("about to crash");

    if (mode == QLatin1String{"qml"}) {
        QQmlComponent component{&engine};
        component.setData("import QtQml 2.15\nimport Valkorn.Cloud 1.0\n"
                          "QtObject {\n"
                          "    function crashNow() { DeploymentService.triggerCrash() }\n"
                          "    Component.onCompleted: crashNow()\n"
                          "}\n",
                          QUrl{QStringLiteral("file:///crashing.qml")});
        delete component.create();
        qWarning("%ls", qUtf16Printable(component.errorString()));
    } else {
        const auto thread = QThread::create([] { ValkornCloud::DeploymentService::get()->triggerCrash(); });
        thread->start();
        thread->wait();
    }
    return 4;
}
