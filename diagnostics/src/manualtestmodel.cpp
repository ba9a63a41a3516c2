/*
 * Lists the manual tests for a known issue or a vehicle function as a checklist, and finds the
 * demo truck's states that go with them. The three setters, a device change and a state change of
 * the truck all lead to reset(), which rebuilds tests and demo states together. Ticking a row goes
 * through setData() and touches only that row's result. m_hasSuggestions holds the value last
 * announced, so that its signal is sent only on a change.
 */
#include "manualtestmodel.h"

#include "blockingcondition.h"
#include "dtsclient.h"
#include "feature.h"
#include "function.h"
#include "instructions.h"
#include "knownissue.h"
#include "manualtest.h"
#include "vehiclemodel.h"

#include "demostate.h"
#include "simulatedtruck.h"

#include "modelhelper.h"
#include "qmlhelpers.h"

#include <algorithm>

namespace Diagnostics {

namespace {

using OrvoControl::ManualTest;
using ValkornDevices::Demo::DemoState;

// Keeps the order of first appearance and skips null: with list [a], tests [a, null, b, c] and
// excluded [b], the list becomes [a, c].
void appendMissing(QList<ManualTest *> *list, const QList<ManualTest *> &tests,
                   const QList<ManualTest *> &excluded = {})
{
    for (const auto test : tests) {
        if (test && !list->contains(test) && !excluded.contains(test))
            list->append(test);
    }
}

} // namespace

ManualTestModel::ManualTestModel(QObject *parent)
    : QAbstractListModel{parent}
{
    if (const auto client = OrvoControl::DtsClient::get())
        connect(client, &OrvoControl::DtsClient::deviceChanged, this, &ManualTestModel::onDeviceChanged);
    // A checklist opened while the demo truck is connected offers its states from the start.
    onDeviceChanged();
}

OrvoControl::KnownIssue *ManualTestModel::knownIssue() const
{
    return m_knownIssue;
}

void ManualTestModel::setKnownIssue(OrvoControl::KnownIssue *issue)
{
    // No early return for the same issue: setting it again rebuilds the rows and clears the ticks.
    reset(m_vehicleModel, issue, m_vehicleFunction);
}

OrvoControl::Function *ManualTestModel::vehicleFunction() const
{
    return m_vehicleFunction;
}

void ManualTestModel::setVehicleFunction(OrvoControl::Function *function)
{
    if (function == m_vehicleFunction)
        return;
    reset(m_vehicleModel, m_knownIssue, function);
}

OrvoControl::VehicleModel *ManualTestModel::vehicleModel() const
{
    return m_vehicleModel;
}

void ManualTestModel::setVehicleModel(OrvoControl::VehicleModel *model)
{
    if (model == m_vehicleModel)
        return;
    reset(model, m_knownIssue, m_vehicleFunction);
}

void ManualTestModel::resetWithPresentValues()
{
    reset(m_vehicleModel, m_knownIssue, m_vehicleFunction);
}

void ManualTestModel::reset(OrvoControl::VehicleModel *model, OrvoControl::KnownIssue *issue,
                            OrvoControl::Function *function)
{
    using ValkornMobile::ModelHelper::watchPropertyChanges;
    // The watchers must exist before the members are assigned, while the getters still return the
    // old values. They live until reset() returns, after endResetModel().
    const auto issueWatcher = watchPropertyChanges(this, &ManualTestModel::knownIssue, &ManualTestModel::knownIssueChanged);
    const auto functionWatcher =
            watchPropertyChanges(this, &ManualTestModel::vehicleFunction, &ManualTestModel::vehicleFunctionChanged);
    const auto modelWatcher =
            watchPropertyChanges(this, &ManualTestModel::vehicleModel, &ManualTestModel::vehicleModelChanged);

    beginResetModel();
    m_rowData.clear();
    m_knownIssue = issue;
    m_vehicleFunction = function;
    m_vehicleModel = model;

    QList<ManualTest *> tests;
    // The issue's tests are reached through the model's features and their functions, so both are
    // needed. A test that two functions share gets one row.
    if (issue && model) {
        for (const auto feature : model->features()) {
            if (!feature)
                continue;
            for (const auto featureFunction : feature->functions()) {
                if (featureFunction)
                    appendMissing(&tests, featureFunction->manualTestsForIssue(issue));
            }
        }
    }
    // Tests of blocking conditions get no row. They are kept apart to find demo states, without
    // those already listed, so that no test is searched for twice.
    QList<ManualTest *> blockingTests;
    if (function) {
        appendMissing(&tests, function->manualTests());
        for (const auto condition : function->blockingConditions()) {
            if (condition)
                appendMissing(&blockingTests, condition->manualTests(), tests);
        }
    }

    m_demoStates.clear();
    // Each row starts unticked, so answers given before do not outlive a reset.
    for (const auto test : std::as_const(tests))
        m_rowData.append({test, false});
    if (m_demoTruck) {
        // States for the listed tests come before those for blocking tests.
        collectManualTests(m_demoTruck->states(), tests);
        collectManualTests(m_demoTruck->states(), blockingTests);
    }
    endResetModel();
    // Sent after the reset has ended, when rows and demo states are both complete.
    emit demoStatesChanged();
    emit testResultsChanged();
    if (const auto now = hasSuggestions(); now != m_hasSuggestions) {
        m_hasSuggestions = now;
        emit hasSuggestionsChanged(now);
    }
}

// Walks the state tree depth first, so a matching state comes before its children. Children are
// searched even when the parent matches nothing.
void ManualTestModel::collectManualTests(const QList<DemoState *> &states, const QList<ManualTest *> &tests)
{
    for (const auto state : states) {
        if (!state)
            continue;
        const auto ids = state->manualTests();
        for (const auto test : tests) {
            const auto id = ValkornMobile::qmlId(test);
            // Tests and states are matched by QML id, case included; a test without an id matches
            // nothing.
            if (!id.isEmpty() && ids.contains(id, Qt::CaseSensitive))
                m_demoStates.append(state);
        }
        collectManualTests(state->childStates(), tests);
    }
}

void ManualTestModel::onDeviceChanged()
{
    // Otherwise a truck no longer in use could still trigger resets.
    if (m_demoTruck)
        disconnect(m_demoTruck, nullptr, this, nullptr);
    const auto client = OrvoControl::DtsClient::get();
    m_demoTruck = client ? client->simulatedTruck() : nullptr;
    if (m_demoTruck) {
        connect(m_demoTruck, &ValkornDevices::Demo::SimulatedTruck::currentStateChanged, this,
                &ManualTestModel::resetWithPresentValues);
    }
    // Also runs without a truck, which removes the demo states of the previous one.
    resetWithPresentValues();
}

QVariantList ManualTestModel::testResults() const
{
    QVariantList results;
    results.reserve(m_rowData.size());
    for (const auto &row : m_rowData)
        results.append(QVariant::fromValue(row));
    return results;
}

bool ManualTestModel::hasSuggestions() const
{
    return std::any_of(m_rowData.cbegin(), m_rowData.cend(), [](const ManualTestResult &row) { return row.hasSuggestions(); });
}

QQmlListProperty<DemoState> ManualTestModel::demoStates()
{
    // Refers to the member list, not to a copy; demoStatesChanged tells QML to read it again.
    return {this, &m_demoStates};
}

int ManualTestModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rowData.size();
}

