// The loot of a won battle: cash paid at once from the level and a random factor, and goods
// limited by the crates the battle collected.

#include <gtest/gtest.h>

#include <memory>

#include "core/PlainRandom.h"
#include "definitions/TradeableDefinition.h"
#include "definitions/character/PlayerDefinition.h"
#include "dialog/DialogPromptLootNotify.h"
#include "qor/Machine.h"
#include "scenes/BattleScene.h"
#include "src/support/PromptWorld.h"

using dialog::DialogPromptLootNotify;

namespace {

// Sets the level and scripts the draw before workOutLoot() runs, since the cash is worked out from
// both. At level 0 a draw of 0 gives 100 and a draw of 1 gives 300.
std::shared_ptr<DialogPromptLootNotify> lootFor(int level, double draw) {
    auto loot = DialogPromptLootNotify::create();
    loot->level = level;
    core::PlainRandom::script({draw});
    loot->workOutLoot();
    return loot;
}

}  // namespace

TEST(Loot, AtLevelZeroPaysOneToThreeHundredAndListsTheCreditsLast) {
    auto world = support::loadedWorld();
    world->player->money = 1000;
    EXPECT_EQ(DialogPromptLootNotify::create()->title, "Loot Recovered");
    const auto least = lootFor(0, 0);
    EXPECT_EQ(least->rewardCash, 100);
    const auto most = lootFor(0, 1);
    EXPECT_EQ(most->rewardCash, 300);
    // Both loots were paid to the same player at once: 1000 + 100 + 300 = 1400.
    EXPECT_EQ(world->player->money, 1400);
    ASSERT_FALSE(most->rewardItems.empty());
    int goods = 0;
    // The credits' entry is a null pointer, so the sum has to skip it before asking for a price.
    for (const auto& good : most->rewardItems)
        if (good) goods += good->getTotalPrice();
    EXPECT_EQ(world->player->lootProfit, 400 + goods) << "cash and the goods' worth";
    EXPECT_LE(most->rewardItems.size(), 2u) << "at most one good at level 0";
    EXPECT_EQ(most->rewardItems.back(), nullptr) << "the credits' entry";
}

TEST(Loot, ABattleWithoutCratesGivesNoGoods) {
    auto world = support::loadedWorld();
    auto battle = scenes::BattleScene::create();
    // The loot looks for its battle in the scene being updated. The pointer is cleared again
    // straight after, so that later tests do not find this battle.
    qor::Machine::currentlyUpdatingScene = battle;
    const auto loot = lootFor(100, 1);
    qor::Machine::currentlyUpdatingScene = nullptr;
    EXPECT_EQ(loot->rewardItems.size(), 1u) << "only the credits";
    // Integer arithmetic from left to right: 3000 / 2 = 1500, and 1500 / 5 = 300.
    EXPECT_EQ(loot->rewardCash, 1000 * 3 / 2 / 5) << "no gold crates: the least cash value";
}
