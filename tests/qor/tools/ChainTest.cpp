#include <gtest/gtest.h>

#include "qor/tools/Chain.h"
#include "qor/tools/ChainIterator.h"

using core::Dynamic;
using qor::tools::Chain;

namespace {

Dynamic list(std::initializer_list<Dynamic> items) {
    Dynamic a = Dynamic::newArray();
    for (const auto& i : items) a.push(i);
    return a;
}

std::vector<int> walk(const Chain& chain) {
    std::vector<int> out;
    for (auto it = chain.iterator(); it->hasNext();) out.push_back(it->next().asInt());
    return out;
}

}  // namespace

TEST(Chain, YieldsEveryElementOfEachCollectionInTurn) {
    struct Case { Dynamic lists; std::vector<int> expected; };
    const Case cases[] = {
        {list({list({1, 2}), list({}), list({3})}), {1, 2, 3}},
        {list({}), {}},
        {list({list({}), list({})}), {}},
        {list({list({1, Dynamic(), 2})}), {1, 2}},  // nulls are skipped
    };
    for (const auto& c : cases) EXPECT_EQ(walk(*Chain::create(c.lists)), c.expected) << c.lists.toString();

    auto inner = Chain::create(list({list({1}), list({2})}));
    auto outer = Chain::create(list({list({0}), Dynamic(inner), list({3})}));
    EXPECT_EQ(walk(*outer), (std::vector<int>{0, 1, 2, 3}));  // chains chain too
    auto ofLists = Chain::create(list({list({list({1}), list({2})})}));  // a chain whose elements are lists
    EXPECT_EQ(walk(*Chain::create(Dynamic(ofLists))), (std::vector<int>{1, 2}));  // the iterables given as a chain
}

TEST(Chain, IteratorsAreIndependentAndSeeOnlyListsNotYetPassed) {
    Dynamic first = list({1, 2}), second = list({3});
    auto chain = Chain::create(list({first, second}));
    auto a = chain->iterator();
    EXPECT_EQ(a->next(), Dynamic(1));  // a now holds 2, the last of the first list, and has moved on
    auto b = chain->iterator();        // b holds 1 and is still inside the first list
    first.push(10);
    second.push(30);
    std::vector<int> restA, restB;
    while (a->hasNext()) restA.push_back(a->next().asInt());
    while (b->hasNext()) restB.push_back(b->next().asInt());
    EXPECT_EQ(restA, (std::vector<int>{2, 3, 30}));
    EXPECT_EQ(restB, (std::vector<int>{1, 2, 10, 3, 30}));
}
