/*
 * Keeps the concrete truck decoder classes out of the CAN monitor service, which works with the
 * returned list through the base class alone.
 */
#include "canmessagedecoderfactory.h"

#include "dafcanmessagedecoder.h"
#include "daimlercanmessagedecoder.h"
#include "ivecocanmessagedecoder.h"
#include "man2020canmessagedecoder.h"
#include "mancanmessagedecoder.h"
#include "scania2017canmessagedecoder.h"
#include "scaniacanmessagedecoder.h"
#include "volvorenault_v3canmessagedecoder.h"
#include "volvorenaultcanmessagedecoder.h"

namespace OrvoControl {

QList<CanMessageDecoder *> createCanMessageDecoders(QObject *parent)
{
    // A braced list is evaluated from left to right, so the decoders are also constructed, and
    // become children of parent, in list order.
    return {new DafCanMessageDecoder{parent},     new DaimlerCanMessageDecoder{parent},
            new IvecoCanMessageDecoder{parent},   new ManCanMessageDecoder{parent},
            new Man2020CanMessageDecoder{parent}, new ScaniaCanMessageDecoder{parent},
            new Scania2017CanMessageDecoder{parent}, new VolvoRenaultCanMessageDecoder{parent},
            new VolvoRenaultV3CanMessageDecoder{parent}};
}

} // namespace OrvoControl
