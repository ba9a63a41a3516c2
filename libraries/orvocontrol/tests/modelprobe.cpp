// A second start of the program for the configuration tests: starts the core library as the
// program does, with the provider and files an update of the test stored, loads the
// structure model at the address given (as a connection would) and prints one JSON line:
// whether it loaded, and what the window would be told. A loaded model runs on until the
// probe has run for the seconds given (its own scripts may end the probe first).
//
//   modelprobe WEB-SERVICE-ADDRESS MODEL-ADDRESS SECONDS
#include "orvocontrol.h"
#include "vehicleconfigurationproviderservice.h"
#include "vehiclemodel.h"
#include "webservicetesting.h"

#include "localfilenotices.h"

#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlEngine>
#include <QTimer>

#include <cstdio>

int main(int argc, char **argv)
{
    QGuiApplication application{argc, argv};
    WebServiceTesting::prepareProcess();
    WebServiceTesting::installNetworkAccessManager();
    const auto arguments = application.arguments();
    OrvoControl::AbstractWebServiceRequest::setBaseUrl(QUrl{arguments.value(1)});
    QQmlEngine engine;
    if (!OrvoControl::initialize({}, &engine))
        return 2;
    const auto service = OrvoControl::VehicleConfigurationProviderService::get();

    service->loadVehicleModel(QUrl{arguments.value(2)}, [&](OrvoControl::VehicleModel *model) {
        QJsonArray notices;
        for (const auto &text : ValkornMobile::LocalFileNotices::get()->texts())
            notices.append(text);
        const QJsonObject state{{QStringLiteral("loaded"), model != nullptr}, {QStringLiteral("notices"), notices}};
        std::fputs(QJsonDocument{state}.toJson(QJsonDocument::Compact).append('\n').constData(), stdout);
        std::fflush(stdout);
        if (!model)
            QTimer::singleShot(0, &application, &QCoreApplication::quit);
    });
    QTimer::singleShot(arguments.value(3).toInt() * 1000, &application, &QCoreApplication::quit);
    return application.exec();
}
