/*
 * Scatters a probe near its planet and then, on each update, checks the player's mining record to
 * decide whether it brightens or fades. updateMining only sets the tint and the dying flag;
 * _update does the fading and removal. Once set, dying isn't cleared here, so a fading probe
 * doesn't recover.
 */
#include "galaxy/MiningDrone.h"

#include <algorithm>

#include "base/WorldData.h"
#include "core/PlainRandom.h"
#include "definitions/character/PlayerDefinition.h"
#include "galaxy/PlanetIcon.h"
#include "qor/game/EntityHelper.h"
#include "qor/resource/Resources.h"

namespace galaxy {

using definitions::character::PlayerDefinition;

std::shared_ptr<MiningDrone> MiningDrone::create(const std::shared_ptr<PlanetIcon>& planet, int solarSystem,
                                                 int planetNumber) {
    auto d = std::make_shared<MiningDrone>();
    d->construct(planet, solarSystem, planetNumber);
    return d;
}

void MiningDrone::construct(const std::shared_ptr<PlanetIcon>& p, int system, int number) {
    GalaxyEntity::construct();
    planet = p;
    solarSystem = system;
    planetNumber = number;
    if (p) {
        // The random factor runs from -1 to 1, so a planet 100 wide puts the probe at most 35 to
        // either side of its position.
        position->x = p->position->x + p->getWidth() * SPREAD * (2 * core::PlainRandom::next() - 1);
        position->y = p->position->y + p->getHeight() * SPREAD * (2 * core::PlainRandom::next() - 1);
    }
    setLayerByName(LAYER);
    const auto frames = qor::resource::Resources::getImageArray(FRAMES);
    if (frames && !frames->empty()) getHelper()->animate(frames);
    if (base::WorldData::_singleton) player = base::WorldData::_singleton->player;
    tint = 0;
}

void MiningDrone::_update() {
    updateGalaxyVisibility();
    updateMining();
    if (!dying) return;
    // Fades from the current alpha, after the visibility update has run.
    setAlpha(alpha - FADE_STEP);
    if (alpha <= 0) remove();
}

void MiningDrone::updateMining() {
    // Without a player there is no mining to follow, so the probe fades out.
    if (!player) {
        dying = true;
        return;
    }
    // A progress of -1 ends the probe whatever the mining state says; the state is still read, so
    // the tint can go on rising during the fade.
    if (player->getMiningProgress(solarSystem, planetNumber) == -1) dying = true;
    miningState = player->getMiningState(solarSystem, planetNumber);
    if (miningState == PlayerDefinition::MINING_STATE_NO_ACTIVITY) {
        dying = true;
    } else if (miningState == PlayerDefinition::MINING_STATE_RESULT_PENDING) {
        if (tint < MAX_TINT) tint = std::min(MAX_TINT, tint + TINT_STEP);
        // The channels start at 1 and reach about 2.13 at the full tint of 1.5, after some 150
        // updates.
        tintr = tintg = tintb = 1 + tint * TINT_FACTOR;
    }
}

CORE_FIELDS(MiningDrone, player, planet, solarSystem, planetNumber, miningState, dying, tint)

}  // namespace galaxy
