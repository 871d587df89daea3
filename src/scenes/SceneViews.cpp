/*
 * Lets prompts and panels read and steer ports, maps, battles and dialogs without knowing the
 * scene classes. Four small adapters implement interfaces of the dialog code, and install hands
 * one of each over. They hold no state: each call takes a scene, casts it to the class it needs
 * and reads or sets that scene's own fields. A scene of another kind gives false, 0, an empty
 * value or null, and the setters ignore it, so callers need not check the kind first.
 */
#include "scenes/SceneViews.h"

#include <memory>

#include "dialog/PromptBattleView.h"
#include "dialog/DialogView.h"
#include "dialog/PromptMapView.h"
#include "dialog/PortView.h"
#include "gui/PlayerUserInterface.h"
#include "scenes/BattleScene.h"
#include "scenes/DialogScene.h"
#include "scenes/DockedScene.h"
#include "scenes/GalaxyScene.h"

namespace scenes {

namespace {

using ScenePtr = std::shared_ptr<qor::game::Scene>;

// These three casts give null for a null scene too, so the adapters' one check covers both a
// missing scene and one of the wrong kind.
std::shared_ptr<DockedScene> viewedPort(const ScenePtr& scene) { return std::dynamic_pointer_cast<DockedScene>(scene); }

std::shared_ptr<GalaxyScene> viewedMap(const ScenePtr& scene) { return std::dynamic_pointer_cast<GalaxyScene>(scene); }

std::shared_ptr<BattleScene> viewedBattle(const ScenePtr& scene) { return std::dynamic_pointer_cast<BattleScene>(scene); }

// Offers the port's take-off and repair to the prompts. There are two ways to leave: startTakeOff
// raises the flyingOff flag, which takingOff then reports, while flyOff calls the port's own
// method directly.
class PortSeenByPrompts : public dialog::PortView {
public:
    bool isPort(const ScenePtr& scene) const override { return viewedPort(scene) != nullptr; }
    // The optional keeps "not a port" apart from a port whose number is 0, which a bare int could
    // not do.
    std::optional<int> dockNumber(const ScenePtr& scene) const override {
        const auto port = viewedPort(scene);
        return port ? std::optional<int>(port->worldNumber) : std::nullopt;
    }
    Dock dock(const ScenePtr& scene) const override {
        const auto port = viewedPort(scene);
        return port ? port->definition : nullptr;
    }
    Event panicEvent(const ScenePtr& scene) const override {
        const auto port = viewedPort(scene);
        return port ? port->panicEvent : nullptr;
    }
    bool takingOff(const ScenePtr& scene) const override {
        const auto port = viewedPort(scene);
        // Any value but 0 counts as taking off, not just the 1 that startTakeOff writes.
        return port && port->flyingOff != 0;
    }
    void startTakeOff(const ScenePtr& scene) const override {
        if (const auto port = viewedPort(scene)) port->flyingOff = 1;
    }
    void flyOff(const ScenePtr& scene) const override {
        if (const auto port = viewedPort(scene)) port->flyOff();
    }
    // False covers both a repair that is not free and a scene that is no port; ask isPort where
    // the difference matters.
    bool repairFree(const ScenePtr& scene) const override {
        const auto port = viewedPort(scene);
        return port && port->repairFree();
    }
    void repairHull(const ScenePtr& scene) const override {
        if (const auto port = viewedPort(scene)) port->doAutoRepair();
    }
};

// Reads the galaxy map for the prompts and builds solar system maps for them.
class MapSeenByPrompts : public dialog::PromptMapView {
public:
    bool isMap(const ScenePtr& scene) const override { return viewedMap(scene) != nullptr; }
    bool isSystemMap(const ScenePtr& scene) const override {
        const auto map = viewedMap(scene);
        return map && map->solarSystem;
    }
    MapDefinition definition(const ScenePtr& scene) const override {
        const auto map = viewedMap(scene);
        return map ? map->definition : nullptr;
    }
    int systemNumber(const ScenePtr& scene) const override {
        const auto map = viewedMap(scene);
        return map ? map->worldNumber : 0;
    }
    // The list is returned by value, so adding or removing entries in it does not change the map's
    // own list.
    Planets planets(const ScenePtr& scene) const override {
        const auto map = viewedMap(scene);
        return map ? map->allPlanets : Planets{};
    }
    PlayerIcon playerIcon(const ScenePtr& scene) const override {
        const auto map = viewedMap(scene);
        return map ? map->playerIcon : nullptr;
    }
    EntityPtr display(const ScenePtr& scene) const override {
        const auto map = viewedMap(scene);
        return map ? map->playerUserInterface : nullptr;
    }
    // Prepares the map of one system with the given planet as its default. It is not pushed here:
    // the caller receives the scene and has to put it on the machine.
    ScenePtr makeSystemMap(int world, int planet) const override {
        auto map = GalaxyScene::create();
        map->defaultPlanetNumber = planet;
        map->worldNumber = world;
        map->solarSystem = true;
        return map;
    }
};

// Lets a prompt set up a battle step by step: makeBattle returns a bare scene, and the setters
// then fill in the enemy, context and rules. The setters act on whichever battle they are handed,
// so they also change one that is already running.
class BattleSeenByPrompts : public dialog::PromptBattleView {
public:
    bool isBattle(const ScenePtr& scene) const override { return viewedBattle(scene) != nullptr; }
    bool fleeAllowed(const ScenePtr& scene) const override {
        const auto battle = viewedBattle(scene);
        // An ordinary battle can always be fled; a quest battle only if allowFleeInQuest is set.
        // With no battle the answer is false.
        return battle && (!battle->questBattle || battle->allowFleeInQuest);
    }
    ScenePtr makeBattle() const override { return BattleScene::create(); }
    void setEnemy(const ScenePtr& scene, const Character& enemy) const override {
        if (const auto battle = viewedBattle(scene)) battle->enemy = enemy;
    }
    void setContext(const ScenePtr& scene, const std::string& context) const override {
        if (const auto battle = viewedBattle(scene)) battle->context = context;
    }
    void setQuestBattle(const ScenePtr& scene, bool quest) const override {
        if (const auto battle = viewedBattle(scene)) battle->questBattle = quest;
    }
    // The percentage is stored as given, with no range check.
    void setEndHealth(const ScenePtr& scene, int percent) const override {
        if (const auto battle = viewedBattle(scene)) battle->endHealth = percent;
    }
};

class DialogSeenByPrompts : public dialog::DialogView {
public:
    bool isDialogScene(const ScenePtr& scene) const override {
        return std::dynamic_pointer_cast<DialogScene>(scene) != nullptr;
    }
    // Nothing is returned, so a caller that needs to know whether a dialog is up has to test the
    // scene with isDialogScene.
    void open(int number, const std::string& file, bool fullScreen) const override {
        DialogScene::create(number, file, fullScreen);
    }
};

}  // namespace

// Ownership of each adapter passes to the interface it is installed in.
void SceneViews::install() {
    dialog::PortView::install(std::make_unique<PortSeenByPrompts>());
    dialog::PromptMapView::install(std::make_unique<MapSeenByPrompts>());
    dialog::PromptBattleView::install(std::make_unique<BattleSeenByPrompts>());
    dialog::DialogView::install(std::make_unique<DialogSeenByPrompts>());
}

}  // namespace scenes
