// SPDX-License-Identifier: GPL-3.0-or-later

#include "levelsetname.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdlib>

#include <climits>

namespace tarso {

namespace {

// A name taken from a file keeps room for a number behind it within the longest folder name.
constexpr qsizetype LongestDerivedName = NAME_MAX - 16;

bool isControl(char byte)
{
    return quint8(byte) < 0x20 || byte == 0x7F;
}

bool continuesUtf8(char byte)
{
    return (quint8(byte) & 0xC0) == 0x80;
}

QByteArray lastPartOf(QByteArray path)
{
    while (path.endsWith('/'))
        path.chop(1);
    return path.sliced(path.lastIndexOf('/') + 1);
}

// The last part of a path, whatever slashes end it; a path that names no part of its own ("."
// or "..") by the folder it leads to.
QByteArray lastPart(const FilePath &path)
{
    const QByteArray part = lastPartOf(path.native());
    if (!part.isEmpty() && part != "." && part != "..")
        return part;
    char *real = ::realpath(path.native().constData(), nullptr);
    if (real == nullptr)
        return {};
    const QByteArray realPart = lastPartOf(real);
    std::free(real);
    return realPart;
}

} // namespace

QString whyNoSetName(QByteArrayView name)
{
    if (name.isEmpty())
        return QCoreApplication::translate("LevelSets", "Der Name ist leer.");
    if (name.contains('/'))
        return QCoreApplication::translate("LevelSets", "Der Name darf keinen Schrägstrich / enthalten.");
    if (name.startsWith('.'))
        return QCoreApplication::translate("LevelSets", "Der Name darf nicht mit einem Punkt beginnen.");
    if (std::any_of(name.begin(), name.end(), isControl))
        return QCoreApplication::translate("LevelSets", "Der Name darf keine Steuerzeichen enthalten.");
    if (name.size() > NAME_MAX)
        return QCoreApplication::translate("LevelSets", "Der Name ist länger als %1 Bytes.").arg(NAME_MAX);
    return {};
}

QByteArray setNameFor(const FilePath &source, bool isFolder)
{
    QByteArray name = lastPart(source);
    // A folder's name is its own; a file's extension (.tarso, .dat) says what it is, not which set.
    if (const qsizetype dot = name.lastIndexOf('.'); dot > 0 && !isFolder)
        name.truncate(dot);
    name.removeIf(isControl);
    while (name.startsWith('.') || name.startsWith(' '))
        name.remove(0, 1);
    name = name.trimmed();
    if (name.size() > LongestDerivedName) {
        qsizetype end = LongestDerivedName;
        while (end > 0 && continuesUtf8(name[end]))
            --end;
        name.truncate(end);
    }
    return name.isEmpty() ? QCoreApplication::translate("LevelSets", "Levelsatz").toUtf8() : name;
}

QByteArray numberedSetName(const QByteArray &name, int attempt)
{
    return attempt <= 1 ? name : name + ' ' + QByteArray::number(attempt);
}

} // namespace tarso
