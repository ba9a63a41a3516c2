// The CAN monitor's frame path: the frame table fed by the real valkorn-canmonitor from
// frames played on virtual CAN channels (rows, ages, look-ups, restarts), its trace file
// (byte layout, read back by python-can's TRCReader), the view of one device's channel that
// feeds the decoders, and the CAN monitor service's choice of decoder.
#include "autocanmessagedecoder.h"
#include "canframeplayer.h"
#include "canmessagemodel.h"
#include "canmonitorservice.h"
#include "feedbackservice.h"
#include "filteredcanmessagemodel.h"
#include "platformservice.h"
#include "rawcanmessagedecoder.h"

#include "deviceinfo.h"
#include "productaddress.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

using OrvoControl::CanMessage;
using OrvoControl::CanMessageDecoder;
using OrvoControl::CanMessageFilter;
using OrvoControl::CanMessageModel;
using OrvoControl::CanMonitorService;
using OrvoControl::FilteredCanMessageModel;
using OrvoControl::Can::KvaserClock;
using ValkornDevices::DeviceInfo;
using namespace std::chrono_literals;

namespace {

// Frame stamps in these tests are whole microseconds. The model's roles and trace lines report
// milliseconds, so at(1234567) comes back as 1234.
KvaserClock::time_point at(qint64 microseconds)
{
    return KvaserClock::time_point{KvaserClock::duration{microseconds}};
}

// Builds the identity by which the filtered view and the service pick a channel. Two calls with
// the same channel and serial give devices that compare equal. Another serial or channel gives a
// different device, which the reconnect tests rely on.
DeviceInfo deviceOn(int channel, quint64 serial = 1)
{
    return DeviceInfo::forCanChannel(ValkornDevices::ProductAddress{7330130000001, serial, channel},
                                     DeviceInfo::Orvo3ControlUnit, DeviceInfo::CanViewerProtocol,
                                     DeviceInfo::CanInterface, DeviceInfo::KvaserVendor, {}, {}, {});
}

using Filters = QList<QPair<quint32, quint32>>;

// What identifies a table row: a channel together with a message id. The equality operator lets
// QCOMPARE check whole lists of rows at once.
struct Row
{
    int channel;
    quint32 id;
    bool operator==(const Row &other) const { return channel == other.channel && id == other.id; }
};

// Collects the rows in model order, so comparing the result with an expected list checks the
// sorting as well as the contents.
QList<Row> rowsOf(const QAbstractItemModel &model)
{
    QList<Row> rows;
    for (int row = 0; row < model.rowCount(); ++row) {
        const auto index = model.index(row, 0);
        rows.append({index.data(CanMessageModel::ChannelNumberRole).toInt(),
                     index.data(CanMessageModel::MessageIdRole).toUInt()});
    }
    return rows;
}

// Names are sorted and restricted to the trace file pattern, so anything else in the logging
// folder neither counts in a test nor gets deleted by init().
QStringList logFiles()
{
    return ValkornMobile::PlatformService::loggingLocation().entryList({QStringLiteral("canmonitor-*.log")},
                                                                       QDir::Files, QDir::Name);
}

// A file that cannot be opened reads as empty. The caller then fails on its line count, not here.
QByteArray readLog(const QString &name)
{
    QFile file{ValkornMobile::PlatformService::loggingLocation().filePath(name)};
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray{};
}

// Drops the header, whose lines start with a semicolon, and the empty piece that split() leaves
// after the final line break. A frame line that carries names has its semicolon further along and
// is kept.
QList<QByteArray> frameLines(const QByteArray &log)
{
    QList<QByteArray> lines;
    for (const auto &line : log.split('\n')) {
        if (!line.isEmpty() && !line.startsWith(';'))
            lines.append(line);
    }
    return lines;
}

// Takes the message ids out of a spy on newMessageAvailable, in order of emission. The first
// argument of each emission must be a CanMessage.
QList<quint32> ids(const QList<QVariantList> &frames)
{
    QList<quint32> found;
    for (const auto &frame : frames)
        found.append(frame.first().value<CanMessage>().messageId);
    return found;
}

} // namespace

// Each private slot is one test function that Qt Test finds through the meta-object. The tests
// share process-wide state: the KvaserClock, the stored settings, the logging folder and the
// CanMonitorService returned by get(). init() puts the first three back to a known start, but the
// shared service keeps what earlier tests did to it.
class TestCanMessageModel : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, before the first test function.
    void initTestCase();
    // Runs before every test function and, for the data-driven ones, before every data row.
    void init();

    void framesOfTwoChannelsBecomeOrderedRows();
    void roles();
    // Qt Test pairs a data function with its test through the _data suffix, so the two must be
    // renamed together.
    void ages_data();
    void ages();
    void agesRefreshPeriodically();
    void findMessage_data();
    void findMessage();
    void endingToolRestartsAfterGrowingPause();

    void traceLinesMatchLayout();
    void pythonCanReadsTrace();
    void traceFilesNeverTruncateEachOther();
    void uploadStartingClosesTraceFile();
    void loggingSwitchSurvivesRestart();

    void viewShowsSelectedDeviceChannel();
    void viewFeedsChangedFramesOnly();
    void viewSortsAndFeedsSortedRow();

    void serviceStartsWithRawActive();
    void serviceDecoderChoice();
    void serviceConnection();
    void anotherDeviceResetsDetection();
    void autoDecoderForwardsDetectedModels();
    void serviceFeedsOnlyDeviceChannel();
    void tracesDetectTheirTruck_data();
    void tracesDetectTheirTruck();
};

void TestCanMessageModel::initTestCase()
{
    // Comes first, so that whatever the logging location or the settings take from QStandardPaths
    // is already the test location.
    QStandardPaths::setTestModeEnabled(true);
    // A default-constructed QSettings finds its store through the organization and application
    // names. The application name and version also appear in the trace header, where
    // traceLinesMatchLayout() expects "Generated by tst_canmessagemodel 1.2.3".
    QCoreApplication::setOrganizationName(QStringLiteral("Q.V.Valkorn"));
    QCoreApplication::setApplicationName(QStringLiteral("tst_canmessagemodel"));
    QCoreApplication::setApplicationVersion(QStringLiteral("1.2.3"));
    QVERIFY(ValkornMobile::PlatformService::loggingLocation().mkpath(QStringLiteral(".")));
    // The shared service supplies the message names that roles() and traceLinesMatchLayout()
    // compare with, so the run is pointless without it.
    QVERIFY(CanMonitorService::get());
}

void TestCanMessageModel::init()
{
    // A new model takes its logging switch from this setting. Without the removal, a test that
    // left logging on would make models in later tests write trace files.
    QSettings{}.remove(QLatin1String(CanMessageModel::s_settingLoggingEnabled));
    auto folder = ValkornMobile::PlatformService::loggingLocation();
    // Several tests count the trace files exactly, so the folder has to start out empty.
    for (const auto &name : logFiles())
        QVERIFY(folder.remove(name));
    // The clock is shared by all models. The tests that play real frames wait for it to leave zero
    // as the sign that a tool is running, which works only if it starts at zero.
    KvaserClock::setCurrentTime(at(0));
}

