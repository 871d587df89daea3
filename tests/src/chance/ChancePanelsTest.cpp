// Chance panels answered: a trade the hold cannot take, searches in an escape pod or without
// a system map, the ambush on a dead world and the bounty hunter's request, both read from
// the scene stack, the mined lot and the smuggler's lot kept apart from the commodity table,
// and the pieces no play reaches, called directly: the fight notice, the sabotage event and
// the mining-planet draw.

#include <gtest/gtest.h>

#include <memory>

#include "base/WorldData.h"
#include "chance/ChancePanelBase.h"
#include "chance/ChancePanelFight.h"
#include "chance/ChancePanelHelpBountyHunter.h"
#include "chance/ChancePanelIllegalGoods.h"
#include "chance/ChancePanelIllegalTrading.h"
#include "chance/ChancePanelMiningSuccess.h"
#include "chance/ChancePanelNothing.h"
#include "chance/ChancePanelPlanetAmbush.h"
#include "chance/ChancePanelSabotageEvent.h"
#include "chance/ChancePanelSearched.h"
#include "chance/ChancePanelTrade.h"
#include "core/PlainRandom.h"
#include "core/Trace.h"
#include "definitions/PlayerBattleData.h"
#include "definitions/character/PlayerDefinition.h"
#include "definitions/commodity/CommodityDefinition.h"
#include "definitions/event/SabotageDefinition.h"
#include "definitions/factions/FactionDefinition.h"
#include "definitions/ship/ShipDefinition.h"
#include "definitions/ship/ShipDefinitionEscape.h"
#include "definitions/world/DockLocationDefinition.h"
#include "definitions/world/SolarSystemDefinition.h"
#include "dialog/DialogClassBattle.h"
#include "dialog/DialogClassHidingOut.h"
#include "dialog/DialogPromptStageDisplayOption.h"
#include "galaxy/NpcShipIcon.h"
#include "galaxy/PlanetIcon.h"
#include "galaxy/PlayerShipIcon.h"
#include "galaxy/TradeLane.h"
#include "qor/Machine.h"
#include "qor/game/EntityManager.h"
#include "qor/tools/Point.h"
#include "scenes/BattleScene.h"
#include "scenes/DockedScene.h"
#include "scenes/GalaxyScene.h"
#include "src/support/PromptWorld.h"
#include "support/DataFolder.h"
#include "support/Draws.h"

using chance::ChancePanelBase;
using definitions::PlayerBattleData;
using definitions::factions::FactionDefinition;

namespace {

// Ticks given to a new panel before its buttons are looked at, as these do not exist from the
// start.
constexpr int SETTLE = 40;

// The fixture plays a docked player without a running game: panels are created directly and their
// button handlers called by hand. Tests that need a fight or a map first call stack(), after which
// the handlers leave their results in the current scene, the player and the battle record.
class ChancePanels : public ::testing::Test {
protected:
    support::DataFolder data;
    // Declared before world, which is built from it; members are initialised in the order of their
    // declaration.
    std::shared_ptr<scenes::DockedScene> docked = scenes::DockedScene::create();
    support::PromptWorld world{docked};
    // A reference into world, so it must stand after it, and the player object must not be
    // exchanged during a test.
    definitions::character::PlayerDefinition& player = *world.world->player;
    std::shared_ptr<qor::Machine> machine;
    std::shared_ptr<scenes::GalaxyScene> map;

