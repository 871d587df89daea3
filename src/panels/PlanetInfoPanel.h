#pragma once
// The planets of the current solar system one at a time: a row of planet pictures with their
// names across the top (the chosen one in the middle, three either side), arrows to step
// through them, and the chosen planet's title, state, population, capital, a quotation and
// its description. It lists the planets of the solar-system map on the scene stack; without
// one it opens empty.

#include <memory>
#include <string>
#include <vector>

#include "panels/PanelBase.h"

namespace definitions::world {
class DockLocationDefinition;
}
namespace galaxy {
class PlanetIcon;
}

namespace panels {

class PlanetInfoPanel : public PanelBase {
public:
    CORE_CLASS(PlanetInfoPanel, "panels.PlanetInfoPanel", PanelBase)

    using Planet = std::shared_ptr<galaxy::PlanetIcon>;

    static constexpr int VISIBLE_EITHER_SIDE = 3;
    static constexpr double PICTURE_SPACING = 80;
    static constexpr double PICTURE_MAX_HEIGHT = 75;
    static constexpr int TEXT_WIDTH = 600;
    static constexpr int LINE_HEIGHT = 16;
    static constexpr int INFO_LINES = 4;  // state, population, capital, quotation

    static std::shared_ptr<PlanetInfoPanel> create();
    void construct();

    Planet specificPlanetSelected;
    std::vector<Ptr> headerIcons;
    Ptr last;
    Ptr next;
    int curPlanet = 0;
    std::vector<Ptr> allLines;
    std::vector<Planet> allPlanets;
    Ptr header;

    std::string panelName() const override { return "planets"; }
    void _init() override;
    void _update() override;
    void _remove() override;
    virtual void addPlanet(const Planet& planet);
    virtual void createPlanetInfo(const definitions::world::DockLocationDefinition& d);

    // The text block of a planet: each given line of its information with its label, then
    // its description, entries a blank line apart.
    static std::string infoText(const definitions::world::DockLocationDefinition& d);

private:
    void select(int index);
};

}  // namespace panels