void TestCanMessageModel::framesOfTwoChannelsBecomeOrderedRows()
{
    CanFramePlayer first;
    CanFramePlayer second;
    QVERIFY2(first.isReady() && second.isReady(), "no free virtual CAN channels");
    // The players take whichever virtual channels are free, so neither is known to have the
    // smaller number. Sorting them out here lets the expected rows be written in channel order.
    const auto low = std::min(first.channel(), second.channel());
    auto &lowPlayer = first.channel() == low ? first : second;
    auto &highPlayer = first.channel() == low ? second : first;

    CanMessageModel model;
    // Checks the model's signals and indexes on every change while the test runs, and reports an
    // inconsistency as a test failure.
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::QtTest};
    QVERIFY(model.addWatchedChannel(low));
    QVERIFY(model.addWatchedChannel(highPlayer.channel()));
    QVERIFY2(!model.addWatchedChannel(low), "a channel watched twice");
    // Each tool's status lines move the clock once its channel is open.
    QTRY_VERIFY_WITH_TIMEOUT(KvaserClock::now() != at(0), 10000);

    // Frames played before a tool has opened its channel are not seen: play until all are.
    const auto playAll = [&] {
        // The play order differs from the expected row order on purpose: 0x300, 0x100 and 0x200 on
        // the higher channel, then 0x050 on the lower one. Rows kept in order of arrival would
        // therefore fail the comparison below. A play that fails ends the chain, and the next
        // attempt starts again from the first frame.
        return highPlayer.play(0x300, QByteArray::fromHex("03")) && highPlayer.play(0x100, QByteArray::fromHex("01"))
            && highPlayer.play(0x200, QByteArray::fromHex("02")) && lowPlayer.play(0x050, QByteArray::fromHex("05"))
            && model.rowCount() == 4;
    };
    // The macro handles events between attempts, so frames still under way can reach the model.
    // Repeated frames update their row instead of adding one, which is why the count settles at
    // four.
    QTRY_VERIFY_WITH_TIMEOUT(playAll(), 10000);
    const QList<Row> expected{{low, 0x050}, {highPlayer.channel(), 0x100}, {highPlayer.channel(), 0x200},
                              {highPlayer.channel(), 0x300}};
    QCOMPARE(rowsOf(model), expected);

    // The spies start after the table has its four rows, so any insertion seen from here on would
    // be a duplicate row for a known id.
    QSignalSpy inserted{&model, &QAbstractItemModel::rowsInserted};
    QSignalSpy changed{&model, &QAbstractItemModel::dataChanged};
    // This id already has a row, at index 1 behind the lower channel's only row. The longer
    // payload has to replace the old one there.
    QVERIFY(highPlayer.play(0x100, QByteArray::fromHex("aabb")));
    QTRY_COMPARE_WITH_TIMEOUT(model.index(1, 0).data(CanMessageModel::DataRole).toByteArray(),
                              QByteArray::fromHex("aabb"), 10000);
    QCOMPARE(inserted.size(), 0);
    // Frames of the replay above may still arrive: the update is the one of row 1.
    const auto update = std::find_if(changed.begin(), changed.end(), [](const QVariantList &arguments) {
        return arguments.at(0).toModelIndex().row() == 1 && arguments.at(1).toModelIndex().row() == 1;
    });
    QVERIFY(update != changed.end());
    // The comparison covers the order of the roles too. 257 is the role named "timestamp" in
    // roles(). No other role may be announced for a changed frame.
    QCOMPARE(update->at(2).value<QVector<int>>(), (QVector<int>{264, 257}));

    // Removing a channel succeeds once. The second attempt reports false, just as adding a watched
    // channel again does.
    QVERIFY(model.removeWatchedChannel(low));
    QVERIFY(!model.isWatched(low));
    QVERIFY(!model.removeWatchedChannel(low));
}

void TestCanMessageModel::roles()
{
    CanMessageModel model;
    // The stamp of 1234567 microseconds is cut to 1234 milliseconds, not rounded to 1235.
    model.addMessage(3, at(1234567), 0x0CFE6CEE, QByteArray::fromHex("0aff00"));
    const auto row = model.index(0, 0);
    QCOMPARE(row.data(CanMessageModel::TimestampRole).toLongLong(), 1234);
    QCOMPARE(row.data(CanMessageModel::ChannelNumberRole).toInt(), 3);
    QCOMPARE(row.data(CanMessageModel::ChannelNameRole).toString(), QStringLiteral("3"));
    QCOMPARE(row.data(CanMessageModel::MessageIdRole).toUInt(), 0x0CFE6CEEu);
    QCOMPARE(row.data(CanMessageModel::ValkornMessageNameRole).toString(), QStringLiteral("IvecoTco1"));
    // The expected names come from the shared service instead of being written out, so the role is
    // checked against the same look-up that the decoders answer. Only their number is fixed here.
    const auto names = CanMonitorService::get()->possibleVehicleBusMessageNames(
        row.data(CanMessageModel::CanMessageRole).value<CanMessage>());
    QCOMPARE(names.size(), 3);
    QCOMPARE(row.data(CanMessageModel::VehicleMessageNamesRole).toStringList(), names);
    // The sort text lists the vehicle names first and the Valkorn name last. The trace lines use
    // the opposite order.
    QCOMPARE(row.data(CanMessageModel::SortableMessageNamesRole).toString(),
             names.join(QLatin1String(", ")) + QStringLiteral(", IvecoTco1"));
    QCOMPARE(row.data(CanMessageModel::DlcRole).toInt(), 3);
    QCOMPARE(row.data(CanMessageModel::DataStringRole).toString(), QStringLiteral("0a ff 00"));
    // An unknown role gives an invalid variant, and so does any role asked of a row beyond the
    // single one in the table.
    QVERIFY(!row.data(300).isValid());
    QVERIFY(!model.index(1, 0).data(CanMessageModel::DataRole).isValid());
    QVERIFY(model.data(model.index(0, 0).siblingAtRow(5), CanMessageModel::DataRole).isNull());

    const auto roleNames = model.roleNames();
    // The thirteen roles are numbered without a gap from 257 to 269, so checking the first, the
    // last and one in between pins the numbering.
    QCOMPARE(roleNames.size(), 13);
    QCOMPARE(roleNames.value(257), QByteArray("timestamp"));
    QCOMPARE(roleNames.value(262), QByteArray("vehicleMessageNames"));
    QCOMPARE(roleNames.value(269), QByteArray("sortableMessageNames"));

    // The smaller id sorts before 0x0CFE6CEE on the same channel, so the new frame takes row 0 and
    // the earlier one moves down. That is why a fresh index is fetched here instead of reusing the
    // one above.
    model.addMessage(3, at(1), 0x7FF, {});
    QCOMPARE(model.index(0, 0).data(CanMessageModel::ValkornMessageNameRole).toString(), QString());
    QVERIFY(model.index(0, 0).data(CanMessageModel::VehicleMessageNamesRole).toStringList().isEmpty());
}