    void SetUp() override {
        // Each faction's number equals its index in the list, so a lookup either way finds the
        // same one.
        for (int f = 0; f < 9; ++f) {
            auto faction = std::make_shared<FactionDefinition>();
            faction->number = f;
            world.world->factions.push_back(faction);
        }
        world.world->player_battle_data = PlayerBattleData::create();
        // The port that the tests mark as hostile to the player; the same object has to be used
        // for marking and asking.
        docked->definition = std::make_shared<definitions::world::DockLocationDefinition>();
    }
    void TearDown() override {
        // Only stack() creates a machine, and the tests that never call it have nothing to reset.
        if (machine) qor::Machine::reset();
    }
    // The docked scene on a machine's stack, over a solar system's map when asked. A battle
    // pushed above them is only stacked, never begun.
    void stack(bool withMap) {
        machine = qor::Machine::create(960, 600);
        if (withMap) {
            map = scenes::GalaxyScene::create();
            // Set by hand because the map's own start-up is not run here; a handler searching the
            // stack has to recognise it as a system map in use.
            map->solarSystem = true;
            map->initialised = true;
            map->machine = machine;
            machine->scenes.push_back(map);
        }
        machine->scenes.push_back(docked);
        docked->machine = machine;
        // Two pointers with different roles: battle() reads currentScene, while
        // currentlyUpdatingScene decides which scene newly created icons join.
        qor::Machine::currentScene = docked;
        qor::Machine::currentlyUpdatingScene = docked;
    }
    static std::shared_ptr<scenes::BattleScene> battle() {
        // Gives null while another scene is current, so tests check the result before looking
        // inside.
        return std::dynamic_pointer_cast<scenes::BattleScene>(qor::Machine::currentScene);
    }
    // Replaces the whole fleet by this one ship, so the player's cargo room is exactly the number
    // given.
    std::shared_ptr<definitions::ship::ShipDefinition> hold(int cargoSpace) {
        auto ship = definitions::ship::ShipDefinition::create();
        ship->cargoSpace = cargoSpace;
        player.ships = {ship};
        return ship;
    }
    template <class T>
    std::size_t count() const {
        std::size_t n = 0;
        // Removed entities can still be listed, so they are skipped.
        for (const auto& e : *world.scene->entities->every<T>())
            if (!e->_removed) ++n;
        return n;
    }
    // Gives a fresh object on each call, so a panel may change its lot without touching another
    // test case.
    static std::shared_ptr<definitions::commodity::CommodityDefinition> lot(int amount) {
        auto c = std::make_shared<definitions::commodity::CommodityDefinition>();
        c->name = c->shortName = "Ore";
        c->price = 10;
        c->amount = amount;
        return c;
    }
};

}  // namespace

TEST_F(ChancePanels, ATradeTheHoldCannotTakeCannotBeAccepted) {
    player.money = 1000;
    struct Case {
        int space;
        bool accepted;
    } cases[] = {{7, false}, {8, true}};
    for (const auto& c : cases) {
        hold(c.space);
        // Goods from an earlier case would take up room and shift the limit of 8 being tested.
        player.commodities.clear();
        const auto panel = chance::ChancePanelTrade::create();
        // Eight units against a hold of 7 and then of 8: one short, and an exact fit.
        panel->item = lot(8);
        panel->price = 50;
        world.tick(SETTLE);
        ASSERT_TRUE(panel->other);
        EXPECT_EQ(panel->other->enabled(), c.accepted) << c.space;
        const int before = player.money;
        // Calling the handler skips the button and its enabled state, so for the hold of 7 the
        // handler itself has to refuse the trade.
        panel->_otherHit();
        EXPECT_EQ(player.money, before - (c.accepted ? 50 : 0)) << "never paid for goods left behind";
        EXPECT_EQ(player.getCargo(), c.accepted ? 8 : 0);
    }
}

