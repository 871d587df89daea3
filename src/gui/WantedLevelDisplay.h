#pragma once
// The player's wanted level on the heads-up display: the bounty hunters' emblem followed by
// up to five stars along the bottom-left of the screen, kept in step with the level on
// every update.

#include <memory>
#include <vector>

#include "qor/flash/display/Image.h"
#include "qor/game/Entity.h"

namespace definitions::character {
class PlayerDefinition;
}

namespace gui {

class WantedLevelDisplay : public qor::game::Entity {
public:
    CORE_CLASS(WantedLevelDisplay, "gui.WantedLevelDisplay", qor::game::Entity)

    using Stars = std::vector<std::shared_ptr<qor::game::Entity>>;

    static std::shared_ptr<WantedLevelDisplay> create();
    void construct();

    std::shared_ptr<definitions::character::PlayerDefinition> player;
    // Element 0 is the display itself (the emblem); the stars follow it.
    Stars wantedStars;

    void _init() override;
    void _update() override;
    virtual void updateFactionDisplay(int level, Stars& stars);
    virtual void growFactionDisplay(int level, Stars& stars);
    virtual void reduceFactionDisplay(int level, Stars& stars);

    // The small emblem of a faction.
    static std::shared_ptr<qor::flash::display::Image> getFactionDisplay(int faction);
};

}  // namespace gui
