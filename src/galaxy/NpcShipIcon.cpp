#include "galaxy/NpcShipIcon.h"

#include <cmath>

#include "base/GalaxyCharacters.h"
#include "base/WorldData.h"
#include "definitions/character/CharacterDefinition.h"
#include "definitions/character/PlayerDefinition.h"
#include "definitions/factions/FactionDefinition.h"
#include "definitions/quest/QuestStage.h"
#include "galaxy/PlanetIcon.h"
#include "galaxy/TradeLane.h"
#include "qor/InputManager.h"
#include "qor/flash/display/View.h"
#include "qor/resource/Resources.h"
#include "qor/tools/Mouse.h"
#include "qor/tools/Point.h"
#include "scenes/GalaxyScene.h"

namespace galaxy {

using definitions::factions::FactionDefinition;

namespace {
constexpr double HOVER_RADIUS = 16;
// Where a waiting ship sits beside its planet, so it does not hide the planet.
constexpr double BERTH_OFFSET = 28;
// The map picture of a faction's ships (the hulls of ships.dat, small).
int hullPicture(int faction) { return faction == FactionDefinition::FACTION_PIRATES ? 9 : 4 + faction % 5; }
}  // namespace

std::shared_ptr<NpcShipIcon> NpcShipIcon::create() {
    auto icon = std::make_shared<NpcShipIcon>();
    icon->construct();
    return icon;
}

void NpcShipIcon::setFaction(int number, double levelMultiplier, int fixedLevel) {
    factionNumber = number;
    const auto& world = base::WorldData::_singleton;
    if (world) faction = world->getFaction(number);
    const auto player = world ? world->player : nullptr;
    const int shipLevel = player ? player->level : 1;
    const int level = fixedLevel > 0 ? fixedLevel : static_cast<int>(std::trunc(shipLevel * levelMultiplier));
    character = base::GalaxyCharacters::getSingleton()->getCharacter(number, level);
}

bool NpcShipIcon::hostileToPlayer() const {
    return hostile || factionNumber == FactionDefinition::FACTION_PIRATES;
}

bool NpcShipIcon::mOver() {
    const auto& mouse = qor::InputManager::mouse;
    if (!mouse) return false;
    double cameraX = 0, cameraY = 0;
    if (galaxy() && galaxy()->view && galaxy()->view->camera) {
        cameraX = galaxy()->view->camera->x;
        cameraY = galaxy()->view->camera->y;
    }
    const double dx = mouse->x + cameraX - position->x, dy = mouse->y + cameraY - position->y;
    return dx * dx + dy * dy < HOVER_RADIUS * HOVER_RADIUS;
}

void NpcShipIcon::_init() {
    setLayerByName("AfterPlayer");
    if (isAShip && !getImage())
        setImage(qor::resource::Resources::getImage("galaxyplayer-" + std::to_string(hullPicture(factionNumber)) + ".png"));
}

void NpcShipIcon::_update() {
    if (onPlanet && !target) {
        position->x = onPlanet->position->x + BERTH_OFFSET;
        position->y = onPlanet->position->y - BERTH_OFFSET / 2;
    }
    ShipIcon::_update();
}

bool NpcShipIcon::visible() { return !onPlanet || onPlanet->alpha > PlanetIcon::SHOWN_ALPHA; }

void NpcShipIcon::cleanUp() {
    ShipIcon::cleanUp();
    hoveringTradeLane = nullptr;
    questStage = nullptr;
    hoverA = nullptr;
    hoverB = nullptr;
}

CORE_FIELDS(NpcShipIcon, character, factionNumber, faction, hostile, wantedLevelHunter, searching,
            ambushMode, chance, isAShip, allowGeneralAttacks, hoveringTradeLane, chasingPlayer, in_battle,
            battle_cooldown, questStage, flyQueue, hoverA, hoverB, stationary, chanceSpeedMult, noCollideTicks,
            createQuestBattle, forceNotHostile, chasingPlayerPermanently)

}  // namespace galaxy