TEST_F(ChancePanels, AnEscapePodCaughtBeforeOnlyClosesTheNoticeAndAFightWithoutAMapMeetsTricorp) {
    // This mark is what makes the panel treat the player as caught before; it holds for both
    // halves of the test, which differ only in the ship flown.
    player.addAggressivePlanet(docked->definition);
    player.ships = {definitions::ship::ShipDefinitionEscape::create()};
    const auto pod = chance::ChancePanelSearched::create(nullptr);
    EXPECT_TRUE(pod->alreadyCaught);
    EXPECT_EQ(pod->okName(), "OK") << "the notice must still close";
    EXPECT_EQ(pod->otherName(), "");

    // Takes the pod's place. The same notice now offers a fight and no plain way to close it,
    // where the pod got "OK" and no fight.
    hold(10);
    const auto searched = chance::ChancePanelSearched::create(nullptr);
    EXPECT_EQ(searched->okName(), "");
    EXPECT_EQ(searched->otherName(), "Fight!");
    // With no map there is no ship to turn into the opponent, so the fight has to make an enemy of
    // its own.
    stack(false);
    core::TraceCapture traces;  // the docked scene is the stack's last: it stays
    searched->_otherHit();
    const auto fight = battle();
    ASSERT_TRUE(fight);
    ASSERT_TRUE(fight->enemy);
    ASSERT_TRUE(fight->enemy->faction);
    EXPECT_EQ(fight->enemy->faction->number, FactionDefinition::FACTION_TRICORP);
    EXPECT_EQ(fight->enemy->targetShipLevel, chance::ChancePanelSearched::SEARCH_VESSEL_LEVEL);
}

TEST_F(ChancePanels, FightingTheAuthoritiesTurnsAShipOfTheMapIntoAHunterAndBooksTheBattleOnIt) {
    stack(true);
    // The lane and the icons have to belong to the map, so it is made the updating scene while
    // they are created and the port is put back afterwards.
    qor::Machine::currentlyUpdatingScene = map;
    galaxy::TradeLane::create();
    map->playerIcon = galaxy::PlayerShipIcon::create();
    map->playerIcon->position->x = 300;
    auto vessel = galaxy::NpcShipIcon::create();
    vessel->position->x = 900;
    // One entry with the value 2, not the entries 1 and 2: the arguments are a count and a value.
    vessel->flyQueue = std::make_shared<std::vector<int>>(1, 2);
    qor::Machine::currentlyUpdatingScene = docked;
    player.addAggressivePlanet(docked->definition);
    hold(10);
    core::TraceCapture traces;  // no hull templates: the vessel's ship is made of nothing
    const auto searched = chance::ChancePanelSearched::create(nullptr);
    ASSERT_EQ(searched->otherName(), "Fight!");
    searched->_otherHit();

    ASSERT_TRUE(battle());
    // The very same character object, so the battle is fought against the ship seen on the map and
    // not a copy.
    EXPECT_EQ(battle()->enemy, vessel->character);
    EXPECT_FALSE(vessel->flyQueue) << "its old route is dropped";
    EXPECT_TRUE(vessel->wantedLevelHunter);
    EXPECT_TRUE(vessel->wantedLevelSmugglerHunter);
    EXPECT_DOUBLE_EQ(vessel->position->x, 300) << "on the player's position";
    const auto& record = *world.world->player_battle_data;
    EXPECT_EQ(record.state, PlayerBattleData::STATE_BATTLE_SETUP) << "booked; the battle takes it up once it runs";
    EXPECT_EQ(record.galaxy_icon, vessel);
    ASSERT_TRUE(record.tradelanes);
    EXPECT_EQ(record.tradelanes->size(), 1u);
    EXPECT_DOUBLE_EQ(record.player_positions->at(0)->x, 300);
    // The vessel started at 900, so 300 shows that it was moved to the player before the positions
    // were booked.
    EXPECT_DOUBLE_EQ(record.enemy_positions->at(0)->x, 300);
}

