// What a contact of the player's ship with another ship on the map means: which ship is
// handled, what the negotiation is told, and which waiting ship springs an ambush at a dock.

#include <gtest/gtest.h>

#include "definitions/character/CharacterDefinition.h"
#include "definitions/factions/FactionDefinition.h"
#include "definitions/quest/QuestStage.h"
#include "definitions/ship/ShipDefinition.h"
#include "dialog/DialogClassBattle.h"
#include "galaxy/NpcShipBlockade.h"
#include "galaxy/NpcShipIcon.h"
#include "galaxy/NpcShipOccupation.h"
#include "src/galaxy/MapFixture.h"

using definitions::factions::FactionDefinition;
using galaxy::NpcShipIcon;

namespace {

class Contact : public map_test::MapFixture {
protected:
    Contact() {
        for (int f = 0; f < 9; ++f) {
            auto faction = std::make_shared<FactionDefinition>();
            faction->number = f;
            world->factions.push_back(faction);
        }
        world->player->currentWorld = 1;
    }
    Planet home = planet(0, 0);

    std::shared_ptr<NpcShipIcon> at(const Planet& p, int faction = FactionDefinition::FACTION_TRADERS) {
        auto ship = NpcShipIcon::create();
        ship->onPlanet = p;
        ship->position->x = p->position->x;
        ship->position->y = p->position->y;
        ship->factionNumber = faction;
        ship->faction = world->factions[static_cast<std::size_t>(faction)];
        return ship;
    }
    std::shared_ptr<definitions::quest::QuestStage> meeting(NpcShipIcon& ship) {
        ship.questStage = std::make_shared<definitions::quest::QuestStage>();
        return ship.questStage;
    }
};

}  // namespace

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
    EXPECT_FALSE(ignored([](NpcShipIcon& s) { s.noCollideTicks = 0; }));
}

TEST_F(Contact, TheNegotiationIsToldWhyTheShipsMeet) {
    const auto player = playerAt(home);
    auto& standing = world->player->factionAffiliation;
    standing[5] = 0.2;
    auto trader = at(home);
    EXPECT_EQ(player->battleContext(*trader), "beingattacked");
    standing[5] = 0.5;
    EXPECT_EQ(player->battleContext(*trader), "attacking") << "a friendly ship the player attacks";
    standing[1] = 0.9;
    auto pirate = at(home, FactionDefinition::FACTION_PIRATES);
    EXPECT_EQ(player->battleContext(*pirate), "beingattacked") << "a pirate is never the victim";
    world->player->pirating = true;
    standing[5] = 0;
    EXPECT_EQ(player->battleContext(*trader), "attacking");
    EXPECT_EQ(player->battleContext(*pirate), "beingattacked");

    auto hunter = at(home, FactionDefinition::FACTION_BOUNTY_HUNTERS);
    hunter->wantedLevelHunter = true;
    EXPECT_EQ(player->battleContext(*hunter), "attacking") << "not wanted: the faction rule decides";
    world->player->modifyWantedLevel(100000);
    ASSERT_GT(world->player->quantizeWantedLevel(), 0);
    EXPECT_EQ(player->battleContext(*hunter), "bountyhunted");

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

TEST_F(Contact, AnAmbushWaitsAtTheDockOrAsAFadedPirate) {
    const auto player = playerAt(home);
    const auto elsewhere = planet(500, 0);
    auto lurking = at(elsewhere);
    lurking->ambushMode = true;
    EXPECT_FALSE(player->findAmbushEnemy()) << "an ambush at another planet";
    auto waiting = at(home);
    waiting->ambushMode = true;
    EXPECT_EQ(player->findAmbushEnemy(), waiting);
    waiting->remove();

    auto pirate = at(elsewhere, FactionDefinition::FACTION_PIRATES);
    auto hull = definitions::ship::ShipDefinition::create();
    hull->health = hull->totalHealth = 50;
    pirate->character->ships = {hull};
    pirate->setAlpha(0.1);
    EXPECT_FALSE(player->findAmbushEnemy()) << "still in sight";
    pirate->setAlpha(0);
    EXPECT_EQ(player->findAmbushEnemy(), pirate) << "a faded pirate anywhere";
    hull->health = 49;
    EXPECT_FALSE(player->findAmbushEnemy()) << "a damaged one does not";
}
