#pragma once
// What the objects of a galaxy map see of the map they stand on: whether a scene is a map and
// whether it shows one solar system (and which), its planets and their decals, the player's
// ship, the routes, the record it was built from and its prices, whether every planet is shown
// or revealed, whether the campaign's third act has begun, whether the pointer is on the
// heads-up display over it, the map device in use and how fast its objects fade. The scenes
// install the answers once at start-up; until then no scene is a map.

#include <memory>
#include <vector>

#include "core/Installed.h"

namespace definitions::world {
class SalePricing;
}
namespace definitions::item {
class ItemDefinition;
}
namespace definitions::world {
class SpaceMapDefinition;
}
namespace qor::game {
class Entity;
class Scene;
}  // namespace qor::game

namespace galaxy {

class PathfindGalaxy;
class PlanetIcon;
class PlayerShipIcon;

class IconMapView : public core::Installed<IconMapView> {
public:
    using Scene = qor::game::Scene;
    using Planets = std::vector<std::shared_ptr<PlanetIcon>>;
    using Entities = std::vector<std::shared_ptr<qor::game::Entity>>;
    using ItemKindTest = bool (*)(const definitions::item::ItemDefinition&);

    virtual ~IconMapView() = default;

    virtual bool isMap(const Scene& scene) const;
    virtual bool showsSolarSystem(const Scene& map) const;
    // The solar system shown, counted from 1.
    virtual int systemNumber(const Scene& map) const;
    virtual const Planets& planets(const Scene& map) const;
    virtual const Entities& planetDecals(const Scene& map) const;
    virtual std::shared_ptr<PlayerShipIcon> playerIcon(const Scene& map) const;
    virtual std::shared_ptr<PathfindGalaxy> pathfinding(const Scene& map) const;
    virtual std::shared_ptr<definitions::world::SpaceMapDefinition> definition(const Scene& map) const;
    virtual std::shared_ptr<definitions::world::SalePricing> pricing(const Scene& map) const;
    virtual bool planetsForcedVisible(const Scene& map) const;
    virtual bool allPlanetsRevealed(const Scene& map) const;
    virtual bool inAct3(Scene& map) const;
    // The pointer is on the heads-up display that lies over the map.
    virtual bool pointerOnDisplay(const Scene& map) const;
    // The map device of a kind whose ability icon on the display is in use now, or none.
    virtual std::shared_ptr<definitions::item::ItemDefinition> activeBridgeItem(Scene& map, ItemKindTest isKind) const;
    template <class T> std::shared_ptr<T> activeBridgeItem(Scene& map) const {
        return std::static_pointer_cast<T>(activeBridgeItem(
            map, [](const definitions::item::ItemDefinition& i) { return dynamic_cast<const T*>(&i) != nullptr; }));
    }
    // The alpha a map's object gains per tick while shown, and loses while hidden.
    virtual double fadeSpeed() const;
    virtual double slowFadeSpeed() const;
};

}  // namespace galaxy
