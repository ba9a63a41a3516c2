/*
 * Formats text, numbers and UTF-16 strings into a fixed buffer and hands it to write() when the
 * buffer is full, on flush() and on destruction. The formatting methods go through put(), while
 * bytes() empties the buffer and then writes past it, so the output keeps the order of the calls.
 * They return the writer, so calls can be chained. A write that fails is remembered and reported
 * by failed().
 */
#pragma once

#include <QString>

#include <cstddef>

#include <unistd.h>

namespace ValkornCloud::Detail {

// Text assembled on the stack and written to a file descriptor in pieces, for the crash
// sequence: nothing here allocates or locks.
class SignalSafeWriter
{
public:
    explicit SignalSafeWriter(int fd)
        : m_fd{fd}
    {}
    ~SignalSafeWriter() { flush(); }

    SignalSafeWriter &text(const char *text)
    {
        for (; *text; ++text)
            put(*text);
        return *this;
    }

    SignalSafeWriter &decimal(long long value)
    {
        if (value < 0) {
            put('-');
            value = -value;
        }
        // The digits come out lowest first and are put in reverse: 305 is stored as 5, 0, 3. The
        // do loop gives zero its one digit.
        char digits[24];
        int count = 0;
        do {
            digits[count++] = static_cast<char>('0' + value % 10);
            value /= 10;
        } while (value != 0);
        while (count > 0)
            put(digits[--count]);
        return *this;
    }

    SignalSafeWriter &hex(unsigned long long value)
    {
        text("0x");
        // Sixteen hexadecimal digits hold the full 64 bits; leading zeros are not written.
        char digits[16];
        int count = 0;
        do {
            digits[count++] = "0123456789abcdef"[value & 0xf];
            value >>= 4;
        } while (value != 0);
        while (count > 0)
            put(digits[--count]);
        return *this;
    }

    // UTF-16 as UTF-8; a lone surrogate becomes U+FFFD. Reads the string where it is
    // (utf16() could copy it).
    SignalSafeWriter &utf16(const QString &text)
    {
        const auto units = reinterpret_cast<const char16_t *>(text.constData());
        const auto size = text.size();
        for (int i = 0; i < size; ++i) {
            char32_t code = units[i];
            // A high surrogate counts only with a low one behind it, and ++i then consumes both:
            // d83d de00 gives 0x10000 + (0x3d << 10) + 0x200 = 0x1f600.
            if (code >= 0xd800 && code < 0xdc00 && i + 1 < size && units[i + 1] >= 0xdc00 && units[i + 1] < 0xe000)
                code = 0x10000 + ((code - 0xd800) << 10) + (units[++i] - 0xdc00);
            else if (code >= 0xd800 && code < 0xe000)
                code = 0xfffd;
            if (code < 0x80) {
                put(static_cast<char>(code));
            } else if (code < 0x800) {
                put(static_cast<char>(0xc0 | (code >> 6)));
                put(static_cast<char>(0x80 | (code & 0x3f)));
            } else if (code < 0x10000) {
                put(static_cast<char>(0xe0 | (code >> 12)));
                put(static_cast<char>(0x80 | ((code >> 6) & 0x3f)));
                put(static_cast<char>(0x80 | (code & 0x3f)));
            } else {
                put(static_cast<char>(0xf0 | (code >> 18)));
                put(static_cast<char>(0x80 | ((code >> 12) & 0x3f)));
                put(static_cast<char>(0x80 | ((code >> 6) & 0x3f)));
                put(static_cast<char>(0x80 | (code & 0x3f)));
            }
        }
        return *this;
    }

    SignalSafeWriter &bytes(const char *data, std::size_t size)
    {
        // What is buffered goes out first, or these bytes would overtake it.
        flush();
        write(data, size);
        return *this;
    }

    void flush()
    {
        write(m_buffer, m_size);
        // Reset even after a failed write, so that put() has room again; the unwritten text is
        // dropped.
        m_size = 0;
    }

    // Tells only about text already handed to write(): call flush() before asking.
    bool failed() const { return m_failed; }

private:
    void write(const char *data, std::size_t size)
    {
        auto offset = std::size_t{0};
        while (offset < size) {
            // write() may take fewer bytes than asked for, so the loop goes on from the new
            // offset.
            const auto written = ::write(m_fd, data + offset, size - offset);
            if (written <= 0) {
                m_failed = true;
                return;
            }
            offset += static_cast<std::size_t>(written);
        }
    }

    void put(char c)
    {
        // Emptied before the store, so m_size never passes the end of the buffer.
        if (m_size == sizeof(m_buffer))
            flush();
        m_buffer[m_size++] = c;
    }

    int m_fd;
    char m_buffer[1024];
    std::size_t m_size = 0;
    bool m_failed = false;
};

} // namespace ValkornCloud::Detail
