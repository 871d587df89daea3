#include "docked/ShopItem.h"

#include <algorithm>
#include <cmath>

#include "qor/game/EntityHelper.h"
#include "qor/tools/HumanReadable.h"

namespace docked {

namespace {

constexpr std::uint32_t NORMAL_COLOUR = 0xBF988D;

// From the tan of a fair price towards (r, g, b) by the weight w (0 to 1).
std::uint32_t towards(double w, int r, int g, int b) {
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
    if (c == 0 || normal == 0) return NORMAL_COLOUR;
    double r = sell ? static_cast<double>(c) / normal : static_cast<double>(normal) / c;
    r = std::clamp(r, 0.5, 1.5);
    if (r < 1) return towards(std::pow(1 - r, 0.75), 229, 47, 47);
    return towards(std::pow(r - 1, 0.75), 47, 154, 229);
}

void ShopItem::changeCostDisplay(int newCost) {
    if (!costDisplay) return;
    const auto colour = normalCost == -1 ? NORMAL_COLOUR : getColorForCost(selling, newCost, normalCost);
    costDisplay->getHelper()->setText("$" + qor::tools::HumanReadable::formatInteger(newCost), 11,
                                      static_cast<int>(colour));
}

CORE_REGISTER(ShopItem) {
    CORE_ADD_FIELDS(ShopItem, buy, tag, costDisplay, amountDisplay, amountDown, amountUp, amountMax, youHaveDisplay,
                    theyHave, theyHaveShadow, amount, multi, cost, selling, equipLogic, normalCost, buyingCap,
                    forceHideAmount)
}

}  // namespace docked
