/*
 * Building the notice is what carries out the sabotage: construct keeps the event and applies its
 * effects, and the portrait and text are read from that same event later. With no event nothing is
 * applied and both come out empty.
 */
#include "chance/ChancePanelSabotageEvent.h"

#include "definitions/event/SabotageDefinition.h"
#include "qor/flash/display/Image.h"

namespace chance {

std::shared_ptr<ChancePanelSabotageEvent> ChancePanelSabotageEvent::create(
    const std::shared_ptr<definitions::event::SabotageDefinition>& event) {
    auto panel = std::make_shared<ChancePanelSabotageEvent>();
    panel->construct(event);
    return panel;
}

void ChancePanelSabotageEvent::construct(const std::shared_ptr<definitions::event::SabotageDefinition>& event) {
    ChancePanelBase::construct();
    sabotageEvent = event;
    // Tied to construct and not to a button, so constructing the same panel twice would apply the
    // effects twice.
    if (sabotageEvent) sabotageEvent->applyEffects();
}

std::string ChancePanelSabotageEvent::getPortraitName() const {
    return sabotageEvent && sabotageEvent->portrait ? sabotageEvent->portrait->id : "";
}

std::string ChancePanelSabotageEvent::text() { return sabotageEvent ? sabotageEvent->text : ""; }

CORE_FIELDS(ChancePanelSabotageEvent, sabotageEvent)

}  // namespace chance
