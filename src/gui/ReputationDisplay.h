#pragma once
// The player's notoriety on the heads-up display: "Notoriety: " and the honour figure on a
// bar at the bottom-right of the screen, read afresh every update.

#include <memory>

#include "qor/game/Entity.h"

namespace gui {

class ReputationDisplay : public qor::game::Entity {
public:
    CORE_CLASS(ReputationDisplay, "gui.ReputationDisplay", qor::game::Entity)

    static constexpr double EDGE_MARGIN = 8;  // between the bar's right end and the screen's

    static std::shared_ptr<ReputationDisplay> create();

    std::shared_ptr<qor::game::Entity> repDisplay;  // the text on the bar

    void _init() override;
    void _update() override;

private:
    int shownHonor = -1;  // the figure the text shows; honour is never negative
};

}  // namespace gui
