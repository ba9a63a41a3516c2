#pragma once

#include "orvocontrol_global.h"

#include <QByteArray>
#include <QObject>
#include <QtEndian>

#include <cstring>
#include <optional>
#include <type_traits>

// The messages of the control unit's event logger: value classes over the packed
// little-endian byte images that travel on its ISO-TP channels. Requests are filled through
// setters; replies come only from fromRawData, which accepts a block by its size alone and
// leaves judging the fields to the tasks.
namespace OrvoControl::EventLogger {

enum class JobId : quint8 {
    NoJob = 0x00,
    ReadMemory = 0x02,
    ReadAllEntriesOfSingleEvent = 0x0C,
    ReadLastNEntriesOfSingleEvent = 0x0E,
    EcuStatus = 0x2C,
};

enum class StateValues : quint8 {
    NoState = 0,
    Running = 1,
    Finished = 2,
    WrongRequest = 3,
    Failure = 4,
};

struct ORVOCONTROL_EXPORT ProtocolVersion
{
    Q_GADGET

public:
    // A byte outside the enumeration arrives unchanged as a number.
    enum Value : int {
        Unknown = -1,
        Orvo3_V1 = 1,
    };
    Q_ENUM(Value)
};

struct ORVOCONTROL_EXPORT EventId
{
    Q_GADGET

public:
    enum Value : quint16 {
        History = 1,
    };
    Q_ENUM(Value)
};

class ORVOCONTROL_EXPORT Message
{
protected:
#pragma pack(push, 1)
    struct BusData
    {
        static constexpr int ExpectedSize = 1;
        quint8 jobId = 0;
    };
#pragma pack(pop)

    // The first size bytes of an image as they go on the wire: the images hold only bytes,
    // the wider fields as little-endian byte arrays, so their memory is the wire form.
    template<class Data>
    static QByteArray bytesOf(const Data &data, int size = Data::ExpectedSize)
    {
        static_assert(std::is_trivially_copyable_v<Data>, "a bus image must be plain bytes");
        return QByteArray(reinterpret_cast<const char *>(&data), size);
    }
};

class ORVOCONTROL_EXPORT RequestBase : public Message
{};

class ORVOCONTROL_EXPORT Request : public RequestBase
{
public:
    void setJobId(JobId jobId) { m_rawData.jobId = static_cast<quint8>(jobId); }
    QByteArray data() const { return bytesOf(m_rawData); }

private:
    static_assert(sizeof(BusData) == BusData::ExpectedSize, "a bus image must be packed");
    BusData m_rawData;
};

class ORVOCONTROL_EXPORT EventRequest : public RequestBase
{
public:
    void setJobId(JobId jobId) { m_rawData.jobId = static_cast<quint8>(jobId); }
    void setEventId(quint16 eventId) { qToLittleEndian(eventId, m_rawData.eventId); }
    QByteArray data() const { return bytesOf(m_rawData); }

private:
#pragma pack(push, 1)
    struct BusData : Message::BusData
    {
        static constexpr int ExpectedSize = Message::BusData::ExpectedSize + 2;
        quint8 eventId[2] = {};
    };
#pragma pack(pop)
    static_assert(sizeof(BusData) == BusData::ExpectedSize, "a bus image must be packed");
    BusData m_rawData;
};

class ORVOCONTROL_EXPORT ReadLastNEntriesOfSingleEventRequest : public RequestBase
{
public:
    void setJobId(JobId jobId) { m_rawData.jobId = static_cast<quint8>(jobId); }
    void setEventId(quint16 eventId) { qToLittleEndian(eventId, m_rawData.eventId); }
    // 0 asks for every stored entry.
    void setLastNEntries(quint16 lastNEntries) { qToLittleEndian(lastNEntries, m_rawData.lastNEntries); }
    QByteArray data() const { return bytesOf(m_rawData); }

private:
#pragma pack(push, 1)
    struct BusData : Message::BusData
    {
        static constexpr int ExpectedSize = Message::BusData::ExpectedSize + 4;
        quint8 eventId[2] = {};
        quint8 lastNEntries[2] = {};
    };
#pragma pack(pop)
    static_assert(sizeof(BusData) == BusData::ExpectedSize, "a bus image must be packed");
    BusData m_rawData;
};

class ORVOCONTROL_EXPORT ReadMemoryRequest : public RequestBase
{
public:
    void setJobId(JobId jobId) { m_rawData.jobId = static_cast<quint8>(jobId); }
    // The address field has 24 bits; a wider address is narrowed with a warning.
    void setAddress(quint32 address);
    void setSize(quint32 size) { qToLittleEndian(size, m_rawData.size); }
    QByteArray data() const { return bytesOf(m_rawData); }

private:
#pragma pack(push, 1)
    struct BusData : Message::BusData
    {
        static constexpr int AddressFieldLength = 3;
        static constexpr quint32 AddressFieldMask = 0xFFFFFF;
        static constexpr int ExpectedSize = Message::BusData::ExpectedSize + AddressFieldLength + 4;
        quint8 address[AddressFieldLength] = {};
        quint8 size[4] = {};
    };
#pragma pack(pop)
    static_assert(sizeof(BusData) == BusData::ExpectedSize, "a bus image must be packed");
    BusData m_rawData;
};

class ORVOCONTROL_EXPORT ResponseBase : public Message
{
protected:
#pragma pack(push, 1)
    struct BusData : Message::BusData
    {
        static constexpr int ExpectedSize = Message::BusData::ExpectedSize + 1;
        quint8 jobState = 0;
    };
#pragma pack(pop)

