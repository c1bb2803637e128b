// SPDX-License-Identifier: GPL-3.0-or-later

// Any text as level text, the input of `tarso-levels build`.
#include "fuzzsupport.h"
#include "textlevel.h"

#include <QRegularExpression>

#include <cstdint>

using namespace tarso;
using fuzz::require;

namespace {

// The number a text's first record must have, taken from its first "level N" line, so that
// texts cut from anywhere in a level set parse too.
int firstLevelNumber(const QString &text)
{
    static const QRegularExpression firstLevel(QStringLiteral("^level (\\d{1,3})\\s*$"),
                                               QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = firstLevel.match(text);
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const int firstNumber = firstLevelNumber(text);
    const TextLevelParse parse = parseTextLevels(text, firstNumber);

    if (!parse.error.isEmpty()) {
        require(parse.levels.isEmpty(), "a text with an error gives no record");
        static const QRegularExpression lineError(QStringLiteral("^line (\\d+): "));
        const QRegularExpressionMatch match = lineError.match(parse.error);
        require(match.hasMatch() || parse.error == QStringLiteral("no level in the text"), "an error names its line");
        if (match.hasMatch())
            require(match.captured(1).toLongLong() <= text.count(u'\n') + 1, "an error names a line of the text");
        return 0;
    }
    require(!parse.levels.isEmpty(), "a text that parses holds a record");
    for (qsizetype k = 0; k < parse.levels.size(); ++k) {
        require(parse.levels[k].number == firstNumber + k, "records are numbered in order");
        fuzz::requireDumpRoundTrip(parse.levels[k].number, parse.levels[k].level);
    }
    return 0;
}