TEST_F(ChancePanels, AnAmbushOnADeadWorldIsBookedOnTheFirstSystemMapOfTheStack) {
    stack(true);
    struct Case {
        bool ambushMode;
        // The ambusher's place afterwards: without ambush mode it is moved from 50 to the planet
        // at 300, in ambush mode it stays at 50.
        double x;
    } cases[] = {{false, 300}, {true, 50}};
    for (const auto& c : cases) {
        // Set again in each round, because the round before ended with the port as the updating
        // scene.
        qor::Machine::currentlyUpdatingScene = map;
        galaxy::TradeLane::create();
        auto planet = galaxy::PlanetIcon::create();
        planet->position->x = 300;
        auto own = galaxy::PlayerShipIcon::create();
        // Planet 300, player 100, ambusher 50: three different numbers, so each recorded position
        // shows whose it is.
        own->position->x = 100;
        own->onPlanet = planet;
        auto ambusher = galaxy::NpcShipIcon::create();
        ambusher->position->x = 50;
        ambusher->ambushMode = c.ambushMode;
        qor::Machine::currentlyUpdatingScene = docked;
        // A fresh record, so the second case cannot pass on what the first one booked.
        world.world->player_battle_data = PlayerBattleData::create();

        chance::ChancePanelPlanetAmbush::create(own, ambusher)->_okHit();
        const auto& record = *world.world->player_battle_data;
        EXPECT_EQ(record.state, PlayerBattleData::STATE_IN_BATTLE) << "booked before the battle took it up";
        EXPECT_EQ(record.galaxy_icon, ambusher);
        ASSERT_TRUE(record.tradelanes);
        // Not compared with a count, as each round adds another lane to the same map.
        EXPECT_FALSE(record.tradelanes->empty()) << "the lanes of the map under the port";
        EXPECT_DOUBLE_EQ(record.player_positions->at(0)->x, 100);
        // Expected in both cases, even where the icon ends at 300: the position is booked before
        // the icon is moved.
        EXPECT_DOUBLE_EQ(record.enemy_positions->at(0)->x, 50) << "where it lay in wait";
        EXPECT_DOUBLE_EQ(ambusher->position->x, c.x) << c.ambushMode;
        EXPECT_FALSE(ambusher->ambushMode);
        ASSERT_TRUE(battle());
        EXPECT_EQ(battle()->enemy, ambusher->character);
        // The port again on top, for the next case.
        machine->scenes = {map, docked};
        // battle() reads this pointer, so without the reset it would return the first case's
        // battle in the second.
        qor::Machine::currentScene = docked;
    }
}

TEST_F(ChancePanels, AHunterOnTheSystemMapCatchesAWantedPlayerDocking) {
    stack(true);
    qor::Machine::currentlyUpdatingScene = map;
    galaxy::TradeLane::create();
    auto planet = galaxy::PlanetIcon::create();
    map->playerIcon = galaxy::PlayerShipIcon::create();
    map->playerIcon->position->x = 300;
    map->playerIcon->onPlanet = planet;
    // Stands ahead of the hunter in the order of creation, so a search that simply took the first
    // ship would fail.
    galaxy::NpcShipIcon::create();  // no hunter
    auto hunter = galaxy::NpcShipIcon::create();
    hunter->wantedLevelHunter = true;
    hunter->position->x = 900;
    hunter->flyQueue = std::make_shared<std::vector<int>>(1, 2);
    qor::Machine::currentlyUpdatingScene = docked;
    core::TraceCapture traces;  // no hull templates: the hunter's ship is made of nothing
    // A draw that picks index 3 out of 11 choices; both attempts use it, so only the wanted level
    // differs between them.
    const double caught = support::drawForIndex(3, 11);
    core::PlainRandom::script({caught});
    EXPECT_FALSE(ChancePanelBase::_createRandomlyOnLand(0));
    EXPECT_EQ(count<dialog::DialogClassBattle>(), 0u) << "not wanted";

    player.modifyWantedLevel(1000);
    // The first attempt has used up the scripted draw, so it is set again.
    core::PlainRandom::script({caught});
    // The return is false here too: the hunter comes as a battle prompt and not as the panel this
    // call would return.
    EXPECT_FALSE(ChancePanelBase::_createRandomlyOnLand(0));
    const auto& prompts = *docked->entities->every<dialog::DialogClassBattle>();
    ASSERT_EQ(prompts.size(), 1u);
    // The entities are held by a base type; the cast relies on every<DialogClassBattle>() listing
    // only such dialogs.
    const auto& prompt = static_cast<const dialog::DialogClassBattle&>(*prompts[0]);
    EXPECT_EQ(prompt.context, "caughtdocking");
    EXPECT_EQ(prompt.character, hunter->character);
    EXPECT_DOUBLE_EQ(hunter->position->x, 300) << "on the player's position";
    // The hunter is placed on the planet as well as on the player's position, where it had been at
    // 900 with a route of its own.
    EXPECT_EQ(hunter->onPlanet, planet);
    EXPECT_FALSE(hunter->flyQueue);
    const auto& record = *world.world->player_battle_data;
    EXPECT_EQ(record.galaxy_icon, hunter);
    ASSERT_TRUE(record.tradelanes);
    EXPECT_EQ(record.tradelanes->size(), 1u);
}