// The whole seconds are cut off, while the sortable age is rounded to milliseconds and counts as
// zero below one second. An age of 1501.5 ms therefore gives 1 and 1502.
void TestCanMessageModel::ages_data()
{
    QTest::addColumn<qint64>("ageUs");
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<qint64>("sortableHigh");

    // The frame is stamped 5 ms after the reference time. Its negative age must show as zero in
    // both roles.
    QTest::newRow("newer than the refresh") << qint64(-5000) << qint64(0) << qint64(0);
    // The sortable age is 0 here, not 999, so all frames younger than a second share one age and
    // sort by id.
    QTest::newRow("999 ms") << qint64(999000) << qint64(0) << qint64(0);
    QTest::newRow("one second") << qint64(1000000) << qint64(1) << qint64(1000);
    // Half a millisecond goes to the even neighbour: 1500.5 becomes 1500, while 1501.5 in the next
    // row becomes 1502. Rounding halves up would give 1501 here.
    QTest::newRow("1500.5 ms, tie to even") << qint64(1500500) << qint64(1) << qint64(1500);
    QTest::newRow("1501.5 ms, tie to even") << qint64(1501500) << qint64(1) << qint64(1502);
    QTest::newRow("1501.6 ms") << qint64(1501600) << qint64(1) << qint64(1502);
    QTest::newRow("an hour") << qint64(3600000000) << qint64(3600) << qint64(3600000);
}

void TestCanMessageModel::ages()
{
    QFETCH(qint64, ageUs);
    QFETCH(qint64, seconds);
    QFETCH(qint64, sortableHigh);

    // Ten thousand seconds, large enough that even the frame that is an hour old still has a
    // positive stamp.
    const qint64 reference = 10000000000;
    CanMessageModel model;
    model.addMessage(0, at(reference - ageUs), 0x123, {});
    // The ages are measured against this clock when the periodic refresh runs, so it has to stand
    // at the reference before the interval is set.
    KvaserClock::setCurrentTime(at(reference));
    QSignalSpy refreshed{&model, &QAbstractItemModel::dataChanged};
    model.setReferenceTimeInterval(10ms);
    QVERIFY(refreshed.wait(2000));
    // A refresh announces the two age roles and nothing else. The filtered view depends on this to
    // tell a refresh from a new frame.
    QCOMPARE(refreshed.first().at(2).value<QVector<int>>(), (QVector<int>{267, 268}));

    const auto row = model.index(0, 0);
    QCOMPARE(row.data(CanMessageModel::MessageAgeRole).toLongLong(), seconds);
    // The age fills the upper 32 bits and the message id the lower 32, so rows of equal age still
    // have a fixed order. One second and id 0x123 give (1000 << 32) | 291, which is 4294967296291.
    QCOMPARE(row.data(CanMessageModel::SortableMessageAgeRole).toLongLong(), (sortableHigh << 32) | 0x123);
}

void TestCanMessageModel::agesRefreshPeriodically()
{
    CanMessageModel model;
    model.addMessage(0, at(0), 0x123, {});
    model.addMessage(1, at(0), 0x456, {});
    QSignalSpy refreshed{&model, &QAbstractItemModel::dataChanged};
    QElapsedTimer timer;
    timer.start();
    model.setReferenceTimeInterval(100ms);
    QCOMPARE(model.referenceTimeInterval(), 100ms);
    QTRY_VERIFY_WITH_TIMEOUT(refreshed.size() >= 3, 2000);
    // Three refreshes at 100 ms should take about 300 ms. The lower limit leaves room for timer
    // tolerance but still catches refreshes that come in a burst.
    QVERIFY2(timer.elapsed() >= 250, qPrintable(QString::number(timer.elapsed())));
    // One signal covers the whole table, from row 0 to row 1, instead of one signal per row.
    QCOMPARE(refreshed.first().at(0).toModelIndex().row(), 0);
    QCOMPARE(refreshed.first().at(1).toModelIndex().row(), 1);
}

// The rows rely on the table built in findMessage(): at the time of the look-up the frames on
// channel 1 are 40, 30 and 20 seconds old, and channel 2 holds 0x100 as well.
void TestCanMessageModel::findMessage_data()
{
    QTest::addColumn<int>("channel");
    QTest::addColumn<Filters>("filters");
    QTest::addColumn<qint64>("maximumAgeMs");
    QTest::addColumn<QList<quint32>>("found");

    const Filters none;
    // An empty filter list accepts every id and an age of zero sets no limit. The results come in
    // order of id, so 0x18FEF100 precedes 0x1F28AB07 although it was added later.
    QTest::newRow("any frame of any age") << 1 << none << qint64(0) << QList<quint32>{0x100, 0x18FEF100, 0x1F28AB07};
    // Drops 0x100, which is 40 s old. 0x1F28AB07 is exactly 30 s old and stays, because the limit
    // is inclusive.
    QTest::newRow("no older than 30 s") << 1 << none << qint64(30000) << QList<quint32>{0x18FEF100, 0x1F28AB07};
    QTest::newRow("exactly the age still counts") << 1 << none << qint64(40000)
                                                  << QList<quint32>{0x100, 0x18FEF100, 0x1F28AB07};
    QTest::newRow("channel without rows") << 5 << none << qint64(0) << QList<quint32>{};
    // The filter id has the second and fourth bytes exchanged compared with the stored one, 1F 07
    // AB 28 against 1F 28 AB 07. The look-up has to match it and report the id as stored.
    QTest::newRow("other byte order finds the stored one")
        << 1 << Filters{{0x1F07AB28, 0xFFFFFFFF}} << qint64(0) << QList<quint32>{0x1F28AB07};
    // One matching filter is enough. The mask ignores the last byte, so 0x18FEF1FF and the stored
    // 0x18FEF100 both reduce to 0x18FEF100, while 0x999 matches nothing.
    QTest::newRow("one of two filters") << 1
                                        << Filters{{0x18FEF1FF, 0xFFFFFF00}, {0x999, 0xFFFFFFFF}}
                                        << qint64(0) << QList<quint32>{0x18FEF100};
    // The same id has a row on both channels, so a look-up must keep to the channel it was asked
    // for.
    QTest::newRow("other channel") << 2 << Filters{{0x100, 0xFFFFFFFF}} << qint64(0)
                                   << QList<quint32>{0x100};
}

void TestCanMessageModel::findMessage()
{
    QFETCH(int, channel);
    QFETCH(Filters, filters);
    QFETCH(qint64, maximumAgeMs);
    QFETCH(QList<quint32>, found);

    CanMessageModel model;
    model.addMessage(1, at(0), 0x100, {});
    model.addMessage(1, at(10000000), 0x1F28AB07, {});
    model.addMessage(1, at(20000000), 0x18FEF100, {});
    model.addMessage(2, at(0), 0x100, {});
    // Set after the frames are added, since the ages in the data rows are counted back from this
    // moment: 40 s minus stamps of 0, 10 and 20 s.
    KvaserClock::setCurrentTime(at(40000000));

    QList<CanMessageFilter> asFilters;
    for (const auto &filter : filters)
        asFilters.append({filter.first, filter.second});
    const std::chrono::milliseconds maximumAge{maximumAgeMs};
    QCOMPARE(model.findMessages(channel, asFilters, maximumAge), found);
    // The single look-up must agree with the first entry of the list, and return an empty optional
    // when the list is empty.
    const auto first = model.findMessage(channel, asFilters, maximumAge);
    QCOMPARE(first.has_value(), !found.isEmpty());
    if (first)
        QCOMPARE(*first, found.first());
}

