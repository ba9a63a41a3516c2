#pragma once

#include "closedcloud.h"
#include "desktopapplication.h"
#include "diagnosticsinitialization.h"

#include "demoservice.h"
#include "discoveryservice.h"
#include "localfilenotices.h"
#include "profileservice.h"

#include <QAbstractItemModel>
#include <QElapsedTimer>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTextStream>
#include <QTimer>

// The longest a child's run waits for its window and vehicles, and the longest the test
// waits for the child: only a fault takes that long. A sanitizer build's start on a busy
// machine (cold caches, other tests beside it) takes seconds, and a shorter limit failed
// runs that were only slow.
constexpr int ProgramRunLimitMs = 120000;
constexpr int ProgramChildLimitMs = ProgramRunLimitMs + 60000;

// Every host other than this machine that the child's requests were addressed to; with
// VALKORN_RECORD_HOSTS set, they are recorded and none is reached (they go to the closed
// port of closedcloud.h).
inline QStringList &remoteHosts()
{
    static QStringList hosts;
    return hosts;
}

class RemoteHostRecorder : public ThisMachineOnlyProxyFactory
{
public:
    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery &query) override
    {
        const auto proxies = ThisMachineOnlyProxyFactory::queryProxy(query);
        if (proxies.value(0).type() != QNetworkProxy::NoProxy && !remoteHosts().contains(query.peerHostName()))
            remoteHosts().append(query.peerHostName());
        return proxies;
    }
};

// Child of a window test: the program's run, quitting once the window is shown and the
// discovery has found the number of vehicles in VALKORN_EXPECT_VEHICLES (or after
// ProgramRunLimitMs), after a screenshot into VALKORN_SCREENSHOT. With VALKORN_LIST_VEHICLES set it prints each
// row's texts as well. The vehicle selection lists those of them that its protocol serves.
// With VALKORN_REPORT_PROFILE set it also waits for the secret store's answer and the sign-in
// to end (and for the snack that asks for a missing password) and prints the profile's state
// and whether the window wants its offline-profile dialog. VALKORN_SIGN_IN ("id:password")
// has the user's sign-in made once the window is up, the privacy statement accepted. With
// VALKORN_REPORT_NOTICES set it prints the vehicle list's demo notice and every notice about
// the program's files, one a line; with VALKORN_RECORD_HOSTS set the hosts other than this
// machine that its requests were addressed to.
inline void printRows(QTextStream &out, const QAbstractItemModel *model)
{
    const auto roles = model->roleNames();
    for (int row = 0; row < model->rowCount(); ++row) {
        QStringList texts;
        for (const char *role : {"label", "deviceName", "structureLabel", "equipmentNumber"})
            texts << model->index(row, 0).data(roles.key(role)).toString();
        out << "vehicle: " << texts.join(QStringLiteral(" | ")) << Qt::endl;
    }
}

struct ChildResult
{
    int exitCode = -1;
    QByteArray output;
    QByteArray errors;
};

// The test program itself as a child with the arguments, until it ends; a child that is
// still running after ProgramChildLimitMs is killed and counts as failed (-1).
inline ChildResult runChild(const QStringList &arguments, const QProcessEnvironment &environment)
{
    QProcess child;
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), arguments);
    ChildResult result;
    if (!child.waitForFinished(ProgramChildLimitMs)) {
        child.kill();
        child.waitForFinished();
        return result;
    }
    result.exitCode = child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1;
    result.output = child.readAllStandardOutput();
    result.errors = child.readAllStandardError();
    return result;
}

