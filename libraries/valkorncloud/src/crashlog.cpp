/*
 * Copies the process's Qt log output into one of two static ring buffers, from which a crash
 * report can save it. handleMessage redacts and formats a message, gives it to append and then
 * passes it on to the handler installed before. At a crash the order of calls matters:
 * appendAtCrash adds a last line, switchActiveBuffer turns later writers to the other buffer, and
 * copyBuffer reads the one left behind. A spin flag in each buffer guards its bytes.
 */
#include "crashlog.h"

#include "applicationlog.h"
#include "logredaction.h"

#include <QString>
#include <QtGlobal>

#include <atomic>
#include <cstdio>
#include <cstring>

#include <sched.h>

namespace ValkornCloud::Detail {

namespace {

// The oldest byte is at start and size counts the valid ones, so the next byte goes to (start +
// size) modulo BufferSize. Both change only while busy is held.
struct RingBuffer
{
    char data[CrashLog::BufferSize];
    std::size_t start = 0;
    std::size_t size = 0;
    std::atomic_flag busy = ATOMIC_FLAG_INIT;
};

RingBuffer s_buffers[2];
std::atomic<int> s_activeBuffer{0};
QtMessageHandler s_previousHandler = nullptr;

RingBuffer &logBuffer(int index)
{
    return s_buffers[index & 1];
}

// Writers hold a buffer only for a copy of at most one message.
bool lock(RingBuffer &buffer, int attempts)
{
    // A negative count tries until the flag is free. Code that may have interrupted the holder
    // must pass a limit, or it would spin forever.
    for (int i = 0; attempts < 0 || i < attempts; ++i) {
        if (!buffer.busy.test_and_set(std::memory_order_acquire))
            return true;
        sched_yield();
    }
    return false;
}

void unlock(RingBuffer &buffer)
{
    buffer.busy.clear(std::memory_order_release);
}

void appendTo(RingBuffer &buffer, const char *data, std::size_t size)
{
    // Only the tail of an oversized text is kept: of 40000 bytes the first 7232 are skipped and
    // the last 32768 stored.
    if (size > CrashLog::BufferSize) {
        data += size - CrashLog::BufferSize;
        size = CrashLog::BufferSize;
    }
    for (std::size_t i = 0; i < size; ++i) {
        const auto end = (buffer.start + buffer.size) % CrashLog::BufferSize;
        buffer.data[end] = data[i];
        // Once the buffer is full, start moves instead of size: with start 0 and size 32768 the
        // new byte lands at index 0, over the oldest, and start becomes 1.
        if (buffer.size < CrashLog::BufferSize)
            ++buffer.size;
        else
            buffer.start = (buffer.start + 1) % CrashLog::BufferSize;
    }
}

const char *typePrefix(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg:
        return "[D] ";
    case QtWarningMsg:
        return "[W] ";
    case QtCriticalMsg:
        return "[C] ";
    case QtFatalMsg:
        return "[F] ";
    case QtInfoMsg:
        return "[I] ";
    }
    return "";
}

void handleMessage(QtMsgType type, const QMessageLogContext &context, const QString &rawMessage)
{
    // Messages from before the framework's log was installed have not been redacted yet.
    const auto message =
            ValkornMobile::Detail::isPassingRedactedMessage() ? rawMessage : ValkornMobile::redactSecrets(rawMessage);
    QString line = QLatin1String{typePrefix(type)};
    if (context.category)
        line += QLatin1String{context.category} + QLatin1String{": "};
    if (context.function) {
        line += QLatin1String{context.function};
        if (context.line > 0)
            line += QLatin1String{", line "} + QString::number(context.line);
        line += QLatin1String{": "};
    }
    line += message + QLatin1Char('\n');
    const auto bytes = line.toUtf8();
    CrashLog::append(bytes.constData(), static_cast<std::size_t>(bytes.size()));

    // The next handler gets the redacted text too, without the prefixes added for the buffer.
    if (s_previousHandler) {
        s_previousHandler(type, context, message);
    } else {
        const auto formatted = qFormatLogMessage(type, context, message);
        if (!formatted.isNull())
            std::fprintf(stderr, "%s\n", formatted.toLocal8Bit().constData());
    }
}

void installMessageHandler()
{
    s_previousHandler = qInstallMessageHandler(&handleMessage);
}

// When the library is loaded, so that the log of a crash reaches back to the start of
// the process.
Q_CONSTRUCTOR_FUNCTION(installMessageHandler)

} // namespace

void CrashLog::append(const char *data, std::size_t size)
{
    auto &buffer = logBuffer(s_activeBuffer.load(std::memory_order_acquire));
    lock(buffer, -1);
    appendTo(buffer, data, size);
    unlock(buffer);
}

void CrashLog::appendAtCrash(const char *data, std::size_t size)
{
    auto &buffer = logBuffer(s_activeBuffer.load(std::memory_order_acquire));
    if (!lock(buffer, 10000))
        return;
    appendTo(buffer, data, size);
    unlock(buffer);
}

int CrashLog::switchActiveBuffer()
{
    // Returns 0 and makes 1 active, or the reverse; a second call goes back to the first buffer.
    return s_activeBuffer.fetch_xor(1, std::memory_order_acq_rel);
}

std::size_t CrashLog::copyBuffer(int index, char *target, std::size_t capacity)
{
    auto &buffer = logBuffer(index);
    // The crashing thread may itself hold the buffer; then the copy goes ahead without it.
    const auto locked = lock(buffer, 10000);
    const auto size = buffer.size < capacity ? buffer.size : capacity;
    // A target smaller than the content gets the newest bytes: with start 10, size 100 and
    // capacity 40 the copy runs from index 70 to 109.
    for (std::size_t i = 0; i < size; ++i)
        target[i] = buffer.data[(buffer.start + buffer.size - size + i) % BufferSize];
    if (locked)
        unlock(buffer);
    return size;
}

void CrashLog::clear()
{
    for (auto &buffer : s_buffers) {
        lock(buffer, -1);
        buffer.start = 0;
        buffer.size = 0;
        unlock(buffer);
    }
}

} // namespace ValkornCloud::Detail
