// SPDX-License-Identifier: GPL-3.0-or-later

#include "fuzzsupport.h"

#include "textlevel.h"

#include <QDir>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace tarso::fuzz {

void require(bool holds, const char *invariant)
{
    if (holds)
        return;
    // The message goes out first because abort does not return; libFuzzer reports the abort as a
    // crash and keeps the input.
    std::fprintf(stderr, "invariant broken: %s\n", invariant);
    std::abort();
}

QString scratchFolder()
{
    static const QString memoryFileSystem = QStringLiteral("/dev/shm");
    // Being static, the folder is made on the first call and every later call gets the same one.
    // Qt replaces the X's with a unique ending, so runs side by side do not share a folder.
    static QTemporaryDir folder(QDir(memoryFileSystem).exists()
                                    ? memoryFileSystem + QStringLiteral("/tarso-fuzz-XXXXXX")
                                    : QDir::tempPath() + QStringLiteral("/tarso-fuzz-XXXXXX"));
    require(folder.isValid(), "the scratch folder can be made");
    return folder.path();
}

QString scratchPath(const QString &fileName)
{
    return QDir(scratchFolder()).filePath(fileName);
}

void requireDumpRoundTrip(int number, const TLevel &level)
{
    const QString dumped = formatTextLevel(number, level);
    // Through UTF-8, as `dump` writes the text and `build` reads it.
    const TextLevelParse again = parseTextLevels(QString::fromUtf8(dumped.toUtf8()), number);
    // An error or a wrong count must stop the run before the checks below take the first record.
    require(again.error.isEmpty(), "a dumped record parses");
    require(again.levels.size() == 1 && again.levels[0].number == number, "a dumped record is one record");
    // Raw bytes are compared rather than fields, so whatever part of a record the text fails to
    // carry shows up here.
    require(std::memcmp(&again.levels[0].level, &level, sizeof(TLevel)) == 0,
            "a dumped record parses back byte for byte");
    require(formatTextLevel(number, again.levels[0].level) == dumped, "a record dumps to the same text again");
}

} // namespace tarso::fuzz
