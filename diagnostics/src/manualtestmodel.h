/*
 * Presents manual tests to QML as a flat list in which each row pairs a test with a yes or no
 * answer. Three inputs (known issue, vehicle function, vehicle model) have a setter and a change
 * signal each, and reset() takes all three together. The answers are also offered as testResults,
 * and the suggestions and demo states as further properties with their own signals. The inputs are
 * watched and not owned, so they may disappear while the model lives on.
 */
#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QPointer>
#include <QQmlListProperty>
#include <QVariantList>

#include "manualtestresult.h"

namespace OrvoControl {
class Function;
class KnownIssue;
class ManualTest;
class VehicleModel;
} // namespace OrvoControl

namespace ValkornDevices::Demo {
class DemoState;
class SimulatedTruck;
} // namespace ValkornDevices::Demo

namespace Diagnostics {

// The checklist of manual tests for a known issue or a vehicle function, with the
// technician's answers; with the demo truck connected also the demo states that show them.
// Threads: created by QML in the GUI thread; every update arrives there.
class ManualTestModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(OrvoControl::KnownIssue *knownIssue READ knownIssue WRITE setKnownIssue NOTIFY knownIssueChanged)
    Q_PROPERTY(OrvoControl::Function *vehicleFunction READ vehicleFunction WRITE setVehicleFunction NOTIFY
                       vehicleFunctionChanged)
    Q_PROPERTY(OrvoControl::VehicleModel *vehicleModel READ vehicleModel WRITE setVehicleModel NOTIFY
                       vehicleModelChanged)
    Q_PROPERTY(QVariantList testResults READ testResults NOTIFY testResultsChanged)
    Q_PROPERTY(bool hasSuggestions READ hasSuggestions NOTIFY hasSuggestionsChanged)
    Q_PROPERTY(QQmlListProperty<ValkornDevices::Demo::DemoState> demoStates READ demoStates NOTIFY demoStatesChanged)

public:
    // The first two values equal Qt::DisplayRole (0) and Qt::CheckStateRole (10), and the third is
    // Qt::UserRole (256), so generic Qt code that asks for those roles reaches the title and the
    // check mark.
    enum Roles {
        TitleRole = 0,
        CheckedRole = 10,
        InstructionsRole = 256,
    };
    Q_ENUM(Roles)

    explicit ManualTestModel(QObject *parent = nullptr);

    // Null when nothing is set, and also once the issue has been destroyed.
    OrvoControl::KnownIssue *knownIssue() const;
    // Always rebuilds, also with the same issue: the screen sets it each time it is shown.
    void setKnownIssue(OrvoControl::KnownIssue *issue);
    OrvoControl::Function *vehicleFunction() const;
    void setVehicleFunction(OrvoControl::Function *function);
    OrvoControl::VehicleModel *vehicleModel() const;
    void setVehicleModel(OrvoControl::VehicleModel *model);

    QVariantList testResults() const;
    bool hasSuggestions() const;
    // Not const, because QQmlListProperty works on a non-const list pointer, which a const method
    // could not take from m_demoStates.
    QQmlListProperty<ValkornDevices::Demo::DemoState> demoStates();
    // Hands out the member itself, so a caller that needs the states across an update has to copy
    // the list.
    const QList<ValkornDevices::Demo::DemoState *> &demoStateList() const { return m_demoStates; }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    // The default role, Qt::EditRole, is none of Roles, so a caller names the role it writes.
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void knownIssueChanged(OrvoControl::KnownIssue *knownIssue);
    void vehicleFunctionChanged(OrvoControl::Function *vehicleFunction);
    void vehicleModelChanged(OrvoControl::VehicleModel *vehicleModel);
    void testResultsChanged();
    void hasSuggestionsChanged(bool hasSuggestions);
    void demoStatesChanged();

private:
    void reset(OrvoControl::VehicleModel *model, OrvoControl::KnownIssue *issue, OrvoControl::Function *function);
    void collectManualTests(const QList<ValkornDevices::Demo::DemoState *> &states,
                            const QList<OrvoControl::ManualTest *> &tests);
    void onDeviceChanged();
    void resetWithPresentValues();

    // QPointer turns null when its object is destroyed, so each use has to allow for null.
    QPointer<OrvoControl::KnownIssue> m_knownIssue;
    QPointer<OrvoControl::Function> m_vehicleFunction;
    QPointer<OrvoControl::VehicleModel> m_vehicleModel;
    // Rows are values that hold their test by QPointer: a row can outlast its test and then has no
    // suggestions.
    QList<ManualTestResult> m_rowData;
    QPointer<ValkornDevices::Demo::SimulatedTruck> m_demoTruck;
    // Plain pointers, which do not turn null with their states: the list must not be used after a
    // state is gone.
    QList<ValkornDevices::Demo::DemoState *> m_demoStates;
    bool m_hasSuggestions = false;
};

} // namespace Diagnostics
