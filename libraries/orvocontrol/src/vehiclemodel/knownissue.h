#pragma once

#include "orvocontrol_global.h"

#include "status.h"

#include <QList>
#include <QObject>
#include <QQmlListProperty>
#include <QString>

namespace OrvoControl {

class Sensor;

// A fault that a structure file knows how to recognise: a trouble code of the control unit
// (error number and module), a state of some sensors, or both. What is here is what the
// vehicle model registers, ranks and looks up; following the trouble-code list and the
// sensors' statuses joins it later, until then the status is what the file sets.
// Threads: created by the QML engine in the GUI thread and used only there.
class ORVOCONTROL_EXPORT KnownIssue : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString label READ label WRITE setLabel NOTIFY labelChanged)
    Q_PROPERTY(QString description READ description WRITE setDescription NOTIFY descriptionChanged)
    Q_PROPERTY(int severity READ severity WRITE setSeverity NOTIFY severityChanged)
    Q_PROPERTY(int rank READ rank WRITE setRank NOTIFY rankChanged)
    Q_PROPERTY(int dtcError READ dtcError WRITE setDtcError NOTIFY dtcErrorChanged)
    Q_PROPERTY(int dtcModule READ dtcModule WRITE setDtcModule NOTIFY dtcModuleChanged)
    Q_PROPERTY(ValkornMobile::Status::Value status READ status WRITE setStatus NOTIFY statusChanged)
    Q_PROPERTY(QQmlListProperty<OrvoControl::Sensor> sensors READ sensorList NOTIFY sensorsChanged)

public:
    explicit KnownIssue(QObject *parent = nullptr);

    // The label as set; else the trouble code and module ("Diagnostic code B0467 for LTP");
    // else the first sensor's label.
    QString label() const;
    void setLabel(const QString &label);
    QString description() const { return m_description; }
    void setDescription(const QString &description);
    int severity() const { return m_severity; }
    void setSeverity(int severity);
    int rank() const { return m_rank; }
    void setRank(int rank);
    int dtcError() const { return m_dtcError; }
    void setDtcError(int dtcError);
    int dtcModule() const { return m_dtcModule; }
    void setDtcModule(int dtcModule);
    ValkornMobile::Status::Value status() const { return m_status; }
    void setStatus(ValkornMobile::Status::Value status);

    const QList<Sensor *> &sensors() const { return m_sensors; }
    QQmlListProperty<Sensor> sensorList();

signals:
    void labelChanged(const QString &label);
    void descriptionChanged(const QString &description);
    void severityChanged(int severity);
    void rankChanged(int rank);
    void dtcModuleChanged(int dtcModule);
    void dtcErrorChanged(int dtcError);
    void statusChanged(ValkornMobile::Status::Value status);
    void sensorsChanged();

private:
    QString m_label;
    QString m_description;
    int m_severity = -1;
    int m_rank = -1;
    int m_dtcError = -1;
    int m_dtcModule = -1;
    ValkornMobile::Status::Value m_status = ValkornMobile::Status::Unknown;
    QList<Sensor *> m_sensors;
};

} // namespace OrvoControl
