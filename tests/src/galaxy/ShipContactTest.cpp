// What a contact of the player's ship with another ship on the map means: which ship is
// handled, what the negotiation is told, which waiting ship springs an ambush at a dock, and
// what each contact and landing comes to.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "definitions/character/CharacterDefinition.h"
#include "definitions/character/PlayerDefinition.h"
#include "definitions/item/BridgeItemExtortion.h"
#include "definitions/factions/FactionDefinition.h"
#include "definitions/quest/QuestStage.h"
#include "definitions/ship/ShipDefinition.h"
#include "definitions/ship/ShipDefinitionEscape.h"
#include "definitions/world/SalePricing.h"
#include "dialog/DialogClassBattle.h"
#include "galaxy/NpcShipBlockade.h"
#include "galaxy/NpcShipIcon.h"
#include "galaxy/NpcShipOccupation.h"
#include "gui/LargeIcon.h"
#include "gui/MiscPrompt.h"
#include "gui/PlayerUserInterface.h"
#include "objects/TextNotifier.h"
#include "platform/Files.h"
#include "qor/InputManager.h"
#include "qor/Machine.h"
#include "qor/flash/display/View.h"
#include "qor/resource/SpriteSheetCollection.h"
#include "qor/tools/Mouse.h"
#include "scenes/DockedScene.h"
#include "src/galaxy/MapFixture.h"
#include "src/support/FixtureGalaxy.h"
#include "support/HeadlessPlatform.h"

using definitions::factions::FactionDefinition;
using galaxy::NpcShipIcon;

namespace {

// The cases build on one planet, home, and ships parked on it, and tell whether a contact was
// handled by looking at a quest stage attached to the ship.
class Contact : public map_test::MapFixture {
protected:
    Contact() {
        // The list is filled in number order because at() uses the faction number as an index into
        // it, so a faction added here must keep its place equal to its number.
        for (int f = 0; f < 9; ++f) {
            auto faction = std::make_shared<FactionDefinition>();
            faction->number = f;
            world->factions.push_back(faction);
        }
        world->player->currentWorld = 1;
    }
    // This initialiser runs before the constructor body, so the planet exists before the factions
    // are filled in.
    Planet home = planet(0, 0);

    // The ship gets the planet's exact coordinates, which puts it at distance 0 from a player on
    // the same planet. The faction number and the faction object are separate fields, and both are
    // set so that they agree.
    std::shared_ptr<NpcShipIcon> at(const Planet& p, int faction = FactionDefinition::FACTION_TRADERS) {
        auto ship = NpcShipIcon::create();
        ship->onPlanet = p;
        ship->position->x = p->position->x;
        ship->position->y = p->position->y;
        ship->factionNumber = faction;
        ship->faction = world->factions[static_cast<std::size_t>(faction)];
        return ship;
    }
    // The stage works as a probe: its done flag turns true once the contact is handled. The test
    // holds its own pointer to the stage, so the flag can still be read after the contact has
    // removed the ship.
    std::shared_ptr<definitions::quest::QuestStage> meeting(NpcShipIcon& ship) {
        ship.questStage = std::make_shared<definitions::quest::QuestStage>();
        return ship.questStage;
    }
};

}  // namespace

// Both ships lie on the same spot, so distance cannot choose between them. A ship that is ignored
// still uses up the tick's one contact, and the second ship gets its turn only once the first has
// been removed.
TEST_F(Contact, OnlyTheFirstShipWithin10IsHandledEachTick) {
    const auto player = playerAt(home);
    auto first = at(home), second = at(home);
    first->noCollideTicks = 500;
    const auto secondStage = meeting(*second);
    tick();
    EXPECT_FALSE(secondStage->done) << "the first ship was ignored, and the second not looked at";

    first->noCollideTicks = 0;
    const auto firstStage = meeting(*first);
    tick();
    EXPECT_TRUE(firstStage->done) << "a quest meeting finishes its stage";
    EXPECT_TRUE(first->_removed);
    tick();
    EXPECT_TRUE(secondStage->done);

    // Ships that the contact passes by.
    const auto ignored = [&](const std::function<void(NpcShipIcon&)>& change) {
        // A new ship for each call keeps one changed field from affecting the next case. Calling
        // handleCollision directly skips both the search for a ship in range and the tick, so a
        // counter set to 1 is still 1 when it is tested.
        auto ship = at(home);
        const auto stage = meeting(*ship);
        change(*ship);
        player->handleCollision(ship);
        return !stage->done;
    };
    EXPECT_TRUE(ignored([](NpcShipIcon& s) { s.character->pacifiedTicks = 1; }));
    EXPECT_TRUE(ignored([](NpcShipIcon& s) { s.in_battle = true; }));
    EXPECT_TRUE(ignored([](NpcShipIcon& s) { s.battle_cooldown = 1; }));
    EXPECT_TRUE(ignored([](NpcShipIcon& s) { s.ambushMode = true; }));
    // The control case: with nothing held against the ship its stage does finish, so the results
    // above come from the one field each of them changes.
    EXPECT_FALSE(ignored([](NpcShipIcon& s) { s.noCollideTicks = 0; }));
}

