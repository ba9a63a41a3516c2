// The value types and models of the CAN monitor: frames, the interface clock and the frame
// filter, decoded signals with their statistics (checked against Python's statistics
// module) and status, the decoded-signal models and the decoder interface.
#include "candefinitions.h"
#include "canmessagedecoder.h"
#include "decodedcansignal.h"
#include "decodedcansignalmodel.h"
#include "filtereddecodedcansignalmodel.h"

#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <tuple>

using OrvoControl::CanMessage;
using OrvoControl::CanMessageDecoder;
using OrvoControl::CanMessageFilter;
using OrvoControl::CanSignalId;
using OrvoControl::CanSignalOrigin;
using OrvoControl::DecodedCanSignal;
using OrvoControl::DecodedCanSignalModel;
using OrvoControl::DecodedCanSignalStatisticsData;
using OrvoControl::DecodedCanSignalType;
using OrvoControl::FilteredDecodedCanSignalModel;
using OrvoControl::Can::KvaserClock;
using Status = ValkornMobile::Status;
using namespace std::chrono_literals;

namespace {

// Every interface time in these tests goes through here, counted in microseconds from the clock's
// zero point. Negative counts are valid and are used to place a frame before zero.
KvaserClock::time_point at(std::chrono::microseconds time)
{
    return KvaserClock::time_point{time};
}

// The default cycle of 100 ms is what the thresholds below are worked out from: three cycles are
// 300 ms and ten cycles are 1000 ms. Changing it moves the expected statuses and window sizes.
DecodedCanSignal cyclicSignal(CanSignalId id, const QString &name = QStringLiteral("Engine speed"),
                              std::chrono::milliseconds cycle = 100ms)
{
    return {id, name, QStringLiteral("EngSpd"), DecodedCanSignalType::Float, QStringLiteral("rpm"), cycle, false, {}};
}

// The zero cycle together with the true flag makes a signal without a period. Such a signal
// gathers no intervals, reports no statistics roles and does not fail through silence.
DecodedCanSignal onRequestSignal(CanSignalId id)
{
    return {id, QStringLiteral("Odometer"), {}, DecodedCanSignalType::Integer, QStringLiteral("km"), 0ms, true, {}};
}

// The eight statistics roles in the order an update names them.
const QVector<int> StatisticsRoles{DecodedCanSignal::FullMinimumCycleRole,  DecodedCanSignal::ReducedMinimumCycleRole,
                                   DecodedCanSignal::FullMaximumCycleRole,  DecodedCanSignal::ReducedMaximumCycleRole,
                                   DecodedCanSignal::FullAverageCycleRole,  DecodedCanSignal::ReducedAverageCycleRole,
                                   DecodedCanSignal::FullMedianCycleRole,   DecodedCanSignal::ReducedMedianCycleRole};

// Ordered A < B < C: B differs from A only by its origin, C from B by a larger message id
// with a smaller signal id.
const CanSignalId IdA{0x100, 3, CanSignalOrigin::Oem};
// Since only the origin differs, IdA and IdB print the same debug text. A warning that names CanId
// 256 and SignalId 3 therefore fits either of them.
const CanSignalId IdB{0x100, 3, CanSignalOrigin::Valkorn};
// 0x101 is the 257 in the expected warning texts. The smaller signal id shows that the message id
// is compared first.
const CanSignalId IdC{0x101, 0, CanSignalOrigin::Oem};

// Reads through the abstract interface, so the same helper lists the rows of a source model and of
// a filtered view, in the order each one presents them.
QStringList namesOf(const QAbstractItemModel &model)
{
    QStringList names;
    for (int row = 0; row < model.rowCount(); ++row)
        names.append(model.index(row, 0).data(DecodedCanSignal::NameRole).toString());
    return names;
}

// A decoder as the generated ones are built: its models and views made at construction.
class TestDecoder : public CanMessageDecoder
{
public:
    // The default member initializers have already created both source models when this body runs,
    // so the views can be attached to them here. Every model and view has the decoder as its
    // parent and is deleted with it.
    explicit TestDecoder(QObject *parent = nullptr)
        : CanMessageDecoder(parent)
    {
        // Each view selects one origin out of one source model. Two views share each source model,
        // so a row inserted there shows up in the view of its origin without further calls.
        const auto makeView = [this](DecodedCanSignalModel *base, CanSignalOrigin::Value origin) {
            auto view = new FilteredDecodedCanSignalModel(this);
            view->setBaseModel(base);
            view->setFilterOrigin(origin);
            return view;
        };
        m_valkornSentValkorn = makeView(m_valkornModel, CanSignalOrigin::Valkorn);
        m_oemSentValkorn = makeView(m_valkornModel, CanSignalOrigin::Oem);
        m_valkornSentOem = makeView(m_oemModel, CanSignalOrigin::Valkorn);
        m_oemSentOem = makeView(m_oemModel, CanSignalOrigin::Oem);
    }

    QString name() const override { return QStringLiteral("Test"); }
    QString messageName(const CanMessage &message) const override
    {
        // Any other message id gives a null string, which stands for a frame without a name.
        return message.messageId == 0x100 ? QStringLiteral("Test - ONE") : QString{};
    }
    DecodedCanSignalModel *valkornInterpretedModel() const override { return m_valkornModel; }
    FilteredDecodedCanSignalModel *valkornSentValkornInterpretedModel() const override { return m_valkornSentValkorn; }
    FilteredDecodedCanSignalModel *oemSentValkornInterpretedModel() const override { return m_oemSentValkorn; }
    DecodedCanSignalModel *oemInterpretedModel() const override { return m_oemModel; }
    FilteredDecodedCanSignalModel *valkornSentOemInterpretedModel() const override { return m_valkornSentOem; }
    FilteredDecodedCanSignalModel *oemSentOemInterpretedModel() const override { return m_oemSentOem; }

    // Only records the frame, so that a test can see that a call arrived and with what payload. No
    // signal model is touched.
    void decodeMessage(const CanMessage &message) override { m_decoded.append(message); }
    void resetBusDetection() override {}
    void resetModels() override {}

    QVector<CanMessage> m_decoded;

private:
    // These initializers run in declaration order before the constructor body, when the base class
    // is already built and can serve as parent.
    DecodedCanSignalModel *m_valkornModel = new DecodedCanSignalModel(this);
    DecodedCanSignalModel *m_oemModel = new DecodedCanSignalModel(this);
    // The views stay null until the constructor body fills them, because they need the source
    // models first.
    FilteredDecodedCanSignalModel *m_valkornSentValkorn = nullptr;
    FilteredDecodedCanSignalModel *m_oemSentValkorn = nullptr;
    FilteredDecodedCanSignalModel *m_valkornSentOem = nullptr;
    FilteredDecodedCanSignalModel *m_oemSentOem = nullptr;
};

} // namespace

