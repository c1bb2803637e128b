// SPDX-License-Identifier: GPL-3.0-or-later

#include "boardtransform.h"

#include "boardgeometry.h"
#include "boardshapes.h"
#include "cellcodes.h"
#include "paintrule.h"
#include "wormplacement.h"

#include <algorithm>
#include <array>

namespace tarso::editor {

namespace {

// What each code or heading that has a direction becomes under the two mirrors and the quarter
// turn; the half turn is both mirrors.
template <typename Value>
struct Turned {
    Value from;
    Value leftRight;
    Value topBottom;
    Value quarter;
};
// Four quarter turns in a row must lead back to the start, as top left, top right, bottom right,
// bottom left, top left do here; an entry that breaks the round would change the board for good.
constexpr std::array<Turned<quint8>, 11> TurnTable{{
    {WallHorizontal, WallHorizontal, WallHorizontal, WallVertical},
    {WallVertical, WallVertical, WallVertical, WallHorizontal},
    {CornerTopLeft, CornerTopRight, CornerBottomLeft, CornerTopRight},
    {CornerTopRight, CornerTopLeft, CornerBottomRight, CornerBottomRight},
    {CornerBottomLeft, CornerBottomRight, CornerTopLeft, CornerTopLeft},
    {CornerBottomRight, CornerBottomLeft, CornerTopRight, CornerBottomLeft},
    {Block, Block, Block, Block},
    {ArrowRight, ArrowLeft, ArrowRight, ArrowDown},
    {ArrowDown, ArrowDown, ArrowUp, ArrowLeft},
    {ArrowLeft, ArrowRight, ArrowLeft, ArrowUp},
    {ArrowUp, ArrowUp, ArrowDown, ArrowRight},
}};
constexpr std::array<Turned<int>, 4> StepTable{{
    {StepLeft, StepRight, StepLeft, StepUp},
    {StepRight, StepLeft, StepRight, StepDown},
    {StepUp, StepUp, StepDown, StepRight},
    {StepDown, StepDown, StepUp, StepLeft},
}};

template <typename Value, std::size_t Size>
Value lookUp(const std::array<Turned<Value>, Size> &table, BoardTurn turn, Value value)
{
    for (const Turned<Value> &row : table) {        if (row.from != value)
            continue;
        switch (turn) {
        case BoardTurn::MirrorLeftRight: return row.leftRight;
        case BoardTurn::MirrorTopBottom: return row.topBottom;
        case BoardTurn::QuarterTurn: return row.quarter;
        case BoardTurn::HalfTurn: break;
        }
        // Only the half turn gets here. Both inner calls are mirrors, which return from the
        // switch, so the recursion ends there: ArrowRight becomes ArrowLeft in the first and stays
        // so in the second.
        return lookUp(table, BoardTurn::MirrorTopBottom, lookUp(table, BoardTurn::MirrorLeftRight, value));
    }
    return value;
}

// Where the turned cells lie: the same rectangle for the mirrors, the rectangle on its side
// about the same centre for a quarter turn, moved inside the border where it juts out.
std::optional<QRect> turnedRegion(const QRect &region, BoardTurn turn)
{
    if (turn != BoardTurn::QuarterTurn)
        return region;
    // Height and width change places, so a region more than 18 columns wide has no room. The
    // clamps below rely on this too: their upper bound must not fall under the lower one.
    if (region.height() > InnerBoard.width() || region.width() > InnerBoard.height())
        return std::nullopt;
    // A region of 5 x 2 at column 10, row 10 becomes 2 x 5 at column 11, row 9. The halves round
    // towards zero, so the next quarter turn gives column 10, row 10 again and repeated turns do
    // not wander.
    QRect turned(region.left() + (region.width() - region.height()) / 2,
                 region.top() + (region.height() - region.width()) / 2, region.height(), region.width());
    turned.moveLeft(std::clamp(turned.left(), InnerBoard.left(), InnerBoard.right() + 1 - turned.width()));
    turned.moveTop(std::clamp(turned.top(), InnerBoard.top(), InnerBoard.bottom() + 1 - turned.height()));
    return turned;
}

// The cell a cell of the region goes to.
int turnedCell(int n, const QRect &from, const QRect &to, BoardTurn turn)
{
    const int dx = cellColumn(n) - from.left();
    const int dy = cellRow(n) - from.top();
    switch (turn) {
    case BoardTurn::MirrorLeftRight: return cellAt(to.right() - dx, to.top() + dy);
    case BoardTurn::MirrorTopBottom: return cellAt(to.left() + dx, to.bottom() - dy);
    case BoardTurn::HalfTurn: return cellAt(to.right() - dx, to.bottom() - dy);
    case BoardTurn::QuarterTurn: break;
    }
    // Clockwise, the left column becomes the top row: of a 5 x 2 region, the cell at dx 4, dy 1
    // lands in the left column of the bottom row.
    return cellAt(to.right() - dy, to.top() + dx);
}

} // namespace

quint8 turnedCode(BoardTurn turn, quint8 code)
{
    return lookUp(TurnTable, turn, code);
}

int turnedStep(BoardTurn turn, int step)
{
    return lookUp(StepTable, turn, step);
}

std::optional<TurnedRegion> turnRegion(const TLevel &level, const QRect &region, BoardTurn turn)
{
    if (!InnerBoard.contains(region) || region.isEmpty())
        return std::nullopt;
    const std::optional<QRect> to = turnedRegion(region, turn);
    if (!to)
        return std::nullopt;
    const bool worm = hasEditorWorm(level);
    int wormCellsInside = 0;
    bool wormCovered = false;
    if (worm) {
        for (const EditorWormPiece &piece : editorWormPieces(level)) {
            const QPoint at(cellColumn(piece.cell), cellRow(piece.cell));
            wormCellsInside += region.contains(at) ? 1 : 0;
            wormCovered = wormCovered || to->contains(at);
        }
        // With all three pieces inside, the target may cover the old place, as the worm moves
        // along. With none inside it stays put, and only a quarter turn can reach it.
        if (wormCellsInside == 1 || wormCellsInside == 2 || (wormCellsInside == 0 && wormCovered))
            return std::nullopt;
    }
    // What follows reads codes from level and writes to this copy: the two rectangles may overlap,
    // and a cell already written must not be read as a source.
    TurnedRegion turned{level, *to};
    TLevel &result = turned.level;
    // The turned rectangle covers what lay under it, as the rectangle it came from is left.
    for (const int n : cellsIn(region) + cellsIn(*to))
        result.cell(n) = Floor;
    for (const int n : cellsIn(region)) {
        const quint8 code = level.cell(n);
        if (code != Floor && isPaletteCode(code))
            result.cell(turnedCell(n, region, *to, turn)) = turnedCode(turn, code);
    }
    if (worm && wormCellsInside == 3) {
        const int head = turnedCell(level.HeadCell, region, *to, turn);
        const int mid = turnedCell(level.MidCell, region, *to, turn);
        // The heading comes from the turned cells: a head left of its middle lies above it after a
        // quarter turn, and the difference of the cell numbers is then the step up.
        layWorm(result, head, head - mid, true);
    }
    // Checked on the finished board, as a worm outside the region may now face a turned wall too.
    if (worm && result.cell(wormFrontCell(result)) != Floor)
        return std::nullopt;
    return turned;
}

QRect contentBounds(const TLevel &level)
{
    // A null rectangle united with another gives that other, so the first cell found starts the
    // bounds; with floor everywhere it stays null, which turnRegion refuses.
    QRect bounds;
    for (const int n : cellsIn(InnerBoard)) {
        if (level.cell(n) != Floor)
            bounds |= QRect(cellColumn(n), cellRow(n), 1, 1);
    }
    return bounds;
}

} // namespace tarso::editor
