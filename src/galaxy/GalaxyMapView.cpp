/*
 * Gives the answers that hold when there is no map: no for the yes-or-no questions, 0 for the
 * system number, and null or an empty list for the rest. Only the two fade speeds carry real
 * values.
 */
#include "galaxy/GalaxyMapView.h"

namespace galaxy {

bool GalaxyMapView::isMap(const Scene&) const { return false; }
bool GalaxyMapView::showsSolarSystem(const Scene&) const { return false; }
int GalaxyMapView::systemNumber(const Scene&) const { return 0; }

const GalaxyMapView::Planets& GalaxyMapView::planets(const Scene&) const {
    // The result is a reference, so the empty list has to outlive the call; one constant list
    // serves all callers.
    static const Planets none;
    return none;
}

const GalaxyMapView::Entities& GalaxyMapView::planetDecals(const Scene&) const {
    static const Entities none;
    return none;
}

std::shared_ptr<PlayerShipIcon> GalaxyMapView::playerIcon(const Scene&) const { return nullptr; }
std::shared_ptr<PathfindGalaxy> GalaxyMapView::pathfinding(const Scene&) const { return nullptr; }
std::shared_ptr<definitions::world::SpaceMapDefinition> GalaxyMapView::definition(const Scene&) const { return nullptr; }
std::shared_ptr<definitions::world::SalePricing> GalaxyMapView::pricing(const Scene&) const { return nullptr; }
bool GalaxyMapView::planetsForcedVisible(const Scene&) const { return false; }
bool GalaxyMapView::allPlanetsRevealed(const Scene&) const { return false; }
bool GalaxyMapView::inAct3(Scene&) const { return false; }
bool GalaxyMapView::pointerOnDisplay(const Scene&) const { return false; }

std::shared_ptr<definitions::item::ItemDefinition> GalaxyMapView::activeBridgeItem(Scene&, ItemKindTest) const {
    return nullptr;
}

// A full fade in takes 50 ticks at this rate, and a full fade out at the slower one takes 200.
double GalaxyMapView::fadeSpeed() const { return 0.02; }
double GalaxyMapView::slowFadeSpeed() const { return 0.005; }

}  // namespace galaxy
