/*
 * Recomputes what blocks a function whenever a sensor or known issue reports a change. Sensors and
 * issues take separate paths, but both feed active(), so each path compares it before and after
 * its own update.
 */
#include "blockingcondition.h"

#include "knownissue.h"
#include "manualtest.h"
#include "sensor.h"
#include "vehiclemodel.h"

#include "modelhelper.h"

namespace OrvoControl {

BlockingCondition::BlockingCondition(QObject *parent)
    : QObject{parent}
{}

BlockingCondition::~BlockingCondition() = default;

void BlockingCondition::setDescription(const QString &description)
{
    const auto watcher = ValkornMobile::ModelHelper::watchPropertyChanges(this, &BlockingCondition::description,
                                                                         &BlockingCondition::descriptionChanged);
    m_description = description;
}

// Runs once QML has filled the lists, so the connections below cover every entry left after the
// clean-up.
void BlockingCondition::componentComplete()
{
    removeInvalidObjects(this, &m_sensors, "sensors");
    removeInvalidObjects(this, &m_knownIssues, "knownIssues");
    for (const auto sensor : std::as_const(m_sensors))
        connect(sensor, &Sensor::blockingChanged, this, &BlockingCondition::updateBlockingSensors);
    for (const auto issue : std::as_const(m_knownIssues))
        connect(issue, &KnownIssue::statusChanged, this, &BlockingCondition::updateBlockingIssues);
    // Picks up sensors and issues that already block, for which no change signal would come.
    updateBlockingSensors();
    updateBlockingIssues();
}

void BlockingCondition::updateBlockingSensors()
{
    // Must be read before the list is refilled, since active() is computed from the lists.
    const auto wasActive = active();
    const auto before = m_currentlyBlockingSensors;
    findBlockingSensors(m_sensors, &m_currentlyBlockingSensors);
    if (m_currentlyBlockingSensors != before)
        emit currentlyBlockingSensorsChanged(m_currentlyBlockingSensors);
    if (active() != wasActive)
        emit activeChanged(active());
}

void BlockingCondition::updateBlockingIssues()
{
    const auto wasActive = active();
    const auto before = m_currentlyBlockingIssues;
    findBlockingIssues(m_knownIssues, &m_currentlyBlockingIssues);
    if (m_currentlyBlockingIssues != before)
        emit currentlyBlockingIssuesChanged(m_currentlyBlockingIssues);
    // With one sensor already blocking, a first blocking issue changes the issue list from 0 to 1
    // entries, but active() stays true and activeChanged is not emitted.
    if (active() != wasActive)
        emit activeChanged(active());
}

} // namespace OrvoControl
