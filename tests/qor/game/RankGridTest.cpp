// A search of the grid meets what a test of every entry finds near the point, in rank order
// and each once, however the entries were filed, moved, dropped, made too large for cells or
// left unplaced; the small table repeats across the plane, so far points read the cells of
// near ones.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "qor/game/RankGrid.h"

namespace {

using qor::game::RankGrid;

struct Entry {
    RankGrid::Rect rect;
    int bucket = 0;
    bool filed = false;
};

class Field {
public:
    double uniform(double a, double b) { return std::uniform_real_distribution<double>(a, b)(random_); }
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    // Mostly small and near, some large, some far out, some not placed.
    RankGrid::Rect anyRect() {
        const int kind = pick(20);
        if (kind == 0) return RankGrid::Rect::nowhere();
        if (kind == 1) return {-std::numeric_limits<double>::infinity(), 0, 5, 5};
        const double x = kind == 2 ? uniform(-1e7, 1e7) : uniform(-100, 400), y = uniform(-100, 400);
        const double w = kind == 3 ? uniform(0, 300) : uniform(0, 20), h = kind == 4 ? uniform(0, 300) : uniform(0, 20);
        return {x, y, x + w, y + h};
    }

private:
    std::mt19937 random_{5};
};

std::vector<std::uint32_t> meets(const std::vector<Entry>& entries, const RankGrid::Rect& near, unsigned buckets) {
    std::vector<std::uint32_t> ranks;
    for (std::uint32_t rank = 0; rank < entries.size(); ++rank) {
        const Entry& e = entries[rank];
        if (e.filed && (buckets >> e.bucket & 1U) && (!e.rect.finite() || near.touches(e.rect))) ranks.push_back(rank);
    }
    return ranks;
}

}  // namespace

TEST(RankGrid, ASearchMeetsWhatATestOfEveryEntryMeetsInRankOrder) {
    Field field;
    RankGrid grid(16, 8, 8, 3, 12);
    std::vector<Entry> entries(300);
    std::size_t searches = 0, met = 0, several = 0;
    for (int step = 0; step < 20000; ++step) {
        if (step == 10000) {
            grid.clear();
            for (Entry& e : entries) e.filed = false;
        }
        const auto rank = static_cast<std::uint32_t>(field.pick(static_cast<int>(entries.size())));
        Entry& e = entries[rank];
        if (field.pick(5) == 0) {
            grid.unfile(rank);
            e.filed = false;
        } else {
            // Mostly a small move, as a tick's step; sometimes a jump anywhere.
            const double dx = field.uniform(-10, 10), dy = field.uniform(-10, 10);
            e.rect = e.filed && e.rect.finite() && field.pick(4) != 0
                         ? RankGrid::Rect{e.rect.left + dx, e.rect.top + dy, e.rect.right + dx, e.rect.bottom + dy}
                         : field.anyRect();
            e.bucket = field.pick(3);
            e.filed = true;
            grid.file(rank, e.rect, e.bucket);
        }
        ASSERT_EQ(grid.filed(rank), e.filed);
        if (step % 7 != 0) continue;
        const double x = field.pick(10) == 0 ? field.uniform(-1e7, 1e7) : field.uniform(-100, 400), y = field.uniform(-100, 400);
        const double r = field.uniform(0, 60);
        const RankGrid::Rect near{x - r, y - r, x + r, y + r};
        const unsigned buckets = static_cast<unsigned>(field.pick(7) + 1);
        std::vector<std::uint32_t> found{999999};  // appended after what the list held
        ASSERT_TRUE(grid.gather(near, buckets, found));
        const auto expected = meets(entries, near, buckets);
        ASSERT_EQ(std::vector<std::uint32_t>(found.begin() + 1, found.end()), expected) << "step " << step;
        searches += 1;
        met += expected.size();
        several += expected.size() > 1;
    }
    EXPECT_GT(met, searches) << "the searches met many entries";
    EXPECT_GT(several, searches / 4) << "many searches met several entries, from several cells";

    std::vector<std::uint32_t> found;
    EXPECT_FALSE(grid.gather(RankGrid::Rect::nowhere(), 7, found)) << "a point not placed has no cells";
    EXPECT_TRUE(found.empty());
}
