// Money, cargo and tariffs; take-off, acts and truces.

#include <gtest/gtest.h>

#include "definitions/character/PlayerDefinition.h"
#include "definitions/commodity/CommodityDefinition.h"
#include "definitions/quest/QuestStageGetCommodity.h"
#include "definitions/quest/QuestStageGetMoney.h"
#include "definitions/quest/QuestStageNewAct.h"
#include "definitions/quest/QuestStagePayTarrif.h"
#include "definitions/quest/QuestStageTakeOff.h"
#include "definitions/quest/QuestStageTruce.h"
#include "src/definitions/quest/StageScenes.h"

using namespace definitions::quest;

namespace {

// Steps stages that deal with money, goods, tariffs, take-off, acts and truces against a live
// player. A test puts the ship on the map with onMap or in a port with land, steps the stage, and
// then reads its done flag and what changed on the player. The player is a reference into the
// fixture's world, so money or goods set here are what the stage meets on its next step.
class MoneyStages : public quest_test::StageScenes {
protected:
    definitions::character::PlayerDefinition& player = *world->player;

    // Each call appends a new lot and never merges with one of the same name.
    void carry(const std::string& shortName, int amount) {
        auto lot = std::make_shared<definitions::commodity::CommodityDefinition>();
        lot->shortName = shortName;
        lot->name = shortName;
        lot->amount = amount;
        player.commodities.push_back(lot);
    }
    int carried(const std::string& shortName) {
        // The first lot of that name answers. Goods not aboard give 0, so a test that must know a
        // lot is gone looks at the size of the list instead.
        for (const auto& lot : player.commodities)
            if (lot->shortName == shortName) return lot->amount;
        return 0;
    }
};

}  // namespace

TEST_F(MoneyStages, GetMoneyWantsMoreThanTheSumOnTheMap) {
    QuestStageGetMoney stage;
    stage.amount = 300;
    // Holding exactly the sum is not enough: 300 against 300 fails, and 301 passes further down.
    player.money = 300;
    step(stage);
    EXPECT_FALSE(stage.done);
    EXPECT_EQ(stage.waitsOn(player).text(player), "You hold $300 and need over $300.") << "what is held, what is needed";
    // 900 is far above the sum, so only being in a port can hold the stage back here.
    player.money = 900;
    land(5);
    step(stage);
    EXPECT_FALSE(stage.done) << "only on the map";
    onMap();
    player.money = 301;
    EXPECT_FALSE(stage.waitsOn(player));
    step(stage);
    EXPECT_TRUE(stage.done);
}

TEST_F(MoneyStages, GetCommodityTakesAllGoodsOnceAllAreAboard) {
    auto stage = std::make_shared<QuestStageGetCommodity>();
    stage->commodity = "water,ore";
    stage->amount = "5,10";
    carry("water", 5);
    // The water is enough and the ore is one short of 10. Water still at 5 after the step shows
    // that nothing is deducted until each of the goods suffices.
    carry("ore", 9);
    step(*stage);
    EXPECT_FALSE(stage->done);
    EXPECT_EQ(carried("water"), 5) << "nothing taken";
    // Without this, carried would go on finding the old lot of 5 before the new one.
    player.commodities.clear();
    carry("water", 7);
    carry("ore", 10);
    step(*stage);
    EXPECT_TRUE(stage->done);
    EXPECT_EQ(carried("water"), 2);
    // 7 - 5 leaves a water lot of 2, while 10 - 10 leaves nothing, and the empty ore lot is
    // removed.
    EXPECT_EQ(player.commodities.size(), 1u) << "the ore lot is gone";
}

TEST_F(MoneyStages, GetCommodityNeverMetByBadAmounts) {
    // In turn: one amount for two goods, an amount that is no number, and an empty last entry. The
    // hold has 50 of each, so a shortage cannot be the reason the stage stays open.
    for (const char* amounts : {"5", "5,x", "5,"}) {
        QuestStageGetCommodity stage;
        stage.commodity = "water,ore";
        stage.amount = amounts;
        player.commodities.clear();
        carry("water", 50);
        carry("ore", 50);
        step(stage);
        EXPECT_FALSE(stage.done) << amounts;
    }
}

