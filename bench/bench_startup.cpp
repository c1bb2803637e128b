// SPDX-License-Identifier: GPL-3.0-or-later

// The time from process start until the first window is exposed and painted, the processor time
// spent until then, and the peak resident size at that moment, for the game and for a bare
// QMainWindow of the game's client size, each started afresh many times on a private Xvfb.
// Run: build/bin/bench_startup [--runs N]
//
// The game runs in a scratch folder holding a copy of the stock Tarso.dat beside this program.
// The programs are not changed for measuring: libstartupprobe.so is preloaded into them and
// reports their first paint through a pipe (see startupprobe.cpp).

#include "privatedisplay.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace tarso::bench;

namespace {

// The probe's end of the pipe, at a number the programs leave alone.
constexpr int ProbeFd = 198;
constexpr int TimeoutMs = 30000;

struct Sample {
    double milliseconds;
    double processorMilliseconds;
    double peakMegabytes;
};

struct Program {
    std::string label;
    fs::path executable;
    std::string windowTitle;
    std::vector<Sample> samples;
};

long long monotonicNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

// One start of `program` in `folder` until its first paint; nothing when it did not report its
// window in time.
std::optional<Sample> measureOnce(const Program &program, const fs::path &folder, const fs::path &probe)
{
    int probePipe[2];
    if (pipe2(probePipe, O_CLOEXEC) != 0)
        fail("no pipe");
    const long long started = monotonicNanoseconds();
    const pid_t pid = fork();
    if (pid == 0) {
        if (chdir(folder.c_str()) != 0)
            _exit(127);
        dup2(probePipe[1], ProbeFd);
        setenv("STARTUP_PROBE_FD", std::to_string(ProbeFd).c_str(), 1);
        setenv("LD_PRELOAD", probe.c_str(), 1);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
        execl(program.executable.c_str(), program.executable.c_str(), static_cast<char *>(nullptr));
        _exit(127);
    }
    close(probePipe[1]);
    const std::string line = readLine(probePipe[0], TimeoutMs);
    close(probePipe[0]);
    // Reporting ends the program; one that never reported is ended here.
    stop(pid, SIGKILL);

    std::istringstream fields(line);
    long long painted = 0;
    long long processorMicroseconds = 0;
    long peakKb = 0;
    std::string title;
    fields >> painted >> processorMicroseconds >> peakKb;
    std::getline(fields >> std::ws, title);
    if (line.empty() || title != program.windowTitle) {
        std::fprintf(stderr, "bench_startup: %s showed \"%s\" first, not \"%s\"\n", program.label.c_str(),
                     title.c_str(), program.windowTitle.c_str());
        return std::nullopt;
    }
    return Sample{double(painted - started) / 1e6, double(processorMicroseconds) / 1e3, double(peakKb) / 1024.0};
}

bool measure(Program &program, const fs::path &folder, const fs::path &probe)
{
    const std::optional<Sample> sample = measureOnce(program, folder, probe);
    if (sample)
        program.samples.push_back(*sample);
    return sample.has_value();
}

double median(const Program &program, double Sample::*figure)
{
    std::vector<double> values;
    for (const Sample &sample : program.samples)
        values.push_back(sample.*figure);
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

} // namespace

int main(int argc, char *argv[])
{
    const int runs = numberOption(argc, argv, "--runs", 15);
    const fs::path bin = fs::read_symlink("/proc/self/exe").parent_path();
    const fs::path probe = bin / "libstartupprobe.so";
    Program game{"Tarso", bin / "Tarso", "Tarso", {}};
    Program bare{"bare QMainWindow", bin / "bench_bare_window", "Bare", {}};

    const fs::path folder = scratchFolderWithStockLevels(bin);

    const pid_t xvfb = startXvfb();
    // The first start of each fills the caches both share (disk, fonts, the X server); the
    // runs then take turns so that any drift of the machine falls on both alike.
    bool ok = measureOnce(game, folder, probe) && measureOnce(bare, folder, probe);
    for (int run = 0; ok && run < runs; ++run)
        ok = measure(game, folder, probe) && measure(bare, folder, probe);
    // Terminated, Xvfb removes its socket and lock file.
    stop(xvfb, SIGTERM);
    fs::remove_all(folder);
    if (!ok)
        return 1;

    std::printf("median of %d starts    first paint (ms)   processor (ms)   peak resident (MB)\n", runs);
    for (const Program *program : {&game, &bare})
        std::printf("%-22s %17.1f %16.1f %20.1f\n", program->label.c_str(), median(*program, &Sample::milliseconds),
                    median(*program, &Sample::processorMilliseconds), median(*program, &Sample::peakMegabytes));
    const auto ratio = [&](double Sample::*figure) { return median(game, figure) / median(bare, figure); };
    std::printf("%-22s %17.2f %16.2f %20.2f\n", "game / bare", ratio(&Sample::milliseconds),
                ratio(&Sample::processorMilliseconds), ratio(&Sample::peakMegabytes));
    return 0;
}
