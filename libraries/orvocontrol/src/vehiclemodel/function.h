/*
 * Declares the object through which QML and the program see one vehicle function: its button and
 * icons, what blocks it now and its manual tests. Objects arrive through QML list properties,
 * whose static callbacks lead back to the Function, or through the insert, swap and remove
 * overloads. Sensors and issues are kept in two stages, as declared and as collected, with a dirty
 * flag for each collected list. The getters for what blocks now return stored results, so they are
 * as fresh as the last run of the private update functions.
 */
#pragma once

#include "instructable.h"

#include "remotecontrol.h"

#include <QList>
#include <QQmlListProperty>
#include <QQmlParserStatus>
#include <QStringList>
#include <QUrl>
#include <QVariantList>

namespace OrvoControl {

class BlockingCondition;
class KnownIssue;
class ManualTest;
class Sensor;

// One movement or action of a feature ("lift tipper"). From completion on it follows its own
// sensors and issues and its blocking conditions, and keeps what blocks it now, the manual
// tests a technician should carry out and, unless the file sets one, an instruction text
// made of the descriptions of the conditions that block it. It owns only its Instructions;
// every listed object belongs to the structure file's QML tree.
// Threads: created by the QML engine in the GUI thread and used only there.
class ORVOCONTROL_EXPORT Function : public Instructable, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    Q_CLASSINFO("DefaultProperty", "data")
    Q_PROPERTY(OrvoControl::Protocol::RemoteControl::Button button READ button WRITE setButton NOTIFY buttonChanged)
    Q_PROPERTY(QUrl iconSource READ iconSource WRITE setIconSource NOTIFY iconSourceChanged)
    Q_PROPERTY(QUrl iconSourceOrvo2 READ iconSourceOrvo2 WRITE setIconSourceOrvo2 NOTIFY iconSourceOrvo2Changed)
    Q_PROPERTY(QUrl iconSourceOrvo3 READ iconSourceOrvo3 WRITE setIconSourceOrvo3 NOTIFY iconSourceOrvo3Changed)
    Q_PROPERTY(bool powerTakeOffRequired READ powerTakeOffRequired WRITE setPowerTakeOffRequired NOTIFY
                       powerTakeOffRequiredChanged)
    Q_PROPERTY(bool isCurrentlyBlocked READ isCurrentlyBlocked NOTIFY isCurrentlyBlockedChanged)
    Q_PROPERTY(QList<OrvoControl::Sensor *> currentlyBlockingSensors READ currentlyBlockingSensors NOTIFY
                       currentlyBlockingSensorsChanged)
    Q_PROPERTY(QQmlListProperty<OrvoControl::Sensor> blockingSensors READ blockingSensorList NOTIFY blockingSensorsChanged)
    Q_PROPERTY(QList<OrvoControl::KnownIssue *> currentlyBlockingIssues READ currentlyBlockingIssues NOTIFY
                       currentlyBlockingIssuesChanged)
    Q_PROPERTY(QQmlListProperty<OrvoControl::KnownIssue> blockingIssues READ blockingIssueList NOTIFY blockingIssuesChanged)
    Q_PROPERTY(QList<OrvoControl::BlockingCondition *> currentlyBlockingConditions READ currentlyBlockingConditions
                       NOTIFY currentlyBlockingConditionsChanged)
    Q_PROPERTY(QStringList currentlyBlockingConditionDescriptions READ currentlyBlockingConditionDescriptions NOTIFY
                       currentlyBlockingConditionDescriptionsChanged)
    Q_PROPERTY(QVariantList currentlyBlockingConditionTests READ currentlyBlockingConditionTests NOTIFY
                       currentlyBlockingConditionTestsChanged)
    Q_PROPERTY(QQmlListProperty<OrvoControl::BlockingCondition> blockingConditions READ blockingConditionList NOTIFY
                       blockingConditionsChanged)
    Q_PROPERTY(QQmlListProperty<OrvoControl::ManualTest> manualTests READ manualTestList NOTIFY manualTestsChanged)
    Q_PROPERTY(QQmlListProperty<QObject> data READ data CONSTANT)

public:
    // Separate bits, so that both can be set at once (1 | 2 = 3); a further flag would have to be
    // 4.
    enum Flag {
        BlockingSensorsDirty = 1,
        BlockingIssuesDirty = 2,
    };
    Q_DECLARE_FLAGS(Flags, Flag)

