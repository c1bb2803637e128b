// SPDX-License-Identifier: GPL-3.0-or-later

#include "besideplacement.h"

#include <QStringList>

#include <algorithm>
#include <array>

namespace tarso::platform {

namespace {

// The start of a span of `length` moved as little as keeps it within [low, high], or to `low`
// where it is longer.
int clampSpan(int start, int length, int low, int high)
{
    // high is the last pixel inside, so the last start that fits is high - length + 1: for 0 to 99
    // and length 30 a start of 90 becomes 70. With length 120 that bound is -20; std::max lifts it
    // to low, since std::clamp needs its bounds in order.
    return std::clamp(start, low, std::max(low, high - length + 1));
}

QRect keptOnScreen(QRect frame, QRect available)
{
    frame.moveTo(clampSpan(frame.left(), frame.width(), available.left(), available.right()),
                 clampSpan(frame.top(), frame.height(), available.top(), available.bottom()));
    return frame;
}

int coveredArea(QRect frame, QRect other)
{
    const QRect covered = frame.intersected(other);
    return covered.isEmpty() ? 0 : covered.width() * covered.height();
}

} // namespace

QPoint besidePlacement(QRect other, QSize size, QRect available)
{
    // Each side's place, slid along the side as far as the screen asks.
    const int level = clampSpan(other.top(), size.height(), available.top(), available.bottom());
    const int aligned = clampSpan(other.left(), size.width(), available.left(), available.right());
    // The order is the preference, for the loop and for the tie-break below. QRect::right() is the
    // last column inside, hence the + 1: another frame at x 100, 50 wide, ends at 149, so the
    // right place starts at 150, while a frame 30 wide on the left starts at 70 and ends at 99.
    const std::array sides{
        QRect(QPoint(other.right() + 1, level), size),
        QRect(QPoint(other.left() - size.width(), level), size),
        QRect(QPoint(aligned, other.bottom() + 1), size),
        QRect(QPoint(aligned, other.top() - size.height()), size),
    };
    // Each place lies wholly past one edge of the other frame, so fitting on the screen is the
    // only test needed.
    for (const QRect &side : sides) {
        if (available.contains(side))
            return side.topLeft();
    }
    // Moving a place onto the screen may push it over the other frame. min_element returns the
    // first of equal areas, so a tie keeps the order above.
    std::array<QRect, 4> kept{};
    std::transform(sides.begin(), sides.end(), kept.begin(),
                   [&available](QRect side) { return keptOnScreen(side, available); });
    return std::min_element(kept.begin(), kept.end(),
                            [&other](QRect a, QRect b) { return coveredArea(a, other) < coveredArea(b, other); })
        ->topLeft();
}

QString besideArgument(QRect other)
{
    return QStringLiteral("%1,%2,%3,%4").arg(other.x()).arg(other.y()).arg(other.width()).arg(other.height());
}

std::optional<QRect> frameFromBesideArgument(const QString &text)
{
    // split keeps empty parts: "1,2,,4" gives four and fails at toInt, "1,2,3,4," gives five and
    // fails the count.
    const QStringList parts = text.split(u',');
    if (parts.size() != 4)
        return std::nullopt;
    std::array<int, 4> numbers{};
    for (std::size_t k = 0; k < numbers.size(); ++k) {
        bool isNumber = false;
        numbers[k] = parts[qsizetype(k)].toInt(&isNumber);
        if (!isNumber)
            return std::nullopt;
    }
    // Only the size must be positive; x and y may be negative, as on a screen left of or above the
    // main one.
    if (numbers[2] <= 0 || numbers[3] <= 0)
        return std::nullopt;
    return QRect(numbers[0], numbers[1], numbers[2], numbers[3]);
}

} // namespace tarso::platform
