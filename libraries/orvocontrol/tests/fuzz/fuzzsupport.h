#pragma once

#include <QtGlobal>

#include <cstdlib>

// A broken invariant is a finding: abort, so that the fuzzer keeps the input.
inline void check(bool condition)
{
    if (!condition)
        std::abort();
}

// The code under test logs what it skips; at a million inputs a second that is only noise.
inline void silenceLogging()
{
    static const bool silenced = [] {
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
        return true;
    }();
    (void)silenced;
}
