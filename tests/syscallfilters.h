// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace tarso::test {

// Filters on this process's system calls, which make a call fail as a file system or a disk may
// make it fail. They last until the process ends, so a test installs them in a child of its own
// (childprocess.h) or in a helper program. Each returns false when the system takes no such
// filter here.

// From now on, opens of unnamed files (O_TMPFILE) fail as on a file system without them, so
// that a save falls back on a named draft beside its target.
bool refuseUnnamedFiles();

// From now on, fsync() fails with EIO, as on a disk that fails to keep what it was given;
// fdatasync() still works.
bool failFsync();

// The exit code of tst_killsave's helper when it was to save without unnamed files and cannot.
inline constexpr int UnnamedFilesNotRefusable = 3;

} // namespace tarso::test
