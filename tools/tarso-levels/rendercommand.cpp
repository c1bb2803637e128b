// SPDX-License-Identifier: GPL-3.0-or-later

#include "commands.h"

#include "atomicfile.h"
#include "boardpicture.h"

#include <QBuffer>

namespace tarso::tool {

// Settles the options, the output name and the record before anything is drawn, so a bad argument
// never touches the output file.
int runRender(const QStringList &arguments, const Console &console)
{
    const QString usage = QStringLiteral("usage: tarso-levels render FILE RECORD -o OUT.png [--scale 2]");
    QStringList positional;
    QString output;
    int scale = 1;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        // An option in last place has no value; stopping here keeps the ++i below within the list.
        if ((argument == u"-o" || argument == u"--scale") && i + 1 == arguments.size())
            return console.fail(usage);
        if (argument == u"-o") {
            output = arguments[++i];
        } else if (argument == u"--scale") {
            const QString &value = arguments[++i];
            // Compared as text, so "02" or "2.0" is refused and the conversion below cannot fail.
            if (value != u"1" && value != u"2")
                return console.fail(QStringLiteral("the scale is 1 or 2, not %1").arg(value));
            scale = value.toInt();
        } else {
            positional.append(argument);
        }
    }
    if (positional.size() != 2 || output.isEmpty())
        return console.fail(usage);
    // Standard input as the level file never counts as overwritten.
    if (overwritesAnInput(output, {positional[0]}))
        return console.fail(
            QStringLiteral("%1 is the level file; -o names the picture to make").arg(FilePath(output).shown()));

    const LevelFileReading reading = readLevelInput(positional[0]);
    if (!reading.error.isEmpty())
        return console.fail(reading.error);
    const int count = int(reading.contents.records.size());
    bool ok = false;
    const int record = positional[1].toInt(&ok);
    // Record 0 is allowed here, unlike in play: with 5 records, 0..4 can be drawn.
    if (!ok || record < 0 || record >= count)
        return noSuchRecord(console, positional[1], positional[0], count);

    const TileStrips strips = TileStrips::load(TileSet::Game, scale);
    const QImage picture = levelPicture(reading.contents.records[std::size_t(record)], strips);
    // The picture is encoded in memory because writeFileAtomically takes the finished bytes in one
    // piece.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    const QString error = writeFileAtomically(output, png);
    if (!error.isEmpty())
        return console.fail(QStringLiteral("cannot write %1: %2").arg(FilePath(output).shown(), error));
    return Success;
}

} // namespace tarso::tool
