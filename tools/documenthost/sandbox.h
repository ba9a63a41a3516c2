#pragma once

#include <QString>

#include <chrono>

// What the host process may do once it runs downloaded documents, enforced by the kernel:
// no socket (so no network, no session bus, no display), no other program, no file opened
// for writing, made, renamed or removed. Its parent has already limited the size of the
// files it may write to nothing, its core dumps and (outside the sanitizer build) its
// address space.
namespace Sandbox {

// False, with the reason, when the kernel refused the filter; the host must then not run
// any document.
bool confine(QString *error);

// From now on the process may use this much more processor time; past it the kernel ends it
// (SIGXCPU).
void grantProcessorTime(std::chrono::seconds time);

} // namespace Sandbox