    using Button = Protocol::RemoteControl::Button;

    explicit Function(QObject *parent = nullptr);
    ~Function() override;

    Button button() const { return m_button; }
    void setButton(Button button);
    // The icon for the connected generation, else the one for any.
    QUrl iconSource() const;
    void setIconSource(const QUrl &source);
    // Like iconSourceOrvo3(), returns the stored URL as it is, without a fallback; it is a
    // default, invalid QUrl while none has been set.
    QUrl iconSourceOrvo2() const { return m_iconSourceOrvo2; }
    void setIconSourceOrvo2(const QUrl &source);
    QUrl iconSourceOrvo3() const { return m_iconSourceOrvo3; }
    void setIconSourceOrvo3(const QUrl &source);
    bool powerTakeOffRequired() const { return m_powerTakeOffRequired; }
    void setPowerTakeOffRequired(bool required);

    bool isCurrentlyBlocked() const;
    // Returned by value, as are the other lists of what blocks now: a caller can loop over its
    // copy while the member is replaced. The pointers in the copy still refer to the shared
    // objects, which the caller must not delete. Before the first update the list is empty.
    QList<Sensor *> currentlyBlockingSensors() const { return m_currentlyBlockingSensors; }
    QList<KnownIssue *> currentlyBlockingIssues() const { return m_currentlyBlockingIssues; }
    QList<BlockingCondition *> currentlyBlockingConditions() const { return m_currentlyBlockingConditions; }
    QStringList currentlyBlockingConditionDescriptions() const { return m_currentlyBlockingConditionDescriptions; }
    QVariantList currentlyBlockingConditionTests() const { return m_currentlyBlockingConditionTests; }

    // The function's own sensors and issues and those of its conditions, each once, by
    // sensor index and issue rank.
    QList<Sensor *> blockingSensors();
    // Not const, like blockingSensors(), so neither can be called on a const Function, whereas the
    // lists of what blocks now can.
    QList<KnownIssue *> blockingIssues();
    // A reference to the live member, not a copy: do not keep iterating over it while conditions
    // are inserted, swapped or removed.
    const QList<BlockingCondition *> &blockingConditions() const { return m_blockingConditions; }
    // The function's own tests, then those of the conditions that block now.
    const QList<ManualTest *> &manualTests() const { return m_manualTests; }

    QQmlListProperty<Sensor> blockingSensorList();
    QQmlListProperty<KnownIssue> blockingIssueList();
    QQmlListProperty<BlockingCondition> blockingConditionList();
    // Built directly on the member, so QML appends to and clears m_manualTests without passing
    // through a callback of this class. The sensor, issue and condition lists have append and
    // clear callbacks of their own.
    QQmlListProperty<ManualTest> manualTestList() { return {this, &m_manualTests}; }
    QQmlListProperty<QObject> data();

    bool hasManualTests() const;
    QList<ManualTest *> manualTestsForIssue(KnownIssue *issue) const;
    QList<ManualTest *> manualTestsForSensor(Sensor *sensor) const;
    // Instructions::text() calls this on every read while no text has been set, and keeps no copy.
    // Instructions itself emits textChanged only from setText(), so when this result changes, the
    // signal has to be emitted on instructions() for QML bindings to notice.
    QString generatedInstructions() const override;

    // Editing for code.
    void insert(Sensor *newItem, Sensor *behind);
    bool swap(Sensor *firstItem, Sensor *secondItem);
    // The overloads differ only in pointer type, so remove(nullptr) is ambiguous and does not
    // compile. In insert(item, nullptr) the first argument picks the overload.
    void remove(Sensor *item);
    void insert(KnownIssue *newItem, KnownIssue *behind);
    bool swap(KnownIssue *firstItem, KnownIssue *secondItem);
    void remove(KnownIssue *item);
    void insert(BlockingCondition *newItem, BlockingCondition *behind);
    bool swap(BlockingCondition *firstItem, BlockingCondition *secondItem);
    void remove(BlockingCondition *item);
    void insert(ManualTest *newItem, ManualTest *behind);
    bool swap(ManualTest *firstItem, ManualTest *secondItem);
    void remove(ManualTest *item);

