/*
 * Runs an offer with two answers: the first stage states the price, and each later update looks
 * for the answer hit, then closes the prompt. Paying also takes the money and lowers the wanted
 * level.
 */
#include "dialog/DialogPromptClearWantedLevel.h"

#include "base/WorldData.h"
#include "definitions/character/PlayerDefinition.h"

namespace dialog {

namespace {
constexpr int CLEAR_ALL = -99999;
}

std::shared_ptr<DialogPromptClearWantedLevel> DialogPromptClearWantedLevel::create(int cost) {
    auto prompt = std::make_shared<DialogPromptClearWantedLevel>();
    prompt->construct(cost);
    return prompt;
}

void DialogPromptClearWantedLevel::construct(int cost) {
    price = cost;
    Notify::construct();
}

void DialogPromptClearWantedLevel::_init() {
    setup("Hey, you hiding out? I can clear your wanted status, all it will cost is $" + std::to_string(price),
          {"Pay Money/pay", "Decline/decline"});
}

void DialogPromptClearWantedLevel::_update() {
    // The base step comes first because hit reads the record of answers it makes.
    Notify::_update();
    if (hit("pay")) {
        const auto world = base::WorldData::getSingleton();
        if (world && world->player) {
            world->player->changeMoney(-std::int64_t{price});
            world->player->modifyWantedLevel(CLEAR_ALL);
        }
        // hit answers false while the prompt closes, so updates during the fade don't charge the
        // player again.
        remove();
    } else if (hit("decline")) {
        remove();
    }
}

CORE_FIELDS(DialogPromptClearWantedLevel, price)

}  // namespace dialog
