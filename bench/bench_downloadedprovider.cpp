// A downloaded configuration provider and its structure model, as the program uses them at
// its start and at the first connection: in the document host (the program's way), and, for
// comparison, created in confined engines in the program's own process (the way before the
// host). Prints, each the median of the runs:
//  - ready: from the service's start to the downloaded provider's answers (the host's start,
//    the provider's creation and its answers in every language); in process: the creation;
//  - question: the model address for a connection (a call to the host; a function call);
//  - model: loading the downloaded structure model once it has been tried;
//  - trial: the first load of a model not tried before (the production trial of 3 s included);
//  - at rest: the program's processor time per second while the host waits, against none.
//     build-release/bin/bench_downloadedprovider [runs]
#include "abstractwebservicerequest.h"
#include "confinedengine.h"
#include "documenthost.h"
#include "orvocontrol.h"
#include "vehicleconfigurationprovider.h"
#include "vehicleconfigurationproviderservice.h"
#include "vehiclemodel.h"

#include "assetprovider.h"
#include "platformservice.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QFile>
#include <QGuiApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QStandardPaths>
#include <QTest>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

using OrvoControl::VehicleConfigurationProviderService;

namespace {

const QUrl Origin{QStringLiteral("https://127.0.0.1:1/files/provider.qml")};

// A provider as the maker's would be: a row per body, names in the language, a model of its
// own built on the generic one.
const QByteArray Provider = R"(import QtQml 2.15
import Valkorn.Devices 1.0
import Valkorn.Mobile 1.0
import Valkorn.OrvoControl 1.0
VehicleConfigurationProvider {
    id: provider
    function _(text) { return TranslationsModel.emptyString !== "" ? TranslationsModel.emptyString : text }
    readonly property var vendorNames: ({ "2": "Scania", "4": "Daimler", "5": "MAN", "6": "IVECO", "7": "DAF" })
    VehicleConfiguration { structureId: DeviceInfo.Tipper; displayName: _(qsTr("Tipper")); modelUrl: "models/Downloaded.qml" }
    VehicleConfiguration { structureId: DeviceInfo.RearTipper; displayName: _(qsTr("Rear Tipper")); modelUrl: "models/Downloaded.qml" }
    VehicleConfiguration { structureId: DeviceInfo.SkipHandler; displayName: _(qsTr("Skip Handler")); modelUrl: "models/Downloaded.qml" }
    vendorNameFunction: function(vendor) { return vendorNames[String(vendor)] || "" }
    structureNameFunction: function(id) {
        for (let i = 0; i < configurations.length; ++i) { if (configurations[i].structureId === id) return configurations[i].displayName }
        return ""
    }
    modelUrlFunction: function(vendor, id, equipment, firmware) { return id === 4 || id === 12 || id === 1 ? "models/Downloaded.qml" : "" }
}
)";

const QByteArray Model = R"(import QtQml 2.15
import Valkorn.OrvoControl 1.0
import "qrc:/config/structures"
GenericVehicleModel { objectName: "downloaded" }
)";

// Runs the event loop until the flag is set, without the polling steps of QTest's waits.
void waitFor(const bool &done)
{
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done)
            loop.quit();
    });
    poll.start(0);
    if (!done)
        loop.exec();
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

double processorSeconds()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

void write(const QString &path, const QByteArray &bytes)
{
    QDir{}.mkpath(QFileInfo{path}.absolutePath());
    QFile file{path};
    file.open(QFile::WriteOnly | QFile::Truncate);
    file.write(bytes);
}

// The stored provider and its model, as an update leaves them; without a record of tried
// documents, so that the model's first load is a trial.
void storeProvider()
{
    write(VehicleConfigurationProviderService::localProviderFilePath(), Provider);
    write(ValkornMobile::PlatformService::appDataLocation().filePath(QStringLiteral("configurationProvider.origin")),
          Origin.toEncoded());
    write(VehicleConfigurationProviderService::storedFilesPath() + QStringLiteral("/files/models/Downloaded.qml"), Model);
    QFile::remove(VehicleConfigurationProviderService::verdictsFilePath());
}