// The steps build on each other: standings, the pirating flag and the wanted level stay as set for
// all the later checks, so moving a line can change what a later one proves.
TEST_F(Contact, TheNegotiationIsToldWhyTheShipsMeet) {
    const auto player = playerAt(home);
    auto& standing = world->player->factionAffiliation;
    // Only the trader's standing differs between the first two checks: 0.2 gives \"beingattacked\"
    // and 0.5 gives \"attacking\". The turning point lies somewhere between them and is not pinned
    // down here.
    standing[5] = 0.2;
    auto trader = at(home);
    EXPECT_EQ(player->battleContext(*trader), "beingattacked");
    standing[5] = 0.5;
    EXPECT_EQ(player->battleContext(*trader), "attacking") << "a friendly ship the player attacks";
    // 0.9 is well above the 0.5 that made the trader a victim, so a good standing is shown to make
    // no difference for a pirate.
    standing[1] = 0.9;
    auto pirate = at(home, FactionDefinition::FACTION_PIRATES);
    EXPECT_EQ(player->battleContext(*pirate), "beingattacked") << "a pirate is never the victim";
    world->player->pirating = true;
    // A standing of 0 alone would give \"beingattacked\", as 0.2 did, so the answer that follows
    // can only come from the pirating flag.
    standing[5] = 0;
    EXPECT_EQ(player->battleContext(*trader), "attacking");
    EXPECT_EQ(player->battleContext(*pirate), "beingattacked");

    auto hunter = at(home, FactionDefinition::FACTION_BOUNTY_HUNTERS);
    // The hunter flag is not enough without a wanted level. The player is still pirating here,
    // which is why the faction rule answers \"attacking\".
    hunter->wantedLevelHunter = true;
    EXPECT_EQ(player->battleContext(*hunter), "attacking") << "not wanted: the faction rule decides";
    world->player->modifyWantedLevel(100000);
    // Guards the next check: if the amount did not reach the first whole wanted level, the hunter
    // would fall back to the faction rule.
    ASSERT_GT(world->player->quantizeWantedLevel(), 0);
    EXPECT_EQ(player->battleContext(*hunter), "bountyhunted");

    // These two are given no planet, faction or standing, and the player is still wanted and
    // pirating, so the kind of ship alone settles the context.
    EXPECT_EQ(player->battleContext(*galaxy::NpcShipBlockade::create()), "occupation");
    EXPECT_EQ(player->battleContext(*galaxy::NpcShipOccupation::create()), "occupation");

    // A hostile contact opens the negotiation with that captain, told the same.
    auto raider = at(home, FactionDefinition::FACTION_PIRATES);
    player->handleCollision(raider);
    const auto& prompts = *scene->entities->every<dialog::DialogClassBattle>();
    ASSERT_EQ(prompts.size(), 1u);
    const auto& prompt = static_cast<const dialog::DialogClassBattle&>(*prompts[0]);
    EXPECT_EQ(prompt.character, raider->character);
    EXPECT_EQ(prompt.context, "beingattacked");
}

