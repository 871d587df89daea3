/*
 * Works out the loot for a level and pays it at once. The crates of the battle set how many goods
 * there may be and how far the cash value is multiplied; a fifth of that value is paid as money,
 * and the whole of it prices the goods drawn. The level must be set before workOutLoot, and each
 * further call pays again.
 */
#include "dialog/DialogPromptLootNotify.h"

#include <algorithm>

#include "base/WorldData.h"
#include "core/PlainRandom.h"
#include "definitions/TradeableDefinition.h"
#include "definitions/character/PlayerDefinition.h"
#include "definitions/commodity/CommodityDefinition.h"
#include "definitions/item/ItemDefinition.h"
#include "dialog/PromptBattleView.h"
#include "qor/Machine.h"
#include "qor/game/Scene.h"

namespace dialog {

namespace {

constexpr int LEAST_CASH_VALUE = 1000;
constexpr int MOST_ITEMS = 5;

// The crates picked up in the battle being fought, read by name: the count of all crates and
// of gold ones. Outside a battle there is no such limit.
std::pair<int, int> battleCrates(int limit) {
    const auto& battle = qor::Machine::currentlyUpdatingScene;
    if (!PromptBattleView::installed().isBattle(battle)) return {limit, 1};
    return {core::getField(*battle, "lootCollected").asInt(), core::getField(*battle, "goldLootCollected").asInt()};
}

}  // namespace

std::shared_ptr<DialogPromptLootNotify> DialogPromptLootNotify::create() {
    auto item = std::make_shared<DialogPromptLootNotify>();
    item->construct();
    return item;
}

void DialogPromptLootNotify::construct() {
    text.clear();
    title = "Loot Recovered";
}

void DialogPromptLootNotify::workOutLoot() {
    const auto [limit, multiplier] = battleCrates(ITEM_LIMIT);
    // Level 50 with a multiplier of 1 gives 2000; level 20 gives 800 and is raised to 1000.
    int cashValue = std::max(LEAST_CASH_VALUE, level * 400 * multiplier / 10);
    // The floor comes before this scaling, so a draw of 0.2 still turns 1000 into 700, which is
    // too little for a good.
    cashValue = static_cast<int>(cashValue * (core::PlainRandom::next() + 0.5));
    int count = cashValue < 5000 ? cashValue / 1000 : MOST_ITEMS;
    // At most one good for every two crates: with 3 crates a count of 2 drops to 1. A single crate
    // still allows one, and no crates allow none.
    if (count > limit / 2.0) {
        count = limit / 2;
        if (limit > 0 && count == 0) count = 1;
    }
    const int reward = cashValue / 5;
    const auto world = base::WorldData::getSingleton();
    const auto player = world ? world->player : nullptr;
    if (player) {
        player->changeMoney(reward);
        player->lootProfit += reward;
    }
    rewardCash = reward;
    rewardItems.clear();
    if (player) giveGoods(count, cashValue);
    // The empty entry must come last, since giveGoods reads the name of every entry already in the
    // list.
    rewardItems.push_back(nullptr);
}

void DialogPromptLootNotify::giveGoods(int count, int cashValue) {
    const auto world = base::WorldData::getSingleton();
    const auto player = world ? world->player : nullptr;
    for (int draw = 0; draw < count; ++draw) {
        // Each draw is priced at an equal share of the value; a count of 0 never reaches this
        // division.
        auto good = definitions::TradeableDefinition::getTradeable(cashValue / count);
        if (!good) continue;
        auto commodity = std::dynamic_pointer_cast<definitions::commodity::CommodityDefinition>(good);
        if (commodity && commodity->amount < 1) continue;
        const bool repeat = std::any_of(rewardItems.begin(), rewardItems.end(),
                                        [&](const auto& had) { return had->getName() == good->getName(); });
        // A repeat uses up its draw, so the player may get fewer goods than the count.
        if (repeat) continue;
        rewardItems.push_back(good);
        if (auto item = std::dynamic_pointer_cast<definitions::item::ItemDefinition>(good)) {
            player->addItem(item);
            player->lootProfit += item->getPrice();
        } else if (commodity) {
            player->addCommodity(commodity);
            player->lootProfit += commodity->getTotalPrice();
        }
    }
}

CORE_FIELDS(DialogPromptLootNotify, level, rewardCash, rewardItems)

}  // namespace dialog
