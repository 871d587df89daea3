// Chance encounters picked on landing, on planet searches and on contact in flight, and the
// notices at a port:
// which panel each roll raises, what the ports remember between landings, fines and fees.

#include <gtest/gtest.h>

#include <memory>

#include "base/WorldData.h"
#include "chance/ChancePanelBase.h"
#include "chance/ChancePanelDestroyed.h"
#include "chance/ChancePanelExtort.h"
#include "chance/ChancePanelFind.h"
#include "chance/ChancePanelFine.h"
#include "chance/ChancePanelHelpBountyHunter.h"
#include "chance/ChancePanelMiningSuccess.h"
#include "chance/ChancePanelNothing.h"
#include "chance/ChancePanelPanicEvent.h"
#include "chance/ChancePanelPlanetAmbush.h"
#include "chance/ChancePanelSearched.h"
#include "chance/ChancePanelSpotted.h"
#include "chance/ChancePanelTrade.h"
#include "core/PlainRandom.h"
#include "definitions/Quotes.h"
#include "definitions/character/PlayerDefinition.h"
#include "definitions/commodity/CommodityDefinition.h"
#include "definitions/event/EventDefinition.h"
#include "definitions/event/TargetEffect.h"
#include "definitions/factions/FactionDefinition.h"
#include "definitions/ship/ShipDefinition.h"
#include "definitions/world/DockLocationDefinition.h"
#include "definitions/world/GalaxyDefinition.h"
#include "definitions/world/WorldDefinition.h"
#include "dialog/DialogClassBattle.h"
#include "dialog/DialogPromptStageDisplayOption.h"
#include "galaxy/NpcShipBeacon.h"
#include "galaxy/NpcShipCrates.h"
#include "galaxy/NpcShipIcon.h"
#include "galaxy/NpcShipLoot.h"
#include "galaxy/NpcShipRuins.h"
#include "galaxy/PlayerShipIcon.h"
#include "qor/game/EntityManager.h"
#include "scenes/DockedScene.h"
#include "src/support/PromptWorld.h"
#include "support/DataFolder.h"
#include "support/Draws.h"

using chance::ChancePanelBase;

namespace {

// A roll of randInt(0, n - 1) giving k.
double roll(int k, int n) { return support::drawForIndex(k, n); }

// Sets up a landed player over a galaxy of three ports, so a test can call a picker directly and
// then count the chance panels standing in the docked scene. Ports 0 and 2 are ordinary, port 1
// belongs to the pirates. The random draws are scripted in the tests, and time passes by raising
// the world's ticks.
class PortLanding : public ::testing::Test {
public:
    support::DataFolder data;
    // The order of these members matters: the world is built around the docked scene, and the
    // player reference is bound to the record that world holds at construction. A test that
    // replaced the world's player would leave this reference on the old record.
    std::shared_ptr<scenes::DockedScene> docked = scenes::DockedScene::create();
    support::PromptWorld world{docked};
    definitions::character::PlayerDefinition& player = *world.world->player;
    std::shared_ptr<definitions::world::DockLocationDefinition> port;

