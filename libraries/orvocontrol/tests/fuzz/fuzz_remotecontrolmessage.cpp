// libFuzzer target: the byte stream of an Orvo2 control unit in remote-control mode, in
// pieces of any size, through the frame parser.
#include "fuzzsupport.h"
#include "remotecontrolmessage.h"

#include <algorithm>
#include <cstdint>

using namespace OrvoControl::Protocol;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    silenceLogging();

    RemoteControlMessage::Buffer buffer;
    const std::size_t piece = size ? (data[0] % 40) + 1 : 1;
    for (std::size_t offset = 1; offset < size; offset += piece) {
        const auto length = std::min(piece, size - offset);
        buffer.insert(buffer.end(), data + offset, data + offset + length);
        while (true) {
            const auto before = buffer.size();
            const auto result = RemoteControlMessage::parse(&buffer);
            if (!result)
                break;
            // Every frame consumes its bytes, so the caller's loop ends.
            check(buffer.size() < before);
            const auto entries = result->dataEntries.size();
            check(entries == 0 || entries == 3 || entries == 52);
            check(result->dtcEntries.size() <= 28);
        }
        // Whatever is left is a frame still arriving.
        check(buffer.empty() || (buffer.front() == 'S' && buffer.size() < 35));
    }
    return 0;
}