// A tool that cannot open its channel ends at once: it is started again after 1 s, 2 s, ...
// and no more once the channel is no longer watched.
void TestCanMessageModel::endingToolRestartsAfterGrowingPause()
{
    CanMessageModel model;
    QList<qint64> ends;
    QElapsedTimer timer;
    timer.start();
    // Passing null puts Qt's default handler in place and returns the one that was installed, Qt
    // Test's own during a run. It is kept so that it can be put back below.
    const auto previous = qInstallMessageHandler(nullptr);
    // A message handler is a plain function pointer, so the lambda cannot capture anything. These
    // statics give it access to the list and the timer of this test.
    static QList<qint64> *s_ends = nullptr;
    static QElapsedTimer *s_timer = nullptr;
    s_ends = &ends;
    s_timer = &timer;
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &message) {
        // The model's warning is the only sign of an ended tool that the test observes, and the
        // text has to match exactly. Changing its wording in the model makes this test time out.
        if (message == QLatin1String("CAN monitor has terminated unexpectedly, restarting"))
            s_ends->append(s_timer->elapsed());
    });
    // Watching is accepted although the channel cannot be opened. The failure shows later, when
    // the tool ends.
    QVERIFY(model.addWatchedChannel(9999));
    // Pauses of 1 s and 2 s plus three starts of the tool, which take seconds under the
    // sanitizers on a busy machine.
    QTRY_VERIFY_WITH_TIMEOUT(ends.size() >= 3, 45000);
    // Failed starts do not take the channel off the watch list. That takes an explicit removal.
    QVERIFY(model.isWatched(9999));
    QVERIFY(model.removeWatchedChannel(9999));
    qInstallMessageHandler(previous);

    // The time between two ends is the pause plus the time the tool needs to start and fail, so
    // only a lower bound can be checked: 1 s before the second end and 2 s before the third.
    QVERIFY2(ends.at(1) - ends.at(0) >= 1000, qPrintable(QString::number(ends.at(1) - ends.at(0))));
    QVERIFY2(ends.at(2) - ends.at(1) >= 2000, qPrintable(QString::number(ends.at(2) - ends.at(1))));
}

void TestCanMessageModel::traceLinesMatchLayout()
{
    CanMessageModel model;
    QSignalSpy switched{&model, &CanMessageModel::loggingEnabledChanged};
    model.setLoggingEnabled(true);
    QCOMPARE(switched.size(), 1);
    // Switching logging on creates no file yet. The first frame does.
    QVERIFY2(logFiles().isEmpty(), "a trace file without traffic");

    model.addMessage(0, at(1234567890), 0x1ABCDE00, QByteArray::fromHex("1122334455667788"));
    // Ten short frames take the numbers 2 to 11, so the frame after them shows how a two-digit
    // number is aligned. Their stamps of a few microseconds all print as 0 ms.
    for (int number = 2; number < 12; ++number)
        model.addMessage(0, at(number), 0x7FF, {});
    // The frame number runs on across channels: this first frame of channel 1 is number 12. Its
    // stamp of 5400 microseconds prints as 5.
    model.addMessage(1, at(5400), 0x123, QByteArray::fromHex("0aff"));
    // Named frames: the control-unit protocol's name first, then the decoders' names.
    model.addMessage(1, at(6000), 0x0CFE6CEE, QByteArray::fromHex("0aff"));
    model.addMessage(1, at(7000), 0x18FEF100, QByteArray::fromHex("1122334455667788"));
    model.addMessage(1, at(8000), 0x0CFE6CEE, {});
    // Fetched while the file is still open, because the model has no path to report once a trace
    // file is closed by an upload.
    const auto path = model.logFilePath();
    model.stopLogging();

    const auto files = logFiles();
    QCOMPARE(files.size(), 1);
    // The name carries just the time stamp, with nothing appended, since init() left no earlier
    // file to collide with.
    QVERIFY(QRegularExpression{QStringLiteral("^canmonitor-\\d{8}T\\d{6}\\.log$")}.match(files.first()).hasMatch());
    QCOMPARE(QFileInfo{path}.fileName(), files.first());
    const auto log = readLog(files.first());
    const auto header = log.split('\n').mid(0, 12);
    QCOMPARE(header.at(0), QByteArray(";$FILEVERSION=1.1"));
    // The start time differs from run to run, so only the beginning of this line is fixed.
    QVERIFY(header.at(1).startsWith(";   Start time: "));
    QCOMPARE(header.at(2), QByteArray(";   Generated by tst_canmessagemodel 1.2.3"));
    QCOMPARE(header.at(11), QByteArray(";---+--  ----+----  --+--  ----+---  -+  -+ -- -- -- -- -- -- --"));

    const auto service = CanMonitorService::get();
    // The names depend on the id alone here: the query carries no data, yet its answer has to
    // match lines written for frames both with and without payload.
    const auto tcoNames = service->possibleVehicleBusMessageNames({1, at(0), 0x0CFE6CEE, {}}).join(", ").toUtf8();
    const auto cruiseNames = service->possibleVehicleBusMessageNames({1, at(0), 0x18FEF100, {}}).join(", ").toUtf8();
    QVERIFY(!tcoNames.isEmpty() && !cruiseNames.isEmpty());
    const auto lines = frameLines(log);
    // One frame, ten short ones, one on the second channel and three with names.
    QCOMPARE(lines.size(), 15);
    QCOMPARE(lines.at(0), QByteArray("      1    1234567  Rx     1abcde00   8  11 22 33 44 55 66 77 88"));
    // A frame without data and without a name ends right after the two blanks that follow its
    // length. Padding is added only where names follow.
    QCOMPARE(lines.at(1), QByteArray("      2          0  Rx          7ff   0  "));
    QCOMPARE(lines.at(11), QByteArray("     12          5  Rx          123   2  0a ff"));
    // The data column is padded to the 23 characters that eight bytes take, so the names line up:
    // "0a ff" has 5 characters and gets 18 blanks.
    QCOMPARE(lines.at(12), "     13          6  Rx      cfe6cee   2  0a ff" + QByteArray(18, ' ') + " ; IvecoTco1, "
                               + tcoNames);
    QCOMPARE(lines.at(13), "     14          7  Rx     18fef100   8  11 22 33 44 55 66 77 88 ; ScaniaCruiseControl, "
                               + cruiseNames);
    // With no data at all, the whole column of 23 characters is blank.
    QCOMPARE(lines.at(14), "     15          8  Rx      cfe6cee   0  " + QByteArray(23, ' ') + " ; IvecoTco1, "
                               + tcoNames);
}

