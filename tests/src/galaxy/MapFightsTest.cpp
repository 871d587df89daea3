// Fights between other captains' ships on the map, the places their loot drifts to, and the
// explosions they leave.

#include <gtest/gtest.h>

#include <cmath>

#include "core/PlainRandom.h"
#include "definitions/PlayerBattleData.h"
#include "definitions/character/CharacterDefinition.h"
#include "definitions/commodity/CommodityDefinition.h"
#include "definitions/item/ItemDefinition.h"
#include "definitions/ship/ShipDefinition.h"
#include "galaxy/LootDestination.h"
#include "galaxy/NpcShipIcon.h"
#include "galaxy/NpcShipLoot.h"
#include "galaxy/ShipBattle.h"
#include "galaxy/ShipExplosion.h"
#include "qor/tools/Point.h"
#include "src/galaxy/MapFixture.h"

using galaxy::NpcShipIcon;
using galaxy::ShipBattle;
using galaxy::ShipExplosion;
using qor::game::Entity;

namespace {

// Runs fights and explosions update by update with their random draws pinned, either by setting
// nextExplosion or by scripting PlainRandom. A fight holds two ships in place, puffs while it
// lasts and collects places for loot; its end removes one ship and leaves an explosion. Places for
// loot are chosen where a line from the fight to a far point crosses lanes, and an explosion of
// the player's ship sends what was lost to them. Scripted draws are used up in order, so each
// script must match the number and order of draws made by the code it feeds.
class MapFights : public map_test::MapFixture {
protected:
    // Without a hull the ship list stays empty, and the fight then gives the fighter no shipBody.
    // Alpha is set to 1 because a fight between faint ships skips its puffs.
    std::shared_ptr<NpcShipIcon> fighter(double x, bool withHull = true) {
        auto ship = NpcShipIcon::create();
        ship->position->x = x;
        ship->position->y = 0;
        ship->setAlpha(1);
        ship->character->ships.clear();
        if (withHull) {
            auto hull = definitions::ship::ShipDefinition::create();
            hull->health = hull->totalHealth = 100;
            ship->character->ships = {hull};
        }
        return ship;
    }
    // Entities made by n updates of the entity alone.
    static int madeBy(Entity& e, int n = 1) {
        // The count is shared by the whole program, so only the difference is meaningful. Some
        // tests ignore the result and call this just to move an entity on.
        const int before = Entity::universalEntityCount;
        for (int i = 0; i < n; ++i) e.update();
        return Entity::universalEntityCount - before;
    }
    std::size_t explosions() { return scene->entities->every<ShipExplosion>()->size(); }
    // A lane across the x axis at x.
    Lane across(double x, bool dangerous = false) { return join(planet(x, -100), planet(x, 100), dangerous); }
};

}  // namespace

TEST_F(MapFights, AFightPuffsFromItsThirtyFirstTickAndEndsOnItsThousandth) {
    auto a = fighter(0), b = fighter(35);
    auto fight = ShipBattle::create(a, b);
    EXPECT_GE(fight->nextExplosion, 30);
    EXPECT_LE(fight->nextExplosion, 89);
    // Replaces the random start, somewhere from 30 to 89, so that the first puff falls on a known
    // update.
    fight->nextExplosion = 30;
    EXPECT_TRUE(a->in_battle && a->stationary && b->in_battle && b->stationary);
    ASSERT_TRUE(a->shipBody) << "a fighter gets its picture";
    EXPECT_DOUBLE_EQ(fight->position->x, 17.5);
    EXPECT_EQ(madeBy(*fight, 30), 0);
    EXPECT_EQ(madeBy(*fight), 1) << "the first puff";
    // 30 + 1 + 968 makes 999 updates, so the fight must still be running; the next one is the
    // thousandth and ends it.
    madeBy(*fight, 968);
    EXPECT_FALSE(fight->_removed);
    EXPECT_EQ(explosions(), 0u);
    madeBy(*fight);
    EXPECT_TRUE(fight->_removed);
    EXPECT_NE(a->_removed, b->_removed) << "exactly one fighter is lost";
    const auto& winner = a->_removed ? b : a;
    EXPECT_FALSE(winner->in_battle || winner->stationary);
    // The winner started with 100 health, so winning costs it more than a quarter of that.
    EXPECT_LT(winner->character->ships.front()->health, 75);
    EXPECT_EQ(explosions(), 1u);
    EXPECT_EQ(fight->loot_destinations->size(), 100u) << "one place for loot every tenth tick";
}

TEST_F(MapFights, AFightStandsStillWhileAPanelIsOpen) {
    auto a = fighter(0), b = fighter(35);
    auto fight = ShipBattle::create(a, b);
    scene->guiLayerPush();
    // Different alphas show that the sign takes their mean, (0.2 + 0.6) / 2 = 0.4, and does so
    // even while the countdown is halted.
    a->shipBody->setAlpha(0.2);
    b->shipBody->setAlpha(0.6);
    const int expiry = fight->expiry;
    EXPECT_EQ(madeBy(*fight, 100), 0);
    EXPECT_EQ(fight->expiry, expiry);
    EXPECT_TRUE(fight->loot_destinations->empty());
    EXPECT_DOUBLE_EQ(fight->alpha, 0.4) << "the sign still follows the ships";
    scene->guiLayerPop();
}

