// SPDX-License-Identifier: GPL-3.0-or-later

#include "programrun.h"

#include <QProcess>

namespace tarso::test {

// Writes all of the input and then closes the channel, so a program reading to end of file can
// finish; a failed start, timeout or crash returns the default run: exitCode -1, no output.
ProgramRun runProgram(const QString &program, const QStringList &arguments, const QByteArray &input, int timeoutMs)
{
    QProcess process;
    process.start(program, arguments);
    process.write(input);
    process.closeWriteChannel();
    ProgramRun run;
    if (!process.waitForFinished(timeoutMs) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = process.exitCode();
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

} // namespace tarso::test
