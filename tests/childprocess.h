// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

namespace tarso::test {

// How a piece of a test run in a child process ended.
struct ChildRun {
    QByteArray result;  // what the piece handed back
    QString skipReason; // the child could not be readied as asked: the test skips with this
    QString failure;    // the child did not run the piece to its end
};

// Runs `work` in a forked child of the test, after `ready` (empty when the child is ready)
// changed what the child may do for good: gave up root's rights, put a filter on its system
// calls. The test itself stays as it was. The piece hands its result back as bytes; checks
// belong in the test, after the child ended.
ChildRun runInChild(const std::function<QString()> &ready, const std::function<QByteArray()> &work);

// For `ready`: a test run as root meets no file permission, so its child becomes an ordinary
// user (UnprivilegedUser) and meets them as a player does; run as that user already, nothing
// changes. Returns why the rights cannot be given up, empty when they are.
QString dropRootRights();

// The user a child of a test run as root becomes: "nobody" on Debian.
inline constexpr unsigned UnprivilegedUser = 65534;

// Gives a file or folder the test made to the user its children run as, so that they may use
// it as their own.
void handToChildren(const QString &path);

} // namespace tarso::test