TEST_F(ChancePanels, HelpingAHunterEarnsAPassAndFightsATraderOfThePiratesLevelHere) {
    stack(true);
    core::TraceCapture traces;  // no captains' table here: any captain serves
    auto system = std::make_shared<definitions::world::SolarSystemDefinition>();
    system->sideLevels = {0, 10};
    // The panel is created without arguments, so the system reaches its handler only by way of the
    // map on the stack.
    map->definition = system;
    player.level = 20;
    // Starts from 0, so the 1 below shows that helping once earns exactly one pass.
    player.bountyHunterFreePasses = 0;
    chance::ChancePanelHelpBountyHunter::create()->_okHit();
    EXPECT_EQ(player.bountyHunterFreePasses, 1);
    ASSERT_TRUE(battle());
    EXPECT_EQ(battle()->context, "attacking");
    EXPECT_EQ(battle()->enemy->targetShipLevel, 13);
    EXPECT_EQ(battle()->enemy->faction->number, FactionDefinition::FACTION_TRADERS);
}

TEST_F(ChancePanels, CaughtTradingRestrictedGoodsIsWantedAtOnceAndFleeingUndoesNothing) {
    const int before = player.getWantedLevel();
    const auto panel = chance::ChancePanelIllegalTrading::create();
    // No button has been hit yet: creating the panel already raises the wanted level and turns the
    // port hostile.
    EXPECT_EQ(player.getWantedLevel(), before + chance::ChancePanelIllegalTrading::WANTED_RISE);
    EXPECT_TRUE(player.isPlanetAggressive(docked->definition));
    // Fleeing starts the take-off and nothing else; the wanted level neither falls back nor rises
    // a second time.
    panel->_otherHit();
    EXPECT_EQ(docked->flyingOff, 1);
    EXPECT_EQ(player.getWantedLevel(), before + chance::ChancePanelIllegalTrading::WANTED_RISE);
}

TEST_F(ChancePanels, TheMinedAndTheSmuggledLotsAreCopiesOfTheTable) {
    // Two goods, packed as the game's table packs them; the second is illegal.
    const auto good = [](const std::string& name, const std::string& extra) {
        return "[" + name + "]\nimage1=" + name + ".png\nextradata=name=" + name + "\\newline\\shortname=" + name +
               "\\newline\\price=1\\newline\\tradelevel=0" + extra + "\n";
    };
    data.write("commodities.dat", good("ore", "") + good("spice", "\\newline\\illegal=true"));
    // A reference to the table itself, not a copy, so the comparisons at the end see any change
    // made to it. The data file has to be written before this first read.
    const auto& table = definitions::commodity::CommodityDefinition::allCommodities();
    ASSERT_EQ(table.size(), 2u);
    std::vector<int> amounts;
    // Amounts noted before any panel runs, to be compared once both lots have been handed out.
    for (const auto& c : table) amounts.push_back(c->amount);
    hold(200);  // room for the smuggler's lot after the mined one
    player.money = 100000;
    const auto mined = chance::ChancePanelMiningSuccess::create();
    ASSERT_TRUE(mined->mined);

    auto hideout = dialog::DialogClassHidingOut::create();
    const auto offer = hideout->raiseEvent(dialog::DialogClassHidingOut::ILLEGAL_GOODS);
    const auto smuggler = std::dynamic_pointer_cast<chance::ChancePanelIllegalGoods>(offer);
    ASSERT_TRUE(smuggler) << "the illegal goods are offered";
    ASSERT_TRUE(smuggler->item);
    // Spice is the only good marked illegal, so the draw can have no other result.
    EXPECT_EQ(smuggler->item->getName(), "spice");
    for (std::size_t i = 0; i < table.size(); ++i) EXPECT_EQ(table[i]->amount, amounts[i]) << table[i]->name;
    for (const auto& entry : table) {
        // Compares pointers: a lot must be an object of its own. The amounts checked above show in
        // addition that the entries were not altered on the way.
        EXPECT_NE(mined->mined, entry);
        EXPECT_NE(smuggler->item, entry);
    }
}

