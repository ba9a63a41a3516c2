/*
 * Simulates discovery and pairing with the demo service's trucks. A start arms a single-shot
 * timer, which announces the trucks in one batch; the state then stays Scanning until
 * stopDiscovery() is called. Pairing is answered after a delay from the flags carried by the
 * device, and the plug-in itself never enters the Pairing state.
 */
#include "mockupdiscoveryplugin.h"

#include "demodata.h"
#include "demoservice.h"
#include "simulatedtruck.h"
#include "discoveryservice.h"

#include "softassert.h"

#include <QLoggingCategory>

namespace ValkornDevices {

namespace {

Q_LOGGING_CATEGORY(lcMockup, "valkorn.discovery.mockup", QtInfoMsg)

constexpr int DiscoveryDelay = 1750;
constexpr int PairingDelay = 1500;

Demo::DemoData *demoData()
{
    // Looked up on each call and not kept, because the service may be absent or already gone;
    // callers must handle null.
    const auto service = Demo::DemoService::get(Demo::DemoService::CheckForDestruction);
    return service ? service->data() : nullptr;
}

} // namespace

MockupDiscoveryPlugin::MockupDiscoveryPlugin(QObject *parent)
    : DiscoveryServicePlugin{parent}
{
    m_discoveryTimer.setSingleShot(true);
    connect(&m_discoveryTimer, &QTimer::timeout, this, &MockupDiscoveryPlugin::reportSimulatedTrucks);

    // Without demo data the plug-in stays in its initial Disabled state.
    if (demoData())
        setState(Available);
}

QString MockupDiscoveryPlugin::shortId() const
{
    return QStringLiteral("Mockup");
}

bool MockupDiscoveryPlugin::startDiscovery()
{
    if (SOFT_ASSERT(lcMockup, !m_discoveryTimer.isActive()))
        return false;

    qCInfo(lcMockup, "Starting mockup device discovery");
    m_discoveryTimer.start(DiscoveryDelay);
    setState(Scanning);
    return true;
}

void MockupDiscoveryPlugin::stopDiscovery()
{
    qCInfo(lcMockup, "Stopping mockup device discovery");
    m_discoveryTimer.stop();
    setState(Available);
}

bool MockupDiscoveryPlugin::requestPairing(const DeviceInfo &device)
{
    const auto flags = device.mockupFlags();
    // Returning false leaves the request to other plug-ins. AllowPairing is not tested here: a
    // mocked device with AllowConnect alone is accepted and fails after the delay.
    if (!flags.testFlag(DeviceInfo::IsMocked) || !flags.testFlag(DeviceInfo::AllowConnect))
        return false;

    stopDiscovery();

    // The device is captured by value, since the caller's reference may no longer be valid when
    // the timer fires.
    QTimer::singleShot(device.mocked(PairingDelay), this, [this, device] {
        const auto flags = device.mockupFlags();
        qCDebug(lcMockup) << "pairing" << device.id() << "with" << flags;

        if (flags.testFlag(DeviceInfo::AllowPairing)) {
            emit pairingSucceeded(device);
            return;
        }

        qCWarning(lcMockup, "Pairing is not allowed for this mocked device");
        emit pairingFailed(device);
    });

    return true;
}

void MockupDiscoveryPlugin::reportSimulatedTrucks()
{
    const auto data = demoData();
    // The demo data may have disappeared during the delay since the start, and then there is
    // nothing left to discover.
    if (!data) {
        setState(Disabled);
        return;
    }

    if (SOFT_ASSERT_COMPARE(lcMockup, DiscoveryService::get()->currentState(), ==, DiscoveryService::Scanning))
        return;

    for (const auto truck : data->trucks())
        emit deviceDiscovered(truck->deviceInfo());
}

} // namespace ValkornDevices
