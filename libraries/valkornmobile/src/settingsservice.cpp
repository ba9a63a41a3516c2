/*
 * Holds the interface style in memory and saves it through QSettings: the change signal starts a
 * single-shot timer, whose timeout writes the current value.
 */
#include "settingsservice.h"

#include "modelhelper.h"

#include <QSettings>
#include <QTimer>

namespace ValkornMobile {

namespace {
const auto s_interfaceStyleKey = QStringLiteral("InterfaceStyle");
constexpr int s_writeDelay = 50;
} // namespace

SettingsService::SettingsService(QObject *parent)
    : QObject{parent}
    , m_writeTimer{new QTimer{this}}
{
    m_writeTimer->setSingleShot(true);
    m_writeTimer->setInterval(s_writeDelay);
    // Very coarse timers keep full-second accuracy only, so the write need not come 50 ms after
    // the change.
    m_writeTimer->setTimerType(Qt::VeryCoarseTimer);

    connect(m_writeTimer, &QTimer::timeout, this, &SettingsService::writeSettings);
    // Starting a running timer restarts it: a burst of changes writes the last value once.
    connect(this, &SettingsService::interfaceStyleIdChanged, m_writeTimer, qOverload<>(&QTimer::start));

    readSettings();
}

QString SettingsService::interfaceStyleId() const
{
    return m_interfaceStyleId;
}

void SettingsService::setInterfaceStyleId(const QString &interfaceStyleId)
{
    const auto watcher = ModelHelper::watchPropertyChanges(this, &SettingsService::interfaceStyleId,
                                                           &SettingsService::interfaceStyleIdChanged);
    m_interfaceStyleId = interfaceStyleId;
}

void SettingsService::readSettings()
{
    // A key not yet stored gives an empty id.
    setInterfaceStyleId(QSettings{}.value(s_interfaceStyleKey).toString());
}

void SettingsService::writeSettings()
{
    QSettings settings;
    settings.setValue(s_interfaceStyleKey, m_interfaceStyleId);
    settings.sync();
}

} // namespace ValkornMobile
