#pragma once

#include "application.h"

#include <QUrl>

namespace Diagnostics::Desktop {

// The desktop front end: the logging defaults of the desktop, the serial ports as a
// further way to find vehicles, and the process's run from engine to event loop.
class Application : public Diagnostics::Application
{
    Q_OBJECT

public:
    // The libraries read release entries and report crashes under this id.
    static constexpr char PlatformId[] = "vavudurovavavadoze-linux-64bit";
    static constexpr char ApplicationName[] = "Vavudurovav Avadoze";
    static constexpr double TextScale = 1.5;
    static constexpr char RootQml[] = "qrc:/qml/vavudurovavavadoze.qml";

    using Diagnostics::Application::Application;

    void initializeLogging() override;

    // The process's exit code.
    int run();
    int run(const QUrl &userInterface);

    // The run command's stand-in of the web service on this machine: where the profile names
    // no web service of the user's own, this run signs in there, trusting the stand-in's
    // certificate for that one address. True when it is used.
    static bool useLocalWebService();

    // The run command's first start: the program's argument that writes the demo data
    // example where the program keeps it (as every start does), prints the example's path and
    // ends, with no window; the run command gives the user a copy of that example.
    static constexpr char WriteDemoExampleArgument[] = "--write-demo-example";
    // Needs a core application object; the process's exit code.
    static int writeDemoExample();

signals:
    // Another start on the same home brought the window to the front.
    void windowRaised();

protected:
    void installDisoveryPlugins(ValkornDevices::DiscoveryService *discovery) override;
    void chooseWebService() override;

private:
    void raiseWindow();

    bool m_localWebService = false;
};

} // namespace Diagnostics::Desktop