// Qt Test runs the private slots in the order they are declared and calls a slot ending in _data
// before its namesake to supply the rows. The interface clock is shared by the whole process and
// keeps its value from test to test, so a test whose result depends on the age of a frame sets the
// clock itself.
class CanMonitorTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // First, while no test has set the process-wide clock.
    void clockFollowsTheLatestToolLine();

    void payloadWord_data();
    void payloadWord();
    void sanitizedIdentifiers_data();
    void sanitizedIdentifiers();
    void filterMatches_data();
    void filterMatches();

    void statusThresholds_data();
    void statusThresholds();
    void statusOfFreshAndOnRequestSignals();
    void rolesOfUpdates();
    void intervalsInWholeMilliseconds();
    void olderFrameIsSkipped();
    void windowRequirements_data();
    void windowRequirements();
    void medianAndAverageOfAWindow();
    void statisticsMatchPython();
    void idDebugText();

    void insertionKeepsIdOrder();
    void duplicateIdAddsOneRow();
    void valueUpdatesSignalTheirRow();
    void statusTimerSignalsTransitions();
    void clearEmptiesTheModel();
    void modelBounds();
    void originViewsFilter();
    void viewNotifications();
    void viewsPassEveryRowChangeOn();

    void decoderInterface();
};

void CanMonitorTest::initTestCase()
{
    // Signal spies record an argument only if its type is known to the meta type system, so
    // registration has to come before the first spy is made.
    qRegisterMetaType<CanSignalOrigin::Value>();
    qRegisterMetaType<DecodedCanSignalModel *>();
}

