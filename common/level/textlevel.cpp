// SPDX-License-Identifier: GPL-3.0-or-later

#include "textlevel.h"

#include "boardgeometry.h"
#include "cellcodes.h"
#include "windows1252.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <set>
#include <span>

namespace tarso {

// Converts levels between their record and a text of lines, both ways. formatTextLevel() writes
// the level, password and worm lines, the board, a code line for each cell shown as "?" and a byte
// line for each non-zero byte the other lines do not show. TextLevelParser reads these back: a
// "level" line closes the level before it, the lines after it fill `current`, and finishLevel()
// applies the collected codes and bytes before the level joins the result. The first failure ends
// the parsing and leaves no levels. quotedPassword() writes the escapes that parsePassword()
// decodes.
QString quotedPassword(const ShortString10 &password)
{
    const QByteArray bytes = QByteArray(reinterpret_cast<const char *>(password.Chars.data()),
                                        std::min<int>(password.Length, ShortString10::Capacity));
    QString quoted = QStringLiteral("\"");
    for (const char byte : bytes) {
        const QChar character = fromWindows1252(QByteArrayView(&byte, 1)).at(0);
        if (character == u'"' || character == u'\\')
            quoted += u'\\' + character;
        else if (character.category() == QChar::Other_Control)
            quoted += QStringLiteral("\\x%1").arg(quint8(byte), 2, 16, QChar(u'0'));
        else
            quoted += character;
    }
    return quoted + u'"';
}

namespace {

// A cell whose code has no character of its own; a `code` line gives its value.
constexpr char OtherCodeSymbol = '?';

// Offsets of the record bytes that no readable line shows: the password bytes behind its
// length, the length byte itself when it is out of range, and the two spare bytes.
constexpr int FirstHiddenOffset = 500;
// parseByte() spells this range out in its message, which must follow a change here.
constexpr int LastHiddenOffset = RecordSize - 1;

// Offsets count through TLevel as it lies in memory, so its layout must stay that of the record: a
// moved field would change what existing byte lines mean.
quint8 *recordByte(TLevel &level, int offset)
{
    return reinterpret_cast<quint8 *>(&level) + offset;
}

quint8 recordByte(const TLevel &level, int offset)
{
    return reinterpret_cast<const quint8 *>(&level)[offset];
}

// With a password length of 4, the character bytes from the fifth on are hidden. A length above
// Capacity leaves none of them hidden, but then the length byte is, because the quoted text can
// give back no more than Capacity.
bool isHiddenByte(const TLevel &level, int offset)
{
    constexpr int passwordChars = offsetof(TLevel, Password) + 1;
    const int shownChars = std::min<int>(level.Password.Length, ShortString10::Capacity);
    if (offset == int(offsetof(TLevel, Password)))
        return level.Password.Length > ShortString10::Capacity;
    if (offset >= passwordChars && offset < passwordChars + ShortString10::Capacity)
        return offset - passwordChars >= shownChars;
    return offset == int(offsetof(TLevel, Spare511)) || offset == int(offsetof(TLevel, Spare519));
}

QList<char32_t> codePoints(QStringView text)
{
    QList<char32_t> points;
    points.reserve(text.size());
    for (const char32_t point : text.toUcs4())
        points.append(point);
    return points;
}

QString shown(char32_t character)
{
    return QString::fromUcs4(&character, 1);
}

// Digits of either case count: "e4" gives 14 * 16 + 4 = 228. Fewer than two digits, as at the end
// of a password, give none.
std::optional<quint8> hexByte(std::span<const char32_t> digits)
{
    const auto hexValue = [](char32_t c) -> std::optional<int> {
        if (c >= U'0' && c <= U'9')
            return int(c - U'0');
        if (c >= U'a' && c <= U'f')
            return int(c - U'a' + 10);
        if (c >= U'A' && c <= U'F')
            return int(c - U'A' + 10);
        return std::nullopt;
    };
    if (digits.size() != 2)
        return std::nullopt;
    const auto high = hexValue(digits[0]);
    const auto low = hexValue(digits[1]);
    if (!high || !low)
        return std::nullopt;
    return quint8(*high * 16 + *low);
}

// An object serves for one text: parse() does not reset the result, while parseLevel() resets what
// belongs to a single level.
class TextLevelParser {
public:
    // `firstNumber` none: one level alone, under whatever number it bears.
    explicit TextLevelParser(std::optional<int> firstNumber) : firstNumber(firstNumber) {}