    // Nothing to prepare before QML assigns the properties; the work waits for
    // componentComplete(), when the values and child objects from the file are in place.
    void classBegin() override {}
    void componentComplete() override;

signals:
    // Argument types are spelled with their namespace because the meta-object system records them
    // as text, and QML and string-based connections look them up by that name.
    void buttonChanged(OrvoControl::Protocol::RemoteControl::Button button);
    void iconSourceChanged(const QUrl &iconSource);
    void iconSourceOrvo2Changed(const QUrl &iconSourceOrvo2);
    void iconSourceOrvo3Changed(const QUrl &iconSourceOrvo3);
    void isCurrentlyBlockedChanged(bool isCurrentlyBlocked);
    void currentlyBlockingSensorsChanged(const QList<OrvoControl::Sensor *> &sensors);
    void currentlyBlockingIssuesChanged(const QList<OrvoControl::KnownIssue *> &issues);
    void currentlyBlockingConditionsChanged(const QList<OrvoControl::BlockingCondition *> &conditions);
    void currentlyBlockingConditionDescriptionsChanged(const QStringList &descriptions);
    void currentlyBlockingConditionTestsChanged(const QVariantList &tests);
    void blockingSensorsChanged();
    void blockingIssuesChanged();
    void blockingConditionsChanged();
    void manualTestsChanged();
    void powerTakeOffRequiredChanged(bool powerTakeOffRequired);

private:
    // These callbacks are static because QQmlListProperty stores plain function pointers; the
    // Function they work for has to be taken from property->object.
    static void appendData(QQmlListProperty<QObject> *property, QObject *object);
    static void clearData(QQmlListProperty<QObject> *property);
    static void appendBlockingSensor(QQmlListProperty<Sensor> *property, Sensor *sensor);
    static void clearBlockingSensors(QQmlListProperty<Sensor> *property);
    static int blockingSensorCount(QQmlListProperty<Sensor> *property);
    static Sensor *blockingSensorAt(QQmlListProperty<Sensor> *property, int index);
    static void appendBlockingIssue(QQmlListProperty<KnownIssue> *property, KnownIssue *issue);
    static void clearBlockingIssues(QQmlListProperty<KnownIssue> *property);
    static int blockingIssueCount(QQmlListProperty<KnownIssue> *property);
    static KnownIssue *blockingIssueAt(QQmlListProperty<KnownIssue> *property, int index);
    static void appendBlockingCondition(QQmlListProperty<BlockingCondition> *property, BlockingCondition *condition);
    static void clearBlockingConditions(QQmlListProperty<BlockingCondition> *property);

    void collectBlockingSensors();
    void collectBlockingIssues();
    void updateCurrentlyBlockingSensors();
    void updateCurrentlyBlockingIssues();
    void updateCurrentlyBlockingConditions();
    void notifyDeclaredSensorsChanged();
    void notifyDeclaredIssuesChanged();
    void notifyConditionsChanged();

    // Both bits start set, since nothing has been collected when the object is created.
    Flags m_flags = {BlockingSensorsDirty, BlockingIssuesDirty};
    Button m_button = Protocol::RemoteControl::ButtonNone;
    QUrl m_iconSource;
    QUrl m_iconSourceOrvo2;
    QUrl m_iconSourceOrvo3;
    // True unless the file says otherwise, so a function that works without the power take-off has
    // to set it to false.
    bool m_powerTakeOffRequired = true;
    // What the file declares on the function itself; the collected lists are rebuilt from
    // these and the conditions' lists, so nothing is collected twice.
    QList<Sensor *> m_declaredSensors;
    QList<KnownIssue *> m_declaredIssues;
    QList<Sensor *> m_blockingSensors;
    QList<Sensor *> m_globallyBlockingSensors;
    QList<Sensor *> m_currentlyBlockingSensors;
    QList<KnownIssue *> m_blockingIssues;
    QList<KnownIssue *> m_currentlyBlockingIssues;
    QList<BlockingCondition *> m_blockingConditions;
    QList<BlockingCondition *> m_currentlyBlockingConditions;
    QStringList m_currentlyBlockingConditionDescriptions;
    QVariantList m_currentlyBlockingConditionTests;
    QList<ManualTest *> m_globalManualTests;
    QList<ManualTest *> m_manualTests;
    QList<QObject *> m_data;
};

} // namespace OrvoControl

// Makes | on two Flag values yield Flags instead of a plain int; it has to stand outside the
// class, after Flags is complete.
Q_DECLARE_OPERATORS_FOR_FLAGS(OrvoControl::Function::Flags)
