/*
 * Notes in the world's timed data when and where the player was spotted, and shows a quote to suit
 * the place. construct writes the current tick under "hunted" and a planet number under
 * "huntedplanet", taken from the dock in port or from a random planet on the map. Title and text
 * ask inFlight which quote to use.
 */
#include "chance/ChancePanelSpotted.h"

#include "base/WorldData.h"
#include "definitions/Quotes.h"
#include "definitions/character/PlayerDefinition.h"
#include "dialog/PromptMapView.h"
#include "dialog/PortView.h"
#include "galaxy/PlanetIcon.h"
#include "qor/game/EntityManager.h"
#include "qor/game/Scene.h"
#include "qor/tools/Random.h"

namespace chance {

std::shared_ptr<ChancePanelSpotted> ChancePanelSpotted::create() {
    auto panel = std::make_shared<ChancePanelSpotted>();
    panel->construct();
    return panel;
}

// The comparison is strict and uses a real half: with space for 25, a cargo of 13 passes and 12
// does not, and exactly half fails. Without a world or a player the answer is false.
bool ChancePanelSpotted::valid() {
    const auto world = base::WorldData::getSingleton();
    const auto p = world ? world->player : nullptr;
    return p && p->getCargo() > p->getCargoSpace() / 2.0;
}

bool ChancePanelSpotted::inFlight() { return dialog::PromptMapView::installed().isMap(getScene()); }

std::string ChancePanelSpotted::getTitle() {
    return definitions::Quotes::getSingleton()->get("spotted", inFlight() ? "galaxytitle" : "dockedtitle");
}

std::string ChancePanelSpotted::text() {
    return definitions::Quotes::getSingleton()->get("spotted", inFlight() ? "galaxy" : "docked");
}

void ChancePanelSpotted::construct() {
    ChancePanelBase::construct();
    const auto world = base::WorldData::getSingleton();
    const auto scene = getScene();
    if (world) {
        // Tests whether there is a dock, not its number, so a dock numbered 0 still counts.
        if (const auto dock = dialog::PortView::installed().dockNumber(scene)) {
            world->setTimedData("hunted", core::Dynamic(world->ticks));
            world->setTimedData("huntedplanet", core::Dynamic(*dock));
        } else if (dialog::PromptMapView::installed().isMap(scene)) {
            const auto& planets = *scene->entities->every<galaxy::PlanetIcon>();
            // An empty list must be skipped: the upper bound of the draw would be -1, with no
            // planet to index.
            if (!planets.empty()) {
                const auto& planet = planets[static_cast<std::size_t>(
                    qor::tools::Random::randInt(0, static_cast<int>(planets.size()) - 1))];
                world->setTimedData("hunted", core::Dynamic(world->ticks));
                world->setTimedData("huntedplanet",
                                    core::Dynamic(std::static_pointer_cast<galaxy::PlanetIcon>(planet)->number));
            }
        }
    }
    sting(false);
}

CORE_REGISTER(ChancePanelSpotted) {}

}  // namespace chance
