// A second start of the program for the profile tests: builds the profile service from the
// settings and the secret store it finds, optionally signs in against the address given,
// and prints what the profile then holds as one JSON line; or (--set-name NAME) changes the
// customer name and ends at once, or (--set-password TEXT) the password and quits.
#include "profileservice.h"
#include "webservicetesting.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QTest>
#include <QTimer>

#include <cstdio>

using OrvoControl::ProfileService;

int main(int argc, char **argv)
{
    QCoreApplication application{argc, argv};
    WebServiceTesting::prepareProcess();
    WebServiceTesting::installNetworkAccessManager();
    const auto profile = ProfileService::get();

    // The password comes from the secret store after the start.
    if (!profile->customerId().isEmpty())
        if (!QTest::qWaitFor([profile] { return !profile->password().isEmpty(); }, 10000))
            std::fputs("no password came from the secret store\n", stderr);

    // A new password given just before the program quits, as the program quits.
    if (application.arguments().value(1) == QLatin1String("--set-password")) {
        profile->setPassword(application.arguments().value(2));
        QTimer::singleShot(0, &application, &QCoreApplication::quit);
        return application.exec();
    }

    // An edit made just before the program ends.
    if (application.arguments().value(1) == QLatin1String("--set-name")) {
        profile->setCustomerName(application.arguments().value(2));
        return 0;
    }

    if (application.arguments().size() > 1) {
        OrvoControl::AbstractWebServiceRequest::setBaseUrl(QUrl{application.arguments().at(1)});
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
    };
    std::fputs(QJsonDocument{state}.toJson(QJsonDocument::Compact).constData(), stdout);
    std::fputs("\n", stdout);
    return 0;
}
