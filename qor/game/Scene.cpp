/*
 * Builds a scene with its view, entity layers and fader, and steps it tick by tick. construct must
 * come first, as finishInitialise uses the fader it creates and the layer lookup reads the map it
 * fills. Both construct and update name the scene in Machine::currentlyUpdatingScene before other
 * work. A tick then runs the subclass's _update, the fader, the entities and the screen shake, in
 * that order, and the tick count also times when interface layers take input.
 */
#include "qor/game/Scene.h"

#include <algorithm>

#include "core/PlainRandom.h"
#include "core/StaticReset.h"
#include "qor/Config.h"
#include "qor/FaderBlackout.h"
#include "qor/Machine.h"
#include "qor/flash/display/Image.h"
#include "qor/game/Entity.h"
#include "qor/game/EntityLayer.h"
#include "qor/game/EntityManager.h"
#include "qor/resource/ResourceStreaming.h"
#include "qor/resource/SpriteSheet.h"

namespace qor::game {

// The last id given out; construct raises it first, so after a reset the next scene gets 1.
int Scene::currentId = 0;
CORE_RESET(Scene::reset);

std::shared_ptr<Scene> Scene::create() {
    auto s = std::make_shared<Scene>();
    s->construct();
    return s;
}

void Scene::construct() {
    deferEntityUpdate = false;
    gameWidth = Config::gameWindowWidth;
    gameHeight = Config::gameWindowHeight;
    screenShakeX = screenShakeY = screenShakeMagnitude = 0;
    // Put back at the end, so a scene built during another's update leaves that one current.
    auto remembered = Machine::currentlyUpdatingScene;
    id = ++currentId;
    // Everything made during the rest of the construction (the fader's sprites) joins
    // this scene.
    Machine::currentlyUpdatingScene = self<Scene>();
    view = flash::display::View::create();
    view->scene = self<Scene>();
    entities = EntityManager::create(self<Scene>());
    layers.clear();
    for (const auto& name : Config::zOrder) {
        auto layer = entities->addNewLayer();
        layer->name = name;
        layers[name] = layer;
    }
    // Needs the filled map, and is null when the default name is not in zOrder.
    defaultLayer = getLayer(Config::defaultLayerName);
    ticks = 0;
    paused = false;
    createFader();
    guiLayerNumber = 0;
    Machine::currentlyUpdatingScene = remembered;
}

void Scene::guiLayerPush() {
    changedLayeTicks = ticks;
    guiLayerNumber += 1;
}

// A pop at 0 still notes the tick, so guiLayerOK refuses input for a while even though the number
// stays.
void Scene::guiLayerPop() {
    changedLayeTicks = ticks;
    if (guiLayerNumber > 0) guiLayerNumber -= 1;
}

// After a push at tick 100, input is refused through tick 104 and taken from 105 by the matching
// layer. A paused scene does not count ticks, so the wait stands still too.
bool Scene::guiLayerOK(int layer) const {
    if (ticks - changedLayeTicks < 5) return false;
    return layer == guiLayerNumber;
}

// The constant is larger than the greatest int; the cast keeps its bits and gives a negative
// number.
void Scene::createFader() { fader = FaderBlackout::create(self<Scene>(), static_cast<int>(0xFF000000u)); }

// From here on, sheetsAhead answers with the sheets the entities show.
void Scene::finishInitialise() {
    initialised = true;
    if (anyStreaming()) {
        fader->setLoading();
        streaming = true;
    }
}

std::vector<std::shared_ptr<resource::SpriteSheet>> Scene::sheetsShown() const {
    std::vector<std::shared_ptr<resource::SpriteSheet>> sheets;
    if (!entities) return sheets;
    for (const auto& entity : *entities->allEntities) {
        const auto image = entity->getImage();
        // The image holds its sheet weakly, so one whose sheet is gone is passed over like an
        // entity without an image.
        const auto sheet = image ? image->spriteSheet.lock() : nullptr;
        if (sheet && std::find(sheets.begin(), sheets.end(), sheet) == sheets.end()) sheets.push_back(sheet);
    }
    return sheets;
}

std::vector<std::shared_ptr<resource::SpriteSheet>> Scene::sheetsAhead() const {
    if (initialised) return sheetsShown();
    return {};
}

// More than a question: each call also asks for the pending images to be loaded first and
// completes those whose clone is ready.
bool Scene::anyStreaming() {
    bool result = false;
    if (!entities) return false;
    const auto list = entities->allEntities;
    for (std::size_t i = 0; i < list->size(); ++i) {
        auto image = (*list)[i]->getImage();
        if (!image || !image->streaming) continue;
        if (auto clone = image->streamingClone) {
            resource::ResourceStreaming::prioritizeResource(*clone);
            // The image takes its own copy of the clone's native picture and stops counting as
            // streaming. This call still returns true for it, so the answer can turn false only at
            // a later call.
            if (!clone->streaming) {
                if (clone->native) image->native = clone->native->clone();
                image->streaming = false;
            }
        } else {
            resource::ResourceStreaming::prioritizeResource(*image);
        }
        result = true;
    }
    return result;
}

void Scene::update() {
    // Set before the pause test, so a paused scene becomes the current one as well.
    Machine::currentlyUpdatingScene = self<Scene>();
    if (paused) return;
    // Raised before the hook, so _update sees the number of its own tick, 1 at the first.
    ticks += 1;
    _update();
    if (fader) fader->update();
    if (!deferEntityUpdate && entities) entities->update();
    if (screenShake > 0) {
        screenShake -= 1;
        // From 30 the count passes 28, 24 and so on to 0, which makes 8 new offsets, each held for
        // the ticks between. The magnitude ends at about 0.43 of its start, and the tick after 0
        // clears the offsets.
        if (screenShake % 4 == 0) {
            screenShakeX = (core::PlainRandom::next() - 0.5) * screenShakeMagnitude;
            screenShakeY = (core::PlainRandom::next() - 0.5) * screenShakeMagnitude;
            screenShakeMagnitude *= 0.9;
        }
    } else {
        screenShakeX = screenShakeY = 0;
    }
}

// Compared with the magnitude as it has faded: a shake of 10 stands at 7.29 after three offsets,
// so a new one of 8 restarts the 30 ticks, while one of 7 is ignored.
void Scene::doScreenShake(double magnitude) {
    if (screenShakeMagnitude < magnitude) {
        screenShake = 30;
        screenShakeMagnitude = magnitude;
    }
}

void Scene::preRender() {
    if (!paused && entities) entities->preRender();
}

// Returns null for an unknown name and adds nothing to the map.
std::shared_ptr<EntityLayer> Scene::getLayer(const std::string& name) const {
    auto it = layers.find(name);
    return it == layers.end() ? nullptr : it->second;
}

void Scene::popScene() {
    // The machine is held weakly; without a living one the pop does nothing.
    if (auto m = machine.lock()) m->popScene(self<Scene>());
}

CORE_REGISTER(Scene) {
    // The strings are separate from the member names, so renaming a member does not change the
    // name it is registered under.
    b.field("deferEntityUpdate", &Scene::deferEntityUpdate);
    b.field("machine", &Scene::machine);
    b.field("entities", &Scene::entities);
    b.field("view", &Scene::view);
    b.field("ticks", &Scene::ticks);
    b.field("layers", &Scene::layers);
    b.field("defaultLayer", &Scene::defaultLayer);
    b.field("paused", &Scene::paused);
    b.field("softPaused", &Scene::softPaused);
    b.field("fader", &Scene::fader);
    b.field("loadingDisplay", &Scene::loadingDisplay);
    b.field("guiLayerNumber", &Scene::guiLayerNumber);
    b.field("changedLayeTicks", &Scene::changedLayeTicks);
    b.field("renderParticles", &Scene::renderParticles);
    b.field("streaming", &Scene::streaming);
    b.field("id", &Scene::id);
    b.field("screenShake", &Scene::screenShake);
    b.field("screenShakeX", &Scene::screenShakeX);
    b.field("screenShakeY", &Scene::screenShakeY);
    b.field("screenShakeMagnitude", &Scene::screenShakeMagnitude);
    b.field("removeFromStack", &Scene::removeFromStack);
    b.field("initialised", &Scene::initialised);
    b.field("gameWidth", &Scene::gameWidth);
    b.field("gameHeight", &Scene::gameHeight);
    b.field("updateDespiteNoFocus", &Scene::updateDespiteNoFocus);
    // A static member has an ordinary address, not a pointer to member, so it is registered by a
    // call of its own.
    b.staticField("currentId", &Scene::currentId);
}

}  // namespace qor::game
