/*
 * Plays the loss sound as the notice is built, after the base construction; the player's state is
 * not touched.
 */
#include "chance/ChancePanelNothing.h"

namespace chance {

std::shared_ptr<ChancePanelNothing> ChancePanelNothing::create() {
    auto panel = std::make_shared<ChancePanelNothing>();
    panel->construct();
    return panel;
}

void ChancePanelNothing::construct() {
    ChancePanelBase::construct();
    sting(false);
}

CORE_REGISTER(ChancePanelNothing) {}

}  // namespace chance
