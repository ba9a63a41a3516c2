// The position source "qvv_win32" as Qt and QML find it: positions of a recorded NMEA log
// reach a PositionSource that names no provider, and a location service that is missing or
// refused gives Qt no source and one warning with its result code.
#include "geopositioninfosourcewin32.h"
#include "locationbackend.h"
#include "nmealocationbackend.h"

#include <QGeoPositionInfoSource>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTest>
#include <QtPlugin>

#include <memory>

// A statically linked plugin stays invisible to Qt's plugin lookup until it is imported, so
// without this line createSource() could not find "qvv_win32" by name.
Q_IMPORT_PLUGIN(GeoPositionInfoSourceFactoryWin32)

namespace {

const auto DriveLog = QStringLiteral(VALKORN_TEST_DATA "/drive.nmea");

// A location object that answers with fixed result codes and reports nothing by itself.
class ScriptedBackend : public LocationBackend
{
public:
    ResultCode permission = Ok;
    ResultCode registration = Ok;

    ResultCode requestPermissions() override { return permission; }
    ResultCode registerForReport(int) override { return registration; }
    ResultCode unregisterForReport() override { return registration; }
    // Succeeds whatever the other two codes say; failedRegistrationOnlySetsTheError() finds this
    // 1000 again as the source's minimumUpdateInterval().
    ResultCode reportInterval(int *intervalMs) const override
    {
        *intervalMs = 1000;
        return Ok;
    }
};

void useDriveLog()
{
    // The factory outlives this function, so it captures nothing and reads the log path from the
    // namespace constant. The result pointer is passed through, which lets a log that cannot be
    // opened report its own code.
    setLocationBackendFactory([](LocationBackend::ResultCode *result) { return NmeaLocationBackend::create(DriveLog, result); });
}

} // namespace

// Qt Test runs the private slots in the order of their declaration and calls cleanup() after each
// of them, and after each data row too.
class PositionSourceTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void positionSourceWithoutNameGetsTheLog();
    void requestUpdateIsNotSupported();
    void missingOrRefusedServiceGivesNoSource_data();
    void missingOrRefusedServiceGivesNoSource();
    void failedRegistrationOnlySetsTheError();
};

void PositionSourceTest::initTestCase()
{
    // The provider declares itself untestable, as the Windows one is: Qt Positioning hides
    // such providers from processes it sees as tests.
    qunsetenv("QT_QTESTLIB_RUNNING");
}

void PositionSourceTest::cleanup()
{
    // The factory is global to the process. Clearing it here keeps one test's backend out of the
    // next, and the NoService row depends on it because that row installs nothing itself.
    setLocationBackendFactory({});
}

void PositionSourceTest::positionSourceWithoutNameGetsTheLog()
{
    useDriveLog();
    QQmlEngine engine;
    QQmlComponent component{&engine};
    // The source names no provider, so the test covers Qt's default choice. Each change is stored
    // as an object of plain values, which arrives in C++ as a QVariantMap.
    component.setData("import QtPositioning 5.15\n"
                      "PositionSource {\n"
                      "    property var fixes: []\n"
                      "    active: true\n"
                      "    onPositionChanged: fixes.push({latitude: position.coordinate.latitude,\n"
                      "        longitude: position.coordinate.longitude, altitude: position.coordinate.altitude,\n"
                      "        altitudeValid: position.altitudeValid, timestamp: position.timestamp})\n"
                      "}\n",
                      {});
    // Declared after the engine and the component, so it is destroyed before them. A QML error
    // gives a null object here, and the next check then prints the component's error text.
    std::unique_ptr<QObject> source{component.create()};
    QVERIFY2(source, qPrintable(component.errorString()));
    QCOMPARE(source->property("name").toString(), QStringLiteral("qvv_win32"));

    // The replay follows the time stamps, which span two seconds from 08:00:00 to 08:00:02, so the
    // size is polled until it is 3 or ten seconds have passed.
    QTRY_COMPARE_WITH_TIMEOUT(source->property("fixes").toList().size(), 3, 10000);
    const auto fixes = source->property("fixes").toList();
    struct Expected
    {
        double latitude;
        double longitude;
        bool altitudeValid;
        double altitude;
        const char *time;
    };
    // The log's fixes, from degrees and minutes as NMEA writes them; the last one is a
    // recommended-minimum sentence alone, which carries no altitude.
    const Expected expected[] = {
            {48 + 8.7560 / 60, 11 + 34.4330 / 60, true, 521.4, "2026-03-13T08:00:00Z"},
            {48 + 8.7620 / 60, 11 + 34.4410 / 60, true, 522.0, "2026-03-13T08:00:01Z"},
            {48 + 8.7700 / 60, 11 + 34.4500 / 60, false, 0, "2026-03-13T08:00:02Z"},
    };
    for (int i = 0; i < 3; ++i) {
        const auto fix = fixes.at(i).toMap();
        // The tolerance is below one step of the fourth decimal of a minute: 0.0001 / 60 is about
        // 1.7e-6 degrees. The first latitude, 48 + 8.7560 / 60, is about 48.145933.
        QVERIFY2(qAbs(fix.value("latitude").toDouble() - expected[i].latitude) < 1e-6, qPrintable(QString::number(i)));
        QVERIFY2(qAbs(fix.value("longitude").toDouble() - expected[i].longitude) < 1e-6, qPrintable(QString::number(i)));
        QCOMPARE(fix.value("altitudeValid").toBool(), expected[i].altitudeValid);
        // The third row's 0 is never compared, since a fix without altitude has no number to
        // match.
        if (expected[i].altitudeValid)
            QCOMPARE(fix.value("altitude").toDouble(), expected[i].altitude);
        // The trailing Z makes the expected time UTC, and QDateTime compares instants, so the time
        // zone of the machine does not matter.
        QCOMPARE(fix.value("timestamp").toDateTime(), QDateTime::fromString(QLatin1String(expected[i].time), Qt::ISODate));
    }
}

