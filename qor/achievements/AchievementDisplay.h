#pragma once
// The "New Achievement" pop-up: a panel that slides in from the left, rests, and slides out
// again, with the achievement's icon, the heading and its name. Pop-ups of one scene stack
// downwards, each in the lowest free row. This game has no achievements and makes none.

#include <memory>
#include <string>

#include "qor/game/Entity.h"

namespace qor::achievements {

class AchievementDisplay : public game::Entity {
public:
    CORE_CLASS(AchievementDisplay, "qor.achievements.AchievementDisplay", game::Entity)

    static constexpr double achievementX = 165;  // the resting x
    static constexpr double achievementY = 109;  // the y of row 0
    static constexpr int length = 400;           // the slide-out starts after this tick
    static constexpr double ROW_HEIGHT = 104;
    static constexpr double OFF_SCREEN = -400;
    static constexpr int SLIDE_TICKS = 100;
    static constexpr const char* LAYER = "Achievements";

    static std::shared_ptr<AchievementDisplay> create();

    int positionY = 0;
    std::string bonus;          // its icon is bonus + ".png"
    std::string bonusReadable;  // the name shown

    void _init() override;
    void _update() override;
    // Another pop-up of the scene holds that row.
    virtual bool achievementInSlot(int row);

private:
    void label(const std::string& text, double offsetY);
};

}  // namespace qor::achievements
