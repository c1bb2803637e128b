// SPDX-License-Identifier: GPL-3.0-or-later

#include "commands.h"

#include "textlevel.h"

namespace tarso::tool {

// Prints records as level text on standard output; warnings go to the error stream so that they
// never mix with the text.
int runDump(const QStringList &arguments, const Console &console)
{
    if (arguments.isEmpty() || arguments.size() > 2)
        return console.fail(QStringLiteral("usage: tarso-levels dump FILE [RECORD]"));
    const LevelFileReading reading = readLevelInput(arguments.first());
    if (!reading.error.isEmpty())
        return console.fail(reading.error);
    const LevelFileContents &contents = reading.contents;
    const int count = int(contents.records.size());

    // Without a RECORD the range is the whole file. An empty file gives 0..-1, so the loop below
    // prints nothing and the command still succeeds.
    int first = 0;
    int last = count - 1;
    if (arguments.size() == 2) {
        bool ok = false;
        first = last = arguments[1].toInt(&ok);
        // Also refuses every number when the file holds no record, as count is then 0.
        if (!ok || first < 0 || first >= count)
            return noSuchRecord(console, arguments[1], arguments.first(), count);
    }
    // The text shows whole records only; say what it leaves out.
    if (contents.trailingBytes() != 0)
        console.err << "tarso-levels: warning: the last " << contents.trailingBytes()
                    << " bytes are no whole record and are not shown\n";
    if (contents.surplusRecords() != 0)
        console.err << "tarso-levels: warning: " << contents.surplusRecords() << " records beyond record "
                    << HighestLevelIndex << " are not shown\n";

    for (int k = first; k <= last; ++k) {
        // The blank line goes between records, not before the first or after the last.
        if (k != first)
            console.out << '\n';
        console.out << formatTextLevel(k, contents.records[std::size_t(k)]);
    }
    return Success;
}

} // namespace tarso::tool
