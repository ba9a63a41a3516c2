#pragma once

#include "orvocontrol_global.h"

#include "eventmodel.h"

#include <QList>
#include <QQmlListProperty>
#include <QQmlParserStatus>

namespace OrvoControl::EventLogger::Test {

class MockEvent;
class MockEventCategory;
class MockEventDefinition;

// An event model filled from declared categories, definitions and events once QML has
// built it. Categories and definitions go into the service's one database, where an id it
// already has keeps its entry.
// Threads: GUI thread only.
class ORVOCONTROL_EXPORT MockEventModel : public EventModel, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    Q_CLASSINFO("DefaultProperty", "data")
    Q_PROPERTY(QQmlListProperty<QObject> data READ qmlData CONSTANT)
    Q_PROPERTY(QString equipmentNumber READ equipmentNumber WRITE setEquipmentNumber NOTIFY equipmentNumberChanged)

public:
    explicit MockEventModel(QObject *parent = nullptr);

    QQmlListProperty<QObject> qmlData();
    QString equipmentNumber() const { return m_equipmentNumber; }
    void setEquipmentNumber(const QString &equipmentNumber);

    QList<MockEventCategory *> categories() const { return m_categories; }
    QList<MockEventDefinition *> definitions() const { return m_definitions; }
    QList<MockEvent *> events() const { return m_events; }

    void classBegin() override {}
    void componentComplete() override;

signals:
    void equipmentNumberChanged();

private:
    QString m_equipmentNumber;
    QList<MockEventCategory *> m_categories;
    QList<MockEventDefinition *> m_definitions;
    QList<MockEvent *> m_events;
    QObjectList m_data;
};

} // namespace OrvoControl::EventLogger::Test
