// SPDX-License-Identifier: GPL-3.0-or-later

// How often the game wakes and how much processor time it takes while little or nothing moves: on
// its title screen, in play and paused, beside a bare QMainWindow, each started afresh on a
// private Xvfb and measured over ten seconds.
// Run: build/bin/bench_wakeups [--seconds N]
//
// A wakeup is a context switch of one of the process's threads: voluntary (it slept and was
// woken) or not (the scheduler took its core, rare on a quiet machine), as each thread's
// /proc/PID/task/TID/status counts them. The benchmark reads them every 20 ms and adds up each
// thread's growth, so that a thread that lives only a while (SDL's audio thread while a sound
// plays) counts too; one that ends loses at most its last 20 ms. Processor time is added up in the
// same way from the time each thread ran (/proc/PID/task/TID/schedstat, in nanoseconds). Reading
// another process's /proc files does not wake it.
//
// The game runs in a scratch folder with a copy of the stock Tarso.dat and fresh settings (sound
// on, no controller). In play (`--level 1`) the benchmark steers the worm round a square, one
// cursor key a second sent to its window, so that it lives through the measurement; paused, it
// sent the space bar once before. Each state is measured with the audio driver SDL chooses and
// with SDL_AUDIODRIVER=dummy, which plays to nowhere at a sound card's pace, and with --mute; what
// the game said on standard error stands beside its figures, and how many windows it showed at
// the end: more than one in play means the worm died after all. The programs are not changed
// for measuring.

#include "privatedisplay.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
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

// What the benchmark does to the game once its window shows.
enum class Drive { Nothing, Steer, Pause };

struct Case {
    const char *state;
    const char *program;
    std::vector<std::string> arguments;
    const char *audioDriver; // nullptr: SDL's own choice
    Drive drive;
};

const std::vector<Case> Cases{
    {"bare window", "bench_bare_window", {}, nullptr, Drive::Nothing},
    {"title", "Tarso", {}, nullptr, Drive::Nothing},
    {"title", "Tarso", {}, "dummy", Drive::Nothing},
    {"title", "Tarso", {"--mute"}, "dummy", Drive::Nothing},
    {"play", "Tarso", {"--level", "1"}, nullptr, Drive::Steer},
    {"play", "Tarso", {"--level", "1"}, "dummy", Drive::Steer},
    {"play", "Tarso", {"--level", "1", "--mute"}, "dummy", Drive::Steer},
    {"paused", "Tarso", {"--level", "1"}, nullptr, Drive::Pause},
    {"paused", "Tarso", {"--level", "1"}, "dummy", Drive::Pause},
    // Unsteered, the worm meets the wall within the settling time: its death sound plays while
    // the measuring begins, and the death dialog stays open.
    {"death, dialog", "Tarso", {"--level", "1"}, nullptr, Drive::Nothing},
    {"death, dialog", "Tarso", {"--level", "1"}, "dummy", Drive::Nothing},
};

constexpr int SamplingMs = 20;
constexpr int WindowTimeoutMs = 30000;
// From the window's showing to the measuring: the game opens its devices after the first paint.
constexpr int SettlingMs = 2000;
// The worm sets off as the window shows and would meet the wall within three seconds: the first
// key comes before that, and each later one turns it a quarter after four steps, so that it goes
// round a square of four by four cells.
constexpr int FirstKeyMs = 500;
constexpr int SteeringKeyMs = 1000;
constexpr std::array<KeySym, 4> SteeringKeys{XK_Up, XK_Right, XK_Down, XK_Left};

struct Figures {
    long long wakeups = 0;
    double processorMs = 0;
    int keysSent = 0;
    std::size_t windows = 0;
    std::string said;
};

long long monotonicMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000LL + now.tv_nsec / 1000000;
}

