/*
 * Supplies the default answers for when no other view is installed: every query reports no map,
 * nothing shown and nothing found, so callers can ask without first checking for a map. Only the
 * two fade speeds carry real values.
 */
#include "galaxy/IconMapView.h"

namespace galaxy {

bool IconMapView::isMap(const Scene&) const { return false; }
bool IconMapView::showsSolarSystem(const Scene&) const { return false; }
// Systems count from 1, so 0 can't be mistaken for one.
int IconMapView::systemNumber(const Scene&) const { return 0; }

const IconMapView::Planets& IconMapView::planets(const Scene&) const {
    // The result is returned by reference, so the empty list is static and outlives the call.
    static const Planets none;
    return none;
}

const IconMapView::Entities& IconMapView::planetDecals(const Scene&) const {
    static const Entities none;
    return none;
}

std::shared_ptr<PlayerShipIcon> IconMapView::playerIcon(const Scene&) const { return nullptr; }
std::shared_ptr<PathfindGalaxy> IconMapView::pathfinding(const Scene&) const { return nullptr; }
std::shared_ptr<definitions::world::SpaceMapDefinition> IconMapView::definition(const Scene&) const { return nullptr; }
std::shared_ptr<definitions::world::SalePricing> IconMapView::pricing(const Scene&) const { return nullptr; }
bool IconMapView::planetsForcedVisible(const Scene&) const { return false; }
bool IconMapView::allPlanetsRevealed(const Scene&) const { return false; }
bool IconMapView::inAct3(Scene&) const { return false; }
bool IconMapView::pointerOnDisplay(const Scene&) const { return false; }

std::shared_ptr<definitions::item::ItemDefinition> IconMapView::activeBridgeItem(Scene&, ItemKindTest) const {
    return nullptr;
}

// At 0.02 a tick a full fade takes 50 ticks; at the slow 0.005 it takes 200.
double IconMapView::fadeSpeed() const { return 0.02; }
double IconMapView::slowFadeSpeed() const { return 0.005; }

}  // namespace galaxy
