// SPDX-License-Identifier: GPL-3.0-or-later

#include "syscallfilters.h"

#include <cerrno>
#include <cstddef>
#include <fcntl.h>
#include <iterator>
#include <span>

#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>

namespace tarso::test {

namespace {

#if defined(__x86_64__)
// Has the kernel fail chosen system calls by installing small BPF programs. Each program checks
// the architecture before the call number, because numbers differ between architectures, and lets
// everything else through. Jump offsets count the instructions to skip, so adding or removing one
// means recounting them.
constexpr unsigned ThisArchitecture = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
constexpr unsigned ThisArchitecture = AUDIT_ARCH_AARCH64;
#else
// Zero makes the installation return false before it touches the process.
constexpr unsigned ThisArchitecture = 0;
#endif

// The flag bit that makes an open unnamed; O_TMPFILE also holds O_DIRECTORY.
constexpr unsigned UnnamedBit = O_TMPFILE & ~O_DIRECTORY;
// The low half of the flags argument of openat, on a little-endian machine.
constexpr unsigned FlagsOffset = offsetof(seccomp_data, args) + 2 * sizeof(seccomp_data::args[0]);

constexpr sock_filter Allow = BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW);

// The low 16 bits of the return value carry the errno the caller sees.
constexpr sock_filter failWith(int error)
{
    return BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (unsigned(error) & SECCOMP_RET_DATA));
}

bool install(std::span<sock_filter> program)
{
    if (ThisArchitecture == 0)
        return false;
    const sock_fprog filter{static_cast<unsigned short>(program.size()), program.data()};
    // Without root's rights the kernel takes a filter only after no-new-privileges is set, so that
    // call goes first.
    return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0
           && prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter, 0, 0) == 0;
}

} // namespace

bool refuseUnnamedFiles()
{
    // A foreign architecture skips 4 and another call skips 2, both landing on Allow. For openat,
    // the flag bit skips 1, over Allow to the failure.
    sock_filter program[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, ThisArchitecture, 0, 4),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_openat, 0, 2),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, FlagsOffset),
        BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, UnnamedBit, 1, 0),
        Allow,
        failWith(EOPNOTSUPP),
    };
    return install(program);
}

bool failFsync()
{
    // Here a match on fsync skips Allow, and a foreign architecture skips 2 to reach it.
    sock_filter program[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, ThisArchitecture, 0, 2),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_fsync, 1, 0),
        Allow,
        failWith(EIO),
    };
    return install(program);
}

} // namespace tarso::test
