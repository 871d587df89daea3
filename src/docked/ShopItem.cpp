/*
 * Runs one row of a shop list: colours its price, shows its stock and notices, and turns clicks
 * and holds on the arrows into an amount to trade. A tick of a multi row keeps one order: the
 * arrows change the amount, the max button may replace it, amountLimit caps it, and only then is
 * it written on the row. The limit is worked out afresh from the player, the cost and buyingCap,
 * so a new stock given to changeAmountDisplay counts from the next update.
 */
#include "docked/ShopItem.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "base/WorldData.h"
#include "definitions/TradeableDefinition.h"
#include "definitions/character/PlayerDefinition.h"

#include "qor/game/EntityHelper.h"
#include "qor/tools/HumanReadable.h"

namespace docked {

namespace {

constexpr std::uint32_t NORMAL_COLOUR = 0xBF988D;
constexpr std::uint32_t WHITE = 0xFFFFFFFFu;
constexpr std::uint32_t SHADOW_COLOUR = 0xFF000000u;
// A press of an arrow is one step, however long an ordinary click lasts (100 to 200 ms); an
// arrow held past HOLD_DELAY_TICKS repeats its step every HOLD_STEP_TICKS after that.
constexpr int HOLD_DELAY_TICKS = 40;
constexpr int HOLD_STEP_TICKS = 5;

// From the tan of a fair price towards (r, g, b) by the weight w (0 to 1).
std::uint32_t towards(double w, int r, int g, int b) {
    // The cast drops the fraction: a channel going from 191 to 47 at weight 0.5 gives 119.
    const auto mix = [w](int from, int to) { return static_cast<std::uint32_t>(from + (to - from) * w); };
    return (mix(191, r) << 16) | (mix(152, g) << 8) | mix(141, b);
}

}  // namespace

std::shared_ptr<ShopItem> ShopItem::create() {
    auto row = std::make_shared<ShopItem>();
    row->construct();
    return row;
}

void ShopItem::construct() {
    Entity::construct();
    buyingCap = -1;
    setIsScreenCoordinates(true);
}

std::uint32_t ShopItem::getColorForCost(bool sell, int c, int normal) {
    // Above 1 is a good deal whichever way the trade goes: selling at 120 against a normal 100
    // gives 1.2, and so does buying at 100 against a normal 120. The division is in doubles, so a
    // cost of 0 gives infinity or NaN instead of a crash.
    double r = sell ? static_cast<double>(c) / normal : static_cast<double>(normal) / c;
    // Nothing over nothing says nothing of the price; a free good is the best deal there is.
    if (std::isnan(r)) return NORMAL_COLOUR;
    // Infinity becomes 1.5 here. The weight therefore stops at 0.5 to the power 0.75, about 0.59,
    // and the red and blue ends are never fully reached; a ratio of exactly 1 has weight 0 and
    // stays tan.
    r = std::clamp(r, 0.5, 1.5);
    if (r < 1) return towards(std::pow(1 - r, 0.75), 229, 47, 47);
    return towards(std::pow(r - 1, 0.75), 47, 154, 229);
}

void ShopItem::changeCostDisplay(int newCost) {
    if (!costDisplay) return;
    const auto colour = normalCost == -1 ? NORMAL_COLOUR : getColorForCost(selling, newCost, normalCost);
    costDisplay->getHelper()->setText(qor::tools::HumanReadable::formatMoney(newCost), 11,
                                      static_cast<int>(colour));
}

void ShopItem::changeAmountDisplay(int n) {
    if (!theyHave) return;
    buyingCap = n;
    if (theyHaveShadow) theyHaveShadow->getHelper()->setText(std::to_string(n), 10, static_cast<int>(SHADOW_COLOUR));
    theyHave->getHelper()->setText(std::to_string(n), 10, static_cast<int>(WHITE));
}

ShopItem::Ptr ShopItem::notice(const std::string& text, int size, double y, bool clipped) {
    auto e = qor::game::Entity::create();
    e->getHelper()->setText(text, size);
    e->setLayer(layer.lock());
    // The notice gets the row's own viewport corners, so both are cut at the same edges.
    if (clipped) {
        e->viewportX1 = viewportX1;
        e->viewportY1 = viewportY1;
        e->viewportX2 = viewportX2;
        e->viewportY2 = viewportY2;
    }
    addChild(e, 0, y);
    return e;
}

void ShopItem::addBought(const std::string& extra) {
    notice("Bought!", -1, 0, true);
    if (!extra.empty()) notice(extra, 12, 24, true);
}

void ShopItem::addSold() { notice("Sold!", -1, 0, false); }

namespace {

const definitions::character::PlayerDefinition* runningPlayer() {
    const auto world = base::WorldData::getSingleton();
    return world ? world->player.get() : nullptr;
}

// A tag that holds no tradeable gives an empty name instead of a null access.
std::string tagName(const core::Dynamic& tag) {
    const auto t = tag.as<definitions::TradeableDefinition>();
    return t ? t->getName() : std::string();
}

}  // namespace

// When buying with 1000 money at cost 300, the money allows 3; a stock of 5 leaves that, and 2
// free places in the hold cut it to 2. An over-full hold makes the result negative, so a caller
// has to clamp it as _update does.
int ShopItem::amountLimit() const {
    const auto* player = runningPlayer();
    if (!player) return 0;
    // A free good is limited by the stock and the hold alone.
    int limit = cost > 0 ? static_cast<int>(static_cast<double>(player->money) / cost) : INT_MAX;
    if (selling) limit = player->commodityCount(tagName(tag));
    if (buyingCap >= 0) limit = std::min(limit, buyingCap);
    if (!selling) limit = std::min(limit, player->getCargoSpace() - player->getCargo());
    return limit;
}

void ShopItem::_update() {
    // Stands before the multi test so that it also covers rows not traded by amount.
    if (forceHideAmount && amountDisplay) {
        amountDisplay->setAlpha(0);
        amountDisplay->hide();
    }
    if (!multi) return;
    if (youHaveDisplay)
        youHaveDisplay->getHelper()->setText(qor::tools::HumanReadable::formatInteger(youHave), 12,
                                             static_cast<int>(NORMAL_COLOUR));
    // Both arrows are read every tick because each call also keeps that arrow's held count; steps
    // on both cancel out.
    amount += arrowSteps(amountUp, upHeldTicks) - arrowSteps(amountDown, downHeldTicks);
    amount = std::max(amount, 0);
    const auto* player = runningPlayer();
    if (amountMax && amountMax->getHelper()->mHit() && player)
        amount = cost > 0 ? static_cast<int>(static_cast<double>(player->money) / cost) : amountLimit();
    // A hold that is over-full leaves no room: the amount never goes below 0.
    amount = std::max(0, std::min(amount, amountLimit()));
    if (amountDisplay) amountDisplay->getHelper()->setText(std::to_string(amount), 16, static_cast<int>(WHITE));
}

int ShopItem::arrowSteps(const Ptr& arrow, int& heldTicks) {
    if (!arrow) return 0;
    const auto& helper = arrow->getHelper();
    if (helper->mHit()) {
        heldTicks = 0;
        return 1;
    }
    if (!helper->mDown()) {
        heldTicks = 0;
        return 0;
    }
    // With a delay of 40 and a step of 5 the first repeat comes at held tick 45, then at 50 and
    // 55; tick 40 itself gives 0 beyond and no step.
    const int beyond = ++heldTicks - HOLD_DELAY_TICKS;
    return beyond > 0 && beyond % HOLD_STEP_TICKS == 0 ? 1 : 0;
}

CORE_REGISTER(ShopItem) {
    CORE_ADD_FIELDS(ShopItem, buy, tag, costDisplay, amountDisplay, amountDown, amountUp, amountMax, youHaveDisplay,
                    theyHave, theyHaveShadow, youHave, amount, multi, cost, selling, equipLogic, equipped, normalCost,
                    buyingCap, forceHideAmount)
}

}  // namespace docked
