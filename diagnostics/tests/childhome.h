#pragma once

#include "closedcloud.h"

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QSettings>

// A window test's child program runs in a home of its own under `home`, with the maker's
// web service and cloud pointed at a closed loopback port, so that no test reaches out
// beyond this machine and every request fails at once.
inline QString childSettingsFile(const QDir &home)
{
    return home.filePath(QStringLiteral("config/Q.V.Valkorn/Vavudurovav Avadoze.conf"));
}

inline QProcessEnvironment childHomeEnvironment(const QDir &home)
{
    home.mkpath(QStringLiteral("runtime"));
    QFile::setPermissions(home.filePath(QStringLiteral("runtime")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QSettings settings{childSettingsFile(home), QSettings::IniFormat};
    // The mock-up service's address is on this machine.
    settings.setValue(QStringLiteral("WebServiceId"), 0x8134158Fu);
    pointCloudAtClosedPort(settings);
    settings.sync();

    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral("cache")));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.filePath(QStringLiteral("runtime")));
    environment.remove(QStringLiteral("QT_QTESTLIB_RUNNING"));
    return environment;
}
