// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>

namespace tarso {

// A save writes the new content beside its target and renames it over the target once it is
// whole. A save killed in between leaves that file under its draft name: the target's name,
// ".tarso-save." and six random letters or digits. No program reads such a name, and the next
// save of the same target removes them. The mark in the middle keeps the pattern clear of the
// names a user gives files, "Tarso.dat.backup" say.

// A fresh draft name for a save of `target` (a path as the file system spells it).
QByteArray saveDraftName(const QByteArray &target);

// Removes the regular file `name` in the open folder `folder` unless a program holds it locked
// (flock) at that moment: a running save keeps its draft locked until it is done, and a running
// game the replay it writes, so only a file that no lock holds is a leftover. Links and anything
// else that is no regular file are left alone.
void removeUnlessHeld(int folder, const char *name);

// Removes the drafts that earlier saves of `target` left: regular files of exactly that name
// pattern beside it, nothing else, not even the drafts of another file. `target` is the file
// itself, not a link leading to it, as drafts are made beside the file a save writes. A draft
// that a save of the same file running at that moment holds stays: each save locks its draft
// (flock) while it lives.
void removeSaveLeftovers(const QByteArray &target);

} // namespace tarso