std::string contentsOf(const fs::path &path)
{
    std::ifstream file(path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// What one thread has done so far: its context switches, voluntary and not, and the nanoseconds
// it ran.
struct ThreadCounts {
    long long switches = 0;
    long long ranNanoseconds = 0;
};

std::map<long, ThreadCounts> threadCountsOf(pid_t pid)
{
    std::map<long, ThreadCounts> threads;
    std::error_code error;
    for (const fs::directory_entry &task : fs::directory_iterator("/proc/" + std::to_string(pid) + "/task", error)) {
        ThreadCounts &counts = threads[std::atol(task.path().filename().c_str())];
        std::istringstream status(contentsOf(task.path() / "status"));
        for (std::string line; std::getline(status, line);)
            if (line.find("ctxt_switches:") != std::string::npos)
                counts.switches += std::atoll(line.substr(line.find(':') + 1).c_str());
        std::istringstream(contentsOf(task.path() / "schedstat")) >> counts.ranNanoseconds;
    }
    return threads;
}

// Adds up the growth of every thread's counts between readings.
class ThreadTotals {
public:
    explicit ThreadTotals(pid_t pid) : pid(pid), last(threadCountsOf(pid)) {}

    void read()
    {
        for (const auto &[thread, counts] : threadCountsOf(pid)) {
            // A thread first seen now began since the last reading, from nothing.
            const ThreadCounts before = last.contains(thread) ? last[thread] : ThreadCounts{};
            total.switches += counts.switches - before.switches;
            total.ranNanoseconds += counts.ranNanoseconds - before.ranNanoseconds;
            last[thread] = counts;
        }
    }
    const ThreadCounts &sum() const { return total; }

private:
    pid_t pid;
    std::map<long, ThreadCounts> last;
    ThreadCounts total;
};

// The program's own windows that show on the screen: with no window manager, children of the
// root window that carry its process id.
std::vector<Window> windowsOf(Display *display, pid_t pid)
{
    std::vector<Window> found;
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    Window root = 0;
    Window parent = 0;
    Window *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count))
        return found;
    for (unsigned n = 0; n < count; ++n) {
        XWindowAttributes attributes{};
        if (!XGetWindowAttributes(display, children[n], &attributes) || attributes.map_state != IsViewable)
            continue;
        Atom type = 0;
        int format = 0;
        unsigned long items = 0;
        unsigned long left = 0;
        unsigned char *value = nullptr;
        if (XGetWindowProperty(display, children[n], pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &items,
                               &left, &value)
                == Success
            && value) {
            if (items == 1 && pid_t(*reinterpret_cast<unsigned long *>(value)) == pid)
                found.push_back(children[n]);
            XFree(value);
        }
    }
    if (children)
        XFree(children);
    return found;
}

// A press and release of `key`, sent to `window` as the X server would send a typed one.
void typeKey(Display *display, Window window, KeySym key)
{
    for (const int type : {KeyPress, KeyRelease}) {
        XKeyEvent event{};
        event.type = type;
        event.display = display;
        event.window = window;
        event.root = DefaultRootWindow(display);
        event.time = CurrentTime;
        event.same_screen = True;
        event.keycode = XKeysymToKeycode(display, key);
        XSendEvent(display, window, True, type == KeyPress ? KeyPressMask : KeyReleaseMask,
                   reinterpret_cast<XEvent *>(&event));
    }
    XFlush(display);
}

std::string readAll(int fd)
{
    std::string text;
    char buffer[512];
    for (ssize_t got; (got = read(fd, buffer, sizeof buffer)) > 0;)
        text.append(buffer, std::size_t(got));
    return text;
}

// The lines the game wrote under its name, joined.
std::string gameLinesOf(const std::string &output)
{
    std::string said;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("Tarso: ", 0) == 0)
            said += (said.empty() ? "" : "; ") + line.substr(7);
    return said;
}

