#include "sandbox.h"

#include <seccomp.h>

#include <cerrno>
#include <cstring>
#include <initializer_list>
#include <memory>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/time.h>

namespace Sandbox {

namespace {

struct FilterDeleter
{
    void operator()(void *filter) const { seccomp_release(filter); }
};

// The calls that reach past the process: another program, a socket of any family, a file
// made, renamed, linked, removed or changed in its attributes.
const int RefusedCalls[] = {
    SCMP_SYS(execve),     SCMP_SYS(execveat),   SCMP_SYS(socket),   SCMP_SYS(connect),   SCMP_SYS(bind),
    SCMP_SYS(creat),      SCMP_SYS(mkdir),      SCMP_SYS(mkdirat),  SCMP_SYS(mknod),     SCMP_SYS(mknodat),
    SCMP_SYS(rmdir),      SCMP_SYS(unlink),     SCMP_SYS(unlinkat), SCMP_SYS(rename),    SCMP_SYS(renameat),
    SCMP_SYS(renameat2),  SCMP_SYS(link),       SCMP_SYS(linkat),   SCMP_SYS(symlink),   SCMP_SYS(symlinkat),
    SCMP_SYS(truncate),   SCMP_SYS(chmod),      SCMP_SYS(fchmodat), SCMP_SYS(chown),     SCMP_SYS(lchown),
    SCMP_SYS(fchownat),   SCMP_SYS(utimensat),  SCMP_SYS(utimes),   SCMP_SYS(setxattr),  SCMP_SYS(lsetxattr),
    SCMP_SYS(removexattr), SCMP_SYS(lremovexattr), SCMP_SYS(ptrace), SCMP_SYS(process_vm_writev),
};

// Opening for writing, making or emptying a file: the flags that tell it, one at a time.
const int WritingOpenFlags[] = {O_WRONLY, O_RDWR, O_CREAT, O_TRUNC, O_APPEND};

} // namespace

bool confine(QString *error)
{
    const std::unique_ptr<void, FilterDeleter> filter{seccomp_init(SCMP_ACT_ALLOW)};
    if (!filter) {
        *error = QStringLiteral("no filter could be made");
        return false;
    }
    const auto refuse = SCMP_ACT_ERRNO(EACCES);
    int result = 0;
    for (const int call : RefusedCalls) {
        if (call >= 0 && result == 0)
            result = seccomp_rule_add(filter.get(), refuse, call, 0);
    }
    for (const int flag : WritingOpenFlags) {
        if (result == 0 && SCMP_SYS(open) >= 0)
            result = seccomp_rule_add(filter.get(), refuse, SCMP_SYS(open), 1,
                                      SCMP_A1(SCMP_CMP_MASKED_EQ, scmp_datum_t(flag), scmp_datum_t(flag)));
        if (result == 0)
            result = seccomp_rule_add(filter.get(), refuse, SCMP_SYS(openat), 1,
                                      SCMP_A2(SCMP_CMP_MASKED_EQ, scmp_datum_t(flag), scmp_datum_t(flag)));
    }
    // A newer way to open whose flags the filter cannot see: the C library falls back to openat.
    if (result == 0)
        result = seccomp_rule_add(filter.get(), SCMP_ACT_ERRNO(ENOSYS), SCMP_SYS(openat2), 0);
    if (result == 0)
        result = seccomp_load(filter.get());
    if (result != 0) {
        *error = QString::fromLocal8Bit(std::strerror(-result));
        return false;
    }
    return true;
}

void grantProcessorTime(std::chrono::seconds time)
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    const auto used = rlim_t(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + 1);
    rlimit limit{};
    ::getrlimit(RLIMIT_CPU, &limit);
    auto soft = used + rlim_t(time.count());
    if (limit.rlim_max != RLIM_INFINITY && soft > limit.rlim_max)
        soft = limit.rlim_max;
    limit.rlim_cur = soft;
    ::setrlimit(RLIMIT_CPU, &limit);
}

} // namespace Sandbox
