// SPDX-License-Identifier: GPL-3.0-or-later

// tarso-levels: checks, converts and builds level files for the level authors and the build.

#include "commands.h"
#include "filepath.h"

#include <QCoreApplication>

#include <cerrno>
#include <csignal>
#include <cstdio>

#include <functional>
#include <map>

using namespace tarso::tool;

namespace {

// Runs the command named by the first argument and answers with its exit code. main turns the raw
// arguments into text, looks the first one up in a table of functions and hands the rest to the
// one found, together with a Console over standard output and standard error. A command's own exit
// code stands only if its output could be written to the end, so the output is flushed and tested
// after the command returns.
const char Usage[] = "usage: tarso-levels COMMAND ARGUMENTS\n"
                     "\n"
                     "  check FILE               list every fault of a level file, one per line;\n"
                     "                           exit code 1 when there is one\n"
                     "  dump FILE [RECORD]       print the file's records (or one record) as level text\n"
                     "  build SOURCE... -o FILE  turn level texts into a level file\n"
                     "  render FILE RECORD -o OUT.png [--scale 2]\n"
                     "                           draw a record as the game shows it at level start\n"
                     "                           (500 x 400 pixels, or 1000 x 800 at scale 2)\n"
                     "  play FILE LEVEL [--seed N]\n"
                     "                           play a new game from LEVEL by the game's rules, with events\n"
                     "                           from standard input, one per line: \"tick\" (250 ms pass) or\n"
                     "                           \"key CODE\" (37..40 cursor keys, 32 space), \"pause\" or\n"
                     "                           \"options ...\"; one JSON line of state per event, then the board.\n"
                     "                           A first line \"tempo slow\" or \"tempo fast\" makes a tick 350 or\n"
                     "                           180 ms, the rules' steps the same\n"
                     "  route FILE LEVEL [--seed N]\n"
                     "                           find events for play that complete LEVEL without losing\n"
                     "                           a life; exit code 1 when none turns up\n"
                     "  rate FILE [LEVEL]        rate each level (or one) 1 (easy) to 10 (hardest) by how\n"
                     "                           simulated players fare on it over seeds 1..30, one line\n"
                     "                           per level\n"
                     "  generate --rating N [--seed S] [--style STYLE] [--symmetry SYMMETRY] [-o FILE]\n"
                     "                           make a level of rating N (or within one of it) that the\n"
                     "                           proof completes, and print it as level text (or write a\n"
                     "                           level file of a blank title and the level); STYLE rooms,\n"
                     "                           maze, arrows, poison or open; SYMMETRY none, mirror, flip\n"
                     "                           or point; exit code 1 when the style cannot make it\n"
                     "  generate --day YYYY-MM-DD [-o FILE]\n"
                     "                           make the level of the day: the seed from the date, the\n"
                     "                           rating by the weekday (2 on Monday to 8 on Sunday), the\n"
                     "                           style and the symmetry in turn day by day\n"
                     "  replay FILE REPLAY       play a recorded game on the level file it was recorded on\n"
                     "                           and print where it ended: level, score, lives and\n"
                     "                           \"playing\", \"paused\" or \"over\"\n"
                     "\n"
                     "FILE names a regular file, or is - to read the level file from standard input (not\n"
                     "for play, whose events come from there, nor beside a REPLAY of -), refused when it\n"
                     "holds more than 101 records.\n"
                     "A FIFO or a device given by name is refused rather than waited on. Names are passed\n"
                     "on byte for byte.\n"
                     "\n"
                     "Exit codes: 0 success, 1 a check failed, 2 bad usage or a file that cannot be read or written.\n";

} // namespace

int main(int argc, char *argv[])
{
    // A write beyond the file-size limit (ulimit -f) then fails with its reason and exit code 2,
    // instead of the signal ending the tool without a word.
    std::signal(SIGXFSZ, SIG_IGN);
    QCoreApplication application(argc, argv);
    // Both streams are buffered, and what they still hold on an early return is written when they
    // are destroyed.
    QTextStream out(stdout);
    QTextStream err(stderr);
    // Console holds references, so the two streams must be declared before it and outlive its use.
    const Console console{out, err};

    // Every command has the same signature, which lets one table serve them all. A new command
    // needs a row here, its declaration in commands.h and its lines in Usage, as none of these is
    // derived from another.
    const std::map<QString, std::function<int(const QStringList &, const Console &)>> commands{
        {QStringLiteral("check"), runCheck},   {QStringLiteral("dump"), runDump}, {QStringLiteral("build"), runBuild},
        {QStringLiteral("render"), runRender}, {QStringLiteral("play"), runPlay}, {QStringLiteral("route"), runRoute},
        {QStringLiteral("rate"), runRate},     {QStringLiteral("replay"), runReplay},
        {QStringLiteral("generate"), runGenerate},
    };

    // Arguments are bytes, and a file name among them need not be UTF-8, which Qt's own list of
    // them would turn into another name: each is kept as text that turns back into its bytes.
    QStringList arguments;
    // Starts at 1 because argv[0] is the program itself.
    for (int i = 1; i < argc; ++i)
        arguments.append(tarso::FilePath::fromNative(argv[i]).text());
    // The test for an empty list must come first, as first() needs an element. Help that was asked
    // for goes to standard output with Success; a call without arguments gets the same text on
    // standard error with BadUsage, so that a script does not take it for output.
    if (arguments.isEmpty() || arguments.first() == u"--help" || arguments.first() == u"-h") {
        (arguments.isEmpty() ? err : out) << Usage;
        return arguments.isEmpty() ? BadUsage : Success;
    }
    // takeFirst removes the command word, so a command sees only its own arguments, counted from
    // 0. The name must match exactly, case included.
    const auto command = commands.find(arguments.takeFirst());
    if (command == commands.end()) {
        err << Usage;
        return BadUsage;
    }
    // The code is held back rather than returned, since the output may still fail to be written.
    const int exitCode = command->second(arguments, console);
    // Text passes through two buffers, the stream's and the C library's. The stream is emptied
    // first, so that its status covers the last text; fflush then pushes out what stdout holds,
    // and ferror finds a write that failed earlier. Tested before the flush, a short output would
    // pass as written, because it would still be waiting in memory.
    out.flush();
    // Output that never reached its file (a full disk, a size limit) is no success: a route
    // written to a file must not end cut short unnoticed.
    if (out.status() != QTextStream::Ok || std::fflush(stdout) != 0 || std::ferror(stdout)) {
        // errno holds the reason of the last failed call, so nothing that could change it should
        // come between the test and this message.
        err << "tarso-levels: cannot write the output: " << qt_error_string(errno) << '\n';
        err.flush();
        // This replaces whatever the command answered: a check that found faults would give 1, but
        // gives 2 when its list could not be written.
        return BadUsage;
    }
    // Messages that end in a plain newline, such as the reason why no level was generated, may
    // still be in the buffer here.
    err.flush();
    return exitCode;
}
