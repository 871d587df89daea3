#pragma once
// The galaxy map's answers to what the objects on it ask of it (its planets, the player's
// ship, routes, record, prices, the third act, the display over it, the map device in use and
// the fade speeds); install gives them to the galaxy's floor once at start-up
// (galaxy::IconMapView).

#include "galaxy/IconMapView.h"

namespace scenes {

class GalaxySceneView : public galaxy::IconMapView {
public:
    static void install();

    bool isMap(const Scene& scene) const override;
    bool showsSolarSystem(const Scene& map) const override;
    int systemNumber(const Scene& map) const override;
    const Planets& planets(const Scene& map) const override;
    const Entities& planetDecals(const Scene& map) const override;
    std::shared_ptr<galaxy::PlayerShipIcon> playerIcon(const Scene& map) const override;
    std::shared_ptr<galaxy::PathfindGalaxy> pathfinding(const Scene& map) const override;
    std::shared_ptr<definitions::world::SpaceMapDefinition> definition(const Scene& map) const override;
    std::shared_ptr<definitions::world::SalePricing> pricing(const Scene& map) const override;
    bool planetsForcedVisible(const Scene& map) const override;
    bool allPlanetsRevealed(const Scene& map) const override;
    bool inAct3(Scene& map) const override;
    bool pointerOnDisplay(const Scene& map) const override;
    std::shared_ptr<definitions::item::ItemDefinition> activeBridgeItem(Scene& map, ItemKindTest isKind) const override;
    double fadeSpeed() const override;
    double slowFadeSpeed() const override;
};

}  // namespace scenes
