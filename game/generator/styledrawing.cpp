// SPDX-License-Identifier: GPL-3.0-or-later

#include "styledrawing.h"

#include "cellcodes.h"

#include <array>
#include <vector>

namespace tarso::generator {

namespace {

constexpr int FirstInner = 1;
constexpr int LastInnerColumn = BoardColumns - 2;
constexpr int LastInnerRow = BoardRows - 2;

// Each draw in a statement of its own: the order in which a call's arguments are worked out is the
// compiler's, and so would be the cell.
int randomInnerCell(RandomSource &random)
{
    const int column = random.between(FirstInner, LastInnerColumn);
    const int row = random.between(FirstInner, LastInnerRow);
    return cellAt(column, row);
}

CellSet allInnerCells()
{
    CellSet cells;
    for (int n = 1; n <= CellCount; ++n)
        cells[std::size_t(n)] = isInnerCell(n);
    return cells;
}

bool isFreeFloor(const TLevel &level, const CellSet &keepClear, int n)
{
    return isInnerCell(n) && level.cell(n) == Floor && !keepClear[std::size_t(n)];
}

// Puts `code` on a floor cell drawn from the cells that hold floor, `among` them; false when
// none is left.
bool placeOnFloor(TLevel &level, quint8 code, const CellSet &among, RandomSource &random)
{
    std::vector<int> floor;
    for (int n = 1; n <= CellCount; ++n)
        if (among[std::size_t(n)] && level.cell(n) == Floor)
            floor.push_back(n);
    if (floor.empty())
        return false;
    level.cell(floor[std::size_t(random.below(int(floor.size())))]) = code;
    return true;
}

StyleLayout openBoard()
{
    return {NewLevelTemplate(), allInnerCells(), false, {}};
}

// Four rooms, two by two, behind a wall down the middle column and one across row 9. Three of
// the four walls between neighbouring rooms are opened, so the rooms lie in a row from the
// start room to the exit's: the last way through is a blue door, the one before it an orange
// door, and each key lies in a room before its door.
StyleLayout rooms(RandomSource &random)
{
    constexpr int MiddleColumn = BoardColumns / 2;
    constexpr int MiddleRow = BoardRows / 2 - 1;
    TLevel level = NewLevelTemplate();
    for (int column = FirstInner; column <= LastInnerColumn; ++column)
        level.cell(cellAt(column, MiddleRow)) = WallHorizontal;
    for (int row = FirstInner; row <= LastInnerRow; ++row)
        level.cell(cellAt(MiddleColumn, row)) = WallVertical;

    struct Room {
        int firstColumn, lastColumn, firstRow, lastRow;
    };
    // Round the ring: top left, top right, bottom right, bottom left.
    constexpr std::array<Room, 4> Ring{{{FirstInner, MiddleColumn - 1, FirstInner, MiddleRow - 1},
                                        {MiddleColumn + 1, LastInnerColumn, FirstInner, MiddleRow - 1},
                                        {MiddleColumn + 1, LastInnerColumn, MiddleRow + 1, LastInnerRow},
                                        {FirstInner, MiddleColumn - 1, MiddleRow + 1, LastInnerRow}}};
    auto roomCells = [](const Room &room) {
        CellSet cells;
        for (int row = room.firstRow; row <= room.lastRow; ++row)
            for (int column = room.firstColumn; column <= room.lastColumn; ++column)
                cells[std::size_t(cellAt(column, row))] = true;
        return cells;
    };
    // A cell of the wall between two neighbours of the ring.
    auto wallCellBetween = [&random](const Room &a, const Room &b) {
        if (a.firstColumn == b.firstColumn) // one above the other
            return cellAt(random.between(a.firstColumn, a.lastColumn), MiddleRow);
        return cellAt(MiddleColumn, random.between(a.firstRow, a.lastRow));
    };

    const int startRoom = random.below(int(Ring.size()));
    const int turn = random.chance(50) ? 1 : int(Ring.size()) - 1;
    std::array<Room, 4> order;
    for (std::size_t k = 0; k < order.size(); ++k)
        order[k] = Ring[std::size_t((startRoom + int(k) * turn) % int(Ring.size()))];

    level.cell(wallCellBetween(order[0], order[1])) = Floor;
    level.cell(wallCellBetween(order[1], order[2])) = OrangeDoor;
    level.cell(wallCellBetween(order[2], order[3])) = BlueDoor;
    placeOnFloor(level, OrangeKey, roomCells(order[0]), random);
    placeOnFloor(level, BlueKey, roomCells(order[random.below(3)]), random);
    placeOnFloor(level, Exit, roomCells(order[3]), random);
    CellSet fixed;
    for (int n = 1; n <= CellCount; ++n)
        fixed[std::size_t(n)] = isInnerCell(n) && level.cell(n) != Floor;
    return {level, roomCells(order[0]), true, fixed};
}

// A maze of corridors one cell wide between the cells of odd column and row, carved by a walk
// that goes back where it finds no new cell; then one straight corridor, long enough for a fair
// start, opened along an odd row.
StyleLayout maze(RandomSource &random)
{
    TLevel level = NewLevelTemplate();
    for (int n = 1; n <= CellCount; ++n)
        if (isInnerCell(n))
            level.cell(n) = Block;
    auto isNode = [](int column, int row) {
        return column % 2 == 1 && row % 2 == 1 && column <= LastInnerColumn && row <= LastInnerRow;
    };
    const int firstColumn = random.below(12) * 2 + 1;
    const int firstRow = random.below(9) * 2 + 1;
    const int first = cellAt(firstColumn, firstRow);
    std::vector<int> path{first};
    level.cell(first) = Floor;
    while (!path.empty()) {
        const int at = path.back();
        std::vector<int> ways;
        for (const int step : Steps) {
            const int to = at + 2 * step;
            if (isInnerCell(to) && isNode(cellColumn(to), cellRow(to)) && level.cell(to) != Floor
                && cellRow(to) - cellRow(at) == 2 * (step / BoardColumns))
                ways.push_back(step);
        }
        if (ways.empty()) {
            path.pop_back();
            continue;
        }
        const int step = ways[std::size_t(random.below(int(ways.size())))];
        level.cell(at + step) = Floor;
        level.cell(at + 2 * step) = Floor;
        path.push_back(at + 2 * step);
    }
    constexpr int CorridorLength = 11;
    const int row = random.below(9) * 2 + 1;
    const int column = random.between(FirstInner, LastInnerColumn - CorridorLength + 1);
    for (int k = 0; k < CorridorLength; ++k)
        level.cell(cellAt(column + k, row)) = Floor;
    return {level, allInnerCells(), false, {}};
}

// Five lanes between four long walls across the board, each wall with two or three gaps.
constexpr std::array<int, 4> LaneWallRows{4, 8, 12, 16};

StyleLayout arrowLanes(RandomSource &random)
{
    TLevel level = NewLevelTemplate();
    for (const int row : LaneWallRows) {
        for (int column = FirstInner; column <= LastInnerColumn; ++column)
            level.cell(cellAt(column, row)) = WallHorizontal;
        // One gap in each half, and now and then a third anywhere.
        level.cell(cellAt(random.between(FirstInner, 11), row)) = Floor;
        level.cell(cellAt(random.between(13, LastInnerColumn), row)) = Floor;
        if (random.chance(30))
            level.cell(cellAt(random.between(FirstInner, LastInnerColumn), row)) = Floor;
    }
    return {level, allInnerCells(), false, {}};
}

int laneOf(int row)
{
    int lane = 0;
    for (const int wallRow : LaneWallRows)
        lane += row > wallRow ? 1 : 0;
    return lane;
}

void strewWalls(int count, TLevel &level, const CellSet &keepClear, RandomSource &random)
{
    for (int k = 0; k < count; ++k) {
        const int step = random.chance(50) ? int(StepRight) : int(StepDown);
        int n = randomInnerCell(random);
        for (int length = random.between(1, 4); length > 0 && isFreeFloor(level, keepClear, n); --length) {
            level.cell(n) = Block;
            n += step;
        }
    }
}

void strewPoison(int count, TLevel &level, const CellSet &keepClear, RandomSource &random)
{
    while (count > 0) {
        int n = randomInnerCell(random);
        for (int patch = random.between(1, 5); patch > 0 && count > 0; --patch, --count) {
            if (isFreeFloor(level, keepClear, n))
                level.cell(n) = Poison;
            n += Steps[std::size_t(random.below(int(Steps.size())))];
            if (!isInnerCell(n))
                break;
        }
    }
}

void strewArrows(int count, TLevel &level, const CellSet &keepClear, RandomSource &random)
{
    for (int k = 0; k < count; ++k) {
        const int n = randomInnerCell(random);
        if (isFreeFloor(level, keepClear, n))
            level.cell(n) = laneOf(cellRow(n)) % 2 == 0 ? ArrowRight : ArrowLeft;
    }
}

// Opens walls between two corridors of a maze, each opening one dead end or loop more.
void openMazeWalls(int count, TLevel &level, RandomSource &random)
{
    for (int k = 0; k < count; ++k) {
        const int n = randomInnerCell(random);
        if (level.cell(n) == Floor)
            continue;
        const bool across = isInnerCell(n - 1) && isInnerCell(n + 1) && level.cell(n - 1) == Floor
                            && level.cell(n + 1) == Floor;
        const bool down = isInnerCell(n - BoardColumns) && isInnerCell(n + BoardColumns)
                          && level.cell(n - BoardColumns) == Floor && level.cell(n + BoardColumns) == Floor;
        if (across != down)
            level.cell(n) = Floor;
    }
}

} // namespace

StyleLayout drawLayout(LevelStyle style, RandomSource &random)
{
    switch (style) {
    case LevelStyle::Rooms: return rooms(random);
    case LevelStyle::Maze: return maze(random);
    case LevelStyle::ArrowLanes: return arrowLanes(random);
    case LevelStyle::PoisonFields:
    case LevelStyle::OpenGround: break;
    }
    return openBoard();
}

void strewHazards(LevelStyle style, int pressure, TLevel &level, const CellSet &keepClear, RandomSource &random)
{
    switch (style) {
    case LevelStyle::Rooms:
        strewWalls(pressure / 3, level, keepClear, random);
        strewPoison(pressure, level, keepClear, random);
        return;
    case LevelStyle::Maze:
        openMazeWalls((MostPressure - pressure) * 2, level, random);
        strewPoison(pressure / 4, level, keepClear, random);
        return;
    case LevelStyle::ArrowLanes:
        strewArrows(pressure * 2, level, keepClear, random);
        strewPoison(pressure / 2, level, keepClear, random);
        return;
    case LevelStyle::PoisonFields:
        strewPoison(pressure * 3, level, keepClear, random);
        return;
    case LevelStyle::OpenGround: break;
    }
    strewWalls(pressure, level, keepClear, random);
}

} // namespace tarso::generator