TEST_F(MoneyStages, TheGoodsAreHeldBackOnlyInThePortWhereTheStageBegan) {
    auto stage = std::make_shared<QuestStageGetCommodity>();
    stage->commodity = "water,ore";
    stage->amount = "5,5";
    quest->stages = {stage};
    definitions::TradeableDefinition water;
    water.shortName = "water";
    definitions::TradeableDefinition food;
    food.shortName = "food";
    stage->init();  // begun on the map
    // -1 means begun outside a port. It cannot be 0, because 0 is itself a dock number.
    EXPECT_EQ(stage->initialDock, -1);
    land(0);
    EXPECT_FALSE(quest->blockCommodity(water)) << "begun on the map: no port blocks it, not even dock 0";
    land(12);
    // A second init, now in port 12, records that dock; from here water is blocked at 12 but not
    // at 13.
    stage->init();
    EXPECT_TRUE(quest->blockCommodity(water));
    EXPECT_FALSE(quest->blockCommodity(food));
    land(13);
    EXPECT_FALSE(quest->blockCommodity(water));
}

TEST_F(MoneyStages, TheTariffIsPaidAfter200TicksOrTheShipIsSentAway) {
    QuestStagePayTarrif stage;
    stage.planet = 30;
    stage.tarrif = 500;
    stage.sufficientDialog = 4;
    stage.insufficientDialog = 5;
    stage.dialogFile = "dialog_derader.dat";
    player.money = 400;
    // The wait is strict: at 200 ticks nothing happens, at 201 the ship is sent away.
    land(30, 200);
    step(stage);
    EXPECT_EQ(stage.waitsOn(player).text(player), "You hold $400 and need $500.");
    EXPECT_EQ(port->flyingOff, 0) << "not before 200 ticks have passed";
    port->ticks = 201;
    step(stage, 3);
    EXPECT_EQ(port->flyingOff, 1);
    EXPECT_TRUE(stage.dockedSceneLeaving);
    EXPECT_FALSE(stage.done);
    onMap();
    // A step on the map clears dockedSceneLeaving, which readies the stage for the next landing.
    step(stage);
    EXPECT_FALSE(stage.dockedSceneLeaving);
    // Here the exact sum is enough, unlike the money stage; paying it leaves 500 - 500 = 0.
    player.money = 500;
    EXPECT_FALSE(stage.waitsOn(player)) << "the dues are held";
    land(31, 300);
    step(stage);
    EXPECT_FALSE(stage.done) << "another planet asks nothing";
    land(30, 300);
    step(stage);
    EXPECT_TRUE(stage.done);
    EXPECT_EQ(player.money, 0);
}

TEST_F(MoneyStages, TakeOffNewActsAndTruces) {
    QuestStageTakeOff takeOff;
    land(3);
    step(takeOff);
    EXPECT_FALSE(takeOff.done);
    EXPECT_EQ(takeOff.getInstructions(), "Take off!");
    onMap();
    step(takeOff);
    EXPECT_TRUE(takeOff.done);

    player.act = 2;
    player.factionAffiliation[0] = 0.9;
    QuestStageNewAct third;
    third.act = 3;
    step(third, 2);
    EXPECT_TRUE(third.done);
    EXPECT_EQ(player.act, 3) << "raised once";
    EXPECT_DOUBLE_EQ(player.factionAffiliation[0], 0.25);
    QuestStageNewAct odd;
    odd.act = 4;
    // The player stands at act 3, yet a stage for act 4 neither finishes nor raises the act,
    // however often it is stepped.
    step(odd, 3);
    EXPECT_FALSE(odd.done);
    EXPECT_EQ(player.act, 3);

    player.factionAffiliation[0] = 0.5;
    // The two standings start on either side of 0.75: the one at 0.5 is lifted to it, the one at
    // 0.9 is not lowered.
    player.factionAffiliation[4] = 0.9;
    QuestStageTruce truce;
    step(truce);
    EXPECT_TRUE(truce.done);
    EXPECT_DOUBLE_EQ(player.factionAffiliation[0], 0.75);
    EXPECT_DOUBLE_EQ(player.factionAffiliation[4], 0.9);
}