double loadModel(VehicleConfigurationProviderService *service, const QUrl &url)
{
    QElapsedTimer clock;
    clock.start();
    OrvoControl::VehicleModel *loaded = nullptr;
    bool done = false;
    service->loadVehicleModel(url, [&](OrvoControl::VehicleModel *model) {
        loaded = model;
        done = true;
    });
    waitFor(done);
    const auto elapsed = double(clock.nsecsElapsed()) / 1e6;
    if (!loaded)
        std::fprintf(stderr, "the model did not load\n");
    delete loaded;
    return elapsed;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication application{argc, argv};
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("Valkorn Bench"));
    QCoreApplication::setApplicationName(QStringLiteral("downloadedprovider"));
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    OrvoControl::AbstractWebServiceRequest::setBaseUrl(QUrl{QStringLiteral("https://127.0.0.1:1/")});
    QQmlEngine engine;
    if (!OrvoControl::initialize({}, &engine))
        return 1;
    storeProvider();
    // The service's own start: the stored provider starts in its host.
    const auto service = VehicleConfigurationProviderService::get();
    const QVariantMap firmware{{QStringLiteral("ltp"), QStringLiteral("3.1.0")}, {QStringLiteral("zp"), QStringLiteral("2.0.4")}};

    std::vector<double> ready, question, model, trial;
    for (int run = 0; run < runs; ++run) {
        storeProvider();
        QElapsedTimer clock;
        clock.start();
        service->clearLocalProvider();
        service->loadLocalProvider();
        QTest::qWaitFor([service] { return service->hasLocalProvider(); }, 30000);
        ready.push_back(double(clock.nsecsElapsed()) / 1e6);

        std::vector<double> asked;
        QUrl url;
        for (int time = 0; time < 20; ++time) {
            clock.restart();
            bool answered = false;
            service->requestModelUrl(5, 4, QStringLiteral("E%1").arg(time), firmware, &application, [&](const QUrl &answer) {
                url = answer;
                answered = true;
            });
            waitFor(answered);
            asked.push_back(double(clock.nsecsElapsed()) / 1e6);
        }
        question.push_back(median(asked));
        // Only the first load is a trial: the record of tried models stays in the service.
        if (run == 0)
            trial.push_back(loadModel(service, url));
        model.push_back(loadModel(service, url));
    }

    // At rest: the host waits, the program watches it.
    const auto idle = [&application](int seconds) {
        const auto before = processorSeconds();
        QTest::qWait(seconds * 1000);
        return (processorSeconds() - before) / seconds;
    };
    const auto withHost = idle(10);
    service->clearLocalProvider();
    QTest::qWait(500);
    const auto withoutHost = idle(10);

    // The way before the host: the provider and the model in confined engines of this process.
    std::vector<double> readyBefore, questionBefore, modelBefore;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer clock;
        clock.start();
        OrvoControl::ConfinedEngine providerEngine{ValkornMobile::ConfinedDocuments::Providers,
                                                   &VehicleConfigurationProviderService::isAllowedDownload, true};
        QString refusal;
        auto object = providerEngine.create(Provider, Origin, &refusal);
        const auto provider = qobject_cast<OrvoControl::VehicleConfigurationProvider *>(object.get());
        if (!provider)
            return std::fprintf(stderr, "%s\n", qPrintable(refusal)), 1;
        readyBefore.push_back(double(clock.nsecsElapsed()) / 1e6);
        std::vector<double> asked;
        for (int time = 0; time < 20; ++time) {
            clock.restart();
            provider->modelUrl(5, 4, QStringLiteral("E%1").arg(time), firmware);
            asked.push_back(double(clock.nsecsElapsed()) / 1e6);
        }
        questionBefore.push_back(median(asked));
        clock.restart();
        OrvoControl::ConfinedEngine modelEngine{ValkornMobile::ConfinedDocuments::StructureModels,
                                                &VehicleConfigurationProviderService::isStoredFile, true};
        modelEngine.engine()->rootContext()->setContextProperty(QStringLiteral("_assetPath"),
                                                                ValkornMobile::AssetProvider::basePath());
        const auto stored = QUrl::fromLocalFile(VehicleConfigurationProviderService::storedFilesPath()
                                                + QStringLiteral("/files/models/Downloaded.qml"));
        auto created = modelEngine.create(Model, stored, &refusal);
        modelBefore.push_back(double(clock.nsecsElapsed()) / 1e6);
        if (!created)
            return std::fprintf(stderr, "%s\n", qPrintable(refusal)), 1;
    }

    std::printf("runs: %d\n", runs);
    std::printf("in the document host:  ready %.1f ms, question %.2f ms, model %.1f ms, first load with its trial %.0f ms\n",
                median(ready), median(question), median(model), median(trial));
    std::printf("in the program (before): ready %.1f ms, question %.3f ms, model %.1f ms\n", median(readyBefore),
                median(questionBefore), median(modelBefore));
    std::printf("at rest: %.3f %% of a core with the host waiting, %.3f %% without\n", withHost * 100, withoutHost * 100);
    return 0;
}
