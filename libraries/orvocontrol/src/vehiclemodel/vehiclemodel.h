#pragma once

#include "orvocontrol_global.h"

#include "bodytype.h"
#include "protocolenums.h"
#include "knownvalue.h"

#include <QList>
#include <QObject>
#include <QQmlListProperty>
#include <QQmlParserStatus>
#include <QQmlPropertyMap>
#include <QUrl>
#include <QVector>

namespace OrvoControl {

class Feature;
class KnownIssue;
class ManualTest;
class Parameter;
class ParameterGroup;
class Sensor;
class StaticParameter;
class SensorGroup;
class SequenceControlStep;

// The root object of a structure file. Objects that QML appends to its lists are sorted
// by kind and registered under a text key in the property maps that screens, issues and
// functions look them up in. The model owns none of them: they belong to the structure
// file's QML tree.
// Threads: created and used in the GUI thread only.
class ORVOCONTROL_EXPORT VehicleModel : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    Q_CLASSINFO("DefaultProperty", "data")
    Q_PROPERTY(QUrl rearViewDrawing READ rearViewDrawing WRITE setRearViewDrawing NOTIFY rearViewDrawingChanged)
    Q_PROPERTY(QUrl sideViewDrawing READ sideViewDrawing WRITE setSideViewDrawing NOTIFY sideViewDrawingChanged)
    Q_PROPERTY(QQmlListProperty<OrvoControl::SequenceControlStep> prepareWorkingSequence READ prepareWorkingSequence
                       NOTIFY prepareWorkingSequenceChanged)
    Q_PROPERTY(QQmlListProperty<OrvoControl::SequenceControlStep> prepareDrivingSequence READ prepareDrivingSequence
                       NOTIFY prepareDrivingSequenceChanged)
    Q_PROPERTY(QQmlListProperty<OrvoControl::Feature> orvoControlButtons READ orvoControlButtons NOTIFY
                       orvoControlButtonsChanged)
    Q_PROPERTY(OrvoControl::Feature *vehicleFeature MEMBER m_vehicleFeature NOTIFY vehicleFeatureChanged)
    Q_PROPERTY(OrvoControl::Feature *trailerFeature MEMBER m_trailerFeature NOTIFY trailerFeatureChanged)
    Q_PROPERTY(OrvoControl::Feature *workingLightFeature MEMBER m_workingLightFeature NOTIFY workingLightFeatureChanged)
    Q_PROPERTY(OrvoControl::Feature *craneFeature MEMBER m_craneFeature NOTIFY craneFeatureChanged)
    Q_PROPERTY(QQmlListProperty<OrvoControl::Sensor> overviewSensors READ overviewSensors NOTIFY overviewSensorsChanged)
    Q_PROPERTY(QQmlListProperty<OrvoControl::SensorGroup> generalReadings READ generalReadings NOTIFY generalReadingsChanged)
    Q_PROPERTY(QQmlListProperty<OrvoControl::SensorGroup> sensorReadings READ sensorReadings NOTIFY sensorReadingsChanged)
    Q_PROPERTY(QQmlListProperty<QObject> data READ data NOTIFY dataChanged)
    Q_PROPERTY(QQmlPropertyMap *sensors READ sensors NOTIFY dataChanged)
    Q_PROPERTY(QQmlPropertyMap *knownIssues READ knownIssues NOTIFY dataChanged)
    Q_PROPERTY(QQmlPropertyMap *manualTests READ manualTests NOTIFY dataChanged)
    Q_PROPERTY(QQmlListProperty<OrvoControl::Feature> features READ featureList NOTIFY dataChanged)
    Q_PROPERTY(QQmlPropertyMap *parameters READ parameters NOTIFY dataChanged)
    Q_PROPERTY(QQmlListProperty<OrvoControl::ParameterGroup> parameterGroups READ parameterGroups NOTIFY dataChanged)

public:
    VehicleModel();
    ~VehicleModel() override;

    QUrl rearViewDrawing() const { return m_rearViewDrawing; }
    void setRearViewDrawing(const QUrl &drawing);
    QUrl sideViewDrawing() const { return m_sideViewDrawing; }
    void setSideViewDrawing(const QUrl &drawing);

    QQmlListProperty<SequenceControlStep> prepareWorkingSequence();
    QQmlListProperty<SequenceControlStep> prepareDrivingSequence();
    QQmlListProperty<Feature> orvoControlButtons();
    QQmlListProperty<Feature> featureList() { return {this, &m_features}; }
    const QList<Feature *> &features() const { return m_features; }
    QQmlListProperty<Sensor> overviewSensors();
    QQmlListProperty<SensorGroup> generalReadings();
    QQmlListProperty<SensorGroup> sensorReadings();
    QQmlListProperty<QObject> data();
    QQmlListProperty<ParameterGroup> parameterGroups();
    QQmlPropertyMap *sensors() { return &m_sensors; }
    QQmlPropertyMap *knownIssues() { return &m_knownIssues; }
    QQmlPropertyMap *manualTests() { return &m_manualTests; }
    QQmlPropertyMap *parameters() { return &m_parameters; }

    // The first issue of that trouble code; a negative module matches every module, a
    // negative error nothing.
    Q_INVOKABLE OrvoControl::KnownIssue *knownIssueForDtc(int module, int error) const;
    // The first issue with a trouble code that lists the sensor.
    Q_INVOKABLE OrvoControl::KnownIssue *knownIssueForSensor(OrvoControl::Sensor *sensor) const;
    // The first parameter read or written through that entry.
    Q_INVOKABLE OrvoControl::Parameter *parameterById(int entryId) const;
    Q_INVOKABLE QString objectId(QObject *object) const;

