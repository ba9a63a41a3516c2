// A second start of the program for the profile tests: builds the profile service from the
// settings and the secret store it finds, optionally signs in against the address given,
// and prints what the profile then holds as one JSON line; or (--set-name NAME) changes the
// customer name and ends at once, or (--set-password TEXT) the password and quits.
// With --start-queue ADDRESS it starts as the program does, making its first web request at
// once (the queue of postponed requests starts with it), and prints what is left queued once
// a pass has ended; with --sign-in-at-start ADDRESS it asks for the sign-in at once.
#include "profileservice.h"
#include "vehicleconfigurationservicerequest.h"
#include "webservicetesting.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>
#include <QtPlugin>

#include <cstdio>

Q_IMPORT_PLUGIN(QSqlcryptDriverPlugin)

using OrvoControl::AbstractWebServiceRequest;
using OrvoControl::ProfileService;

namespace {

int queuedRows()
{
    const auto file = ValkornMobile::PlatformService::cacheLocation().filePath(QStringLiteral("pending-requests.db"));
    auto database = AbstractWebServiceRequest::postponedRequestDatabase(QStringLiteral("probe.reader"), file,
                                                                        ValkornMobile::DatabaseOpenMode::DoNotCreate);
    QSqlQuery query{QStringLiteral("SELECT count(*) FROM PendingRequest"), database};
    return query.next() ? query.value(0).toInt() : -1;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application{argc, argv};
    WebServiceTesting::prepareProcess();
    WebServiceTesting::installNetworkAccessManager();
    const auto mode = application.arguments().value(1);
    if (mode == QLatin1String("--start-queue") || mode == QLatin1String("--sign-in-at-start")) {
        WebServiceTesting::countQueuePasses();
        AbstractWebServiceRequest::setBaseUrl(QUrl{application.arguments().value(2)});
    }
    const auto profile = ProfileService::get();
    QString waiting;
    QObject::connect(OrvoControl::PostponedRequestEvents::instance(),
                     &OrvoControl::PostponedRequestEvents::requestsWaitForPassword,
                     [&waiting](int count, const QString &reason) { waiting = QString::number(count) + QLatin1Char(' ') + reason; });
    QString asked;
    QObject::connect(profile, &ProfileService::passwordRequested, [&asked](const QString &reason) { asked = reason; });
    bool signInFailed = false;
    QObject::connect(profile, &ProfileService::authenticationError, [&signInFailed] { signInFailed = true; });

    if (mode == QLatin1String("--start-queue"))
        delete new OrvoControl::VehicleConfigurationServiceRequest;
    if (mode == QLatin1String("--sign-in-at-start"))
        profile->authenticate();

    // The password comes from the secret store after the start.
    if (!QTest::qWaitFor([profile] { return !profile->isPasswordPending(); }, 10000))
        std::fputs("the secret store did not answer\n", stderr);
    if (mode == QLatin1String("--start-queue")
        && !QTest::qWaitFor([] { return WebServiceTesting::queuePassesEnded() > 0; }, 15000))
        std::fputs("no pass of the queue ended\n", stderr);
    if (mode == QLatin1String("--sign-in-at-start")
        && !QTest::qWaitFor([profile] { return !profile->isAuthenticating(); }, 15000))
        std::fputs("the sign-in did not end\n", stderr);

    // A new password given just before the program quits, as the program quits.
    if (mode == QLatin1String("--set-password")) {
        profile->setPassword(application.arguments().value(2));
        QTimer::singleShot(0, &application, &QCoreApplication::quit);
        return application.exec();
    }

    // An edit made just before the program ends.
    if (mode == QLatin1String("--set-name")) {
        profile->setCustomerName(application.arguments().value(2));
        return 0;
    }

    if (application.arguments().size() == 2) {
        AbstractWebServiceRequest::setBaseUrl(QUrl{application.arguments().at(1)});
        bool started = false;
        QObject::connect(profile, &ProfileService::isAuthenticatingChanged, [&started](bool running) { started |= running; });
        profile->authenticateIgnoreError();
        if (!QTest::qWaitFor([&] { return started && !profile->isAuthenticating(); }, 15000))
            std::fputs("the sign-in did not end\n", stderr);
    }

    const QJsonObject state{
            {QStringLiteral("roles"), int(profile->roles())},
            {QStringLiteral("customerId"), profile->customerId()},
            {QStringLiteral("customerName"), profile->customerName()},
            {QStringLiteral("password"), profile->password()},
            {QStringLiteral("authenticated"), profile->isAuthenticated()},
            {QStringLiteral("daysLeft"), profile->offlineProfileDaysLeft()},
            {QStringLiteral("expiryStatus"), int{profile->offlineProfileExpiryStatus()}},
            {QStringLiteral("passwordRequired"), profile->isPasswordRequired()},
            {QStringLiteral("asked"), asked},
            {QStringLiteral("signInFailed"), signInFailed},
            {QStringLiteral("queued"), queuedRows()},
            {QStringLiteral("waiting"), waiting},
    };
    std::fputs(QJsonDocument{state}.toJson(QJsonDocument::Compact).constData(), stdout);
    std::fputs("\n", stdout);
    return 0;
}