    void SetUp() override {
        // The fine's text is made from this line, which is why a later test can expect exactly
        // "Dock 0 asks $300." for port 0.
        data.write("quotes.dat", "[porttax]\nporttax=<PORT> asks <TAX>.\n");
        auto galaxy = std::make_shared<definitions::world::GalaxyDefinition>();
        for (int i = 0; i < 3; ++i) {
            auto dock = std::make_shared<definitions::world::DockLocationDefinition>();
            // The number equals the position in the list, so port numbers 0 to 2 exist and a
            // number such as 99 or -1 names no port.
            dock->number = i;
            dock->name = "Dock " + std::to_string(i);
            galaxy->dockLocations.push_back(dock);
        }
        galaxy->dockLocations[1]->factionNumber = definitions::factions::FactionDefinition::FACTION_PIRATES;
        world.world->definition = std::make_shared<definitions::world::WorldDefinition>();
        world.world->definition->galaxies = {galaxy};
        // The scene and the tests share one record for port 0, so a change to port->minimumSkill
        // is seen by the code that works out the fine.
        port = galaxy->dockLocations[0];
        docked->definition = port;
    }
    template <class T>
    std::size_t count() const {
        std::size_t n = 0;
        // A removed entity can still be in the scene's list, so it is skipped by its flag. Without
        // this, a panel cleared in one pass of a loop could be counted again in the next.
        for (const auto& e : *world.scene->entities->every<T>())
            if (!e->_removed) ++n;
        return n;
    }
    std::size_t panels() const { return count<ChancePanelBase>(); }
    void clear() {
        for (const auto& e : *world.scene->entities->every<ChancePanelBase>()) {
            e->remove();
            e->remove();
        }
    }
    // Makes a strike event with one docking fee effect for each amount given. An empty list gives
    // an event that charges nothing; {50, 25} gives two separate effects, which the panel has to
    // add up to 75 itself.
    static std::shared_ptr<definitions::event::EventDefinition> event(std::vector<double> fees) {
        core::DynMap section;
        section.set("title", core::Dynamic("Strike"));
        section.set("text", core::Dynamic("The dockers are out."));
        auto e = definitions::event::EventDefinition::create("panic_1", section);
        for (const double fee : fees) {
            auto effect = std::make_shared<definitions::event::TargetEffect>();
            effect->effect = definitions::event::TargetEffect::EFFECT_DOCKING_FEE;
            effect->argument = fee;
            e->effects.push_back(effect);
        }
        return e;
    }
};

}  // namespace

TEST_F(PortLanding, APirateOrUnknownPortRaisesNothingAtAll) {
    // A pending fine and a pending destruction notice are both set, so there is something to
    // announce. The pirate port and the two unknown numbers must still be turned away before
    // either is looked at.
    world.world->setTimedData("tax_1", core::Dynamic(true));
    world.world->setTimedData("destroyed", core::Dynamic(true));
    EXPECT_FALSE(ChancePanelBase::createRandomlyOnLand(1));
    EXPECT_FALSE(ChancePanelBase::createRandomlyOnLand(99));
    EXPECT_FALSE(ChancePanelBase::createRandomlyOnLand(-1));
    EXPECT_EQ(panels(), 0u);
}

TEST_F(PortLanding, LandingRemembersFinesAndRollsByPort) {
    // The destruction notice comes before the roll and clears its own flag. It does not use up the
    // port's roll either: the next landing, at the same tick, still draws. The result is false
    // although a panel was raised, so the return value cannot be read as "a panel appeared".
    world.world->setTimedData("destroyed", core::Dynamic(true));
    EXPECT_FALSE(ChancePanelBase::createRandomlyOnLand(0));
    EXPECT_EQ(count<chance::ChancePanelDestroyed>(), 1u);
    EXPECT_TRUE(world.world->getTimedData("destroyed").isNull()) << "told once";
    clear();

    // The first number decides whether anything happens at all: 0.0 passes, while 0.6 further down
    // does not. The second picks one of eleven outcomes, and outcome 0 is the fine, which is then
    // remembered for this port.
    core::PlainRandom::script({0.0, roll(0, 11)});  // a roll, and the fine
    EXPECT_FALSE(ChancePanelBase::createRandomlyOnLand(0));
    EXPECT_EQ(count<chance::ChancePanelFine>(), 1u);
    clear();
    // One tick short of the fine's 6000 tick life, the stored fine is raised again without a new
    // script. The tick added after it brings the age to 6000, and the fine is gone.
    world.world->ticks += 5999;
    EXPECT_FALSE(ChancePanelBase::createRandomlyOnLand(0));
    EXPECT_EQ(count<chance::ChancePanelFine>(), 1u) << "the unpaid fine again";
    clear();
    world.world->ticks += 1;
    core::PlainRandom::script({0.6});
    EXPECT_FALSE(ChancePanelBase::createRandomlyOnLand(0)) << "the fine forgotten; half the rolls raise nothing";
    EXPECT_EQ(panels(), 0u);
    // The time of the roll is stored even when the roll raised nothing, so an uneventful landing
    // also starts the 3000 tick wait.
    EXPECT_FALSE(world.world->getTimedData("landchance_0", 3000).isNull());
    world.world->ticks += 2999;
    // These numbers would raise the trade panel and return true if they were drawn. False and no
    // panels therefore show that the landing stopped before the draw, at 2999 ticks after the last
    // one.
    core::PlainRandom::script({0.0, roll(1, 11)});
    EXPECT_FALSE(ChancePanelBase::createRandomlyOnLand(0)) << "no roll within 3000 ticks of the last";
    EXPECT_EQ(panels(), 0u);
}

