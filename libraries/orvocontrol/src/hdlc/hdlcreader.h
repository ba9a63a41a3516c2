#pragma once

#include "orvocontrol_global.h"

#include <QByteArray>

namespace OrvoControl::Protocol {

// Cuts complete Orvo3 link frames, flags and escaping included, out of the bytes received
// from the link. The closing flag of a frame stays to open the next one, so frames that
// share one flag are all found; flags that follow each other are fill. What it holds is
// bounded by the largest frame the link can carry. Owned by the client, used in its thread.
class ORVOCONTROL_EXPORT HdlcReader
{
public:
    // Two flags around a payload of 65535 bytes that are all escaped.
    static constexpr int MaximumBufferSize = 2 + 2 * (0xFFFF + 10);

    void addData(const QByteArray &data);
    // Whether the buffer holds at least two flags.
    bool hasFrame() const;
    // Removes and returns the next complete frame with both flags; empty while none is
    // complete. Bytes before the first flag are skipped with a warning.
    QByteArray nextFrame();

    int bufferedSize() const { return m_buffer.size(); }

private:
    void skip(int count);

    QByteArray m_buffer;
};

} // namespace OrvoControl::Protocol
