/*
 * Gives the plain frame view its translated name and leaves messages unnamed: every frame gets a
 * null text, whatever its content. The object keeps no state between calls, so their order does
 * not matter.
 */
#include "rawcanmessagedecoder.h"

#include <QtDebug>

namespace OrvoControl {

RawCanMessageDecoder::RawCanMessageDecoder(QObject *parent)
    : CanMessageDecoder{parent}
{}

QString RawCanMessageDecoder::name() const
{
    return tr("Raw");
}

QString RawCanMessageDecoder::messageName(const CanMessage &) const
{
    return {};
}

void RawCanMessageDecoder::decodeMessage(const CanMessage &)
{
    qWarning("Unimplemented code.");
}

void RawCanMessageDecoder::resetBusDetection()
{
    qWarning("Unimplemented code.");
}

void RawCanMessageDecoder::resetModels()
{
    qWarning("Unimplemented code.");
}

} // namespace OrvoControl
