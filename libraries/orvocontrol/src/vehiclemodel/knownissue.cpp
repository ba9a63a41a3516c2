/*
 * Recognises a fault from the trouble-code list, from sensor statuses or from both, and condenses
 * them into one status. Changes of the code number, the module or the list lead to
 * updateDtcPresence(), which searches the list and then calls updateStatus(); sensor changes go to
 * updateStatus() directly. A status written through setStatus() ends this derivation, while the
 * presence of the code is still tracked. Labels that were not set are worked out on each read.
 */
#include "knownissue.h"

#include "blockingcondition.h"
#include "dtsclient.h"
#include "dtclistmodel.h"
#include "sensor.h"
#include "vehiclemodel.h"

#include "modelhelper.h"
#include "qmlhelpers.h"
#include "translationsmodel.h"

#include <QQmlInfo>

#include <algorithm>

namespace OrvoControl {

using ValkornMobile::ModelHelper::watchPropertyChanges;
using ValkornMobile::Status;

namespace {

// Null when there is no client. The list is fetched anew for each use instead of being stored, so
// callers have to check it each time.
DtcListModel *troubleCodes()
{
    const auto client = DtsClient::get(ValkornMobile::ServiceBase::CheckForDestruction);
    return client ? client->dtcList() : nullptr;
}

} // namespace

KnownIssue::KnownIssue(QObject *parent)
    : QObject{parent}
{
    // Labels that are not set come from tr() or from a sensor, so their text can change with the
    // language although no member of the issue does.
    if (const auto translations = ValkornMobile::TranslationsModel::get()) {
        connect(translations, &ValkornMobile::TranslationsModel::selectedLanguageCodeChanged, this,
                &KnownIssue::onLanguageChanged);
    }
}

QString KnownIssue::label() const
{
    if (!m_label.isEmpty())
        return m_label;
    // Both numbers are needed for this text: with dtcError 12 and dtcModule -1 there is no module
    // to name, and the first sensor's label is used.
    if (m_dtcError >= 0 && m_dtcModule >= 0) {
        return tr("Diagnostic code %1 for %2")
                .arg(VehicleModel::dtcErrorCode(m_dtcError), VehicleModel::dtcModuleName(m_dtcModule));
    }
    if (!m_sensors.isEmpty())
        return m_sensors.constFirst()->label();
    return {};
}

void KnownIssue::setLabel(const QString &label)
{
    // Watches label(), not m_label, so the fallback text counts as the old or new value when the
    // stored label is empty. The watcher has to be created before the assignment.
    const auto watcher = watchPropertyChanges(this, &KnownIssue::label, &KnownIssue::labelChanged);
    m_label = label;
}

QString KnownIssue::longLabel() const
{
    if (!m_longLabel.isEmpty())
        return m_longLabel;
    if (!m_sensors.isEmpty())
        return m_sensors.constFirst()->longLabel();
    return {};
}

void KnownIssue::setLongLabel(const QString &longLabel)
{
    const auto watcher = watchPropertyChanges(this, &KnownIssue::longLabel, &KnownIssue::longLabelChanged);
    m_longLabel = longLabel;
}

void KnownIssue::setDescription(const QString &description)
{
    const auto watcher = watchPropertyChanges(this, &KnownIssue::description, &KnownIssue::descriptionChanged);
    m_description = description;
}

void KnownIssue::setSeverity(int severity)
{
    const auto watcher = watchPropertyChanges(this, &KnownIssue::severity, &KnownIssue::severityChanged);
    m_severity = severity;
}

void KnownIssue::setRank(int rank)
{
    const auto watcher = watchPropertyChanges(this, &KnownIssue::rank, &KnownIssue::rankChanged);
    m_rank = rank;
}

void KnownIssue::setDtcError(int dtcError)
{
    if (dtcError == m_dtcError)
        return;
    const auto labelWatcher = watchPropertyChanges(this, &KnownIssue::label, &KnownIssue::labelChanged);
    m_dtcError = dtcError;
    // Needs the new number in place, as it decides whether to listen to the list. The search
    // follows at once because the code may already be listed, in which case no list signal would
    // come.
    connectDtcList();
    updateDtcPresence();
    emit dtcErrorChanged(m_dtcError);
    updateStatus();
}

void KnownIssue::setDtcModule(int dtcModule)
{
    if (dtcModule == m_dtcModule)
        return;
    const auto labelWatcher = watchPropertyChanges(this, &KnownIssue::label, &KnownIssue::labelChanged);
    m_dtcModule = dtcModule;
    connectDtcList();
    updateDtcPresence();
    emit dtcModuleChanged(m_dtcModule);
}

void KnownIssue::setStatus(Status::Value status)
{
    const auto watcher = watchPropertyChanges(this, &KnownIssue::status, &KnownIssue::statusChanged);
    // Recorded even if the value equals the current status, so that updateStatus() leaves it alone
    // from now on.
    m_changes |= StatusSet;
    m_status = status;
}

bool KnownIssue::checkSensorStatus() const
{
    // Until the flag is set, the initial true in m_checkSensorStatus is not used. Writing true to
    // an issue without a code therefore matters: it stays true if dtcError later becomes 12, where
    // the default would turn false.
    if (m_changes.testFlag(CheckSensorStatusSet))
        return m_checkSensorStatus;
    return m_dtcError < 0;
}

void KnownIssue::setCheckSensorStatus(bool checkSensorStatus)
{
    const auto watcher = watchPropertyChanges(this, &KnownIssue::checkSensorStatus,
                                              &KnownIssue::checkSensorStatusChanged);
    m_changes |= CheckSensorStatusSet;
    m_checkSensorStatus = checkSensorStatus;
    updateStatus();
}

void KnownIssue::connectDtcList()
{
    const auto list = troubleCodes();
    if (!list)
        return;
    if (m_dtcError < 0 || m_dtcModule < -1) {
        list->disconnect(this);
        return;
    }
    // Both setters come through here, so setting the error and then the module connects twice;
    // without UniqueConnection every list change would then run the search twice.
    connect(list, &QAbstractItemModel::dataChanged, this, &KnownIssue::updateDtcPresence, Qt::UniqueConnection);
    connect(list, &QAbstractItemModel::modelReset, this, &KnownIssue::updateDtcPresence, Qt::UniqueConnection);
    connect(list, &QAbstractItemModel::rowsInserted, this, &KnownIssue::updateDtcPresence, Qt::UniqueConnection);
    connect(list, &QAbstractItemModel::rowsRemoved, this, &KnownIssue::updateDtcPresence, Qt::UniqueConnection);
}

void KnownIssue::updateDtcPresence()
{
    const auto wasPresent = m_dtcPresent;
    m_dtcPresent = false;
    if (const auto list = troubleCodes()) {
        for (int row = 0; row < list->rowCount(); ++row) {
            const auto index = list->index(row, 0);
            // A row counts if number, active state and module all fit. For error 12 and module -1,
            // an inactive row with 12 is passed over and an active one matches whatever its
            // module; for module 3 it must also name module 3.
            if (index.data(DtcListModel::ErrorRole).toInt() == m_dtcError
                && index.data(DtcListModel::ActiveRole).toBool()
                && (m_dtcModule < 0 || index.data(DtcListModel::ModuleRole).toInt() == m_dtcModule)) {
                m_dtcPresent = true;
                break;
            }
        }
    }
    // Runs before the signal below, so that whoever handles dtcPresentChanged already reads the
    // matching status.
    updateStatus();
    if (m_dtcPresent != wasPresent)
        emit dtcPresentChanged(m_dtcPresent);
}

void KnownIssue::updateStatus()
{
    if (m_changes.testFlag(StatusSet))
        return;
    auto status = Status::Good;
    if (m_dtcPresent) {
        status = Status::Failing;
    } else if (m_sensors.isEmpty() && m_dtcError < 0) {
        status = Status::Unknown;
    } else if (checkSensorStatus()) {
        // Starting from Good, the highest sensor status wins, so this depends on worse statuses
        // having greater values. The sensors need no null check because appendSensor() refuses
        // null.
        for (const auto sensor : std::as_const(m_sensors))
            status = std::max(status, sensor->status());
    }
    if (status == m_status)
        return;
    m_status = status;
    emit statusChanged(m_status);
}

void KnownIssue::onLanguageChanged()
{
    // A label that was set is not translated here, so only the derived ones are announced.
    if (m_label.isEmpty())
        emit labelChanged(label());
    if (m_longLabel.isEmpty())
        emit longLabelChanged(longLabel());
}

QQmlListProperty<Sensor> KnownIssue::sensorList()
{
    // Append and clear are the issue's own because they also have to make and cut the sensor
    // connections; counting and reading use the general helpers.
    return {this, &m_sensors, &KnownIssue::appendSensor, &ValkornMobile::qmlListCount<Sensor>,
            &ValkornMobile::qmlListAt<Sensor>, &KnownIssue::clearSensors};
}

void KnownIssue::appendSensor(QQmlListProperty<Sensor> *property, Sensor *sensor)
{
    const auto issue = static_cast<KnownIssue *>(property->object);
    if (!sensor) {
        qmlWarning(issue) << "Invalid attempt to register null sensor for KnownIssue";
        return;
    }
    connect(sensor, &Sensor::statusChanged, issue, &KnownIssue::updateStatus);
    issue->m_sensors.append(sensor);
    // Takes in the sensor's present status, as its signal reports only later changes. The first
    // good sensor turns an issue without a code from Unknown to Good.
    issue->updateStatus();
    emit issue->sensorsChanged();
}

void KnownIssue::clearSensors(QQmlListProperty<Sensor> *property)
{
    const auto issue = static_cast<KnownIssue *>(property->object);
    // Without this, sensors no longer in the list would go on triggering updateStatus(). The
    // sensors themselves are not deleted.
    for (const auto sensor : std::as_const(issue->m_sensors))
        sensor->disconnect(issue);
    issue->m_sensors.clear();
    emit issue->sensorsChanged();
}

bool KnownIssue::affectsSensor(Sensor *sensor) const
{
    return sensor && m_sensors.contains(sensor);
}

bool KnownIssue::affectsCondition(BlockingCondition *condition) const
{
    if (!condition)
        return false;
    // The cast only lets the pointer be compared with the non-const ones in the list; the issue is
    // not changed.
    if (condition->knownIssues().contains(const_cast<KnownIssue *>(this)))
        return true;
    const auto &sensors = condition->sensors();
    // Also affected if both share a sensor: an issue with sensors A and B affects a condition with
    // B and C, even if the condition does not list the issue.
    return std::any_of(sensors.cbegin(), sensors.cend(),
                       [this](Sensor *sensor) { return sensor && m_sensors.contains(sensor); });
}

} // namespace OrvoControl