void CanMonitorTest::clockFollowsTheLatestToolLine()
{
    // The clock stands at zero until someone sets it. This holds only as long as no earlier test
    // slot calls setCurrentTime.
    QCOMPARE(KvaserClock::now().time_since_epoch().count(), 0);
    KvaserClock::setCurrentTime(at(5'000'000us));
    QCOMPARE(KvaserClock::now(), at(5'000'000us));
    // Going back from 5 s to 3 s is accepted: the last call decides, not the largest time. Code
    // that uses this clock cannot rely on it being monotonic.
    KvaserClock::setCurrentTime(at(3'000'000us));
    QCOMPARE(KvaserClock::now(), at(3'000'000us));
    // The conversion cuts toward zero: -1.999 ms becomes -1, where rounding down would give -2.
    QCOMPARE(OrvoControl::Can::toMilliseconds(at(-1'999us)), -1);
}

void CanMonitorTest::payloadWord_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<quint64>("word");
    // The payload is read with its first byte as the lowest one, so the bytes 01 02 03 become
    // 0x030201. Missing bytes count as zero, and an empty payload gives 0.
    QTest::newRow("empty") << QByteArray{} << quint64{0};
    QTest::newRow("three bytes") << QByteArray::fromHex("010203") << quint64{0x030201};
    // Bytes from 0x80 upward catch sign extension: if a byte were widened as a signed value, its
    // ones would spill over the bytes above it.
    QTest::newRow("eight high bytes") << QByteArray::fromHex("80ff00fe11223344") << quint64{0x44332211fe00ff80};
    // Only the first eight bytes fit the word. The last two, 09 and 0a, are left out rather than
    // pushing the earlier ones away.
    QTest::newRow("ten bytes") << QByteArray::fromHex("0102030405060708090a") << quint64{0x0807060504030201};
}

void CanMonitorTest::payloadWord()
{
    QFETCH(QByteArray, payload);
    QFETCH(quint64, word);
    CanMessage message;
    message.data = payload;
    QCOMPARE(message.toUInt64(), word);
}

void CanMonitorTest::sanitizedIdentifiers_data()
{
    QTest::addColumn<quint32>("id");
    QTest::addColumn<quint32>("sanitized");
    // With 1F on top and 28 at the bottom, the second and the last byte trade places: 1F 07 FF 28
    // becomes 1F 28 FF 07. The third byte keeps its position.
    QTest::newRow("swapped form") << quint32{0x1F07FF28} << quint32{0x1F28FF07};
    QTest::newRow("swapped form, middle byte 0") << quint32{0x1F070028} << quint32{0x1F280007};
    // The lowest byte here is 07 and not 28, so nothing is swapped. An identifier that was already
    // converted can be passed through again without harm.
    QTest::newRow("sanitized form stays") << quint32{0x1F28AB07} << quint32{0x1F28AB07};
    // This row and the next each break one half of the condition, the low byte 29 here and the
    // high byte 1E there. Either is enough to leave the identifier as it is.
    QTest::newRow("other low byte") << quint32{0x1F070029} << quint32{0x1F070029};
    QTest::newRow("other high byte") << quint32{0x1E070028} << quint32{0x1E070028};
    QTest::newRow("standard identifier") << quint32{0x7DF} << quint32{0x7DF};
}

void CanMonitorTest::sanitizedIdentifiers()
{
    QFETCH(quint32, id);
    QFETCH(quint32, sanitized);
    QCOMPARE(OrvoControl::Can::sanitizedMessageId(id), sanitized);
}

void CanMonitorTest::filterMatches_data()
{
    QTest::addColumn<quint32>("filterId");
    QTest::addColumn<quint32>("mask");
    QTest::addColumn<quint32>("frameId");
    QTest::addColumn<bool>("matches");
    // Both sides are brought to the same form before they are compared: the filter's 1F 07 AB 28
    // becomes 1F 28 AB 07, which is the frame's identifier. A filter therefore works whichever
    // form its id was entered in.
    QTest::newRow("other byte order of the frame") << quint32{0x1F07AB28} << 0xFFFFFFFFu << quint32{0x1F28AB07} << true;
    QTest::newRow("same form") << quint32{0x1F07AB28} << 0xFFFFFFFFu << quint32{0x1F07AB28} << true;
    QTest::newRow("other middle byte") << quint32{0x1F07AB28} << 0xFFFFFFFFu << quint32{0x1F28AC07} << false;
    // A zero mask compares no bits at all, so the filter lets any identifier through.
    QTest::newRow("mask 0") << quint32{0x123} << 0u << quint32{0x1FFFFFFF} << true;
    // Only bits set in the mask count. The low byte is masked out, so 00 against EE does not
    // matter, while in the next row F1 against F2 lies under the mask and prevents the match.
    QTest::newRow("masked bits differ") << quint32{0x18FEF100} << 0xFFFFFF00u << quint32{0x18FEF1EE} << true;
    QTest::newRow("unmasked bit differs") << quint32{0x18FEF100} << 0xFFFFFF00u << quint32{0x18FEF200} << false;
}

void CanMonitorTest::filterMatches()
{
    QFETCH(quint32, filterId);
    QFETCH(quint32, mask);
    QFETCH(quint32, frameId);
    QFETCH(bool, matches);
    QCOMPARE(CanMessageFilter(filterId, mask).matches(frameId), matches);
}

void CanMonitorTest::statusThresholds_data()
{
    QTest::addColumn<int>("intervalMs"); // 0: a single frame, no interval yet
    QTest::addColumn<int>("ageUs");
    QTest::addColumn<Status::Value>("status");
    // These limits are multiples of the expected cycle of 100 ms. Up to three cycles between the
    // last two frames is Good, up to ten is Warning and anything longer is Failing, with both
    // limits included in the better status.
    QTest::newRow("interval 300") << 300 << 0 << Status::Good;
    QTest::newRow("interval 301") << 301 << 0 << Status::Warning;
    QTest::newRow("interval 1000") << 1000 << 0 << Status::Warning;
    QTest::newRow("interval 1001") << 1001 << 0 << Status::Failing;
    QTest::newRow("age 1000 ms") << 100 << 1'000'000 << Status::Good;
    // The age is compared in whole milliseconds, so 1000.999 ms still counts as 1000 and stays
    // within ten cycles. The next row adds the last microsecond and fails.
    QTest::newRow("age 1000.999 ms") << 100 << 1'000'999 << Status::Good;
    QTest::newRow("age 1001 ms") << 100 << 1'001'000 << Status::Failing;
    // After a single frame there is no interval to judge, so the age alone decides.
    QTest::newRow("no interval, age 1001 ms") << 0 << 1'001'000 << Status::Failing;
    QTest::newRow("no interval") << 0 << 0 << Status::Good;
}

void CanMonitorTest::statusThresholds()
{
    QFETCH(int, intervalMs);
    QFETCH(int, ageUs);
    QFETCH(Status::Value, status);
    auto signal = cyclicSignal(IdA);
    auto last = at(7'000'000us);
    // The first frame sets the starting time. Only a second one creates the interval that the row
    // asks for.
    signal.updateValue(1, last);
    if (intervalMs > 0) {
        last += std::chrono::milliseconds{intervalMs};
        signal.updateValue(2, last);
    }
    // The age is measured from the last frame to the interface clock, not to the system time, so
    // moving the clock is all it takes to let a signal grow old.
    KvaserClock::setCurrentTime(last + std::chrono::microseconds{ageUs});
    bool changed = false;
    signal.updateStatus(changed);
    QCOMPARE(signal.status(), status);
    QVERIFY(changed);
    // With the clock and the frames unchanged, the second call must report no change. The flag is
    // still true from the first call, so this also shows that updateStatus writes false and does
    // not merely leave the flag alone.
    signal.updateStatus(changed);
    QVERIFY(!changed);
}

void CanMonitorTest::statusOfFreshAndOnRequestSignals()
{
    KvaserClock::setCurrentTime(at(100'000'000us));
    auto fresh = cyclicSignal(IdA);
    // Starting with true makes the check below meaningful, since updateStatus has to clear the
    // flag itself.
    bool changed = true;
    fresh.updateStatus(changed);
    // Without any frame the status is Inactive however late the clock is. Silence turns into
    // Failing only after something has been received.
    QCOMPARE(fresh.status(), Status::Inactive);
    QVERIFY(!changed);
    QCOMPARE(DecodedCanSignal{}.status(), Status::Inactive);

    // Long silence does not matter for a signal that is only sent on request.
    auto requested = onRequestSignal(IdB);
    // The frame is 99.999 s old on the clock set above, far beyond the limit a cyclic signal would
    // get.
    requested.updateValue(5, at(1'000us));
    requested.updateStatus(changed);
    QCOMPARE(requested.status(), Status::Good);
    QVERIFY(changed);
}

void CanMonitorTest::rolesOfUpdates()
{
    auto signal = cyclicSignal(IdA);
    // The first frame reports all eight statistics roles although it produces no interval. The
    // roles of the interval lists are left out because those lists are still empty.
    QCOMPARE(signal.updateValue(1.5, at(1'000'000us)), (QVector<int>{DecodedCanSignal::ValueRole} + StatisticsRoles));
    QCOMPARE(signal.actualCycle(), 0ms);
    QVERIFY(signal.fullCycleValues().isEmpty());

    // The second frame completes the first interval, so the interval lists and the actual cycle,
    // which goes from 0 to 100 ms, join the reported roles. The vectors are compared element by
    // element, which makes the order of the roles part of the check.
    QCOMPARE(signal.updateValue(2.5, at(1'100'000us)),
             (QVector<int>{DecodedCanSignal::ValueRole} + StatisticsRoles
              + QVector<int>{DecodedCanSignal::FullCycleValuesRole, DecodedCanSignal::ReducedCycleValuesRole,
                             DecodedCanSignal::ActualCycleRole}));
    QCOMPARE(signal.actualCycle(), 100ms);

    // Same value, same interval: neither the value nor the actual cycle changed.
    QCOMPARE(signal.updateValue(2.5, at(1'200'000us)),
             (StatisticsRoles
              + QVector<int>{DecodedCanSignal::FullCycleValuesRole, DecodedCanSignal::ReducedCycleValuesRole}));
    QCOMPARE(signal.data(DecodedCanSignal::ValueRole), QVariant{2.5});
    QCOMPARE(signal.data(DecodedCanSignal::FullCycleValuesRole).value<QList<int>>(), (QList<int>{100, 100}));

    auto requested = onRequestSignal(IdB);
    // An on-request signal reports its value alone. When the same value comes again, the list of
    // changed roles is empty.
    QCOMPARE(requested.updateValue(7, at(1'000us)), QVector<int>{DecodedCanSignal::ValueRole});
    QCOMPARE(requested.updateValue(7, at(2'000us)), QVector<int>{});
    QVERIFY(requested.fullCycleValues().isEmpty());
}

void CanMonitorTest::intervalsInWholeMilliseconds()
{
    auto signal = cyclicSignal(IdA);
    signal.updateValue(1, at(10'000us));
    // The 1.999 ms since the previous frame are stored as 1, because the fraction is dropped.
    signal.updateValue(2, at(11'999us));
    // A frame with the same time as the last one is not older, so it is accepted and adds an
    // interval of 0.
    signal.updateValue(3, at(11'999us));
    QCOMPARE(signal.fullCycleValues(), (QList<int>{1, 0}));
    QCOMPARE(signal.reducedCycleValues(), (QList<int>{1, 0}));
    QCOMPARE(signal.actualCycle(), 0ms);
    // The maximum is available after two intervals. It is handed out as a 64-bit count of
    // milliseconds, and the type inside the variant is part of the comparison.
    QCOMPARE(signal.data(DecodedCanSignal::FullMaximumCycleRole), QVariant{qint64{1}});
}

void CanMonitorTest::olderFrameIsSkipped()
{
    auto signal = cyclicSignal(IdA);
    signal.updateValue(1, at(2'000'000us));
    signal.updateValue(2, at(2'100'000us));
    const auto warning = "A signal with an older timestamp as the latest received. Skipping processing. Id: "
                         "CanSignalId{CanId: 256, SignalId: 3}";
    // The expected message has to be announced before the call that logs it. The test also fails
    // if the message does not come, so this line checks the warning as well.
    QTest::ignoreMessage(QtWarningMsg, warning);
    // One microsecond earlier than the last frame is enough to be skipped. The checks after it
    // show that value, timestamp and intervals all stay as the second frame left them.
    QCOMPARE(signal.updateValue(3, at(2'099'999us)), QVector<int>{});
    QCOMPARE(signal.value(), QVariant{2});
    QCOMPARE(signal.timestamp(), at(2'100'000us));
    QCOMPARE(signal.fullCycleValues(), QList<int>{100});

    // A never-received signal counts as received all the same.
    auto fresh = cyclicSignal(IdB);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("older timestamp")));
    // A time before zero is older than the timestamp a fresh signal starts with, so the value is
    // dropped. The signal is marked as received even so, which moves it out of Inactive.
    QCOMPARE(fresh.updateValue(3, at(-1us)), QVector<int>{});
    QVERIFY(fresh.receivedAtLeastOnce());
    QVERIFY(!fresh.value().isValid());
    // Setting the clock back to zero keeps the age small. With the time left by an earlier test
    // the signal could be Failing instead.
    KvaserClock::setCurrentTime(at(0us));
    bool changed = false;
    fresh.updateStatus(changed);
    QCOMPARE(fresh.status(), Status::Good);
}

void CanMonitorTest::windowRequirements_data()
{
    QTest::addColumn<int>("cycleMs");
    QTest::addColumn<int>("times");
    QTest::addColumn<bool>("fullReady");
    QTest::addColumn<bool>("reducedReady");
    // In the 100 ms rows the number of times decides: 100 for the reduced window and 200 for the
    // full one. The span is no obstacle there, since 99 times already cover 9.8 s, more than the 5
    // s that the reduced window needs.
    QTest::newRow("100 ms, 99 times") << 100 << 99 << false << false;
    QTest::newRow("100 ms, 100 times") << 100 << 100 << false << true;
    QTest::newRow("100 ms, 199 times") << 100 << 199 << false << true;
    QTest::newRow("100 ms, 200 times") << 100 << 200 << true << true;
    // At 10 ms the count is reached long before the span, so the span decides: 5 s for the reduced
    // window and 10 s for the full one. 500 times make 499 intervals, which end at 4.989 s, and
    // one more time brings the span to exactly 5 s.
    QTest::newRow("10 ms, 500 times (4.99 s)") << 10 << 500 << false << false;
    QTest::newRow("10 ms, 501 times (5 s)") << 10 << 501 << false << true;
    QTest::newRow("10 ms, 1000 times (9.99 s)") << 10 << 1000 << false << true;
    QTest::newRow("10 ms, 1001 times (10 s)") << 10 << 1001 << true << true;
}

void CanMonitorTest::windowRequirements()
{
    QFETCH(int, cycleMs);
    QFETCH(int, times);
    QFETCH(bool, fullReady);
    QFETCH(bool, reducedReady);
    // The name plays no part here. It is given only to reach the cycle parameter behind it.
    auto signal = cyclicSignal(IdA, QStringLiteral("x"), std::chrono::milliseconds{cycleMs});
    // Intervals alternate one millisecond below and above the cycle, so an even number of
    // them spans whole cycles and an odd number falls one millisecond short.
    auto time = at(0us);
    for (int i = 0; i < times; ++i) {
        signal.updateValue(i, time);
        // For a 100 ms cycle the steps are 99, 101, 99 and so on. The time is advanced after the
        // update, so the last step is never fed in and n times give n - 1 intervals.
        time += std::chrono::milliseconds{cycleMs + (i % 2 == 0 ? -1 : 1)};
    }
    // Minimum and maximum do not wait for the requirements.
    QCOMPARE(signal.fullMinimumCycle(), std::chrono::milliseconds{cycleMs - 1});
    QCOMPARE(signal.fullMaximumCycle(), std::chrono::milliseconds{cycleMs + 1});
    QCOMPARE(signal.reducedMinimumCycle(), std::chrono::milliseconds{cycleMs - 1});
    // A median or average that is not ready reads as 0 ms. All intervals in this series are above
    // zero, so a nonzero result can only mean that the requirement was met.
    QCOMPARE(signal.fullMedianCycle() != 0ms, fullReady);
    QCOMPARE(signal.fullAverageCycle() != 0ms, fullReady);
    QCOMPARE(signal.reducedMedianCycle() != 0ms, reducedReady);
    QCOMPARE(signal.reducedAverageCycle() != 0ms, reducedReady);
}

void CanMonitorTest::medianAndAverageOfAWindow()
{
    DecodedCanSignalStatisticsData window;
    // Dropping the minimum count and span lets the window calculate from its first interval, so a
    // handful of times is enough to check the arithmetic.
    window.setRequirements(0, 0ms);
    // The first time has no predecessor, so no interval is added and the result is false.
    QCOMPARE(window.addTimestamp(0ms), false);
    for (const auto time : {10ms, 40ms, 60ms, 100ms})
        QVERIFY(window.addTimestamp(time));
    // The intervals are the differences 10, 40 - 10, 60 - 40 and 100 - 60, kept in order of
    // arrival.
    QCOMPARE(window.cycleValues(), (QList<int>{10, 30, 20, 40}));
    // Sorted, the intervals are 10, 20, 30 and 40. With an even number the upper of the two middle
    // values is taken, not their mean of 25.
    QCOMPARE(window.calculateMedianCycleValue(), 30ms);
    QCOMPARE(window.latestCycleValue(), 40ms);

    DecodedCanSignalStatisticsData pair;
    pair.setRequirements(0, 0ms);
    pair.addTimestamp(0ms);
    pair.addTimestamp(10ms);
    pair.addTimestamp(21ms);
    // The intervals are 10 and 11 ms, and their mean of 10.5 comes out as 10.
    QCOMPARE(pair.calculateAverageCycleValue(), 10ms);

    // Gaps of weeks: the sum needs more than 32 bits and must not wrap.
    DecodedCanSignalStatisticsData gaps;
    gaps.setRequirements(0, 0ms);
    // A week has 604,800,000 ms, so one gap of three weeks is 1,814,400,000 and still fits a
    // signed 32-bit number. The sum of the five gaps is 9,072,000,000 and does not, not even
    // unsigned.
    const auto week = std::chrono::milliseconds{std::chrono::hours{24 * 7}};
    for (int i = 0; i <= 5; ++i)
        gaps.addTimestamp(i * 3 * week);
    QCOMPARE(gaps.calculateAverageCycleValue(), 3 * week);
    QCOMPARE(gaps.calculateMinimumCycleValue(), 3 * week);
}

// Random receive-time series through a signal, compared at checkpoints with the windows and
// statistics that Python's statistics module gives for the same times.
void CanMonitorTest::statisticsMatchPython()
{
    // The fixed seed gives the same series on each run, so a failure can be repeated. Adding or
    // moving a random call changes all the times drawn after it.
    QRandomGenerator random(4711);
    QJsonArray series;
    // The cycle only shapes the receive times. The signal they are fed to keeps its expected cycle
    // of 100 ms, so the series run faster than, as fast as, or slower than expected.
    for (const int cycleMs : {10, 20, 100, 50}) {
        QJsonArray times;
        qint64 time = random.bounded(1'000'000);
        for (int i = 0; i < 1600; ++i) {
            times.append(time);
            // The draw of 0 to 99 splits the cases: 0 to 2 repeat the time, 3 and 4 insert a
            // pause, and the other 95 make a normal step.
            const int pick = random.bounded(100);
            if (pick < 3)
                continue; // two frames at the same time
            // The pause is in microseconds, from 2 s to just under 8 s. Gaps of that size bring
            // large outliers into the windows.
            if (pick < 5)
                time += random.bounded(2'000'000, 8'000'000); // a pause of seconds
            else
                time += random.bounded(cycleMs * 400, cycleMs * 1600); // jitter of -60 % to +60 %
        }
        series.append(times);
    }

    QJsonArray requests;
    QJsonArray checkpoints;
    // Multiples of 37 run from 0 to 1591. The last index is added separately, so that the end of
    // the series is compared too.
    for (int i = 0; i < 1600; i += 37)
        checkpoints.append(i);
    checkpoints.append(1599);

    // The script is started anew for each series, so one run's input and output cannot mix with
    // another's.
    for (const auto &times : qAsConst(series)) {
        QProcess oracle;
        // The script folder is a macro that the build has to define as a string literal, because
        // it is joined with the file name at compile time.
        oracle.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(VALKORN_TEST_SCRIPTS "/cycleoracle.py")});
        QVERIFY(oracle.waitForStarted());
        oracle.write(QJsonDocument{QJsonObject{{QStringLiteral("times"), times}, {QStringLiteral("checkpoints"), checkpoints}}}
                         .toJson(QJsonDocument::Compact));
        // Closing the write side marks the end of the input. A script that reads its input to the
        // end would otherwise wait until the timeout.
        oracle.closeWriteChannel();
        QVERIFY(oracle.waitForFinished(30000));
        QCOMPARE(oracle.exitCode(), 0);
        const auto expected = QJsonDocument::fromJson(oracle.readAllStandardOutput()).array();
        // The answer holds one object per checkpoint in the same order, which lets a single
        // counter walk both arrays.
        QCOMPARE(expected.size(), checkpoints.size());

        // A new signal for each series starts with empty windows, as the script does with its
        // separate run.
        auto signal = cyclicSignal(IdA);
        int checkpoint = 0;
        const auto timeArray = times.toArray();
        for (int i = 0; i < timeArray.size(); ++i) {
            // JSON numbers are read as doubles. The times are whole microseconds far below 2^53,
            // so the conversion back to an integer is exact.
            signal.updateValue(i, at(std::chrono::microseconds{static_cast<qint64>(timeArray.at(i).toDouble())}));
            // Every time is fed to the signal, but the comparison runs only at the next
            // checkpoint. The checkpoints have to be in ascending order, since an index that was
            // passed is not looked at again.
            if (checkpoint >= checkpoints.size() || checkpoints.at(checkpoint).toInt() != i)
                continue;
            // The counter advances as the row is read, so it already points at the next checkpoint
            // while this one is compared.
            const auto row = expected.at(checkpoint++).toObject();
            // The QVERIFY2 macros inside this lambda return from the lambda only, not from the
            // test. That is why the caller has to ask for a failure after each use.
            const auto check = [&](const char *window, const QList<int> &values, std::chrono::milliseconds minimum,
                                   std::chrono::milliseconds maximum, std::chrono::milliseconds average,
                                   std::chrono::milliseconds median) {
                const auto want = row.value(QLatin1String(window)).toObject();
                QList<int> wantValues;
                for (const auto &value : want.value(QLatin1String("values")).toArray())
                    wantValues.append(value.toInt());
                // The text names the window and the index of the time, which together with the
                // fixed seed is enough to find the failing point again.
                const auto where = QStringLiteral("%1 window after time %2").arg(QLatin1String(window)).arg(i);
                QVERIFY2(values == wantValues, qPrintable(where + QStringLiteral(": intervals differ")));
                QVERIFY2(minimum.count() == want.value(QLatin1String("minimum")).toInt(), qPrintable(where));
                QVERIFY2(maximum.count() == want.value(QLatin1String("maximum")).toInt(), qPrintable(where));
                QVERIFY2(average.count() == want.value(QLatin1String("average")).toInt(),
                         qPrintable(where + QStringLiteral(": average %1").arg(average.count())));
                QVERIFY2(median.count() == want.value(QLatin1String("median")).toInt(),
                         qPrintable(where + QStringLiteral(": median %1").arg(median.count())));
            };
            check("full", signal.fullCycleValues(), signal.fullMinimumCycle(), signal.fullMaximumCycle(),
                  signal.fullAverageCycle(), signal.fullMedianCycle());
            // Stops at the first mismatch. Going on would report the same difference at the
            // checkpoints that follow.
            if (QTest::currentTestFailed())
                return;
            check("reduced", signal.reducedCycleValues(), signal.reducedMinimumCycle(), signal.reducedMaximumCycle(),
                  signal.reducedAverageCycle(), signal.reducedMedianCycle());
            if (QTest::currentTestFailed())
                return;
        }
        // Shows that all checkpoints were reached. Without this check, one that was missed would
        // silently end the comparisons for the rest of the series.
        QCOMPARE(checkpoint, checkpoints.size());
        // The series are long enough for both windows to have filled.
        QVERIFY(signal.fullMedianCycle() > 0ms);
    }
}

void CanMonitorTest::idDebugText()
{
    QString text;
    // The temporary QDebug writes into the string and leaves a space at its end, hence the
    // trimming below. Identifiers are printed in decimal, so 0x18FEF100 reads 419361024, and the
    // origin does not appear.
    QDebug(&text) << CanSignalId{0x18FEF100, 3, CanSignalOrigin::Valkorn};
    QCOMPARE(text.trimmed(), QStringLiteral("CanSignalId{CanId: 419361024, SignalId: 3}"));
}

void CanMonitorTest::insertionKeepsIdOrder()
{
    // The model needs a strict order for sorting and lookup, so the reverse comparison of IdA and
    // IdB has to be false.
    QVERIFY(IdA < IdB && IdB < IdC && !(IdB < IdA));
    DecodedCanSignalModel model;
    // The tester listens to the model and checks its indexes, row counts and signals on each
    // change. A violation is reported as a failure of the running test.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsAboutToBeInserted);
    model.insertEntries({cyclicSignal(IdB, QStringLiteral("B")), cyclicSignal(IdA, QStringLiteral("A")),
                         cyclicSignal(IdC, QStringLiteral("C"))});
    QCOMPARE(inserted.size(), 3);
    QList<int> rows;
    for (const auto &arguments : qAsConst(inserted)) {
        // First and last row are equal, so each entry gets an insertion signal of its own.
        QCOMPARE(arguments.at(1), arguments.at(2));
        rows.append(arguments.at(1).toInt());
    }
    // B goes into the empty model at row 0, A comes before it at row 0 and C follows both at row
    // 2. The input order does not matter for the result.
    QCOMPARE(rows, (QList<int>{0, 0, 2}));
    QCOMPARE(namesOf(model), (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}));
    QCOMPARE(model.indexOf(IdC).row(), 2);
    // Message id and origin exist in the model but signal id 4 does not. The lookup needs an exact
    // match and returns an invalid index.
    QVERIFY(!model.indexOf(CanSignalId{0x100, 4, CanSignalOrigin::Oem}).isValid());

    const auto roles = model.roleNames();
    // A role added to or removed from the model changes this number, so the test has to be adapted
    // along with it.
    QCOMPARE(roles.size(), 21);
    QCOMPARE(roles.value(DecodedCanSignal::OriginRole), QByteArray("origin"));
    QCOMPARE(roles.value(DecodedCanSignal::FullMedianCycleRole), QByteArray("fullMedianCycle"));
    QCOMPARE(roles.value(DecodedCanSignal::NotesRole), QByteArray("notes"));
    QVERIFY(!roles.contains(Qt::DisplayRole));
}

void CanMonitorTest::duplicateIdAddsOneRow()
{
    DecodedCanSignalModel model;
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QTest::ignoreMessage(QtWarningMsg,
                         "The entry is already found in the model! Id: CanSignalId{CanId: 256, SignalId: 3}");
    // The entry already in the model wins: the second one is dropped with a warning and replaces
    // nothing, not even the name.
    model.insertEntries({cyclicSignal(IdA, QStringLiteral("first")), cyclicSignal(IdA, QStringLiteral("second"))});
    QCOMPARE(inserted.size(), 1);
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.entry(IdA).name(), QStringLiteral("first"));

    // An id the model does not hold: a default signal, and a value for it changes nothing.
    QCOMPARE(model.entry(IdC).name(), QString{});
    QCOMPARE(model.entry(IdC).status(), Status::Inactive);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // 257 is 0x101, the message id of IdC. An update for an unknown id is logged and dropped, and
    // no row is created for it.
    QTest::ignoreMessage(QtWarningMsg, "No entry found for a value update. Id: CanSignalId{CanId: 257, SignalId: 0}");
    model.updateValue(IdC, 1, at(1'000us));
    QCOMPARE(changed.size(), 0);
}

void CanMonitorTest::valueUpdatesSignalTheirRow()
{
    DecodedCanSignalModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.insertEntries({cyclicSignal(IdA), onRequestSignal(IdB), cyclicSignal(IdC)});
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // One row, column 0: the row, or -1 for a wider range.
    const auto rowAndRoles = [&](int index) {
        const auto &arguments = changed.at(index);
        const auto topLeft = arguments.at(0).toModelIndex();
        // An update is expected to name exactly one index, so top left and bottom right must be
        // the same cell. The -1 then makes a wider range fail the comparison with any real row.
        const bool single = topLeft == arguments.at(1).toModelIndex() && topLeft.column() == 0;
        return qMakePair(single ? topLeft.row() : -1, arguments.at(2).value<QVector<int>>());
    };

    // In id order the rows are IdA, IdB and IdC, so this update has to appear at row 2.
    model.updateValue(IdC, 42, at(5'000'000us));
    QCOMPARE(changed.size(), 1);
    QCOMPARE(rowAndRoles(0), (qMakePair(2, QVector<int>{DecodedCanSignal::ValueRole} + StatisticsRoles)));
    QCOMPARE(model.index(2).data(DecodedCanSignal::ValueRole), QVariant{42});

    // An equal value of an on-request signal and an older frame still signal their row once.
    model.updateValue(IdB, 7, at(1'000us));
    model.updateValue(IdB, 7, at(2'000us));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("older timestamp")));
    model.updateValue(IdC, 43, at(4'000'000us));
    // One signal from the first update and one from each of the three after it, including the two
    // that changed nothing.
    QCOMPARE(changed.size(), 4);
    QCOMPARE(rowAndRoles(1), (qMakePair(1, QVector<int>{DecodedCanSignal::ValueRole})));
    // The role list is empty because neither value nor statistics changed. Receivers in Qt read an
    // empty list as all roles, so such a signal makes them refresh the whole row.
    QCOMPARE(rowAndRoles(2), (qMakePair(1, QVector<int>{})));
    QCOMPARE(rowAndRoles(3), (qMakePair(2, QVector<int>{})));
    QCOMPARE(model.index(2).data(DecodedCanSignal::ValueRole), QVariant{42});
}

void CanMonitorTest::statusTimerSignalsTransitions()
{
    DecodedCanSignalModel model;
    model.insertEntries({cyclicSignal(IdA), cyclicSignal(IdC)});
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // Calls the timer's slot by name, so the test need not wait for the timer. No event loop runs
    // between these direct calls, so the model's own timer cannot add signals of its own.
    const auto tick = [&] { QVERIFY(QMetaObject::invokeMethod(&model, "handleTimeoutTimer")); };
    const QVector<int> statusRole{DecodedCanSignal::StatusRole};

    tick();
    QCOMPARE(changed.size(), 0); // both still Inactive

    model.updateValue(IdC, 1, at(10'000'000us));
    KvaserClock::setCurrentTime(at(10'000'000us));
    // The value update has signalled its row as well. Clearing the spy leaves only what the tick
    // produces.
    changed.clear();
    tick();
    QCOMPARE(changed.size(), 1);
    // IdC is row 1 here. The other signal has received nothing and stays Inactive, so its row is
    // not signalled.
    QCOMPARE(changed.at(0).at(0).toModelIndex().row(), 1);
    QCOMPARE(changed.at(0).at(2).value<QVector<int>>(), statusRole);
    QCOMPARE(model.index(1).data(DecodedCanSignal::StatusRole), QVariant{int{Status::Good}});
    // The status is still Good, and a tick without a transition must stay quiet.
    tick();
    QCOMPARE(changed.size(), 1);

    // More than ten cycles without a frame on the interface clock.
    KvaserClock::setCurrentTime(at(11'001'000us));
    // The last frame is now 1001 ms old, one more than the ten cycles of 100 ms, so the status
    // drops to Failing without a new frame.
    tick();
    QCOMPARE(changed.size(), 2);
    QCOMPARE(changed.at(1).at(2).value<QVector<int>>(), statusRole);
    QCOMPARE(model.index(1).data(DecodedCanSignal::StatusRole), QVariant{int{Status::Failing}});
    tick();
    QCOMPARE(changed.size(), 2);

    // The model's own timer picks the next transition up: a frame ten cycles after the last.
    model.updateValue(IdC, 2, at(11'000'000us));
    // Removes the signal of the value update, so that the wait below can end only on one that
    // comes from the timer.
    changed.clear();
    // Waiting runs the event loop, which is what lets the timer fire. The interval between the two
    // frames is 1000 ms, still Warning, and the last frame is only 1 ms old on the clock.
    QVERIFY(changed.wait(2000));
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.at(0).at(2).value<QVector<int>>(), statusRole);
    QCOMPARE(model.index(1).data(DecodedCanSignal::StatusRole), QVariant{int{Status::Warning}});
}

void CanMonitorTest::clearEmptiesTheModel()
{
    DecodedCanSignalModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.insertEntries({cyclicSignal(IdA), cyclicSignal(IdB)});
    model.updateValue(IdA, 1, at(1'000us));
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    model.clear();
    // Clearing is announced as one reset, not as a removal of single rows, so views have to fetch
    // everything again.
    QCOMPARE(reset.size(), 1);
    QCOMPARE(model.rowCount(), 0);
    // A tick on the empty model must find nothing to update and send nothing.
    QVERIFY(QMetaObject::invokeMethod(&model, "handleTimeoutTimer"));
    QCOMPARE(changed.size(), 0);

    // Refilled, every signal starts over.
    model.insertEntries({cyclicSignal(IdA)});
    QCOMPARE(model.entry(IdA).receivedAtLeastOnce(), false);
}

void CanMonitorTest::modelBounds()
{
    DecodedCanSignalModel model;
    model.insertEntries({cyclicSignal(IdA), cyclicSignal(IdB)});
    // The larger model supplies an index with row 2, which the smaller one does not have.
    DecodedCanSignalModel other;
    other.insertEntries({cyclicSignal(IdA), cyclicSignal(IdB), cyclicSignal(IdC)});
    // The model is a flat list, so a row has no children. Returning the full count here would make
    // it look like an endless tree.
    QCOMPARE(model.rowCount(model.index(0)), 0);
    QVERIFY(!model.data(model.index(-1), DecodedCanSignal::NameRole).isValid());
    // The row number comes from outside and has to be checked against the model's own size before
    // an entry is read.
    QVERIFY(!model.data(other.index(2), DecodedCanSignal::NameRole).isValid());
    QVERIFY(!model.data(model.index(0), Qt::DisplayRole).isValid());
    // A role value just behind NotesRole belongs to no field and gives an invalid variant.
    QVERIFY(!model.data(model.index(0), DecodedCanSignal::NotesRole + 1).isValid());
    // Enumerations leave the model as plain integers and the cycle as a 64-bit count of
    // milliseconds. Comparing variants checks these types too.
    QCOMPARE(model.data(model.index(1), DecodedCanSignal::OriginRole), QVariant{int{CanSignalOrigin::Valkorn}});
    QCOMPARE(model.data(model.index(1), DecodedCanSignal::ExpectedCycleRole), QVariant{qint64{100}});
    QCOMPARE(model.data(model.index(1), DecodedCanSignal::SignalTypeRole), QVariant{int{DecodedCanSignalType::Float}});
}

void CanMonitorTest::originViewsFilter()
{
    DecodedCanSignalModel model;
    // The origins are mixed so that rows in a view differ from rows in the model: message 4 is row
    // 3 in the model but row 1 among the Oem rows.
    const CanSignalId ids[] = {{1, 0, CanSignalOrigin::Oem},
                               {2, 0, CanSignalOrigin::Valkorn},
                               {3, 0, CanSignalOrigin::Valkorn},
                               {4, 0, CanSignalOrigin::Oem}};
    QVector<DecodedCanSignal> entries;
    for (const auto &id : ids)
        entries.append(cyclicSignal(id, QString::number(id.m_messageId)));
    model.insertEntries(std::move(entries));

    FilteredDecodedCanSignalModel view;
    QAbstractItemModelTester tester(&view, QAbstractItemModelTester::FailureReportingMode::QtTest);
    view.setBaseModel(&model);
    view.setFilterOrigin(CanSignalOrigin::Valkorn);
    QCOMPARE(namesOf(view), (QStringList{QStringLiteral("2"), QStringLiteral("3")}));
    // Changing the origin on an attached view filters again at once. The base model does not have
    // to be set a second time.
    view.setFilterOrigin(CanSignalOrigin::Oem);
    QCOMPARE(namesOf(view), (QStringList{QStringLiteral("1"), QStringLiteral("4")}));
    QCOMPARE(view.roleNames(), model.roleNames());

    // Rows and values that arrive later pass through the filter too.
    QSignalSpy changed(&view, &QAbstractItemModel::dataChanged);
    // Message 0 sorts before the existing rows, so the view must show it first. Message 5 has the
    // other origin and stays hidden.
    model.insertEntries({cyclicSignal({0, 0, CanSignalOrigin::Oem}, QStringLiteral("0")),
                         cyclicSignal({5, 0, CanSignalOrigin::Valkorn}, QStringLiteral("5"))});
    QCOMPARE(namesOf(view), (QStringList{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("4")}));
    // After the insertion, message 4 is row 4 of the model and row 2 of this view, behind 0 and 1.
    model.updateValue(ids[3], 9, at(1'000us));
    QCOMPARE(changed.size(), 1);
    QCOMPARE(view.index(2, 0).data(DecodedCanSignal::ValueRole), QVariant{9});
    model.clear();
    QCOMPARE(view.rowCount(), 0);
}

void CanMonitorTest::viewNotifications()
{
    // Held by a pointer so that the model can be destroyed while the view still exists.
    auto model = std::make_unique<DecodedCanSignalModel>();
    FilteredDecodedCanSignalModel view;
    QSignalSpy baseChanged(&view, &FilteredDecodedCanSignalModel::baseModelChanged);
    QSignalSpy originChanged(&view, &FilteredDecodedCanSignalModel::filterOriginChanged);
    view.setBaseModel(model.get());
    view.setBaseModel(model.get());
    QCOMPARE(baseChanged.size(), 1);
    QCOMPARE(view.sourceModel(), model.get());
    view.setFilterOrigin(CanSignalOrigin::Valkorn);
    view.setFilterOrigin(CanSignalOrigin::Valkorn);
    // Setting the same origin again signals each time, unlike the same base model, which signals
    // once. A handler that sets the origin in response must not count on the repetition being
    // swallowed.
    QCOMPARE(originChanged.size(), 2);
    QCOMPARE(originChanged.at(1).at(0).value<CanSignalOrigin::Value>(), CanSignalOrigin::Valkorn);

    // A model that goes before its view leaves no dangling base model behind.
    model.reset();
    // The view notices the end of its model and gives up the pointer, so a model may be deleted
    // first without detaching it.
    QCOMPARE(view.baseModel(), nullptr);
    QCOMPARE(view.rowCount(), 0);
}

// The views forward the model's row changes themselves: each must reach the view that shows
// the row, at its row there, with the model's roles, and no other view.
void CanMonitorTest::viewsPassEveryRowChangeOn()
{
    DecodedCanSignalModel model;
    const CanSignalId ids[] = {{1, 0, CanSignalOrigin::Oem},
                               {2, 0, CanSignalOrigin::Valkorn},
                               {3, 0, CanSignalOrigin::Valkorn},
                               {4, 0, CanSignalOrigin::Oem}};
    QVector<DecodedCanSignal> entries;
    for (const auto &id : ids)
        entries.append(cyclicSignal(id, QString::number(id.m_messageId)));
    model.insertEntries(std::move(entries));
    FilteredDecodedCanSignalModel valkorn;
    FilteredDecodedCanSignalModel oem;
    QAbstractItemModelTester valkornTester(&valkorn, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QAbstractItemModelTester oemTester(&oem, QAbstractItemModelTester::FailureReportingMode::QtTest);
    valkorn.setBaseModel(&model);
    valkorn.setFilterOrigin(CanSignalOrigin::Valkorn);
    oem.setBaseModel(&model);
    oem.setFilterOrigin(CanSignalOrigin::Oem);
    // The spies are made after the views are set up, so their counts begin with the first value
    // update.
    QSignalSpy valkornChanged(&valkorn, &QAbstractItemModel::dataChanged);
    QSignalSpy oemChanged(&oem, &QAbstractItemModel::dataChanged);
    // First and last row of a change, and its roles.
    const auto change = [](const QSignalSpy &spy, int index) {
        const auto &arguments = spy.at(index);
        return std::make_tuple(arguments.at(0).toModelIndex().row(), arguments.at(1).toModelIndex().row(),
                               arguments.at(2).value<QVector<int>>());
    };

    // Frame after frame: every update arrives, and the view reads the latest value.
    for (int value = 1; value <= 3; ++value)
        model.updateValue(ids[2], value, at(value * 100'000us));
    // Message 3 is row 2 of the model and row 1 of the Valkorn view. The three updates arrive one
    // by one and are not merged.
    QCOMPARE(valkornChanged.size(), 3);
    QCOMPARE(oemChanged.size(), 0);
    QCOMPARE(change(valkornChanged, 0),
             std::make_tuple(1, 1, QVector<int>{DecodedCanSignal::ValueRole} + StatisticsRoles));
    QCOMPARE(valkorn.index(1, 0).data(DecodedCanSignal::ValueRole), QVariant{3});
    // Message 4 is the second Oem row, so the model's row 3 has to arrive as row 1.
    model.updateValue(ids[3], 9, at(1'000us));
    QCOMPARE(oemChanged.size(), 1);
    QCOMPARE(std::get<0>(change(oemChanged, 0)), 1);
    QCOMPARE(oem.index(1, 0).data(DecodedCanSignal::ValueRole), QVariant{9});

    // A status change from the timer, and a range over all four rows, as any model may send.
    KvaserClock::setCurrentTime(at(300'000us));
    QVERIFY(QMetaObject::invokeMethod(&model, "handleTimeoutTimer"));
    // The three value updates and one status change. The last frame is at 300 ms like the clock,
    // and its 100 ms interval makes the signal Good.
    QCOMPARE(valkornChanged.size(), 4);
    QCOMPARE(change(valkornChanged, 3), std::make_tuple(1, 1, QVector<int>{DecodedCanSignal::StatusRole}));
    // Model rows 0 to 3 contain rows 0 and 1 of each view, so the range has to be narrowed to what
    // the view shows.
    emit model.dataChanged(model.index(0), model.index(3), {DecodedCanSignal::NameRole});
    QCOMPARE(change(valkornChanged, 4), std::make_tuple(0, 1, QVector<int>{DecodedCanSignal::NameRole}));
    // Reads the newest signal instead of a fixed position, because the tick has signalled message
    // 4 in this view as well.
    QCOMPARE(std::get<1>(change(oemChanged, oemChanged.size() - 1)), 1);

    // Another base model: only its changes arrive.
    DecodedCanSignalModel other;
    // The same id under another name tells the two models apart. This model is declared after the
    // view and so destroyed before it, which the view has to cope with.
    other.insertEntries({cyclicSignal(ids[1], QStringLiteral("other"))});
    valkorn.setBaseModel(&other);
    // Cleared after the switch, so that only the value updates below are counted.
    valkornChanged.clear();
    model.updateValue(ids[1], 5, at(400'000us));
    QCOMPARE(valkornChanged.size(), 0);
    other.updateValue(ids[1], 6, at(400'000us));
    QCOMPARE(valkornChanged.size(), 1);
    // The 6 comes from the new base model. A view still reading the old one would show 5 for the
    // same id.
    QCOMPARE(valkorn.index(0, 0).data(DecodedCanSignal::ValueRole), QVariant{6});
}

void CanMonitorTest::decoderInterface()
{
    TestDecoder decoder;
    // Two of the three ids have the origin Oem and one has Valkorn, which gives the row counts
    // checked for the views below.
    decoder.valkornInterpretedModel()->insertEntries(
        {cyclicSignal(IdA), cyclicSignal(IdB), cyclicSignal(IdC, QStringLiteral("C"))});
    // The properties are looked up by their names as text, so a renamed property is noticed only
    // when this runs, not by the compiler.
    QCOMPARE(decoder.property("name").toString(), QStringLiteral("Test"));
    QCOMPARE(decoder.property("valkornInterpretedModel").value<DecodedCanSignalModel *>(),
             decoder.valkornInterpretedModel());
    const auto oemSent = decoder.property("oemSentValkornInterpretedModel").value<FilteredDecodedCanSignalModel *>();
    QCOMPARE(oemSent, decoder.oemSentValkornInterpretedModel());
    QCOMPARE(oemSent->rowCount(), 2);
    QCOMPARE(decoder.valkornSentValkornInterpretedModel()->rowCount(), 1);
    QCOMPARE(decoder.property("oemSentOemInterpretedModel").value<FilteredDecodedCanSignalModel *>()->baseModel(),
             decoder.oemInterpretedModel());

    // Frames reach the decoder through the meta-object system, as the service connects them.
    QCOMPARE(QMetaType::typeName(qMetaTypeId<CanMessage>()), "OrvoControl::CanMessage");
    CanMessage frame{1, at(1'000us), 0x100, QByteArray::fromHex("0102")};
    // The argument type is matched by its written name, so it has to be fully qualified despite
    // the using declaration above. The slot is found in the base class, and the virtual call then
    // reaches the override that records the frame.
    QVERIFY(QMetaObject::invokeMethod(&decoder, "decodeMessage", Q_ARG(OrvoControl::CanMessage, frame)));
    QCOMPARE(decoder.m_decoded.size(), 1);
    QCOMPARE(decoder.m_decoded.at(0).toUInt64(), quint64{0x0201});
    QCOMPARE(decoder.messageName(frame), QStringLiteral("Test - ONE"));
    // TestDecoder has no Q_OBJECT of its own, so this is the meta object of the decoder interface.
    // A lookup returns -1 if the slot or signal is not declared there with exactly this signature.
    const auto meta = decoder.metaObject();
    QVERIFY(meta->indexOfSlot("resetBusDetection()") >= 0);
    QVERIFY(meta->indexOfSlot("resetModels()") >= 0);
    QVERIFY(meta->indexOfSignal("decoderIsResponsible(OrvoControl::CanMessageDecoder*)") >= 0);
}

// Creates an application object without a user interface, so the tests need no display. It also
// provides the event loop that the timer test waits in.
QTEST_GUILESS_MAIN(CanMonitorTest)
#include "tst_canmonitor.moc"