// Calls the inner draw directly, which has neither the even chance of nothing nor the wait between
// rolls. That is why the script starts with the one-in-eleven number and why the same port can be
// used five times at one tick.
TEST_F(PortLanding, TheLandingDrawRaisesItsPanels) {
    // Outcome 2 is about cargo being spotted, so the hold has to be empty for it to come to
    // nothing.
    player.commodities.clear();
    struct Case {
        int r;
        bool result;
        // Gives 1 when the case went as expected. Where no panel should appear, 1 is added to the
        // count, so a count of 0 becomes 1 and a stray panel makes it 2.
        std::function<std::size_t(PortLanding&)> raised;
    } cases[] = {
        {1, true, [](PortLanding& p) { return p.count<chance::ChancePanelTrade>(); }},
        {2, false, [](PortLanding& p) { return p.count<chance::ChancePanelSpotted>() + 1; }},  // the hold is empty
        {3, false, [](PortLanding& p) { return p.panels() + 1; }},                             // not wanted
        {4, true, [](PortLanding& p) { return p.count<chance::ChancePanelSearched>(); }},
        {5, false, [](PortLanding& p) { return p.count<chance::ChancePanelHelpBountyHunter>(); }},
    };
    for (const auto& c : cases) {
        // The first number selects the outcome; the 0.5 values are there for further draws made
        // while the chosen panel is built.
        core::PlainRandom::script({roll(c.r, 11), 0.5, 0.5, 0.5, 0.5});
        EXPECT_EQ(ChancePanelBase::_createRandomlyOnLand(0), c.result) << c.r;
        EXPECT_EQ(c.raised(*this), 1u) << c.r;
        clear();
    }
}

TEST_F(PortLanding, APanicAtThePortIsStoredAndAnnouncedAgainOnlyWhileItChargesAFee) {
    // The event is kept under a key ending in the port's number. Here it has no fee effects, so
    // the draw finds an event but has no charge to remind the player of.
    world.world->setTimedData("panic_event_at_0", core::Dynamic(event({})));
    core::PlainRandom::script({roll(6, 11)});
    ChancePanelBase::_createRandomlyOnLand(0);
    EXPECT_EQ(panels(), 0u) << "no fee: not told again";
    // Replaces the stored event with one that costs 75 in total. A later draw of 10 then raises
    // its panel, so the difference lies in the fee.
    world.world->setTimedData("panic_event_at_0", core::Dynamic(event({50, 25})));
    core::PlainRandom::script({roll(10, 11)});
    ChancePanelBase::_createRandomlyOnLand(0);
    EXPECT_EQ(count<chance::ChancePanelPanicEvent>(), 1u);
}

TEST_F(PortLanding, FinesFollowThePortsSkillAndPayingEndsThem) {
    // The fine rises by $100 for each 20 points of the port's minimum skill in these cases: 0
    // gives 100, 20 gives 200, 40 gives 300. The loop leaves the skill at 40, and the $300
    // expected below depends on that.
    struct Case {
        int skill, tax;
    } cases[] = {{0, 100}, {20, 200}, {40, 300}};
    for (const auto& c : cases) {
        port->minimumSkill = c.skill;
        EXPECT_EQ(chance::ChancePanelFine::taxFor(0), c.tax);
    }
    player.money = 150;
    // Stands for the fine a landing would have stored, so that paying has something to erase.
    world.world->setTimedData("tax_0", core::Dynamic(true));
    auto fine = chance::ChancePanelFine::create(0);
    world.tick(40);
    EXPECT_EQ(fine->text(), "Dock 0 asks $300.");
    EXPECT_FALSE(fine->other->enabled()) << "$150 of $300";
    player.money = 1000;
    // The handler is called directly, not through the button, once the player has enough: 1000 -
    // 300 leaves 700. Paying also drops the stored fine, or the next landing would ask for it
    // again.
    fine->_otherHit();
    EXPECT_EQ(player.money, 700);
    EXPECT_TRUE(world.world->getTimedData("tax_0").isNull());
    // Leaving starts the take-off by moving flyingOff to 1. A value of 2 must stay as it is, since
    // setting it back to 1 would restart a take-off already in progress.
    fine->_okHit();
    EXPECT_EQ(docked->flyingOff, 1);
    docked->flyingOff = 2;
    fine->_okHit();
    EXPECT_EQ(docked->flyingOff, 2) << "a take-off under way is left alone";
}