    TextLevelParse parse(QStringView text)
    {
        const QList<QStringView> lines = text.split(u'\n');
        for (qsizetype i = 0; i < lines.size() && result.error.isEmpty(); ++i) {
            lineNumber = int(i + 1);
            QStringView line = lines[i];
            // This also takes the carriage return of a CRLF line and empties a line of blanks. As
            // "#" opens a comment, no board row can start with that character.
            while (!line.isEmpty() && line.back().isSpace())
                line.chop(1);
            if (line.isEmpty() || line.startsWith(u'#'))
                continue;
            parseLine(line);
        }
        // No further "level" line follows the last level, so it is closed here.
        if (result.error.isEmpty() && current)
            finishLevel();
        if (result.error.isEmpty() && result.levels.isEmpty())
            result.error = QStringLiteral("no level in the text");
        // An error in a later level discards the finished ones too: the caller gets all levels or
        // an error.
        if (!result.error.isEmpty())
            result.levels.clear();
        return result;
    }

private:
    // The first message stays. parseLevel() goes on after a failed finishLevel(), and the wrong
    // number it may then find is a mere consequence.
    void fail(const QString &message)
    {
        if (result.error.isEmpty())
            result.error = QStringLiteral("line %1: %2").arg(lineNumber).arg(message);
    }

    void parseLine(QStringView line)
    {
        // The space alone tells a keyword line from a board row, so no board symbol can be a
        // space. A bare "level", its trailing blanks already cut, is taken for a row too.
        const qsizetype space = line.indexOf(u' ');
        if (space < 0) {
            parseBoardRow(line);
            return;
        }
        const QStringView keyword = line.first(space);
        const QStringView rest = line.sliced(space + 1).trimmed();
        if (keyword == u"level") {
            parseLevel(rest);
            return;
        }
        if (!current) {
            fail(QStringLiteral("a level text starts with \"level N\""));
            return;
        }
        // A second line of one kind would silently replace the first: the text says two things.
        if ((keyword == u"password" || keyword == u"worm") && !singleLinesSeen.insert(keyword.toString()).second)
            fail(QStringLiteral("a second \"%1\" line in the level").arg(keyword));
        else if (keyword == u"password")
            parsePassword(rest);
        else if (keyword == u"worm")
            parseWorm(rest);
        else if (keyword == u"code")
            parseCode(rest);
        else if (keyword == u"byte")
            parseByte(rest);
        else
            fail(QStringLiteral("unknown line \"%1\"").arg(line));
    }

    void parseLevel(QStringView rest)
    {
        // The level before must be closed first, since the expected number counts the finished
        // levels: with a firstNumber of 3 and two levels finished, 5 comes next.
        if (current)
            finishLevel();
        bool ok = false;
        const int number = rest.toInt(&ok);
        if (!firstNumber) {
            if (!result.levels.isEmpty()) {
                fail(QStringLiteral("a second level in the text, where one level is expected"));
                return;
            }
            if (!ok) {
                fail(QStringLiteral("expected \"level N\" with a number"));
                return;
            }
        } else if (const int expected = *firstNumber + int(result.levels.size()); !ok || number != expected) {
            fail(QStringLiteral("expected \"level %1\", the levels are numbered in order").arg(expected));
            return;
        }
        current = NumberedLevel{number, TLevel{}};
        // A worm line is not required; without one this heading stays.
        current->level.Direction = StepLeft;
        // What the level before collected must go: finishLevel() leaves hiddenBytes filled, and
        // they would be written into this level as well.
        rows = 0;
        unresolvedCells.clear();
        otherCodes.clear();
        hiddenBytes.clear();
        singleLinesSeen.clear();
        levelLine = lineNumber;
    }

