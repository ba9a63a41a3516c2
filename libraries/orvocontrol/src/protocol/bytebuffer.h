#pragma once

#include "protocol.h"
#include "softassert.h"

#include <QByteArray>
#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <type_traits>

namespace OrvoControl::Protocol {

struct LittleEndian
{};
struct BigEndian
{};
// The host's order; for single bytes.
struct NativeEndian
{};

// A read cursor over a control-unit answer. Every read is checked against the end of the
// answer: a read that would leave it is a soft assertion and yields 0, so that a parser
// that misjudges a length can never read past the answer. Does not own the bytes.
class ByteBuffer
{
public:
    ByteBuffer() = default;
    ByteBuffer(const uchar *data, int size, int offset = 0)
        : m_data{data}
        , m_size{std::max(size, 0)}
        , m_offset{offset}
    {}
    explicit ByteBuffer(const QByteArray &bytes)
        : ByteBuffer{reinterpret_cast<const uchar *>(bytes.constData()), bytes.size()}
    {}

    const uchar *data() const { return m_data; }
    int size() const { return m_size; }
    int offset() const { return m_offset; }
    // Negative once the cursor has passed the end.
    int available() const { return m_size - m_offset; }
    // The bytes from the cursor; only valid while available() is positive.
    const uchar *head() const { return m_data + m_offset; }

    // The byte at the cursor + index, as a number.
    int operator[](int index) const { return peek<quint8, NativeEndian>(index); }

    ByteBuffer operator+(int count) const { return ByteBuffer{m_data, m_size, m_offset + count}; }
    ByteBuffer &operator+=(int count)
    {
        m_offset += count;
        return *this;
    }
    ByteBuffer &skip(int count) { return *this += count; }
    template<class T>
    ByteBuffer &skip()
    {
        return *this += static_cast<int>(sizeof(T));
    }

    // The value at the cursor + at, without moving the cursor.
    template<class T, class Order = LittleEndian>
    T peek(int at = 0) const
    {
        static_assert(std::is_integral_v<T>);
        constexpr auto width = static_cast<int>(sizeof(T));
        const auto position = m_offset + at;
        if (SOFT_ASSERT_COMPARE(lcProtocol(), position, >=, 0)
            || SOFT_ASSERT_COMPARE(lcProtocol(), position + width, <=, m_size)) {
            return T{};
        }

        const auto bytes = m_data + position;
        if constexpr (std::is_same_v<Order, LittleEndian>) {
            return qFromLittleEndian<T>(bytes);
        } else if constexpr (std::is_same_v<Order, BigEndian>) {
            return qFromBigEndian<T>(bytes);
        } else {
            T value;
            std::memcpy(&value, bytes, sizeof(T));
            return value;
        }
    }

    template<class T, class Order = LittleEndian>
    T fetch()
    {
        const auto value = peek<T, Order>();
        skip<T>();
        return value;
    }

private:
    const uchar *m_data = nullptr;
    int m_size = 0;
    int m_offset = 0;
};

} // namespace OrvoControl::Protocol

// A length check on a buffer whose shortfall is reported as 0 when the cursor has
// already passed the end.
#define SOFT_ASSERT_AVAILABLE(category, buffer, count)                                                        \
    (Q_UNLIKELY((buffer).available() < (count))                                                               \
     && ::ValkornMobile::softAssert(QT_MESSAGELOG_FILE, QT_MESSAGELOG_LINE, Q_FUNC_INFO, category,            \
                                    std::max((buffer).available(), 0), (count), #buffer ".available() >= " #count))
