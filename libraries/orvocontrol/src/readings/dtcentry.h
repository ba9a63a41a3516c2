#pragma once

#include "orvocontrol_global.h"

#include <QDebug>
#include <QObject>

namespace OrvoControl {

// One trouble code that a module of the control unit reports.
struct ORVOCONTROL_EXPORT DtcEntry
{
    Q_GADGET

public:
    DtcEntry() = default;
    DtcEntry(bool active, int module, int error, int errorCount)
        : active{active}
        , module{module}
        , error{error}
        , errorCount{errorCount}
    {}

    bool operator==(const DtcEntry &other) const = default;

    bool active = false;
    int module = 0;
    // A DiagnosticTroubleCode.
    int error = -1;
    int errorCount = -1;
};

ORVOCONTROL_EXPORT QDebug operator<<(QDebug debug, const DtcEntry &entry);

} // namespace OrvoControl

Q_DECLARE_METATYPE(OrvoControl::DtcEntry)
