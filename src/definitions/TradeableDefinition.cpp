/*
 * Draws random goods from two sources, the commodity list and the item table that the item class
 * plugs in. getTradeable repeats _getTradeable until a draw suits the player's skill and the price
 * ceiling, and hands out copies that may be changed. getRandomItem and getRandomCommodity filter
 * by rarity through pickByRarity instead and hand out the shared templates themselves.
 */
#include "definitions/TradeableDefinition.h"

#include "core/PlainRandom.h"
#include "core/Trace.h"
#include "definitions/GameWorld.h"
#include "definitions/character/PlayerDefinition.h"
#include "definitions/commodity/CommodityDefinition.h"
#include "qor/Config.h"
#include "qor/flash/display/Image.h"
#include "qor/tools/Random.h"
#include "qor/tools/Reflection.h"

namespace definitions {

using qor::tools::Random;

namespace {

// A deprecated item is drawn again, up to this many times; then the last draw stands.
constexpr int ITEM_REDRAWS = 100;
// Re-draws from this many on hint at an item table that is mostly deprecated.
constexpr int ITEM_REDRAWS_WORTH_A_TRACE = 70;
// The trade levels a find may lie above the player's trade skill.
constexpr int FIND_LEVEL_MARGIN = 6;
constexpr int FIND_TRIES = 100;
constexpr int DEFAULT_ITEM_POSITION = 8;

}  // namespace

TradeableDefinition::ImagePtr TradeableDefinition::getImage() { return nullptr; }

// A static inside the function is built on first use, so the item class can fill it in while the
// program's other statics are still being set up.
TradeableDefinition::ItemTable& TradeableDefinition::itemTable() {
    static ItemTable table;
    return table;
}

std::vector<TradeableDefinition::Ptr> TradeableDefinition::itemTemplates() {
    const ItemTable& table = itemTable();
    return table.templates ? table.templates() : std::vector<Ptr>{};
}

int TradeableDefinition::runningPlayerTradeSkill() {
    const auto player = GameWorld::currentPlayer();
    return player ? player->tradeSkill() : 0;
}

TradeableDefinition::Ptr TradeableDefinition::copyItem(const Ptr& item) {
    auto copy = qor::tools::Reflection::copyAs(item);
    // The copy carries saved fields only, so its pictures have to be built again.
    if (copy && itemTable().setupImages) itemTable().setupImages(*copy);
    return copy;
}

TradeableDefinition::Ptr TradeableDefinition::_getTradeable() {
    if (core::PlainRandom::next() < 0.1) {
        const std::vector<Ptr> items = itemTemplates();
        const int count = static_cast<int>(items.size());
        // An empty item table gives null here rather than a commodity; getTradeable counts that as
        // a miss and draws again.
        if (count == 0) return nullptr;
        const auto& deprecated = itemTable().deprecated;
        int position = Random::randInt(0, count - 1);
        int redraws = 0;
        // The cap keeps a table of nothing but deprecated items from looping forever.
        while (deprecated && deprecated(*items[static_cast<std::size_t>(position)]) && redraws < ITEM_REDRAWS) {
            ++redraws;
            position = Random::randInt(0, count - 1);
        }
        if (redraws >= ITEM_REDRAWS_WORTH_A_TRACE && !qor::Config::release) CORE_TRACE("Got problem!");
        return copyItem(items[static_cast<std::size_t>(position)]);
    }
    const auto& commodities = commodity::CommodityDefinition::allCommodities();
    const int count = static_cast<int>(commodities.size());
    if (count == 0) return nullptr;
    auto lot = qor::tools::Reflection::copyAs(commodities[static_cast<std::size_t>(Random::randInt(0, count - 1))]);
    // Set on the copy, so the template's own amount stays untouched.
    if (lot) lot->amount = Random::randInt(1, 10);
    return lot;
}

TradeableDefinition::Ptr TradeableDefinition::getTradeable(int priceCeiling) {
    const int skill = runningPlayerTradeSkill();
    for (int attempt = 0; attempt < FIND_TRIES; ++attempt) {
        Ptr find = _getTradeable();
        // With skill 3 a trade level of 9 still passes and 10 is a miss.
        if (!find || find->tradeLevel() > skill + FIND_LEVEL_MARGIN) continue;
        // The ceiling itself is too dear: at 500, a total of 499 passes and 500 doesn't. A lot is
        // measured by its whole amount, so a smaller lot of the same commodity may pass later.
        if (priceCeiling <= 0 || find->getTotalPrice() < priceCeiling) return find;
    }
    // The fallback is not measured against skill or ceiling, and it is null when the item table is
    // too short.
    return _getDefaultTradeable();
}

TradeableDefinition::Ptr TradeableDefinition::_getDefaultTradeable() {
    const std::vector<Ptr> items = itemTemplates();
    if (items.size() <= DEFAULT_ITEM_POSITION) return nullptr;
    return copyItem(items[DEFAULT_ITEM_POSITION]);
}

TradeableDefinition::Ptr TradeableDefinition::pickByRarity(const std::vector<Ptr>& list, int lowest, int highest) {
    // The full range skips the filter, so even a rarity outside 0 to 100 can be drawn.
    if (lowest == 0 && highest == 100) {
        if (list.empty()) return nullptr;
        return list[static_cast<std::size_t>(Random::randInt(0, static_cast<int>(list.size()) - 1))];
    }
    // Both bounds are included. Rarity only decides what may be drawn; the pick among the fitting
    // ones is not weighted by it.
    std::vector<Ptr> fitting;
    for (const Ptr& t : list)
        if (t->rarity >= lowest && t->rarity <= highest) fitting.push_back(t);
    if (fitting.empty()) return nullptr;
    return fitting[static_cast<std::size_t>(Random::randInt(0, static_cast<int>(fitting.size()) - 1))];
}

TradeableDefinition::Ptr TradeableDefinition::getRandomItem(int lowest, int highest) {
    return pickByRarity(itemTemplates(), lowest, highest);
}

TradeableDefinition::Ptr TradeableDefinition::getRandomCommodity(int lowest, int highest) {
    const auto& commodities = commodity::CommodityDefinition::allCommodities();
    // The list is rebuilt as base-class pointers for pickByRarity, but they still point at the
    // commodity templates.
    return pickByRarity(std::vector<Ptr>(commodities.begin(), commodities.end()), lowest, highest);
}

CORE_REGISTER(TradeableDefinition) {
    CORE_ADD_FIELDS(TradeableDefinition, price, rarity, name, shortName)
}

}  // namespace definitions
