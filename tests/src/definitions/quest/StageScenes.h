#pragma once
// Stage tests on the running scenes: a system map (the map fixture's) and a port at a dock,
// switched between as the player takes off and lands.

#include <algorithm>
#include <memory>
#include <vector>

#include "definitions/quest/QuestDefinition.h"
#include "definitions/world/DockLocationDefinition.h"
#include "dialog/DialogContainer.h"
#include "docked/TradeLocation.h"
#include "panels/BarPanel.h"
#include "qor/game/EntityManager.h"
#include "scenes/DialogScene.h"
#include "scenes/DockedScene.h"
#include "src/galaxy/MapFixture.h"

namespace quest_test {

class StageScenes : public map_test::MapFixture {
protected:
    std::shared_ptr<definitions::quest::QuestDefinition> quest = std::make_shared<definitions::quest::QuestDefinition>();
    std::shared_ptr<scenes::DockedScene> port;

    void TearDown() override {
        if (port) {
            const auto entities = *port->entities->allEntities;
            for (const auto& e : entities) e->remove(false);
            port->locations.clear();
            port->playerShip = nullptr;
        }
        MapFixture::TearDown();
    }
    // Lands at the dock of that number: a new port, with a bar location.
    scenes::DockedScene& land(int dock, int ticks = 0) {
        port = scenes::DockedScene::create();
        port->definition = std::make_shared<definitions::world::DockLocationDefinition>();
        port->definition->number = dock;
        port->ticks = ticks;
        qor::Machine::currentlyUpdatingScene = port;
        auto bar = docked::TradeLocation::create();
        bar->type = "bar";
        port->locations = {bar};
        return *port;
    }
    void onMap() { qor::Machine::currentlyUpdatingScene = scene; }
    // Opens the bar panel in the port (an empty one: the stages only ask whether it is there).
    std::shared_ptr<panels::BarPanel> openBar() {
        auto panel = std::make_shared<panels::BarPanel>();
        panel->qor::game::Entity::construct();
        return panel;
    }
    // The dialogs the stages asked for, in order: those shown over the map or the port (read
    // and closed at once, as a player clicking through them would), then those still waiting
    // for the input to be free. A stage waits while a dialog is showing.
    std::vector<int> requestedDialogs() {
        std::vector<std::shared_ptr<qor::game::Entity>> shown;
        for (const std::shared_ptr<qor::game::Scene>& s : {std::shared_ptr<qor::game::Scene>(scene),
                                                           std::shared_ptr<qor::game::Scene>(port)})
            if (s) {
                const auto& list = *s->entities->every<dialog::DialogContainer>();
                for (const auto& e : list)
                    if (!e->_removed) shown.push_back(e);
            }
        std::sort(shown.begin(), shown.end(), [](const auto& a, const auto& b) { return a->id < b->id; });
        for (const auto& e : shown) {
            seenDialogs.push_back(std::static_pointer_cast<dialog::DialogContainer>(e)->dialogNumber);
            e->qor::game::Entity::remove();
        }
        // The stages step without the scenes' ticks: the input counts as free again at once.
        for (const std::shared_ptr<qor::game::Scene>& s : {std::shared_ptr<qor::game::Scene>(scene),
                                                           std::shared_ptr<qor::game::Scene>(port)})
            if (s && !shown.empty()) s->changedLayeTicks = s->ticks - 10;
        std::vector<int> numbers = seenDialogs;
        const auto& waiting = scenes::DialogScene::creationQueue;
        numbers.insert(numbers.end(), waiting.begin(), waiting.end());
        return numbers;
    }
    std::vector<int> seenDialogs;
    // One quest update of the stage in the running scene.
    template <class S> void step(S& stage, int n = 1) {
        for (int i = 0; i < n; ++i) stage.update(*quest);
    }
};

}  // namespace quest_test
