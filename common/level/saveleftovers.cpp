// SPDX-License-Identifier: GPL-3.0-or-later

#include "saveleftovers.h"

#include <QByteArrayView>
#include <QRandomGenerator>

#include <algorithm>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tarso {

namespace {

constexpr QByteArrayView DraftMark = ".tarso-save.";
constexpr int DrawnLength = 6;
constexpr char DrawnCharacters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

bool isDrawnCharacter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

bool isDraftOf(QByteArrayView name, QByteArrayView targetName)
{
    if (name.size() != targetName.size() + DraftMark.size() + DrawnLength || !name.startsWith(targetName)
        || name.sliced(targetName.size(), DraftMark.size()) != DraftMark)
        return false;
    const QByteArrayView drawn = name.last(DrawnLength);
    return std::all_of(drawn.begin(), drawn.end(), isDrawnCharacter);
}

} // namespace

QByteArray saveDraftName(const QByteArray &target)
{
    QByteArray name = target;
    name += DraftMark;
    for (int i = 0; i < DrawnLength; ++i)
        name += DrawnCharacters[QRandomGenerator::global()->bounded(int(sizeof(DrawnCharacters) - 1))];
    return name;
}

void removeSaveLeftovers(const QByteArray &target)
{
    const qsizetype slash = target.lastIndexOf('/');
    const QByteArray folderName = slash < 0 ? QByteArrayLiteral(".") : slash == 0 ? "/" : target.first(slash);
    const QByteArrayView targetName = QByteArrayView(target).sliced(slash + 1);
    DIR *folder = ::opendir(folderName.constData());
    if (folder == nullptr)
        return;
    const int folderDescriptor = ::dirfd(folder);
    while (const dirent *entry = ::readdir(folder)) {
        struct stat status {};
        if (isDraftOf(entry->d_name, targetName)
            && ::fstatat(folderDescriptor, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(status.st_mode))
            ::unlinkat(folderDescriptor, entry->d_name, 0);
    }
    ::closedir(folder);
}

} // namespace tarso