TEST_F(ChancePanels, TheMiningPlanetDrawFindsMinesOrNothingAndSparesAnEscapePod) {
    // Plain objects made without create(); the draw only needs two icons to pass on to an ambush
    // panel.
    auto own = std::make_shared<galaxy::PlayerShipIcon>();
    auto enemy = std::make_shared<galaxy::NpcShipIcon>();
    hold(100);
    // The first flag forces an empty result even for r = 0. Otherwise 0 finds mines, 1 finds
    // nothing and 2 is an ambush, which turns into an empty result when no ships are given and
    // into no panel at all for an escape pod.
    struct Case {
        bool nothing;
        int r;
        bool ships, pod;
        std::size_t mined, empty, ambushes;
    } cases[] = {
        {true, 0, true, false, 0, 1, 0},  {false, 0, true, false, 1, 0, 0}, {false, 1, true, false, 0, 1, 0},
        {false, 2, false, false, 0, 1, 0}, {false, 2, true, false, 0, 0, 1}, {false, 2, true, true, 0, 0, 0},
    };
    for (const auto& c : cases) {
        if (c.pod)
            player.ships = {definitions::ship::ShipDefinitionEscape::create()};
        else
            hold(100);
        // The first draw picks index r out of 3; the others are there for whatever the chosen
        // panel draws itself.
        core::PlainRandom::script({support::drawForIndex(c.r, 3), 0.5, 0.5, 0.5, 0.5});
        ChancePanelBase::createRandomlyOnMiningPlanet(c.nothing, c.ships ? own : nullptr, c.ships ? enemy : nullptr);
        EXPECT_EQ(count<chance::ChancePanelMiningSuccess>(), c.mined) << c.r;
        EXPECT_EQ(count<chance::ChancePanelNothing>(), c.empty) << c.r;
        EXPECT_EQ(count<chance::ChancePanelPlanetAmbush>(), c.ambushes) << c.r;
        // Panels left standing would be counted again in the next case.
        for (const auto& e : *world.scene->entities->every<ChancePanelBase>()) {
            e->remove();
            e->remove();
        }
    }
}

TEST_F(ChancePanels, TheFightNoticeAndTheSabotageEventShowTheirTexts) {
    const auto fight = chance::ChancePanelFight::create();
    core::DynMap section;
    section.set("text", core::Dynamic("The strongbox stands open."));
    section.set("target", core::Dynamic("money"));
    // Set before the event is created, since creating it already takes the money: 5000 becomes
    // 4000 with no tick run and no button hit.
    player.money = 5000;
    const auto sabotage =
        chance::ChancePanelSabotageEvent::create(definitions::event::SabotageDefinition::create("sabotage_2", section));
    EXPECT_EQ(player.money, 4000) << "the event applied when shown";
    // The title and texts need no waiting, but the buttons checked below do.
    world.tick(SETTLE);
    EXPECT_EQ(fight->getTitle(), "Someone is attacking!");
    // A notice with a single button: it can be acknowledged, and there is no second choice.
    EXPECT_TRUE(fight->ok);
    EXPECT_FALSE(fight->other);
    EXPECT_EQ(sabotage->text(), "The strongbox stands open.");
    EXPECT_EQ(sabotage->getPortraitName(), "");
}