    // The image filled from a block of exactly its size; none for any other size.
    template<class Data>
    static std::optional<Data> exactImage(const QByteArray &block)
    {
        static_assert(sizeof(Data) == Data::ExpectedSize, "a bus image must be packed");
        if (block.size() != Data::ExpectedSize)
            return {};
        Data data;
        std::memcpy(&data, block.constData(), Data::ExpectedSize);
        return data;
    }
};

// The short reply of any job: its id and state alone.
class ORVOCONTROL_EXPORT Response : public ResponseBase
{
public:
    static std::optional<Response> fromRawData(const QByteArray &rawData);

    QByteArray data() const;
    JobId jobId() const { return static_cast<JobId>(m_rawData.jobId); }
    StateValues jobState() const { return static_cast<StateValues>(m_rawData.jobState); }

private:
    Response() = default;

    BusData m_rawData;
};

class ORVOCONTROL_EXPORT EcuStatusResponse : public ResponseBase
{
public:
    static std::optional<EcuStatusResponse> fromRawData(const QByteArray &rawData);

    QByteArray data() const;
    JobId jobId() const { return static_cast<JobId>(m_rawData.jobId); }
    StateValues jobState() const { return static_cast<StateValues>(m_rawData.jobState); }
    ProtocolVersion::Value protocolVersion() const
    {
        return static_cast<ProtocolVersion::Value>(m_rawData.protocolVersion);
    }
    quint8 memoryState() const { return m_rawData.memoryState; }
    quint8 cycleLogMode() const { return m_rawData.cycleLogMode; }
    quint8 numberOfWaitingJobs() const { return m_rawData.numberOfWaitingJobs; }

private:
#pragma pack(push, 1)
    struct BusData : ResponseBase::BusData
    {
        static constexpr int ExpectedSize = ResponseBase::BusData::ExpectedSize + 4;
        quint8 protocolVersion = 0;
        quint8 memoryState = 0;
        quint8 cycleLogMode = 0;
        quint8 numberOfWaitingJobs = 0;
    };
#pragma pack(pop)

    EcuStatusResponse() = default;

    BusData m_rawData;
};

// One part of a read-out: one logged entry of the event, with its place in the series.
class ORVOCONTROL_EXPORT EventReadoutResponse : public ResponseBase
{
#pragma pack(push, 1)
    struct BusData : ResponseBase::BusData
    {
        static constexpr int EventDataMaximumLength = 254;
        static constexpr int MinimumSize = ResponseBase::BusData::ExpectedSize + 10;
        static constexpr int MaximumSize = MinimumSize + EventDataMaximumLength;
        quint8 eventId[2] = {};
        quint8 totalNumberOfMessages[4] = {};
        quint8 messageIndex[4] = {};
        quint8 eventData[EventDataMaximumLength] = {};
    };
#pragma pack(pop)
    static_assert(sizeof(BusData) == BusData::MaximumSize, "a bus image must be packed");

public:
    static constexpr int MinimumSize = BusData::MinimumSize;
    static constexpr int MaximumSize = BusData::MaximumSize;

    static std::optional<EventReadoutResponse> fromRawData(const QByteArray &rawData);

    QByteArray data() const;
    JobId jobId() const { return static_cast<JobId>(m_rawData.jobId); }
    StateValues jobState() const { return static_cast<StateValues>(m_rawData.jobState); }
    quint16 eventId() const { return qFromLittleEndian<quint16>(m_rawData.eventId); }
    quint32 totalNumberOfMessages() const { return qFromLittleEndian<quint32>(m_rawData.totalNumberOfMessages); }
    quint32 messageIndex() const { return qFromLittleEndian<quint32>(m_rawData.messageIndex); }
    QByteArray eventData() const;

private:
    EventReadoutResponse() = default;

    BusData m_rawData;
    quint16 m_eventDataLength = 0;
};

// The answer to a memory read: the received block whole; the accessors check its length.
class ORVOCONTROL_EXPORT MemoryReadoutResponse : public ResponseBase
{
public:
    static constexpr int jobIdIndex = 0;
    static constexpr int jobStateIndex = 1;
    static constexpr int dataIndex = 2;
    static constexpr int rawDataExpectedMinimumSize = 2;

    static std::optional<MemoryReadoutResponse> fromRawData(const QByteArray &rawData);

    QByteArray data() const { return m_rawData; }
    JobId jobId() const;
    StateValues jobState() const;
    // The read bytes; empty for a reply of job id and state alone.
    QByteArray readoutData() const;

private:
    explicit MemoryReadoutResponse(QByteArray rawData)
        : m_rawData{std::move(rawData)}
    {}

    QByteArray m_rawData;
};

} // namespace OrvoControl::EventLogger
