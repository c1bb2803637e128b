// SPDX-License-Identifier: GPL-3.0-or-later

#include "wormplacement.h"

#include "boardgeometry.h"
#include "cellpicture.h"
#include "wormpieces.h"

namespace tarso::editor {

namespace {

// A heading is a step in cell numbers, so the body lies at head minus it: StepLeft is -1, and head
// 100 wants mid 101 and tail 102.
bool liesBehind(const TLevel &level, int heading)
{
    const int head = level.HeadCell;
    return level.MidCell == head - heading && level.TailCell == head - 2 * heading;
}

// The recorded cells alone are not enough; the board must hold the worm there too. isInnerCell
// comes first, so that no cell is read before its number is known to be good.
bool holdsWorm(const TLevel &level, int head, int heading)
{
    for (const int cell : {head, head - heading, head - 2 * heading}) {
        if (!isInnerCell(cell) || level.cell(cell) != WormCell)
            return false;
    }
    return true;
}

} // namespace

// The described layout counts first: a record the editor wrote before it laid worms in other
// headings shows as it always did.
std::optional<int> editorWormHeading(const TLevel &level)
{
    if (!level.hasWorm())
        return std::nullopt;
    std::optional<int> heading;
    if (liesBehind(level, StepLeft))
        heading = StepLeft;
    else if (isStep(level.Direction) && liesBehind(level, level.Direction))
        heading = level.Direction;
    if (!heading || !holdsWorm(level, level.HeadCell, *heading))
        return std::nullopt;
    return heading;
}

bool hasEditorWorm(const TLevel &level)
{
    return editorWormHeading(level).has_value();
}

// Without a recognised worm the pieces still come, heading left from HeadCell; hasEditorWorm tells
// the two cases apart.
EditorWormPieces editorWormPieces(const TLevel &level)
{
    const int heading = editorWormHeading(level).value_or(StepLeft);
    const int head = level.HeadCell;
    if (heading == StepLeft)
        return {{{head, EditorWormTiles[0]}, {head + 1, EditorWormTiles[1]}, {head + 2, EditorWormTiles[2]}}};
    return {{{head, {Strip::Wurm, headTile(heading)}},
             {head - heading, {Strip::Wurm, bodyTile(heading, heading)}},
             {head - 2 * heading, {Strip::Wurm, tailTile(heading)}}}};
}

int wormFrontCell(const TLevel &level)
{
    return level.HeadCell + editorWormHeading(level).value_or(StepLeft);
}

// The cell ahead must be floor, so a worm facing a wall does not fit. What its own three cells
// hold is not looked at; layWorm overwrites them.
bool wormFits(const TLevel &level, int head, int heading)
{
    for (const int cell : {head, head - heading, head - 2 * heading}) {
        if (!isInnerCell(cell))
            return false;
    }
    return isCell(head + heading) && level.cell(head + heading) == Floor;
}

// Checks nothing itself and leaves an earlier worm's cells as they are. Without writeHeading,
// Direction stays, and editorWormHeading then finds a worm not heading left only if Direction
// already matches.
void layWorm(TLevel &level, int head, int heading, bool writeHeading)
{
    for (const int cell : {head, head - heading, head - 2 * heading})
        level.cell(cell) = WormCell;
    level.HeadCell = quint16(head);
    level.MidCell = quint16(head - heading);
    level.TailCell = quint16(head - 2 * heading);
    if (writeHeading)
        level.Direction = qint8(heading);
}

// StepDown, like any value that is no step, gives StepLeft.
int headingTurnedClockwise(int heading)
{
    switch (heading) {
    case StepLeft: return StepUp;
    case StepUp: return StepRight;
    case StepRight: return StepDown;
    default: break;
    }
    return StepLeft;
}

} // namespace tarso::editor
