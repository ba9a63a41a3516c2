#pragma once

#include <QString>
#include <QStringList>

class QQmlEngine;

namespace Diagnostics {

// Starts the core library (and through it every library below), registers the program's
// QML module "Valkorn.Diagnostics" and keeps the release groups of the update check in line
// with the user's roles. Does its work once per process; false when a library refused.
bool initialize(QString appId, QQmlEngine *engine);

// The release groups for the user's roles and customer id, from the deployment service's
// current list: role and legacy groups are recomputed, every other name stays.
QStringList releaseGroupsForRoles(const QStringList &current, int roles, const QString &customerId);

} // namespace Diagnostics