void PositionSourceTest::requestUpdateIsNotSupported()
{
    useDriveLog();
    std::unique_ptr<QGeoPositionInfoSource> source{QGeoPositionInfoSource::createSource(QStringLiteral("qvv_win32"), nullptr)};
    QVERIFY(source);
    // Both spies are connected before the request, so even a signal sent from inside
    // requestUpdate() would be counted.
    QSignalSpy updated{source.get(), &QGeoPositionInfoSource::positionUpdated};
    QSignalSpy timedOut{source.get(), &QGeoPositionInfoSource::updateTimeout};
    // Qt Test fails a test whose announced message never comes, so this line also checks that the
    // warning is printed.
    QTest::ignoreMessage(QtWarningMsg, "Unimplemented code.");
    source->requestUpdate(500);
    // Waits three times the requested 500 ms, long enough for a timeout to show up as well. wait()
    // returning false means that no position came.
    QVERIFY(!updated.wait(1500));
    QCOMPARE(timedOut.count(), 0);
    QCOMPARE(source->error(), QGeoPositionInfoSource::NoError);
}

// How the platform's location service stands.
enum ServiceKind {
    NoService,
    UnregisteredService,
    Service,
};

void PositionSourceTest::missingOrRefusedServiceGivesNoSource_data()
{
    QTest::addColumn<int>("service");
    QTest::addColumn<quint32>("permission");
    QTest::addColumn<int>("error");
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("message");

    // The platform offers none: nothing to warn of, and no Windows result code.
    QTest::newRow("platform without a location service")
            << int(NoService) << quint32{0} << int{QGeoPositionInfoSource::UnknownSourceError} << int(QtInfoMsg)
            << "No location service on this platform: the position is not known";
    QTest::newRow("location service not registered")
            << int(UnregisteredService) << quint32{0} << int{QGeoPositionInfoSource::UnknownSourceError}
            << int(QtWarningMsg) << "Could not acquire ILocation interface (hr=80040154)";
    QTest::newRow("access cancelled in the dialog")
            << int(Service) << quint32{LocationBackend::Cancelled} << int{QGeoPositionInfoSource::AccessError}
            << int(QtWarningMsg) << "Could not acquire permissions for ILocation interface (hr=800704c7)";
    QTest::newRow("access denied") << int(Service) << quint32{LocationBackend::AccessDenied}
                                   << int{QGeoPositionInfoSource::AccessError} << int(QtWarningMsg)
                                   << "Could not acquire permissions for ILocation interface (hr=80070005)";
    // Only a cancelled or denied request counts as an access error. Any other failure still leaves
    // the source invalid and warns, but error() stays NoError.
    QTest::newRow("other permission failure") << int(Service) << quint32{LocationBackend::Failed}
                                              << int{QGeoPositionInfoSource::NoError} << int(QtWarningMsg)
                                              << "Could not acquire permissions for ILocation interface (hr=80004005)";
}

void PositionSourceTest::missingOrRefusedServiceGivesNoSource()
{
    QFETCH(int, service);
    QFETCH(quint32, permission);
    QFETCH(int, error);
    QFETCH(int, level);
    QFETCH(QString, message);

    // NoService matches neither branch, so the source is built with no factory set.
    if (service == UnregisteredService) {
        setLocationBackendFactory([](LocationBackend::ResultCode *result) {
            *result = LocationBackend::NotAvailable;
            return std::unique_ptr<LocationBackend>{};
        });
    } else if (service == Service) {
        setLocationBackendFactory([permission](LocationBackend::ResultCode *) {
            auto backend = std::make_unique<ScriptedBackend>();
            backend->permission = permission;
            return backend;
        });
    }
    // The message is announced before the constructor runs, because the constructor prints it. An
    // announcement covers one message, hence the second one before createSource().
    QTest::ignoreMessage(QtMsgType(level), qPrintable(message));
    // Built directly, because createSource() returns null for an invalid source and would leave no
    // object to ask for its error and interval.
    GeoPositionInfoSourceWin32 source;
    QVERIFY(!source.isValid());
    QCOMPARE(int(source.error()), error);
    QCOMPARE(source.minimumUpdateInterval(), -1);

    QTest::ignoreMessage(QtMsgType(level), qPrintable(message));
    QVERIFY(!QGeoPositionInfoSource::createSource(QStringLiteral("qvv_win32"), nullptr));
}

void PositionSourceTest::failedRegistrationOnlySetsTheError()
{
    setLocationBackendFactory([](LocationBackend::ResultCode *) {
        auto backend = std::make_unique<ScriptedBackend>();
        backend->registration = LocationBackend::Failed;
        return backend;
    });
    // Permission is granted here, so the source is valid; the failing registration comes into play
    // only with startUpdates().
    GeoPositionInfoSourceWin32 source;
    QVERIFY(source.isValid());
    QCOMPARE(source.minimumUpdateInterval(), 1000);
    int errors = 0;
    // In Qt 5 error names both the getter and the signal, so qOverload has to pick the signal. The
    // counter staying at 0 shows that the failure is recorded without being emitted.
    connect(&source, qOverload<QGeoPositionInfoSource::Error>(&QGeoPositionInfoSource::error), this, [&errors] { ++errors; });
    QTest::ignoreMessage(QtWarningMsg, "Could not register for location reports (hr=80004005)");
    source.startUpdates();
    QCOMPARE(source.error(), QGeoPositionInfoSource::UnknownSourceError);
    QCOMPARE(errors, 0);
}

QTEST_GUILESS_MAIN(PositionSourceTest)
#include "tst_positionsource.moc"
