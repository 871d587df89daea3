#pragma once
// Shows the unlock the player's record holds: a bar with a countdown over the planet being
// unlocked (when it is on this map) with the navigation level it requires above it, and a
// small bar at a fixed place on the screen. It only reads the record; the player's per-tick
// step advances the unlock. The heads-up display makes it on the map.

#include <memory>
#include <string>

#include "galaxy/GalaxyEntity.h"

namespace base {
class WorldData;
}
namespace galaxy {
class PlanetIcon;
}

namespace screens {
class Bar;
}

namespace gui {


class UnlockingPlanetDisplay : public galaxy::GalaxyEntity {
public:
    // Registered as "galaxy.UnlockingPlanetDisplay", its name before it moved here: the HUD makes
    // it by it (docs/architecture.md, names registered under another package).
    CORE_CLASS(UnlockingPlanetDisplay, "galaxy.UnlockingPlanetDisplay", galaxy::GalaxyEntity)

    static constexpr const char* LAYER = "BeforeGUI";  // the bars and their caption
    static constexpr double GLOBAL_BAR_X = 150, GLOBAL_BAR_Y = 420, GLOBAL_BAR_SCALE = 0.5;
    static constexpr double CAPTION_ABOVE = 20;
    static constexpr int CAPTION_SIZE = 12;
    // Levels more than this above the player's Navigation skill cannot be unlocked yet.
    static constexpr int SKILL_REACH = 3;

    static std::shared_ptr<UnlockingPlanetDisplay> create();
    void construct();

    std::shared_ptr<base::WorldData> worldData;
    std::string destinationId;  // the unlock shown; empty for none
    std::shared_ptr<galaxy::PlanetIcon> planet;
    std::shared_ptr<screens::Bar> bar;
    std::shared_ptr<screens::Bar> globalBar;
    std::shared_ptr<qor::game::Entity> textDisplay;

    void _update() override;
    void _remove() override;
    void cleanUp() override;
    virtual void setDestinationId(const std::string& id);
    virtual void initialiseDisplay();
    virtual void reset();

private:
    void showPlanetBar(int level, int remaining, int navigation);
};

}  // namespace gui
