// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace tarso::test {

// How a traced run of a program ended.
struct TracedRunEnd {
    QString failure;             // the run could not be traced as asked; empty otherwise
    bool tracingRefused = false; // the system forbids tracing here
    int syscallStops = 0;        // system-call stops after the program stopped itself
    bool killed = false;         // killed at the stop asked for
    int exitCode = -1;           // when it ended by itself, before its own stop too
};

// Starts `program` with `arguments` under ptrace and lets it run until it stops itself with
// SIGSTOP, where its work begins. From there it goes on one system-call stop at a time, the
// entry and the exit of each call counting apart, and is killed with SIGKILL at stop
// `killAt`: 0 kills it before its first call, NoKill lets it run to its end. The
// same program on the same input makes the same calls, so each stop is the same point of its
// work on every run. `environment` holds "NAME=value" entries that the program gets in place
// of the inherited ones of those names.
inline constexpr int NoKill = -1;
TracedRunEnd runTraced(const QString &program, const QStringList &arguments, int killAt,
                       const QStringList &environment = {});

// As runTraced(), but the program is not killed: at stop `pauseAt` it waits while `whilePaused`
// runs, then goes on to its end.
TracedRunEnd runTracedWithPause(const QString &program, const QStringList &arguments, int pauseAt,
                                const std::function<void()> &whilePaused, const QStringList &environment = {});

} // namespace tarso::test
