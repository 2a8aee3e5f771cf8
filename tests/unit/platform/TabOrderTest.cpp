// The keyboard's order over a page's controls: rows from the top, each from the left.
#include "platform/port/TabOrder.h"

#include <gtest/gtest.h>

namespace {

using TOrder = std::vector<std::size_t>;

TEST(TabOrder, RowsFromTheTopEachFromTheLeft) {
    const struct {
        const char* What;
        std::vector<TRect> Boxes;
        TOrder Order;
    } cases[] = {
        {"none", {}, {}},
        {"one", {{5, 5, 10, 10}}, {0}},
        {"declared bottom up", {{24, 200, 80, 20}, {24, 100, 80, 20}, {24, 10, 80, 20}}, {2, 1, 0}},
        // The wizard's buttons: Cancel declared first, shown last.
        {"buttons of a row",
         {{388, 366, 75, 22}, {213, 366, 75, 22}, {301, 366, 75, 22}},
         {1, 2, 0}},
        // A field two pixels above the check box that enables it.
        {"a field set a little higher", {{224, 152, 230, 21}, {24, 154, 200, 17}}, {1, 0}},
        {"a field with its button a pixel higher",
         {{64, 120, 300, 21}, {376, 119, 75, 22}},
         {0, 1}},
        {"the next row starts below half the row",
         {{300, 10, 50, 20}, {10, 21, 50, 20}, {10, 19, 50, 20}},
         {2, 0, 1}},
        {"equal boxes keep their order", {{1, 1, 1, 1}, {1, 1, 1, 1}}, {0, 1}},
        {"no height", {{50, 0, 10, 0}, {10, 0, 10, 0}, {0, 1, 10, 0}}, {1, 0, 2}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadingOrder(c.Boxes), c.Order) << c.What;
}

} // namespace
