// SPDX-License-Identifier: GPL-3.0-or-later

#include "atomicfile.h"

#include "regularfile.h"
#include "saveleftovers.h"
#include "systemerror.h"

#include <QFile>

#include <cerrno>
#include <cstdlib>
#include <functional>
#include <optional>
#include <utility>

#include <climits>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

// The file names need not be UTF-8, which QSaveFile cannot take: the steps it would take are taken
// here on the names' bytes, and each failure gives the system's own reason for it.

namespace tarso {

namespace {

QString systemError()
{
    return systemErrorText(errno);
}

// The folder a file lies in, where its new content is made, so that a rename can replace it.
QByteArray folderOf(const QByteArray &file)
{
    const qsizetype slash = file.lastIndexOf('/');
    if (slash < 0)
        return QByteArrayLiteral(".");
    return slash == 0 ? QByteArrayLiteral("/") : file.first(slash);
}

// A rename or a new link changes the folder, and that change reaches the disk only when the
// folder is synced: without it, a power cut soon after a save may bring back the old file.
QString syncFolderOf(const QByteArray &file)
{
    // A folder that may not be read cannot be opened to sync it; its change reaches the disk
    // as the system sees fit.
    const int folder = ::open(folderOf(file).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return {};
    // A file system that cannot sync a folder says so with EINVAL; nothing more can be done there.
    const bool synced = ::fsync(folder) == 0 || errno == EINVAL;
    const QString error = synced ? QString() : systemError();
    ::close(folder);
    return error;
}

// The file a chain of symbolic links leads to, where it does not exist yet: a save makes that
// file, as it replaces the file a link leads to, and leaves the link in its place.
QByteArray endOfLinks(QByteArray file)
{
    // The system follows no more links than that either.
    constexpr int MostLinks = 40;
    for (int link = 0; link < MostLinks; ++link) {
        QByteArray leadsTo(PATH_MAX, Qt::Uninitialized);
        const ssize_t length = ::readlink(file.constData(), leadsTo.data(), std::size_t(leadsTo.size()));
        if (length < 0)
            break;
        leadsTo.truncate(length);
        file = leadsTo.startsWith('/') ? leadsTo : folderOf(file) + '/' + leadsTo;
    }
    return file;
}

// Gives `take` draft names of `target` that no file has yet until it takes one. Returns that
// name, empty with errno set when none could be taken.
QByteArray takeDraftName(const QByteArray &target, const std::function<bool(const QByteArray &)> &take)
{
    constexpr int Attempts = 100;
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        QByteArray name = saveDraftName(target);
        if (take(name))
            return name;
        if (errno != EEXIST)
            return {};
    }
    return {};
}

// The new content on its way to the target's place. It goes into a file no one sees: an
// unnamed one where the file system has them, so that a program killed while it writes leaves
// nothing behind, else a named one beside the target. Only when the content is whole and on
// the disk does the file get a name. The draft stays locked as long as it lives, so that the
// clean-up of another save of the same file, running at the same moment, leaves it alone.
class Draft {
public:
    Draft() = default;
    Draft(const Draft &) = delete;
    Draft &operator=(const Draft &) = delete;
    ~Draft()
    {
        if (descriptor >= 0)
            ::close(descriptor);
        if (!name.isEmpty())
            ::unlink(name.constData());
    }

