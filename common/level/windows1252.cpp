// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows1252.h"

#include <array>

namespace tarso {

namespace {

// Bytes 0x80..0x9F; every other byte is the Latin-1 character of the same value.
constexpr std::array<char16_t, 32> HighControls{
    u'\u20AC', u'\u0081', u'\u201A', u'\u0192', u'\u201E', u'\u2026', u'\u2020', u'\u2021',
    u'\u02C6', u'\u2030', u'\u0160', u'\u2039', u'\u0152', u'\u008D', u'\u017D', u'\u008F',
    u'\u0090', u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014',
    u'\u02DC', u'\u2122', u'\u0161', u'\u203A', u'\u0153', u'\u009D', u'\u017E', u'\u0178',
};

// The table is searched first, so U+20AC, its entry 0, gives 0x80, and U+0081 gives 0x81. A unit
// from 0x80 to 0x9F that the table lacks, such as U+0080, fails the range test too and has no
// byte.
std::optional<char> byteFor(char16_t unit)
{
    for (std::size_t i = 0; i < HighControls.size(); ++i) {
        if (HighControls[i] == unit)
            return char(0x80 + i);
    }
    if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF))
        return char(unit);
    return std::nullopt;
}

} // namespace

QString fromWindows1252(QByteArrayView bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (const char byte : bytes) {
        // Where char is signed, bytes from 0x80 up are negative; unsigned, 0x80 becomes index 0 of
        // the table.
        const auto value = quint8(byte);
        text.append(QChar(value >= 0x80 && value < 0xA0 ? HighControls[value - 0x80] : value));
    }
    return text;
}

std::optional<QByteArray> toWindows1252(QStringView text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    // This walks UTF-16 units: a character outside the basic plane arrives as two surrogates, and
    // the first already gives none for the whole text.
    for (const QChar character : text) {
        const auto byte = byteFor(character.unicode());
        if (!byte)
            return std::nullopt;
        bytes.append(*byte);
    }
    return bytes;
}

} // namespace tarso
