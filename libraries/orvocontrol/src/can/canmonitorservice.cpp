/*
 * Connects the frame table, its filtered view and the decoders, and keeps the active decoder in
 * step with the manual choice and the detection. Frames pass from the filtered view to the truck
 * decoders; the first one to emit decoderIsResponsible becomes the detected decoder and stays so
 * until resetBusDetection. A change of either input ends in activeDecoderChanged only if it
 * affects the decoder on show.
 */
#include "canmonitorservice.h"

#include "autocanmessagedecoder.h"
#include "canmessagedecoderfactory.h"
#include "canmessagemodel.h"
#include "deviceinfo.h"
#include "filteredcanmessagemodel.h"
#include "rawcanmessagedecoder.h"

namespace OrvoControl {

namespace {

using namespace std::chrono_literals;

constexpr auto ReferenceTimeInterval = 100ms;

} // namespace

CanMonitorService::CanMonitorService(QObject *parent)
    : QObject{parent}
    , m_model{new CanMessageModel{this}}
    , m_filteredModel{new FilteredCanMessageModel{this}}
    , m_autoDecoder{new AutoCanMessageDecoder{this}}
    , m_rawDecoder{new RawCanMessageDecoder{this}}
{
    m_model->setReferenceTimeInterval(ReferenceTimeInterval);
    m_filteredModel->setBaseModel(m_model);

    m_decoders = createCanMessageDecoders(this);
    for (const auto decoder : std::as_const(m_decoders)) {
        // Qt runs directly connected slots in the order of connection, so when one frame completes
        // the identifiers of two decoders, the earlier one in the factory's list wins.
        connect(m_filteredModel, &FilteredCanMessageModel::newMessageAvailable, decoder,
                &CanMessageDecoder::decodeMessage);
        connect(decoder, &CanMessageDecoder::decoderIsResponsible, this, &CanMonitorService::setDetectedDecoder);
    }
    // Added after the loop, so Autodetect heads the list without being fed frames.
    m_decoders.prepend(m_autoDecoder);
    connect(this, &CanMonitorService::autodetectedDecoderChanged, m_autoDecoder,
            &AutoCanMessageDecoder::notifyModelChanges);

    // Nothing is detected yet, so this makes the raw decoder the active one.
    setManualDecoder(m_autoDecoder);
    connect(m_model, &CanMessageModel::loggingEnabledChanged, this, &CanMonitorService::loggingEnabledChanged);
}

CanMonitorService::~CanMonitorService() = default;

CanMessageDecoder *CanMonitorService::autoDecoder() const
{
    return m_autoDecoder;
}

CanMessageDecoder *CanMonitorService::rawDecoder() const
{
    return m_rawDecoder;
}

QStringList CanMonitorService::possibleVehicleBusMessageNames(const CanMessage &message) const
{
    QStringList names;
    for (const auto decoder : m_decoders) {
        auto name = decoder->messageName(message);
        if (!name.isEmpty())
            names.append(std::move(name));
    }
    return names;
}

bool CanMonitorService::loggingEnabled() const
{
    return m_model->loggingEnabled();
}

void CanMonitorService::setLoggingEnabled(bool enabled)
{
    m_model->setLoggingEnabled(enabled);
}

void CanMonitorService::connectToDevice(const ValkornDevices::DeviceInfo &device)
{
    // While connected, a further call is ignored even for another device; disconnectFromDevice has
    // to come first.
    if (m_state == Connected)
        return;
    const auto id = device.id();
    // Another truck may speak another bus: what the last one was recognised as must not
    // choose the decoder of this one.
    if (!m_deviceId.isEmpty() && id != m_deviceId)
        resetBusDetection();
    // The id outlives a disconnect, so the same device keeps its detected decoder when it returns.
    m_deviceId = id;
    emit deviceIdChanged(m_deviceId);
    m_state = Connected;
    m_filteredModel->setFilterDeviceId(device);
    emit stateChanged(m_state);
}

void CanMonitorService::disconnectFromDevice()
{
    if (m_state == Disconnected)
        return;
    m_state = Disconnected;
    m_filteredModel->setFilterDeviceId({});
    emit stateChanged(m_state);
}

void CanMonitorService::resetBusDetection()
{
    for (const auto decoder : std::as_const(m_decoders)) {
        if (decoder != m_autoDecoder)
            decoder->resetBusDetection();
    }
    if (!m_autoDetectedDecoder)
        return;
    m_autoDetectedDecoder = nullptr;
    emit autodetectedDecoderChanged(nullptr);
    // Passing the unchanged choice again only re-evaluates the active decoder: Autodetect falls
    // back to raw, while a decoder picked by hand stays and nothing is emitted.
    setManualDecoder(m_manuallySetDecoder);
}

void CanMonitorService::setManualDecoder(CanMessageDecoder *decoder)
{
    if (decoder != m_manuallySetDecoder) {
        m_manuallySetDecoder = decoder;
        emit manuallySetDecoderChanged(decoder);
    }
    auto effective = decoder;
    if (decoder == m_autoDecoder)
        effective = m_autoDetectedDecoder ? m_autoDetectedDecoder.data() : m_rawDecoder;
    if (effective != m_activeDecoder) {
        m_activeDecoder = effective;
        emit activeDecoderChanged(effective);
    }
}

void CanMonitorService::setDetectedDecoder(CanMessageDecoder *decoder)
{
    // Later announcements are dropped until the detection is reset.
    if (m_autoDetectedDecoder)
        return;
    m_autoDetectedDecoder = decoder;
    emit autodetectedDecoderChanged(decoder);
    // A decoder picked by hand stays active; the detection is remembered and takes effect once
    // Autodetect is chosen.
    if (m_manuallySetDecoder && m_manuallySetDecoder != m_autoDecoder)
        return;
    m_activeDecoder = decoder;
    emit activeDecoderChanged(decoder);
}

} // namespace OrvoControl
