/*
 * Declares a history-event model that can be written in QML with its contents as child objects,
 * which go to the default property data; the QML engine calls classBegin() before it sets
 * properties and componentComplete() after the whole component is built, so only the latter can
 * count on finding every declared child.
 */
#pragma once

#include "orvocontrol_global.h"

#include "historyeventmodel.h"

#include <QList>
#include <QQmlListProperty>
#include <QQmlParserStatus>

namespace OrvoControl::EventLogger::Test {

// Forward declarations are enough while the header holds these types only as pointers; code that
// dereferences the list entries needs the full class definitions.
class MockEventCategory;
class MockEventDefinition;
class MockHistoryEvent;

// A history-event model filled from declared categories, definitions and history records
// once QML has built it, as MockEventModel does for events.
// Threads: GUI thread only.
class ORVOCONTROL_EXPORT MockHistoryEventModel : public HistoryEventModel, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    Q_CLASSINFO("DefaultProperty", "data")
    Q_PROPERTY(QQmlListProperty<QObject> data READ qmlData CONSTANT)
    Q_PROPERTY(QString equipmentNumber READ equipmentNumber WRITE setEquipmentNumber NOTIFY equipmentNumberChanged)

public:
    explicit MockHistoryEventModel(QObject *parent = nullptr);

    QQmlListProperty<QObject> qmlData();
    QString equipmentNumber() const { return m_equipmentNumber; }
    void setEquipmentNumber(const QString &equipmentNumber);

    QList<MockEventCategory *> categories() const { return m_categories; }
    QList<MockEventDefinition *> definitions() const { return m_definitions; }
    QList<MockHistoryEvent *> historyEvents() const { return m_historyEvents; }

    void classBegin() override {}
    void componentComplete() override;

signals:
    void equipmentNumberChanged();

private:
    QString m_equipmentNumber;
    QList<MockEventCategory *> m_categories;
    QList<MockEventDefinition *> m_definitions;
    QList<MockHistoryEvent *> m_historyEvents;
    QObjectList m_data;
};

} // namespace OrvoControl::EventLogger::Test
