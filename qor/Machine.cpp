#include "qor/Machine.h"

#include <malloc.h>

#include <algorithm>
#include <cmath>

#include "core/ClassInfo.h"
#include "core/Number.h"
#include "core/StaticReset.h"
#include "core/Trace.h"
#include "platform/Lib.h"
#include "platform/Sprite.h"
#include "qor/Config.h"
#include "qor/Fader.h"
#include "qor/audio/Channel.h"
#include "qor/audio/GameSound.h"
#include "qor/flash/display/Sprite.h"
#include "qor/flash/display/View.h"
#include "qor/game/Entity.h"
#include "qor/game/EntityManager.h"
#include "qor/game/Scene.h"
#include "qor/resource/ResourceStreaming.h"
#include "qor/resource/SpriteSheetCollection.h"
#include "qor/tools/Logging.h"
#include "qor/tools/ScreenRotation.h"

namespace qor {

using game::Scene;

std::shared_ptr<Machine> Machine::singleton;
Machine::ScenePtr Machine::currentScene;
Machine::ScenePtr Machine::currentlyUpdatingScene;
int Machine::updateTime = 0;
int Machine::renderTime = 0;
bool Machine::manualGC = false;
int Machine::programLaunch = 0;

namespace {

std::function<int()>& testClock() {
    static std::function<int()> c;
    return c;
}

// The web build's loading scene stays below the scenes pushed over it, unfaded.
bool isLoader(const Machine::ScenePtr& scene) { return scene && core::isA(*scene, "scenes.Loader"); }

// The machine keeps its scenes alive while their steps are bound, so the bound steps hold
// plain pointers, which copy without allocating.
std::function<void()> updateOf(Scene* s) {
    return [s] { s->update(); };
}
std::function<void()> preRenderOf(Scene* s) {
    return [s] { s->preRender(); };
}

}  // namespace

int Machine::clock() { return testClock() ? testClock()() : platform::Lib::getTimer(); }

void Machine::setClock(std::function<int()> c) { testClock() = std::move(c); }

std::shared_ptr<Machine> Machine::create(int w, int h) {
    auto m = std::make_shared<Machine>();
    m->construct(w, h);
    return m;
}

void Machine::construct(int w, int h) {
    programLaunch = clock();
    activeView = nullptr;
    width = w;
    height = h;
    cycle = [this] { noCycle(); };
    preRenderCycle = [this] { noCycle(); };
    inputManager = InputManager::create();
    lastcycletime = clock();
    scenes.clear();
    frameCount = cumulativeTicks = frameRate = 0;
    changingScene = false;
    singleton = self<Machine>();
    framems = Config::capturingVideo ? 20 : 10;
}

void Machine::doGC() {
    // Reference counting frees what is unreferenced at once; departed scenes break their
    // cycles through releaseScene. What they held goes back to the system here: the
    // allocator would otherwise keep it for the next scene, which wants other sizes.
    const int t = clock();
    malloc_trim(0);
    CORE_TRACE("end: " + core::intToText(clock() - t));
}

std::vector<std::shared_ptr<game::Entity>> Machine::allEntities() const {
    std::vector<std::shared_ptr<game::Entity>> all;
    for (const auto& scene : scenes)
        if (scene->entities) all.insert(all.end(), scene->entities->allEntities->begin(), scene->entities->allEntities->end());
    return all;
}

int Machine::totalEntityCount() const {
    std::size_t n = 0;
    for (const auto& scene : scenes)
        if (scene->entities) n += scene->entities->allEntities->size();
    return static_cast<int>(n);
}

void Machine::internalCycle() {
    internalTicks += 1;
    tools::ScreenRotation::update();
    for (std::size_t i = 0; i < audio::GameSound::allSounds.size(); ++i) audio::GameSound::allSounds[i]->update();
    audio::Channel::updateAll();
    resource::SpriteSheetCollection::update();
    InputManager::keyboard->cycle();
    InputManager::mouse->cycle();
    if (changingScene) handleSceneChange();
}

void Machine::handleTimer() {
    if (queued) {
        pushScene(queued);
        queued = nullptr;
    }
    const int now = clock();
    int ticks = core::toInt32(static_cast<double>(now - lastcycletime) / framems);
    cumulativeTicks += ticks;
    if (ticks > MAX_TICKS_PER_EVENT) {
        // A stall slows the game down instead of making it jump: the backlog is dropped.
        ticks = MAX_TICKS_PER_EVENT;
        lastcycletime = now;
    } else {
        lastcycletime += ticks * framems;
    }
    int t0 = 0, t1 = 0;
    for (int i = 0; i < ticks; ++i) {
        t0 = clock();
        internalCycle();
        if (currentScene && currentScene->streaming) {
            if (!currentScene->anyStreaming()) currentScene->streaming = false;
        } else if (active || (currentScene && currentScene->updateDespiteNoFocus)) {
            const auto step = cycle;  // a scene change may rebind cycle while it runs
            if (step) step();
        }
        t1 = clock();
    }
    frameCount += 1;
    if (cumulativeTicks > 100) {
        frameRate = core::toInt32(frameCount * 100.0 / cumulativeTicks);
        frameCount = 0;
        cumulativeTicks = 0;
    }
    if (frameCount % 100 == 0) updateTime = t1 - t0;

    drawFrame();
    if (infoTextHook) infoTextHook();
    tools::Logging::update();
    releaseDepartedScenes();
    resource::ResourceStreaming::update();
}

void Machine::detach() {
    if (timer) timer->stop();
}

void Machine::drawFrame() {
    if (auto root = platform::Lib::current()) root->graphics().clear();
    // The renderer's scratch object is made afresh each frame; the old one leaves the root
    // so the root does not collect one per frame.
    if (auto scratch = flash::display::Sprite::sprite) {
        if (auto parent = scratch->parent()) parent->removeChild(scratch);
        flash::display::Sprite::sprite = nullptr;
    }
    if (const auto step = preRenderCycle) step();
    const int r0 = clock();
    render();
    if (frameCount % 100 == 0) renderTime = clock() - r0;
}

void Machine::render() {
    flash::display::Sprite::reset();
    // A scene that has faded out while the change waits for the incoming one's pages shows
    // nothing: the frame stays dark, and asks for none of the pages let go.
    if (activeView && !(changingScene && darkTicks_ > 0)) activeView->render();
    flash::display::Sprite::finaliseRender();
}

void Machine::releaseScene(const ScenePtr& scene) {
    if (!scene->entities) return;
    const auto entities = *scene->entities->allEntities;  // a copy: removal must not disturb the walk
    for (const auto& e : entities) {
        e->remove(false);
        e->cleanUp();
        e->_removeRegardless();
        // Values in vars can hold other entities of the scene; such cycles would keep
        // the released scene alive.
        if (e->vars) e->vars->clear();
    }
    scene->entities = nullptr;
    scene->cleanUp();
}

void Machine::releaseDepartedScenes() {
    if (changingScene || !scenesToCleanUp || scenesToCleanUp->empty()) return;
    const auto departed = scenesToCleanUp;
    scenesToCleanUp = std::make_shared<std::vector<ScenePtr>>();
    for (const auto& scene : *departed) releaseScene(scene);
    doGC();
}

void Machine::makeCurrent(const ScenePtr& scene) {
    cycle = updateOf(scene.get());
    preRenderCycle = preRenderOf(scene.get());
    activeView = scene->view;
    platform::Lib::setFrameLabel(scene->getClass().name());
}

void Machine::prepareScene(const ScenePtr& scene) {
    if (scene && !scene->initialised) setUpScene(scene);
}

void Machine::setUpScene(const ScenePtr& scene) {
    const auto remembered = currentlyUpdatingScene;
    currentlyUpdatingScene = scene;
    scene->initialise();
    scene->finishInitialise();
    currentlyUpdatingScene = remembered;
}

void Machine::pushScene(const ScenePtr& scene) {
    if (!scene) return;
    previousScene = scenes.empty() ? nullptr : scenes.back();
    scenes.push_back(scene);
    currentScene = scene;
    scene->machine = self<Machine>();
    if (previousScene && !isLoader(previousScene)) {
        startChange();
        // The incoming scene decides how long the outgoing one fades.
        previousScene->fader->fadeOut(scene->fadeOutTime());
        cycle = [this] { noCycle(); };
    } else {
        makeCurrent(scene);
        scene->fader->fadeIn(scene->fadeInTime());
        currentlyUpdatingScene = scene;
        scene->initialise();
        scene->finishInitialise();
    }
    InputManager::mouse->setScene(currentScene);
    scene->machine = self<Machine>();
}

Machine::ScenePtr Machine::popScene(const ScenePtr& scene) {
    if (scene && scene != currentScene) return nullptr;
    if (scenes.size() <= 1) {
        // The machine is never left without a current scene.
        CORE_TRACE("popScene refused: the last scene stays on the stack");
        return nullptr;
    }
    currentScene->_startPopped();
    startChange();
    currentScene->fader->fadeOut(currentScene->fadeOutTime());
    previousScene = scenes.back();
    scenes.pop_back();
    if (!scenesToCleanUp) scenesToCleanUp = std::make_shared<std::vector<ScenePtr>>();
    scenesToCleanUp->push_back(previousScene);
    currentScene = scenes.back();
    const auto remembered = currentlyUpdatingScene;
    currentlyUpdatingScene = currentScene;
    currentScene->machine = self<Machine>();
    if (currentScene->initialised) currentScene->handlePop();
    else {
        currentScene->initialise();
        currentScene->finishInitialise();
    }
    currentlyUpdatingScene = remembered;
    cycle = [this] { noCycle(); };
    InputManager::mouse->setScene(currentScene);
    currentScene->machine = self<Machine>();
    return previousScene;
}

void Machine::swapScene(const ScenePtr& oldScene, const ScenePtr& newScene) {
    if (oldScene == newScene) return;
    if (oldScene && oldScene == currentScene) {
        // Swapping out the scene being stepped would leave the loop on a released scene.
        CORE_TRACE("swapScene refused: the current scene cannot be swapped out");
        return;
    }
    auto it = std::find(scenes.begin(), scenes.end(), oldScene);
    if (it == scenes.end()) return;
    if (!scenesToCleanUp) scenesToCleanUp = std::make_shared<std::vector<ScenePtr>>();
    scenesToCleanUp->push_back(oldScene);
    *it = newScene;
}

void Machine::replaceScene(const ScenePtr& scene) {
    const auto replaced = currentScene;
    if (replaced) replaced->_startPopped();
    pushScene(scene);
    if (!replaced) return;
    auto it = std::find(scenes.begin(), scenes.end(), replaced);
    if (it != scenes.end()) scenes.erase(it);
    // Released like a popped scene once no change is under way.
    if (!scenesToCleanUp) scenesToCleanUp = std::make_shared<std::vector<ScenePtr>>();
    scenesToCleanUp->push_back(replaced);
}

void Machine::queuePushScene(const ScenePtr& scene) { queued = scene; }

void Machine::startChange() {
    changingScene = true;
    decodeQueued_ = false;
    darkTicks_ = 0;
}

void Machine::decodeAhead() {
    if (!decodeQueued_) {
        // The tick after the push or pop: whoever made the change has given the incoming
        // scene its fields by now, and the scene can say what it will draw.
        decodeQueued_ = true;
        decodeQueue.start(currentScene->sheetsAhead());
    }
    decodeQueue.step(previousScene->fader->ticksLeft(), !platform::Lib::realTime());
}

void Machine::handleSceneChange() {
    if (!previousScene) {
        changingScene = false;
        return;
    }
    if (!previousScene->fader->finished()) {
        decodeAhead();
        previousScene->fader->update();
        return;
    }
    // A fader that finishes at once leaves the whole decoding to this tick.
    if (!decodeQueued_) decodeAhead();
    // The scene before has faded out: nothing of it shows, and it is drawn no more. The pages
    // the incoming scene does not want go now, rather than stay beside the incoming scene's
    // while those are made ready. Those decoded for the incoming scene stay, and so do those
    // of a scene set up before it was pushed.
    if (darkTicks_++ == 0) {
        auto spared = decodeQueue.sheets();
        for (auto& sheet : currentScene->sheetsShown()) spared.push_back(std::move(sheet));
        resource::SpriteSheetCollection::clear(false, spared);
    }
    // Against the real clock the change waits, dark, for the pages the workers have not done,
    // but a few ticks at most: a busy machine's workers may take seconds, and the game's own
    // thread then decodes the rest beside them.
    const bool waitNoLonger = !platform::Lib::realTime() || darkTicks_ > MOST_DARK_TICKS;
    if (!decodeQueue.finish(waitNoLonger)) return;
    decodeQueue.clear();
    doGC();
    if (previousScene->replaceOnStack()) {
        for (auto& slot : scenes) {
            if (slot != previousScene) continue;
            auto fresh = std::dynamic_pointer_cast<Scene>(core::Registry::make(previousScene->getClass().name()));
            if (!fresh) continue;
            fresh->machine = self<Machine>();
            // The covered scene never comes back; its entities are released like a popped scene's.
            if (!scenesToCleanUp) scenesToCleanUp = std::make_shared<std::vector<ScenePtr>>();
            scenesToCleanUp->push_back(slot);
            slot = fresh;
        }
    }
    if (!currentScene->initialised) {
        setUpScene(currentScene);
        doGC();
    }
    makeCurrent(currentScene);
    currentScene->fader->fadeIn(currentScene->fadeInTime());
    changingScene = false;
    previousScene = nullptr;
}

void Machine::reset() {
    std::vector<ScenePtr> all;
    if (singleton) {
        singleton->detach();
        all = singleton->scenes;
        if (singleton->scenesToCleanUp) all.insert(all.end(), singleton->scenesToCleanUp->begin(), singleton->scenesToCleanUp->end());
        if (singleton->previousScene) all.push_back(singleton->previousScene);
        if (singleton->queued) all.push_back(singleton->queued);
    }
    if (currentScene) all.push_back(currentScene);
    if (currentlyUpdatingScene) all.push_back(currentlyUpdatingScene);
    for (const auto& scene : all) releaseScene(scene);
    if (singleton) {
        singleton->scenes.clear();
        singleton->scenesToCleanUp = nullptr;
        singleton->previousScene = nullptr;
        singleton->queued = nullptr;
        singleton->decodeQueue.clear();
        singleton->activeView = nullptr;
        singleton->cycle = nullptr;
        singleton->preRenderCycle = nullptr;
        singleton->timer = nullptr;
    }
    singleton = nullptr;
    currentScene = nullptr;
    currentlyUpdatingScene = nullptr;
    updateTime = renderTime = 0;
    manualGC = false;
    programLaunch = 0;
    infoTextHook = nullptr;
    testClock() = nullptr;
}
CORE_RESET_PHASE(Scenes, Machine::reset);

CORE_REGISTER(Machine) {
    b.field("width", &Machine::width);
    b.field("height", &Machine::height);
    b.field("timer", &Machine::timer);
    b.field("inputManager", &Machine::inputManager);
    b.field("activeView", &Machine::activeView);
    b.field("lastcycletime", &Machine::lastcycletime);
    b.field("scenes", &Machine::scenes);
    b.field("frameCount", &Machine::frameCount);
    b.field("cumulativeTicks", &Machine::cumulativeTicks);
    b.field("frameRate", &Machine::frameRate);
    b.field("changingScene", &Machine::changingScene);
    b.field("previousScene", &Machine::previousScene);
    b.field("framems", &Machine::framems);
    b.field("active", &Machine::active);
    b.field("internalTicks", &Machine::internalTicks);
    b.field("queued", &Machine::queued);
    b.readOnlyStaticField("singleton", &Machine::singleton);
    b.readOnlyStaticField("currentScene", &Machine::currentScene);
    b.readOnlyStaticField("currentlyUpdatingScene", &Machine::currentlyUpdatingScene);
    b.readOnlyStaticField("updateTime", &Machine::updateTime);
    b.readOnlyStaticField("renderTime", &Machine::renderTime);
    b.staticField("manualGC", &Machine::manualGC);
    b.readOnlyStaticField("programLaunch", &Machine::programLaunch);
}

}  // namespace qor
