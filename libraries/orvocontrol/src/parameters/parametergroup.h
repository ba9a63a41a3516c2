#pragma once

#include "orvocontrol_global.h"

#include <QList>
#include <QObject>
#include <QQmlListProperty>
#include <QString>

namespace OrvoControl {

class Parameter;

// A titled list of parameters, as a structure file declares it. It does not own them.
// Threads: GUI thread only.
class ORVOCONTROL_EXPORT ParameterGroup : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("DefaultProperty", "parameters")
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    Q_PROPERTY(QQmlListProperty<OrvoControl::Parameter> parameters READ parameterList NOTIFY parametersChanged)

public:
    explicit ParameterGroup(QObject *parent = nullptr);
    ~ParameterGroup() override;

    QString title() const { return m_title; }
    void setTitle(const QString &title);
    const QList<Parameter *> &parameters() const { return m_parameters; }
    QQmlListProperty<Parameter> parameterList();
    void append(Parameter *parameter);

signals:
    void titleChanged(const QString &title);
    void parametersChanged();

private:
    QString m_title;
    QList<Parameter *> m_parameters;
};

} // namespace OrvoControl
