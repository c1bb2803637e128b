// SPDX-License-Identifier: GPL-3.0-or-later

#include "privatedisplay.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tarso::bench {

void fail(const std::string &message)
{
    std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, message.c_str());
    std::exit(1);
}

int numberOption(int argc, char *argv[], const char *option, int fallback)
{
    // Text that is no number reads as 0 and, like a negative number, is raised to 1, so callers
    // can divide by the result.
    if (argc == 3 && std::strcmp(argv[1], option) == 0)
        return std::max(1, std::atoi(argv[2]));
    if (argc != 1)
        fail(std::string("usage: ") + program_invocation_short_name + " [" + option + " N]");
    return fallback;
}

std::filesystem::path scratchFolderWithStockLevels(const std::filesystem::path &bin)
{
    std::string folderTemplate = std::string("/tmp/") + program_invocation_short_name + "-XXXXXX";
    // mkdtemp replaces the six X's in place, so folderTemplate holds the real name afterwards.
    if (!mkdtemp(folderTemplate.data()))
        fail("no scratch folder");
    std::filesystem::copy_file(bin / "Tarso.dat", std::filesystem::path(folderTemplate) / "Tarso.dat");
    return folderTemplate;
}

std::string readLine(int fd, int timeoutMs)
{
    std::string line;
    char c;
    while (line.empty() || line.back() != '\n') {
        pollfd ready{fd, POLLIN, 0};
        // A timeout, an error or a closed pipe discards the part of the line already read. The
        // timeout starts afresh for each byte.
        if (poll(&ready, 1, timeoutMs) <= 0 || read(fd, &c, 1) != 1)
            return {};
        line += c;
    }
    line.pop_back();
    return line;
}

void stop(pid_t pid, int signal)
{
    kill(pid, signal);
    // This also collects a child that has already ended. Afterwards its pid may be reused, so each
    // child is stopped only once.
    waitpid(pid, nullptr, 0);
}

pid_t startXvfb()
{
    // Xvfb writes the number of the display it found free to this pipe once it listens.
    int numberPipe[2];
    // Not close-on-exec: Xvfb must inherit the write end, whose number it is given as -displayfd.
    if (pipe(numberPipe) != 0)
        fail("no pipe");
    const pid_t pid = fork();
    if (pid == 0) {
        close(numberPipe[0]);
        const int devNull = open("/dev/null", O_WRONLY);
        dup2(devNull, STDERR_FILENO);
        const std::string fd = std::to_string(numberPipe[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
               static_cast<char *>(nullptr));
        _exit(127);
    }
    // With this copy closed, an Xvfb that dies ends the pipe, and readLine returns at once instead
    // of waiting out its 30 seconds.
    close(numberPipe[1]);
    const std::string display = readLine(numberPipe[0], 30000);
    close(numberPipe[0]);
    if (display.empty()) {
        stop(pid, SIGTERM);
        fail("Xvfb did not start");
    }
    // A display number of 99 becomes ":99". Programs started later inherit it, and
    // XOpenDisplay(nullptr) reads it.
    setenv("DISPLAY", (":" + display).c_str(), 1);
    return pid;
}

} // namespace tarso::bench
