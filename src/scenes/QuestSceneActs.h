#pragma once
// The quest stages' questions and acts on the running map and port: which scene runs, its
// planets, ships, bar and pods, the dialogs and prompts a stage opens, and the battle a stage
// starts. The stages are records below the scenes; install gives the record floor these once
// at start-up (definitions::quest::QuestScenes).

#include <memory>

#include "definitions/quest/QuestScenes.h"

namespace scenes {

class DockedScene;
class GalaxyScene;

class QuestSceneActs : public definitions::quest::QuestScenes {
public:
    static void install();

    bool onMap() override;
    int mapSystem() override;
    bool systemMap() override;
    bool inPort() override;
    Dock dock() override;
    int portTicks() override;
    void leavePort() override;

    void showDialog(int number, const std::string& file, bool fullScreen) override;
    void showFind(const std::string& header, const std::string& text, bool flyOff) override;

    EntityPtr barLocation() override;
    bool barOpen() override;
    void eachBarRow(const BarRowVisit& visit) override;
    bool questPodsSent() override;
    void sendQuestPods(bool mining) override;

    void eachPlanet(int number, PlanetBy by, const PlanetVisit& visit) override;
    EntityPtr planetIcon(int number) override;
    void showOccupied(const EntityPtr& planet) override;
    EntityPtr occupy(const EntityPtr& planet, int faction) override;
    std::shared_ptr<std::vector<int>> routeThrough(const std::vector<EntityPtr>& stops) override;

    EntityPtr playerShip() override;
    bool playerRestsAt(const EntityPtr& planet) override;
    EntityPtr makeShip(ShipMake make, std::optional<int> faction, double levelMultiplier) override;
    Captain captainOf(const EntityPtr& ship) override;
    void orderShip(const EntityPtr& ship, const ShipOrders& orders) override;
    bool shipRests(const EntityPtr& ship) override;
    int huntersOnMap() override;
    void clearShips() override;
    void blowUp(const EntityPtr& ship) override;
    void sendAway(int faction) override;
    void quietMap() override;

    bool startBattle(definitions::quest::QuestStageBattle& stage, definitions::quest::QuestDefinition& quest) override;

private:
    // The scene being updated as a map or a port; none otherwise.
    static std::shared_ptr<GalaxyScene> runningMap();
    static std::shared_ptr<DockedScene> runningPort();
};

}  // namespace scenes
