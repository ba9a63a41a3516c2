/*
 * Holds one decoded signal with its frame timing, and derives cycle statistics and a status from
 * them. Each frame enters through updateValue, which stores the value, feeds the time into a full
 * and a reduced statistics window and returns the roles a view has to refresh. updateStatus judges
 * the age of the last frame and the latest interval; it must be called again as time passes,
 * because a signal that falls silent causes no further updateValue. On-request signals skip the
 * windows and the thresholds.
 */
#include "decodedcansignal.h"

#include <QDebug>
#include <QLoggingCategory>

#include <algorithm>
#include <array>
#include <limits>
#include <numeric>
#include <vector>

namespace OrvoControl {

namespace {

Q_LOGGING_CATEGORY(lcSignal, "valkorn.models.decodedCanSignal")

using std::chrono::milliseconds;

} // namespace

QDebug operator<<(QDebug debug, const CanSignalId &id)
{
    // Restores the caller's spacing setting on return, which nospace would otherwise leave
    // changed.
    const QDebugStateSaver saver(debug);
    debug.nospace() << "CanSignalId{CanId: " << id.m_messageId << ", SignalId: " << id.m_signalId << "}";
    return debug;
}

// The first time has no predecessor, so there is always one interval fewer than there are times:
// 0, 100 and 250 ms give the intervals 100 and 150. The result tells whether an interval was
// added.
bool DecodedCanSignalStatisticsData::addTimestamp(TimePoint time)
{
    const bool hadTime = !m_timestamps.empty();
    if (hadTime) {
        // A gap beyond the range of the stored intervals (weeks) saturates.
        const auto interval = std::chrono::duration_cast<milliseconds>(time - m_timestamps.back()).count();
        const auto bounded = std::clamp<std::int64_t>(interval, std::numeric_limits<int>::min(),
                                                      std::numeric_limits<int>::max());
        m_cycleValues.push_back(static_cast<int>(bounded));
    }
    m_timestamps.push_back(time);
    return hadTime;
}

// The duration counts from the clock's epoch; as only differences between times are used, any
// common starting point will do.
bool DecodedCanSignalStatisticsData::addTimestamp(milliseconds time)
{
    return addTimestamp(TimePoint{std::chrono::duration_cast<TimePoint::duration>(time)});
}

void DecodedCanSignalStatisticsData::setRequirements(int minimumNumberOfSamples, milliseconds minimumLength)
{
    m_minimumNumberOfSamples = minimumNumberOfSamples;
    m_minimumLength = minimumLength;
}

// Both the sample count and the covered time must suffice: five samples 100 ms apart span 400 ms
// and fail a minimum length of 500 ms. An empty window fails whatever the requirements are.
bool DecodedCanSignalStatisticsData::areRequirementsFulfilled() const
{
    if (m_timestamps.empty())
        return false;
    return static_cast<int>(m_timestamps.size()) >= m_minimumNumberOfSamples
           && m_timestamps.back() - m_timestamps.front() >= m_minimumLength;
}

// Trims from the old end. With a minimum of 3 samples and 200 ms, the times 0, 100, 200, 300, 400
// lose only the 0: next, 400 - 200 is not more than 200, so four samples remain.
void DecodedCanSignalStatisticsData::removeExtraStatisticsData()
{
    // The second-oldest time decides: dropping the oldest must still leave the minimum length.
    while (m_timestamps.size() >= 3 && static_cast<int>(m_timestamps.size()) > m_minimumNumberOfSamples
           && m_timestamps.back() - m_timestamps[1] > m_minimumLength) {
        // Time and interval leave together, which keeps the two sequences aligned. As the loop
        // needs three times to run, at least one interval is left for latestCycleValue.
        m_timestamps.pop_front();
        m_cycleValues.pop_front();
    }
}

QList<int> DecodedCanSignalStatisticsData::cycleValues() const
{
    QList<int> values;
    values.reserve(static_cast<int>(m_cycleValues.size()));
    for (const int value : m_cycleValues)
        values.append(value);
    return values;
}

// Zero means either no interval yet or two frames with the same time, which is why updateStatus
// also asks hasCycleValues.
milliseconds DecodedCanSignalStatisticsData::latestCycleValue() const
{
    return milliseconds{m_cycleValues.empty() ? 0 : m_cycleValues.back()};
}

// Minimum and maximum are available from the first interval on, whereas average and median stay
// zero until the requirements are fulfilled.
milliseconds DecodedCanSignalStatisticsData::calculateMinimumCycleValue() const
{
    if (m_cycleValues.empty())
        return milliseconds{0};
    return milliseconds{*std::min_element(m_cycleValues.cbegin(), m_cycleValues.cend())};
}

milliseconds DecodedCanSignalStatisticsData::calculateMaximumCycleValue() const
{
    if (m_cycleValues.empty())
        return milliseconds{0};
    return milliseconds{*std::max_element(m_cycleValues.cbegin(), m_cycleValues.cend())};
}

milliseconds DecodedCanSignalStatisticsData::calculateAverageCycleValue() const
{
    if (m_cycleValues.empty() || !areRequirementsFulfilled())
        return milliseconds{0};
    // Summed in 64 bits: a window of long gaps would overflow an int.
    const auto sum = std::accumulate(m_cycleValues.cbegin(), m_cycleValues.cend(), std::int64_t{0});
    // Integer division drops the fraction: 100, 100 and 101 average to 100.
    return milliseconds{sum / static_cast<std::int64_t>(m_cycleValues.size())};
}

milliseconds DecodedCanSignalStatisticsData::calculateMedianCycleValue() const
{
    if (m_cycleValues.empty() || !areRequirementsFulfilled())
        return milliseconds{0};
    // Sorts a copy, because the window itself has to stay in order of arrival.
    std::vector<int> sorted(m_cycleValues.cbegin(), m_cycleValues.cend());
    std::sort(sorted.begin(), sorted.end());
    // For an even count this is the upper of the two middle values: 10, 20, 30, 40 gives 30.
    return milliseconds{sorted[sorted.size() / 2]};
}

DecodedCanSignal::DecodedCanSignal(CanSignalId signalId, QString name, QString acronym,
                                   DecodedCanSignalType::Value signalType, QString unit, milliseconds expectedCycle,
                                   bool onRequest, QString notes)
    : m_signalId(signalId)
    , m_name(std::move(name))
    , m_acronym(std::move(acronym))
    , m_signalType(signalType)
    , m_unit(std::move(unit))
    , m_expectedCycle(expectedCycle)
    , m_onRequest(onRequest)
    , m_notes(std::move(notes))
{
    // Cyclic signals scale both thresholds with the expected cycle, so that cycle must not be
    // zero: both thresholds would be zero too, and an age of 1 ms would already count as missing.
    if (!m_onRequest) {
        m_signalTimeoutThreshold = m_signalTimeoutThresholdMultiplier * m_expectedCycle;
        m_signalMissingThreshold = m_signalMissingThresholdMultiplier * m_expectedCycle;
    } else if (m_expectedCycle != milliseconds{0}) {
        qCWarning(lcSignal) << "The expectedCycle value is not 0ms for the onReqest signal:" << m_name;
    }
    m_fullCycleStatisticsData.setRequirements(m_fullCycleStatisticsSamples, m_fullCycleStatisticsLength);
    m_reducedCycleStatisticsData.setRequirements(m_reducedCycleStatisticsSamples, m_reducedCycleStatisticsLength);
}

QList<int> DecodedCanSignal::fullCycleValues() const
{
    return m_fullCycleStatisticsData.cycleValues();
}

milliseconds DecodedCanSignal::fullMinimumCycle() const
{
    return m_fullCycleStatisticsData.calculateMinimumCycleValue();
}

milliseconds DecodedCanSignal::fullMaximumCycle() const
{
    return m_fullCycleStatisticsData.calculateMaximumCycleValue();
}

milliseconds DecodedCanSignal::fullAverageCycle() const
{
    return m_fullCycleStatisticsData.calculateAverageCycleValue();
}

milliseconds DecodedCanSignal::fullMedianCycle() const
{
    return m_fullCycleStatisticsData.calculateMedianCycleValue();
}

QList<int> DecodedCanSignal::reducedCycleValues() const
{
    return m_reducedCycleStatisticsData.cycleValues();
}

milliseconds DecodedCanSignal::reducedMinimumCycle() const
{
    return m_reducedCycleStatisticsData.calculateMinimumCycleValue();
}

milliseconds DecodedCanSignal::reducedMaximumCycle() const
{
    return m_reducedCycleStatisticsData.calculateMaximumCycleValue();
}

milliseconds DecodedCanSignal::reducedAverageCycle() const
{
    return m_reducedCycleStatisticsData.calculateAverageCycleValue();
}

milliseconds DecodedCanSignal::reducedMedianCycle() const
{
    return m_reducedCycleStatisticsData.calculateMedianCycleValue();
}

// Leaves the timestamp, the windows and the received flag alone, so a signal that gets its value
// only this way remains Inactive in updateStatus.
void DecodedCanSignal::setValue(const QVariant &value)
{
    if (m_value != value)
        m_value = value;
}

// Holds until the next updateValue of a cyclic signal, which puts the measured interval back.
void DecodedCanSignal::setActualCycleCount(qint64 milliseconds)
{
    m_actualCycle = std::chrono::milliseconds{milliseconds};
}

void DecodedCanSignal::setStatus(ValkornMobile::Status::Value status)
{
    m_status = status;
}

// Durations go out as 64-bit millisecond counts and enums as int. The statistics are computed anew
// on each request, so their cost grows with the window. An unknown role gives an invalid QVariant.
QVariant DecodedCanSignal::data(int role) const
{
    switch (role) {
    case NameRole:
        return m_name;
    case OriginRole:
        return static_cast<int>(m_signalId.m_origin);
    case AcronymRole:
        return m_acronym;
    case ValueRole:
        return m_value;
    case SignalTypeRole:
        return static_cast<int>(m_signalType);
    case UnitRole:
        return m_unit;
    case OnRequestRole:
        return m_onRequest;
    case ExpectedCycleRole:
        return qint64{m_expectedCycle.count()};
    case ActualCycleRole:
        return qint64{m_actualCycle.count()};
    case FullCycleValuesRole:
        return QVariant::fromValue(fullCycleValues());
    case FullMinimumCycleRole:
        return qint64{fullMinimumCycle().count()};
    case FullMaximumCycleRole:
        return qint64{fullMaximumCycle().count()};
    case FullAverageCycleRole:
        return qint64{fullAverageCycle().count()};
    case FullMedianCycleRole:
        return qint64{fullMedianCycle().count()};
    case ReducedCycleValuesRole:
        return QVariant::fromValue(reducedCycleValues());
    case ReducedMinimumCycleRole:
        return qint64{reducedMinimumCycle().count()};
    case ReducedMaximumCycleRole:
        return qint64{reducedMaximumCycle().count()};
    case ReducedAverageCycleRole:
        return qint64{reducedAverageCycle().count()};
    case ReducedMedianCycleRole:
        return qint64{reducedMedianCycle().count()};
    case StatusRole:
        return static_cast<int>(m_status);
    case NotesRole:
        return m_notes;
    default:
        return {};
    }
}

namespace {

// The role lists updateValue returns, one per combination of the four roles that may be left
// out, built once: a value update then hands out a shared list instead of allocating one.
enum OptionalRole { ValueChanged = 1, FullIntervalAdded = 2, ReducedIntervalAdded = 4, ActualCycleChanged = 8 };

// The argument is a combination of OptionalRole bits from 0 to 15 and serves directly as the
// index. For 5, which is ValueChanged plus ReducedIntervalAdded, the list holds ValueRole, the
// eight statistics roles and ReducedCycleValuesRole. The statistics roles are in each list,
// because both adding and trimming can change them.
const QVector<int> &rolesOfCyclicUpdate(int optionalRoles)
{
    static const auto lists = [] {
        std::array<QVector<int>, 16> result;
        for (int optional = 0; optional < 16; ++optional) {
            auto &roles = result[static_cast<std::size_t>(optional)];
            if (optional & ValueChanged)
                roles.append(DecodedCanSignal::ValueRole);
            roles << DecodedCanSignal::FullMinimumCycleRole << DecodedCanSignal::ReducedMinimumCycleRole
                  << DecodedCanSignal::FullMaximumCycleRole << DecodedCanSignal::ReducedMaximumCycleRole
                  << DecodedCanSignal::FullAverageCycleRole << DecodedCanSignal::ReducedAverageCycleRole
                  << DecodedCanSignal::FullMedianCycleRole << DecodedCanSignal::ReducedMedianCycleRole;
            if (optional & FullIntervalAdded)
                roles.append(DecodedCanSignal::FullCycleValuesRole);
            if (optional & ReducedIntervalAdded)
                roles.append(DecodedCanSignal::ReducedCycleValuesRole);
            if (optional & ActualCycleChanged)
                roles.append(DecodedCanSignal::ActualCycleRole);
        }
        return result;
    }();
    return lists[static_cast<std::size_t>(optionalRoles)];
}

const QVector<int> &valueRoleOnly()
{
    static const QVector<int> roles{DecodedCanSignal::ValueRole};
    return roles;
}

} // namespace

// Returns the roles to refresh; an empty list means that the view has nothing to update.
QVector<int> DecodedCanSignal::updateValue(const QVariant &value, TimePoint time)
{
    m_receivedAtLeastOnce = true;
    // Older frames are dropped before anything is stored, so no negative interval reaches the
    // windows from here. An equal time passes and counts as an interval of 0 ms.
    if (time < m_timestamp) {
        qCWarning(lcSignal) << "A signal with an older timestamp as the latest received. Skipping processing. Id:"
                            << m_signalId;
        return {};
    }

    int optionalRoles = 0;
    if (m_value != value)
        optionalRoles |= ValueChanged;
    m_value = value;
    m_timestamp = time;
    // On-request frames have no cycle to measure, so the value is all that can have changed by
    // now.
    if (m_onRequest)
        return optionalRoles ? valueRoleOnly() : QVector<int>{};

    // The new time goes in before the trim, since the trim measures the window back from the
    // newest time.
    if (m_fullCycleStatisticsData.addTimestamp(time))
        optionalRoles |= FullIntervalAdded;
    m_fullCycleStatisticsData.removeExtraStatisticsData();
    if (m_reducedCycleStatisticsData.addTimestamp(time))
        optionalRoles |= ReducedIntervalAdded;
    m_reducedCycleStatisticsData.removeExtraStatisticsData();

    // Zero after the first frame, as there is no interval yet.
    const auto actualCycle = m_fullCycleStatisticsData.latestCycleValue();
    if (actualCycle != m_actualCycle) {
        m_actualCycle = actualCycle;
        optionalRoles |= ActualCycleChanged;
    }
    return rolesOfCyclicUpdate(optionalRoles);
}

// Overwrites changed on each call, so a caller that goes through several signals has to collect
// the results itself. The outcome depends on the current time and can differ without a new frame.
void DecodedCanSignal::updateStatus(bool &changed)
{
    const auto oldStatus = m_status;
    if (!m_receivedAtLeastOnce) {
        m_status = ValkornMobile::Status::Inactive;
    } else if (m_onRequest) {
        m_status = ValkornMobile::Status::Good;
    } else {
        const auto age = std::chrono::duration_cast<milliseconds>(Can::KvaserClock::now() - m_timestamp);
        const auto latest = m_fullCycleStatisticsData.latestCycleValue();
        const bool hasInterval = m_fullCycleStatisticsData.hasCycleValues();
        // With thresholds of, say, 300 ms for timeout and 1000 ms for missing, an age of 1001 ms
        // is Failing, a latest interval of 400 ms is Warning and one of 300 ms is Good. Because
        // the latest interval counts too, the first frame after a long gap does not restore Good;
        // that takes a second one arriving in time.
        if (age > m_signalMissingThreshold || (hasInterval && latest > m_signalMissingThreshold))
            m_status = ValkornMobile::Status::Failing;
        else if (hasInterval && latest > m_signalTimeoutThreshold)
            m_status = ValkornMobile::Status::Warning;
        else
            m_status = ValkornMobile::Status::Good;
    }
    changed = m_status != oldStatus;
}

} // namespace OrvoControl
