/*
 * Presents an event's title, text and portrait, and demands a docking fee if the event charges
 * one. chargesFee steers both buttons: with a fee, the first takes off and the second pays;
 * without one, neither handler does anything. With no event the texts are empty and the fee is 0.
 */
#include "chance/ChancePanelPanicEvent.h"

#include "base/WorldData.h"
#include "definitions/character/PlayerDefinition.h"
#include "definitions/event/EventDefinition.h"
#include "qor/flash/display/Image.h"

namespace chance {

std::shared_ptr<ChancePanelPanicEvent> ChancePanelPanicEvent::create(
    const std::shared_ptr<definitions::event::EventDefinition>& event) {
    auto panel = std::make_shared<ChancePanelPanicEvent>();
    panel->construct(event);
    return panel;
}

void ChancePanelPanicEvent::construct(const std::shared_ptr<definitions::event::EventDefinition>& event) {
    panicEvent = event;
    ChancePanelBase::construct();
}

bool ChancePanelPanicEvent::chargesFee() const { return panicEvent && panicEvent->chargesDockingFee(); }

// Cast to a whole number in one place, so that the affordability check and the charge use the same
// sum.
int ChancePanelPanicEvent::fee() const { return chargesFee() ? static_cast<int>(panicEvent->getDockingFee()) : 0; }

std::string ChancePanelPanicEvent::getTitle() { return panicEvent ? panicEvent->title : ""; }

std::string ChancePanelPanicEvent::text() { return panicEvent ? panicEvent->text : ""; }

std::string ChancePanelPanicEvent::getPortraitName() const {
    return panicEvent && panicEvent->portrait ? panicEvent->portrait->id : "";
}

void ChancePanelPanicEvent::_update() {
    if (chargesFee()) disableUnaffordable(other, fee());
    ChancePanelBase::_update();
}

void ChancePanelPanicEvent::_okHit() {
    // Refusing the fee means leaving the port, so an event without one lets the player stay.
    if (chargesFee()) takeOff();
}

void ChancePanelPanicEvent::_otherHit() {
    if (!chargesFee()) return;
    const auto world = base::WorldData::getSingleton();
    if (world && world->player) world->player->changeMoney(-std::int64_t{fee()});
}

CORE_FIELDS(ChancePanelPanicEvent, panicEvent)

}  // namespace chance