inline int runProgram(int argc, char *argv[], const QUrl &root)
{
    Diagnostics::Application::prepare();
    Diagnostics::Desktop::Application application{argc, argv};
    if (qEnvironmentVariableIsSet("VALKORN_RECORD_HOSTS"))
        QNetworkProxyFactory::setApplicationProxyFactory(new RemoteHostRecorder);
    const auto expected = qEnvironmentVariableIntValue("VALKORN_EXPECT_VEHICLES");
    QElapsedTimer running;
    running.start();
    QTimer poll;
    bool watchingSignIn = false;
    bool signInEnded = false;
    QObject::connect(&poll, &QTimer::timeout, &application, [&] {
        const auto root = qobject_cast<QQuickWindow *>(application.userInterface());
        const auto discovery = ValkornDevices::DiscoveryService::get(ValkornMobile::ServiceBase::CheckForDestruction);
        const QAbstractItemModel *model = discovery ? discovery->vehicleModel() : nullptr;
        const auto count = model ? model->rowCount() : 0;
        const auto profile = OrvoControl::ProfileService::get(ValkornMobile::ServiceBase::CheckForDestruction);
        const bool reportProfile = qEnvironmentVariableIsSet("VALKORN_REPORT_PROFILE");
        const auto signIn = qEnvironmentVariable("VALKORN_SIGN_IN");
        // A sign-in made for the run may start only once the window is up, and goes once the
        // user has accepted the privacy statement.
        if (!signIn.isEmpty() && profile && root && root->isExposed() && !profile->isPasswordPending()
            && profile->customerId() != signIn.section(QLatin1Char(':'), 0, 0)) {
            profile->acceptPrivacyStatement();
            profile->setCustomerId(signIn.section(QLatin1Char(':'), 0, 0));
            profile->setPassword(signIn.section(QLatin1Char(':'), 1));
            profile->authenticate();
        }
        // The sign-in at start has ended, not merely not begun yet (on a busy machine the
        // window and the vehicles may come first); without a password none is sent.
        if (reportProfile && profile && !watchingSignIn) {
            watchingSignIn = true;
            signInEnded = profile->isAuthenticated() && !profile->isAuthenticating();
            QObject::connect(profile, &OrvoControl::ProfileService::authenticationSuccess, &poll, [&] { signInEnded = true; });
            QObject::connect(profile, &OrvoControl::ProfileService::authenticationError, &poll, [&] { signInEnded = true; });
        }
        const bool signingIn = reportProfile && profile
                            && ((!signInEnded && !profile->isPasswordRequired()) || profile->isAuthenticating()
                                || profile->isPasswordPending());
        const bool asking = reportProfile && profile && profile->isPasswordRequired() && root
                         && !root->property("hasToasts").toBool();
        if ((!root || !root->isExposed() || count < expected || signingIn || asking)
            && running.elapsed() < ProgramRunLimitMs)
            return;
        poll.stop();
        if (root && qEnvironmentVariableIsSet("VALKORN_SCREENSHOT"))
            root->grabWindow().save(qEnvironmentVariable("VALKORN_SCREENSHOT"));
        QTextStream out{stdout};
        out << "vehicles " << count << Qt::endl;
        if (model && qEnvironmentVariableIsSet("VALKORN_LIST_VEHICLES"))
            printRows(out, model);
        if (qEnvironmentVariableIsSet("VALKORN_REPORT_NOTICES")) {
            if (const auto demo = ValkornDevices::Demo::DemoService::get(ValkornMobile::ServiceBase::CheckForDestruction))
                out << "demo notice: " << demo->notice().replace(QLatin1Char('\n'), QLatin1String(" | ")) << Qt::endl;
            if (const auto selection = root ? root->property("vehicleSelection").value<QObject *>() : nullptr)
                out << "vehicle status: " << selection->property("statusText").toString().replace(QLatin1Char('\n'), QLatin1String(" | "))
                    << Qt::endl;
            for (auto text : ValkornMobile::LocalFileNotices::get()->texts())
                out << "file notice: " << text.replace(QLatin1Char('\n'), QLatin1String(" | ")) << Qt::endl;
        }
        if (qEnvironmentVariableIsSet("VALKORN_RECORD_HOSTS"))
            out << "remote hosts: " << remoteHosts().join(QLatin1Char(' ')) << Qt::endl;
        if (reportProfile && profile && root) {
            const auto dialog = root->property("offlineProfileExpiredDialog").value<QObject *>();
            out << "profile roles " << int(profile->roles()) << " expiry " << profile->offlineProfileExpiryStatus()
                << " days " << profile->offlineProfileDaysLeft() << " dialog "
                << (dialog && (dialog->property("required").toBool() || dialog->property("requested").toBool()))
                << " error '" << profile->authenticationErrorString() << "'" << " password required "
                << profile->isPasswordRequired() << Qt::endl;
        }
        QCoreApplication::quit();
    });
    poll.start(50);
    return application.run(root);
}

