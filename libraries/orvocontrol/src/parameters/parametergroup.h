#pragma once

#include "orvocontrol_global.h"

#include <QList>
#include <QObject>
#include <QQmlListProperty>
#include <QString>

namespace OrvoControl {

class Parameter;

// A titled list of parameters, declared by a structure file or built by the vehicle model.
// Everything QML declares inside it lands in data; the parameters among that also in
// parameters. It does not own them beyond the parenting QML does.
// Threads: GUI thread only.
class ORVOCONTROL_EXPORT ParameterGroup : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("DefaultProperty", "data")
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    Q_PROPERTY(QQmlListProperty<QObject> data READ data NOTIFY dataChanged)
    Q_PROPERTY(QQmlListProperty<OrvoControl::Parameter> parameters READ parameterList NOTIFY dataChanged)

public:
    explicit ParameterGroup(QObject *parent = nullptr);
    ~ParameterGroup() override;

    QString title() const { return m_title; }
    void setTitle(const QString &title);
    QQmlListProperty<QObject> data();
    const QList<Parameter *> &parameters() const { return m_parameters; }
    QQmlListProperty<Parameter> parameterList();
    // Null is ignored.
    void append(Parameter *parameter);

signals:
    void titleChanged(const QString &title);
    void dataChanged();

private:
    static void appendData(QQmlListProperty<QObject> *property, QObject *object);
    static void clearData(QQmlListProperty<QObject> *property);
    static void replaceData(QQmlListProperty<QObject> *property, int index, QObject *object);
    static void removeLastData(QQmlListProperty<QObject> *property);

    QString m_title;
    QList<QObject *> m_data;
    QList<Parameter *> m_parameters;
};

} // namespace OrvoControl