    void parseBoardRow(QStringView row)
    {
        if (!current) {
            fail(QStringLiteral("a level text starts with \"level N\""));
            return;
        }
        if (rows == BoardRows) {
            fail(QStringLiteral("the board has more than %1 rows").arg(BoardRows));
            return;
        }
        // Cells are counted in characters as a reader sees them, not in UTF-16 halves, so that
        // a symbol beyond the basic plane is named whole in the message.
        const QList<char32_t> symbols = codePoints(row);
        if (symbols.size() != BoardColumns) {
            fail(QStringLiteral("a board row has %1 cells, not %2").arg(symbols.size()).arg(BoardColumns));
            return;
        }
        for (int column = 0; column < BoardColumns; ++column) {
            const char32_t symbol = symbols[column];
            // `rows` counts the rows already read and so is the index of this one; it rises only
            // once the whole row has been accepted.
            const int n = cellAt(column, rows);
            if (symbol == char32_t(OtherCodeSymbol)) {
                // Floor merely holds the place. The code line may still follow, so finishLevel()
                // puts in the real value.
                current->level.cell(n) = Floor;
                unresolvedCells.push_back(n);
                continue;
            }
            const auto code = codeForSymbol(symbol);
            if (!code) {
                fail(QStringLiteral("\"%1\" in column %2 is no cell symbol").arg(shown(symbol)).arg(column + 1));
                return;
            }
            current->level.cell(n) = *code;
        }
        ++rows;
    }

    void parsePassword(QStringView rest)
    {
        // The size check refuses a single quote, which would both start and end the text.
        if (rest.size() < 2 || !rest.startsWith(u'"') || !rest.endsWith(u'"')) {
            fail(QStringLiteral("the password stands in double quotes"));
            return;
        }
        const QList<char32_t> quoted = codePoints(rest.sliced(1, rest.size() - 2));
        QByteArray bytes;
        for (qsizetype i = 0; i < quoted.size(); ++i) {
            char32_t character = quoted[i];
            if (character == U'"') {
                fail(QStringLiteral("a double quote inside the password is written \\\""));
                return;
            }
            if (character == U'\\') {
                if (i + 1 >= quoted.size()) {
                    fail(QStringLiteral("the password ends in a lone backslash"));
                    return;
                }
                character = quoted[++i];
                if (character == U'x') {
                    // `i` stands on the x here. The span is cut to what is left, as subspan() must
                    // not reach past the end; hexByte() then refuses fewer than two digits.
                    const auto value = hexByte(std::span(quoted).subspan(i + 1, std::min<qsizetype>(2, quoted.size() - i - 1)));
                    if (!value) {
                        fail(QStringLiteral("\\x in the password takes two hex digits"));
                        return;
                    }
                    // The value is taken as the byte itself, without toWindows1252(), so a byte
                    // that stands for no printable character can be given too.
                    bytes.append(char(*value));
                    // This moves to the second digit, and the loop's own step goes past it: in
                    // \x41b the next character read is the b.
                    i += 2;
                    continue;
                }
                if (character != U'"' && character != U'\\') {
                    fail(QStringLiteral("unknown escape \\%1 in the password").arg(shown(character)));
                    return;
                }
            }
            const auto byte = toWindows1252(shown(character));
            if (!byte) {
                fail(QStringLiteral("\"%1\" has no Windows-1252 byte").arg(shown(character)));
                return;
            }
            bytes.append(*byte);
        }
        // The limit applies to the decoded bytes, so \x07 counts as one, not four.
        if (bytes.size() > ShortString10::Capacity) {
            fail(QStringLiteral("the password has %1 characters, more than %2")
                     .arg(bytes.size())
                     .arg(ShortString10::Capacity));
            return;
        }
        current->level.Password.assign(bytes);
    }