TEST_F(MapFights, ABodilessFighterCountsWithItsIcon) {
    auto a = fighter(0, false), b = fighter(35, false);
    auto fight = ShipBattle::create(a, b);
    ASSERT_FALSE(a->shipBody);
    a->setAlpha(0.2);
    b->setAlpha(1);
    // Makes a puff due on the next update. It has to be set again below, since the first puff sets
    // a new time.
    fight->nextExplosion = 0;
    EXPECT_EQ(madeBy(*fight), 1) << "the visible icon lets the puff through";
    // With no body to look at, the icons' own alphas count: (0.2 + 1) / 2 = 0.6. One clearly
    // visible fighter is enough for a puff, while 0.5 on both is not.
    EXPECT_DOUBLE_EQ(fight->alpha, 0.6);
    a->setAlpha(0.5);
    b->setAlpha(0.5);
    fight->nextExplosion = 0;
    EXPECT_EQ(madeBy(*fight), 0) << "both faint: the puff is skipped";
}

TEST_F(MapFights, LootDriftsToTheNearestFairCrossingOfASafeLane) {
    // Both fighters stand at x = 0, which puts the fight at the origin.
    auto fight = ShipBattle::create(fighter(0), fighter(0));
    // The far point is (1500, 0): the line runs along the x axis from the fight.
    const auto far = [] { core::PlainRandom::script({1.0, 0.5, 0.0}); };
    const auto tooEarly = across(200), nearest = across(300), farther = across(600), tooLate = across(1400);
    across(250, true);
    far();
    fight->createLootDestination();
    const auto& first = *fight->loot_destinations->back();
    EXPECT_EQ(first.trade_lane, nearest);
    EXPECT_DOUBLE_EQ(first.point->x, 300);

    nearest->remove();
    // The earlier draws are used up, so the same far point has to be scripted again.
    far();
    fight->createLootDestination();
    EXPECT_EQ(fight->loot_destinations->back()->trade_lane, farther);
    (void)tooEarly;
    (void)tooLate;

    // Near the far point every crossing inside the middle of the line lies closer than 100.
    fight->position->x = 1400;
    // The line now runs only from 1400 to 1500, and this lane crosses it at its very middle. It is
    // ruled out by being just 50 from the fight, not by its place along the line.
    across(1450);
    far();
    fight->createLootDestination();
    const auto& open = *fight->loot_destinations->back();
    EXPECT_FALSE(open.trade_lane);
    EXPECT_DOUBLE_EQ(open.point->x, 1500) << "no lane: the far point itself";
}

TEST_F(MapFights, ThePlayersEncounterLootDriftsToTheNearestSafeLaneCrossedFarEnough) {
    using definitions::PlayerBattleData;
    // Builds a list with a single position. The two ships at (-100, -100) and (100, 100) put the
    // middle of the encounter at the origin.
    const auto at = [](double x, double y) {
        return std::make_shared<std::vector<std::shared_ptr<qor::tools::Point>>>(1, qor::tools::Point::create(x, y));
    };
    const auto named = std::make_shared<std::vector<std::string>>(1, "ship.png");
    const auto record = PlayerBattleData::create();
    const auto setup = [&](const PlayerBattleData::Lanes& lanes) {
        record->setupBattle(fighter(0), named, named, at(-100, -100), at(100, 100), lanes);
    };
    // The middle is the origin; draws of 1 send the far point out along the diagonal.
    const auto crossedAt = [&](double along) {  // a lane across the diagonal at that distance
        // The point (d, d) lies at the wanted distance from the origin, and the lane runs through
        // it at right angles to the diagonal. For 400, d is about 282.8.
        const double d = along / std::sqrt(2.0);
        return join(planet(d - 500, d + 500), planet(d + 500, d - 500));
    };
    const auto nearest = crossedAt(400), farther = crossedAt(600), tooNear = crossedAt(80);
    // Crosses the diagonal at (500, 500), about 707 from the origin, so it is a real crossing that
    // only its danger rules out.
    const auto danger = join(planet(0, 1000), planet(1000, 0), true);
    galaxy::LootDestination::addToEncounter(*record);
    EXPECT_FALSE(record->loot_destinations) << "no encounter, no loot";

    // The lanes are given out of order of distance, so the nearest cannot win by coming first. The
    // last one lies along the diagonal itself and gives no single crossing point.
    setup({farther, danger, tooNear, nearest, join(planet(0, 0), planet(10, 10))});
    // Each call uses three draws. Twelve calls leave eleven places, so the list stops growing
    // there.
    core::PlainRandom::script(std::vector<double>(3 * 12, 1.0));
    for (int i = 0; i < 12; ++i) galaxy::LootDestination::addToEncounter(*record);
    ASSERT_EQ(record->loot_destinations->size(), 11u);
    const auto& first = static_cast<const galaxy::LootDestination&>(*record->loot_destinations->front());
    EXPECT_EQ(first.trade_lane, nearest);
    EXPECT_NEAR(qor::tools::Point::distance(*first.point, *record->middle_position), 400, 1e-6);

    // Ends the first encounter, so that front() below reads a place made for the second one.
    record->battleResultHandled();
    setup({danger});
    core::PlainRandom::script({1.0, 1.0, 0.0});
    galaxy::LootDestination::addToEncounter(*record);
    const auto& open = static_cast<const galaxy::LootDestination&>(*record->loot_destinations->front());
    EXPECT_FALSE(open.trade_lane);
    EXPECT_NEAR(open.point->x, 1500 / std::sqrt(2.0), 1e-6) << "the far point itself, from the map's origin";
}

