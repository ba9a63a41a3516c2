/*
 * Defines the constructor and destructor of the abstract decoder base.
 */
#include "canmessagedecoder.h"

namespace OrvoControl {

CanMessageDecoder::CanMessageDecoder(QObject *parent)
    : QObject(parent)
{
}

CanMessageDecoder::~CanMessageDecoder() = default;

} // namespace OrvoControl
