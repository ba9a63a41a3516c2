#pragma once

// The desktop program's window tests against the stand-in web service: the secrets the
// program is deployed with, trust in the stand-in's certificate, a body model where the
// provider stores the sign-in's files, and a sign-in as the user makes it.

#include "closedcloud.h"
#include "programwindow.h"

#include "profileservice.h"
#include "vehicleconfigurationproviderservice.h"
#include "webservicetesting.h"

#include <QSettings>
#include <QSslConfiguration>
#include <QTimer>

namespace ProgramWindow {

// The request secrets in the program's settings (synced with whatever else the test put
// there), the stand-in's certificate trusted and the cloud kept on this machine.
inline void trustStandIn(QSettings &settings)
{
    pointCloudAtClosedPort(settings);
    settings.setValue(QStringLiteral("WebService/AnonymousPasswordBase"), WebServiceTesting::AnonymousPasswordBase);
    settings.setValue(QStringLiteral("WebService/PendingRequestsKey"), WebServiceTesting::PendingRequestsKey);
    settings.sync();
    auto tls = QSslConfiguration::defaultConfiguration();
    tls.addCaCertificates(WebServiceProcess::caCertificate());
    QSslConfiguration::setDefaultConfiguration(tls);
}

// The folder of the sign-in's files, where the configuration provider stores them.
inline QString storedFilesFolder()
{
    const QString folder = OrvoControl::VehicleConfigurationProviderService::storedFilesPath() + QStringLiteral("/files/");
    QDir{}.mkpath(folder);
    return folder;
}

// A body model from the fixtures, stored as the sign-in's file `name`. Without the verdicts
// on downloaded documents of an earlier run that was killed while a model ran: the program
// would refuse that model from then on.
inline bool storeBody(const QString &fixture, const QString &name)
{
    QFile::remove(OrvoControl::VehicleConfigurationProviderService::verdictsFilePath());
    const QString target = storedFilesFolder() + name;
    QFile::remove(target);
    return QFile::copy(fixture, target);
}

// The address under which the stand-in serves the stored file `name` to the sign-in.
inline QString servedFile(const WebServiceProcess &service, const QString &name)
{
    return QStringLiteral("https://127.0.0.1:%1/files/").arg(service.port()) + name;
}

// The tests' session has no secret store, so the program says once per run, in a snack bar
// over the bottom row of the screen, that the password is not kept. A test that signs in
// for other reasons swipes it away as a user would, so that it lies over none of its clicks
// or texts (a language check would find it in the language of the sign-in).
inline void dismissPasswordNotes(QQuickWindow *window)
{
    if (window->property("passwordNotesDismissed").toBool())
        return;
    window->setProperty("passwordNotesDismissed", true);
    QObject::connect(
            OrvoControl::ProfileService::get(), &OrvoControl::ProfileService::passwordNotKept, window,
            [window](const QString &reason) {
                // After the window's own handler has put the note into its queue.
                QTimer::singleShot(0, window, [window, reason] {
                    const auto note = WindowTesting::findItem(window->contentItem(), [&reason](QQuickItem *item) {
                        return item->property("text").toString() == reason
                                && item->metaObject()->indexOfMethod("cancel()") >= 0;
                    });
                    if (note)
                        QMetaObject::invokeMethod(note, "cancel");
                });
            },
            Qt::QueuedConnection);
}

// Signed in with the account, the privacy statement accepted, and the window's
// offline-profile dialog, which a fresh profile keeps over everything, gone.
// A sign-in at the start of a busy run (the stand-in and the program both starting beside
// many tests under the sanitizers) has taken more than 15 s; only a fault takes a minute.
constexpr int SignInWaitMs = 60000;

inline bool signIn(QQuickWindow *window, const QString &customerId, const QString &password,
                   int timeoutMs = SignInWaitMs)
{
    dismissPasswordNotes(window);
    const auto profile = OrvoControl::ProfileService::get();
    // The window lets a user reach the sign-in only once the privacy statement is accepted.
    profile->acceptPrivacyStatement();
    profile->setCustomerId(customerId);
    profile->setPassword(password);
    profile->authenticate();
    if (!QTest::qWaitFor([profile] { return profile->isAuthenticated(); }, timeoutMs)) {
        qWarning("the sign-in of %s failed: %s", qPrintable(customerId), qPrintable(profile->authenticationErrorString()));
        return false;
    }
    const auto expired = WindowTesting::itemProperty(window, "offlineProfileExpiredDialog");
    if (!expired || !QTest::qWaitFor([expired] { return !expired->isEnabled(); }, timeoutMs)) {
        qWarning("the offline-profile dialog stays after the sign-in");
        return false;
    }
    return true;
}

} // namespace ProgramWindow
