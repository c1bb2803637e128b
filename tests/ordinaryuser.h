// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "childprocess.h"

#include <QString>

#include <cerrno>
#include <cstring>

#include <sys/types.h>
#include <unistd.h>

namespace tarso::test {

// While it lives, a test that runs as root acts in its own process as the ordinary user its
// children become (UnprivilegedUser), so that permissions bind it as they bind a player: root
// reads and writes whatever it likes. Only the effective user changes; the real one stays root,
// which brings the rights back at the end. Run by an ordinary user, nothing changes. Where the
// rights cannot be dropped, `problem` says why, for the test to skip.
class OrdinaryUser {
public:
    OrdinaryUser()
    {
        if (::geteuid() != 0)
            return;
        if (::setegid(UnprivilegedUser) != 0 || ::seteuid(UnprivilegedUser) != 0) {
            problem = QStringLiteral("running as root, which cannot give up its rights here: %1")
                          .arg(QString::fromLocal8Bit(std::strerror(errno)));
            restore();
            return;
        }
        dropped = true;
    }
    ~OrdinaryUser()
    {
        if (dropped)
            restore();
    }

    OrdinaryUser(const OrdinaryUser &) = delete;
    OrdinaryUser &operator=(const OrdinaryUser &) = delete;

    QString problem;

private:
    static void restore()
    {
        // The user first: only root may take back its group.
        if (::seteuid(0) != 0 || ::setegid(0) != 0)
            qFatal("cannot take back the rights of root: %s", std::strerror(errno));
    }

    bool dropped = false;
};

} // namespace tarso::test