TEST_F(MapFights, AnExplosionEndsAfter200To218CountedTicks) {
    for (const double draw : {0.0, 1.0}) {
        core::PlainRandom::script(std::vector<double>(200, draw));
        auto images = std::make_shared<std::vector<std::string>>(1, "galaxyplayer-1.png");
        auto places = std::make_shared<std::vector<std::shared_ptr<qor::tools::Point>>>(1, qor::tools::Point::create(5, 5));
        auto explosion = ShipExplosion::create(images, places, nullptr);
        // The draws move the end: all 0 gives 200 updates, all 1 gives 209. One update before that
        // the explosion must still be there.
        const int end = draw == 0.0 ? 200 : 209;
        madeBy(*explosion, end - 1);
        EXPECT_FALSE(explosion->_removed) << draw;
        madeBy(*explosion);
        EXPECT_TRUE(explosion->_removed) << draw;
        // Clears the draws left over, so they do not feed whatever asks for a random number next.
        core::PlainRandom::script({});
    }
}

TEST_F(MapFights, AnExplosionStandsStillWhileAPanelIsOpen) {
    auto explosion = ShipExplosion::create(nullptr, nullptr, nullptr);
    scene->guiLayerPush();
    // 300 updates are longer than a whole explosion lasts, so it would be gone if the open panel
    // did not halt it.
    EXPECT_EQ(madeBy(*explosion, 300), 0);
    EXPECT_EQ(explosion->expiry, ShipExplosion::SMOKE_TICKS);
    scene->guiLayerPop();
}

TEST_F(MapFights, ThePlayersLossFeedsTheLootOneThingAtATime) {
    auto& player = *world->player;
    for (int i = 0; i < 3; ++i) player.items.push_back(std::make_shared<definitions::item::ItemDefinition>());
    auto cargo = std::make_shared<definitions::commodity::CommodityDefinition>();
    player.commodities.push_back(cargo);

    // The last argument says whether the loss is the player's; only then are things taken from the
    // player.
    ShipExplosion::create(nullptr, nullptr, nullptr, false);
    EXPECT_EQ(player.items.size(), 3u) << "a fight between other ships takes nothing";

    // The explosion's own draws, then four picks: an item, an item, the commodity, and
    // nothing (no commodity left).
    core::PlainRandom::script({0.5, 0.5, 1.0, 0.0, 0.0, 0.0, 0.0, 0.9, 0.0, 0.9});
    auto lost = ShipExplosion::create(nullptr, nullptr, std::make_shared<std::vector<std::shared_ptr<galaxy::LootDestination>>>(), true);
    EXPECT_EQ(player.items.size(), 1u);
    EXPECT_TRUE(player.commodities.empty());
    // Two items and the commodity were moved out of the player's lists into the loot. The fourth
    // pick found no commodity left and added nothing.
    ASSERT_EQ(lost->loot->size(), 3u);
    EXPECT_EQ(lost->loot->back(), cargo);

    auto early = galaxy::LootDestination::create(nullptr, qor::tools::Point::create(1, 1));
    auto late = galaxy::LootDestination::create(nullptr, qor::tools::Point::create(2, 2));
    *lost->loot_destinations = {early, late};
    // A drop needs a draw of at most 0.1, so 0.11 just misses and 0.1 just hits. A miss leaves
    // both lists untouched for a later puff.
    core::PlainRandom::script({0.11});
    lost->dropLoot(qor::tools::Point(7, 7));
    EXPECT_EQ(lost->loot_destinations->size(), 2u) << "nine puffs in ten drop nothing";
    core::PlainRandom::script({0.1});
    lost->dropLoot(qor::tools::Point(7, 7));
    const auto drops = scene->entities->every<galaxy::NpcShipLoot>();
    ASSERT_EQ(drops->size(), 1u);
    const auto& drop = static_cast<galaxy::NpcShipLoot&>(*drops->front());
    EXPECT_EQ(drop.loot_destination, late) << "the last destination first";
    EXPECT_EQ(drop.loot, cargo) << "the last thing taken first";
    // The loot starts where the puff was, at (7, 7), and drifts to its destination from there.
    EXPECT_DOUBLE_EQ(drop.position->x, 7);
}
