#pragma once
// A solar-system map in the making for the map objects' tests: the running world, a galaxy
// scene that accepts input, and planet icons and lanes placed by hand.

#include <gtest/gtest.h>

#include <memory>

#include "base/WorldData.h"
#include "definitions/character/PlayerDefinition.h"
#include "definitions/world/DockLocationDefinition.h"
#include "galaxy/PlanetIcon.h"
#include "galaxy/PlayerShipIcon.h"
#include "galaxy/TradeLane.h"
#include "qor/Machine.h"
#include "qor/game/EntityManager.h"
#include "scenes/GalaxyScene.h"
#include "src/support/RunningWorld.h"

namespace map_test {

// Breaks the map's reference cycles at the end of a test, as the machine does for a scene
// that has left the stack.
struct SceneRelease : qor::Machine {
    using qor::Machine::releaseScene;
};

class MapFixture : public ::testing::Test {
protected:
    using Planet = std::shared_ptr<galaxy::PlanetIcon>;
    using Lane = std::shared_ptr<galaxy::TradeLane>;

    std::shared_ptr<base::WorldData> world = [] {
        base::WorldData::loadDone = true;
        return support::runningWorld();
    }();
    std::shared_ptr<scenes::GalaxyScene> scene = makeScene(true);

    std::shared_ptr<scenes::GalaxyScene> makeScene(bool solarSystem) {
        auto s = scenes::GalaxyScene::create();
        s->solarSystem = solarSystem;
        s->ticks = 100;  // long past the last change of interface layer: input is taken
        s->allPlanetsRevealed = true;  // planets without a dock record can be travelled to
        s->playerDefinition = world->player;
        qor::Machine::currentlyUpdatingScene = s;
        return s;
    }
    void TearDown() override {
        SceneRelease::releaseScene(scene);
        qor::Machine::currentlyUpdatingScene = nullptr;
    }

    void navigation(int level) {
        world->player->skills[definitions::character::PlayerDefinition::SKILL_NAVIGATION] = level;
    }
    // A planet; with a minimum skill it gets a dock record of that number.
    Planet planet(double x, double y, int minimumSkill = -1, int number = 0) {
        auto p = galaxy::PlanetIcon::create();
        p->position->x = x;
        p->position->y = y;
        p->number = number;
        if (minimumSkill >= 0) {
            p->definition = std::make_shared<definitions::world::DockLocationDefinition>();
            p->definition->minimumSkill = minimumSkill;
            p->definition->number = number;
        }
        return p;
    }
    Lane lane(double x, double y, bool dangerous = false) {
        auto l = galaxy::TradeLane::create();
        l->position->x = x;
        l->position->y = y;
        l->isDangerous = dangerous;
        return l;
    }
    // A lane already bound to its two ends, which list each other.
    Lane join(const Planet& a, const Planet& b, bool dangerous = false) {
        auto l = lane((a->position->x + b->position->x) / 2, (a->position->y + b->position->y) / 2, dangerous);
        l->planetA = a;
        l->planetB = b;
        l->link(l);
        return l;
    }
    std::shared_ptr<galaxy::PlayerShipIcon> playerAt(const Planet& p) {
        scene->playerIcon = galaxy::PlayerShipIcon::create();
        scene->playerIcon->onPlanet = p;
        return scene->playerIcon;
    }
    void tick(int n = 1) {
        for (int i = 0; i < n; ++i) {
            qor::Machine::currentlyUpdatingScene = scene;
            scene->ticks += 1;
            scene->entities->update();
        }
    }
};

}  // namespace map_test
