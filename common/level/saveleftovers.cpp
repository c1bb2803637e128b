#include "saveleftovers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace tarso {

namespace {

// QTemporaryFile's placeholder when the template holds none of its own, and what replaces it.
constexpr QStringView PlaceholderMark = u"XXXXXX";
constexpr qsizetype PlaceholderLength = PlaceholderMark.size();

bool isAsciiLetter(QChar c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

bool isLeftoverOf(QStringView name, QStringView targetName)
{
    // A name decoded with a replacement character may stand for several names on disk.
    if (targetName.contains(PlaceholderMark) || targetName.contains(QChar::ReplacementCharacter))
        return false;
    if (name.size() != targetName.size() + 1 + PlaceholderLength || !name.startsWith(targetName)
        || name[targetName.size()] != u'.')
        return false;
    const QStringView drawn = name.last(PlaceholderLength);
    return std::all_of(drawn.begin(), drawn.end(), isAsciiLetter);
}

} // namespace

void removeSaveLeftovers(const QString &path)
{
    const QFileInfo saved(QFileInfo(path).canonicalFilePath());
    if (!saved.isFile())
        return;
    const QDir folder = saved.absoluteDir();
    for (const QFileInfo &entry : folder.entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks)) {
        if (isLeftoverOf(entry.fileName(), saved.fileName()))
            QFile::remove(entry.filePath());
    }
}

} // namespace tarso
