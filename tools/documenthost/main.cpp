// valkorn-documenthost: runs the configuration provider and the structure models that the
// program downloaded, so that what they compute can neither crash, freeze nor exhaust the
// program. Started by the program (DocumentHost) from its own folder, with no environment but
// its log settings; not meant to be started by hand.
//
// --web-service URL   the web service whose files a provider may name
// --stored FOLDER     where the update stored the files a provider names
// --processor SECONDS processor time allowed from one request to the next
#include "documenthosttool.h"
#include "sandbox.h"

#include "abstractwebservicerequest.h"
#include "externaltool.h"
#include "orvocontrol.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLoggingCategory>

#include <cstdlib>

// In the sanitizer build: the host runs what it was given, and a crash there is an expected
// end, not a finding to explain at length. No stacks kept for every allocation, none
// symbolised at a crash (a runaway recursion gives thousands of frames), a small quarantine.
extern "C" const char *__asan_default_options()
{
    return "malloc_context_size=0:symbolize=0:quarantine_size_mb=16:detect_leaks=0";
}

int main(int argc, char *argv[])
{
    OrvoControl::Tools::ExternalTool::setupLogging();
    // Only what the program should hear of reaches its log: the documents' own warnings and
    // what was refused to them. The program's parts that the host runs for them (the client's
    // parsers on the trial's readings, services without a home) keep their notes.
    QLoggingCategory::setFilterRules(QStringLiteral("*=false\n"
                                                    "default.warning=true\ndefault.critical=true\n"
                                                    "qml.warning=true\nqml.critical=true\njs.warning=true\njs.critical=true\n"
                                                    "valkorn.mobile.confined*.warning=true\nvalkorn.mobile.confined*.critical=true\n"
                                                    "valkorn.config.provider*.warning=true\n"
                                                    "valkorn.config.provider*.critical=true"));
    qputenv("QML_DISABLE_DISK_CACHE", "1");
    QCoreApplication application{argc, argv};

    QCommandLineParser parser;
    const QCommandLineOption webService{QStringLiteral("web-service"), QStringLiteral("web service"), QStringLiteral("url")};
    const QCommandLineOption stored{QStringLiteral("stored"), QStringLiteral("stored files"), QStringLiteral("folder")};
    const QCommandLineOption processor{QStringLiteral("processor"), QStringLiteral("processor time"), QStringLiteral("seconds"),
                                       QStringLiteral("10")};
    parser.addOptions({webService, stored, processor});
    parser.process(application);

    OrvoControl::registerQmlTypes();
    OrvoControl::AbstractWebServiceRequest::setBaseUrl(QUrl{parser.value(webService)});
    const std::chrono::seconds processorTime{std::max(1, parser.value(processor).toInt())};
    DocumentHostTool tool{parser.value(stored), processorTime};

    QString error;
    if (!Sandbox::confine(&error)) {
        qCritical("The document host cannot confine itself: %ls", qUtf16Printable(error));
        return EXIT_FAILURE;
    }
    Sandbox::grantProcessorTime(processorTime);
    tool.start();
    return application.exec();
}
