/*
 * Declares the node type of the tree of states that demo data is written in. QML puts nested
 * objects into the default property data, from which the typed lists are filled; childStates() and
 * demoValues() give C++ code those lists.
 */
#pragma once

#include "valkorndevices_global.h"

#include <QObject>
#include <QQmlListProperty>
#include <QStringList>

namespace ValkornDevices::Demo {

class DemoValue;

// One named state of a simulated truck: the values it simulates and its refinements,
// nested states whose values are applied after the enclosing ones.
// Created by the demo data's engine; GUI thread.
class VALKORNDEVICES_EXPORT DemoState : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QQmlListProperty<QObject> data READ data NOTIFY dataChanged)
    Q_PROPERTY(QQmlListProperty<ValkornDevices::Demo::DemoState> children READ children NOTIFY childrenChanged)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QStringList manualTests READ manualTests WRITE setManualTests NOTIFY manualTestsChanged)
    Q_PROPERTY(QQmlListProperty<ValkornDevices::Demo::DemoValue> values READ values NOTIFY valuesChanged)
    Q_CLASSINFO("DefaultProperty", "data")

public:
    explicit DemoState(QObject *parent = nullptr);

    QQmlListProperty<QObject> data();
    QQmlListProperty<DemoState> children();
    QQmlListProperty<DemoValue> values();

    // Returns a copy of the list, so it may be walked while the state changes; the objects in it
    // are shared.
    QList<DemoState *> childStates() const { return m_children; }
    QList<DemoValue *> demoValues() const { return m_values; }

    QString name() const { return m_name; }
    void setName(const QString &name);
    QStringList manualTests() const { return m_manualTests; }
    void setManualTests(const QStringList &manualTests);

signals:
    void dataChanged();
    void childrenChanged();
    void nameChanged(const QString &name);
    void manualTestsChanged(const QStringList &manualTests);
    void valuesChanged();

private:
    static void appendData(QQmlListProperty<QObject> *property, QObject *object);
    static void clearData(QQmlListProperty<QObject> *property);

    QString m_name;
    QStringList m_manualTests;
    // All objects that came through data, in the order of their declaration.
    QList<QObject *> m_data;
    // The states and the values among them, plus those added through the children and values
    // properties directly.
    QList<DemoState *> m_children;
    QList<DemoValue *> m_values;
};

} // namespace ValkornDevices::Demo
