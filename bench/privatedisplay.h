// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <filesystem>
#include <string>

#include <sys/types.h>

// What the benchmarks that start the programs in real windows share: a private X server, and the
// plumbing of the children they start.
namespace tarso::bench {

// Says what went wrong, under the benchmark's name, and ends it.
[[noreturn]] void fail(const std::string &message);

// The number given as `option N`, the only arguments, or `fallback` when there are none; fails with
// the usage otherwise.
int numberOption(int argc, char *argv[], const char *option, int fallback);

// A new scratch folder under /tmp, named after the benchmark, holding a copy of the stock
// Tarso.dat that lies beside the programs in `bin`.
std::filesystem::path scratchFolderWithStockLevels(const std::filesystem::path &bin);

// Reads one line from `fd`, waiting at most `timeoutMs`; empty when nothing came.
std::string readLine(int fd, int timeoutMs);

// Sends `signal` to the child `pid` and waits for its end.
void stop(pid_t pid, int signal);

// Starts a private X server on a free display and makes it this process's DISPLAY; its process,
// which stop(pid, SIGTERM) ends with its socket and lock file.
pid_t startXvfb();

} // namespace tarso::bench
