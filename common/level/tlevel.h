// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <array>
#include <bit>
#include <cstddef>
#include <span>
#include <type_traits>

namespace tarso {

// A short string of capacity 10 as the level and high-score files store passwords and names:
// a length byte, then ten character bytes (Windows-1252). Only the first Length bytes count;
// the bytes behind them keep whatever they held and travel with every copy of the record.
struct ShortString10 {
    static constexpr int Capacity = 10;

    quint8 Length = 0;
    std::array<quint8, Capacity> Chars{};

    // The significant bytes. A length byte above the capacity (only a damaged file has one)
    // is read as the capacity, so nothing behind the field is ever read.
    QByteArray significant() const;
    // Stores the first Capacity bytes of `bytes` and their count; the bytes behind stay as they were.
    void assign(QByteArrayView bytes);
    // The significant bytes as text, and text stored as Windows-1252 bytes, cut to the
    // capacity; a character without a byte is stored as '?'.
    QString text() const;
    void setText(QStringView text);

    bool operator==(const ShortString10 &) const = default;
};

// One level record, exactly as it lies in the level file. Multi-byte fields are little-endian
// on disk, which the record shares with every host we build for (asserted below).
struct TLevel {
    static constexpr int CellCount = 500;

    std::array<quint8, CellCount> Cells{}; // the cell codes of cells 1..500, row by row
    ShortString10 Password;
    quint8 Spare511 = 0;  // unused byte, carried along unchanged
    quint16 HeadCell = 0; // 0: the record holds no worm
    quint16 MidCell = 0;  // written by the editor, never read by the game
    quint16 TailCell = 0;
    qint8 Direction = 0; // the worm's heading as a cell-number step
    quint8 Spare519 = 0; // unused byte, carried along unchanged

    // Cells are numbered from 1, as everywhere on the board.
    quint8 cell(int n) const { return Cells[std::size_t(n - 1)]; }
    quint8 &cell(int n) { return Cells[std::size_t(n - 1)]; }

    bool hasWorm() const { return HeadCell != 0; }

    bool operator==(const TLevel &) const = default;
};

inline constexpr int RecordSize = 520;

static_assert(std::endian::native == std::endian::little, "TLevel is read and written as raw little-endian bytes");
static_assert(std::is_trivially_copyable_v<TLevel> && std::is_standard_layout_v<TLevel>);
static_assert(sizeof(TLevel) == RecordSize);
static_assert(offsetof(TLevel, Cells) == 0);
static_assert(offsetof(TLevel, Password) == 500);
static_assert(sizeof(ShortString10) == 11);
static_assert(offsetof(TLevel, Spare511) == 511);
static_assert(offsetof(TLevel, HeadCell) == 512);
static_assert(offsetof(TLevel, MidCell) == 514);
static_assert(offsetof(TLevel, TailCell) == 516);
static_assert(offsetof(TLevel, Direction) == 518);
static_assert(offsetof(TLevel, Spare519) == 519);

// The level table: record 0 is the title picture, records 1..LastLevel the levels in play order.
inline constexpr int LevelCapacity = 101;
inline constexpr int HighestLevelIndex = LevelCapacity - 1;
using LevelTable = std::array<TLevel, LevelCapacity>;

// The password of the stock set's title record. A level file whose record 0 carries it is the
// set that comes with the game, whose records 0 to ProtectedRecords the editor keeps read-only.
inline constexpr char ProtectionMarker[] = "WURMBAU";
inline constexpr int ProtectedRecords = 40;

// The record every new level starts from: a closed border of walls with corner pieces, an empty
// interior, the password "STUFE", no worm and the heading -1.
TLevel NewLevelTemplate();

// "STUFE " and the record's index, cut to the password's capacity.
QByteArray defaultPassword(int index);

// The most characters the password fields of the game and the editor take; a stored password
// may be longer (the default password of a record from 100 on has nine), but it cannot be typed.
inline constexpr int TypablePasswordLength = 8;

// Fills the table from index 0 with the records (at most LevelCapacity of them) and returns the
// index of the last one, -1 for none.
int loadLevelTable(LevelTable &table, std::span<const TLevel> records);

} // namespace tarso