    void parseWorm(QStringView rest)
    {
        static constexpr std::array<const char16_t *, 4> Names{u"head", u"mid", u"tail", u"heading"};
        const QList<QStringView> words = rest.split(u' ', Qt::SkipEmptyParts);
        // There must be exactly eight words, with the names in the order above. A wrong count also
        // keeps the loop from indexing past the list.
        bool ok = words.size() == 2 * qsizetype(Names.size());
        std::array<int, 4> values{};
        for (std::size_t i = 0; ok && i < Names.size(); ++i) {
            ok = words[qsizetype(2 * i)] == QStringView(Names[i]);
            if (ok)
                values[i] = words[qsizetype(2 * i + 1)].toInt(&ok);
        }
        // The limits are those of the record's fields, not of the board, so a cell number beyond
        // the board can still be written as text and read back. They are checked before the casts,
        // where 65536 would become 0.
        const auto isCellField = [](int value) { return value >= 0 && value <= 0xFFFF; };
        if (!ok || !isCellField(values[0]) || !isCellField(values[1]) || !isCellField(values[2]) || values[3] < -128
            || values[3] > 127) {
            fail(QStringLiteral("expected \"worm head H mid M tail T heading D\" with cells 0..65535 "
                                "and a heading -128..127"));
            return;
        }
        current->level.HeadCell = quint16(values[0]);
        current->level.MidCell = quint16(values[1]);
        current->level.TailCell = quint16(values[2]);
        current->level.Direction = qint8(values[3]);
    }

    // "N VALUE" with N within [low, high] and VALUE a byte.
    std::optional<std::pair<int, quint8>> parsePlaceAndByte(QStringView rest, int low, int high, const QString &usage)
    {
        const QList<QStringView> words = rest.split(u' ', Qt::SkipEmptyParts);
        bool placeOk = false;
        bool valueOk = false;
        // The count is tested first, as a shorter line has no second word; the flags stay false
        // then and the usage is reported.
        const int place = words.size() == 2 ? words[0].toInt(&placeOk) : 0;
        const int value = words.size() == 2 ? words[1].toInt(&valueOk) : 0;
        if (!placeOk || !valueOk || place < low || place > high || value < 0 || value > 255) {
            fail(usage);
            return std::nullopt;
        }
        return std::pair{place, quint8(value)};
    }

    void parseCode(QStringView rest)
    {
        const auto entry = parsePlaceAndByte(rest, 1, CellCount,
                                             QStringLiteral("expected \"code CELL VALUE\" with a cell 1..500 "
                                                            "and a value 0..255"));
        if (!entry)
            return;
        // A value that has a symbol must stand on the board as that symbol, so a cell has one
        // spelling and not two.
        if (symbolForCode(entry->second)) {
            fail(QStringLiteral("code %1 has its own symbol \"%2\"")
                     .arg(entry->second)
                     .arg(*symbolForCode(entry->second)));
            return;
        }
        // emplace() keeps the first entry and returns false for a repeated cell.
        if (!otherCodes.emplace(entry->first, entry->second).second)
            fail(QStringLiteral("cell %1 has a second code line").arg(entry->first));
    }

    void parseByte(QStringView rest)
    {
        const auto entry = parsePlaceAndByte(rest, FirstHiddenOffset, LastHiddenOffset,
                                             QStringLiteral("expected \"byte OFFSET VALUE\" with an offset "
                                                            "500..519 and a value 0..255"));
        if (entry && !hiddenBytes.emplace(entry->first, entry->second).second)
            fail(QStringLiteral("offset %1 has a second byte line").arg(entry->first));
    }

