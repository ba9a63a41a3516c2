// The vehicle parameter service as QML calls it, against the stand-in web service: each
// result reaches the JavaScript function once, and the service ends idle.
#include "orvocontrol.h"
#include "webservicetesting.h"
#include "qmlwarnings.h"

#include <QJsonArray>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QtPlugin>
#include <QtQuickTest/quicktest.h>

// The program links the encrypted driver the same way.
Q_IMPORT_PLUGIN(QSqlcryptDriverPlugin)

namespace {

// Builds one entry as the service lists it. One text serves as name and description, and one id as
// getter and setter. The value travels as Base64 text, so the bytes 01 00 arrive as "AQA=".
QJsonObject parameter(const char *description, int id, const QByteArray &data)
{
    return {{QStringLiteral("parameterDefinition"),
             QJsonObject{{QStringLiteral("name"), QLatin1String{description}},
                         {QStringLiteral("description"), QLatin1String{description}},
                         {QStringLiteral("dataType"), QStringLiteral("uint16")},
                         {QStringLiteral("getterId"), id},
                         {QStringLiteral("setterId"), id}}},
            {QStringLiteral("data"), QString::fromLatin1(data.toBase64())}};
}

// Puts all given parameters into a single category. The current values and both history sets go
// through here, so they have the same shape.
QJsonObject reply(const QString &equipmentId, const QJsonArray &parameters)
{
    return {{QStringLiteral("equipmentId"), equipmentId},
            {QStringLiteral("categories"), QJsonArray{QJsonObject{{QStringLiteral("parameters"), parameters}}}}};
}

} // namespace

class Setup : public QObject
{
    Q_OBJECT

public slots:
    // Qt Quick Test finds this slot by its name and calls it before it runs any QML, so the
    // service, the profile and the library are ready for the first test case.
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        QmlWarnings::install();
        // Set before anything below can ask for the cache folder, so that cached files land in the
        // temporary folder.
        qputenv("XDG_CACHE_HOME", m_home.filePath(QStringLiteral("cache")).toUtf8());
        WebServiceTesting::prepareProcess();
        WebServiceTesting::installNetworkAccessManager();
        // No test function is running yet that could fail, so a missing service has to end the
        // program.
        if (!m_service.start())
            qFatal("The stand-in web service did not start: %s", qPrintable(m_service.errorOutput()));
        // The number and password must match those given to the profile below.
        m_service.command(WebServiceTesting::account(QStringLiteral("1001"), QStringLiteral("Geheim!1"), QStringLiteral("Expert")));
        const auto equipmentId = QStringLiteral("4711");
        // The ids S1 and S2 are also the keys of the sets below, which link a history entry to its
        // values.
        const QJsonArray history{
                QJsonObject{{QStringLiteral("id"), QStringLiteral("S1")}, {QStringLiteral("timestamp"), QStringLiteral("2024-05-01T10:00:00.000Z")},
                            {QStringLiteral("username"), QStringLiteral("anna")}, {QStringLiteral("changelog"), QStringLiteral("factory")},
                            {QStringLiteral("isFactoryDefault"), true}},
                QJsonObject{{QStringLiteral("id"), QStringLiteral("S2")}, {QStringLiteral("timestamp"), QStringLiteral("2024-05-02T10:00:00.000Z")},
                            {QStringLiteral("username"), QStringLiteral("ben")}, {QStringLiteral("changelog"), QStringLiteral("custom")},
                            {QStringLiteral("isFactoryDefault"), false}}};
        // The current values hold Lock and the two sets hold Speed with different bytes, 01 00 and
        // 02 00, so a result shows where it was read from. The explicit length 2 keeps the zero
        // bytes, at which a plain literal would end.
        m_service.command({{QStringLiteral("cmd"), QStringLiteral("vehicle")},
                           {QStringLiteral("equipmentId"), equipmentId},
                           {QStringLiteral("parameters"), reply(equipmentId, {parameter("Lock", 0x1100101, QByteArray("\x00\x01", 2))})},
                           {QStringLiteral("history"), history},
                           {QStringLiteral("sets"),
                            QJsonObject{{QStringLiteral("S1"), reply(equipmentId, {parameter("Speed", 0x101204, QByteArray("\x01\x00", 2))})},
                                        {QStringLiteral("S2"), reply(equipmentId, {parameter("Speed", 0x101204, QByteArray("\x02\x00", 2))})}}}});
        if (!m_service.sync())
            qFatal("The stand-in web service does not answer");
        OrvoControl::AbstractWebServiceRequest::setBaseUrl(m_service.baseUrl());
        const auto profile = OrvoControl::ProfileService::get();
        profile->setCustomerId(QStringLiteral("1001"));
        profile->setPassword(QStringLiteral("Geheim!1"));
        profile->acceptPrivacyStatement(); // the parameter web API waits for it
        // Comes last, when the service address, the credentials and the consent are in place.
        OrvoControl::initialize(QStringLiteral("test"), engine);
    }

private:
    // Declared before the service and so destroyed after it; the folder is deleted with this
    // object.
    QTemporaryDir m_home;
    WebServiceProcess m_service;
};

QUICK_TEST_MAIN_WITH_SETUP(tst_vehicleparameterserviceqml, Setup)
#include "tst_vehicleparameterserviceqml.moc"
