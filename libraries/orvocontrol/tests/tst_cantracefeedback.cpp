// The CAN trace file on its way into issue reports: the real feedback service against a
// blob storage emulator carries the file that was open when the report started, and the
// next frame begins a new file that goes with the next report.
#include "canmessagemodel.h"
#include "support/cloudpeers.h"
#include "feedbackservice.h"
#include "platformservice.h"
#include "valkorncloud.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSettings>
#include <QTest>

#include <optional>

using OrvoControl::CanMessageModel;
using OrvoControl::Can::KvaserClock;
using ValkornCloud::FeedbackService;

namespace {

// Longest wait for one report, in milliseconds.
constexpr int Timeout = 20000;
const auto ApplicationId = QStringLiteral("vavudurovavavadoze-windows-32bit");

KvaserClock::time_point at(qint64 microseconds)
{
    return KvaserClock::time_point{KvaserClock::duration{microseconds}};
}

// A file that cannot be opened reads as empty, which then fails the comparison with the stored
// blob.
QByteArray readFile(const QString &path)
{
    QFile file{path};
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray{};
}

} // namespace

// The one test slot relies on initTestCase() having started the storage emulator, pointed the
// settings at it and emptied the trace folder.
class TestCanTraceFeedback : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void reportsCarryTraceFiles();

private:
    // Sends a report with the log file attached and waits for its outcome.
    FeedbackService::Error sendReport(const QString &customer);
    QStringList blobsOf(const QString &customer) const;

    // Kept as a member so that the emulator runs from initTestCase() to the end of the test, and
    // so that blobsOf() can ask it for what arrived.
    CloudPeers m_peers;
};

void TestCanTraceFeedback::initTestCase()
{
    // A default QSettings finds its store by the organization and application names, so these are
    // set before the settings below are written; a name of its own keeps the test away from other
    // programs' settings.
    QCoreApplication::setOrganizationName(QStringLiteral("Q.V.Valkorn"));
    QCoreApplication::setApplicationName(QStringLiteral("tst_cantracefeedback"));
    QCoreApplication::setApplicationVersion(QStringLiteral("1.2.0"));
    QVERIFY2(m_peers.start({QStringLiteral("releases:public"), QStringLiteral("feedback")}),
             qPrintable(m_peers.errorString()));
    // The endpoint addresses are known only after the peers have started, and they are written
    // before the cloud library is initialized.
    QSettings settings;
    settings.setValue(QStringLiteral("Cloud/BlobStorage/AccountName"), QLatin1String{CloudPeers::AccountName});
    settings.setValue(QStringLiteral("Cloud/BlobStorage/Endpoint"), m_peers.endpointUrl());
    settings.setValue(QStringLiteral("Cloud/BlobStorage/SignatureService"), m_peers.signatureServiceUrl());
    settings.setValue(QStringLiteral("Cloud/WebSite"), QUrl{QStringLiteral("https://www.valkorn.example/")});
    QVERIFY(ValkornCloud::initialize(ApplicationId, nullptr));

    auto folder = ValkornMobile::PlatformService::loggingLocation();
    QVERIFY(folder.mkpath(QStringLiteral(".")));
    // Trace files left by an earlier run are removed, so that only files of this run can be
    // attached.
    for (const auto &name : folder.entryList({QStringLiteral("canmonitor-*.log")}, QDir::Files))
        QVERIFY(folder.remove(name));
}

// Makes a blocking call of the asynchronous one: the callback fills the optional, and the event
// loop runs until it holds a value. Without an answer in time the result is -1 cast to the error
// type.
FeedbackService::Error TestCanTraceFeedback::sendReport(const QString &customer)
{
    std::optional<FeedbackService::Error> result;
    const QJsonObject report{{"subject", "CAN trace"}, {"customerId", customer}, {"customerName", "Acme"},
                             {"description", "Frames attached."}, {"submitLogFile", true}};
    FeedbackService::get()->sendReport(report, [&result](const QString &, FeedbackService::Error error) {
        result.emplace(error);
    });
    if (!QTest::qWaitFor([&result] { return result.has_value(); }, Timeout))
        return FeedbackService::Error(-1);
    return *result;
}

// The names of stored blobs begin with the customer id and a hyphen. A customer id of its own for
// each report therefore keeps "first" and "second" apart.
QStringList TestCanTraceFeedback::blobsOf(const QString &customer) const
{
    return m_peers.blobNames(QStringLiteral("feedback")).filter(QRegularExpression{QStringLiteral("^") + customer + "-"});
}

void TestCanTraceFeedback::reportsCarryTraceFiles()
{
    CanMessageModel model;
    model.setLoggingEnabled(true);
    model.addMessage(0, at(1000), 0x100, QByteArray::fromHex("01"));
    model.addMessage(0, at(2000), 0x7FF, QByteArray::fromHex("0203"));
    // The path is taken now because the report closes the file, after which logFilePath() is
    // empty.
    const auto first = model.logFilePath();
    QVERIFY(!first.isEmpty());

    QCOMPARE(sendReport(QStringLiteral("first")), FeedbackService::NoError);
    QVERIFY2(model.logFilePath().isEmpty(), "the report's upload left the trace file open");
    auto blobs = blobsOf(QStringLiteral("first"));
    // Matches the trace file's name as part of the blob name; exactly one hit means that it was
    // neither left out nor sent twice.
    const auto attached = blobs.filter(QFileInfo{first}.fileName());
    QVERIFY2(attached.size() == 1, qPrintable(blobs.join(QLatin1Char(' '))));
    const auto stored = m_peers.inspectBlob(QStringLiteral("feedback"), attached.first());
    const auto body = QByteArray::fromBase64(stored.value(QStringLiteral("body")).toString().toLatin1());
    // The emulator hands the body out in base64. Comparing it with the file on disk proves that
    // the upload holds all that was written, the last frame included.
    QCOMPARE(body, readFile(first));
    // The second frame's line closes the file: 2000 us shows as 2, then the id 7ff, the length 2
    // and the two bytes.
    QVERIFY(body.endsWith("      2          2  Rx          7ff   2  02 03\n"));

    // The switch stays on: the next frame opens a new file for the next report.
    model.addMessage(0, at(3000), 0x100, QByteArray::fromHex("04"));
    const auto second = model.logFilePath();
    QVERIFY(!second.isEmpty() && second != first);
    QCOMPARE(sendReport(QStringLiteral("second")), FeedbackService::NoError);
    blobs = blobsOf(QStringLiteral("second"));
    QVERIFY2(blobs.filter(QFileInfo{second}.fileName()).size() == 1, qPrintable(blobs.join(QLatin1Char(' '))));
    // The first file is still on disk but has already gone out, so the second report must not
    // carry it again.
    QVERIFY2(blobs.filter(QFileInfo{first}.fileName()).isEmpty(), qPrintable(blobs.join(QLatin1Char(' '))));
}

QTEST_GUILESS_MAIN(TestCanTraceFeedback)
#include "tst_cantracefeedback.moc"
