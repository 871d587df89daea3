#pragma once
// The "Map" tab of a system map: a reduced overview of the planets the player can reach and
// the safe lanes between them, with the system's name above; it opens on the whole map where
// the window holds it, else on the player's ship.
// A place the running quest step points at that the ship cannot reach yet stands there too,
// dimmed under the no-travel sign with the Navigation level it needs; it cannot be clicked.
// The overview is dragged with the mouse and glides to where it is let go; a click on a
// planet sends the ship there by its route and closes the map. The map is built when the
// panel opens and shows that moment: a planet revealed or a lane turned dangerous later shows
// only when the map is opened again.

#include <memory>
#include <vector>

#include "panels/PanelBase.h"

namespace qor::game {
class EntityBounds;
}
namespace qor::tools {
class Point;
}
namespace galaxy {
class PlanetIcon;
}

namespace panels {

class GalaxyMapPanel : public PanelBase {
public:
    CORE_CLASS(GalaxyMapPanel, "panels.GalaxyMapPanel", PanelBase)

    static constexpr double MAP_SCALE = 0.315;    // distances on the overview
    static constexpr double PLANET_SCALE = 0.8;   // a planet's mark over its own scale
    static constexpr double MARKER_SCALE = 0.25;  // a lane marker's mark
    static constexpr double DRAG_LIMIT = 5000;    // the furthest a tick's drag moves the map
    static constexpr double GLIDE = 0.01;         // sqrt of it: a tenth of the way each tick
    static constexpr double FRAME_MARGIN = 12;    // kept between the opening map and the window's edges

    static std::shared_ptr<GalaxyMapPanel> create();
    void construct();

    std::shared_ptr<qor::game::EntityBounds> mapViewPort;
    Ptr map;  // holds every mark; moved to drag the map
    std::shared_ptr<qor::tools::Point> center;
    std::shared_ptr<qor::tools::Point> targetPosition;
    std::shared_ptr<qor::tools::Point> lastMousePosition;
    bool dragging = false;
    std::vector<Ptr> planetIcons;
    Ptr name;

    void _update() override;
    std::string panelName() const override { return ""; }
    void setViewport(qor::game::Entity& e) const override;
    virtual void buildMap();
    // Glides the map until map point (x, y) stands in the middle of the window.
    virtual void centerOnMapPosition(double x, double y);
    // Puts the map at once at (x, y) and stops any glide.
    virtual void snapToMapPosition(double x, double y);
    virtual bool mouseInMapBounds() const;
    virtual void updateDragging();

private:
    // The map the panel is open over; none over any other scene.
    std::shared_ptr<qor::game::Scene> galaxyScene();
    bool shown(galaxy::PlanetIcon& planet);
    void addLanes(const qor::tools::Point& ship);
    void addPlanet(const std::shared_ptr<galaxy::PlanetIcon>& planet, const qor::tools::Point& ship);
    void addLabel(const galaxy::PlanetIcon& planet, const qor::tools::Point& at);
    std::vector<Ptr> goalsOfTheStep();
    void addGoal(const galaxy::PlanetIcon& planet, const qor::tools::Point& ship);
    void frameTheMap();
};

}  // namespace panels
