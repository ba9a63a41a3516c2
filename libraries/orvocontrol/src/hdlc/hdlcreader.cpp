#include "hdlcreader.h"

#include "hdlcencoder.h"
#include "streamlogging.h"

namespace OrvoControl::Protocol {

namespace {
constexpr char flag = HdlcEncoder::frameDelimiter;
} // namespace

void HdlcReader::addData(const QByteArray &data)
{
    m_buffer.append(data);
    if (m_buffer.size() <= MaximumBufferSize)
        return;

    // Whatever lies before the last flag that leaves room cannot become a frame any more.
    const auto next = m_buffer.indexOf(flag, m_buffer.size() - MaximumBufferSize);
    skip(next < 0 ? m_buffer.size() : next);
}

bool HdlcReader::hasFrame() const
{
    return m_buffer.count(flag) >= 2;
}

QByteArray HdlcReader::nextFrame()
{
    auto first = m_buffer.indexOf(flag);
    if (first < 0)
        return {};

    // A flag right before another one closes nothing: it is fill or the end of an earlier frame.
    auto last = m_buffer.indexOf(flag, first + 1);
    while (last == first + 1) {
        first = last;
        last = m_buffer.indexOf(flag, first + 1);
    }

    if (first > 0) {
        skip(first);
        last -= last < 0 ? 0 : first;
        first = 0;
    }
    if (last < 0)
        return {};

    const auto frame = m_buffer.left(last + 1);
    m_buffer.remove(0, last);
    return frame;
}

void HdlcReader::skip(int count)
{
    if (count <= 0)
        return;
    // Fill flags are dropped silently; only other bytes are unexpected.
    const auto unexpected = count - m_buffer.left(count).count(flag);
    if (unexpected > 0)
        qCWarning(lcDtsStream, "Skipping %d unexpected byte(s) of data", unexpected);
    m_buffer.remove(0, count);
}

} // namespace OrvoControl::Protocol
