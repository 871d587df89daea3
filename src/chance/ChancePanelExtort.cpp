/*
 * Draws a ransom once at construction and keeps it in money, so that the text, the affordability
 * check and the payment use the same sum. Refusing opens a battle dialog with the captain of the
 * source ship, while paying deducts the sum from the player.
 */
#include "chance/ChancePanelExtort.h"

#include <algorithm>

#include "base/WorldData.h"
#include "core/Text.h"
#include "definitions/Quotes.h"
#include "definitions/character/PlayerDefinition.h"
#include "dialog/DialogClassBattle.h"
#include "galaxy/NpcShipIcon.h"
#include "qor/tools/HumanReadable.h"
#include "qor/tools/Random.h"

namespace chance {

namespace {
constexpr int RANSOM_PER_LEVEL = 50;
}

std::shared_ptr<ChancePanelExtort> ChancePanelExtort::create(const Npc& from) {
    auto panel = std::make_shared<ChancePanelExtort>();
    panel->construct(from);
    return panel;
}

void ChancePanelExtort::construct(const Npc& from) {
    source = from;
    const int level = source && source->character ? source->character->targetShipLevel : 1;
    // The inner max keeps the range valid for low levels: level 4 draws from 50 to 200, level 1 or
    // less gives exactly 50.
    money = qor::tools::Random::randInt(RANSOM_PER_LEVEL, std::max(RANSOM_PER_LEVEL, RANSOM_PER_LEVEL * level));
    ChancePanelBase::construct();
    sting(false);
}

std::string ChancePanelExtort::text() {
    const std::string t = definitions::Quotes::getSingleton()->get("extortion", "");
    return core::replaceAll(t, "<RANSOM>", qor::tools::HumanReadable::formatMoney(money));
}

void ChancePanelExtort::_update() {
    // Repeated on each update, so the pay option follows the player's current money.
    disableUnaffordable(other, money);
    ChancePanelBase::_update();
}

void ChancePanelExtort::_okHit() {
    auto negotiation = dialog::DialogClassBattle::create();
    negotiation->character = source ? source->character : nullptr;
    negotiation->context = "extortfailed";
}

void ChancePanelExtort::_otherHit() {
    const auto world = base::WorldData::getSingleton();
    if (world && world->player) world->player->changeMoney(-std::int64_t{money});
}

CORE_FIELDS(ChancePanelExtort, money, source)

}  // namespace chance
