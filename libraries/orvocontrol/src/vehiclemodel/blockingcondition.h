#pragma once

#include "orvocontrol_global.h"

#include <QList>
#include <QObject>
#include <QQmlListProperty>
#include <QQmlParserStatus>
#include <QString>

namespace OrvoControl {

class KnownIssue;
class ManualTest;
class Sensor;

// One reason why a function may refuse to work: a description for the user, the sensors and
// known issues that stand for it and the manual tests that check it. From completion on it
// keeps the lists of its sensors and issues that block now and is active while either holds
// an entry. It owns none of the listed objects.
// Threads: created by the QML engine in the GUI thread and used only there.
class ORVOCONTROL_EXPORT BlockingCondition : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(bool active READ active NOTIFY activeChanged)
    Q_PROPERTY(QString description READ description WRITE setDescription NOTIFY descriptionChanged)
    Q_PROPERTY(QQmlListProperty<OrvoControl::KnownIssue> knownIssues READ knownIssueList CONSTANT)
    Q_PROPERTY(QQmlListProperty<OrvoControl::Sensor> sensors READ sensorList CONSTANT)
    Q_PROPERTY(QQmlListProperty<OrvoControl::ManualTest> manualTests READ manualTestList CONSTANT)
    Q_PROPERTY(QList<OrvoControl::Sensor *> currentlyBlockingSensors READ currentlyBlockingSensors NOTIFY
                       currentlyBlockingSensorsChanged)
    Q_PROPERTY(QList<OrvoControl::KnownIssue *> currentlyBlockingIssues READ currentlyBlockingIssues NOTIFY
                       currentlyBlockingIssuesChanged)

public:
    explicit BlockingCondition(QObject *parent = nullptr);
    ~BlockingCondition() override;

    bool active() const { return !m_currentlyBlockingSensors.isEmpty() || !m_currentlyBlockingIssues.isEmpty(); }
    QString description() const { return m_description; }
    void setDescription(const QString &description);

    const QList<Sensor *> &sensors() const { return m_sensors; }
    const QList<KnownIssue *> &knownIssues() const { return m_knownIssues; }
    const QList<ManualTest *> &manualTests() const { return m_manualTests; }
    QQmlListProperty<Sensor> sensorList() { return {this, &m_sensors}; }
    QQmlListProperty<KnownIssue> knownIssueList() { return {this, &m_knownIssues}; }
    QQmlListProperty<ManualTest> manualTestList() { return {this, &m_manualTests}; }

    QList<Sensor *> currentlyBlockingSensors() const { return m_currentlyBlockingSensors; }
    QList<KnownIssue *> currentlyBlockingIssues() const { return m_currentlyBlockingIssues; }

    void classBegin() override {}
    void componentComplete() override;

signals:
    void activeChanged(bool active);
    void descriptionChanged(const QString &description);
    void currentlyBlockingSensorsChanged(const QList<OrvoControl::Sensor *> &sensors);
    void currentlyBlockingIssuesChanged(const QList<OrvoControl::KnownIssue *> &issues);

private:
    void updateBlockingSensors();
    void updateBlockingIssues();

    QString m_description;
    QList<Sensor *> m_sensors;
    QList<Sensor *> m_currentlyBlockingSensors;
    QList<KnownIssue *> m_knownIssues;
    QList<KnownIssue *> m_currentlyBlockingIssues;
    QList<ManualTest *> m_manualTests;
};

} // namespace OrvoControl