std::optional<Figures> measure(const Case &run, const fs::path &bin, const fs::path &folder, Display *display,
                               int seconds)
{
    fs::remove_all(folder / "config");
    int errorPipe[2];
    if (pipe2(errorPipe, O_CLOEXEC) != 0)
        fail("no pipe");
    const pid_t pid = fork();
    if (pid == 0) {
        if (chdir(folder.c_str()) != 0)
            _exit(127);
        dup2(errorPipe[1], STDERR_FILENO);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
        setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
        setenv("XDG_DATA_HOME", (folder / "data").c_str(), 1);
        if (run.audioDriver)
            setenv("SDL_AUDIODRIVER", run.audioDriver, 1);
        else
            unsetenv("SDL_AUDIODRIVER");
        const std::string program = (bin / run.program).string();
        std::vector<char *> arguments{const_cast<char *>(program.c_str())};
        for (const std::string &argument : run.arguments)
            arguments.push_back(const_cast<char *>(argument.c_str()));
        arguments.push_back(nullptr);
        execv(program.c_str(), arguments.data());
        _exit(127);
    }
    close(errorPipe[1]);

    std::vector<Window> windows;
    const long long asked = monotonicMilliseconds();
    while (windows.empty() && monotonicMilliseconds() - asked < WindowTimeoutMs) {
        usleep(SamplingMs * 1000);
        windows = windowsOf(display, pid);
    }
    if (windows.empty()) {
        stop(pid, SIGKILL);
        close(errorPipe[0]);
        std::fprintf(stderr, "bench_wakeups: %s showed no window\n", run.program);
        return std::nullopt;
    }

    Figures figures;
    const long long shown = monotonicMilliseconds();
    const long long measureFrom = shown + SettlingMs;
    const long long measureTo = measureFrom + seconds * 1000LL;
    long long nextKey = run.drive == Drive::Nothing ? measureTo + 1 : shown + FirstKeyMs;
    std::optional<ThreadTotals> count;
    int typed = 0;
    for (long long now = shown; now < measureTo; now = monotonicMilliseconds()) {
        if (now >= nextKey) {
            typeKey(display, windows.front(),
                    run.drive == Drive::Pause ? KeySym(XK_space) : SteeringKeys[std::size_t(typed++) % SteeringKeys.size()]);
            figures.keysSent += count ? 1 : 0;
            nextKey = run.drive == Drive::Steer ? nextKey + SteeringKeyMs : measureTo + 1;
        }
        if (!count && now >= measureFrom) {
            count.emplace(pid);
        } else if (count) {
            count->read();
        }
        usleep(SamplingMs * 1000);
    }
    count->read();
    figures.wakeups = count->sum().switches;
    figures.processorMs = double(count->sum().ranNanoseconds) / 1e6;
    figures.windows = windowsOf(display, pid).size();
    stop(pid, SIGKILL);
    figures.said = gameLinesOf(readAll(errorPipe[0]));
    close(errorPipe[0]);
    return figures;
}

} // namespace

int main(int argc, char *argv[])
{
    const int seconds = numberOption(argc, argv, "--seconds", 10);
    const fs::path bin = fs::read_symlink("/proc/self/exe").parent_path();
    const fs::path folder = scratchFolderWithStockLevels(bin);

    const pid_t xvfb = startXvfb();
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        stop(xvfb, SIGTERM);
        fail("no connection to Xvfb");
    }

    std::printf("over %d s        audio driver        wakeups/s  processor (ms/s)  keys  windows  the game said\n",
                seconds);
    bool ok = true;
    for (const Case &run : Cases) {
        const std::optional<Figures> figures = measure(run, bin, folder, display, seconds);
        if (!figures) {
            ok = false;
            continue;
        }
        std::string driver = run.audioDriver ? run.audioDriver : "SDL's choice";
        for (const std::string &argument : run.arguments)
            if (argument == "--mute")
                driver += ", --mute";
        if (std::strcmp(run.program, "Tarso") != 0)
            driver = "-";
        std::printf("%-16s %-19s %10.1f %17.1f %5d %8zu  %s\n", run.state, driver.c_str(),
                    double(figures->wakeups) / seconds, figures->processorMs / seconds, figures->keysSent,
                    figures->windows, figures->said.c_str());
        std::fflush(stdout);
    }
    XCloseDisplay(display);
    stop(xvfb, SIGTERM);
    fs::remove_all(folder);
    return ok ? 0 : 1;
}
