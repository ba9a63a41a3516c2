#include "knownissue.h"

#include "sensor.h"
#include "vehiclemodel.h"

#include "modelhelper.h"
#include "qmlhelpers.h"

namespace OrvoControl {

using ValkornMobile::ModelHelper::watchPropertyChanges;

KnownIssue::KnownIssue(QObject *parent)
    : QObject{parent}
{}

QString KnownIssue::label() const
{
    if (!m_label.isEmpty())
        return m_label;
    if (m_dtcError >= 0 && m_dtcModule >= 0) {
        return tr("Diagnostic code %1 for %2")
                .arg(VehicleModel::dtcErrorCode(m_dtcError), VehicleModel::dtcModuleName(m_dtcModule));
    }
    if (!m_sensors.isEmpty() && m_sensors.constFirst())
        return m_sensors.constFirst()->label();
    return {};
}

void KnownIssue::setLabel(const QString &label)
{
    const auto watcher = watchPropertyChanges(this, &KnownIssue::label, &KnownIssue::labelChanged);
    m_label = label;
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
    const auto labelWatcher = watchPropertyChanges(this, &KnownIssue::label, &KnownIssue::labelChanged);
    const auto watcher = watchPropertyChanges(this, &KnownIssue::dtcError, &KnownIssue::dtcErrorChanged);
    m_dtcError = dtcError;
}

void KnownIssue::setDtcModule(int dtcModule)
{
    const auto labelWatcher = watchPropertyChanges(this, &KnownIssue::label, &KnownIssue::labelChanged);
    const auto watcher = watchPropertyChanges(this, &KnownIssue::dtcModule, &KnownIssue::dtcModuleChanged);
    m_dtcModule = dtcModule;
}

void KnownIssue::setStatus(ValkornMobile::Status::Value status)
{
    const auto watcher = watchPropertyChanges(this, &KnownIssue::status, &KnownIssue::statusChanged);
    m_status = status;
}

QQmlListProperty<Sensor> KnownIssue::sensorList()
{
    return ValkornMobile::qmlListProperty<KnownIssue, &KnownIssue::sensorsChanged>(this, &m_sensors);
}

} // namespace OrvoControl
