// libFuzzer target: received link bytes, in pieces of any size, through the frame reader,
// the unescaping and the frame and menu decoders.
#include "fuzzsupport.h"
#include "hdlcencoder.h"
#include "hdlcframe.h"
#include "hdlcreader.h"
#include "menuframeecutoremotecontroller.h"

#include <QByteArray>
#include <algorithm>
#include <cstdint>

using namespace OrvoControl::Protocol;

namespace {

void checkFrame(const QByteArray &frame)
{
    check(frame.size() >= 2 && frame.startsWith('\x7e') && frame.endsWith('\x7e'));
    check(frame.count('\x7e') == 2);

    HdlcEncoder decoder;
    decoder.setData(frame);
    const auto unescaped = decoder.decodedData();
    bool valid = false;
    const HdlcFrame decoded{unescaped, &valid};
    if (!valid)
        return;

    // What was received goes out again as the same frame.
    check(decoded.dataToTransmit() == unescaped);
    HdlcEncoder encoder;
    encoder.setData(decoded);
    HdlcEncoder again;
    again.setData(encoder.encodedData());
    check(again.decodedData() == unescaped);

    bool ok = false;
    const MenuFrameEcuToRemoteController menu{decoded.payload, &ok};
    check(ok == (decoded.payload.size() == MenuFrameEcuToRemoteController::size()));
    volatile int sink = menu.yFunction() + menu.sequenceControlState() + menu.oilLevelNiO();
    (void)sink;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    silenceLogging();

    HdlcReader reader;
    // The first byte sets the size of the pieces in which the rest arrives.
    const std::size_t piece = size ? (data[0] % 64) + 1 : 1;
    for (std::size_t offset = 1; offset < size; offset += piece) {
        const auto length = std::min(piece, size - offset);
        reader.addData(QByteArray(reinterpret_cast<const char *>(data + offset), static_cast<int>(length)));
        check(reader.bufferedSize() <= HdlcReader::MaximumBufferSize);
        while (reader.hasFrame()) {
            const auto before = reader.bufferedSize();
            const auto frame = reader.nextFrame();
            check(reader.bufferedSize() < before);
            if (!frame.isEmpty())
                checkFrame(frame);
        }
    }
    return 0;
}
