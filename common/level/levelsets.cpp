// SPDX-License-Identifier: GPL-3.0-or-later

#include "levelsets.h"

#include "atomicfile.h"
#include "levelcheck.h"
#include "levelchecksum.h"
#include "levelfile.h"
#include "levelsetname.h"
#include "regularfile.h"
#include "systemerror.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <utility>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tarso {

namespace {

constexpr char SetsFolderName[] = "sets";
// The installed sets taken in once, a name a line; hidden, so that it is no set itself.
constexpr char TakenInName[] = ".installed";
// Far more than the names of the sets a game installs.
constexpr qint64 LargestTakenInList = 64 * 1024;
// A name taken this often is given up: far more sets of one name than a player keeps.
constexpr int MostNumberedNames = 1000;

LevelSetChange refused(const QString &reason)
{
    return {{}, reason};
}

// Why the game cannot play these contents as a set, empty when it can: the size first, for a
// file read no further than the table holds, then the layout, then what the level check finds
// that keeps a level from playing as drawn. A password fault does not: the level plays all the
// same.
QString whyUnplayable(const LevelFileContents &contents, const QString &shownFile)
{
    if (contents.size > LargestLevelFile) {
        if (contents.trailingBytes() == 0)
            return QCoreApplication::translate("LevelSets", "%1 hat %2 Datensätze, ein Levelsatz höchstens %3.")
                .arg(shownFile)
                .arg(contents.wholeRecords())
                .arg(LevelCapacity);
        return QCoreApplication::translate("LevelSets", "%1 ist mit %2 Bytes zu groß für eine Level-Datei (höchstens %3 Bytes).")
            .arg(shownFile)
            .arg(contents.size)
            .arg(LargestLevelFile);
    }
    if (contents.size == 0)
        return QCoreApplication::translate("LevelSets", "%1 ist leer.").arg(shownFile);
    if (!contents.playableByGame())
        return QCoreApplication::translate("LevelSets", "%1 ist beschädigt: %2 Bytes sind keine ganze Zahl von Datensätzen zu je %3 Bytes.")
            .arg(shownFile)
            .arg(contents.size)
            .arg(RecordSize);
    if (contents.records.size() < 2)
        return QCoreApplication::translate("LevelSets", "%1 enthält nur das Titelbild und keinen spielbaren Level.").arg(shownFile);
    for (const LevelProblem &problem : checkLevels(contents.records)) {
        if (hindersPlay(problem.fault))
            return QCoreApplication::translate("LevelSets", "%1 ist beschädigt: %2").arg(shownFile, problem.text);
    }
    return {};
}

// Reads a set's level file once, without waiting on one that is no regular file, and says why
// the game cannot play it; empty when it can.
QString readSetFile(const FilePath &file, LevelFileReading &reading)
{
    struct stat status {};
    if (::stat(file.native().constData(), &status) != 0)
        return QCoreApplication::translate("LevelSets", "Kann %1 nicht lesen: %2").arg(file.shown(), systemErrorText(errno));
    if (!S_ISREG(status.st_mode))
        return QCoreApplication::translate("LevelSets", "%1 ist keine gewöhnliche Datei, sondern ein Ordner, eine FIFO oder ein Gerät.").arg(file.shown());
    QFile opened;
    if (const QString error = openRegularFile(opened, file); !error.isEmpty())
        return QCoreApplication::translate("LevelSets", "Kann %1 nicht lesen: %2").arg(file.shown(), error);
    reading = readOpenLevelFile(opened);
    if (!reading.error.isEmpty())
        return QCoreApplication::translate("LevelSets", "Kann %1 nicht lesen: %2").arg(file.shown(), reading.error);
    return whyUnplayable(reading.contents, file.shown());
}

QString readSetFolder(const FilePath &folder, LevelFileReading &reading)
{
    const FilePath file = folder.entry(LevelFileName);
    if (::access(file.native().constData(), F_OK) != 0 && errno == ENOENT)
        return QCoreApplication::translate("LevelSets", "Der Ordner %1 enthält keine Level-Datei %2.").arg(folder.shown(), QString::fromLatin1(LevelFileName));
    return readSetFile(file, reading);
}

// The set in `folder`, as its level file describes it.
LevelSet setIn(LevelSet::Kind kind, const QByteArray &name, const FilePath &folder)
{
    LevelFileReading reading;
    QString damage = readSetFolder(folder, reading);
    LevelSet set{kind, name, folder, std::move(damage), 0, {}, levelFileChecksum(reading.bytes)};
    if (!reading.contents.records.empty())
        set.title = reading.contents.records.front();
    if (set.damage.isEmpty())
        set.levels = int(reading.contents.records.size()) - 1;
    return set;
}

// The kind of the entry `name` in the folder `folder` itself: a symbolic link is one, whatever it
// leads to. 0 where there is none.
mode_t entryKind(int folder, const QByteArray &name)
{
    struct stat status {};
    return ::fstatat(folder, name.constData(), &status, AT_SYMLINK_NOFOLLOW) == 0 ? status.st_mode & S_IFMT : 0;
}

// The names of the folders in `folder` that may be sets, in no order. Hidden entries (and "."
// and "..") are no set: a save's draft, say, or the list of the sets taken in.
QList<QByteArray> setFolderNames(const FilePath &folder)
{
    QList<QByteArray> names;
    DIR *listing = ::opendir(folder.native().constData());
    if (listing == nullptr)
        return names;
    while (const dirent *entry = ::readdir(listing)) {
        const QByteArray name(entry->d_name);
        if (whyNoSetName(name).isEmpty() && S_ISDIR(entryKind(::dirfd(listing), name)))
            names.append(name);
    }
    ::closedir(listing);
    return names;
}

// The folder sets/ as a descriptor, for changes that must name an entry right inside it; -1,
// with errno set, when it cannot be opened.
class SetsFolder {
public:
    explicit SetsFolder(const FilePath &folder)
        : descriptor(::open(folder.native().constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    {
    }
    SetsFolder(const SetsFolder &) = delete;
    SetsFolder &operator=(const SetsFolder &) = delete;
    ~SetsFolder()
    {
        if (descriptor >= 0)
            ::close(descriptor);
    }

    int fd() const { return descriptor; }

    mode_t kindOf(const QByteArray &name) const { return entryKind(descriptor, name); }

private:
    int descriptor;
};

// Removes the folder `name` in `parent` and what it holds. A symbolic link is an entry like any
// other: it is removed, and what it leads to is left alone. Returns the system's reason for the
// first entry that could not be removed, empty when all is gone.
QString removeTree(int parent, const QByteArray &name)
{
    const int folder = ::openat(parent, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder < 0)
        return systemErrorText(errno);
    DIR *listing = ::fdopendir(folder);
    if (listing == nullptr) {
        const int error = errno;
        ::close(folder);
        return systemErrorText(error);
    }
    // Listed first and removed after, since a listing need not hold still under removals.
    QList<QByteArray> entries;
    while (const dirent *entry = ::readdir(listing)) {
        const QByteArray entryName(entry->d_name);
        if (entryName != "." && entryName != "..")
            entries.append(entryName);
    }
    QString problem;
    for (const QByteArray &entry : std::as_const(entries)) {
        if (S_ISDIR(entryKind(folder, entry)))
            problem = removeTree(folder, entry);
        else if (::unlinkat(folder, entry.constData(), 0) != 0)
            problem = systemErrorText(errno);
        if (!problem.isEmpty())
            break;
    }
    ::closedir(listing);
    if (problem.isEmpty() && ::unlinkat(parent, name.constData(), AT_REMOVEDIR) != 0)
        problem = systemErrorText(errno);
    return problem;
}

} // namespace

FilePath LevelSet::levelFile() const
{
    return folder.entry(LevelFileName);
}

QString LevelSet::shownName() const
{
    return FilePath::fromNative(name).shown();
}

LevelSets::LevelSets(FilePath dataFolder)
    : dataFolder(std::move(dataFolder))
{
}

FilePath LevelSets::setsFolder() const
{
    return dataFolder.entry(SetsFolderName);
}

LevelSet LevelSets::stockSet() const
{
    return setIn(LevelSet::Kind::Stock, {}, dataFolder);
}

LevelSet LevelSets::playersSet(const QByteArray &name) const
{
    return setIn(LevelSet::Kind::Players, name, setsFolder().entry(name));
}

QList<LevelSet> LevelSets::list() const
{
    QList<LevelSet> sets{stockSet()};
    QList<QByteArray> names = setFolderNames(setsFolder());
    std::sort(names.begin(), names.end(), [](const QByteArray &left, const QByteArray &right) {
        const int order = FilePath::fromNative(left).shown().compare(FilePath::fromNative(right).shown(),
                                                                     Qt::CaseInsensitive);
        return order != 0 ? order < 0 : left < right;
    });
    for (const QByteArray &name : std::as_const(names))
        sets.append(playersSet(name));
    return sets;
}

LevelSetChange LevelSets::importSet(const FilePath &source) const
{
    struct stat status {};
    if (::stat(source.native().constData(), &status) != 0)
        return refused(QCoreApplication::translate("LevelSets", "Kann %1 nicht lesen: %2").arg(source.shown(), systemErrorText(errno)));
    const bool isFolder = S_ISDIR(status.st_mode);
    LevelFileReading reading;
    if (QString why = isFolder ? readSetFolder(source, reading) : readSetFile(source, reading); !why.isEmpty())
        return refused(why);

    const LevelFolder sets = madeSubfolder(dataFolder, SetsFolderName);
    if (!sets.problem.isEmpty())
        return refused(sets.problem);
    const SetsFolder folder(sets.path);
    if (folder.fd() < 0)
        return refused(QCoreApplication::translate("LevelSets", "Kann den Ordner %1 nicht öffnen: %2").arg(sets.path.shown(), systemErrorText(errno)));
    const QByteArray wanted = setNameFor(source, isFolder);
    for (int attempt = 1; attempt <= MostNumberedNames; ++attempt) {
        const QByteArray name = numberedSetName(wanted, attempt);
        // Making the folder claims the name, also against a program importing at the same moment.
        if (::mkdirat(folder.fd(), name.constData(), 0700) != 0) {
            if (errno == EEXIST)
                continue;
            return refused(QCoreApplication::translate("LevelSets", "Kann den Ordner %1 nicht anlegen: %2")
                               .arg(sets.path.entry(name).shown(), systemErrorText(errno)));
        }
        const FilePath levelFile = sets.path.entry(name).entry(LevelFileName);
        if (const QString error = writeNewFile(levelFile, reading.bytes); !error.isEmpty()) {
            ::unlinkat(folder.fd(), name.constData(), AT_REMOVEDIR);
            return refused(QCoreApplication::translate("LevelSets", "Kann %1 nicht schreiben: %2").arg(levelFile.shown(), error));
        }
        return {playersSet(name), {}};
    }
    return refused(QCoreApplication::translate("LevelSets", "Es gibt schon %1 Levelsätze namens %2.")
                       .arg(MostNumberedNames)
                       .arg(FilePath::fromNative(wanted).shown()));
}

QString LevelSets::takeInInstalledSets(const FilePath &installed) const
{
    QList<QByteArray> names = setFolderNames(installed);
    if (names.isEmpty())
        return {};

    const FilePath takenInFile = setsFolder().entry(TakenInName);
    QByteArrayList takenIn;
    QFile list;
    if (openRegularFile(list, takenInFile).isEmpty() && list.size() <= LargestTakenInList)
        takenIn = list.readAll().split('\n');
    list.close();
    std::sort(names.begin(), names.end());
    QStringList problems;
    bool listChanged = false;
    for (const QByteArray &name : std::as_const(names)) {
        if (takenIn.contains(name))
            continue;
        struct stat status {};
        if (::stat(setsFolder().entry(name).native().constData(), &status) != 0) {
            if (const LevelSetChange made = importSet(installed.entry(name)); !made.refusal.isEmpty()) {
                problems.append(made.refusal);
                continue;
            }
        }
        takenIn.append(name);
        listChanged = true;
    }
    takenIn.removeAll(QByteArray());
    if (listChanged) {
        if (const QString error = writeFileAtomically(takenInFile, takenIn.join('\n') + '\n'); !error.isEmpty())
            problems.append(QCoreApplication::translate("LevelSets", "Kann %1 nicht schreiben: %2").arg(takenInFile.shown(), error));
    }
    return problems.join(u'\n');
}

LevelSetChange LevelSets::rename(const QByteArray &name, const QByteArray &newName) const
{
    if (const QString why = whyNoSetName(newName); !why.isEmpty())
        return refused(QCoreApplication::translate("LevelSets", "Der Levelsatz kann nicht %1 heißen: %2").arg(FilePath::fromNative(newName).shown(), why));
    const SetsFolder folder(setsFolder());
    if (!whyNoSetName(name).isEmpty() || folder.fd() < 0 || !S_ISDIR(folder.kindOf(name)))
        return refused(QCoreApplication::translate("LevelSets", "Es gibt keinen Levelsatz %1.").arg(FilePath::fromNative(name).shown()));
    if (name == newName)
        return {playersSet(name), {}};
    // The name is claimed in the same step as it is given: a set of that name is never replaced.
    if (::renameat2(folder.fd(), name.constData(), folder.fd(), newName.constData(), RENAME_NOREPLACE) != 0) {
        if (errno == EEXIST)
            return refused(QCoreApplication::translate("LevelSets", "Der Name %1 ist schon vergeben.").arg(FilePath::fromNative(newName).shown()));
        return refused(QCoreApplication::translate("LevelSets", "Kann den Levelsatz %1 nicht umbenennen: %2")
                           .arg(FilePath::fromNative(name).shown(), systemErrorText(errno)));
    }
    return {playersSet(newName), {}};
}

QString LevelSets::remove(const QByteArray &name) const
{
    const QString shown = FilePath::fromNative(name).shown();
    const SetsFolder folder(setsFolder());
    const mode_t kind = whyNoSetName(name).isEmpty() && folder.fd() >= 0 ? folder.kindOf(name) : 0;
    if (S_ISLNK(kind))
        return QCoreApplication::translate("LevelSets", "%1 ist kein Ordner eines Levelsatzes, sondern ein symbolischer Link; er und sein "
                  "Ziel bleiben, wie sie sind.")
            .arg(setsFolder().entry(name).shown());
    if (!S_ISDIR(kind))
        return QCoreApplication::translate("LevelSets", "Es gibt keinen Levelsatz %1.").arg(shown);
    if (const QString problem = removeTree(folder.fd(), name); !problem.isEmpty())
        return QCoreApplication::translate("LevelSets", "Kann den Levelsatz %1 nicht ganz entfernen: %2").arg(shown, problem);
    return {};
}

QString LevelSets::saveCopy(const LevelSet &set, const FilePath &target)
{
    if (const QString error = copyFileAtomically(set.levelFile(), target); !error.isEmpty())
        return QCoreApplication::translate("LevelSets", "Kann %1 nicht als %2 speichern: %3").arg(set.levelFile().shown(), target.shown(), error);
    return {};
}

LevelFolder LevelSets::replayFolder(const LevelSet &set)
{
    return madeSubfolder(set.folder, "replays");
}

} // namespace tarso
