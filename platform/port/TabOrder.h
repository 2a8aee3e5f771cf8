#pragma once
// The order in which the keyboard visits the controls of a form: as a page is read, row by row
// from the top and, within a row, from the left. Controls whose tops lie within half the height
// of a row's first control share its row, so that a field set a few pixels higher than the box
// to its left still comes after it.

#include "platform/port/Canvas.h"

#include <algorithm>
#include <cstddef>
#include <numeric>
#include <vector>

// The indexes of the rectangles (siblings, in their parent's coordinates) in reading order.
inline std::vector<std::size_t> ReadingOrder(const std::vector<TRect>& boxes) {
    std::vector<std::size_t> order(boxes.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return boxes[a].Top < boxes[b].Top; });
    for (auto row = order.begin(); row != order.end();) {
        const TRect& first = boxes[*row];
        const int rowEnd = first.Top + std::max(first.Height, 1) / 2;
        auto next =
            std::find_if(row, order.end(), [&](std::size_t i) { return boxes[i].Top > rowEnd; });
        std::stable_sort(
            row, next, [&](std::size_t a, std::size_t b) { return boxes[a].Left < boxes[b].Left; });
        row = next;
    }
    return order;
}