// Two rules are tested: a ship in ambush mode counts only at the player's own planet, while a
// pirate counts at any planet if it is fully faded and undamaged. The lurking ship stays on the
// map throughout, so the later checks also show that it is passed over.
TEST_F(Contact, AnAmbushWaitsAtTheDockOrAsAFadedPirate) {
    const auto player = playerAt(home);
    const auto elsewhere = planet(500, 0);
    auto lurking = at(elsewhere);
    lurking->ambushMode = true;
    EXPECT_FALSE(player->findAmbushEnemy()) << "an ambush at another planet";
    auto waiting = at(home);
    waiting->ambushMode = true;
    EXPECT_EQ(player->findAmbushEnemy(), waiting);
    // Taken away so that it cannot be the answer to the pirate checks below.
    waiting->remove();

    auto pirate = at(elsewhere, FactionDefinition::FACTION_PIRATES);
    auto hull = definitions::ship::ShipDefinition::create();
    // Full health is 50 of 50. Further down a single lost point, 49 of 50, is enough to rule the
    // pirate out.
    hull->health = hull->totalHealth = 50;
    pirate->character->ships = {hull};
    pirate->setAlpha(0.1);
    EXPECT_FALSE(player->findAmbushEnemy()) << "still in sight";
    pirate->setAlpha(0);
    EXPECT_EQ(player->findAmbushEnemy(), pirate) << "a faded pirate anywhere";
    hull->health = 49;
    EXPECT_FALSE(player->findAmbushEnemy()) << "a damaged one does not";
}

namespace {

// The system map of a contact case and the overview under it.
struct ContactMap {
    // The fixture and the player are held by reference and belong to one pass of the case loop, so
    // a ContactMap must not be kept beyond it. The members are filled by position where it is
    // made, so their order matters.
    support::FixtureGalaxy& fixture;
    std::shared_ptr<scenes::GalaxyScene> overview, system;
    definitions::character::PlayerDefinition& player;
    // Looks a planet up by its location number, since the numbers used here (0, 2, 33, 3, 4) are
    // not positions in the list. An unknown number gives null.
    std::shared_ptr<galaxy::PlanetIcon> planet(int number) const {
        for (const auto& p : system->allPlanets)
            if (p->number == number) return p;
        return nullptr;
    }
    // Entities already marked as removed can still be listed, so they are left out and the counts
    // in the checks cover live ones only. The result is a copy that later changes to the scene do
    // not alter.
    template <class T> std::vector<std::shared_ptr<T>> all() const {
        std::vector<std::shared_ptr<T>> found;
        for (const auto& e : *system->entities->every<T>())
            if (!e->_removed) found.push_back(std::static_pointer_cast<T>(e));
        return found;
    }
};

}  // namespace