// Has an independent reader parse the file, so a layout mistake shared by the writer and the
// expected text in traceLinesMatchLayout() would still show up.
void TestCanMessageModel::pythonCanReadsTrace()
{
    CanMessageModel model;
    model.setLoggingEnabled(true);
    struct Frame
    {
        qint64 timeUs;
        quint32 id;
        QByteArray data;
    };
    // Covers 11-bit and 29-bit ids, payloads of zero to eight bytes and stamps with a fraction of
    // a millisecond. The late stamps lie more than 34 hours in, so the time column has to hold
    // nine digits.
    const QList<Frame> frames{{1000, 0x123, QByteArray::fromHex("0aff")},
                              {2500, 0x18FEF100, QByteArray::fromHex("1122334455667788")},
                              {3999, 0x7FF, {}},
                              {123456789012, 0x1F28AB07, QByteArray::fromHex("00")},
                              {123456790012, 0x0CFE6CEE, QByteArray::fromHex("01020304050607")}};
    for (const auto &frame : frames)
        model.addMessage(0, at(frame.timeUs), frame.id, frame.data);
    model.stopLogging();
    const auto files = logFiles();
    QCOMPARE(files.size(), 1);

    QProcess python;
    // With -c, the first argument after the script is sys.argv[1], here the trace file. The script
    // prints one JSON array per frame: id, length, data as hex and time in milliseconds. The
    // reader's times are seconds in floating point, hence the rounding.
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import can, json, sys\n"
                                 "out = [[m.arbitration_id, m.dlc, m.data.hex(), round(m.timestamp * 1000)]\n"
                                 "       for m in can.TRCReader(sys.argv[1])]\n"
                                 "print(json.dumps(out))\n"),
                  ValkornMobile::PlatformService::loggingLocation().filePath(files.first())});
    QVERIFY(python.waitForFinished(30000));
    // A missing python-can module also ends up here, with Python's own error text as the failure
    // message.
    QVERIFY2(python.exitCode() == 0, python.readAllStandardError().constData());
    const auto read = QJsonDocument::fromJson(python.readAllStandardOutput()).array();
    QCOMPARE(read.size(), frames.size());
    for (int i = 0; i < frames.size(); ++i) {
        const auto message = read.at(i).toArray();
        // JSON numbers arrive as doubles, which hold a 29-bit id and these times exactly.
        QCOMPARE(quint32(message.at(0).toDouble()), frames.at(i).id);
        QCOMPARE(message.at(1).toInt(), frames.at(i).data.size());
        QCOMPARE(message.at(2).toString().toLatin1(), frames.at(i).data.toHex());
        // The file stores whole milliseconds, so the fraction is cut off before comparing: 3999
        // microseconds must read back as 3.
        QCOMPARE(qint64(message.at(3).toDouble()), frames.at(i).timeUs / 1000);
    }
}

// Files opened within one second share the stamp; the second must not wipe the first.
void TestCanMessageModel::traceFilesNeverTruncateEachOther()
{
    CanMessageModel model;
    model.setLoggingEnabled(true);
    // Each pass writes two frames and closes the file. Logging stays switched on, so the first
    // frame of the next pass opens a new file, normally within the same second.
    for (int file = 0; file < 3; ++file) {
        model.addMessage(0, at(1000 * file), 0x100 + file, QByteArray::fromHex("01"));
        model.addMessage(0, at(1000 * file + 1), 0x100 + file, QByteArray::fromHex("02"));
        model.stopLogging();
    }
    const auto files = logFiles();
    QCOMPARE(files.size(), 3);
    for (const auto &name : files) {
        const auto lines = frameLines(readLog(name));
        QCOMPARE(lines.size(), 2);
        // The frame number starts again at 1 in every file.
        QVERIFY(lines.first().startsWith("      1  "));
    }
}

void TestCanMessageModel::uploadStartingClosesTraceFile()
{
    const auto feedback = ValkornMobile::Service<ValkornCloud::FeedbackService>::get();
    QVERIFY(feedback);
    CanMessageModel model;
    model.setLoggingEnabled(true);
    model.addMessage(0, at(1000), 0x100, QByteArray::fromHex("01"));
    model.addMessage(0, at(2000), 0x100, QByteArray::fromHex("02"));
    const auto first = model.logFilePath();
    QVERIFY(!first.isEmpty());
    // Emitted by hand in place of a real upload. The next line expects the file to be closed
    // already, so the model has to react within the emission and not through a queued call.
    emit feedback->uploadStarting();
    QVERIFY(model.logFilePath().isEmpty());
    // Closed: the report carries every line written so far.
    QCOMPARE(frameLines(readLog(QFileInfo{first}.fileName())).size(), 2);

    // Empties the table, so the frame that follows arrives as a new row. It has to open a second
    // file, even within the same second as the first.
    model.clear();
    model.addMessage(0, at(3000), 0x100, QByteArray::fromHex("03"));
    QVERIFY(model.logFilePath() != first);
    // An upload closes the current file but leaves the logging switch on.
    QVERIFY(model.loggingEnabled());
    model.stopLogging();
    QCOMPARE(logFiles().size(), 2);
}

void TestCanMessageModel::loggingSwitchSurvivesRestart()
{
    {
        // The inner scope destroys the first model, so the second can know about the switch only
        // through the stored setting.
        CanMessageModel model;
        QVERIFY(!model.loggingEnabled());
        model.setLoggingEnabled(true);
    }
    QCOMPARE(QSettings{}.value(QLatin1String(CanMessageModel::s_settingLoggingEnabled)).toBool(), true);
    CanMessageModel restarted;
    QVERIFY(restarted.loggingEnabled());
    restarted.setLoggingEnabled(false);
    QCOMPARE(QSettings{}.value(QLatin1String(CanMessageModel::s_settingLoggingEnabled)).toBool(), false);
}

void TestCanMessageModel::viewShowsSelectedDeviceChannel()
{
    CanMessageModel model;
    // Added out of order, so that the order of the frames fed to the decoders below can be told
    // from the order of arrival.
    for (quint32 id : {0x300u, 0x100u, 0x200u})
        model.addMessage(1, at(id), id, QByteArray::fromHex("01"));
    model.addMessage(0, at(1), 0x100, {});
    model.addMessage(0, at(2), 0x101, {});

    FilteredCanMessageModel view;
    QAbstractItemModelTester tester{&view, QAbstractItemModelTester::FailureReportingMode::QtTest};
    // Both spies are in place before the base model and the device are set, because the calls that
    // follow are what they have to record.
    QSignalSpy frames{&view, &FilteredCanMessageModel::newMessageAvailable};
    QSignalSpy devices{&view, &FilteredCanMessageModel::filterDeviceIdChanged};
    view.setBaseModel(&model);
    // Without a device the view shows nothing and feeds nothing, even though the base model
    // already holds five rows.
    QCOMPARE(view.rowCount(), 0);
    QCOMPARE(frames.size(), 0);

    view.setFilterDeviceId(deviceOn(1));
    QCOMPARE(view.rowCount(), 3);
    // Selecting a device feeds the frames already in its rows, one each and in row order, so a
    // decoder connected to the view does not have to wait for the next change.
    QCOMPARE(ids(frames), (QList<quint32>{0x100, 0x200, 0x300}));
    view.setFilterDeviceId(deviceOn(1));
    // The signal comes with every call, even when the device is the same as before.
    QCOMPARE(devices.size(), 2);

    frames.clear();
    // A default-constructed device selects no channel, which empties the view without feeding any
    // frame.
    view.setFilterDeviceId({});
    QCOMPARE(view.rowCount(), 0);
    QCOMPARE(frames.size(), 0);
}