TEST_F(PortLanding, APanicEventChargesTheSumOfItsFees) {
    // Two panels from the same kind of event, with and without fees, show that the fee decides the
    // buttons: with one the player may leave or pay, without one there is a plain OK and no second
    // button.
    auto withFee = chance::ChancePanelPanicEvent::create(event({50, 25}));
    auto without = chance::ChancePanelPanicEvent::create(event({}));
    world.tick(40);
    EXPECT_EQ(withFee->fee(), 75);
    EXPECT_EQ(withFee->okName(), "Leave");
    EXPECT_EQ(withFee->otherName(), "Pay Fee");
    EXPECT_EQ(without->okName(), "OK");
    EXPECT_EQ(without->otherName(), "");
    player.money = 100;
    withFee->_otherHit();
    // The panel without a fee must take nothing even if its pay handler is called. Both calls
    // together cost 75, so 100 becomes 25.
    without->_otherHit();
    EXPECT_EQ(player.money, 25);
    EXPECT_EQ(withFee->getTitle(), "Strike");
}

TEST_F(PortLanding, ADeadPlanetSearchRaisesWhatItsRollSays) {
    // Bare icons: a made map ship draws its captain, and nothing here needs one.
    auto p = std::make_shared<galaxy::PlayerShipIcon>();
    auto e = std::make_shared<galaxy::NpcShipIcon>();
    // The flag overrides the roll: with it set, roll 0 gives nothing instead of a find. An ambush
    // on roll 3 needs both ships, and without them the same roll falls back to the panel for
    // finding nothing.
    struct Case {
        bool nothing;
        int r;
        bool ships;
        std::function<std::size_t(PortLanding&)> raised;
    } cases[] = {
        {true, 0, true, [](PortLanding& t) { return t.count<chance::ChancePanelNothing>(); }},
        {false, 0, true, [](PortLanding& t) { return t.count<chance::ChancePanelFind>(); }},
        {false, 1, true, [](PortLanding& t) { return t.count<chance::ChancePanelTrade>(); }},
        {false, 2, true, [](PortLanding& t) { return t.count<chance::ChancePanelNothing>(); }},
        {false, 3, true, [](PortLanding& t) { return t.count<chance::ChancePanelPlanetAmbush>(); }},
        {false, 3, false, [](PortLanding& t) { return t.count<chance::ChancePanelNothing>(); }},
        {false, 5, true, [](PortLanding& t) { return t.count<chance::ChancePanelFind>(); }},
    };
    for (const auto& c : cases) {
        core::PlainRandom::script({roll(c.r, 6), 0.5, 0.5, 0.5, 0.5, 0.5});
        ChancePanelBase::createRandomlyOnDeadPlanet(c.nothing, c.ships ? p : nullptr, c.ships ? e : nullptr);
        EXPECT_EQ(c.raised(*this), 1u) << c.r << " " << c.nothing;
        // A search must end in exactly one panel, whichever way it was decided; the count by type
        // alone would miss a second panel of another kind.
        EXPECT_EQ(panels(), 1u);
        clear();
    }
}

