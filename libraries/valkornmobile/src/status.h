#pragma once

#include "valkornmobile_global.h"

#include <QObject>

namespace ValkornMobile {

// The common status scale of issues, sensors and connections.
class VALKORNMOBILE_EXPORT Status
{
    Q_GADGET

public:
    enum Value {
        Unknown = 0,
        Inactive = 1,
        Good = 2,
        Notify = 3,
        Warning = 4,
        Failing = 5,
    };
    Q_ENUM(Value)
};

} // namespace ValkornMobile
