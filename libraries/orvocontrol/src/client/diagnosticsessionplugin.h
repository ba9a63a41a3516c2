#pragma once

#include "orvocontrol_global.h"

class QIODevice;

namespace ValkornDevices {
class DeviceInfo;
} // namespace ValkornDevices

namespace OrvoControl {

class DiagnosticSession;

// What a discovery plug-in implements besides its plug-in interface when it supplies the
// byte link to its own devices. The session asks the installed plug-ins before its own
// transports; a plug-in that takes the device emits the session's signals itself.
class ORVOCONTROL_EXPORT DiagnosticSessionPlugin
{
public:
    virtual ~DiagnosticSessionPlugin();

    // The device, already connected; null when this plug-in does not handle it.
    virtual QIODevice *connectToDevice(const ValkornDevices::DeviceInfo &device, DiagnosticSession *session) = 0;
};

} // namespace OrvoControl
