#pragma once

#include "orvocontrol_global.h"

#include <QList>

class QObject;

namespace OrvoControl {

class CanMessageDecoder;

// One new instance of every generated truck decoder, owned by parent, in the order the CAN
// monitor offers them: DAF, Daimler, IVECO, MAN, MAN2020, Scania, Scania2017, VolvoRenault,
// VolvoRenault_V3. The first one to recognise its bus wins, so the order is part of the contract.
ORVOCONTROL_EXPORT QList<CanMessageDecoder *> createCanMessageDecoders(QObject *parent);

} // namespace OrvoControl
