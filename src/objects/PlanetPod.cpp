#include "objects/PlanetPod.h"

#include "base/WorldData.h"
#include "chance/ChancePanelBase.h"
#include "core/PlainRandom.h"
#include "definitions/character/PlayerDefinition.h"
#include "definitions/quest/QuestDefinition.h"
#include "qor/audio/GameSound.h"
#include "qor/game/EntityAnimator.h"
#include "qor/resource/Resources.h"
#include "qor/tools/Interpolation.h"
#include "scenes/DockedScene.h"

namespace objects {

std::shared_ptr<PlanetPod> PlanetPod::create() {
    auto pod = std::make_shared<PlanetPod>();
    pod->construct();
    return pod;
}

void PlanetPod::construct() {
    qor::game::Entity::construct();
    setLayerByName("BeforePlayer");
    frames = qor::resource::Resources::getImageArray("pod.png");
    if (frames) setImage(frames->front());
    auto spin = qor::game::EntityAnimator::create();
    spin->entity = self<PlanetPod>();
    spin->frames = frames;
    spin->frameDelay = 4;
    animator = spin;
    scaleX = 0.5;
    scaleY = 0.5;
    if (frames) setImage(frames->front());
    rotation = core::PlainRandom::next() * 360;
    qor::audio::GameSound::playSound("mine-launch.mp3");
}

std::string PlanetPod::timedKey(bool isMining, int planet) {
    return (isMining ? MINING_KEY : SEARCH_KEY) + std::to_string(planet);
}

void PlanetPod::_update() {
    fly();
    if (progress < FLIGHT_TICKS) return;
    if (!first) {
        remove();
        return;
    }
    const auto docked = std::dynamic_pointer_cast<scenes::DockedScene>(getScene());
    if (docked && docked->guiLayerOK(0)) settle(*docked);
}

void PlanetPod::fly() {
    if (internalTicks > delay) {
        ++progress;
        startX += 1;
        startY -= 1;
        show();
    } else {
        hide();
    }
    const double t = qor::tools::Interpolation::linearInterpolateLock(0, 1, static_cast<double>(progress) / FLIGHT_TICKS);
    position->x = startX + (destX - startX) * t;
    position->y = startY + (destY - startY) * t;
    scaleX = scaleY = (1 - t) * (1 - t);
}

void PlanetPod::settle(scenes::DockedScene& docked) {
    remove();
    if (offerToQuests(docked.worldNumber)) return;
    const auto worldData = base::WorldData::getSingleton();
    if (!worldData) return;
    auto& world = *worldData;
    const std::string key = timedKey(mining, docked.worldNumber);
    const bool fresh = world.getTimedData(key).isNull();
    if (mining) docked.flyingOff = 1;
    else raiseSearchPanel(docked, fresh ? forceNone : true);
    // A mark of the run, not the scene: only its presence and age are ever read.
    if (fresh) world.setTimedData(key, core::Dynamic(true));
}

bool PlanetPod::offerToQuests(int planet) const {
    const auto world = base::WorldData::getSingleton();
    const auto player = world ? world->player : nullptr;
    if (!player) return false;
    for (const auto& quest : player->quests)
        if (quest && quest->handlePlanetPod(mining, planet)) return true;
    return false;
}

void PlanetPod::raiseSearchPanel(scenes::DockedScene& docked, bool nothing) {
    chance::ChancePanelBase::createRandomlyOnDeadPlanet(nothing, docked.playerShipIcon, docked.enemyShipIcon);
}

CORE_FIELDS(PlanetPod, destX, destY, startX, startY, frames, first, mining, delay, forceNone, questBased, progress)

}  // namespace objects