    // `permissions`: those of the file the draft replaces, none for a new file.
    QString create(const QByteArray &target, std::optional<mode_t> permissions)
    {
        // A new file gets what the user's umask allows, a replacement first none beyond the user.
        const mode_t mode = permissions ? 0600 : 0666;
        descriptor = ::open(folderOf(target).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
        if (descriptor >= 0) {
            lock();
        } else {
            name = takeDraftName(target, [this, mode](const QByteArray &fresh) { return createNamed(fresh, mode); });
            if (name.isEmpty())
                return systemError();
        }
        if (permissions && ::fchmod(descriptor, *permissions) != 0)
            return systemError();
        return {};
    }

    // Writes all the bytes however the system splits them up. A write cut short by a full disk
    // or a size limit fails on the next try, with the reason.
    QString write(QByteArrayView bytes)
    {
        qsizetype written = 0;
        while (written < bytes.size()) {
            const ssize_t count = ::write(descriptor, bytes.data() + written, std::size_t(bytes.size() - written));
            if (count < 0 && errno == EINTR)
                continue;
            if (count < 0)
                return systemError();
            // A file system that takes no more bytes and gives no reason is full.
            if (count == 0)
                return systemErrorText(ENOSPC);
            written += count;
        }
        return {};
    }

    // Puts the draft in the place of `target` at once, by a rename. The draft is closed, and
    // so unlocked, only after it has become the target.
    QString replace(const QByteArray &target)
    {
        if (QString error = finish(); !error.isEmpty())
            return error;
        if (name.isEmpty()) {
            name = takeDraftName(target, [this](const QByteArray &fresh) { return linkAs(fresh); });
            if (name.isEmpty())
                return systemError();
        }
        if (::rename(name.constData(), target.constData()) != 0)
            return systemError();
        name.clear();
        const QString error = syncFolderOf(target);
        removeSaveLeftovers(target);
        return error;
    }

    // Gives the draft the name `target` where no file has it yet; an existing file, even one
    // made while the draft was written, stays as it is.
    QString placeNew(const QByteArray &target)
    {
        if (QString error = finish(); !error.isEmpty())
            return error;
        const bool placed = name.isEmpty() ? linkAs(target) : ::link(name.constData(), target.constData()) == 0;
        if (!placed)
            return systemError();
        return syncFolderOf(target);
    }

private:
    QString finish() { return ::fdatasync(descriptor) == 0 ? QString() : systemError(); }

    // A file system without locks leaves the draft unlocked, and the clean-up, which cannot
    // lock it either, leaves it alone.
    void lock() const
    {
        while (::flock(descriptor, LOCK_EX) != 0 && errno == EINTR) {
        }
    }

    // Makes the named draft `fresh`. Between its making and its lock another save's clean-up
    // may take it for a leftover and remove it: then it fails as if the name were taken, so
    // that another is drawn.
    bool createNamed(const QByteArray &fresh, mode_t mode)
    {
        descriptor = ::open(fresh.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (descriptor < 0)
            return false;
        lock();
        struct stat held {};
        struct stat named {};
        if (::fstat(descriptor, &held) == 0 && ::stat(fresh.constData(), &named) == 0 && held.st_dev == named.st_dev
            && held.st_ino == named.st_ino)
            return true;
        ::close(std::exchange(descriptor, -1));
        errno = EEXIST;
        return false;
    }

    // Links the unnamed draft under `fresh`; fails with EEXIST where a file has that name.
    bool linkAs(const QByteArray &fresh) const
    {
        const QByteArray unnamed = "/proc/self/fd/" + QByteArray::number(descriptor);
        return ::linkat(AT_FDCWD, unnamed.constData(), AT_FDCWD, fresh.constData(), AT_SYMLINK_FOLLOW) == 0;
    }

    int descriptor = -1;
    QByteArray name; // the draft's own name, empty while it has none or once it is the target
};

// Where a save goes, and the permissions the new file keeps from the one it replaces.
struct Target {
    QByteArray file;
    std::optional<mode_t> permissions;
};

// A rename would put a plain file in the place of a device or a pipe standing there (even
// /dev/null), and in the place of a symbolic link, which stays and leads to the file replaced
// or made. A file that may not be written is not replaced either, as the rename would get
// round that.
QString findTarget(const FilePath &path, Target &target)
{
    target.file = path.native();
    struct stat status {};
    if (::stat(target.file.constData(), &status) != 0) {
        target.file = endOfLinks(target.file);
        return {};
    }
    // The reason names the file by its own name, as the programs' messages do; where it lies is
    // the caller's to say.
    if (!S_ISREG(status.st_mode))
        return QStringLiteral("%1 is no regular file").arg(path.shownName());
    if (::access(target.file.constData(), W_OK) != 0)
        return systemError();
    target.permissions = status.st_mode & 07777;
    if (char *resolved = ::realpath(target.file.constData(), nullptr)) {
        target.file = resolved;
        std::free(resolved);
    }
    return {};
}

// Puts the content `fill` gives the draft in the place of `path`, whole or not at all.
QString replaceFile(const FilePath &path, const std::function<QString(Draft &)> &fill)
{
    Target target;
    QString error = findTarget(path, target);
    if (!error.isEmpty())
        return error;
    Draft draft;
    error = draft.create(target.file, target.permissions);
    if (error.isEmpty())
        error = fill(draft);
    if (error.isEmpty())
        error = draft.replace(target.file);
    return error;
}

// Gives the content `fill` gives the draft the name `path` where no file has it yet.
QString placeNewFile(const FilePath &path, const std::function<QString(Draft &)> &fill)
{
    Draft draft;
    QString error = draft.create(path.native(), std::nullopt);
    if (error.isEmpty())
        error = fill(draft);
    if (error.isEmpty())
        error = draft.placeNew(path.native());
    return error;
}

// Fills a draft with what is left of `input`, a chunk at a time, so that no file has to fit
// into memory whole.
std::function<QString(Draft &)> contentsOf(QFile &input)
{
    return [&input](Draft &draft) {
        constexpr qint64 ChunkSize = 1 << 16;
        while (!input.atEnd()) {
            const QByteArray chunk = input.read(ChunkSize);
            if (chunk.isEmpty())
                return input.errorString();
            if (QString error = draft.write(chunk); !error.isEmpty())
                return error;
        }
        return QString();
    };
}

} // namespace

QString writeFileAtomically(const FilePath &path, QByteArrayView bytes)
{
    return replaceFile(path, [bytes](Draft &draft) { return draft.write(bytes); });
}

QString copyFileAtomically(const FilePath &source, const FilePath &target)
{
    QFile input;
    const QString error = openRegularFile(input, source);
    if (!error.isEmpty())
        return error;
    return replaceFile(target, contentsOf(input));
}

QString copyFileToNewFile(const FilePath &source, const FilePath &target)
{
    QFile input;
    const QString error = openRegularFile(input, source);
    if (!error.isEmpty())
        return error;
    return placeNewFile(target, contentsOf(input));
}

QString writeNewFile(const FilePath &path, QByteArrayView bytes)
{
    return placeNewFile(path, [bytes](Draft &draft) { return draft.write(bytes); });
}

} // namespace tarso
