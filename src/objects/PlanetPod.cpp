/*
 * Flies a pod from a drifting start to its destination, then lets the first of a volley decide
 * what the run brought. Each update moves the pod before looking at its progress; pods other than
 * the first are removed on arrival. The outcome goes to the quests, or else to the installed
 * SceneView, with a timed mark in the world data remembering the run.
 */
#include "objects/PlanetPod.h"

#include "base/WorldData.h"
#include "core/PlainRandom.h"
#include "definitions/character/PlayerDefinition.h"
#include "definitions/quest/QuestDefinition.h"
#include "objects/SceneView.h"
#include "qor/audio/GameSound.h"
#include "qor/game/EntityAnimator.h"
#include "qor/game/Scene.h"
#include "qor/resource/Resources.h"
#include "qor/tools/Interpolation.h"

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
    // Planet 7 gives "planetpod_7" for a search and "planetpod_mining7" for mining, so the two
    // runs never share a mark.
    return (isMining ? MINING_KEY : SEARCH_KEY) + std::to_string(planet);
}

void PlanetPod::_update() {
    fly();
    if (progress < FLIGHT_TICKS) return;
    if (!first) {
        remove();
        return;
    }
    const auto scene = getScene();
    // Until this holds, the arrived pod stays in the scene at scale zero and tries again on each
    // update.
    if (scene && SceneView::installed().isPort(*scene) && scene->guiLayerOK(0)) settle(*scene);
}

void PlanetPod::fly() {
    if (internalTicks > delay) {
        ++progress;
        // The drift bends the path but not its end, because the start's weight is 1 - t: halfway,
        // 200 ticks of drift move the pod 100 off the straight line, and at arrival none.
        startX += 1;
        startY -= 1;
        show();
    } else {
        hide();
    }
    const double t = qor::tools::Interpolation::linearInterpolateLock(0, 1, static_cast<double>(progress) / FLIGHT_TICKS);
    position->x = startX + (destX - startX) * t;
    position->y = startY + (destY - startY) * t;
    // Replaces the scale given at construction; halfway the pod is drawn at 0.25.
    scaleX = scaleY = (1 - t) * (1 - t);
}

void PlanetPod::settle(qor::game::Scene& port) {
    // Comes before the early returns, so the pod goes whichever way the run ends.
    remove();
    const SceneView& view = SceneView::installed();
    const int planet = view.portNumber(port);
    // A run claimed by a quest leaves no timed mark, and neither takes off nor raises the panel.
    if (offerToQuests(planet)) return;
    const auto worldData = base::WorldData::getSingleton();
    if (!worldData) return;
    auto& world = *worldData;
    const std::string key = timedKey(mining, planet);
    // Read before the mark is written below, or every search would look like a repeat. An existing
    // mark is not rewritten, so repeats do not renew its age.
    const bool fresh = world.getTimedData(key).isNull();
    if (mining) view.takeOff(port);
    else view.raiseSearchPanel(port, fresh ? forceNone : true);
    // A mark of the run, not the scene: only its presence and age are ever read.
    if (fresh) world.setTimedData(key, core::Dynamic(true));
}

bool PlanetPod::offerToQuests(int planet) const {
    const auto world = base::WorldData::getSingleton();
    const auto player = world ? world->player : nullptr;
    if (!player) return false;
    // The first quest to accept the pod ends the search; later ones are not asked.
    for (const auto& quest : player->quests)
        if (quest && quest->handlePlanetPod(mining, planet)) return true;
    return false;
}

CORE_FIELDS(PlanetPod, destX, destY, startX, startY, frames, first, mining, delay, forceNone, questBased, progress)

}  // namespace objects