void TestCanMessageModel::viewFeedsChangedFramesOnly()
{
    CanMessageModel model;
    model.addMessage(1, at(1), 0x100, {});
    model.addMessage(0, at(1), 0x100, {});
    FilteredCanMessageModel view;
    view.setBaseModel(&model);
    view.setFilterDeviceId(deviceOn(1));
    // Created after the device was selected, so the frame fed by the selection itself is not
    // counted.
    QSignalSpy frames{&view, &FilteredCanMessageModel::newMessageAvailable};

    // Same id but the other channel: the table changes, the view stays silent.
    model.addMessage(0, at(2), 0x100, QByteArray::fromHex("aa"));
    QCOMPARE(frames.size(), 0);
    model.addMessage(1, at(3), 0x100, QByteArray::fromHex("bb"));
    // A new row feeds its frame just as a changed one does. This id sorts before 0x100, yet it
    // comes second here because frames are fed as they arrive.
    model.addMessage(1, at(4), 0x080, QByteArray::fromHex("cc"));
    QCOMPARE(frames.size(), 2);
    QCOMPARE(frames.at(0).first().value<CanMessage>().data, QByteArray::fromHex("bb"));
    QCOMPARE(frames.at(1).first().value<CanMessage>().messageId, 0x080u);

    frames.clear();
    QSignalSpy refreshed{&model, &QAbstractItemModel::dataChanged};
    // An age refresh changes the data of every row without any new frame. Feeding it would hand
    // old frames to the decoders at every tick.
    model.setReferenceTimeInterval(10ms);
    QVERIFY(refreshed.wait(2000));
    QCOMPARE(frames.size(), 0);

    // In Qt an empty role list means that any role may have changed, so every row in the range has
    // to be fed, in row order.
    emit view.dataChanged(view.index(0, 0), view.index(1, 0), {});
    QCOMPARE(ids(frames), (QList<quint32>{0x080, 0x100}));
}

void TestCanMessageModel::viewSortsAndFeedsSortedRow()
{
    CanMessageModel model;
    model.addMessage(1, at(0), 0x100, {});
    model.addMessage(1, at(5000000), 0x200, {});
    // At the refresh the frames are 9 s and 4 s old. The view sorts by these ages, so the refresh
    // has to happen before the view is built.
    KvaserClock::setCurrentTime(at(9000000));
    QSignalSpy refreshed{&model, &QAbstractItemModel::dataChanged};
    model.setReferenceTimeInterval(10ms);
    QVERIFY(refreshed.wait(2000));

    FilteredCanMessageModel view;
    view.setBaseModel(&model);
    view.setFilterDeviceId(deviceOn(1));
    view.setSortRole(CanMessageModel::SortableMessageAgeRole);
    QSignalSpy orders{&view, &FilteredCanMessageModel::sortOrderChanged};
    view.sort(0, Qt::DescendingOrder);
    QCOMPARE(orders.size(), 1);
    // The signal carries the numeric value of Qt::DescendingOrder, which is 1.
    QCOMPARE(orders.first().first().toInt(), 1);
    // Asking for the order already in use must not announce a change.
    view.sort(0, Qt::DescendingOrder);
    QCOMPARE(orders.size(), 1);
    QCOMPARE(view.index(0, 0).data(CanMessageModel::MessageIdRole).toUInt(), 0x100u);

    QSignalSpy frames{&view, &FilteredCanMessageModel::newMessageAvailable};
    // The stamp is unchanged, so the row keeps its age and its place while its data changes. The
    // fed frame must be the one shown at that place, with the new data.
    model.addMessage(1, at(0), 0x100, QByteArray::fromHex("ee"));
    QCOMPARE(frames.size(), 1);
    QCOMPARE(frames.first().first().value<CanMessage>().messageId, 0x100u);
    QCOMPARE(frames.first().first().value<CanMessage>().data, QByteArray::fromHex("ee"));
}

void TestCanMessageModel::serviceStartsWithRawActive()
{
    CanMonitorService service;
    QCOMPARE(service.state(), CanMonitorService::Disconnected);
    // Autodetect is chosen from the start, but with nothing recognised yet the raw decoder does
    // the work.
    QCOMPARE(service.manuallySetDecoder(), service.autoDecoder());
    QCOMPARE(service.activeDecoder(), service.rawDecoder());
    QVERIFY(!service.autodetectedDecoder());
    // The choice starts with Autodetect, followed by nine trucks. The raw decoder is reached
    // through its own accessor, so the other tests use mid(1) to get just the trucks.
    QCOMPARE(service.decoders().first(), service.autoDecoder());
    QVERIFY(!service.decoders().contains(service.rawDecoder()));
    QCOMPARE(service.decoders().size(), 10);
    QCOMPARE(service.property("decoders").value<QList<QObject *>>().size(), 10);
    QCOMPARE(service.model()->referenceTimeInterval(), 100ms);
    QCOMPARE(service.filteredModel()->baseModel(), service.model());
    QCOMPARE(service.rawDecoder()->name(), QStringLiteral("Raw"));
    QCOMPARE(service.autoDecoder()->name(), QStringLiteral("Autodetect"));
    // Other decoders know this id, as roles() shows. The raw decoder names nothing and has no
    // models.
    QVERIFY(service.rawDecoder()->messageName({0, at(0), 0x0CFE6CEE, {}}).isEmpty());
    QVERIFY(!service.rawDecoder()->valkornInterpretedModel());
    QVERIFY(!service.rawDecoder()->oemSentOemInterpretedModel());

    QSignalSpy logging{&service, &CanMonitorService::loggingEnabledChanged};
    // The service passes the switch on to its model and announces the change once.
    service.setLoggingEnabled(true);
    QVERIFY(service.model()->loggingEnabled());
    QCOMPARE(logging.size(), 1);
    service.setLoggingEnabled(false);
}

