/*
 * Turns received byte blocks into response objects and back, and writes the 24-bit address of a
 * memory request. Replies of fixed form must have exactly the size of their image, an event
 * read-out may vary in the length of its tail, and a memory read-out is kept as the whole block.
 */
#include "eventloggermessage.h"

#include <QLoggingCategory>

#include <cstddef>
#include <type_traits>

namespace OrvoControl::EventLogger {

namespace {
Q_LOGGING_CATEGORY(lcReadMemoryRequest, "valkorn.eventlogger.readmemoryrequest", QtInfoMsg)
Q_LOGGING_CATEGORY(lcMemoryReadoutResponse, "valkorn.eventlogger.memoryreadoutresponse", QtInfoMsg)
} // namespace

void ReadMemoryRequest::setAddress(quint32 address)
{
    // The loop below writes the lowest byte first, so 0x123456 becomes 56 34 12. The address
    // 0x01123456 gives the same three bytes, and only this warning tells that its top byte was
    // dropped.
    if (address > BusData::AddressFieldMask) {
        qCWarning(lcReadMemoryRequest, "The received address (0x%02x) will be narrowed down to %zd bytes", address,
                  static_cast<std::make_signed_t<std::size_t>>(BusData::AddressFieldLength));
    }
    for (int i = 0; i < BusData::AddressFieldLength; ++i)
        m_rawData.address[i] = static_cast<quint8>(address >> (8 * i));
}

std::optional<Response> Response::fromRawData(const QByteArray &rawData)
{
    const auto image = exactImage<BusData>(rawData);
    if (!image)
        return {};
    Response response;
    response.m_rawData = *image;
    return response;
}

QByteArray Response::data() const
{
    return bytesOf(m_rawData);
}

std::optional<EcuStatusResponse> EcuStatusResponse::fromRawData(const QByteArray &rawData)
{
    const auto image = exactImage<BusData>(rawData);
    if (!image)
        return {};
    EcuStatusResponse response;
    response.m_rawData = *image;
    return response;
}

QByteArray EcuStatusResponse::data() const
{
    return bytesOf(m_rawData);
}

std::optional<EventReadoutResponse> EventReadoutResponse::fromRawData(const QByteArray &rawData)
{
    // The unsigned conversion lets one comparison reject both ends: 11 bytes give -1, which turns
    // into a huge number, and 267 bytes give 255, above the limit of 254. A block of 12 bytes
    // passes with no event data. The copy below relies on this check to stay inside the image.
    const auto eventDataLength = static_cast<unsigned>(rawData.size() - BusData::MinimumSize);
    if (eventDataLength > static_cast<unsigned>(BusData::EventDataMaximumLength))
        return {};
    EventReadoutResponse response;
    std::memcpy(&response.m_rawData, rawData.constData(), static_cast<std::size_t>(rawData.size()));
    response.m_eventDataLength = static_cast<quint16>(eventDataLength);
    return response;
}

QByteArray EventReadoutResponse::data() const
{
    // Ends at the received length, leaving out the zero bytes that fill the rest of the fixed
    // image.
    return bytesOf(m_rawData, BusData::MinimumSize + m_eventDataLength);
}

QByteArray EventReadoutResponse::eventData() const
{
    return QByteArray(reinterpret_cast<const char *>(m_rawData.eventData), m_eventDataLength);
}

std::optional<MemoryReadoutResponse> MemoryReadoutResponse::fromRawData(const QByteArray &rawData)
{
    if (rawData.size() < rawDataExpectedMinimumSize)
        return {};
    return MemoryReadoutResponse{rawData};
}

JobId MemoryReadoutResponse::jobId() const
{
    if (m_rawData.size() <= jobStateIndex) {
        qCWarning(lcMemoryReadoutResponse, "Not enough data to get the jobId");
        return JobId::NoJob;
    }
    return static_cast<JobId>(static_cast<quint8>(m_rawData.at(jobIdIndex)));
}

StateValues MemoryReadoutResponse::jobState() const
{
    if (m_rawData.size() <= jobStateIndex) {
        qCWarning(lcMemoryReadoutResponse, "Not enough data to get the jobState");
        return StateValues::NoState;
    }
    return static_cast<StateValues>(static_cast<quint8>(m_rawData.at(jobStateIndex)));
}

QByteArray MemoryReadoutResponse::readoutData() const
{
    // A reply of two bytes passes fromRawData but ends here, with a warning and an empty result.
    if (m_rawData.size() <= dataIndex) {
        qCWarning(lcMemoryReadoutResponse, "Not enough data to get the readoutData");
        return {};
    }
    return m_rawData.mid(dataIndex);
}

} // namespace OrvoControl::EventLogger
