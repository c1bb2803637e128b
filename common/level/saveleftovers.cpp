// SPDX-License-Identifier: GPL-3.0-or-later

#include "saveleftovers.h"

#include <QByteArrayView>
#include <QRandomGenerator>

#include <algorithm>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tarso {

namespace {

// Names the drafts of a save and removes those that killed saves left behind. saveDraftName() and
// isDraftOf() rely on the same mark, length and characters, so a change to one must reach both.
// removeSaveLeftovers() lists the target's folder and hands each matching name to
// removeUnlessHeld(), where the lock decides whether the draft is still in use.
constexpr QByteArrayView DraftMark = ".tarso-save.";
constexpr int DrawnLength = 6;
constexpr char DrawnCharacters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

bool isDrawnCharacter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

// The size is compared first, which keeps the slices within the name: for "a.dat" it must be 5 +
// 12 + 6 = 23 bytes.
bool isDraftOf(QByteArrayView name, QByteArrayView targetName)
{
    if (name.size() != targetName.size() + DraftMark.size() + DrawnLength || !name.startsWith(targetName)
        || name.sliced(targetName.size(), DraftMark.size()) != DraftMark)
        return false;
    const QByteArrayView drawn = name.last(DrawnLength);
    return std::all_of(drawn.begin(), drawn.end(), isDrawnCharacter);
}

} // namespace

void removeUnlessHeld(int folder, const char *name)
{
    // O_NOFOLLOW makes the open of a link fail, and O_NONBLOCK keeps a FIFO from blocking it.
    const int descriptor = ::openat(folder, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return;
    struct stat held {};
    struct stat named {};
    // The lock may be won just as its save renames the draft away, when the name is gone or,
    // drawn again, names another draft: only the very file locked is removed.
    if (::fstat(descriptor, &held) == 0 && S_ISREG(held.st_mode) && ::flock(descriptor, LOCK_EX | LOCK_NB) == 0
        && ::fstatat(folder, name, &named, AT_SYMLINK_NOFOLLOW) == 0 && named.st_dev == held.st_dev
        && named.st_ino == held.st_ino)
        ::unlinkat(folder, name, 0);
    ::close(descriptor);
}

QByteArray saveDraftName(const QByteArray &target)
{
    QByteArray name = target;
    name += DraftMark;
    // The - 1 leaves out the string's terminating null.
    for (int i = 0; i < DrawnLength; ++i)
        name += DrawnCharacters[QRandomGenerator::global()->bounded(int(sizeof(DrawnCharacters) - 1))];
    return name;
}

void removeSaveLeftovers(const QByteArray &target)
{
    const qsizetype slash = target.lastIndexOf('/');
    const QByteArray folderName = slash < 0 ? QByteArrayLiteral(".") : slash == 0 ? "/" : target.first(slash);
    // Without a slash the index is -1, so the slice starts at 0 and takes the whole target.
    const QByteArrayView targetName = QByteArrayView(target).sliced(slash + 1);
    DIR *folder = ::opendir(folderName.constData());
    if (folder == nullptr)
        return;
    while (const dirent *entry = ::readdir(folder)) {
        if (isDraftOf(entry->d_name, targetName))
            removeUnlessHeld(::dirfd(folder), entry->d_name);
    }
    ::closedir(folder);
}

} // namespace tarso