void TestCanMessageModel::serviceDecoderChoice()
{
    CanMonitorService service;
    const auto trucks = service.decoders().mid(1);
    QSignalSpy detected{&service, &CanMonitorService::autodetectedDecoderChanged};
    QSignalSpy active{&service, &CanMonitorService::activeDecoderChanged};

    // With Autodetect chosen the first truck to recognise its bus wins and stays.
    emit trucks.at(1)->decoderIsResponsible(trucks.at(1));
    QCOMPARE(service.autodetectedDecoder(), trucks.at(1));
    QCOMPARE(service.activeDecoder(), trucks.at(1));
    QCOMPARE(detected.size(), 1);
    QCOMPARE(active.size(), 1);
    emit trucks.at(0)->decoderIsResponsible(trucks.at(0));
    QCOMPARE(service.autodetectedDecoder(), trucks.at(1));
    QCOMPARE(detected.size(), 1);

    // A choice by hand changes the active decoder and leaves the detected one alone, so going back
    // to Autodetect below returns to the truck found earlier.
    service.setManualDecoder(trucks.at(2));
    QCOMPARE(service.activeDecoder(), trucks.at(2));
    service.setManualDecoder(service.rawDecoder());
    QCOMPARE(service.activeDecoder(), service.rawDecoder());
    service.setManualDecoder(service.autoDecoder());
    QCOMPARE(service.activeDecoder(), trucks.at(1));

    // A truck chosen by hand stays active through a detection.
    CanMonitorService manual;
    const auto manualTrucks = manual.decoders().mid(1);
    manual.setManualDecoder(manualTrucks.at(0));
    // The detection is still recorded behind the manual choice and takes effect as soon as
    // Autodetect is chosen again.
    emit manualTrucks.at(2)->decoderIsResponsible(manualTrucks.at(2));
    QCOMPARE(manual.autodetectedDecoder(), manualTrucks.at(2));
    QCOMPARE(manual.activeDecoder(), manualTrucks.at(0));
    manual.setManualDecoder(manual.autoDecoder());
    QCOMPARE(manual.activeDecoder(), manualTrucks.at(2));

    // Cruise control from the engine is a message of five trucks' interfaces.
    const CanMessage shared{0, at(0), 0x18FEF100, {}};
    // The names come in the order of the decoder list. The two Scania entries are taken from their
    // decoders, and the prefix checks below confirm that positions 5 and 6 really are those
    // trucks.
    QCOMPARE(service.possibleVehicleBusMessageNames(shared),
             (QStringList{"DAF - Cruise Control/Vehicle Speed 1", "MAN - CCVEH", "MAN2020 - CCVEH",
                          trucks.at(5)->messageName(shared), trucks.at(6)->messageName(shared)}));
    QVERIFY(trucks.at(5)->messageName(shared).startsWith(QLatin1String("Scania - ")));
    QVERIFY(trucks.at(6)->messageName(shared).startsWith(QLatin1String("Scania2017 - ")));
    QVERIFY(service.possibleVehicleBusMessageNames({0, at(0), 0x7FF, {}}).isEmpty());
}

void TestCanMessageModel::serviceConnection()
{
    CanMonitorService service;
    QSignalSpy states{&service, &CanMonitorService::stateChanged};
    // This spy hides the ids() helper for the rest of the function.
    QSignalSpy ids{&service, &CanMonitorService::deviceIdChanged};
    const auto a = deviceOn(1, 1);
    const auto b = deviceOn(2, 2);

    service.connectToDevice(a);
    QCOMPARE(service.state(), CanMonitorService::Connected);
    QCOMPARE(service.deviceId(), a.id());
    QCOMPARE(service.filteredModel()->filterDeviceId(), a);
    // A second device is ignored while one is connected: the id stays and no state change is
    // announced.
    service.connectToDevice(b);
    QCOMPARE(service.deviceId(), a.id());
    QCOMPARE(states.size(), 1);

    service.disconnectFromDevice();
    QCOMPARE(service.state(), CanMonitorService::Disconnected);
    // The id outlives the connection, while the view's filter is cleared. Keeping it lets the
    // service recognise the same device when it comes back.
    QCOMPARE(service.deviceId(), a.id());
    QVERIFY(!service.filteredModel()->filterDeviceId().isValid());
    service.disconnectFromDevice();
    // One change for connecting and one for disconnecting. The repeated disconnect adds none.
    QCOMPARE(states.size(), 2);

    service.connectToDevice(a);
    // Two announcements for two accepted connections, although both name the same device.
    QCOMPARE(ids.size(), 2);
}

// A second truck in the same run must be recognised anew, not shown through the decoder
// the first truck was recognised as.
void TestCanMessageModel::anotherDeviceResetsDetection()
{
    CanMonitorService service;
    const auto trucks = service.decoders().mid(1);
    service.connectToDevice(deviceOn(1, 1));
    emit trucks.at(0)->decoderIsResponsible(trucks.at(0));
    QCOMPARE(service.activeDecoder(), trucks.at(0));

    // The same truck again keeps what was recognised.
    service.disconnectFromDevice();
    service.connectToDevice(deviceOn(1, 1));
    QCOMPARE(service.autodetectedDecoder(), trucks.at(0));

    service.disconnectFromDevice();
    // Created after the first device is gone, so the single change counted below is the reset
    // caused by the second device.
    QSignalSpy detected{&service, &CanMonitorService::autodetectedDecoderChanged};
    service.connectToDevice(deviceOn(2, 2));
    // Connecting to another device is what drops the detection. The same device kept it across a
    // disconnect above. Until the new truck is recognised the raw decoder is active again.
    QVERIFY(!service.autodetectedDecoder());
    QCOMPARE(service.activeDecoder(), service.rawDecoder());
    QCOMPARE(detected.size(), 1);
    emit trucks.at(2)->decoderIsResponsible(trucks.at(2));
    QCOMPARE(service.autodetectedDecoder(), trucks.at(2));
    QCOMPARE(service.activeDecoder(), trucks.at(2));
}

void TestCanMessageModel::autoDecoderForwardsDetectedModels()
{
    const auto service = CanMonitorService::get();
    const auto autoDecoder = qobject_cast<OrvoControl::AutoCanMessageDecoder *>(service->autoDecoder());
    QVERIFY(autoDecoder);
    // This is the shared service, so its detected decoder may already be set. The check for
    // missing models applies only when it is not.
    if (!service->autodetectedDecoder()) {
        QVERIFY(!autoDecoder->valkornInterpretedModel());
        QVERIFY(!autoDecoder->oemSentOemInterpretedModel());
    }

    QList<QByteArray> order;
    // Serves both as the expected order of the change signals and as the property names read at
    // the end, so the spelling has to match the decoder's properties.
    const QList<QByteArray> names{"valkornInterpretedModel",        "valkornSentValkornInterpretedModel",
                                  "oemSentValkornInterpretedModel", "oemInterpretedModel",
                                  "valkornSentOemInterpretedModel", "oemSentOemInterpretedModel"};
    QList<QObject *> announced;
    const auto truck = service->decoders().at(1);
    connect(autoDecoder, &CanMessageDecoder::valkornInterpretedModelChanged, this,
            [&](QObject *model) { announced << model; order << names.at(0); });
    connect(autoDecoder, &CanMessageDecoder::valkornSentValkornInterpretedModelChanged, this,
            [&](QObject *model) { announced << model; order << names.at(1); });
    connect(autoDecoder, &CanMessageDecoder::oemSentValkornInterpretedModelChanged, this,
            [&](QObject *model) { announced << model; order << names.at(2); });
    connect(autoDecoder, &CanMessageDecoder::oemInterpretedModelChanged, this,
            [&](QObject *model) { announced << model; order << names.at(3); });
    connect(autoDecoder, &CanMessageDecoder::valkornSentOemInterpretedModelChanged, this,
            [&](QObject *model) { announced << model; order << names.at(4); });
    connect(autoDecoder, &CanMessageDecoder::oemSentOemInterpretedModelChanged, this,
            [&](QObject *model) { announced << model; order << names.at(5); });

    // The first detection stays, so this call has no effect if the shared service already has one.
    // The order of the signals is checked only when this truck was accepted.
    service->setDetectedDecoder(truck);
    const auto detected = service->autodetectedDecoder();
    QVERIFY(detected);
    if (detected == truck) {
        // All six models are announced, once each and in this order. The first one must be the
        // truck's own model object.
        QCOMPARE(order, names);
        QCOMPARE(announced.at(0), detected->valkornInterpretedModel());
    }
    for (const auto &name : names) {
        const auto forwarded = autoDecoder->property(name.constData()).value<QObject *>();
        // Compares pointers: the automatic decoder hands out the detected truck's own models, not
        // copies.
        QCOMPARE(forwarded, detected->property(name.constData()).value<QObject *>());
        QVERIFY(forwarded);
    }
}

