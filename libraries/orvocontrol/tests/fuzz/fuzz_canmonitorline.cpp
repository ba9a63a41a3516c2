// libFuzzer target: an output line of the CAN-monitor tool through the wrapper's parser.
// An input with two NUL bytes is three fields put into the tool's line (time, identifier,
// data), so that the search reaches the checks of the fields; any other input is the line.
#include "canmonitorwrapper.h"
#include "fuzzsupport.h"

#include <cstdint>

using OrvoControl::Tools::CanMonitor;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    silenceLogging();

    QByteArray line(reinterpret_cast<const char *>(data), int(size));
    if (const auto fields = line.split('\0'); fields.size() == 3) {
        line = "{\"deviceTimeUs\":" + fields.at(0) + ",\"message\":{\"data\":\"" + fields.at(2)
               + "\",\"flag\":0,\"id\":" + fields.at(1) + "},\"status\":0}";
    }
    const auto parsed = CanMonitor::parseLine(line);
    if (!parsed)
        return 0;
    check(parsed->time.time_since_epoch().count() >= 0);
    if (!parsed->frame)
        return 0;
    check(parsed->frame->id <= 0x1FFFFFFF);
    check(parsed->frame->data.size() <= 64);

    // The line the tool would write for what was read reads back the same.
    const QByteArray again = "{\"deviceTimeUs\":" + QByteArray::number(qint64(parsed->time.time_since_epoch().count()))
                             + ",\"message\":{\"data\":\"" + parsed->frame->data.toHex(' ') + "\",\"flag\":0,\"id\":"
                             + QByteArray::number(parsed->frame->id) + "},\"status\":0}";
    const auto reread = CanMonitor::parseLine(again);
    check(reread && reread->time == parsed->time && reread->frame && reread->frame->id == parsed->frame->id
          && reread->frame->data == parsed->frame->data);
    return 0;
}
