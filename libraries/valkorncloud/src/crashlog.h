#pragma once

#include "valkorncloud_global.h"

#include <cstddef>

namespace ValkornCloud::Detail {

// The last 32 KiB of the process's log output, kept for a crash report by a message
// handler that the library installs when it is loaded. Two ring buffers: the crash
// sequence switches to the other one before it saves the active one, so that threads
// still logging never touch the buffer being saved and nobody waits for anybody.
class VALKORNCLOUD_EXPORT CrashLog
{
public:
    static constexpr std::size_t BufferSize = 32768;

    // Appends to the active buffer; any thread.
    static void append(const char *data, std::size_t size);

    // Async-signal-safe: appends to the active buffer, or drops the text when a writer the
    // crash interrupted holds it.
    static void appendAtCrash(const char *data, std::size_t size);
    // Async-signal-safe: makes the other buffer active and returns the one active before.
    static int switchActiveBuffer();
    // Async-signal-safe: copies the buffer's bytes, oldest first, and returns their count.
    // A writer caught in the middle is waited for only briefly.
    static std::size_t copyBuffer(int index, char *target, std::size_t capacity);

    // Drops the content of both buffers; for tests.
    static void clear();
};

} // namespace ValkornCloud::Detail
