#pragma once

#include "valkorndevices_global.h"

#include <QObject>

namespace ValkornDevices::Demo {

// One simulated value of a demo state; the core library derives the readings and
// trouble codes from it.
class VALKORNDEVICES_EXPORT DemoValue : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~DemoValue() override;

    // Why the simulated unit cannot hold the value, for the demo file's check; empty when
    // it can.
    virtual QString fault() const;
};

} // namespace ValkornDevices::Demo
