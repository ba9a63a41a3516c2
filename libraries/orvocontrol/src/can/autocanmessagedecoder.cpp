/*
 * Forwards the six model getters to whichever decoder the CAN monitor service reports as detected,
 * and stores no decoder of its own. What the getters return therefore changes without any call on
 * this object, so the service's autodetectedDecoderChanged signal runs notifyModelChanges, which
 * announces all six models. While nothing is detected, each model is null.
 */
#include "autocanmessagedecoder.h"

#include "canmonitorservice.h"

#include <QtDebug>

namespace OrvoControl {

namespace {

// Read anew on every call, so the getters always show the decoder detected now.
CanMessageDecoder *detectedDecoder()
{
    // A missing service gives the same null as a service that has detected nothing, so the getters
    // need no separate case for it.
    const auto service = CanMonitorService::get(ValkornMobile::ServiceBase::CheckForDestruction);
    return service ? service->autodetectedDecoder() : nullptr;
}

// The call through the member pointer is still virtual, so the concrete decoder's override runs; a
// null decoder gives a null model.
template<class Model>
Model *modelOf(CanMessageDecoder *decoder, Model *(CanMessageDecoder::*getter)() const)
{
    return decoder ? (decoder->*getter)() : nullptr;
}

} // namespace

AutoCanMessageDecoder::AutoCanMessageDecoder(QObject *parent)
    : CanMessageDecoder{parent}
{}

QString AutoCanMessageDecoder::name() const
{
    return tr("Autodetect");
}

// An empty name makes possibleVehicleBusMessageNames pass over this decoder, although it stands
// first in the service's list.
QString AutoCanMessageDecoder::messageName(const CanMessage &) const
{
    return {};
}

DecodedCanSignalModel *AutoCanMessageDecoder::valkornInterpretedModel() const
{
    return modelOf(detectedDecoder(), &CanMessageDecoder::valkornInterpretedModel);
}

FilteredDecodedCanSignalModel *AutoCanMessageDecoder::valkornSentValkornInterpretedModel() const
{
    return modelOf(detectedDecoder(), &CanMessageDecoder::valkornSentValkornInterpretedModel);
}

FilteredDecodedCanSignalModel *AutoCanMessageDecoder::oemSentValkornInterpretedModel() const
{
    return modelOf(detectedDecoder(), &CanMessageDecoder::oemSentValkornInterpretedModel);
}

DecodedCanSignalModel *AutoCanMessageDecoder::oemInterpretedModel() const
{
    return modelOf(detectedDecoder(), &CanMessageDecoder::oemInterpretedModel);
}

FilteredDecodedCanSignalModel *AutoCanMessageDecoder::valkornSentOemInterpretedModel() const
{
    return modelOf(detectedDecoder(), &CanMessageDecoder::valkornSentOemInterpretedModel);
}

FilteredDecodedCanSignalModel *AutoCanMessageDecoder::oemSentOemInterpretedModel() const
{
    return modelOf(detectedDecoder(), &CanMessageDecoder::oemSentOemInterpretedModel);
}

void AutoCanMessageDecoder::decodeMessage(const CanMessage &)
{
    qWarning("Unimplemented code.");
}

void AutoCanMessageDecoder::resetBusDetection()
{
    qWarning("Unimplemented code.");
}

void AutoCanMessageDecoder::resetModels()
{
    qWarning("Unimplemented code.");
}

// Takes the models from the decoder passed in, and sends null six times when that is null. The
// service stores its detected decoder before it emits, so a view that reads a getter in response
// gets the model just announced.
void AutoCanMessageDecoder::notifyModelChanges(CanMessageDecoder *decoder)
{
    emit valkornInterpretedModelChanged(modelOf(decoder, &CanMessageDecoder::valkornInterpretedModel));
    emit valkornSentValkornInterpretedModelChanged(
        modelOf(decoder, &CanMessageDecoder::valkornSentValkornInterpretedModel));
    emit oemSentValkornInterpretedModelChanged(modelOf(decoder, &CanMessageDecoder::oemSentValkornInterpretedModel));
    emit oemInterpretedModelChanged(modelOf(decoder, &CanMessageDecoder::oemInterpretedModel));
    emit valkornSentOemInterpretedModelChanged(modelOf(decoder, &CanMessageDecoder::valkornSentOemInterpretedModel));
    emit oemSentOemInterpretedModelChanged(modelOf(decoder, &CanMessageDecoder::oemSentOemInterpretedModel));
}

} // namespace OrvoControl
