#pragma once

// clang 14 cannot compile libstdc++'s std::source_location (it lacks the builtin that
// the library needs), which the framework's soft-assertion header names. The fuzz target
// never asks for a caller's position, so an empty stand-in is enough.
#include <version>

#if !defined(__cpp_lib_source_location)
namespace std {
struct source_location
{
    static constexpr source_location current() noexcept { return {}; }
    constexpr const char *file_name() const noexcept { return ""; }
    constexpr const char *function_name() const noexcept { return ""; }
    constexpr unsigned int line() const noexcept { return 0; }
    constexpr unsigned int column() const noexcept { return 0; }
};
} // namespace std
#endif
