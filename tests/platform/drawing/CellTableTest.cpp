// The open-addressed table of a grid's cells, against a map kept beside it.
#include "platform/drawing/CellTable.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <random>
#include <vector>

namespace drawing::test {
namespace {

using Table = detail::CellTable<std::vector<int>>;

// Every key the map holds is found with its list, and a key it lacks is not.
void ExpectSame(Table& table, const std::map<std::int64_t, std::vector<int>>& expected,
                const std::vector<std::int64_t>& keys) {
    for (const std::int64_t key : keys) {
        const auto found = expected.find(key);
        const std::vector<int>* list = table.Find(key);
        if (found == expected.end()) {
            EXPECT_EQ(list, nullptr) << "key " << key;
        } else {
            ASSERT_NE(list, nullptr) << "key " << key;
            EXPECT_EQ(*list, found->second) << "key " << key;
        }
    }
}

// Cells' keys as the grids make them: a column in the high half, a row in the low; runs of
// neighbours, negative rows and columns, and a level's tag in the top bits.
std::int64_t CellKey(std::int64_t ix, std::int64_t iy, int level) {
    return ((ix << 32) ^ (iy & 0xffffffff)) ^ (static_cast<std::int64_t>(level) << 58);
}

TEST(CellTableTest, FindsWhatWasPutAndNotWhatLeftThroughGrowthAndErasure) {
    struct Case {
        const char* what;
        int span;     // the columns and rows keys are drawn from, around zero
        int steps;
        int eraseIn;  // one step in this many takes a key out
    };
    const Case cases[] = {
        {"a few cells, most taken out again", 3, 400, 2},
        {"a dense block grown many times over", 40, 6000, 5},
        {"a sparse spread, half taken out", 2000, 4000, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::mt19937 random(7);
        std::uniform_int_distribution<int> along(-c.span, c.span), level(0, 2), pick(0, c.eraseIn - 1);
        Table table;
        std::map<std::int64_t, std::vector<int>> expected;
        std::vector<std::int64_t> keys;
        for (int step = 0; step < c.steps; ++step) {
            const std::int64_t key = CellKey(along(random), along(random), level(random));
            keys.push_back(key);
            if (pick(random) == 0) {
                table.Erase(key);
                expected.erase(key);
            } else {
                table[key].push_back(step);
                expected[key].push_back(step);
            }
            if (step % 97 == 0) ExpectSame(table, expected, keys);
        }
        ExpectSame(table, expected, keys);
        for (const auto& [key, list] : expected) table.Erase(key);
        ExpectSame(table, {}, keys);
    }
}

}  // namespace
}  // namespace drawing::test
