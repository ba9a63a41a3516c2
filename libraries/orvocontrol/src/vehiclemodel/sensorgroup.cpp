/*
 * Keeps the objects declared inside a group in m_data and files sensors and known issues from them
 * into lists of their own. QML appends arrive at appendData, which sorts the objects by type and
 * puts a new sensor in its place when key order is on. Sorting reorders m_sensors itself, so
 * m_data is the record of declaration order from which collectSensors rebuilds the list when
 * sorting is switched off. Once the group has loaded, componentComplete sorts a last time.
 */
#include "sensorgroup.h"

#include "knownissue.h"
#include "sensor.h"

#include "modelhelper.h"
#include "qmlhelpers.h"

#include <algorithm>
#include <optional>

namespace OrvoControl {

namespace {

// A sensor key read as letter, second letter and number: "S10" is ('S', none, 10),
// "MH3" ('M', 'H', 3), "2" (none, none, 2). A missing character orders before every other.
struct SortKey
{
    std::optional<char16_t> first;
    std::optional<char16_t> second;
    qint64 number = 0;

    explicit SortKey(const QString &key)
    {
        int position = 0;
        const auto takeLetter = [&]() -> std::optional<char16_t> {
            // A digit is left in place for the number: in "S10" the second call meets '1' and
            // takes nothing, so the loop below still reads 10.
            if (position >= key.size() || key.at(position).isDigit())
                return std::nullopt;
            return key.at(position++).unicode();
        };
        first = takeLetter();
        second = takeLetter();
        for (; position < key.size() && key.at(position).isDigit(); ++position)
            number = number * 10 + key.at(position).digitValue();
    }
};

// The number counts before the second letter, which keeps both sides of one port together: M3,
// MH3, ML3, M4. Comparing numbers rather than text puts S2 before S10.
bool keyLess(const Sensor *lhs, const Sensor *rhs)
{
    const SortKey a{lhs->key()};
    const SortKey b{rhs->key()};
    if (a.first != b.first)
        return a.first < b.first;
    if (a.number != b.number)
        return a.number < b.number;
    return a.second < b.second;
}

} // namespace

SensorGroup::SensorGroup(QObject *parent)
    : QObject{parent}
{}

SensorGroup::~SensorGroup() = default;

void SensorGroup::setName(const QString &name)
{
    // The watcher takes the getter and the signal, and is created ahead of the assignment, while
    // the getter still returns the old name.
    const auto watcher = ValkornMobile::ModelHelper::watchPropertyChanges(this, &SensorGroup::name, &SensorGroup::nameChanged);
    m_name = name;
}

void SensorGroup::setAvailable(bool available)
{
    const auto watcher = ValkornMobile::ModelHelper::watchPropertyChanges(this, &SensorGroup::available,
                                                                         &SensorGroup::availableChanged);
    m_available = available;
}

void SensorGroup::setSortOrder(SortOrder sortOrder)
{
    if (sortOrder == m_sortOrder)
        return;

    // A copy to compare with, so that dataChanged goes out only if the new mode really moved a
    // sensor.
    const auto previous = m_sensors;
    m_sortOrder = sortOrder;
    if (m_sortOrder == SortByKey)
        sortSensors();
    else
        collectSensors();

    emit sortOrderChanged(m_sortOrder);
    if (m_sensors != previous)
        emit dataChanged();
}

QQmlListProperty<QObject> SensorGroup::data()
{
    return {this, &m_data, &SensorGroup::appendData, &ValkornMobile::qmlListCount<QObject>,
            &ValkornMobile::qmlListAt<QObject>, &SensorGroup::clearData};
}

QQmlListProperty<Sensor> SensorGroup::sensorList()
{
    return {this, &m_sensors};
}

QQmlListProperty<KnownIssue> SensorGroup::knownIssueList()
{
    return {this, &m_knownIssues};
}

void SensorGroup::appendData(QQmlListProperty<QObject> *property, QObject *object)
{
    const auto group = static_cast<SensorGroup *>(property->object);
    if (object) {
        if (const auto sensor = qobject_cast<Sensor *>(object)) {
            group->m_sensors.append(sensor);
            group->sortSensors();
            // Sensors made by QML get their parent after construction and miss the
            // constructor's hook to the group's availability.
            connect(group, &SensorGroup::availableChanged, sensor, &Sensor::onGroupAvailableChanged,
                    Qt::UniqueConnection);
        }
        if (const auto issue = qobject_cast<KnownIssue *>(object))
            group->m_knownIssues.append(issue);
    }
    // A null object is filed nowhere else but still takes its place in m_data.
    group->m_data.append(object);
    emit group->dataChanged();
}

void SensorGroup::clearData(QQmlListProperty<QObject> *property)
{
    const auto group = static_cast<SensorGroup *>(property->object);
    group->m_data.clear();
    group->m_sensors.clear();
    emit group->dataChanged();
}

void SensorGroup::collectSensors()
{
    m_sensors.clear();
    for (const auto object : std::as_const(m_data)) {
        if (const auto sensor = qobject_cast<Sensor *>(object))
            m_sensors.append(sensor);
    }
}

void SensorGroup::sortSensors()
{
    // Does nothing in declaration order, so callers need not check the mode first.
    if (m_sortOrder != SortByKey)
        return;
    std::sort(m_sensors.begin(), m_sensors.end(), &keyLess);
}

void SensorGroup::componentComplete()
{
    // A key set after its sensor was appended does not trigger a sort by itself.
    sortSensors();
}

} // namespace OrvoControl
