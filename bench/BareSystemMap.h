#pragma once
// A system map's scene, the one being updated, over a world of the benchmark's own: a new
// player and no geography, the map past its first ticks. The benchmark places on it what it
// measures. Closing it lets go of the map's entities (its lanes and planets refer to each
// other), then resets the engine.

#include <memory>

#include "HeadlessGame.h"
#include "base/WorldData.h"
#include "definitions/character/PlayerDefinition.h"
#include "qor/Machine.h"
#include "scenes/GalaxyScene.h"

namespace bench {

class BareSystemMap : public GameData {
public:
    BareSystemMap() {
        world = std::make_shared<base::WorldData>();
        world->player = std::make_shared<definitions::character::PlayerDefinition>();
        base::WorldData::_singleton = world;
        scene = scenes::GalaxyScene::create();
        scene->solarSystem = true;
        scene->ticks = 100;
        qor::Machine::currentlyUpdatingScene = scene;
    }
    ~BareSystemMap() {
        Release::releaseScene(scene);
        qor::Machine::currentlyUpdatingScene = nullptr;
    }

    std::shared_ptr<base::WorldData> world;
    std::shared_ptr<scenes::GalaxyScene> scene;

private:
    struct Release : qor::Machine {
        using qor::Machine::releaseScene;
    };
};

}  // namespace bench
