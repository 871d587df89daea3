/*
 * Builds the loss notice in two steps, make_shared and then construct, and keeps no state of its
 * own.
 */
#include "chance/ChancePanelDestroyed.h"

namespace chance {

std::shared_ptr<ChancePanelDestroyed> ChancePanelDestroyed::create() {
    auto panel = std::make_shared<ChancePanelDestroyed>();
    panel->construct();
    return panel;
}

void ChancePanelDestroyed::construct() { ChancePanelBase::construct(); }

CORE_REGISTER(ChancePanelDestroyed) {}

}  // namespace chance
