/*
 * Answers written bootloader bytes from a small table, so that connecting works without hardware.
 * writeData() appends the matching answer to m_buffer and emits readyRead() before it returns, and
 * readData() takes bytes from the front of that buffer. A reader must therefore be ready for the
 * answer before it writes.
 */
#include "mockedfirmwaredevice.h"

#include <QLoggingCategory>

#include <cstring>

namespace OrvoControl {

namespace {

Q_LOGGING_CATEGORY(lcMockedDevice, "valkorn.firmware.mockeddevice", QtInfoMsg)

constexpr char Synchronise = 0x7F;

struct Answer
{
    char command;
    char complement;
    const char *hex;
};

// Bootloader version 3.0 with its commands, and the product id 0x0411.
constexpr Answer Answers[] = {
        {0x00, char(0xFF), "790530000273443179"},
        {0x02, char(0xFD), "7901041179"},
};

} // namespace

MockedFirmwareDevice::MockedFirmwareDevice(QObject *parent)
    : QIODevice{parent}
{}

bool MockedFirmwareDevice::open(OpenMode mode)
{
    // Unbuffered keeps QIODevice from moving bytes into a buffer of its own, which
    // bytesAvailable() would not count.
    return QIODevice::open(mode | Unbuffered);
}

qint64 MockedFirmwareDevice::bytesAvailable() const
{
    return m_buffer.size();
}

qint64 MockedFirmwareDevice::readData(char *data, qint64 maxSize)
{
    const auto count = std::min<qint64>(maxSize, m_buffer.size());
    std::memcpy(data, m_buffer.constData(), size_t(count));
    m_buffer.remove(0, int(count));
    return count;
}

qint64 MockedFirmwareDevice::writeData(const char *data, qint64 size)
{
    qint64 position = 0;
    while (position < size) {
        if (data[position] == Synchronise) {
            m_buffer.append(char(0x79));
            emit readyRead();
            ++position;
            continue;
        }
        const auto answer = position + 1 < size
                ? std::find_if(std::begin(Answers), std::end(Answers),
                               [&](const Answer &candidate) {
                                   return data[position] == candidate.command && data[position + 1] == candidate.complement;
                               })
                : std::end(Answers);
        // A command at the end of the data without its complement also counts as unknown. The
        // result is the number of bytes already answered, 0 if the first is unknown.
        if (answer == std::end(Answers)) {
            qCWarning(lcMockedDevice, "Unknown command: %lld %02x", static_cast<long long>(size), quint8(data[position]));
            return position;
        }
        m_buffer.append(QByteArray::fromHex(answer->hex));
        emit readyRead();
        position += 2;
    }
    return size;
}

} // namespace OrvoControl