// What a contact or a landing comes to on a running map (the overview under the system, as
// in a game): money taken by extortion or a failed extortion's negotiation, a jump, the
// pod that cannot jump, a beacon and gate 33 that take no landing, and a port that is told
// where it is.
TEST(ContactOutcome, EachContactAndLandingEndsWhereItShould) {
    using Step = std::function<void(ContactMap&)>;
    // A row pairs an action with its check. The check runs straight after the action with no tick
    // between them, so a landing has to change the scene within the call itself, and an action
    // that needs ticks must run them.
    struct Case {
        const char* what;
        double extortion;  // the strength of an extortion device in use; below 0: none
        Step act;
        Step check;
    };
    // A pirate right on the player's ship.
    const auto pirateMet = [](ContactMap& m) {
        // A new entity takes its scene from this pointer, so it must name the system map before
        // the pirate is created.
        qor::Machine::currentlyUpdatingScene = m.system;
        auto pirate = NpcShipIcon::create();
        pirate->factionNumber = FactionDefinition::FACTION_PIRATES;
        pirate->faction = m.fixture.world->factions[FactionDefinition::FACTION_PIRATES];
        pirate->onPlanet = m.system->playerIcon->onPlanet;
        pirate->position->x = m.system->playerIcon->position->x;
        pirate->position->y = m.system->playerIcon->position->y;
        // Up to the tick of the contact: a ship extorted and still in contact is met again.
        for (int i = 0; i < 5 && m.player.money == 1000 && m.all<dialog::DialogClassBattle>().empty(); ++i)
            m.fixture.tick();
    };
    // Returns a step that lands directly, without flying there. The number is captured by value
    // because the step is run long after this call has returned.
    const auto landOn = [](int number) {
        return [number](ContactMap& m) { m.system->playerIcon->landOnPlanet(m.planet(number)); };
    };
    // The two scenes are the overview and the system map above it. A target of -1 means that no
    // jump was set going.
    const auto stays = [](ContactMap& m) {
        EXPECT_EQ(qor::Machine::currentScene, m.system);
        EXPECT_EQ(m.fixture.machine->scenes.size(), 2u) << "nothing pushed or popped";
        EXPECT_EQ(scenes::GalaxyScene::targetSolarSystem, -1);
    };
    const Case cases[] = {
        {"extortion that works pays 50 to 200", 100, pirateMet,
         [](ContactMap& m) {
             EXPECT_GE(m.player.money, 1050);
             EXPECT_LE(m.player.money, 1200);
             const auto pirates = m.all<NpcShipIcon>();
             ASSERT_EQ(pirates.size(), 1u);
             EXPECT_TRUE(pirates[0]->hasBeenExtorted);
             EXPECT_TRUE(m.all<dialog::DialogClassBattle>().empty()) << "no negotiation";
             const auto notices = m.all<objects::TextNotifier>();
             ASSERT_EQ(notices.size(), 1u);
             // The notice must show the exact gain: a player who ends with 1120 has to read
             // \"$120\".
             EXPECT_EQ(notices[0]->text, "$" + std::to_string(m.player.money - 1000));
         }},
        {"extortion that fails opens the negotiation and the ship goes", 0, pirateMet,
         [](ContactMap& m) {
             EXPECT_EQ(m.player.money, 1000);
             EXPECT_TRUE(m.all<NpcShipIcon>().empty());
             const auto prompts = m.all<dialog::DialogClassBattle>();
             ASSERT_EQ(prompts.size(), 1u);
             EXPECT_EQ(prompts[0]->context, "extortfailed");
             EXPECT_EQ(prompts[0]->defaultText, "");
         }},
        {"a gate takes the ship to the overview, bound for its system", -1, landOn(2),
         [](ContactMap& m) {
             // Location 2 was given target system 2 when it was placed, and the map being left is
             // system 1. The jump ends on the overview that was already waiting underneath.
             EXPECT_EQ(scenes::GalaxyScene::targetSolarSystem, 2);
             EXPECT_EQ(scenes::GalaxyScene::fromSolarSystem, 1);
             EXPECT_EQ(qor::Machine::currentScene, m.overview);
         }},
        {"an escape pod cannot jump", -1,
         [landOn](ContactMap& m) {
             // The ship is swapped before landing at the same gate that jumps in the case above,
             // so the pod is the only difference.
             m.player.ships = {definitions::ship::ShipDefinitionEscape::create()};
             landOn(2)(m);
         },
         [stays](ContactMap& m) {
             stays(m);
             const auto prompts = m.all<gui::MiscPrompt>();
             ASSERT_EQ(prompts.size(), 1u);
             EXPECT_EQ(prompts[0]->_name, "Cannot Jump!");
             EXPECT_EQ(prompts[0]->_text, "Escape pods cannot travel between Solar Systems!");
         }},
        {"gate 33 leads nowhere", -1, landOn(33), stays},
        {"a beacon cannot be landed on", -1, landOn(3), stays},
        {"a port is told who landed, who waits in ambush, its backdrop and its prices", -1,
         [landOn](ContactMap& m) {
             // Both the waiting ship and the player are put at planet 4 before the landing, which
             // is when the ambusher is looked for. The waiting ship gets no coordinates, as it is
             // matched by its planet.
             qor::Machine::currentlyUpdatingScene = m.system;
             auto waiting = NpcShipIcon::create();
             waiting->ambushMode = true;
             waiting->onPlanet = m.planet(4);
             m.system->playerIcon->onPlanet = m.planet(4);
             landOn(4)(m);
         },
         [](ContactMap& m) {
             const auto port = std::dynamic_pointer_cast<scenes::DockedScene>(qor::Machine::currentScene);
             ASSERT_TRUE(port);
             EXPECT_EQ(port->playerShipIcon, m.system->playerIcon);
             ASSERT_TRUE(port->enemyShipIcon);
             EXPECT_TRUE(port->enemyShipIcon->ambushMode);
             EXPECT_EQ(port->definition, m.planet(4)->definition);
             EXPECT_EQ(port->worldNumber, 4);
             EXPECT_EQ(port->overrideWorldNumber, 17) << "the dead world's backdrop";
             EXPECT_EQ(port->solarSystemPricing, m.system->pricing);
             // The comparison above would also hold if both prices were null, so this makes sure
             // there are some.
             EXPECT_TRUE(port->solarSystemPricing);
             EXPECT_EQ(m.player.currentPlanet, 4);
             EXPECT_EQ(m.player.currentWorld, 1);
         }},
    };
    // The display's pictures: a click finds the device's icon by its opaque pixels.
    support::HeadlessPlatform platform{960, 600};
    platform::Files::setDataDir(std::string(VELLUMAR_SOURCE_DIR) + "/data");
    qor::resource::SpriteSheetCollection::createWith({"interface", "icons"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The target and origin systems are static and would carry over from a case that jumped,
        // so they are cleared before each one.
        scenes::GalaxyScene::reset();
        support::FixtureGalaxy fixture;
        auto& player = *fixture.world->player;
        player.money = 1000;
        auto hull = definitions::ship::ShipDefinition::create();
        // 0 is a device that fails and a negative value is no device, so the test has to be \">=
        // 0\" and not \"> 0\".
        if (c.extortion >= 0) {
            auto device = definitions::item::BridgeItemExtortion::create();
            device->attribute = c.extortion;
            device->activeTicks = 1000;
            hull->bridge = {device};
        }
        player.ships = {hull};
        fixture.place(0, 0, 0);
        fixture.place(2, 400, 0)->targetSolarSystem = 2;
        // The picture goes on the location placed last, so this line must directly follow its
        // place() call.
        fixture.system->allLocations.back()->imageName = "jumpgate0001.png";
        fixture.place(33, 0, 400);
        fixture.system->allLocations.back()->imageName = "jumpgate0001.png";
        fixture.place(3, -400, 0)->beacon = true;
        fixture.place(4, 0, -400)->overrideWorldNumber = 17;
        // Set before the map is opened, because the port case expects the map to hold these
        // prices.
        fixture.system->pricing = definitions::world::SalePricing::create();
        auto overview = scenes::GalaxyScene::create();
        // Pushed before the system map is opened, so that it lies underneath and is there to
        // return to after a jump.
        fixture.machine->pushScene(overview);
        auto system = fixture.open(0);
        // The limit turns a map that never finishes setting up into a failed assertion instead of
        // an endless loop.
        for (int i = 0; i < 100 && !system->initialised; ++i) fixture.tick();
        ASSERT_TRUE(system->initialised);
        for (int i = 0; i < 10; ++i) fixture.tick();  // the display settles and takes input
        // Ships the map made by itself are cleared away, so that the first contact is with the
        // case's own pirate and the ship counts hold.
        for (const auto& ship : *system->entities->every<NpcShipIcon>()) ship->remove();
        // The device is used as a player uses it: a click on its icon on the map's display.
        if (c.extortion >= 0) {
            const auto& icons = system->playerUserInterface->abilityIcons;
            ASSERT_EQ(icons.size(), 1u) << "the map shows the device";
            // The frame's placing of the pictures, which the pointer is tested against.
            if (const auto place = fixture.machine->preRenderCycle) place();
            const auto& camera = *system->view->camera;
            // Global positions are map coordinates, and subtracting the camera gives screen ones:
            // an icon at 340 with the camera at 100 is at 240.
            const int x = static_cast<int>(icons[0]->getGlobalX() - camera.x);
            const int y = static_cast<int>(icons[0]->getGlobalY() - camera.y);
            qor::InputManager::mouse->handleMouseMove(x, y);
            qor::InputManager::mouse->handleMouseClick(x, y);
            // The click takes effect during a tick, so the device is looked at only after one.
            fixture.tick();
            ASSERT_TRUE(icons[0]->inUse);
        }
        ContactMap m{fixture, overview, system, player};
        c.act(m);
        c.check(m);
    }
    platform::Files::reset();
}
