// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace tarso::test {

// How a program a test started ended, and what it wrote.
struct ProgramRun {
    int exitCode = -1; // -1 when it did not end by itself in time
    QString out;
    QString err;
};

// Runs `program` with `input` on its standard input, waiting for it at most `timeoutMs`.
ProgramRun runProgram(const QString &program, const QStringList &arguments, const QByteArray &input = {},
                      int timeoutMs = 60000);

} // namespace tarso::test