    void finishLevel()
    {
        // The board is the one part a level cannot do without; the password and worm lines may be
        // absent.
        if (rows != BoardRows) {
            fail(QStringLiteral("the level of line %1 has %2 board rows, not %3")
                     .arg(levelLine)
                     .arg(rows)
                     .arg(BoardRows));
            return;
        }
        for (const int n : unresolvedCells) {
            const auto code = otherCodes.find(n);
            if (code == otherCodes.end()) {
                fail(QStringLiteral("cell %1 is \"?\" but has no code line").arg(n));
                return;
            }
            current->level.cell(n) = code->second;
            // Used entries are erased, so what remains after the loop belongs to cells that are
            // not "?". The map is ordered, so the message names the lowest of them.
            otherCodes.erase(code);
        }
        if (!otherCodes.empty()) {
            fail(QStringLiteral("code line for cell %1, which is not \"?\" on the board")
                     .arg(otherCodes.begin()->first));
            return;
        }
        // These go in last, so a byte line takes effect wherever it stands in the level, even
        // ahead of the password line.
        for (const auto &[offset, value] : hiddenBytes)
            *recordByte(current->level, offset) = value;
        result.levels.append(*current);
        // An empty `current` means that no level is open.
        current.reset();
    }

    const std::optional<int> firstNumber;
    TextLevelParse result;
    std::optional<NumberedLevel> current;
    int rows = 0;
    int lineNumber = 0;
    // Where the open level began, for the message about missing rows, which comes only when the
    // level ends.
    int levelLine = 0;
    // The cells written as "?", numbered from 1 as in the code lines.
    std::vector<int> unresolvedCells;
    // Cell number to value; finishLevel() takes out each entry it uses.
    std::map<int, quint8> otherCodes;
    // Offset in the record to value.
    std::map<int, quint8> hiddenBytes;
    // Those keywords already met in this level that may occur once in it.
    std::set<QString> singleLinesSeen;
};

} // namespace

std::optional<QChar> symbolForCode(int code)
{
    // The range is checked before the cast, which would turn 256 into 0. A symbol of 0 in the
    // table marks a code without one.
    if (code < 0 || code > 255 || codeRow(quint8(code)).symbol == 0)
        return std::nullopt;
    return QChar(QLatin1Char(codeRow(quint8(code)).symbol));
}

std::optional<quint8> codeForSymbol(char32_t symbol)
{
    for (const CellCodeRow &row : CellCodeTable) {
        // Codes without a symbol are skipped, or a null character in the text would match the
        // first of them. The result reverses symbolForCode() as long as no two rows share a
        // symbol.
        if (row.symbol != 0 && char32_t(quint8(row.symbol)) == symbol)
            return row.code;
    }
    return std::nullopt;
}

TextLevelParse parseTextLevels(QStringView text, int firstNumber)
{
    return TextLevelParser(firstNumber).parse(text);
}

// Any number is accepted, but a second "level" line is an error.
TextLevelParse parseOneTextLevel(QStringView text)
{
    return TextLevelParser(std::nullopt).parse(text);
}

QString formatTextLevel(int number, const TLevel &level)
{
    QString text = QStringLiteral("level %1\n").arg(number);
    text += QStringLiteral("password %1\n").arg(quotedPassword(level.Password));
    text += QStringLiteral("worm head %1 mid %2 tail %3 heading %4\n")
                .arg(level.HeadCell)
                .arg(level.MidCell)
                .arg(level.TailCell)
                .arg(level.Direction);
    // The code lines are gathered while the board is written and added after it, so that its rows
    // stay together.
    QString codeLines;
    for (int n = 1; n <= CellCount; ++n) {
        const auto symbol = symbolForCode(level.cell(n));
        text += symbol ? *symbol : QChar(QLatin1Char(OtherCodeSymbol));
        if (!symbol)
            codeLines += QStringLiteral("code %1 %2\n").arg(n).arg(level.cell(n));
        if (cellColumn(n) == BoardColumns - 1)
            text += u'\n';
    }
    text += codeLines;
    for (int offset = FirstHiddenOffset; offset <= LastHiddenOffset; ++offset) {
        // Hidden bytes that hold 0 are passed over, so a level without other values in them gets
        // no byte line.
        if (isHiddenByte(level, offset) && recordByte(level, offset) != 0)
            text += QStringLiteral("byte %1 %2\n").arg(offset).arg(recordByte(level, offset));
    }
    return text;
}

} // namespace tarso
