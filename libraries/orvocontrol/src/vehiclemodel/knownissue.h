#pragma once

#include "orvocontrol_global.h"

#include "status.h"

#include <QList>
#include <QObject>
#include <QQmlListProperty>
#include <QString>

namespace OrvoControl {

class BlockingCondition;
class Sensor;

// A fault that a structure file knows how to recognise: a trouble code of the control unit
// (error number and module), a state of some sensors, or both. While the vehicle is
// connected the issue follows the client's trouble-code list and its sensors' statuses;
// a status written by the file wins for good.
// Threads: created by the QML engine in the GUI thread and used only there.
class ORVOCONTROL_EXPORT KnownIssue : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString label READ label WRITE setLabel NOTIFY labelChanged)
    Q_PROPERTY(QString longLabel READ longLabel WRITE setLongLabel NOTIFY longLabelChanged)
    Q_PROPERTY(QString description READ description WRITE setDescription NOTIFY descriptionChanged)
    Q_PROPERTY(int severity READ severity WRITE setSeverity NOTIFY severityChanged)
    Q_PROPERTY(int rank READ rank WRITE setRank NOTIFY rankChanged)
    Q_PROPERTY(int dtcError READ dtcError WRITE setDtcError NOTIFY dtcErrorChanged)
    Q_PROPERTY(int dtcModule READ dtcModule WRITE setDtcModule NOTIFY dtcModuleChanged)
    Q_PROPERTY(bool dtcPresent READ dtcPresent NOTIFY dtcPresentChanged)
    Q_PROPERTY(ValkornMobile::Status::Value status READ status WRITE setStatus NOTIFY statusChanged)
    Q_PROPERTY(bool checkSensorStatus READ checkSensorStatus WRITE setCheckSensorStatus NOTIFY checkSensorStatusChanged)
    Q_PROPERTY(QQmlListProperty<OrvoControl::Sensor> sensors READ sensorList NOTIFY sensorsChanged)

public:
    enum Change {
        StatusSet = 1,
        CheckSensorStatusSet = 2,
    };
    Q_DECLARE_FLAGS(Changes, Change)

    explicit KnownIssue(QObject *parent = nullptr);

    // The label as set; else the trouble code and module ("Diagnostic code B0467 for LTP");
    // else the first sensor's label.
    QString label() const;
    void setLabel(const QString &label);
    // The long label as set; else the first sensor's (never the label).
    QString longLabel() const;
    void setLongLabel(const QString &longLabel);
    QString description() const { return m_description; }
    void setDescription(const QString &description);
    int severity() const { return m_severity; }
    void setSeverity(int severity);
    int rank() const { return m_rank; }
    void setRank(int rank);
    int dtcError() const { return m_dtcError; }
    void setDtcError(int dtcError);
    // -1 matches every module; below -1 keeps the issue off the trouble-code list.
    int dtcModule() const { return m_dtcModule; }
    void setDtcModule(int dtcModule);
    bool dtcPresent() const { return m_dtcPresent; }
    ValkornMobile::Status::Value status() const { return m_status; }
    void setStatus(ValkornMobile::Status::Value status);
    // Unless set, a code issue ignores its sensors' statuses and a sensor issue follows them.
    bool checkSensorStatus() const;
    void setCheckSensorStatus(bool checkSensorStatus);

    const QList<Sensor *> &sensors() const { return m_sensors; }
    QQmlListProperty<Sensor> sensorList();

    Q_INVOKABLE bool affectsSensor(OrvoControl::Sensor *sensor) const;
    Q_INVOKABLE bool affectsCondition(OrvoControl::BlockingCondition *condition) const;

signals:
    void labelChanged(const QString &label);
    void longLabelChanged(const QString &longLabel);
    void descriptionChanged(const QString &description);
    void severityChanged(int severity);
    void rankChanged(int rank);
    void dtcModuleChanged(int dtcModule);
    void dtcErrorChanged(int dtcError);
    void dtcPresentChanged(bool dtcPresent);
    void statusChanged(ValkornMobile::Status::Value status);
    void checkSensorStatusChanged(bool checkSensorStatus);
    void sensorsChanged();

private:
    static void appendSensor(QQmlListProperty<Sensor> *property, Sensor *sensor);
    static void clearSensors(QQmlListProperty<Sensor> *property);

    void connectDtcList();
    void updateDtcPresence();
    void updateStatus();
    void onLanguageChanged();

    Changes m_changes;
    QString m_label;
    QString m_longLabel;
    QString m_description;
    int m_severity = -1;
    int m_rank = -1;
    int m_dtcError = -1;
    int m_dtcModule = -1;
    bool m_dtcPresent = false;
    ValkornMobile::Status::Value m_status = ValkornMobile::Status::Unknown;
    bool m_checkSensorStatus = true;
    QList<Sensor *> m_sensors;
};

} // namespace OrvoControl

Q_DECLARE_OPERATORS_FOR_FLAGS(OrvoControl::KnownIssue::Changes)