// The frame path end to end: both channels' frames reach the table, only the connected
// device's channel reaches the decoders.
void TestCanMessageModel::serviceFeedsOnlyDeviceChannel()
{
    CanFramePlayer selected;
    CanFramePlayer other;
    QVERIFY2(selected.isReady() && other.isReady(), "no free virtual CAN channels");
    CanMonitorService service;
    QVERIFY(service.model()->addWatchedChannel(selected.channel()));
    QVERIFY(service.model()->addWatchedChannel(other.channel()));
    service.connectToDevice(deviceOn(selected.channel()));
    QSignalSpy decoded{service.filteredModel(), &FilteredCanMessageModel::newMessageAvailable};
    // The clock leaves zero once a tool reports status lines. Before that, frames played on a
    // channel would not be seen.
    QTRY_VERIFY_WITH_TIMEOUT(KvaserClock::now() != at(0), 10000);

    const auto playBoth = [&] {
        // Both rows have to appear in the table, which shows that the other channel's frame did
        // arrive and was held back by the view, not lost on the way.
        return other.play(0x0CFE6CEE, QByteArray::fromHex("01")) && selected.play(0x18FEF100, QByteArray::fromHex("02"))
            && service.model()->rowCount() == 2;
    };
    QTRY_VERIFY_WITH_TIMEOUT(playBoth(), 10000);
    QCOMPARE(service.filteredModel()->rowCount(), 1);
    QVERIFY(!decoded.isEmpty());
    // The frames may have been played more than once before both rows existed, so the number of
    // emissions is open and each one is checked.
    for (const auto &frame : std::as_const(decoded)) {
        QCOMPARE(frame.first().value<CanMessage>().channelNumber, selected.channel());
        QCOMPARE(frame.first().value<CanMessage>().messageId, 0x18FEF100u);
    }
}

void TestCanMessageModel::tracesDetectTheirTruck_data()
{
    // The first column is the base name of a decoder table file, the second the name() of the
    // decoder it has to lead to.
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("truck");
    // Further trucks that may report the same bus, in order of detection. It is empty in every
    // row, so each trace must be recognised by its own truck and no other.
    QTest::addColumn<QStringList>("alsoDetected");
    // No truck's messages complete another truck's set of bus-detection identifiers.
    QTest::newRow("DAF") << "daf" << "DAF" << QStringList{};
    QTest::newRow("Daimler") << "daimler" << "Daimler" << QStringList{};
    QTest::newRow("IVECO") << "iveco" << "IVECO" << QStringList{};
    QTest::newRow("MAN") << "man" << "MAN" << QStringList{};
    QTest::newRow("MAN2020") << "man2020" << "MAN2020" << QStringList{};
    QTest::newRow("Scania") << "scania" << "Scania" << QStringList{};
    QTest::newRow("Scania2017") << "scania2017" << "Scania2017" << QStringList{};
    QTest::newRow("VolvoRenault") << "volvorenault" << "VolvoRenault" << QStringList{};
    QTest::newRow("VolvoRenault_V3") << "volvorenault_v3" << "VolvoRenault_V3" << QStringList{};
}

// A truck's bus, played on a virtual channel through valkorn-canmonitor into the service:
// its messages and bus-detection identifiers, with the payloads all zero.
void TestCanMessageModel::tracesDetectTheirTruck()
{
    QFETCH(QString, table);
    QFETCH(QString, truck);
    QFETCH(QStringList, alsoDetected);
    // The folder comes from the build as a string macro and is joined to the file name at compile
    // time. The table name from the data row fills the placeholder.
    QFile file{QStringLiteral(VALKORN_DECODER_TABLES "/%1.json").arg(table)};
    QVERIFY(file.open(QIODevice::ReadOnly));
    const auto description = QJsonDocument::fromJson(file.readAll()).object();
    QList<quint32> trace;
    for (const char *list : {"messages", "busDetection"}) {
        for (const auto &entry : description.value(QLatin1String(list)).toArray()) {
            const auto id = entry.toObject().value(QLatin1String("id")).toString().toUInt(nullptr, 16);
            // An id can stand in both lists but has one row in the table. Counted twice, it would
            // make the trace longer than the row count can ever get, and the wait below would time
            // out.
            if (!trace.contains(id))
                trace.append(id);
        }
    }

    CanFramePlayer player;
    QVERIFY2(player.isReady(), "no free virtual CAN channel");
    QStringList detected;
    CanMonitorService service;
    // Connected before the channel is watched, so no detection is missed. Autodetect, the first
    // entry, is left out.
    for (const auto decoder : service.decoders().mid(1)) {
        connect(decoder, &CanMessageDecoder::decoderIsResponsible, this,
                [&detected](CanMessageDecoder *responsible) { detected.append(responsible->name()); });
    }
    QVERIFY(service.model()->addWatchedChannel(player.channel()));
    service.connectToDevice(deviceOn(player.channel()));

    // Frames played before the tool has opened its channel are lost: play the whole trace
    // until every frame has its row.
    const auto playTrace = [&] {
        for (const auto id : std::as_const(trace)) {
            // A frame that cannot be played ends this attempt, and the next one starts the trace
            // from the beginning. The payload of eight zero bytes means that recognition has to
            // rest on the ids.
            if (!player.play(id, QByteArray(8, '\0')))
                return false;
        }
        return service.model()->rowCount() == trace.size();
    };
    QTRY_VERIFY_WITH_TIMEOUT(playTrace(), 20000);
    // Waited for separately, since a full table does not by itself show that a truck has been
    // recognised.
    QTRY_VERIFY_WITH_TIMEOUT(service.autodetectedDecoder(), 10000);
    QCOMPARE(service.autodetectedDecoder()->name(), truck);
    QCOMPARE(service.activeDecoder(), service.autodetectedDecoder());
    QCOMPARE(detected.first(), truck);
    // Printed ahead of the last comparison, so the log names every detected truck when that
    // comparison fails.
    qInfo("%s trace: detected %s", qPrintable(truck), qPrintable(detected.join(QLatin1String(", "))));
    QCOMPARE(detected.mid(1), alsoDetected);
}

// Runs the tests on a QCoreApplication, without a display. The moc output is included below
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestCanMessageModel)
#include "tst_canmessagemodel.moc"
