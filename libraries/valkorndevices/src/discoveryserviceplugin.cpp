/*
 * Gives discovery plug-ins do-nothing defaults for the optional operations and keeps their state.
 */
#include "discoveryserviceplugin.h"

#include "metaenum.h"

namespace ValkornDevices {

DiscoveryServicePlugin::~DiscoveryServicePlugin() = default;

void DiscoveryServicePlugin::requestEnable() {}

QString DiscoveryServicePlugin::productIdFromEan(quint64) const
{
    return {};
}

QByteArray DiscoveryServicePlugin::stateName() const
{
    return ValkornMobile::valueToText(m_state);
}

void DiscoveryServicePlugin::setState(State state)
{
    // Stored before the signal goes out, so a slot that calls state() sees the new value; setting
    // the same state again emits nothing.
    const auto oldState = std::exchange(m_state, state);
    if (oldState != state)
        emit stateChanged(state, oldState);
}

} // namespace ValkornDevices
