/*
 * Checks that a WalkList can be changed while it is being walked. A table of changes runs through
 * both kinds of walk, comparing the entries visited, the entries left, and a second walk
 * afterwards. Further tests cover the lifetime of an entry during its step, ending a walk early,
 * and copying or moving a list in mid-walk.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "core/WalkList.h"

using core::WalkEnd;
using core::WalkList;

namespace {

using Ints = std::vector<int>;

// Both walks: the held one and the one in place, whose steps copy their entry first.
TEST(WalkListTest, ChangesDuringAWalkNeverSkipOrRepeatAnEntry) {
    struct Case {
        const char* what;
        // Decides which entries added during the walk are still reached. Live follows the list as
        // it grows, AtStart leaves appended entries out, and SuccessorFirst settles the next entry
        // before the step runs, so what the last entry appends comes too late.
        WalkEnd end;
        int at;  // the entry whose step makes the change
        std::function<void(WalkList<int>&)> change;
        Ints visited;
        Ints after;
    };
    // Each row starts from 1, 2, 3, 4. In the nested row, the inner walk removes 3 while at 2,
    // then goes on to 4, where removing the absent 5 does nothing. The outer walk, still at 1,
    // must then visit 2 and 4.
    const Case cases[] = {
        {"the current entry leaves", WalkEnd::Live, 2, [](auto& l) { l.remove(2); }, {1, 2, 3, 4}, {1, 3, 4}},
        {"an earlier entry leaves", WalkEnd::Live, 3, [](auto& l) { l.remove(1); }, {1, 2, 3, 4}, {2, 3, 4}},
        {"the current and an earlier entry leave", WalkEnd::Live, 3,
         [](auto& l) {
             // Two removals at or before the current position must both be accounted for, or the
             // walk would miss 4.
             l.remove(3);
             l.remove(1);
         },
         {1, 2, 3, 4}, {2, 4}},
        {"a later entry leaves before its turn", WalkEnd::Live, 2, [](auto& l) { l.remove(3); }, {1, 2, 4}, {1, 2, 4}},
        {"every entry of a value leaves", WalkEnd::Live, 1, [](auto& l) { l.removeIf([](int v) { return v % 2 == 0; }); },
         {1, 3}, {1, 3}},
        {"an entry put in front is not reached", WalkEnd::Live, 2, [](auto& l) { l.pushFront(0); }, {1, 2, 3, 4},
         {0, 1, 2, 3, 4}},
        {"an entry put right after the current one is reached", WalkEnd::Live, 2, [](auto& l) { l.insert(2, 9); },
         {1, 2, 9, 3, 4}, {1, 2, 9, 3, 4}},
        {"an appended entry is reached", WalkEnd::Live, 2, [](auto& l) { l.push_back(5); }, {1, 2, 3, 4, 5},
         {1, 2, 3, 4, 5}},
        {"from the start only: an appended entry waits", WalkEnd::AtStart, 2, [](auto& l) { l.push_back(5); },
         {1, 2, 3, 4}, {1, 2, 3, 4, 5}},
        {"from the start only: a later entry leaves", WalkEnd::AtStart, 1, [](auto& l) { l.remove(3); }, {1, 2, 4},
         {1, 2, 4}},
        {"from the start only: the current entry leaves", WalkEnd::AtStart, 2, [](auto& l) { l.remove(2); },
         {1, 2, 3, 4}, {1, 3, 4}},
        {"successor first: appended by an inner entry is reached", WalkEnd::SuccessorFirst, 2,
         [](auto& l) { l.push_back(5); }, {1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}},
        {"successor first: appended by the last entry waits", WalkEnd::SuccessorFirst, 4,
         [](auto& l) { l.push_back(5); }, {1, 2, 3, 4}, {1, 2, 3, 4, 5}},
        {"successor first: the later entries leave", WalkEnd::SuccessorFirst, 2,
         [](auto& l) {
             // Removes the successor already chosen and the one behind it, so the walk has to end
             // after 2 and not use a removed entry.
             l.remove(3);
             l.remove(4);
         },
         {1, 2}, {1, 2}},
        {"emptying the list ends the walk", WalkEnd::Live, 2, [](auto& l) { l.clear(); }, {1, 2}, {}},
        {"replacing every entry ends the walk", WalkEnd::Live, 2, [](auto& l) { l = Ints{7, 8}; }, {1, 2}, {7, 8}},
        {"a walk of the same list inside a step", WalkEnd::Live, 1,
         [](auto& l) { l.walk([&l](int v) { if (v != 1) l.remove(v + 1); }); },
         {1, 2, 4}, {1, 2, 4}},
    };
    for (const bool inPlace : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.what);
            SCOPED_TRACE(inPlace ? "in place" : "held");
            WalkList<int> list{1, 2, 3, 4};
            Ints visited;
            const auto step = [&](int v) {  // a copy, taken before the change
                visited.push_back(v);
                // The change runs only at the chosen entry, so a change that adds entries is not
                // repeated at each step.
                if (v == c.at) c.change(list);
            };
            if (inPlace) list.walkInPlace(step, c.end);
            else list.walk(step, c.end);
            EXPECT_EQ(visited, c.visited);
            EXPECT_EQ(list.items(), c.after);
            visited.clear();
            // A complete second walk shows that the first left no state in the list that would
            // disturb later walks.
            list.walk([&](int v) { visited.push_back(v); });
            EXPECT_EQ(visited, c.after) << "no cursor is left behind";
        }
    }
}

// The steps add 1 and 2, and the second returns false, so the sum is 3 and the third entry stays
// in the list.
TEST(WalkListTest, AStepMayDropTheLastReferenceToItsEntryAndMayEndTheWalk) {
    WalkList<std::shared_ptr<int>> list{std::make_shared<int>(1), std::make_shared<int>(2), std::make_shared<int>(3)};
    int sum = 0;
    // The parameter is a reference and is read after the removal, so this relies on walk holding
    // the entry itself; walkInPlace leaves that copy to the step.
    list.walk([&](const std::shared_ptr<int>& v) {
        list.remove(v);  // the list held the only other reference
        sum += *v;       // still held by the walk for the rest of the step
        return *v < 2;   // false ends the walk
    });
    EXPECT_EQ(sum, 3);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(*list.front(), 3);
}

TEST(WalkListTest, CopiesAndMovesCarryTheEntriesOnly) {
    WalkList<int> list{1, 2, 3};
    Ints visited;
    list.walk([&](int v) {
        visited.push_back(v);
        if (v != 1) return;
        // The copy loses 1 and is moved on with 2 and 3, which the inner walk records as 20 and
        // 30. The outer list and its walk are unaffected and continue with 2 and 3.
        WalkList<int> copy = list;  // a copy made during a walk has no walk of its own
        copy.remove(1);
        WalkList<int> moved = std::move(copy);
        moved.walk([&](int w) { visited.push_back(10 * w); });
    });
    EXPECT_EQ(visited, (Ints{1, 20, 30, 2, 3}));
    EXPECT_EQ(list.indexOf(3), 2u);
    // A value that is not in the list gives the list's size as its index, so callers must compare
    // before using it.
    EXPECT_EQ(list.indexOf(9), list.size());
}

}  // namespace
