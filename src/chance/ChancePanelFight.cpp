/*
 * Creates the notice and then runs the base construction; there is no state of its own.
 */
#include "chance/ChancePanelFight.h"

namespace chance {

std::shared_ptr<ChancePanelFight> ChancePanelFight::create() {
    auto panel = std::make_shared<ChancePanelFight>();
    panel->construct();
    return panel;
}

void ChancePanelFight::construct() { ChancePanelBase::construct(); }

CORE_REGISTER(ChancePanelFight) {}

}  // namespace chance
