/*
 * Pays the player while the counter is being built, so the updates that follow only animate the
 * label and remove it once it has faded.
 */
#include "objects/CashCounter.h"

#include "base/WorldData.h"
#include "definitions/character/PlayerDefinition.h"
#include "qor/Config.h"
#include "qor/game/EntityHelper.h"
#include "qor/tools/HumanReadable.h"

namespace objects {

std::shared_ptr<CashCounter> CashCounter::create(int amount) {
    auto counter = std::make_shared<CashCounter>();
    counter->construct(amount);
    return counter;
}

void CashCounter::construct(int amount) {
    qor::game::Entity::construct();
    cash = amount;
    setLayerByName("gui3");
    getHelper()->setText(qor::tools::HumanReadable::formatMoney(cash), 12, qor::Config::defaultTextColor);
    // With no world or no player the counter still appears, but nothing is credited.
    const auto world = base::WorldData::getSingleton();
    if (world && world->player) world->player->changeMoney(cash);
}

void CashCounter::_update() {
    position->y -= 0.5;
    settle();
    // Opacity stays untouched until the hold is over; a fade from 1 then takes about 100 ticks.
    if (internalTicks <= HOLD_TICKS) return;
    setAlpha(alpha - 0.01);
    if (alpha <= 0) remove();
}

CORE_FIELDS(CashCounter, cash)

}  // namespace objects
