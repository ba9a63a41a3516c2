#pragma once

#include "orvocontrol_global.h"

#include <QList>
#include <QObject>
#include <QQmlListProperty>
#include <QQmlParserStatus>
#include <QString>

namespace OrvoControl {

class KnownIssue;
class Sensor;

// A named container of sensors and known issues for the readings screens of a structure
// file. It lists its sensors in declaration order or sorted by their keys; it owns none of
// them.
// Threads: created by the QML engine in the GUI thread and used only there.
class ORVOCONTROL_EXPORT SensorGroup : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    Q_CLASSINFO("DefaultProperty", "data")
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(bool available READ available WRITE setAvailable NOTIFY availableChanged)
    Q_PROPERTY(OrvoControl::SensorGroup::SortOrder sortOrder READ sortOrder WRITE setSortOrder NOTIFY sortOrderChanged)
    Q_PROPERTY(QQmlListProperty<QObject> data READ data NOTIFY dataChanged)
    Q_PROPERTY(QQmlListProperty<OrvoControl::Sensor> sensors READ sensorList NOTIFY dataChanged)
    Q_PROPERTY(QQmlListProperty<OrvoControl::KnownIssue> knownIssues READ knownIssueList NOTIFY dataChanged)

public:
    enum SortOrder {
        Unsorted = 0,
        SortByKey = 1,
    };
    Q_ENUM(SortOrder)

    explicit SensorGroup(QObject *parent = nullptr);
    ~SensorGroup() override;

    QString name() const { return m_name; }
    void setName(const QString &name);
    bool available() const { return m_available; }
    void setAvailable(bool available);
    SortOrder sortOrder() const { return m_sortOrder; }
    void setSortOrder(SortOrder sortOrder);

    QQmlListProperty<QObject> data();
    QQmlListProperty<Sensor> sensorList();
    QQmlListProperty<KnownIssue> knownIssueList();
    const QList<Sensor *> &sensors() const { return m_sensors; }
    const QList<KnownIssue *> &knownIssues() const { return m_knownIssues; }

    void classBegin() override {}
    void componentComplete() override;

signals:
    void nameChanged(const QString &name);
    void availableChanged(bool available);
    void sortOrderChanged(OrvoControl::SensorGroup::SortOrder sortOrder);
    void dataChanged();

private:
    static void appendData(QQmlListProperty<QObject> *property, QObject *object);
    static void clearData(QQmlListProperty<QObject> *property);

    void collectSensors();
    void sortSensors();

    QString m_name;
    QList<QObject *> m_data;
    QList<Sensor *> m_sensors;
    QList<KnownIssue *> m_knownIssues;
    bool m_available = true;
    SortOrder m_sortOrder = Unsorted;
};

} // namespace OrvoControl
