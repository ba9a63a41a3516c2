/*
 * Works out what may block a function and what blocks it now, and offers both to QML. Declared
 * sensors and issues are merged with those of the blocking conditions into sorted lists, which
 * dirty flags cause to be rebuilt on the next read. Three update methods, driven by signals of
 * sensors, issues and conditions, refresh the lists of current blockers. componentComplete must
 * run after the declarations are in: it drops invalid entries, connects the signals, remembers the
 * function's own sensors and tests, and makes the first updates. Later edits mark lists dirty and
 * notify.
 */
#include "function.h"

#include "blockingcondition.h"
#include "guideddiagnosis_p.h"
#include "instructions.h"
#include "knownissue.h"
#include "manualtest.h"
#include "sensor.h"
#include "vehiclemodel.h"

#include "modelhelper.h"
#include "qmlhelpers.h"

#include <QQmlInfo>
#include <QSet>

#include <algorithm>

namespace OrvoControl {

namespace {
// Shares its category name with feature.cpp, so one filter rule governs both.
Q_LOGGING_CATEGORY(lcFunction, "valkorn.vehiclemodel")

// The declared entries and then each condition's, each object once, stably sorted by the
// key, so that repeated collections give the same list however often they run.
template<class T, class Key>
QList<T *> collect(const QList<T *> &declared, const QList<BlockingCondition *> &conditions,
                   const QList<T *> &(BlockingCondition::*listOf)() const, Key key)
{
    QList<T *> collected;
    // The set answers "already taken?" quickly, while the list keeps the order of first sight.
    // Declared sensors with indexes 5 and 2 and a condition with 2 and 1 give 5, 2, 1 here, and 1,
    // 2, 5 after sorting.
    QSet<T *> seen;
    const auto add = [&](T *object) {
        if (object && !seen.contains(object)) {
            seen.insert(object);
            collected.append(object);
        }
    };
    for (const auto object : declared)
        add(object);
    for (const auto condition : conditions) {
        if (!condition)
            continue;
        for (const auto object : (condition->*listOf)())
            add(object);
    }
    // Stability matters for equal keys: two issues of the same rank stay in the order found,
    // declared ones first. The key may follow its pointer, as null entries never get into the
    // list.
    std::stable_sort(collected.begin(), collected.end(), [key](T *left, T *right) { return key(left) < key(right); });
    return collected;
}

// Adds at the end without sorting and skips null. The list is searched afresh for each entry, so
// repeats within the entries are dropped too: A, B plus B, C, C gives A, B, C.
template<class T>
void appendMissing(QList<T *> *list, const QList<T *> &entries)
{
    for (const auto entry : entries) {
        if (entry && !list->contains(entry))
            list->append(entry);
    }
}

} // namespace

Function::Function(QObject *parent)
    : Instructable{parent}
{
    if (const auto client = DtsClient::get(ValkornMobile::ServiceBase::CheckForDestruction)) {
        // The icon in effect depends on the connected generation, so each protocol change
        // announces it, even if the address stays the same. Passing this as context ends the
        // connection together with the function.
        connect(client, &DtsClient::diagnosticsProtocolChanged, this,
                [this] { emit iconSourceChanged(iconSource()); });
    }
}

Function::~Function() = default;

// Feature::appendFunction also calls this, for the first two functions of a feature that come
// without a button.
void Function::setButton(Button button)
{
    const auto watcher = ValkornMobile::ModelHelper::watchPropertyChanges(this, &Function::button,
                                                                         &Function::buttonChanged);
    m_button = button;
}

QUrl Function::iconSource() const
{
    return GuidedDiagnosis::effectiveIconSource(m_iconSource, m_iconSourceOrvo2, m_iconSourceOrvo3);
}

// Watches the icon in effect, which may be one of the generation icons rather than the member
// written here.
void Function::setIconSource(const QUrl &source)
{
    const auto watcher = ValkornMobile::ModelHelper::watchPropertyChanges(this, &Function::iconSource,
                                                                         &Function::iconSourceChanged);
    m_iconSource = source;
}

// Two watchers, because the write can change both the stored Orvo 2 icon and the one in effect.
// Both must be created before the assignment to see the old values.
void Function::setIconSourceOrvo2(const QUrl &source)
{
    using ValkornMobile::ModelHelper::watchPropertyChanges;
    const auto watcher = watchPropertyChanges(this, &Function::iconSourceOrvo2, &Function::iconSourceOrvo2Changed);
    const auto iconWatcher = watchPropertyChanges(this, &Function::iconSource, &Function::iconSourceChanged);
    m_iconSourceOrvo2 = source;
}

void Function::setIconSourceOrvo3(const QUrl &source)
{
    using ValkornMobile::ModelHelper::watchPropertyChanges;
    const auto watcher = watchPropertyChanges(this, &Function::iconSourceOrvo3, &Function::iconSourceOrvo3Changed);
    const auto iconWatcher = watchPropertyChanges(this, &Function::iconSource, &Function::iconSourceChanged);
    m_iconSourceOrvo3 = source;
}

// A feature that lists this function passes the change signal on, as its own answer is derived
// from this value.
void Function::setPowerTakeOffRequired(bool required)
{
    const auto watcher = ValkornMobile::ModelHelper::watchPropertyChanges(this, &Function::powerTakeOffRequired,
                                                                         &Function::powerTakeOffRequiredChanged);
    m_powerTakeOffRequired = required;
}

// Reads only the stored lists of current blockers, so the answer is as fresh as the last update.
// One entry in any of the three is enough.
bool Function::isCurrentlyBlocked() const
{
    return !m_currentlyBlockingSensors.isEmpty() || !m_currentlyBlockingIssues.isEmpty()
            || !m_currentlyBlockingConditions.isEmpty();
}

// Rebuilds the merged list only if something marked it dirty, so repeated reads from QML are
// cheap. Filling that cache is why the method is not const.
QList<Sensor *> Function::blockingSensors()
{
    if (m_flags.testFlag(BlockingSensorsDirty))
        collectBlockingSensors();
    return m_blockingSensors;
}

// Works like blockingSensors(), with a dirty flag of its own, so a change of sensors alone does
// not rebuild the issues.
QList<KnownIssue *> Function::blockingIssues()
{
    if (m_flags.testFlag(BlockingIssuesDirty))
        collectBlockingIssues();
    return m_blockingIssues;
}

// Counts the tests of all conditions, active or not. componentComplete relies on this to warn only
// when no test could ever be offered.
bool Function::hasManualTests() const
{
    if (!m_manualTests.isEmpty())
        return true;
    return std::any_of(m_blockingConditions.cbegin(), m_blockingConditions.cend(),
                       [](const BlockingCondition *condition) { return condition && !condition->manualTests().isEmpty(); });
}

// Starts with the function's own tests if the issue affects one of its own sensors, then adds
// those of each affected condition, active or not. Own test T1 and a condition with T1 and T2 give
// T1, T2. A null issue gives an empty list.
QList<ManualTest *> Function::manualTestsForIssue(KnownIssue *issue) const
{
    QList<ManualTest *> tests;
    if (!issue)
        return tests;
    // One affected sensor is enough, because the own tests are taken as a whole. Assigning loses
    // nothing, as the list is still empty at this point.
    for (const auto sensor : m_globallyBlockingSensors) {
        if (sensor && issue->affectsSensor(sensor)) {
            tests = m_globalManualTests;
            break;
        }
    }
    for (const auto condition : m_blockingConditions) {
        if (condition && issue->affectsCondition(condition))
            appendMissing(&tests, condition->manualTests());
    }
    return tests;
}

// Follows the same steps as manualTestsForIssue, but asks whether the sensor itself is listed. The
// function's own sensors are those remembered in componentComplete, so before that only conditions
// contribute.
QList<ManualTest *> Function::manualTestsForSensor(Sensor *sensor) const
{
    QList<ManualTest *> tests;
    if (!sensor)
        return tests;
    if (m_globallyBlockingSensors.contains(sensor))
        tests = m_globalManualTests;
    for (const auto condition : m_blockingConditions) {
        if (condition && condition->sensors().contains(sensor))
            appendMissing(&tests, condition->manualTests());
    }
    return tests;
}

// One line per active condition that has a description, in the order of the conditions; empty when
// there is none. updateCurrentlyBlockingConditions refreshes the lines.
QString Function::generatedInstructions() const
{
    return m_currentlyBlockingConditionDescriptions.join(QLatin1Char('\n'));
}

QQmlListProperty<QObject> Function::data()
{
    return {this, &m_data, &Function::appendData, &ValkornMobile::qmlListCount<QObject>,
            &ValkornMobile::qmlListAt<QObject>, &Function::clearData};
}

// Sorts each object into the list for its type and sends no signal; connecting is left to
// componentComplete. Null and objects of other types go into m_data alone, so that count and
// position there match what was appended.
void Function::appendData(QQmlListProperty<QObject> *property, QObject *object)
{
    const auto function = static_cast<Function *>(property->object);
    if (object) {
        if (const auto sensor = qobject_cast<Sensor *>(object))
            function->m_declaredSensors.append(sensor);
        if (const auto issue = qobject_cast<KnownIssue *>(object))
            function->m_declaredIssues.append(issue);
        if (const auto condition = qobject_cast<BlockingCondition *>(object))
            function->m_blockingConditions.append(condition);
        if (const auto test = qobject_cast<ManualTest *>(object))
            function->m_manualTests.append(test);
    }
    function->m_data.append(object);
}

// Empties the merged and current lists along with the declared ones, so none of them keeps
// pointers to objects that were taken out.
void Function::clearData(QQmlListProperty<QObject> *property)
{
    const auto function = static_cast<Function *>(property->object);
    function->m_declaredSensors.clear();
    function->m_blockingSensors.clear();
    function->m_currentlyBlockingSensors.clear();
    function->m_declaredIssues.clear();
    function->m_blockingIssues.clear();
    function->m_currentlyBlockingIssues.clear();
    function->m_blockingConditions.clear();
    function->m_currentlyBlockingConditions.clear();
    function->m_manualTests.clear();
    function->m_data.clear();
    // Both merged lists count as outdated from here, so the next read collects them again from the
    // declarations.
    function->m_flags = {BlockingSensorsDirty, BlockingIssuesDirty};
}

// No list is handed over, as reading and writing use different ones: count and at see the merged
// list, append and clear the declared one. Appending a sensor that a condition already brings
// therefore leaves the count as it was.
QQmlListProperty<Sensor> Function::blockingSensorList()
{
    return {this, nullptr, &Function::appendBlockingSensor, &Function::blockingSensorCount,
            &Function::blockingSensorAt, &Function::clearBlockingSensors};
}

void Function::appendBlockingSensor(QQmlListProperty<Sensor> *property, Sensor *sensor)
{
    const auto function = static_cast<Function *>(property->object);
    function->m_declaredSensors.append(sensor);
    function->notifyDeclaredSensorsChanged();
}

// Removes the declared sensors only; those that come from conditions are still in the merged list
// afterwards.
void Function::clearBlockingSensors(QQmlListProperty<Sensor> *property)
{
    const auto function = static_cast<Function *>(property->object);
    function->m_declaredSensors.clear();
    function->notifyDeclaredSensorsChanged();
}

// May trigger a rebuild, since it asks for the merged list. Counting and reading thus see the same
// entries.
int Function::blockingSensorCount(QQmlListProperty<Sensor> *property)
{
    return static_cast<Function *>(property->object)->blockingSensors().size();
}

// value() returns null for an index outside the list, where at() would need a valid one.
Sensor *Function::blockingSensorAt(QQmlListProperty<Sensor> *property, int index)
{
    return static_cast<Function *>(property->object)->blockingSensors().value(index);
}

// Split like the sensor list: reads see the merged issues, writes change the declared ones.
QQmlListProperty<KnownIssue> Function::blockingIssueList()
{
    return {this, nullptr, &Function::appendBlockingIssue, &Function::blockingIssueCount, &Function::blockingIssueAt,
            &Function::clearBlockingIssues};
}

void Function::appendBlockingIssue(QQmlListProperty<KnownIssue> *property, KnownIssue *issue)
{
    const auto function = static_cast<Function *>(property->object);
    function->m_declaredIssues.append(issue);
    function->notifyDeclaredIssuesChanged();
}

void Function::clearBlockingIssues(QQmlListProperty<KnownIssue> *property)
{
    const auto function = static_cast<Function *>(property->object);
    function->m_declaredIssues.clear();
    function->notifyDeclaredIssuesChanged();
}

int Function::blockingIssueCount(QQmlListProperty<KnownIssue> *property)
{
    return static_cast<Function *>(property->object)->blockingIssues().size();
}

// Gives null for an index outside the merged list.
KnownIssue *Function::blockingIssueAt(QQmlListProperty<KnownIssue> *property, int index)
{
    return static_cast<Function *>(property->object)->blockingIssues().value(index);
}

// Conditions are not merged with anything, so the shared helpers can read the member directly.
// Append and clear are separate because the merged sensors and issues depend on the conditions.
QQmlListProperty<BlockingCondition> Function::blockingConditionList()
{
    return {this, &m_blockingConditions, &Function::appendBlockingCondition,
            &ValkornMobile::qmlListCount<BlockingCondition>, &ValkornMobile::qmlListAt<BlockingCondition>,
            &Function::clearBlockingConditions};
}

void Function::appendBlockingCondition(QQmlListProperty<BlockingCondition> *property, BlockingCondition *condition)
{
    const auto function = static_cast<Function *>(property->object);
    // Every collection and summary reads each listed condition, so a null entry is left out.
    if (!condition) {
        qmlWarning(function) << "Invalid attempt to register null blocking condition for Function";
        return;
    }
    function->m_blockingConditions.append(condition);
    function->notifyConditionsChanged();
}

// The merged lists lose what the conditions brought in, which is why all three lists are notified
// and not just this one.
void Function::clearBlockingConditions(QQmlListProperty<BlockingCondition> *property)
{
    const auto function = static_cast<Function *>(property->object);
    function->m_blockingConditions.clear();
    function->notifyConditionsChanged();
}

// The flag is set before the signal, because a receiver may read the list at once and would
// otherwise get the old one.
void Function::notifyDeclaredSensorsChanged()
{
    m_flags |= BlockingSensorsDirty;
    emit blockingSensorsChanged();
}

void Function::notifyDeclaredIssuesChanged()
{
    m_flags |= BlockingIssuesDirty;
    emit blockingIssuesChanged();
}

// A list already dirty has not been collected since it was marked, so its signal is not repeated.
// Adding two conditions with no read in between announces sensors and issues at most once, but the
// conditions twice.
void Function::notifyConditionsChanged()
{
    // Taken before the flags are set; afterwards both would look dirty and neither signal would be
    // sent.
    const auto flags = m_flags;
    m_flags |= BlockingSensorsDirty | BlockingIssuesDirty;
    if (!flags.testFlag(BlockingSensorsDirty))
        emit blockingSensorsChanged();
    if (!flags.testFlag(BlockingIssuesDirty))
        emit blockingIssuesChanged();
    emit blockingConditionsChanged();
}

// Rebuilds whatever the flag says and then clears it. Sensors are ordered by their index.
void Function::collectBlockingSensors()
{
    m_blockingSensors = collect(m_declaredSensors, m_blockingConditions, &BlockingCondition::sensors,
                                [](const Sensor *sensor) { return sensor->index(); });
    // Clears just this bit, so issues that are still outdated stay marked.
    m_flags &= ~Flags{BlockingSensorsDirty};
}

// The counterpart for issues, ordered by rank.
void Function::collectBlockingIssues()
{
    m_blockingIssues = collect(m_declaredIssues, m_blockingConditions, &BlockingCondition::knownIssues,
                               [](const KnownIssue *issue) { return issue->rank(); });
    m_flags &= ~Flags{BlockingIssuesDirty};
}

// Compares the state before and after, so signals go out only for real changes. Runs when a
// declared sensor changes or a condition reports other current sensors.
void Function::updateCurrentlyBlockingSensors()
{
    const auto wasBlocked = isCurrentlyBlocked();
    const auto before = m_currentlyBlockingSensors;
    // Collects without asking the flag, so a change inside a condition that set no flag here is
    // still picked up.
    collectBlockingSensors();
    findBlockingSensors(m_blockingSensors, &m_currentlyBlockingSensors);
    // Added behind the sensors found above and not sorted in. The conditions are followed without
    // a null check, which relies on null entries having been kept out or removed before.
    for (const auto condition : std::as_const(m_blockingConditions))
        appendMissing(&m_currentlyBlockingSensors, condition->currentlyBlockingSensors());
    if (m_currentlyBlockingSensors != before)
        emit currentlyBlockingSensorsChanged(m_currentlyBlockingSensors);
    // The function can stay blocked for another reason: if its last sensor clears while an issue
    // remains, this signal is not sent.
    if (isCurrentlyBlocked() != wasBlocked)
        emit isCurrentlyBlockedChanged(isCurrentlyBlocked());
}

// Takes the same steps as the sensor update, with the issues ordered by rank and the conditions'
// own current issues added at the end.
void Function::updateCurrentlyBlockingIssues()
{
    const auto wasBlocked = isCurrentlyBlocked();
    const auto before = m_currentlyBlockingIssues;
    collectBlockingIssues();
    findBlockingIssues(m_blockingIssues, &m_currentlyBlockingIssues);
    for (const auto condition : std::as_const(m_blockingConditions))
        appendMissing(&m_currentlyBlockingIssues, condition->currentlyBlockingIssues());
    if (m_currentlyBlockingIssues != before)
        emit currentlyBlockingIssuesChanged(m_currentlyBlockingIssues);
    if (isCurrentlyBlocked() != wasBlocked)
        emit isCurrentlyBlockedChanged(isCurrentlyBlocked());
}

// Rebuilds everything that follows from the active conditions: the conditions themselves, their
// descriptions, their tests and the tests on offer. Nothing is announced until all of it is in
// place, so a receiver never sees half of the new state.
void Function::updateCurrentlyBlockingConditions()
{
    const auto wasBlocked = isCurrentlyBlocked();
    const auto conditionsBefore = m_currentlyBlockingConditions;
    const auto descriptionsBefore = m_currentlyBlockingConditionDescriptions;
    const auto testsBefore = m_currentlyBlockingConditionTests;
    const auto manualTestsBefore = m_manualTests;
    // Has to be read before the rebuild, since the text may be made from the descriptions replaced
    // below.
    const auto textBefore = instructions()->text();

    // Starts again from the function's own tests, so tests of conditions that are no longer active
    // drop out.
    m_manualTests = m_globalManualTests;
    m_currentlyBlockingConditions.clear();
    m_currentlyBlockingConditionDescriptions.clear();
    m_currentlyBlockingConditionTests.clear();
    for (const auto condition : std::as_const(m_blockingConditions)) {
        if (!condition->active())
            continue;
        m_currentlyBlockingConditions.append(condition);
        // An empty description would leave a blank line in the generated instructions.
        if (!condition->description().isEmpty())
            m_currentlyBlockingConditionDescriptions.append(condition->description());
        for (const auto test : condition->manualTests()) {
            if (!test)
                continue;
            // The tests on offer hold each test once, while the list below takes one entry per
            // condition. Own test T1 and active conditions with T1, T2 and with T2 give T1, T2
            // here and T1, T2, T2 below.
            if (!m_manualTests.contains(test))
                m_manualTests.append(test);
            m_currentlyBlockingConditionTests.append(QVariant::fromValue(test));
        }
    }

    if (m_manualTests != manualTestsBefore)
        emit manualTestsChanged();
    // The signal belongs to the instructions object and is sent on its behalf, as the change
    // happened in this function.
    if (const auto text = instructions()->text(); text != textBefore)
        emit instructions()->textChanged(text);
    if (m_currentlyBlockingConditionTests != testsBefore)
        emit currentlyBlockingConditionTestsChanged(m_currentlyBlockingConditionTests);
    if (m_currentlyBlockingConditionDescriptions != descriptionsBefore)
        emit currentlyBlockingConditionDescriptionsChanged(m_currentlyBlockingConditionDescriptions);
    // Comparing lists includes their order, so the same conditions in another order also count as
    // a change.
    if (m_currentlyBlockingConditions != conditionsBefore)
        emit currentlyBlockingConditionsChanged(m_currentlyBlockingConditions);
    if (isCurrentlyBlocked() != wasBlocked)
        emit isCurrentlyBlockedChanged(isCurrentlyBlocked());
}

// The order matters: invalid entries go first, then the signals are connected, then the own
// sensors and tests are remembered, and only then do the updates run, which need all of that.
void Function::componentComplete()
{
    // Only warns; the function is set up all the same. The check covers tests of the conditions
    // too.
    if (!hasManualTests())
        qmlWarning(this) << "No manual tests defined for this function";
    // Must precede the loops below, which connect to each entry and so need valid objects.
    removeInvalidObjects(this, &m_declaredSensors, "blockingSensors");
    removeInvalidObjects(this, &m_declaredIssues, "blockingIssues");
    removeInvalidObjects(this, &m_blockingConditions, "blockingConditions");

    for (const auto sensor : std::as_const(m_declaredSensors))
        connect(sensor, &Sensor::blockingChanged, this, &Function::updateCurrentlyBlockingSensors);
    for (const auto issue : std::as_const(m_declaredIssues))
        connect(issue, &KnownIssue::statusChanged, this, &Function::updateCurrentlyBlockingIssues);
    for (const auto condition : std::as_const(m_blockingConditions)) {
        connect(condition, &BlockingCondition::activeChanged, this, &Function::updateCurrentlyBlockingConditions);
        // What a condition currently reports is merged into this function's lists, so its changes
        // run the same updates as those of declared sensors and issues.
        connect(condition, &BlockingCondition::currentlyBlockingSensorsChanged, this,
                &Function::updateCurrentlyBlockingSensors);
        connect(condition, &BlockingCondition::currentlyBlockingIssuesChanged, this,
                &Function::updateCurrentlyBlockingIssues);
    }
    // Keeps the sensors declared on the function apart from those of its conditions; the lookups
    // of tests by issue and sensor need that difference.
    m_globallyBlockingSensors = m_declaredSensors;
    // Must be stored before the condition update, which resets m_manualTests from it; an empty
    // copy would wipe out the declared tests.
    m_globalManualTests = m_manualTests;

    // The signals connected above report later changes only, so what already blocks at this moment
    // is found here.
    updateCurrentlyBlockingSensors();
    updateCurrentlyBlockingIssues();
    updateCurrentlyBlockingConditions();
}

// Changes the declared list, not the merged one. As that is sorted by index, the chosen place
// shows there only among sensors with the same index.
void Function::insert(Sensor *newItem, Sensor *behind)
{
    if (GuidedDiagnosis::insertItem(lcFunction(), &m_declaredSensors, newItem, behind))
        notifyDeclaredSensorsChanged();
}

bool Function::swap(Sensor *firstItem, Sensor *secondItem)
{
    if (!GuidedDiagnosis::swapItems(lcFunction(), &m_declaredSensors, firstItem, secondItem))
        return false;
    notifyDeclaredSensorsChanged();
    return true;
}

// A sensor that a condition also lists remains in blockingSensors() after this.
void Function::remove(Sensor *item)
{
    if (GuidedDiagnosis::removeItem(lcFunction(), &m_declaredSensors, item))
        notifyDeclaredSensorsChanged();
}

void Function::insert(KnownIssue *newItem, KnownIssue *behind)
{
    if (GuidedDiagnosis::insertItem(lcFunction(), &m_declaredIssues, newItem, behind))
        notifyDeclaredIssuesChanged();
}

// Signals even if the merged order stays the same, which is the case when the two issues differ in
// rank.
bool Function::swap(KnownIssue *firstItem, KnownIssue *secondItem)
{
    if (!GuidedDiagnosis::swapItems(lcFunction(), &m_declaredIssues, firstItem, secondItem))
        return false;
    notifyDeclaredIssuesChanged();
    return true;
}

void Function::remove(KnownIssue *item)
{
    if (GuidedDiagnosis::removeItem(lcFunction(), &m_declaredIssues, item))
        notifyDeclaredIssuesChanged();
}

// Goes through notifyConditionsChanged, since a new condition can bring sensors and issues into
// the merged lists.
void Function::insert(BlockingCondition *newItem, BlockingCondition *behind)
{
    if (GuidedDiagnosis::insertItem(lcFunction(), &m_blockingConditions, newItem, behind))
        notifyConditionsChanged();
}

// The order of the conditions decides the order of the descriptions and tests at the next
// condition update.
bool Function::swap(BlockingCondition *firstItem, BlockingCondition *secondItem)
{
    if (!GuidedDiagnosis::swapItems(lcFunction(), &m_blockingConditions, firstItem, secondItem))
        return false;
    notifyConditionsChanged();
    return true;
}

void Function::remove(BlockingCondition *item)
{
    if (GuidedDiagnosis::removeItem(lcFunction(), &m_blockingConditions, item))
        notifyConditionsChanged();
}

// Manual tests feed no merged list, so there is no flag to set and the signal is sent directly.
void Function::insert(ManualTest *newItem, ManualTest *behind)
{
    if (GuidedDiagnosis::insertItem(lcFunction(), &m_manualTests, newItem, behind))
        emit manualTestsChanged();
}

bool Function::swap(ManualTest *firstItem, ManualTest *secondItem)
{
    if (!GuidedDiagnosis::swapItems(lcFunction(), &m_manualTests, firstItem, secondItem))
        return false;
    emit manualTestsChanged();
    return true;
}

void Function::remove(ManualTest *item)
{
    if (GuidedDiagnosis::removeItem(lcFunction(), &m_manualTests, item))
        emit manualTestsChanged();
}

} // namespace OrvoControl
