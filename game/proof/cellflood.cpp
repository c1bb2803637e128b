// SPDX-License-Identifier: GPL-3.0-or-later

#include "cellflood.h"

#include "wormeffect.h"

namespace tarso::proof {

bool goesOnto(quint8 code, int heading)
{
    const game::Outcome outcome = game::effectOf(code, heading).outcome;
    return outcome == game::Outcome::Move || outcome == game::Outcome::Grow;
}

namespace {

// The headings the worm goes onto each code with, one bit for each in the order of Steps: asked
// for every cell a flood reaches, several floods a move, so once for every code.
using Sides = quint8;

const std::array<Sides, 256> &sidesOpen()
{
    static const std::array<Sides, 256> open = [] {
        std::array<Sides, 256> open{};
        for (std::size_t code = 0; code < open.size(); ++code) {
            for (std::size_t side = 0; side < Steps.size(); ++side) {
                if (goesOnto(quint8(code), Steps[side]))
                    open[code] |= Sides(1U << side);
            }
        }
        return open;
    }();
    return open;
}

} // namespace

bool goesOntoFromSomeSide(quint8 code)
{
    return sidesOpen()[code] != 0;
}

CellFlood::CellFlood(Way way, Entry entry) : way(way), entry(entry)
{
    distance.fill(-1);
}

void CellFlood::startAt(int cell)
{
    distance[std::size_t(cell)] = 0;
    reachedInOrder[std::size_t(reachedCount++)] = cell;
}

int CellFlood::spread(const Board &board, int mostCells)
{
    const std::array<Sides, 256> &open = sidesOpen();
    for (int next = 0; next < reachedCount && reachedCount < mostCells; ++next) {
        const int cell = reachedInOrder[std::size_t(next)];
        for (std::size_t side = 0; side < Steps.size(); ++side) {
            const Step step = Steps[side];
            // The worm's step goes from `from` to `to`, out from the flood's cells or in to them.
            const int neighbour = way == Way::Out ? cell + step : cell - step;
            const int from = way == Way::Out ? cell : neighbour;
            const int to = way == Way::Out ? neighbour : cell;
            if (!isCell(neighbour) || distance[std::size_t(neighbour)] >= 0 || game::leavesBoard(from, step))
                continue;
            const Sides entering = entry == Entry::WithTheStep ? Sides(1U << side) : Sides(~0U);
            if ((open[board[std::size_t(to)]] & entering) == 0)
                continue;
            distance[std::size_t(neighbour)] = distance[std::size_t(cell)] + 1;
            reachedInOrder[std::size_t(reachedCount++)] = neighbour;
            if (reachedCount == mostCells)
                break;
        }
    }
    return reachedCount;
}

} // namespace tarso::proof
