#pragma once

#include "valkorncloud_global.h"

#include <string>

namespace ValkornCloud::Detail {

// The process-wide crash handler: on a fatal signal (segmentation fault, bus error,
// illegal instruction, arithmetic error, abort, trap, bad system call) it writes a dump
// of the crash under the path it announced beforehand, then calls the callback with
// that path, the context and whether the dump was written, and finally lets the
// handlers that were there before it end the process. The handler runs on an alternate
// stack (of the thread that installed it; other threads use their own stack) and does
// only async-signal-safe work until the callback. A report that has not ended ten seconds
// after the signal ends the process all the same.
// One instance per process; constructed in the GUI thread.
class VALKORNCLOUD_EXPORT CrashHandler
{
public:
    using Callback = bool (*)(const char *dumpPath, void *context, bool succeeded);

    CrashHandler(const std::string &dumpFolder, Callback callback, void *context);
    ~CrashHandler();

    CrashHandler(const CrashHandler &) = delete;
    CrashHandler &operator=(const CrashHandler &) = delete;

    // The full path of the next dump: the folder, a new GUID and ".dmp".
    const std::string &nextDumpPath() const { return m_dumpPath; }

private:
    static void handleSignal(int signal, void *info, void *context);
    bool writeDump(int signal, const void *info, const void *context) const;

    std::string m_dumpPath;
    Callback m_callback;
    void *m_context;
};

} // namespace ValkornCloud::Detail
