// SPDX-License-Identifier: GPL-3.0-or-later

// One save of tst_killsave, which starts this program under ptrace in a scratch folder and
// kills it part way. It stops itself just before the save, where the test's counting starts.
// With "named" it saves as on a file system without unnamed files.

#include "killedsaves.h"
#include "syscallfilters.h"

#include <QFile>

#include <csignal>
#include <cstdio>
#include <cstring>

#include <unistd.h>

int main(int argc, char *argv[])
{
    const bool named = argc == 4 && std::strcmp(argv[3], "named") == 0;
    if (argc != 3 && !named) {
        std::fprintf(stderr, "usage: %s SAVE FOLDER [named]\n", argv[0]);
        return 2;
    }
    if (named && !tarso::test::refuseUnnamedFiles()) {
        std::fprintf(stderr, "%s: unnamed files cannot be refused here\n", argv[0]);
        return tarso::test::UnnamedFilesNotRefusable;
    }
    const QString error = tarso::test::performSave(QString::fromLocal8Bit(argv[1]), QFile::decodeName(argv[2]),
                                                   [] { kill(getpid(), SIGSTOP); });
    if (!error.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    return 0;
}