QVariant ManualTestModel::data(const QModelIndex &index, int role) const
{
    if (!hasIndex(index.row(), index.column(), index.parent()))
        return {};
    const auto &row = m_rowData.at(index.row());
    const auto test = row.manualTest();
    switch (role) {
    case TitleRole:
        // A test of a body that was loaded anew (the language changed, say) is gone until the
        // screen fills the model again: its row has no title, but still a text.
        return test ? test->title() : QString{};
    case CheckedRole:
        return row.accepted();
    case InstructionsRole:
        return test ? QVariant::fromValue(test->instructions()) : QVariant{};
    }
    return {};
}

bool ManualTestModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // Only the tick can be written; other roles and rows out of range are refused.
    if (!hasIndex(index.row(), index.column(), index.parent()) || role != CheckedRole)
        return false;
    // The delegates keep their own switch state: no dataChanged.
    m_rowData[index.row()].setAccepted(value.toBool());
    emit testResultsChanged();
    // If another row already has suggestions, the value stays true and no signal is sent.
    if (const auto now = hasSuggestions(); now != m_hasSuggestions) {
        m_hasSuggestions = now;
        emit hasSuggestionsChanged(now);
    }
    return true;
}

QHash<int, QByteArray> ManualTestModel::roleNames() const
{
    return ValkornMobile::ModelHelper::roleNamesFromEnum<Roles>({});
}

} // namespace Diagnostics