    // The control unit's texts for trouble codes and version information; they use no state
    // of a model and are callable without one.
    Q_INVOKABLE static QString dtcErrorCode(int error);
    Q_INVOKABLE static QString dtcModuleName(int module);
    Q_INVOKABLE static QString prettyVersionInfo(const QString &versionInfo);
    Q_INVOKABLE static QString firmwareOptions(const QString &versionInfo);
    Q_INVOKABLE static QString hardwareRevision(const QString &versionInfo);

    void registerSensor(Sensor *sensor, const QString &prefix);
    void registerGroup(SensorGroup *group);
    void registerKnownIssue(KnownIssue *issue);
    void registerManualTest(ManualTest *test);
    void registerParameter(Parameter *parameter);
    // A parameter group is taken exactly like an object appended to data; null is ignored.
    void append(ParameterGroup *group);

    // For an Orvo3 unit: switches the declared parameters off and builds groups and items
    // from the parameter definitions for the connected body; nothing for other protocols.
    void createParametersFromStaticModel(Protocol::BodyType::Value bodyType,
                                         Protocol::DiagnosticsProtocol::Value protocol);
    // All declared parameters but the number plate and equipment id become unavailable.
    void disableStaticParameters();
    // The named values of a definition for a firmware revision, by value.
    static QVector<KnownValue> collectKnownValues(const StaticParameter &definition, int revision);
    static void updateParameterLabels(Parameter *parameter, const StaticParameter &definition, const QString &groupId);

    // Editing of the features for code.
    void insert(Feature *newItem, Feature *behind);
    bool swap(Feature *firstItem, Feature *secondItem);
    void remove(Feature *item);

    void classBegin() override {}
    void componentComplete() override;

signals:
    void rearViewDrawingChanged(const QUrl &rearViewDrawing);
    void sideViewDrawingChanged(const QUrl &sideViewDrawing);
    void prepareWorkingSequenceChanged();
    void prepareDrivingSequenceChanged();
    void orvoControlButtonsChanged();
    void vehicleFeatureChanged(OrvoControl::Feature *vehicleFeature);
    void trailerFeatureChanged(OrvoControl::Feature *trailerFeature);
    void workingLightFeatureChanged(OrvoControl::Feature *workingLightFeature);
    void craneFeatureChanged(OrvoControl::Feature *craneFeature);
    void overviewSensorsChanged();
    void generalReadingsChanged();
    void sensorReadingsChanged();
    void dataChanged();

private:
    static void appendData(QQmlListProperty<QObject> *property, QObject *object);
    static void clearData(QQmlListProperty<QObject> *property);
    static void appendOverviewSensor(QQmlListProperty<Sensor> *property, Sensor *sensor);
    static void clearOverviewSensors(QQmlListProperty<Sensor> *property);
    static void appendGeneralReading(QQmlListProperty<SensorGroup> *property, SensorGroup *group);
    static void clearGeneralReadings(QQmlListProperty<SensorGroup> *property);
    static void appendSensorReading(QQmlListProperty<SensorGroup> *property, SensorGroup *group);
    static void clearSensorReadings(QQmlListProperty<SensorGroup> *property);

    void addObject(QObject *object);
    void clearMaps();

    QUrl m_rearViewDrawing;
    QUrl m_sideViewDrawing;
    QList<Sensor *> m_overviewSensors;
    QList<SensorGroup *> m_generalReadings;
    QList<SensorGroup *> m_sensorReadings;
    QList<ParameterGroup *> m_parameterGroups;
    QQmlPropertyMap m_parameters;
    QList<QObject *> m_data;
    QQmlPropertyMap m_sensors;
    QList<Feature *> m_features;
    QQmlPropertyMap m_knownIssues;
    QQmlPropertyMap m_manualTests;
    QList<SequenceControlStep *> m_prepareWorkingSequence;
    QList<SequenceControlStep *> m_prepareDrivingSequence;
    QList<Feature *> m_orvoControlButtons;
    Feature *m_vehicleFeature = nullptr;
    Feature *m_trailerFeature = nullptr;
    Feature *m_workingLightFeature = nullptr;
    Feature *m_craneFeature = nullptr;
};

// The object's QML id and "_", or empty when it has none: the prefix under which a
// group's sensors are registered.
ORVOCONTROL_EXPORT QString qmlPrefix(const QObject *object);
// The key an object is registered under: its objectName, else its QML id (each after the
// prefix), else "__", the prefix, the fallback name and a number unique to the object.
ORVOCONTROL_EXPORT QString objectIdWithFallback(const QObject *object, const QString &fallbackName,
                                                const QString &prefix = {});
// The QML warning on the owner for a null entry at that place of a list property.
ORVOCONTROL_EXPORT void warnInvalidEntry(QObject *owner, const char *propertyName, int index);
// Drops the null entries of a list property, with a QML warning on the owner for each.
template<class T>
void removeInvalidObjects(QObject *owner, QList<T *> *list, const char *propertyName)
{
    for (auto index = list->size() - 1; index >= 0; --index) {
        if (list->at(index))
            continue;
        warnInvalidEntry(owner, propertyName, index);
        list->removeAt(index);
    }
}
// The issues whose status is above Notify, in order.
ORVOCONTROL_EXPORT void findBlockingIssues(const QList<KnownIssue *> &issues, QList<KnownIssue *> *blocking);
// The sensors that block, in order.
ORVOCONTROL_EXPORT void findBlockingSensors(const QList<Sensor *> &sensors, QList<Sensor *> *blocking);
// The letter followed by offset + 1: ('S', 0) gives "S1".
ORVOCONTROL_EXPORT QString keyForMessageId(QChar letter, int offset);

} // namespace OrvoControl
