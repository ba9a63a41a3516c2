/*
 * Gathers the objects of a structure file into typed lists and into maps that find them by id.
 * Appends to the data, readings and overview lists reach static callbacks, which register the
 * objects under a key from objectIdWithFallback before listing them. When loading ends,
 * componentComplete registers the sensor groups again to catch late children, numbers the sensors,
 * warns of missing texts and has the static model's parameters created. Lookups such as
 * knownIssueForDtc then walk the maps in key order. The free functions at the end build keys and
 * filter blocking issues and sensors.
 */
#include "vehiclemodel.h"

#include "dtsclient.h"
#include "feature.h"
#include "guideddiagnosis_p.h"
#include "knownissue.h"
#include "manualtest.h"
#include "parameter.h"
#include "parametergroup.h"
#include "sensor.h"
#include "sensorgroup.h"
#include "sequencecontrolstep.h"

#include "modelhelper.h"
#include "qmlhelpers.h"

#include <QQmlInfo>

namespace OrvoControl {

namespace {

Q_LOGGING_CATEGORY(lcVehicleModel, "valkorn.vehiclemodel")

template<class T>
T *objectAt(const QQmlPropertyMap &map, const QString &key)
{
    // A missing key, a cleared key and an object of another type all give null, so callers need
    // only one check.
    return qobject_cast<T *>(map.value(key).template value<QObject *>());
}

// The objects of a map in key order, without the keys that hold none (cleared ones).
template<class T>
QList<T *> objectsOf(const QQmlPropertyMap &map)
{
    QList<T *> objects;
    for (const auto &key : map.keys()) {
        if (const auto object = objectAt<T>(map, key))
            objects.append(object);
    }
    return objects;
}

template<class T>
QVariant objectVariant(T *object)
{
    // Stored as a plain QObject pointer, the type that objectAt asks for, whatever the class of
    // the object.
    return QVariant::fromValue(static_cast<QObject *>(object));
}

// For lists whose append has to do more than store the pointer: append and clear come from the
// model, while count and access by index are the shared helpers.
template<class T>
QQmlListProperty<T> listWithAppend(VehicleModel *model, QList<T *> *list,
                                   void (*append)(QQmlListProperty<T> *, T *), void (*clear)(QQmlListProperty<T> *))
{
    return {model, list, append, &ValkornMobile::qmlListCount<T>, &ValkornMobile::qmlListAt<T>, clear};
}

} // namespace

VehicleModel::VehicleModel() = default;

VehicleModel::~VehicleModel() = default;

void VehicleModel::setRearViewDrawing(const QUrl &drawing)
{
    const auto watcher = ValkornMobile::ModelHelper::watchPropertyChanges(this, &VehicleModel::rearViewDrawing,
                                                                         &VehicleModel::rearViewDrawingChanged);
    m_rearViewDrawing = drawing;
}

void VehicleModel::setSideViewDrawing(const QUrl &drawing)
{
    const auto watcher = ValkornMobile::ModelHelper::watchPropertyChanges(this, &VehicleModel::sideViewDrawing,
                                                                         &VehicleModel::sideViewDrawingChanged);
    m_sideViewDrawing = drawing;
}

QQmlListProperty<SequenceControlStep> VehicleModel::prepareWorkingSequence()
{
    using ValkornMobile::qmlListProperty;
    // Steps are not entered in any map, so the generic list property with its change signal is
    // enough here.
    return qmlListProperty<VehicleModel, &VehicleModel::prepareWorkingSequenceChanged>(this, &m_prepareWorkingSequence);
}

QQmlListProperty<SequenceControlStep> VehicleModel::prepareDrivingSequence()
{
    using ValkornMobile::qmlListProperty;
    return qmlListProperty<VehicleModel, &VehicleModel::prepareDrivingSequenceChanged>(this, &m_prepareDrivingSequence);
}

QQmlListProperty<Feature> VehicleModel::orvoControlButtons()
{
    using ValkornMobile::qmlListProperty;
    return qmlListProperty<VehicleModel, &VehicleModel::orvoControlButtonsChanged>(this, &m_orvoControlButtons);
}

QQmlListProperty<Sensor> VehicleModel::overviewSensors()
{
    return listWithAppend(this, &m_overviewSensors, &VehicleModel::appendOverviewSensor,
                          &VehicleModel::clearOverviewSensors);
}

QQmlListProperty<SensorGroup> VehicleModel::generalReadings()
{
    return listWithAppend(this, &m_generalReadings, &VehicleModel::appendGeneralReading,
                          &VehicleModel::clearGeneralReadings);
}

QQmlListProperty<SensorGroup> VehicleModel::sensorReadings()
{
    return listWithAppend(this, &m_sensorReadings, &VehicleModel::appendSensorReading,
                          &VehicleModel::clearSensorReadings);
}

QQmlListProperty<QObject> VehicleModel::data()
{
    return listWithAppend(this, &m_data, &VehicleModel::appendData, &VehicleModel::clearData);
}

QQmlListProperty<ParameterGroup> VehicleModel::parameterGroups()
{
    return {this, &m_parameterGroups};
}

void VehicleModel::appendData(QQmlListProperty<QObject> *property, QObject *object)
{
    static_cast<VehicleModel *>(property->object)->addObject(object);
}

// The way in for C++ callers. A null group is dropped here, whereas a null object appended from
// QML does reach addObject and m_data.
void VehicleModel::append(ParameterGroup *group)
{
    if (group)
        addObject(group);
}

void VehicleModel::addObject(QObject *object)
{
    // The casts are independent tests, not a chain, so an object is registered for each type it
    // matches.
    if (object) {
        if (const auto group = qobject_cast<SensorGroup *>(object))
            registerGroup(group);
        if (const auto sensor = qobject_cast<Sensor *>(object))
            registerSensor(sensor, {});
        if (const auto feature = qobject_cast<Feature *>(object))
            m_features.append(feature);
        if (const auto issue = qobject_cast<KnownIssue *>(object))
            registerKnownIssue(issue);
        if (const auto test = qobject_cast<ManualTest *>(object))
            registerManualTest(test);
        if (const auto group = qobject_cast<ParameterGroup *>(object)) {
            // Registers the parameters the group holds at this moment, so a group should be filled
            // before it is added.
            for (const auto parameter : group->parameters())
                registerParameter(parameter);
            m_parameterGroups.append(group);
        }
        if (const auto parameter = qobject_cast<Parameter *>(object))
            registerParameter(parameter);
    }
    m_data.append(object);
    emit dataChanged();
}

void VehicleModel::clearData(QQmlListProperty<QObject> *property)
{
    const auto model = static_cast<VehicleModel *>(property->object);
    model->clearMaps();
    model->m_data.clear();
    model->m_features.clear();
    emit model->dataChanged();
}

// A QQmlPropertyMap cannot drop a key: clear() only makes its value invalid, and keys() goes on
// listing it. That is why objectsOf skips keys without an object.
void VehicleModel::clearMaps()
{
    for (const auto map : {&m_sensors, &m_knownIssues, &m_manualTests, &m_parameters}) {
        for (const auto &key : map->keys())
            map->clear(key);
    }
}

void VehicleModel::appendOverviewSensor(QQmlListProperty<Sensor> *property, Sensor *sensor)
{
    const auto model = static_cast<VehicleModel *>(property->object);
    if (!sensor) {
        qmlWarning(model) << "Invalid attempt to register null sensor for overviewSensors property";
        return;
    }
    // Registered without a prefix, so the sensor is found under its bare id unless another sensor
    // already holds that.
    model->registerSensor(sensor, {});
    model->m_overviewSensors.append(sensor);
    emit model->overviewSensorsChanged();
}

void VehicleModel::clearOverviewSensors(QQmlListProperty<Sensor> *property)
{
    const auto model = static_cast<VehicleModel *>(property->object);
    // Empties the list alone; the sensors stay in the map and can still be found by id.
    model->m_overviewSensors.clear();
    emit model->overviewSensorsChanged();
}

void VehicleModel::appendGeneralReading(QQmlListProperty<SensorGroup> *property, SensorGroup *group)
{
    const auto model = static_cast<VehicleModel *>(property->object);
    if (!group) {
        qmlWarning(model) << "Invalid attempt to register null sensor group for generalReadings property";
        return;
    }
    model->registerGroup(group);
    model->m_generalReadings.append(group);
    emit model->generalReadingsChanged();
}

void VehicleModel::clearGeneralReadings(QQmlListProperty<SensorGroup> *property)
{
    const auto model = static_cast<VehicleModel *>(property->object);
    model->m_generalReadings.clear();
    emit model->generalReadingsChanged();
}

void VehicleModel::appendSensorReading(QQmlListProperty<SensorGroup> *property, SensorGroup *group)
{
    const auto model = static_cast<VehicleModel *>(property->object);
    if (!group) {
        qmlWarning(model) << "Invalid attempt to register null sensor group for sensorReadings property";
        return;
    }
    model->registerGroup(group);
    model->m_sensorReadings.append(group);
    emit model->sensorReadingsChanged();
}

void VehicleModel::clearSensorReadings(QQmlListProperty<SensorGroup> *property)
{
    const auto model = static_cast<VehicleModel *>(property->object);
    model->m_sensorReadings.clear();
    emit model->sensorReadingsChanged();
}

// Sensors get the group's QML id as prefix, so sensor "temp" in group "rear" becomes "rear_temp",
// and two groups may use the same sensor ids. Known issues are registered without a prefix. The
// function runs more than once for a group, on append and again in componentComplete, and picks up
// whatever the group has gained since.
void VehicleModel::registerGroup(SensorGroup *group)
{
    const auto prefix = qmlPrefix(group);
    for (const auto sensor : group->sensors())
        registerSensor(sensor, prefix);
    for (const auto issue : group->knownIssues())
        registerKnownIssue(issue);
}

void VehicleModel::registerSensor(Sensor *sensor, const QString &prefix)
{
    const auto key = objectIdWithFallback(sensor, QStringLiteral("sensor"), prefix);
    const auto existing = objectAt<Sensor>(m_sensors, key);
    if (existing && existing != sensor) {
        const auto parent = sensor->parent();
        // The first sensor keeps the bare key and a later one falls back to its parent's id: a
        // second "temp" whose parent has the id "rear" is registered as "rear_temp". The retry
        // carries a prefix that is not empty, so this branch cannot be taken again and the
        // recursion ends after one step.
        if (prefix.isEmpty() && parent && parent != this && !qmlPrefix(parent).isEmpty()) {
            registerSensor(sensor, qmlPrefix(parent));
            return;
        }
        qmlWarning(sensor) << "Duplicate sensor with id " << key;
    }
    // If the clash could not be resolved, the newer sensor replaces the older one under this key,
    // after the warning.
    m_sensors.insert(key, objectVariant(sensor));
}

void VehicleModel::registerKnownIssue(KnownIssue *issue)
{
    const auto key = objectIdWithFallback(issue, QStringLiteral("knownIssue"));
    const auto existing = objectAt<KnownIssue>(m_knownIssues, key);
    // Leaves early when a group is registered again, so that the issue keeps the rank it got the
    // first time.
    if (existing == issue)
        return;
    // Here the first object wins, unlike sensors, tests and parameters, where the later one takes
    // over the key.
    if (existing) {
        qmlWarning(issue) << "Ignoring duplicate issue with id " << key;
        return;
    }
    // The rank is the number of issues already held, so it must be read before the insert: the
    // first issue gets 0, the next 1. Cleared keys do not count, and ranks start from 0 again
    // after clearData.
    issue->setRank(objectsOf<KnownIssue>(m_knownIssues).size());
    m_knownIssues.insert(key, objectVariant(issue));
}

void VehicleModel::registerManualTest(ManualTest *test)
{
    const auto key = objectIdWithFallback(test, QStringLiteral("manualTest"));
    const auto existing = objectAt<ManualTest>(m_manualTests, key);
    if (existing && existing != test)
        qmlWarning(test) << "Duplicate test with id " << key;
    // A later test with the same id replaces the earlier one, after the warning.
    m_manualTests.insert(key, objectVariant(test));
}

void VehicleModel::registerParameter(Parameter *parameter)
{
    const auto key = objectIdWithFallback(parameter, QStringLiteral("parameter"));
    const auto existing = objectAt<Parameter>(m_parameters, key);
    if (existing && existing != parameter)
        qmlWarning(parameter) << "Duplicate parameter with id " << key;
    m_parameters.insert(key, objectVariant(parameter));
}

void VehicleModel::componentComplete()
{
    // Registering on append saw only the children a group had at that time. This second pass, over
    // data and both readings lists, must come before the numbering below, or late sensors would
    // get no index.
    for (const auto object : std::as_const(m_data)) {
        if (const auto group = qobject_cast<SensorGroup *>(object))
            registerGroup(group);
    }
    for (const auto group : std::as_const(m_generalReadings))
        registerGroup(group);
    for (const auto group : std::as_const(m_sensorReadings))
        registerGroup(group);

    // The index follows the order of the map's keys, not the order of declaration.
    // Sensor::defaultKey uses it for a sensor without an entry id: index 0 gives the key "1". A
    // sensor held under two keys is visited twice and keeps the later index.
    int index = 0;
    for (const auto sensor : objectsOf<Sensor>(m_sensors)) {
        sensor->m_index = index++;
        if (sensor->label().isEmpty())
            qmlWarning(sensor) << "Sensor label must not be empty";
    }

    // The label and description checks only warn; the objects stay registered.
    for (const auto feature : std::as_const(m_features)) {
        if (feature->label().isEmpty())
            qmlWarning(feature) << "Feature label must not be empty";
    }

    for (const auto issue : objectsOf<KnownIssue>(m_knownIssues)) {
        if (issue->label().isEmpty())
            qmlWarning(issue) << "Issue label must not be empty";
        if (issue->description().isEmpty())
            qmlWarning(issue) << "Issue description must not be empty";
    }

    // Comes last, when the parameters declared in the structure file are already in the map.
    const auto client = DtsClient::get();
    createParametersFromStaticModel(client->bodyType(), client->diagnosticsProtocol());
}

// Changes the order in m_features only; m_data and the maps stay as they are. The helper's result
// decides whether dataChanged goes out, as in swap and remove.
void VehicleModel::insert(Feature *newItem, Feature *behind)
{
    if (GuidedDiagnosis::insertItem(lcVehicleModel(), &m_features, newItem, behind))
        emit dataChanged();
}

bool VehicleModel::swap(Feature *firstItem, Feature *secondItem)
{
    if (!GuidedDiagnosis::swapItems(lcVehicleModel(), &m_features, firstItem, secondItem))
        return false;
    emit dataChanged();
    return true;
}

void VehicleModel::remove(Feature *item)
{
    if (GuidedDiagnosis::removeItem(lcVehicleModel(), &m_features, item))
        emit dataChanged();
}

// A negative module matches any module: (-1, 5) returns the first issue in key order with error 5,
// while (3, 5) also requires module 3.
KnownIssue *VehicleModel::knownIssueForDtc(int module, int error) const
{
    // Without this check a negative error could match an issue whose own dtcError is negative.
    if (error < 0)
        return nullptr;
    for (const auto issue : objectsOf<KnownIssue>(m_knownIssues)) {
        if (issue->dtcError() == error && (module < 0 || issue->dtcModule() == module))
            return issue;
    }
    return nullptr;
}

KnownIssue *VehicleModel::knownIssueForSensor(Sensor *sensor) const
{
    // A null entry in an issue's sensor list could otherwise count as a match.
    if (!sensor)
        return nullptr;
    for (const auto issue : objectsOf<KnownIssue>(m_knownIssues)) {
        // Issues with a negative dtcError are passed over even if they list the sensor; error 0
        // counts as a valid one.
        if (issue->dtcError() >= 0 && issue->sensors().contains(sensor))
            return issue;
    }
    return nullptr;
}

// Either id will do, so a parameter that is read and written through different entries is found by
// both. If several match, the first in key order is returned.
Parameter *VehicleModel::parameterById(int entryId) const
{
    for (const auto parameter : objectsOf<Parameter>(m_parameters)) {
        if ((parameter->readingId() == entryId || parameter->writingId() == entryId))
            return parameter;
    }
    return nullptr;
}

QString VehicleModel::objectId(QObject *object) const
{
    // Gives the QML id alone, without the object name or the address that objectIdWithFallback may
    // use for a map key.
    return ValkornMobile::qmlId(object);
}

QString qmlPrefix(const QObject *object)
{
    const auto id = ValkornMobile::qmlId(object);
    // An object without an id gives an empty prefix rather than a lone underscore; registerSensor
    // relies on that to tell whether a parent can serve as prefix.
    return id.isEmpty() ? QString{} : id + QLatin1Char('_');
}

// The object name goes before the QML id, and the address serves only if both are empty. The
// object must not be null, since it is read at once.
QString objectIdWithFallback(const QObject *object, const QString &fallbackName, const QString &prefix)
{
    if (!object->objectName().isEmpty())
        return prefix + object->objectName();
    if (const auto id = ValkornMobile::qmlId(object); !id.isEmpty())
        return prefix + id;
    // The whole address: objects of one structure file lie close together, and a cut
    // address would give neighbours the same key.
    const auto address = QString::number(reinterpret_cast<quintptr>(object), 16);
    // With prefix "rear_", fallback "sensor" and address 5f40 the key is "__rear_sensor5f40". It
    // lasts only as long as the object and differs between runs, so it should not be stored.
    return QStringLiteral("__%1%2%3").arg(prefix, fallbackName, address);
}

// Only reports the entry; removing it is left to the caller.
void warnInvalidEntry(QObject *owner, const char *propertyName, int index)
{
    qmlWarning(owner) << "Removing invalid entry at " << propertyName << "[" << index << "]";
}

// The result list is emptied first, so it must not be the same list as the input. Null entries are
// skipped, and a status equal to Notify does not block yet.
void findBlockingIssues(const QList<KnownIssue *> &issues, QList<KnownIssue *> *blocking)
{
    blocking->clear();
    for (const auto issue : issues) {
        if (issue && issue->status() > ValkornMobile::Status::Notify)
            blocking->append(issue);
    }
}

void findBlockingSensors(const QList<Sensor *> &sensors, QList<Sensor *> *blocking)
{
    blocking->clear();
    for (const auto sensor : sensors) {
        if (sensor && sensor->blocking())
            blocking->append(sensor);
    }
}

// Turns an offset counted from 0 into a number counted from 1: letter 'S' with offset 9 gives
// "S10".
QString keyForMessageId(QChar letter, int offset)
{
    return letter + QString::number(offset + 1);
}

} // namespace OrvoControl
