#pragma once

#include "canmessage.h"
#include "kvaserclock.h"

namespace OrvoControl::Can {

// The keys of the JSON lines that the CAN-monitor tool writes and its wrapper reads.
inline constexpr char s_canMonitorJsonStatus[] = "status";
inline constexpr char s_canMonitorJsonDeviceTimeUs[] = "deviceTimeUs";
inline constexpr char s_canMonitorJsonMessage[] = "message";
inline constexpr char s_canMonitorJsonMessageId[] = "id";
inline constexpr char s_canMonitorJsonMessageData[] = "data";
inline constexpr char s_canMonitorJsonMessageFlag[] = "flag";

} // namespace OrvoControl::Can