TEST_F(PortLanding, MiningTakesNothingBeyondTheSkillOrTheLimitAndGivesUpAfterAHundredDraws) {
    data.write("commodities.dat",
               "[gold]\nimage1=gold.png\n"
               "extradata=name=Gold\\newline\\shortname=gold\\newline\\price=5000\\newline\\tradelevel=1\n");
    // Gold has to be the sole commodity, so that no draw can land on something the player could
    // mine.
    ASSERT_EQ(definitions::commodity::CommodityDefinition::allCommodities().size(), 1u);
    auto ship = definitions::ship::ShipDefinition::create();
    ship->cargoSpace = 100;  // a full hold would take a lot of none, which costs nothing
    player.ships = {ship};
    // Gold is out of reach twice over: its trade level of 1 is above the player's level 0, and one
    // unit at 5000 is already past the $1000 limit. Creation has to return with no lot instead of
    // drawing on without end.
    player.level = 0;
    auto panel = chance::ChancePanelMiningSuccess::create();
    EXPECT_FALSE(panel->mined) << "no lot of gold is cheaper than $1000: no endless draw";
    EXPECT_TRUE(player.commodities.empty());
}

namespace {

// Ships the player's ship touches in flight, met while the port's scene stands in for the map.
class FlightContact : public PortLanding {
public:
    // Makes a map ship whose hull and captain share one faction record, so renaming it through the
    // captain renames it for the ship as well. The name is "Pirates" whatever number is passed,
    // and a test that depends on the name must set it. Call this before scripting the draws, since
    // creating the ship uses some.
    template <class Ship> std::shared_ptr<Ship> met(int factionNumber) {
        auto ship = Ship::create();
        auto faction = std::make_shared<definitions::factions::FactionDefinition>();
        faction->number = factionNumber;
        faction->name = "Pirates";
        ship->faction = faction;
        ship->character->faction = faction;
        return ship;
    }
};

}  // namespace

TEST_F(FlightContact, CratesRuinsAndLootAreFoundAndABeaconCallsForTradeOrSpringsATrap) {
    ChancePanelBase::createRandomly(galaxy::NpcShipCrates::create());
    ChancePanelBase::createRandomly(galaxy::NpcShipRuins::create());
    ChancePanelBase::createRandomly(galaxy::NpcShipLoot::create());
    EXPECT_EQ(count<chance::ChancePanelFind>(), 3u);
    EXPECT_EQ(panels(), 3u) << "whatever the standing";
    clear();

    const int pirates = definitions::factions::FactionDefinition::FACTION_PIRATES;
    // A standing of 0.1 makes the pirates hostile, which the second beacon needs to become a trap.
    // The first shows that even a hostile faction's beacon can call for trade when the draw is
    // 0.7.
    player.factionAffiliation[static_cast<std::size_t>(pirates)] = 0.1;
    auto beacon = met<galaxy::NpcShipBeacon>(pirates);  // made before the script: a new entity draws
    core::PlainRandom::script({0.7});
    ChancePanelBase::createRandomly(beacon);
    EXPECT_EQ(count<chance::ChancePanelTrade>(), 1u) << "half of the beacons call for trade";
    clear();

    beacon = met<galaxy::NpcShipBeacon>(pirates);
    // 0.2 falls in the other half of the draw, where hostility counts. The trap opens a battle
    // dialog and not a chance panel, hence the panel count of 0 at the end.
    core::PlainRandom::script({0.2});
    ChancePanelBase::createRandomly(beacon);
    const auto& prompts = *world.scene->entities->every<dialog::DialogClassBattle>();
    ASSERT_EQ(prompts.size(), 1u) << "a hostile beacon was a trap";
    EXPECT_EQ(static_cast<const dialog::DialogClassBattle&>(*prompts[0]).context, "beingattacked");
    EXPECT_EQ(panels(), 0u);
}

