#pragma once

#include <QGuiApplication>
#include <QPointer>
#include <QString>
#include <QUrl>

class QQmlApplicationEngine;

namespace ValkornDevices {
class DiscoveryService;
} // namespace ValkornDevices

namespace Diagnostics {

// The start-up that every front end of the program shares: names, logging, the libraries
// in their order, the services of the main program, and the root of the user interface.
// The application object owns every service; it lives in the GUI thread.
class Application : public QGuiApplication
{
    Q_OBJECT

public:
    static constexpr char OrganizationName[] = "Q.V.Valkorn";
    static constexpr char ApplicationVersion[] = "2025.5.26.1";

    // Before the application object exists.
    static void prepare();

    Application(int &argc, char **argv);

    virtual void initializeLogging() = 0;

    bool initialize(QQmlApplicationEngine *engine, const QString &platformId, const QString &applicationName);
    bool loadUserInterface(QQmlApplicationEngine *engine, const QUrl &url);

    QObject *userInterface() const { return m_userInterface; }

protected:
    virtual void installDisoveryPlugins(ValkornDevices::DiscoveryService *discovery);
    // Chooses the web service of the run once the libraries are up and before the first
    // request to it goes: the start-up's own requests follow.
    virtual void chooseWebService() {}

private:
    QPointer<QObject> m_userInterface;
};

} // namespace Diagnostics