TEST_F(FlightContact, TheGeneralDrawAlwaysRaisesSomethingAndAFriendlyPirateOnlyTrades) {
    const int pirates = definitions::factions::FactionDefinition::FACTION_PIRATES;
    player.factionAffiliation[static_cast<std::size_t>(pirates)] = 0.9;
    // Attack, extortion, search and the spotted hold are drawn first: none applies.
    auto ship = met<galaxy::NpcShipIcon>(pirates);  // made before the script: a new entity draws
    // The script offers the five outcomes in turn: attack, extortion, search, spotted cargo,
    // trade. A standing of 0.9 rules out the hostile ones, so the draw can go on until trade at 4.
    core::PlainRandom::script({roll(0, 5), roll(1, 5), roll(2, 5), roll(3, 5), roll(4, 5)});
    EXPECT_TRUE(ChancePanelBase::_createRandomly(ship));
    EXPECT_EQ(count<chance::ChancePanelTrade>(), 1u);
    EXPECT_EQ(panels(), 1u);
    clear();

    player.factionAffiliation[static_cast<std::size_t>(pirates)] = 0.1;
    ship = met<galaxy::NpcShipIcon>(pirates);
    // With the standing down to 0.1, outcome 1 now applies at once and a single number is enough.
    core::PlainRandom::script({roll(1, 5)});
    ChancePanelBase::createRandomly(ship);
    EXPECT_EQ(count<chance::ChancePanelExtort>(), 1u) << "a hostile ship may extort";

    // Nobody aboard to bear a grudge or to search the hold: a ship without a captain, or
    // whose captain serves no faction, is friendly and only trades.
    for (const bool captain : {false, true}) {
        clear();
        // The ship keeps its own faction in both passes and loses either its captain or the
        // captain's faction. Friendliness is therefore judged by the captain, and the picker must
        // cope with both being null.
        ship = met<galaxy::NpcShipIcon>(definitions::factions::FactionDefinition::FACTION_TRADERS);
        if (captain)
            ship->character->faction = nullptr;
        else
            ship->character = nullptr;
        core::PlainRandom::script({roll(0, 5), roll(1, 5), roll(2, 5), roll(3, 5), roll(4, 5)});
        EXPECT_TRUE(ChancePanelBase::_createRandomly(ship));
        EXPECT_EQ(count<chance::ChancePanelTrade>(), 1u) << captain;
        EXPECT_EQ(panels(), 1u) << captain;
    }
}

// A beacon's trap opens with the line the quotes keep under the caller's faction name (the
// section's default for a faction without one); an attack out of the general draw opens with
// no line at all.
TEST_F(FlightContact, ABeaconsTrapOpensWithItsFactionsLineAndAnAttackWithNone) {
    // The lower-case key is a decoy: it matches the short name given to the faction below, so a
    // lookup by short name would return the wrong line and fail the test.
    data.write("quotes.dat", "[beingattacked]\nThe Pirates=A beacon, and you came to it.\npirates=Not by short name.\n"
                             "default=Stand by.\n");
    // Quotes may already have been read from the file that SetUp wrote, so they are dropped to let
    // the new text be loaded.
    definitions::Quotes::reset();
    const int pirates = definitions::factions::FactionDefinition::FACTION_PIRATES;
    player.factionAffiliation[static_cast<std::size_t>(pirates)] = 0.1;
    struct Case {
        bool beacon;
        const char* factionName;
        const char* line;
    } cases[] = {{true, "The Pirates", "A beacon, and you came to it."},
                 {true, "The Nobodies", "Stand by."},
                 {false, "The Pirates", ""}};
    for (const auto& c : cases) {
        std::shared_ptr<galaxy::NpcShipIcon> ship;
        if (c.beacon) ship = met<galaxy::NpcShipBeacon>(pirates);
        else ship = met<galaxy::NpcShipIcon>(pirates);
        ship->character->faction->name = c.factionName;
        // Set in each case, including the faction without a line of its own: "The Nobodies" must
        // get the default "Stand by." and not the line stored under "pirates".
        ship->character->faction->shortName = "pirates";
        // A beacon's trap, or the attack of the general draw.
        core::PlainRandom::script({c.beacon ? 0.2 : roll(0, 5)});
        ChancePanelBase::createRandomly(ship);
        std::vector<std::shared_ptr<qor::game::Entity>> prompts;
        // Prompts closed in earlier passes may still be listed, so those marked removed are left
        // out before exactly one is required.
        for (const auto& e : *world.scene->entities->every<dialog::DialogClassBattle>())
            if (!e->_removed) prompts.push_back(e);
        ASSERT_EQ(prompts.size(), 1u) << c.factionName;
        const auto& prompt = static_cast<dialog::DialogClassBattle&>(*prompts[0]);
        EXPECT_EQ(prompt.context, "beingattacked");
        EXPECT_EQ(prompt.defaultText, c.line) << c.beacon << " " << c.factionName;
        prompts[0]->remove();
        prompts[0]->remove();
    }
}
